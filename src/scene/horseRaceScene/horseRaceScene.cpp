/*
 * Shows the horse race as a board with three tabs: track, reports and ranks. The state lives in
 * HorseRaceMod; the row and header functions read it anew each time the board is rebuilt. Buttons
 * send a request, and its answer either refreshes the board or goes through showStage, which shows
 * a stage award if one was reached. The exception is the rank answer, which is kept in a RankView
 * shared by the rebuilds. Players come in through enterRace, which loads the race before it opens
 * the screen that defineHorseRaceScene registered.
 */
#include "scene/horseRaceScene/horseRaceScene.hpp"

#include <algorithm>
#include <memory>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/activityPanels/drawAwardPersonal.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "gameUI/router/screenJump.hpp"
#include "gameUI/teamPanels/teamPanels.hpp"
#include "modules/activities/horseRaceMod.hpp"
#include "modules/activities/teamActivity.hpp"
#include "platform/display/shapes.hpp"
#include "scene/chatScene/chatBar.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::horseRace {

using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::HorseRaceMod;
using modules::teamField;
using platform::Ref;
using toolkit::langFill;

namespace {

// The race's place among the team activities; the configuration lookup and both team panels must
// use the same one.
constexpr int kRaceIndex = 2;
// The lane view under the header's lines: the player's own track, then the lanes where items lie and the rival runs.
constexpr int kLanes = 3;
// The lines' height must leave room for both header texts, the lower of which starts at 50.
constexpr double kLinesHeight = 86, kLanePitch = 30, kLaneInset = 60, kHorseSize = 36, kItemSize = 14;
// One track more than kLanes, because the player's own track is lane 0: 86 + 4 * 30 + 10 = 216.
constexpr double kHeaderHeight = kLinesHeight + (kLanes + 1) * kLanePitch + 10;

HorseRaceMod& race() { return frame::mod<HorseRaceMod>(); }
std::string text(std::string_view key) { return toolkit::ui().langFile(std::string(key)); }
std::int64_t num(const json::value* v) { return modules::teamNumber(v); }
// Keeps fractions that num would not promise to keep: a stored 12.5 stays 12.5, while any other
// value goes through num and is then widened.
double real(const json::value* v) {
    if (v && v->is_double()) return v->get_double();
    return double(num(v));
}
void toast(const std::string& s) { toolkit::common::prompt(s); }
// Gives null for a missing list, for a value that is no array and for an index past the end, so
// the readers below can chain it into num without checks of their own.
const json::value* at(const json::value* list, std::size_t i) {
    const auto* a = list ? list->if_array() : nullptr;
    return a && i < a->size() ? &(*a)[i] : nullptr;
}

// Does nothing when the board has been closed in the meantime.
void refresh(const Ref<ListBoard>& board) {
    if (auto* b = board.get()) b->refresh();
}

/// The stage award reached at the horse's metre, shown as the claim prompt.
void showStage(const Ref<ListBoard>& board, bool catchUp) {
    // The award is looked up from the metre now in the record, so this must run after the answer
    // that updates it. With no award the board is merely redrawn; otherwise the stage number comes
    // from the third entry of tPresent.
    const auto award = race().getAward(real(race().getData("meter")), catchUp);
    if (!award) return refresh(board);
    const auto* present = race().getData("tPresent");
    toast(langFill("HorseRaceScene_Txt_StageReached", {{"stage", num(at(present, 2))}}));
    if (auto* b = board.get()) b->showClaimed();
}

// Asks for the track quietly and then shows any stage award that was reached. The board must still
// exist here, because its owner is read to bind the answer.
void track(const Ref<ListBoard>& board) {
    race().action19202({.notLoading = true}, {[board] { showStage(board, true); }, board->owner()});
}

void openTeams(const Ref<ListBoard>& board) {
    // Team changes happen inside the panels, so on leaving them the race record is loaded first
    // and the track second, one after the other.
    const auto close = [board] { race().action19201({[board] { track(board); }, board->owner()}); };
    const auto begin = [board](gameUI::teamPanels::RemoveScreen remove) {
        // The team screen is taken away before the reload, so the player is back on the board when
        // the answers come.
        remove();
        race().action19201({[board] { track(board); }, board->owner()});
    };
    // A member sees the own team, anyone else the list of teams. In the list the same reload
    // serves as the refresh listener.
    const bool inTeam = race().getData("tTeam") && race().getData("tTeam")->is_object();
    if (inTeam)
        gameUI::teamPanels::myTeam({.parent = Ref<platform::Group>(board),
                                    .aIndex = kRaceIndex,
                                    .closeListener = close,
                                    .beginListener = begin});
    else
        gameUI::teamPanels::teamList({.parent = Ref<platform::Group>(board),
                                      .aIndex = kRaceIndex,
                                      .refreshListener = close,
                                      .beginListener = begin});
}

// Names an item by its index: 2 is the ball and 3 a score item, each followed by lane and metre.
// Any other index yields the lane text alone; index 1 gets its icon in trackRows.
std::string itemTitle(const json::object& item) {
    const std::int64_t index = num(item.if_contains("index"));
    const std::string lane = langFill("HorseRaceScene_Txt_Lane", {{"lane", num(item.if_contains("lane"))},
                                                                  {"meter", num(item.if_contains("oMeter"))}});
    if (index == 2) return text("HorseRaceScene_Txt_Ball") + "  " + lane;
    if (index == 3)
        return langFill("HorseRaceScene_Txt_ScoreItem", {{"num", num(item.if_contains("num"))}}) + "  " + lane;
    return lane;
}

// Builds the first tab from top to bottom: team, run, rival, items, members. Without a
// configuration the list is empty, and without a team it ends after the first row, so the parts
// below can count on a team.
std::vector<ListRow> trackRows(ListBoard& board) {
    auto self = board.self();
    auto& r = race();
    std::vector<ListRow> rows;
    auto& teams = frame::mod<modules::TeamActivityMod>();
    const auto* cfg = teams.entryAt(kRaceIndex);
    if (!cfg) return rows;
    const bool inTeam = r.getData("tTeam") && r.getData("tTeam")->is_object();
    ListRow team{.title = teams.teamTxt(*cfg, inTeam ? "txtMyTeam" : "titleName")};
    if (const auto* name = teamField(r.getData("tTeam"), "TeamName"); name && name->is_string())
        team.text = std::string(name->get_string());
    team.buttonText = text("TeamPanels_Btn_Enter");
    team.onButton = [self] { openTeams(self); };
    rows.push_back(std::move(team));
    if (!inTeam) return rows;
    // Read once for the whole row, so the grey look and the answer to a tap agree until the next
    // refresh.
    const bool playing = r.isPlayTime();
    ListRow run{.picture = "assets/unpack/activity/icon/horseRace.png",
                .title = text("HorseRaceScene_Txt_Run"),
                .text = langFill("HorseRaceScene_Txt_Strength",
                                 {{"have", num(at(r.getData("tStr"), 0))}, {"need", num(at(r.getData("tStr"), 1))}}),
                .buttonText = text("HorseRaceScene_Btn_Run"),
                .buttonGray = !playing};
    run.onButton = [self, playing] {
        if (!playing) return toast(text("Public_EventEnd"));
        // Sends the metre the client holds at the moment of the tap. The answer's own content is
        // ignored; the track is requested afterwards, and showStage then works from the updated
        // record.
        race().action19205(
            real(race().getData("meter")),
            {[self](const std::optional<std::string>&) {
                 race().action19202({.notLoading = true}, {[self] { showStage(self, true); }, self->owner()});
             },
             self->owner()});
    };
    rows.push_back(std::move(run));
    if (const auto* ai = r.getData("tAI"); ai && ai->is_object()) {
        ListRow npc{.title = std::string(ai->get_object().contains("name") && ai->get_object().at("name").is_string()
                                             ? ai->get_object().at("name").get_string()
                                             : ""),
                    .text = langFill("HorseRaceScene_Txt_Lane",
                                     {{"lane", num(teamField(ai, "lane"))}, {"meter", num(teamField(ai, "meter"))}}),
                    .buttonText = text("HorseRaceScene_Btn_Catch")};
        // The rival is caught with the same request that picks up items, marked by isAI in place
        // of an item's fields.
        npc.onButton = [self] { race().action19203({{"isAI", true}}, {[self] { refresh(self); }, self->owner()}); };
        rows.push_back(std::move(npc));
    }
    // Only the first group of items is listed, the same one that lanes draws; groups behind it
    // wait until it is used up.
    if (const auto* groups = r.getData("tItem"); groups && groups->is_array() && !groups->get_array().empty()) {
        const auto& first = groups->get_array().front();
        if (const auto* items = first.if_array())
            for (const auto& e : *items) {
                const auto* item = e.if_object();
                if (!item) continue;
                ListRow row{.title = itemTitle(*item), .buttonText = text("HorseRaceScene_Btn_PickUp")};
                // Only index 1 carries an award with an item id, so only it gets an icon.
                if (num(item->if_contains("index")) == 1)
                    row.item = IconItem::fromAward(
                        {.itemId = num(item->if_contains("id")), .num = num(item->if_contains("num"))});
                // A copy, because the pointer leads into the module's record, which may have been
                // replaced by the time the player taps.
                const json::object picked = *item;
                row.onButton = [self, picked] {
                    // Runs after the answer and edits a copy of the record, which is stored back
                    // in one piece. The group's shape is checked again, since the record can have
                    // changed while the request was under way.
                    race().action19203(picked, {[self, picked] {
                                                    // The picked item leaves the group it lay in.
                                                    auto held = race().getData("tItem") ? *race().getData("tItem")
                                                                                        : json::value(json::array{});
                                                    if (auto* g = held.if_array();
                                                        g && !g->empty() && (*g)[0].is_array()) {
                                                        auto& lying = (*g)[0].get_array();
                                                        // The item is found by comparing its whole content,
                                                        // and the search stops at the first match: of two
                                                        // equal items one stays.
                                                        for (auto it = lying.begin(); it != lying.end(); ++it)
                                                            if (*it == json::value(picked)) {
                                                                lying.erase(it);
                                                                break;
                                                            }
                                                        // An emptied group is handed to removeItem1 and not
                                                        // stored, because rows and lanes read only the front
                                                        // group and would show nothing while an empty one
                                                        // stood there.
                                                        if (lying.empty())
                                                            race().removeItem1();
                                                        else
                                                            race().setData("tItem", std::move(held));
                                                    }
                                                    refresh(self);
                                                },
                                                self->owner()});
                };
                rows.push_back(std::move(row));
            }
    }
    // Members follow in the order of the record, with their points on the right.
    if (const auto* members = r.getData("tMember"); members && members->is_array())
        for (const auto& m : members->get_array()) {
            const auto* name = teamField(&m, "name");
            rows.push_back({.title = name && name->is_string() ? std::string(name->get_string()) : std::string(),
                            .state = std::to_string(num(teamField(&m, "point")))});
        }
    return rows;
}

std::vector<ListRow> reportRows(ListBoard&) {
    std::vector<ListRow> rows;
    if (const auto* reports = race().getData("tReport"); reports && reports->is_array())
        for (const auto& e : reports->get_array()) {
            const auto* o = e.if_object();
            if (!o) continue;
            // Missing fields and fields that are no strings become empty text.
            const auto field = [&](const char* k) {
                const auto* v = o->if_contains(k);
                return v && v->is_string() ? std::string(v->get_string()) : std::string();
            };
            // Index 1 is a report about an item and is written with its name and number; every
            // other report shows the ranch.
            const bool item = num(o->if_contains("index")) == 1;
            rows.push_back({.title = field("player"),
                            .text = item ? langFill("HorseRaceScene_Txt_ReportItem",
                                                    {{"item", field("item")}, {"num", num(o->if_contains("num"))}})
                                         : field("ranch")});
        }
    return rows;
}

// The rank answer and the mark that it was asked for. It is held by shared pointer, so the rows,
// the pending answer and the award panel all see the same state.
struct RankView {
    std::vector<modules::HorseRaceRankTab> tabs;
    bool asked = false;
};

/// The rank award panel over the two tabs of the rank answer; a claim sends 12815 with the tab's rank type.
void openRankAwards(const Ref<ListBoard>& board, const std::shared_ptr<RankView>& view) {
    auto* b = board.get();
    if (!b) return;
    // The panel gets its own copy of the tabs, so a later rank answer doesn't change the lists
    // under an open panel.
    auto tabs = std::make_shared<std::vector<gameUI::activityUi::AwardRankTab>>();
    for (const auto& t : view->tabs) {
        const auto* list = t.rankList.if_array();
        tabs->push_back({.awardList = t.awardList,
                         .rankList = list ? *list : json::array{},
                         .myRank = num(&t.myRank),
                         .myScore = num(&t.myScore),
                         .myName = t.myName,
                         .isAwardTime = t.isAwardTime,
                         .hasGetAward = t.hasGetAward,
                         .tVariable = t.tVariable});
    }
    // Taken here so that the claim callback can bind its answer to the board without holding the
    // board itself.
    const auto owner = b->owner();
    auto panel = gameUI::activityUi::drawAwardPersonal(
        {.tAwardRankList = tabs,
         .ActionListener =
             [owner](const json::object& v, std::function<void(const json::value&)> onClaimed) {
                 // A missing id is sent as JSON null, since at() would throw on an absent key.
                 const json::value id = v.contains("ActivityId") ? v.at("ActivityId") : json::value(nullptr);
                 frame::mod<modules::TeamActivityMod>().action12815(
                     id, num(v.if_contains("ActivityType")), num(v.if_contains("RankType")),
                     {[onClaimed](const json::value& answer) { onClaimed(answer); }, owner});
             },
         .tRedKey = {"HorseRaceRoleRank", "HorseRaceTeamRank"},
         .updateRankRedBall =
             [board, view](const platform::TouchEvent*) {
                 // Clearing the mark makes the refresh ask for the ranks again, so the rows take
                 // in what was just claimed.
                 view->asked = false;
                 refresh(board);
             }});
    b->insert(panel.lock());
}

std::vector<ListRow> rankRows(ListBoard& board, const std::shared_ptr<RankView>& view) {
    auto self = board.self();
    if (!view->asked) {
        // Set before the request goes out. The answer refreshes the board, which runs this
        // function again; without the mark, each answer would send the next request.
        view->asked = true;
        race().getAwardRankList({[self, view](const std::vector<modules::HorseRaceRankTab>& tabs) {
                                     view->tabs = tabs;
                                     refresh(self);
                                 },
                                 self->owner()});
    }
    std::vector<ListRow> rows;
    // Until the first answer arrives there are no tabs, so the claim row is left out and the list
    // is empty.
    if (!view->tabs.empty()) {
        ListRow open{.title = text("ActivityScreen_Btn_RankAwards"), .buttonText = text("Public_Claim")};
        open.onButton = [self, view] { openRankAwards(self, view); };
        rows.push_back(std::move(open));
    }
    for (const auto& tab : view->tabs) {
        rows.push_back({.title = tab.myName,
                        .text = langFill("HorseRaceScene_Txt_MyRank",
                                         {{"rank", num(&tab.myRank)}, {"score", num(&tab.myScore)}})});
        // One row for each award tier, under the player's own rank in that tab, with the span of
        // ranks as its title.
        for (const auto& tier : tab.awardList) {
            ListRow row{.title = langFill("HorseRaceScene_Txt_Ranks", {{"from", tier.first}, {"to", tier.last}})};
            for (const auto& a : tier.awards) row.awards.push_back(IconItem::fromAward(a));
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

/// x of a metre on the lanes, the track's end at the right.
double laneX(double meter, double total) {
    // On a screen 750 wide the lanes are 630 long, so metre 500 of 1000 lies at 60 + 315 = 375.
    // The share is clamped to the lane's ends, and a total of 0 gives the left end instead of a
    // division by zero.
    const double width = toolkit::ui().SCREEN_W() - 2 * kLaneInset;
    return kLaneInset + width * std::clamp(total > 0 ? meter / total : 0.0, 0.0, 1.0);
}

void laneLine(platform::Group& group, double y) {
    // Centred on the screen with the same inset as laneX, so that the line's ends match metre 0
    // and the full track.
    auto line =
        platform::create<platform::Rectangle>(platform::Parent(group), toolkit::ui().SCREEN_W() - 2 * kLaneInset, 4);
    toolkit::common::setFillColor(*line, toolkit::Colour(1012));
    line->x = toolkit::ui().HALF_W(), line->y = y;
}

void marker(platform::Group& group, double x, double y, double size, int colour, const char* name) {
    auto m = platform::create<platform::Rectangle>(platform::Parent(group), size, size);
    toolkit::common::setFillColor(*m, toolkit::Colour(colour));
    m->x = x, m->y = y;
    // The name tells the items and the rival apart among the group's children, which are otherwise
    // plain squares.
    m->name = name;
}

/// The race as it stands: the player's horse at its metre, the rival in its lane, the items lying ahead, on a track
/// as long as the last stage.
void lanes(platform::Group& group) {
    auto& r = race();
    const auto* stages = r.getData("tMeter");
    double total = 0;
    if (const auto* a = stages ? stages->if_array() : nullptr; a && !a->empty()) total = real(&a->back());
    const double meter = real(r.getData("meter"));
    // Stretches the track when the horse has run beyond the last stage or no stages are known, so
    // its metre stays within the scale that the items and the rival share.
    total = std::max(total, meter);
    // Gives the middle of a lane: lane 0 at 86 + 15 = 101, lane 3 at 191. The last lane ends at
    // 206, and the header's margin of 10 follows.
    const auto laneY = [](std::int64_t lane) { return kLinesHeight + double(lane) * kLanePitch + kLanePitch / 2; };
    for (std::int64_t lane = 0; lane <= kLanes; ++lane) laneLine(group, laneY(lane));
    if (const auto* groups = r.getData("tItem"); groups && groups->is_array() && !groups->get_array().empty())
        if (const auto* items = groups->get_array().front().if_array())
            for (const auto& e : *items) {
                const std::int64_t lane = num(teamField(&e, "lane"));
                // Lane 0 is the player's own track, so an item with a lane outside 1 to 3 is left
                // out and not drawn over the horse.
                if (lane < 1 || lane > kLanes) continue;
                marker(group, laneX(real(teamField(&e, "oMeter")), total), laneY(lane), kItemSize, 1009, "laneItem");
            }
    if (const auto* ai = r.getData("tAI"); ai && ai->is_object()) {
        // Unlike the items, the rival is kept in view: a lane of 5 is drawn as 3, and 0 as 1.
        const std::int64_t lane = std::clamp<std::int64_t>(num(teamField(ai, "lane")), 1, kLanes);
        marker(group, laneX(real(teamField(ai, "meter")), total), laneY(lane), kItemSize * 1.6, 1008, "laneRival");
    }
    auto horse = frame::newImage(platform::Parent(group), "assets/unpack/activity/icon/horseRace.png");
    // An image without a width keeps its scale, which avoids dividing by zero. At a width of 120
    // the factor is 36 / 120 = 0.3 in both directions.
    if (horse->width() > 0) horse->xScale = horse->yScale = kHorseSize / horse->width();
    // The horse is made last and so lies above the lines and markers.
    horse->x = laneX(meter, total), horse->y = laneY(0);
    horse->name = "laneHorse";
}

/// The name of the ranch that the horse runs through: the one after the stages passed, the last once all are passed.
/// The record counts stages passed, which is 0 at the start; the ranches are named from 1.
std::string ranchName(const json::value* present) {
    const auto* meters = race().getData("tMeter");
    const auto stages = std::int64_t(meters && meters->is_array() ? meters->get_array().size() : 0);
    // With five stages, 0 passed gives ranch 1 and 5 passed gives 6, held down to 5. The inner max
    // keeps the upper bound at 1 when there are no stages, because clamp must not be given an
    // upper bound below the lower one.
    const auto ranch = std::clamp<std::int64_t>(num(at(present, 2)) + 1, 1, std::max<std::int64_t>(stages, 1));
    return text("HorseRaceScene_HorseRaceTrackDialog_Text_Ranch" + std::to_string(ranch));
}

/// The team's share of the header: its score, or plainly that the player rides in no team.
std::string teamPart(const HorseRaceMod& r) {
    // Goes by the isInTeam flag and treats a missing or non-boolean value as no team. The team's
    // score is the second entry of tPoint; the player's own is the first.
    const auto* inTeam = r.getData("isInTeam");
    if (!inTeam || !inTeam->is_bool() || !inTeam->get_bool()) return text("HorseRaceScene_Txt_NoTeam");
    return langFill("HorseRaceScene_Txt_TeamScore", {{"num", num(at(r.getData("tPoint"), 1))}});
}

void header(ListBoard& board, platform::Group& group, int) {
    auto& r = race();
    const auto* present = r.getData("tPresent");
    board.addHeaderLine(group,
                        langFill("HorseRaceScene_Txt_State", {{"meter", num(at(present, 0))},
                                                              {"ranch", ranchName(present)},
                                                              {"score", num(at(r.getData("tPoint"), 0))},
                                                              {"team", teamPart(r)},
                                                              {"boost", num(r.getData("buffNum"))}}),
                        14, 22, 1001);
    const auto* time = r.getData("tTime");
    // A missing date becomes empty text, so the line then shows just the dash and whatever date is
    // present.
    const auto date = [&](const char* k) {
        const auto* v = teamField(time, k);
        return v && v->is_string() ? std::string(v->get_string()) : std::string();
    };
    board.addHeaderLine(group, date("startDate") + " - " + date("offDate"), 50, 20, 1001);
    lanes(group);
}

}  // namespace

Ref<ListBoard> newHorseRaceBoard(std::function<void()> onClose) {
    // Made once for each board and captured by its row function, so rank data lasts through
    // refreshes but not from one opening to the next.
    auto ranks = std::make_shared<RankView>();
    auto board =
        gameUI::gameUi::newListBoard({.title = text("PlaceMap_TopActivityDialog_Btn_HorseRace"),
                                      .tabs = {text("HorseRaceScene_Tab_Track"), text("HorseRaceScene_Tab_Reports"),
                                               text("HorseRaceScene_Tab_Ranks")},
                                      .rows =
                                          [ranks](ListBoard& b, int tab) {
                                              // Tabs count from 1, and the track is whatever is
                                              // neither 2 nor 3.
                                              if (tab == 2) return reportRows(b);
                                              if (tab == 3) return rankRows(b, ranks);
                                              // Going back to the track forgets that the ranks
                                              // were asked for, so the next visit to their tab
                                              // loads them afresh. A detour through the reports
                                              // alone keeps them.
                                              ranks->asked = false;
                                              return trackRows(b);
                                          },
                                      .header =
                                          [teamBar = std::make_shared<platform::Ref<chatScene::ChatBar>>()](
                                              ListBoard& b, platform::Group& g, int tab) {
                                              header(b, g, tab);
                                              // The team talks on its own channel, at the board's foot.
                                              chatScene::syncTeamChatBar(b, *teamBar, 70000, race().teamId());
                                          },
                                      .headerHeight = kHeaderHeight,
                                      .emptyText = text("HorseRaceScene_Txt_Empty"),
                                      .onClose = std::move(onClose)});
    board->name = kSceneName;
    Ref<ListBoard> self = board;
    // The listener is bound to the board's owner, so hints stop reaching this board when it is
    // closed.
    frame::Client::current()->events().addEventListener<modules::HorseRaceHintEvent>(
        "horseraceHintTip",
        [self](modules::HorseRaceHintEvent& e) {
            const std::int64_t type = num(teamField(&e.hint, "HintType"));
            // Hint types 1 and 2 also show a message; other types merely redraw the board.
            if (type == 1 || type == 2) toast(text("HorseRaceScene_Txt_Hint"));
            refresh(self);
        },
        board->owner());
    // On opening, a player with a team during play time gets the track at once, along with any
    // stage award that is still due.
    if (race().getData("tTeam") && race().getData("tTeam")->is_object() && race().isPlayTime()) track(self);
    return board;
}

void enterRace() {
    auto& r = race();
    // The record may be old, so whether the race is open is judged only after the answer. The
    // request is bound to the module's owner, as no board exists yet to bind it to.
    r.action19201({[] {
                       if (!race().isActivity()) return toast(text("Public_EventEnd"));
                       gameUI::openScreen({.name = kSceneName, .mode = gameUI::ScreenMode::Scene});
                   },
                   r.owner()});
}

void defineHorseRaceScene(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    gameUI::gameUi::defineViewScene(
        scenes, catalogue, kSceneName, frame::ScreenKind::Scene,
        [](const gameUI::skipScene::JumpParams& p) { return Ref<platform::Group>(newHorseRaceBoard(p.callBackFunc)); });
}

}  // namespace ost::scene::horseRace
