#pragma once
// The developers' tools in the catalogue of screens, so that the developer panel reaches them: the path sampler,
// run over a sample path, shows the points it wrote to the documents folder.

#include "frame/client.hpp"
#include "frame/screenCatalogue.hpp"

namespace ost::launcher {

inline constexpr const char* kLineSamplerName = "frame.utils.lineUtils";

/// The hand-placed control points of the sample: one path of five points, two curves.
std::vector<std::vector<Vec2>> sampleLinePaths();

void addDevTools(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue, frame::Client& client);

}  // namespace ost::launcher
