// The older feast. A role's older feast lives in the feature state "feastOld": its own feast ("Own": the type, start
// and the guests), the seat it took at the scripted host's feast ("Visit"), and the feasts it attended on its last
// server day ("AttendDay", "Attended"). Its exchange store is the feast's, kept apart as "OldStore".
//
// Guests come to the role's feast a minute after it begins while the host is away: a guest with an invitation, one
// with silver and a troublemaker. A feast lasts a day; when it is over its points join the store's. The hall also
// lists the scripted host's feast, where the role may take a free seat by one of the ways of attending.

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

constexpr const char* kFeature = "feastOld";
constexpr std::int64_t kScriptedFeast = 2;  // the scripted host's feast
constexpr std::int64_t kScriptedHost = 880002;
constexpr std::int64_t kGuestDelay = 60;  // seconds after the start at which the away guests come
constexpr std::int64_t kLasts = 86400;    // a feast's length in seconds
/// The guests that come while the host is away: who, their way of attending and their seat.
struct AwayGuest {
    std::int64_t rid, way, seat;
};
constexpr AwayGuest kAwayGuests[] = {{880001, 3, 1}, {880003, 1, 2}, {880002, 4, 3}};

struct TypeRow {
    std::int64_t DinnerType = 0, HavingDinnerNum = 0;
    std::vector<std::vector<std::int64_t>> ConsumeItem;
};
JSON_FIELDS(TypeRow, DinnerType, HavingDinnerNum, ConsumeItem)
struct WayRow {
    std::int64_t AttendDinnerType = 0, AddScore = 0, AddPoint = 0;
    std::vector<std::vector<std::int64_t>> ItemCost;
};
JSON_FIELDS(WayRow, AttendDinnerType, AddScore, AddPoint, ItemCost)

std::int64_t num(const json::object& o, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}
json::array& arrayIn(json::object& o, std::string_view key) {
    auto& v = o[key];
    if (!v.is_array()) v = json::array{};
    return v.as_array();
}

void save(const Call& call, const Role& role, const json::object& s) {
    call.store.setFeatureState(role.roleId, kFeature, s);
}

std::optional<TypeRow> typeOf(const Call& call, std::int64_t type) {
    for (const auto& r : call.tables.read<TypeRow>("TcDinnerCfg"))
        if (r.DinnerType == type) return r;
    return std::nullopt;
}
std::optional<WayRow> wayOf(const Call& call, std::int64_t way) {
    for (const auto& r : call.tables.read<WayRow>("TcDinnerAttendCfg"))
        if (r.AttendDinnerType == way) return r;
    return std::nullopt;
}

json::object guestOf(const Call& call, std::int64_t rid, std::int64_t way, std::int64_t seat, std::int64_t offLine) {
    const auto* who = scriptedPlayer(rid);
    return {{"HavingDinnerWay", way}, {"OffLine", offLine}, {"GuestNickname", who ? who->nickname(call) : ""},
            {"ShowId", rid},          {"Seat", seat},       {"Lv", who ? who->lv : 1}};
}

/// The role's public number and name, as its record has them.
std::pair<json::value, json::value> identity(const Call& call, const Role& role) {
    const auto record = game::roleRecord(call, role);
    const auto& base = record.at("RoleBase").as_object();
    return {base.contains("ShowId") ? base.at("ShowId") : json::value(role.roleId),
            base.contains("Nickname") ? base.at("Nickname") : json::value(role.name)};
}

bool finished(const Call& call, const json::object& own) { return call.now >= num(own, "StartTime") + kLasts; }

/// The feast's points, as the attendance table reckons them.
std::int64_t pointsOf(const Call& call, const json::object& feast) {
    std::int64_t points = 0;
    if (const auto* g = feast.if_contains("Guests"); g && g->is_array())
        for (const auto& e : g->as_array())
            if (const auto way = wayOf(call, num(e.as_object(), "HavingDinnerWay"))) points += way->AddPoint;
    return points;
}

/// Brings the role's own feast up to now: the away guests come once; a feast over pays its points into the store
/// once. True when the state changed.
bool catchUp(const Call& call, json::object& st, json::object& feastState) {
    auto* ownValue = st.if_contains("Own");
    if (!ownValue || !ownValue->is_object()) return false;
    auto& own = ownValue->as_object();
    bool changed = false;
    if (num(own, "GuestsCame") == 0 && call.now >= num(own, "StartTime") + kGuestDelay) {
        const auto type = typeOf(call, num(own, "DinnerType"));
        for (const auto& g : kAwayGuests)
            if (type && g.seat <= type->HavingDinnerNum)
                arrayIn(own, "Guests").push_back(guestOf(call, g.rid, g.way, g.seat, 0));
        own["GuestsCame"] = 1;
        changed = true;
    }
    if (finished(call, own) && num(own, "Paid") == 0) {
        auto& store = feastState["OldStore"];
        if (!store.is_object()) store = json::object{};
        store.as_object()["DinnerPoint"] = num(store.as_object(), "DinnerPoint") + pointsOf(call, own);
        own["Paid"] = 1;
        changed = true;
    }
    return changed;
}

