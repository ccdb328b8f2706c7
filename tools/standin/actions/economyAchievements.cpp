// Achievements: each counts what the role has done in all, and its stages are claimed one after the other.

#include "standin/actions/court.hpp"
#include "standin/actions/economy.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

std::int64_t numberIn(const json::object& object, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = object.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

/// The progress of an achievement; those of features that this server does not play stay at 0.
std::int64_t progressOf(const Call& call, const Role& role, std::int64_t id) {
    const auto data = game::roleRecord(call, role).at("RoleData").as_object();
    switch (id) {
        case 1:
            return numberIn(data, "Lv");
        case 2:
            return numberIn(data, "Silver");
        case 3:
            return numberIn(data, "Food");
        case 4:
            return numberIn(data, "Soldier");
        case 5:
            return static_cast<std::int64_t>(court::courtOf(call, role).Counsellors.size());
        case 6:
            return static_cast<std::int64_t>(court::courtOf(call, role).Beauties.size());
        case 8:
            return economy::doneInAll(call, role, economy::kAffairSettled);
        case 24:
            return economy::doneInAll(call, role, economy::kTaskClaimed);
        default:
            return 0;
    }
}

std::int64_t claimedStage(const json::object& state, std::int64_t id) { return numberIn(state, std::to_string(id)); }

const json::object* stageRow(const Call& call, std::int64_t id, std::int64_t stage) {
    for (const auto& row : call.tables.rows("TcAchievementAward")) {
        const auto& r = row.as_object();
        if (numberIn(r, "AchievementId") == id && numberIn(r, "Stage") == stage) return &r;
    }
    return nullptr;
}

// 11201
json::object fetch(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto state = game::stateOf(call, *role, "achievement");
    json::array list;
    for (const auto& row : call.tables.rows("TcAchievementName")) {
        const std::int64_t id = numberIn(row.as_object(), "AchievementId");
        list.push_back(json::object{{"AchievementId", id},
                                    {"GetAwardStage", claimedStage(state, id)},
                                    {"CurrentNum", progressOf(call, *role, id)}});
    }
    return done({{"AchievementData", std::move(list)}});
}

// 11202: claims the next stage.
json::object claim(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const std::int64_t id = call.number("AchievementId"), stage = call.number("GetAwardStage");
    auto state = game::stateOf(call, *role, "achievement");
    const auto* row = stageRow(call, id, stage);
    if (!row || stage != claimedStage(state, id) + 1)
        return refused(call, "无法领取该阶段", "This stage cannot be claimed.");
    if (progressOf(call, *role, id) < numberIn(*row, "RequireNum"))
        return refused(call, "成就尚未达成", "This stage is not reached yet.");
    state[std::to_string(id)] = stage;
    call.store.setFeatureState(role->roleId, "achievement", state);
    json::array remain;
    economy::grant(call, *role, economy::awardsOf(row->at("AwardItem")), remain);
    return done({{"RemainList", std::move(remain)}});
}

void redPoints(Call& call, const Role& role, json::object& points) {
    const auto state = game::stateOf(call, role, "achievement");
    for (const auto& row : call.tables.rows("TcAchievementName")) {
        const std::int64_t id = numberIn(row.as_object(), "AchievementId");
        const auto* next = stageRow(call, id, claimedStage(state, id) + 1);
        if (next && progressOf(call, role, id) >= numberIn(*next, "RequireNum")) {
            points["achievement"] = 1;
            return;
        }
    }
}

}  // namespace

void economyAchievements(Registry& registry) {
    registry.redPoints("economyAchievements", redPoints);
    registry.action(game::kService, "11201", fetch);
    registry.action(game::kService, "11202", claim);
}

}  // namespace ost::standin::actions
