#pragma once
// The per-frame list: any number of callbacks driven by one per-frame listener of the scheduler, each told how many
// frames it has been running (1 at the first frame after it was added). The scheduler's listener is registered only
// while the list has entries. A callback added during a frame is first called at the next; one removed before its
// turn is not called.

#include <cstdint>
#include <functional>

#include "base/callback.hpp"
#include "base/listeners.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::frame {

class EnterFrameManager {
public:
    explicit EnterFrameManager(platform::Scheduler& scheduler) : scheduler_(scheduler) {}
    ~EnterFrameManager() { eachFrameRemoveAll(); }
    EnterFrameManager(const EnterFrameManager&) = delete;
    EnterFrameManager& operator=(const EnterFrameManager&) = delete;

    /// Runs `fn` once, at the next timer firing.
    platform::TimerHandle nextFrame(std::function<void()> fn, Owner owner);
    /// Calls `fn` every frame with its frame count until removed or until `owner` ends.
    Token eachFrame(std::function<void(std::int64_t frames)> fn, Owner owner);
    void eachFrameRemove(Token token);
    void eachFrameRemoveAll();
    /// Whether the scheduler's listener is registered.
    bool running() const { return static_cast<bool>(frameToken_); }

private:
    void step();
    platform::Scheduler& scheduler_;
    ListenerList<> enterFrameFunctions_;
    Token frameToken_;
    Lifetime life_;
};

}  // namespace ost::frame
