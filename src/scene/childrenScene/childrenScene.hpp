#pragma once
// The children in their growth seats, and what the player does for them: a newborn is named (11401) with the name
// typed in the field at the top, a named child is educated with a point of vitality (11402) or all of them at once
// (11403), spent vitality is restored for an item (11404, 11405), a child at the top level receives its degree
// (11407), and one more seat is bought for its price in gold (11406). The screen is
// "scene.childrenScene.childrenScene": the jump opens it as an overlay once the vitality clocks (11400) have answered.

#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"

namespace ost::scene::childrenScene {

inline constexpr const char* kName = "scene.childrenScene.childrenScene";

platform::Ref<gameUI::gameUi::ListBoard> new_(const gameUI::skipScene::JumpParams& params = {});

}  // namespace ost::scene::childrenScene
