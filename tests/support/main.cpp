#include <gtest/gtest.h>

// Leaks that are the libraries' own and not ours, for LeakSanitizer in the sanitized test runs: fontconfig keeps
// a little of the configuration it parses on first use. Its frames carry no frame pointers, so the module is the
// only name a fast stack shows.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
