/*
 * Keeps the daily tasks and activity boxes in two maps by id, with the design rows and the
 * player's progress in the same records. The init method loads the rows, action11301 replaces the
 * progress as a whole, and the two claim actions mark a single record. The sorting, red point and
 * box award methods work from these maps and from activity_, the current points. The actions
 * update that state before they call back, so a callback already sees the new values.
 */
#include "modules/economy/dailyTaskMod.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

constexpr session::ActionId kProgress = 11301;
constexpr session::ActionId kClaimTask = 11302;
constexpr session::ActionId kClaimBox = 11303;
constexpr int kBoxAttribute = 2;

struct TaskProgress {
    std::int64_t TaskId = 0;
    std::int64_t CurrentNum = 0;
    std::int64_t IsGetAward = 0;
};
JSON_FIELDS(TaskProgress, TaskId, CurrentNum, IsGetAward)

struct BoxProgress {
    std::int64_t ActivityAwardId = 0;
    std::int64_t IsGetAward = 0;
};
JSON_FIELDS(BoxProgress, ActivityAwardId, IsGetAward)

struct ProgressAnswer {
    std::vector<TaskProgress> DailyTaskData;
    std::vector<BoxProgress> ActivityAwardData;
    std::int64_t RoleActivity = 0;
};
JSON_FIELDS(ProgressAnswer, DailyTaskData, ActivityAwardData, RoleActivity)

struct TaskAnswer {
    // Optional, so that an answer without the points can be told from one that reports zero;
    // action11302 then keeps the current total.
    std::optional<std::int64_t> RoleActivity;
    json::value GainActivityItem;
};
JSON_FIELDS(TaskAnswer, RoleActivity, GainActivityItem)

struct TaskRequest {
    std::int64_t TaskId = 0;
};
JSON_FIELDS(TaskRequest, TaskId)

struct BoxRequest {
    std::int64_t ActivityAwardId = 0;
};
JSON_FIELDS(BoxRequest, ActivityAwardId)

bool claimable(const DailyTask& t) { return t.IsGetAward <= 0 && t.CurrentNum >= t.RequireNum; }

// Items whose amount in a box is computed from the player's strength by updateBoxAwardData; other
// ids keep their amount.
bool resource(std::int64_t id) { return id == 2 || id == 3 || id == 4; }

/// The key of the first entry and the items of every entry of `GainActivityItem` (a list or a keyed table).
std::pair<std::optional<std::string>, std::optional<std::vector<ItemRecord>>> gainsOf(const json::value& gains) {
    std::vector<ItemRecord> items;
    std::optional<std::string> firstKey;
    const auto addEntry = [&](const json::value& entry) {
        // An entry may be one pair or a list of pairs, and the type of its first element decides:
        // [7, 10] is one pair, [[7, 10], [8, 1]] is two.
        const auto* list = entry.if_array();
        if (list && !list->empty() && list->front().is_number()) {  // one pair rather than a list of them
            // A pair that cannot be read adds no item, but the entry still counts for the first
            // key.
            if (auto pair = readAwardPair(entry)) items.push_back({.ItemId = pair->itemId, .Num = pair->num});
            return;
        }
        for (const auto& pair : readAwardPairs(entry)) items.push_back({.ItemId = pair.itemId, .Num = pair.num});
    };
    if (const auto* list = gains.if_array()) {
        if (list->empty()) return {};
        // A list has no keys of its own, so its first entry is reported under "1", as though
        // counted from one.
        firstKey = "1";
        for (const auto& e : *list) addEntry(e);
    } else if (const auto* table = gains.if_object()) {
        if (table->empty()) return {};
        // First in the table's own iteration order, which is not necessarily the smallest key.
        firstKey = std::string(table->begin()->key());
        for (const auto& kv : *table) addEntry(kv.value());
    } else {
        return {};
    }
    // Once there is an entry both parts are present, even if no pair could be read and the item
    // list is empty.
    return {firstKey, items};
}

}  // namespace

void DailyTaskMod::init() {
    auto& data = mod<session::DataMod>();
    tasks_.clear();
    boxes_.clear();
    // CurrentNum and IsGetAward are not among the fields read from the table, so each task starts
    // unclaimed at zero. If two rows share an id, the later one wins.
    for (const auto& row : data.getTcData<DailyTask>("TcDailyTask")) tasks_[row.TaskId] = row;
    for (const auto& row : data.getTcData<ActivityBox>("TcActivityAward")) boxes_[row.ActivityAwardId] = row;
}

// Three passes over the same input keep the given order inside each group, and their conditions
// exclude one another, so each task appears exactly once. For a requirement of 5, an unclaimed
// task at 5 goes first, one at 3 goes second, and a claimed one goes last.
std::vector<DailyTask> DailyTaskMod::sortTable(const std::vector<DailyTask>& tasks) {
    std::vector<DailyTask> out;
    for (const auto& t : tasks)
        if (claimable(t)) out.push_back(t);
    for (const auto& t : tasks)
        if (t.IsGetAward <= 0 && t.CurrentNum < t.RequireNum) out.push_back(t);
    for (const auto& t : tasks)
        if (t.IsGetAward > 0) out.push_back(t);
    return out;
}

std::vector<DailyTask> DailyTaskMod::sortTable() const {
    std::vector<DailyTask> all;
    // The map yields tasks by ascending TaskId, which becomes the order within each group.
    for (const auto& [id, t] : tasks_) all.push_back(t);
    return sortTable(all);
}

