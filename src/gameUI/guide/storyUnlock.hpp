#pragma once
// The visit tutorial that the main map starts when visits unlock: the screen darkened but for a spotlight on the
// visits' building, a pointing finger and a line that says what it is for. A tap in the spotlight ends it and calls
// `endListener`; taps elsewhere are held back and pointed towards the spotlight.

#include <functional>
#include <string>

#include "base/geometry.hpp"
#include "platform/display/object.hpp"

namespace ost::gameUI::storyUnlock {

inline constexpr const char* kName = "storyUnlock.storyUnlock";

struct UnlockVisitOptions {
    platform::Ref<platform::Group> gParent;
    double circleX = 0, circleY = 0;  ///< the spotlight's centre, from the middle of the screen, as the player sees it
    Vec2 circleScale{1, 1};
    Vec2 fingerXY;  ///< the finger's point on the screen, as the player sees it
    double width = 0, height = 0;
    /// The name of what the finger points at, on a map plate laid over whatever plate stands there, so that the
    /// spotlight names the place that the tap opens; empty: no plate.
    std::string label;
    std::function<void()> endListener;
};

/// Draws the tutorial over `gParent`; it removes itself before `endListener` runs.
platform::Ref<platform::Group> unlockVisit(UnlockVisitOptions options);

}  // namespace ost::gameUI::storyUnlock
