// The release build's wire against a real HTTP server on a loopback port: enciphered requests, enciphered and packed
// answers, and answers that are garbage or too large.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "base/codings.hpp"
#include "base/rc4.hpp"
#include "netFixture.hpp"
#include "session/net/dataNetMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/net/netSendMod.hpp"
#include "support/self_signed.hpp"

namespace ost::session::test {
namespace {

// Sends actions through the client's network modules to a real server in the same process and
// checks what comes back. GameServer opens the request envelope, notes what the tests ask about
// and picks its answer by ActId. WireTest points a client with BUILDVER set at that server, and
// until() drives frames and transfers on the test's thread while the server works on its own. Both
// ends must hold this key: useServer() puts it into the runtime's SK, and the server uses it
// directly.
constexpr const char* kKey = "session-key";

/// A game server that deciphers each request and answers by its action id, over HTTP or, with a certificate, HTTPS.
template <class Server = httplib::Server>
class GameServer {
public:
    // Passes its arguments on to the server type: none for plain HTTP, the certificate and key
    // paths for HTTPS.
    template <class... A>
    explicit GameServer(A&&... args) : server_(std::forward<A>(args)...) {
        // Runs on a server thread. The noted fields are written before the answer goes out, so a
        // test reads them only after that answer has arrived.
        server_.Post("/frontend/forward", [this](const httplib::Request& req, httplib::Response& res) {
            const auto envelope = parseJson(req.body)->as_object();
            // Undoes the coding from the outside in: base64 first, then RC4, whose one operation
            // both enciphers and deciphers. The jwt lies beside the data in the envelope and is
            // not enciphered with it.
            const auto text = rc4::crypt(kKey, *crypto::base64Decode(envelope.at("data").as_string()));
            const auto request = parseJson(text)->as_object();
            lastJwt = envelope.at("jwt").as_string().c_str();
            lastClientId = req.get_header_value("X-Client-ID");
            tokenInside = request.contains("Token");
            res.set_content(answerFor(request.at("ActId").to_number<std::int64_t>()), "application/json");
        });
        // Binding comes before the thread starts, so that url() has a port to name. The system
        // picks a free one, which keeps parallel runs apart.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The wait that follows keeps the constructor from returning before the server listens.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~GameServer() {
        // Must come before the join: it makes listen_after_bind return, and without it the join
        // would wait for ever.
        server_.stop();
        thread_.join();
    }
    std::string url(std::string_view scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + "/";
    }

    std::string lastJwt, lastClientId;
    bool tokenInside = false;

private:
    static std::string answerFor(std::int64_t id) {
        if (id == 12001) return "garbage, not JSON";
        // 100 bytes over the limit, so the size is what the client meets first. It leads to a
        // retry, unlike the short garbage above.
        if (id == 12002) return std::string(kMaxAnswerBytes + 100, 'x');
        const std::string inner = R"({"Code":0,"Sess":"s-9","Data":{"Gold":12}})";
        // Packed first, then enciphered, since enciphered bytes hardly compress. Base64 comes last
        // because raw bytes do not fit into a JSON string.
        const auto data = crypto::base64Encode(rc4::crypt(kKey, crypto::gzipCompress(inner)));
        return dumpJson(json::object{{"stat", 1}, {"data", data}});
    }
    Server server_;
    std::thread thread_;
    int port_ = 0;
};

struct WireTest : NetFixture {
    GameServer<> server;
    // The requester is built on this client and the services on the requester, so the three must
    // stay in this order.
    platform::HttpClient httpClient;
    HttpRequester real{httpClient};
    NetServices realServices{real, sockets, zone, rec.make()};

    WireTest() { useServer(server.url()); }
    // remake() gives a new client, so the services, the key and the jwt have to be set after it,
    // at each call.
    void useServer(const std::string& url) {
        auto settings = devSettings();
        settings.BUILDVER = true;
        settings.hosts.gameServer = url;
        remake(settings);
        client->provide(realServices);
        client->runtime().SK = kKey;
        client->runtime().jwt = "tok";
    }
    /// Steps frames and the HTTP client until `done` holds, for at most a few seconds of real time.
    bool until(const std::function<bool()>& done) { return until(httpClient, done); }
    // Takes the client to pump as an argument, because a request moves on only when its own client
    // is pumped, and the HTTPS test has one of its own.
    bool until(platform::HttpClient& http, const std::function<bool()>& done) {
        // Measured in real time, as the game clock does not move during a request and could not
        // end the wait.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            http.pump();
            // Game time stands still while a request is under way, so that no timeout overtakes a slow answer.
            if (http.pending() == 0) frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

TEST_F(WireTest, EncipheredRoundTrip) {
    json::value got;
    client->mod<NetProtocol>().action(12000, {}, {[&got](const json::value& v) { got = v; }, life.owner()});
    ASSERT_TRUE(until([&] { return !got.is_null(); }));
    EXPECT_EQ(got.at("Gold"), 12);
    EXPECT_EQ(server.lastJwt, "tok");
    EXPECT_EQ(server.lastClientId, "client-1");
    EXPECT_FALSE(server.tokenInside);
    // Sess stands beside Data in the inner answer. The callback receives Data alone, while the
    // session value goes to the runtime.
    EXPECT_EQ(client->runtime().Sess, "s-9");
}

TEST_F(WireTest, OverHttpsWithATrustedTestCertificate) {
    ost::test::SelfSigned cert(dir);
    GameServer<httplib::SSLServer> secure(cert.certFile.c_str(), cert.keyFile.c_str());
    // A self-signed certificate is not in the system's store, so this client is given the
    // certificate itself as its authority.
    platform::HttpClient trusting({.caFile = cert.certFile.string()});
    HttpRequester requester(trusting);
    NetServices secureServices{requester, sockets, zone, rec.make()};
    useServer(secure.url("https"));
    // Has to follow useServer(), which provides the plain services to the new client. These take
    // their place.
    client->provide(secureServices);
    json::value got;
    client->mod<NetProtocol>().action(12000, {}, {[&got](const json::value& v) { got = v; }, life.owner()});
    ASSERT_TRUE(until(trusting, [&] { return !got.is_null(); }));
    EXPECT_EQ(got.at("Gold"), 12);
    EXPECT_EQ(secure.lastClientId, "client-1");
}

TEST_F(WireTest, GarbageEndsQuietlyAndAnOversizedAnswerIsRetried) {
    int answers = 0;
    client->mod<NetProtocol>().action(12001, {}, {[&answers](const json::value&) { ++answers; }, life.owner()});
    // The callback is not run for garbage, so the end of the loading display is the sign to wait
    // for.
    ASSERT_TRUE(until([&] { return rec.saw("removeLoading 12001"); }));
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(rec.saw("netErrorBox 1 "));

    client->mod<NetProtocol>().action(12002, {}, {[&answers](const json::value&) { ++answers; }, life.owner()});
    // Two failures mean that the quiet resend has failed as well, which is when the retry box
    // opens.
    ASSERT_TRUE(until([&] { return client->mod<DataNetMod>().failureCount() >= 2; }));
    EXPECT_TRUE(rec.saw("removeLoading 12002 keep")) << "the first failure resends quietly";
    EXPECT_TRUE(rec.saw("netErrorBox 1 ")) << "the second opens the retry box";
    EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace ost::session::test
