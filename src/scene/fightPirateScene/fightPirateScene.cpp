/*
 * Builds the pirate fleet's list board, with a voyage tab and a log tab, and registers it as a
 * scene. The voyage rows are drawn from the data that FightPirateMod holds: a row's button sends
 * an action, and the answer's callback has the board drawn again from the new data. The log lines
 * are kept here instead, in a LogView that the board's draws share. enterFleet sends the entry
 * action first and opens the scene from its answer, because the rows read what that answer stored.
 */
#include "scene/fightPirateScene/fightPirateScene.hpp"

#include <memory>

#include "frame/client.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "gameUI/router/screenJump.hpp"
#include "gameUI/teamPanels/teamPanels.hpp"
#include "modules/activities/fightPirateMod.hpp"
#include "modules/activities/teamActivity.hpp"
#include "scene/chatScene/chatBar.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::fightPirate {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::FightPirateMod;
using modules::teamField;
using platform::Ref;
using toolkit::langFill;

namespace {

// Picks one entry for both the team row's texts in voyageRows and the panels in openTeams, so the
// two must go on sharing it.
constexpr int kFleetIndex = 1;
// A path prefix, not a file: eventRows adds the image id and the extension, so id 3 ends the path
// in "ship3.png".
constexpr const char* kPirateShip = "assets/unpack/activity/fightPirate/ship";

FightPirateMod& fleet() { return frame::mod<FightPirateMod>(); }
std::string text(std::string_view key) { return toolkit::ui().langFile(std::string(key)); }
std::int64_t num(const json::value* v) { return modules::teamNumber(v); }
void toast(const std::string& s) { toolkit::common::prompt(s); }

// Answer handler for actions whose result shows only through the rows. The answer itself is
// ignored, since a refresh reads the fleet's record again. If the Ref is empty by then, there is
// no board to redraw and nothing happens.
Callback<const json::value&> refreshing(const Ref<ListBoard>& board) {
    return {[board](const json::value&) {
                if (auto* b = board.get()) b->refresh();
            },
            board->owner()};
}

/// Gains of an answer as a toast: the items, boxes and buffs that `processGains` added.
Callback<const json::value&> showingGains(const Ref<ListBoard>& board) {
    return {[board](const json::value& a) {
                if (auto* b = board.get()) {
                    // Either field is enough to show the claimed gains. An answer with neither
                    // just has the board redrawn.
                    if (teamField(&a, "addItem") || teamField(&a, "addBox"))
                        b->showClaimed();
                    else
                        b->refresh();
                }
            },
            board->owner()};
}

void openTeams(const Ref<ListBoard>& board) {
    // Sends the entry action again without a message id, so that a team changed in the panels
    // shows on the board. It serves as the close listener of one panel and as the refresh listener
    // of the other.
    const auto close = [board] { fleet().action13053(false, std::nullopt, refreshing(board)); };
    const auto begin = [board](gameUI::teamPanels::RemoveScreen remove) {
        // The panel is removed before the action is sent. No area is given here, while the sail
        // rows of voyageRows pass one.
        remove();
        fleet().action13054(std::nullopt, refreshing(board));
    };
    if (fleet().hasTeam())
        gameUI::teamPanels::myTeam({.parent = Ref<platform::Group>(board),
                                    .aIndex = kFleetIndex,
                                    .closeListener = close,
                                    .beginListener = begin});
    else
        gameUI::teamPanels::teamList({.parent = Ref<platform::Group>(board),
                                      .aIndex = kFleetIndex,
                                      .refreshListener = close,
                                      .beginListener = begin});
}

// A pirate, EventType 2, is titled by its quality and name with a space between. Other events take
// floatName from the log texts, looked up with NameId 0 when the event has none; without a
// floatName the title stays empty.
std::string eventTitle(const json::object& event) {
    if (num(event.if_contains("EventType")) == 2)
        return fleet().getPirateQualityName(num(event.if_contains("Quality"))) + " " +
               fleet().getPirateName(num(event.if_contains("NameId")));
    auto rows = fleet().getLogTextCfg({{"Type", 9}, {"NameId", event.contains("NameId") ? event.at("NameId") : 0}});
    return rows.count("floatName") ? rows.at("floatName").text : std::string();
}

// Blood left against full blood: CurrentBlood 300 and AllBlood 1000 go in as have 300 and need
// 1000.
std::string bloodText(const json::object& event) {
    return langFill("Public_Proportion_Type",
                    {{"have", num(event.if_contains("CurrentBlood"))}, {"need", num(event.if_contains("AllBlood"))}});
}

// Appends the rows of the fleet's current event: a lone search row when there is none, otherwise
// attack and watch for a pirate or one act row for other types, followed by the pass row. They go
// to the end of the caller's list, so the place of the call in voyageRows decides where they
// stand.
void eventRows(const Ref<ListBoard>& self, std::vector<ListRow>& rows) {
    const auto* current = fleet().getActServerData("CurrentEvent");
    const auto* event = current ? current->if_object() : nullptr;
    // A missing value, a value that is not an object and an empty object all count as having no
    // event.
    if (!event || event->empty()) {
        ListRow search{
            .picture = "assets/unpack/activity/icon/pirate.png",
            .title = text("FightPirateScene_Txt_Search"),
            .text = langFill("FightPirateScene_Txt_Food", {{"num", num(fleet().getActServerData("FoodNum"))}}),
            .buttonText = text("FightPirateScene_Btn_Search"),
            .buttonGray = num(fleet().getActServerData("CurrentAreaId")) < 1};
        search.onButton = [self] {
            // The area is read again at the tap, as the record may have changed since the row was
            // drawn. An id below 1 means that the fleet has not sailed to an area yet.
            if (num(fleet().getActServerData("CurrentAreaId")) < 1)
                return toast(text("FightPirateScene_Txt_SailFirst"));
            fleet().action13055(refreshing(self));
        };
        rows.push_back(std::move(search));
        return;
    }
    // Copied out as a number because the button runs later, when the record that event points into
    // may have been replaced.
    const std::int64_t eventId = num(event->if_contains("EventId"));
    if (num(event->if_contains("EventType")) == 2) {
        const auto img =
            FightPirateMod::getCorsaiImgId(num(event->if_contains("AreaId")), num(event->if_contains("Quality")));
        ListRow attack{.picture = std::string(kPirateShip) + std::to_string(img.imgId) + ".png",
                       .title = eventTitle(*event),
                       .text = bloodText(*event),
                       .buttonText = text("FightPirateScene_Btn_Attack")};
        // The false goes with the fleet's own event; the rows from ObservationList send the same
        // action with true.
        attack.onButton = [self, eventId] { fleet().action13058(eventId, false, showingGains(self)); };
        rows.push_back(std::move(attack));
        ListRow watch{.title = text("FightPirateScene_Txt_Watch"), .buttonText = text("FightPirateScene_Btn_Watch")};
        watch.onButton = [self] { fleet().action13061(std::nullopt, refreshing(self)); };
        rows.push_back(std::move(watch));
    } else {
        ListRow act{.title = eventTitle(*event), .buttonText = text("FightPirateScene_Btn_Act")};
        act.onButton = [self] { fleet().action13060(showingGains(self)); };
        rows.push_back(std::move(act));
    }
    // Reached for pirates and other events alike, so whatever event is current can be passed.
    ListRow pass{.title = text("FightPirateScene_Txt_Pass"), .buttonText = text("FightPirateScene_Btn_Pass")};
    pass.onButton = [self] { fleet().action13059(refreshing(self)); };
    rows.push_back(std::move(pass));
}

// Draws the voyage tab from the top down: team, areas, current event, watched pirates, the row
// that refreshes them, unopened boxes. It ends early in two cases: with no rows when there is no
// team entry at kFleetIndex, and after the team row when there is no team, so that a player
// without one sees only the way into the team panels.
std::vector<ListRow> voyageRows(ListBoard& board) {
    auto self = board.self();
    auto& f = fleet();
    std::vector<ListRow> rows;
    auto& teams = frame::mod<modules::TeamActivityMod>();
    const auto* cfg = teams.entryAt(kFleetIndex);
    if (!cfg) return rows;
    const auto* team = f.getActServerData("MyTeam");
    ListRow teamRow;
    teamRow.title = f.hasTeam() ? teams.teamTxt(*cfg, "txtMyTeam") : teams.teamTxt(*cfg, "titleName");
    // get_string needs a string value, so the kind is tested first; otherwise the row keeps an
    // empty text.
    if (const auto* name = teamField(team, "TeamName"); name && name->is_string())
        teamRow.text = std::string(name->get_string());
    teamRow.buttonText = text("TeamPanels_Btn_Enter");
    teamRow.onButton = [self] { openTeams(self); };
    rows.push_back(std::move(teamRow));
    if (!f.hasTeam()) return rows;
    const std::int64_t open = f.judgeUnlockAreaIndex(), current = num(f.getActServerData("CurrentAreaId"));
    // Area ids run from 1 to the last unlocked one. With open 3 and current 2, areas 1 and 3 get a
    // sail button and area 2 only the "here" text; with open 0 there are no area rows.
    for (std::int64_t area = 1; area <= open; ++area) {
        const auto names = f.getLogTextCfg({{"Type", 12}, {"AreaId", area}});
        ListRow sail{.title = names.count("areaName") ? names.at("areaName").text : std::to_string(area),
                     .text = area == current ? text("FightPirateScene_Txt_Here") : std::string()};
        if (area != current) {
            sail.buttonText = text("FightPirateScene_Btn_Sail");
            sail.onButton = [self, area] { fleet().action13054(area, refreshing(self)); };
        }
        rows.push_back(std::move(sail));
    }
    eventRows(self, rows);
    if (const auto* watched = f.getActServerData("ObservationList"); watched && watched->is_array())
        for (const auto& e : watched->get_array()) {
            const auto* event = e.if_object();
            // Such entries give no row, and the loop goes on with the next one.
            if (!event || event->empty()) continue;
            const std::int64_t eventId = num(event->if_contains("EventId"));
            ListRow row{.title = eventTitle(*event),
                        .text = bloodText(*event),
                        .buttonText = text("FightPirateScene_Btn_Attack")};
            row.onButton = [self, eventId] { fleet().action13058(eventId, true, showingGains(self)); };
            rows.push_back(std::move(row));
        }
    ListRow watchList{.title = text("FightPirateScene_Txt_WatchList"),
                      .buttonText = text("FightPirateScene_Btn_Refresh")};
    watchList.onButton = [self] { fleet().action13057(refreshing(self)); };
    rows.push_back(std::move(watchList));
    const auto* info = f.getActServerData("UnOpenBoxInfo");
    // When the record holds no array, an empty one is passed, so getUnOpenBox is given an array in
    // either case.
    const auto boxes = f.getUnOpenBox(info && info->is_array() ? *info : json::value(json::array{}));
    for (const auto& [kind, box] : boxes) {
        // A kind with a count of 0 has nothing to open.
        if (box.num == 0) continue;
        ListRow row{.item = gameUI::gameUi::IconItem::fromAward({.itemId = kind, .num = box.num}),
                    .title = text("FightPirateScene_Txt_Box"),
                    .buttonText = text("FightPirateScene_Btn_Open")};
        row.onButton = [self, kind] { fleet().action13056(kind, showingGains(self)); };
        rows.push_back(std::move(row));
    }
    return rows;
}

// Outlives a single draw: the board's row callback and the log answer's callback hold it through a
// shared_ptr, so it stays alive while either of them does.
struct LogView {
    json::array logs;
    bool asked = false;
};

// Draws the lines that have arrived and asks for the log once per visit to the tab. The answer
// refreshes the board, which leads back here, so without the asked flag each answer would send the
// next request. Until the answer comes, the lines of the previous visit are shown, if there were
// any.
std::vector<ListRow> logRows(ListBoard& board, const std::shared_ptr<LogView>& view) {
    auto self = board.self();
    if (!view->asked) {
        // Set before sending, and also without a team, when nothing is sent. It stays set until
        // the voyage tab is drawn.
        view->asked = true;
        if (fleet().hasTeam())
            fleet().action13063({[self, view](const json::array& logs) {
                                     view->logs = logs;
                                     if (auto* b = self.get()) b->refresh();
                                 },
                                 self->owner()});
    }
    std::vector<ListRow> rows;
    for (const auto& e : view->logs) {
        const auto* log = e.if_object();
        if (!log) continue;
        const std::int64_t type = num(log->if_contains("Type"));
        auto values = fleet().getLogTextCfg(*log);
        // Without values there is nothing to fill the line with, so the entry is left out.
        if (values.empty()) continue;
        // The text key is built from the entry's type: Type 3 reads FightPirateScene_Log3. A new
        // type therefore needs a text under its own number.
        rows.push_back({.title = fleet().getLogTimeStr(num(log->if_contains("Time"))),
                        .text = langFill("FightPirateScene_Log" + std::to_string(type), values)});
    }
    return rows;
}

// The tab number has no name because both tabs share this header. The numbers after each text are
// its y, size and colour; the lines stand at 14 and 50, within the board's header height of 86.
void header(ListBoard& board, platform::Group& group, int) {
    auto& f = fleet();
    board.addHeaderLine(group,
                        langFill("FightPirateScene_Txt_State", {{"score", num(f.getActServerData("MyScore"))},
                                                                {"food", num(f.getActServerData("FoodNum"))},
                                                                {"kills", num(f.getActServerData("KillPirateNum"))}}),
                        14, 22, 1001);
    // Before the event's times arrive there are no dates to join.
    const auto [from, to] = f.getDisplayTimeStr();
    // One known date is enough for the line, which is left out only when both are empty.
    if (!from.empty() || !to.empty()) board.addHeaderLine(group, from + " - " + to, 50, 20, 1001);
}

}  // namespace

