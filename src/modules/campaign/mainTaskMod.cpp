// The main task chain: progress, claim state, the claim and the board's guide hints.

#include "modules/campaign/mainTaskMod.hpp"

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "modules/campaign/campaignHooks.hpp"
#include "modules/court/wifeCompeteMod.hpp"
#include "session/account/afMod.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

// Keeps one task id with its count in progress_ and reads the rest off it: the row, the claim
// state and the board's hint. init loads the tables and the login record, setMainTaskServerData
// moves the count, and the claim's answer swaps in the next task. Both the login and the claim end
// in handleServerData, which has to run after progress_ is set because it looks up the row of the
// new task.
struct LoginMainTask {
    std::int64_t TaskId = 0;
    std::int64_t TaskNum = 0;
};
JSON_FIELDS(LoginMainTask, TaskId, TaskNum)

struct ClaimAnswer {
    std::int64_t NextTaskId = 0;
    std::int64_t NextNum = 0;
};
JSON_FIELDS(ClaimAnswer, NextTaskId, NextNum)

constexpr std::int64_t kPowerUpFirst = 15;
constexpr std::int64_t kPowerUpLast = 62;
constexpr std::int64_t kFirstTask = 1;
constexpr int kBeautyGuide = 5;
constexpr std::int64_t kBeautyIntroductions[] = {5, 8};

// Missing and null count as not set and a boolean as itself; a value of any other kind counts as
// set, even the number 0.
bool archiveFlagSet(const json::value* v) {
    if (!v || v->is_null()) return false;
    if (const auto* b = v->if_bool()) return *b;
    return true;
}

}  // namespace

void MainTaskMod::init() {
    auto& data = mod<session::DataMod>();
    tasks_.clear();
    for (const auto& row : data.getTcData<TcMainTaskRow>("TcMainTask")) tasks_[row.MainTaskId] = row;
    types_.clear();
    for (const auto& row : data.getTcData<TcMainTaskTypeNameRow>("TcMainTaskTypeName"))
        types_[row.main_task_type] = row;
    dialogOpen_ = false;
    // Without a login record the id is 0, which ends the chain unless the table has a row 0.
    const auto task = data.getTbData<LoginMainTask>("MainTask").value_or(LoginMainTask{});
    progress_ = {task.TaskId, task.TaskNum};
    handleServerData();
}

const TcMainTaskRow* MainTaskMod::currentTask() const {
    const auto it = tasks_.find(progress_.taskId);
    return it == tasks_.end() ? nullptr : &it->second;
}

std::pair<MainTaskStatus, bool> MainTaskMod::getTaskStatus() const {
    const TcMainTaskRow* task = currentTask();
    if (!task) return {MainTaskStatus::FINISH, true};
    // The target itself counts: 10 of 10 can be claimed.
    if (progress_.taskNum >= task->RequireNum) return {MainTaskStatus::CLAIM, false};
    return {MainTaskStatus::NOT_FINISH, false};
}

std::optional<std::string> MainTaskMod::getGuideStatus() {
    const TcMainTaskRow* task = currentTask();
    if (!task) return std::nullopt;
    std::optional<std::string> hint;
    for (const auto& row : mod<session::DataMod>().getTcData<TcMainTaskRow>("TcMainTask")) {
        // The loop stops at the first row of this type in table order, so with such tasks at 40
        // and 90 only task 40 gives the hint.
        if (row.MainTaskType != kScrollsUsed) continue;
        if (row.MainTaskId == progress_.taskId) hint = "COUNSELLOR_BOOK";
        break;
    }
    // Both bounds belong to the range, so tasks 15 and 62 can still give the hint.
    const bool inRange = progress_.taskId >= kPowerUpFirst && progress_.taskId <= kPowerUpLast;
    if (inRange && task->MainTaskType == kNationalPower &&
        !archiveFlagSet(mod<session::ArchiveMod>().getLocalDataBykey("isPowerUpGuideComplete")))
        hint = "POWER_UP";
    if (task->MainTaskType == kItemUses && task->SpecNum == kRestoringOrder) hint = "ZHENG_ZHAN_LING";
    return hint;
}

void MainTaskMod::handleWifeGuide() {
    if (progress_.taskId != kFirstTask || mod<session::RoleMod>().judgeIsGuided(kBeautyGuide)) return;
    auto& root = client().globalGroup();
    root.guideGroup.remove();
    // Emptied after the removal because the handle is tested for presence, as
    // StageMod::runGuideState does.
    root.guideGroup = {};
    root.isGuiding = false;  // the guide has let go: the back key goes back to the screens
    for (std::int64_t id : kBeautyIntroductions) mod<WifeCompeteMod>().action18100(id);
    if (const auto& show = campaignHooks(client()).showYoungPlayerInfo) show();
}

void MainTaskMod::setMainTaskServerData(const session::AnswerExtra& extra) {
    if (!extra.mainTask) return;
    progress_.taskNum = *extra.mainTask;
    client().events().dispatchEvent("updateMainTask");
}

bool MainTaskMod::reachesTarget(std::int64_t progress) const {
    const TcMainTaskRow* task = currentTask();
    // True just on the crossing: with a target of 10 and 7 held, 12 gives true, but once 10 is
    // held no value does.
    return task && progress >= task->RequireNum && progress_.taskNum < task->RequireNum;
}

void MainTaskMod::action10015(Callback<> done) {
    mod<session::NetProtocol>().action<ClaimAnswer>(10015, json::value(json::object{}),
                                                    {[this, done = std::move(done)](const ClaimAnswer& a) {
                                                         mod<session::AfMod>().setEvent("mainTask", a.NextTaskId);
                                                         // The new task is in place before the event and done
                                                         // run, so both see it and not the claimed one.
                                                         progress_ = {a.NextTaskId, a.NextNum};
                                                         handleServerData();
                                                         client().events().dispatchEvent("updateMainTask");
                                                         done();
                                                     },
                                                     owner()});
}

void MainTaskMod::handleServerData() {
    const TcMainTaskRow* task = currentTask();
    if (task && task->MainTaskType == kRoleLevel && progress_.taskNum == 0) progress_.taskNum = 1;
}

}  // namespace ost::modules
