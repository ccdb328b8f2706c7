#pragma once
// The records of one exchange with the game server: the request as the network layer keeps it from the call until
// its answer is handled, the outer and inner answers, and the fixed lists of actions that are handled apart.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/callback.hpp"
#include "base/json.hpp"

namespace ost::session {

/// A numbered action of the game server; `kOutNotice` names the out-of-game notice, which is fetched, not posted.
using ActionId = std::int64_t;
inline constexpr ActionId kOutNotice = 0;
inline constexpr ActionId kKeyExchange = 9999;
inline constexpr ActionId kTokenRefresh = 9998;
inline constexpr ActionId kLogin = 10000;
inline constexpr ActionId kNetLog = 9100;
inline constexpr ActionId kRegionProbe = 9002;
inline constexpr ActionId kVersionQuery = 9006;
inline constexpr ActionId kSettingsRefresh = 11901;

/// The id as the wire and the held-back map write it: "outNotice" or the decimal number.
std::string actionText(ActionId id);
/// The session actions that go to "jwt_action".
inline bool isSessionAction(ActionId id) { return id == kKeyExchange || id == kTokenRefresh; }
/// The login and 9010 carry the token inside their request text and skip the common answer parts.
inline bool isLoginAction(ActionId id) { return id == kLogin || id == 9010; }

/// No loading mark, back key left alone, not counted by the retry counter, never logged.
bool inNoLoading(ActionId id);
/// The `Info` of a refusal is not shown.
bool inNoPrompt(ActionId id);
/// A request without loading is not resent after a failure.
bool inNoRetry(ActionId id);

/// The body of an ordinary action's POST; `data` is the request text, enciphered under the session key and coded in
/// Base64 in release builds.
struct RequestEnvelope {
    std::string version = "1.8";
    json::value jwt;
    json::value server_id;
    json::value app_id;
    std::string data;
};
JSON_FIELDS(RequestEnvelope, version, jwt, server_id, app_id, data)

/// The outer answer. `stat` 1 is success; `data` holds the inner answer (for ordinary actions enciphered and packed in
/// release builds) or the session action's own text; `info` is the session actions' message. The key exchange, the
/// token refresh and the notice receive it whole.
struct ResponseEnvelope {
    std::int64_t stat = 0;
    std::optional<std::string> data;
    std::string info;
};
JSON_FIELDS(ResponseEnvelope, stat, data, info)

/// The inner answer of ordinary and distribution actions.
struct ResponseBody {
    std::optional<std::int64_t> Code;
    std::optional<std::string> Sess;
    json::value Data;
    std::string Info;
};
JSON_FIELDS(ResponseBody, Code, Sess, Data, Info)

using AnswerCallback = Callback<const json::value&>;
using RefusalCallback = Callback<const ResponseBody&>;

/// One request, from the moment it is built until its answer has been handled; retries reuse it.
struct NetRequest {
    bool isSend = true;
    AnswerCallback callBackFunc;
    RefusalCallback errorCallBackFunc;
    std::int64_t loginCount = 0;
    std::string url;
    /// The request table: for `action` the caller's fields with the common fields; for distribution the body.
    json::object data;
    bool isDistribute = false;
    ActionId actionid = 0;
    /// The last failing status kept for the retry prompt.
    std::optional<std::string> code;
};
using NetRequestPtr = std::shared_ptr<NetRequest>;

/// The action id of a request: distribution requests keep it in the record, the others in `data.actionid`.
ActionId requestActionId(const NetRequest& request);

/// A copy of a JSON value without the credentials (`Token`, `jwt`, `Sess`, `SK`) at any depth, for logs.
json::value withoutCredentials(const json::value& value);

}  // namespace ost::session
