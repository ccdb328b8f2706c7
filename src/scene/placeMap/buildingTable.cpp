/*
 * Pairs a flat list of coordinates into corners: {10, 20, 30, 40} gives (10, 20) and (30, 40).
 */
#include "scene/placeMap/buildingTable.hpp"

namespace ost::scene::placeMap {

std::vector<Vec2> polygon(std::initializer_list<double> flat) {
    std::vector<Vec2> out;
    // A last number without a partner is dropped, so {1, 2, 3} gives one corner.
    for (auto it = flat.begin(); it + 1 < flat.end(); it += 2) out.push_back({*it, *(it + 1)});
    return out;
}

}  // namespace ost::scene::placeMap
