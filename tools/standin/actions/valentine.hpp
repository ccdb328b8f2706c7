#pragma once
// The Valentine festival's flower shop, served through the activities' shared food-shop actions.

#include "base/json.hpp"
#include "standin/registry.hpp"

namespace ost::standin::actions::valentine {

inline constexpr std::int64_t kKind = 90000;

/// 17501 for the festival: the flowers bought ({ItemId, Count}) and held.
json::object flowerShopState(Call& call);
/// 17502 for the festival: buys `ItemCount` flowers of `ItemId` for the price of its kind.
json::object flowerBuy(Call& call);

}  // namespace ost::standin::actions::valentine
