/*
 * Makes fresh entries for one column from the registered buttons, in order, leaving out those
 * without a maker.
 */
#include "scene/registries/hubButtons.hpp"

namespace ost::scene {

std::vector<placeMap::ActivityEntry> HubButtons::entries(HubColumn column, placeMap::TopActivityDialog& hub) const {
    std::vector<placeMap::ActivityEntry> out;
    for (const auto& b : buttons_)
        if (b.column == column && b.make) out.push_back(b.make(hub));
    return out;
}

}  // namespace ost::scene
