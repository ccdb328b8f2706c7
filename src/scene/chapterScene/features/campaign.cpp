// The campaign: its buildings (the chapters and the endless war) and its jumps (the chapters, the drill ground, the
// tribute office, the boss instance and its credits store, the endless war), and its answers to the network's hooks
// on main tasks, with its unlock counts, login-time countdown and sort flags, and the side modes' sort flags.

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"
#include "modules/campaign/bossInstanceMod.hpp"
#include "modules/campaign/campaignHooks.hpp"
#include "modules/campaign/duelMod.hpp"
#include "modules/campaign/infiniteWarMod.hpp"
#include "modules/campaign/sideModesWiring.hpp"
#include "modules/campaign/stageMod.hpp"
#include "modules/campaign/tributeMod.hpp"
#include "scene/registries/buildings.hpp"
#include "session/registries/hookConnections.hpp"
#include "session/role/roleMod.hpp"

namespace ost::features {

using namespace gameUI::skipScene;
using gameUI::jumpRequest::answered;
using gameUI::jumpRequest::plain;

// Adds the campaign's entries to three registries: network hooks, jumps and map buildings. The
// hand-written lambdas look their module up when they run, not while registering, so no request is
// sent from here.
void campaign(frame::FeatureRegistry& registry) {
    auto& connections = registry.get<session::HookConnections>();
    connections.add(&modules::connectCampaign);
    // Adapts the signature: `connectSideModes` needs only the client and the session hooks, so the
    // network hooks are dropped.
    connections.add([](frame::Client& client, session::NetHooks&, session::SessionHooks& hooks) {
        modules::connectSideModes(client, hooks);
    });
    auto& jumps = registry.get<gameUI::JumpTable>();
    using namespace modules;
    // `plain` suits requests whose callback takes no argument, as `requestStageData` does: the
    // scene reads the loaded state from the module instead of being handed an answer.
    jumps.add(CHAPTER_SCENE, "CHAPTER_SCENE",
              {"scene.chapterScene.chapterScene",
               OpenType::Scene,
               "campaign chapters",
               plain<StageMod, &StageMod::requestStageData>(),
               JumpParams{.openType = 1},
               {}});
    jumps.add(COURTMAIN_SCENE, "COURTMAIN_SCENE",
              {"scene.courtScene.courtMainScene", OpenType::Overlay, "drill ground",
               plain<CourtMod, &CourtMod::netCourtData>(), JumpParams{.openType = 2}, 7});
    // `action12001` answers with a `CountryListAnswer`, so this jump names that type through
    // `answered` where the two above use `plain`.
    jumps.add(TRIBUTE_SCENE, "TRIBUTE_SCENE",
              {"scene.tributeScene.tributeScene",
               OpenType::Overlay,
               "tribute office",
               answered<TributeMod, CountryListAnswer, &TributeMod::action12001>(),
               {},
               8});
    jumps.add(INSTANCE_SCENE, "INSTANCE_SCENE",
              {"scene.instanceScene.instanceScene",
               OpenType::Scene,
               "boss instance",
               plain<InstanceMod, &InstanceMod::netGetInstanceInfo>(),
               JumpParams{.openType = 2},
               {}});
    jumps.add(INSTANCECREDITS_DIALOG, "INSTANCECREDITS_DIALOG",
              {"instanceScene.instanceCreditsDialog",
               OpenType::View,
               "boss-instance credits store",
               answered<InstanceMod, json::value, &InstanceMod::netStroeList>(),
               {},
               {}});
    jumps.add(INFINITEWAR_SCENE, "INFINITEWAR_SCENE",
              {"scene.infiniteWarScene.infiniteWarScene",
               OpenType::Overlay,
               "endless war",
               [](std::function<void(std::any)> done) {
                   // Written out by hand because `done` takes a `std::any`: passing the answer
                   // copies the object into it, so it stays valid after the request's own data is
                   // gone. The owner is `forever`, so the answer is not tied to the life of a
                   // screen.
                   frame::mod<InfiniteWarMod>().action18301(Callback<const json::object&>(
                       [done = std::move(done)](const json::object& a) { done(a); }, Owner::forever()));
               },
               {},
               15});

    using scene::MapBuilding, scene::MapHost, scene::placeMap::polygon;
    auto& buildings = registry.get<scene::MapBuildings>();
    buildings.add({.row = {.name = "PlaceMap_MainScene_Text_StageName",
                           .img_id = 2,
                           .txtPos = {1260, 380},
                           .imgPos = {1232, 457},
                           .vertices = polygon({314, 0,   363, 131, 354, 337, 89,  384, 56,  371, 53,  263,
                                                0,   197, 42,  198, 76,  55,  124, 179, 276, 165, 313, 0}),
                           .red_name = "cityAward"},
                   .order = 1,
                   .onTap = [](MapHost& map) {
                       // The chapter scene opens only from the answer, when the stage data is
                       // there. The callback holds `map` by reference, which is sound only because
                       // the map's owner is given with it. This building has no `sys_id` and no
                       // lock check, unlike the next one.
                       frame::mod<StageMod>().requestStageData(
                           Callback<>([&map] { map.open("scene.chapterScene.chapterScene"); }, map.owner()));
                   }});
    // One constant feeds the building's row, the unlock test and the locked notice, so the three
    // cannot drift apart. The endless war's jump above carries the same number, 15, as a literal:
    // change both together.
    constexpr std::int64_t kInfiniteWarSys = 15;
    buildings.add(
        {.row = {.name = "InfiniteWarScene_InfiniteWarScene_Title",
                 .img_id = 12,
                 .txtPos = {640, 540},
                 .imgPos = {632, 516},
                 .vertices = polygon({334, 0,  418, 64, 475, 183, 115, 249, 0,   98, 152, 74, 161, 39, 167, 70, 212, 65,
                                      215, 31, 220, 60, 263, 56,  273, 22,  279, 53, 307, 29, 333, 52, 333, 0}),
                 .red_name = "Inf",
                 .sys_id = kInfiniteWarSys},
         .order = 8,
         .onTap = [](MapHost& map) {
             // A locked building sends no request: the tap ends in the locked notice for the same
             // system.
             if (!frame::mod<session::RoleMod>().unlockRule(kInfiniteWarSys).first)
                 return map.openLocked(kInfiniteWarSys);
             // The answer's content is not used here; it only marks the moment to open the screen,
             // this time as an overlay.
             frame::mod<InfiniteWarMod>().action18301(Callback<const json::object&>(
                 [&map](const json::object&) {
                     map.open("scene.infiniteWarScene.infiniteWarScene", gameUI::ScreenMode::Overlay);
                 },
                 map.owner()));
         }});
}

}  // namespace ost::features
