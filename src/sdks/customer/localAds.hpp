#pragma once
// The SDK's own attribution reports, over the user-centre gateway with the act name "ad_trace_new". A failed report
// is sent again at once, up to ten times; an event report that failed every time waits in "ads.json" for the next
// start, and an activation is simply tried again then.

#include <cstdint>
#include <functional>
#include <string>

#include "base/lifetime.hpp"
#include "sdks/file/adsFile.hpp"

namespace ost::sdks {

class NetModule;
class SdkTools;

/// Retries after the first attempt, so a report goes out at most this many times plus one.
inline constexpr int kTrackRetries = 10;

class LocalAds {
public:
    LocalAds(NetModule& net, SdkTools& tools, AdsFile& file) : net_(net), tools_(tools), file_(file) {}
    LocalAds(const LocalAds&) = delete;
    LocalAds& operator=(const LocalAds&) = delete;

    /// The activation of one application; nothing when "ads.json" marks it as done.
    void ADactivate(const ActivateRecord& record, int connectCount = 0);
    void ADcustom(const CustomRecord& record, int connectCount = 0);
    /// Sends the queued event reports, then the queued activations, each from a fresh count.
    void getLocalFailAds();

private:
    /// One report with its retry state.
    struct AdTraceRequest {
        std::string path;
        json::object data;
        int connect_count = 0;                          ///< attempts already retried
        std::function<void(int nextCount)> retry_func;  ///< builds and sends the same report again
        std::function<void()> over_retry_func;          ///< after the last failed attempt
        std::function<void()> ok_do_func;               ///< after success
    };
    void ADRequest(AdTraceRequest report);
    json::object commonBody(std::int64_t appId, std::int64_t retailId);

    NetModule& net_;
    SdkTools& tools_;
    AdsFile& file_;
    Lifetime life_;
};

}  // namespace ost::sdks
