// The limited-time activities: their configurations, progress and claims by name, and their screen.

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "gameUI/router/screenJump.hpp"
#include "modules/activities/activityKinds.hpp"
#include "modules/activities/limitTimeMod.hpp"
#include "scene/limitTimeScene/limitTimeScene.hpp"
#include "scene/registries/columnRules.hpp"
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
    // Several limited-time activities run at once, each with its own window; a tap asks for their schedule first.
    auto& client = registry.client();
    registry.get<scene::ColumnRules>().set(
        "LimitTimeActivity",
        {.shown = [&client] { return client.mod<modules::LimitTimeMod>().onActivity(); },
         .open =
             [&client] {
                 auto& limitTime = client.mod<modules::LimitTimeMod>();
                 limitTime.netActivitySchedule({[](const json::value&) {
                                                    gameUI::openScreen({.name = "scene.limitTimeScene.limitTimeScene",
                                                                        .mode = gameUI::ScreenMode::Scene});
                                                },
                                                limitTime.owner()});
             }});
    // Every answer's red points tell the limited-time activities whether a stage waits.
    registry.get<session::HookConnections>().add([](frame::Client& c, session::NetHooks& net, session::SessionHooks&) {
        net.check_red_dot = [&c](const session::RedPoints& points) {
            c.mod<modules::LimitTimeMod>().check_red_dot(points);
        };
    });
    scene::limitTimeScene::defineLimitTimeScene(registry.scenes(), registry.catalogue());
}

}  // namespace ost::features
