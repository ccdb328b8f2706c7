#pragma once
// The marriage of the children who hold a degree. The first tab lists the unmarried children with their proposal
// states: a child's matches are fetched (11702) and it marries one for the degree's gold (11703), a proposal is sent
// to the whole server (11705) or closed again (11707). The second tab shows the married couples, the third the
// proposals that other families sent (11709), each turned down alone (11706) or all at once (11710). The screen is
// "scene.marriageScene.marriageScene": the jump opens it as an overlay once the marriage query (11708) has answered.

#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"

namespace ost::scene::marriageScene {

inline constexpr const char* kName = "scene.marriageScene.marriageScene";

platform::Ref<gameUI::gameUi::ListBoard> new_(const gameUI::skipScene::JumpParams& params = {});

}  // namespace ost::scene::marriageScene
