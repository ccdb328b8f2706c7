#pragma once
// The rank-up competitions' screen: a plain list board with a tab for each competition under way or in its bonus
// window (running ones first), the player's rank in its header, its award tiers and then its ranking as rows. The
// tier that holds the player's rank is received from its row once the competition has ended.

#include <functional>

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::rankUpScene {

inline constexpr const char* kRankUpName = "scene.rankUpScene.rankUpScene";

platform::Ref<gameUI::gameUi::ListBoard> newRankUpBoard(std::function<void()> onClose = {});

void defineRankUpScene(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::rankUpScene
