// HTTP and TCP against real servers on loopback sockets in this process.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/display/object.hpp"
#include "platform/display/stage.hpp"
#include "platform/files/folders.hpp"
#include "platform/net/http.hpp"
#include "platform/net/tcp.hpp"
#include "support/self_signed.hpp"
#include "support/temp_dir.hpp"

namespace ost::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Calls `step` until `done` holds or the wall-clock limit passes; false on time-out.
bool pumpUntil(const std::function<void()>& step, const std::function<bool()>& done,
               std::chrono::milliseconds limit = 5s) {
    // The steady clock is used because a change of the system time must neither cut the wait short
    // nor stretch it.
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so a result that arrives in the last step still
    // counts as success even if the limit has passed meanwhile. It also means that no step runs
    // when the condition holds from the start.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        step();
        // The short sleep lets the server threads work and keeps the loop from using a whole core.
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Used to show that something does not happen: the condition is never true, so the steps go on for
// the whole span and the time-out is the normal end.
void pumpFor(const std::function<void()>& step, std::chrono::milliseconds span) {
    pumpUntil(
        step, [] { return false; }, span);
}

/// A TCP socket bound to a free loopback port; gives the socket and sets `port`.
int bindLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroing the address leaves the port at 0, which asks the system to pick a free one;
    // getsockname() below then tells which it was. The caller owns the returned socket and must
    // close it.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t length = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
    port = ntohs(addr.sin_port);
    return fd;
}

/// A loopback port that nothing listens on: bound for a moment and released again.
int closedLoopbackPort() {
    int port = 0;
    ::close(bindLoopback(port));
    return port;
}

/// Serves the test routes on a loopback port from its own thread.
template <class Server>
class Running {
public:
    // The arguments go straight to the server's constructor, so the same wrapper serves a plain
    // server, which takes none, and a TLS server, which takes its certificate and key files.
    template <class... A>
    explicit Running(A&&... args) : server_(std::forward<A>(args)...) {
        // Binding happens here and not on the thread, so the port is known before anything can ask
        // for it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The constructor returns only once the server runs. Otherwise a short test could reach
        // stop() before the loop had begun, and the join in the destructor might then wait for a
        // server that was never told to end.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~Running() {
        // Stopping has to come first: the thread sits in the listening loop until then, and a
        // std::thread destroyed without being joined ends the program.
        server_.stop();
        thread_.join();
    }
    Server& operator*() { return server_; }
    Server* operator->() { return &server_; }
    int port() const { return port_; }
    std::string url(const std::string& path, const char* scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    Server server_;
    int port_ = 0;
    std::thread thread_;
};

void addRoutes(httplib::Server& s) {
    s.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
        // The request header is sent back both as a header and in the body, so one request shows
        // that headers travel in both directions.
        res.set_header("X-Echo", req.get_header_value("X-Test"));
        res.set_content("hello " + req.get_header_value("X-Test"), "text/plain");
    });
    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        // 201 instead of the usual 200 proves that the client passes on the server's status and
        // does not assume one.
        res.status = 201;
        res.set_content(req.method + ":" + req.get_header_value("Content-Type") + ":" + req.body, "text/plain");
    });
    s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        // The 800 ms are a measure for the tests: the time-outs of 150 and 200 ms must strike
        // before it, and the 1000 ms of pumping after a cancel must outlast it.
        std::this_thread::sleep_for(800ms);
        res.set_content("late", "text/plain");
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(100000, 'x'), "application/octet-stream");
    });
    s.Get("/bigchunked", [](const httplib::Request&, httplib::Response& res) {
        // Ten blocks of 10000 bytes make the same 100000 as /big, but a chunked response announces
        // no length. A size limit can therefore be applied only by counting the bytes as they come
        // in.
        res.set_chunked_content_provider("application/octet-stream", [](std::size_t, httplib::DataSink& sink) {
            const std::string block(10000, 'y');
            for (int i = 0; i < 10; ++i) sink.write(block.data(), block.size());
            sink.done();
            return true;
        });
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("not here", "text/plain");
    });
}

class HttpTest : public testing::Test {
protected:
    // The server is already listening when this body runs, since members are built first; the
    // routes are in place before a test body can send a request.
    HttpTest() { addRoutes(*server_); }

