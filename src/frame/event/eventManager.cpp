/*
 * Keeps one shared listener list per event name. Adding a listener wraps it so that it sets the
 * event's name, and dispatching hands one payload to the list registered under that name. A name
 * nobody listens for is simply ignored.
 */
#include "frame/event/eventManager.hpp"

namespace ost::frame {

bool isSystemEvent(std::string_view name) { return name.starts_with("__"); }

Token EventManager::add(std::string name, std::function<void(Event&)> fn, Owner owner, int count) {
    // Each listener is told the name afresh, since an earlier one may have changed the shared payload.
    auto named = [n = name, f = std::move(fn)](Event& e) {
        e.name = n;
        f(e);
    };
    auto& list = events_[std::move(name)];
    if (!list) list = std::make_shared<List>();
    // The list takes 0 as no limit, so the default of -1 is turned into 0.
    return list->add(std::move(named), std::move(owner), count > 0 ? count : 0);
}

bool EventManager::removeEventListener(std::string_view name, Token token) {
    const auto it = events_.find(name);
    // An emptied list stays in the map; only clean erases names.
    return it != events_.end() && it->second->remove(token);
}

void EventManager::dispatchEvent(std::string_view name, Event& payload) {
    const auto it = events_.find(name);
    if (it == events_.end()) return;
    const auto list = it->second;  // keeps the list alive while its listeners run
    list->dispatch(payload);
}

void EventManager::dispatchEvent(std::string_view name) {
    Event bare;
    dispatchEvent(name, bare);
}

void EventManager::clean(bool all) {
    for (auto it = events_.begin(); it != events_.end();) {
        if (all || !isSystemEvent(it->first)) {
            // Cleared as well as erased, because a dispatch in progress holds its own pointer to
            // the list and would otherwise go on calling the remaining listeners.
            it->second->clear();
            it = events_.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t EventManager::count(std::string_view name) const {
    const auto it = events_.find(name);
    return it == events_.end() ? 0 : it->second->size();
}

std::size_t EventManager::count() const {
    std::size_t n = 0;
    for (const auto& [name, list] : events_) n += list->size();
    return n;
}

}  // namespace ost::frame
