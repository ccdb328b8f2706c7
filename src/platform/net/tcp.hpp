#pragma once
// Non-blocking TCP connections with name lookup, driven from the event loop.
//
// Nothing here blocks: the lookup runs in the background and the sockets are non-blocking. The loop calls `pump()`
// once a frame; each connection's events are delivered from there, in order: `Connected` once, then any number of
// `Received`, and at the end `Closed` (the peer closed) or `Failed` (lookup, connection, time-out or I/O error).
// After `close`, or once the callback's owner ended, a connection delivers nothing more. The bytes are raw: framing
// belongs to the caller.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/callback.hpp"

namespace ost::platform {

struct TcpEvent {
    enum class Kind { Connected, Received, Closed, Failed };
    Kind kind = Kind::Connected;
    std::string data;     ///< the bytes that arrived (Received)
    std::string message;  ///< what went wrong (Failed)
};

class TcpClient {
public:
    TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;
    /// Closes every connection without calling back.
    ~TcpClient();

    /// Starts a connection to `host` (a name or an address) and `port`. A connection that is not made within
    /// `connectTimeoutMs` fails.
    Token connect(std::string host, int port, Callback<const TcpEvent&> onEvent, std::int64_t connectTimeoutMs = 10000);
    /// Queues bytes; they go out as the socket accepts them, once connected. False when the connection is unknown or
    /// over.
    bool send(Token connection, std::string_view bytes);
    /// Closes the connection at once; queued bytes that did not go out are dropped and nothing is delivered.
    void close(Token connection);
    void closeAll();
    /// Advances lookups, connections and transfers and delivers the events. Call once a frame.
    void pump();
    /// Connections that have not ended.
    std::size_t open() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ost::platform
