#pragma once
// What the player sees while the region test probes the servers, before any scene exists: the waiting screen, and
// the retry dialog when no region answered open. The region test owns neither; it asks for them through its hooks.
//
//     auto box = netTestRetryBox(platform::Parent(root), {.confirm = [&] { test.again(); }, .cancel = quit});

#include <functional>

#include "platform/display/object.hpp"

namespace ost::toolkit::uiManager {

/// The login background, full height, with `spinner` at the centre. Removing the group removes the spinner.
platform::Ref<platform::Group> netTestWaiting(platform::Parent parent, platform::Ref<platform::Group> spinner);

struct NetTestRetryOptions {
    std::function<void()> confirm;  ///< the right button ("Updater_Scene_Btn_Comfirm")
    std::function<void()> cancel;   ///< the left button ("Updater_Scene_Btn_Cancel")
};
/// "NetTest_Reconnect" on a veil that swallows every touch; either button removes the dialog, then runs its
/// function. Mirrored as a whole in right-to-left languages.
platform::Ref<platform::Group> netTestRetryBox(platform::Parent parent, NetTestRetryOptions options);

}  // namespace ost::toolkit::uiManager
