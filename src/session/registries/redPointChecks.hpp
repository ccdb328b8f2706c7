#pragma once
// Red points that a feature decides itself, and the keys that one marker shows together.
//
// - A check: the feature's own test of a key ("Hor", "Ram", "sea", "Bar"), asked by the red-point module when it
//   announces that key and by the red-point poll when the server's value arrives; a key without a check keeps the
//   server's value.
// - A fold: the server's keys that one marker of the map or the hub shows ("allianceTrade" ... into "alliance"); the
//   marker lights when any of them does.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ost::session {

class RedPointChecks {
public:
    using Check = std::function<bool()>;

    /// Registers the check of `key`; a second registration replaces the first.
    void add(std::string key, Check check) { checks_[std::move(key)] = std::move(check); }
    /// The feature's answer for `key`; nullopt when no feature checks it.
    std::optional<bool> check(const std::string& key) const;

    /// Folds `keys` into the marker `marker`.
    void fold(const std::string& marker, const std::vector<std::string>& keys);
    /// The marker that shows `key`; nullopt when none folds it.
    std::optional<std::string> markerOf(const std::string& key) const;

private:
    std::map<std::string, Check, std::less<>> checks_;
    std::map<std::string, std::string, std::less<>> folds_;
};

}  // namespace ost::session
