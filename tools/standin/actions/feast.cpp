// The feast. A role's feast lives in the feature state "feast": its own running feast ("Own": the type, start, seats
// open, score and the seated guests and logs), the result of its last feast until its award is claimed ("Finish"),
// the famous feasts left, the seat it holds at another's feast ("Visit") and the exchange store ("Store": points,
// gold renewals used, the last automatic renewal, the stock; the older feast's store is "OldStore", alike). The
// rules are in data/README.md.
//
// A scripted guest sits at the role's feast a minute after it begins, and invited scripted players sit at once; the
// host has not seen them ("Unseen", which lights the poll's "Dinner") until it opens its feast. The hall also lists
// one scripted host's feast, where the role may take a seat and choose dishes.

#include <algorithm>

#include "standin/actions/economy.hpp"
#include "standin/actions/social.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {

namespace {

using game::done;
using game::refused;
using social::scriptedPlayer;
using social::scriptedPlayers;

// All feast data of a role is one object under this key. Handlers load it with state(), change
// their copy and write it back with save(), so a return before save() drops the changes.
constexpr const char* kFeature = "feast";
// Both feasts keep an exchange store in the feast's state: the feast's under "Store", the older feast's under
// "OldStore".
constexpr const char* kStore = "Store";
constexpr const char* kOldStore = "OldStore";
// Cannot clash with a role's own feast for positive role ids, since host builds those ids as the
// role id times 1000 plus a counter, which gives 1001 at the least.
constexpr std::int64_t kScriptedFeast = 1;  // the scripted host's feast
constexpr std::int64_t kScriptedHost = 880001;
// Score and price are both per seat: opening three VIP seats adds 300 to the score and costs 150
// gold.
constexpr std::int64_t kVipSeatScore = 100;
constexpr std::int64_t kVipSeatGold = 50;
// Also the step between rounds: stock() starts each round this many goods further on in the table.
constexpr std::int64_t kStockSize = 6;
constexpr std::int64_t kGuestPoints = 30;  // a guest's way 5, empty-handed
constexpr std::int64_t kGuestDelay = 60;   // seconds after the start at which the scripted guest comes

// The members are named after the table's columns, as in the row types below. ConsumeItem is the
// hosting cost, handed to economy::pay as it stands.
struct TypeRow {
    std::int64_t DinnerType = 0, ContinuedSeconds = 0;
    std::vector<std::vector<std::int64_t>> ConsumeItem;
};
JSON_FIELDS(TypeRow, DinnerType, ContinuedSeconds, ConsumeItem)
struct SeatRow {
    // StartIndex and EndIndex are both part of the range, so 1 to 10 means ten seats. The code
    // treats SeatType 2 as ordinary and 4 as VIP.
    std::int64_t DinnerType = 0, SeatType = 0, StartIndex = 0, EndIndex = 0;
};
JSON_FIELDS(SeatRow, DinnerType, SeatType, StartIndex, EndIndex)
struct AwardRow {
    // A score band with both ends included. finish picks the row by type and score.
    std::int64_t Id = 0, DinnerType = 0, BeginScore = 0, EndScore = 0;
    json::value MasterAward, GuestAward;
};
JSON_FIELDS(AwardRow, Id, DinnerType, BeginScore, EndScore, MasterAward, GuestAward)
struct DishRow {
    std::int64_t Id = 0, DinnerType = 0, DishType = 0, Point = 0;
};
JSON_FIELDS(DishRow, Id, DinnerType, DishType, Point)
struct StockRow {
    std::int64_t ItemId = 0, ConsumePoint = 0, WeightItem = 0;
};
JSON_FIELDS(StockRow, ItemId, ConsumePoint, WeightItem)
struct DiscountRow {
    std::int64_t DiscountType = 0, DiscountWeight = 0, DiscountNum = 0;
};
JSON_FIELDS(DiscountRow, DiscountType, DiscountWeight, DiscountNum)

std::int64_t num(const json::object& o, std::string_view key) {
    // An absent key reads as 0, which is why flags such as "Unseen" and "GuestCame" and counters
    // such as "Hosted" need no initial value.
    std::int64_t out = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

// Takes the role's whole feast state, not just the part that changed.
void save(const Call& call, const Role& role, const json::object& s) {
    call.store.setFeatureState(role.roleId, kFeature, s);
}

// Returns a reference into `o`, putting an empty object there when the key is absent or holds
// something else. Adding keys to `o` afterwards can move its elements and leave the reference
// dangling, so fetch it after such additions or copy the result.
json::object& objectIn(json::object& o, std::string_view key) {
    auto& v = o[key];
    if (!v.is_object()) v = json::object{};
    return v.as_object();
}
// The same for arrays, with the same limit on how long the reference holds.
json::array& arrayIn(json::object& o, std::string_view key) {
    auto& v = o[key];
    if (!v.is_array()) v = json::array{};
    return v.as_array();
}

// Declared ahead because state() calls it, while its body needs the seating helpers further down.
bool guestArrives(const Call& call, json::object& own);

// The start of nearly every handler here, and the place where time takes effect: no timer seats
// the scripted guest, the first request after her delay does. With a start at 1000, a request at
// 1059 changes nothing and one at 1060 or later seats her.
json::object state(const Call& call, const Role& role) {
    auto s = game::stateOf(call, role, kFeature);
    // Tests for the key, not for the value, so a role that has used its famous feast and stands at
    // 0 is not given another.
    if (!s.contains("FamousTimes")) s["FamousTimes"] = 1;
    // An arrival is saved at once because many callers only read and would otherwise lose it.
    if (auto* own = s.if_contains("Own"); own && own->is_object() && guestArrives(call, own->as_object()))
        save(call, role, s);
    return s;
}

// A type without a row gives nullopt, which running() takes as not running and host as a refusal.
std::optional<TypeRow> typeOf(const Call& call, std::int64_t type) {
    for (const auto& r : call.tables.read<TypeRow>("TcDinnerRefactorCfg"))
        if (r.DinnerType == type) return r;
    return std::nullopt;
}

/// The type's fixed seats and its last VIP seat.
std::pair<std::int64_t, std::int64_t> seatsOf(const Call& call, std::int64_t type) {
    // With an ordinary row of seats 1 to 10 and a VIP row of 11 to 15 the result is {10, 15}. host
    // opens the feast with the first number and openVip stops at the second. Without a VIP row
    // `last` stays 0 and the maximum makes both numbers equal, so no VIP seat can be opened.
    std::int64_t fixed = 0, last = 0;
    for (const auto& r : call.tables.read<SeatRow>("TcDinnerRefactorSeatCfg")) {
        if (r.DinnerType != type) continue;
        if (r.SeatType == 4)
            last = r.EndIndex;
        else
            fixed += r.EndIndex - r.StartIndex + 1;
    }
    return {fixed, std::max(fixed, last)};
}

std::int64_t deskOf(const Call& call, std::int64_t type, std::int64_t position) {
    for (const auto& r : call.tables.read<SeatRow>("TcDinnerRefactorSeatCfg"))
        if (r.DinnerType == type && position >= r.StartIndex && position <= r.EndIndex) return r.SeatType;
    // A position that no row covers counts as a VIP seat, so seatScripted passes over it.
    return 4;
}

// The end is excluded: a feast begun at 1000 that lasts 3600 seconds runs at 4599 and is over at
// 4600. An empty object, or a type gone from the table, is not running, and `type` is tested
// before it is dereferenced. Nothing is erased here, so a feast past its time stays in "Own" for
// finish to settle.
bool running(const Call& call, const json::object& feast) {
    const auto type = typeOf(call, num(feast, "DinnerWay"));
    return !feast.empty() && type && call.now < num(feast, "StartTime") + type->ContinuedSeconds;
}

// Compares stored positions only. Whether the position exists at all is for the caller to check.
bool seatTaken(const json::object& feast, std::int64_t position) {
    const auto* seats = feast.if_contains("SeatList");
    if (!seats || !seats->is_array()) return false;
    return std::any_of(seats->get_array().begin(), seats->get_array().end(),
                       [&](const json::value& s) { return num(s.as_object(), "Position") == position; });
}

/// Seats a guest at `position`, adding the score and a log line.
void seat(const Call& call, json::object& feast, json::object guest, std::int64_t position, std::int64_t points) {
    // The caller must have made sure that the seat is free and that `guest` holds "Rid" and
    // "Nickname", which the log line reads with at(). The fields that depend on the seat are
    // filled in here, on a copy of the caller's object. Nothing is saved.
    guest["Position"] = position;
    guest["DeskType"] = deskOf(call, num(feast, "DinnerWay"), position);
    guest["AttendTime"] = call.now;
    guest["EndDishesTime"] = 0;
    guest["DishesId"] = json::array{};
    arrayIn(feast, "SeatList").push_back(guest);
    // A feast without a score counts from 0: 300 and a guest worth 30 give 330.
    feast["Score"] = num(feast, "Score") + points;
    arrayIn(feast, "LogList")
        .push_back(json::object{{"RoleId", guest.at("Rid")},
                                {"IsRead", 1},
                                {"AttendTime", call.now},
                                {"Nickname", guest.at("Nickname")},
                                {"Position", position}});
}

/// The scripted guest comes to the role's running feast once, a minute after its start, to its first free ordinary
/// seat; true when she came now.
bool seatedAt(const json::object& feast, std::int64_t rid) {
    // Whether the player `rid` holds a seat, whichever it is. invite uses this to turn down a
    // second invitation, and invitationList to mark who has come.
    const auto* seats = feast.if_contains("SeatList");
    if (!seats || !seats->is_array()) return false;
    return std::any_of(seats->get_array().begin(), seats->get_array().end(),
                       [&](const json::value& s) { return num(s.as_object(), "Rid") == rid; });
}

/// Seats a scripted player at the first free ordinary seat of the role's feast; the host has not seen the guest
/// yet ("Unseen", the poll's "Dinner") until it opens its feast. False when no ordinary seat is free.
bool seatScripted(const Call& call, json::object& own, const social::ScriptedPlayer& who) {
    const std::int64_t type = num(own, "DinnerWay");
    // Goes up from position 1, so guests fill the lowest free seats first. Opening VIP seats
    // raises MaxSeat but makes no room for scripted guests, since deskOf must give 2.
    for (std::int64_t p = 1; p <= num(own, "MaxSeat"); ++p) {
        if (deskOf(call, type, p) != 2 || seatTaken(own, p)) continue;
        seat(
            call, own,
            json::object{
                {"Rid", who.rid}, {"ShowId", who.rid}, {"Nickname", who.nickname(call)}, {"Avatar", 1}, {"Lv", who.lv}},
            p, kGuestPoints);
        // Set only once a guest really sits, so a full feast does not light the poll. It stays
        // until open erases it.
        own["Unseen"] = 1;
        return true;
    }
    return false;
}

// Needs a running feast, no earlier arrival and the delay passed. "GuestCame" is set only after
// she is seated, so when the ordinary seats are full the next request tries again.
bool guestArrives(const Call& call, json::object& own) {
    if (!running(call, own) || num(own, "GuestCame") == 1 || call.now < num(own, "StartTime") + kGuestDelay)
        return false;
    const auto* who = scriptedPlayer(scriptedPlayers().front().rid);
    if (!who || !seatScripted(call, own, *who)) return false;
    own["GuestCame"] = 1;
    return true;
}

// Copies the keys the feast has and leaves out the others, so seats, logs and internal flags such
// as "GuestCame" do not go out with it.
json::object hostListOf(const json::object& feast) {
    json::object out;
    for (const char* key : {"ShowId", "NickName", "DinnerWay", "IsPublic", "IsOpenPush", "IsFamousFeast", "StartTime",
                            "Score", "MaxSeat"})
        if (const auto* v = feast.if_contains(key)) out[key] = *v;
    out["IsInviteVip"] = 0;
    return out;
}

/// The scripted host's feast as the role sees it: always running, with the role's seat when it holds one.
json::object scriptedFeast(const Call& call, const json::object& st) {
    // Built anew on each call and not stored. StartTime is always 600 seconds before the request,
    // so the feast does not age. All that lasts between requests is the role's seat under "Visit".
    const auto* host = scriptedPlayer(kScriptedHost);
    json::object feast{{"DinnerId", kScriptedFeast},
                       {"ShowId", kScriptedHost},
                       {"NickName", host ? host->nickname(call) : ""},
                       {"DinnerWay", 1},
                       {"IsPublic", 1},
                       {"IsOpenPush", 1},
                       {"IsFamousFeast", 0},
                       {"StartTime", call.now - 600},
                       {"Score", 300},
                       {"MaxSeat", 10},
                       {"SeatList", json::array{}},
                       {"LogList", json::array{}}};
    // Puts the saved seat back and adds its points: 300 without the role, 330 with it. takeSeat
    // reaches the same 330 through seat(), so the score does not jump between its answer and the
    // next view.
    if (const auto* visit = st.if_contains("Visit"); visit && visit->is_object()) {
        const auto& v = visit->as_object();
        arrayIn(feast, "SeatList").push_back(v);
        feast["Score"] = num(feast, "Score") + kGuestPoints;
    }
    return feast;
}

// Each field has a fallback, so a feast that lacks some keys still gives a full summary. The name
// is stored as "NickName" but sent as "Nickname".
json::object summaryOf(const json::object& feast, std::int64_t id) {
    return {{"DinnerId", id},
            {"Nickname", feast.contains("NickName") ? feast.at("NickName") : json::value("")},
            {"DinnerWay", feast.contains("DinnerWay") ? feast.at("DinnerWay") : json::value(0)},
            {"IsFamousFeast", feast.contains("IsFamousFeast") ? feast.at("IsFamousFeast") : json::value(0)},
            {"StartTime", feast.contains("StartTime") ? feast.at("StartTime") : json::value(0)},
            {"Score", feast.contains("Score") ? feast.at("Score") : json::value(0)}};
}

// 12450: the hall.
json::object hall(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto st = state(call, *role);
    // May add an empty "Own" to the local copy, which running() takes as no feast. The hall does
    // not save, so it is not kept.
    const auto& own = objectIn(st, "Own");
    json::array dinners;
    json::object self;
    // A running feast of the role appears twice, as SelfDinner and first in the list. Otherwise
    // SelfDinner is an empty object.
    if (running(call, own)) {
        self = summaryOf(own, num(own, "DinnerId"));
        dinners.push_back(self);
    }
    dinners.push_back(summaryOf(scriptedFeast(call, st), kScriptedFeast));
    return done({{"SelfDinner", self},
                 {"Dinners", std::move(dinners)},
                 {"IsFamous", 0},
                 {"FamousTimes", num(st, "FamousTimes")},
                 {"Famous", json::object{}},
                 {"FinishData", st.contains("Finish") ? st.at("Finish") : json::object{}}});
}

// 12451: hosts a feast of DinnerType for its cost.
json::object host(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto st = state(call, *role);
    if (running(call, objectIn(st, "Own")))
        return refused(call, "宴会尚未结束", "Your feast is still running.", "وليمتك ما زالت قائمة.");
    // There is only one "Finish" slot, and a new feast's end would overwrite the award still
    // waiting in it.
    if (st.contains("Finish"))
        return refused(call, "请先领取上次宴会的奖励", "Claim your last feast's award first.",
                       "استلم جائزة وليمتك الأخيرة أولًا.");
    const auto type = typeOf(call, call.number("DinnerType"));
    if (!type) return refused(call, "宴会类型不存在", "There is no such feast.", "لا توجد وليمة كهذه.");
    const bool famous = call.number("IsWiseKing") == 1;
    if (famous && num(st, "FamousTimes") < 1)
        return refused(call, "名宴次数不足", "No famous feast is left.", "لم تبق وليمة شهيرة.");
    json::array remain;
    // Payment comes after every check that can refuse, so a refused request costs nothing.
    if (!economy::pay(call, *role, type->ConsumeItem, remain))
        return refused(call, "道具不足", "You lack what the feast costs.", "لا تملك ما تكلّفه الوليمة.");
    // Role 42 with three feasts hosted gets 42 * 1000 + 3 + 1 = 42004. The counter goes up with
    // each feast, so a request that still carries the last feast's id does not match the new one.
    const std::int64_t id = role->roleId * 1000 + num(st, "Hosted") + 1;
    st["Hosted"] = num(st, "Hosted") + 1;
    if (famous) st["FamousTimes"] = num(st, "FamousTimes") - 1;
    // The names come from the role record, with the role's id and name as fallbacks, and are
    // stored with the feast, so they stay as they were at its start.
    const auto record = game::roleRecord(call, *role);
    const auto& base = record.at("RoleBase").as_object();
    st["Own"] = json::object{{"DinnerId", id},
                             {"ShowId", base.contains("ShowId") ? base.at("ShowId") : json::value(role->roleId)},
                             {"NickName", base.contains("Nickname") ? base.at("Nickname") : json::value(role->name)},
                             {"DinnerWay", type->DinnerType},
                             {"IsPublic", call.number("IsPublic") == 1 ? 1 : 0},
                             {"IsOpenPush", call.number("IsPublic") == 1 ? 1 : 0},
                             {"IsFamousFeast", famous ? 1 : 0},
                             {"StartTime", call.now},
                             {"Score", 0},
                             {"MaxSeat", seatsOf(call, type->DinnerType).first},
                             {"SeatList", json::array{}},
                             {"LogList", json::array{}}};
    save(call, *role, st);
    return done({{"DinnerId", id}, {"RemainList", std::move(remain)}});
}

/// The feast of an id as the role sees it; an empty record for one that is not running.
json::object feastById(const Call& call, const json::object& st, std::int64_t id) {
    // Returns copies in both cases. A handler that wants to change the feast has to go through the
    // state itself, as open does for "Unseen".
    if (id == kScriptedFeast) return scriptedFeast(call, st);
    const auto* own = st.if_contains("Own");
    if (own && own->is_object() && num(own->as_object(), "DinnerId") == id && running(call, own->as_object()))
        return own->as_object();
    return {};
}

// 12457: opens a feast; Status 2 when it is over.
json::object open(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto st = state(call, *role);
    const auto feast = feastById(call, st, call.number("DinnerId"));
    // Taken before the test for an ended feast, so the client also gets a waiting award along with
    // Status 2.
    json::object finish = st.contains("Finish") ? st.at("Finish").as_object() : json::object{};
    if (feast.empty()) return done({{"Status", 2}, {"FinishData", finish}});
    // The id is compared so that opening the scripted host's feast does not mark the role's own
    // guests as seen.
    if (auto* own = st.if_contains("Own"); own && own->is_object() && num(own->as_object(), "Unseen") == 1 &&
                                           num(own->as_object(), "DinnerId") == call.number("DinnerId")) {
        own->as_object().erase("Unseen");
        save(call, *role, st);
    }
    return done({{"Status", 0},
                 {"HostList", hostListOf(feast)},
                 {"SeatList", feast.at("SeatList")},
                 {"LogList", feast.at("LogList")},
                 {"InviteStatus", 0},
                 {"FinishData", finish}});
}

// 12455: ends the role's own feast: its grade's award waits in "Finish", its score joins the points.
json::object finish(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto st = state(call, *role);
    // A copy on purpose: "Finish" is added to the same object below and "Own" is erased from it,
    // and either would break a reference. running() is not asked, because a feast past its time
    // must still be settled.
    const auto own = objectIn(st, "Own");
    if (own.empty() || num(own, "DinnerId") != call.number("DinnerId"))
        return refused(call, "宴会不存在", "There is no such feast.", "لا توجد وليمة كهذه.");
    const std::int64_t type = num(own, "DinnerWay"), score = num(own, "Score");
    json::value award = json::array{};
    std::int64_t grade = 0;
    // Both ends of a band count, and if bands overlap the last matching row wins. A score outside
    // every band leaves an empty award and grade 0.
    for (const auto& r : call.tables.read<AwardRow>("TcDinnerRefactorFinishAward"))
        if (r.DinnerType == type && score >= r.BeginScore && score <= r.EndScore) {
            award = r.MasterAward;
            // The grade is the row's Id, less 5 for type 2: row 7 of type 2 is grade 2, while row
            // 2 of type 1 is grade 2 as it stands.
            grade = r.Id - (type == 2 ? 5 : 0);
        }
    const auto seated = own.at("SeatList").as_array().size();
    st["Finish"] = json::object{{"DinnerId", own.at("DinnerId")},
                                {"DinnerWay", type},
                                {"Score", score},
                                {"Grade", grade},
                                {"GuestNum", seated},
                                {"HostShowId", own.at("ShowId")},
                                {"MasterAward", award}};
    // The feast leaves "Own", its result enters "Finish" and the points rise in a single save, so
    // repeating the request finds no feast and adds no points.
    st.erase("Own");
    auto& store = objectIn(st, kStore);
    // The score becomes spending points one for one: 200 points and a feast of 430 give 630.
    store["DinnerPoint"] = num(store, "DinnerPoint") + score;
    save(call, *role, st);
    return done({{"FinishData", st.at("Finish")}});
}

// 12462: the host's award of its finished feast, once.
json::object claim(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto st = state(call, *role);
    const auto* f = st.if_contains("Finish");
    // Matching the id ties the claim to the feast that the client shows, so a late request for
    // another feast is refused.
    if (!f || !f->is_object() || num(f->as_object(), "DinnerId") != call.number("DinnerId"))
        return refused(call, "没有可领取的奖励", "There is no award to claim.", "لا جائزة للاستلام.");
    json::array remain;
    std::vector<economy::Award> awards;
    // Each entry is an array of item id and count. Entries with fewer than two elements, or that
    // are not arrays, are passed over.
    if (const auto* list = f->as_object().if_contains("MasterAward"); list && list->is_array())
        for (const auto& a : list->as_array())
            if (const auto* p = a.if_array(); p && p->size() >= 2)
                awards.push_back(
                    {.itemId = p->at(0).to_number<std::int64_t>(), .num = p->at(1).to_number<std::int64_t>()});
    economy::grant(call, *role, awards, remain);
    // Erased only now because `f` points into this entry. Its absence is what refuses a second
    // claim and lets host start again.
    st.erase("Finish");
    save(call, *role, st);
    return done({{"Status", 0}, {"RemainList", std::move(remain)}});
}

// 12461: opens VIP seats of the role's feast, 50 gold each.
json::object openVip(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto st = state(call, *role);
    auto& own = objectIn(st, "Own");
    const std::int64_t n = call.number("OpenNum");
    if (!running(call, own) || num(own, "DinnerId") != call.number("DinnerId"))
        return refused(call, "宴会不存在", "There is no such feast.", "لا توجد وليمة كهذه.");
    // With 10 seats open and the last VIP seat at 15, five more are accepted and six give Status
    // 1. A count below 1 is turned away too, as it would make the price zero or negative.
    if (n < 1 || num(own, "MaxSeat") + n > seatsOf(call, num(own, "DinnerWay")).second) return done({{"Status", 1}});
    json::array remain;
    // The gold is taken before the seats and the score change, so a role short of gold gets Status
    // 2 and an unchanged feast.
    if (!economy::spend(call, *role, 1, kVipSeatGold * n, remain)) return done({{"Status", 2}});
    own["MaxSeat"] = num(own, "MaxSeat") + n;
    own["Score"] = num(own, "Score") + kVipSeatScore * n;
    save(call, *role, st);
    return done({{"Status", 0}, {"RemainList", std::move(remain)}});
}

// 12456: takes a seat {DinnerId, Position} at another's feast.
json::object takeSeat(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto st = state(call, *role);
    if (call.number("DinnerId") != kScriptedFeast)
        return refused(call, "不能入座自己的宴会", "You cannot sit here.", "لا يمكنك الجلوس هنا.");
    auto feast = scriptedFeast(call, st);
    const std::int64_t position = call.number("Position");
    // "Visit" holds a single seat. The feast built above already includes it, so the answer shows
    // the client where the role sits.
    if (st.contains("Visit"))
        return done({{"Status", 1}, {"SeatList", feast.at("SeatList")}, {"LogList", feast.at("LogList")}});
    if (position < 1 || position > num(feast, "MaxSeat") || seatTaken(feast, position)) return done({{"Status", 2}});
    json::object guest{{"Rid", role->roleId}, {"Nickname", role->name}, {"Avatar", 1}};
    seat(call, feast, guest, position, kGuestPoints);
    // seat() stored its own copy of the guest and set EndDishesTime to 0, so the time is set on
    // the entry in the list. That finished entry is kept as "Visit", which scriptedFeast puts back
    // on later requests.
    auto& mine = arrayIn(feast, "SeatList").back().as_object();
    mine["EndDishesTime"] = call.now + 600;
    st["Visit"] = mine;
    save(call, *role, st);
    json::array remain;
    // The "Reward" in the answer repeats this item and count by hand, so the two must be changed
    // together.
    economy::grant(call, *role, {{.itemId = 525, .num = 1}}, remain);
    return done({{"Status", 0},
                 {"SeatList", feast.at("SeatList")},
                 {"LogList", feast.at("LogList")},
                 {"Score", feast.at("Score")},
                 {"Reward", json::array{json::array{525, 1}}},
                 {"RemainList", std::move(remain)}});
}

// 12467: the role's dish choice at the feast it sits at.
json::object chooseDishes(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto st = state(call, *role);
    auto* visit = st.if_contains("Visit");
    if (call.number("DinnerId") != kScriptedFeast || !visit || !visit->is_object()) return done({{"Status", 1}});
    auto& v = visit->as_object();
    // seat() leaves DishesId empty, so a filled list means the choice has been made and Status 2
    // refuses another.
    if (!v.at("DishesId").as_array().empty()) return done({{"Status", 2}});
    json::array chosen;
    const auto dishes = call.tables.read<DishRow>("TcDinnerRefactorDishCfg");
    // The request gives places, not dish ids: the place counts from 0 among the type 1 dishes of
    // that kind. If the main dishes are 101, 102 and 103 in table order, MainDish 1 picks 102. A
    // place past the end picks nothing.
    for (const auto& [kind, place] : {std::pair{1L, call.number("MainDish")}, std::pair{2L, call.number("Dessert")}}) {
        std::int64_t i = 0;
        for (const auto& d : dishes)
            if (d.DinnerType == 1 && d.DishType == kind && i++ == place) chosen.push_back(d.Id);
    }
    v["DishesId"] = chosen;
    save(call, *role, st);
    // Built after the choice is written, so the seat list in the answer already carries the
    // dishes.
    const auto feast = scriptedFeast(call, st);
    return done({{"Status", 0},
                 {"SeatList", feast.at("SeatList")},
                 {"LogList", feast.at("LogList")},
                 {"Score", feast.at("Score")},
                 {"FinishData", json::object{}}});
}

// The exchange store: six goods drawn in turn from the stock table, renewed every DinnerAuthRefreshTimeCd.
json::array stock(const Call& call, std::int64_t round) {
    // The stock follows from the round alone, with no chance in it. With ten goods, round 1 starts
    // at 6 and takes places 6, 7, 8, 9, 0 and 1, and round 2 starts at 12 % 10 = 2. With fewer
    // than six goods some repeat.
    const auto goods = call.tables.read<StockRow>("TcDinnerPointExchangeCfg");
    const auto discounts = call.tables.read<DiscountRow>("TcDinnerDiscountCfg");
    json::array out;
    // Leaves before the remainder below would divide by zero.
    if (goods.empty()) return out;
    for (std::int64_t i = 0; i < kStockSize; ++i) {
        const auto& g = goods[std::size_t((round * kStockSize + i) % std::int64_t(goods.size()))];
        // Every third good carries a discount, in turn through the discount table.
        const std::int64_t discount =
            i % 3 == 0 && !discounts.empty()
                ? discounts[std::size_t((round + i) % std::int64_t(discounts.size()))].DiscountNum
                : 10;
        // The row is item, sold flag, discount and price, and buy reads it by these places. The
        // discount is in tenths of the price, 10 being the full price, and the division rounds
        // down: 35 points at 7 cost 24.
        out.push_back(json::array{g.ItemId, 0, discount, g.ConsumePoint * discount / 10});
    }
    return out;
}

// Brings the store up to date whenever it is used, as nothing renews it in the background. The
// change is made in `st`, and the caller has to save it. If a refusal drops it, the next request
// in the same slot works out the same round again.
json::object& storeOf(const Call& call, json::object& st, const char* key) {
    auto& store = objectIn(st, key);
    const std::int64_t cd = call.tables.constant("DinnerAuthRefreshTimeCd").to_number<std::int64_t>();
    // The start of the current period: with a period of 21600 and a time of 100000 the slot is
    // 86400. However many periods have passed since the last visit, the round moves on by one.
    const std::int64_t slot = cd > 0 ? call.now - call.now % cd : call.now;
    if (num(store, "AutoAt") != slot || !store.contains("ItemList")) {
        store["AutoAt"] = slot;
        store["Round"] = num(store, "Round") + 1;
        store["ItemList"] = stock(call, num(store, "Round"));
        store["LastAuthRefreshTime"] = economy::serverDateText(slot);
        // The day's gold renewals are set back only along with an automatic renewal, the first one
        // that falls on another server day than "UsedDay".
        if (economy::serverDayOfText(std::string(store.contains("UsedDay") ? store.at("UsedDay").as_string() : "")) !=
            economy::serverDay(call.now)) {
            store["GoldRefreshNum"] = 0;
            store["UsedDay"] = economy::serverDateText(call.now);
        }
    }
    return store;
}

// Expects a store that storeOf has prepared, since at() throws when the list or its time is
// absent.
json::object storeAnswer(const json::object& store) {
    return {{"DinnerPoint", num(store, "DinnerPoint")},
            {"GoldRefreshNum", num(store, "GoldRefreshNum")},
            {"LastAuthRefreshTime", store.at("LastAuthRefreshTime")},
            {"ItemList", store.at("ItemList")}};
}

// 12464 (12402 for the older feast): the store.
json::object storeList(Call& call, const char* key) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto st = state(call, *role);
    auto answer = storeAnswer(storeOf(call, st, key));
    // Listing writes as well, which keeps the renewal that storeOf may have made.
    save(call, *role, st);
    return done(std::move(answer));
}

// 12465 (12408): a gold renewal, 10 gold per renewal used and one more, 100 for the last.
json::object renew(Call& call, const char* key) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto st = state(call, *role);
    auto& store = storeOf(call, st, key);
    const std::int64_t allowed = call.tables.constant("DinnerGoldRefreshNum").to_number<std::int64_t>();
    const std::int64_t used = num(store, "GoldRefreshNum"), left = allowed - used;
    if (left < 1) return refused(call, "今日刷新次数已用完", "No renewal is left today.", "لم يبق تجديد اليوم.");
    // With five renewals allowed, the costs are 10, 20, 30, 40 and then 100 for the last. If only
    // one is allowed, it costs 100.
    const std::int64_t cost = left > 1 ? 10 * (used + 1) : 100;
    json::array remain;
    if (!economy::spend(call, *role, 1, cost, remain))
        return refused(call, "元宝不足", "Not enough gold.", "لا يكفي الذهب.");
    store["GoldRefreshNum"] = used + 1;
    // "AutoAt" is left alone, so the bought stock lasts until the next automatic renewal. The new
    // list has fresh sold flags, so nothing in it counts as bought.
    store["Round"] = num(store, "Round") + 1;
    store["ItemList"] = stock(call, num(store, "Round"));
    save(call, *role, st);
    return done({{"ItemList", store.at("ItemList")}, {"RemainList", std::move(remain)}});
}

