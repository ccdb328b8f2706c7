/*
 * Lists the nine war bags with the counts held, puts held ones first, and reads a bag's effect
 * from its design table row.
 */
#include "modules/alliance/warLineup.hpp"

#include <algorithm>

#include "modules/alliance/allianceWarRecords.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/login/dataMod.hpp"

namespace ost::modules::alliance {

void sortWarBags(std::vector<WarBag>& bags) {
    std::stable_sort(bags.begin(), bags.end(), [](const WarBag& a, const WarBag& b) {
        return a.sortId != b.sortId ? a.sortId < b.sortId : a.bagId < b.bagId;
    });
}

std::vector<WarBag> heldWarBags(const ItemMod& items) {
    std::vector<WarBag> bags;
    for (std::int64_t id = kFirstWarBag; id <= kLastWarBag; ++id) {
        const auto n = items.getItemCount(id);
        // The sort ranks by sortId, not num, so a changed count needs sortId set again: with only
        // 703 held, the order is 703, 701, 702, 704.
        bags.push_back({.bagId = id, .num = n, .sortId = n > 0 ? 1 : 2});
    }
    sortWarBags(bags);
    return bags;
}

std::optional<std::int64_t> warBagEffect(session::DataMod& data, std::int64_t bagId) {
    for (const auto& row : data.getTcData<WarBufRow>(kWarBufTable))
        if (row.BufId == bagId) return row.Effect;
    return std::nullopt;
}

}  // namespace ost::modules::alliance
