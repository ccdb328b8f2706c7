#pragma once
// The features found by folder: every file `features/NAME.cpp` below `src/` defines
// `void ost::features::NAME(frame::FeatureRegistry&)`, and the build generates the list that calls them
// (`src/launcher/deps.cmake`). The wiring runs it once per client.

#include <string_view>
#include <vector>

#include "frame/featureRegistry.hpp"

namespace ost::launcher {

/// Registers every feature found below `src/`, in the order of their paths.
void registerFeatures(frame::FeatureRegistry& registry);
/// Their names (the files' names), in the same order.
std::vector<std::string_view> featureNames();

}  // namespace ost::launcher