    /// Runs one request to its end and gives its response.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> got;
        client_.request(std::move(request), {[&](const HttpResponse& r) { got = r; }, Owner::forever()});
        EXPECT_TRUE(pumpUntil([&] { client_.pump(); }, [&] { return got.has_value(); }));
        return got.value_or(HttpResponse{});
    }

    Running<httplib::Server> server_;
    ost::test::TempDir dir_;
    // The client is given a pointer to these folders, so they are declared before it and destroyed
    // after it.
    const Folders folders_{{.resource = dir_ / "res", .documents = dir_.path(), .temporary = dir_ / "tmp"}};
    HttpClient client_{{.folders = &folders_}};
};

TEST_F(HttpTest, GetAndPostCarryHeadersAndBodies) {
    bool called = false;
    // This request is left running on purpose. The fetch() calls below pump the same client, so
    // its callback may run during them, which is why `called` is tested at once.
    client_.request({.url = server_.url("/hello"), .headers = {{"X-Test", "abc"}}},
                    {[&](const HttpResponse&) { called = true; }, Owner::forever()});
    EXPECT_FALSE(called) << "no answer inside the call that made the request";
    EXPECT_EQ(client_.pending(), 1u);

    const auto get = fetch({.url = server_.url("/hello"), .headers = {{"X-Test", "abc"}}});
    EXPECT_TRUE(get.ok()) << get.message;
    EXPECT_EQ(get.status, 200);
    EXPECT_EQ(get.body, "hello abc");
    // The server sent "X-Echo"; asking in lower case shows that the lookup ignores case, as HTTP
    // header names require.
    EXPECT_EQ(get.header("x-echo"), "abc");

    const auto post = fetch({.method = "POST",
                             .url = server_.url("/echo"),
                             .headers = {{"Content-Type", "application/json"}},
                             .body = R"({"a":1})"});
    EXPECT_EQ(post.status, 201);
    EXPECT_EQ(post.body, R"(POST:application/json:{"a":1})");

    const auto missing = fetch({.url = server_.url("/missing")});
    EXPECT_TRUE(missing.ok()) << "a plain request reports the status, not a failure";
    EXPECT_EQ(missing.status, 404);
}

TEST_F(HttpTest, FailuresAreResultsNotSilence) {
    // The route answers after 800 ms, so a limit of 150 ms is sure to pass first.
    const auto timedOut = fetch({.url = server_.url("/slow"), .timeoutMs = 150});
    EXPECT_EQ(timedOut.error, HttpError::Timeout);

    for (const char* path : {"/big", "/bigchunked"}) {
        SCOPED_TRACE(path);
        const auto capped = fetch({.url = server_.url(path), .maxBytes = 1000});
        EXPECT_EQ(capped.error, HttpError::TooLarge);
        // A body of exactly maxBytes is allowed: 100000 bytes pass under a limit of 100000, so the
        // limit is the largest size accepted and not the first one refused.
        EXPECT_TRUE(fetch({.url = server_.url(path), .maxBytes = 100000}).ok());
    }

    const int closedPort = closedLoopbackPort();
    EXPECT_EQ(fetch({.url = "http://127.0.0.1:" + std::to_string(closedPort) + "/"}).error, HttpError::Network);
    EXPECT_EQ(fetch({.url = "ftp://127.0.0.1/x"}).error, HttpError::BadRequest);
    // The line break inside the value would otherwise start a second header of its own, so the
    // request must be refused before anything is sent.
    EXPECT_EQ(fetch({.url = server_.url("/hello"), .headers = {{"X-Bad", "a\r\nInjected: 1"}}}).error,
              HttpError::BadRequest);
}

TEST_F(HttpTest, CancelledAndOwnerlessRequestsNeverCallBack) {
    int calls = 0;
    const Token cancelled =
        client_.request({.url = server_.url("/slow")}, {[&](const HttpResponse&) { ++calls; }, Owner::forever()});
    auto owner = std::make_unique<Lifetime>();
    client_.request({.url = server_.url("/slow")},
                    Callback<const HttpResponse&>([&](const HttpResponse&) { ++calls; }, owner->owner()));
    // One pump lets both requests get going, so what is ended below is work under way and not just
    // an entry in a queue.
    client_.pump();
    client_.cancel(cancelled);
    owner.reset();
    // Both ways of ending count at once, without another pump: cancelling by token and destroying
    // the owner.
    EXPECT_EQ(client_.pending(), 0u);
    // The server answers after 800 ms, so 1000 ms is long enough for a late answer to show itself.
    pumpFor([&] { client_.pump(); }, 1000ms);
    EXPECT_EQ(calls, 0);
}

