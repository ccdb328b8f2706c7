/*
 * Builds the hunt's board, a list with five tabs whose rows are made anew from the module's server
 * data, and the ways into it. Row and foot buttons send numbered actions to `ExploreMysteryMod`;
 * their answers refresh the board or select another tab, so what is shown follows the module's
 * data. A shared `RelicView` keeps what has to last between two builds of the rows, such as the
 * chosen grid, the logs and the last fight. `enterExploreMystery` fetches the entry and the grid
 * map before it opens the screen, while a board opened directly asks for a missing entry itself.
 */
#include "scene/exploreMysteryScene/exploreMysteryScene.hpp"

#include <memory>
#include <optional>

#include "base/jsonFields.hpp"
#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/router/screenJump.hpp"
#include "modules/activities/exploreMysteryLog.hpp"
#include "modules/activities/exploreMysteryMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::exploreMysteryScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::ExploreMysteryMod;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;

namespace {

// Grid ids run from 1 to this number inclusive, and 0 is free to mean that none is chosen.
constexpr std::int64_t kGrids = 73;
constexpr const char* kIcon = "assets/unpack/activity/icon/mystery.png";
constexpr const char* kScoreIcon = "assets/unpack/exploreMystery/icon5.png";
constexpr const char* kBindIcon = "assets/unpack/exploreMystery/icon6.png";
// The hunt's two moves stand at the board's foot, in the middle, where its guide points: setting out at the bottom,
// searching further above it; the list ends above them.
constexpr double kSetOutFromBottom = 120, kSearchFromBottom = 280, kFootHeight = 340, kFootFontSize = 28;
/// On the grids' tab, where the hunt's guide speaks over the list at the screen's middle, the header stands taller
/// than its two lines, which keep its middle: so the rows below start where each grid's title falls clear of the
/// guide's line, which lies across the lower part of one grid and the top of the next.
constexpr double kHeaderHeight = 100, kMapHeaderHeight = 164;
constexpr double kHeadScale = 0.9;  // a head as large as an item's icon in the shared row
constexpr const char* kGridIcon = "assets/unpack/exploreMystery/grid.png";
// The values count from 1 in the order of the `.tabs` list in `newExploreMysteryBoard`. A tab
// added or moved there must be added or moved here, or the buttons select the wrong one.
enum Tab { kMapTab = 1, kPickerTab, kGridTab, kLogTab, kOwnLogTab };
double headerHeightOf(int tab) { return tab == kMapTab ? kMapHeaderHeight : kHeaderHeight; }

std::string text(std::string_view key) { return ui().langFile(std::string(key)); }
void toast(const std::string& message) { toolkit::common::prompt(message); }

using fields::num;

ExploreMysteryMod& relic() { return frame::mod<ExploreMysteryMod>(); }

// Gives 0 while the record has not arrived or is no object, so the header can be drawn before the
// first answer.
std::int64_t sub(std::string_view key, std::string_view field) {
    const auto* v = relic().getActServerData(key);
    return v && v->is_object() ? num(v->get_object(), field) : 0;
}

/// What the board keeps between its tabs.
struct RelicView {
    std::int64_t chosenGrid = 0;  ///< the grid the player picked on the map; 0 for none
    json::array log, ownLog;
    // Set when the request is sent, not when it is answered. The answer refreshes the board, which
    // builds the log rows again; without the flag that build would send the next request, and so
    // on without end. Nothing clears the flags, so one board asks for each log once.
    bool logAsked = false, ownLogAsked = false;
    json::array lastAwards;                        ///< the gains of the last fight or box
    std::optional<modules::RelicFight> lastFight;  ///< the fight the grid shows, until the next grid action
    Ref<platform::Group> foot;                     ///< the hunt's two moves at the board's foot
};

// An answer can come after the board has gone, hence the check.
void refresh(const Ref<ListBoard>& board) {
    if (auto* b = board.get()) b->refresh();
}

bool running() { return relic().judgeActStateAndPhase().first == modules::kActRunning; }

// The gains of a fight or a box as rows: items by their icons, the two scores by their own pictures.
void showAwards(const std::shared_ptr<RelicView>& view, const json::value& answer) {
    // Cleared first, so that an answer without an `awardList` does not leave the gains of an
    // earlier fight or box on show.
    view->lastAwards.clear();
    if (const auto* a = answer.if_object())
        if (const auto* list = a->if_contains("awardList"); list && list->is_array())
            view->lastAwards = list->get_array();
}

std::vector<ListRow> awardRows(const std::shared_ptr<RelicView>& view) {
    std::vector<ListRow> rows;
    for (const auto& v : view->lastAwards) {
        const auto* o = v.if_object();
        if (!o) continue;
        const auto* id = o->if_contains("ItemId");
        // A text `ItemId` stands for a score, which has no item icon to look up: "icon6" takes the
        // one picture and name, any other text the other. A number goes to the branch below as a
        // real item.
        if (id && id->is_string()) {
            const bool bind = id->get_string() == "icon6";
            rows.push_back(
                {.picture = bind ? kBindIcon : kScoreIcon,
                 .title = text(bind ? "ExploreMysteryScene_UnbindScoreName" : "ExploreMysteryScene_ScoreName"),
                 .text = langFill("ExploreMysteryScene_Txt_Gain", {{"num", num(*o, "Num")}}),
                 .state = text("Public_Rewards")});
        } else {
            rows.push_back({.item = gameUI::gameUi::IconItem::fromAward({.itemId = num(id), .num = num(*o, "Num")}),
                            .title = text("Public_Rewards"),
                            .text = langFill("ExploreMysteryScene_Txt_Gain", {{"num", num(*o, "Num")}}),
                            .state = text("Public_Rewards")});
        }
    }
    return rows;
}

// A map action needs the day's play: outside it the module says when it begins.
bool playing() {
    // When this function gives false the player has already been told why, so callers simply
    // return.
    if (!running()) {
        toast(text("Public_EventEnd"));
        return false;
    }
    // In a shrink window the request guard refuses the action itself and leaves the search.
    if (relic().judgeActStateAndPhase().second != 0) return true;
    // Reached while the event runs but the phase is 0, that is, between two days' play.
    relic().notActTimePrompt();
    return false;
}

// Declared ahead because `mapRows` puts this row on top, while its body needs `enrol`, which is
// defined further down.
std::optional<ListRow> dueRow(const Ref<ListBoard>& self);

std::vector<ListRow> mapRows(ListBoard& board, const std::shared_ptr<RelicView>& view) {
    auto self = board.self();
    std::vector<ListRow> rows;
    if (auto due = dueRow(self)) rows.push_back(std::move(*due));
    const auto mine = relic().getConsellorGrid();
    // The counsellor's grid comes first and is then left out of the count, so no grid appears
    // twice: with the counsellor on 40 the order is 40, 1 to 39, 41 to 73.
    std::vector<std::int64_t> order;
    if (mine) order.push_back(*mine);
    for (std::int64_t g = 1; g <= kGrids; ++g)
        if (!mine || g != *mine) order.push_back(g);
    for (std::int64_t g : order) {
        const bool open = relic().judgeGridValid(g);
        const auto [bosses, allies] = relic().judgeIsHaveBossAndAlly(g);
        // A grid that the module's list does not mention keeps 0 players.
        std::int64_t players = 0;
        for (const auto& e : relic().gridList())
            if (num(e, "GridId") == g) players = num(e, "PlayerCount");
        std::string line = langFill("ExploreMysteryScene_Txt_GridState",
                                    {{"players", players}, {"bosses", bosses}, {"allies", allies}});
        if (const auto hot = relic().judgeIsHotGrid(g))
            line += "  " + langFill("ExploreMysteryScene_Txt_Hot", {{"num", *hot}});
        if (relic().judgeIsBattleGrid(g).value_or(false)) line += "  " + text("ExploreMysteryScene_Txt_Battle");
        ListRow row{
            .picture = kGridIcon,
            .title = langFill(mine && g == *mine ? "ExploreMysteryScene_Txt_MyGrid" : "ExploreMysteryScene_Txt_Grid",
                              {{"num", g}}),
            .text = line};
        // The closed test comes first, so a closed grid offers no button even if the counsellor
        // stands there. Of the open grids, all offer sending while no counsellor is placed;
        // afterwards the others offer a move and the counsellor's own offers entry.
        if (!open) {
            row.state = text("ExploreMysteryScene_Txt_Closed");
        } else if (!mine) {
            row.buttonText = text("ExploreMysteryScene_Btn_Send");
            // Sending takes two steps. The choice must be stored before the tab is selected,
            // because the picker's rows read `chosenGrid` as they are built.
            row.onButton = [self, view, g] {
                view->chosenGrid = g;
                if (auto* b = self.get()) b->selectTab(kPickerTab);
            };
        } else if (g != *mine) {
            row.buttonText = text("ExploreMysteryScene_Btn_Move");
            row.onButton = [self, g] {
                if (!playing()) return;
                // The counsellor who moves is the one the server data names as placed; no choice
                // on the picker tab enters into it.
                relic().action18216({.ministerId = sub("CounsellorData", "CounsellorId"), .gridId = g},
                                    {[self](const json::value& a) {
                                         // Status 2 only adds a message. The grid tab opens after
                                         // each answer, and its rows show where the counsellor now
                                         // stands.
                                         const auto* o = a.if_object();
                                         if (o && num(*o, "Status") == 2)
                                             toast(text("ExploreMysteryScene_Txt_NoVitality"));
                                         if (auto* b = self.get()) b->selectTab(kGridTab);
                                     },
                                     self->owner()});
            };
        } else {
            row.buttonText = text("ExploreMysteryScene_Btn_Enter");
            row.onButton = [self] {
                if (auto* b = self.get()) b->selectTab(kGridTab);
            };
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ListRow> pickerRows(ListBoard& board, const std::shared_ptr<RelicView>& view) {
    auto self = board.self();
    std::vector<ListRow> rows;
    // The picker can also be opened by its tab, with no grid chosen on the map. `chosenGrid` is
    // then still 0 and grid 1 is taken.
    const std::int64_t grid = view->chosenGrid > 0 ? view->chosenGrid : 1;
    for (const auto& m : relic().getMinister()) {
        // A minister without a settings row is still listed, with the bare id as title.
        const auto* setting = frame::mod<modules::MinisterMod>().get_minister_setting(m.id);
        ListRow row{.title = setting ? setting->Name : std::to_string(m.id),
                    .text = langFill("ExploreMysteryScene_Txt_Minister",
                                     {{"lv", m.lv}, {"power", m.power}, {"count", m.count}})};
        // The counsellor's own head stands where an item's icon would.
        row.face = [id = m.id] {
            auto head = gameUI::gameUi::draw_minister({.id = id, .drawType = "head"});
            if (auto* h = head.get()) h->xScale = h->yScale = kHeadScale;
            return platform::Ref<platform::Group>(head);
        };
        // Status 3 gives a row without a button. Status 2 keeps the button but greys it, and a tap
        // on it explains that the minister is reviving. Any other status can be sent.
        if (m.status == 3) {
            row.state = text("ExploreMysteryScene_Txt_UsedUp");
        } else {
            row.text += "  " + langFill("ExploreMysteryScene_Btn_SendTo", {{"num", grid}});
            row.buttonText = text("ExploreMysteryScene_Btn_Send");
            row.buttonGray = m.status == 2;
            // The grid is copied into the button along with the id, so the button sends to the
            // grid that the row's text names, even if `chosenGrid` changes later.
            row.onButton = [self, id = m.id, grid, status = m.status] {
                if (status == 2) return toast(text("ExploreMysteryScene_Txt_Reviving"));
                if (!playing()) return;
                relic().action18211({.ministerId = id, .gridId = grid},
                                    {[self](const json::value&) {
                                         // The second action is sent only once the first has been
                                         // answered. The grid tab opens at once, without waiting
                                         // for the second answer.
                                         relic().action18212({[] {}, self->owner()});
                                         if (auto* b = self.get()) b->selectTab(kGridTab);
                                     },
                                     self->owner()});
            };
        }
        rows.push_back(std::move(row));
    }
    // A role without a minister of the counsellors' level is told why nobody can be sent.
    if (rows.empty())
        rows.push_back(
            {.picture = kIcon,
             .title = text("ExploreMysteryScene_Txt_NoCounsellorTitle"),
             .text = langFill("ExploreMysteryScene_Txt_NoCounsellorText", {{"lv", modules::kMinCounsellorLv}})});
    return rows;
}

/// Whether the grid's pending event is a chest: an exploration that finds one answers, as for an enemy, that an
/// event waits, but with no enemy (its `EventId` is absent, so the record may still hold the last enemy's id).
bool chestFound() {
    // Means something only while an event waits. With no event the enemy record may be missing as
    // well, and this would still give true, so `gridRows` tests `eventOpen` first.
    const auto* e = relic().getActServerData("EnemyData");
    return !e || !e->is_object() || e->get_object().empty();
}

std::string enemyName() {
    // Event 100 carries its enemy's name in the enemy record itself. For any other id the name is
    // a text key in the `TcRelicAward` table, and an id without a row there gives an empty name.
    const std::int64_t id = num(relic().getActServerData("EventId"));
    if (id == 100) {
        std::string name;
        if (const auto* e = relic().getActServerData("EnemyData"); e && e->is_object())
            if (const auto* n = e->get_object().if_contains("NickName")) jsondetail::readString(*n, name);
        return name;
    }
    for (const auto& row : frame::mod<session::DataMod>().getTcData<modules::RelicAwardRow>("TcRelicAward"))
        if (row.Id == id) return text(row.Name);
    return std::string();
}

// The last fight as the grid replays it: its outcome and the damage dealt, then each side's hp before and after.
std::vector<ListRow> fightRows(const modules::RelicFight& f) {
    std::vector<ListRow> rows;
    rows.push_back({.picture = kIcon,
                    .title = text(f.isWin ? "ExploreMysteryScene_Txt_Won" : "ExploreMysteryScene_Txt_Lost"),
                    .text = langFill("ExploreMysteryScene_Txt_Damage", {{"num", f.damage}})});
    for (const auto& who : f.tPlayer) {
        // A guardian or the boss is named by its award row's text key; a player by the nickname itself.
        const bool relicSide = who.headTyp == "relic";
        // The hp values are fractions of the whole: 0.75 before and 0.5 after are formatted as 75
        // and 50.
        ListRow row{.title = relicSide ? text(who.name) : who.name,
                    .text = langFill("ExploreMysteryScene_Txt_FightHp", {{"before", formatNumber(who.percent * 100)},
                                                                         {"after", formatNumber(who.endPer * 100)}})};
        // A side that fights with a counsellor shows its head where the picture would stand.
        if (relicSide || who.id <= 0)
            row.picture = kIcon;
        else
            row.face = [head = who.id] {
                auto h = gameUI::gameUi::draw_minister({.id = head, .drawType = "head"});
                if (auto* g = h.get()) g->xScale = g->yScale = kHeadScale;
                return platform::Ref<platform::Group>(h);
            };
        rows.push_back(std::move(row));
    }
    return rows;
}

/// Searches the grid where the counsellor stands, unless its event waits.
void exploreMyGrid(const Ref<ListBoard>& self, const std::shared_ptr<RelicView>& view) {
    // Only a value that is present and 0 blocks the search; with no `IsComplete` at all, no event
    // waits. The test comes before `playing`, so a waiting event is named even outside the day's
    // play.
    const auto pending = relic().getOtherData("IsComplete");
    if (pending && num(pending) == 0) return toast(text("ExploreMysteryScene_Txt_EventPending"));
    if (!playing()) return;
    // Dropped before the tab changes, because selecting a tab builds its rows and would show the
    // old fight once more.
    view->lastFight.reset();
    // The foot's search button works from each tab, so the board turns to the grid, where the find
    // will be shown. On the grid tab itself nothing needs selecting.
    if (auto* b = self.get(); b && b->tab() != kGridTab) b->selectTab(kGridTab);
    relic().action18213({[self] { refresh(self); }, self->owner()});
}

std::vector<ListRow> gridRows(ListBoard& board, const std::shared_ptr<RelicView>& view) {
    auto self = board.self();
    std::vector<ListRow> rows;
    const auto grid = relic().getConsellorGrid();
    // Without a placed counsellor there is no grid to describe, so the tab holds one row that
    // leads back to the map.
    if (!grid) {
        rows.push_back({.picture = kIcon,
                        .title = text("ExploreMysteryScene_Txt_NoCounsellor"),
                        .buttonText = text("ExploreMysteryScene_Btn_ToMap"),
                        .onButton = [self] {
                            if (auto* b = self.get()) b->selectTab(kMapTab);
                        }});
        return rows;
    }
    const std::int64_t hp = sub("CounsellorData", "Hp"), maxHp = sub("CounsellorData", "MaxHp");
    std::string qualities;
    // Joins the box qualities with commas: 1 and 3 become "1, 3", and no boxes give an empty text.
    for (auto q : relic().getAwardBox()) qualities += (qualities.empty() ? "" : ", ") + std::to_string(q);
    const auto pending = relic().getOtherData("IsComplete");
    // The search row is greyed while an event waits, yet its button still calls `exploreMyGrid`,
    // which then tells the player about the event.
    const bool eventOpen = pending && num(pending) == 0;
    const bool chest = eventOpen && chestFound();
    ListRow explore{.picture = kGridIcon,
                    .title = langFill("ExploreMysteryScene_Txt_MyGrid", {{"num", *grid}}),
                    .text = langFill("ExploreMysteryScene_Txt_Hp",
                                     {{"hp", formatNumber(ExploreMysteryMod::dealHp(double(hp), double(maxHp)))},
                                      {"boxes", qualities}}),
                    .buttonText = text("ExploreMysteryScene_Btn_Explore"),
                    .buttonGray = eventOpen};
    explore.onButton = [self, view] { exploreMyGrid(self, view); };
    rows.push_back(std::move(explore));
    // At most one of the two rows is added: the enemy to fight or the chest to open. With no event
    // waiting neither appears, and the search button is not grey.
    if (eventOpen && !chest) {
        ListRow fight{.picture = kIcon,
                      .title = langFill("ExploreMysteryScene_Txt_Enemy", {{"name", enemyName()}}),
                      .text = text("ExploreMysteryScene_Txt_FightText"),
                      .buttonText = text("ExploreMysteryScene_ExploreMysteryComponent_Btn_Challenge")};
        fight.onButton = [self, view] {
            if (!playing()) return;
            relic().action18219(
                {[self, view](const json::value& a) {
                     // Gains and fight are stored in the view before `refresh`, since the rows are
                     // built from the view and not from the answer.
                     showAwards(view, a);
                     const auto* o = a.if_object();
                     // The old fight goes in any case, and a new one is kept only when the answer
                     // has an `awardList`. The view holds a copy, so the replay stays as it is
                     // when the module's own record changes.
                     view->lastFight.reset();
                     if (o && o->contains("awardList")) view->lastFight = relic().getFight();
                     const auto& f = relic().getFight();
                     toast(text(f.isWin ? "ExploreMysteryScene_Txt_Won" : "ExploreMysteryScene_Txt_Lost"));
                     refresh(self);
                 },
                 self->owner()});
        };
        rows.push_back(std::move(fight));
    } else if (chest) {
        ListRow box{.picture = kIcon,
                    .title = text("ExploreMysteryScene_Txt_BoxFound"),
                    .buttonText = text("ExploreMysteryScene_Btn_Open")};
        box.onButton = [self, view] {
            if (!playing()) return;
            relic().action18218({[self, view](const json::value& a) {
                                     // Opening a box is the next action on the grid, so it ends
                                     // the replay of the fight before it.
                                     view->lastFight.reset();
                                     showAwards(view, a);
                                     refresh(self);
                                 },
                                 self->owner()});
        };
        rows.push_back(std::move(box));
    }
    // A newly found enemy or chest takes the place of the replay. The gains below are not bound to
    // this test: they stay until the answer to a fight or a box replaces them.
    if (view->lastFight && !eventOpen)
        for (auto& r : fightRows(*view->lastFight)) rows.push_back(std::move(r));
    for (auto& r : awardRows(view)) rows.push_back(std::move(r));
    return rows;
}

/// A log line whose last value had no text (an award without items) ends at the text before it, not at the separator
/// that would have led to it.
std::string withoutTrailingSeparator(std::string line) {
    // One pass over the separators may not be enough, because cutting one can uncover another that
    // was already tried. "a ," loses its comma in the first pass and its space only in the second;
    // the loop ends after a pass that cuts nothing.
    for (bool cut = true; cut;) {
        cut = false;
        for (std::string_view end : {" ", "\u00a0", ",", "\u3001", "\uff0c", "\u060c", ":", "\uff1a"})
            if (line.size() > end.size() && line.ends_with(end)) {
                // The size test before this keeps at least one byte, so a line that is nothing but
                // a separator is left alone. A separator of several bytes is matched and removed
                // as a whole.
                line.resize(line.size() - end.size());
                cut = true;
            }
    }
    return line;
}

std::vector<ListRow> logRows(ListBoard& board, const std::shared_ptr<RelicView>& view, bool own) {
    auto self = board.self();
    // A reference into the view, so that setting it below is remembered by the next build of the
    // rows.
    bool& asked = own ? view->ownLogAsked : view->logAsked;
    if (!asked) {
        asked = true;
        // Both logs share this handler, and `own` selects the list it fills. An answer without an
        // `AnnouncementList` leaves that list empty.
        const auto keep = [self, view, own](const json::value& a) {
            auto& into = own ? view->ownLog : view->log;
            into.clear();
            if (const auto* o = a.if_object())
                if (const auto* list = o->if_contains("AnnouncementList"); list && list->is_array())
                    into = list->get_array();
            refresh(self);
        };
        if (own)
            relic().action18241({}, {keep, self->owner()});
        else
            relic().action18240({}, {keep, self->owner()});
    }
    std::vector<ListRow> rows;
    for (const auto& v : own ? view->ownLog : view->log) {
        const auto* e = v.if_object();
        // An entry without `newType` is skipped, just as the chat card skips it.
        if (!e || !e->contains("newType")) continue;
        const auto [values, type] = modules::getLogTextCfg(ui().client(), *e);
        frame::TextArgMap args;
        // A value without text (no award, no counsellor) reads as empty rather than as its placeholder.
        for (const auto& kv : values) {
            const auto* o = kv.value().if_object();
            const auto* str = o ? o->if_contains("str") : nullptr;
            args.insert_or_assign(
                std::string(kv.key()),
                frame::TextArg(str && str->is_string() ? std::string(str->get_string()) : std::string()));
        }
        // The display type completes the text key, so type 3 reads `ExploreMysteryScene_Log3`.
        // Each type that `getLogTextCfg` can give needs such a text.
        rows.push_back(
            {.picture = kIcon,
             .title = text("ExploreMysteryScene_Txt_LogTitle"),
             .text = withoutTrailingSeparator(langFill("ExploreMysteryScene_Log" + std::to_string(type), args))});
    }
    return rows;
}

std::string phaseText(int phase) { return text("ExploreMysteryScene_Txt_Phase" + std::to_string(phase)); }

void header(ListBoard& board, platform::Group& group, int tab) {
    // Moves both lines down by half the extra height. On the map tab that is (164 - 100) / 2 = 32,
    // which puts them at 52 and 94; elsewhere they stand at 20 and 62.
    const double down = (headerHeightOf(tab) - kHeaderHeight) / 2;
    const auto [state, phase] = relic().judgeActStateAndPhase();
    const std::string period =
        state == modules::kActAward ? text("ExploreMysteryScene_Txt_AwardPeriod") : phaseText(phase);
    board.addHeaderLine(group,
                        langFill("ExploreMysteryScene_Txt_Header", {{"phase", period},
                                                                    {"score", sub("RoleInfoData", "Score")},
                                                                    {"bind", sub("RoleInfoData", "BindScore")},
                                                                    {"vitality", sub("RoleInfoData", "Vitality")}}),
                        down + 20, 24, 1001);
    // Before the event's times arrive there are no dates to join.
    const auto [from, to] = relic().getDisplayTimeStr();
    if (!from.empty() || !to.empty()) board.addHeaderLine(group, from + " - " + to, down + 62, 22, 1001);
}

// Enrols the role and, once the hunt has taken it, says so before `then` runs.
void enrol(const Ref<ListBoard>& self, std::function<void()> then) {
    auto* b = self.get();
    if (!b) return;
    // `then` runs after each answer, even when the role is still not enrolled; only the message
    // depends on that. It is called without a check, so it must not be empty.
    relic().action18202({[then = std::move(then)](const json::value&) {
                             // The status is read from the module's data rather than from the
                             // answer itself.
                             if (num(relic().getActServerData("EnrollStatus")) == 1)
                                 toast(text("ExploreMysteryScene_Txt_Enrolled"));
                             then();
                         },
                         b->owner()});
}

// The enrolment, the day's settlement or the award period, above the grids when one of them is due.
std::optional<ListRow> dueRow(const Ref<ListBoard>& self) {
    // The order of the tests sets the priority, as only one row is given: first the award period,
    // then nothing if the event is not running, then enrolment, and last the settlement. A role
    // that has not enrolled is therefore offered enrolment even when a settlement is due.
    const auto [state, phase] = relic().judgeActStateAndPhase();
    if (state == modules::kActAward)
        // The rank boards of the award period take this place.
        return ListRow{.picture = kIcon,
                       .title = text("ExploreMysteryScene_Txt_AwardPeriod"),
                       .text = text("ExploreMysteryScene_Txt_AwardPeriodText"),
                       .state = text("Public_Rewards")};
    if (state != modules::kActRunning) return std::nullopt;
    if (num(relic().getActServerData("EnrollStatus")) != 1) {
        ListRow row{.picture = kIcon,
                    .title = text("ExploreMysteryScene_Txt_EnrolTitle"),
                    .text = text("ExploreMysteryScene_Txt_EnrolText"),
                    .buttonText = text("ExploreMysteryScene_Btn_Enrol")};
        row.onButton = [self] { enrol(self, [self] { refresh(self); }); };
        return row;
    }
    // The settlement is offered only in phase 0, when the day's play is closed.
    if (phase == 0 && relic().settlementDue()) {
        ListRow row{.picture = kIcon,
                    .title = text("ExploreMysteryScene_Txt_SettleTitle"),
                    .text = text("ExploreMysteryScene_Txt_SettleText"),
                    .buttonText = text("ExploreMysteryScene_Btn_Settle")};
        row.onButton = [self] {
            // An answer that is no object is reported as 0 for both scores, and the refresh still
            // runs, so that the row goes once the settlement is no longer due.
            relic().action18217(
                {[self](const json::value& a) {
                     const auto* o = a.if_object();
                     toast(langFill("ExploreMysteryScene_Txt_Settled",
                                    {{"score", o ? num(*o, "Score") : 0}, {"bind", o ? num(*o, "BindScore") : 0}}));
                     refresh(self);
                 },
                 self->owner()});
        };
        return row;
    }
    return std::nullopt;
}

// Setting out: the enrolment first, then the counsellor picker for the first open grid; with a counsellor placed,
// its grid.
void setOut(const Ref<ListBoard>& self, const std::shared_ptr<RelicView>& view) {
    // `playing` comes before the rest, so outside the day's play even a placed counsellor's grid
    // is not opened from here; the player gets the prompt instead.
    auto* b = self.get();
    if (!b || !playing()) return;
    if (relic().getConsellorGrid()) return b->selectTab(kGridTab);
    // Kept as a function because it runs either at once or only after the enrolment is answered.
    // The open grid is looked for at that moment, so it fits the state of that time.
    const auto pick = [self, view] {
        // The lowest open grid is taken: with 1 and 2 closed and 3 open it is 3. If none is open,
        // `chosenGrid` keeps its value.
        for (std::int64_t g = 1; g <= kGrids; ++g)
            if (relic().judgeGridValid(g)) {
                view->chosenGrid = g;
                break;
            }
        if (auto* board = self.get()) board->selectTab(kPickerTab);
    };
    if (num(relic().getActServerData("EnrollStatus")) != 1) return enrol(self, pick);
    pick();
}

void drawFoot(ListBoard& board, const std::shared_ptr<RelicView>& view) {
    // This runs each time the rows are built, so the old group has to go first, or the buttons
    // would pile up on the board. The new group is made even when the event is not running and
    // then stays empty.
    if (auto* old = view->foot.get()) old->removeSelf();
    view->foot = platform::create<platform::Group>(platform::Parent(board));
    if (!running()) return;
    const auto self = board.self();
    const auto& u = ui();
    // Positions count up from the shifted lower edge. With a screen height of 1280 and no shift,
    // setting out stands at y 1160 and searching at 1000, both within the 340 that `kFootHeight`
    // keeps free of the list.
    const double bottom = u.SCREEN_H() + u.client().layout().BOTTOM_MOVE_Y;
    // The helper may capture by reference because it is used only during this call. The actions
    // passed to it outlive the call and therefore capture `self` and `view` by value.
    const auto add = [&](const std::string& label, double fromBottom, std::function<void()> action) {
        toolkit::myWidget::newButton({.parent = view->foot,
                                      .default_ = toolkit::myWidget::Face(toolkit::myWidget::kBtn2),
                                      .x = u.HALF_W(),
                                      .y = bottom - fromBottom,
                                      .text = label,
                                      .fontSize = kFootFontSize,
                                      .onRelease = std::move(action)});
    };
    // Searching needs a grid to stand on, so this button appears only with a counsellor placed;
    // setting out is offered throughout the event.
    if (relic().getConsellorGrid())
        add(text("ExploreMysteryScene_Btn_Explore"), kSearchFromBottom, [self, view] { exploreMyGrid(self, view); });
    add(text("ExploreMysteryScene_Btn_SetOut"), kSetOutFromBottom, [self, view] { setOut(self, view); });
}

void runGuide(const Ref<ListBoard>& board) {
    // The guide has two stages: before a counsellor is placed it starts at step 1, afterwards at
    // step 3.
    auto& r = relic();
    const bool placed = r.getConsellorGrid().has_value();
    const std::string stage = placed ? "2" : "1";
    if (!board.get() || !r.isShowGuide(stage)) return;
    // The stage is saved as the guide starts, not when it ends, so a guide broken off halfway
    // already counts as shown.
    r.saveGuidStage(stage);
    // A tap anywhere moves the hint on; its hole lights the foot's move that its words name.
    gameUI::guide::createGuide(
        {.guideType = gameUI::guide::kOtherGuide, .stepName = "relicGuid", .step = placed ? 3 : 1, .listener = [] {}});
}

}  // namespace

// Makes the board and then fetches what it shows, so it can first appear with little in it and
// fill as answers arrive. `onClose` is handed on to the list board. If the module has no record or
// the activity is not shown, the board is built but sends no request from here.
Ref<ListBoard> newExploreMysteryBoard(std::function<void()> onClose) {
    auto view = std::make_shared<RelicView>();
    auto board = gameUI::gameUi::newListBoard(
        {.title = text("ExploreMysteryScene_ExploreMysteryScene_Title"),
         .tabs = {text("ExploreMysteryScene_Tab_Map"), text("ExploreMysteryScene_Tab_Counsellors"),
                  text("ExploreMysteryScene_Tab_Grid"), text("ExploreMysteryScene_Tab_Log"),
                  text("ExploreMysteryScene_Tab_OwnLog")},
         .rows = [view](ListBoard& b, int tab) -> std::vector<ListRow> {
             // The foot is redrawn with the rows, because the search button depends on whether a
             // counsellor is placed, and an answer can change that between two builds.
             drawFoot(b, view);
             switch (tab) {
                 case kPickerTab:
                     return pickerRows(b, view);
                 case kGridTab:
                     return gridRows(b, view);
                 case kLogTab:
                     return logRows(b, view, false);
                 case kOwnLogTab:
                     return logRows(b, view, true);
                 default:
                     return mapRows(b, view);
             }
         },
         .header = [](ListBoard& b, platform::Group& g, int tab) { header(b, g, tab); },
         .headerHeight = kHeaderHeight,
         .headerHeightOf = headerHeightOf,
         .emptyText = text("ActivityScreen_Txt_Empty"),
         .footHeight = kFootHeight,
         .onClose = std::move(onClose)});
    board->name = kSceneName;
    auto& events = ui().client().events();
    const auto self = board->self();
    // A shrink refused a move: back to the map, which now shows the closed ring.
    events.addEventListener(
        "quitSearch",
        [self] {
            // The module's grid is set before the tab is selected, since the map's rows read it as
            // they are built. It is also set when the board has already gone.
            relic().setConsellorGrid();
            if (auto* b = self.get()) b->selectTab(kMapTab);
        },
        board->owner());
    events.addEventListener(
        "exploreMysteryKickOut", [] { toast(text("ExploreMysteryScene_Txt_KickOut")); }, board->owner());
    events.addEventListener(
        "hintTip", [] { toast(text("ExploreMysteryScene_Txt_Hint")); }, board->owner());
    if (relic().hasRecord() && relic().isShowActivity()) {
        // Opened from the hub's column rather than the map's building: the entry and the grid map come first.
        const auto map = [self] {
            // Kept as a function because it has to wait for the entry when that is still missing,
            // and can run at once otherwise.
            relic().action18210(
                {[self](const json::value&) {
                     // During the day's play one more request follows, and its answer refreshes
                     // the board a second time. In phase 0 or outside the event it is left out.
                     if (running() && relic().judgeActStateAndPhase().second != 0)
                         relic().action18220(1, {[self](const json::value&) { refresh(self); }, self->owner()});
                     // The refresh comes before the guide, because it draws the foot's buttons
                     // that the guide points at, and whether a counsellor is placed decides which
                     // of them exist.
                     refresh(self);
                     runGuide(self);
                 },
                 self->owner()});
        };
        // `enterExploreMystery` has already fetched the entry when it opens this screen, so only a
        // board opened another way has to ask. The grid map is then requested after the entry's
        // answer, not beside it.
        if (!relic().getActServerData("RoleInfoData"))
            relic().action18201(false, {[self, map](const json::value&) {
                                            refresh(self);
                                            map();
                                        },
                                        board->owner()});
        else
            map();
    }
    return board;
}

namespace {

// After the entry (and a settlement that was due), the grid map; outside the day's play only the prompt of when it
// begins, in the award period the screen.
void afterEntry() {
    // No board exists yet at this point, so the module itself is passed as the owner of the
    // request.
    relic().action18210({[](const json::value&) {
                             const auto [state, phase] = relic().judgeActStateAndPhase();
                             // Only a running event in phase 0 stops here. Any other state goes on
                             // to open the screen, the award period included.
                             if (state == modules::kActRunning && phase == 0) {
                                 relic().notActTimePrompt();
                                 return;
                             }
                             gameUI::openScreen({.name = kSceneName, .mode = gameUI::ScreenMode::Scene});
                         },
                         relic().owner()});
}

}  // namespace

// The steps form a chain, each sent from the answer to the one before: the entry, the settlement
// if one is due, the grid map, and then the screen. The order matters because the test for a due
// settlement reads the data that the entry brings.
void enterExploreMystery() {
    auto& r = relic();
    if (!r.isShowActivity()) return toast(text("Public_EventEnd"));
    r.action18201(false, {[](const json::value&) {
                              // This settlement is made without a tap, whereas `dueRow` offers it
                              // as a button to a player who is already on the board.
                              if (relic().actState() == modules::kActRunning && relic().settlementDue()) {
                                  relic().action18217({[](const json::value& a) {
                                                           const auto* o = a.if_object();
                                                           toast(langFill("ExploreMysteryScene_Txt_Settled",
                                                                          {{"score", o ? num(*o, "Score") : 0},
                                                                           {"bind", o ? num(*o, "BindScore") : 0}}));
                                                           afterEntry();
                                                       },
                                                       relic().owner()});
                                  // Needed because the settlement's answer calls `afterEntry`
                                  // itself; going on from here would ask for the grid map twice.
                                  return;
                              }
                              afterEntry();
                          },
                          r.owner()});
}

void defineExploreMysteryScene(frame::FeatureRegistry& registry) {
    using gameUI::skipScene::JumpParams;
    // Registers the board under the same name that `afterEntry` opens. The jump's `callBackFunc`
    // becomes the board's `onClose`.
    gameUI::gameUi::defineViewScene(
        registry.scenes(), registry.catalogue(), kSceneName, frame::ScreenKind::Scene,
        [](const JumpParams& p) { return Ref<platform::Group>(newExploreMysteryBoard(p.callBackFunc)); });
}

}  // namespace ost::scene::exploreMysteryScene
