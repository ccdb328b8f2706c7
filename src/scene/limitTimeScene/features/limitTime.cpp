// The limited-time activities: their configurations, progress and claims by name, and their screen.

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "modules/activities/activityKinds.hpp"
#include "modules/activities/limitTimeMod.hpp"
#include "scene/limitTimeScene/limitTimeScene.hpp"

namespace ost::features {

void limitTime(frame::FeatureRegistry& registry) {
    modules::connectActivityKind(
        registry.client(), "LimitTimeActivity",
        [](frame::Client& c, const json::object& cfgs, const json::value* complete, const json::value* claims) {
            c.mod<modules::LimitTimeMod>().dataDeal(cfgs, complete, claims);
        },
        false);
    scene::limitTimeScene::defineLimitTimeScene(registry.scenes(), registry.catalogue());
}

}  // namespace ost::features
