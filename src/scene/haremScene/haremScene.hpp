#pragma once
// The harem: the unlocked beauties with the rank each holds. A beauty whose intimacy and charm reach the next rank,
// while it has room, is promoted (10409), and the ranks' table follows. The screen is "scene.haremScene.haremScene":
// the jump opens it as a scene once the ranks (10410) have answered, or at once while fewer than six beauties are
// unlocked; opened by name it asks for the ranks itself.

#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"

namespace ost::scene::haremScene {

inline constexpr const char* kName = "scene.haremScene.haremScene";

platform::Ref<gameUI::gameUi::ListBoard> new_(const gameUI::skipScene::JumpParams& params = {});

}  // namespace ost::scene::haremScene
