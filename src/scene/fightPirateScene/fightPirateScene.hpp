#pragma once
// The pirate fleet's screen: the sea areas open to the fleet, the event in front of it, the pirates under
// observation, the boxes waiting for their keys and the fleet's log, on the shared list board; the team screens
// open from its first row. Every row sends the fleet's own action and draws the record the answer left.

#include <functional>

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::fightPirate {

inline constexpr const char* kSceneName = "scene.fightPirateScene.fightPirateScene";

platform::Ref<gameUI::gameUi::ListBoard> newFightPirateBoard(std::function<void()> onClose);
void defineFightPirateScene(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);
/// Sends the entry action and opens the screen while the activity is shown; else the event-ended prompt.
void enterFleet();

}  // namespace ost::scene::fightPirate
