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
    Report report;
    report.path = std::string(kActivePath);
    report.body = commonBody(record.AppId, record.RetailId);
    report.body["channel_id"] = 0;
    report.body["ad_uuid"] = "";
    report.connectCount = connectCount;
    report.retry = [this, record](int next) { ADactivate(record, next); };
    report.okDo = [this, appId = record.AppId] { file_.setLocalActivate(appId); };
    ADRequest(std::move(report));
}

void LocalAds::ADcustom(const CustomRecord& record, int connectCount) {
    Report report;
    report.path = std::string(kCustomPath);
    report.body = commonBody(record.AppId, record.RetailId);
    report.body["event_id"] = record.eventId;
    report.body["event_name"] = record.eventName;
    report.body["ext"] = record.extData;
    report.body["reserve1"] = record.extData;
    report.connectCount = connectCount;
    report.retry = [this, record](int next) { ADcustom(record, next); };
    report.overRetry = [this, record] { file_.setLocalCustomFail(record); };
    ADRequest(std::move(report));
}

void LocalAds::ADRequest(Report report) {
    SdkRequest request;
    request.url = net_.config().getFrontendUrl() + report.path;
    request.noLoading = true;
    request.data = report.body;
    const AnswerHandler handler = [report, alive = life_.owner()](NetModule&, const platform::HttpResponse& response,
                                                                  const SdkRequest&, const std::string&) {
        if (!alive.alive()) return;
        const auto answer = response.ok() ? readGatewayAnswer(response.body) : GatewayAnswer{};
        if (answer.isJson && answer.stat == 1 && answer.inner && integerField(*answer.inner, "status") == 1) {
            if (report.okDo) report.okDo();
            return;
        }
        if (report.connectCount < kTrackRetries)
            report.retry(report.connectCount + 1);
        else if (report.overRetry)
            report.overRetry();
    };
    net_.proxyRequest(std::move(request), std::string(act::adTrace), handler);
}

void LocalAds::getLocalFailAds() {
    for (const auto& record : file_.getLocalCustomFail()) ADcustom(record);
    for (const auto& record : file_.getLocalActivateFail()) ADactivate(record);
}

}  // namespace ost::sdks
