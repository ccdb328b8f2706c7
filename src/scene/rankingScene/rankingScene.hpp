#pragma once
// The own server's rankings: a plain list board with a tab for each rank (power, campaign stage, intimacy), the
// day's worship of that rank as its first row and the ranked players below. The worship's red point goes out once
// every rank has been worshipped today; the building hears of it when the board closes.

#include <functional>

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::rankingScene {

inline constexpr const char* kRankingName = "scene.rankingScene.rankingScene";

platform::Ref<gameUI::gameUi::ListBoard> newRankingBoard(std::function<void()> onClose = {});

void defineRankingScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::rankingScene
