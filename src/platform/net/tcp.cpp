/*
 * Drives non-blocking TCP connections, one step per `pump`. A connection goes from `Resolving`
 * through `Connecting` to `Open` and ends in `Over`; a numeric address skips the lookup. The steps
 * only queue events on their connection, and `deliver` hands them out after all connections have
 * advanced, so no user callback runs while the map is being walked. Lookups run in glibc's
 * resolver threads, which may still use a request after its connection is closed; such requests
 * are kept as orphans until the resolver is done.
 */
#include "platform/net/tcp.hpp"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <vector>

namespace ost::platform {

namespace {

using Clock = std::chrono::steady_clock;

/// A background name lookup. Its storage must stay put until the resolver lets go of it.
struct Lookup {
    std::string host, service;
    addrinfo hints{};
    gaicb request{};
};

// `sockaddr_storage` has room for IPv4 and IPv6 addresses alike; `length` tells `connect` how much
// of it is used.
struct Address {
    sockaddr_storage storage{};
    socklen_t length = 0;
    int family = 0;
};

struct Connection {
    enum class State { Resolving, Connecting, Open, Over };
    std::uint64_t id = 0;
    State state = State::Resolving;
    Callback<const TcpEvent&> onEvent;
    std::uint64_t ownerHook = 0;
    std::unique_ptr<Lookup> lookup;
    std::vector<Address> addresses;
    // Only moves forward, so each address is tried at most once.
    std::size_t nextAddress = 0;
    int fd = -1;
    // One deadline covers the lookup and all connection attempts together; moving to the next
    // address does not extend it.
    Clock::time_point deadline;
    // Bytes accepted by `send` that the kernel has not taken yet. It may fill up before the
    // connection is open.
    std::string outbox;
    // A connection that is `Over` stays in the map until this queue has been delivered.
    std::deque<TcpEvent> events;

    ~Connection() {
        if (fd >= 0) ::close(fd);
    }
    // Events already queued stay in front, so data received before the failure still reaches the
    // callback first.
    void fail(std::string message) {
        if (fd >= 0) ::close(fd);
        fd = -1;
        state = State::Over;
        events.push_back({TcpEvent::Kind::Failed, {}, std::move(message)});
    }
};

std::unique_ptr<Lookup> startLookup(const std::string& host, int port) {
    auto lookup = std::make_unique<Lookup>();
    lookup->host = host;
    lookup->service = std::to_string(port);
    lookup->hints.ai_family = AF_UNSPEC;
    lookup->hints.ai_socktype = SOCK_STREAM;
    lookup->hints.ai_flags = AI_NUMERICSERV;
    // The request points at strings and hints in its own `Lookup`. Passing the `unique_ptr` on is
    // fine, but copying the struct would leave the pointers aimed at the old object.
    lookup->request.ar_name = lookup->host.c_str();
    lookup->request.ar_service = lookup->service.c_str();
    lookup->request.ar_request = &lookup->hints;
    gaicb* list[] = {&lookup->request};
    if (getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr) != 0) return nullptr;
    return lookup;
}

// Copies the addresses, so the caller can free the resolver's list right away.
std::vector<Address> addressesOf(const addrinfo* list) {
    std::vector<Address> addresses;
    for (const addrinfo* ai = list; ai; ai = ai->ai_next) {
        Address a;
        std::memcpy(&a.storage, ai->ai_addr, ai->ai_addrlen);
        a.length = ai->ai_addrlen;
        a.family = ai->ai_family;
        addresses.push_back(a);
    }
    return addresses;
}

/// The addresses of a host written as a numeric address ("127.0.0.1", "::1"); empty for a name. Such a host needs
/// no lookup, so no resolver thread is started for it, and none is left behind to end while the program does.
std::vector<Address> numericAddresses(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // `AI_NUMERICHOST` makes a name fail at once instead of being looked up, so this synchronous
    // call does not wait for the network.
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* result = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &result) != 0) return {};
    auto addresses = addressesOf(result);
    freeaddrinfo(result);
    return addresses;
}

}  // namespace

struct TcpClient::Impl {
    std::map<std::uint64_t, std::unique_ptr<Connection>> connections;
    // Lookups of closed connections that the resolver had not finished with yet.
    std::vector<std::unique_ptr<Lookup>> orphans;
    std::uint64_t nextId = 1;

    void drop(std::uint64_t id, bool keepOwnerHook = false);
    void releaseLookup(std::unique_ptr<Lookup> lookup);
    void reapOrphans();
    void advance(Connection& c);
    void advanceLookup(Connection& c);
    void tryNextAddress(Connection& c);
    void advanceConnect(Connection& c);
    void advanceOpen(Connection& c);
    void deliver();
};

