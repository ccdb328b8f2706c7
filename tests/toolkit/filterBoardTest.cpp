/*
 * Drives a filter board of three options by taps at content positions and checks its label, its
 * open state and what its listener hears. The fixture collects each call of the listener in heard,
 * so the tests can tell no call from a call with an empty choice. A choice changes the label at
 * once, but the listener hears of it when the board closes.
 */
#include <gtest/gtest.h>

#include "toolkit/widgets/filterBoardWgt.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

struct FilterBoardTest : ToolkitFixture {
    std::vector<std::vector<int>> heard;
    FilterBoardTest() {
        picture("assets/unpack/image9/image28.png", 60, 60);
        picture("assets/unpack/image9/base1.png", 40, 40);
        picture("assets/unpack/other/line/line12.png", 20, 2);
        picture("assets/unpack/other/arrow/13.png", 20, 20);
    }
    platform::Ref<filterBoardWgt::FilterBoard> board() {
        auto b = filterBoardWgt::newFilterBoard(
            {.btnCfg = {{"Civil"}, {"Military"}, {"Scholar"}},
             .filterLitener = [this](const std::vector<int>& s) { heard.push_back(s); }});
        b->y = 200;
        return b;
    }
    // Option i's centre: the black list hangs from the strip's top edge, rows 65 apart from 55 below it.
    Vec2 option(int i) const { return {375, 200 - 21 + 55 + (i - 1) * 65.0 + 26}; }
};

TEST_F(FilterBoardTest, ChoicesShowInOrderOnTheLabelAndReachTheListenerOnClose) {
    auto b = board();
    tap({375, 200});
    ASSERT_TRUE(b->isOpen());
    EXPECT_EQ(b->arrow->rotation, 180);
    tap(option(3));
    tap(option(1));
    // The order is that of the taps, 3 before 1, and not that of the list.
    EXPECT_EQ(b->label->object()->text(), "Scholar,Civil");
    EXPECT_TRUE(heard.empty());
    tap({375, 200});
    EXPECT_FALSE(b->isOpen());
    EXPECT_EQ(heard, (std::vector<std::vector<int>>{{3, 1}}));
}

TEST_F(FilterBoardTest, OpeningAndClosingWithoutAChangeTellsNothingAndAToggleBackStillTells) {
    auto b = board();
    tap({375, 200});
    tap({375, 1200});  // below the list: the mask closes it
    EXPECT_FALSE(b->isOpen());
    EXPECT_TRUE(heard.empty());
    tap({375, 200});
    tap(option(2));
    tap(option(2));
    tap({375, 1200});
    // One call with an empty list: the two taps cancel each other out, yet they count as a change.
    EXPECT_EQ(heard, (std::vector<std::vector<int>>{{}}));
    EXPECT_EQ(b->label->object()->text(), ui().langFile("Public_Filter"));
}

TEST_F(FilterBoardTest, TheSeparatorFollowsTheLanguage) {
    for (auto [lang, sep] :
         std::vector<std::pair<std::string, std::string>>{{"zh-cn", "，"}, {"th", " "}, {"ru", ","}}) {
        start(lang);
        auto b = board();
        tap({375, 200});
        tap(option(1));
        tap(option(2));
        EXPECT_EQ(b->label->object()->text(), "Civil" + sep + "Military") << lang;
        // Removed so that the next language's board does not share its place with this one.
        b->removeSelf();
        frames(1);
    }
}

}  // namespace
}  // namespace ost::toolkit::test
