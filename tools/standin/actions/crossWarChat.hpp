#pragma once
// The cross-war channel ("w") of the chat: the lines of the war that the role's alliance fights, shared by its
// members and answered by a rival commander, open while the war's poster says so.

#include <string>
#include <vector>

#include "standin/registry.hpp"
#include "standin/store.hpp"

namespace ost::standin::actions::crossWarChat {

/// A line of the role on the channel: kept, pushed to the alliance's members (message type 9) and answered by a
/// rival; refused outside an alliance of the war or while the channel is closed.
json::object send(Call& call, const Role& role, const std::string& text);

/// The lines of the role's war, oldest first; empty outside the war.
std::vector<json::object> lines(const Call& call, const Role& role);

}  // namespace ost::standin::actions::crossWarChat
