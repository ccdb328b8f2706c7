#pragma once
// What the effects library keeps on a wide map that the player drags sideways, and the options of the scene-wide
// motions: the building press, the cloud change, the fog and the blur pulse.
//
// A screen fills the map's `MoveMap` before the first touch and hands every touch of the map to
// `Animations::moveMap`. The library writes the drag's own fields and installs `moveTo` and `moveToPos`; a touch
// without a phase only installs them. Bounds follow the map's width at every event: unmirrored the map's x ranges from
// `SCREEN_W - contentWidth` (its right edge at the screen's) to 0; in a right-to-left language both shift by the
// width, unless `noReverse`.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.hpp"
#include "platform/display/object.hpp"
#include "platform/input/events.hpp"

namespace ost::toolkit {

using ObjectRef = platform::Ref<platform::Object>;

/// A layer whose x follows the map's x times `factor`.
struct MapLayer {
    ObjectRef object;
    double factor = 1;
};

/// The map's fields (a view state of the map object: `moveMapState(map)`).
struct MoveMap {
    // Set by the screen.
    std::vector<MapLayer> object_list;
    ObjectRef leftGroup, rightGroup;  ///< hidden while the map rests against that end
    bool isMain = false;              ///< positions are stored in the saved map positions under the current scene
    bool isNotEnable = false;         ///< touches are ignored
    bool noReverse = false;           ///< never mirrored
    std::function<void(double x)> moveListener;
    std::function<void(double targetX)> moveEndListener;
    double contentWidth = 0;

    // Written by the drag.
    double xStart = 0;
    bool isFocus = false;
    double beganTime = 0, beganX = 0;  ///< clock in seconds
    double endTime = 0, endX = 0;
    /// Scrolls until the map point `x` is at the screen's centre or the map rests at a bound, then calls `listener`.
    std::function<void(double x, std::function<void()> listener)> moveTo;
    /// Puts the map at `x`, clamped to the bounds, at once.
    std::function<void(double x)> moveToPos;
};

MoveMap& moveMapState(platform::Object& map);

/// A touch as the map's listener sees it; no phase only installs `moveTo` and `moveToPos`.
struct MapTouch {
    std::optional<platform::TouchPhase> phase;
    double x = 0;
    std::int64_t id = 0;
};

struct BuildingTouchOptions {
    ObjectRef target;  ///< the building's highlight picture, kept at the back of its parent while idle
    ObjectRef mainGroup;
    std::vector<Vec2> vertices;
    std::optional<Vec2> verticesOffsetXY;                          ///< absent: minus half the target's scaled size
    std::optional<std::string> musicName;                          ///< absent: "button"; "" is silent
    std::function<void()> releaselistener;                         ///< a tap on the building
    std::function<void(const platform::TouchEvent&)> onCancelled;  ///< the press became a drag
    std::function<void()> stateChangeListener;                     ///< the press ended
};

struct BlurOptions {
    ObjectRef target;
    bool isLoop = false;
    std::function<void()> listener;
};

}  // namespace ost::toolkit
