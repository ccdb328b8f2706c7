/*
 * Ties the life of a built view to that of its scene. onCreate inserts the view and hooks its
 * finalizing to close(), while onHide notes a departure already under way. The shared leaving_
 * flag makes close() act at most once per creation, whichever side goes first.
 */
#include "gameUI/boards/listBoardScene.hpp"

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/boards/board.hpp"

namespace ost::gameUI::gameUi {

void ViewScene::onCreate(platform::Group& view) {
    leaving_ = false;
    auto built = build_ ? build_(params()) : platform::Ref<platform::Group>{};
    if (!built) return close();
    view.insert(built.lock());
    built->onFinalize([this, owner = view.owner()] {
        // The callback holds a bare this, so the owner is checked before the scene is touched.
        if (owner.alive()) close();
    });
}

void ViewScene::onHide(platform::ScenePhase phase) {
    if (phase == platform::ScenePhase::Will) leaving_ = true;
}

void ViewScene::close() {
    if (leaving_) return;
    leaving_ = true;
    // The view also goes when the whole client is taken down; there is nothing to close then.
    const auto* client = frame::Client::current();
    if (!client || !client->hasReLib()) return;
    auto& lib = frame::reLib();
    const auto* scenes = lib.scenes();
    if (!scenes) return;
    // When the name matches neither the overlay nor the current scene, navigation is left alone.
    if (scenes->overlayName() == name()) return lib.hideOverlay();
    if (scenes->currentName() == name()) lib.gotoScene(kMainScene);
}

void defineViewScene(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue, std::string name,
                     frame::ScreenKind kind, skipScene::JumpViews::Builder build) {
    scenes.define(name, [build] { return std::make_unique<ViewScene>(build); });
    catalogue.add(std::move(name), kind);
}

}  // namespace ost::gameUI::gameUi
