// The daily tasks: their jump.

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"
#include "modules/economy/dailyTaskMod.hpp"

namespace ost::features {

using namespace gameUI::skipScene;
using gameUI::jumpRequest::answered;
using gameUI::jumpRequest::plain;

void dailyTasks(frame::FeatureRegistry& registry) {
    auto& jumps = registry.get<gameUI::JumpTable>();
    using modules::DailyTaskMod;
    // The name must stay equal to `kName` of the daily task screen, since the screen is defined
    // under that constant. `action11301`, the query the screen itself asks when it holds no tasks,
    // is the jump's request.
    jumps.add(DAILYTASK_SCENE, "DAILYTASK_SCENE",
              {"scene.dailyTaskScene.dailyTaskScene",
               OpenType::Overlay,
               "daily tasks",
               plain<DailyTaskMod, &DailyTaskMod::action11301>(),
               {},
               {}});
}

}  // namespace ost::features
