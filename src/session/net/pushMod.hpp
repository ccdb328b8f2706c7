#pragma once
// The player's push channel: one connection to the push host of the server in use, verified with the session token,
// kept alive by heartbeats, reopened 5 s after a failure and given up after five failures in a row, when chat falls
// back to polling ("pushConnectErr"); a server without a push host goes to polling at once. Each message is filtered
// by the player's chat shields and spread over the event bus: "pushChat" with the message, and "push" followed by
// its type with its data.

#include <cstdint>
#include <memory>
#include <string>

#include "base/json.hpp"
#include "frame/event/eventManager.hpp"
#include "frame/module.hpp"
#include "platform/time/scheduler.hpp"
#include "session/net/pushConnection.hpp"

namespace ost::session {

/// The payload of a frame from the push server: `code` 12004 signals a failure; `info` is an object or its JSON text.
struct PushMessage {
    std::int64_t code = 0;
    json::value info;
};
JSON_FIELDS(PushMessage, code, info)

/// A pushed message's `info`, with `MsgData` decoded.
struct PushInfo {
    std::optional<std::int64_t> MsgType;
    std::optional<std::int64_t> ActId;
    json::value MsgData;
    std::optional<std::int64_t> ServerId;
    std::optional<std::int64_t> AppId;
};
JSON_FIELDS(PushInfo, MsgType, ActId, MsgData, ServerId, AppId)

/// The payload of "pushChat".
struct PushChatEvent : frame::Event {
    PushInfo info;
};
/// The payload of "push<type>".
struct PushEvent : frame::Event {
    json::object data;
};

class PushMod : public frame::Module {
public:
    static constexpr std::int64_t kVerifyAct = 30000;
    static constexpr std::int64_t kHeartbeatAct = 30002;
    static constexpr std::int64_t kFailureCode = 12004;
    static constexpr int kMaxFailures = 5;
    static constexpr double kHeartbeatMs = 5000;
    static constexpr double kReconnectMs = 5000;
    static constexpr int kForcedHeartbeatTicks = 4;

    /// (Re)starts the channel with fresh counters.
    void init();
    /// Stops the channel: no more heartbeats or reconnects.
    void clean();
    void cleanEvents();
    bool isPushConnectErr() const { return gaveUp_; }
    /// Schedules a reconnect in 5000 ms.
    void reconnect();
    void startHeartBeat();
    json::object getHeartBeatParams() const { return {{"ActId", kHeartbeatAct}}; }
    json::object getPushParams() const;

    int failures() const { return failures_; }
    bool connected() const { return connection_ && connection_->isOpen(); }

private:
    void connect();
    void onConnectionEvent(PushConnection::StateEnum event, const std::string& payload);
    void countFailure();
    void giveUp();
    void readMessage(const std::string& payload);
    bool shielded(const PushInfo& info) const;
    void heartbeatTick();

    std::unique_ptr<PushConnection> connection_;
    platform::TimerHandle heartbeat_;
    bool acknowledged_ = true;
    int failures_ = 0;
    bool stopped_ = false;
    bool reconnectPending_ = false;
    bool gaveUp_ = false;
    int missedTicks_ = 0;
};

}  // namespace ost::session
