#pragma once
// The horse race's screen: the horse's metre, stage, strength and boosts, the items lying ahead in their lanes,
// the NPC horse, the team's riders and the pick-up reports, on the shared list board; running sends the race's
// actions and moves the lane view as the answers say. The team screens open from its first row.

#include <functional>

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::horseRace {

inline constexpr const char* kSceneName = "scene.horseRaceScene.horseRaceScene";

platform::Ref<gameUI::gameUi::ListBoard> newHorseRaceBoard(std::function<void()> onClose);
void defineHorseRaceScene(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);
/// Sends the entry action and opens the screen while the race is shown; else the event-ended prompt.
void enterRace();

}  // namespace ost::scene::horseRace
