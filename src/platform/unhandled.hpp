#pragma once
// Where exceptions that escape a callback go. Every entry from the loop into game code (touch and tap listeners,
// timers, transitions, per-frame listeners, scene steps, system events) runs through `guard`, so one faulty callback
// is reported and the loop goes on. Tests install a hook that fails the test.

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ost::platform {

class ErrorSink {
public:
    /// Receives one line per escaped exception: where it happened and what it said. Unset: printed to stderr.
    std::function<void(std::string)> hook;

    void report(std::string message) const;

    /// Runs `fn`; an exception it throws is reported with `where` and gives `onError` (for functions that return a
    /// value) instead.
    template <class F, class R = std::invoke_result_t<F&>>
    R guard(std::string_view where, F&& fn, R onError = fallback<R>()) const noexcept {
        try {
            return fn();
        } catch (const std::exception& e) {
            reportFrom(where, e.what());
        } catch (...) {
            reportFrom(where, "unknown exception");
        }
        if constexpr (!std::is_void_v<R>) return onError;
    }

private:
    template <class R>
    static R fallback() {
        if constexpr (std::is_void_v<R>)
            return;
        else
            return R{};
    }
    void reportFrom(std::string_view where, std::string_view what) const noexcept;
};

}  // namespace ost::platform
