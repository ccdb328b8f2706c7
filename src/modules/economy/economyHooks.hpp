#pragma once
// What the economy gives the layers below: the receiver of the reward list that rides on every answer, the picture
// address of universal items, the government's countdown after a login and its promotion time. The launcher calls
// `connectEconomy` once, on the hooks it lends the client; each hook reaches the module of the session in force.

#include "session/net/netServices.hpp"
#include "session/sessionHooks.hpp"

namespace ost::frame {
class Client;
}

namespace ost::modules {

/// Fills `setCurrRewardData` of the network, and `setUniversalItemBaseUrl`, `setGovernmentOverTime` and the
/// government's key of `loginTimeDataHandler` of the session (other keys go on to the handler that was there).
void connectEconomy(frame::Client& client, session::NetHooks& net, session::SessionHooks& hooks);

}  // namespace ost::modules
