#pragma once
// The map skin's paths: the painting in pieces, its sea, shore and ships. One skin is in use; nothing selects
// another.

#include <string>
#include <vector>

namespace ost::scene::placeMap::skinLogic {

struct ScenePaths {
    std::vector<std::string> tBg;   ///< the painting's pieces, left to right
    std::vector<std::string> tSea;  ///< {sea, shore}
    std::vector<std::string> tShip;
};

/// The snow skin's paths.
ScenePaths getSceneBgPath();
/// The module that defines the sea's water effect.
std::string getShaderPath();

}  // namespace ost::scene::placeMap::skinLogic
