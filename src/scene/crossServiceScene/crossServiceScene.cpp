/*
 * Shows the cross-server contest on three tabs: the ranks of servers, the ranks of players, and
 * the awards for the player's own places. The first drawing of rows sends the requests through
 * ask, and their answers refresh the board, which then reads the results from
 * CrossServiceActivityMod. A ContestView shared with the rows handler records what has been asked,
 * so redrawing does not send again. Awards can be claimed only in the result stage, and the header
 * counts down to the end of the current stage.
 */
#include "scene/crossServiceScene/crossServiceScene.hpp"

#include <memory>

#include "frame/client.hpp"
#include "gameUI/activityPanels/panelClock.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "modules/crossWar/crossServiceActivityMod.hpp"
#include "modules/crossWar/crossWarJson.hpp"
#include "modules/economy/itemRecords.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::crossServiceScene {

using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::crossWar::CrossServiceActivityMod;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;
namespace cwjson = modules::crossWar::cwjson;

namespace {

// Tab numbers, counted from 1 in the order of the board's titles.
constexpr int kServerPage = 1, kPlayerPage = 2, kAwardPage = 3;
// The kind is used twice, to pick the award list in getAwardList and to tell action11914 what is
// claimed, so both uses must agree.
constexpr std::int64_t kServerAward = 1, kPersonalAward = 2;

std::string text(std::string_view key) { return ui().langFile(std::string(key)); }
CrossServiceActivityMod& contest() { return frame::mod<CrossServiceActivityMod>(); }

// One per board: a board opened later starts with both flags false and asks again.
struct ContestView {
    bool askedData = false, askedRanks = false;
};

// Reads an award in two forms. If readAwardPairs finds nothing, a plain array of objects is tried,
// with the capitalised key first and the other as its fallback: {"itemId": 7, "num": 3} gives item
// 7, three times. A value in neither form gives an empty list, which awardRows takes as nothing to
// claim.
std::vector<IconItem> icons(const json::value& award) {
    std::vector<IconItem> out;
    for (const auto& pair : modules::readAwardPairs(award)) out.push_back(IconItem::fromAward(pair));
    if (out.empty())
        if (const auto* list = award.if_array())
            for (const auto& e : *list)
                out.push_back(IconItem::fromAward({.itemId = cwjson::numOf(e, "ItemId", cwjson::numOf(e, "itemId")),
                                                   .num = cwjson::numOf(e, "Num", cwjson::numOf(e, "num"))}));
    return out;
}

void ask(ListBoard& board, ContestView& view) {
    if (!view.askedData) {
        // The flag is set before the request goes out. The answer refreshes the board, rows calls
        // ask again, and with the flag still false each answer would start another request.
        view.askedData = true;
        contest().action11918(std::nullopt, {[self = board.self()](const json::value&) {
                                                 if (auto* b = self.get()) b->refresh();
                                             },
                                             board.owner()});
    }
    if (!view.askedRanks) {
        view.askedRanks = true;
        auto self = board.self();
        // The two requests run one after the other, and only the second answer refreshes, so the
        // board is redrawn once when both have come.
        contest().action11912({[self](const json::value&) {
                                   contest().action11913({[self] {
                                                              if (auto* b = self.get()) b->refresh();
                                                          },
                                                          self->owner()});
                               },
                               board.owner()});
    }
}

// Serves both rank tabs; servers chooses which keys are read. A value that is not an array gives
// no rows, and the board's empty text can stand instead.
std::vector<ListRow> rankRows(const json::value& list, bool servers) {
    std::vector<ListRow> out;
    if (const auto* l = list.if_array())
        for (const auto& e : *l) {
            // A player's place falls back to Rank when SelfPlace is missing: {"Rank": 5} is shown
            // as place 5.
            const auto place =
                servers ? cwjson::numOf(e, "ServerPlace") : cwjson::numOf(e, "SelfPlace", cwjson::numOf(e, "Rank"));
            // A server's name is its number: the row names it as the cross war's boards do ("Server 12").
            const auto name = servers
                                  ? langFill("CrossWarScene_Board_Server", {{"name", cwjson::strOf(e, "ServerName")}})
                                  : cwjson::strOf(e, "NickName");
            out.push_back({.title = langFill("CrossServiceScene_Board_Place", {{"num", place}}) + "  " + name,
                           .text = langFill("CrossServiceScene_Board_Score",
                                            {{"num", cwjson::strOf(e, servers ? "ServerScore" : "Score")}})});
        }
    return out;
}

void claim(const Ref<ListBoard>& self, std::int64_t kind) {
    contest().action11914(kind, {[self](const json::value&) {
                                     // Uses showClaimed where the requests in ask use a plain
                                     // refresh.
                                     if (auto* b = self.get()) b->showClaimed();
                                 },
                                 self->owner()});
}

std::vector<ListRow> awardRows(ListBoard& board) {
    auto self = board.self();
    std::vector<ListRow> out;
    const auto& main = contest().getMainData();
    const auto cached = contest().getAwardData().find(cwjson::textOf(main.ActivityId));
    // Without award data for the current activity the tab stays empty; the refresh after
    // action11918 draws it again.
    if (cached == contest().getAwardData().end()) return out;
    // Stage 3 is the one in which claiming is possible; before it the rows show the awards without
    // a button.
    const bool results = contest().getActivityStage() == 3;
    // The mark is accepted in two forms, as a value whose text is "1" or as the boolean true.
    const bool open = cwjson::textOf(contest().subRedPoint(main.ActivityId)) == "1" ||
                      contest().subRedPoint(main.ActivityId) == json::value(true);
    const auto& rank = contest().getRankData();
    if (rank) {
        // getAwardList picks the award by the place in a record, so a small record holding only
        // the player's server's place is made for it.
        const json::value serverRecord = json::object{{"ServerPlace", rank->serverSelf.place}};
        ListRow row{.title = text("CrossServiceScene_Board_ServerAward"),
                    .awards = icons(CrossServiceActivityMod::getAwardList(cached->second, kServerAward, serverRecord))};
        // All three conditions are needed: the result stage, the open mark and at least one award.
        // Otherwise the row still appears, so the player sees what the place earns.
        if (results && open && !row.awards.empty()) {
            row.buttonText = text("CrossServiceScene_Board_Claim");
            row.onButton = [self] { claim(self, kServerAward); };
        }
        out.push_back(std::move(row));
        // The same steps for the player's own place, under the key SelfPlace and with the personal
        // kind.
        const json::value selfRecord = json::object{{"SelfPlace", rank->selfSelf.place}};
        ListRow mine{
            .title = text("CrossServiceScene_Board_SelfAward"),
            .awards = icons(CrossServiceActivityMod::getAwardList(cached->second, kPersonalAward, selfRecord))};
        if (results && open && !mine.awards.empty()) {
            mine.buttonText = text("CrossServiceScene_Board_Claim");
            mine.onButton = [self] { claim(self, kPersonalAward); };
        }
        out.push_back(std::move(mine));
    }
    return out;
}

std::vector<ListRow> rows(ListBoard& board, ContestView& view, int tab) {
    // Comes first on every tab, so the data is requested whichever page is drawn first. Until the
    // ranks arrive, both rank pages return no rows.
    ask(board, view);
    const auto& rank = contest().getRankData();
    if (tab == kServerPage) return rank ? rankRows(rank->serverList, true) : std::vector<ListRow>{};
    if (tab == kPlayerPage) return rank ? rankRows(rank->selfList, false) : std::vector<ListRow>{};
    return awardRows(board);
}

void header(ListBoard& board, platform::Group& group) {
    const auto& data = contest().getActivityData();
    // With no activity data there is neither a name nor a time to show, so the header stays blank.
    if (data.empty()) return;
    const auto stage = contest().getActivityStage();
    const auto now = frame::mod<session::DataMod>().getNowTime();
    const json::value d = data;
    // Picks the moment at which the current stage ends: stage 1 runs to StartTime, stage 2 to
    // EndTime and the others to DisappearTime. In stage 2 with EndTime 5000 and now at 4400, the
    // line takes its text from Stage2 and counts down 600.
    const auto until = cwjson::numOf(d, stage == 1 ? "StartTime" : stage == 2 ? "EndTime" : "DisappearTime");
    board.addHeaderLine(group, contest().getActivityName(), 18, 26, 1001);
    board.addHeaderLine(group,
                        langFill("CrossServiceScene_Board_Stage" + std::to_string(stage),
                                 {{"time", gameUI::gameUi::panelClock::countdownText(until - now)}}),
                        60, 22, 1001);
}

}  // namespace

