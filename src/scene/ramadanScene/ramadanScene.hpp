#pragma once
// The Ramadan festival's screen: a plain list board over the festival's module. Its tabs are the farm and the morning
// hall (open a round of a kind whose tickets are held, collect the pieces of each wave, report the wave, see the score
// and grade), the held ingredients, and the kitchen (choose one of the day's menus, cook it from a meat and a
// vegetable of its kinds, the dishes made, the stew with its progress, tastings and popularity), the tents (their
// window and the way into the tent dialog), the market and the awards (the ticket shop and the rank awards).

#include <functional>

#include "frame/featureRegistry.hpp"
#include "gameUI/boards/listBoard.hpp"

namespace ost::scene::ramadanScene {

inline constexpr const char* kSceneName = "scene.ramadanScene.ramadanScene";

platform::Ref<gameUI::gameUi::ListBoard> newRamadanBoard(std::function<void()> onClose = {});
void defineRamadanScene(frame::FeatureRegistry& registry);

}  // namespace ost::scene::ramadanScene
