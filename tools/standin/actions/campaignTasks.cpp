// The main task chain: each task counts something the role has done, the claim pays its award and moves to the next
// task, and every answer that changes the current task's count carries it as `mainTask` of `Extra`.

#include <algorithm>
#include <numeric>

#include "standin/actions/campaign.hpp"
#include "standin/actions/court.hpp"
#include "standin/actions/economy.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

constexpr std::int64_t kFirstTask = 1;
constexpr std::int64_t kIntimacyMet = 10;

struct TaskRow {
    std::int64_t MainTaskId = 0;
    std::int64_t MainTaskType = 0;
    std::int64_t RequireNum = 0;
    std::int64_t SpecNum = 0;
    json::value AwardItem;
};
JSON_FIELDS(TaskRow, MainTaskId, MainTaskType, RequireNum, SpecNum, AwardItem)

struct TaskState {
    std::int64_t TaskId = kFirstTask;
    std::optional<std::int64_t> Reported;  ///< the count the client was last told
};
JSON_FIELDS(TaskState, TaskId, Reported)

struct BeautyRow {
    std::int64_t BeautyId = 0;
    std::int64_t InitCharm = 0;
};
JSON_FIELDS(BeautyRow, BeautyId, InitCharm)

std::optional<TaskRow> taskRow(const Call& call, std::int64_t id) {
    for (const auto& row : call.tables.read<TaskRow>("TcMainTask"))
        if (row.MainTaskId == id) return row;
    return std::nullopt;
}

TaskState stateOf(const Call& call, const Role& role) {
    auto state = call.store.featureState(role.roleId, "mainTask");
    return state ? fromJson<TaskState>(*state) : TaskState{};
}

void saveState(const Call& call, const Role& role, const TaskState& state) {
    call.store.setFeatureState(role.roleId, "mainTask", toJson(state).as_object());
}

std::int64_t ministersCount(const court::Court& court, const std::function<bool(const court::Minister&)>& test) {
    return std::count_if(court.Counsellors.begin(), court.Counsellors.end(),
                         [&](const auto& e) { return test(e.second); });
}

std::int64_t charmGained(const Call& call, const court::Court& court) {
    const auto rows = call.tables.read<BeautyRow>("TcBeauty");
    std::int64_t gained = 0;
    for (const auto& [id, b] : court.Beauties) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.BeautyId == id; });
        gained += b.Charm - (row == rows.end() ? 0 : row->InitCharm);
    }
    return std::max<std::int64_t>(gained, 0);
}

/// What the role has done of a task's kind, counted in all.
std::int64_t progressOf(const Call& call, const Role& role, const TaskRow& task) {
    const auto court = court::courtOf(call, role);
    const auto record = game::roleRecord(call, role);
    const auto& data = record.at("RoleData").as_object();
    std::int64_t level = 0;
    if (const auto* v = data.if_contains("Lv")) jsondetail::readInteger(*v, level);
    switch (task.MainTaskType) {
        case 1:
            return level;
        case 2: {
            const auto m = court.Counsellors.find(task.SpecNum);
            return m == court.Counsellors.end() ? 0 : m->second.Lv;
        }
        case 3:
            return ministersCount(court, [&](const auto& m) { return m.Lv >= task.SpecNum; });
        case 4:
            return ministersCount(court, [&](const auto& m) { return m.Peerages >= task.SpecNum; });
        case 5:
            return task.SpecNum == 512 ? economy::doneInAll(call, role, campaign::kOrdersUsed) : 0;
        case 8:
            return economy::doneInAll(call, role, economy::kAffairSettled);
        case 9:
            return campaign::stepsWon(campaign::positionOf(call, role));
        case 11:
            return economy::doneInAll(call, role, court::kLevyFood);
        case 12:
            return economy::doneInAll(call, role, court::kLevySilver);
        case 13:
            return economy::doneInAll(call, role, court::kLevySoldiers);
        case 14:
            return economy::doneInAll(call, role, economy::kSignedIn);
        case 20:
            return std::accumulate(court.Counsellors.begin(), court.Counsellors.end(), std::int64_t(0),
                                   [](std::int64_t n, const auto& e) { return n + e.second.SkillLv - 1; });
        case 34:  // enhancement scrolls used: what book experience buys counts not
            return economy::doneInAll(call, role, court::kScrollsUsed);
        case 35:
            return 1;
        case 38: {
            std::int64_t gained = 0;
            for (const auto& [id, b] : court.Beauties) gained += std::max<std::int64_t>(b.Intimacy - kIntimacyMet, 0);
            return gained;
        }
        case 39:
            return charmGained(call, court);
        case 42:
            return std::accumulate(court.Counsellors.begin(), court.Counsellors.end(), std::int64_t(0),
                                   [](std::int64_t n, const auto& e) { return n + e.second.Lv - 1; });
        default:
            return 0;
    }
}

std::int64_t currentProgress(const Call& call, const Role& role, std::int64_t taskId) {
    const auto task = taskRow(call, taskId);
    return task ? progressOf(call, role, *task) : 0;
}

// 10015: pays the current task's award once its count is reached, and moves on.
json::object claim(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    TaskState state = stateOf(call, *role);
    const auto task = taskRow(call, state.TaskId);
    if (!task) return refused(call, "主线任务已全部完成", "Every main task is done.");
    if (progressOf(call, *role, *task) < task->RequireNum)
        return refused(call, "任务尚未完成", "The task is not done yet.");
    json::array remain;
    economy::grant(call, *role, economy::awardsOf(task->AwardItem), remain);
    state.TaskId += 1;
    state.Reported = currentProgress(call, *role, state.TaskId);
    saveState(call, *role, state);
    return done({{"NextTaskId", state.TaskId}, {"NextNum", *state.Reported}, {"RemainList", std::move(remain)}});
}

void loginShare(Call& call, const Role& role, json::object& record) {
    TaskState state = stateOf(call, role);
    state.Reported = currentProgress(call, role, state.TaskId);
    saveState(call, role, state);
    record["MainTask"] = json::object{{"TaskId", state.TaskId}, {"TaskNum", *state.Reported}};
}

// Every answer that changes the count of the current task tells it.
void answerShare(Call& call, const Role& role, json::object& data) {
    TaskState state = stateOf(call, role);
    if (!taskRow(call, state.TaskId)) return;
    const std::int64_t now = currentProgress(call, role, state.TaskId);
    if (state.Reported && *state.Reported == now) return;
    state.Reported = now;
    saveState(call, role, state);
    auto* extra = data.if_contains("Extra");
    if (!extra || !extra->is_object()) extra = &(data["Extra"] = json::object{});
    extra->as_object()["mainTask"] = now;
}

}  // namespace

void campaignTasks(Registry& registry) {
    registry.loginShare("campaignTasks", loginShare);
    registry.answerShare("campaignTasks", answerShare);
    registry.action(game::kService, "10015", claim);
}

}  // namespace ost::standin::actions
