// The relic hunt: its configurations by name, its building on the main map, its poster on arrival, the settlement time
// that the archive keeps per account and server, its announcements in the chat and its screen.

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "gameUI/registries/chatCards.hpp"
#include "modules/activities/activityKinds.hpp"
#include "modules/activities/exploreMysteryMod.hpp"
#include "scene/exploreMysteryScene/exploreLogCard.hpp"
#include "scene/exploreMysteryScene/exploreMysteryComponent.hpp"
#include "scene/exploreMysteryScene/exploreMysteryScene.hpp"
#include "scene/placeMap/buildingTable.hpp"
#include "scene/registries/buildings.hpp"
#include "scene/registries/entrySteps.hpp"
#include "session/registries/rankSortParts.hpp"

namespace ost::features {

void exploreMystery(frame::FeatureRegistry& registry) {
    // Every callback registered below reaches the hunt's module through this client, held by
    // reference, so the client has to outlive the parts that keep them.
    auto& client = registry.client();
    // Only the configurations are passed on; the two values after them are ignored.
    modules::connectActivityKind(
        client, "MysteryActivity",
        [](frame::Client& c, const json::object& cfgs, const json::value*, const json::value*) {
            c.mod<modules::ExploreMysteryMod>().initData(cfgs);
        },
        false);
    // The two callbacks mirror each other under one key, so renaming it in one alone would lose
    // the time between saving and loading.
    registry.get<session::RankSortParts>().add(
        {.collect =
             [&client](session::RankSort& sort) {
                 // With no time recorded in the module, the archive's field is left as it was
                 // instead of being given a zero.
                 if (const auto* t =
                         client.mod<modules::ExploreMysteryMod>().getOtherData("exploreMysteryAccountedTime"))
                     sort.exploreMysteryAccountedTime = *t;
             },
         .restore =
             [&client](const session::RankSort& sort) {
                 // An archive without the time leaves the module's own value alone.
                 if (sort.exploreMysteryAccountedTime)
                     client.mod<modules::ExploreMysteryMod>().setOtherData("exploreMysteryAccountedTime",
                                                                           *sort.exploreMysteryAccountedTime);
             }});
    using scene::placeMap::polygon;
    // The tap does no checking here, because enterExploreMystery judges the activity itself and
    // prompts when the hunt can't be entered.
    registry.get<scene::MapBuildings>().add(
        {.row = {.name = "ExploreMysteryScene_ExploreMysteryScene_Title",
                 .img_id = 13,
                 .txtPos = {1412, 1000},
                 .imgPos = {1412, 1000},
                 .vertices = polygon({94,  14,  131, 41,  221, 14, 300, 99, 256, 103, 283,
                                      109, 258, 129, 212, 106, 78, 129, 14, 71,  93,  14}),
                 .red_name = "exp"},
         .order = 9,
         .onTap = [](scene::MapHost&) { scene::exploreMysteryScene::enterExploreMystery(); }});
    // The step has no other way to go on than next, which it hands to the poster as its close
    // listener: the entry queue waits until that listener is called.
    registry.get<scene::EntrySteps>().add(
        scene::EntryPhase::Ordinary,
        {.name = "relicPoster", .make = [](platform::Ref<platform::Group> map, bool) -> frame::Queue::Step {
             // The map handle is captured by value, since the step runs after make has returned.
             return [map](std::function<void()> next) {
                 scene::exploreMysteryScene::mainScenePoster({.parent = map, .closeListener = std::move(next)});
             };
         }});
    // The kind is the key by which the chat finds this card, so messages must carry the same one.
    registry.get<gameUI::ChatCards>().add(std::string(scene::exploreMysteryScene::kLogCardKind),
                                          scene::exploreMysteryScene::exploreLogCard());
    scene::exploreMysteryScene::defineExploreMysteryScene(registry);
}

}  // namespace ost::features
