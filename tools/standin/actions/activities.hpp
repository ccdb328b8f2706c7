#pragma once
// The timed activities' windows and configurations, shared by the activities' own actions.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"
#include "standin/actions/economy.hpp"
#include "standin/registry.hpp"
#include "standin/store.hpp"

namespace ost::standin::actions::activityWindows {

/// "preview", "running", "award" or "hidden": the role's window of an activity.
std::string phaseOf(const Call& call, const Role& role, std::string_view name);
/// Reads the request's role into `role`; the refusal when there is none, when the activity is hidden from it or only
/// in preview, or, with `needRunning`, when its running window has passed.
std::optional<json::object> openRole(Call& call, std::optional<Role>& role, std::string_view name, bool needRunning);
/// The activity's configuration now; nullopt while it is hidden.
std::optional<json::object> configOf(const Call& call, const Role& role, std::string_view name);
/// The id of the activity's configuration.
std::int64_t activityIdOf(std::string_view name);
/// The activity whose configuration has this id.
std::optional<std::string> nameOfId(std::int64_t id);
/// Every activity that has a window, by name.
std::vector<std::string> names();

/// The limited-time activities' part of the 11901 answer: their configurations, progress and claims.
void limitTimeAnswer(const Call& call, const Role& role, json::object& answer);
/// The rank-up competitions' part of the 11901 answer: their configurations and the receive record.
void rankUpAnswer(const Call& call, const Role& role, json::object& answer);

}  // namespace ost::standin::actions::activityWindows

namespace ost::standin::actions::achievementCounts {

/// Adds `by` to the count of an achievement of an activity: the role's own, or the server's for a server-wide one.
void addCount(Call& call, const Role& role, std::int64_t activityId, std::int64_t achievementId, bool server,
              std::int64_t by);
/// Whether the role may claim a stage of any personal (or server-wide) achievement of the activity now.
bool claimable(Call& call, const Role& role, std::string_view name, bool server);

}  // namespace ost::standin::actions::achievementCounts

namespace ost::standin::actions::awardLog {

/// Writes what an activity paid the role into its award history (17301), each item with the time it was paid.
void record(Call& call, const Role& role, std::int64_t activityId, const std::vector<economy::Award>& awards);

}  // namespace ost::standin::actions::awardLog
