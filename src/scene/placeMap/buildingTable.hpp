#pragma once
// The main map's buildings: where each stands on the painting, its name plate, its touch polygon, its red-point key
// and the system that may lock it. Positions are map x and the distance d above the map's bottom edge.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.hpp"

namespace ost::scene::placeMap {

/// What a tap on a building does.
enum class BuildingTap {
    Campaign,
    Residence,
    Ministers,
    Rankings,
    HorseRace,
    SignIn,
    Alliance,
    InfiniteWar,
    Relic,
    Feast,
    FightPirate
};

/// Where the first red state of a building's marker comes from.
enum class RedHint { None, Ranking, HorseRace, Sign };

struct BuildingRow {
    std::string name;  ///< dictionary key of the plate's text
    int img_id = 0;
    Vec2 txtPos, imgPos;  ///< {x, d}
    std::vector<Vec2> vertices;
    std::optional<Vec2> verticesOffsetXY;
    std::string red_name;
    RedHint getHint = RedHint::None;
    std::optional<std::int64_t> sys_id;
    bool isNotShow = false;
    std::string spriteType;
    BuildingTap listener = BuildingTap::Feast;

    std::string picture() const { return "assets/unpack/system/place_map/building_" + std::to_string(img_id) + ".png"; }
};

/// The eleven rows in building order. The pirate row is shown only while its activity is shown, with the "fire_1"
/// light while it runs.
std::vector<BuildingRow> buildingTable(bool pirateShown, bool pirateRunning);

/// The alliance keys folded into the "alliance" marker, and the feast keys folded into "feast".
bool isAllianceKey(const std::string& key);
bool isFeastKey(const std::string& key);

}  // namespace ost::scene::placeMap
