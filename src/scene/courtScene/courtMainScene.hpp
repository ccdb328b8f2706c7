#pragma once
// The drill ground, where ministers of the required level duel a rival's ministers one after another. A sortie
// (10805) begins a fight; each minister who has not fought in it duels the next rival (10803, or 10804 in a
// challenge), and the fight is settled (10815) for skill and book experience. A second tab shows the score rank
// (10813). The screen is "scene.courtScene.courtMainScene": the jump opens it as an overlay once the court's data
// (10801) has answered.

#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"

namespace ost::scene::courtScene {

inline constexpr const char* kName = "scene.courtScene.courtMainScene";

platform::Ref<gameUI::gameUi::ListBoard> new_(const gameUI::skipScene::JumpParams& params = {});

}  // namespace ost::scene::courtScene
