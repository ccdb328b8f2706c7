#pragma once
// What an activity's own feature says of its button in the hub's right activity column: when the button shows and
// what a tap does. The column (`scene/activities/activityColumn.hpp`) has a button for every timed activity; one
// whose feature sets no rule shows while the hub judges its cached configuration running or in its award period, and
// a tap opens its screen. The column reads the rules each time the map is built, so the order in which the features
// register does not matter.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ost::scene {

struct ColumnRule {
    std::function<bool()> shown;  ///< empty: the hub's judgement of the cached configuration
    std::function<void()> open;   ///< empty: open the activity's screen
};

class ColumnRules {
public:
    /// Sets the rule of the activity named `kind` in the activity settings; a second call replaces the first.
    void set(std::string kind, ColumnRule rule) { rules_[std::move(kind)] = std::move(rule); }
    /// The rule of `kind`; null when its feature set none.
    const ColumnRule* find(std::string_view kind) const {
        const auto it = rules_.find(kind);
        return it == rules_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, ColumnRule, std::less<>> rules_;
};

}  // namespace ost::scene
