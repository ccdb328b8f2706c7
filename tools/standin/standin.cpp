/*
 * Runs the gateway behind a loopback HTTP or HTTPS server on a thread of its own. The constructor
 * builds the shared parts, binds the port, starts the thread and returns once the accept loop
 * runs; from then on each GET or POST goes through Impl::serve to Gateway::handle, and the answer
 * is copied back. The control, push and store calls reach the same Impl objects directly, without
 * HTTP. stop() only ends the accept loop, while wait() and the destructor join the thread.
 */
#include "standin/standin.hpp"

#include <httplib.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <thread>

#include "actionFiles.hpp"
#include "standin/game.hpp"

namespace ost::standin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

std::filesystem::path storeFile(const std::filesystem::path& dataDir) {
    // SQLite takes this special name as a database in memory, so nothing is created on disk and
    // the data ends with the connection.
    if (dataDir.empty()) return ":memory:";
    std::filesystem::create_directories(dataDir);
    return dataDir / "standin.db";
}

Registry declaredActions() {
    Registry registry;
    declareSdkServices(registry);
    declareGameServices(registry);
    actions::declareAll(registry);
    return registry;
}

std::int64_t systemNow() { return static_cast<std::int64_t>(std::time(nullptr)); }

// A dropped answer sends its headers and half its body, then closes the connection.
void answerDropped(httplib::Response& res, std::string body) {
    // Taken before the lambda moves the body away. The full size is announced, so a client can
    // tell that the answer was cut: for a body of 100 bytes it is promised 100 and gets 50.
    const std::size_t size = body.size();
    res.set_content_provider(size, "application/json",
                             [body = std::move(body)](std::size_t, std::size_t, httplib::DataSink& sink) {
                                 sink.write(body.data(), body.size() / 2);
                                 // Returning false tells httplib to give up on the answer, which
                                 // closes the connection instead of asking for the rest.
                                 return false;
                             });
}

}  // namespace

// The order of the members matters, because they are constructed in that order: push takes
// sessions, and gateway takes store, tables, control, sessions and push, so gateway has to come
// after them. Destruction runs the other way round, and gateway goes before the parts it was
// given.
struct StandIn::Impl {
    explicit Impl(const StandInOptions& options)
        : store(storeFile(options.dataDir)),
          tables(options.tablesDir),
          push(sessions),
          gateway(declaredActions(), store, tables, control, options.clock ? options.clock : systemNow,
                  GameParts{.sessions = sessions, .push = push, .contentDir = options.contentDir}) {}

    void serve(const httplib::Request& req, httplib::Response& res) {
        const HttpAnswer answer = gateway.handle({.method = req.method,
                                                  .path = req.path,
                                                  .body = req.body,
                                                  .host = req.get_header_value("Host"),
                                                  .scheme = secure ? "https" : "http",
                                                  .query = {req.params.begin(), req.params.end()},
                                                  .language = req.get_header_value("Accept-Language")});
        res.status = answer.status;
        if (answer.drop) {
            answerDropped(res, answer.body);
        } else if (!answer.body.empty()) {
            res.set_content(answer.body, answer.contentType);
        }
    }

    Store store;
    Tables tables;
    TestControl control;
    GameSessions sessions;
    PushServer push;
    Gateway gateway;
    std::unique_ptr<httplib::Server> http;
    bool secure = false;
    std::thread thread;
    // Written by the server thread and read by the constructor's wait loop on another thread,
    // hence atomic.
    std::atomic<bool> finished{false};
    int port = 0;
};

namespace {

std::unique_ptr<httplib::Server> makeServer(const StandInOptions& options) {
    // HTTPS needs both files; with either path empty the server speaks plain HTTP. The same test
    // sets Impl::secure, which chooses the scheme in url() and in the requests handed to the
    // gateway, so the two conditions must stay alike.
    if (options.certificate.empty() || options.privateKey.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.privateKey.c_str());
    if (!server->is_valid()) {
        throw std::runtime_error("cannot serve HTTPS with the certificate " + options.certificate.string() +
                                 " and the key " + options.privateKey.string());
    }
    return server;
}

}  // namespace

StandIn::StandIn(StandInOptions options) : impl_(std::make_unique<Impl>(options)) {
    const std::int64_t now = options.clock ? options.clock() : systemNow();
    // Hours may be fractional and are rounded to whole seconds: 5.5 becomes 19800 and -3.5 becomes
    // -12600. Without the option, the machine's zone is looked up for the clock's current time,
    // which may be a test's clock.
    setZoneSeconds(options.zoneHours ? std::llround(*options.zoneHours * 3600) : machineZoneSeconds(now));
    impl_->http = makeServer(options);
    impl_->secure = !options.certificate.empty() && !options.privateKey.empty();
    auto& http = *impl_->http;
    // Captures the Impl pointer, whose heap address stays fixed for as long as the server lives.
    const auto serve = [impl = impl_.get()](const httplib::Request& req, httplib::Response& res) {
        impl->serve(req, res);
    };
    http.Get(".*", serve);
    http.Post(".*", serve);
    // Both ways of binding report failure as a number below 1, which the next check turns into an
    // exception. It is thrown before the thread starts, so no running thread is left behind.
    impl_->port = options.port == 0 ? http.bind_to_any_port(kLoopback)
                                    : (http.bind_to_port(kLoopback, options.port) ? options.port : -1);
    if (impl_->port <= 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(options.port));
    impl_->thread = std::thread([impl = impl_.get()] {
        impl->http->listen_after_bind();
        // Set however the listening ended. If it fails at once, is_running() may never be seen as
        // true, and this flag is what releases the constructor's wait loop.
        impl->finished = true;
    });
    // A stop that came before the accept loop runs would be lost, so the loop is running before the caller goes on.
    while (!http.is_running() && !impl_->finished) std::this_thread::yield();
}

StandIn::~StandIn() {
    // Stopping must come before the join, which would otherwise wait for a loop that nobody ends.
    // The thread is no longer joinable if wait() has already joined it.
    stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

int StandIn::port() const { return impl_->port; }

std::string StandIn::url(std::string_view path) const {
    return (impl_->secure ? "https://" : "http://") + std::string(kLoopback) + ":" + std::to_string(impl_->port) +
           std::string(path);
}

TestControl& StandIn::control() { return impl_->control; }

int StandIn::pushPort() const { return impl_->push.port(); }

bool StandIn::pushVerified(std::int64_t roleId) { return impl_->push.verified(roleId); }

bool StandIn::waitPushVerified(std::int64_t roleId, std::chrono::milliseconds limit) {
    return impl_->push.waitVerified(roleId, limit);
}

std::string StandIn::runControl(const std::string& body) { return gateway().runControl(body).body; }

Gateway& StandIn::gateway() { return impl_->gateway; }

std::optional<std::int64_t> StandIn::uidOfToken(const std::string& token) {
    return withStore([&](Store& store) { return store.uidOfToken(token); });
}

void StandIn::wait() {
    if (impl_->thread.joinable()) impl_->thread.join();
}

void StandIn::stop() { impl_->http->stop(); }

std::filesystem::path defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A variable that is set but empty counts as unset. With XDG_DATA_HOME unset and HOME=/home/u
    // the result is /home/u/.local/share/ostravel-standin; with neither, it lies under the
    // system's temporary folder.
    std::filesystem::path base = xdg && *xdg     ? std::filesystem::path(xdg)
                                 : home && *home ? std::filesystem::path(home) / ".local" / "share"
                                                 : std::filesystem::temp_directory_path();
    return base / "ostravel-standin";
}

}  // namespace ost::standin
