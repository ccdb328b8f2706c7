// The alliance: the main map's alliance building with its marker, the jumps to the alliance and to its war, and the
// alliance's screens.

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/alliance/allianceWarMod.hpp"
#include "scene/allianceScene/allianceScene.hpp"
#include "scene/registries/buildings.hpp"
#include "session/registries/redPointChecks.hpp"
#include "session/role/roleMod.hpp"

namespace ost::features {

using namespace gameUI::skipScene;

// One system id goes to both jumps and to the building, whose tap handler also tests it against
// the unlock rule, so a change to kAllianceSys moves all of them together.
void alliance(frame::FeatureRegistry& registry) {
    using modules::alliance::AllianceMod;
    constexpr std::int64_t kAllianceSys = 6;
    auto& jumps = registry.get<gameUI::JumpTable>();
    // Both refresh the alliance record before they open.
    const auto refreshFirst = gameUI::jumpRequest::plain<AllianceMod, &AllianceMod::action11601>();
    jumps.add(ALLIANCE_SCENE, "ALLIANCE_SCENE",
              {scene::allianceScene::kAllianceSceneName, OpenType::Overlay, "alliance", refreshFirst,
               JumpParams{.openType = 2}, kAllianceSys});
    // The war reads the alliance and then its own state.
    const DataRequest warFirst = [](std::function<void(std::any)> done) {
        auto& alliance = frame::mod<AllianceMod>();
        // The war request is sent from inside the alliance's callback, so the two run strictly in
        // order, and done is called from the second one only. A step put in between has to pass
        // the call on, or done is not reached.
        alliance.action11601(Callback<>(
            [done] {
                frame::mod<modules::alliance::AllianceWarMod>().action11651(
                    Callback<>([done] { done({}); }, Owner::forever()));
            },
            Owner::forever()));
    };
    jumps.add(ALLIANCEWAR_SCENE, "ALLIANCEWAR_SCENE",
              {scene::allianceScene::kAllianceWarSceneName, OpenType::Scene, "alliance war", warFirst,
               JumpParams{.lastSceneName = std::string("mainScene")}, kAllianceSys});

    using scene::MapHost, scene::placeMap::polygon;
    // The polygon is a flat list of x, y pairs: 14 numbers make seven corners, from (150, 0) round
    // to (149, 0), which all but closes the outline.
    registry.get<scene::MapBuildings>().add(
        {.row = {.name = "PlaceMap_MainScene_Text_Alliance",
                 .img_id = 11,
                 .txtPos = {1284, 700},
                 .imgPos = {1284, 644},
                 .vertices = polygon({150, 0, 297, 117, 297, 178, 106, 225, 2, 164, 0, 96, 149, 0}),
                 .red_name = "alliance",
                 .sys_id = kAllianceSys},
         .order = 7,
         .onTap = [](MapHost& map) {
             // The first part of the unlock rule says whether the system is open. While it is not,
             // the tap ends in the locked notice and no request is sent.
             if (!frame::mod<session::RoleMod>().unlockRule(kAllianceSys).first) return map.openLocked(kAllianceSys);
             auto& alliance = frame::mod<AllianceMod>();
             // The screen opens from the answer's callback, not from the tap itself, so it is
             // built on the refreshed record.
             alliance.action11601(
                 {[&map] { map.open(scene::allianceScene::kAllianceSceneName, gameUI::ScreenMode::ModalOverlay); },
                  alliance.owner()});
         }});
    auto& redPoints = registry.get<session::RedPointChecks>();
    // The key is the same word as the building's red_name above; rename them together.
    redPoints.add("alliance", [] { return frame::mod<AllianceMod>().judgeAllianceRedPoint(); });
    redPoints.fold("alliance", {"allianceTrade", "allianceDailyTask", "allianceAgreeApply", "allianceWar",
                                "allianceWarVitalityFull", "CrossWar", "CrossWarGateAwardRank",
                                "CrossWarPersonalDamageRank", "CrossWarAllianceScoreRank", "CrossWarAchievementSingle",
                                "CrossWarAchievementAlliance", "CrossWarNewFeast", "CrossWarFeastHasReward",
                                "CrossWarCheerAward", "CrossWarCheerFull", "CrossWarVitalityFull"});
    scene::allianceScene::defineAllianceScenes(registry.scenes(), registry.catalogue());
}

}  // namespace ost::features