json::object state(const Call& call, const Role& role) {
    auto st = game::stateOf(call, role, kFeature);
    auto feastState = game::stateOf(call, role, "feast");
    if (catchUp(call, st, feastState)) {
        save(call, role, st);
        call.store.setFeatureState(role.roleId, "feast", feastState);
    }
    return st;
}

std::int64_t attendedToday(const Call& call, const json::object& st) {
    return num(st, "AttendDay") == economy::serverDay(call.now) ? num(st, "Attended") : 0;
}

/// The scripted host's feast as the role sees it: running since ten minutes ago, with one guest and the role's seat.
json::object scriptedFeast(const Call& call, const json::object& st) {
    const auto* host = scriptedPlayer(kScriptedHost);
    json::array guests{guestOf(call, 880003, 1, 1, 1)};
    if (const auto* v = st.if_contains("Visit"); v && v->is_object()) guests.push_back(*v);
    return {{"DinnerId", kScriptedFeast},
            {"DinnerType", 1},
            {"Nickname", host ? host->nickname(call) : ""},
            {"ShowId", kScriptedHost},
            {"StartTime", call.now - 600},
            {"Guests", std::move(guests)},
            {"MasterInfo", json::object{{"Lv", host ? host->lv : 1}, {"Avatar", 1}, {"Sex", 1}}}};
}

/// The answer of a feast: its guests, host and state, with the role's seat.
json::object feastAnswer(const Call& call, const Role& role, const json::object& feast) {
    std::int64_t seat = 0, showId = 0;
    jsondetail::readInteger(identity(call, role).first, showId);
    const auto guests = feast.contains("Guests") ? feast.at("Guests").as_array() : json::array{};
    for (const auto& g : guests)
        if (num(g.as_object(), "ShowId") == showId) seat = num(g.as_object(), "Seat");
    return {{"DinnerList", guests},
            {"Nickname", feast.at("Nickname")},
            {"ShowId", feast.at("ShowId")},
            {"StartTime", economy::serverDateText(num(feast, "StartTime"))},
            {"IsFinish", finished(call, feast) ? 1 : 0},
            {"MasterInfo", feast.contains("MasterInfo") ? feast.at("MasterInfo") : json::object{}},
            {"Seat", seat}};
}

json::object ownSummary(const json::object& own) {
    return {{"Nickname", own.at("Nickname")},
            {"IsAlliance", 1},
            {"DinnerWay", own.at("DinnerType")},
            {"DinnerId", own.at("DinnerId")},
            {"ShowId", own.at("ShowId")}};
}

// 12400: the hall.
json::object hall(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto st = state(call, *role);
    json::array self, dinners;
    if (const auto* own = st.if_contains("Own"); own && own->is_object() && !finished(call, own->as_object())) {
        self.push_back(ownSummary(own->as_object()));
        dinners.push_back(self.back());
    }
    const auto other = scriptedFeast(call, st);
    dinners.push_back(json::object{
        {"DinnerId", kScriptedFeast}, {"Nickname", other.at("Nickname")}, {"DinnerWay", 1}, {"ShowId", kScriptedHost}});
    return done({{"HavingDinnerNum", attendedToday(call, st)},
                 {"Dinners", std::move(dinners)},
                 {"SelfDinner", std::move(self)},
                 {"OldDinnerCloseTime", economy::serverDateText(call.now + 30 * kLasts)}});
}

