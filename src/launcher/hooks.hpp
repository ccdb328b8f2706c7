#pragma once
// The launcher's calls into the publishing SDK and the session. Each is a small typed hook; an empty one is safe:
// the launcher goes on as if the call had answered "nothing" (no SDK language, no notch, no crash-log upload, the
// region test done at once). The SDK's and the session's packages fill them where they are wired.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ost::launcher {

/// What the SDK environment is started with.
struct SdkEnvInit {
    std::int64_t appId = 0;
    std::string frontendUrl;  ///< the best server pool's address followed by "distribute"
    std::string logUrl;       ///< the best log address followed by "distribute"
    bool notActivate = true;
};

/// The answer to a crash-log upload.
struct CrashUploadResult {
    bool isError = false;
};

struct SdkHooks {
    /// Binds the native bridge, starts the SDK environment and binds the SDK facade.
    std::function<void(const SdkEnvInit&)> setUp;
    /// The language the SDK reports.
    std::function<std::optional<std::string>()> getLanguage;
    /// An analytics event (sent once: isRepeat false).
    std::function<void(std::string_view eventId, std::string_view eventName)> ADcustom;
    /// Uploads the crash logs; absent when the facade has no upload.
    std::function<void(std::string text, std::function<void(std::optional<CrashUploadResult>)> done)> upCrashlog;
    /// The consent answer: 3 when no consent is asked, 1 when it was given.
    std::function<void(int)> gdprinit;
    std::function<bool()> isiPhoneX;
    /// Hides the phone's system bar.
    std::function<void()> hideBar;
};

struct SessionHooks {
    /// The region latency test that picks the server pool; `done` runs when it has chosen.
    std::function<void(std::function<void()> done)> launchTest;
    /// The application id of the region in use, the best server-pool and log addresses.
    std::function<std::int64_t()> appId;
    std::function<std::string()> url;
    std::function<std::string()> logUrl;
    /// Begins the login road.
    std::function<void()> accountInit;
    /// Installs the session's system-event listener and the local archive's bus listeners.
    std::function<void()> addSystemEventListener;
    std::function<void()> addArchiveListeners;
    /// The player's settings in the local archive.
    std::function<std::optional<double>()> archiveVolume;
    std::function<std::optional<bool>()> archiveProtocol;
    std::function<std::optional<bool>()> getSkeletonOn;
    std::function<void(bool)> setSkeletonOn;
    /// Stops every sound the music module plays.
    std::function<void()> stopMusic;
    /// Closes the push channel.
    std::function<void()> pushClean;
    /// Closes the push channel, cancels the looping actions and clears the loading marks.
    std::function<void()> cleanNetWork;
    /// Shows the service agreement; `agreed` runs when the player accepts.
    std::function<void(std::function<void()> agreed)> showAgreement;
};

struct LauncherHooks {
    SdkHooks sdk;
    SessionHooks session;
};

/// The names of the hooks that are empty ("sdk.upCrashlog", "session.accountInit" ...).
std::vector<std::string> missingHooks(const LauncherHooks& hooks);

}  // namespace ost::launcher
