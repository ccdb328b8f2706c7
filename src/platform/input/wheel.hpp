#pragma once
// Mouse-wheel listeners: a wheel turn goes to the objects under the pointer, front to back, until one consumes it.
// The listeners live with the stage (so that a scroll view needs nothing but itself to register) and end with
// their object.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/callback.hpp"
#include "platform/display/object.hpp"
#include "platform/input/events.hpp"

namespace ost::platform {

class WheelListeners {
public:
    /// `fn` hears the wheel turns over `target` until it is removed; true consumes the turn.
    Token add(Object& target, std::function<bool(const WheelEvent&)> fn);
    void remove(Token token);
    /// Whether `object` has a listener.
    bool listens(const Object& object) const;
    /// Offers the turn to `object`'s listeners, oldest first, through `call` (the input passes one that guards
    /// them); returns whether one consumed it. Listeners may remove themselves or their object meanwhile.
    bool offer(Object& object, const std::function<bool(const std::function<bool(const WheelEvent&)>&)>& call);
    /// Forgets the listeners of removed objects.
    void prune();

private:
    struct Entry {
        Token token;
        std::weak_ptr<Object> target;
        std::function<bool(const WheelEvent&)> fn;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

/// The stage's wheel listeners, made on first use and destroyed with the stage.
WheelListeners& wheelListeners(Stage& stage);

}  // namespace ost::platform
