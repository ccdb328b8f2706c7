#pragma once
// The beauties: every beauty the player has met, with her intimacy and charm, and a favour for each (10402), which
// brings her closer. The screen is the overlay "scene.wivesScene.wivesScene", which the jump opens once the vigor
// clock (10408) has answered; the main tasks of intimacy lead here.

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::wivesScene {

inline constexpr const char* kName = "scene.wivesScene.wivesScene";

platform::Ref<gameUI::gameUi::ListBoard> new_(const gameUI::skipScene::JumpParams& params = {});

void defineWivesScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::wivesScene
