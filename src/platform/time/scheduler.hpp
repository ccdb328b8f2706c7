#pragma once
// Timers, transitions and per-frame listeners, all driven by the loop's fixed frames.
//
// Time is the frame's time stamp in ms (frame n is at n * 1000 / 60), so everything here is deterministic under the
// virtual clock. Nothing registered here runs inside the call that registered it: the earliest is the next timer or
// transition phase of the loop. Callbacks may create, pause and cancel timers and transitions, and remove their own
// objects, their parents or their scene; whatever has ended by then does not run afterwards.
//
// Each frame the loop calls `beginFrame`, then (after input and the stage's per-frame listeners) `fireTimers` and
// `stepTransitions`. Exceptions from callbacks go to the error sink.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.hpp"
#include "base/geometry.hpp"
#include "base/lifetime.hpp"
#include "platform/display/object.hpp"
#include "platform/time/easing.hpp"
#include "platform/unhandled.hpp"

namespace ost::platform {

/// Identifies one timer; a default one names none.
struct TimerHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(TimerHandle, TimerHandle) = default;
};

/// Identifies one transition; a default one names none.
struct TransitionHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(TransitionHandle, TransitionHandle) = default;
};

struct TimerOptions {
    int count = 1;  ///< how many times it fires; 0 or less: until cancelled
    Owner owner;    ///< required: the timer ends, without firing again, when the owner ends
};

/// An extra animated value, such as an effect's parameter: `set` receives every new value.
struct TweenParam {
    std::string name;  ///< for debugging
    double value = 0;  ///< the end value of `to`, the start value of `from`
    std::function<void(double)> set;
    std::function<double()> get;  ///< the current value (read when the delay ends); absent: 0
};

/// What a transition animates and how. Absent properties are left alone; a transition without any still calls its
/// callbacks. Mask properties act only on an object that has a mask when the delay ends.
struct Tween {
    std::optional<double> x, y, xScale, yScale, rotation, alpha, width, height;
    std::optional<double> maskX, maskY, maskXScale, maskYScale, maskRotation;
    /// Offsets of the four corners (top-left, top-right, bottom-right, bottom-left).
    std::array<std::optional<Vec2>, 4> corners{};
    std::vector<TweenParam> params;

    double delay = 0;
    double time = 500;   ///< one pass, in ms; 0 jumps to the end values and completes at the first step after the delay
    int iterations = 1;  ///< passes; 0 or less: until cancelled. Each pass starts again from the start values
    Easing easing;       ///< empty: linear
    std::string tag;

    std::function<void()> onStart;     ///< once, when the delay ends
    std::function<void()> onRepeat;    ///< after each pass but the last (once a frame for passes shorter than one)
    std::function<void()> onComplete;  ///< after the last pass
    std::function<void()> onCancel;    ///< when cancelled (by handle, target, tag or all) before completing
};

class Scheduler {
public:
    Scheduler(Stage& stage, const ErrorSink& errors);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// The current frame's time stamp in ms.
    double now() const { return now_; }

    // ---- Timers
    /// Calls `fn` every `delayMs` (at most once a frame, never in the frame that made it) `options.count` times.
    TimerHandle timer(double delayMs, std::function<void()> fn, TimerOptions options);
    /// Pausing a paused or ended timer, or resuming a running one, does nothing and returns false.
    bool pause(TimerHandle h);
    bool resume(TimerHandle h);
    /// Ends the timer; false when it had ended already.
    bool cancel(TimerHandle h);
    void cancelAllTimers();
    /// True while the timer may still fire (paused ones included).
    bool isActive(TimerHandle h) const;
    /// Ms until the timer's next firing (frozen while paused); 0 when it has ended.
    double remaining(TimerHandle h) const;
    std::size_t liveTimers() const;

    // ---- Transitions
    /// Animates `target` from its current values (read when the delay ends) to those of `tween`. The transition ends
    /// quietly, calling nothing, when the target is removed. An empty Ref, or a Ref to a removed object, makes none:
    /// a transition for no object is a `wait`, which names its owner.
    TransitionHandle to(const Ref<Object>& target, Tween tween);
    /// As `to`, but from the values of `tween` to the values that the target has when the delay ends; the target
    /// takes the start values at that moment.
    TransitionHandle from(const Ref<Object>& target, Tween tween);
    /// A transition bound to no object: it animates only the tween's `params` and calls its callbacks, and ends
    /// quietly, calling nothing, when `owner` ends. Object properties of the tween are ignored.
    TransitionHandle wait(Tween tween, Owner owner);

    /// Cancelling calls the transitions' `onCancel`; each returns how many it ended. An empty tag names none.
    int cancel(TransitionHandle h);
    int cancelTransitionsOf(const Object& target);
    int cancelTagged(std::string_view tag);
    int cancelAllTransitions();

    /// Paused transitions keep their progress (also within the delay) until resumed.
    int pause(TransitionHandle h);
    int pauseTransitionsOf(const Object& target);
    int pauseTagged(std::string_view tag);
    int pauseAllTransitions();
    int resume(TransitionHandle h);
    int resumeTransitionsOf(const Object& target);
    int resumeTagged(std::string_view tag);
    int resumeAllTransitions();

    bool isActive(TransitionHandle h) const;
    std::size_t liveTransitions() const;

    // ---- Per-frame listeners
    /// Calls `fn` with the frame's time stamp in ms once every frame (the stage's per-frame list), until removed or
    /// until `owner` ends.
    Token everyFrame(std::function<void(double)> fn, Owner owner);
    void removeEveryFrame(Token token);

    // ---- Driven by the loop
    void beginFrame(double frameTimeMs);
    void fireTimers();
    void stepTransitions();

private:
    struct TimerEntry;
    struct TransitionEntry;
    struct Channel;
    TimerEntry* findTimer(TimerHandle h) const;
    void walkTimers();
    TransitionHandle start(const Ref<Object>& target, Tween tween, bool reversed);
    TransitionHandle push(std::shared_ptr<TransitionEntry> t, Tween tween, bool reversed);
    bool stepOne(TransitionEntry& t);
    void begin(TransitionEntry& t, Object* target);
    void apply(TransitionEntry& t, Object* target, double eased) const;
    bool complete(TransitionEntry& t);
    template <class Pred>
    int cancelWhere(Pred pred);
    template <class Pred>
    int pauseWhere(Pred pred, bool paused);
    void compact();

    Stage& stage_;
    const ErrorSink& errors_;
    double now_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t nextId_ = 1;
    int walking_ = 0;
    std::vector<std::shared_ptr<TimerEntry>> timers_;
    std::vector<std::shared_ptr<TransitionEntry>> transitions_;
    std::vector<std::pair<Token, Owner>> frameListeners_;  ///< removed from the stage's list with the scheduler
};

}  // namespace ost::platform
