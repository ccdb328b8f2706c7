#pragma once
// The relic hunt's share of its activity configuration: the day's play, laid around the moment of the request.

#include "base/json.hpp"
#include "standin/registry.hpp"
#include "standin/store.hpp"

namespace ost::standin::actions::relic {

/// The four day times, the shrink length and the award counsellor.
void dayFields(const Call& call, const Role& role, json::object& cfg);

}  // namespace ost::standin::actions::relic
