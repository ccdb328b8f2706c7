/*
 * Checks the two tab bars by tapping where their tabs should be and reading back the selection,
 * the content and the red points. The fixture writes the button pictures, bar() builds a tab bar
 * whose callback records the index and returns a small rectangle as content, and tabAt() gives the
 * matching tap position.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/shapes.hpp"
#include "toolkit/widgets/tabs.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

struct TabsTest : ToolkitFixture {
    std::vector<int> selected;
    TabsTest() {
        picture("assets/unpack/button/btn2.png", 192, 66);
        picture("assets/unpack/button/btn2_over.png", 192, 66);
        picture("assets/unpack/image9/image26.png", 60, 62);
        picture("assets/unpack/image9/image27.png", 60, 62);
        picture("assets/unpack/other/red.png", 20, 20);
    }
    // Tabs are labelled from 1 and lie 200 apart, starting at (100, 300). With isReDraw false,
    // content once built is kept and shown again instead of being asked for anew.
    platform::Ref<myWidget::TabBar2> bar(int count, bool isReDraw = true) {
        std::vector<std::string> labels;
        for (int i = 1; i <= count; ++i) labels.push_back("Tab " + std::to_string(i));
        auto b = myWidget::newTab2({.label = labels,
                                    .x = 200,
                                    .overTabImage = {"assets/unpack/button/btn2_over.png"},
                                    .isReDraw = isReDraw,
                                    .selectFunc = [this](int i) {
                                        selected.push_back(i);
                                        return platform::Ref<platform::Object>(
                                            platform::create<platform::Rectangle>(ui().stage(), 10, 10));
                                    }});
        b->x = 100, b->y = 300;
        return b;
    }
    // Positions count from 1, so the third tab is at 100 + 2 * 200 = 500.
    Vec2 tabAt(int position) const { return {100 + (position - 1) * 200.0, 300}; }
};

TEST_F(TabsTest, RemovingATabMovesTheLaterOnesAndKeepsTheCurrentIndexOnItsTab) {
    auto b = bar(4);
    tap(tabAt(3));
    ASSERT_EQ(b->currentIndex(), 3);
    b->removeTab(2);
    EXPECT_EQ(b->currentIndex(), 2);  // the same tab, one place earlier
    ASSERT_EQ(b->singleTabGroup.size(), 3u);
    EXPECT_EQ(b->singleTabGroup[1].default_->index, 2);
    EXPECT_EQ(b->singleTabGroup[2].default_->index, 3);
    // Forgets the selections made so far, so the list holds just the two taps that follow, which
    // must report the renumbered indices.
    selected.clear();
    tap(tabAt(3));
    tap(tabAt(2));
    EXPECT_EQ(selected, (std::vector<int>{3, 2}));
    b->removeTab(2);  // the current tab goes
    EXPECT_EQ(b->currentIndex(), std::nullopt);
    tap(tabAt(2));
    EXPECT_EQ(b->currentIndex(), 2);
    // An index past the end changes nothing: two tabs remain.
    b->removeTab(7);
    EXPECT_EQ(b->singleTabGroup.size(), 2u);
}

TEST_F(TabsTest, KeptContentComesBackWithoutBuildingAndTheSelectedTabIgnoresTaps) {
    auto b = bar(3, false);
    // Building the bar already selects the first tab, which calls the callback once.
    EXPECT_EQ(selected, std::vector<int>{1});
    tap(tabAt(2));
    tap(tabAt(1));
    tap(tabAt(1));  // its Button is hidden
    // Tab 2 was built on its first tap. Going back to tab 1 showed the kept content, and the third
    // tap did nothing, so neither added an entry.
    EXPECT_EQ(selected, (std::vector<int>{1, 2}));
    EXPECT_TRUE(b->singleTabGroup[1].contentGroup);
    EXPECT_FALSE(b->singleTabGroup[1].contentGroup->isVisible);
    // Tab 9 does not exist and its entry is passed over; tab 1 has no entry and stays without a
    // point.
    b->showRedPoint1({{2, 3}, {9, 1}});
    EXPECT_TRUE(b->singleTabGroup[1].redPoint->isVisible);
    EXPECT_FALSE(b->singleTabGroup[0].redPoint->isVisible);
}

TEST_F(TabsTest, TabBarSizesComeFromTheSizeTableAndRedPointsFollowCounts) {
    std::vector<int> picks;
    auto three = myWidget::newTab({.labels = {"A", "B", "C"}, .selectFunc = [&](int i) { picks.push_back(i); }});
    // With three labels the tabs are 248 apart; five labels use a narrower step of 182 to fit.
    EXPECT_EQ(three->itemArr[1].group->x - three->itemArr[0].group->x, 244 + 4);
    auto five = myWidget::newTab({.labels = {"A", "B", "C", "D", "E"}, .selectFunc = [](int) {}});
    EXPECT_EQ(five->itemArr[1].group->x - five->itemArr[0].group->x, 182);
    three->y = 600;
    // Selecting from code runs the callback too, which is where the 1 in picks comes from.
    three->selectIndex(1);
    tap({375, 600});  // tab 2 sits at the centre
    tap({375, 600});  // the selected tab does not react
    EXPECT_EQ(picks, (std::vector<int>{1, 2}));
    // A count of 0 hides the point and a positive count shows it.
    three->showRedPoint({{2, 0}, {3, 4}});
    EXPECT_FALSE(three->itemArr[1].redPiont->isVisible);
    EXPECT_TRUE(three->itemArr[2].redPiont->isVisible);
}

TEST_F(TabsTest, LongLabelsShrinkInStepsOfTwoAndEveryLabelTakesTheSmallestSize) {
    auto bar = myWidget::newTab(
        {.labels = {"Ministers", "The Grand Council of the Northern Provinces", "Heirs"}, .selectFunc = [](int) {}});
    const double size = bar->getLabelSize();
    EXPECT_LT(size, 32);
    // The size starts at 32 and drops by 2, so a result of 26 leaves a difference of 6 and no
    // remainder.
    EXPECT_EQ(std::fmod(32 - size, 2), 0);
    for (auto& t : bar->itemArr) EXPECT_EQ(t.txt_label.as<platform::Text>()->fontSize(), size);
    // The longest label must fit the 244 wide tab less 8, that is 236.
    EXPECT_LE(bar->itemArr[1].txt_label->width(), 244 - 8);
}

}  // namespace
}  // namespace ost::toolkit::test
