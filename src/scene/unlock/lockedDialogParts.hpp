#pragma once
// The pieces that the locked dialog, the unlock guide and the unlock pop-up share: the spotlight, the camera moves
// of the map and the system rows.

#include <cstdint>
#include <functional>

#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"
#include "scene/unlock/foreshowDialog.hpp"
#include "scene/unlock/lockedDialog.hpp"

namespace ost::scene::placeMap::lockedDialog {

/// The darkened screen with a soft round hole at `circleX` (a fraction of the width) over the zoomed building.
platform::Ref<platform::Rectangle> spotlight(platform::Group& parent, double circleX);
/// Moves `map` to the row's place at zoom 1.5 over `ms` (tag "moveAnimation"); `done` runs when it arrives.
void zoomMap(const platform::Ref<platform::Group>& map, const LockedBuildingRow& row, double ms,
             std::function<void()> done = {});
/// Cancels the camera moves, moves `map` back to `recoverX` at zoom 1 over `ms` and puts its parallax layers there
/// at once.
void restoreMap(const platform::Ref<platform::Group>& map, double recoverX, double ms, std::function<void()> done = {});
/// The main map's main group, when the map is the current scene.
platform::Ref<platform::Group> mapGroupOf(const platform::Ref<platform::Group>& parent);
/// The `TcPreviewSys` row of a system; nullptr when it has none.
const PreviewSysRow* previewRow(std::int64_t id);

}  // namespace ost::scene::placeMap::lockedDialog
