#pragma once
// What the side modes (visits and the boss instance) keep in the local archive: the one-key visit flag and the
// instance's two sort flags, saved with the account's other sort settings and restored after every login.

#include "session/sessionHooks.hpp"

namespace ost::frame {
class Client;
}

namespace ost::modules {

/// Registers the side modes' part of the archive's sort flags (`session::RankSortParts` of the client).
void connectSideModes(frame::Client& client, session::SessionHooks& hooks);

}  // namespace ost::modules
