// The pirate fleet: its configurations by name, the fleet's entry of the registry of team activities, the sea
// building of the main map, its red point, its screen, the hub's team invitation icons and its aid card in chat.

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "gameUI/teamPanels/teamPanels.hpp"
#include "modules/activities/activityKinds.hpp"
#include "modules/activities/fightPirateMod.hpp"
#include "modules/activities/teamActivity.hpp"
#include "scene/fightPirateScene/fightPirateScene.hpp"
#include "scene/fightPirateScene/pirateAidCard.hpp"
#include "scene/registries/buildings.hpp"
#include "scene/registries/columnRules.hpp"
#include "scene/registries/hubButtons.hpp"
#include "session/registries/redPointChecks.hpp"
#include "session/sessionHooks.hpp"

namespace ost::features {

namespace {

using modules::FightPirateMod;

/// The fleet's adapters: everything lives in the activity record, the scores in the client-side values.
modules::TeamActivityAdapters fleetAdapters(frame::Client& client) {
    // The closures outlive this call, so they hold a copy of the client pointer and look the
    // module up at each use; the client must live as long as the adapters do.
    modules::TeamActivityAdapters a;
    auto* c = &client;
    const auto fleet = [c]() -> FightPirateMod& { return c->mod<FightPirateMod>(); };
    a.getActivityId = [fleet] { return fleet().activityId(); };
    a.getActivityType = [fleet] {
        return modules::teamNumber(fleet().getActServerData("ActivityType"), FightPirateMod::kKind);
    };
    a.getTeamData = [fleet]() -> const json::value* {
        // Anything but an object means no team and is given as null. The pointer is the one the
        // record hands out, not a copy, so do not keep it across a `setTeamData`.
        const auto* team = fleet().getActServerData("MyTeam");
        return team && team->is_object() ? team : nullptr;
    };
    a.setTeamData = [fleet](json::value team) { fleet().setActServerData("MyTeam", std::move(team)); };
    a.setTeamScore = [fleet](std::int64_t n) { fleet().setOtherData("TeamScore", n); };
    a.setMyScore = [fleet](std::int64_t n) { fleet().setOtherData("MyScore", n); };
    a.setQuitTime = [fleet](std::int64_t t) { fleet().setActServerData("QuitTime", t); };
    a.getQuitTime = [fleet] { return modules::teamNumber(fleet().getActServerData("QuitTime")); };
    a.checkAwardTime = [fleet] { return fleet().judgeActState() == modules::kActAward; };
    // Turns the server's flag round: `IsHaveCreateTeam` 0 means first time, 1 means a team was
    // made before.
    a.isFirstTime = [fleet] { return modules::teamNumber(fleet().getActServerData("IsHaveCreateTeam")) == 0; };
    // The next entry answer brings `IsHaveCreateTeam` again.
    a.setFirstTime = [](std::int64_t) {};
    a.inviteSuccessListener = [] { scene::fightPirate::enterFleet(); };
    a.dealHintData = [fleet](const json::value* hint) { return fleet().dealHintData(hint); };
    return a;
}

// Called once for each look of the same building. The two rows share name, place, outline, order
// and tap; only the sprite and the `shown` rule differ, so a change to the shared parts reaches
// both.
void addSeaBuilding(frame::FeatureRegistry& registry, bool burning) {
    auto& client = registry.client();
    using scene::placeMap::polygon;
    scene::placeMap::BuildingRow row{.name = "FightPirateScene_FightPirateScene_Title",
                                     .img_id = 18,
                                     .txtPos = {1875, 1000},
                                     .imgPos = {1883, 939},
                                     .vertices = polygon({6, 0, 200, 0, 262, 96, 141, 109, 5, 60}),
                                     .red_name = "sea"};
    // Has to be set before the row is moved into the registry below.
    if (burning) row.spriteType = "fire_1";
    registry.get<scene::MapBuildings>().add(
        {.row = std::move(row),
         .order = 11,
         .onTap =
             [&client](scene::MapHost& map) {
                 auto& fleet = client.mod<FightPirateMod>();
                 // The activity may have ended while the building still stood on the map, so the
                 // tap checks again and takes the building away instead of entering.
                 if (!fleet.isShowActivity()) return map.hideBuilding("sea");
                 scene::fightPirate::enterFleet();
             },
         .hint = [&client] { return client.mod<FightPirateMod>().isRedPoint(); },
         // The burning building stands while the voyage runs, the plain one in the award period.
         .shown =
             [&client, burning] {
                 auto& fleet = client.mod<FightPirateMod>();
                 if (!fleet.isShowActivity()) return false;
                 // Comparing with `burning` lets exactly one of the two stand. While running, true
                 // == true shows the burning one and true == false hides the plain one; in the
                 // award period it is the other way round. The plain one would also stand in any
                 // further state in which the activity is shown.
                 return (fleet.judgeActState() == modules::kActRunning) == burning;
             }});
}

}  // namespace

// Callbacks registered here capture the client by reference and read the module when they run, so
// they follow its current state; the client has to outlive the registries.
void fightPirate(frame::FeatureRegistry& registry) {
    auto& client = registry.client();
    // The configurations go straight to the module's `initData`; the two other JSON values the
    // hook receives are not used by the fleet.
    modules::connectActivityKind(
        client, "PirateActivity",
        [](frame::Client& c, const json::object& cfgs, const json::value*, const json::value*) {
            c.mod<FightPirateMod>().initData(cfgs);
        },
        false);
    // The function itself is stored, not its result, so the adapters are made when a client is
    // passed in. Assigning by kind replaces an entry already there.
    registry.get<modules::TeamActivityKinds>().byKind[FightPirateMod::kKind] = fleetAdapters;
    // Uses the same `isShowActivity` test as the sea building, so the column entry and the
    // building agree on whether the activity is on.
    registry.get<scene::ColumnRules>().set(
        "PirateActivity", {.shown = [&client] { return client.mod<FightPirateMod>().isShowActivity(); },
                           .open = [] { scene::fightPirate::enterFleet(); }});
    // The key must stay equal to the building row's `red_name`, "sea"; the check is the same
    // `isRedPoint` that the building's hint asks.
    registry.get<session::RedPointChecks>().add("sea", [&client] { return client.mod<FightPirateMod>().isRedPoint(); });
    addSeaBuilding(registry, true);
    addSeaBuilding(registry, false);
    registry.get<scene::HubButtons>().addDecoration(
        [](const platform::Ref<platform::Group>& root) { gameUI::teamPanels::createInviteIcon(root); });
    registry.get<gameUI::ChatCards>().add(scene::fightPirate::kAidCardKind, scene::fightPirate::pirateAidCard());
    scene::fightPirate::defineFightPirateScene(registry.scenes(), registry.catalogue());
}

}  // namespace ost::features
