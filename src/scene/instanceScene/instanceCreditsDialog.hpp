#pragma once
// The boss instance's credits store: each item of the store table, dearer with every exchange, exchanged for boss
// credits (11811) until its exchanges are used up. The jump fetches the store (11810) and hands over its balance and
// list; opened by name, the store fetches them itself. The view is "instanceScene.instanceCreditsDialog".

#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"

namespace ost::scene::instanceScene {

inline constexpr const char* kCreditsName = "instanceScene.instanceCreditsDialog";

platform::Ref<gameUI::gameUi::ListBoard> newCreditsStore(const gameUI::skipScene::JumpParams& params = {});

}  // namespace ost::scene::instanceScene