// 12466 (12409): buys the good at ItemIndex (from 0) once, for its price in points.
json::object buy(Call& call, const char* key) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto st = state(call, *role);
    auto& store = storeOf(call, st, key);
    auto& items = store.at("ItemList").as_array();
    // The default of -1 refuses a request without an index, where 0 would buy the first good.
    const std::int64_t index = call.number("ItemIndex", -1);
    if (index < 0 || index >= std::int64_t(items.size()))
        return refused(call, "商品不存在", "There is no such good.", "لا توجد سلعة كهذه.");
    auto& row = items[std::size_t(index)].as_array();
    if (row.at(1).to_number<std::int64_t>() != 0) return refused(call, "已售罄", "Sold out.", "نفدت الكمية.");
    const std::int64_t price = row.at(3).to_number<std::int64_t>();
    if (num(store, "DinnerPoint") < price)
        return refused(call, "宴会积分不足", "Not enough feast points.", "لا تكفي نقاط الولائم.");
    // `row` and `store` refer into `st`, so the sold mark and the new balance are both kept by the
    // one save below.
    row.at(1) = 1;
    store["DinnerPoint"] = num(store, "DinnerPoint") - price;
    json::array remain;
    economy::grant(call, *role, {{.itemId = row.at(0).to_number<std::int64_t>(), .num = 1}}, remain);
    const std::int64_t left = num(store, "DinnerPoint");
    save(call, *role, st);
    return done({{"RemainScore", left}, {"RemainList", std::move(remain)}});
}

