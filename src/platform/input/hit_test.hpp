#pragma once
// Which display objects lie under a point, front to back: the order in which a touch, a tap or a wheel turn is offered
// to listeners until one consumes it.

#include <functional>
#include <memory>
#include <vector>

#include "base/geometry.hpp"
#include "platform/display/object.hpp"

namespace ost::platform {

/// Below this alpha an object counts as invisible to hits: it would round to zero in an 8-bit channel. So alpha 0.01
/// (a common invisible touch area) is hit and 0.0001 is not.
inline constexpr double kMinHitAlpha = 0.5 / 255;

/// Whether an object may take hits at all, whatever the point: it exists and is visible with a perceptible alpha,
/// or is marked `isHitTestable`.
bool takesHits(const Object& object);

/// The objects under `contentPoint` for which `listens` is true, front to back. An object comes after the descendants
/// that lie over it, so an event that a child leaves unconsumed reaches its group next. A group lies under the point
/// when one of its hit-taking descendants does (an empty group never does); hidden subtrees and points that a clipping
/// group refuses are skipped. Objects for which `listens` is false are transparent but still make their groups hit.
std::vector<std::shared_ptr<Object>> objectsAt(Group& root, Vec2 contentPoint,
                                               const std::function<bool(const Object&)>& listens);

}  // namespace ost::platform
