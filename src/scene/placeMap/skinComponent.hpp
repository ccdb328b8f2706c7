#pragma once
// The builders of a map skin: the painting in pieces with its sea, snow on the bars and on the task strip, falling
// snow, the snow trees and the clouds. Each takes its parent from the caller; a builder called again on the same
// parent replaces what it laid there before.

#include "platform/display/object.hpp"
#include "scene/placeMap/logics/skinLogic.hpp"

namespace ost::scene::placeMap::skinComponent {

struct SceneSkinOptions {
    platform::Ref<platform::Group> parent;
    skinLogic::ScenePaths tPathCfg;
    std::string shaderPath;
};
/// The painting, anchored at its bottom-left corner at the screen's bottom, then the sea and the ships at its right
/// edge. Gives the painting.
platform::Ref<platform::Group> sceneSkin(const SceneSkinOptions& options);

/// Snow on the top bar at `y1` and on the bottom bar at `y2`.
void topAndBtmSkin(platform::Group& parent, double y1, double y2);
/// Falling snow over the group.
void showSkeletonBySkin(platform::Group& group);
/// Snow on the main task strip whose top-left is at (x, y).
void showMainTaskSkin(platform::Group& parent, double x, double y);
/// The snow trees.
void showTreeSkin(platform::Group& group);
/// The drifting clouds.
void initClound(platform::Group& group);

}  // namespace ost::scene::placeMap::skinComponent
