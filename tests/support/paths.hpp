// Where the test programs find the project's sources and the build's assembled content. The two paths are compiled
// into one source of the test support library alone: every other test object then reads the same in every checkout,
// and a second checkout's build takes them from the compiler cache.
#pragma once

namespace ost::test {

const char* sourceDirPath();
const char* buildDirPath();

}  // namespace ost::test

#define OST_SOURCE_DIR (::ost::test::sourceDirPath())
#define OST_BUILD_DIR (::ost::test::buildDirPath())
