// What the map and the router offer of features that later work brings (the palace, the rankings, the alliance and its
// wars, the feasts): their jumps open the shared board that stands for each screen. Each feature takes its part over
// into its own folder when it lands.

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
    jumps.add(RANKENTRANCE_DIALOG, "RANKENTRANCE_DIALOG",
              {"rankingScene.rankEntranceDialog", OpenType::View, "rankings", {}, {}, {}});
    jumps.add(ALLIANCE_SCENE, "ALLIANCE_SCENE",
              {"scene.allianceScene.allianceScene", OpenType::Overlay, "alliance", {}, JumpParams{.openType = 2}, 6});
    jumps.add(FEASTSCENE_COMPONENT, "FEASTSCENE_COMPONENT",
              {"feastScene.feastSceneComponent", OpenType::View, "feast store", {}, {}, 5});
    jumps.add(ALLIANCEWAR_SCENE, "ALLIANCEWAR_SCENE",
              {"scene.allianceWarScene.allianceWarScene", OpenType::Scene, "alliance war", {}, {}, 6});
    jumps.add(FEAST_SCENE, "FEAST_SCENE", {"scene.feastScene.feastScene", OpenType::Scene, "feast", {}, {}, 5});
    jumps.add(CROSSALLIANCEWAR_SCENE, "CROSSALLIANCEWAR_SCENE",
              {"scene.crossWarScene.crossWarScene", OpenType::Scene, "cross-server alliance war", {}, {}, 6});
    jumps.add(CROSSFEAST_SCENE, "CROSSFEAST_SCENE",
              {"scene.crossWarScene.crossWarScene", OpenType::Scene, "cross-server war feast", {}, {}, 6});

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
    buildings.add({.row = {.name = "PlaceMap_TopActivityDialog_Btn_HorseRace",
                           .img_id = 6,
                           .txtPos = {286, 502},
                           .imgPos = {286, 502},
                           .vertices = polygon({31,  0,   55,  161, 84,  100, 99,  148, 144, 116, 215,
                                                187, 212, 245, 129, 209, 75,  250, 2,   145, 30,  0}),
                           .red_name = "Hor"},
                   .order = 5,
                   .onTap = [](MapHost& map) { map.open("scene.horseRaceScene.horseRaceScene"); }});
    constexpr std::int64_t kAllianceSys = 6;
    buildings.add({.row = {.name = "PlaceMap_MainScene_Text_Alliance",
                           .img_id = 11,
                           .txtPos = {1284, 700},
                           .imgPos = {1284, 644},
                           .vertices = polygon({150, 0, 297, 117, 297, 178, 106, 225, 2, 164, 0, 96, 149, 0}),
                           .red_name = "alliance",
                           .sys_id = kAllianceSys},
                   .order = 7,
                   .onTap = [](MapHost& map) {
                       if (frame::mod<session::RoleMod>().unlockRule(kAllianceSys).first)
                           map.open("scene.allianceScene.allianceScene");
                       else
                           map.openLocked(kAllianceSys);
                   }});
    // The feast opens nothing until the feasts come.
    buildings.add(
        {.row = {.name = "PlaceMap_MainScene_Text_Feast",
                 .img_id = 14,
                 .txtPos = {710, 344},
                 .imgPos = {710, 344},
                 .vertices = polygon({312, 0,  379, 104, 18,  175, 21,  58, 54,  88, 81,  49, 102, 82, 126, 38,
                                      152, 76, 167, 29,  198, 63,  212, 22, 246, 53, 272, 10, 296, 45, 311, 0}),
                 .red_name = "feast"},
         .order = 10});
    // The pirate building stands only while its activity is shown, which has no configuration in this build; tapped
    // after its activity has ended, it leaves the map.
    buildings.add({.row = {.name = "FightPirateScene_FightPirateScene_Title",
                           .img_id = 18,
                           .txtPos = {1875, 1000},
                           .imgPos = {1883, 939},
                           .vertices = polygon({6, 0, 200, 0, 262, 96, 141, 109, 5, 60}),
                           .red_name = "sea"},
                   .order = 11,
                   .onTap = [](MapHost& map) { map.hideBuilding("sea"); },
                   .shown = [] { return false; }});

    // The alliance's keys and the feasts' keys light the marker of their building.
    auto& redPoints = registry.get<session::RedPointChecks>();
    redPoints.fold("alliance", {"allianceTrade", "allianceDailyTask", "allianceAgreeApply", "allianceWar",
                                "allianceWarVitalityFull", "CrossWar", "CrossWarGateAwardRank",
                                "CrossWarPersonalDamageRank", "CrossWarAllianceScoreRank", "CrossWarAchievementSingle",
                                "CrossWarAchievementAlliance", "CrossWarNewFeast", "CrossWarFeastHasReward",
                                "CrossWarCheerAward", "CrossWarCheerFull", "CrossWarVitalityFull"});
    redPoints.fold("feast", {"DinnerSelf", "DinnerAttend"});
}

}  // namespace ost::features
