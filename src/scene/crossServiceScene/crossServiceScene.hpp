#pragma once
// The cross-server competitions' board: a plain list board for the competition of the moment, with its title, stage
// and countdown in the header, and pages for the server ranking, the personal ranking and the awards, whose claims
// open once the results are out.

#include <functional>

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::crossServiceScene {

inline constexpr const char* kCrossServiceSceneName = "scene.crossServiceScene.crossServiceScene";

platform::Ref<gameUI::gameUi::ListBoard> newCrossServiceBoard(std::function<void()> onClose = {});

void defineCrossServiceScene(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::crossServiceScene
