/*
 * Builds the HTTP request for a `NetRequest` and hands it to the lent requester.
 * `NetSendMod::request` gathers a `SendContext` from the client, then `buildHttpRequest` takes the
 * body from `buildEnvelope` and adds method, time-out and headers. The body is the distribution
 * table as it stands, empty for the notice, a short plain object for session actions, or the
 * ordinary envelope. An empty optional travels up through these steps and stops the send.
 */
#include "session/net/netSendMod.hpp"

#include "base/crypto.hpp"
#include "base/rc4.hpp"
#include "frame/client.hpp"
#include "session/net/netServices.hpp"

namespace ost::session {

namespace {

// A missing key becomes JSON null, so the field still appears in the body.
json::value member(const json::object& data, std::string_view key) {
    const auto* v = data.if_contains(key);
    return v ? *v : json::value(nullptr);
}

/// The body of the key exchange and the token refresh: only these members, nothing enciphered.
json::object sessionBody(const json::object& data, ActionId id) {
    json::object body;
    body["version"] = kEnvelopeVersion;
    body["c_pub"] = member(data, "c_pub");
    body["server_id"] = member(data, "serverId");
    body["act_id"] = actionText(id);
    body["jwt"] = member(data, "Token");
    if (id == kKeyExchange) body["user_id"] = member(data, "user_id");
    body["app_id"] = member(data, "appId");
    return body;
}

/// The ordinary envelope. The token travels in `jwt`; only the login and 9010 keep it inside the text as well.
std::optional<json::object> ordinaryBody(const json::object& data, ActionId id, const SendContext& context) {
    // Works on a copy: the envelope below still reads `Token` from `data`, and a retry reuses the
    // same record.
    json::object text = data;
    if (!isLoginAction(id)) text.erase("Token");
    std::string inner = dumpJson(text);
    if (context.release) {
        // Without a key the build stops here, so a release build does not fall back to plain text.
        if (!context.sessionKey || context.sessionKey->empty()) return std::nullopt;
        // Cipher first, then Base64: the cipher's output is raw bytes, which a JSON string cannot
        // carry as they are.
        inner = crypto::base64Encode(frame::rc4::crypt(*context.sessionKey, inner));
    }
    const RequestEnvelope envelope{.version = kEnvelopeVersion,
                                   .jwt = member(data, "Token"),
                                   .server_id = member(data, "serverId"),
                                   .app_id = member(data, "appId"),
                                   .data = std::move(inner)};
    return toJson(envelope).as_object();
}

}  // namespace

std::optional<std::string> buildEnvelope(const NetRequest& request, const SendContext& context) {
    const ActionId id = requestActionId(request);
    // This test comes before those on the id: a distribution record left at the default `actionid`
    // 0 would otherwise pass for the notice.
    if (request.isDistribute) return dumpJson(request.data);
    // Empty text and not nullopt, which would make `buildHttpRequest` give up.
    if (id == kOutNotice) return std::string();
    if (isSessionAction(id)) return dumpJson(sessionBody(request.data, id));
    auto body = ordinaryBody(request.data, id, context);
    if (!body) return std::nullopt;
    return dumpJson(*body);
}

std::optional<platform::HttpRequest> buildHttpRequest(const NetRequest& request, const SendContext& context) {
    auto body = buildEnvelope(request, context);
    if (!body) return std::nullopt;
    platform::HttpRequest http;
    http.url = request.url;
    http.maxBytes = kMaxAnswerBytes;
    if (!request.isDistribute && requestActionId(request) == kOutNotice) {
        http.method = "GET";
        http.timeoutMs = kNoticeTimeoutMs;
        return http;
    }
    http.method = "POST";
    http.timeoutMs = kPostTimeoutMs;
    http.body = std::move(*body);
    http.headers = {
        {"Content-Type", "application/json"}, {"Accept-Language", "zh-CN"}, {"X-Client-ID", context.clientId}};
    return http;
}

// Gathered anew for each send, so a session key changed since the last request is picked up.
SendContext NetSendMod::context() const {
    SendContext ctx;
    ctx.release = client().settings().BUILDVER;
    ctx.sessionKey = client().runtime().SK;
    ctx.clientId = netServices(client()).hooks.identity().clientId;
    return ctx;
}

Token NetSendMod::request(const NetRequest& request, Callback<const platform::HttpResponse&> listener) {
    auto http = buildHttpRequest(request, context());
    if (!http) return {};
    return netServices(client()).http.request(std::move(*http), std::move(listener));
}

}  // namespace ost::session
