#pragma once
// The calls of the shared game UI into the rest of the game that it cannot make itself: the red-point poll of the
// login module, the notch test of the launcher, the names of the scenes on show, the recharge screen, the minister
// screens' unlock presentation and jump, the rank-up activities' use check, and the web view and the system's alert
// that only the platform's own services can make. The launcher
// lends them with `client.provide(hooks)`; an empty hook (or none lent) leaves that step out.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/alert.hpp"
#include "platform/controls/web_view.hpp"
#include "platform/display/object.hpp"

namespace ost::gameUI {

struct GameUiHooks {
    /// Polls the red points; `done` runs when the answer has been applied (never when the poll is refused).
    std::function<void(std::function<void()> done)> pollRedPoints;
    /// True on a phone with a notch.
    std::function<bool()> isIphoneX;
    /// The names of the current scene and of the one before it, as the player sees them.
    std::function<std::string()> currentScene;
    std::function<std::string()> previousScene;
    /// Opens the recharge screen; `back` runs when the player leaves it.
    std::function<void(std::function<void()> back)> openRecharge;
    /// The presentation of newly unlocked ministers, for the caller to insert.
    std::function<platform::Ref<platform::Object>(const std::vector<std::int64_t>& ministerIds)>
        ministerUnlockAnimation;
    /// Opens the minister screen on the cross-server minister `ministerId`.
    std::function<void(std::int64_t ministerId)> openCrossServerMinister;
    /// The name of the rank-up activity of an item when that activity ended less than two minutes ago and its
    /// notice has not been shown today (asking counts as showing it); otherwise nothing.
    std::function<std::optional<std::string>(std::int64_t itemId)> rankUpActivityJustEnded;
    /// A web view that fetches over the game's HTTP client, inserted into `parent`.
    std::function<platform::Ref<platform::WebView>(platform::Parent parent, platform::WebViewOptions options)> webView;
    /// Opens the player card of role `rid` (of server `roleServerId` when given) inside `parent`; the card fetches the
    /// player itself and reports a refused query on its own.
    std::function<void(platform::Ref<platform::Group> parent, std::string rid,
                       std::optional<std::int64_t> roleServerId)>
        showRoleInformation;
    /// The system's alert, in front of everything.
    std::function<void(platform::AlertOptions options)> nativeAlert;
};

/// The names of the hooks left empty.
std::vector<std::string> missingHooks(const GameUiHooks& hooks);

/// The hooks lent to the current client, or an empty set.
const GameUiHooks& gameUiHooks();

}  // namespace ost::gameUI
