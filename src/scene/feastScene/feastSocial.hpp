#pragma once
// What the feast scene offers beyond its own feast: the famous feasts (the player's famous feasts left, hosting one,
// the famous feasts running), the invitation of players to the player's own feast, the announcement of the feast to
// the alliance and the whole server, and the look-up of a guest, whose card opens with its chat built afresh.

#include <functional>

#include "base/json.hpp"
#include "gameUI/boards/listBoard.hpp"

namespace ost::scene::feastScene {

/// Opens the famous feasts over `feastBoard`; `showFeast` runs once a famous feast was hosted or opened.
void openFamousFeasts(const platform::Ref<gameUI::gameUi::ListBoard>& feastBoard, std::function<void()> showFeast);
/// Opens the players that may be invited to the player's own feast over `feastBoard`.
void openInvitations(const platform::Ref<gameUI::gameUi::ListBoard>& feastBoard);
/// The host's row of guests: inviting players, and announcing the feast to the alliance and the whole server.
gameUI::gameUi::ListRow guestsRow(const platform::Ref<gameUI::gameUi::ListBoard>& feastBoard);
/// Looks a guest up by the public number of their seat or log entry, then shows their card over `feastBoard`.
void lookUpGuest(const platform::Ref<gameUI::gameUi::ListBoard>& feastBoard, const json::object& entry);

}  // namespace ost::scene::feastScene
