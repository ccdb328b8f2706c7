#pragma once
// The Ramadan festival's share of its activity configuration: the stew's start and the tents' daily window.

#include "base/json.hpp"
#include "standin/registry.hpp"
#include "standin/store.hpp"

namespace ost::standin::actions::ramadan {

void festivalFields(const Call& call, const Role& role, json::object& cfg);

}  // namespace ost::standin::actions::ramadan