// Both requests belong to the same view, and the first answer ends it while its own callback is
// still running. The client must survive its requests being dropped in the middle of a pump, and
// the slow one must not call back, so one call is counted.
TEST_F(HttpTest, ACallbackMayEndTheOwnerOfOtherRequests) {
    Lifetime view;
    int calls = 0;
    client_.request({.url = server_.url("/hello")}, Callback<const HttpResponse&>(
                                                        [&](const HttpResponse&) {
                                                            ++calls;
                                                            view.end();
                                                        },
                                                        view.owner()));
    client_.request({.url = server_.url("/slow")},
                    Callback<const HttpResponse&>([&](const HttpResponse&) { ++calls; }, view.owner()));
    EXPECT_TRUE(pumpUntil([&] { client_.pump(); }, [&] { return client_.pending() == 0; }));
    pumpFor([&] { client_.pump(); }, 100ms);
    EXPECT_EQ(calls, 1);
}

// The same situation reached through the display tree: removing the dialog takes its child view
// along, and with it the owner that both requests hang on, while a callback of that owner is
// running.
TEST_F(HttpTest, ARequestCallbackMayRemoveTheParentOfItsOwnView) {
    Stage stage;
    auto dialog = create<Group>(stage);
    auto view = create<Group>(dialog);
    int calls = 0;
    client_.request({.url = server_.url("/hello")}, Callback<const HttpResponse&>(
                                                        [&](const HttpResponse&) {
                                                            ++calls;
                                                            dialog.remove();
                                                        },
                                                        view->owner()));
    client_.request({.url = server_.url("/slow")},
                    Callback<const HttpResponse&>([&](const HttpResponse&) { ++calls; }, view->owner()));
    EXPECT_TRUE(pumpUntil([&] { client_.pump(); }, [&] { return client_.pending() == 0; }));
    // The end of the frame comes before the check that the view is gone; pumping on afterwards
    // would reveal a callback that still reached for it.
    stage.endFrame();
    pumpFor([&] { client_.pump(); }, 100ms);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(view.exists());
}

TEST_F(HttpTest, ProgressReachesTheTotal) {
    // Each report overwrites the one before, so what is left at the end is the last. It has to
    // show all 100000 bytes as received, not stop at some earlier chunk.
    HttpProgress last;
    bool done = false;
    client_.request({.url = server_.url("/big")}, {[&](const HttpResponse&) { done = true; }, Owner::forever()},
                    {[&](const HttpProgress& p) { last = p; }, Owner::forever()});
    EXPECT_TRUE(pumpUntil([&] { client_.pump(); }, [&] { return done; }));
    EXPECT_EQ(last.received, 100000);
    EXPECT_EQ(last.total, 100000);
}

TEST_F(HttpTest, DownloadsLandWholeOrNotAtAll) {
    const ost::test::TempDir& dir = dir_;
    // The temporary directory has no "pic" folder yet, so the download has to create it.
    const auto ok = fetch({.url = server_.url("/big"), .saveTo = HttpSaveTo{"pic/big.bin"}});
    EXPECT_TRUE(ok.ok()) << ok.message;
    EXPECT_EQ(fs::file_size(dir / "pic/big.bin"), 100000u);
    // A body saved to a file is not kept in memory as well.
    EXPECT_TRUE(ok.body.empty());

    for (const char* path : {"/missing", "/slow"}) {
        SCOPED_TRACE(path);
        const auto failed = fetch({.url = server_.url(path), .timeoutMs = 200, .saveTo = HttpSaveTo{"pic/other.bin"}});
        EXPECT_FALSE(failed.ok());
        // A 404 is a failure here, although the same route counts as ok for a plain request: an
        // error page must not be stored as if it were the wanted file.
        EXPECT_EQ(failed.error, std::string(path) == "/missing" ? HttpError::Status : HttpError::Timeout);
    }
    // The target is the file that was downloaded above. With a limit of 10 bytes the transfer
    // breaks off, which shows that the old content is not touched before the new one is complete.
    const auto capped = fetch({.url = server_.url("/big"), .maxBytes = 10, .saveTo = HttpSaveTo{"pic/big.bin"}});
    EXPECT_EQ(capped.error, HttpError::TooLarge);
    EXPECT_EQ(fs::file_size(dir / "pic/big.bin"), 100000u) << "a failed download keeps the old file";
    // Neither the failed target nor any temporary file is left behind.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir / "pic")) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"big.bin"});

    const Token cancelled =
        client_.request({.url = server_.url("/slow"), .saveTo = HttpSaveTo{"pic/late.bin"}},
                        {[](const HttpResponse&) { ADD_FAILURE() << "cancelled"; }, Owner::forever()});
    client_.pump();
    client_.cancel(cancelled);
    // One entry means that only big.bin is there: the cancelled download has left neither its
    // target nor a partial file, and that already holds without a further pump.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "pic"), fs::directory_iterator()), 1);

    // Four targets that are refused: a path that climbs out of the folder, an absolute one, an
    // empty one, and one in the resource folder, which downloads may not write to.
    for (const HttpSaveTo& refused : {HttpSaveTo{"../escaped.bin"}, HttpSaveTo{"/abs.bin"}, HttpSaveTo{""},
                                      HttpSaveTo{"pic/r.bin", BaseDir::Resource}}) {
        SCOPED_TRACE(refused.path);
        EXPECT_EQ(fetch({.url = server_.url("/big"), .saveTo = refused}).error, HttpError::File);
    }
    // The documents folder is the temporary directory itself, so the climbing path would have
    // ended up right beside it.
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "escaped.bin"));
}

