// The starting point of a new unit test: copy this file, put the code under test on the include path in place of
// `add`, and keep a group a behaviour. The program runs every test and ends with the runner's result.

#include <gtest/gtest.h>

namespace {

int add(int a, int b) { return a + b; }

TEST(TestAdd, testAdd) { EXPECT_EQ(add(1, 2), 3); }

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
