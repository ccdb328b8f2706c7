#pragma once
// The limited-time activities' screen: a plain list board with a tab for each running activity (by kind), its kind's
// description and the player's progress in the header, and its stages as rows. A reached stage is claimed from its
// row; claimed stages move to the end of the list and hidden stages appear once every stage before them is claimed.

#include <functional>

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::limitTimeScene {

inline constexpr const char* kLimitTimeName = "scene.limitTimeScene.limitTimeScene";

platform::Ref<gameUI::gameUi::ListBoard> newLimitTimeBoard(std::function<void()> onClose = {});

void defineLimitTimeScene(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::limitTimeScene
