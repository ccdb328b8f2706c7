// The alliance war's screen, a plain list board over the war module: the war's stage with the adviser's lines and
// the way in (War), the enrolment with the contributions and the player's line-up (Line-up), the group's fortresses
// with the player's ministers, their strength and the attack records (Battlefield), the guessing (Guess) and the
// award lists of the current round (Awards). Every tab reads the war state first; the board keeps what the screen
// shows until an answer replaces it.

#include <map>
#include <memory>
#include <set>

#include "frame/client.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/alliance/allianceWarMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "scene/allianceScene/allianceDialogs.hpp"
#include "scene/allianceScene/allianceInput.hpp"
#include "scene/allianceScene/allianceScene.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::allianceScene {

using gameUI::gameUi::IconItem;
using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using modules::alliance::AllianceWarMod;
using platform::Group;
using platform::Ref;
using toolkit::langFill;
using toolkit::ui;

namespace {

// Tabs count from 1 and stand in the order of the `tabs` titles in newAllianceWarBoard, so a new
// tab needs its title at the same place. kLineupTab, kFieldTab and kGuessTab also serve as keys in
// WarView::asked, next to action numbers such as 11658, so the two ranges must stay apart.
enum Tab { kWarTab = 1, kLineupTab, kFieldTab, kGuessTab, kAwardTab, kRankTab };

constexpr const char* kFortressPicture = "assets/unpack/alliance/icon/fortress.png";
constexpr double kHeaderHeight = 110;

AllianceWarMod& war() { return frame::mod<AllianceWarMod>(); }
std::int64_t me() { return frame::mod<session::RoleMod>().getRid(); }

// An id without a setting is shown as its own number, so the row keeps a usable name: 1203 reads
// "1203". itemName does the same for goods.
std::string ministerName(std::int64_t id) {
    const auto* setting = frame::mod<modules::MinisterMod>().get_minister_setting(id);
    return setting ? setting->Name : std::to_string(id);
}
std::string itemName(std::int64_t id) {
    const auto* cfg = frame::mod<modules::ItemMod>().getItemCfg(id);
    return cfg ? cfg->Name : std::to_string(id);
}
std::vector<IconItem> icons(const std::vector<modules::AwardPair>& pairs) {
    std::vector<IconItem> out;
    for (const auto& p : pairs) out.push_back(IconItem::fromAward(p));
    return out;
}

// Gives 0 when the value is no object or lacks the key, so rows can be built from a partial
// answer, or from none yet, without checks of their own.
std::int64_t numIn(const json::value& v, std::string_view key) {
    std::int64_t n = 0;
    if (const auto* o = v.if_object())
        if (const auto* f = o->if_contains(key)) jsondetail::readInteger(*f, n);
    return n;
}
// The text counterpart of numIn: a value that is no object, or a missing key, gives an empty
// string.
std::string textIn(const json::value& v, std::string_view key) {
    std::string t;
    if (const auto* o = v.if_object())
        if (const auto* f = o->if_contains(key)) jsondetail::readString(*f, t);
    return t;
}
// Returns a reference either into `v` or to a shared empty array, so a caller can loop over it at
// once, but `v` has to outlive the loop. The callers pass what answerOf returns, which is a map
// entry or a static null, never a temporary.
const json::array& listIn(const json::value& v, std::string_view key) {
    static const json::array kNone;
    const auto* o = v.if_object();
    const auto* f = o ? o->if_contains(key) : nullptr;
    return f && f->is_array() ? f->get_array() : kNone;
}

/// What the board keeps between its refreshes: the tabs already asked for, the minister picked to move or to
/// attack with, and the guessing board's group.
struct WarView {
    // Holds tab numbers and action keys alike. A key goes in before its request is sent, so the
    // refreshes during the wait don't send it again. Keys leave in two places: reread clears them
    // all, and buyGuessGoods takes out the two it made stale.
    std::set<int> asked;
    // A reread doesn't empty this map: the old answer keeps its rows on the board until the new
    // one overwrites it. The two styles of action 11671 have keys of their own, 116711 and 116712.
    std::map<std::int64_t, json::value> answers;  ///< the answers of the readings that the module hands on, by action
    // Empty while no move is under way. moveAction fills it on the first tap and empties it on the
    // second.
    std::optional<std::int64_t> moving;           ///< the line-up minister picked to be moved
    // Empty until the player taps a Choose button; until then fighterOf picks one.
    std::optional<std::int64_t> fighter;          ///< the battlefield minister picked to attack with
};

/// Reads the war state again and then the tab's own data; a refusal leaves the board as it was.
void reread(const Ref<ListBoard>& board, const std::shared_ptr<WarView>& view) {
    // The asked keys are cleared inside the answer, not before the request. So a refused reading
    // changes nothing, and after a good one the refresh finds no keys and makes the tab on show
    // ask for its own data again.
    auto* b = board.get();
    if (!b) return;
    war().action11651({[board, view] {
                           view->asked.clear();
                           refresh(board);
                       },
                       b->owner()});
}

/// Opens a tab as a touch on its label does, so that the strip shows it selected too.
void showTab(ListBoard& board, int tab) {
    // The bar is preferred because selecting there moves the strip's mark as well; the direct
    // selectTab is for a board whose bar is not there.
    if (auto* bar = board.tabBar.get()) return bar->selectIndex(tab);
    board.selectTab(tab);
}

/// Asks once for a reading that the module hands on, and keeps its answer for the rows.
void askOnce(const Ref<ListBoard>& self, const std::shared_ptr<WarView>& view, std::int64_t action,
             const std::function<void(AllianceWarMod&, Callback<const json::value&>)>& read) {
    // The board is checked before the key goes in, so a board that is gone doesn't use the key up.
    // The key also ends a loop: the answer refreshes the board, the refresh builds the rows, and
    // the rows call askOnce again, which then stops here.
    auto* b = self.get();
    if (!b || !view->asked.insert(int(action)).second) return;
    read(war(), {[self, view, action](const json::value& answer) {
                     // The answer has to be stored before the refresh, since the rows built by it
                     // read it back through answerOf under the same key.
                     view->answers[action] = answer;
                     refresh(self);
                 },
                 b->owner()});
}

// Before the answer is there this gives a null value: numIn then reads 0, listIn an empty list,
// and is_object() is false, which is how callers tell "not answered yet" from an answer with
// zeros.
const json::value& answerOf(const WarView& view, std::int64_t action) {
    static const json::value kNone;
    const auto it = view.answers.find(action);
    return it == view.answers.end() ? kNone : it->second;
}

// War: the stage, the adviser and the way in.

std::string periodText(std::int64_t period) { return text("AllianceWarScene_Period_" + std::to_string(period)); }

// Draws nothing until a war state is held; the refresh after the reading fills it in.
void warHeader(ListBoard& board, Group& header) {
    const auto* w = war().getWarData();
    if (!w) return;
    board.addHeaderLine(
        header, langFill("AllianceWarScene_Header_Stage", {{"stage", w->stage}, {"period", periodText(w->period)}}), 30,
        28, 1001);
    // Both times are shown as what is left from now, and a moment already past counts as 0: with
    // now at 1060, a start at 1000 gives 0 and an end at 1600 gives 540 seconds.
    const auto now = frame::mod<session::DataMod>().getNowTime();
    const auto left = [now](std::int64_t at) {
        return frame::TimeUtils::getTimeFormatBySeconds(double(std::max<std::int64_t>(at - now, 0)));
    };
    board.addHeaderLine(header,
                        langFill("AllianceWarScene_Header_Time",
                                 {{"start", left(w->startTime)}, {"end", left(w->endTime)}, {"num", w->numJoin}}),
                        75, 22, 1001);
}

// Without a war state this returns before askOnce, so the winners are not asked for until the
// state is there.
std::vector<ListRow> warRows(ListBoard& board, const std::shared_ptr<WarView>& view) {
    auto self = board.self();
    std::vector<ListRow> rows;
    const auto* w = war().getWarData();
    if (!w) return rows;
    // The adviser's lines are sentences: they wrap as a row's text, where a title would shrink to one line.
    for (const auto& line : w->tDialogue)
        rows.push_back({.picture = kFlagPicture, .title = text("AllianceWarScene_Row_Adviser"), .text = line});
    // Indexed by btnId, which counts from 1, hence the empty first entry. The clamp keeps an
    // unforeseen number inside the array: a 7 takes the last title, the watching one.
    static constexpr const char* kWays[] = {"", "AllianceWarScene_Row_WaySignUp", "AllianceWarScene_Row_WayFight",
                                            "AllianceWarScene_Row_WayWatch"};
    // Only btnId 1 leads to the line-up tab; the other values lead to the battlefield, and the
    // button's text follows the same test as its action below.
    ListRow way{.picture = kFortressPicture,
                .title = text(kWays[std::clamp<std::int64_t>(w->btnId, 1, 3)]),
                .buttonText = text(w->btnId == 1 ? "AllianceWarScene_Btn_Lineup" : "AllianceWarScene_Btn_Field")};
    // While this flag is set the button is grey, but it keeps a handler, so that a tap tells the
    // player why nothing opens.
    if (w->isBtn4Cd) {
        way.text = text("AllianceWarScene_Txt_Settling");
        way.buttonGray = true;
    }
    // The number and the flag are copied, because the button outlives this call and a later
    // reading may replace the war data that `w` points to.
    way.onButton = [self, btn = w->btnId, cd = w->isBtn4Cd] {
        if (cd) return toast(text("AllianceWarScene_Txt_Settling"));
        if (auto* b = self.get()) showTab(*b, btn == 1 ? kLineupTab : kFieldTab);
    };
    rows.push_back(std::move(way));
    if (w->tAward)
        for (const auto& a : *w->tAward)
            rows.push_back({.title = langFill("AllianceWarScene_Row_AwardHint", {{"level", a.level}, {"rank", a.rank}}),
                            .awards = icons(a.tItem)});
    ListRow again{.title = text("AllianceWarScene_Row_Refresh"), .buttonText = text("AllianceWarScene_Btn_Refresh")};
    // Rereads the whole war state and not just this tab, so the other tabs ask for their data anew
    // too when they are next opened.
    again.onButton = [self, view] { reread(self, view); };
    rows.push_back(std::move(again));
    // Runs at each build of the rows, but askOnce lets only the first through. The winners' rows
    // below stay absent until its answer, which has to be looked up under the same number.
    askOnce(self, view, 11675, [](AllianceWarMod& m, auto done) { m.action11675(std::move(done)); });
    for (const auto& winner : listIn(answerOf(*view, 11675), "WinnerList"))
        rows.push_back({.picture = kFlagPicture,
                        .title = langFill("AllianceWarScene_Row_Winner",
                                          {{"id", numIn(winner, "Id")}, {"alliance", textIn(winner, "Alliance")}}),
                        .text = langFill("AllianceWarScene_Row_WinnerLeader", {{"name", textIn(winner, "Leader")}})});
    return rows;
}

// Line-up: the enrolment, the contributions and the player's line-up.

void askLineup(const Ref<ListBoard>& self, const std::shared_ptr<WarView>& view) {
    // Keyed by the tab and not sent through askOnce, because the module keeps these answers
    // itself: the rows read them from getEnrollData and getDispatchData, so the callbacks have
    // nothing to store and just refresh.
    if (!view->asked.insert(kLineupTab).second) return;
    auto* b = self.get();
    if (!b) return;
    // Copied out, as the second request is sent from the first one's answer, where `b` is no
    // longer at hand.
    const auto owner = b->owner();
    war().action11655({[self, owner] {
                           if (war().getDispatchData(me())) return refresh(self);
                           // Not joined yet: the player's own line-up is read on its own.
                           war().action11673({[self] { refresh(self); }, owner});
                       },
                       owner});
}

std::vector<ListRow> enrolRows(const Ref<ListBoard>& self) {
    std::vector<ListRow> rows;
    // No enrolment data yet means no rows here; the answer that askLineup waits for brings them
    // with its refresh.
    const auto* e = war().getEnrollData();
    if (!e) return rows;
    rows.push_back(
        {.picture = kMemberPicture,
         .title = langFill("AllianceWarScene_Row_Members",
                           {{"num", e->numJoin}, {"max", e->numLimit}, {"least", e->numRequire}}),
         .text = langFill("AllianceWarScene_Row_Blood", {{"blood", e->totalBlood}, {"addition", e->addition}}),
         .state = text(e->isJoin ? "AllianceWarScene_Txt_Joined" : "AllianceWarScene_Txt_NotJoined")});
    // Brings the two contributions into one shape, so that a single loop builds both rows. `need`
    // is a double because the food's figure comes as one.
    struct Gift {
        std::int64_t item;
        const char* title;
        std::int64_t lv, has, least;
        double need;
    };
    // The first number is the item id that goes out with action 11653, so it has to stay with its
    // own title and figures. The gold's need is cast because braces refuse an implicit narrowing
    // from an integer to a double.
    const Gift gifts[] = {
        {2, "AllianceWarScene_Row_GiveFood", e->grainLv, e->hasGrain, e->leastGrain, e->needGrain},
        {1, "AllianceWarScene_Row_GiveGold", e->diamondLv, e->hasDiamond, e->leastDiamond, double(e->needDiamond)}};
    for (const auto& g : gifts) {
        // The need is cut to a whole number for display, so 1250.7 reads 1250. The button offers
        // the least amount that can be given, and a tap sends exactly that.
        ListRow r{.title = text(g.title),
                  .text = langFill("AllianceWarScene_Row_GiftText",
                                   {{"lv", g.lv}, {"has", g.has}, {"need", std::int64_t(g.need)}}),
                  .buttonText = langFill("AllianceWarScene_Btn_Give", {{"num", g.least}})};
        // The item and the amount are copied because `gifts` is a local array that is gone once
        // this function returns.
        r.onButton = [self, item = g.item, num = g.least] {
            auto* b = self.get();
            if (!b) return;
            war().action11653({.itemId = item, .num = num}, {[self] { refresh(self); }, b->owner()});
        };
        rows.push_back(std::move(r));
    }
    return rows;
}

/// Picks a minister to move, or moves the one picked before into this one's place.
std::function<void()> moveAction(const Ref<ListBoard>& self, const std::shared_ptr<WarView>& view, std::int64_t id,
                                 bool dispatched) {
    // Two taps make one move, with view->moving as the memory between them. Tapping minister 12 in
    // a slot stores 12; tapping 30 next sends idA 12 and idB 30. The first tap must fall on a
    // minister in the line-up, the second may fall on a reserve.
    return [self, view, id, dispatched] {
        auto* b = self.get();
        if (!b) return;
        if (!view->moving) {
            // A reserve can't start a move: the tap shows a prompt and stores nothing.
            if (!dispatched) return toast(text("AllianceWarScene_Prompt_PickLineupFirst"));
            view->moving = id;
            return refresh(self);
        }
        const auto from = *view->moving;
        // The pick is dropped before the save is sent, so the buttons return to their resting
        // state at once, whatever the answer, and the next tap starts a new move. `from` was
        // copied first because this empties it.
        view->moving.reset();
        // A second tap on the same minister is the Cancel button: the pick is gone already, so
        // only the rows need rebuilding.
        if (from == id) return refresh(self);
        // The board shows the move once it is saved; a refused save leaves the line-up as it was shown.
        refresh(self);
        war().action11652({.idA = from, .idB = id}, {[self] { refresh(self); }, b->owner()});
    };
}

std::vector<ListRow> lineupRows(ListBoard& board, const std::shared_ptr<WarView>& view) {
    auto self = board.self();
    // Called at each build; the asked key keeps it to one request until the next reread.
    askLineup(self, view);
    auto rows = enrolRows(self);
    auto* entry = war().getDispatchData(me());
    // Without a line-up entry for the player only the enrolment rows are shown, the report lines
    // included in what is left out.
    if (!entry) return rows;
    for (const auto& [slot, m] : entry->tDispatched) {
        // Slots count from 1, four to a row: slot 4 is row 1, place 4, and slot 6 gives 5 / 4 + 1
        // = 2 and 5 % 4 + 1 = 2, so row 2, place 2. A bag id of 0 counts as no bag, just like a
        // missing one, and testing for that first makes the dereference valid.
        ListRow r{.title = langFill(
                      "AllianceWarScene_Row_Slot",
                      {{"row", (slot - 1) / 4 + 1}, {"place", (slot - 1) % 4 + 1}, {"name", ministerName(m.id)}}),
                  .text = langFill(
                      "AllianceWarScene_Row_SlotText",
                      {{"power", m.power},
                       {"bag", m.bagId.value_or(0) != 0 ? itemName(*m.bagId) : text("AllianceWarScene_Txt_NoBag")}})};
        // An empty `moving` equals no id, so with no pick every slot offers Move. Once one is
        // picked, its own row offers Cancel and the others offer to be its target.
        if (view->moving == m.id) {
            r.text = text("AllianceWarScene_Txt_Moving");
            r.buttonText = text("AllianceWarScene_Btn_Cancel");
        } else {
            r.buttonText = text(view->moving ? "AllianceWarScene_Btn_Here" : "AllianceWarScene_Btn_Move");
        }
        r.onButton = moveAction(self, view, m.id, true);
        rows.push_back(std::move(r));
    }
    for (const auto& m : entry->tAlternative) {
        ListRow r{.title = langFill("AllianceWarScene_Row_Reserve", {{"name", ministerName(m.id)}}),
                  .text = langFill("AllianceWarScene_Row_SlotText",
                                   {{"power", m.power}, {"bag", text("AllianceWarScene_Txt_NoBag")}})};
        // A reserve gets a button text only while a move is under way, since it can be a target
        // but not a start. The action is set in both cases and sorts this out by itself.
        if (view->moving) r.buttonText = text("AllianceWarScene_Btn_Here");
        r.onButton = moveAction(self, view, m.id, false);
        rows.push_back(std::move(r));
    }
    if (const auto* e = war().getEnrollData())
        for (const auto& line : e->tReport)
            if (!line.empty()) rows.push_back({.title = line});
    return rows;
}

// Battlefield: the group's fortresses, the player's ministers and the records.

/// Tells each crusade of the field that this device has not shown yet, once.
void tellCrusades() {
    // Runs on the answer of askField's reading, before the refresh. The readings after an attack
    // or a crusade refresh the board without it.
    const auto* f = war().getFieldData();
    if (!f) return;
    for (const auto& c : f->tCrusade) {
        if (war().isCrusadeShown(c)) continue;
        // index1 counts from 1 into the fortress list, so 3 names tFortress[2]. A missing index, a
        // 0 or one past the end leaves the name empty; the range has to be tested before the
        // subtraction and the access.
        const auto at = c.index1 && *c.index1 >= 1 && std::size_t(*c.index1) <= f->tFortress.size()
                            ? f->tFortress[std::size_t(*c.index1 - 1)].name
                            : std::string();
        toast(langFill("AllianceWarScene_Prompt_CrusadeOn", {{"alliance", at}}));
        // Logged right after it was told; isCrusadeShown above relies on this to skip it at the
        // next reading.
        war().logCrusade(c);
    }
}

void askField(const Ref<ListBoard>& self, const std::shared_ptr<WarView>& view) {
    // The module keeps the field data, so as with the line-up the tab's number is the key and the
    // answer only triggers the refresh.
    if (!view->asked.insert(kFieldTab).second) return;
    if (auto* b = self.get())
        war().action11661({}, false,
                          {[self] {
                               tellCrusades();
                               refresh(self);
                           },
                           b->owner()});
}

std::optional<std::int64_t> fighterOf(const WarView& view, const modules::alliance::FieldData& f) {
    // The player's own choice comes first, whatever strength is left. Otherwise the first minister
    // with any strength is taken: strengths of 0, 40 and 90 give the second one, not the
    // strongest. With none above 0 the result is empty.
    if (view.fighter) return view.fighter;
    for (const auto& m : f.tMinister)
        if (m.strengthCur > 0) return m.id;
    return std::nullopt;
}

/// Starts a crusade with the minister; the field is read again after the answer.
void startCrusade(const Ref<ListBoard>& self, std::int64_t ministerId) {
    auto* b = self.get();
    if (!b) return;
    // Copied for the second request, which is sent from within the first one's answer.
    const auto owner = b->owner();
    war().action11674(ministerId,
                      {[self, owner](std::int64_t shouldRefresh, std::optional<modules::alliance::WarCrusade>) {
                           // Only a 0 brings the prompt, but the field is read again in either
                           // case, so the rows follow the server's state.
                           if (shouldRefresh == 0) toast(text("AllianceWarScene_Prompt_CrusadeStarted"));
                           war().action11661({}, true, {[self] { refresh(self); }, owner});
                       },
                       owner});
}

void attack(const Ref<ListBoard>& self, const std::shared_ptr<WarView>& view, const std::string& guid) {
    auto* b = self.get();
    const auto* f = war().getFieldData();
    if (!b || !f) return;
    // Chosen at the tap and not when the row was built, so a minister picked in the meantime
    // counts. When none has strength left, the prompt is shown and nothing is sent.
    const auto fighter = fighterOf(*view, *f);
    if (!fighter) return toast(text("AllianceWarScene_Prompt_NoStrength"));
    const auto owner = b->owner();
    war().action11665(*fighter, guid,
                      {[self, owner] {
                           // The fight's outcome is read from the module and may be absent, in
                           // which case only the prompt is left out. The field is read again
                           // regardless, for the new percentages and strengths.
                           if (const auto* fight = war().getFightData())
                               toast(langFill("AllianceWarScene_Prompt_Fight", {{"alliance", fight->alliance},
                                                                                {"from", fight->beginBloodPer},
                                                                                {"to", fight->endBloodPer}}));
                           war().action11661({}, true, {[self] { refresh(self); }, owner});
                       },
                       owner});
}

std::vector<ListRow> fieldRows(ListBoard& board, const std::shared_ptr<WarView>& view) {
    auto self = board.self();
    askField(self, view);
    std::vector<ListRow> rows;
    const auto* f = war().getFieldData();
    if (!f) return rows;
    for (const auto& t : f->tFortress) {
        ListRow r{.picture = kFortressPicture,
                  .title = langFill(t.isMine ? "AllianceWarScene_Row_MyFortress" : "AllianceWarScene_Row_Fortress",
                                    {{"name", t.name}, {"rank", t.rank}}),
                  .text = langFill("AllianceWarScene_Row_FortressText", {{"percent", t.percent}})};
        // Two flags share a name here: t.isMine is about this one fortress, f->isMine about the
        // field as a whole. The button needs a foreign fortress, the war time and the player's own
        // field.
        if (!t.isMine && f->isWarTime && f->isMine) {
            r.buttonText = text("AllianceWarScene_Btn_Attack");
            r.buttonGray = t.percent <= 0;
            // The guid is copied, since `t` belongs to the module's record, which the next reading
            // may replace while this row's button still stands.
            r.onButton = [self, view, guid = t.allianceGuid] { attack(self, view, guid); };
        }
        rows.push_back(std::move(r));
    }
    // endTime is used as the time left in milliseconds: 90000 shows 90 seconds. Entries at 0 or
    // below get no row.
    for (const auto& c : f->tCrusadeRaw)
        if (c.endTime > 0)
            rows.push_back({.picture = kFlagPicture,
                            .title = text("AllianceWarScene_Row_CrusadeOn"),
                            .text = langFill("AllianceWarScene_Row_CrusadeLeft", {{"seconds", c.endTime / 1000}})});
    for (const auto& m : f->tMinister) {
        ListRow r{.title = ministerName(m.id),
                  .text = langFill("AllianceWarScene_Row_MinisterText",
                                   {{"cur", m.strengthCur}, {"all", m.strengthAll}, {"power", m.power}})};
        // Only a choice made by hand is marked. While there is none, no row shows as chosen,
        // although an attack will still take the one that fighterOf finds.
        if (view->fighter == m.id) {
            r.state = text("AllianceWarScene_Txt_Chosen");
        } else {
            r.buttonText = text("AllianceWarScene_Btn_Choose");
            r.onButton = [self, view, id = m.id] {
                view->fighter = id;
                refresh(self);
            };
        }
        // The second button depends on the strength. At 100 of 100 it offers a crusade, but only
        // in war time on the player's own field; at 60 of 100 it offers to restore, at any time. A
        // full minister outside the war gets no second button.
        if (m.strengthCur >= m.strengthAll && f->isWarTime && f->isMine) {
            r.button2Text = langFill("AllianceWarScene_Btn_Crusade", {{"num", m.diamondCrusade}});
            r.onButton2 = [self, id = m.id] { startCrusade(self, id); };
        } else if (m.strengthCur < m.strengthAll) {
            // Silver pays until its limit is reached, then gold. This one flag picks the label,
            // the price and the first argument of action 11663 (1 silver, 2 gold), so the player
            // pays in what the button said.
            const bool silver = !m.reachSilverLimit;
            r.button2Text = langFill(silver ? "AllianceWarScene_Btn_RestoreSilver" : "AllianceWarScene_Btn_RestoreGold",
                                     {{"num", silver ? m.numSilver : m.numDiamond}});
            r.onButton2 = [self, id = m.id, silver] {
                auto* b = self.get();
                if (!b) return;
                war().action11663(silver ? 1 : 2, id,
                                  {[self](bool rose) {
                                       // The board is only refreshed here, with no new reading of
                                       // the field, so the restored strength shows as far as the
                                       // module's field data holds it by then.
                                       if (rose) toast(text("AllianceWarScene_Prompt_PriceRose"));
                                       refresh(self);
                                   },
                                   b->owner()});
            };
        }
        rows.push_back(std::move(r));
    }
    // Walked backwards, so the last record of the list stands on top.
    for (auto it = f->tReport.rbegin(); it != f->tReport.rend(); ++it)
        rows.push_back({.title = langFill("AllianceWarScene_Row_Report",
                                          {{"player", it->player}, {"alliance", it->alliance}, {"enemy", it->enemy}}),
                        .text = langFill("AllianceWarScene_Row_ReportText", {{"damage", it->damage}})});
    return rows;
}

// Guess: the overview, and a group's alliances to pick from.

void openGuessGroup(const Ref<ListBoard>& host, std::int64_t guessStage, std::int64_t group) {
    // Shared between the rows and the answer of action 11656: the board opens with an empty list,
    // and the answer fills this same vector and refreshes.
    auto list = std::make_shared<std::vector<json::object>>();
    auto board = openRowsBoard(
        hostOf(host), langFill("AllianceWarScene_Row_GuessGroup", {{"group", group}}),
        [list, guessStage, group](ListBoard& b) {
            auto self = b.self();
            std::vector<ListRow> rows;
            // The third argument is the group in stage 2 and 0 in any other stage; setTempData
            // below has to be called with the same value, or the marks would not match the picks.
            const auto& picked = war().getTempData(guessStage, group, guessStage == 2 ? group : 0);
            for (std::size_t i = 0; i < list->size(); ++i) {
                // Picks are kept as positions in the list, counted from 1, and not as ids: the
                // first alliance is 1. They therefore hold only for the order in which the list
                // was read.
                const auto pos = std::int64_t(i + 1);
                const bool on = std::find(picked.begin(), picked.end(), pos) != picked.end();
                std::string name;
                if (const auto* n = (*list)[i].if_contains("Name")) jsondetail::readString(*n, name);
                ListRow r{.picture = kFlagPicture,
                          .title = name,
                          .buttonText = text(on ? "AllianceWarScene_Btn_Unpick" : "AllianceWarScene_Btn_Pick")};
                // The same call serves picking and unpicking. A result of 0 means that the limit
                // of picks was hit, which brings the prompt; the refresh then redraws the buttons
                // from what the module holds.
                r.onButton = [self, guessStage, group, pos] {
                    if (war().setTempData(guessStage, pos, group, guessStage == 2 ? group : 0) == 0)
                        toast(text("AllianceWarScene_Prompt_PickLimit"));
                    refresh(self);
                };
                rows.push_back(std::move(r));
            }
            ListRow place{.title = text("AllianceWarScene_Row_PlaceGuess"),
                          .buttonText = text("AllianceWarScene_Btn_Place")};
            place.onButton = [self, list, guessStage, group] {
                auto* shown = self.get();
                if (!shown) return;
                // Stage 2 goes another way: setTempDataLast has to run before the request, which
                // then carries an empty list. The other stages send the group's list as it was
                // read.
                if (guessStage == 2) war().setTempDataLast(2, group, true);
                modules::alliance::GuessPlacement g{.groupId = group, .stage = guessStage, .itemId = 1, .num = 1};
                g.data = guessStage == 2 ? std::vector<json::object>{} : *list;
                war().action11657(g, {[self](const json::value&) {
                                          toast(text("AllianceWarScene_Prompt_Guessed"));
                                          refresh(self);
                                      },
                                      shown->owner()});
            };
            rows.push_back(std::move(place));
            return rows;
        });
    // The request belongs to the new board and not to the host behind it, and it is skipped when
    // no board was opened.
    if (auto* b = board.get())
        war().action11656(group, {[list, self = board](const std::vector<json::object>& l) {
                                      *list = l;
                                      refresh(self);
                                  },
                                  b->owner()});
}

/// Buys goods of the guessing store; the record and the store are read again after it.
void buyGuessGoods(const Ref<ListBoard>& self, const std::shared_ptr<WarView>& view, std::int64_t storeId,
                   std::int64_t index) {
    auto* b = self.get();
    if (!b) return;
    war().action11659(storeId, index, 1,
                      {[self, view](const json::value&) {
                           toast(text("AllianceWarScene_Prompt_Bought"));
                           // Taking out the two keys before the refresh is what makes
                           // guessRecordRows ask again. The old answers stay in the map, so the
                           // record and the store remain on show until the new ones arrive.
                           view->asked.erase(11658);
                           view->asked.erase(11660);
                           refresh(self);
                       },
                       b->owner()});
}

/// The player's guesses with their results, the points left and the guessing store.
void guessRecordRows(const Ref<ListBoard>& self, const std::shared_ptr<WarView>& view, std::vector<ListRow>& rows) {
    // The two readings are independent: each refreshes the board when it arrives, so the record
    // may show before the store or the other way round.
    askOnce(self, view, 11658, [](AllianceWarMod& m, auto done) { m.action11658(std::move(done)); });
    askOnce(self, view, 11660, [](AllianceWarMod& m, auto done) { m.action11660(std::move(done)); });
    const auto& record = answerOf(*view, 11658);
    // Indexed by the guess's Result. A missing one reads as 0 and shows as waiting; the clamp
    // keeps other numbers inside the three texts.
    static constexpr const char* kResults[] = {"AllianceWarScene_Txt_GuessWaiting", "AllianceWarScene_Txt_GuessRight",
                                               "AllianceWarScene_Txt_GuessWrong"};
    for (const auto& g : listIn(record, "GuessList"))
        rows.push_back({.title = langFill("AllianceWarScene_Row_MyGuess", {{"stage", numIn(g, "GuessStage")}}),
                        .text = langFill("AllianceWarScene_Row_MyGuessScore", {{"num", numIn(g, "Score")}}),
                        .state = text(kResults[std::clamp<std::int64_t>(numIn(g, "Result"), 0, 2)])});
    const auto& store = answerOf(*view, 11660);
    // Without this stop an unanswered store would be shown as 0 points left, as numIn reads 0 from
    // nothing.
    if (!store.is_object()) return;
    rows.push_back({.title = langFill("AllianceWarScene_Row_GuessPoints", {{"num", numIn(store, "LeftScore")}})});
    for (const auto& goods : listIn(store, "StoreList")) {
        // What may still be bought: a limit of 5 with 3 bought leaves 2 and a Buy button, while 5
        // of 5 leaves 0 and shows as sold out.
        const auto left = numIn(goods, "Limit") - numIn(goods, "Bought");
        ListRow r{
            .item = IconItem::fromAward({numIn(goods, "ItemId"), numIn(goods, "Num")}),
            .title = itemName(numIn(goods, "ItemId")),
            .text = langFill("AllianceWarScene_Row_GoodsText", {{"price", numIn(goods, "Price")}, {"num", left}})};
        if (left > 0) {
            r.buttonText = text("AllianceWarScene_Btn_Buy");
            // The ids are read out now, because `goods` lies in the stored answer, which a later
            // reading overwrites.
            r.onButton = [self, view, id = numIn(goods, "StoreId"), index = numIn(goods, "Index")] {
                buyGuessGoods(self, view, id, index);
            };
        } else {
            r.state = text("AllianceWarScene_Txt_SoldOut");
        }
        rows.push_back(std::move(r));
    }
}

std::vector<ListRow> guessRows(ListBoard& board, const std::shared_ptr<WarView>& view) {
    auto self = board.self();
    // Asked without a group, for the overview; openGuessGroup sends the same action with one. The
    // module keeps the result, which is read below through getGuessData, so the answer itself is
    // ignored.
    if (view->asked.insert(kGuessTab).second)
        war().action11656({}, {[self](const auto&) { refresh(self); }, board.owner()});
    std::vector<ListRow> rows;
    const auto& g = war().getGuessData();
    // With no guessing open, one line says so, but the player's record and the store still follow:
    // points can be spent between the guessing stages.
    if (war().getGuessState() == 3 || g.guessStage == 0) {
        rows.push_back({.title = text("AllianceWarScene_Row_NoGuess")});
        guessRecordRows(self, view, rows);
        return rows;
    }
    // Groups count from 1 and the votes from 0, so group 3 reads votesNumbers[2]. In stage 2 the
    // same three rows carry the title of a rank instead of a group.
    for (std::int64_t i = 1; i <= 3; ++i) {
        ListRow r{
            .picture = kFlagPicture,
            .title = langFill(g.guessStage == 2 ? "AllianceWarScene_Row_GuessRank" : "AllianceWarScene_Row_GuessGroup",
                              {{"group", i}}),
            .text = langFill("AllianceWarScene_Row_GuessVotes", {{"num", g.votesNumbers[std::size_t(i - 1)]}}),
            .buttonText = text("AllianceWarScene_Btn_View")};
        r.onButton = [self, stage = g.guessStage, i] { openGuessGroup(self, stage, i); };
        rows.push_back(std::move(r));
    }
    guessRecordRows(self, view, rows);
    return rows;
}

// Awards: the lists of the current round, and the two contribution rankings.

std::vector<ListRow> awardRows() {
    std::vector<ListRow> rows;
    // A stage below 1 is raised to 1, so the lists of the first level are shown then. Nothing is
    // requested on this tab: its rows come from what the module can tell by itself.
    const auto level = std::max<std::int64_t>(war().getAwardStage(), 1);
    struct Kind {
        int kind;
        const char* title;
    };
    static constexpr Kind kKinds[] = {{1, "AllianceWarScene_Row_AllianceAward"},
                                      {2, "AllianceWarScene_Row_PersonAward"},
                                      {3, "AllianceWarScene_Row_GoldRankAward"},
                                      {4, "AllianceWarScene_Row_FoodRankAward"}};
    for (const auto& k : kKinds) {
        static constexpr const char* kStates[] = {"AllianceWarScene_Txt_AwardWaiting", "AllianceWarScene_Txt_AwardDue",
                                                  "AllianceWarScene_Txt_AwardGiven"};
        // The state belongs to the whole kind and is repeated on each of its rows; the clamp keeps
        // it inside the three texts.
        const auto state = std::clamp<std::int64_t>(war().checkAwardState(k.kind), 0, 2);
        // Kinds 1 and 2 have a list for each level, while 3 and 4 are looked up without one.
        const auto list = k.kind <= 2 ? war().getAwardListOfLevel(k.kind, level) : war().getAwardList(k.kind);
        for (const auto& e : list) {
            // The first and the last entry of Ranks give the range: {4, 5, 10} reads "4-10" and a
            // lone {1} reads "1". Front and back may not be called on an empty list, hence the 0.
            const auto from = e.Ranks.empty() ? 0 : e.Ranks.front();
            const auto to = e.Ranks.empty() ? 0 : e.Ranks.back();
            rows.push_back(
                {.title = langFill(k.title, {{"level", level},
                                             {"ranks", from == to ? std::to_string(from)
                                                                  : std::to_string(from) + "-" + std::to_string(to)}}),
                 .awards = icons(e.Awards),
                 .state = text(kStates[state])});
        }
    }
    return rows;
}

// Ranks: the group, the alliances, the members and the contributions, as the server ranks them.

struct Ranking {
    // The key of this ranking in WarView::asked and WarView::answers, so it must be unique in the
    // table. It is the action's number except where one action fills two entries.
    std::int64_t action;
    const char* title;
    const char* line;  ///< the text under each entry: its figure, and its alliance where the entries are members
    // Set where the line's text needs the alliance's name; rankRows passes that argument only
    // then.
    bool withAlliance;
    // Sends the request, with any fixed argument such as the style of 11671 bound in, so that
    // askOnce can treat all entries alike.
    std::function<void(AllianceWarMod&, Callback<const json::value&>)> read;
};

std::vector<Ranking> rankings() {
    using Done = Callback<const json::value&>;
    // The order here is the order of the sections on the board, whichever answer comes first.
    return {
        {11662, "AllianceWarScene_Rank_Group", "AllianceWarScene_Row_RankGroupText", false,
         [](AllianceWarMod& m, Done d) { m.action11662(std::move(d)); }},
        {11667, "AllianceWarScene_Rank_Alliance", "AllianceWarScene_Row_RankDamage", false,
         [](AllianceWarMod& m, Done d) { m.action11667(std::move(d)); }},
        {11668, "AllianceWarScene_Rank_Person", "AllianceWarScene_Row_RankMemberDamage", true,
         [](AllianceWarMod& m, Done d) { m.action11668(std::move(d)); }},
        {11669, "AllianceWarScene_Rank_Gold", "AllianceWarScene_Row_RankGold", true,
         [](AllianceWarMod& m, Done d) { m.action11669(std::move(d)); }},
        {11670, "AllianceWarScene_Rank_Food", "AllianceWarScene_Row_RankFood", true,
         [](AllianceWarMod& m, Done d) { m.action11670(std::move(d)); }},
        // 11671 twice, by its two styles; the key keeps the two answers apart.
        {116711, "AllianceWarScene_Rank_MemberDamage", "AllianceWarScene_Row_RankDamage", false,
         [](AllianceWarMod& m, Done d) { m.action11671(1, std::move(d)); }},
        {116712, "AllianceWarScene_Rank_MemberGifts", "AllianceWarScene_Row_RankGiven", false,
         [](AllianceWarMod& m, Done d) { m.action11671(2, std::move(d)); }},
    };
}

std::vector<ListRow> rankRows(ListBoard& board, const std::shared_ptr<WarView>& view) {
    auto self = board.self();
    std::vector<ListRow> rows;
    for (const auto& r : rankings()) {
        // The first build sends the requests of all the rankings at once. Each answer refreshes
        // the board on its own, so the sections fill in one by one.
        askOnce(self, view, r.action, r.read);
        const auto& answer = answerOf(*view, r.action);
        if (!answer.is_object()) continue;
        // A rank of 0, or none in the answer, means that the player isn't ranked.
        const auto myRank = numIn(answer, "MyRank");
        rows.push_back({.picture = kFlagPicture,
                        .title = text(r.title),
                        .state = myRank > 0 ? langFill("AllianceWarScene_Txt_MyRank", {{"rank", myRank}})
                                            : text("AllianceWarScene_Txt_NotRanked")});
        for (const auto& line : listIn(answer, "RankList")) {
            // The group's ranking tells blood and damage; the others one figure.
            const bool group = r.action == 11662;
            // The alliance is added last because the group's case replaces the whole map; added
            // earlier, it would be lost there.
            frame::TextArgMap args{{"num", numIn(line, "Num")}};
            if (group) args = {{"percent", numIn(line, "BloodPer")}, {"damage", numIn(line, "Damage")}};
            if (r.withAlliance) args.emplace("alliance", textIn(line, "Alliance"));
            rows.push_back({.title = langFill("AllianceWarScene_Row_RankLine",
                                              {{"rank", numIn(line, "Rank")}, {"name", textIn(line, "Name")}}),
                            .text = langFill(r.line, args)});
        }
    }
    return rows;
}

}  // namespace

