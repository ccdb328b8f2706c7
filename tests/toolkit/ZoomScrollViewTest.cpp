/*
 * Drags, flings, pinches and scripted scrolls move a view over content larger than the 750 by 1334
 * screen, and the tests check that it stays inside its limits. make() creates the view and then
 * adds one block as its content, whose size sets those limits: the view's x and y run from 0 down
 * to the screen size minus the content size. Velocities are counted per frame, so the coasting
 * tests step frame by frame.
 */
#include <gtest/gtest.h>

#include "toolkit/widgets/ZoomScrollView.hpp"
#include "viewsFixture.hpp"

namespace ost::toolkit::test {
namespace {

using myWidget::ZoomScrollView;
using platform::Ref;
using platform::TouchPhase;

struct ZoomScrollViewTest : ViewsFixture {
    Ref<ZoomScrollView> view;
    void make(myWidget::ZoomScrollViewOptions o, Size content) {
        view = myWidget::newScrollView(std::move(o));
        block(platform::Parent(Ref<platform::Group>(view)), content.width, content.height);
        frames(1);
    }
    // Stops after 200 frames at the latest, so a view that does not come to rest fails the
    // assertion instead of hanging the test.
    void coastToRest() {
        for (int i = 0; i < 200 && (view->velocityX != 0 || view->velocityY != 0); ++i) frames(1);
        ASSERT_EQ(view->velocityY, 0);
    }
};

TEST_F(ZoomScrollViewTest, AFlingCoastsOnAndStopsAtItsLimit) {
    make({.horizontalScrollDisabled = true}, {750, 3000});
    drag({375, 1000}, {375, 800}, 5);
    const double released = view->y;
    EXPECT_LT(view->velocityY, -1);
    coastToRest();
    EXPECT_LT(view->y, released - 100);  // it coasted well beyond the release
    // The limit is 1334 - 3000 = -1666; staying above it shows that friction ended the fling, not
    // the edge.
    EXPECT_GT(view->y, 1334 - 3000);

    make({.horizontalScrollDisabled = true}, {750, 1800});
    const double limit = 1334 - 1800;
    drag({375, 1000}, {375, 800}, 5);
    for (int i = 0; i < 60; ++i) {
        frames(1);
        ASSERT_GE(view->y, limit);  // never past it, not even for a frame
    }
    EXPECT_DOUBLE_EQ(view->y, limit);
}

TEST_F(ZoomScrollViewTest, AFrictionOf0Point9CoastsTwentyTwoFramesFromTen) {
    make({.horizontalScrollDisabled = true}, {750, 3000});
    view->y = -500;
    view->velocityY = -10;
    int moving = 0;
    while (view->velocityY != 0 && moving < 100) frames(1), ++moving;
    // Each frame moves by the velocity and then takes a tenth off it: 10 + 9 + 8.1 and so on, 22
    // terms, make 90.15. The speed left is then 10 x 0.9^22 = 0.98, where the frame before left
    // 1.09.
    EXPECT_EQ(moving, 22);
    EXPECT_NEAR(view->y, -500 - 90.2, 0.1);
}

TEST_F(ZoomScrollViewTest, APressWithoutMoveLeavesTheViewAtRest) {
    make({}, {1500, 3000});
    touch(TouchPhase::Began, {300, 300});
    ms(800);
    touch(TouchPhase::Ended, {300, 300});
    EXPECT_EQ(view->velocityX, 0);
    EXPECT_EQ(view->velocityY, 0);
    EXPECT_EQ(view->x, 0);
}

TEST_F(ZoomScrollViewTest, APinchKeepsThePointUnderTheFingers) {
    make({.zoom = true}, {1500, 2700});
    EXPECT_TRUE(platform.input().multitouch);
    const Vec2 centre{350, 500};
    // The point of the content under the middle of the two fingers, remembered in the view's own
    // coordinates so it can be found again after the zoom.
    const Vec2 underFingers = view->contentToLocal(centre);
    finger(TouchPhase::Began, 0, {300, 500});
    finger(TouchPhase::Began, 1, {400, 500});
    EXPECT_TRUE(view->distance.has_value());
    // Width needs 750 / 1500 = 0.5 and height 1334 / 2700 = 0.494; the larger one keeps the screen
    // covered.
    EXPECT_DOUBLE_EQ(view->minScale, 0.5);  // the cover scale of 1500 x 2700 on 750 x 1334

    finger(TouchPhase::Moved, 1, {420, 500});  // 20 pixels: inside the dead band
    EXPECT_DOUBLE_EQ(view->yScale, 1);
    finger(TouchPhase::Moved, 1, {421, 500});
    // Once past the dead band, the scale comes from the full starting distance of 100, so it jumps
    // from 1 to 1.21 rather than growing from the band's edge.
    EXPECT_NEAR(view->yScale, 121.0 / 100, 1e-9);
    finger(TouchPhase::Moved, 1, {520, 500});  // twice the distance, held at the largest scale
    EXPECT_DOUBLE_EQ(view->yScale, 1.4);
    // The fingers' middle has meanwhile moved to x 410, yet the point is still at 350: the pinch
    // keeps the centre it started with.
    const Vec2 now = view->localToContent(underFingers);
    EXPECT_NEAR(now.x, centre.x, 1e-6);
    EXPECT_NEAR(now.y, centre.y, 1e-6);

    finger(TouchPhase::Began, 2, {600, 900});  // a third finger is ignored
    EXPECT_EQ(view->touchEvents.size(), 2u);
    finger(TouchPhase::Ended, 1, {520, 500});
    EXPECT_FALSE(view->distance.has_value());
    EXPECT_EQ(view->velocityX, 0);  // no inertia after a pinch
    const double x = view->x;
    finger(TouchPhase::Moved, 0, {100, 500});  // the remaining finger moves nothing
    EXPECT_EQ(view->x, x);
    view->removeSelf();
    frames(1);
    EXPECT_FALSE(platform.input().multitouch);
}

TEST_F(ZoomScrollViewTest, MirroredDragsFollowTheFinger) {
    startIn("ar");
    auto screen = platform::create<platform::Group>(platform.stage());
    screen->xScale = -1, screen->x = 750;  // the screen's root, mirrored
    view = myWidget::newScrollView({.parent = screen, .verticalScrollDisabled = true});
    block(platform::Parent(Ref<platform::Group>(view)), 2000, 1334);
    view->xScale = -1, view->x = 750;  // and the view itself, as the pager does: its limits are mirrored
    frames(1);
    // The two mirrors cancel out: a local x shows at 750 - (750 - x) = x, so the mark starts at 0.
    // To shift it 100 to the left, the view's own x has to grow from 750 to 850.
    const Vec2 mark = view->localToContent({0, 0});
    drag({400, 600}, {300, 600}, 5, false);
    EXPECT_NEAR(view->localToContent({0, 0}).x, mark.x - 100, 1e-6);
    touch(TouchPhase::Moved, {350, 600});
    EXPECT_NEAR(view->localToContent({0, 0}).x, mark.x - 50, 1e-6);
    touch(TouchPhase::Moved, {700, 600});  // held at the start, as a left-to-right view is at x 0
    EXPECT_NEAR(view->localToContent({0, 0}).x, mark.x, 1e-6);
    touch(TouchPhase::Ended, {700, 600});
}

TEST_F(ZoomScrollViewTest, WhileLockedTouchesFallThroughAndScriptedMovesHoldTheLimits) {
    make({}, {1500, 3000});
    int below = 0;
    auto under = block(platform.stage(), 750, 1334);
    under->toBack();
    under->addTouch([&](const platform::TouchEvent&) { return ++below, true; });
    view->setIsLocked(true);
    tap({300, 300});
    // Two calls, one for the press and one for the release.
    EXPECT_EQ(below, 2);
    view->setIsLocked(false);

    bool done = false;
    // Both targets lie outside the limits: -5000 is held at 750 - 1500 = -750, and 100 at 0.
    // Touches are off until the move completes.
    view->scrollToPosition({.x = -5000, .y = 100, .time = 300, .onComplete = [&] { done = true; }});
    EXPECT_TRUE(view->notTouch);
    ms(400);
    EXPECT_TRUE(done);
    EXPECT_FALSE(view->notTouch);
    EXPECT_DOUBLE_EQ(view->x, 750 - 1500);
    EXPECT_DOUBLE_EQ(view->y, 0);
}

}  // namespace
}  // namespace ost::toolkit::test
