/*
 * Picks one running activity per type from the server's list and keeps the configurations that
 * belong to the picks. `setActicityData` has to run before `action19001`, because configurations
 * are matched against the ids it remembered and the rest are dropped. A claim then links the two
 * maps: the activity id leads to a type in `chosen_`, and that type to the configuration in
 * `cfgs_`.
 */
#include "modules/economy/rechargeActMod.hpp"

#include "frame/client.hpp"
#include "modules/economy/itemRecords.hpp"
#include "modules/economy/serverDate.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"

namespace ost::modules {

namespace {

constexpr session::ActionId kConfigs = 19001;
constexpr session::ActionId kClaim = 19002;

struct ActivityFields {
    std::int64_t ActivityId = 0;
    std::int64_t ActivityType = 0;
    json::value StartTime;
    json::value EndTime;
    std::vector<std::int64_t> GetAwardStage;
};
JSON_FIELDS(ActivityFields, ActivityId, ActivityType, StartTime, EndTime, GetAwardStage)

struct ConfigsAnswer {
    std::vector<json::value> RechargeCfg;
};
JSON_FIELDS(ConfigsAnswer, RechargeCfg)

struct ClaimRequest {
    std::int64_t Stage = 0;
    std::int64_t ActivityId = 0;
};
JSON_FIELDS(ClaimRequest, Stage, ActivityId)

}  // namespace

void RechargeActMod::init() {
    chosen_.clear();
    remembered_.clear();
    cfgs_.clear();
}

// Brings both forms of a time to server seconds. A text is read in the server's zone, or zone 0 if
// none is known, and an unreadable one gives 0.
std::int64_t RechargeActMod::seconds(const json::value& time) const {
    if (time.is_string()) {
        const double zone = mod<session::DataMod>().record().TimeZone.value_or(0);
        return serverSecondsOfText(std::string(time.get_string()), zone).value_or(0);
    }
    return fromJson<std::int64_t>(time);
}

bool RechargeActMod::running(const RechargeActivity& activity) const {
    const std::int64_t now = mod<session::DataMod>().getNowTime();
    // Both ends are exclusive: with times 100 and 200, an activity runs from 101 to 199.
    return seconds(activity.StartTime) < now && now < seconds(activity.EndTime);
}

void RechargeActMod::setActicityData(const std::vector<json::value>& activities) {
    // `remembered_` is deliberately not cleared here: a type with no running activity in the new
    // list keeps its last id.
    chosen_.clear();
    for (const auto& raw : activities) {
        const auto f = fromJson<ActivityFields>(raw);
        RechargeActivity activity{f.ActivityId, f.ActivityType, f.StartTime, f.EndTime, raw};
        if (!running(activity)) continue;
        const auto it = chosen_.find(activity.ActivityType);
        // With starts 100, 50 and 50 for one type, the second replaces the first and the third is
        // skipped, as a tie keeps the one already held.
        if (it != chosen_.end() && seconds(activity.StartTime) >= seconds(it->second.StartTime)) continue;
        // One id per type: a newly chosen activity overwrites the id of the one before it.
        remembered_[activity.ActivityType] = activity.ActivityId;
        chosen_[activity.ActivityType] = std::move(activity);
    }
}

bool RechargeActMod::remembers(std::int64_t activityId) const {
    for (const auto& [type, id] : remembered_)
        if (id == activityId) return true;
    return false;
}

bool RechargeActMod::getRechargeActOpenState() const {
    // Tested against the clock again, since a chosen activity may have ended after the list was
    // set.
    for (const auto& [type, activity] : chosen_)
        if (running(activity)) return true;
    return false;
}

void RechargeActMod::action19001(Callback<> done) {
    mod<session::NetProtocol>().action<ConfigsAnswer>(
        kConfigs, kNoFields,
        {[this, done](const ConfigsAnswer& answer) {
             // The answer replaces all configurations. If two kept ones share a type, the later
             // stands.
             cfgs_.clear();
             for (const auto& raw : answer.RechargeCfg) {
                 const auto f = fromJson<ActivityFields>(raw);
                 if (!remembers(f.ActivityId)) continue;
                 cfgs_[f.ActivityType] = {f.ActivityId, f.ActivityType, f.GetAwardStage, raw};
             }
             done();
         },
         owner()});
}

void RechargeActMod::action19002(std::int64_t stage, std::int64_t activityId, Callback<> done) {
    mod<session::NetProtocol>().action<json::value>(kClaim, ClaimRequest{stage, activityId},
                                                    {[this, stage, activityId, done](const json::value&) {
                                                         // Adds the claimed stage locally, without a new
                                                         // 19001. Claiming stage 3 of activity 12, chosen for
                                                         // type 2, appends 3 to the type 2 configuration. If
                                                         // the activity is no longer chosen, nothing is
                                                         // appended and `done` still runs.
                                                         for (const auto& [type, activity] : chosen_) {
                                                             if (activity.ActivityId != activityId) continue;
                                                             for (auto& [cfgType, cfg] : cfgs_)
                                                                 if (cfgType == type)
                                                                     cfg.GetAwardStage.push_back(stage);
                                                         }
                                                         done();
                                                     },
                                                     owner()});
}

}  // namespace ost::modules
