// The starting point of a new unit test: copy this file beside the tests of the code it checks, replace `add` with
// that code's header, and keep a group a behaviour. The test program runs every test and ends with the runner's
// result as its exit status.

#include <gtest/gtest.h>

namespace ost::test {
namespace {

int add(int a, int b) { return a + b; }

TEST(TestAdd, testAdd) { EXPECT_EQ(add(1, 2), 3); }

}  // namespace
}  // namespace ost::test
