#pragma once
// The request form of the modules that keep their answers as records: an action whose answer is handed on as an
// object (an empty one when the server sent something else), or handed on as it came.

#include <cstdint>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "session/net/netProtocol.hpp"

namespace ost::modules {

/// Sends action `id`; `handle` gets the answer as a record. A refused action runs nothing.
void sendForRecord(session::NetProtocol& net, std::int64_t id, json::object request,
                   Callback<const json::object&> handle, session::RefusalCallback onRefused = {});
/// Sends action `id` and hands its answer on unread.
void sendPassOn(session::NetProtocol& net, std::int64_t id, json::object request, Callback<const json::value&> done);

}  // namespace ost::modules