// 12401: hosts a feast of DinnerType for its cost.
json::object host(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto st = state(call, *role);
    if (const auto* own = st.if_contains("Own"); own && own->is_object() && !finished(call, own->as_object()))
        return refused(call, "宴会尚未结束", "Your feast is still running.", "وليمتك ما زالت قائمة.");
    const auto type = typeOf(call, call.number("DinnerType"));
    if (!type) return refused(call, "宴会类型不存在", "There is no such feast.", "لا توجد وليمة كهذه.");
    json::array remain;
    if (!economy::pay(call, *role, type->ConsumeItem, remain))
        return refused(call, "道具不足", "You lack what the feast costs.", "لا تملك ما تكلّفه الوليمة.");
    const std::int64_t id = role->roleId * 1000 + num(st, "Hosted") + 1;
    st["Hosted"] = num(st, "Hosted") + 1;
    const auto [showId, nickname] = identity(call, *role);
    st["Own"] = json::object{{"DinnerId", id},   {"DinnerType", type->DinnerType}, {"Nickname", nickname},
                             {"ShowId", showId}, {"StartTime", call.now},          {"Guests", json::array{}}};
    save(call, *role, st);
    return done({{"DinnerId", id}, {"RemainList", std::move(remain)}});
}

/// The feast of an id as the role sees it; nullopt when there is none.
std::optional<json::object> feastById(const json::object& st, const Call& call, std::int64_t id) {
    if (id == kScriptedFeast) return scriptedFeast(call, st);
    const auto* own = st.if_contains("Own");
    if (own && own->is_object() && num(own->as_object(), "DinnerId") == id) return own->as_object();
    return std::nullopt;
}

// 12407: opens a feast.
json::object open(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto st = state(call, *role);
    const auto feast = feastById(st, call, call.number("DinnerId"));
    if (!feast) return refused(call, "宴会不存在", "There is no such feast.", "لا توجد وليمة كهذه.");
    return done(feastAnswer(call, *role, *feast));
}

// 12405: takes Seat at another's feast {DinnerId, Seat, AttendDinnerType}, for the way's cost.
json::object attend(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto st = state(call, *role);
    if (call.number("DinnerId") != kScriptedFeast)
        return refused(call, "不能入座这场宴会", "You cannot sit here.", "لا يمكنك الجلوس هنا.");
    const auto allowed = call.tables.constant("DinnerHavingNum").to_number<std::int64_t>();
    if (attendedToday(call, st) >= allowed)
        return refused(call, "今日赴宴次数已用完", "No visit is left today.", "لم تبق زيارة اليوم.");
    if (st.contains("Visit"))
        return refused(call, "你已在席上", "You already have a seat here.", "لك مقعد هنا بالفعل.");
    const auto way = wayOf(call, call.number("AttendDinnerType"));
    if (!way) return refused(call, "赴宴方式不存在", "There is no such way to attend.", "لا توجد طريقة حضور كهذه.");
    auto feast = scriptedFeast(call, st);
    const std::int64_t seat = call.number("Seat");
    const auto type = typeOf(call, num(feast, "DinnerType"));
    const auto& guests = feast.at("Guests").as_array();
    const bool taken = std::any_of(guests.begin(), guests.end(),
                                   [&](const json::value& g) { return num(g.as_object(), "Seat") == seat; });
    if (!type || seat < 1 || seat > type->HavingDinnerNum || taken)
        return refused(call, "座位已被占", "That seat is taken.", "هذا المقعد مشغول.");
    json::array remain;
    if (!economy::pay(call, *role, way->ItemCost, remain))
        return refused(call, "道具不足", "You lack what attending costs.", "لا تملك ما يكلّفه الحضور.");
    auto guest = guestOf(call, 0, way->AttendDinnerType, seat, 1);
    const auto [showId, nickname] = identity(call, *role);
    guest["ShowId"] = showId;
    guest["GuestNickname"] = nickname;
    st["Visit"] = guest;
    st["AttendDay"] = economy::serverDay(call.now);
    st["Attended"] = attendedToday(call, st) + 1;
    save(call, *role, st);
    auto answer = feastAnswer(call, *role, scriptedFeast(call, st));
    answer["RemainList"] = std::move(remain);
    return done(std::move(answer));
}

// 12404: a player by ShowId.
json::object lookUp(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto* who = scriptedPlayer(call.number("ShowId"));
    if (!who) return refused(call, "玩家不存在", "There is no such player.", "لا يوجد لاعب كهذا.");
    return done({{"ShowId", who->rid}, {"Nickname", who->nickname(call)}, {"Lv", who->lv}});
}

// 12403 and 12406: their meaning is the server's; they answer plainly.
json::object plainAnswer(Call& call) {
    if (!game::roleOf(call)) return economy::notLoggedIn(call);
    return done();
}

}  // namespace

void feastOld(Registry& registry) {
    registry.actions(game::kService, {{"12400", hall},
                                      {"12401", host},
                                      {"12403", plainAnswer},
                                      {"12404", lookUp},
                                      {"12405", attend},
                                      {"12406", plainAnswer},
                                      {"12407", open}});
}

}  // namespace ost::standin::actions
