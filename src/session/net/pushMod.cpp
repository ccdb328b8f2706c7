/*
 * Keeps one PushConnection alive and turns its payloads into bus events. The connection's three
 * events drive it: a failure is counted and answered with a delayed reconnect, a verified
 * connection starts the heartbeat, and data goes to readMessage. That method also raises
 * acknowledged_, which heartbeatTick reads to decide whether to send again. After giveUp the
 * channel stays down until init runs.
 */
#include "session/net/pushMod.hpp"

#include "frame/client.hpp"

namespace ost::session {

namespace {

/// The chat channels that a shield covers, by message type.
std::optional<std::int64_t> shieldOf(const ChatShield& s, std::int64_t msgType) {
    switch (msgType) {
        case 1:
            return s.Common;
        case 4:
            return s.Alliance;
        case 7:
            return s.Global;
        case 9:
            return s.CrossWar;
        default:
            return std::nullopt;
    }
}

/// A value that may be the JSON text of one.
json::value decoded(const json::value& v) {
    // Text that does not parse is returned unchanged, so callers still have to check for an
    // object.
    if (!v.is_string()) return v;
    auto parsed = parseJson(v.get_string());
    return parsed ? *parsed : v;
}

}  // namespace

// Built afresh for each connect and reconnect, so a session token renewed in the meantime is the
// one sent.
json::object PushMod::getPushParams() const {
    const auto& hooks = netServices(client()).hooks;
    const NetIdentity me = hooks.identity();
    const auto& rt = client().runtime();
    return {{"ActId", kVerifyAct},
            {"Rid", rt.rid ? json::value(*rt.rid) : json::value(nullptr)},
            {"ServerId", me.sid},
            {"Jwt", rt.jwt.value_or("")},
            {"AppId", me.appId}};
}

void PushMod::init() {
    stopped_ = false;
    gaveUp_ = false;
    reconnectPending_ = false;
    failures_ = 0;
    missedTicks_ = 0;
    // Starts as true so that the first heartbeat tick sends without waiting for an answer.
    acknowledged_ = true;
    cleanEvents();
    connect();
}

void PushMod::connect() {
    auto& net = netServices(client());
    connection_ = PushConnection::newConnection(client(), net.sockets, net.hooks.pushAddress(), getPushParams());
    if (!connection_) {
        // A server without a push host: chat polls instead, as after giving up.
        giveUp();
        return;
    }
    connection_->start(
        [this](PushConnection::StateEnum e, const std::string& payload) { onConnectionEvent(e, payload); });
}

void PushMod::clean() {
    // A reconnect timer already running is not cancelled; it reads this flag when it fires and
    // then does nothing.
    stopped_ = true;
    cleanEvents();
}

void PushMod::cleanEvents() {
    if (heartbeat_) client().scheduler().cancel(heartbeat_);
    heartbeat_ = {};
    if (connection_) connection_->close();
    connection_.reset();
}

void PushMod::onConnectionEvent(PushConnection::StateEnum event, const std::string& payload) {
    switch (event) {
        case PushConnection::StateEnum::CANNOT_CONNECT_TO_SERVER:
            countFailure();
            break;
        case PushConnection::StateEnum::CONNECTED_TO_SERVER:
            startHeartBeat();
            break;
        case PushConnection::StateEnum::RECEIVE_DATA_FROM_SERVER:
            readMessage(payload);
            break;
    }
}

void PushMod::countFailure() {
    // Failures during the wait for a reconnect belong to the same breakdown and are not counted
    // again. Failures one to four each schedule a reconnect and the fifth gives up, with the flag
    // left set until init clears it.
    if (reconnectPending_) return;
    reconnectPending_ = true;
    ++failures_;
    if (failures_ >= kMaxFailures)
        giveUp();
    else
        reconnect();
}

void PushMod::reconnect() {
    if (heartbeat_) client().scheduler().cancel(heartbeat_);
    heartbeat_ = {};
    // The open socket goes first, so that a refused verification cannot leave two behind.
    if (connection_) connection_->close();
    client().scheduler().timer(kReconnectMs,
                               [this] {
                                   // Cleared before reconnecting, so that a failure of the new
                                   // attempt counts.
                                   reconnectPending_ = false;
                                   if (!stopped_ && connection_) connection_->reconnect(getPushParams());
                               },
                               {.count = 1, .owner = owner()});
}

void PushMod::giveUp() {
    cleanEvents();
    // Set before the event goes out, so listeners that ask isPushConnectErr already get true.
    gaveUp_ = true;
    client().events().dispatchEvent("pushConnectErr");
}

bool PushMod::shielded(const PushInfo& info) const {
    const auto shield = netServices(client()).hooks.tChatShield();
    const auto* msg = info.MsgData.if_object();
    // Whatever is missing lets the message through; hiding one takes a shield record, an ext with
    // a Type from 1 to 5, another sender than the player, and a shield value of 1. With MsgType 7
    // and Type 2, for example, Global decides.
    if (!shield || !msg) return false;
    const auto* ext = msg->if_contains("ext");
    if (!ext) return false;
    std::int64_t rid = 0;
    if (const auto* r = msg->if_contains("Rid")) readJson(*r, rid);
    if (client().runtime().rid && rid == *client().runtime().rid) return false;
    std::int64_t type = 0;
    const json::value extValue = decoded(*ext);
    if (const auto* extObj = extValue.if_object(); extObj && extObj->if_contains("Type"))
        readJson(extObj->at("Type"), type);
    if (type < 1 || type > 5) return false;
    return shieldOf(*shield, info.MsgType.value_or(0)).value_or(0) == 1;
}

void PushMod::readMessage(const std::string& payload) {
    auto parsed = parseJson(payload);
    // Preset to the failure code, so a payload that is no JSON object counts as a failure.
    PushMessage message{.code = kFailureCode};
    if (parsed && parsed->is_object()) message = fromJson<PushMessage>(*parsed);
    if (message.code == kFailureCode) return countFailure();
    failures_ = 0;  // only a good frame ends a run of failures
    if (message.info.is_null()) return;
    const json::value infoJson = decoded(message.info);
    if (!infoJson.is_object()) return;
    auto info = fromJson<PushInfo>(infoJson);
    info.MsgData = decoded(info.MsgData);
    // The presence of the key decides, not its value. A shielded message ends here and raises
    // neither event.
    if (infoJson.get_object().if_contains("MsgData")) {
        if (shielded(info)) return;
        PushChatEvent chat;
        chat.info = info;
        client().events().dispatchEvent("pushChat", chat);
    }
    // MsgType wins over ActId, so a message with MsgType 7 and ActId 30002 is handled as type 7
    // and acknowledges no heartbeat.
    const std::int64_t type = info.MsgType ? *info.MsgType : info.ActId.value_or(0);
    const NetIdentity me = netServices(client()).hooks.identity();
    // An absent ServerId or AppId compares unequal and blocks this event. The chat event above has
    // no such check, and one message can raise both.
    if (type != kVerifyAct && type != kHeartbeatAct && info.ServerId == me.sid && info.AppId == me.appId &&
        info.MsgData.is_object()) {
        PushEvent push;
        push.data = info.MsgData.get_object();
        client().events().dispatchEvent("push" + std::to_string(type), push);
    }
    if ((type == kVerifyAct && message.code == 0) || type == kHeartbeatAct) acknowledged_ = true;
}

void PushMod::startHeartBeat() {
    if (heartbeat_) client().scheduler().cancel(heartbeat_);
    heartbeat_ = client().scheduler().timer(kHeartbeatMs, [this] { heartbeatTick(); }, {.count = 0, .owner = owner()});
}

void PushMod::heartbeatTick() {
    if (stopped_ || !connection_) return;
    if (!acknowledged_) {
        // With the count at 0 and no answer, three ticks pass in silence and the fourth sends
        // anyway. Silence alone is never counted as a failure here.
        if (++missedTicks_ < kForcedHeartbeatTicks) return;
        missedTicks_ = 0;
    }
    acknowledged_ = false;
    // Kept as the last step, because a failing send can reach giveUp through the listener and
    // destroy connection_.
    connection_->send(dumpJson(getHeartBeatParams()));
}

}  // namespace ost::session
