#pragma once
// Install and event tracking. With a tracking SDK on the native side the reports go there; otherwise the SDK sends
// them itself (LocalAds). Events are sent once per event id and role unless the sender asks for repetition; the
// archive remembers what was sent.

#include <cstdint>
#include <string>

#include "base/json.hpp"
#include "base/lifetime.hpp"

namespace ost::sdks {

class SdkConfig;
class SdkTools;
class LocalAds;
struct SdkServices;

/// One tracking event.
struct AdCustomEvent {
    std::string eventId;       ///< "event_" followed by the number
    std::string eventName;     ///< the name as sent
    json::value extData = "";  ///< text, number or record; a record is sent as its JSON text
    std::string roleId;        ///< appended to the once-only key
    bool isRepeat = false;     ///< send every time
};

class AdMonitor {
public:
    AdMonitor(SdkServices& services, SdkConfig& config, SdkTools& tools, LocalAds& local)
        : services_(services), config_(config), tools_(tools), local_(local) {}
    AdMonitor(const AdMonitor&) = delete;
    AdMonitor& operator=(const AdMonitor&) = delete;

    /// The install activation: the native side's at every call when it has one, else the SDK's own once.
    void ADactivate();
    /// Returns true at once for a once-only event already sent; otherwise marks it and sends it.
    bool ADcustom(const AdCustomEvent& event);
    void setADUrl(const std::string& url);
    void getLocalFailAds();
    /// The app-start report, once per installation, to the ad-tracking host.
    void reportAppStart();
    /// "<ad-tracking host>/appad/<application id>/<retail id>".
    std::string getActiveUrl() const;

private:
    SdkServices& services_;
    SdkConfig& config_;
    SdkTools& tools_;
    LocalAds& local_;
    Lifetime life_;
};

}  // namespace ost::sdks
