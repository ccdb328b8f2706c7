/*
 * Builds the rank-up board around one shared RankUpView, filled at opening with the competitions
 * that the module reports and later with the answers to the board's requests. Each build of the
 * rows finds the competition of the current tab, sends the requests still missing for it and
 * returns what is known so far. Each answer writes into the view and refreshes the board, so that
 * the rows are built again. The header reads the same view but asks for nothing. Requests are
 * marked in the view before they go out, which brings this cycle of answer and refresh to rest.
 */
#include "scene/rankUpScene/rankUpScene.hpp"

#include <memory>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "modules/activities/rankUpActivityMod.hpp"
#include "modules/economy/itemRecords.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::rankUpScene {

using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;

using fields::idOf;
using fields::num;

namespace {

std::string text(std::string_view key) { return toolkit::langText(key); }

modules::RankUpActivityMod& rankUp() { return frame::mod<modules::RankUpActivityMod>(); }

// State of one opened board, held by shared_ptr: the row and header builders and the pending
// answers keep it alive, so a late answer still has a valid place to write to.
struct RankUpView {
    // In tab order and fixed at opening: tab n shows element n - 1, so a change of order later
    // would put rows under the wrong tab.
    std::vector<json::object> competitions;
    json::object selfInfo;                        ///< activity id -> {Rank, Score}
    std::map<std::string, json::array> rankings;  ///< activity id -> the ranking asked for
    bool askedSelf = false;
};

// Tabs count from 1. With two competitions, tab 2 gives element 1, while tabs 0 and 3 give null,
// which rows and header take as nothing to show.
const json::object* competitionOf(const RankUpView& view, int tab) {
    if (tab < 1 || std::size_t(tab) > view.competitions.size()) return nullptr;
    return &view.competitions[std::size_t(tab - 1)];
}

// 0 stands both for a player without a rank and for own data that has not arrived yet.
std::int64_t selfRank(const RankUpView& view, const std::string& id) {
    const auto* mine = view.selfInfo.if_contains(id);
    return mine && mine->is_object() ? num(mine->get_object(), "Rank") : 0;
}

void receive(const Ref<ListBoard>& self, const std::string& id) {
    rankUp().netRankUpAward(json::value(id), {[self, id](const json::value&) {
                                                  // The module's record is updated even if the board
                                                  // is gone by now; only the display depends on the
                                                  // Ref still holding it.
                                                  rankUp().deletRankReceiveMsg(id);
                                                  if (auto* b = self.get()) b->showClaimed();
                                              },
                                              self->owner()});
}

// Runs at every build of the rows, so it has to send each request just once: the own data once per
// board, as it covers all competitions, and a ranking once per activity id, when its tab is first
// built.
void ask(ListBoard& board, const std::shared_ptr<RankUpView>& view, const std::string& id) {
    auto self = board.self();
    if (!view->askedSelf) {
        view->askedSelf = true;
        rankUp().netRankUpSelfData({[self, view](const json::value& info) {
                                        if (const auto* o = info.if_object()) view->selfInfo = *o;
                                        if (auto* b = self.get()) b->refresh();
                                    },
                                    self->owner()});
    }
    if (view->rankings.contains(id)) return;
    // The empty entry marks the ranking as asked. Without it, a rebuild before the answer would
    // send the request again, and an answer without a RankList would do so after each refresh.
    view->rankings[id] = {};
    rankUp().netRankUpRankData(json::value(id), {[self, view, id](const json::value& answer) {
                                                     const auto* a = answer.if_object();
                                                     const auto* list = a ? a->if_contains("RankList") : nullptr;
                                                     if (list && list->is_array())
                                                         view->rankings[id] = list->get_array();
                                                     if (auto* b = self.get()) b->refresh();
                                                 },
                                                 self->owner()});
}

std::vector<ListRow> rows(ListBoard& board, const std::shared_ptr<RankUpView>& view) {
    const auto* record = competitionOf(*view, board.tab());
    if (!record) return {};
    const std::string id = idOf(*record);
    ask(board, view, id);
    auto self = board.self();
    const std::int64_t mine = selfRank(*view, id);
    const bool canReceive = rankUp().getSubHint(id);
    std::vector<ListRow> out;
    for (const auto& t : rankUp().getAwardCfg(id)) {
        const auto* tier = t.if_object();
        const auto* range = tier ? tier->if_contains("rank_range") : nullptr;
        // A tier without both ends of its range is left out whole, awards included, since it could
        // be neither titled nor matched against the rank.
        if (!range || !range->is_array() || range->get_array().size() < 2) continue;
        const auto from = range->get_array()[0].to_number<std::int64_t>(),
                   to = range->get_array()[1].to_number<std::int64_t>();
        ListRow row{.title = langFill("RankUpScene_Txt_Tier", {{"from", from}, {"to", to}})};
        if (const auto* award = tier->if_contains("Award"))
            for (const auto& pair : modules::readAwardPairs(*award)) row.awards.push_back(IconItem::fromAward(pair));
        // Both ends count: in a tier of 4 to 10, ranks 4 and 10 get the button and 11 does not. An
        // unknown rank, 0, matches no tier that starts at 1 or higher.
        if (mine >= from && mine <= to && canReceive) {
            row.buttonText = text("RankUpScene_Btn_Receive");
            row.onButton = [self, id] { receive(self, id); };
        }
        out.push_back(std::move(row));
    }
    // Looked up once for the whole list, since the text before each score depends on the
    // competition's type alone; without a result the score stands by itself.
    const auto texts = rankUp().getTempForType(num(*record, "ActivityType"));
    // ask has already made this entry, so the lookup adds nothing; it stays empty until the
    // ranking arrives, and the tiers show alone.
    for (const auto& e : view->rankings[id])
        if (const auto* entry = e.if_object()) {
            const auto* name = entry->if_contains("Name");
            ListRow row{.title = langFill("RankUpScene_Txt_Rank", {{"rank", num(*entry, "Rank")}}),
                        .text = (name && name->is_string() ? std::string(name->get_string()) : std::string()) + "  " +
                                (texts ? texts->str2 : std::string()) + " " + std::to_string(num(*entry, "Score"))};
            out.push_back(std::move(row));
        }
    return out;
}

void header(ListBoard& board, platform::Group& group, const RankUpView& view) {
    const auto* record = competitionOf(view, board.tab());
    if (!record) return;
    const std::string id = idOf(*record);
    const bool over = rankUp().check_active(id, true) == modules::kRankUpBonus;
    board.addHeaderLine(group, text(over ? "RankUpScene_Txt_Bonus" : "RankUpScene_Txt_Running"), 18, 22, 1001);
    // The unranked text also shows while the own data is still on its way.
    const std::int64_t mine = selfRank(view, id);
    board.addHeaderLine(
        group, mine > 0 ? langFill("RankUpScene_Txt_Self", {{"rank", mine}}) : text("RankUpScene_Txt_Unranked"), 58, 24,
        1001);
}

}  // namespace

