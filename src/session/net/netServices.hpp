#pragma once
// What the network layer needs of the world around it: the transports and the hooks into the layers above.
//
// The launcher fills one `NetServices` and lends it to the client (`client.provide(services)`); it outlives every
// release. The network modules read it on each use, so a module made after a logout sees the same services.
//
// Transports: `NetRequester` and `PushSockets` are the platform's HTTP and TCP clients as the network uses them.
// Nothing answers inside the call that started it. `HttpRequester` and `TcpSockets` back them with the platform's
// clients; tests back them with their own.
//
// Hooks: each names one operation that a module above provides (the session, the loading marks and popups, the
// items, red points, wives and main tasks that ride on every answer, the anti-addiction count, the settings cache,
// the SDK's update check). `missingHooks()` lists the empty ones, so a test can prove that none is left out.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/tools/clock.hpp"
#include "platform/net/http.hpp"
#include "platform/net/tcp.hpp"

namespace ost::frame {
class Client;
}

namespace ost::session {

class NetRequester {
public:
    virtual ~NetRequester() = default;
    /// Starts a request; `done` runs once from a later frame unless cancelled or its owner ended.
    virtual Token request(platform::HttpRequest request, Callback<const platform::HttpResponse&> done) = 0;
    virtual void cancel(Token token) = 0;
    /// Stops every request started through this requester; none calls back.
    virtual void cancelRequest() = 0;
};

class PushSockets {
public:
    virtual ~PushSockets() = default;
    /// Starts a connection; its events arrive from later frames, in the order of `platform::TcpEvent`.
    virtual Token connect(std::string host, int port, Callback<const platform::TcpEvent&> onEvent) = 0;
    /// Queues bytes; false when the connection is unknown or over.
    virtual bool send(Token connection, std::string_view bytes) = 0;
    /// Closes at once; nothing more is delivered.
    virtual void close(Token connection) = 0;
};

/// The platform's HTTP client as a requester.
class HttpRequester final : public NetRequester {
public:
    explicit HttpRequester(platform::HttpClient& http) : http_(http) {}
    Token request(platform::HttpRequest request, Callback<const platform::HttpResponse&> done) override;
    void cancel(Token token) override;
    void cancelRequest() override;

private:
    platform::HttpClient& http_;
    std::vector<Token> started_;
};

/// The platform's TCP client as push sockets.
class TcpSockets final : public PushSockets {
public:
    explicit TcpSockets(platform::TcpClient& tcp) : tcp_(tcp) {}
    Token connect(std::string host, int port, Callback<const platform::TcpEvent&> onEvent) override;
    bool send(Token connection, std::string_view bytes) override { return tcp_.send(connection, bytes); }
    void close(Token connection) override { tcp_.close(connection); }

private:
    platform::TcpClient& tcp_;
};

/// The login state that every request carries (`getData` of the login module).
struct NetIdentity {
    std::string ver;         ///< the client version number sent to the game server
    std::int64_t sid = 0;    ///< the server id in use
    std::int64_t appId = 0;  ///< the application id
    std::int64_t retailId = 0;
    std::string uid;  ///< the account's user id
    std::int64_t hotVersion = 0;
    std::string langCode;
    std::string clientId;  ///< the installation's id, sent as "X-Client-ID"
};

/// The push host of the server in use.
struct PushAddress {
    std::string server;
    int port = 0;
};

/// The player's chat shields (1 = shielded), from the local archive.
struct ChatShield {
    std::int64_t Common = 0;
    std::int64_t Alliance = 0;
    std::int64_t Global = 0;
    std::int64_t CrossWar = 0;
};
JSON_FIELDS(ChatShield, Common, Alliance, Global, CrossWar)

/// One entry of `RemainList`: the new total held of an item.
struct RemainItem {
    std::int64_t ItemId = 0;
    std::int64_t Num = 0;
    std::optional<std::int64_t> CounsellorId;
    std::optional<std::int64_t> BeautyId;
    std::optional<std::int64_t> CounsellorLv;
    std::optional<std::int64_t> ActivityId;
    std::optional<std::int64_t> ExpireTime;  ///< dresses, titles and frames: when they run out
};
JSON_FIELDS(RemainItem, ItemId, Num, CounsellorId, BeautyId, CounsellorLv, ActivityId, ExpireTime)

/// `RedPoint`: key to value (1 on, 0 off, or a count); `TimeLimit` maps limited-time activity ids to progress.
struct RedPoints {
    std::map<std::string, std::int64_t> points;
    std::map<std::int64_t, std::int64_t> TimeLimit;
};

/// `Extra`: wives unlocked and main-task progress.
struct AnswerExtra {
    std::vector<std::int64_t> beauty;
    std::optional<std::int64_t> mainTask;
};
JSON_FIELDS(AnswerExtra, beauty, mainTask)

/// What a share link tells of the player.
struct ShareFacts {
    std::string nickname;
    std::string serverName;
    std::string inviteCode;
};

struct NetHooks {
    // The session.
    std::function<NetIdentity()> identity;
    /// Sends the token refresh; `done(true)` runs once a new token is in the login record, `done(false)` when the
    /// refresh was answered without one.
    std::function<void(std::function<void(bool gotToken)> done)> getNewJwt;
    std::function<void()> handleLogout;
    std::function<std::string()> currentScene;
    std::function<std::optional<PushAddress>()> pushAddress;
    std::function<std::optional<ChatShield>()> tChatShield;
    /// The `MusicUrl` of the login when the server's tables are new enough for it, else nullopt.
    std::function<std::optional<std::string>()> serverMusicUrl;
    std::function<ShareFacts()> shareFacts;

