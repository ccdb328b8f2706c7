#pragma once
// What the side modes (visits and the boss instance) keep in the local archive: the one-key visit flag and the
// instance's two sort flags, saved with the account's other sort settings and restored after every login.

#include "session/sessionHooks.hpp"

namespace ost::frame {
class Client;
}

namespace ost::modules {

/// Chains `collectRankSort` and `restoreRankSort` of the session: the hooks that were there run first.
void connectSideModes(frame::Client& client, session::SessionHooks& hooks);

}  // namespace ost::modules