// 12820: the players the role may invite: the scripted players.
json::object invitationList(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto st = state(call, *role);
    const auto* own = st.if_contains("Own");
    // Without a feast the guest list is looked up in an empty object, so every player shows as not
    // yet invited.
    const json::object feast = own && own->is_object() ? own->as_object() : json::object{};
    json::array list;
    for (const auto& p : scriptedPlayers())
        list.push_back(json::object{{"RoleId", p.rid},
                                    {"Nickname", p.nickname(call)},
                                    {"Lv", p.lv},
                                    {"IsInvite", seatedAt(feast, p.rid) ? 1 : 0}});
    return done({{"FriendList", std::move(list)}});
}

// 12821: an invitation to the role's running feast; the scripted players accept at once and take a seat. Status 1
// when the player sits there already, 2 when no ordinary seat is free.
json::object invite(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto* who = scriptedPlayer(call.number("IRoleId"));
    if (!who) return refused(call, "玩家不存在", "There is no such player.", "لا يوجد لاعب كهذا.");
    auto st = state(call, *role);
    auto& own = objectIn(st, "Own");
    if (!running(call, own) || num(own, "DinnerId") != call.number("InviteId"))
        return refused(call, "宴会不存在", "There is no such feast.", "لا توجد وليمة كهذه.");
    // Has to come before seatScripted, which looks only for a free seat and would seat the same
    // player again.
    if (seatedAt(own, who->rid)) return done({{"Status", 1}});
    if (!seatScripted(call, own, *who)) return done({{"Status", 2}});
    save(call, *role, st);
    return done({{"Status", 0}});
}

