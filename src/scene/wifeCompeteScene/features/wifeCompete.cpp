// The beauty courtyard, inserted by its jump and opened by name.

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "scene/wifeCompeteScene/entrance.hpp"

namespace ost::features {

void wifeCompete(frame::FeatureRegistry& registry) {
    // One builder serves both registrations, so a jump and an opening by name give the same board.
    const auto build = [](const gameUI::skipScene::JumpParams& p) {
        return platform::Ref<platform::Group>(scene::wifeCompeteScene::newEntrance(p));
    };
    // The jump views are optional: a client that provides none skips this step, and the view can
    // still be opened by name through the definition below.
    if (auto* views = registry.client().provided<gameUI::skipScene::JumpViews>())
        views->define(scene::wifeCompeteScene::kName, build);
    gameUI::gameUi::defineViewScene(registry.scenes(), registry.catalogue(), scene::wifeCompeteScene::kName,
                                    frame::ScreenKind::Overlay, build);
}

}  // namespace ost::features
