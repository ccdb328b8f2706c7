#pragma once
// What the economy gives the layers below: the receiver of the reward list that rides on every answer, the picture
// address of universal items, the government's countdown after a login and its promotion time. The launcher calls
// `connectEconomy` once, on the hooks it lends the client; each hook reaches the module of the session in force.

#include <functional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "session/net/netServices.hpp"
#include "session/sessionHooks.hpp"

namespace ost::frame {
class Client;
}
namespace ost::sdks {
class TobrinAPI;
}

namespace ost::modules {

/// The login road's version information: the newest versions and the prize for updating.
struct ForceUpdate {
    std::string Version;  ///< JSON text of a list of version numbers
    std::string UpdateUrl;
    std::string UpContent;
};
JSON_FIELDS(ForceUpdate, Version, UpdateUrl, UpContent)

struct UpdateInfo {
    ForceUpdate ForceUpdateInfo;
    json::value VersionAward;  ///< award pairs
};
JSON_FIELDS(UpdateInfo, ForceUpdateInfo, VersionAward)

/// What the economy needs of the layers above; the launcher lends it (`client.provide`).
struct EconomyHooks {
    /// The shared toast that asks for another name, naming the refused words.
    std::function<void(const std::vector<std::string>& words)> promptSensitiveWord;
    /// The version information that the login road fetched.
    std::function<UpdateInfo()> updateInfo;
    /// The publishing SDK's facade of this start; null while there is none.
    std::function<sdks::TobrinAPI*()> sdk;
    /// Whether a minister exchange shows its hint: 2 the paid ministers' exchange, 3 the marshal ministers'.
    std::function<bool(int exchangeType)> exchangeRedPoint;
    /// Whether the player's server list marks its first server as an audit server (on this device's platform).
    std::function<bool()> isInAuditServer;
    /// Sets the start of a young child's vitality clock; a child that is not young is left alone.
    std::function<void(std::int64_t childId, std::int64_t refreshTime)> setChildRefreshTime;

    // How a credited order is presented. Each must run its `next` once it is closed or done.
    /// The shared reward banner over the current gains.
    std::function<void(std::function<void()> next)> createRewardPrompt;
    /// The alliance store's award dialog of a cash pack.
    std::function<void(std::function<void()> next)> cashPackAward;
    /// A text that flies up from the screen's centre, in a layer above every screen.
    std::function<void(const std::string& text, std::function<void()> ended)> flyText;
    /// The recharge screen's dialog of a raised VIP level, given the level before the purchase.
    std::function<void(std::int64_t levelBefore)> vipUpgrade;
};

/// The names of the hooks that are empty.
std::vector<std::string> missingHooks(const EconomyHooks& hooks);

/// Fills `setCurrRewardData` of the network and `setUniversalItemBaseUrl` and `setGovernmentOverTime` of the
/// session, and registers the government's login-time handler with the client.
void connectEconomy(frame::Client& client, session::NetHooks& net, session::SessionHooks& hooks);

}  // namespace ost::modules
