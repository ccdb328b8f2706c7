#pragma once
// What the SDK needs of the world around it, injected by the launcher: the native side, files, HTTP, timers, the
// clock, the device's facts, the SDK's lasting record and its views. Tests fill it with stand-ins.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/callback.hpp"
#include "platform/net/http.hpp"

namespace ost::platform {
class ErrorSink;
class NativeBridge;
class Folders;
}  // namespace ost::platform

namespace ost::frame {
class Clock;
class LocalZone;
}  // namespace ost::frame

namespace ost::sdks {

class SdkArchive;

/// HTTP as the SDK uses it: requests that can be cancelled one by one. The launcher backs it with the platform's
/// HttpClient; an answer never arrives inside `request`.
class SdkRequester {
public:
    virtual ~SdkRequester() = default;
    virtual Token request(platform::HttpRequest request, Callback<const platform::HttpResponse&> done) = 0;
    virtual void cancel(Token token) = 0;
};

/// One-shot timers on the loop. A timer never fires inside `after`.
class SdkTimers {
public:
    virtual ~SdkTimers() = default;
    virtual Token after(double delayMs, std::function<void()> fn) = 0;
    virtual void cancel(Token token) = 0;
};

/// The SDK's own views that its logic calls on: the spinner, toasts and alerts. The view kit fills it.
class SdkUi {
public:
    virtual ~SdkUi() = default;
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
    virtual void toast(std::string_view text) = 0;
    /// A network alert with one reconnect button; the alert closes itself and then calls `reconnect`.
    virtual void netAlert(std::string_view text, std::function<void()> reconnect) = 0;
    /// An alert with confirm and cancel; each closes it and then calls its function, when given.
    virtual void confirmAlert(std::string_view text, std::function<void()> confirm,
                              std::function<void()> cancel = {}) = 0;
    /// The game's one-button message box (or the SDK's own when the game gave none).
    virtual void enterAlert(std::string_view text) = 0;
};

/// Facts of the device that the platform reports.
struct DeviceFacts {
    std::string platformName = "Linux";  ///< "iPhone OS" or "iOS" on Apple phones
    std::string model = "Desktop PC";
    std::string platformDeviceId;  ///< the platform's own id; "" on the desktop simulator
    bool simulator = true;         ///< the desktop: the device id is kept in the archive
    std::string localeLanguage;    ///< the device locale's language code ("zh", "en")
    std::string localeCountry;     ///< its country ("CN", "TW")
    /// iOS only: the advertising id, when tracking is enabled.
    std::string advertisingId;
};

struct SdkServices {
    platform::NativeBridge& bridge;
    const platform::Folders& folders;
    SdkRequester& http;
    SdkTimers& timers;
    const frame::Clock& clock;
    const frame::LocalZone& zone;
    SdkArchive& archive;
    SdkUi& ui;
    DeviceFacts device;
    /// Random numbers for ids and the recommended server; the launcher seeds it.
    std::function<std::uint32_t()> random;
    /// Where the loop reports exceptions that escaped a callback: each `init` of the facade adds the SDK's error
    /// log to it. Null: no platform's errors reach the log.
    platform::ErrorSink* errors = nullptr;
};

}  // namespace ost::sdks
