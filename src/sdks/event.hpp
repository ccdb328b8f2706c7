#pragma once
// The SDK's hooks on the platform's events: errors that no code caught go to "error.log" (uploaded at the next
// start) and the application goes on; suspend and resume reach the adapter; the release of the back key runs the
// game's back-key callback (or the adapter's exit question).

#include <functional>
#include <string>
#include <string_view>

#include "base/lifetime.hpp"

namespace ost::platform {
class ErrorSink;
}

namespace ost::sdks {

struct SdkContext;

/// Turns the platform's stack trace into the text that is logged.
using StackTraceFormatter = std::function<std::string(const std::string& trace)>;

class SdkEvent {
public:
    explicit SdkEvent(SdkContext& ctx) : ctx_(ctx) {}

    /// Installs the hooks for this start, with the game's stack-trace formatter (or none): the unhandled-error hook
    /// on the platform's sink when the services name one, then the system-event and back-key hooks.
    void init(StackTraceFormatter getStackTrace);

    /// An error nobody caught: logged, and reported as handled (true) so the application goes on.
    bool unhandledError(std::string_view message, const std::string& trace);
    /// "applicationSuspend" and "applicationResume"; the start and exit events are ignored.
    void systemEvent(std::string_view type);
    /// Handles the back key's release and reports it consumed; other key events are left to the platform. Not
    /// installed on iOS.
    bool key(std::string_view keyName, std::string_view phase);
    bool keyHookInstalled() const { return keyHook_; }

    /// Makes the platform's sink of escaped exceptions write them to the error log too, as long as this SDK lives;
    /// the sink's own hook (a test's failure, the driver's report) keeps receiving them.
    void installErrorHook(platform::ErrorSink& sink);

private:
    SdkContext& ctx_;
    StackTraceFormatter getStackTrace_;
    bool keyHook_ = false;
    Lifetime life_;
};

}  // namespace ost::sdks
