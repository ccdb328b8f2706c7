/*
 * Carries length-prefixed payloads over one TCP socket and tells a listener how the connection
 * fares. Socket events just fill buffer_ or set ended_; what they mean is worked out later, in the
 * verification timer, in send or in enterFrame. The order is start, then pushVerification from the
 * timer, which registers enterFrame for the polling. A broken connection is closed before it is
 * reported, so the listener may reconnect or even destroy the object from inside the call.
 */
#include "session/net/pushConnection.hpp"

#include "frame/client.hpp"

namespace ost::session {

std::string framePayload(std::string_view payload) {
    // The prefix counts the payload alone, not its own four bytes: a payload of 300 bytes gets 00
    // 00 01 2C.
    const auto n = std::uint32_t(payload.size());
    std::string out;
    out.reserve(payload.size() + 4);
    out.push_back(char((n >> 24) & 0xff));
    out.push_back(char((n >> 16) & 0xff));
    out.push_back(char((n >> 8) & 0xff));
    out.push_back(char(n & 0xff));
    out.append(payload);
    return out;
}

std::unique_ptr<PushConnection> PushConnection::newConnection(frame::Client& client, PushSockets& sockets,
                                                              const std::optional<PushAddress>& socketParams,
                                                              json::object vertifyData) {
    if (!socketParams || socketParams->server.empty() || socketParams->port == 0) {
        client.log().print({"socket params error"});
        return nullptr;
    }
    return std::make_unique<PushConnection>(client, sockets, *socketParams, std::move(vertifyData));
}

PushConnection::PushConnection(frame::Client& client, PushSockets& sockets, PushAddress address,
                               json::object vertifyData)
    : client_(client), sockets_(sockets), address_(std::move(address)), vertifyData_(std::move(vertifyData)) {}

PushConnection::~PushConnection() { close(); }

void PushConnection::start(Listener callback) {
    // The parameter is taken by value, so reconnect can pass callback_ itself: the copy exists
    // before this assignment replaces the member.
    callback_ = std::move(callback);
    socketLife_ = std::make_unique<Lifetime>();
    buffer_.clear();
    partialSince_.reset();
    ended_ = false;
    frameNum_ = 0;
    sock_ = sockets_.connect(address_.server, address_.port,
                             {[this](const platform::TcpEvent& e) { onSocketEvent(e); }, socketLife_->owner()});
    // The delay runs from this call and not from the Connected event, which changes nothing here.
    tmrVertify_ = client_.scheduler().timer(kVerifyDelayMs,
                                            [this] {
                                                if (sock_)
                                                    pushVerification();
                                                else
                                                    client_.log().print({"can not find socket instance in vertify"});
                                            },
                                            {.count = 1, .owner = socketLife_->owner()});
}

void PushConnection::onSocketEvent(const platform::TcpEvent& event) {
    using Kind = platform::TcpEvent::Kind;
    switch (event.kind) {
        case Kind::Connected:
            break;
        case Kind::Received:
            buffer_ += event.data;
            break;
        case Kind::Closed:
        case Kind::Failed:
            // Found by the next look, as a failed receive would be; before verification the send finds it.
            ended_ = true;
            endMessage_ = event.kind == Kind::Closed ? "closed" : event.message;
            break;
    }
}

void PushConnection::pushVerification() {
    if (ended_ || !sockets_.send(sock_, framePayload(dumpJson(vertifyData_)))) {
        client_.log().print({"socket vertify error"});
        close();
        report(StateEnum::CANNOT_CONNECT_TO_SERVER);
        return;
    }
    client_.log().print({"socket vertify success"});
    // Registered before the report, because the listener may close from inside it and close must
    // find this token to drop it.
    frameListener_ = client_.scheduler().everyFrame([this](double) { enterFrame(); }, socketLife_->owner());
    report(StateEnum::CONNECTED_TO_SERVER);
}

bool PushConnection::send(std::string_view text) {
    if (!sock_) {
        client_.log().print({"can not find socket instance"});
        report(StateEnum::CANNOT_CONNECT_TO_SERVER);
        return false;
    }
    if (ended_ || !sockets_.send(sock_, framePayload(text))) {
        client_.log().print({"send socket heartbeat error : ", json::string(endMessage_)});
        close();
        report(StateEnum::CANNOT_CONNECT_TO_SERVER);
        return false;
    }
    return true;
}

bool PushConnection::reconnect(std::optional<json::object> vertifyData) {
    if (!callback_) {
        client_.log().print({"socket callback dont exist"});
        return false;
    }
    // A new record replaces the stored one for good, so later reconnects that bring none send it
    // too.
    if (vertifyData) vertifyData_ = std::move(*vertifyData);
    client_.log().print({"socket reconnect"});
    close();
    start(callback_);
    return true;
}

// The callback, address and verification record are kept, which is what lets reconnect start
// again. A second call finds nothing left to close.
void PushConnection::close() {
    if (socketLife_) socketLife_->end();  // the verification timer, the frame listener and socket events end here
    if (sock_) sockets_.close(sock_);
    sock_ = {};
    tmrVertify_ = {};
    frameListener_ = {};
    buffer_.clear();
    partialSince_.reset();
}

std::optional<std::string> PushConnection::takeFrame(std::string& error) {
    if (buffer_.size() < 4) return std::nullopt;
    // Read as unsigned bytes, since a signed one of 0x80 or more would widen to a negative number
    // and spoil the length.
    const auto* b = reinterpret_cast<const unsigned char*>(buffer_.data());
    const std::size_t length =
        std::size_t(b[0]) << 24 | std::size_t(b[1]) << 16 | std::size_t(b[2]) << 8 | std::size_t(b[3]);
    // Tested before waiting for the body, so that an excessive length fails at once; exactly
    // kMaxFrameBytes still passes. A nullopt that leaves the error empty means that more bytes are
    // needed.
    if (length > kMaxFrameBytes) {
        error = "frame too long: " + std::to_string(length);
        return std::nullopt;
    }
    if (buffer_.size() < 4 + length) return std::nullopt;
    std::string payload = buffer_.substr(4, length);
    buffer_.erase(0, 4 + length);
    return payload;
}

void PushConnection::enterFrame() {
    if (frameNum_ < kPollEvery - 1) {
        ++frameNum_;
        return;
    }
    frameNum_ = 0;
    std::string error;
    if (auto payload = takeFrame(error)) {
        partialSince_.reset();
        report(StateEnum::RECEIVE_DATA_FROM_SERVER, *payload);
        return;
    }
    if (!error.empty()) return enterFrameErrorCall(error);
    const double now = client_.scheduler().now();
    if (buffer_.empty()) {
        partialSince_.reset();
    } else if (!partialSince_) {
        // The clock starts at the first look that finds a partial frame, and further bytes do not
        // restart it. Started at 10000, it lets a look at 14000 pass and ends the connection at
        // the first one after that.
        partialSince_ = std::int64_t(now);
    } else if (now - double(*partialSince_) > double(kReceiveTimeoutMs)) {
        return enterFrameErrorCall("timeout");
    }
    // Looked at last, so complete frames that arrived before the end are still delivered, one per
    // look.
    if (ended_) enterFrameErrorCall(endMessage_);
}

void PushConnection::enterFrameErrorCall(std::string_view error) {
    client_.log().print({"socket receive data error : ", json::string(error)});
    close();
    report(StateEnum::CANNOT_CONNECT_TO_SERVER);
}

void PushConnection::report(StateEnum event, const std::string& payload) {
    // The local copy keeps the function alive when the listener destroys this connection, as
    // PushMod::giveUp does. For the same reason the callers touch no member after a report.
    if (auto cb = callback_) cb(event, payload);  // the owner may close or reconnect from here
}

}  // namespace ost::session
