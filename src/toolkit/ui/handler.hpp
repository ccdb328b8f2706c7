#pragma once
// A callback that a screen may write with or without the event: `[this] { close(); }` and
// `[this](const ButtonEvent& e) { pick(e); }` both fit, so that calls stay short.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace ost::toolkit {

template <class... A>
class Handler {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}
    template <class F>
    requires std::is_invocable_v<F&, A...> Handler(F f) : fn_(std::make_shared<Fn>(std::move(f))) {}
    template <class F>
    requires(!std::is_invocable_v<F&, A...> && std::is_invocable_v<F&>) Handler(F f)
        : fn_(std::make_shared<Fn>([f = std::move(f)](A...) mutable { f(); })) {}

    explicit operator bool() const { return fn_ && *fn_; }
    void operator()(A... args) const {
        if (!fn_ || !*fn_) return;
        auto keep =
            fn_;  // the call may destroy the widget that holds this handler; the function (and its state) is shared
        (*keep)(std::forward<A>(args)...);
    }

private:
    using Fn = std::function<void(A...)>;
    std::shared_ptr<Fn> fn_;
};

}  // namespace ost::toolkit
