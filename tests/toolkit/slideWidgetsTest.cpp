/*
 * Turns the pages of a sliding book by simulated drags and steps a map slider by timed moves. The
 * book keeps at most three page objects and refills them through update(), so the tests compare
 * the page indices with a count of the pages built. The map slider holds the current map between a
 * next and a previous one, and forbids the back key for as long as a move runs.
 */
#include <gtest/gtest.h>

#include "platform/display/shapes.hpp"
#include "toolkit/widgets/mapSliderWgt.hpp"
#include "toolkit/widgets/pageSlideWgt.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

using pageSlideWgt::Page;

// Remembers its latest update(), which tells what a reused page shows now, not what it was built
// for.
struct Leaf : Page<int> {
    explicit Leaf(platform::Stage& s) : Page(s) {}
    void update(int index, const int& data) override { shown = index, value = data; }
    int shown = 0, value = 0;
};

struct SlideWidgetsTest : ToolkitFixture {
    int built = 0;
    platform::Ref<pageSlideWgt::PageSlide<int>> book(int pages, bool autoTurn = false) {
        std::vector<int> data;
        // Each value is ten times its page number, so data can't be mistaken for an index.
        for (int i = 1; i <= pages; ++i) data.push_back(i * 10);
        return pageSlideWgt::newPageSlide<int>({.datas = data,
                                                .createSinglePage =
                                                    [this](int i, const int& d, auto&) {
                                                        ++built;
                                                        auto p = platform::create<Leaf>(ui().stage());
                                                        // The rectangle gives the empty page an extent to
                                                        // drag and to measure, centred in a width of 750.
                                                        platform::create<platform::Rectangle>(p, 740, 1300)->x = 375;
                                                        p->update(i, d);
                                                        return platform::Ref<Page<int>>(p);
                                                    },
                                                .needAutoTurn = autoTurn});
    }
    /// Drags one page on (or back) slowly, so that the view does not coast.
    void page(int direction) {
        const double from = direction > 0 ? 700 : 50, to = direction > 0 ? 50 : 700;
        // The finger covers 650 of the 750 wide page, more than half of it.
        drag({from, 600}, {to, 600}, 60);
        ms(1000);
    }
};

TEST_F(SlideWidgetsTest, APageSlideRecyclesThreePagesOverTen) {
    auto b = book(10);
    EXPECT_EQ(built, 3);
    page(1);
    EXPECT_EQ(b->currPageIndex, 2);
    // Pages 1 to 3 are loaded from the start, so the first turn needs no new page. The second
    // moves the window on to 2 to 4.
    EXPECT_EQ(b->endPageIndex, 3);
    page(1);
    EXPECT_EQ(b->currPageIndex, 3);
    EXPECT_EQ(b->endPageIndex, 4);
    // The last slot now shows page 4, so the page object that left at the front was refilled and
    // put at the end.
    EXPECT_EQ(dynamic_cast<Leaf&>(*b->tPages[2]).value, 40);
    page(-1);
    EXPECT_EQ(b->endPageIndex, 3);
    // Twelve turns from page 2 would lead to 14, so the last ones hit the end and must change
    // nothing.
    for (int i = 0; i < 12; ++i) page(1);
    EXPECT_EQ(b->currPageIndex, 10);
    EXPECT_EQ(b->endPageIndex, 10);
    EXPECT_EQ(b->judgeReachLimitX(), 2);
    EXPECT_EQ(built, 3);
}

TEST_F(SlideWidgetsTest, AutoTurnSnapsAShortDragToTheNextPage) {
    auto b = book(2, true);
    // With fewer than three pages, only as many objects are built as there is data.
    EXPECT_EQ(built, 2);
    drag({400, 600}, {360, 600}, 8);
    ms(600);
    // The finger moved only 40, but the view comes to rest exactly one page width on.
    EXPECT_DOUBLE_EQ(b->scrollView->getContentPosition().x, -750);
    EXPECT_EQ(b->currPageIndex, 2);
    EXPECT_EQ(built, 2);
}