TEST(HttpsTest, AnUntrustedCertificateIsRefused) {
    ost::test::TempDir dir;
    ost::test::SelfSigned cert(dir);
    Running<httplib::SSLServer> server(cert.certFile.c_str(), cert.keyFile.c_str());
    ASSERT_TRUE(server->is_valid());
    addRoutes(*server);

    // A client takes its options when it is made, so each attempt gets a client of its own and
    // nothing carries over from the refused one.
    auto fetchWith = [&](HttpOptions options) {
        HttpClient client(std::move(options));
        std::optional<HttpResponse> got;
        client.request({.url = server.url("/hello", "https")},
                       {[&](const HttpResponse& r) { got = r; }, Owner::forever()});
        EXPECT_TRUE(pumpUntil([&] { client.pump(); }, [&] { return got.has_value(); }));
        return got.value_or(HttpResponse{});
    };
    const auto refused = fetchWith({});
    EXPECT_EQ(refused.error, HttpError::Certificate) << refused.message;
    EXPECT_TRUE(refused.body.empty());
    // Trusting that very certificate makes the same request go through, so the refusal was the verification's.
    const auto trusted = fetchWith({.caFile = cert.certFile.string()});
    EXPECT_TRUE(trusted.ok()) << trusted.message;
    // No X-Test header was sent, so nothing follows the greeting.
    EXPECT_EQ(trusted.body, "hello ");
}

/// A TCP server that echoes what it receives until the client sends "bye", then closes.
class EchoServer {
public:
    EchoServer() {
        // The socket is bound and listening before the thread starts, so a client may connect as
        // soon as the constructor is done, even if accept() has not been reached.
        listener_ = bindLoopback(port_);
        ::listen(listener_, 4);
        thread_ = std::thread([this] { serve(); });
    }
    // Shutting the listener down wakes a thread still waiting in accept(). It does not end a
    // connection already accepted: there the thread leaves recv() only when the client closes or
    // sends "bye", so a test has to see to that before the join. The socket is closed last, when
    // the thread no longer uses it.
    ~EchoServer() {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    int port() const { return port_; }

private:
    void serve() {
        // One connection is served in the object's whole life; a further client can be taken into
        // the listen queue but gets no echo.
        const int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) return;
        char buffer[4096];
        for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) {
            // The echo goes out before the check, so the client receives its "bye" back ahead of
            // the close. MSG_NOSIGNAL turns writing to a closed connection into an error code; the
            // default signal would end the whole test program.
            const std::string_view got(buffer, std::size_t(n));
            ::send(fd, buffer, std::size_t(n), MSG_NOSIGNAL);
            if (got.ends_with("bye")) break;
        }
        ::close(fd);
    }
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// Linux lists each thread of the process as an entry in this directory. If it can't be read, the
// iterator equals the end and the count is 0.
std::size_t threadsOfThisProcess() {
    std::error_code ec;
    return std::size_t(std::distance(std::filesystem::directory_iterator("/proc/self/task", ec), {}));
}

