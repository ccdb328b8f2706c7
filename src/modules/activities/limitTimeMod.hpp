#pragma once
// The limited-time activities: server-configured events that each count one kind of the player's deeds between a
// start and an end, and pay a stage's award once the counted progress reaches its threshold. Several run at once.
// The module keeps their configurations, the player's progress and claimed stages, and the red point "timeLimit";
// it orders and filters the stage list that the limited-time screen shows.
//
// The red point rises when a claimable stage is found (from the stored progress or from an answer's `TimeLimit`
// part) and then stays up while the hint flag is set: a screen that has claimed clears the flag and asks again.

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"

namespace ost::session {
struct RedPoints;
}

namespace ost::modules {

/// An activity's progress and its claim flags, one a stage position (1 when claimed).
struct LimitTimeProgress {
    std::optional<std::int64_t> progress;
    std::optional<std::vector<std::int64_t>> claims;
    /// The flag of the stage at `stage` (from 1); 0 when absent.
    std::int64_t claimed(std::int64_t stage) const;
};

/// The three texts of an activity kind.
struct LimitTimeTexts {
    std::string str1, str2, str3;
};

class LimitTimeMod : public frame::Module {
public:
    static constexpr const char* kRedPoint = "timeLimit";

    /// Takes the configurations of this kind and, when both arrive, the progress and claim maps (id -> value).
    void dataDeal(const json::object& configMap, const json::value* completeMap, const json::value* claimMap);
    void initData();
    /// Replaces the progress map from the claim and progress maps (the order in which the server names them).
    void setActivityComplete(const json::value* claimMap, const json::value* completeMap);

    void netActivitySchedule(Callback<const json::value&> done);
    void netActivityRank(const json::value& activityId, Callback<const json::value&> done);
    void netGetAward(const json::value& activityId, std::int64_t stage, Callback<> done);

    /// The record of an id; null when none.
    const json::object* getLimitTimeData(const std::string& id) const;
    const std::map<std::string, json::object>& getLimitTimeData() const { return activities_; }
    /// The progress of an id; an empty entry when none is held.
    LimitTimeProgress getLimitTimeComplete(const std::string& id) const;
    const std::optional<std::map<std::string, LimitTimeProgress>>& getLimitTimeComplete() const { return progress_; }

    void setIsHint(bool flag) { hint_ = flag; }
    bool getIsHint() const { return hint_; }

    void initHint();
    void check_red_dot(const session::RedPoints& points);
    /// Whether the activity of `record` has a claimable stage, and which stage to show: the claimable one, else the
    /// first unclaimed one, else 0.
    std::pair<bool, std::int64_t> cheak_sub_red_dot(const json::object& record) const;

    bool check_acitve(const std::string& id, bool force);
    /// The running activities, by `ActivityType`; each carries its key as `Id`.
    std::vector<json::object> check_activity_state();
    bool onActivity();
    LimitTimeTexts getTempForType(std::int64_t kind);

    /// The stages with their `index`, the unclaimed ones first, each group by index.
    static std::vector<json::object> sortData(const json::array& stages, const LimitTimeProgress& entry);
    /// The stages to show: a hidden stage once every stage before it is claimed.
    static std::vector<json::object> dataProcess(const json::array& stages, const LimitTimeProgress& entry);
    /// The position (from 1) of the first hidden stage; 0 when none.
    static std::int64_t getFirstHiddenIndex(const std::vector<json::object>& stages);

    double latestEnd() const { return latestEnd_; }
    double earliestStart() const { return earliestStart_; }

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    void init();
    std::int64_t now() const;
    std::int64_t seconds(const json::object& record, std::string_view key) const;
    bool inWindow(const json::object& record) const;
    /// The first claimable stage of an activity at progress `p`; 0 when none.
    static std::int64_t claimable(const json::object& record, std::int64_t p, const LimitTimeProgress& entry);
    void setPoint(bool on);
    void computeBounds();

    std::map<std::string, json::object> activities_;
    std::optional<std::map<std::string, LimitTimeProgress>> progress_;
    bool hint_ = false;
    double latestEnd_ = 0, earliestStart_ = std::numeric_limits<double>::infinity();
};

}  // namespace ost::modules
