#include "sdks/customer/localAds.hpp"

#include "sdks/configs/sdkConfig.hpp"
#include "sdks/net/netModule.hpp"
#include "sdks/tools/sdkTools.hpp"

namespace ost::sdks {

namespace {
constexpr std::string_view kActivePath = "/v1/active_event";
constexpr std::string_view kCustomPath = "/v1/custom_event";
constexpr int kOsCode = 3;
}  // namespace

json::object LocalAds::commonBody(std::int64_t appId, std::int64_t retailId) {
    return {{"cp_app_id", appId},
            {"retail_id", retailId},
            {"ad_app_key", net_.config().settings().adAppKey},
            {"os", kOsCode},
            {"device_id", tools_.getDeviceId()}};
}

void LocalAds::ADactivate(const ActivateRecord& record, int connectCount) {
    if (file_.isSendActivateByLocal(record.AppId)) return;
    AdTraceRequest report;
    report.path = std::string(kActivePath);
    report.data = commonBody(record.AppId, record.RetailId);
    report.data["channel_id"] = 0;
    report.data["ad_uuid"] = "";
    report.connect_count = connectCount;
    report.retry_func = [this, record](int next) { ADactivate(record, next); };
    report.ok_do_func = [this, appId = record.AppId] { file_.setLocalActivate(appId); };
    ADRequest(std::move(report));
}

void LocalAds::ADcustom(const CustomRecord& record, int connectCount) {
    AdTraceRequest report;
    report.path = std::string(kCustomPath);
    report.data = commonBody(record.AppId, record.RetailId);
    report.data["event_id"] = record.eventId;
    report.data["event_name"] = record.eventName;
    report.data["ext"] = record.extData;
    report.data["reserve1"] = record.extData;
    report.connect_count = connectCount;
    report.retry_func = [this, record](int next) { ADcustom(record, next); };
    report.over_retry_func = [this, record] { file_.setLocalCustomFail(record); };
    ADRequest(std::move(report));
}

void LocalAds::ADRequest(AdTraceRequest report) {
    SdkRequest request;
    request.url = net_.config().getFrontendUrl() + report.path;
    request.noLoading = true;
    request.data = report.data;
    const AnswerHandler handler = [report, alive = life_.owner()](NetModule&, const platform::HttpResponse& response,
                                                                  const SdkRequest&, const std::string&) {
        if (!alive.alive()) return;
        const auto answer = response.ok() ? readSdkAnswer(response.body) : SdkAnswer{};
        if (answer.isJson && answer.stat == 1 && answer.inner && integerField(*answer.inner, "status") == 1) {
            if (report.ok_do_func) report.ok_do_func();
            return;
        }
        if (report.connect_count < kTrackRetries)
            report.retry_func(report.connect_count + 1);
        else if (report.over_retry_func)
            report.over_retry_func();
    };
    net_.proxyRequest(std::move(request), std::string(act::adTrace), handler);
}

void LocalAds::getLocalFailAds() {
    for (const auto& record : file_.getLocalCustomFail()) ADcustom(record);
    for (const auto& record : file_.getLocalActivateFail()) ADactivate(record);
}

}  // namespace ost::sdks
