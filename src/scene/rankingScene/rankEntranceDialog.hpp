#pragma once
// The cross-server rankings' entrance: a plain list board whose first tab shows the two top players (of this server
// and of all servers) with the player's own line, and whose other tabs show each cross-server rank (power, alliance
// power, intimacy) with its daily worship and the player's place. The entrance data is asked for when the board
// opens, each rank's list the first time its tab is shown.

#include <functional>

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::rankingScene {

inline constexpr const char* kRankEntranceName = "rankingScene.rankEntranceDialog";

platform::Ref<gameUI::gameUi::ListBoard> newRankEntranceDialog(std::function<void()> onClose = {});

void defineRankEntranceDialog(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::rankingScene
