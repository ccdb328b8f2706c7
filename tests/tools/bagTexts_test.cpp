// The bag with every shipped item in it: the items' descriptions stand at one size down the whole list, each whole
// inside its row and clear of the row's button, in every language.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frame/client.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "modules/economy/itemMod.hpp"
#include "offscreenGame.hpp"
#include "platform/text/text.hpp"
#include "support/named_object.hpp"
#include "toolkit/widgets/scrollList.hpp"

namespace ost::drive {
namespace {

// A description may wrap and share a smaller size with the others, but not down to small print.
constexpr double kLeastTextSize = 16;
// Its last line ends this far above the row panel's foot at least.
constexpr double kPanelFootGap = 4;

using ost::test::textOf;

struct BagTexts : LoggedInLanguage<> {};

TEST_P(BagTexts, EveryItemsDescriptionStandsAtOneSizeWholeInItsRow) {
    auto& items = frame::mod<modules::ItemMod>();
    std::vector<modules::ItemRecord> all;
    for (const auto& [id, cfg] : items.getTcItem())
        if (!cfg.Describe.empty()) all.push_back({.ItemId = cfg.id(), .Num = 1});
    ASSERT_GT(all.size(), 100u) << "the shipped items";
    items.tbItemDataToKey(all);
    driver.open("knapsackScene.knapsackScene");
    driver.wait(3000);
    auto* board = findFirstShown<gameUI::gameUi::ListBoard>(platform->stage().root());
    ASSERT_TRUE(board && board->list);
    const auto& rows = board->rows();
    ASSERT_GT(rows.size(), 100u);
    std::map<double, std::string> sizes;  // each size seen, with a text set at it
    int checked = 0;
    for (std::size_t i = 0; i < rows.size() && i < board->list->tItems.size(); ++i) {
        auto row = board->list->tItems[i].lock();
        if (!row || rows[i].text.empty()) continue;
        auto* text = textOf(*row, rows[i].text);
        ASSERT_NE(text, nullptr) << rows[i].title;
        sizes.emplace(text->fontSize(), rows[i].title);
        const auto& parts = static_cast<platform::Group&>(*row).children();
        ASSERT_FALSE(parts.empty());
        const Rect panel = parts.front()->contentBounds(), t = text->contentBounds();
        EXPECT_LE(t.yMax, panel.yMax - kPanelFootGap) << rows[i].title << ": " << rows[i].text;
        EXPECT_GE(t.xMin, panel.xMin) << rows[i].title;
        EXPECT_LE(t.xMax, panel.xMax) << rows[i].title;
        ++checked;
    }
    EXPECT_GT(checked, 100) << "rows drawn";
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.size(), 1u) << "sizes from " << sizes.begin()->first << " (" << sizes.begin()->second << ") to "
                                << sizes.rbegin()->first << " (" << sizes.rbegin()->second << ")";
    EXPECT_GE(sizes.begin()->first, kLeastTextSize) << sizes.begin()->second;
}

INSTANTIATE_TEST_SUITE_P(Languages, BagTexts, testing::Values("en", "zh-cn", "ar"), [](const auto& p) {
    return std::string(p.param) == "zh-cn" ? std::string("zh") : std::string(p.param);
});

}  // namespace
}  // namespace ost::drive
