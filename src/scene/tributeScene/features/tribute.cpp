// The tribute office's screen, opened by its jump, by the world map and by name.

#include "frame/featureRegistry.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "scene/tributeScene/tributeScene.hpp"

namespace ost::features {

void tribute(frame::FeatureRegistry& registry) {
    gameUI::gameUi::defineViewScene(registry.scenes(), registry.catalogue(), scene::tributeScene::kName,
                                    frame::ScreenKind::Overlay, [](const gameUI::skipScene::JumpParams& p) {
                                        return platform::Ref<platform::Group>(scene::tributeScene::new_(p));
                                    });
}

}  // namespace ost::features