/// The feasts of the famous-feast view: the role's own when it is famous and running.
json::object famousOwn(const Call& call, const json::object& st) {
    // Gives an empty object unless the feast exists, is running and is famous. The null test has
    // to stay first, as the others dereference `own`.
    const auto* own = st.if_contains("Own");
    if (!own || !own->is_object() || !running(call, own->as_object()) || num(own->as_object(), "IsFamousFeast") != 1)
        return {};
    return summaryOf(own->as_object(), num(own->as_object(), "DinnerId"));
}

// 12452: the famous feasts: the ones left to host, the role's own famous feast and the famous feasts running.
json::object famous(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto st = state(call, *role);
    const auto mine = famousOwn(call, st);
    json::array list;
    if (!mine.empty()) list.push_back(mine);
    // The window covers the current server day: day 20000 gives 1728000000 to 1728086400.
    const std::int64_t day = economy::serverDay(call.now);
    return done({{"Famous", json::object{{"FamousTimes", num(st, "FamousTimes")}}},
                 {"SelfFeast", mine},
                 {"FamousFeastList", std::move(list)},
                 {"TimeData", json::object{{"StartTime", day * 86400}, {"EndTime", day * 86400 + 86400}}}});
}

// 12453: the role's own famous feast again.
json::object famousOwnAgain(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    return done({{"SelfFeast", famousOwn(call, state(call, *role))}});
}

