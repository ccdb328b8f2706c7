/*
 * Keeps wheel listeners, each tied to a display object that it does not keep alive, and asks those
 * of one object in the order they were added. The list is held in the state of the stage's root.
 */
#include "platform/input/wheel.hpp"

#include <algorithm>

#include "platform/display/stage.hpp"

namespace ost::platform {

Token WheelListeners::add(Object& target, std::function<bool(const WheelEvent&)> fn) {
    // A removed object or an empty function registers nothing and yields a default Token.
    if (!target.exists() || !fn) return {};
    const Token token{nextId_++};
    entries_.push_back({token, target.shared_from_this(), std::move(fn)});
    return token;
}

void WheelListeners::remove(Token token) {
    std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
}

bool WheelListeners::listens(const Object& object) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.target.lock().get() == &object; });
}

bool WheelListeners::offer(Object& object,
                           const std::function<bool(const std::function<bool(const WheelEvent&)>&)>& call) {
    // Tokens are copied and looked up again before each call, since a listener may add or remove
    // entries and so move the vector's elements.
    std::vector<Token> tokens;
    for (const auto& entry : entries_)
        if (entry.target.lock().get() == &object) tokens.push_back(entry.token);
    for (Token token : tokens) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [token](const Entry& x) { return x.token == token; });
        if (it == entries_.end() || !object.exists()) continue;
        auto fn = it->fn;  // the call may remove this entry
        if (call(fn)) return true;
    }
    return false;
}

void WheelListeners::prune() {
    std::erase_if(entries_, [](const Entry& e) {
        auto o = e.target.lock();
        // An object may be removed from the display and still be held by someone, so a successful
        // lock() alone is not enough.
        return !o || !o->exists();
    });
}

WheelListeners& wheelListeners(Stage& stage) { return stage.root().state<WheelListeners>(); }

}  // namespace ost::platform
