#pragma once
// Recharge activities: limited-time events of several types that reward the player's recharges in stages. For each
// activity type the running activity that started earliest is chosen; the server sends each type's configuration
// with the player's progress (19001), and a stage's award is claimed with 19002.
//
// What callers may rely on: the maps last one login; the ids remembered for a type are never forgotten within it,
// so a configuration of a type whose activity has ended is still taken.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"

namespace ost::modules {

struct RechargeActivity {
    std::int64_t ActivityId = 0;
    std::int64_t ActivityType = 0;
    json::value StartTime;  ///< a server-zone date text, or server seconds
    json::value EndTime;
    json::value raw;  ///< the configuration as it came, for the screen
};

struct RechargeCfg {
    std::int64_t ActivityId = 0;
    std::int64_t ActivityType = 0;
    std::vector<std::int64_t> GetAwardStage;
    json::value raw;  ///< the stage data for the screen
};

class RechargeActMod : public frame::Module {
public:
    /// Chooses one running activity per type: the earliest start, the first met on a tie.
    void setActicityData(const std::vector<json::value>& activities);
    const std::map<std::int64_t, RechargeActivity>& getRechargeActCommonData() const { return chosen_; }
    std::map<std::int64_t, RechargeCfg>& getRechargeActData() { return cfgs_; }
    /// Whether a chosen activity is running now.
    bool getRechargeActOpenState() const;
    void action19001(Callback<> done = {});
    void action19002(std::int64_t stage, std::int64_t activityId, Callback<> done = {});

    void init();

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    std::int64_t seconds(const json::value& time) const;
    bool running(const RechargeActivity& activity) const;
    bool remembers(std::int64_t activityId) const;

    std::map<std::int64_t, RechargeActivity> chosen_;
    std::map<std::int64_t, std::int64_t> remembered_;
    std::map<std::int64_t, RechargeCfg> cfgs_;
};

}  // namespace ost::modules
