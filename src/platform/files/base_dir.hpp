#pragma once
// The folders that file paths are relative to.

namespace ost::platform {

/// Resource: the shipped content (read-only). Documents: the player's lasting files. Temporary: scratch files.
enum class BaseDir { Resource, Documents, Temporary };

}  // namespace ost::platform
