/*
 * Keeps one handler per key in a list, so that runAll follows the registration order and a
 * replaced handler keeps its place.
 */
#include "session/registries/loginTimeHandlers.hpp"

#include <algorithm>

namespace ost::session {

void LoginTimeHandlers::add(std::string key, Handler handler) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h.first == key; });
    if (it != handlers_.end())
        it->second = std::move(handler);
    else
        handlers_.emplace_back(std::move(key), std::move(handler));
}

bool LoginTimeHandlers::run(const std::string& key) const {
    for (const auto& [name, handler] : handlers_)
        if (name == key) return handler(key), true;
    return false;
}

void LoginTimeHandlers::runAll() const {
    // Growing the list during the walk would invalidate its iterators. A handler added meanwhile
    // first runs with the next runAll or its own run.
    const auto copy = handlers_;  // a handler may register more while this runs
    for (const auto& [name, handler] : copy) handler(name);
}

std::vector<std::string> LoginTimeHandlers::keys() const {
    std::vector<std::string> out;
    for (const auto& h : handlers_) out.push_back(h.first);
    return out;
}

}  // namespace ost::session
