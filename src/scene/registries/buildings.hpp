#pragma once
// The main map's buildings: a feature registers each building it puts on the map (where it stands, its name plate,
// its touch polygon, its red-point key and the system that may lock it), where it comes in the building order, when
// it shows and what a tap on it does. The map reads the registry every time it is built: each shown building in
// order, its plate named "btnBuilding<n>" by its place (from 1), its marker lit from its own check or else from the
// stored red point of its key.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "base/lifetime.hpp"
#include "gameUI/router/screenJump.hpp"
#include "scene/placeMap/buildingTable.hpp"

namespace ost::scene {

/// What a building's tap may ask of the map that shows it.
class MapHost {
public:
    virtual ~MapHost() = default;
    /// Opens a screen by name; a scene that stands as the "not built yet" board leads back to the map when it closes.
    virtual bool open(std::string name, gameUI::ScreenMode mode = gameUI::ScreenMode::Scene) = 0;
    /// The locked dialog of system `sysId`, over the map.
    virtual void openLocked(std::int64_t sysId) = 0;
    /// The view that a jump inserts, built into the map's second layer (an overlay when no screen defines it).
    virtual void insertJumpView(std::string_view name) = 0;
    /// Takes the building of red-point key `redName` off the map until it is built again.
    virtual void hideBuilding(std::string_view redName) = 0;
    /// The map's owner: what a tap starts ends with the map.
    virtual Owner owner() const = 0;
};

struct MapBuilding {
    placeMap::BuildingRow row;
    /// The place in the building order; smaller comes first, equal ones keep the order registered.
    double order = 0;
    std::function<void(MapHost& map)> onTap;
    /// The marker's first state; empty: the stored red point of the row's key.
    std::function<bool()> hint;
    /// The marker's state when the red points announce the row's key with `announced`; empty: `announced`.
    std::function<bool(bool announced)> onRedBall;
    /// Whether the building stands on the map now; empty: always.
    std::function<bool()> shown;
};

class MapBuildings {
public:
    using Ptr = std::shared_ptr<const MapBuilding>;

    void add(MapBuilding building) { buildings_.push_back(std::make_shared<const MapBuilding>(std::move(building))); }
    /// The buildings that stand on the map now, in building order.
    std::vector<Ptr> shown() const;
    /// Every registered building, in building order.
    std::vector<Ptr> all() const;

private:
    std::vector<Ptr> buildings_;
};

}  // namespace ost::scene
