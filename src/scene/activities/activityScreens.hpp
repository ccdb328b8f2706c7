#pragma once
// The screens of the lantern festival, the king boss and the barbarian king: plain list boards over the activities'
// modules, reached from the main map's activity column. Each shows the activity's numbers in its header and its main
// actions as rows, in the running and the award period alike; actions that only a running activity allows say so.

#include <vector>

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::activities {

inline constexpr const char* kLanternName = "scene.lanternScene.lanternScene";
inline constexpr const char* kKingBossName = "scene.kingBossScene.kingBossScene";
inline constexpr const char* kBarbarianKingName = "scene.barbarianKingScene.barbarianKingScene";

platform::Ref<gameUI::gameUi::ListBoard> newLanternBoard(std::function<void()> onClose = {});
platform::Ref<gameUI::gameUi::ListBoard> newKingBossBoard(std::function<void()> onClose = {});
platform::Ref<gameUI::gameUi::ListBoard> newBarbarianKingBoard(std::function<void()> onClose = {});

void defineActivityScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::activities
