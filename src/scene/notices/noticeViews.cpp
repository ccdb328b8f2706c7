/*
 * Finds the layer for a view that a notice leads to and opens the view there. A builder registered
 * under the name is tried first; without a builder or a layer the name goes to the general screen
 * router.
 */
#include "scene/notices/noticeViews.hpp"

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/router/screenJump.hpp"
#include "gameUI/router/skipScene.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/placeMap/mainScene.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::placeMap {

platform::Ref<platform::Group> hubUpperLayer(platform::Ref<platform::Group> fallback) {
    const auto* scenes = frame::reLib().scenes();
    // The cast gives null for a current scene of another type, which leads to the fallback.
    auto* map = scenes ? dynamic_cast<MainScene*>(scenes->scene(scenes->currentName())) : nullptr;
    if (map && map->sceneGroup2()) return map->sceneGroup2();
    return fallback;
}

void openNoticeView(const std::string& name, platform::Ref<platform::Group> layer, std::function<void()> backListener) {
    const auto* views = toolkit::ui().client().provided<gameUI::skipScene::JumpViews>();
    const auto* build = views ? views->find(name) : nullptr;
    if (build && layer) {
        // The listener is copied and not moved, because it is still needed when the builder gives
        // no view back.
        auto view = (*build)({.gParent = layer, .callBackFunc = backListener, .listener = backListener});
        if (auto v = view.lock()) {
            // A view that its builder has already attached stays where it is.
            if (!v->parent()) layer->insert(v);
        } else if (backListener) {
            backListener();  // nothing to show: the player is back at once
        }
        return;
    }
    gameUI::openScreen({.name = name, .mode = gameUI::ScreenMode::Overlay, .onClose = std::move(backListener)});
}

}  // namespace ost::scene::placeMap
