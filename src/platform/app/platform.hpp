#pragma once
// The platform: what the game runs on. It owns the stage, the screen (absent without a window), the scheduler, the
// input, the scenes, the error sink and the clock, and runs the game at a fixed 60 Hz.
//
// Each frame, in this order: the window's events are read; the scheduler begins the frame (so that whatever input
// creates is stamped with this frame and never fires in it); fed input is delivered (touches, taps, wheel, keys,
// text); the stage's per-frame listeners run; timers fire and transitions step; the registered pumps run (network
// completions, the physics step and its contacts, audio), in the order they were added; the screen draws the stage;
// the stage frees what was removed. Game time counts frames (frame n is at n * 1000 / 60 ms), so it stands still while
// the application is suspended.
//
// Headless, the clock is virtual and `step` runs exactly one frame and never sleeps: tests and the driver use that.
// With a window, `run` paces the frames against the real clock, catching up at most a few frames after a stall.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "base/geometry.hpp"
#include "base/lifetime.hpp"
#include "base/listeners.hpp"
#include "platform/display/screen.hpp"
#include "platform/display/stage.hpp"
#include "platform/input/input.hpp"
#include "platform/input/sdl_input.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/time/clock.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/unhandled.hpp"

union SDL_Event;
struct SDL_WindowEvent;

namespace ost::platform {

/// How long (real ms) a headless step waits for its clock holds before it reports them and moves on.
inline constexpr double kClockHoldLimitMs = 30000;

struct PlatformOptions {
    /// The design content area when there is no screen (a screen brings its own).
    Size content{750, 1334};
    /// A virtual clock stepped one frame at a time by `step`; otherwise the real clock and `run`.
    bool headless = false;
    /// Read SDL's event queue each frame (the window's events; in tests, events pushed into it).
    bool windowEvents = true;
};

/// What the system tells the game: "applicationSuspend", "applicationResume", "applicationExit" and "resize".
struct SystemEvent {
    std::string type;
};

class Platform {
public:
    /// `screen` may be null: no window and nothing drawn.
    explicit Platform(PlatformOptions options = {}, std::unique_ptr<Screen> screen = nullptr);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform();

    ErrorSink& errors() { return errors_; }
    const Clock& clock() const { return *clock_; }
    /// The virtual clock when headless, else null.
    VirtualClock* virtualClock() { return virtualClock_; }
    Screen* screen() const { return screen_.get(); }
    Stage& stage() { return stage_; }
    Scheduler& scheduler() { return scheduler_; }
    Input& input() { return input_; }
    SceneManager& scenes() { return scenes_; }

    /// System events, in the order the listeners were added, until removed or until `owner` ends.
    Token addSystemListener(std::function<void(const SystemEvent&)> fn, Owner owner);
    void removeSystemListener(Token token);
    /// A service's step, run once a frame after timers and transitions. `name` says where an escaped error came from.
    Token addPump(std::string name, std::function<void()> step, Owner owner);
    void removePump(Token token);
    /// Headless only: while `busy` returns true (a loopback request is under way, say), the virtual clock stands
    /// still: `step` runs the pumps alone until every hold is clear, and only then the frame. A hold still busy
    /// after `kClockHoldLimitMs` of real time is reported and ignored for that step.
    Token addClockHold(std::string name, std::function<bool()> busy, Owner owner);
    void removeClockHold(Token token);

    /// Runs one frame now; headless, the virtual clock first moves on by one frame. Nothing runs while suspended.
    void step();
    /// Runs frames until `quit`: paced by the real clock with a window, back to back when headless.
    void run();
    /// Ends `run` after the current frame.
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }
    bool isSuspended() const { return suspended_; }
    /// Frames run so far.
    std::uint64_t frames() const { return frame_; }
    /// Whether frames draw the stage on the screen (on by default). Off, every frame still runs its input, listeners,
    /// timers, transitions and pumps, and layout, text measurement and hit tests are unchanged; only the screen is
    /// left as it was, so that headless random play costs no rendering. Not drawing, the screen's pictures wait
    /// for their first draw (a `drawNow`) before their pixels are prepared for it.
    void setDrawing(bool on);
    bool drawing() const { return drawing_; }
    /// Draws the stage on the screen now, as the last frame left it, whether frames draw or not; false without a
    /// screen. For a picture of the stage taken while frames do not draw.
    bool drawNow();

    /// Handles one window event: input goes to the input, window and application events to the system listeners.
    void handle(const SDL_Event& event);
    /// Suspends (as on minimising): touches down are cancelled, frames stop until `resume`.
    void suspend();
    void resume();
    /// Where window positions land in content coordinates.
    PointerMapping pointerMapping() const;

private:
    void pumpWindowEvents();
    void handleWindow(const SDL_WindowEvent& event);
    void runFrame(bool draw);
    void tell(const std::string& type);
    void runPaced();
    void waitForClockHolds();
    const std::string* busyHold() const;

    PlatformOptions options_;
    ErrorSink errors_;
    std::unique_ptr<Clock> clock_;
    VirtualClock* virtualClock_ = nullptr;
    std::unique_ptr<Screen> screen_;  // before the stage: textures are released while the GL context lives
    Stage stage_;
    Scheduler scheduler_;
    Input input_;
    SdlInput sdlInput_;
    SceneManager scenes_;
    ListenerList<const SystemEvent&> system_;
    ListenerList<> pumps_;
    struct ClockHold {
        Token token;
        std::string name;
        std::function<bool()> busy;
        Owner owner = Owner::forever();
    };
    std::vector<ClockHold> holds_;
    std::uint64_t nextHold_ = 1;
    std::uint64_t frame_ = 0;
    bool suspended_ = false;
    bool quitting_ = false;
    bool sdlEvents_ = false;
    bool drawing_ = true;
    double nextFrameAt_ = 0;
};

}  // namespace ost::platform
