// The rank-up competitions: their configurations and receive record by name, the warning of an item used just after
// its competition ended, and their screen.

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "modules/activities/activityKinds.hpp"
#include "modules/activities/rankUpActivityMod.hpp"
#include "scene/rankUpScene/rankUpScene.hpp"
#include "scene/registries/columnRules.hpp"

namespace ost::features {

void rankUp(frame::FeatureRegistry& registry) {
    modules::connectActivityKind(
        registry.client(), "RankUpActivity",
        [](frame::Client& c, const json::object& cfgs, const json::value* receive, const json::value*) {
            auto& mod = c.mod<modules::RankUpActivityMod>();
            mod.updataRankUpActivity(&cfgs);
            if (receive) mod.updataRankUpReceive(*receive);
        },
        false);
    auto& client = registry.client();
    registry.get<scene::ColumnRules>().set(
        "RankUpActivity", {.shown = [&client] { return client.mod<modules::RankUpActivityMod>().onActivity(); }});
    scene::rankUpScene::defineRankUpScene(registry.scenes(), registry.catalogue());
}

}  // namespace ost::features
