#pragma once
// The motion piece that the fixed chains of the library are made of: stages that run one after another on a target,
// and the end step that cancels what they started before it calls back.

#include <functional>
#include <string>

#include "platform/time/scheduler.hpp"
#include "toolkit/effects/effectOptions.hpp"

namespace ost::toolkit {

/// One stage: what it sets when it starts, and its transition, built then, so that relative moves start from where
/// the object stands at that moment.
struct ChainStage {
    std::function<platform::Tween()> tween;
    std::function<void()> before;  ///< optional
    ObjectRef on;                  ///< the object moved; empty: the chain's target
};

/// How a chain ends. A chain whose target is gone at a stage's start ends there, without callbacks.
struct ChainEnd {
    std::string tag;               ///< put on every transition of the chain
    std::function<void()> before;  ///< runs first in the end step (a position put back)
    Listener listener;
    std::optional<double> listenerDelay;  ///< the listener waits this long on a timer bound to the target
    Listener onCancel;                    ///< when one of the chain's transitions is cancelled (by its tag)
};

/// What effects keep on a target between calls (a view state of the object, so it ends with it).
struct EffectMarks {
    bool isApply22 = false;                ///< a jolt runs
    std::optional<double> oldy;            ///< the y of the first float-away, to which later ones return
    bool isFocus = false;                  ///< a press holds the touch focus
    bool isTouch = false;                  ///< the press is still inside the bounds
    std::function<void()> cleanAnimation;  ///< ends the latest bobbing
};

/// A stage that moves or scales the chain's target to the values that `make` computes when the stage starts.
ChainStage chainStage(std::function<platform::Tween()> make);
/// A tween of `time` ms with `easing` (empty: linear) and `delay`.
platform::Tween timed(double time, platform::Easing easing = {}, double delay = 0);

}  // namespace ost::toolkit
