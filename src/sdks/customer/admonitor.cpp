/*
 * Sends install, event and app-start reports, choosing the route at each call. Where the bridge
 * offers the matching function it takes the report, otherwise `LocalAds` does; the app-start
 * report goes over HTTP in either case. The archive holds the marks that stop a repeated event or
 * app-start report.
 */
#include "sdks/customer/admonitor.hpp"

#include "platform/native/native_bridge.hpp"
#include "sdks/configs/sdkConfig.hpp"
#include "sdks/customer/localAds.hpp"
#include "sdks/file/sdkArchive.hpp"
#include "sdks/sdkServices.hpp"
#include "sdks/tools/sdkTools.hpp"

namespace ost::sdks {

void AdMonitor::ADactivate() {
    auto& bridge = services_.bridge;
    if (bridge.has("ADactivate")) {
        bridge.ADactivate(config_.getAppId(), config_.getRetailId());
        return;
    }
    local_.ADactivate({.AppId = config_.getAppId(), .RetailId = config_.getRetailId()});
}

bool AdMonitor::ADcustom(const AdCustomEvent& event) {
    const auto key = event.eventId + event.roleId;
    auto& archive = services_.archive;
    if (!event.isRepeat && archive.eventSent(key)) return true;
    // Marked before sending and whatever the outcome, so the mark means "handed over", not
    // "delivered". Repeating events are marked too, so a later once-only event with the same key
    // returns true unsent.
    archive.markEventSent(key);
    // Both routes get the same form: a record such as {"a":1} becomes its JSON text, while a text
    // or number passes unchanged.
    const json::value ext = event.extData.is_object() ? json::value(dumpJson(event.extData)) : event.extData;
    auto& bridge = services_.bridge;
    if (bridge.has("ADcustom")) {
        std::string extText;
        jsondetail::readString(ext, extText);
        bridge.ADcustom(event.eventId, event.eventName, extText);
        return false;
    }
    local_.ADcustom({.AppId = config_.getAppId(),
                     .RetailId = config_.getRetailId(),
                     .eventId = event.eventId,
                     .eventName = event.eventName,
                     .extData = ext});
    return false;
}

void AdMonitor::setADUrl(const std::string& url) {
    // Without the native function the URL is dropped; `LocalAds` is not told.
    if (services_.bridge.has("ADsetUrl")) services_.bridge.ADsetUrl(url);
}

void AdMonitor::getLocalFailAds() { local_.getLocalFailAds(); }

std::string AdMonitor::getActiveUrl() const {
    return config_.settings().adTrackHost + "/appad/" + config_.appText() + "/" + config_.retailText();
}

void AdMonitor::reportAppStart() {
    if (config_.getIsActive() || services_.archive.appStartActive()) return;
    platform::HttpRequest request;
    request.method = "POST";
    request.url = getActiveUrl();
    request.body = "idfa=" + tools_.getDeviceId();
    services_.http.request(std::move(request), Callback<const platform::HttpResponse&>(
                                                   [this](const platform::HttpResponse& response) {
                                                       // Unlike events, this is marked after a successful
                                                       // response, so a failed request leaves the report
                                                       // due at the next call.
                                                       if (response.ok()) services_.archive.setAppStartActive();
                                                   },
                                                   life_.owner()));
}

}  // namespace ost::sdks
