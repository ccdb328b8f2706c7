#pragma once
// The one-second deadline list: named countdowns against the server clock, driven by one repeating timer, so that
// cool-downs and refresh times do not each start their own. Each countdown has an end time (whole seconds of the
// server clock), a callback for every tick and one for the end.
//
// The list is started by every "__login" (its listener is registered before any module's, so the modules' login
// handlers may add countdowns at once) and stopped by `clean`, which every release runs.
//
// What callers may rely on:
// - A tick calls each countdown present when it began, in no fixed order, skipping those removed meanwhile: first its
//   per-second callback, then, once the server clock has reached the end time, it leaves the list and its end
//   callback runs; so an end callback may add a new countdown under the same key.
// - A countdown whose end has passed when it is added ends at the next tick, after one per-second call.
// - Removing a countdown drops both callbacks; removing one from its own per-second callback prevents its end.
// - While the list is stopped, additions, removals and tests do nothing and answer false.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/callback.hpp"
#include "frame/event/eventManager.hpp"
#include "frame/utils/logUtils.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::frame {

class DeadlineList {
public:
    static constexpr double kTickMs = 1000;

    /// `now` gives the server clock in whole seconds.
    DeadlineList(platform::Scheduler& scheduler, std::function<std::int64_t()> now, Logger& log);
    ~DeadlineList();
    DeadlineList(const DeadlineList&) = delete;
    DeadlineList& operator=(const DeadlineList&) = delete;

    /// Starts the list and its tick when "__login" is dispatched on `bus`; registered on every start.
    void listen(EventManager& bus);
    /// An empty list and a running tick.
    void init();
    /// A countdown to `timestamp` (rounded down) under `key`, replacing one of the same key. False while stopped.
    bool addListenerByKey(double timestamp, std::string key, Callback<> listener, Callback<> runListener = {});
    void removeListenerByKey(std::string_view key);
    bool havaListenerByKey(std::string_view key) const;
    bool havaListener(std::string_view key) const { return havaListenerByKey(key); }
    /// Stops the tick and drops the list.
    void clean();
    /// Writes each key with its end time to the log.
    void debug() const;

    bool started() const { return timerList_ != nullptr; }

private:
    struct Entry {
        std::int64_t timestamp = 0;
        Callback<> listener;
        Callback<> runListener;
    };
    using List = std::map<std::string, std::shared_ptr<Entry>, std::less<>>;
    void tick();

    platform::Scheduler& scheduler_;
    std::function<std::int64_t()> now_;
    Logger& log_;
    std::unique_ptr<List> timerList_;
    platform::TimerHandle timer_;
    Lifetime life_;
};

}  // namespace ost::frame
