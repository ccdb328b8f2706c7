#pragma once
// Callbacks that know their owner: calling one whose owner has ended does nothing. The owner is always named.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/lifetime.hpp"

namespace ost {

template <class... Args>
class Callback {
public:
    Callback() = default;
    // A Callback is itself invocable; without the first rule copying one would wrap it and lose its owner.
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> && std::is_invocable_v<F&, Args...>)
        Callback(F&& fn, Owner owner)
        : fn_(std::make_shared<std::function<void(Args...)>>(std::forward<F>(fn))), owner_(std::move(owner)) {}

    /// Calls the function when there is one and its owner is alive. Safe when the call ends the owner.
    void operator()(Args... args) const {
        if (!fn_ || !*fn_ || !owner_.alive()) return;
        auto keep = fn_;  // the call may destroy this callback; the function itself (and its state) is shared
        (*keep)(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return fn_ && *fn_ && owner_.alive(); }
    const Owner& owner() const { return owner_; }

private:
    std::shared_ptr<std::function<void(Args...)>> fn_;
    Owner owner_ = Owner::forever();  ///< an empty callback calls nothing, whatever its owner
};

/// Identifies one registration (a timer, a listener, a request) for its removal. 0 is "none".
struct Token {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(Token, Token) = default;
};

}  // namespace ost
