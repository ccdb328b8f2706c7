#pragma once
// What a player would read off the screen: the texts on show and where they are, and the counts behind `stats`.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.hpp"

namespace ost::platform {
class Platform;
}

namespace ost::drive {

/// A text on show: a text object, or a text field's shown text (its placeholder while empty).
struct VisibleText {
    std::string text;
    Rect bounds;  ///< in content coordinates, cut to the visible area
};

/// The part of the content coordinates that the screen shows (the letterbox's bars included); the design content
/// area when there is no screen.
Rect visibleArea(platform::Platform& platform);

/// The texts on show, in drawing order (the last is on top). A text counts when it and its groups are visible with a
/// perceptible alpha, it is not empty, it lies at least partly in the visible area and no clipping group above it
/// hides its centre.
std::vector<VisibleText> visibleTexts(platform::Platform& platform);

/// The frontmost text on show that reads exactly `text`.
std::optional<VisibleText> findText(const std::vector<VisibleText>& texts, const std::string& text);

struct StageStats {
    std::string scene;    ///< the current scene's name; empty when there is none
    std::string overlay;  ///< the overlay's name; empty when none is shown
    std::size_t objects = 0;
    std::size_t timers = 0;
    std::size_t transitions = 0;
    /// Objects with touch or tap listeners, the stage's per-frame listeners and the back-key listeners.
    std::size_t listeners = 0;
};

StageStats stageStats(platform::Platform& platform);

}  // namespace ost::drive
