#pragma once
// The beauty courtyard. The first tab lists the open gatherings of the server, a page at a time as the window loads
// them (18106), each joined with the player's first beauty (18108); the second is the player's own gathering: its
// seats, a guest seen out (18110), the gathering shielded (18109), or, while she holds none, one opened with an
// invitation (18105); the third is the log of her gathering (18107). The header counts the day's contests. The view is
// "wifeCompeteScene.entrance": its jump inserts it once the courtyard (18104) has answered and hands that answer
// over; opened by name, it enters the courtyard itself.

#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"

namespace ost::scene::wifeCompeteScene {

inline constexpr const char* kName = "wifeCompeteScene.entrance";

platform::Ref<gameUI::gameUi::ListBoard> newEntrance(const gameUI::skipScene::JumpParams& params = {});

}  // namespace ost::scene::wifeCompeteScene
