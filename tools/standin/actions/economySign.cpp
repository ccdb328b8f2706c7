// Daily sign-in: once a server day, on a cycle of 21 days with four cumulative awards.

#include <algorithm>

#include "standin/actions/economy.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

constexpr std::int64_t kCycleDays = 21;
constexpr std::size_t kMaxRecords = 30;
constexpr std::int64_t kEverydayTypes[] = {9, 10};

// A missing key reads as 0, so callers need no separate check for it.
std::int64_t numberIn(const json::object& object, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = object.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

// Turns the running total of sign-ins into a day from 1 to 21. A plain remainder would make the
// last day of a cycle 0, so a positive multiple of 21 gives 21: 21 stays 21, 22 becomes 1 and 42
// becomes 21. Only a role with no sign-ins gets 0.
std::int64_t cycleDay(std::int64_t count) {
    const std::int64_t d = count % kCycleDays;
    return count > 0 && d == 0 ? kCycleDays : d;
}

/// The cumulative awards' days, in table order.
std::vector<std::int64_t> cumulativeDays(const Call& call) {
    std::vector<std::int64_t> out;
    for (const auto& row : call.tables.rows("TcSignInCumulativeRewards"))
        if (row.is_object()) out.push_back(numberIn(row.get_object(), "CumulativeDays"));
    return out;
}

// Builds the starting state when none is kept, with one unclaimed flag for each cumulative award.
// The new state is not stored here; signIn and claim save it once they change it, so looking at
// the screen writes nothing.
json::object signState(const Call& call, const Role& role) {
    auto state = game::stateOf(call, role, "sign");
    if (!state.contains("CheckInDay")) {
        json::array flags;
        for (std::size_t i = 0; i < cumulativeDays(call).size(); ++i) flags.push_back(0);
        state = {{"CheckInDay", 0},
                 {"CheckInReFreshTime", ""},
                 {"CumulativeList", std::move(flags)},
                 {"CheckInRecords", json::array{}},
                 {"CheckTypeId", kEverydayTypes[0]}};
    }
    return state;
}

// Compares server days rather than elapsed time, so a sign-in just before the day changes does not
// block one just after it.
bool signedToday(const Call& call, const json::object& state) {
    std::string last;
    if (const auto* v = state.if_contains("CheckInReFreshTime")) jsondetail::readString(*v, last);
    return economy::serverDayOfText(last) == economy::serverDay(call.now);
}

// The keys are read with at(), which throws on a missing one, so pass a state that came from
// signState.
json::object checkInfo(const json::object& state) {
    json::object out;
    for (const char* key : {"CheckInReFreshTime", "CheckInDay", "CumulativeList", "CheckInRecords", "CheckTypeId"})
        out[key] = state.at(key);
    return out;
}

// 11501
json::object fetch(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    return done({{"CheckInfo", checkInfo(signState(call, *role))}});
}

/// The daily award of the n-th sign-in.
std::vector<economy::Award> dailyAward(const Call& call, std::int64_t count) {
    const auto& rows = call.tables.rows("TcCheckInAward");
    // An empty table gives no award, and leaving here also keeps the remainder below from dividing
    // by zero.
    if (rows.empty()) return {};
    // The count starts at 1 and rows at 0, hence the subtraction. The table repeats by its own
    // length, not by the 21-day cycle: with 30 rows, sign-in 31 takes row 0 again.
    const auto& row = rows[std::size_t((count - 1) % std::int64_t(rows.size()))];
    return row.is_object() && row.get_object().contains("AwardList")
               ? economy::awardsOf(row.get_object().at("AwardList"))
               : std::vector<economy::Award>{};
}

// 11502: signs in for today.
json::object signIn(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto state = signState(call, *role);
    if (signedToday(call, state)) return refused(call, "今日已签到", "You have signed in today.");
    // The stored count keeps growing across cycles; the day within the cycle is worked out from it
    // when needed.
    const std::int64_t count = numberIn(state, "CheckInDay") + 1;
    if (cycleDay(count) == 1) {  // a new cycle opens its cumulative awards afresh
        for (auto& flag : state["CumulativeList"].as_array()) flag = 0;
    }
    json::array remain;
    economy::grant(call, *role, dailyAward(call, count), remain);
    // The type alternates with the count: odd sign-ins give 10 and even ones 9, which fits the 9
    // of a role at count 0.
    const std::int64_t type = kEverydayTypes[count % 2];
    const json::object record{{"Day", count}, {"Time", economy::serverDateText(call.now)}};
    auto& records = state["CheckInRecords"].as_array();
    // The newest record goes in front, so cutting the list to its limit drops the oldest.
    records.insert(records.begin(), record);
    if (records.size() > kMaxRecords) records.resize(kMaxRecords);
    state["CheckInDay"] = count;
    // signedToday reads this time, so saving it is what refuses a second sign-in on the same day.
    state["CheckInReFreshTime"] = economy::serverDateText(call.now);
    state["CheckTypeId"] = type;
    call.store.setFeatureState(role->roleId, "sign", state);
    economy::countDone(call, *role, economy::kSignedIn);
    return done({{"CheckInDay", count},
                 {"CumulativeList", state["CumulativeList"]},
                 {"CheckTypeId", type},
                 {"CheckInRecord", json::array{record}},
                 {"RemainList", std::move(remain)}});
}

// 11507: claims the cumulative award of CumuDay days.
json::object claim(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto state = signState(call, *role);
    const auto days = cumulativeDays(call);
    const auto it = std::find(days.begin(), days.end(), call.number("CumuDay"));
    if (it == days.end()) return refused(call, "没有该奖励", "There is no such award.");
    // One position serves the day list, the claim flags and the table row below, so all three must
    // keep the same order.
    const auto index = std::size_t(it - days.begin());
    auto& flags = state["CumulativeList"].as_array();
    // An award with no flag in the stored state is refused like a claimed one.
    if (index >= flags.size() || fromJson<std::int64_t>(flags[index]) != 0)
        return refused(call, "奖励已领取", "This award has been claimed.");
    // The day within the cycle counts, not the total: at 25 sign-ins the role is on day 4, so an
    // award for 7 days is refused.
    if (cycleDay(numberIn(state, "CheckInDay")) < *it)
        return refused(call, "签到天数不足", "Sign in on more days first.");
    // The flags refer into the state, so this change is part of what is saved below.
    flags[index] = 1;
    json::array remain;
    const auto& row = call.tables.rows("TcSignInCumulativeRewards")[index].as_object();
    economy::grant(call, *role, economy::awardsOf(row.at("CumulativeRewards")), remain);
    call.store.setFeatureState(role->roleId, "sign", state);
    return done({{"CumulativeList", flags}, {"RemainList", std::move(remain)}});
}

void loginShare(Call& call, const Role& role, json::object& record) {
    const auto state = signState(call, role);
    for (const char* key : {"CheckInDay", "CheckInReFreshTime", "CumulativeList"}) record[key] = state.at(key);
}

// Lights the mark while today's sign-in is open or a reached cumulative award is unclaimed, by the
// same day and flag tests as claim.
void redPoints(Call& call, const Role& role, json::object& points) {
    const auto state = signState(call, role);
    bool open = !signedToday(call, state);
    const auto days = cumulativeDays(call);
    const auto& flags = state.at("CumulativeList").as_array();
    for (std::size_t i = 0; i < days.size() && i < flags.size(); ++i)
        open = open || (cycleDay(numberIn(state, "CheckInDay")) >= days[i] && fromJson<std::int64_t>(flags[i]) == 0);
    if (open) points["sign"] = 1;
}

}  // namespace

void economySign(Registry& registry) {
    registry.loginShare("economySign", loginShare);
    registry.redPoints("economySign", redPoints);
    registry.action(game::kService, "11501", fetch);
    registry.action(game::kService, "11502", signIn);
    registry.action(game::kService, "11507", claim);
}

}  // namespace ost::standin::actions
