#pragma once
// The account dialog's chat-avatar choice: the button that shows the chat head, and the panel it opens with a row of
// the player's own portrait and the ministers and a row of the wives. Choosing an unlocked entry tells the server.

#include "base/geometry.hpp"
#include "scene/account/accountDialog.hpp"

namespace ost::scene::accountDialog {

/// Adds the avatar button (with its badge) and the hidden touch catcher to `body`, centred at `at`.
void addAvatarButton(Dialog& dialog, const platform::Ref<platform::Group>& body, Vec2 at);

/// Sends the chat avatar of kind `chooseType` (0 own portrait, 1 minister, 2 wife); `done` runs with the role's new
/// chat avatar once the answer has stored it. A refused choice calls nothing.
void sendChatAvatar(std::int64_t avatar, int chooseType, std::function<void()> done, Owner owner);

}  // namespace ost::scene::accountDialog