/// Held by a test that looks a name up: the resolver's thread ends on its own about a second after its last lookup,
/// and the leak checker at the test program's exit must not run while it ends. Waits until the process is back to
/// the threads it had when this was made.
class ResolverThreadsEnd {
public:
    ResolverThreadsEnd() : threads_(threadsOfThisProcess()) {}
    ResolverThreadsEnd(const ResolverThreadsEnd&) = delete;
    ResolverThreadsEnd& operator=(const ResolverThreadsEnd&) = delete;
    // Fewer threads than at the start are fine too, so the test is "more than" and not "different
    // from". The deadline of 10 seconds keeps a thread that stays for another reason from hanging
    // the program.
    ~ResolverThreadsEnd() {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (threadsOfThisProcess() > threads_ && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(20ms);
    }

private:
    std::size_t threads_;
};

TEST(TcpTest, EchoesThroughANamedHostAndReportsTheClose) {
    // Declared first so that it is destroyed last: by then the server has joined its thread, and
    // only the resolver's is left to wait for.
    const ResolverThreadsEnd resolverEnds;
    EchoServer server;
    TcpClient tcp;
    std::vector<TcpEvent::Kind> kinds;
    std::string received;
    const Token c = tcp.connect("localhost", server.port(),
                                {[&](const TcpEvent& e) {
                                     kinds.push_back(e.kind);
                                     // TCP keeps no message borders, so the echo may arrive in
                                     // pieces; the test compares the joined text and not single
                                     // events.
                                     received += e.data;
                                 },
                                 Owner::forever()});
    EXPECT_TRUE(kinds.empty());
    EXPECT_TRUE(tcp.send(c, "hello "));  // queued until connected
    EXPECT_TRUE(pumpUntil([&] { tcp.pump(); }, [&] { return received == "hello "; }));
    EXPECT_TRUE(tcp.send(c, "bye"));
    EXPECT_TRUE(
        pumpUntil([&] { tcp.pump(); }, [&] { return !kinds.empty() && kinds.back() == TcpEvent::Kind::Closed; }));
    EXPECT_EQ(received, "hello bye");
    EXPECT_EQ(kinds.front(), TcpEvent::Kind::Connected);
    EXPECT_EQ(tcp.open(), 0u);
    // After the close the token no longer names a connection, and sending on it reports false.
    EXPECT_FALSE(tcp.send(c, "late"));
}

// A resolver thread left running ends on its own a second later, possibly while the program is ending.
TEST(TcpTest, ALiteralAddressConnectsWithoutAResolverThread) {
    EchoServer server;
    TcpClient tcp;
    bool connected = false;
    // Counted after the server has started, so its thread is part of the figure and a thread added
    // by the client would push the count above it.
    const std::size_t before = threadsOfThisProcess();
    tcp.connect(
        "127.0.0.1", server.port(),
        {[&](const TcpEvent& e) { connected = connected || e.kind == TcpEvent::Kind::Connected; }, Owner::forever()});
    EXPECT_TRUE(pumpUntil([&] { tcp.pump(); }, [&] { return connected; }));
    EXPECT_LE(threadsOfThisProcess(), before);
}

TEST(TcpTest, RefusedLookupFailedAndClosedConnections) {
    const ResolverThreadsEnd resolverEnds;
    TcpClient tcp;
    const int closedPort = closedLoopbackPort();
    std::vector<std::string> failures;
    // Only failures are noted, and their number is compared, not their order: the refused port,
    // the unknown name and the invalid port 0 may report in any sequence.
    auto record = [&](const TcpEvent& e) {
        if (e.kind == TcpEvent::Kind::Failed) failures.push_back(e.message);
    };
    tcp.connect("127.0.0.1", closedPort, {record, Owner::forever()});
    tcp.connect("no-such-host.invalid", 80, {record, Owner::forever()});
    tcp.connect("127.0.0.1", 0, {record, Owner::forever()});
    // Looking up a name can take longer than a loopback connection, hence 10 seconds instead of
    // the usual 5.
    EXPECT_TRUE(pumpUntil([&] { tcp.pump(); }, [&] { return failures.size() == 3; }, 10s));

    EchoServer server;
    int events = 0;
    const Token closed =
        tcp.connect("127.0.0.1", server.port(), {[&](const TcpEvent&) { ++events; }, Owner::forever()});
    Lifetime owner;
    tcp.connect("127.0.0.1", server.port(),
                Callback<const TcpEvent&>([&](const TcpEvent&) { ++events; }, owner.owner()));
    // There is no pump between connecting and closing, so not even a Connected event may be
    // delivered, whether the connection ends by its token or through its owner.
    tcp.close(closed);
    owner.end();
    pumpFor([&] { tcp.pump(); }, 100ms);
    EXPECT_EQ(events, 0);
    // The server is declared after the client here and so is destroyed first; its join needs these
    // connections to be closed already.
    EXPECT_EQ(tcp.open(), 0u);
}

}  // namespace
}  // namespace ost::platform
