#pragma once
// The chat's share picker: the player's ministers, wives and children on three tabs, each with a button that posts
// it on the open channel as a card. A share is held back for ten minutes after the last one; the picker says how
// long is left and sends nothing meanwhile.

#include <functional>
#include <string>
#include <vector>

#include "gameUI/boards/listBoard.hpp"
#include "modules/social/chatMod.hpp"
#include "platform/display/object.hpp"

namespace ost::scene::chatScene {

struct ShareDialogOptions {
    platform::Ref<platform::Group> parent;       ///< the chat's board; required
    std::string channel;                         ///< the open channel's letter
    std::vector<modules::social::ChatMsg> data;  ///< the open channel's list; its newest Time goes with a share
    bool isPrivate = false;                      ///< a private conversation is open
    std::function<void(const modules::social::ChatSendAnswer&)> callBackFunc;  ///< a share was posted
    std::function<void()> closeListener;                                       ///< the picker went without a share
};

/// The kinds of card a share makes, as the message's `ext.Type` names them.
inline constexpr std::int64_t kShareMinister = 2, kShareWife = 3, kShareChild = 4;

/// Opens the picker inside `parent`.
platform::Ref<gameUI::gameUi::ListBoard> shareDialog(ShareDialogOptions options);

}  // namespace ost::scene::chatScene