Ref<ListBoard> newRankUpBoard(std::function<void()> onClose) {
    auto view = std::make_shared<RankUpView>();
    view->competitions = rankUp().check_activity_state();
    std::vector<std::string> tabs;
    for (const auto& c : view->competitions) tabs.push_back(rankUp().activityName(num(c, "ActivityType")));
    // A lone competition passes no tabs, yet its rows still go through competitionOf, so the board
    // has to report tab 1 in that case too.
    auto board =
        gameUI::gameUi::newListBoard({.title = text("RankUpScene_Title"),
                                      .tabs = tabs.size() > 1 ? tabs : std::vector<std::string>{},
                                      .rows = [view](ListBoard& b, int) { return rows(b, view); },
                                      .header = [view](ListBoard& b, platform::Group& g, int) { header(b, g, *view); },
                                      .headerHeight = 96,
                                      .emptyText = text("RankUpScene_Txt_Empty"),
                                      .onClose = std::move(onClose)});
    board->name = kRankUpName;
    return board;
}

// Each opening makes a new board with a new view, so the competitions are read and the requests
// sent afresh.
void defineRankUpScene(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kRankUpName, frame::ScreenKind::Scene,
        [](const gameUI::skipScene::JumpParams& p) { return Ref<platform::Group>(newRankUpBoard(p.callBackFunc)); });
}

}  // namespace ost::scene::rankUpScene
