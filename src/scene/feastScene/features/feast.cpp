// The feast: its screens, the jumps to the feast scene and its store (the older feast's while the server's tables
// are older), the feast hall on the map with its marker, and the chat's feast invitation card. The hall on the map
// opens nothing: players reach the feasts by their jumps and by the invitation cards.

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"
#include "modules/activities/feastMod.hpp"
#include "modules/activities/feastModOld.hpp"
#include "scene/feastScene/feastCard.hpp"
#include "scene/feastScene/feastScene.hpp"
#include "scene/registries/buildings.hpp"
#include "session/registries/redPointChecks.hpp"

namespace ost::features {

using namespace gameUI::skipScene;
using gameUI::jumpRequest::answered;
using gameUI::jumpRequest::plain;
using modules::FeastMod;

namespace {

/// The hall's request of the feast that runs: the older feast's while the server's tables are older.
DataRequest hallRequest() {
    return [](std::function<void(std::any)> done) {
        if (scene::feastScene::olderFeastRuns()) {
            frame::mod<modules::FeastModOld>().action12400(
                {[done = std::move(done)](const json::value&) { done({}); }, Owner::forever()});
            return;
        }
        plain<FeastMod, &FeastMod::action12450>()(std::move(done));
    };
}

/// The store's request of the feast that runs.
DataRequest storeRequest() {
    return [](std::function<void(std::any)> done) {
        if (scene::feastScene::olderFeastRuns()) {
            frame::mod<modules::FeastModOld>().action12402(
                {[done = std::move(done)](const json::value& a) { done(a); }, Owner::forever()});
            return;
        }
        answered<FeastMod, json::value, &FeastMod::action12464>()(std::move(done));
    };
}

}  // namespace

void feast(frame::FeatureRegistry& registry) {
    scene::feastScene::defineFeastScenes(registry);
    auto& jumps = registry.get<gameUI::JumpTable>();
    jumps.add(FEASTSCENE_COMPONENT, "FEASTSCENE_COMPONENT",
              {scene::feastScene::kStoreName, OpenType::View, "feast store", storeRequest(), {}, FeastMod::kSystemId});
    jumps.add(FEAST_SCENE, "FEAST_SCENE",
              {scene::feastScene::kSceneName, OpenType::Scene, "feast", hallRequest(), {}, FeastMod::kSystemId});

    using scene::placeMap::polygon;
    registry.get<scene::MapBuildings>().add(
        {.row = {.name = "PlaceMap_MainScene_Text_Feast",
                 .img_id = 14,
                 .txtPos = {710, 344},
                 .imgPos = {710, 344},
                 .vertices = polygon({312, 0,  379, 104, 18,  175, 21,  58, 54,  88, 81,  49, 102, 82, 126, 38,
                                      152, 76, 167, 29,  198, 63,  212, 22, 246, 53, 272, 10, 296, 45, 311, 0}),
                 .red_name = "feast"},
         .order = 10,
         // A tap does nothing; the building still lights its marker while either of the feast's red points is on.
         .onTap = {},
         .onRedBall = [](bool) { return frame::mod<FeastMod>().judgeFeastRedPoint(); }});
    // The feast's two keys light the hall's marker, as `judgeFeastRedPoint` reads them.
    registry.get<session::RedPointChecks>().fold("feast", {"DinnerSelf", "DinnerAttend"});
    scene::feastScene::defineFeastCard(registry);
}

}  // namespace ost::features
