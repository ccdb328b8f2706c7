// The boss instance's screen, opened by its jump and by name.

#include "scene/instanceScene/instanceScene.hpp"

#include "frame/featureRegistry.hpp"
#include "gameUI/boards/listBoardScene.hpp"

namespace ost::features {

void instanceScene(frame::FeatureRegistry& registry) {
    gameUI::gameUi::defineViewScene(registry.scenes(), registry.catalogue(), scene::instanceScene::kName,
                                    frame::ScreenKind::Scene, [](const gameUI::skipScene::JumpParams& p) {
                                        return platform::Ref<platform::Group>(scene::instanceScene::new_(p));
                                    });
}

}  // namespace ost::features
