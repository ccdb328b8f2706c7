// The residence: its building on the map and its jumps (the residence view, managing assets and the government
// affairs).

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"
#include "modules/court/manageAssetsMod.hpp"
#include "scene/registries/buildings.hpp"

namespace ost::features {

using namespace gameUI::skipScene;
using gameUI::jumpRequest::answered;
using gameUI::jumpRequest::plain;

// Registers the residence's ways in: three jump entries and one building on the map. HOME_SCENE
// and MANAGEASSETS_DIALOG lead to the same view, while GOVERNMENT_SCENE opens its screen as an
// overlay with default parameters of open type 2. A tap on the building takes the jump, so the
// jump entry and the building belong together.
void residence(frame::FeatureRegistry& registry) {
    auto& jumps = registry.get<gameUI::JumpTable>();
    jumps.add(HOME_SCENE, "HOME_SCENE", {"homeScene.newHomeScene", OpenType::View, "residence", {}, {}, {}});
    jumps.add(MANAGEASSETS_DIALOG, "MANAGEASSETS_DIALOG",
              {"homeScene.newHomeScene", OpenType::View, "residence, managing assets", {}, {}, {}});
    jumps.add(GOVERNMENT_SCENE, "GOVERNMENT_SCENE",
              {"scene.governmentScene.governmentScene",
               OpenType::Overlay,
               "government affairs",
               {},
               JumpParams{.openType = 2},
               {}});

    // The vertices are a flat list of x and y pairs that outline the building's touch area: 218, 0
    // is the first corner and 282, 89 the second.
    registry.get<scene::MapBuildings>().add(
        {.row = {.name = "PlaceMap_MainScene_Text_HomeName",
                 .img_id = 3,
                 .txtPos = {1108, 984},
                 .imgPos = {1108, 984},
                 .vertices = scene::placeMap::polygon({218, 0,   282, 89,  314, 31,  321, 85,  409, 158, 413, 135, 449,
                                                       194, 414, 210, 423, 242, 331, 233, 229, 272, 170, 268, 150, 223,
                                                       128, 275, 116, 223, 110, 262, 69,  245, 13,  211, 0,   160, 66,
                                                       136, 72,  43,  81,  130, 114, 94,  145, 119, 217, 0}),
                 .red_name = "home"},
         .order = 2,
         .onTap =
             [](scene::MapHost& map) {
                 // The jump is tried first; when it reports that it did not show the view, the map
                 // inserts the view directly.
                 if (!show(HOME_SCENE)) map.insertJumpView("homeScene.newHomeScene");
             },
         // The marker follows the levies: lit while every levy is ready.
         .onRedBall = [](bool) { return frame::mod<modules::ManageAssetsMod>().getManageAllCd().value_or(false); }});
}

}  // namespace ost::features
