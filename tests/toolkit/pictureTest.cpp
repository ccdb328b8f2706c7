/*
 * Checks the geometry of stretched pictures, the touch rule of the mask layer, the rounded corner
 * effect and numbers built from atlas images. The fixtures first register pictures of known size,
 * and a small atlas for the numbers, so that the expected sizes and positions follow by
 * arithmetic. Tests then build an object on the stage and read the sizes, positions and scales of
 * its parts.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/render/effects.hpp"
#include "toolkit/shader/roundedRect.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/numberImage.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

struct PictureTest : ToolkitFixture {
    PictureTest() {
        picture("p/square.png", 100, 100);
        picture("p/wide.png", 100, 50);
        picture("p/thin.png", 41, 60);
    }
};

TEST_F(PictureTest, ARegularNinePatchKeepsItsCornersAndStretchesTheRest) {
    auto p = myUi::createRegularNinePatchImage(
        {.imgPath = "p/square.png", .cornerWidth = 40.0, .cornerHeight = 40.0, .width = 300.0, .height = 200.0},
        platform::Parent(platform.stage()));
    // Corners stay 40 by 40 and the middle takes the rest: 300 - 80 = 220 wide and 200 - 80 = 120
    // high.
    EXPECT_EQ(p->imgMiddle->size(), (Size{220, 120}));
    EXPECT_EQ(p->imgTopMiddle->size(), (Size{220, 40}));
    EXPECT_EQ(p->imgTopLeft->size(), (Size{40, 40}));
    EXPECT_NEAR(p->width(), 300, 1e-9);
    EXPECT_NEAR(p->height(), 200, 1e-9);
    p->resetHeight(260);
    EXPECT_NEAR(p->height(), 260, 1e-9);
    // After the height changes, just the stretched rows follow: 260 - 80 = 180, with the width of
    // 40 untouched.
    EXPECT_EQ(p->imgMiddleLeft->size(), (Size{40, 180}));
}

TEST_F(PictureTest, OnePixelModesStretchByScaling) {
    auto p =
        myUi::createRegularNinePatchImage({.imgPath = "p/thin.png", .width = 300.0, .height = 90.0, .is1PixelW = true},
                                          platform::Parent(platform.stage()));
    // One pixel column is stretched, so the corners share the other 40 of 41 pixels, 20 each, and
    // the middle fills 300 - 40 = 260. The height is reached by scaling the whole group, 90 / 60 =
    // 1.5.
    EXPECT_EQ(p->imgTopLeft->size().width, 20);
    EXPECT_EQ(p->imgMiddle->size().width, 260);
    EXPECT_NEAR(p->yScale, 1.5, 1e-9);
}

TEST_F(PictureTest, AThirdsNineSliceNeverShrinksBelowTwoCorners) {
    auto s = myUi::newSprite9Image(
        {.path = "p/wide.png", .group = platform::Parent(platform.stage()), .x = 5, .y = 6, .bare = true});
    // Corners are a third of the picture rounded up: 100 / 3 gives 34 and 50 / 3 gives 17.
    EXPECT_EQ(s->corner_t[0]->size(), (Size{34, 17}));
    // Asks for less than two corners need, 2 * 34 = 68 by 2 * 17 = 34, so the size stops there and
    // the corners don't overlap.
    s->setSize(50, 20);
    EXPECT_NEAR(s->corner_t[2]->x + 34, 68, 1e-9);
    EXPECT_NEAR(s->corner_t[2]->y + 17, 34, 1e-9);
    EXPECT_EQ(s->x, 5);
}

TEST_F(PictureTest, AMaskLayerCallsItsListenerOnlyWhenATouchEndsOnIt) {
    int heard = 0;
    myUi::createMaskLayer({.maskListener = [&] { ++heard; }});
    // A bare tap event is not enough to trigger the listener; the tap helper below brings the
    // touch that is.
    platform.input().feedTap({100, 100});
    frames(1);
    EXPECT_EQ(heard, 0);
    tap({100, 100});
    EXPECT_EQ(heard, 1);
}

TEST_F(PictureTest, RoundedCornersAreGivenAsFractionsOfTheHeight) {
    auto pic = platform::create<platform::Image>(platform.stage(), "p/square.png");
    common::roundedRectEffect({.target = pic});
    ASSERT_TRUE(pic->effect);
    // For this picture, 100 high, 0.15 stands for a 15 pixel radius and 0.02 for a 2 pixel edge.
    EXPECT_NEAR(pic->effect->value("radius"), 0.15, 1e-9);
    EXPECT_NEAR(pic->effect->value("wipeWidth"), 0.02, 1e-9);
}

// The atlas has frames for 1, 5, 9, plus and minus, so number strings in these tests have to keep
// to those characters.
struct NumberTest : ToolkitFixture {
    NumberTest() {
        picture("assets/pack/effect/num.png", 200, 20);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a test reads it.
        std::ofstream(folders.root(platform::BaseDir::Resource) / "assets/pack/effect/num.json")
            << R"({"frames": [{"x": 0, "y": 0, "width": 20, "height": 20}, {"x": 20, "y": 0, "width": 20, "height": 20},
                              {"x": 40, "y": 0, "width": 20, "height": 20}, {"x": 60, "y": 0, "width": 20, "height": 20},
                              {"x": 80, "y": 0, "width": 20, "height": 20}],
                   "sheetContentWidth": 200, "sheetContentHeight": 20,
                   "names": ["num1_1", "num1_5", "num1_9", "num1_add", "num1_sub"]})";
    }
    std::vector<int> xsOf(const platform::Group& g) {
        std::vector<int> xs;
        for (const auto& c : g.children()) xs.push_back(int(c->x));
        return xs;
    }
};

TEST_F(NumberTest, GlyphsAdvanceByTheirSetAndUseTheirWords) {
    auto g = myUi::numberUsingImage({.str = "999+"}, platform::Parent(platform.stage()));
    // The advance of 25 belongs to the glyph set and is wider than the 20 pixel frames.
    EXPECT_EQ(xsOf(*g), (std::vector<int>{0, 25, 50, 75}));
    auto rows = myUi::numberUsingImage({.str = "1515151", .maxWidthNum = 3}, platform::Parent(platform.stage()));
    std::vector<int> ys;
    for (const auto& c : rows->children()) ys.push_back(int(c->y));
    // Seven glyphs at three per row make rows of 3, 3 and 1, each 20 below the one before.
    EXPECT_EQ(ys, (std::vector<int>{0, 0, 0, 20, 20, 20, 40}));
}

TEST_F(NumberTest, InArabicTheSignMovesToTheEndAndTheGroupIsMirrored) {
    start("ar");
    auto g = myUi::numberUsingImage({.str = "-15"}, platform::Parent(platform.stage()));
    ASSERT_EQ(g->numChildren(), 3);
    // child counts from one, so 3 is the last glyph; at x = 50 it sits in the third place.
    const auto* last = dynamic_cast<const platform::Image*>(g->child(3));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->x, 50);
    EXPECT_EQ(g->xScale, -1);
    EXPECT_TRUE(packImg::isMirrored("union", "5"));
    EXPECT_FALSE(packImg::isMirrored("union", "position_5"));
    EXPECT_FALSE(packImg::isMirrored("stage", "icon_6"));
    EXPECT_FALSE(packImg::create(platform::Parent(platform.stage()), "main", "nothing", true).has_value());
}

}  // namespace
}  // namespace ost::toolkit::test
