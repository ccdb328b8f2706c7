#pragma once
// The achievements: each with its progress toward its next stage and that stage's award, claimed stage by stage
// (11202), sorted claimable first, then in progress, then completed.
//
// The screen is the overlay "scene.achieveScene.achieveScene", which the hub's bottom bar and the jump open once the
// progress (11201) has answered.

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::achieveScene {

inline constexpr const char* kName = "scene.achieveScene.achieveScene";

platform::Ref<gameUI::gameUi::ListBoard> new_(const gameUI::skipScene::JumpParams& params = {});

void defineAchieveScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::achieveScene
