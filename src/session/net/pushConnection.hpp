#pragma once
// The client side of one TCP connection to the push server: connects without blocking, sends the verification
// record 4 seconds later, then looks at what arrived on every seventh frame and hands each frame's payload to its
// owner's callback, one frame per look. It knows nothing of what the frames mean.
//
// A frame is a four-byte big-endian length followed by that many bytes of UTF-8 JSON. Bytes are buffered as they
// arrive, so nothing ever waits; a length above `kMaxFrameBytes`, a frame left incomplete for 4 seconds, or the end
// of the connection closes it and reports `CANNOT_CONNECT_TO_SERVER`.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "base/lifetime.hpp"
#include "platform/time/scheduler.hpp"
#include "session/net/netServices.hpp"

namespace ost::frame {
class Client;
}

namespace ost::session {

inline constexpr std::size_t kMaxFrameBytes = std::size_t(1) << 20;

/// The four length bytes, most significant first, and the payload.
std::string framePayload(std::string_view payload);

class PushConnection {
public:
    enum class StateEnum { CANNOT_CONNECT_TO_SERVER = 1, CONNECTED_TO_SERVER = 2, RECEIVE_DATA_FROM_SERVER = 3 };
    using Listener = std::function<void(StateEnum, const std::string& payload)>;

    static constexpr double kVerifyDelayMs = 4000;
    static constexpr std::int64_t kReceiveTimeoutMs = 4000;
    static constexpr int kPollEvery = 7;

    /// Nothing (with the log line "socket params error") when the address or its port is missing.
    static std::unique_ptr<PushConnection> newConnection(frame::Client& client, PushSockets& sockets,
                                                         const std::optional<PushAddress>& socketParams,
                                                         json::object vertifyData);
    PushConnection(frame::Client& client, PushSockets& sockets, PushAddress address, json::object vertifyData);
    ~PushConnection();
    PushConnection(const PushConnection&) = delete;
    PushConnection& operator=(const PushConnection&) = delete;

    /// Opens the socket and schedules the verification.
    void start(Listener callback);
    void pushVerification();
    /// Frames and sends one payload; false (after closing and reporting event 1) on failure.
    bool send(std::string_view text);
    /// Starts again with the stored callback, closing what is open first; false when never started.
    bool reconnect(std::optional<json::object> vertifyData = std::nullopt);
    /// Stops polling, cancels the verification, closes and forgets the socket. Nothing is reported.
    void close();
    /// The per-frame look, registered while verified.
    void enterFrame();

    bool isOpen() const { return bool(sock_); }
    const json::object& vertifyData() const { return vertifyData_; }

private:
    void onSocketEvent(const platform::TcpEvent& event);
    void enterFrameErrorCall(std::string_view error);
    void report(StateEnum event, const std::string& payload = {});
    /// One complete frame off the buffer, or nullopt; sets `error` when the length is refused.
    std::optional<std::string> takeFrame(std::string& error);

    frame::Client& client_;
    PushSockets& sockets_;
    PushAddress address_;
    json::object vertifyData_;
    Listener callback_;
    Token sock_;
    std::unique_ptr<Lifetime> socketLife_;
    platform::TimerHandle tmrVertify_;
    Token frameListener_;
    int frameNum_ = 0;
    std::string buffer_;
    std::optional<std::int64_t> partialSince_;
    bool ended_ = false;
    std::string endMessage_;
};

}  // namespace ost::session
