/*
 * Answers the map's queries on sorted copies, so the registered order stays untouched and shown()
 * only filters what all() has ordered.
 */
#include "scene/registries/buildings.hpp"

#include <algorithm>

namespace ost::scene {

std::vector<MapBuildings::Ptr> MapBuildings::all() const {
    auto out = buildings_;
    std::stable_sort(out.begin(), out.end(), [](const Ptr& a, const Ptr& b) { return a->order < b->order; });
    return out;
}

std::vector<MapBuildings::Ptr> MapBuildings::shown() const {
    auto out = all();
    // A building without a check stays.
    std::erase_if(out, [](const Ptr& b) { return b->shown && !b->shown(); });
    return out;
}

}  // namespace ost::scene
