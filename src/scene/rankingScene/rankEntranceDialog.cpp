/*
 * Shows the cross-server ranks on a list board whose data arrives in two stages. Opening the board
 * sends 11005, and its answer sets a flag in the shared Asked record and refreshes the board. From
 * then on, building the rows of a rank tab sends that rank's 11004 once, and the answer rebuilds
 * the rows through the board's refresher. The rows themselves are read from RankingMod at each
 * build, so the board keeps no rank data of its own.
 */
#include "scene/rankingScene/rankEntranceDialog.hpp"

#include <memory>
#include <set>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "modules/social/rankingMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::rankingScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::social::CrossRankRow;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;

namespace {

// Tabs count from 1; the cross-server ranks follow from tab 2.
constexpr int kLeadersTab = 1;

/// The cross-server ranks by tab (from the second): the rank type of 11004 and its label.
struct CrossTab {
    int rankType;
    const char* label;
};
// Tab t shows element t - 2, so tab 3 is the entry of rank type 2. The labels are built from this
// same table, which keeps tabs and types in step; rowText tests for type 2 and has to follow if
// the types change.
constexpr CrossTab kCrossTabs[] = {
    {1, "RankEntrance_Tab_Power"},
    {2, "RankEntrance_Tab_Alliance"},
    {3, "RankEntrance_Tab_Intimacy"},
};
/// Worship of cross rank type k is worship type k + 10.
constexpr std::int64_t kCrossWorshipOffset = 10;

std::string text(std::string_view key) { return ui().langFile(std::string(key)); }
modules::social::RankingMod& ranking() { return frame::mod<modules::social::RankingMod>(); }

/// Which rank lists this board has asked for, so that a tab shown again asks no more.
struct Asked {
    // Set by the answer to 11005; until then rankRows sends no list request.
    bool entrance = false;
    std::set<int> ranks;
};

std::vector<ListRow> leaderRows() {
    std::vector<ListRow> out;
    const auto& tops = ranking().getPlayer();
    // Titles by position in getPlayer(), so there has to be one for every slot, filled or not: an
    // empty slot keeps its title and says that there is no leader.
    constexpr const char* kTops[] = {"RankEntrance_Txt_TopServer", "RankEntrance_Txt_TopAll"};
    for (std::size_t i = 0; i < tops.size(); ++i) {
        const auto& p = tops[i];
        out.push_back(
            {.title = text(kTops[i]),
             .text = p ? langFill("RankEntrance_Txt_Leader", {{"name", p->name}, {"power", groupDigits(p->power)}})
                       : text("RankEntrance_Txt_NoLeader")});
    }
    const auto& self = ranking().getCrossData();
    out.push_back({.title = langFill("RankEntrance_Txt_Self", {{"name", self.name}, {"vip", self.vip}}),
                   .text = langFill("RankEntrance_Txt_SelfValues",
                                    {{"power", groupDigits(self.power)}, {"intimacy", groupDigits(self.intimacy)}})});
    return out;
}

// The figure shown is value3 for every rank type; only type 2 names a leader as well.
std::string rowText(int rankType, const CrossRankRow& r) {
    if (rankType == 2)
        return langFill(
            "RankEntrance_Txt_AllianceRow",
            {{"name", r.name}, {"leader", r.leader}, {"value", groupDigits(r.value3)}, {"server", r.serverName}});
    return langFill("RankEntrance_Txt_PlayerRow",
                    {{"name", r.name}, {"value", groupDigits(r.value3)}, {"server", r.serverName}});
}

std::vector<ListRow> rankRows(ListBoard& board, int rankType, Asked& asked) {
    auto self = board.self();
    // The order of the two tests matters. While the entrance is unanswered, insert is not reached,
    // so the type is not marked and can still be asked for later. After that, insert reports true
    // once per type, and the rebuild that follows the answer does not ask again.
    if (asked.entrance && asked.ranks.insert(rankType).second) ranking().action11004(rankType, board.refresher());
    std::vector<ListRow> out;
    ListRow worship{.title = text("RankingScene_Row_Worship")};
    if (ranking().crossWorshippedToday(rankType)) {
        worship.text = text("RankingScene_Txt_Worshipped");
        worship.state = text("Public_Completed");
    } else {
        worship.text = text("RankingScene_Txt_Worship");
        worship.buttonText = text("RankingScene_Btn_Worship");
        worship.onButton = [self, rankType] {
            // For rank type 2 this sends worship type 12, whereas crossWorshippedToday above takes
            // the plain rank type.
            ranking().action11002(rankType + kCrossWorshipOffset,
                                  {[self](const json::value&) { self->showClaimed(); }, self->owner()});
        };
    }
    out.push_back(std::move(worship));
    const auto& own = ranking().getCrossData();
    // A stored place of 0 counts as unranked, just like a missing entry.
    const auto place = own.rank.find(rankType);
    out.push_back({.title = text("RankEntrance_Txt_MyPlace"),
                   .text = place != own.rank.end() && place->second > 0
                               ? langFill("RankingScene_Txt_Rank", {{"rank", place->second}})
                               : text("RankEntrance_Txt_Unranked")});
    // The place is counted from the order of the list, not read from the row, so the list has to
    // be sorted already. The increment comes before the use: the first row shows 1.
    std::int64_t position = 0;
    for (const auto& r : ranking().getCrossRank(rankType))
        out.push_back(
            {.title = langFill("RankingScene_Txt_Rank", {{"rank", ++position}}), .text = rowText(rankType, r)});
    return out;
}

}  // namespace

Ref<ListBoard> newRankEntranceDialog(std::function<void()> onClose) {
    std::vector<std::string> tabs{text("RankEntrance_Tab_Leaders")};
    for (const auto& t : kCrossTabs) tabs.push_back(text(t.label));
    // Shared by the row builder and the 11005 callback, and new for each board, so opening the
    // board again asks for everything again.
    auto asked = std::make_shared<Asked>();
    auto board =
        gameUI::gameUi::newListBoard({.title = text("RankEntrance_Title"),
                                      .tabs = std::move(tabs),
                                      .rows = [asked](ListBoard& b, int tab) -> std::vector<ListRow> {
                                          // With three entries in the table, tab 1 and any tab
                                          // above 4 show the leaders; tabs 2 to 4 map to elements
                                          // 0 to 2.
                                          if (tab == kLeadersTab || tab > int(std::size(kCrossTabs)) + 1)
                                              return leaderRows();
                                          return rankRows(b, kCrossTabs[std::size_t(tab - 2)].rankType, *asked);
                                      },
                                      .emptyText = text("ActivityScreen_Txt_Empty"),
                                      .onClose = std::move(onClose)});
    board->name = kRankEntranceName;
    // The entrance answers first: the rank lists and the cross worship write into the record that it rebuilds.
    ranking().action11005({[asked, self = board->self()] {
                               asked->entrance = true;
                               // The rebuild now finds the flag set: if a rank tab is already on
                               // show, this is what gets its list requested.
                               if (auto* b = self.get()) b->refresh();
                           },
                           board->owner()});
    return board;
}

void defineRankEntranceDialog(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    using gameUI::skipScene::JumpParams;
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kRankEntranceName, frame::ScreenKind::Overlay,
        [](const JumpParams& p) { return Ref<platform::Group>(newRankEntranceDialog(p.callBackFunc)); });
}

}  // namespace ost::scene::rankingScene
