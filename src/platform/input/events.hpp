#pragma once
// The events that the input layer delivers: touches and taps to display objects, the mouse wheel to the object under
// the pointer, keys to whoever listens. (Typed text goes to the text field with the keyboard focus: text_input.hpp.)

#include <cstdint>
#include <string>

#include "base/geometry.hpp"

namespace ost::platform {

class Object;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger's touch, in content coordinates. The mouse's left button is finger 0.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    std::int64_t id = 0;  ///< stable for one finger from began to ended
    double x = 0, y = 0;  ///< where the finger is now
    double xStart = 0, yStart = 0;
    double time = 0;           ///< ms since the platform started
    Object* target = nullptr;  ///< the object whose listener receives it; valid during the call only
};

/// A finished press that did not move far; `numTaps` counts quick repeats.
struct TapEvent {
    int numTaps = 1;
    double x = 0, y = 0;
    double time = 0;
    Object* target = nullptr;
};

/// A turn of the mouse wheel over the object that receives it, as the distance by which a scroll view under the pointer
/// moves its content: positive `dy` when the wheel turns away from the user (the content moves down, towards its
/// start, as under a finger dragging downwards), positive `dx` when it tilts left.
struct WheelEvent {
    double dx = 0, dy = 0;  ///< in content units
    double x = 0, y = 0;    ///< the pointer, in content coordinates
    Object* target = nullptr;
};

enum class KeyPhase { Down, Up };

/// A key press or release. The Escape key is the back key and is named "back".
struct KeyEvent {
    std::string keyName;  ///< lower-case key name: "back", "a", "return", "left", ...
    KeyPhase phase = KeyPhase::Down;
    bool isRepeat = false;
    bool isShiftDown = false, isCtrlDown = false, isAltDown = false, isCommandDown = false;
};

}  // namespace ost::platform
