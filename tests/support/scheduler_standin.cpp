// A stand-in for the scheduler's frame steps, until the real scheduler is in the tree. Weak, so the real one wins.
#include "platform/time/scheduler.hpp"

namespace ost::platform {

struct Scheduler::TimerEntry {};
struct Scheduler::TransitionEntry {};

[[gnu::weak]] Scheduler::Scheduler(Stage& stage, const ErrorSink& errors) : stage_(stage), errors_(errors) {}
[[gnu::weak]] Scheduler::~Scheduler() = default;
[[gnu::weak]] void Scheduler::beginFrame(double frameTimeMs) {
    now_ = frameTimeMs;
    ++frame_;
}
[[gnu::weak]] void Scheduler::fireTimers() {}
[[gnu::weak]] void Scheduler::stepTransitions() {}

}  // namespace ost::platform
