#pragma once
// The tribute office: each foreign country that the campaign's city awards brought under the empire pays tribute at
// intervals, a few times a day. A row shows the country's awards and when its next tribute is ready; a ready
// tribute is taken (12002) and its award shown. The screen is "scene.tributeScene.tributeScene": the jump and the
// world map open it as an overlay once the country list (12001) has answered.

#include <cstdint>

#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"

namespace ost::scene::tributeScene {

inline constexpr const char* kName = "scene.tributeScene.tributeScene";

platform::Ref<gameUI::gameUi::ListBoard> new_(const gameUI::skipScene::JumpParams& params = {});

}  // namespace ost::scene::tributeScene
