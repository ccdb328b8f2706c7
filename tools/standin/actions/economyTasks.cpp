// Daily tasks and activity points: tasks count what the role did today, a finished task is claimed once for its
// items and points, and the points open five boxes, each claimed once. Everything starts afresh each server day.

#include <algorithm>
#include <cmath>
#include <map>

#include "standin/actions/campaign.hpp"
#include "standin/actions/court.hpp"
#include "standin/actions/courtPower.hpp"
#include "standin/actions/economy.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

// What each task of the table counts today; the worship (8) counts the ranks worshipped. The alliance (14) is a
// feature that this server does not play, so its task stays at 0.
const std::map<std::int64_t, const char*>& taskKinds() {
    // Keys are TaskId values, values the names of the counters that progressOf passes to
    // economy::doneToday. A task of the table without an entry here still shows in the list, with
    // its progress fixed at 0.
    static const std::map<std::int64_t, const char*> kKinds{
        {1, court::kMinisterLevels},   {2, court::kLevySilver},      {3, court::kLevyFood},
        {4, court::kLevySoldiers},     {6, campaign::kPhasesFought}, {7, economy::kAffairSettled},
        {8, economy::kRankWorshipped}, {15, campaign::kBossStrikes},
    };
    return kKinds;
}

// A missing key reads as 0, so a state without "Activity" has no points and a row without a
// requirement asks for nothing.
std::int64_t numberIn(const json::object& object, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = object.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

// Whether `id` stands in the claimed list named `list` ("Tasks" or "Boxes"). A list that is absent
// or not an array counts as nothing claimed.
bool listed(const json::object& state, const char* list, std::int64_t id) {
    const auto* v = state.if_contains(list);
    if (!v || !v->is_array()) return false;
    return std::any_of(v->get_array().begin(), v->get_array().end(),
                       [id](const json::value& e) { return fromJson<std::int64_t>(e) == id; });
}

/// Today's state: the tasks and boxes claimed and the points.
json::object today(const Call& call, const Role& role) {
    // The daily reset happens here, on reading: a state of another server day is replaced by an
    // empty one in the returned copy only. It reaches the store when a claim saves it, so plain
    // reads write nothing. The test for "Tasks" catches a state that was never filled, and
    // claimTask counts on it when it takes "Tasks" as an array.
    auto state = game::stateOf(call, role, "dailyTask");
    if (numberIn(state, "Day") != economy::serverDay(call.now) || !state.contains("Tasks"))
        state = {
            {"Day", economy::serverDay(call.now)}, {"Tasks", json::array{}}, {"Boxes", json::array{}}, {"Activity", 0}};
    return state;
}

std::int64_t progressOf(const Call& call, const Role& role, std::int64_t taskId) {
    // A task outside taskKinds gives 0 rather than an error, so every row of the task table can be
    // asked for.
    const auto it = taskKinds().find(taskId);
    return it == taskKinds().end() ? 0 : economy::doneToday(call, role, it->second);
}

// Scans the table for the first row whose `key` equals `id`. Null means there is no such row, and
// both claims refuse on it before they touch the state.
const json::object* rowOf(const Call& call, const char* table, const char* key, std::int64_t id) {
    for (const auto& row : call.tables.rows(table))
        if (row.is_object() && numberIn(row.get_object(), key) == id) return &row.get_object();
    return nullptr;
}

// 11301
json::object fetch(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto state = today(call, *role);
    json::array tasks, boxes;
    // The answer is built from the table, not from the saved state, so tasks without progress are
    // sent as well, with CurrentNum 0.
    for (const auto& row : call.tables.rows("TcDailyTask")) {
        const std::int64_t id = numberIn(row.as_object(), "TaskId");
        tasks.push_back(json::object{{"TaskId", id},
                                     {"CurrentNum", progressOf(call, *role, id)},
                                     {"IsGetAward", listed(state, "Tasks", id) ? 1 : 0}});
    }
    for (const auto& row : call.tables.rows("TcActivityAward")) {
        const std::int64_t id = numberIn(row.as_object(), "ActivityAwardId");
        boxes.push_back(json::object{{"ActivityAwardId", id}, {"IsGetAward", listed(state, "Boxes", id) ? 1 : 0}});
    }
    return done({{"DailyTaskData", std::move(tasks)},
                 {"ActivityAwardData", std::move(boxes)},
                 {"RoleActivity", numberIn(state, "Activity")}});
}

// 11302: claims a finished task.
json::object claimTask(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const std::int64_t id = call.number("TaskId");
    const auto* row = rowOf(call, "TcDailyTask", "TaskId", id);
    if (!row) return refused(call, "没有该任务", "There is no such task.");
    auto state = today(call, *role);
    if (listed(state, "Tasks", id)) return refused(call, "奖励已领取", "This task has been claimed.");
    // With RequireNum 3, a count of 2 is refused and 3 or more passes. A task that nothing counts
    // stays at 0 and so passes only if its row requires nothing.
    if (progressOf(call, *role, id) < numberIn(*row, "RequireNum"))
        return refused(call, "任务尚未完成", "Finish the task first.");
    // The claim is marked and stored before the items are granted, so a grant that fails midway
    // cannot leave the task open to a second claim. Saving here also writes the day's fresh state
    // if today() has just reset it.
    state["Tasks"].as_array().push_back(id);
    // Points only add up over the day: 20 points and a task worth 10 make 30. The boxes compare
    // against this sum.
    state["Activity"] = numberIn(state, "Activity") + numberIn(*row, "AwardActivity");
    call.store.setFeatureState(role->roleId, "dailyTask", state);
    json::array remain;
    economy::grant(call, *role, economy::awardsOf(row->at("AwardItem")), remain);
    // The claim itself counts as something done today, under a counter apart from the "dailyTask"
    // state.
    economy::countDone(call, *role, economy::kTaskClaimed);
    return done({{"RoleActivity", state["Activity"]},
                 {"GainActivityItem", json::array{row->at("AwardItem")}},
                 {"RemainList", std::move(remain)}});
}

/// A box's items: silver, food and soldiers grow with the role's strength, the base plus the rate times the
/// ministers' second attribute, as the client shows them.
std::vector<economy::Award> boxAward(const Call& call, const Role& role, const json::object& row) {
    std::vector<economy::Award> out;
    const auto* groups = row.if_contains("AwardItem");
    if (!groups || !groups->is_array()) return out;
    // Index 1 is the second attribute. It is floored before the multiplication, so the amount
    // stays whole: with base 500, rate 2 and a total of 1234.9 it is 500 + 2 * 1234 = 2968.
    const auto strength = std::int64_t(std::floor(court::attributeTotals(call, court::courtOf(call, role))[1]));
    const std::int64_t resources = numberIn(row, "AwardBase") + numberIn(row, "AwardRate") * strength;
    // A box's AwardItem is an array of groups, each parsed on its own, whereas claimTask hands a
    // task's AwardItem to awardsOf whole.
    for (const auto& group : groups->get_array()) {
        for (const auto& a : economy::awardsOf(group)) {
            // Items 2 to 4 get the computed amount, and the count in their row is ignored. Any
            // other item keeps its own count.
            const bool resource = a.itemId >= 2 && a.itemId <= 4;
            out.push_back({a.itemId, resource ? resources : a.num});
        }
    }
    return out;
}

// 11303: claims an open box.
json::object claimBox(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const std::int64_t id = call.number("ActivityAwardId");
    const auto* row = rowOf(call, "TcActivityAward", "ActivityAwardId", id);
    if (!row) return refused(call, "没有该宝箱", "There is no such box.");
    auto state = today(call, *role);
    if (listed(state, "Boxes", id)) return refused(call, "宝箱已领取", "This box has been opened.");
    // Points are compared, not spent, so one total opens several boxes: 60 points are enough for
    // boxes that require 20, 40 and 60.
    if (numberIn(state, "Activity") < numberIn(*row, "RequireActivity"))
        return refused(call, "活跃度不足", "Not enough activity points.");
    // As in claimTask, the mark is stored before the grant, so a box cannot be opened twice.
    state["Boxes"].as_array().push_back(id);
    call.store.setFeatureState(role->roleId, "dailyTask", state);
    json::array remain;
    economy::grant(call, *role, boxAward(call, *role, *row), remain);
    return done({{"RemainList", std::move(remain)}});
}

// Lights "dailyTask" when a claim would succeed now, and otherwise leaves `points` untouched. The
// two conditions repeat the checks of claimTask and claimBox, so a change to those rules has to be
// made here too.
void redPoints(Call& call, const Role& role, json::object& points) {
    const auto state = today(call, role);
    bool open = false;
    for (const auto& row : call.tables.rows("TcDailyTask")) {
        const std::int64_t id = numberIn(row.as_object(), "TaskId");
        // Once one claim is found, the short circuit skips the remaining lookups, here and in the
        // loop over the boxes.
        open = open ||
               (!listed(state, "Tasks", id) && progressOf(call, role, id) >= numberIn(row.as_object(), "RequireNum"));
    }
    for (const auto& row : call.tables.rows("TcActivityAward")) {
        const std::int64_t id = numberIn(row.as_object(), "ActivityAwardId");
        open = open || (!listed(state, "Boxes", id) &&
                        numberIn(state, "Activity") >= numberIn(row.as_object(), "RequireActivity"));
    }
    if (open) points["dailyTask"] = 1;
}

}  // namespace

// The handlers have internal linkage, so the rest of the program reaches them only through what is
// registered here.
void economyTasks(Registry& registry) {
    registry.redPoints("economyTasks", redPoints);
    registry.action(game::kService, "11301", fetch);
    registry.action(game::kService, "11302", claimTask);
    registry.action(game::kService, "11303", claimBox);
}

}  // namespace ost::standin::actions
