#pragma once
// The views of locked and newly unlocked systems on the main map:
// - the locked-building dialog: a tap on a locked building zooms the map onto it through a round spotlight and says
//   what the system is and how to unlock it, with a button that leads to where progress is made;
// - the unlock guide: for each newly unlocked system the map zooms onto its building, the lock flashes and fades, and
//   the map zooms back;
// - the system-unlocked pop-up (`unlockSysDialog`): one card per newly unlocked system.
//
// All camera moves carry the tag "moveAnimation"; a restore cancels that tag first, so a restore during a zoom wins.
// Each view puts its group into the given parent and ends with it: removing the map stops every step quietly.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/display/object.hpp"
#include "scene/placeMap/mainScene.hpp"

namespace ost::scene::placeMap {

/// Where the camera goes for a system and what the dialog's button opens.
struct LockedBuildingRow {
    double x = 0, y = 0;            ///< the map group's position at zoom 1.5 (y at a screen height of 1334)
    double recoverX = 0;            ///< the map's x when the camera comes back
    int buildingId2 = 0;            ///< the building's position in the building table
    int gotoIndex = 0;              ///< the jump id of the locked dialog's button
    std::optional<double> circleX;  ///< the spotlight's centre as a fraction of the width; absent: 0.5
};

namespace lockedDialog {

inline constexpr const char* kMoveTag = "moveAnimation";

/// The rows by system id, built anew at each call; mirrored (`SCREEN_W` - value) in a right-to-left language.
std::map<std::int64_t, LockedBuildingRow> lockedBuildingCfg();

struct Options {
    platform::Ref<platform::Group> parent;
    std::int64_t buildingId = 0;
    platform::Ref<platform::Group> moveTarget;                ///< empty: the map's main group
    std::vector<platform::Ref<platform::Group>> hideObjects;  ///< faded out while the dialog is open
};
/// The locked-building dialog for system `buildingId`, already inserted into `parent`; empty for a system without a
/// row.
platform::Ref<platform::Group> new_(Options options);

struct GuideOptions {
    platform::Ref<platform::Group> parent;
    std::vector<std::int64_t> buildingIds;  ///< consumed from the front
    platform::Ref<platform::Group> moveTarget;
    std::vector<std::optional<LockMarker>> hideObjects;  ///< the lock marker of the id at the same position
    std::function<void(int buildingId2)> hideListener;   ///< a lock has flashed
    std::function<void()> finishListener;
    double moveTime = 800;
};
/// Runs the guide over the ids; returns the group of the first pass (empty when no id has a row).
platform::Ref<platform::Group> createUnlockGuide(GuideOptions options);

}  // namespace lockedDialog

namespace unlockSysDialog {

struct Options {
    platform::Ref<platform::Group> parent;
    std::vector<std::int64_t> buildingIds;
    std::optional<std::vector<std::int64_t>> copyBuildingIds;  ///< the ids of the first call
    std::function<void(const Options&)> listener;              ///< the player dismissed the last card
};
/// The pop-up for the first id; a touch after its first second shows the next id's, or calls `listener`.
platform::Ref<platform::Group> new_(Options options);

}  // namespace unlockSysDialog

}  // namespace ost::scene::placeMap
