#pragma once
// The day's tasks and the activity-point boxes. A finished task is claimed once for its items and activity points;
// the points open five boxes, each claimed once, whose silver, food and soldiers grow with the player's strength.
// The "dailyTask" red point says that a task or a box waits.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "frame/module.hpp"
#include "modules/economy/itemRecords.hpp"

namespace ost::modules {

struct DailyTask {
    std::int64_t TaskId = 0;
    std::string Instruction;
    std::int64_t RequireNum = 0;
    json::value AwardItem;
    std::int64_t AwardActivity = 0;
    std::int64_t Redirect = 0;
    std::int64_t ImgId = 0;
    std::int64_t CurrentNum = 0;
    std::int64_t IsGetAward = 0;  ///< 0 not claimed, 1 claimed
};
JSON_FIELDS(DailyTask, TaskId, Instruction, RequireNum, AwardItem, AwardActivity, Redirect, ImgId)

struct ActivityBox {
    std::int64_t ActivityAwardId = 0;
    std::int64_t RequireActivity = 0;
    std::int64_t AwardBase = 0;
    std::int64_t AwardRate = 0;
    json::value AwardItem;
    std::int64_t IsGetAward = 0;
};
JSON_FIELDS(ActivityBox, ActivityAwardId, RequireActivity, AwardBase, AwardRate, AwardItem)

/// An entry of a box's award: {itemId, amount, share}; the share passes through as the table gives it.
struct BoxAward {
    std::int64_t itemId = 0;
    std::int64_t amount = 0;
    std::int64_t share = 0;
};

class DailyTaskMod : public frame::Module {
public:
    std::map<std::int64_t, DailyTask>& getDailyTaskServerData() { return tasks_; }
    std::map<std::int64_t, ActivityBox>& getActivityAwardServerData() { return boxes_; }
    std::int64_t getRoleActivity() const { return activity_; }
    /// Claimable first, then in progress, then claimed, each in the order given.
    static std::vector<DailyTask> sortTable(const std::vector<DailyTask>& tasks);
    std::vector<DailyTask> sortTable() const;
    void updateRedPoint();
    /// The award of box `boxId` from `groups` (by box id): resources computed from the player's strength, in place.
    std::vector<BoxAward> updateBoxAwardData(std::map<std::int64_t, std::vector<std::vector<BoxAward>>>& groups,
                                             std::int64_t boxId);
    /// The groups of a box as the table gives them.
    std::vector<std::vector<BoxAward>> boxGroups(std::int64_t boxId) const;

    void action11301(Callback<> done = {});
    /// `done` gets the key of the first gained entry and the items of all of them; both absent without any.
    void action11302(
        std::int64_t taskId,
        Callback<const std::optional<std::string>&, const std::optional<std::vector<ItemRecord>>&> done = {});
    void action11303(std::int64_t boxId, Callback<const json::value&> done = {});
    void init();

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    std::map<std::int64_t, DailyTask> tasks_;
    std::map<std::int64_t, ActivityBox> boxes_;
    std::int64_t activity_ = 0;
};

}  // namespace ost::modules