// Makes the board with its row and header callbacks and subscribes it to hints. The LogView is
// created here once per board, so two boards would not share their log lines.
Ref<ListBoard> newFightPirateBoard(std::function<void()> onClose) {
    auto logs = std::make_shared<LogView>();
    auto board =
        gameUI::gameUi::newListBoard({.title = text("FightPirateScene_FightPirateScene_Title"),
                                      .tabs = {text("FightPirateScene_Tab_Voyage"), text("FightPirateScene_Tab_Log")},
                                      .rows =
                                          [logs](ListBoard& b, int tab) {
                                              // Tabs count from 1, so 2 is the log. Drawing the
                                              // voyage tab clears asked, which makes the next look
                                              // at the log fetch it anew.
                                              if (tab == 2) return logRows(b, logs);
                                              logs->asked = false;
                                              return voyageRows(b);
                                          },
                                      .header =
                                          [teamBar = std::make_shared<platform::Ref<chatScene::ChatBar>>()](
                                              ListBoard& b, platform::Group& g, int tab) {
                                              // The chat bar's Ref sits in a shared_ptr made
                                              // together with this callback, so successive draws
                                              // pass on the same Ref, along with the team id of
                                              // the moment.
                                              header(b, g, tab);
                                              // The team talks on its own channel, at the board's foot.
                                              chatScene::syncTeamChatBar(b, *teamBar, 50000, fleet().teamId());
                                          },
                                      .headerHeight = 86,
                                      .emptyText = text("FightPirateScene_Txt_NoLog"),
                                      .onClose = std::move(onClose)});
    board->name = kSceneName;
    Ref<ListBoard> self = board;
    frame::Client::current()->events().addEventListener<modules::HintTipEvent>(
        "hintTip",
        [self](modules::HintTipEvent& e) {
            // Hints of other types are ignored here. The prompt does not depend on the Ref, only
            // the refresh does.
            if (const auto* type = teamField(&e.hint, "HintType"); num(type) == 1 || num(type) == 2) {
                toast(text("FightPirateScene_Txt_Hint"));
                if (auto* b = self.get()) b->refresh();
            }
        },
        board->owner());
    return board;
}

// Asks whether the activity is shown both before sending and in the answer, since it can end in
// between. The callback is tied to the module's owner, as there is no board yet to own it.
void enterFleet() {
    auto& f = fleet();
    if (!f.isShowActivity()) return toast(text("Public_EventEnd"));
    // The screen reads what the entry answer stored in the fleet's record.
    f.action13053(false, std::nullopt,
                  {[](const json::value&) {
                       if (!fleet().isShowActivity()) return toast(text("Public_EventEnd"));
                       gameUI::openScreen({.name = kSceneName, .mode = gameUI::ScreenMode::Scene});
                   },
                   f.owner()});
}

// A new board is made whenever the scene is built, and the jump's callBackFunc becomes its
// onClose.
void defineFightPirateScene(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    gameUI::gameUi::defineViewScene(scenes, catalogue, kSceneName, frame::ScreenKind::Scene,
                                    [](const gameUI::skipScene::JumpParams& p) {
                                        return Ref<platform::Group>(newFightPirateBoard(p.callBackFunc));
                                    });
}

}  // namespace ost::scene::fightPirate
