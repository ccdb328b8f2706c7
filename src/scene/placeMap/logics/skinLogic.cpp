/*
 * Composes the skin's image paths from two folders, one for the painting and sea, one for the
 * ships, and names the module of the water effect.
 */
#include "scene/placeMap/logics/skinLogic.hpp"

namespace ost::scene::placeMap::skinLogic {

ScenePaths getSceneBgPath() {
    const std::string bg = "assets/unpack/bg/place_map/skin_2/", ship = "assets/unpack/system/place_map/skin_2/";
    return {.tBg = {bg + "bg1_1.jpg", bg + "bg1_2.jpg", bg + "bg1_3.jpg"},
            .tSea = {bg + "sea.png", bg + "sea_shore.png"},
            .tShip = {ship + "ship_1.png", ship + "ship_2.png", ship + "ship_3.png"}};
}

std::string getShaderPath() { return "shader.waterEffect"; }

}  // namespace ost::scene::placeMap::skinLogic
