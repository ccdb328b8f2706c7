#pragma once
// Canned answers for development builds: a request marked `test` is answered from here instead of the game server,
// so that a screen can be tried before its action exists on a server. Release builds never ask.

#include <cstdint>
#include <optional>
#include <string>

#include "base/json.hpp"

namespace ost::frame {
class Client;
}

namespace ost::session {

/// What a canned answer may draw on.
struct MockContext {
    std::int64_t now = 0;  ///< the server clock, in seconds
    std::int64_t rid = 0;  ///< the player's role id
};

/// The canned Data for the request's `actionid`, or nullopt when the table has no entry for it.
std::optional<json::object> handle(const json::object& request, const MockContext& context);

/// The network's mock hook: the canned answer as text, from the client's clock and role.
std::optional<std::string> mockAnswer(frame::Client& client, std::int64_t actionId, const json::object& request);

}  // namespace ost::session
