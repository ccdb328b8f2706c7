// The harem's screen, opened by its jump and by name.

#include "frame/featureRegistry.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "scene/haremScene/haremScene.hpp"

namespace ost::features {

void harem(frame::FeatureRegistry& registry) {
    gameUI::gameUi::defineViewScene(registry.scenes(), registry.catalogue(), scene::haremScene::kName,
                                    frame::ScreenKind::Scene, [](const gameUI::skipScene::JumpParams& p) {
                                        return platform::Ref<platform::Group>(scene::haremScene::new_(p));
                                    });
}

}  // namespace ost::features
