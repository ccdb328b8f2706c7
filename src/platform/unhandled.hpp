#pragma once
// Where exceptions that escape a callback go. Every entry from the loop into game code (touch and tap listeners,
// timers, transitions, per-frame listeners, scene steps, system events) runs through `guard`, so one faulty callback
// is reported and the loop goes on. Tests install a hook that fails the test. Beside the hook, the game may keep a
// log of its own (the SDK's error log), which sees every line while its owner lives and leaves the hook in place.

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/lifetime.hpp"

namespace ost::platform {

class ErrorSink {
public:
    ErrorSink() = default;
    explicit ErrorSink(std::function<void(std::string)> hook) : hook(std::move(hook)) {}

    /// Receives one line per escaped exception: where it happened and what it said. Unset: printed to stderr.
    std::function<void(std::string)> hook;

    /// Writes every later line to `log` too, until `owner` ends or another log takes its place.
    void setLog(std::function<void(const std::string&)> log, Owner owner) {
        log_ = std::move(log);
        logOwner_ = std::move(owner);
    }

    void report(std::string message) const;

    /// Runs `fn`; an exception it throws is reported with `where`. A function that returns a value gives a
    /// default-made one instead.
    template <class F>
    std::invoke_result_t<F&> guard(std::string_view where, F&& fn) const noexcept {
        using R = std::invoke_result_t<F&>;
        if constexpr (std::is_void_v<R>) {
            try {
                fn();
            } catch (const std::exception& e) {
                reportFrom(where, e.what());
            } catch (...) {
                reportFrom(where, "unknown exception");
            }
        } else {
            return guard(where, fn, R{});
        }
    }

    /// As above, giving `onError` when `fn` throws.
    template <class F, class R>
    R guard(std::string_view where, F&& fn, R onError) const noexcept {
        try {
            return fn();
        } catch (const std::exception& e) {
            reportFrom(where, e.what());
        } catch (...) {
            reportFrom(where, "unknown exception");
        }
        return onError;
    }

private:
    void reportFrom(std::string_view where, std::string_view what) const noexcept;
    std::function<void(const std::string&)> log_;
    Owner logOwner_ = Owner::forever();  ///< of the log, when there is one
};

}  // namespace ost::platform
