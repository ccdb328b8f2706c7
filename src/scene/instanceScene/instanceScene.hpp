#pragma once
// The boss instance: the single boss of the day's stage and the global boss, each on its tab, with the window in
// which it can be fought and the unlocked ministers. A ready minister attacks the boss (11803, 11806); one that has
// attacked is restored by an item (11804, 11807). The screen is "scene.instanceScene.instanceScene": its jump opens it
// once the windows (11801) have answered; opened by name it asks for them itself. The credits store is a row of it.

#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"

namespace ost::scene::instanceScene {

inline constexpr const char* kName = "scene.instanceScene.instanceScene";

platform::Ref<gameUI::gameUi::ListBoard> new_(const gameUI::skipScene::JumpParams& params = {});

}  // namespace ost::scene::instanceScene