// 12458: a player by ShowId: a scripted player, or the role itself.
json::object lookUp(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto* who = scriptedPlayer(call.number("ShowId"));
    if (!who) return refused(call, "玩家不存在", "There is no such player.", "لا يوجد لاعب كهذا.");
    return done({{"RoleId", who->rid}, {"ShowId", who->rid}, {"Nickname", who->nickname(call)}, {"Lv", who->lv}});
}

// 12459: announces the role's running feast to its alliance and to the whole server; each once a feast.
json::object announce(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto st = state(call, *role);
    auto& own = objectIn(st, "Own");
    if (!running(call, own) || num(own, "DinnerId") != call.number("DinnerId"))
        return refused(call, "宴会不存在", "There is no such feast.", "لا توجد وليمة كهذه.");
    // Each channel has its own flag. A request for both still succeeds if one of them is new, and
    // Status 1 means that nothing new was asked for. The flags are part of "Own", so the next
    // feast starts without them.
    bool fresh = false;
    for (const char* key : {"IsUnionPush", "IsServerPush"})
        if (call.number(key) == 1 && num(own, key) != 1) {
            own[key] = 1;
            fresh = true;
        }
    if (!fresh) return done({{"Status", 1}});
    own["IsOpenPush"] = 1;
    save(call, *role, st);
    return done({{"Status", 0}});
}

