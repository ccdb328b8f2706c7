/*
 * Shows the own server's ranks from a single 11001 answer that RankingMod holds. Opening the board
 * sends the request, and the refresher handed over with it rebuilds the rows when the answer is
 * in. Each build maps the current tab to its entry in kTabs, whose strings pick the list, the
 * player's place and the worship state out of the module. Changing tabs therefore sends nothing;
 * only the worship button makes a further request.
 */
#include "scene/rankingScene/rankingScene.hpp"

#include <algorithm>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "modules/social/rankingMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::rankingScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;

namespace {

/// The ranks by tab: the worship type, the rank's name and its list in the 11001 answer.
struct RankTab {
    // Sent with 11002 when the player worships; type 1 also makes valueText look for a stage.
    std::int64_t worshipType;
    // Key of the player's place in RankSelf and of the worshipped-today test, so it has to match
    // both.
    const char* name;
    const char* list;
    const char* label;
};
constexpr RankTab kTabs[] = {
    {0, "PowerRank", "RolePower", "RankingScene_Tab_Power"},
    {1, "SectionRank", "RoleSection", "RankingScene_Tab_Section"},
    {2, "IntimacyRank", "BeautyIntimacy", "RankingScene_Tab_Intimacy"},
};

std::string text(std::string_view key) { return ui().langFile(std::string(key)); }

// A missing field reads as 0, which ownPlace shows as not ranked.
std::int64_t num(const json::object& o, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

modules::social::RankingMod& ranking() { return frame::mod<modules::social::RankingMod>(); }

// Tabs count from 1, and one out of range is pulled to the nearest end: 0 gives the first rank, 5
// the third. The index thus stays inside the table.
const RankTab& tabOf(int tab) { return kTabs[std::size_t(std::clamp(tab, 1, int(std::size(kTabs))) - 1)]; }

bool worshippedToday(const RankTab& t) { return ranking().worshippedToday(t.name); }

// For worship type 1 the value identifies a stage and is replaced by the text that get_section
// finds; if it finds none, the bare number is shown, as for the other ranks.
std::string valueText(const RankTab& t, std::int64_t value) {
    if (t.worshipType == 1)
        if (auto stage = ranking().get_section(value)) return *stage;
    return groupDigits(value);
}

/// The player's own place in the tab's rank, from the answer's RankSelf; 0 or absent means not ranked.
ListRow ownPlace(const RankTab& t) {
    std::int64_t place = 0;
    if (const auto* self = ranking().getRankingData().if_contains("RankSelf"); self && self->is_object())
        place = num(self->get_object(), t.name);
    return {
        .title = text("RankEntrance_Txt_MyPlace"),
        .text = place > 0 ? langFill("RankingScene_Txt_Rank", {{"rank", place}}) : text("RankEntrance_Txt_Unranked")};
}

// The worship row and the player's place come first and do not depend on the tab's list, so they
// show even before the 11001 answer or when it lacks that list.
std::vector<ListRow> rows(ListBoard& board) {
    const auto& t = tabOf(board.tab());
    auto self = board.self();
    std::vector<ListRow> out;
    // Decides between a finished row with a state and an open one with a button, so a rank already
    // worshipped today offers no second request.
    const bool done = worshippedToday(t);
    ListRow worship{.title = text("RankingScene_Row_Worship"),
                    .text = text(done ? "RankingScene_Txt_Worshipped" : "RankingScene_Txt_Worship")};
    if (done) {
        worship.state = text("Public_Completed");
    } else {
        worship.buttonText = text("RankingScene_Btn_Worship");
        // The handler runs long after this build, so it takes the type by value and holds the
        // board through its own Ref.
        worship.onButton = [self, type = t.worshipType] {
            ranking().action11002(type, {[self](const json::value&) { self->showClaimed(); }, self->owner()});
        };
    }
    out.push_back(std::move(worship));
    out.push_back(ownPlace(t));
    const auto* list = ranking().getRankingData().if_contains(t.list);
    if (list && list->is_array())
        for (const auto& e : list->get_array())
            if (const auto* entry = e.if_object()) {
                const auto* name = entry->if_contains("NickName");
                // The place is the entry's own Rank, not its position in the list; entries are
                // shown in the order they arrive, and one without a name keeps its row.
                out.push_back({.title = langFill("RankingScene_Txt_Rank", {{"rank", num(*entry, "Rank")}}),
                               .text = (name && name->is_string() ? std::string(name->get_string()) : std::string()) +
                                       "  " + valueText(t, num(*entry, "Value"))});
            }
    return out;
}

}  // namespace

Ref<ListBoard> newRankingBoard(std::function<void()> onClose) {
    std::vector<std::string> tabs;
    for (const auto& t : kTabs) tabs.push_back(text(t.label));
    auto board = gameUI::gameUi::newListBoard({.title = text("RankingScene_Title"),
                                               .tabs = std::move(tabs),
                                               .rows = [](ListBoard& b, int) { return rows(b); },
                                               .emptyText = text("ActivityScreen_Txt_Empty"),
                                               .onClose = std::move(onClose)});
    board->name = kRankingName;
    // Sent after the board exists, since the refresher belongs to it; this one answer serves all
    // three tabs.
    ranking().action11001(board->refresher());
    return board;
}

void defineRankingScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    using gameUI::skipScene::JumpParams;
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kRankingName, frame::ScreenKind::Overlay, [](const JumpParams& p) {
            // The map and the jump hand over `close`, which must run when the ranks close (it recomputes the
            // building's worship dot).
            return Ref<platform::Group>(newRankingBoard(p.close ? p.close : p.callBackFunc));
        });
}

}  // namespace ost::scene::rankingScene
