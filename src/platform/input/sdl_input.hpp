#pragma once
// Translates the window's SDL events into fed input: the mouse's left button is finger 0, real touch screens give
// fingers 1 and up, Escape is the back key, and keys and text go first to the text field with the keyboard focus.
// Positions go through the letterbox into content coordinates, so touches in the bands beside the content arrive with
// coordinates outside it.

#include <cstdint>
#include <map>

#include "base/geometry.hpp"
#include "platform/display/screen.hpp"
#include "platform/input/input.hpp"

union SDL_Event;

namespace ost::platform {

/// Content units that one notch of the mouse wheel scrolls.
inline constexpr double kWheelStep = 60;

/// Where window positions land in content: the screen's letterbox and the window's size in points (finger events
/// arrive as fractions of it).
struct PointerMapping {
    Letterbox letterbox;
    Size windowPoints;
    Vec2 toContent(Vec2 points) const {
        return letterbox.pixelsToContent({points.x * letterbox.pointsToPixels, points.y * letterbox.pointsToPixels});
    }
    Vec2 toWindow(Vec2 content) const {
        const Vec2 px = letterbox.contentToPixels(content);
        return {px.x / letterbox.pointsToPixels, px.y / letterbox.pointsToPixels};
    }
};

class SdlInput {
public:
    explicit SdlInput(Input& input) : input_(input) {}

    /// Feeds `event` to the input when it is one; returns whether it was.
    bool translate(const SDL_Event& event, const PointerMapping& mapping);
    /// Forgets the fingers and the mouse button that are down (after the input cancelled its touches).
    void reset() {
        fingers_.clear();
        nextFinger_ = 1;
        mouseDown_ = false;
    }

private:
    void finger(const SDL_Event& event, const PointerMapping& mapping);
    void mouse(const SDL_Event& event, const PointerMapping& mapping);
    void keyboard(const SDL_Event& event);
    static KeyEvent keyEventOf(const SDL_Event& event);

    Input& input_;
    std::map<std::int64_t, std::int64_t> fingers_;  ///< SDL finger id -> our touch id
    std::int64_t nextFinger_ = 1;
    bool mouseDown_ = false;
};

}  // namespace ost::platform
