/*
 * Pages two kinds of slide rows by flicks, by calls and by scripted slides, and checks which page
 * stands in the middle and how its neighbours look. Each fixture builds centred blocks, hands them
 * to its view, and records the page numbers that the view's listener reports. Page numbers count
 * from 1, the vectors from 0. In the first view a middle page has x 375; the second view stands at
 * x 375 itself, so its middle item has x 0.
 */
#include <gtest/gtest.h>

#include "toolkit/widgets/SlideView.hpp"
#include "toolkit/widgets/SlideView1.hpp"
#include "viewsFixture.hpp"

namespace ost::toolkit::test {
namespace {

using platform::Object;
using platform::Ref;
using platform::TouchPhase;

constexpr double kRowY = 500;  // the slide view's top edge
constexpr double kSlot = 145;  // 750 / 6 + 20

struct SlideViewTest : ViewsFixture {
    std::vector<Ref<Object>> pages;
    Ref<myWidget::SlideView> view;
    std::vector<int> finished;
    // May be called twice in one test: pages is refilled, but finished keeps its entries, so a
    // test that builds a second view clears it.
    void make(int n, bool loop = true) {
        pages.clear();
        for (int i = 0; i < n; ++i) {
            auto p = block(platform.stage(), 120, 160);
            p->anchorX = p->anchorY = 0.5;
            pages.push_back(p);
        }
        view = myWidget::newSlideView(
            {.objects = pages, .isLoop = loop, .finishListener = [this](int i) { finished.push_back(i); }});
        view->y = kRowY;
        frames(1);
    }
    void flick(double dx) { drag({375, kRowY + 150}, {375 + dx, kRowY + 150}, 4); }
};

TEST_F(SlideViewTest, TheCurrentPageStandsInTheMiddleBetweenTwoHalfTransparentNeighbours) {
    make(5, false);
    EXPECT_DOUBLE_EQ(view->slotWidth(), kSlot);
    EXPECT_DOUBLE_EQ(pages[0]->x, 375);
    EXPECT_DOUBLE_EQ(pages[0]->xScale, 1);
    // One slot to the right: 375 + 145 = 520.
    EXPECT_DOUBLE_EQ(pages[1]->x, 375 + kSlot);
    EXPECT_DOUBLE_EQ(pages[1]->alpha, 0.6);
    EXPECT_DOUBLE_EQ(pages[1]->xScale, 0.8);
    EXPECT_DOUBLE_EQ(pages[2]->alpha, 0);
}

TEST_F(SlideViewTest, AShortFlickPagesOnAndAShorterOneSnapsBack) {
    make(5, false);
    // A flick of 40 pixels snaps back and one of 41 turns the page, so the move must be longer
    // than 40.
    flick(-40);
    ms(2000);
    EXPECT_EQ(view->getCurPageId(), 1);
    EXPECT_NEAR(pages[0]->x, 375, 1e-9);

    flick(-41);
    EXPECT_EQ(finished.back(), 2);  // told before the settling animation
    ms(2000);
    EXPECT_EQ(view->getCurPageId(), 2);
    EXPECT_NEAR(pages[1]->x, 375, 1e-9);
    EXPECT_DOUBLE_EQ(pages[0]->alpha, 0.6);

    flick(41);
    ms(2000);
    EXPECT_EQ(view->getCurPageId(), 1);
}

TEST_F(SlideViewTest, StoppingRowsStopAtTheirEndsAndLoopingRowsWrap) {
    make(5, false);
    // Page 1 has nothing before it in a stopping row, so the call changes nothing and the listener
    // stays silent.
    view->goPreviousPage();
    ms(1000);
    EXPECT_EQ(view->getCurPageId(), 1);
    EXPECT_TRUE(finished.empty());
    view->showPage(5);
    view->goNextPage();
    ms(1000);
    EXPECT_EQ(view->getCurPageId(), 5);

    make(5, true);
    finished.clear();
    view->goPreviousPage();
    ms(1000);
    EXPECT_EQ(view->getCurPageId(), 5);
    EXPECT_EQ(finished, std::vector<int>{5});  // after the animation
    EXPECT_NEAR(pages[4]->x, 375, 1e-9);
    // From page 5 the next one would be page 1 by wrapping; its lock keeps the row where it is.
    myWidget::slidePage(*pages[0]).isLock = true;
    view->goNextPage();
    ms(1000);
    EXPECT_EQ(view->getCurPageId(), 5);  // page 1 cannot be reached
}

TEST_F(SlideViewTest, SlidingToAPageMovesPageByPageBehindABlocker) {
    make(6, false);
    // Taken before the slide, so that the blocker shows up as exactly one more child of the root,
    // and its removal as the old count.
    const int shown = platform.stage().root().numChildren();
    view->slideToPage(4);
    ms(150);
    EXPECT_EQ(platform.stage().root().numChildren(), shown + 1);  // the blocker is up
    ms(2500);
    EXPECT_EQ(platform.stage().root().numChildren(), shown);
    EXPECT_EQ(view->getCurPageId(), 4);
    EXPECT_NEAR(pages[3]->x, 375, 1e-9);
}

struct SlideView1Test : ViewsFixture {
    std::vector<Ref<Object>> items;
    Ref<myWidget::SlideView1> view;
    std::vector<int> heard;
    // Items are added without clearing the earlier ones, so this is meant for one call per test.
    void make(int n) {
        for (int i = 0; i < n; ++i) {
            auto p = block(platform.stage(), 100, 100);
            p->anchorX = p->anchorY = 0.5;
            items.push_back(p);
        }
        view = myWidget::newSlideView1({.objects = items, .listener = [this](int i) { heard.push_back(i); }});
        view->x = 375, view->y = 600;
        frames(1);
    }
    void flick(double dx) { drag({375, 600}, {375 + dx, 600}, 4); }
};

TEST_F(SlideView1Test, ItemsBlendByTheirDistanceFromTheCentre) {
    make(4);
    struct Case {
        // Scale and alpha change evenly between 0 and 150: at 75 they are half way, (1 + 0.7) / 2
        // = 0.85 and (1 + 0.8) / 2 = 0.9. The side does not matter, and from -300 to -600 nothing
        // changes further.
        double x, scale, alpha;
    } cases[] = {{0, 1, 1}, {150, 0.7, 0.8}, {75, 0.85, 0.9}, {-300, 0.5, 0.4}, {-600, 0.5, 0.4}};
    for (const auto& c : cases) {
        items[1]->x = c.x;
        view->clean();  // refreshes once
        EXPECT_NEAR(items[1]->xScale, c.scale, 1e-9) << c.x;
        EXPECT_NEAR(items[1]->alpha, c.alpha, 1e-9) << c.x;
        EXPECT_DOUBLE_EQ(items[1]->y, 0);
    }
}

TEST_F(SlideView1Test, FlicksPageAndSnapAndTheRowStopsAtItsEnds) {
    make(4);
    flick(-40);
    ms(1000);
    EXPECT_EQ(view->getMidObjectIndex(), 1);
    EXPECT_NEAR(items[0]->x, 0, 1e-9);
    flick(-41);
    ms(2000);
    EXPECT_EQ(view->getMidObjectIndex(), 2);
    EXPECT_NEAR(items[1]->x, 0, 1e-9);
    EXPECT_EQ(heard.back(), 2);

    // The finger stays down here, so the position is read during the drag; a check after the
    // release could not tell a held row from one that sprang back.
    drag({375, 600}, {700, 600}, 6, false);  // far to the right: the first item stops at the centre
    EXPECT_NEAR(items[0]->x, 0, 1e-9);
    touch(TouchPhase::Ended, {700, 600});
    ms(2000);
    EXPECT_EQ(view->getMidObjectIndex(), 1);
}

TEST_F(SlideView1Test, SlideToPageMovesLinearlyIn400Ms) {
    make(4);
    view->slideToPage(3);
    EXPECT_EQ(heard, std::vector<int>{3});
    ms(200);
    // Item 3 starts two items of 150 away, at 300, and covers 0.75 pixels per ms, so after 200 of
    // the 400 ms it is at 150; the tolerance of 3 allows for 4 ms of frame timing.
    EXPECT_NEAR(items[2]->x, 150, 3);  // half way, at an even pace
    ms(250);
    EXPECT_NEAR(items[2]->x, 0, 1e-9);
    // A row at rest must have no timer running on.
    EXPECT_FALSE(ui().scheduler().isActive(view->frameTimer));
}

TEST_F(SlideView1Test, MirroredDragsFollowTheFinger) {
    startIn("ar");
    make(4);
    view->xScale = -1;  // as a mirrored screen shows it
    // Page 2 has neighbours on both sides, so the drag does not run into an end of the row.
    view->setShowPage(2);
    frames(1);
    const double screenX = items[1]->localToContent({0, 0}).x;
    drag({375, 600}, {345, 600}, 3, false);
    // With the view mirrored, an item's own x has to grow by 30 for it to move 30 to the left on
    // the screen.
    EXPECT_NEAR(items[1]->localToContent({0, 0}).x, screenX - 30, 1e-6);
    touch(TouchPhase::Ended, {345, 600});
}

}  // namespace
}  // namespace ost::toolkit::test
