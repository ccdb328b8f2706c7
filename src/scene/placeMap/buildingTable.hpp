#pragma once
// A building of the main map: where it stands on the painting, its name plate, its touch polygon, its red-point key
// and the system that may lock it. Positions are map x and the distance d above the map's bottom edge. The features
// register their buildings (`scene/registries/buildings.hpp`).

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.hpp"

namespace ost::scene::placeMap {

struct BuildingRow {
    std::string name;  ///< dictionary key of the plate's text
    int img_id = 0;
    Vec2 txtPos, imgPos;  ///< {x, d}
    std::vector<Vec2> vertices;
    std::optional<Vec2> verticesOffsetXY;
    std::string red_name;
    std::optional<std::int64_t> sys_id;
    std::string spriteType;

    std::string picture() const { return "assets/unpack/system/place_map/building_" + std::to_string(img_id) + ".png"; }
};

/// A touch polygon from its corners' coordinates, x and y in turn.
std::vector<Vec2> polygon(std::initializer_list<double> flat);

}  // namespace ost::scene::placeMap
