/*
 * Looks up a key's own test and its shared marker.
 */
#include "session/registries/redPointChecks.hpp"

namespace ost::session {

std::optional<bool> RedPointChecks::check(const std::string& key) const {
    auto it = checks_.find(key);
    // An empty function counts as no check, since calling it would throw.
    if (it == checks_.end() || !it->second) return std::nullopt;
    return it->second();
}

void RedPointChecks::fold(const std::string& marker, const std::vector<std::string>& keys) {
    // A key has one marker: folding it again replaces the earlier one.
    for (const auto& key : keys) folds_[key] = marker;
}

std::optional<std::string> RedPointChecks::markerOf(const std::string& key) const {
    auto it = folds_.find(key);
    if (it == folds_.end()) return std::nullopt;
    return it->second;
}

}  // namespace ost::session
