#pragma once
// The chat dialog's shield pop-up: one row for each public channel the dialog shows, with whether other players'
// messages of that channel are muted, and a button that mutes or shows them again. The shields are kept in the
// local archive; the private and team channels have none.

#include <functional>
#include <string>

#include "gameUI/boards/listBoard.hpp"
#include "platform/display/object.hpp"

namespace ost::scene::chatScene::chatPopDialog {

struct ShieldPopOptions {
    platform::Ref<platform::Group> parent;             ///< the chat's board; required
    std::function<void(const std::string&)> listener;  ///< the channel letter whose shield changed
    std::function<void()> closeListener;               ///< the pop-up went
};

/// The public channels of the dialog, by letter: the world, the alliance, and the cross-server or cross-war
/// channels while their chat is open.
std::vector<std::string> shieldChannels();

/// Opens the pop-up inside `parent`.
platform::Ref<gameUI::gameUi::ListBoard> shieldPopDialog(ShieldPopOptions options);

}  // namespace ost::scene::chatScene::chatPopDialog
