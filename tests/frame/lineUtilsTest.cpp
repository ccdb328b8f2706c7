#include <gtest/gtest.h>

#include <cmath>

#include "frame/utils/fileUtils.hpp"
#include "frame/utils/lineUtils.hpp"
#include "support/temp_dir.hpp"

namespace ost::frame {
namespace {

struct LineUtilsTest : testing::Test {
    ost::test::TempDir dir;
    platform::Folders folders{{dir / "res", dir / "docs", dir / "tmp"}};
    FileUtils files{folders};
    LineUtils lines;

    bool written() const { return folders.exists(LineUtils::kFileName, platform::BaseDir::Documents); }
};

TEST_F(LineUtilsTest, AStraightPathGivesPointsAtLeastFiftyApartAndWritesOneList) {
    // The curve through (0, 0), (150, 0) and (300, 0) runs along the x axis: its samples are kept every 50 units or
    // a little more (never two within 50 of the last one kept), all heading 0 degrees, and the end (297) is too
    // close to the last one kept (about 250) to count.
    const auto out = lines.createLines({{{0, 0}, {150, 0}, {300, 0}}}, files);
    ASSERT_TRUE(out.has_value());
    ASSERT_EQ(out->size(), 1u);
    const auto& line = out->front();
    ASSERT_EQ(line.size(), 5u);
    std::int64_t last = 0;
    for (const LinePoint& p : line) {
        EXPECT_EQ(p.y, 0);
        EXPECT_EQ(p.angle, 0);
        EXPECT_GE(p.x - last, 50);
        EXPECT_LT(p.x - last, 54);
        last = p.x;
    }
    ASSERT_TRUE(written());
    EXPECT_EQ(*folders.read(LineUtils::kFileName, platform::BaseDir::Documents), LineUtils::lineText(*out));

    // The last point kept carries over to the next call: a path that stays at the origin is one step back, 180
    // degrees from there, and nothing more.
    const auto back = lines.createLines({{{0, 0}, {0, 0}, {0, 0}}}, files);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->front(), (std::vector<LinePoint>{{0, 0, 180}}));
}

TEST_F(LineUtilsTest, APathWithAnEvenNumberOfPointsStopsTheRunBeforeAnythingIsWritten) {
    EXPECT_FALSE(lines.createLines({{{0, 0}, {100, 0}, {200, 0}}, {{0, 0}, {100, 100}, {200, 0}, {300, 50}}}, files));
    EXPECT_FALSE(written());
    const auto two =
        lines.createLines({{{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}}, {{0, 0}, {0, 10}, {0, 0}}}, files);
    ASSERT_TRUE(two.has_value());
    EXPECT_EQ(two->size(), 2u) << "a list a path, one of five points sampled as two curves";
}

TEST_F(LineUtilsTest, TheFileHoldsAListALineEachAfterATab) {
    EXPECT_EQ(LineUtils::lineText({{{1, 2, 3}, {4, 5, -6}}, {}}), "[\n\t[[1,2,3],[4,5,-6]],\n\t[]\n]");
    const auto parsed = parseJson(LineUtils::lineText({{{1, 2, 3}}}));
    ASSERT_TRUE(parsed && parsed->is_array()) << "the text is JSON";
}

}  // namespace
}  // namespace ost::frame
