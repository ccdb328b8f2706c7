// The limited-time activities: their configurations, progress and claims by name, and their screen.

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "modules/activities/activityKinds.hpp"
#include "modules/activities/limitTimeMod.hpp"
#include "scene/limitTimeScene/limitTimeScene.hpp"
#include "session/net/netServices.hpp"
#include "session/registries/hookConnections.hpp"

namespace ost::features {

void limitTime(frame::FeatureRegistry& registry) {
    modules::connectActivityKind(
        registry.client(), "LimitTimeActivity",
        [](frame::Client& c, const json::object& cfgs, const json::value* complete, const json::value* claims) {
            c.mod<modules::LimitTimeMod>().dataDeal(cfgs, complete, claims);
        },
        false);
    // Every answer's red points tell the limited-time activities whether a stage waits.
    registry.get<session::HookConnections>().add(
        [](frame::Client& client, session::NetHooks& net, session::SessionHooks&) {
            net.check_red_dot = [&client](const session::RedPoints& points) {
                client.mod<modules::LimitTimeMod>().check_red_dot(points);
            };
        });
    scene::limitTimeScene::defineLimitTimeScene(registry.scenes(), registry.catalogue());
}

}  // namespace ost::features