    // Loading marks, popups and toasts.
    std::function<void(std::int64_t actionId)> showLoading;
    /// Gives back the mark of an action; `notRemoveLoading` leaves the loading layer on show.
    std::function<void(std::int64_t actionId, bool notRemoveLoading)> removeLoading;
    std::function<void()> cleanLoading;
    /// The network error box: kind 1 retries, kind 2 offers a fresh login; `code` is "" when none was kept.
    std::function<void(int kind, std::string code, std::function<void()> onButton)> netErrorBox;
    /// The re-login box of a maintenance answer.
    std::function<void(std::function<void()> onButton)> reLoginPopBox;
    /// A toast of the server's own text.
    std::function<void(std::string text)> prompt;
    /// A toast of a dictionary text.
    std::function<void(std::string key)> promptKey;
    std::function<void(bool disabled)> backKeyDisabled;
    /// The region test's waiting screen with the touch blocker, shown or removed.
    std::function<void(bool show)> netTestWaiting;
    /// The region test's retry dialog when no region is open: confirm runs `retry`, cancel ends the application.
    std::function<void(std::function<void()> retry)> netTestRetry;

    // What rides on every answer, called in this order.
    std::function<void(const std::vector<RemainItem>&)> setCurrRewardData;
    std::function<void(const RedPoints&)> refreshRedPoint;
    std::function<void(const RedPoints&)> check_red_dot;
    std::function<void(const std::vector<std::int64_t>& wives)> setWivesInfo;
    /// Shows the main task's completion when `progress` reaches its target for the first time.
    std::function<void(std::int64_t progress)> checkMainTaskComplete;
    std::function<void(const AnswerExtra&)> setMainTaskServerData;
    std::function<void(std::int64_t seconds)> setOnlineTime;
    /// The settings cache takes the changed activity configurations; `done` runs when it has finished.
    std::function<void(const json::object& cfgs, std::function<void()> done)> settingsCacheStart;
    /// The SDK's update state of a client version against a list (2: update required).
    std::function<int(double version, const std::vector<double>& versions)> getUpdateState;

    // Development builds: the mock server's answer text for an action, or nullopt when it has no handler.
    std::function<std::optional<std::string>(std::int64_t actionId, const json::object& request)> mockAnswer;
};

/// The names of the hooks that are empty.
std::vector<std::string> missingHooks(const NetHooks& hooks);

struct NetServices {
    NetRequester& http;
    PushSockets& sockets;
    const frame::LocalZone& zone;  ///< the phone's time zone (the network log's day and times)
    NetHooks hooks;
};

/// The services lent to `client`; throws when the launcher lent none (a wiring fault).
NetServices& netServices(const frame::Client& client);

}  // namespace ost::session
