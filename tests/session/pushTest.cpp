// The push connection's framing and polling, and the channel's heartbeats, reconnects and messages.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "netFixture.hpp"
#include "session/net/pushConnection.hpp"
#include "session/net/pushMod.hpp"

namespace ost::session::test {
namespace {

using Kind = platform::TcpEvent::Kind;

platform::TcpEvent received(std::string bytes) { return {.kind = Kind::Received, .data = std::move(bytes)}; }

// Wraps `info` as JSON text inside the envelope. Code 0 marks a good frame, and the tests pass
// another code to report a failure.
std::string message(const json::object& info, std::int64_t code = 0) {
    return dumpJson(json::object{{"code", code}, {"info", dumpJson(info)}});
}

/// Splits framed bytes back into payloads.
std::vector<std::string> payloads(std::string bytes) {
    std::vector<std::string> out;
    while (bytes.size() >= 4) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
        // Read as unsigned bytes, because a plain char of 0x80 or more may be negative and would
        // spoil the sum. The length does not include its own four bytes.
        const std::size_t n = std::size_t(b[0]) << 24 | std::size_t(b[1]) << 16 | std::size_t(b[2]) << 8 | b[3];
        out.push_back(bytes.substr(4, n));
        bytes.erase(0, 4 + n);
    }
    return out;
}

struct PushTest : NetFixture {
    std::vector<std::string> events;
    PushTest() {
        // The verification sends both values, so they are set before the channel starts. The rid
        // also decides which messages count as the player's own.
        client->runtime().jwt = "tok";
        client->runtime().rid = 77;
        listen();
    }
    void listen() {
        client->events().addEventListener<PushChatEvent>(
            "pushChat", [this](PushChatEvent& e) { events.push_back("pushChat " + dumpJson(e.info.MsgData)); },
            Owner::forever());
        client->events().addEventListener<PushEvent>(
            "push3", [this](PushEvent& e) { events.push_back("push3 " + dumpJson(e.data)); }, Owner::forever());
        client->events().addEventListener(
            "pushConnectErr", [this] { events.push_back("pushConnectErr"); }, Owner::forever());
    }
    PushMod& push() { return client->mod<PushMod>(); }
    /// Starts the channel and lets the verification go out.
    void verified() {
        push().init();
        // The verification waits 4 s after the connection starts; 4.1 s is safely past that and
        // short of the first heartbeat.
        seconds(4.1);
        ASSERT_EQ(sockets.conns.size(), 1u);
    }
};

TEST(PushFrame, LengthBytesAreBigEndian) {
    const auto f300 = framePayload(std::string(300, 'a'));
    // 300 is 1 * 256 + 44, so the last two bytes are 01 and 2c. The explicit length of 4 is needed
    // because the text begins with zero bytes.
    EXPECT_EQ(f300.substr(0, 4), std::string("\0\0\x01\x2c", 4));
    const auto f70000 = framePayload(std::string(70000, 'a'));
    // 70000 is 0x11170, which needs three bytes; this catches a writer that fills only the lowest
    // two.
    EXPECT_EQ(f70000.substr(0, 4), std::string("\0\x01\x11\x70", 4));
    EXPECT_EQ(f70000.size(), 70004u);
}

TEST_F(PushTest, VerifiesAfterFourSecondsWithTheSessionToken) {
    push().init();
    ASSERT_EQ(sockets.conns.size(), 1u);
    EXPECT_EQ(sockets.conns[0].host, "127.0.0.1");
    EXPECT_EQ(sockets.conns[0].port, 9000);
    seconds(3.9);
    EXPECT_TRUE(sockets.conns[0].sent.empty());
    seconds(0.2);
    const auto sent = payloads(sockets.conns[0].sent);
    ASSERT_EQ(sent.size(), 1u);
    // Compares the whole object, so an extra or missing field fails as well.
    EXPECT_EQ(parseJson(sent[0])->as_object(),
              (json::object{{"ActId", 30000}, {"Rid", 77}, {"ServerId", 3}, {"Jwt", "tok"}, {"AppId", 1024}}));
}

TEST_F(PushTest, FramesSplitAndJoinedArriveOnePerLook) {
    verified();
    // The application id is text here and a number in the other tests; both forms are accepted as
    // this client's own.
    const json::object info{{"MsgType", 3}, {"ServerId", 3}, {"AppId", "1024"}, {"MsgData", R"({"Rid":5})"}};
    const std::string one = framePayload(message(info));
    const std::string two = framePayload(message({{"ActId", 30002}}));
    // The first frame in three pieces, its last piece joined with the whole second frame.
    sockets.deliver(0, received(one.substr(0, 2)));
    // Seven frames are enough for the channel to look at its received bytes once.
    frames(7);
    sockets.deliver(0, received(one.substr(2, 10)));
    frames(7);
    EXPECT_TRUE(events.empty());
    sockets.deliver(0, received(one.substr(12) + two));
    frames(7);
    // One message raises two events: the chat event, and the event named after its type, here
    // push3.
    EXPECT_EQ(events, (std::vector<std::string>{R"(pushChat {"Rid":5})", R"(push3 {"Rid":5})"}));
    events.clear();
    frames(7);  // the second frame on the next look: a heartbeat answer raises nothing
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(push().connected());
}

TEST_F(PushTest, MessagesOfAnotherServerOrShieldedChannelsRaiseLess) {
    verified();
    rec.shield = ChatShield{.Common = 1};
    const auto deliver = [this](const json::object& info) {
        sockets.deliver(0, received(framePayload(message(info))));
        frames(7);
    };
    // Server 4 is not the client's own server 3, so the typed event is left out.
    deliver({{"MsgType", 3}, {"ServerId", 4}, {"AppId", 1024}, {"MsgData", R"({"Rid":5})"}});
    EXPECT_EQ(events, (std::vector<std::string>{R"(pushChat {"Rid":5})"})) << "another server: chat only";
    events.clear();
    deliver({{"MsgType", 1}, {"ServerId", 3}, {"AppId", 1024}, {"MsgData", R"({"Rid":5,"ext":{"Type":3}})"}});
    EXPECT_TRUE(events.empty()) << "shielded common channel";
    // Rid 77 is the player set in the fixture, so the shield does not apply.
    deliver({{"MsgType", 1}, {"ServerId", 3}, {"AppId", 1024}, {"MsgData", R"({"Rid":77,"ext":{"Type":3}})"}});
    deliver({{"MsgType", 1}, {"ServerId", 3}, {"AppId", 1024}, {"MsgData", R"({"Rid":5})"}});
    EXPECT_EQ(events.size(), 2u) << "the player's own message and one without ext pass";
}

TEST_F(PushTest, HeartbeatsEveryFiveSecondsWhileAnsweredElseEveryTwenty) {
    verified();
    // The first payload is the verification, so it is not counted as a heartbeat.
    const auto beats = [this] { return payloads(sockets.conns[0].sent).size() - 1; };
    seconds(5);
    EXPECT_EQ(beats(), 1u);
    // Answers the first heartbeat, which allows the next one after 5 s.
    sockets.deliver(0, received(framePayload(message({{"ActId", 30002}}))));
    seconds(5);
    EXPECT_EQ(beats(), 2u);
    // Counted from the end of `verified`, the second beat went out at 10 s and has no answer. The
    // ticks at 15, 20 and 25 s are skipped, and the one at 30 s sends, 20 s after the last beat.
    seconds(15);
    EXPECT_EQ(beats(), 2u) << "no answer: ticks are missed";
    seconds(5);
    EXPECT_EQ(beats(), 3u) << "the fourth missed tick forces one";
}

TEST_F(PushTest, FiveFailedConnectionsGiveUpOnce) {
    sockets.conns.reserve(8);
    push().init();
    for (int attempt = 0; attempt < 5; ++attempt) {
        ASSERT_EQ(sockets.conns.size(), std::size_t(attempt + 1));
        sockets.deliver(std::size_t(attempt), {.kind = Kind::Failed, .message = "refused"});
        seconds(4.1);  // the verification send finds the failure
        seconds(5);    // the reconnect delay
    }
    // Five failures raise a single event, at the moment the channel gives up.
    EXPECT_EQ(events, (std::vector<std::string>{"pushConnectErr"}));
    EXPECT_TRUE(push().isPushConnectErr());
    seconds(20);
    EXPECT_EQ(sockets.conns.size(), 5u) << "no sixth attempt";
    EXPECT_EQ(sockets.openCount(), 0u);
}

TEST_F(PushTest, FailureFramesCloseFirstAndCountUntilAGoodFrame) {
    verified();
    for (int i = 1; i <= 4; ++i) {
        const std::size_t last = sockets.conns.size() - 1;
        // Any code other than 0 serves here; the frame itself is well formed, so the code alone
        // makes it a failure.
        sockets.deliver(last, received(framePayload(message({}, 12004))));
        frames(7);
        EXPECT_EQ(push().failures(), i);
        EXPECT_EQ(sockets.openCount(), 0u) << "closed before the reconnect";
        // First the 5 s until the reconnect, then the 4 s until the verification, so the next
        // round finds a working connection. Four rounds stay one short of the five at which the
        // channel gives up.
        seconds(5);
        seconds(4.1);
    }
    const std::size_t last = sockets.conns.size() - 1;
    sockets.deliver(last, received(framePayload(message({{"ActId", 30000}}))));
    frames(7);
    EXPECT_EQ(push().failures(), 0);
    sockets.deliver(last, received(framePayload("not json")));
    frames(7);
    // If the good frame had not reset the count, this would be the fifth failure, and the give-up
    // event would appear in `events`.
    EXPECT_EQ(push().failures(), 1) << "after a good frame the count starts again";
    EXPECT_TRUE(events.empty());
}

TEST_F(PushTest, AnOversizedLengthOrAStalledFrameEndsTheConnection) {
    verified();
    // The length is 0x00100001, or 1048577, one more than 1 MiB. No payload follows, so the length
    // alone must end the connection.
    sockets.deliver(0, received(std::string("\x00\x10\x00\x01", 4)));  // just over 1 MiB
    frames(7);
    EXPECT_EQ(push().failures(), 1);
    EXPECT_FALSE(push().connected());

    seconds(5);
    seconds(4.1);
    ASSERT_EQ(sockets.conns.size(), 2u);
    // Six bytes are the whole length field and 2 of the 10 payload bytes, so the frame stays
    // incomplete.
    sockets.deliver(1, received(framePayload("{\"code\":0}").substr(0, 6)));
    seconds(3.9);
    EXPECT_TRUE(push().connected());
    // Together 4.4 s since the piece arrived, which crosses the 4 s limit.
    seconds(0.5);
    EXPECT_FALSE(push().connected()) << "a frame incomplete for 4 s";
    // No good frame came in between, so this adds to the failure of the oversized length.
    EXPECT_EQ(push().failures(), 2);
}

TEST_F(PushTest, AServerWithoutPushHostSendsChatToPolling) {
    // With no address from the hook, the channel gives up at once and without a connection
    // attempt.
    rec.push.reset();
    push().init();
    EXPECT_TRUE(sockets.conns.empty());
    EXPECT_TRUE(push().isPushConnectErr());
    EXPECT_EQ(events, (std::vector<std::string>{"pushConnectErr"}));
}

TEST_F(PushTest, CleanStopsAReconnectThatWaits) {
    verified();
    sockets.deliver(0, {.kind = Kind::Closed});
    frames(7);
    EXPECT_EQ(push().failures(), 1);
    // Called within the 5 s before the reconnect. The 10 s that follow would be long enough for it
    // to happen.
    push().clean();
    seconds(10);
    EXPECT_EQ(sockets.conns.size(), 1u);
}

TEST_F(PushTest, CloseDuringTheFirstSecondsCancelsTheVerification) {
    push().init();
    // Comes before the 4 s are over, so the delayed verification must not go out any more.
    push().cleanEvents();
    seconds(5);
    EXPECT_TRUE(sockets.conns[0].sent.empty());
    EXPECT_TRUE(events.empty());
}

/// A real TCP server on a loopback port that sends what the test gives it.
class FrameServer {
public:
    FrameServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        // The port stays 0 from the zeroed structure, so the system picks a free one;
        // `getsockname` then reads which. Test runs in parallel thus do not compete for a fixed
        // port.
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 1);
    }
    ~FrameServer() {
        // The peer is still -1 if no connection was accepted.
        if (peer_ >= 0) ::close(peer_);
        ::close(fd_);
    }
    int port() const { return port_; }
    // Blocks until a client connects, which is why the test runs it on a thread of its own.
    void accept() { peer_ = ::accept(fd_, nullptr, nullptr); }
    // MSG_NOSIGNAL turns a write to a closed peer into an error result; otherwise the signal would
    // end the whole test program.
    void write(std::string_view bytes) { (void)!::send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

private:
    int fd_ = -1;
    int peer_ = -1;
    int port_ = 0;
};

