#pragma once
// What the main map asks of the hub's own furniture: the top bar with the role block and resources, the bottom bar
// of feature buttons, and the queue of things shown one after another when the player arrives on the map.

#include <optional>

#include "platform/display/object.hpp"

namespace ost::scene::placeMap {

/// The bars as the map keeps them. Both are inserted into the map's scene group and end with it.
struct HubBars {
    platform::Ref<platform::Group> roleGroup;    ///< the top bar; its resource bar's y places the activity buttons
    platform::Ref<platform::Group> bottomGroup;  ///< the bottom bar
    /// The y of the resource bar in the top bar (its bottom-left corner), for whatever the map puts below it.
    double resBarY = 0;
};

/// Builds the top bar and the bottom bar into `scene` (the map's scene group), the bottom bar in front.
HubBars addHubBars(platform::Group& scene);

/// How the map arrived: from the login road, or back from a board that asks to skip a step that holds the queue.
struct PopQueueOptions {
    bool isLogin = false;
    bool isSkip = false;
};

/// Starts the entry pop-up queue of the map's scene group (at show "did" and on "backToMainScene"). While a queue is
/// still running a start does nothing, unless it carries `isSkip`, which drops the step that holds it.
void runPopQueue(platform::Group& scene, PopQueueOptions options = {});

}  // namespace ost::scene::placeMap
