// Chains of stages and repeated cycles: every fixed chain of the library runs on these.

#include "toolkit/effects/chain.hpp"

#include <memory>
#include <vector>

#include "toolkit/effects/animations.hpp"

namespace ost::toolkit {

// Runs a list of stages on a target, each started by the completion of the one before, then an end
// step that either starts the cycle again or tidies up and calls the listener. A plain chain is a
// repeated cycle with no repeats and no delay. The calls fill in one shared run state, which steps
// itself from there; the completion of each transition holds it, so it lives on while a stage is
// in flight.
ChainStage chainStage(std::function<platform::Tween()> make) { return {.tween = std::move(make)}; }

platform::Tween timed(double time, platform::Easing easing, double delay) {
    platform::Tween t;
    t.time = time;
    t.easing = std::move(easing);
    t.delay = delay;
    return t;
}

namespace {

// The state of one run of a chain, shared by its transitions' completions.
struct ChainRun : std::enable_shared_from_this<ChainRun> {
    ChainRun(platform::Scheduler& s, ObjectRef t, std::vector<ChainStage> st, ChainEnd e)
        : scheduler(s), target(std::move(t)), stages(std::move(st)), end(std::move(e)) {}
    platform::Scheduler& scheduler;
    ObjectRef target;
    std::vector<ChainStage> stages;
    ChainEnd end;
    std::vector<platform::TransitionHandle> handles;
    /// Starts a transition for the chain (the library's guarded `to`).
    std::function<platform::TransitionHandle(const ObjectRef&, platform::Tween)> to;
    std::function<void(std::function<void()>, double)> later;
    /// Decides at the end of the stages whether they run again; empty: they do not.
    std::function<bool()> again;

    void cancelStarted() {
        for (auto h : handles) scheduler.cancel(h);
        // Emptying the list keeps an endless cycle from piling up handles round after round.
        handles.clear();
    }

    void step(std::size_t i) {
        if (!target.exists()) return;  // removed mid-chain: it ends here, quietly
        if (i == stages.size()) return finish();
        auto& s = stages[i];
        if (s.before) s.before();
        // Built after `before` has run, so a relative move starts from whatever `before` has just
        // set.
        platform::Tween tween = s.tween ? s.tween() : platform::Tween{};
        if (tween.tag.empty()) tween.tag = end.tag;
        // Replaces any completion the stage's own tween carries, because this call is what leads
        // to the next stage.
        tween.onComplete = [self = shared_from_this(), i] { self->step(i + 1); };
        tween.onCancel = end.onCancel;
        handles.push_back(to(s.on ? s.on : target, std::move(tween)));
    }

    void finish() {
        if (again && again()) {
            cancelStarted();
            return step(0);
        }
        if (end.before) end.before();
        cancelStarted();
        if (!end.listener) return;
        // Tests whether a delay is given, not its size: a delay of 0 still sends the listener
        // through the timer.
        if (end.listenerDelay) return later(end.listener, *end.listenerDelay);
        end.listener();
    }
};

}  // namespace

void Animations::chain(const ObjectRef& target, std::vector<ChainStage> stages, ChainEnd end) {
    repeatCycle(target, std::move(stages), 0, 0, std::move(end));
}

void Animations::repeatCycle(const ObjectRef& target, std::vector<ChainStage> cycle, int loop, double delay,
                             ChainEnd end) {
    if (!target) return;
    auto run = std::make_shared<ChainRun>(scheduler(), target, std::move(cycle), std::move(end));
    run->to = [this](const ObjectRef& t, platform::Tween tween) { return to(t, std::move(tween)); };
    run->later = [this, owner = target->owner()](std::function<void()> fn, double ms) {
        timer(ms, std::move(fn), {.count = 1, .owner = owner});
    };
    if (loop < 0) run->again = [] { return true; };
    // `loop` counts the repeats after the first run: with 2, the end step sees 2, then 1, then 0,
    // so the cycle runs three times.
    if (loop > 0) run->again = [left = std::make_shared<int>(loop)] { return (*left)-- > 0; };
    // The delay comes once, before the first cycle; repeats follow each other directly. Without it
    // the first stage starts inside this call.
    if (delay > 0) {
        timer(delay, [run] { run->step(0); }, {.count = 1, .owner = target->owner()});
    } else {
        run->step(0);
    }
}

Token Animations::everyFrame(const ObjectRef& target, std::function<void(double)> fn) {
    if (!target) return {};
    return scheduler().everyFrame(
        [alive = life_.owner(), fn = std::move(fn)](double t) {
            if (alive.alive()) fn(t);
        },
        target->owner());
}

}  // namespace ost::toolkit
