/*
 * Drives two scrolling widgets through simulated time and touches. The list's tests register rows
 * and a header, run the enter and exit effects, and check visibility, positions, the scroll lock
 * and the listener calls at chosen moments. The pager's tests turn pages by swipe, by timer and
 * past the last picture, and check that only a tap runs a picture's action.
 */
#include <gtest/gtest.h>

#include "toolkit/widgets/CustomScrollView.hpp"
#include "toolkit/widgets/PictureScrollView.hpp"
#include "viewsFixture.hpp"

namespace ost::toolkit::test {
namespace {

using platform::Object;
using platform::Ref;

struct CustomScrollViewTest : ViewsFixture {
    Ref<myWidget::CustomScrollView> list =
        myWidget::customScrollView({.top = 100, .width = 700, .height = 400, .hideBackground = true});
    std::vector<Ref<Object>> rows;
    Ref<Object> header;
    // Counts listener calls over a whole test, so later checks expect the running total.
    int done = 0;
    void fill() {
        for (int i = 9; i >= 0; --i) {  // registered bottom first: they still enter from the top down
            auto r = block(platform.stage(), 700, 100, 0, i * 100);
            list->insertInto(r);
            // Inserted at the front, so rows[i] is the row at y = i * 100 despite the reversed
            // loop.
            rows.insert(rows.begin(), r);
        }
        header = block(platform.stage(), 700, 80, 0, 20);
        list->addExtra(header);
        list->addExtra(header, "sideways");  // registers nothing
    }
};

TEST_F(CustomScrollViewTest, NothingRegisteredCallsTheListenerAtOnce) {
    list->enterEffect({.listener = [&] { ++done; }});
    list->exitEffect({.listener = [&] { ++done; }});
    // No frame has run yet, so both listeners were called within the calls themselves.
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(list->isLocked(platform::ScrollAxis::Vertical));
}

TEST_F(CustomScrollViewTest, TheObjectsOnViewEnterHeaderFirstThenFromTheTopDown) {
    fill();
    // Ten rows and the header; kind 2 counts the header alone.
    EXPECT_EQ(list->getTableLength(), 11);
    EXPECT_EQ(list->getTableLength(2), 1);
    const auto table = list->getEffectTable();
    ASSERT_EQ(table.size(), 1u + 5u);  // rows 0 to 400 overlap the window, the one at 400 by its edge
    EXPECT_EQ(table[0], header);
    EXPECT_EQ(table[1], rows[0]);
    EXPECT_EQ(table[5], rows[4]);

    list->enterEffect({.delay = 400, .listener = [&] { ++done; }});
    // Scrolling is locked from the call on, the delay included, until the effect is done.
    EXPECT_TRUE(list->isLocked(platform::ScrollAxis::Vertical));
    ms(420);
    EXPECT_TRUE(header->isVisible);
    EXPECT_FALSE(rows[0]->isVisible);  // its turn comes 120 ms later
    ms(150);
    // 570 ms have passed: row 0 started at 400 + 120 = 520 and is 50 ms into its move.
    EXPECT_TRUE(rows[0]->isVisible);
    EXPECT_GT(rows[0]->x, 0);  // on its way in from the right
    ms(1050);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(list->isLocked(platform::ScrollAxis::Vertical));
    EXPECT_DOUBLE_EQ(rows[0]->x, 0);
    EXPECT_TRUE(rows[4]->isVisible);

    list->exitEffect({.listener = [&] { ++done; }});
    ms(1200);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(header->isVisible);
    EXPECT_DOUBLE_EQ(rows[0]->x, 750);  // one screen width to the right
    EXPECT_DOUBLE_EQ(rows[9]->x, 0);    // off view: left alone

    rows[1]->removeSelf();
    list->getEffectTable();
    // Of the ten rows one was removed, and the count is read after the table has been built again.
    EXPECT_EQ(list->getTableLength(1), 9);
}

TEST_F(CustomScrollViewTest, TheEffectsCanBeSwitchedOff) {
    fill();
    // Set after the rows are registered and before the effect is asked for; the listener then runs
    // without any frame passing.
    client->runtime().ui = frame::RuntimeUi{.isSkipEnterEffect = true};
    list->enterEffect({.listener = [&] { ++done; }});
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(rows[0]->isVisible);
}

struct PictureScrollViewTest : ViewsFixture {
    std::vector<int> tapped;
    Ref<myWidget::PictureScrollView> pager;
    PictureScrollViewTest() {
        std::vector<myWidget::PictureInfo> info;
        for (int i = 1; i <= 3; ++i) {
            const std::string path = "assets/banner" + std::to_string(i) + ".png";
            // The files must exist before the pager is created from their paths.
            picture(path, 60, 30);
            // `i` is captured by value, so each action records its own page number, counted from
            // 1.
            info.push_back({path, [this, i] { tapped.push_back(i); }});
        }
        pager = myWidget::createPictureScrollView({.imgInfo = info, .scY = 200, .scWidth = 600, .scHeight = 300});
        frames(1);
    }
};

TEST_F(PictureScrollViewTest, SwipesOfAHundredPixelsTurnThePageAndShorterOnesSpringBack) {
    // 99 pixels, one short of turning the page.
    drag({400, 350}, {301, 350}, 5);
    ms(400);
    EXPECT_EQ(pager->currentPage(), 1);
    EXPECT_NEAR(pager->scrollView->getContentPosition().x, 0, 1e-6);
    drag({400, 350}, {300, 350}, 5);
    // Lets the slide come to rest before its position is read.
    ms(400);
    EXPECT_EQ(pager->currentPage(), 2);
    // Page 2 rests one picture width to the left: -(2 - 1) * 600.
    EXPECT_NEAR(pager->scrollView->getContentPosition().x, -600, 1e-6);
    drag({500, 350}, {100, 350}, 5);
    ms(400);
    drag({500, 350}, {100, 350}, 5);  // beyond the last picture: stays on it
    ms(400);
    EXPECT_EQ(pager->currentPage(), 3);
    // None of the swipes counted as a tap, not even the one that sprang back.
    EXPECT_TRUE(tapped.empty());
}

TEST_F(PictureScrollViewTest, TheTimerWrapsAndATapRunsTheCurrentAction) {
    ms(5000);
    EXPECT_EQ(pager->currentPage(), 2);
    // Two more turns: to page 3, then round to page 1.
    ms(10000);
    EXPECT_EQ(pager->currentPage(), 1);  // after the last comes the first
    drag({300, 350}, {302, 350}, 2);     // two pixels: still a tap
    EXPECT_EQ(tapped, std::vector<int>{1});
    EXPECT_EQ(pager->dots.size(), 3u);
    EXPECT_LT(pager->dots[0]->x, pager->dots[2]->x);  // page 1's dot is the leftmost
}

}  // namespace
}  // namespace ost::toolkit::test
