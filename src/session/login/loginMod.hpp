#pragma once
// The session module: it carries the player from an account that the SDK has logged in to a session with the game
// server and back. It holds the login state that every module reads (`getData`), opens sessions by the key exchange
// (9999), refreshes their token (9998), reads the version information (9006) and the server lists (9004, 9005), starts
// the account, logs the role in (10000) and hands the login record to every module as "__login", ends the session on
// logout and polls the red points (15000).
//
// What callers may rely on:
// - The login state is not reset by a logout; a logout replaces only the session record (`runtime`).
// - Continuations run from later frames, and only when their step succeeded: a refused or failed step leaves the
//   player where he is, and the network's status policy has already said why.
// - `handleLogout` may be called from inside any callback, also one of this module.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/module.hpp"
#include "platform/time/scheduler.hpp"
#include "session/login/loginHooks.hpp"
#include "session/login/loginRecords.hpp"
#include "session/net/netServices.hpp"

namespace ost::session {

/// The login state, read fresh from the SDK where it is the SDK's.
struct LoginData {
    std::string sid;  ///< the server of the next login, as text
    std::string uid;
    std::string ver;
    std::string deviceId;
    std::int64_t retailId = 0;
    std::int64_t appId = 0;
    ServerList routeData;
    std::string showVer;
    std::int64_t serverState = 0;
    std::optional<ServerEntry> getServerInfo;  ///< the server in use
    std::int64_t IsAdult = 0;                  ///< of the account record
    std::string jwt;                           ///< the user centre's token
    std::optional<VersionInfo> updateInfo;
};

/// The options of a logout.
struct LogoutOptions {
    /// From the SDK's login callback: `params` {isUpdate}.
    struct Params {
        std::optional<std::int64_t> isUpdate;
    };
    std::optional<Params> params;
    bool sdkScene = false;  ///< from the SDK's logout callback: its own views take over
};

/// The payload of "__logout".
struct LogoutEvent : frame::Event {
    LogoutOptions options;
};

/// The payload of "login_selectServer": the server-selection screens pass the history entry's user id.
struct SelectServerEvent : frame::Event {
    std::optional<std::string> payload;
};

/// The payload of "updateInviteRedBall".
struct InviteRedBallEvent : frame::Event {
    json::value teamInvite;
};

struct ServerListParams {
    std::int64_t isAllServers = 0;
    std::optional<int> regionIndex;  ///< the region in use when absent
};

class LoginMod : public frame::Module {
public:
    static constexpr std::int64_t kNoServer = 65535;
    static constexpr const char* kSdkScene = "scene.login.sdkScene";
    static constexpr const char* kLoginScene = "scene.login.loginScene";
    static constexpr const char* kCreateRoleScene = "scene.login.createRoleDialog";
    static constexpr const char* kMainScene = "scene.placeMap.mainScene";
    static constexpr double kPushDelayMs = 1000;
    static constexpr double kPollEveryMs = 60000;

    // ---- The login state and the session (first half)
    LoginData getData() const;
    /// The entry of a server: after a login always the server logged into, else the SDK's entry for the id.
    std::optional<ServerEntry> getServerInfo(std::optional<std::string> id = std::nullopt) const;
    /// The server id as requests carry it.
    std::int64_t sidNumber() const;
    /// `IsAdult` of the SDK's account record; 0 before an account is known.
    std::int64_t isAdult() const;
    /// What every request carries of the login state.
    NetIdentity identity() const;

    void createSession(Callback<> onDone);
    /// `onDone(true)` once a new token is stored, `onDone(false)` when the refresh was answered without one.
    void getNewJwt(std::function<void(bool gotToken)> onDone);
    void action9006(Callback<const VersionInfo&> callback);
    void action9004(ServerListParams params, Callback<const ServerList&> callback);
    void action9005(std::int64_t NextServerId, std::optional<int> regionIndex, Callback<const json::value&> callback);
    void selectServer(const std::string& id, std::optional<std::string> payload = std::nullopt);
    std::vector<ServerHistoryEntry> getPreServers() const;
    std::optional<ServerHistoryEntry> getLastLoginServer() const;
    std::string getNowServerNickName(std::optional<std::string> userId = std::nullopt) const;

    // ---- Login, logout and the account start (second half)
    void accountInit(bool skip = false);
    void handleLogin(Callback<> onDone);
    void handleLogout(LogoutOptions options = {});
    void action15000(std::function<void()> onDone = {});

    /// The login scene's road: `handleLogin`, then the role creation or the hub.
    void loginAndEnter();
    /// Polls the red points at once, then every minute until the network is cleaned.
    void startRedPointPoll();

    /// The public key text sent with the last key exchange.
    const std::string& clientKey() const { return clientKey_; }
    const std::optional<std::string>& jwtUserCenter() const { return jwtUserCenter_; }

protected:
    void onCreate() override;

private:
    const LoginHooks& hooks() const;
    void onKeyExchange(const json::value& envelope, const Callback<>& onDone);
    void onServerList(const ServerList& list, const Callback<>& onDone);
    void sendLogin(const Callback<>& onDone);
    void onLoginRecord(const json::object& record, const Callback<>& onDone);
    void openLoginScene(const LogoutOptions& options);
    void track(const char* id, const char* name) const;
    void loginDone();
    SdkStart sdkStart();

    std::string sid_;
    std::string ver_, showVer_;
    std::int64_t retailId_ = 0, appId_ = 0;
    // Set by the login: from then on these answer in place of the SDK's.
    std::optional<ServerList> routeData_;
    std::optional<std::int64_t> serverState_;
    std::optional<ServerEntry> serverInUse_;
    std::optional<VersionInfo> updateInfo_;
    std::string clientKey_;
    std::optional<std::string> jwtUserCenter_;
};

}  // namespace ost::session
