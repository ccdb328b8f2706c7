#include "session/net/dataNetMod.hpp"

#include <algorithm>
#include <array>

#include "base/crypto.hpp"
#include "base/rc4.hpp"
#include "frame/client.hpp"
#include "session/net/netMonitor.hpp"
#include "session/net/netProtocol.hpp"
#include "session/net/netSendMod.hpp"
#include "session/net/pushMod.hpp"

namespace ost::session {

namespace {

constexpr std::int64_t kStatOk = 1;
constexpr std::int64_t kStatNotJson = 11003;
constexpr std::int64_t kStatSessionLost = 297;
constexpr std::array<std::int64_t, 12> kTransient{100, 101, 102, 103, 104, 110, 289, 290, 291, 292, 298, 299};
constexpr const char* kLoginScene = "scene.login.loginScene";

bool isTransient(std::int64_t stat) {
    return std::find(kTransient.begin(), kTransient.end(), stat) != kTransient.end();
}
bool isTokenExpired(std::int64_t stat) { return stat >= 293 && stat <= 296; }

/// Ids whose traffic is printed only in release builds.
bool quietInDevelopment(ActionId id) {
    return id == kOutNotice || id == 12311 || id == 11815 || id == 18242 || id == 18220 || id == kNetLog;
}

}  // namespace

NetServices& DataNetMod::services() const { return netServices(client()); }

bool DataNetMod::getLoadingFlag(const NetRequest& request) const {
    const auto* flag = request.data.if_contains("notLoading");
    const bool notLoading = flag && fromJson<bool>(*flag);
    return !notLoading && !inNoLoading(requestActionId(request));
}

void DataNetMod::nextFrame(std::function<void()> fn) {
    client().scheduler().timer(0, std::move(fn), {.count = 1, .owner = owner()});
}

void DataNetMod::callFunc(NetRequestPtr request) {
    const ActionId id = requestActionId(*request);
    if (held_.contains(actionText(id))) return;  // waits for the token refresh under an earlier request
    const double start = client().scheduler().now();
    if (getLoadingFlag(*request)) {
        ++loadingUnderWay_;
        hooks().backKeyDisabled(true);
        hooks().showLoading(id);
    }
    if (!pendingCfgCodes_.empty()) request->data["CfgCodeStr"] = pendingCfgCodes_;
    send(request, start);
}

void DataNetMod::send(const NetRequestPtr& request, double startMs) {
    const ActionId id = requestActionId(*request);
    logLine(id, "send", 0, request->data);
    auto listener = Callback<const platform::HttpResponse&>(
        [this, request, startMs](const platform::HttpResponse& r) { onAnswer(request, startMs, r); }, owner());
    if (mod<NetSendMod>().request(*request, listener)) return;
    // An ordinary request of a release build without session key: the session is lost.
    platform::HttpResponse lost;
    lost.status = 200;
    lost.body = R"({"stat":297})";
    nextFrame([listener, lost] { listener(lost); });
}

void DataNetMod::onAnswer(const NetRequestPtr& request, double startMs, const platform::HttpResponse& response) {
    const ActionId id = requestActionId(*request);
    const double elapsed = client().scheduler().now() - startMs;
    const bool loading = getLoadingFlag(*request);
    if (loading) {
        loadingUnderWay_ = std::max(0, loadingUnderWay_ - 1);
        hooks().backKeyDisabled(false);
    }
    if (request->loginCount != client().runtime().loginCount) {
        if (loading) hooks().removeLoading(id, false);
        return;
    }
    if (!response.ok()) return onTransportFailure(request, elapsed, response);

    auto parsed = parseJson(response.body);
    json::object envelope = parsed && parsed->is_object() ? parsed->get_object() : json::object{{"stat", kStatNotJson}};
    if (!connecttionCodeJudge(envelope, request)) return;
    if (id != kNetLog && !inNoLoading(id))
        mod<NetMonitor>().tryUploadNetLog({.actionId = id, .useTime = elapsed, .url = request->url});
    hooks().removeLoading(id, false);
    if (loading) failures_ = 0;

    std::string inner;
    switch (innerText(*request, envelope, inner)) {
        case Inner::TooLarge:
            request->code.reset();
            return reRequest(request);
        case Inner::Unreadable:
            inner.clear();
            break;
        case Inner::Ok:
            break;
    }
    auto result = chooseResult(request, envelope, inner);
    if (!result) return;
    logLine(id, "answer", elapsed, *result);
    applyClockAndOnlineTime(*result);
    handOver(request, std::move(*result));
}

void DataNetMod::onTransportFailure(const NetRequestPtr& request, double elapsed,
                                    const platform::HttpResponse& response) {
    const ActionId id = requestActionId(*request);
    logLine(id, "failed", elapsed, json::value(response.message));
    if (id != kNetLog && !inNoLoading(id)) {
        mod<NetMonitor>().tryUploadNetLog({.actionId = id,
                                           .useTime = elapsed,
                                           .isErrorLog = true,
                                           .errMsg = response.body.empty() ? response.message : response.body,
                                           .stateCode = response.status,
                                           .url = request->url});
    }
    if (id == kOutNotice && !request->isDistribute) {
        hooks().removeLoading(id, false);
        request->callBackFunc(json::value(nullptr));
        return;
    }
    if (id == kNetLog) {
        request->callBackFunc(json::object{{"isNetError", true}});
        return;
    }
    reRequest(request);
}

bool DataNetMod::connecttionCodeJudge(json::object& envelope, const NetRequestPtr& request) {
    std::int64_t stat = 0;
    if (const auto* s = envelope.if_contains("stat")) readJson(*s, stat);
    envelope["stat"] = stat;
    if (stat == kStatOk) return true;
    const ActionId id = requestActionId(*request);
    if (id == kTokenRefresh && !request->isDistribute) {
        refreshing_ = false;
        reLoginBox("-1001");
        return false;
    }
    if (stat == kStatSessionLost) {
        reLoginBox(std::to_string(stat));
        return false;
    }
    if (isTransient(stat)) {
        request->code = std::to_string(stat);
        if (getLoadingFlag(*request)) reRequest(request);
        return false;
    }
    if (isTokenExpired(stat)) {
        onTokenExpired(request, stat);
        return false;
    }
    return true;
}

void DataNetMod::reRequest(NetRequestPtr request) {
    const ActionId id = requestActionId(*request);
    if (!getLoadingFlag(*request)) {
        if (inNoRetry(id)) return;
        nextFrame([this, request] { callFunc(request); });
        return;
    }
    if (failures_ <= kMaxFailures) ++failures_;
    if (failures_ > kMaxFailures) return reLoginBox(request->code.value_or("-1000"));
    if (failures_ % 2 == 1) {
        hooks().removeLoading(id, true);
        callFunc(request);
        return;
    }
    hooks().removeLoading(id, false);
    Callback<> retry([this, request] { callFunc(request); }, owner());
    hooks().netErrorBox(1, request->code.value_or(""), [retry] { retry(); });
}

void DataNetMod::onTokenExpired(const NetRequestPtr& request, std::int64_t stat) {
    const auto& jwt = client().runtime().jwt;
    const auto* token = request->data.if_contains("Token");
    const std::string sent = token ? fromJson<std::string>(*token) : std::string();
    if (jwt && sent != *jwt) {
        // A refresh has happened since this request was built: resend it with the new token.
        request->data["Token"] = *jwt;
        request->code = std::to_string(stat);
        return reRequest(request);
    }
    request->code = std::to_string(stat);
    held_[actionText(requestActionId(*request))] = request;
    if (refreshing_) return;
    refreshing_ = true;
    Callback<bool> done([this](bool gotToken) { onNewJwt(gotToken); }, owner());
    hooks().getNewJwt([done](bool gotToken) { done(gotToken); });
}

void DataNetMod::onNewJwt(bool gotToken) {
    refreshing_ = false;
    if (!gotToken) {
        held_.clear();
        reLoginBox("-1001");
        return;
    }
    auto waiting = std::move(held_);
    held_.clear();
    const std::string jwt = client().runtime().jwt.value_or("");
    for (auto& [key, request] : waiting) {
        request->data["Token"] = jwt;
        reRequest(request);
    }
}

void DataNetMod::reLoginBox(std::string code) {
    cleanNetWork();
    Callback<> relogin(
        [this] {
            held_.clear();
            refreshing_ = false;
            hooks().handleLogout();
        },
        owner());
    hooks().netErrorBox(2, std::move(code), [relogin] { relogin(); });
}

void DataNetMod::cleanNetWork() {
    mod<PushMod>().clean();
    services().http.cancelRequest();
    // A cancelled request never hears its answer, which is what gives the back key back.
    if (loadingUnderWay_ > 0) {
        loadingUnderWay_ = 0;
        hooks().backKeyDisabled(false);
    }
    mod<NetProtocol>().cancelLoopAction();
    hooks().cleanLoading();
}

void DataNetMod::onLogout() {
    // A logout from elsewhere ends the refresh under way: nothing is to be held back for it any more.
    held_.clear();
    refreshing_ = false;
}

DataNetMod::Inner DataNetMod::innerText(const NetRequest& request, const json::object& envelope,
                                        std::string& out) const {
    const auto* data = envelope.if_contains("data");
    if (!data || !data->is_string()) return Inner::Unreadable;
    const std::string_view text = data->get_string();
    const bool enciphered =
        client().settings().BUILDVER && !request.isDistribute && !isSessionAction(requestActionId(request));
    if (!enciphered) {
        if (text.size() > kMaxInnerBytes) return Inner::TooLarge;
        out = std::string(text);
        return Inner::Ok;
    }
    auto bytes = crypto::base64Decode(text);
    if (!bytes) return Inner::Unreadable;
    const auto& key = client().runtime().SK;
    const std::string packed = frame::rc4::crypt(key ? std::optional<std::string_view>(*key) : std::nullopt, *bytes);
    auto unpacked = crypto::gzipUnpack(packed, kMaxInnerBytes);
    if (!unpacked.text) return unpacked.tooLarge ? Inner::TooLarge : Inner::Unreadable;
    out = std::move(*unpacked.text);
    return Inner::Ok;
}

std::optional<json::value> DataNetMod::chooseResult(const NetRequestPtr& request, const json::object& envelope,
                                                    const std::string& inner) {
    const ActionId id = requestActionId(*request);
    if (!request->isDistribute && (isSessionAction(id) || id == kOutNotice)) return json::value(envelope);
    if (envelope.at("stat").to_number<std::int64_t>() != kStatOk) return std::nullopt;
    auto parsed = parseJson(inner);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const auto body = fromJson<ResponseBody>(*parsed);
    switch (body.Code.value_or(-1)) {
        case 0: {
            if (!request->isDistribute && body.Sess) client().runtime().Sess = body.Sess;
            json::value result = body.Data.is_object() ? body.Data : json::object{};
            if (!request->isDistribute && !isLoginAction(id)) serverUpToData(result.get_object());
            if (id != kVersionQuery && forcedUpdateDue(result.get_object())) {
                reLoginBox("-1004");
                return std::nullopt;
            }
            return result;
        }
        case 1:
            request->errorCallBackFunc(body);
            if (!inNoPrompt(id)) hooks().prompt(body.Info);
            return std::nullopt;
        case 2:
            if (hooks().currentScene() == kLoginScene) {
                hooks().promptKey("Net_DataNetMod_CallFunc_Txt_Maintain");
            } else {
                Callback<> logout([this] { hooks().handleLogout(); }, owner());
                hooks().reLoginPopBox([logout] { logout(); });
            }
            return std::nullopt;
        case 3:
            reLoginBox("-1003");
            return std::nullopt;
        default:
            return *parsed;
    }
}

bool DataNetMod::forcedUpdateDue(const json::object& result) const {
    const auto* fuv = result.if_contains("FUV");
    if (!fuv) return false;
    std::vector<double> versions;
    if (fuv->is_string()) {
        versions = fromJsonText<std::vector<double>>(fuv->get_string());
    } else {
        readJson(*fuv, versions);
    }
    const double version = fromJson<double>(json::value(hooks().identity().ver));
    return hooks().getUpdateState(version, versions) == 2;
}

void DataNetMod::applyClockAndOnlineTime(const json::value& result) {
    const auto* obj = result.if_object();
    if (!obj) return;
    if (const auto* sys = obj->if_contains("SysTime")) {
        std::int64_t seconds = 0;
        if (readJson(*sys, seconds)) client().serverClock().sync(seconds);
    }
    if (const auto* online = obj->if_contains("DayOnlineDuration")) {
        std::int64_t seconds = 0;
        if (readJson(*online, seconds)) hooks().setOnlineTime(seconds);
    }
}

void DataNetMod::logLine(ActionId id, std::string_view what, double elapsed, const json::value& detail) const {
    auto& log = client().log();
    if (!log.enabled()) return;
    if (quietInDevelopment(id) && !client().settings().BUILDVER) return;
    log.print({json::string(what), json::string(actionText(id)), std::int64_t(elapsed), withoutCredentials(detail)});
}

}  // namespace ost::session
