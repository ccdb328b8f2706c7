#pragma once
// The Ramadan festival's share of its activity configuration (the stew's start and the tents' daily window), and its
// ticket shop, served through the activities' food-shop actions.

#include <cstdint>

#include "base/json.hpp"
#include "standin/registry.hpp"
#include "standin/store.hpp"

namespace ost::standin::actions::ramadan {

inline constexpr std::int64_t kKind = 60000;

void festivalFields(const Call& call, const Role& role, json::object& cfg);
/// 17501 for the festival: the tickets bought (`HasBuyItem`).
json::object ticketShopState(Call& call);
/// 17502 for the festival: one ticket of `TcRamadanTicketsCfg` for its price, up to its limit, while it runs.
json::object ticketBuy(Call& call);

}  // namespace ost::standin::actions::ramadan
