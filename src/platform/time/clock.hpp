#pragma once
// Clocks. The loop reads one to pace its fixed 60 Hz frames; game time itself is counted in frames (see Platform),
// so a virtual clock makes a whole run deterministic.

#include <chrono>

namespace ost::platform {

/// Frames per second of the game loop, whatever the display does.
inline constexpr int kFrameRate = 60;
/// The length of one frame in ms.
inline constexpr double kFrameMs = 1000.0 / kFrameRate;

class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since the clock was made; never decreases.
    virtual double nowMs() const = 0;
};

/// The machine's monotonic clock.
class RealClock : public Clock {
public:
    double nowMs() const override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// A clock that stands still until told to move: for tests and the driver.
class VirtualClock : public Clock {
public:
    double nowMs() const override { return now_; }
    /// Moves the clock forward; a negative step is ignored.
    void advance(double ms) {
        if (ms > 0) now_ += ms;
    }

private:
    double now_ = 0;
};

}  // namespace ost::platform
