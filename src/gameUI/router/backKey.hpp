#pragma once
// The back-key stack as the shared game UI reaches it from finalize handlers, which may run while the client itself
// is being taken down.

#include "frame/utils/backUtils.hpp"

namespace ost::gameUI::gameUi {

/// The back-key stack of the running client, or null when no client with the toolkit is running.
frame::BackUtils* backKeys();

/// Switches the back key on again, when a client is still running.
void enableBackKey();

}  // namespace ost::gameUI::gameUi
