#pragma once
// What the alliance war and the cross-server war share of their line-ups: a minister placed in a line-up or kept in
// reserve, and the war bags (items 701 to 709) that a defender may carry, with their effects.

#include <cstdint>
#include <optional>
#include <vector>

namespace ost::modules {
class ItemMod;
}
namespace ost::session {
class DataMod;
}

namespace ost::modules::alliance {

/// One minister of a line-up or of the reserve, with its power when the line-up was read.
struct BattleMinister {
    std::int64_t id = 0;
    std::int64_t power = 0;
    /// The war bag, 701 to 709, or 0 for none; absent where a list carries no bags at all (the cross-server war's
    /// attackers).
    std::optional<std::int64_t> bagId;
    bool operator==(const BattleMinister&) const = default;
};

/// A war bag as the player holds it; `sortId` 1 while some are held, else 2.
struct WarBag {
    std::int64_t bagId = 0, num = 0, sortId = 2;
};

constexpr std::int64_t kFirstWarBag = 701;
constexpr std::int64_t kLastWarBag = 709;

/// Bags held first, then by id.
void sortWarBags(std::vector<WarBag>& bags);

/// Every war bag with the count held, sorted.
std::vector<WarBag> heldWarBags(const ItemMod& items);

/// The `Effect` of a war bag's row of `TcWarBufCfg` (the strength a counter takes, an inspired defender's
/// addition); absent for an id that the table lacks.
std::optional<std::int64_t> warBagEffect(session::DataMod& data, std::int64_t bagId);

}  // namespace ost::modules::alliance
