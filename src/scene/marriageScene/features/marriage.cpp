// The marriage screen, opened by its jump and by name.

#include "frame/featureRegistry.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "scene/marriageScene/marriageScene.hpp"

namespace ost::features {

void marriage(frame::FeatureRegistry& registry) {
    gameUI::gameUi::defineViewScene(registry.scenes(), registry.catalogue(), scene::marriageScene::kName,
                                    frame::ScreenKind::Overlay, [](const gameUI::skipScene::JumpParams& p) {
                                        return platform::Ref<platform::Group>(scene::marriageScene::new_(p));
                                    });
}

}  // namespace ost::features
