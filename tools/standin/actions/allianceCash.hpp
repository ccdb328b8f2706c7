#pragma once
// The alliance's cash packs, which a member buys with money through the recharge flow: each is sold as a row of the
// product list, and each purchase leaves the alliance a gift that every member claims once.

#include <cstdint>

#include "base/json.hpp"
#include "standin/registry.hpp"
#include "standin/store.hpp"

namespace ost::standin::actions::allianceCash {

/// The id (401 to 500) of the cash pack sold as product row `row`, or named by its own id (the transaction centre
/// keeps the game's product id of an order); 0 when `row` names none.
std::int64_t packOfRow(std::int64_t row);
/// Credits a bought cash pack: its awards go to the buyer (their totals appended to `remain`), the alliance counts
/// the purchase and gains a gift for its members. False when the role is in no alliance, which then gets nothing.
bool bought(const Call& call, const Role& role, std::int64_t packId, json::array& remain);
/// Whether a gift of the role's alliance waits to be claimed by the role.
bool giftWaits(const Call& call, const Role& role);

}  // namespace ost::standin::actions::allianceCash
