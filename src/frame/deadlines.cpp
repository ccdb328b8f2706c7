/*
 * Keeps named countdowns in a map and walks them from a single repeating timer. Login runs init,
 * which starts an empty list; clean stops it, and a null timerList_ marks the stopped state.
 * Callbacks may add, remove or clean during a tick, so tick works from a snapshot and checks each
 * entry against the live map before using it.
 */
#include "frame/deadlines.hpp"

#include <cmath>
#include <vector>

namespace ost::frame {

DeadlineList::DeadlineList(platform::Scheduler& scheduler, std::function<std::int64_t()> now, Logger& log)
    : scheduler_(scheduler), now_(std::move(now)), log_(log) {}

DeadlineList::~DeadlineList() { clean(); }

void DeadlineList::listen(EventManager& bus) {
    bus.addEventListener(
        "__login", [this] { init(); }, life_.owner());
}

void DeadlineList::init() {
    // Cleaning first keeps a repeated login from leaving a second timer running; countdowns of the
    // earlier session are dropped with it.
    clean();
    timerList_ = std::make_unique<List>();
    timer_ = scheduler_.timer(kTickMs, [this] { tick(); }, {.count = 0, .owner = life_.owner()});
}

bool DeadlineList::addListenerByKey(double timestamp, std::string key, Callback<> listener, Callback<> runListener) {
    if (!timerList_) return false;
    removeListenerByKey(key);
    auto entry = std::make_shared<Entry>();
    // Rounding down means 100.9 ends at second 100.
    entry->timestamp = static_cast<std::int64_t>(std::floor(timestamp));
    entry->listener = std::move(listener);
    entry->runListener = std::move(runListener);
    (*timerList_)[std::move(key)] = std::move(entry);
    return true;
}

void DeadlineList::removeListenerByKey(std::string_view key) {
    if (!timerList_) return;
    auto it = timerList_->find(key);
    if (it == timerList_->end()) return;
    // A running tick may still hold this entry, so the callbacks are emptied here to release what
    // they captured without waiting for it.
    it->second->listener = {};
    it->second->runListener = {};
    timerList_->erase(it);
}

bool DeadlineList::havaListenerByKey(std::string_view key) const { return timerList_ && timerList_->contains(key); }

void DeadlineList::clean() {
    if (timer_) scheduler_.cancel(timer_);
    timer_ = {};
    timerList_.reset();
}

void DeadlineList::debug() const {
    if (!timerList_) return;
    for (const auto& [key, entry] : *timerList_) log_.print({json::string(key), entry->timestamp});
}

void DeadlineList::tick() {
    if (!timerList_) return;
    // Read once, so all countdowns of this tick are judged by the same second.
    const std::int64_t now = now_();
    // Keys are copied because map nodes may vanish under the loop; weak pointers let removed
    // entries die at once.
    std::vector<std::pair<std::string, std::weak_ptr<Entry>>> present;
    for (const auto& [key, entry] : *timerList_) present.emplace_back(key, entry);
    for (const auto& [key, weak] : present) {
        if (!timerList_) return;  // a callback cleaned the list
        auto entry = weak.lock();
        if (!entry) continue;
        auto it = timerList_->find(key);
        if (it == timerList_->end() || it->second != entry) continue;  // removed (or replaced) meanwhile
        // Calls a copy, because a callback that removes its own key empties entry->runListener
        // while it runs.
        if (auto run = entry->runListener) run();
        if (!timerList_) return;
        // Looked up again since the per-second callback may have removed or replaced the entry.
        // With an end time of 100, a tick at 99 goes on to the next entry and one at 100 ends it.
        it = timerList_->find(key);
        if (now < entry->timestamp || it == timerList_->end() || it->second != entry) continue;
        // Erased before the end callback, which may then add the same key without its new entry
        // being lost.
        timerList_->erase(it);
        if (auto end = entry->listener) end();
    }
}

}  // namespace ost::frame
