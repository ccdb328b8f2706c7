// The achievements: their jump.

#include "frame/featureRegistry.hpp"
#include "gameUI/registries/jumpTable.hpp"
#include "modules/economy/achieveMod.hpp"

namespace ost::features {

using namespace gameUI::skipScene;
using gameUI::jumpRequest::answered;
using gameUI::jumpRequest::plain;

void achievements(frame::FeatureRegistry& registry) {
    auto& jumps = registry.get<gameUI::JumpTable>();
    using modules::AchieveMod;
    // The scene name is written out here and must stay equal to kName in achieveScene.hpp, or the
    // jump asks for a screen nobody registered. action11201 is the request tied to this jump.
    jumps.add(ACHIEVE_SCENE, "ACHIEVE_SCENE",
              {"scene.achieveScene.achieveScene",
               OpenType::Overlay,
               "achievements",
               plain<AchieveMod, &AchieveMod::action11201>(),
               JumpParams{.openType = 2},
               {}});
}

}  // namespace ost::features
