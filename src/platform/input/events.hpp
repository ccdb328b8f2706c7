#pragma once
// The events that touches and taps deliver to display objects.

#include <cstdint>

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

}  // namespace ost::platform