// When the request cannot be cancelled, the resolver is still using its memory, and freeing it
// here would let a thread write into freed storage. Otherwise the lookup may have completed
// already, and its result must be freed.
void TcpClient::Impl::releaseLookup(std::unique_ptr<Lookup> lookup) {
    if (!lookup) return;
    const int state = gai_cancel(&lookup->request);
    if (state == EAI_NOTCANCELED) {
        orphans.push_back(std::move(lookup));
        return;
    }
    if (lookup->request.ar_result) freeaddrinfo(lookup->request.ar_result);
}

void TcpClient::Impl::reapOrphans() {
    std::erase_if(orphans, [](const std::unique_ptr<Lookup>& l) {
        if (gai_error(&l->request) == EAI_INPROGRESS) return false;
        if (l->request.ar_result) freeaddrinfo(l->request.ar_result);
        return true;
    });
}

// Undelivered events are lost with the connection, so nothing calls back after a close. The socket
// is closed when `c` goes out of scope.
void TcpClient::Impl::drop(std::uint64_t id, bool keepOwnerHook) {
    auto it = connections.find(id);
    if (it == connections.end()) return;
    auto c = std::move(it->second);
    connections.erase(it);
    if (!keepOwnerHook && c->ownerHook) c->onEvent.owner().cancelOnEnd(c->ownerHook);
    releaseLookup(std::move(c->lookup));
}

void TcpClient::Impl::advanceLookup(Connection& c) {
    const int state = gai_error(&c.lookup->request);
    if (state == EAI_INPROGRESS) return;
    if (state != 0) {
        c.lookup->request.ar_result = nullptr;
        c.lookup.reset();
        c.fail(std::string("name lookup failed: ") + gai_strerror(state));
        return;
    }
    c.addresses = addressesOf(c.lookup->request.ar_result);
    freeaddrinfo(c.lookup->request.ar_result);
    c.lookup.reset();
    c.state = Connection::State::Connecting;
    tryNextAddress(c);
}

