// The horse race: its configurations by name, the race's entry of the registry of team activities, the race
// building of the main map, its red point and its screen.

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "modules/activities/activityKinds.hpp"
#include "modules/activities/horseRaceMod.hpp"
#include "modules/activities/teamActivity.hpp"
#include "scene/horseRaceScene/horseRaceScene.hpp"
#include "scene/registries/buildings.hpp"
#include "scene/registries/columnRules.hpp"
#include "session/registries/redPointChecks.hpp"

namespace ost::features {

namespace {

using modules::HorseRaceMod;

/// The race's adapters: all of them read and write the one race record.
modules::TeamActivityAdapters raceAdapters(frame::Client& client) {
    modules::TeamActivityAdapters a;
    // The adapters capture this pointer by value, so the client must outlive them. The race module
    // is looked up again on each call and no reference to it is stored.
    auto* c = &client;
    const auto race = [c]() -> HorseRaceMod& { return c->mod<HorseRaceMod>(); };
    // Turns a missing field into a JSON null, so that callers get a value and have no pointer to
    // check.
    const auto value = [race](const char* key) {
        const auto* v = race().getData(key);
        return v ? *v : json::value(nullptr);
    };
    a.getActivityId = [value] { return value("activityId"); };
    // Falls back to the race's own kind when the record has no type yet.
    a.getActivityType = [race] { return modules::teamNumber(race().getData("activityType"), HorseRaceMod::kKind); };
    // Returns null unless the record holds a real team object, so a single pointer test tells
    // whether the player has a team.
    a.getTeamData = [race]() -> const json::value* {
        const auto* team = race().getData("tTeam");
        return team && team->is_object() ? team : nullptr;
    };
    a.setTeamData = [race](json::value team) { race().setData("tTeam", std::move(team)); };
    a.setTeamScore = [race](std::int64_t n) { race().setData("teamScore", n); };
    a.setMyScore = [race](std::int64_t n) { race().setData("score", n); };
    a.setQuitTime = [race](std::int64_t t) { race().setData("quitTime", t); };
    a.getQuitTime = [race] { return modules::teamNumber(race().getData("quitTime")); };
    a.checkAwardTime = [race] { return race().isAwardTime(); };
    // A record of 0 means the first time; storing another number through setFirstTime ends that
    // state.
    a.isFirstTime = [race] { return modules::teamNumber(race().getData("isFirstTime")) == 0; };
    a.setFirstTime = [race](std::int64_t v) { race().setData("isFirstTime", v); };
    // Joining by invitation takes the same way in as the map building, so the race is loaded and
    // checked for being open before the screen appears.
    a.inviteSuccessListener = [] { scene::horseRace::enterRace(); };
    a.dealHintData = [race](const json::value* hint) { return race().dealHintData(hint); };
    return a;
}

}  // namespace

// Connects the race to each registry under keys that must agree with one another. The callbacks
// capture the client by reference, so it has to live as long as the registries.
void horseRace(frame::FeatureRegistry& registry) {
    auto& client = registry.client();
    modules::connectActivityKind(
        client, "HorseRaceActivity",
        [](frame::Client& c, const json::object& cfgs, const json::value*, const json::value*) {
            c.mod<HorseRaceMod>().setActivityData(cfgs);
        },
        true);
    // Stores the function and not its result; the adapters are built when somebody calls it with a
    // client.
    registry.get<modules::TeamActivityKinds>().byKind[HorseRaceMod::kKind] = raceAdapters;
    registry.get<scene::ColumnRules>().set("HorseRaceActivity",
                                           {.shown = [&client] { return client.mod<HorseRaceMod>().isActivity(); },
                                            .open = [] { scene::horseRace::enterRace(); }});
    // The key must equal the red_name of the building below, which refers to this check by name.
    registry.get<session::RedPointChecks>().add("Hor", [&client] { return client.mod<HorseRaceMod>().isRedPoint(); });
    using scene::placeMap::polygon;
    registry.get<scene::MapBuildings>().add(
        {.row = {.name = "PlaceMap_TopActivityDialog_Btn_HorseRace",
                 .img_id = 6,
                 .txtPos = {286, 502},
                 .imgPos = {286, 502},
                 .vertices = polygon({31,  0,   55,  161, 84,  100, 99,  148, 144, 116, 215,
                                      187, 212, 245, 129, 209, 75,  250, 2,   145, 30,  0}),
                 .red_name = "Hor"},
         .order = 5,
         .onTap = [](scene::MapHost&) { scene::horseRace::enterRace(); },
         .hint = [&client] { return client.mod<HorseRaceMod>().isRedPoint(); }});
    // Registers the screen that enterRace later opens by name; without this, the entries above
    // would lead nowhere.
    scene::horseRace::defineHorseRaceScene(registry.scenes(), registry.catalogue());
}

}  // namespace ost::features
