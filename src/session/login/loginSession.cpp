// The first half of the session module: the login state, the key exchange, the token refresh, the version
// information, the server lists, the choice of a server and the device's server history.

#include "frame/client.hpp"
#include "platform/native/native_bridge.hpp"
#include "session/login/loginMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/net/netTestMod.hpp"

namespace ost::session {

namespace {

// Sent as the client's key in development builds, or where there is no native bridge.
// onKeyExchange derives no shared key under those same conditions.
constexpr const char* kDevelopmentKey = "test";

// Converts the SDK's server entry to the module's own. The review mark keeps its default of 0, and
// a socket with missing parts gets an empty host or port 0.
ServerEntry entryOf(const sdks::ServerInfo& info) {
    ServerEntry entry;
    entry.id = info.id;
    entry.name = info.name;
    entry.state = info.state;
    if (info.socket) entry.socket = ServerSocketEntry{info.socket->server.value_or(""), info.socket->port.value_or(0)};
    return entry;
}

}  // namespace

const LoginHooks& LoginMod::hooks() const { return loginHooks(client()); }

// retailId_ has to be read first, since both version lookups depend on it. The starting server is
// the newest history entry, whichever user it belongs to; with an empty history it is kNoServer as
// text.
void LoginMod::onCreate() {
    const auto& settings = client().settings();
    retailId_ = hooks().getRetailId();
    appId_ = hooks().getAppId();
    ver_ = settings.version(retailId_);
    showVer_ = settings.showVersion(retailId_);
    const auto history = getPreServers();
    sid_ = history.empty() ? std::to_string(kNoServer) : history.front().sid;
}

// Once a login has settled on a server, that server is returned whatever id is asked for. Before
// that, the SDK's entry for the id is used, and nullopt means it has none.
std::optional<ServerEntry> LoginMod::getServerInfo(std::optional<std::string> id) const {
    if (serverInUse_) return serverInUse_;
    auto info = hooks().getServerInfo(std::move(id));
    if (!info) return std::nullopt;
    return entryOf(*info);
}

// Gathers a snapshot by value; later changes to the module don't reach it, so callers should ask
// again after a login or a server choice.
LoginData LoginMod::getData() const {
    const auto& h = hooks();
    LoginData data;
    data.sid = sid_;
    data.uid = h.getUid();
    data.ver = ver_;
    data.deviceId = h.getDeviceId();
    data.retailId = retailId_;
    data.appId = appId_;
    // The last 9004 answer takes precedence over the SDK's route. With neither, the server list
    // stays empty.
    if (routeData_) {
        data.routeData = *routeData_;
    } else if (auto route = h.getRoute()) {
        data.routeData = fromJson<ServerList>(sdks::writeRoute(*route));
    }
    data.showVer = showVer_;
    data.serverState = serverState_ ? *serverState_ : h.getServerState(std::nullopt);
    data.getServerInfo = getServerInfo();
    data.IsAdult = isAdult();
    data.jwt = h.getToken();
    data.updateInfo = updateInfo_;
    return data;
}

std::int64_t LoginMod::isAdult() const {
    const auto account = hooks().getAccountInfo();
    return account ? account->IsAdult : 0;
}

std::int64_t LoginMod::sidNumber() const { return fromJson<std::int64_t>(json::value(sid_)); }

// Built afresh on every call, so a change of sid_ shows in the next identity without further
// steps.
NetIdentity LoginMod::identity() const {
    const auto& h = hooks();
    return NetIdentity{.ver = ver_,
                       .sid = sidNumber(),
                       .appId = appId_,
                       .retailId = retailId_,
                       .uid = h.getUid(),
                       .hotVersion = h.hotVersion(),
                       .langCode = client().settings().language,
                       .clientId = h.getHeaderUUID()};
}

// Opens a session by sending the client's key with the user id. onDone runs only after a
// successful answer. The key stays in clientKey_ because getNewJwt sends the same one again.
void LoginMod::createSession(Callback<> onDone) {
    const bool release = client().settings().BUILDVER;
    clientKey_ = release && hooks().native ? hooks().native->pubKey() : std::string(kDevelopmentKey);
    json::object request{{"c_pub", clientKey_}, {"user_id", hooks().getUid()}};
    mod<NetProtocol>().action(
        kKeyExchange, std::move(request),
        AnswerCallback([this, onDone](const json::value& envelope) { onKeyExchange(envelope, onDone); }, owner()));
}

void LoginMod::onKeyExchange(const json::value& envelope, const Callback<>& onDone) {
    const auto answer = fromJson<ResponseEnvelope>(envelope);
    // Any stat other than 1 shows the server's text and stops. The token and keys stay as they
    // were, and the login or logout waiting on onDone goes no further.
    if (answer.stat != 1) {
        netServices(client()).hooks.prompt(answer.info);
        return;
    }
    const auto keys = fromJsonText<SessionKeys>(answer.data.value_or(""));
    auto& runtime = client().runtime();
    // Kept so that a key exchange for another server can start from the user centre's token again.
    jwtUserCenter_ = runtime.jwt;
    // Must follow the line that saves the old token. When the answer brings no token, the current
    // one stays in use.
    if (keys.jwt) runtime.jwt = keys.jwt;
    // Same condition as for the key in createSession: a shared key is derived only where the
    // native bridge also supplied the public key that was sent. It is set before onDone, so that
    // the next request finds it.
    if (client().settings().BUILDVER && hooks().native) runtime.SK = hooks().native->shareKey(keys.sPub);
    onDone();
}

// Replaces the session token without a new key exchange, so createSession must have set clientKey_
// before. Success is judged by whether the answer holds a token. Without one, the runtime keeps
// its old token and onDone gets false. The saved user centre token and the shared key aren't
// touched.
void LoginMod::getNewJwt(std::function<void(bool gotToken)> onDone) {
    json::object request{{"c_pub", clientKey_}};
    mod<NetProtocol>().action(kTokenRefresh, std::move(request),
                              AnswerCallback(
                                  [this, onDone = std::move(onDone)](const json::value& envelope) {
                                      const auto answer = fromJson<ResponseEnvelope>(envelope);
                                      const auto keys = fromJsonText<SessionKeys>(answer.data.value_or(""));
                                      if (keys.jwt) client().runtime().jwt = keys.jwt;
                                      onDone(keys.jwt.has_value());
                                  },
                                  owner()));
}

// The answer is bound to the owner of the caller's callback, not to this module, as the lambda
// uses nothing of the module.
void LoginMod::action9006(Callback<const VersionInfo&> callback) {
    mod<NetProtocol>().actionForDistribute(
        {.actionId = kVersionQuery,
         .data = json::object{{"Version", ver_}, {"RetailId", retailId_}},
         .callBackFunc = AnswerCallback([callback](const json::value& v) { callback(fromJson<VersionInfo>(v)); },
                                        callback.owner())});
}

void LoginMod::action9004(ServerListParams params, Callback<const ServerList&> callback) {
    const auto& h = hooks();
    json::object data{{"UId", h.getUid()},
                      {"Version", ver_},
                      {"RetailId", retailId_},
                      {"DeviceId", h.getDeviceId()},
                      {"DeviceType", h.getDeviceInfo("type")},
                      {"LoginType", h.getLoginPlatform()},
                      {"IsAllServers", params.isAllServers},
                      {"HotVersion", h.hotVersion()}};
    mod<NetProtocol>().actionForDistribute({.actionId = 9004,
                                            .data = std::move(data),
                                            .RegionId = params.regionIndex,
                                            .callBackFunc = AnswerCallback(
                                                [this, callback](const json::value& v) {
                                                    // Stored before the callback runs, so that getData
                                                    // already returns the new list when called from
                                                    // there. Each answer replaces the previous list
                                                    // whole.
                                                    routeData_ = fromJson<ServerList>(v);
                                                    callback(*routeData_);
                                                },
                                                owner())});
}

// Unlike 9004 and 9006, the answer is passed on as raw JSON and nothing of it is kept here.
void LoginMod::action9005(std::int64_t NextServerId, std::optional<int> regionIndex,
                          Callback<const json::value&> callback) {
    mod<NetProtocol>().actionForDistribute(
        {.actionId = 9005,
         .data = json::object{{"UId", hooks().getUid()}, {"NextServerId", NextServerId}},
         .RegionId = regionIndex,
         .callBackFunc = std::move(callback)});
}

// sid_ and the hooks' server are set before the event goes out, so a listener that calls getData
// or identity sees the new choice. No key exchange is made here.
void LoginMod::selectServer(const std::string& id, std::optional<std::string> payload) {
    hooks().setServerInfo(id);
    sid_ = id;
    SelectServerEvent event;
    event.payload = std::move(payload);
    client().events().dispatchEvent("login_selectServer", event);
}

std::vector<ServerHistoryEntry> LoginMod::getPreServers() const { return hooks().serverHistory(); }

// The history is newest first, so the first match is this user's latest server. With entries (B,
// 7), (A, 5), (A, 3) and user A, the result is the entry for server 5. nullopt means this user has
// no entry on the device.
std::optional<ServerHistoryEntry> LoginMod::getLastLoginServer() const {
    const std::string uid = hooks().getUid();
    for (auto& entry : getPreServers())
        if (entry.uid == uid) return entry;
    return std::nullopt;
}

// Both user and current server must match, since one user may have a different nickname on each
// server. Without a match the result is empty. Servers are compared as text, not as numbers.
std::string LoginMod::getNowServerNickName(std::optional<std::string> userId) const {
    const std::string uid = userId.value_or(hooks().getUid());
    for (auto& entry : getPreServers())
        if (entry.uid == uid && entry.sid == sid_) return entry.nickname;
    return "";
}

}  // namespace ost::session