Ref<ListBoard> newAllianceWarBoard(bool battlefield, std::function<void()> onClose) {
    // Held by the rows' function and by the buttons and answers that capture it, so it lasts as
    // long as any of them can still run.
    auto view = std::make_shared<WarView>();
    auto board =
        gameUI::gameUi::newListBoard({.title = text("AllianceWarScene_Title"),
                                      .tabs = {text("AllianceWarScene_Tab_War"), text("AllianceWarScene_Tab_Lineup"),
                                               text("AllianceWarScene_Tab_Field"), text("AllianceWarScene_Tab_Guess"),
                                               text("AllianceWarScene_Tab_Awards"), text("AllianceWarScene_Tab_Ranks")},
                                      .tabIndex = battlefield ? kFieldTab : kWarTab,
                                      .rows = [view](ListBoard& b, int tab) -> std::vector<ListRow> {
                                          // Runs at each refresh, so the row builders must bear
                                          // repeated calls; their asked keys see to that. The
                                          // default covers the war tab as well as any number
                                          // outside the enum.
                                          switch (tab) {
                                              case kLineupTab:
                                                  return lineupRows(b, view);
                                              case kFieldTab:
                                                  return fieldRows(b, view);
                                              case kGuessTab:
                                                  return guessRows(b, view);
                                              case kAwardTab:
                                                  return awardRows();
                                              case kRankTab:
                                                  return rankRows(b, view);
                                              default:
                                                  return warRows(b, view);
                                          }
                                      },
                                      .header = [](ListBoard& b, Group& header, int) { warHeader(b, header); },
                                      .headerHeight = kHeaderHeight,
                                      .emptyText = text("AllianceWarScene_Txt_Empty"),
                                      .onClose = std::move(onClose)});
    // The same constant under which defineAllianceScenes registers the screen, so the board goes
    // by one name in both places.
    board->name = kAllianceWarSceneName;
    listenForExpulsion(*board);
    // A screen opened without a war state (the catalogue) reads one first.
    if (!war().getWarData()) reread(board, view);
    return board;
}

}  // namespace ost::scene::allianceScene
