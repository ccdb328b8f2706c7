// The academy's screen, opened by its jump and by name.

#include "frame/featureRegistry.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "scene/schoolScene/schoolScene.hpp"

namespace ost::features {

void school(frame::FeatureRegistry& registry) {
    gameUI::gameUi::defineViewScene(registry.scenes(), registry.catalogue(), scene::schoolScene::kName,
                                    frame::ScreenKind::Overlay, [](const gameUI::skipScene::JumpParams& p) {
                                        return platform::Ref<platform::Group>(scene::schoolScene::new_(p));
                                    });
}

}  // namespace ost::features
