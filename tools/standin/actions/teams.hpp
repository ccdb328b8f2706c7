#pragma once
// The teams of the two team activities (the pirate fleet 50000, the horse race 70000), shared by the team actions
// and the activities' own actions: a role's team, its quit time and scores.

#include <cstdint>
#include <optional>

#include "base/json.hpp"
#include "standin/registry.hpp"
#include "standin/store.hpp"

namespace ost::standin::teams {

inline constexpr std::int64_t kFleet = 50000;
inline constexpr std::int64_t kHorseRace = 70000;

/// The role's team of a kind in the `MyTeam` form; nullopt when the role is in none.
std::optional<json::object> myTeamOf(const Call& call, const Role& role, std::int64_t kind);
/// The role's last quit time of a kind (0 when it never left one).
std::int64_t quitTimeOf(const Call& call, const Role& role, std::int64_t kind);
/// Whether the role has ever created a team of the kind.
bool hasCreated(const Call& call, const Role& role, std::int64_t kind);
/// Adds to the role's own score in its team (the team score is the members' sum); returns the new score.
std::int64_t addScore(const Call& call, const Role& role, std::int64_t kind, std::int64_t points);
/// Puts the role's team of a kind at sea (1) or in port (0).
void setVoyage(const Call& call, const Role& role, std::int64_t kind, std::int64_t status);

}  // namespace ost::standin::teams
