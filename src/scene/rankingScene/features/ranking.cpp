// The rankings: the own server's ranking screen (the map's ranking building opens it), the cross-server entrance
// (its jump opens it) and the worship's red point on the building.

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/social/rankingMod.hpp"
#include "scene/rankingScene/rankEntranceDialog.hpp"
#include "scene/rankingScene/rankingScene.hpp"
#include "scene/registries/buildings.hpp"
#include "session/registries/redPointChecks.hpp"

namespace ost::features {

void ranking(frame::FeatureRegistry& registry) {
    const auto worshipDue = [&client = registry.client()] {
        return client.mod<modules::social::RankingMod>().isRedPoint();
    };
    registry.get<session::RedPointChecks>().add("ranking", worshipDue);
    using scene::MapHost, scene::placeMap::polygon;
    // The building's marker is the worship's own test, when the map is built and whenever "ranking" is announced.
    registry.get<scene::MapBuildings>().add(
        {.row = {.name = "PlaceMap_MainScene_Text_RankingName",
                 .img_id = 5,
                 .txtPos = {450, 894},
                 .imgPos = {399, 894},
                 .vertices = polygon({135, 0,  188, 225, 30,  252, 0,   205, 38,  166, 51,
                                      208, 73, 134, 83,  164, 98,  128, 108, 152, 134, 0}),
                 .verticesOffsetXY = Vec2{-90, -110},
                 .red_name = "ranking"},
         .order = 4,
         // As the jump to the rankings: the cross-server entrance while the login record opens it, else the own
         // server's ranks, which announce "ranking" as they close.
         .onTap = [](MapHost&) { gameUI::skipScene::show(gameUI::skipScene::RANKENTRANCE_DIALOG); },
         .hint = worshipDue,
         .onRedBall = [worshipDue](bool) { return worshipDue(); }});
    scene::rankingScene::defineRankingScenes(registry.scenes(), registry.catalogue());
    scene::rankingScene::defineRankEntranceDialog(registry.scenes(), registry.catalogue());
    using namespace gameUI::skipScene;
    registry.get<gameUI::JumpTable>().add(
        RANKENTRANCE_DIALOG, "RANKENTRANCE_DIALOG",
        {scene::rankingScene::kRankEntranceName, OpenType::View, "rankings", {}, {}, {}});
}

}  // namespace ost::features