// 12460: the role's own feast view.
json::object ownView(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto st = state(call, *role);
    const auto* own = st.if_contains("Own");
    // Also guards the pointer: `own` is dereferenced in the answer only when `on` is true.
    const bool on = own && own->is_object() && running(call, own->as_object());
    return done({{"SelfDinner", on ? summaryOf(own->as_object(), num(own->as_object(), "DinnerId")) : json::object{}}});
}

// 12463: a feast's summary by id; Status 2 when it is not running.
json::object feastSummary(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto st = state(call, *role);
    const auto id = call.number("DinnerId");
    // An unknown id and a feast that has ended both come back empty, so both give Status 2.
    const auto feast = feastById(call, st, id);
    if (feast.empty()) return done({{"Status", 2}});
    return done({{"Status", 0}, {"Dinner", summaryOf(feast, id)}});
}

// The poll goes through state(), so the poll that finds the guest's delay over seats her and
// lights "Dinner" in the same answer.
void pollKeys(Call& call, const Role& role, json::object& keys) {
    const auto st = state(call, role);
    const auto* own = st.if_contains("Own");
    // A flag: the client counts any present value but false as lit, 0 included.
    keys["Dinner"] = own && own->is_object() && num(own->as_object(), "Unseen") == 1;
}

void redPoints(Call& call, const Role& role, json::object& points) {
    const auto st = state(call, role);
    // Lit exactly while a finished feast's result is kept, which is also while host refuses a new
    // feast.
    if (st.contains("Finish")) points["DinnerSelf"] = 1;
}

}  // namespace

