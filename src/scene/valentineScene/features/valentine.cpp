// The Valentine festival: its windows from the configurations by name, its button in the activity column and its
// screen.

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "modules/activities/activityKinds.hpp"
#include "modules/activities/valentineMod.hpp"
#include "scene/registries/columnRules.hpp"
#include "scene/valentineScene/valentineScene.hpp"

namespace ost::features {

void valentine(frame::FeatureRegistry& registry) {
    auto& client = registry.client();
    modules::connectActivityKind(client, "ValentineActivity",
                                 [](frame::Client& c, const json::object& cfgs, const json::value*,
                                    const json::value*) { c.mod<modules::ValentineMod>().setActivity(cfgs); });
    registry.get<scene::ColumnRules>().set(
        "ValentineActivity",
        {.shown = [&client] { return client.mod<modules::ValentineMod>().getActivity().has_value(); },
         .open = [] { scene::valentineScene::openValentine(); }});
    scene::valentineScene::defineValentineScene(registry);
}

}  // namespace ost::features
