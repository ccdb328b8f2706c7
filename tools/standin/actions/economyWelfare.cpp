// The seven-day login welfare: each new server day of login in the first seven opens one more day's award, claimed
// in order (12601). No update prize waits on this server (17601).

#include "standin/actions/economy.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

constexpr std::int64_t kDays = 7;

std::int64_t numberIn(const json::object& object, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = object.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

// The login share runs on every login: a login on a new server day counts one more welfare day.
void loginShare(Call& call, const Role& role, json::object& record) {
    auto state = game::stateOf(call, role, "welfare");
    const std::int64_t today = economy::serverDay(call.now);
    if (!state.contains("Day") || (numberIn(state, "Day") != today && numberIn(state, "Days") < kDays)) {
        state["Days"] = numberIn(state, "Days") + 1;
        state["Day"] = today;
        if (!state.contains("Claimed")) state["Claimed"] = 0;
        call.store.setFeatureState(role.roleId, "welfare", state);
    }
    // `lwReceiveNum` counts the awards claimed; `LoginWelfare` is there only while a day's award waits.
    json::object extra{{"lwReceiveNum", numberIn(state, "Claimed")}};
    if (numberIn(state, "Claimed") < numberIn(state, "Days")) extra["LoginWelfare"] = numberIn(state, "Claimed");
    record["ExtraData"] = std::move(extra);
    record["UpdateVersionAward"] = 0;
}

void redPoints(Call& call, const Role& role, json::object& points) {
    const auto state = game::stateOf(call, role, "welfare");
    if (numberIn(state, "Claimed") < numberIn(state, "Days")) points["sevenLogin"] = 1;
}

// 12601: claims the next day's award.
json::object claim(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto state = game::stateOf(call, *role, "welfare");
    const std::int64_t day = numberIn(state, "Claimed") + 1;
    if (day > numberIn(state, "Days")) return refused(call, "今日福利已领取", "Today's welfare has been claimed.");
    json::array remain;
    for (const auto& row : call.tables.rows("TcLWelfareAwards")) {
        if (row.is_object() && numberIn(row.get_object(), "Day") == day)
            economy::grant(call, *role, economy::awardsOf(row.get_object().at("Award")), remain);
    }
    state["Claimed"] = day;
    call.store.setFeatureState(role->roleId, "welfare", state);
    return done({{"Day", day}, {"RemainList", std::move(remain)}});
}

json::object updatePrize(Call& call) {
    if (!game::roleOf(call)) return economy::notLoggedIn(call);
    return refused(call, "暂无更新奖励", "No update prize waits.");
}

}  // namespace

void economyWelfare(Registry& registry) {
    registry.loginShare("economyWelfare", loginShare);
    registry.redPoints("economyWelfare", redPoints);
    registry.action(game::kService, "12601", claim);
    registry.action(game::kService, "17601", updatePrize);
}

}  // namespace ost::standin::actions
