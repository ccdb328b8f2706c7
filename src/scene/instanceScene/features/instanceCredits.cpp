// The boss instance's credits store, inserted by its jump and opened by name.

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "scene/instanceScene/instanceCreditsDialog.hpp"

namespace ost::features {

void instanceCredits(frame::FeatureRegistry& registry) {
    // One builder serves both ways in, so the store is the same whether it is reached by the jump
    // or by name.
    const auto build = [](const gameUI::skipScene::JumpParams& p) {
        return platform::Ref<platform::Group>(scene::instanceScene::newCreditsStore(p));
    };
    // The jump's view is defined only where the client provides `JumpViews`; the overlay opened by
    // name is registered in either case.
    if (auto* views = registry.client().provided<gameUI::skipScene::JumpViews>())
        views->define(scene::instanceScene::kCreditsName, build);
    gameUI::gameUi::defineViewScene(registry.scenes(), registry.catalogue(), scene::instanceScene::kCreditsName,
                                    frame::ScreenKind::Overlay, build);
}

}  // namespace ost::features