void feast(Registry& registry) {
    registry.redPoints("feast", redPoints);
    registry.pollShare("feast", pollKeys);
    registry.action(game::kService, "12452", famous);
    registry.action(game::kService, "12453", famousOwnAgain);
    registry.action(game::kService, "12458", lookUp);
    registry.action(game::kService, "12459", announce);
    registry.action(game::kService, "12460", ownView);
    registry.action(game::kService, "12463", feastSummary);
    registry.action(game::kService, "12450", hall);
    registry.action(game::kService, "12451", host);
    registry.action(game::kService, "12455", finish);
    registry.action(game::kService, "12456", takeSeat);
    registry.action(game::kService, "12457", open);
    registry.action(game::kService, "12461", openVip);
    registry.action(game::kService, "12462", claim);
    // The lambdas fix which store a request works on: three handlers serve both stores, and the
    // key alone tells them apart.
    registry.action(game::kService, "12464", [](Call& c) { return storeList(c, kStore); });
    registry.action(game::kService, "12465", [](Call& c) { return renew(c, kStore); });
    registry.action(game::kService, "12466", [](Call& c) { return buy(c, kStore); });
    registry.action(game::kService, "12402", [](Call& c) { return storeList(c, kOldStore); });
    registry.action(game::kService, "12408", [](Call& c) { return renew(c, kOldStore); });
    registry.action(game::kService, "12409", [](Call& c) { return buy(c, kOldStore); });
    registry.action(game::kService, "12467", chooseDishes);
    registry.action(game::kService, "12820", invitationList);
    registry.action(game::kService, "12821", invite);
}

}  // namespace ost::standin::actions
