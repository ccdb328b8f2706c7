// The ministers: their building on the map and their jump.

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"
#include "scene/registries/buildings.hpp"

namespace ost::features {

using namespace gameUI::skipScene;
using gameUI::jumpRequest::answered;
using gameUI::jumpRequest::plain;

// Adds the two entries that lead to the minister screen. They are tied together by MINISTER_SCENE:
// the jump table stores the scene under that id, and the building's tap shows the same id.
void ministers(frame::FeatureRegistry& registry) {
    auto& jumps = registry.get<gameUI::JumpTable>();
    jumps.add(MINISTER_SCENE, "MINISTER_SCENE",
              {"ministerScene.ministerScene", OpenType::View, "ministers", {}, {}, {}});

    // The tap handler ignores the map host it is given and goes through the jump alone, so a
    // change of the scene's name or open type in the jump entry above needs no change here.
    registry.get<scene::MapBuildings>().add(
        {.row = {.name = "PlaceMap_MainScene_Text_HaremName",
                 .img_id = 4,
                 .txtPos = {716, 850},
                 .imgPos = {716, 832},
                 .vertices = scene::placeMap::polygon({366, 0,   371, 62,  387, 20,  420, 113, 476, 142, 429, 242,
                                                       404, 237, 417, 329, 95,  383, 55,  313, 1,   293, 5,   248,
                                                       50,  238, 14,  227, 8,   154, 101, 112, 120, 18,  127, 107,
                                                       213, 106, 216, 32,  223, 84,  308, 6,   362, 63,  365, 0}),
                 .red_name = "minister"},
         .order = 3,
         .onTap = [](scene::MapHost&) { show(MINISTER_SCENE); }});
}

}  // namespace ost::features
