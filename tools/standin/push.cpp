/*
 * Runs one thread that polls a wake pipe, the listening socket and the clients, while other
 * threads push messages through the same sockets. Bytes go from receive(), which cuts them into
 * frames, to answer(), which verifies a link or echoes its heartbeat; a false result travels back
 * up to serve(), which closes the link. Pushes go through pushWhere() to verified links, and a
 * message for a role without one is kept until sendWaiting() delivers it. The mutex covers the
 * client map, the waiting messages and the writes, so frames from two threads cannot mix on one
 * socket.
 */
#include "standin/push.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace ost::standin {
namespace {

constexpr int kVerify = 30000;
constexpr int kHeartbeat = 30002;
constexpr int kFailure = 12004;

std::int64_t numberOf(const json::object& object, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = object.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

std::string textOf(const json::object& object, std::string_view key) {
    std::string out;
    if (const auto* v = object.if_contains(key)) jsondetail::readString(*v, out);
    return out;
}

json::object failure(int actId) { return {{"code", kFailure}, {"info", json::object{{"ActId", actId}}}}; }

}  // namespace

std::string pushFrame(std::string_view payload) {
    const auto size = static_cast<std::uint32_t>(payload.size());
    // The casts keep the low byte of each shift, which gives network order on any machine: a
    // payload of 300 bytes (0x012C) is preceded by 00 00 01 2C.
    std::string frame{static_cast<char>(size >> 24), static_cast<char>(size >> 16), static_cast<char>(size >> 8),
                      static_cast<char>(size)};
    frame.append(payload);
    return frame;
}

// The port in the address stays 0, so the system picks a free one and getsockname reads it back.
// The thread starts last, since it uses the listener and the wake pipe at once.
PushServer::PushServer(GameSessions& sessions) : sessions_(sessions) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(wake_, O_CLOEXEC) != 0) {
        if (listener_ >= 0) ::close(listener_);
        throw std::runtime_error("cannot open the push port on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

// The byte in the pipe ends the poll, and the join must come before the closes: after it nothing
// else polls or reads these descriptors, so the clients can be closed without the lock.
PushServer::~PushServer() {
    const char stop = 0;
    if (::write(wake_[1], &stop, 1) < 0) {
        // The loop then only ends with the process; nothing else can be done here.
    }
    if (thread_.joinable()) thread_.join();
    for (auto& [fd, client] : clients_) ::close(fd);
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void PushServer::serve() {
    for (;;) {
        // The list is rebuilt each round because links come and go. Only this thread adds or
        // removes clients, and the lock is released before poll, so pushes go on while it sleeps.
        std::vector<pollfd> watched{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        {
            std::lock_guard lock(mutex_);
            for (const auto& [fd, client] : clients_) watched.push_back({fd, POLLIN, 0});
        }
        if (::poll(watched.data(), watched.size(), -1) < 0) continue;
        if (watched[0].revents != 0) return;
        if (watched[1].revents & POLLIN) accept();
        for (std::size_t i = 2; i < watched.size(); ++i) {
            // Hang-ups and errors also set revents without being asked for; they go through
            // receive() too, where recv reports the end and the link is dropped.
            if (watched[i].revents == 0) continue;
            std::lock_guard lock(mutex_);
            auto it = clients_.find(watched[i].fd);
            if (it != clients_.end() && !receive(it->first, it->second)) {
                ::close(it->first);
                clients_.erase(it);
            }
        }
    }
}

void PushServer::accept() {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    if (closed_) {
        ::close(fd);
        return;
    }
    std::lock_guard lock(mutex_);
    clients_[fd] = Client{};
}

// The flag is set before the links are shut, so that later arrivals are turned away by accept().
// The sockets are only shut down here and not closed: the descriptors belong to the serving
// thread, which sees recv return 0 and then closes and erases them.
void PushServer::setClosed(bool closed) {
    closed_ = closed;
    if (!closed) return;
    std::lock_guard lock(mutex_);
    for (const auto& [fd, client] : clients_) ::shutdown(fd, SHUT_RDWR);  // the loop then drops them
}

// Called with mutex_ held, as are answer(), verify(), sendWaiting() and send() below it; none of
// them may lock it again, because std::mutex is not recursive.
bool PushServer::receive(int fd, Client& client) {
    char buffer[4096];
    const auto got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got <= 0) return false;
    client.input.append(buffer, static_cast<std::size_t>(got));
    // TCP keeps no frame borders, so one read may bring half a frame or several. With a length of
    // 10 the loop waits until 14 bytes are there, takes them and looks at the rest; an unfinished
    // frame stays in client.input for the next read.
    while (client.input.size() >= 4) {
        const auto* b = reinterpret_cast<const unsigned char*>(client.input.data());
        const std::uint32_t size =
            std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3];
        // Checked before the payload is awaited, so a huge length cannot make the buffer grow, and
        // 4 + size below cannot overflow 32 bits.
        if (size > kMaxPushFrame) return false;
        if (client.input.size() < 4 + size) break;
        const std::string payload = client.input.substr(4, size);
        client.input.erase(0, 4 + size);
        if (!answer(fd, client, payload)) return false;
    }
    return true;
}

// False tells receive() to drop the link. A refused verification falls through to the failure
// branch, as does a heartbeat sent before verification; a payload that is no JSON object has act
// id 0 and is refused as if it were a verification. An unknown act id is ignored and the link
// stays open.
bool PushServer::answer(int fd, Client& client, const std::string& payload) {
    const auto parsed = parseJson(payload);
    const json::object* request = parsed ? parsed->if_object() : nullptr;
    const std::int64_t actId = request ? numberOf(*request, "ActId") : 0;
    if (actId == kVerify && request && verify(client, *request)) {
        if (!send(fd,
                  {{"code", 0},
                   {"info", json::object{{"ActId", kVerify}, {"ServerId", client.serverId}, {"AppId", client.appId}}}}))
            return false;
        // Comes after the verification's answer, so the client reads that answer before any kept
        // message.
        sendWaiting(fd, client);
        return true;
    }
    if (actId == kHeartbeat && client.verified) {
        return send(
            fd,
            {{"code", 0},
             {"info", json::object{{"ActId", kHeartbeat}, {"ServerId", client.serverId}, {"AppId", client.appId}}}});
    }
    if (actId == kVerify || actId == kHeartbeat || !request) {
        send(fd, failure(actId == 0 ? kVerify : static_cast<int>(actId)));
        return false;
    }
    return true;  // other frames carry nothing for the server
}

bool PushServer::verify(Client& client, const json::object& request) {
    const auto session = sessions_.find(textOf(request, "Jwt"));
    // Role 0 means that the session has entered no role yet. Without this test a request lacking
    // Rid, which reads as 0, would match such a session.
    if (!session || session->expired || session->roleId == 0) return false;
    if (numberOf(request, "Rid") != session->roleId || numberOf(request, "ServerId") != session->serverId ||
        numberOf(request, "AppId") != session->appId) {
        return false;
    }
    client.verified = true;
    client.roleId = session->roleId;
    client.serverId = session->serverId;
    client.appId = session->appId;
    // Waiters wake here but need mutex_, which the serving thread holds until receive() returns;
    // by then the answer and the kept messages have been written.
    verifiedOne_.notify_all();
    return true;
}

bool PushServer::send(int fd, const json::object& payload) {
    const std::string frame = pushFrame(dumpJson(payload));
    std::size_t sent = 0;
    while (sent < frame.size()) {
        // The kernel may take only part of a frame, hence the loop. MSG_NOSIGNAL turns a write to
        // a broken link into an error result; otherwise SIGPIPE would end the process.
        const auto n = ::send(fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

int PushServer::push(std::int64_t roleId, const json::object& info) {
    const int reached = pushWhere([roleId](const Client& c) { return c.roleId == roleId; }, info);
    // pushWhere() has released mutex_ by now, so it can be locked again here. While the port is
    // closed nothing is kept.
    if (reached == 0 && !closed_) {
        std::lock_guard lock(mutex_);
        auto& waiting = waiting_[roleId];
        // At the limit the oldest message gives way: the 33rd for a role pushes out the first.
        if (waiting.size() >= kMaxWaiting) waiting.erase(waiting.begin());
        waiting.push_back({std::chrono::steady_clock::now(), info});
    }
    return reached;
}

// The role's first link to verify takes the whole list; messages older than 30 seconds are
// skipped, and the list is erased either way, so nothing is delivered twice.
void PushServer::sendWaiting(int fd, const Client& client) {
    auto it = waiting_.find(client.roleId);
    if (it == waiting_.end()) return;
    const auto now = std::chrono::steady_clock::now();
    for (const auto& w : it->second) {
        if (now - w.at > kWaitLimit) continue;
        json::object message = w.info;
        message.emplace("ServerId", client.serverId);
        message.emplace("AppId", client.appId);
        send(fd, {{"code", 0}, {"info", std::move(message)}});
    }
    waiting_.erase(it);
}

// Unlike push(), nothing is kept when no link of the server is reached.
int PushServer::pushToServer(std::int64_t serverId, const json::object& info) {
    return pushWhere([serverId](const Client& c) { return c.serverId == serverId; }, info);
}

bool PushServer::verified(std::int64_t roleId) {
    std::lock_guard lock(mutex_);
    return verifiedLocked(roleId);
}

bool PushServer::verifiedLocked(std::int64_t roleId) const {
    for (const auto& [fd, client] : clients_)
        if (client.verified && client.roleId == roleId) return true;
    return false;
}

bool PushServer::waitVerified(std::int64_t roleId, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // The predicate is tested before sleeping and after each wake-up, so a role verified earlier
    // returns at once and another role's verification does not end the wait.
    return verifiedOne_.wait_for(lock, limit, [&] { return verifiedLocked(roleId); });
}

int PushServer::pushWhere(const std::function<bool(const Client&)>& reaches, const json::object& info) {
    std::lock_guard lock(mutex_);
    int reached = 0;
    for (const auto& [fd, client] : clients_) {
        if (!client.verified || !reaches(client)) continue;
        json::object message = info;
        // emplace leaves an existing key alone, so a ServerId or AppId already in info wins over
        // the link's own. The copy is made per link because these values can differ.
        message.emplace("ServerId", client.serverId);
        message.emplace("AppId", client.appId);
        if (send(fd, {{"code", 0}, {"info", std::move(message)}})) ++reached;
    }
    return reached;
}

}  // namespace ost::standin
