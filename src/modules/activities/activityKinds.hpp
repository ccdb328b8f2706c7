#pragma once
// The timed activities whose configurations the server sends. Each is named as the login record's and the answers'
// activity settings name it; the configuration cache fetches a changed one and hands the configuration map (id as
// text to record) to the module that is connected under that name. Activities are routed by this name only: several
// of them share one `ActivityType`.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/json.hpp"

namespace ost::frame {
class Client;
}

namespace ost::modules {

struct ActivityKindInfo {
    std::string_view name;          ///< the kind in the activity settings
    std::string_view member;        ///< the 11901 answer's member with the configurations, keyed by id as text
    std::string_view common;        ///< a further member handed along ("" when none)
    std::string_view award;         ///< another one ("" when none)
    std::int64_t activityType = 0;  ///< the hub's kind of its time fields; 0 for an activity that keeps its own
};

inline constexpr ActivityKindInfo kActivityKinds[] = {
    {"PirateActivity", "PirateActivityCfg", "", "", 50000},
    {"MysteryActivity", "MysteryActivityCfg", "", "", 60000},
    {"RamadanActivity", "RamadanActivityCfg", "", "", 60000},
    {"BarbarianActivity", "BarbarianActivityCfg", "", "", 40000},
    {"KingBossActivity", "KingBossActivityCfg", "", "", 60000},
    {"HorseRaceActivity", "HorseRaceActivityCfg", "", "", 70000},
    {"LampActivity", "LampActivityCfg", "", "", 0},
    {"ValentineActivity", "ValentineActivityCfg", "", "", 90000},
    // The limited-time activity's progress and claims come with its configurations.
    {"LimitTimeActivity", "LimitTimeActivityCfg", "LimitTimeActivityComplete", "LimitTimeActivityAwardGet", 60000},
    // The rank-up competitions' receive record (CompetitionRankReceive, CompetitionRank) rides as its common part.
    {"RankUpActivity", "RankUpActivityCfg", "RankUpActivityReceive", "", 60000},
    {"MarketingLoginActivity", "MarketingLoginActivityCfg", "", "", 60000},
    {"MarketingGroupBuyActivity", "MarketingGroupBuyActivityCfg", "", "", 60000},
    {"MarketingTurntableActivity", "MarketingTurntableActivityCfg", "", "", 60000},
};

/// The entry of a name; null for a name that is not an activity.
const ActivityKindInfo* activityKind(std::string_view name);

/// What a connected module is handed: the configuration map of its name and the two further members (null when
/// the answer had none, or when the map comes from the cache).
using ActivityListener =
    std::function<void(frame::Client&, const json::object& cfgs, const json::value* common, const json::value* award)>;

/// The modules connected by name; kept for the run.
struct ActivityListeners {
    std::map<std::string, ActivityListener, std::less<>> byName;
};

/// Registers every activity name with the configuration cache. Once per client, before its first start.
void registerActivityKinds(frame::Client& client);
/// Connects a module's listener under an activity name, replacing the one before; with `deliverCached`, a map
/// already cached this login is handed to it at once.
void connectActivityKind(frame::Client& client, std::string_view name, ActivityListener listener,
                         bool deliverCached = true);
/// The configurations of a name cached this login; null before any arrived.
const json::object* cachedActivityCfgs(frame::Client& client, std::string_view name);

}  // namespace ost::modules
