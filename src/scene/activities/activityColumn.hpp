#pragma once
// The entrances of the timed activities in the main map's right activity column, and the wiring that connects the
// activity modules to the configuration cache. An activity's button shows while the activity is running or in its
// award period and opens the activity's screen.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ost::frame {
class Client;
class FeatureRegistry;
}  // namespace ost::frame

namespace ost::scene::activities {

/// The column's button of one activity.
struct ColumnButton {
    std::string_view kind;    ///< the activity's name in the activity settings
    std::string_view screen;  ///< the screen its button opens
    std::string_view label;   ///< the label's text key
    std::string_view picture;
    std::optional<std::string_view> redKey;
};

/// The buttons, in the column's order.
const ColumnButton* columnButtons(std::size_t& count);

/// Whether the activity of `kind` is running or in its award period, judged by the hub from the configurations
/// cached this login. An activity that keeps its own time windows is never shown by this rule.
bool cachedActivityShown(frame::Client& client, std::string_view kind);

/// Registers the activity names with the configuration cache, connects the lantern, the king boss and the
/// barbarian king to their configurations, and registers every activity's button of the right column. A button
/// follows the rule that its activity's feature sets in `scene::ColumnRules`; without one, `cachedActivityShown`.
void connectActivities(frame::FeatureRegistry& registry);

}  // namespace ost::scene::activities
