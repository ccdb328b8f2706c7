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
    clean();
    list_ = std::make_unique<List>();
    timer_ = scheduler_.timer(kTickMs, [this] { tick(); }, {.count = 0, .owner = life_.owner()});
}

bool DeadlineList::addListenerByKey(double timestamp, std::string key, Callback<> listener, Callback<> runListener) {
    if (!list_) return false;
    removeListenerByKey(key);
    auto entry = std::make_shared<Entry>();
    entry->timestamp = static_cast<std::int64_t>(std::floor(timestamp));
    entry->listener = std::move(listener);
    entry->runListener = std::move(runListener);
    (*list_)[std::move(key)] = std::move(entry);
    return true;
}

void DeadlineList::removeListenerByKey(std::string_view key) {
    if (!list_) return;
    auto it = list_->find(key);
    if (it == list_->end()) return;
    it->second->listener = {};
    it->second->runListener = {};
    list_->erase(it);
}

bool DeadlineList::havaListenerByKey(std::string_view key) const { return list_ && list_->contains(key); }

void DeadlineList::clean() {
    if (timer_) scheduler_.cancel(timer_);
    timer_ = {};
    list_.reset();
}

void DeadlineList::debug() const {
    if (!list_) return;
    for (const auto& [key, entry] : *list_) log_.print({json::string(key), entry->timestamp});
}

void DeadlineList::tick() {
    if (!list_) return;
    const std::int64_t now = now_();
    std::vector<std::pair<std::string, std::weak_ptr<Entry>>> present;
    for (const auto& [key, entry] : *list_) present.emplace_back(key, entry);
    for (const auto& [key, weak] : present) {
        if (!list_) return;  // a callback cleaned the list
        auto entry = weak.lock();
        if (!entry) continue;
        auto it = list_->find(key);
        if (it == list_->end() || it->second != entry) continue;  // removed (or replaced) meanwhile
        if (auto run = entry->runListener) run();
        if (!list_) return;
        it = list_->find(key);
        if (now < entry->timestamp || it == list_->end() || it->second != entry) continue;
        list_->erase(it);
        if (auto end = entry->listener) end();
    }
}

}  // namespace ost::frame