// Used for the first attempt and again after each failed one, whose socket it closes first.
void TcpClient::Impl::tryNextAddress(Connection& c) {
    if (c.fd >= 0) ::close(c.fd);
    c.fd = -1;
    while (c.nextAddress < c.addresses.size()) {
        const Address& a = c.addresses[c.nextAddress++];
        c.fd = ::socket(a.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (c.fd < 0) continue;
        // Switches off Nagle's algorithm, so small messages go out without waiting for earlier
        // ones to be acknowledged.
        const int one = 1;
        ::setsockopt(c.fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        // `EINPROGRESS` is the normal answer of a non-blocking socket. An immediate success also
        // returns here, which leaves the `Connected` event to `advanceConnect` alone.
        if (::connect(c.fd, reinterpret_cast<const sockaddr*>(&a.storage), a.length) == 0 || errno == EINPROGRESS)
            return;
        ::close(c.fd);
        c.fd = -1;
    }
    c.fail("cannot connect");
}

void TcpClient::Impl::advanceConnect(Connection& c) {
    pollfd p{c.fd, POLLOUT, 0};
    // A zero timeout only asks, without waiting. The socket becomes writable when the attempt
    // ends, whether it succeeded or not, so `SO_ERROR` below has to tell which.
    if (::poll(&p, 1, 0) <= 0) return;
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(c.fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    if (error != 0) {
        tryNextAddress(c);
        return;
    }
    c.state = Connection::State::Open;
    c.events.push_back({TcpEvent::Kind::Connected, {}, {}});
}

void TcpClient::Impl::advanceOpen(Connection& c) {
    while (!c.outbox.empty()) {
        // `MSG_NOSIGNAL` turns a write to a closed peer into an error; without it, `SIGPIPE` would
        // by default end the program.
        const ssize_t n = ::send(c.fd, c.outbox.data(), c.outbox.size(), MSG_NOSIGNAL);
        if (n > 0) {
            // The kernel may take only part: of 10 queued bytes it may accept 6, and the other 4
            // stay for the next round or pump.
            c.outbox.erase(0, std::size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        c.fail(std::string("send failed: ") + std::strerror(errno));
        return;
    }
    std::string received;
    char buffer[16384];
    // Reads until the socket has nothing more and joins it all into one event, so events do not
    // follow the boundaries of the peer's sends.
    for (;;) {
        const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            received.append(buffer, std::size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // Queued before the close or failure below, so the last data arrives ahead of the end.
        if (!received.empty()) c.events.push_back({TcpEvent::Kind::Received, std::move(received), {}});
        if (n == 0) {
            ::close(c.fd);
            c.fd = -1;
            c.state = Connection::State::Over;
            c.events.push_back({TcpEvent::Kind::Closed, {}, {}});
        } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
            c.fail(std::string("receive failed: ") + std::strerror(errno));
        }
        return;
    }
}

void TcpClient::Impl::advance(Connection& c) {
    using State = Connection::State;
    // Checked before any progress, so a timeout of 0 fails on the first pump. A lookup still
    // running goes to `releaseLookup`, which keeps it if the resolver is busy.
    if ((c.state == State::Resolving || c.state == State::Connecting) && Clock::now() >= c.deadline) {
        releaseLookup(std::move(c.lookup));
        c.fail("connection timed out");
        return;
    }
    // These tests are not exclusive: a state changed by one step is seen by the next, so one pump
    // can take a connection from lookup to open.
    if (c.state == State::Resolving) advanceLookup(c);
    if (c.state == State::Connecting) advanceConnect(c);
    if (c.state == State::Open) advanceOpen(c);
}

void TcpClient::Impl::deliver() {
    std::vector<std::uint64_t> ids;
    for (auto& [id, c] : connections)
        if (!c->events.empty()) ids.push_back(id);
    for (auto id : ids) {
        // A callback may close this connection or any other; look it up again before each event.
        for (;;) {
            auto it = connections.find(id);
            if (it == connections.end() || it->second->events.empty()) break;
            Connection& c = *it->second;
            TcpEvent event = std::move(c.events.front());
            c.events.pop_front();
            // The final event drops the connection before the callback runs, so `open` no longer
            // counts it and `send` on its token returns false. `onEvent` is a copy because `drop`
            // destroys `c`.
            const bool last = c.state == Connection::State::Over && c.events.empty();
            auto onEvent = c.onEvent;
            if (last) drop(id);
            onEvent(event);
        }
    }
}

TcpClient::TcpClient() : impl_(std::make_unique<Impl>()) {}

TcpClient::~TcpClient() {
    // Comes first because closing may add unfinished lookups to `orphans`, which the loop below
    // waits for.
    closeAll();
    // The resolver may still write into orphaned lookups; wait for it rather than free memory under it.
    for (auto& l : impl_->orphans) {
        const gaicb* list[] = {&l->request};
        while (gai_error(&l->request) == EAI_INPROGRESS) gai_suspend(list, 1, nullptr);
    }
    impl_->reapOrphans();
}

Token TcpClient::connect(std::string host, int port, Callback<const TcpEvent&> onEvent, std::int64_t connectTimeoutMs) {
    const Token token{impl_->nextId++};
    const Owner owner = onEvent.owner();
    if (!owner.alive()) return token;
    auto c = std::make_unique<Connection>();
    c->id = token.id;
    c->onEvent = std::move(onEvent);
    c->deadline = Clock::now() + std::chrono::milliseconds(std::max<std::int64_t>(0, connectTimeoutMs));
    if (port <= 0 || port > 65535 || host.empty()) {
        // This only queues the event, so even an immediate failure is reported by the next pump
        // and not from inside `connect`.
        c->fail("invalid address");
    } else if (auto addresses = numericAddresses(host, port); !addresses.empty()) {
        c->addresses = std::move(addresses);
        c->state = Connection::State::Connecting;
        impl_->tryNextAddress(*c);
    } else if (!(c->lookup = startLookup(host, port))) {
        c->fail("name lookup could not start");
    }
    auto* raw = c.get();
    impl_->connections.emplace(token.id, std::move(c));
    if (!owner.isForever()) {
        Impl* impl = impl_.get();
        raw->ownerHook = owner.onEnd([impl, id = token.id] { impl->drop(id, true); });
    }
    return token;
}

// True means that the bytes were queued, not that they were sent. Bytes given during lookup or
// connecting go out once the connection is open.
bool TcpClient::send(Token connection, std::string_view bytes) {
    auto it = impl_->connections.find(connection.id);
    if (it == impl_->connections.end() || it->second->state == Connection::State::Over) return false;
    it->second->outbox.append(bytes);
    return true;
}

void TcpClient::close(Token connection) { impl_->drop(connection.id); }

void TcpClient::closeAll() {
    while (!impl_->connections.empty()) impl_->drop(impl_->connections.begin()->first);
}

void TcpClient::pump() {
    impl_->reapOrphans();
    // Walking the map is sound because `advance` neither adds nor removes connections; callbacks
    // that might do so run only in `deliver`.
    for (auto& [id, c] : impl_->connections) impl_->advance(*c);
    impl_->deliver();
}

// Also counts connections still being set up and ended ones whose events are waiting.
std::size_t TcpClient::open() const { return impl_->connections.size(); }

}  // namespace ost::platform