Ref<ListBoard> newCrossServiceBoard(std::function<void()> onClose) {
    // The rows handler owns the view through its captured pointer, so the reference passed on to
    // rows and ask stays valid for as long as the board can call it.
    auto view = std::make_shared<ContestView>();
    contest().getActivityNum();
    auto board = gameUI::gameUi::newListBoard(
        {.title = text("CrossServiceScene_Board_Title"),
         .tabs = {text("CrossServiceScene_Board_Tab1"), text("CrossServiceScene_Board_Tab2"),
                  text("CrossServiceScene_Board_Tab3")},
         .rows = [view](ListBoard& b, int tab) { return rows(b, *view, tab); },
         .header = [](ListBoard& b, platform::Group& g, int) { header(b, g); },
         .headerHeight = 96,
         .emptyText = text("CrossServiceScene_Board_Empty"),
         .onClose = std::move(onClose)});
    board->name = kCrossServiceSceneName;
    return board;
}

void defineCrossServiceScene(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    gameUI::gameUi::defineViewScene(scenes, catalogue, kCrossServiceSceneName, frame::ScreenKind::Scene,
                                    [](const gameUI::skipScene::JumpParams& p) {
                                        // The jump's callBackFunc becomes the board's close
                                        // handler, so whoever opened the screen hears when it
                                        // closes.
                                        return Ref<platform::Group>(newCrossServiceBoard(p.callBackFunc));
                                    });
}

}  // namespace ost::scene::crossServiceScene
