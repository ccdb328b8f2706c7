#pragma once
// The seven-day login welfare: one row for each of the seven login days with its award; the day that has come and
// is not yet claimed is claimed here (12601), in order. The screen is "sevenDaysScene.sevenDaysView", which the
// hub's seven-day button opens while the welfare runs.

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::sevenDaysScene {

inline constexpr const char* kName = "sevenDaysScene.sevenDaysView";

platform::Ref<gameUI::gameUi::ListBoard> new_(const gameUI::skipScene::JumpParams& params = {});

void defineSevenDaysScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::sevenDaysScene
