#pragma once
// Every exchange of the SDK with the publisher's gateways. A request names its service by an act name inside a fixed
// JSON envelope {version "1.8", app_id, data, act_id}; the gateway answers {stat, data}, `data` being the service's
// own answer as JSON text. Three outcomes reach the caller: success, refusal by the service, and network failure.
// An answer that is not JSON (outer or inner) counts as a network failure.
//
// Also here: the race that picks the fastest user-centre gateway at start.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "base/lifetime.hpp"
#include "platform/net/http.hpp"

namespace ost::sdks {

struct SdkServices;
class SdkConfig;
class SdkTools;

/// Envelope version of every gateway request.
inline constexpr std::string_view kEnvelopeVersion = "1.8";
/// How long the gateway race waits for a first answer.
inline constexpr double kRaceLimitMs = 4000;

/// One request to a gateway.
struct SdkRequest {
    std::string url;                                ///< `networkRequest` fills in the frontend URL when empty
    json::object data;                              ///< the request fields, sent as JSON text inside the envelope
    Callback<const json::object&> successListener;  ///< with the inner answer
    Callback<const json::object&> failListener;     ///< with the inner answer of a refusal
    Callback<const platform::HttpResponse&> netErrorListener;
    /// On failure show the network alert, whose button sends the request again.
    bool isDefErrAlert = false;
    /// No spinner for this request.
    bool noLoading = false;
    /// The "Logical-Region-Id" for a query about another application; absent: the SDK's own.
    std::optional<std::int64_t> regionAppId;
};

class NetModule;
/// Handles the answer of a request in place of the standard handler.
using AnswerHandler =
    std::function<void(NetModule& net, const platform::HttpResponse&, const SdkRequest&, const std::string& actName)>;

/// A plain POST without envelope, for channel order calls.
struct TranRequest {
    std::string url;
    std::string body;
    platform::HttpHeaders headers;
    Callback<const platform::HttpResponse&> successListener;
    Callback<const platform::HttpResponse&> failListener;
    /// Replaces the confirm-or-cancel alert of a failure.
    Callback<> networkErrListener;
};

/// An envelope POST to the transaction centre.
struct ProxyTranRequest {
    std::string url;  ///< base; the frontend URL when empty
    std::string path;
    std::string body;                              ///< placed as the envelope's `data` as it stands
    Callback<const std::string&> successListener;  ///< with the outer `data` text, undecoded
    Callback<const platform::HttpResponse&> netErrorListener;
    bool isDefErrAlert = false;
    bool cancelLoading = false;
    /// Replaces the transaction answer handler.
    std::function<void(const platform::HttpResponse&, const ProxyTranRequest&)> callback;
};

/// The act names of the services.
namespace act {
inline constexpr std::string_view userCenter = "user_center_json";
inline constexpr std::string_view userCenterPc = "user_center_json_pc";
inline constexpr std::string_view errAgent = "sdk_err_agent";
inline constexpr std::string_view adTrace = "ad_trace_new";
inline constexpr std::string_view devicePush = "sdk_device_push";
inline constexpr std::string_view verifyCode = "verify_code";
inline constexpr std::string_view zvkOperation = "zvk_operation";
inline constexpr std::string_view transCenter = "trans_center";
}  // namespace act

/// The body of every envelope request.
struct SdkEnvelope {
    std::string version{kEnvelopeVersion};
    std::int64_t app_id = 0;
    std::string data;  ///< JSON text of the request data (the transaction centre: the caller's form text)
    std::string act_id;
};
JSON_FIELDS(SdkEnvelope, version, app_id, data, act_id)

/// What the gateway sends back: the outer record and, when its `data` decodes, the service's inner answer.
struct SdkAnswer {
    bool isJson = false;
    std::int64_t stat = 0;
    std::string dataText;
    json::object outer;
    std::optional<json::object> inner;  ///< the decoded `data`, when it is a JSON object
};
SdkAnswer readSdkAnswer(std::string_view body);
/// Whether a service's inner answer reports success: `Stat` 0 (user centre) or `stat` 1 (other services).
bool innerSucceeded(const json::object& inner);
/// A field of an answer read leniently as an integer; nullopt when absent or not a number.
std::optional<std::int64_t> integerField(const json::object& o, std::string_view key);
/// A field of an answer read leniently as text (a number as its digits); "" when absent.
std::string textField(const json::object& o, std::string_view key);

class NetModule {
public:
    NetModule(SdkServices& services, SdkConfig& config, SdkTools& tools);
    NetModule(const NetModule&) = delete;
    NetModule& operator=(const NetModule&) = delete;

    /// Posts the envelope with the SDK's headers to `request.url`, with the spinner unless `noLoading`.
    Token proxyRequest(SdkRequest request, std::string actName, AnswerHandler handler = {});
    /// As `proxyRequest`, with "Logical-Region-Id" set to `appId` when given.
    Token proxyRequest_query(SdkRequest request, std::string actName, AnswerHandler handler,
                             std::optional<std::int64_t> appId);
    /// Fills the URL and the caller's identity (lang, AppId, DeviceId, SdkDeviceId), then `proxyRequest`.
    Token networkRequest(SdkRequest request, std::string actName, AnswerHandler handler = {});
    /// The identity fields of `networkRequest`, without sending.
    void addIdentity(SdkRequest& request);
    /// A user-centre request with the act name of this deployment and the standard handler.
    Token sendUserCenter(SdkRequest request);
    std::string userCenterAct() const;

    void tranRequest(TranRequest request);
    void proxyTran(ProxyTranRequest request);

    /// The gateway race: the reserve gateways and the main one are asked at once; the first to answer becomes the
    /// frontend URL. A failed probe never wins; after `kRaceLimitMs` every probe still open is cancelled.
    void pickFrontendUrl();

    /// The standard answer handler.
    void standardAnswer(const platform::HttpResponse& response, const SdkRequest& request, const std::string& actName);

    SdkServices& services() { return services_; }
    SdkConfig& config() { return config_; }
    Owner owner() const { return life_.owner(); }

private:
    Token send(SdkRequest request, std::string actName, AnswerHandler handler, bool showSpinner);
    platform::HttpHeaders envelopeHeaders(std::optional<std::int64_t> regionAppId, bool withClientId);
    /// The alert of a failed request, with the button that sends it again.
    void alertAndResend(std::string_view text, const SdkRequest& request, const std::string& actName);
    void tranAnswer(const platform::HttpResponse& response, const ProxyTranRequest& request);

    SdkServices& services_;
    SdkConfig& config_;
    SdkTools& tools_;
    Lifetime life_;
};

}  // namespace ost::sdks
