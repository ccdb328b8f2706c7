// What the map and the router offer of features that later work brings (the palace, the rankings): their jumps open
// the shared board that stands for each screen. Each feature takes its part over into its own folder when it lands.

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"
#include "scene/registries/buildings.hpp"
#include "session/registries/redPointChecks.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/touch.hpp"

namespace ost::features {

using namespace gameUI::skipScene;
using gameUI::jumpRequest::answered;
using gameUI::jumpRequest::plain;

void awaitedFeatures(frame::FeatureRegistry& registry) {
    auto& jumps = registry.get<gameUI::JumpTable>();
    // The rankings' requests belong to the rankings module; their screens stand as boards.
    jumps.add(WORSHIP_SCENE, "WORSHIP_SCENE",
              {"scene.worshipScene.worshipScene", OpenType::Scene, "palace", {}, JumpParams{}, {}});

    using scene::MapHost, scene::placeMap::polygon;
    auto& buildings = registry.get<scene::MapBuildings>();
    buildings.add({.row = {.name = "PlaceMap_MainScene_Text_RankingName",
                           .img_id = 5,
                           .txtPos = {450, 894},
                           .imgPos = {399, 894},
                           .vertices = polygon({135, 0,  188, 225, 30,  252, 0,   205, 38,  166, 51,
                                                208, 73, 134, 83,  164, 98,  128, 108, 152, 134, 0}),
                           .verticesOffsetXY = Vec2{-90, -110},
                           .red_name = "ranking"},
                   .order = 4,
                   .onTap = [&client = registry.client()](MapHost&) {
                       gameUI::openScreen({.name = "scene.rankingScene.rankingScene",
                                           .mode = gameUI::ScreenMode::ModalOverlay,
                                           .onClose = [&client] {
                                               toolkit::common::RedBallEvent e;
                                               e.key = "ranking";
                                               client.events().dispatchEvent("updateRedBall", e);
                                           }});
                   }});
}

}  // namespace ost::features