TEST_F(SlideWidgetsTest, InArabicTheBookIsMirroredAndTheNextPageFollowsAFingerMovingRight) {
    // The language has to be set before the book is built, since the mirroring shows in its scroll
    // view from the start.
    start("ar");
    auto b = book(4);
    EXPECT_EQ(b->scrollView->xScale, -1);
    const double before = b->tPages[0]->contentBounds().xMin;
    drag({50, 600}, {700, 600}, 60);
    ms(1000);
    EXPECT_EQ(b->currPageIndex, 2);
    // Without automatic turning the content stays where the finger left it, 650 further and not a
    // full page.
    EXPECT_NEAR(b->tPages[0]->contentBounds().xMin, before + 650, 1);  // the first page went right with the finger
}

struct MapSliderTest : ToolkitFixture {
    int made = 0;
    platform::Ref<mapSliderWgt::MapSlider> ladder() {
        return mapSliderWgt::newSlider({.containerWidth = 750,
                                        .containerHeight = 1000,
                                        .createItem =
                                            [this](int) {
                                                ++made;
                                                return platform::Ref<platform::Group>(
                                                    platform::create<platform::Group>(ui().stage()));
                                            },
                                        .itemNum = 5,
                                        .mapHeight = 400,
                                        .bulgeHeight = 100,
                                        .topWidth = 300,
                                        .bottomWidth = 600,
                                        .nowItemIndex = 2});
    }
};

TEST_F(MapSliderTest, GeometryAndRestingPlaces) {
    auto m = ladder();
    EXPECT_EQ(m->h(), 300);
    EXPECT_EQ(m->k(), 2);
    EXPECT_EQ(m->L(), 600);
    EXPECT_EQ(m->D(), 600);
    EXPECT_EQ(m->gNextMap->y, -300);
    // The next map is drawn at half size, as the top width of 300 is half the bottom width of 600;
    // the previous one is drawn at double size, the inverse.
    EXPECT_EQ(m->gNextMap->xScale, 0.5);
    EXPECT_EQ(m->gPreMap->y, 600);
    EXPECT_EQ(m->gPreMap->xScale, 2);
}

TEST_F(MapSliderTest, StepsTakeTheirShareOfTheMoveTimeAndBlockTheBackKey) {
    auto m = ladder();
    int ends = 0;
    m->movePages({.pages = 1, .endListener = [&] { ++ends; }, .moveTime = 1500});
    // The key must be blocked as soon as the call returns, before any frame has run.
    EXPECT_TRUE(back.isForbidden());
    ms(1400);
    // A single forward step takes the whole 1500 ms, so the end lies between the checks at 1400
    // and 1600.
    EXPECT_EQ(ends, 0);
    ms(200);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(m->index(), 3);
    EXPECT_FALSE(back.isForbidden());
    m->movePages({.pages = -2, .endListener = [&] { ++ends; }, .moveTime = 1500});
    ms(1900);  // two backward steps of 1000 ms each
    // The listener is called once for the whole move, not after each step: at 1900 ms the first
    // step is over and the count is still 1.
    EXPECT_EQ(ends, 1);
    ms(200);
    EXPECT_EQ(ends, 2);
    // From item 3 two steps back.
    EXPECT_EQ(m->index(), 1);
    EXPECT_EQ(mapSliderWgt::MapSlider::mapIndex(*m->gPreMap), 0);  // nothing before the first item
}

TEST_F(MapSliderTest, AnInstantMoveEndsAtOnceWithTheBackKeyOn) {
    auto m = ladder();
    int ends = 0;
    m->moveAnimation({.offsetY = -100, .isShowAnimation = false, .endListener = [&] { ++ends; }});
    // No time passes between the call and the checks, so the listener, the release of the key and
    // the new position must all be done before it returns.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(back.isForbidden());
    EXPECT_EQ(m->gNowMap->y, -100);
}

}  // namespace
}  // namespace ost::toolkit::test