// The three actions do not touch the red point, so a caller has to run this after an answer for
// the mark to follow the new progress.
void DailyTaskMod::updateRedPoint() {
    const bool task = std::any_of(tasks_.begin(), tasks_.end(), [](const auto& kv) {
        return kv.second.CurrentNum >= kv.second.RequireNum && kv.second.IsGetAward == 0;
    });
    const bool box = std::any_of(boxes_.begin(), boxes_.end(), [this](const auto& kv) {
        // Boxes open by the shared activity total, not by a counter of their own: at 60 points,
        // unclaimed boxes requiring 20 and 60 both count.
        return kv.second.RequireActivity <= activity_ && kv.second.IsGetAward == 0;
    });
    mod<session::RedPointMod>().setRedPoint("dailyTask", task || box ? 1 : 0);
}

std::vector<std::vector<BoxAward>> DailyTaskMod::boxGroups(std::int64_t boxId) const {
    std::vector<std::vector<BoxAward>> out;
    const auto it = boxes_.find(boxId);
    const auto* groups = it == boxes_.end() ? nullptr : it->second.AwardItem.if_array();
    if (!groups) return out;
    for (const auto& group : *groups) {
        std::vector<BoxAward> entries;
        if (const auto* list = group.if_array()) {
            for (const auto& e : *list) {
                std::vector<std::int64_t> n;
                // Entries with fewer than two numbers are dropped, and a missing third number
                // gives a share of 0: [7, 100] becomes {7, 100, 0}.
                if (readJson(e, n) && n.size() >= 2) entries.push_back({n[0], n[1], n.size() > 2 ? n[2] : 0});
            }
        }
        // A group is added even when it holds no readable entry, so group positions match the
        // table.
        out.push_back(std::move(entries));
    }
    return out;
}

// Writes the computed amounts into the caller's groups and also returns all entries as one flat
// list, in group order. An unknown box, or one without stored groups, gives an empty list.
std::vector<BoxAward> DailyTaskMod::updateBoxAwardData(
    std::map<std::int64_t, std::vector<std::vector<BoxAward>>>& groups, std::int64_t boxId) {
    std::vector<BoxAward> out;
    const auto box = boxes_.find(boxId);
    const auto stored = groups.find(boxId);
    if (box == boxes_.end() || stored == groups.end()) return out;
    const std::int64_t strength = mod<session::RoleMod>().getRolePower(kBoxAttribute);
    for (auto& group : stored->second) {
        for (auto& entry : group) {
            // Assigned rather than added, so repeated calls do not pile up. With a base of 1000, a
            // rate of 5 and a strength of 200 the amount is 2000, whatever stood there before.
            if (resource(entry.itemId)) entry.amount = box->second.AwardBase + box->second.AwardRate * strength;
            out.push_back(entry);
        }
    }
    return out;
}

void DailyTaskMod::action11301(Callback<> done) {
    mod<session::NetProtocol>().action<ProgressAnswer>(kProgress, kNoFields,
                                                       {[this, done](const ProgressAnswer& answer) {
                                                            // Clearing first matters because a record the answer
                                                            // leaves out would otherwise keep its old count or
                                                            // claimed mark.
                                                            for (auto& [id, t] : tasks_)
                                                                t.CurrentNum = 0, t.IsGetAward = 0;
                                                            for (auto& [id, b] : boxes_) b.IsGetAward = 0;
                                                            activity_ = 0;
                                                            // Ids that the tables do not know have no record to write.
                                                            for (const auto& p : answer.DailyTaskData) {
                                                                const auto it = tasks_.find(p.TaskId);
                                                                if (it == tasks_.end()) continue;
                                                                it->second.CurrentNum = p.CurrentNum;
                                                                it->second.IsGetAward = p.IsGetAward;
                                                            }
                                                            for (const auto& p : answer.ActivityAwardData) {
                                                                const auto it = boxes_.find(p.ActivityAwardId);
                                                                if (it != boxes_.end())
                                                                    it->second.IsGetAward = p.IsGetAward;
                                                            }
                                                            activity_ = answer.RoleActivity;
                                                            done();
                                                        },
                                                        owner()});
}

void DailyTaskMod::action11302(
    std::int64_t taskId,
    Callback<const std::optional<std::string>&, const std::optional<std::vector<ItemRecord>>&> done) {
    mod<session::NetProtocol>().action<TaskAnswer>(kClaimTask, TaskRequest{taskId},
                                                   {[this, taskId, done](const TaskAnswer& answer) {
                                                        if (answer.RoleActivity) activity_ = *answer.RoleActivity;
                                                        // The claim is recorded here without asking for the
                                                        // progress again; an id outside the table changes
                                                        // nothing, yet the callback still runs.
                                                        if (const auto it = tasks_.find(taskId); it != tasks_.end())
                                                            it->second.IsGetAward = 1;
                                                        const auto [key, items] = gainsOf(answer.GainActivityItem);
                                                        done(key, items);
                                                    },
                                                    owner()});
}

void DailyTaskMod::action11303(std::int64_t boxId, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<json::value>(kClaimBox, BoxRequest{boxId},
                                                    {[this, boxId, done](const json::value& answer) {
                                                         // Marked before the callback, so a red point update
                                                         // made there no longer counts this box. The answer
                                                         // is handed on unread and the activity points stay
                                                         // as they are.
                                                         if (const auto it = boxes_.find(boxId); it != boxes_.end())
                                                             it->second.IsGetAward = 1;
                                                         done(answer);
                                                     },
                                                     owner()});
}

}  // namespace ost::modules
