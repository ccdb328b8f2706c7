// The drill ground's screen, opened by its jump and by name.

#include "frame/featureRegistry.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "scene/courtScene/courtMainScene.hpp"

namespace ost::features {

void courtMain(frame::FeatureRegistry& registry) {
    gameUI::gameUi::defineViewScene(registry.scenes(), registry.catalogue(), scene::courtScene::kName,
                                    frame::ScreenKind::Overlay, [](const gameUI::skipScene::JumpParams& p) {
                                        return platform::Ref<platform::Group>(scene::courtScene::new_(p));
                                    });
}

}  // namespace ost::features
