#pragma once
// The activity-configuration cache: when the login record or an answer lists activity configurations that changed,
// the cache fetches them (action 11901), keeps them per activity kind and hands them to the module registered for
// the kind, before the answer's own callback runs. Activity modules register their kinds; until one does, the cache
// only takes the base address of universal-activity pictures and runs the continuation at once.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "frame/module.hpp"

namespace ost::session {

/// One entry of a configuration list: `Version` -1 marks a removed configuration.
struct ActivityCfgEntry {
    json::value Id;
    std::int64_t Version = 0;
    json::value CfgCode;
};
JSON_FIELDS(ActivityCfgEntry, Id, Version, CfgCode)

/// How one activity kind takes its configurations.
struct ActivityKind {
    std::string name;  ///< member of the 11901 answer that holds the kind's configurations, keyed by id as text
    std::string commonName, awardName;
    std::function<void(const json::object& data, const json::value* common, const json::value* award)> listener;
    bool isNotActivity = false;  ///< the member goes to the listener with every 11901 answer
    std::vector<std::int64_t> notCallFuncActionIds;
};

/// The kinds that activity modules registered; kept for the run.
struct ActivityKinds {
    std::map<std::string, ActivityKind> kinds;
};

class SettingCatchMod : public frame::Module {
public:
    void registerKind(const std::string& kind, ActivityKind how);
    /// Brings the cache up to date with `cfgList`; `onDone` runs when done, unless a changed kind suppresses it for
    /// `actionId`. With `notifyRefresh`, a fetch ends with "activityRefresh".
    void start(const json::object& cfgList, std::function<void()> onDone, bool notifyRefresh = false,
               std::optional<std::int64_t> actionId = std::nullopt);
    /// Stores a fetched answer for the kinds fetched.
    void saveRouteSetting(const std::map<std::string, std::vector<ActivityCfgEntry>>& fetched, json::value answer);

    /// The cached configurations of a kind, by id as text.
    const json::object* cached(const std::string& kind) const;

protected:
    void onLogin(frame::Event&) override { cache_.clear(); }

private:
    struct KindCache {
        std::vector<ActivityCfgEntry> ids;
        json::object data;
    };
    bool suppressed(const std::vector<std::string>& changed, std::optional<std::int64_t> actionId) const;
    void updateSetting(json::object request, std::map<std::string, std::vector<ActivityCfgEntry>> fetched,
                       std::function<void()> onDone, std::vector<std::string> changed,
                       std::optional<std::int64_t> actionId, bool notifyRefresh);
    std::map<std::string, KindCache> cache_;
};

/// Replaces, at any depth, each text that holds a JSON list or object ("[...]", "{...}") by its value; a bracketed
/// text that is not JSON stays a text.
void decodeJsonTexts(json::value& v);

}  // namespace ost::session
