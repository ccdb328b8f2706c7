#pragma once
// The game server's push port: TCP on 127.0.0.1, frames of a 4-byte big-endian length and a JSON payload in both
// directions.
//
// A client's first frame verifies it: {ActId 30000, Rid, ServerId, Jwt, AppId} must name a live session token, the
// role that session logged into, its server and its application. The answer is {code 0, info {ActId 30000, ...}};
// a refused verification gets {code 12004} and the connection is closed. A verified client's heartbeat
// {ActId 30002} is answered in kind. Messages for a role go to each of its verified connections. A message for a
// role that has none waits a little while: a link that verifies within that time gets it after its verification's
// answer, so that what is written just after a login (the link still coming up) is not lost.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "base/json.hpp"
#include "standin/game.hpp"

namespace ost::standin {

/// Payloads longer than this end the connection.
inline constexpr std::uint32_t kMaxPushFrame = 1u << 20;

/// The four length bytes and the payload.
std::string pushFrame(std::string_view payload);

class PushServer {
public:
    /// Listens on a free port of 127.0.0.1 and serves from a thread of its own; throws when it cannot listen.
    explicit PushServer(GameSessions& sessions);
    ~PushServer();
    PushServer(const PushServer&) = delete;
    PushServer& operator=(const PushServer&) = delete;

    int port() const { return port_; }
    /// Sends {code 0, info} to every verified connection of the role; `info` gains the connection's ServerId and
    /// AppId when it has none. Gives the number of connections reached; with none, the message waits (see above).
    int push(std::int64_t roleId, const json::object& info);
    /// The same for every verified connection of a server.
    int pushToServer(std::int64_t serverId, const json::object& info);
    /// Whether the role has a verified connection.
    bool verified(std::int64_t roleId);
    /// Waits, at most `limit` of real time, until the role has a verified connection; whether it has. The server
    /// reads a verification on its own thread, in real time, however fast the game's clock runs meanwhile.
    bool waitVerified(std::int64_t roleId, std::chrono::milliseconds limit);
    /// While closed, every connection is shut at once, the open ones too: the clients' push links give up.
    void setClosed(bool closed);

private:
    struct Client {
        std::string input;
        bool verified = false;
        std::int64_t roleId = 0, serverId = 0, appId = 0;
    };

    void serve();
    void accept();
    /// Reads what arrived; false when the connection is to be closed.
    bool receive(int fd, Client& client);
    bool answer(int fd, Client& client, const std::string& payload);
    bool verify(Client& client, const json::object& request);
    bool verifiedLocked(std::int64_t roleId) const;
    bool send(int fd, const json::object& payload);
    int pushWhere(const std::function<bool(const Client&)>& reaches, const json::object& info);
    /// Sends a newly verified connection what waited for its role and is still fresh.
    void sendWaiting(int fd, const Client& client);

    struct Waiting {
        std::chrono::steady_clock::time_point at;
        json::object info;
    };
    static constexpr std::size_t kMaxWaiting = 32;
    static constexpr std::chrono::seconds kWaitLimit{30};

    GameSessions& sessions_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    std::mutex mutex_;  ///< guards clients_ and the writes to them
    std::map<int, Client> clients_;
    std::map<std::int64_t, std::vector<Waiting>> waiting_;  ///< by role, messages that met no verified connection
    std::condition_variable verifiedOne_;                   ///< told of each verified connection
    std::atomic<bool> closed_{false};
    std::thread thread_;
};

}  // namespace ost::standin
