#pragma once
// The main task chain: the current task and its progress, whether it can be claimed, the claim (10015) and the guide
// hint that the task board reacts to. Progress arrives with the login record and then with `mainTask` of the `Extra`
// of any answer.
//
// What callers may rely on:
// - A task id without a row of `TcMainTask` is the end of the chain.
// - A role-level task (type 1) shows at least 1 after a login or a claim, since every role holds level 1.
// - "updateMainTask" (no payload) is dispatched after a claim and whenever an answer's `mainTask` arrives.
// - A refused claim changes nothing and calls no callback.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "session/net/netServices.hpp"

namespace ost::modules {

struct TcMainTaskRow {
    std::int64_t MainTaskId = 0;
    std::int64_t MainTaskType = 0;
    std::int64_t RequireNum = 0;
    std::int64_t SpecNum = 0;
    std::string Name;
    std::vector<std::vector<std::int64_t>> AwardItem;  ///< {item id, amount}, or {1000, amount, minister id}
    std::int64_t Redirect = 0;                         ///< the jump id of the task's screen
};
JSON_FIELDS(TcMainTaskRow, MainTaskId, MainTaskType, RequireNum, SpecNum, Name, AwardItem, Redirect)

struct TcMainTaskTypeNameRow {
    std::int64_t main_task_type = 0;
    std::string describe;
    std::string name;
};
JSON_FIELDS(TcMainTaskTypeNameRow, main_task_type, describe, name)

/// The current task and its progress.
struct MainTaskProgress {
    std::int64_t taskId = 0;
    std::int64_t taskNum = 0;
};

/// What the board shows for the current task.
enum class MainTaskStatus { CLAIM, NOT_FINISH, FINISH };

class MainTaskMod : public frame::Module {
public:
    static constexpr std::int64_t kRoleLevel = 1;
    static constexpr std::int64_t kItemUses = 5;
    static constexpr std::int64_t kNationalPower = 25;
    static constexpr std::int64_t kScrollsUsed = 34;
    static constexpr std::int64_t kRestoringOrder = 512;

    const MainTaskProgress& getMainTaskSeverData() const { return progress_; }
    const std::map<std::int64_t, TcMainTaskRow>& getMainTaskData() const { return tasks_; }
    const std::map<std::int64_t, TcMainTaskTypeNameRow>& getMainTaskTypeData() const { return types_; }
    /// The current task's row; nullptr at the end of the chain.
    const TcMainTaskRow* currentTask() const;
    /// (status, chain ended).
    std::pair<MainTaskStatus, bool> getTaskStatus() const;
    /// "COUNSELLOR_BOOK", "POWER_UP" or "ZHENG_ZHAN_LING"; nullopt for no hint or no current task.
    std::optional<std::string> getGuideStatus();
    /// Run by the board after it opened the first task's screen: ends the guide layer and reports the beauty guide.
    void handleWifeGuide();
    void setIsDialogCreate(bool flag) { dialogOpen_ = flag; }
    bool getIsDialogCreate() const { return dialogOpen_; }
    /// Takes `mainTask` of an answer's `Extra` as the progress; nothing without one.
    void setMainTaskServerData(const session::AnswerExtra& extra);
    /// True when `progress` reaches the current task's target while the progress held is still below it.
    bool reachesTarget(std::int64_t progress) const;
    /// Claims the current task; the award arrives in the answer's reward list.
    void action10015(Callback<> done);
    /// A role-level task with progress 0 counts 1.
    void handleServerData();

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    void init();

    MainTaskProgress progress_;
    std::map<std::int64_t, TcMainTaskRow> tasks_;
    std::map<std::int64_t, TcMainTaskTypeNameRow> types_;
    bool dialogOpen_ = false;
};

}  // namespace ost::modules
