/*
 * Asks the registered function for a kind's current count, treating an empty function as
 * unregistered.
 */
#include "session/registries/unlockCounts.hpp"

namespace ost::session {

std::optional<std::int64_t> UnlockCounts::count(int kind) const {
    auto it = counts_.find(kind);
    if (it == counts_.end() || !it->second) return std::nullopt;
    return it->second();
}

}  // namespace ost::session