TEST_F(PushTest, OverARealSocket) {
    platform::TcpClient tcp;
    TcpSockets real(tcp);
    NetServices realServices{http, real, zone, rec.make()};
    // Replaces the fake sockets, and has to come before `push()` is first called, so that the
    // channel starts with the real ones.
    client->provide(realServices);
    FrameServer server;
    rec.push = PushAddress{"127.0.0.1", server.port()};
    push().init();
    std::thread accepter([&server] { server.accept(); });
    const auto step = [&](int n) {
        for (int i = 0; i < n; ++i) {
            tcp.pump();
            frames(1);
            // Gives the system a moment to move bytes between the two ends, since frame time here
            // passes without real time.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    };
    // 250 frames are about 4.17 s of frame time, but only some 50 ms of sleeping.
    step(250);  // past the verification
    // The other thread sets `peer_`, so it must be joined before the server writes.
    accepter.join();
    const std::string a = framePayload(message({{"MsgType", 3}, {"ServerId", 3}, {"AppId", 1024}, {"MsgData", "{}"}}));
    // Three of the four length bytes, so even the length is split across two reads.
    server.write(a.substr(0, 3));
    step(10);
    // The rest of the first frame arrives together with a complete second one; the 30 frames allow
    // several looks, and each takes one frame.
    server.write(a.substr(3) + a);
    step(30);
    EXPECT_EQ(std::count(events.begin(), events.end(), "push3 {}"), 2);
    EXPECT_TRUE(push().connected());
    client.reset();  // before the sockets it was lent
}

}  // namespace
}  // namespace ost::session::test
