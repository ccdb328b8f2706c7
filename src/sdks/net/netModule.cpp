#include "sdks/net/netModule.hpp"

#include <algorithm>
#include <memory>

#include "sdks/configs/sdkConfig.hpp"
#include "sdks/sdkServices.hpp"
#include "sdks/tools/sdkTools.hpp"

namespace ost::sdks {

namespace {

constexpr std::string_view kNetErrorText = "appNetError";

std::string envelope(std::int64_t appId, std::string data, std::string_view actName) {
    return dumpJson(json::object{
        {"version", kEnvelopeVersion}, {"app_id", appId}, {"data", std::move(data)}, {"act_id", std::string(actName)}});
}

}  // namespace

std::string textField(const json::object& o, std::string_view key) {
    std::string s;
    if (const auto* v = o.if_contains(key)) jsondetail::readString(*v, s);
    return s;
}

std::optional<std::int64_t> integerField(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    std::int64_t n = 0;
    if (!v || !jsondetail::readInteger(*v, n)) return std::nullopt;
    return n;
}

SdkAnswer readSdkAnswer(std::string_view body) {
    SdkAnswer answer;
    const auto parsed = parseJson(body);
    if (!parsed || !parsed->is_object()) return answer;
    answer.isJson = true;
    answer.outer = parsed->get_object();
    answer.stat = integerField(answer.outer, "stat").value_or(0);
    if (const auto* data = answer.outer.if_contains("data")) {
        if (data->is_string()) {
            answer.dataText = std::string(data->get_string());
            if (auto inner = parseJson(answer.dataText); inner && inner->is_object())
                answer.inner = inner->get_object();
        } else if (data->is_object()) {
            answer.dataText = dumpJson(*data);
            answer.inner = data->get_object();
        }
    }
    return answer;
}

bool innerSucceeded(const json::object& inner) {
    return integerField(inner, "Stat") == 0 || integerField(inner, "stat") == 1;
}

NetModule::NetModule(SdkServices& services, SdkConfig& config, SdkTools& tools)
    : services_(services), config_(config), tools_(tools) {}

platform::HttpHeaders NetModule::envelopeHeaders(std::optional<std::int64_t> regionAppId, bool withClientId) {
    platform::HttpHeaders headers{{"Content-Type", "application/json"}};
    if (withClientId) headers.emplace_back("X-Client-ID", tools_.getHeaderUUID());
    headers.emplace_back("App-Key", config_.getAppKey());
    headers.emplace_back("Logical-Region-Id", std::to_string(regionAppId.value_or(config_.getAppId())));
    headers.emplace_back("Retail-Id", config_.retailText());
    return headers;
}

Token NetModule::proxyRequest(SdkRequest request, std::string actName, AnswerHandler handler) {
    const bool spinner = !request.noLoading;
    return send(std::move(request), std::move(actName), std::move(handler), spinner);
}

Token NetModule::proxyRequest_query(SdkRequest request, std::string actName, AnswerHandler handler,
                                    std::optional<std::int64_t> appId) {
    if (appId) request.regionAppId = appId;
    return proxyRequest(std::move(request), std::move(actName), std::move(handler));
}

Token NetModule::send(SdkRequest request, std::string actName, AnswerHandler handler, bool showSpinner) {
    if (showSpinner) services_.ui.showLoading();
    platform::HttpRequest http;
    http.method = "POST";
    http.url = request.url;
    http.headers = envelopeHeaders(request.regionAppId, true);
    http.body = envelope(config_.getAppId(), dumpJson(request.data), actName);
    auto done = [this, request = std::move(request), actName = std::move(actName),
                 handler = std::move(handler)](const platform::HttpResponse& response) {
        if (handler)
            handler(*this, response, request, actName);
        else
            standardAnswer(response, request, actName);
    };
    return services_.http.request(std::move(http), Callback<const platform::HttpResponse&>(std::move(done), owner()));
}

void NetModule::addIdentity(SdkRequest& request) {
    if (request.url.empty()) request.url = config_.getFrontendUrl();
    request.data["lang"] = config_.getLanguage();
    if (!request.data.contains("AppId")) request.data["AppId"] = config_.getAppId();
    request.data["DeviceId"] = tools_.getDeviceId(true);
    request.data["SdkDeviceId"] = tools_.getDeviceId();
}

Token NetModule::networkRequest(SdkRequest request, std::string actName, AnswerHandler handler) {
    addIdentity(request);
    return proxyRequest(std::move(request), std::move(actName), std::move(handler));
}

std::string NetModule::userCenterAct() const {
    return std::string(config_.getPoolGZIP() ? act::userCenter : act::userCenterPc);
}

Token NetModule::sendUserCenter(SdkRequest request) { return networkRequest(std::move(request), userCenterAct()); }

void NetModule::alertAndResend(std::string_view text, const SdkRequest& request, const std::string& actName) {
    services_.ui.netAlert(text, Callback<>(
                                    [this, request, actName] {
                                        services_.ui.showLoading();
                                        send(request, actName, {}, false);
                                    },
                                    owner()));
}

void NetModule::standardAnswer(const platform::HttpResponse& response, const SdkRequest& request,
                               const std::string& actName) {
    services_.ui.hideLoading();
    const auto answer = response.ok() ? readSdkAnswer(response.body) : SdkAnswer{};
    const bool undecodable = !answer.isJson || (answer.stat == 1 && !answer.inner);
    if (!response.ok() || undecodable) {
        if (request.isDefErrAlert) alertAndResend(config_.texts().text(kNetErrorText), request, actName);
        request.netErrorListener(response);
        return;
    }
    if (answer.stat != 1) {
        if (request.isDefErrAlert)
            alertAndResend(config_.texts().text(kNetErrorText), request, actName);
        else
            request.netErrorListener(response);
        return;
    }
    if (innerSucceeded(*answer.inner)) {
        request.successListener(*answer.inner);
        return;
    }
    if (request.isDefErrAlert) {
        std::string info;
        if (const auto* v = answer.inner->if_contains("Info")) jsondetail::readString(*v, info);
        alertAndResend(info, request, actName);
    } else {
        request.failListener(*answer.inner);
    }
}

void NetModule::tranRequest(TranRequest request) {
    services_.ui.showLoading();
    platform::HttpRequest http;
    http.method = "POST";
    http.url = request.url;
    http.headers = request.headers;
    http.body = request.body;
    auto done = [this, request](const platform::HttpResponse& response) {
        services_.ui.hideLoading();
        const auto body = response.ok() ? parseJson(response.body) : std::nullopt;
        if (!body || !body->is_object()) {
            if (request.networkErrListener)
                request.networkErrListener();
            else
                services_.ui.confirmAlert(config_.texts().text(kNetErrorText),
                                          Callback<>([this, request] { tranRequest(request); }, owner()));
            return;
        }
        if (integerField(body->get_object(), "errCode") == 0)
            request.successListener(response);
        else
            request.failListener(response);
    };
    services_.http.request(std::move(http), Callback<const platform::HttpResponse&>(std::move(done), owner()));
}

void NetModule::proxyTran(ProxyTranRequest request) {
    if (!request.cancelLoading) services_.ui.showLoading();
    platform::HttpRequest http;
    http.method = "POST";
    http.url = (request.url.empty() ? config_.getFrontendUrl() : request.url) + request.path;
    http.headers = envelopeHeaders(std::nullopt, false);
    http.body = envelope(config_.getAppId(), request.body, act::transCenter);
    auto done = [this, request](const platform::HttpResponse& response) {
        if (request.callback)
            request.callback(response, request);
        else
            tranAnswer(response, request);
    };
    services_.http.request(std::move(http), Callback<const platform::HttpResponse&>(std::move(done), owner()));
}

void NetModule::tranAnswer(const platform::HttpResponse& response, const ProxyTranRequest& request) {
    if (!request.cancelLoading) services_.ui.hideLoading();
    const auto answer = response.ok() ? readSdkAnswer(response.body) : SdkAnswer{};
    if (answer.isJson && answer.stat == 1) {
        request.successListener(answer.dataText);
        return;
    }
    const auto resend = [this, request] {
        auto again = request;
        proxyTran(std::move(again));
    };
    const bool networkFailure = !response.ok() || !answer.isJson;
    if (request.isDefErrAlert) services_.ui.netAlert(config_.texts().text(kNetErrorText), Callback<>(resend, owner()));
    if (networkFailure || !request.isDefErrAlert) request.netErrorListener(response);
}

void NetModule::pickFrontendUrl() {
    const auto reserve = config_.reserveFrontendUrls();
    if (!reserve) return;
    std::vector<std::string> candidates;
    const auto addOnce = [&candidates](const std::string& url) {
        if (!url.empty() && std::find(candidates.begin(), candidates.end(), url) == candidates.end())
            candidates.push_back(url);
    };
    for (const auto& url : *reserve) addOnce(url);
    addOnce(config_.listedFrontendUrl());

    struct Race {
        std::vector<Token> probes;
        Token limit;
        bool over = false;
    };
    auto race = std::make_shared<Race>();
    const auto finish = [this, race](std::optional<std::string> winner) {
        if (race->over) return;
        race->over = true;
        for (const auto token : race->probes) services_.http.cancel(token);
        services_.timers.cancel(race->limit);
        if (winner) config_.setFrontendUrl(std::move(*winner));
    };
    for (const auto& url : candidates) {
        platform::HttpRequest probe;
        probe.url = url;
        probe.timeoutMs = static_cast<std::int64_t>(kRaceLimitMs);
        auto done = [finish, url](const platform::HttpResponse& response) {
            if (response.ok()) finish(url);
        };
        race->probes.push_back(
            services_.http.request(std::move(probe), Callback<const platform::HttpResponse&>(done, owner())));
    }
    race->limit = services_.timers.after(kRaceLimitMs, [finish, alive = owner()] {
        if (alive.alive()) finish(std::nullopt);
    });
}

}  // namespace ost::sdks
