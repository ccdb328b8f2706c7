// The children's screen, opened by its jump and by name.

#include "frame/featureRegistry.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "scene/childrenScene/childrenScene.hpp"

namespace ost::features {

void children(frame::FeatureRegistry& registry) {
    gameUI::gameUi::defineViewScene(registry.scenes(), registry.catalogue(), scene::childrenScene::kName,
                                    frame::ScreenKind::Overlay, [](const gameUI::skipScene::JumpParams& p) {
                                        return platform::Ref<platform::Group>(scene::childrenScene::new_(p));
                                    });
}

}  // namespace ost::features
