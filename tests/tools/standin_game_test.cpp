// The stand-in's game server over real loopback: the key exchange with the user centre's token, the enciphered
// forward road and its development form, the token refresh, the login record, founding a role, the push port, the
// distribution actions, content files and the faults that tests inject into game actions.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <regex>
#include <set>

#include "base/codings.hpp"
#include "base/rc4.hpp"
#include "frame/dictionaries.hpp"
#include "frame/tools/dateFormats.hpp"
#include "frame/tools/timeUtils.hpp"
#include "platform/crypto/crypto.hpp"
#include "standin/game.hpp"
#include "standin/push.hpp"
#include "standin/standin.hpp"
#include "support/self_signed.hpp"
#include "support/temp_dir.hpp"

namespace ost::test {
namespace {

using standin::Fault;
using standin::FaultKind;
using standin::StandIn;

// The application id of every session request; a push answer repeats it in its info. distribute()
// puts 1024 on its envelope instead, so the two must not be merged into one constant.
constexpr std::int64_t kAppId = 1020;
// The server that sessions open by default, "S2" in the server list. The list also holds a server
// 1, which the push test uses as an existing but wrong server id.
constexpr std::int64_t kServer = 2;

// A missing key gives the fallback. The default of -1 matters because 0 means success in a "Code":
// an answer that could not be read becomes an empty object, reads as -1 here and fails a check for
// 0 instead of passing it.
std::int64_t number(const json::object& object, std::string_view key, std::int64_t fallback = -1) {
    std::int64_t out = fallback;
    if (const auto* v = object.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

// A missing key gives an empty text. Passed on to parseObject() that becomes an empty object, so a
// chain through the nested JSON texts of an answer runs to its end and shows the failure in the
// last number or text compared.
std::string text(const json::object& object, std::string_view key) {
    std::string out;
    if (const auto* v = object.if_contains(key)) jsondetail::readString(*v, out);
    return out;
}

// Gives a copy, and an empty object when the key is missing or holds another type. The copy lets
// calls be nested on temporaries, as in objectAt(objectAt(...)); a change to the result does not
// reach the object it came from.
json::object objectAt(const json::object& object, std::string_view key) {
    const auto* v = object.if_contains(key);
    return v && v->is_object() ? v->get_object() : json::object{};
}

// A body that is not JSON, or is JSON but not an object, counts as an empty object. A failed
// request has an empty body and takes the same way, which is why the tests can read `stat` from
// any answer and get -1.
json::object parseObject(std::string_view body) {
    auto parsed = parseJson(body);
    return parsed && parsed->is_object() ? parsed->get_object() : json::object{};
}

struct Http {
    int status = 0;  ///< 0 when the request failed on the network
    std::string body;
};

/// What the client holds of one game session.
struct Session {
    // The account's number from the user centre. It travels only as `user_id` in the key exchange,
    // where the token beside it must belong to the same account.
    std::int64_t uid = 0;
    // Proves the account in the key exchange only; later requests carry `jwt`.
    std::string userToken;
    // The session token that the exchange gives. A refresh replaces it while `key` and `sess` stay
    // valid.
    std::string jwt;
    // The public key sent in the exchange, in base64, or the word "test" for the development form.
    // A token refresh must repeat it exactly, so it is kept after the exchange.
    std::string clientKey;
    // The 64 hex digits of the SHA-256 of the shared secret. The digits themselves are the RC4
    // key, as text, and not the 32 bytes they stand for.
    std::string key;  ///< empty in the development form
    // The `Sess` of the last answer with code 0. act() sends it back with each later request, and
    // sends none while it is empty.
    std::string sess;
    std::int64_t serverId = kServer;
};

/// A forward answer: the outer envelope and the deciphered inner answer.
struct Reply {
    // The three layers of one answer in the order they are opened: the HTTP result, the envelope
    // with its `stat`, and the inner answer with its `Code`. A test can tell by the layer whether
    // the transport, the session or the action refused.
    Http http;
    json::object outer;
    json::object body;
    // Returns a copy, and an empty object when the answer has no `Data`. Code that walks an array
    // inside it must first keep the copy in a variable.
    json::object data() const { return objectAt(body, "Data"); }
};

// Each test gets a server of its own on a loopback port, over an empty temporary folder and a
// clock that moves only when the test moves it. A session grows in steps: account() gives the user
// token, keyExchange() the session token and key, and act() with 10000 logs in and makes the role.
// loggedOut() stops before the login, loggedIn() after it.
class StandInGameTest : public testing::Test {
protected:
    StandInGameTest() : server_(std::make_unique<StandIn>(options())) {}

    // Built anew for each start of the server. The data folder is the same each time, so a
    // restarted server finds the accounts and roles of the one before it, while a certificate set
    // in between takes effect.
    standin::StandInOptions options() {
        // The clock is a call and not a value: it reads `now_` each time the server asks, so
        // adding to `now_` moves the time of a running server. It captures the fixture, which
        // therefore has to outlive the server.
        return {.dataDir = dir_.path(),
                .contentDir = dir_ / "content",
                .certificate = certificate_,
                .privateKey = privateKey_,
                .clock = [this] { return now_.load(); }};
    }

    /// A client of the server's own address; over HTTPS it trusts only the test certificate.
    httplib::Client client() {
        // A new client for each request, from the server's present address. Nothing is left over
        // from a server that a test has replaced, whose address or scheme may have been another.
        httplib::Client client(server_->url());
        client.set_read_timeout(5, 0);
        // Without a certificate the server speaks plain HTTP and there is nothing to verify. With
        // one, the test certificate itself serves as the authority, so a wrong or missing
        // certificate shows as a request with status 0.
        if (!certificate_.empty()) {
            client.set_ca_cert_path(certificate_.c_str());
            client.enable_server_certificate_verification(true);
        }
        return client;
    }

    Http post(const std::string& path, const std::string& body) {
        auto res = client().Post(path.c_str(), body, "application/json");
        // No answer at all gives status 0 and an empty body. The test of dropped answers relies on
        // the 0, which no HTTP answer can have.
        return res ? Http{res->status, res->body} : Http{};
    }

    Http get(const std::string& path) {
        auto res = client().Get(path.c_str());
        return res ? Http{res->status, res->body} : Http{};
    }

    // Sends one test operation, named by `op`, over HTTP to the running server: it injects faults,
    // scripts answers, expires tokens, pushes messages or moves the clock. The answer is worth
    // reading where it carries a result, such as `reached` or `ok`.
    json::object control(json::object op) { return parseObject(post("/standin/control", dumpJson(op)).body); }

    /// A device account of the user centre, with its current token.
    Session account(const std::string& device) {
        // The device id stands for the account: asking again with the same id gives the same
        // account, and so the same role, even after a restart. Tests that need a second player, or
        // a role made under other settings, use another id.
        json::object data{{"ActionId", 1115}, {"SdkDeviceId", device}, {"lang", "en"}};
        const json::object envelope{
            {"version", "1.8"}, {"app_id", kAppId}, {"data", dumpJson(data)}, {"act_id", "user_center_json"}};
        // The answer is wrapped like the request: the envelope's `data` is a text that holds JSON
        // again, so it is parsed twice. Reading `Uid` from the envelope directly would find
        // nothing.
        const auto inner =
            parseObject(text(parseObject(post("/frontend/distribute", dumpJson(envelope)).body), "data"));
        return {.uid = number(inner, "Uid"), .userToken = text(inner, "Token")};
    }

    // Action 9999 is the key exchange, with the user token in the `jwt` field and the account's
    // number beside it. The other one used here, 9998, refreshes a token and carries the session's
    // own. `serverId` is a JSON value so that a test can send it as a number or as a text.
    json::object sessionBody(const std::string& act, const Session& s, const json::value& serverId) {
        json::object body{{"version", "1.8"},
                          {"c_pub", s.clientKey},
                          {"server_id", serverId},
                          {"act_id", act},
                          {"jwt", act == "9999" ? s.userToken : s.jwt},
                          {"app_id", kAppId}};
        if (act == "9999") body["user_id"] = s.uid;
        return body;
    }

    /// The key exchange; gives the outer answer and, when it succeeds, fills the session's token and key.
    json::object keyExchange(Session& s, const json::value& serverId, bool release = true) {
        // Lives only in this call. The session keeps the digest of the shared secret, so a second
        // exchange needs, and makes, a new pair.
        std::string privateKey;
        if (release) {
            auto pair = crypto::x25519Generate();
            privateKey = pair.privateKey;
            s.clientKey = crypto::base64Encode(pair.publicKey);
        } else {
            // This word in place of a key asks for the development form. `key` then stays empty,
            // and act() and readAnswer() take that as the sign to send and read plain JSON.
            s.clientKey = "test";
        }
        const auto outer = parseObject(post("/frontend/jwt_action", dumpJson(sessionBody("9999", s, serverId))).body);
        // A refused exchange leaves token, key and server id as they were, but `clientKey` has
        // been overwritten already. A test that needs a certain client key in the request posts
        // the body itself instead of coming through here.
        if (number(outer, "stat") != 1) return outer;
        const auto data = parseObject(text(outer, "data"));
        s.jwt = text(data, "jwt");
        if (release) {
            const auto peer = crypto::base64Decode(text(data, "sPub"));
            const auto secret = peer ? crypto::x25519Shared(privateKey, *peer) : std::nullopt;
            // Both sides reach the same secret from their own private and the other's public key,
            // and hash it to the session key. If the server's key cannot be used the result is
            // empty, which would turn the session to plain text; the first test asserts a length
            // of 64 for that reason.
            s.key = secret ? crypto::digestHex(crypto::Digest::Sha256, *secret) : "";
        }
        // act() names this id in the envelope and in the inner request, so the session goes on
        // with the server it asked for, also with 65535, which opens a session but allows no
        // login.
        s.serverId = fromJson<std::int64_t>(serverId);
        return outer;
    }

    // A session whose key exchange is done but which has not logged in, so it has no `sess` yet.
    // The check is an EXPECT because an ASSERT returns without a value and would not compile in a
    // function that returns a session.
    Session loggedOut(const std::string& device, bool release = true) {
        Session s = account(device);
        EXPECT_EQ(number(keyExchange(s, kServer, release), "stat"), 1);
        return s;
    }

    // Sends one game action and gives all layers of its answer. The fields that every request
    // carries are written over whatever `request` holds; only `Lang` keeps a value that the caller
    // has set. The session is taken by reference because the answer may bring a new `Sess`.
    Reply act(Session& s, int id, json::object request = {}) {
        request["ActId"] = id;
        request["actionid"] = id;
        request["serverId"] = s.serverId;
        request["appId"] = kAppId;
        if (!request.contains("Lang")) request["Lang"] = "en";
        if (!s.sess.empty()) request["Sess"] = s.sess;
        const std::string plain = dumpJson(request);
        // The request is enciphered and then put in base64, since RC4 gives arbitrary bytes that a
        // JSON text cannot hold. Each message starts the key stream anew, so messages do not
        // depend on those before them and a refused or lost one does not disturb the next.
        const std::string data = s.key.empty() ? plain : crypto::base64Encode(rc4::crypt(s.key, plain));
        const json::object envelope{
            {"version", "1.8"}, {"jwt", s.jwt}, {"server_id", s.serverId}, {"app_id", kAppId}, {"data", data}};
        Reply reply;
        reply.http = post("/frontend/forward", dumpJson(envelope));
        reply.outer = parseObject(reply.http.body);
        reply.body = readAnswer(s, text(reply.outer, "data"));
        // Only a success replaces the session id; a refusal, or an answer that could not be read
        // and so gives -1, leaves the old one for the next request.
        if (number(reply.body, "Code") == 0) s.sess = text(reply.body, "Sess");
        return reply;
    }

    // Undoes the server's steps from the outside in: base64, RC4, gzip, JSON. Only answers are
    // compressed, so this is not the mirror of the request in act(). A wrong key shows at the
    // unpacking, and each step that fails gives an empty object.
    static json::object readAnswer(const Session& s, const std::string& data) {
        if (s.key.empty()) return parseObject(data);
        const auto bytes = crypto::base64Decode(data);
        if (!bytes) return {};
        const auto text = crypto::gzipDecompress(rc4::crypt(s.key, *bytes));
        return text ? parseObject(*text) : json::object{};
    }

    /// A distribution request; the client names its language (`lang`, when given) on the envelope.
    json::object distribute(int actionId, json::object data = {}, std::string_view lang = {}) {
        // These actions travel without a session: no token, no key, no server id. The action's
        // number goes into the inner data and the language onto the envelope, whereas a game
        // action has its `Lang` inside. The function returns the inner answer, already parsed.
        data["ActionId"] = actionId;
        json::object envelope{
            {"version", "1.8"}, {"app_id", 1024}, {"data", dumpJson(data)}, {"act_id", "qorn_route_1024"}};
        if (!lang.empty()) envelope["Lang"] = lang;
        return parseObject(text(parseObject(post("/frontend/distribute", dumpJson(envelope)).body), "data"));
    }

    // The login 10000 makes the role if the account has none, but does not found it: its avatar
    // stays 0 and it has no name until action 10011. Tests that need a named player send that
    // action next.
    Session loggedIn(const std::string& device) {
        Session s = loggedOut(device);
        EXPECT_EQ(number(act(s, 10000).body, "Code"), 0);
        return s;
    }

    TempDir dir_;
    // Atomic because the server reads it while the test thread writes it. The start is 08:00 UTC
    // of its day; what local time that is depends on the zone, so the tests step to a new day by
    // adding 86400 and not by aiming at midnight.
    std::atomic<std::int64_t> now_{1'800'000'000};
    // Both are empty in a plain HTTP test. They are declared before `server_` because the
    // constructor passes them to the first server through options().
    std::filesystem::path certificate_, privateKey_;
    // Declared last so that it is built after the folder and the clock that options() hands it,
    // and destroyed before them. Moving it up would let a stopping server read a clock or write to
    // a folder that is gone.
    std::unique_ptr<StandIn> server_;
};

TEST(StandInRc4, PublishedVectorsAndRoundTrip) {
    const struct {
        std::string key, plain, hex;
    } vectors[] = {
        {"Key", "Plaintext", "bbf316e8d940af0ad3"},
        {"Wiki", "pedia", "1021bf0420"},
        {"Secret", "Attack at dawn", "4543cb48deea40ac797757fb1333"},
    };
    // The results are compared as lower-case hex, so a mismatch prints readably; the raw bytes are
    // mostly not printable.
    for (const auto& v : vectors) EXPECT_EQ(crypto::toHex(rc4::crypt(v.key, v.plain)), v.hex) << v.key;

    // The length is given because the text begins with a zero byte: a string built from the
    // literal alone would be empty. It is 4 special bytes and 20 characters.
    const std::string bytes("\x00\x7f\x80\xff zero and high bytes", 24);
    // RC4 combines the text with a key stream by exclusive or, so the same call enciphers and
    // deciphers. This holds only because each call starts the stream from the beginning.
    EXPECT_EQ(rc4::crypt("k", rc4::crypt("k", bytes)), bytes);
    const std::string longKey(300, 'x');
    // The key setup takes 256 steps and uses one key byte in each. The two keys, of 300 and 261
    // bytes, share their first 256 and differ after them, so they must give the same result.
    EXPECT_EQ(rc4::crypt(longKey, bytes), rc4::crypt(longKey.substr(0, 256) + "other", bytes))
        << "only the first 256 key bytes count";
}

// Walks the whole road once: exchange, enciphered login, a look at each part of the login record,
// then a second action that has to carry the same session id.
TEST_F(StandInGameTest, KeyExchangeOpensAnEncipheredSessionAndTheLoginRecordIsWhole) {
    Session s = loggedOut("device-a");
    // SHA-256 gives 32 bytes, so 64 hex digits. It is an ASSERT because an empty key would make
    // everything after it run unenciphered and still succeed.
    ASSERT_EQ(s.key.size(), 64u);

    const Reply login = act(s, 10000);
    EXPECT_EQ(number(login.outer, "stat"), 1);
    EXPECT_EQ(parseJson(text(login.outer, "data")), std::nullopt) << "answer data travel enciphered";
    ASSERT_EQ(number(login.body, "Code"), 0);
    EXPECT_FALSE(text(login.body, "Sess").empty());

    const auto record = login.data();
    const auto base = objectAt(record, "RoleBase");
    const auto data = objectAt(record, "RoleData");
    EXPECT_GT(number(base, "Rid"), 0);
    EXPECT_EQ(number(base, "Avatar"), 0) << "a new role waits for its founding";
    EXPECT_EQ(number(data, "Exp"), 0) << "zeros are part of the starting state";
    EXPECT_EQ(number(data, "VipLv"), 0);
    EXPECT_EQ(number(data, "Lv"), 1);
    EXPECT_EQ(text(data, "LastStatus"), "0") << "new roles start with the opening story";
    EXPECT_TRUE(record.contains("RedPoint"));
    // The test's clock stands still between request and check, so the time can be compared
    // exactly.
    EXPECT_EQ(number(record, "SysTime"), now_.load());
    EXPECT_FALSE(record.contains("Frozen")) << "a flag that is off is left out";

    // A later answer repeats the session id and the red points.
    const Reply poll = act(s, 15000);
    EXPECT_EQ(number(poll.body, "Code"), 0);
    EXPECT_EQ(text(poll.body, "Sess"), text(login.body, "Sess"));
    EXPECT_TRUE(poll.data().contains("RedPoint"));
}

// The server writes its times in its own zone, and keeps the zone of the machine it runs on unless it is named one:
// a phone in that zone then reads the mail's and the chat's times on its own clock, as the client formats them (in
// the server's zone, from the login record's `TimeZone`).
TEST_F(StandInGameTest, TimesAreWrittenInTheServersZoneWhichIsTheMachinesUnlessNamed) {
    // The phone's wall clock is set by hand to the server's moment, and its running clock stands
    // at 0, so that nothing in the formatted times depends on how long the test takes.
    struct PhoneClock : frame::Clock {
        std::int64_t wall = 0;
        std::int64_t nowMs() const override { return 0; }
        std::int64_t wallSeconds() const override { return wall; }
    };
    // `TimeZone` is in hours and may have a fraction, as 5.5 has, so it is read as a double;
    // reading it as a whole number would lose the half hour.
    const auto zoneOf = [](const json::object& record) { return fromJson<double>(record.at("TimeZone")); };
    {
        Session s = loggedOut("zone-machine");
        EXPECT_EQ(zoneOf(act(s, 10000).data()), double(standin::machineZoneSeconds(now_)) / 3600)
            << "the machine's own zone";
    }
    // A zone with a half hour, one behind UTC and one ahead of it. At the fixed start of 08:00 UTC
    // they read 13:30, 03:00 and 17:00.
    for (const double hours : {5.5, -5.0, 9.0}) {
        SCOPED_TRACE(hours);
        // The old server has to be gone before the new one is made: assigning over it would build
        // the new one first, and two servers would have the same data folder open for a moment.
        server_.reset();
        auto named = options();
        named.zoneHours = hours;
        server_ = std::make_unique<StandIn>(named);
        // The same account in each round, with the data kept between them, so the role is founded
        // in the first round and the later tries to found it are refused. Their results are not
        // looked at.
        Session s = loggedIn("zone-named");
        act(s, 10011, {{"Name", "Lady Qin"}, {"Sex", 1}, {"Avatar", 3}});
        const auto record = act(s, 10000).data();
        ASSERT_EQ(zoneOf(record), hours);
        const auto mails = act(s, 12111, {{"PageIndex", 0}}).data().at("MailList").as_array();
        ASSERT_FALSE(mails.empty());
        const std::int64_t mailTime = number(mails.front().as_object(), "TimeUnix");
        // The stamp counts seconds since the epoch and so has no zone; the zone enters only when
        // the client formats it.
        EXPECT_EQ(mailTime, now_.load()) << "stamps are the same in every zone";
        const Reply sent = act(s, 12301, {{"Channel", "c"}, {"Text", "what time is it"}});
        ASSERT_EQ(number(sent.body, "Code"), 0) << text(sent.body, "Info");
        const std::string chatTime = text(objectAt(sent.data(), "Msg"), "Time");

        // A phone whose clock and zone are the server's.
        PhoneClock clock;
        clock.wall = now_;
        frame::FixedZone zone(std::llround(hours * 3600));
        frame::ServerClock serverClock(clock);
        // The client's clock takes the server's time from the login record and then the server's
        // zone, in the order a client gets them. The dates below are formatted from both.
        serverClock.sync(number(record, "SysTime"));
        frame::TimeUtils time(clock, zone, serverClock);
        time.resetServerTimeDiff(zoneOf(record));
        frame::Dictionaries texts;
        frame::Logger log;
        frame::DateFormats dates(time, texts, log);
        // The expected text comes from the phone's own zone, while the mail's date and the chat's
        // time come by way of the server's. They agree only if the server's zone was told and used
        // correctly.
        const std::string local = time.dateFormatLocal("%Y-%m-%d %H:%M:%S", now_);
        EXPECT_EQ(dates.secToDate(mailTime), local) << "the mail's date";
        EXPECT_EQ(chatTime, local) << "the chat line's time";
        // In "YYYY-MM-DD HH:MM:SS" the hour starts at position 11 and takes five characters with
        // the minutes, so 13:30 in the first round.
        EXPECT_EQ(dates.formatWechatTime(chatTime), local.substr(11, 5)) << "as the chat list shows it";
    }
}

// The fixture has already started a plain server, so the test writes a certificate, stops that
// server and starts another through options(). From then on client() trusts this certificate too,
// and the rest of the session code runs unchanged.
TEST_F(StandInGameTest, LogsInOverHttpsWithATestCertificate) {
    const ost::test::SelfSigned made(dir_);
    certificate_ = made.certFile;
    privateKey_ = made.keyFile;
    server_.reset();
    server_ = std::make_unique<StandIn>(options());
    // rfind with position 0 can match only at the start, so this asks whether the address begins
    // with the scheme.
    ASSERT_EQ(server_->url().rfind("https://", 0), 0u);

    Session s = loggedOut("device-tls");
    const Reply login = act(s, 10000);
    ASSERT_EQ(number(login.body, "Code"), 0);
    EXPECT_EQ(text(login.data(), "MusicUrl").rfind("https://127.0.0.1:", 0), 0u) << "addresses name the scheme in use";

    // A client made by hand, since client() would follow the server's https address. Its plain
    // request gets no answer at all, and not an HTTP error.
    httplib::Client plain("http://127.0.0.1:" + std::to_string(server_->port()));
    EXPECT_FALSE(plain.Get("/content/x")) << "a server with a certificate speaks only HTTPS";
}

TEST_F(StandInGameTest, KeyExchangeTakesTheServerIdAsNumberTextOrTheUnchosenOne) {
    // The id as a number, as a text and as 65535, the value for no server chosen yet. All three
    // open a session; what the third cannot do shows only at the login.
    for (const json::value& id : {json::value(kServer), json::value("2"), json::value(65535)}) {
        Session s = account("device-ids");
        EXPECT_EQ(number(keyExchange(s, id), "stat"), 1) << dumpJson(id);
    }
    Session s = account("device-ids");
    EXPECT_EQ(number(keyExchange(s, 77), "stat"), 0) << "a server that does not exist";

    Session unchosen = account("device-ids");
    keyExchange(unchosen, 65535);
    // The session itself works, for the answer comes back enciphered and readable with a code of
    // 1: the refusal belongs to the action and not to the envelope.
    EXPECT_EQ(number(act(unchosen, 10000).body, "Code"), 1) << "no login before a server is chosen";
}

// Each part spoils one thing in a copy of a valid session, so that the refusal can have only that
// cause. A refused exchange shows as `stat` 0; a forwarded action with a token that opened no
// session gets 297.
TEST_F(StandInGameTest, WrongTokensAreRefused) {
    Session s = account("device-a");
    const Session other = account("device-b");

    Session wrong = s;
    wrong.userToken = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(number(keyExchange(wrong, kServer), "stat"), 0);
    EXPECT_FALSE(text(keyExchange(wrong, kServer), "info").empty());

    Session borrowed = s;
    borrowed.uid = other.uid;
    EXPECT_EQ(number(keyExchange(borrowed, kServer), "stat"), 0) << "the token must be the named account's";

    // Posted directly because keyExchange() would replace the bad client key with a fresh one
    // before sending.
    Session badKey = s;
    badKey.clientKey = "not a key";
    EXPECT_EQ(
        number(parseObject(post("/frontend/jwt_action", dumpJson(sessionBody("9999", badKey, kServer))).body), "stat"),
        0);

    Session stranger = loggedOut("device-a");
    stranger.jwt = "no-such-session";
    EXPECT_EQ(number(act(stranger, 10000).outer, "stat"), 297) << "a token that opened no session";

    Session wrongKey = loggedOut("device-a");
    wrongKey.key = std::string(64, '0');
    const Reply garbled = act(wrongKey, 10000);
    EXPECT_EQ(number(garbled.outer, "stat"), 1);
    // An empty session has no key, so readAnswer() takes the data as plain JSON. The -1 says that
    // no code can be read that way: the server does not fall back to clear text when a request
    // cannot be deciphered.
    EXPECT_EQ(number(readAnswer(Session{}, text(garbled.outer, "data")), "Code", -1), -1);
}

// The counterpart of the first test: here the envelope's data parse as JSON at once, with neither
// base64 nor gzip around them, because the exchange was made with the word "test" for a key.
TEST_F(StandInGameTest, DevelopmentFormTravelsInTheClear) {
    Session s = loggedOut("device-dev", false);
    EXPECT_TRUE(s.key.empty());
    const Reply login = act(s, 10000);
    EXPECT_EQ(number(login.body, "Code"), 0);
    EXPECT_TRUE(parseJson(text(login.outer, "data")).has_value()) << "the answer is plain JSON text";
}

// Follows a token through its life: expired, refused with 293, refreshed, replaced. Only the token
// changes in a refresh; the session goes on with the key of its exchange, so no new key pair is
// made.
TEST_F(StandInGameTest, ExpiredTokensAreRefreshedOnceAndTheOldTokenStaysExpired) {
    Session s = loggedIn("device-a");
    control({{"op", "expireTokens"}});
    EXPECT_EQ(number(act(s, 15000).outer, "stat"), 293);
    EXPECT_EQ(number(act(s, 10018, {{"StatusStr", "over-2"}}).outer, "stat"), 293);

    // A copy with another client key must fail before the real refresh runs. If it succeeded, it
    // would use up the token that the next step needs.
    Session stale = s;
    stale.clientKey = "another key";
    EXPECT_EQ(
        number(parseObject(post("/frontend/jwt_action", dumpJson(sessionBody("9998", stale, kServer))).body), "stat"),
        0)
        << "a refresh repeats the key of its exchange";

    const auto refreshed = parseObject(post("/frontend/jwt_action", dumpJson(sessionBody("9998", s, kServer))).body);
    ASSERT_EQ(number(refreshed, "stat"), 1);
    // Copied before the new token goes in, so that the old one can be sent again afterwards.
    const Session old = s;
    s.jwt = text(parseObject(text(refreshed, "data")), "jwt");
    EXPECT_NE(s.jwt, old.jwt);
    EXPECT_FALSE(parseObject(text(refreshed, "data")).contains("user_id"));

    EXPECT_EQ(number(act(s, 15000).body, "Code"), 0) << "the session and its key stay";
    EXPECT_EQ(number(act(s, 10018, {{"StatusStr", "over-2"}}).body, "Code"), 0);
    // A second copy, since act() may write into its session and `old` is const.
    Session replay = old;
    EXPECT_EQ(number(act(replay, 15000).outer, "stat"), 293)
        << "a request that left with the old token before the refresh reads as expired, and is sent again";
    EXPECT_EQ(
        number(parseObject(post("/frontend/jwt_action", dumpJson(sessionBody("9998", old, kServer))).body), "stat"), 0)
        << "a replaced token cannot be refreshed again";
}

TEST_F(StandInGameTest, RoleIsFoundedOnceAndPersists) {
    Session s = loggedIn("device-a");
    const std::int64_t rid = number(objectAt(act(s, 10000).data(), "RoleBase"), "Rid");
    EXPECT_EQ(number(act(s, 10011, {{"Rid", rid + 1}, {"Name", "Lady Wu"}, {"Sex", 1}, {"Avatar", 3}}).body, "Code"), 1)
        << "the session's own role only";
    // A refused founding leaves the role unfounded: three names and avatars are turned down in a
    // row and the fourth founding still succeeds. Here it is the sign in the name, next an avatar
    // of 9.
    EXPECT_EQ(number(act(s, 10011, {{"Name", "Lady#Wu"}, {"Sex", 1}, {"Avatar", 3}}).body, "Code"), 1);
    EXPECT_EQ(number(act(s, 10011, {{"Name", "Lady Wu"}, {"Sex", 1}, {"Avatar", 9}}).body, "Code"), 1);
    // A name with a blocked word is answered with code 0, but the answer lists the word and the
    // role stays unfounded; otherwise the founding that follows would be refused as a second one.
    const Reply sensitive = act(s, 10011, {{"Name", "GM Wu"}, {"Sex", 1}, {"Avatar", 3}});
    EXPECT_EQ(number(sensitive.body, "Code"), 0);
    EXPECT_EQ(dumpJson(sensitive.data().at("SensitiveWord")), R"(["GM"])");

    // The spaces around the name are dropped before it is stored: the rival's "Lady Wu", without
    // them, is refused as taken.
    EXPECT_EQ(number(act(s, 10011, {{"Rid", rid}, {"Name", "  Lady Wu "}, {"Sex", 1}, {"Avatar", 3}}).body, "Code"), 0);
    EXPECT_EQ(number(act(s, 10011, {{"Name", "Lady Zhao"}, {"Sex", 1}, {"Avatar", 2}}).body, "Code"), 1)
        << "a role is founded once";

    Session rival = loggedIn("device-b");
    EXPECT_EQ(number(act(rival, 10011, {{"Name", "Lady Wu"}, {"Sex", 1}, {"Avatar", 1}}).body, "Code"), 1)
        << "names are unique on a server";

    // The same action renames a role when it carries `NewName` in place of `Name`. A rename
    // reports through `Stat` inside the data, 0 for done and 1 for a refused name.
    const Reply renamed = act(s, 10011, {{"NewName", "Empress Wu"}});
    EXPECT_EQ(number(renamed.data(), "Stat"), 0);
    EXPECT_EQ(text(renamed.data(), "NewName"), "Empress Wu");
    EXPECT_EQ(number(act(s, 10011, {{"NewName", "a&b"}}).data(), "Stat"), 1);

    // A new start on a restarted server finds the founded role.
    server_.reset();
    // The new server is given the same folder. The account is found again by its device id, so
    // avatar, new name and chat picture must come from what the first server stored.
    server_ = std::make_unique<StandIn>(options());
    Session again = loggedIn("device-a");
    const Reply login = act(again, 10000);
    const auto base = objectAt(login.data(), "RoleBase");
    EXPECT_EQ(number(base, "Avatar"), 3);
    EXPECT_EQ(text(base, "Nickname"), "Empress Wu");
    EXPECT_EQ(text(base, "ChatAvatar"), "3");
}

// Each action is checked twice: by its own answer, and at the end by a fresh login record, which
// shows what was really stored.
TEST_F(StandInGameTest, RoleActionsChangeTheStoredRecord) {
    Session s = loggedIn("device-a");
    act(s, 10011, {{"Name", "Lady Wu"}, {"Sex", 1}, {"Avatar", 3}});

    EXPECT_EQ(number(act(s, 10013, {{"Sex", 1}, {"Avatar", 5}}).body, "Code"), 1) << "no figure card";
    const std::int64_t rid = number(objectAt(act(s, 10000).data(), "RoleBase"), "Rid");
    // Puts one figure card, item 554, straight into the role's bag, since the change of figure was
    // refused a moment ago for want of it. The change spends the card, and the answer tells the
    // number left, 0.
    server_->withStore([&](standin::Store& store) {
        store.setFeatureState(rid, "bag", {{"554", json::object{{"ItemId", 554}, {"Num", 1}}}});
    });
    const Reply card = act(s, 10013, {{"Sex", 1}, {"Avatar", 5}});
    ASSERT_EQ(number(card.body, "Code"), 0);
    EXPECT_EQ(dumpJson(card.data().at("RemainList")), R"([{"ItemId":554,"Num":0}])");

    EXPECT_EQ(number(act(s, 10018, {{"StatusStr", "collectGuide-3"}}).body, "Code"), 0);
    EXPECT_EQ(number(act(s, 10018, {{"StatusStr", "nonsense"}}).body, "Code"), 1);
    // The chosen picture 12 of type 2 comes back as "B12". The login record must hold the same
    // text, or the portrait would change at the next login.
    EXPECT_EQ(text(act(s, 10019, {{"ChatAvatar", "12"}, {"ChooseType", 2}}).data(), "NewHeadImg"), "B12");
    EXPECT_EQ(number(act(s, 10010, {{"Rid", rid}}).body, "Code"), 1) << "not enough experience or no office table";

    const auto record = act(s, 10000).data();
    EXPECT_EQ(number(objectAt(record, "RoleBase"), "Avatar"), 5);
    EXPECT_EQ(text(objectAt(record, "RoleBase"), "ChatAvatar"), "B12");
    EXPECT_EQ(text(objectAt(record, "RoleData"), "LastStatus"), "collectGuide-3");
}

// The step "upLv-0" gives 200 experience, enough for the first promotion. The order is the point:
// sent again after the promotion, the same step must give nothing, so the final experience is 200
// and not 400.
TEST_F(StandInGameTest, TheTutorialsPromotionStepBringsTheSecondOfficesExperienceOnce) {
    Session s = loggedIn("device-merit");
    act(s, 10011, {{"Name", "Lady Qin"}, {"Sex", 1}, {"Avatar", 3}});
    const std::int64_t rid = number(objectAt(act(s, 10000).data(), "RoleBase"), "Rid");
    EXPECT_FALSE(act(s, 10018, {{"StatusStr", "task-1"}}).data().contains("RemainList")) << "nothing before it";
    EXPECT_EQ(dumpJson(act(s, 10018, {{"StatusStr", "upLv-0"}}).data().at("RemainList")),
              R"([{"ItemId":5,"Num":200}])");
    EXPECT_EQ(number(act(s, 10010, {{"Rid", rid}}).body, "Code"), 0) << "the experience is enough for the promotion";
    EXPECT_EQ(dumpJson(act(s, 10018, {{"StatusStr", "upLv-0"}}).data().at("RemainList")), "[]")
        << "a role past its first office gains nothing more";
    // The promotion needs the experience but does not use it up, so all 200 are still there.
    EXPECT_EQ(number(objectAt(act(s, 10000).data(), "RoleData"), "Exp"), 200);
}

// The client moves its levy clocks back at a promotion by the counts that the new office adds; the server must count
// the same stock, or the levy that the client offers is refused.
TEST_F(StandInGameTest, APromotionReadiesTheLevyThatTheNewOfficeAdds) {
    Session s = loggedIn("device-levies");
    const std::int64_t rid = number(objectAt(act(s, 10000).data(), "RoleBase"), "Rid");
    server_->withStore([&](standin::Store& store) {
        // The role has not been founded, so its feature state may not be there yet, or may lack
        // `RoleData`; both are created. The state is read, changed and written inside one
        // withStore call, so what else it holds is kept.
        json::object role = store.featureState(rid, "role").value_or(json::object{});
        if (!role["RoleData"].is_object()) role["RoleData"] = json::object{};
        auto& data = role["RoleData"].as_object();
        data["Lv"] = 2;
        data["Exp"] = 400;
        // One time for each of the three levy kinds, set to now, so that no levy has grown since.
        // The clock does not move in this test, and each levy found later can only come from the
        // promotion.
        data["LevyTimeUTC"] = json::array{now_.load(), now_.load(), now_.load()};  // every stock empty
        store.setFeatureState(rid, "role", role);
    });
    EXPECT_EQ(number(act(s, 10001, {{"CollectType", 2}}).body, "Code"), 1) << "nothing is ready before";
    ASSERT_EQ(number(act(s, 10010, {{"Rid", rid}}).body, "Code"), 0);
    // For each kind the first levy succeeds and the second fails, which fixes the added stock at
    // exactly one.
    for (int kind : {1, 2, 3}) {
        EXPECT_EQ(number(act(s, 10001, {{"CollectType", kind}}).body, "Code"), 0) << "the third office adds one levy";
        EXPECT_EQ(number(act(s, 10001, {{"CollectType", kind}}).body, "Code"), 1) << "and only one";
    }
}

// The minister of a new office joins the court on the server, but the promotion's answer does not tell him as an
// unlock item: the client unlocks him quietly itself, and an unlock item would announce his power over the
// promotion's popup.
TEST_F(StandInGameTest, APromotionUnlocksItsMinisterWithoutAnUnlockItem) {
    Session s = loggedIn("device-office");
    const std::int64_t rid = number(objectAt(act(s, 10000).data(), "RoleBase"), "Rid");
    server_->withStore([&](standin::Store& store) {
        json::object role = store.featureState(rid, "role").value_or(json::object{});
        if (!role["RoleData"].is_object()) role["RoleData"] = json::object{};
        role["RoleData"].as_object()["Lv"] = 2;
        role["RoleData"].as_object()["Exp"] = 400;
        store.setFeatureState(rid, "role", role);
    });
    // Logs in again and searches the record's ministers for number 7, so it sees the stored court
    // and not only what the promotion's answer says.
    const auto inCourt = [&] {
        // Kept in a variable because data() returns a copy: a loop over an array inside an unnamed
        // copy would read freed memory.
        const auto record = act(s, 10000).data();
        for (const auto& m : record.at("RoleCounsellor").as_array())
            if (number(m.as_object(), "CounsellorId") == 7) return true;
        return false;
    };
    ASSERT_FALSE(inCourt()) << "the third office's minister waits for it";
    const auto promoted = act(s, 10010, {{"Rid", rid}});
    ASSERT_EQ(number(promoted.body, "Code"), 0);
    const auto answer = promoted.data();
    EXPECT_EQ(number(answer, "NewLevel"), 3);
    // The answer may have no list at all, or one with other items in it. Only an entry with item
    // id 1000, the unlock item, is forbidden.
    if (const auto* remain = answer.if_contains("RemainList")) {
        for (const auto& entry : remain->as_array()) {
            EXPECT_NE(number(entry.as_object(), "ItemId"), 1000) << "the answer announces the office's minister";
        }
    }
    EXPECT_TRUE(inCourt()) << "the third office's minister is in the court";
}

TEST_F(StandInGameTest, TheCourtsAchievementsCountTheMinistersAndBeautiesHeld) {
    Session s = loggedIn("device-court-achievements");
    act(s, 10011, {{"Name", "Lady Court"}, {"Sex", 1}, {"Avatar", 3}});
    const auto held = [&](const char* list) {
        const auto record = act(s, 10000).data();
        return static_cast<std::int64_t>(record.at(list).as_array().size());
    };
    // Reads the achievement's count as the server reports it. An id that is not listed gives -1,
    // which no number of ministers can equal.
    const auto progress = [&](std::int64_t id) -> std::int64_t {
        const auto answer = act(s, 11201).data();
        for (const auto& entry : answer.at("AchievementData").as_array())
            if (number(entry.as_object(), "AchievementId") == id) return number(entry.as_object(), "CurrentNum");
        return -1;
    };
    const std::int64_t ministers = held("RoleCounsellor");
    // More than one, so that the comparison below can tell a count from a mere flag of 0 or 1.
    ASSERT_GT(ministers, 1);
    EXPECT_EQ(progress(5), ministers) << "gather ministers";
    EXPECT_EQ(progress(6), held("RoleBeauty")) << "meet beauties";
    EXPECT_EQ(number(act(s, 11202, {{"AchievementId", 5}, {"GetAwardStage", 1}}).body, "Code"), 0)
        << "the first stage needs one minister";
}

// The setting acts when a role is made and not at each login, so the test uses a new device for
// each of its two values. A role past the tutorial starts with the status "over-1", any other with
// "0".
TEST_F(StandInGameTest, RolesStartPastTheTutorialOnlyWhenTheServerIsToldSo) {
    server_->withStore([](standin::Store& store) { store.setNewRolesPastTutorial(true); });
    Session past = loggedIn("device-past");
    EXPECT_EQ(text(objectAt(act(past, 10000).data(), "RoleData"), "LastStatus"), "over-1");
    server_->withStore([](standin::Store& store) { store.setNewRolesPastTutorial(false); });
    Session fresh = loggedIn("device-fresh");
    EXPECT_EQ(text(objectAt(act(fresh, 10000).data(), "RoleData"), "LastStatus"), "0");
}

// `IsBinding` goes through three states: not bound, where the claim is refused; 1, bound with the
// reward waiting and its red point lit; and 2, claimed. The test reaches the second by changing
// the account in the store, as no action here binds a phone.
TEST_F(StandInGameTest, BindingRewardIsClaimedOnceAndItsRedPointGoes) {
    Session s = loggedIn("device-a");
    EXPECT_EQ(number(act(s, 16003).body, "Code"), 1) << "the account is not bound";
    server_->withStore([&](standin::Store& store) {
        // Works on a copy of the account, and nothing changes until updateAccount() writes it
        // back.
        auto account = *store.accountByUid(s.uid);
        account.status = standin::AccountStatus::Phone;
        account.phone = "13800000000";
        store.updateAccount(account);
    });
    const auto record = act(s, 10000).data();
    EXPECT_EQ(number(objectAt(record, "RoleBase"), "IsBinding"), 1);
    EXPECT_EQ(number(objectAt(record, "RedPoint"), "accountBinding"), 1);
    EXPECT_EQ(text(objectAt(act(s, 16004).data(), "AccountList"), "phone"), "13800000000");

    const Reply claimed = act(s, 16003);
    ASSERT_EQ(number(claimed.body, "Code"), 0);
    EXPECT_EQ(number(claimed.data(), "IsBinding"), 2);
    EXPECT_EQ(dumpJson(claimed.data().at("RemainList")), R"([{"ItemId":1,"Num":200}])");
    EXPECT_FALSE(objectAt(claimed.data(), "RedPoint").contains("accountBinding"))
        << "a red point that is off is left out";
    EXPECT_EQ(number(act(s, 16003).body, "Code"), 1);
}

// The status in the data tells the outcomes apart: 1 for done, -1 for a number that is no phone
// number and -2 for a wrong code. The phone number has eleven digits and does not fit into 32
// bits.
TEST_F(StandInGameTest, PreRegistrationChecksNumberAndCode) {
    Session s = loggedIn("device-a");
    const std::int64_t phone = 13800000000;
    EXPECT_EQ(number(act(s, 10022, {{"PhoneNumber", 12345}}).data(), "Status"), -1);
    EXPECT_EQ(number(act(s, 10022, {{"PhoneNumber", phone}}).data(), "Status"), 1);
    // The code went to the phone; the test takes a code of its own in its place.
    const std::string code = server_->withStore(
        [&](standin::Store& store) { return store.issueCode("appointment:" + std::to_string(phone), now_.load()); });
    // One more than the right code, with 999999 going round to 0, so it stays within six digits
    // and differs from the right one in every case.
    const std::int64_t wrong = (std::stoll(code) + 1) % 1000000;
    EXPECT_EQ(number(act(s, 10023, {{"PhoneNumber", phone}, {"VerificationNumber", wrong}}).data(), "Status"), -2);
    // The code is sent as a number, so a code like 004217 leaves as 4217. Whether this run meets
    // such a code depends on the one issued.
    EXPECT_EQ(
        number(
            act(s, 10023, {{"PhoneNumber", phone}, {"VerificationNumber", std::stoll(code)}, {"Mailbox", ""}}).data(),
            "Status"),
        1)
        << "leading zeros of the code are lost on the way and still match";
}

// Online time grows by the gap between two requests, as long as the gap is short: 120 s count,
// 1000 s count as time away, 30 s more give 150. The polls themselves move the reckoning on, so
// none can be left out or added without changing the sums.
TEST_F(StandInGameTest, FrozenRolesAndTodaysOnlineTime) {
    Session s = loggedIn("device-a");
    const std::int64_t rid = number(objectAt(act(s, 10000).data(), "RoleBase"), "Rid");
    now_ += 120;
    EXPECT_EQ(number(act(s, 15000).data(), "DayOnlineDuration"), 120);
    now_ += 1000;
    EXPECT_EQ(number(act(s, 15000).data(), "DayOnlineDuration"), 120) << "a long pause is time away";
    now_ += 30;
    EXPECT_EQ(number(act(s, 15000).data(), "DayOnlineDuration"), 150);
    // This gap is too long to count and also crosses into the next server day, which drops the 150
    // seconds gathered before.
    now_ += 86400;
    EXPECT_EQ(number(act(s, 15000).data(), "DayOnlineDuration"), 0) << "a new day starts from nothing";

    server_->withStore([&](standin::Store& store) {
        store.setFeatureState(rid, "freeze", {{"Frozen", 1}, {"FrozenEndTime", now_.load() + 3600}});
    });
    const auto record = act(s, 10000).data();
    EXPECT_EQ(number(record, "Frozen"), 1);
    EXPECT_EQ(number(record, "FrozenEndTime"), now_.load() + 3600);
}

TEST_F(StandInGameTest, MaintenanceAndUnknownActions) {
    Session s = loggedIn("device-a");
    EXPECT_EQ(number(act(s, 4242).body, "Code"), 1);
    EXPECT_FALSE(text(act(s, 4242).body, "Sess").empty()) << "every answer repeats Sess";
    // A server in state 3 refuses even the login of a session that is already open, with code 2,
    // where an unknown action gets code 1.
    control({{"op", "serverState"}, {"id", kServer}, {"state", 3}});
    EXPECT_EQ(number(act(s, 10000).body, "Code"), 2);
}

// Each fault is queued for one action and used up by the next request for it, so a row sets its
// fault and sends exactly one request. A request too many in between would take the fault and
// shift everything after it.
TEST_F(StandInGameTest, InjectedFaultsApplyToGameActions) {
    Session s = loggedIn("device-a");
    struct Row {
        const char* kind;
        int status;
        int wantHttp;
        std::int64_t wantStat;  ///< -1: the body is not a JSON envelope
    } rows[] = {
        {"stat", 293, 200, 293}, {"stat", 100, 200, 100}, {"status", 502, 502, -1},
        {"garbage", 0, 200, -1}, {"delay", 0, 200, 1},
    };
    // A "stat" fault changes the envelope and leaves HTTP at 200, while a "status" fault changes
    // the HTTP status and leaves no envelope to read. A delay changes neither and only has to
    // arrive whole.
    for (const auto& row : rows) {
        control(
            {{"op", "fault"}, {"service", "game"}, {"action", "15000"}, {"kind", row.kind}, {"status", row.status}});
        const Reply reply = act(s, 15000);
        EXPECT_EQ(reply.http.status, row.wantHttp) << row.kind;
        EXPECT_EQ(number(reply.outer, "stat"), row.wantStat) << row.kind;
    }
    control({{"op", "fault"}, {"service", "game"}, {"action", "15000"}, {"kind", "oversize"}, {"bytes", 1 << 20}});
    // The 1 MiB is measured on the raw body, since such an answer need not be readable as an
    // envelope.
    EXPECT_GE(act(s, 15000).http.body.size(), std::size_t(1) << 20);
    control({{"op", "fault"}, {"service", "game"}, {"action", "15000"}, {"kind", "drop"}});
    EXPECT_EQ(act(s, 15000).http.status, 0) << "the answer is cut off";
    EXPECT_EQ(number(act(s, 15000).body, "Code"), 0) << "each fault is used up";

    // A scripted answer replaces what the action would have said, but the server still adds the
    // session id, so a client can go on with its session after it.
    control({{"op", "script"},
             {"service", "game"},
             {"action", "12701"},
             {"answer", json::object{{"Code", 0}, {"Data", json::object{{"Announcements", json::array{}}}}}}});
    const Reply scripted = act(s, 12701);
    EXPECT_TRUE(scripted.data().contains("Announcements"));
    EXPECT_FALSE(text(scripted.body, "Sess").empty());

    // The key exchange counts as a game action too, under its number 9999, and can be made to fail
    // in the same way.
    control({{"op", "fault"}, {"service", "game"}, {"action", "9999"}, {"kind", "stat"}, {"status", 0}});
    Session refused = account("device-a");
    EXPECT_EQ(number(keyExchange(refused, kServer), "stat"), 0);
}

/// A raw client of the push port.
class PushClient {
public:
    // Connects at once and keeps the outcome for connected() to tell, because a constructor cannot
    // return one. The socket belongs to the object and is closed with it.
    explicit PushClient(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~PushClient() { ::close(fd_); }
    bool connected() const { return connected_; }

    void sendRaw(std::string_view bytes) {
        // MSG_NOSIGNAL makes a write to a connection that the server has closed come back as an
        // error; without it the signal would end the whole test process.
        ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
    }
    // pushFrame puts the length in front of the JSON text. sendRaw() is there for the tests that
    // cut a frame in pieces or send a length without a payload.
    void send(const json::object& payload) { sendRaw(standin::pushFrame(dumpJson(payload))); }

    /// The next frame's payload; nullopt when the server closed the connection or nothing came within a second.
    std::optional<json::object> receive() {
        // The first condition guards the second: length() reads four bytes and may run only when
        // they are there. The loop goes on until one whole frame is held, however the stream was
        // cut up on the way.
        while (input_.size() < 4 || input_.size() < 4 + length()) {
            // The second is counted anew for each piece that arrives and not for the frame as a
            // whole.
            pollfd watched{fd_, POLLIN, 0};
            if (::poll(&watched, 1, 1000) <= 0) return std::nullopt;
            char buffer[4096];
            const auto got = ::recv(fd_, buffer, sizeof buffer, 0);
            // 0 means that the server closed the connection and a negative value an error. Both
            // end in nullopt, so for the caller a closed connection looks like silence.
            if (got <= 0) return std::nullopt;
            input_.append(buffer, static_cast<std::size_t>(got));
        }
        const std::size_t size = length();
        auto payload = parseObject(input_.substr(4, size));
        // Removes only the frame that was read. One read can bring the start of the next frame,
        // and that part waits for the next call.
        input_.erase(0, 4 + size);
        return payload;
    }

private:
    std::size_t length() const {
        // The bytes are taken as unsigned, for a plain char may be negative from 0x80 up and would
        // spoil the sum. The highest byte comes first: 00 00 01 02 gives 258. Needs at least four
        // bytes in the buffer.
        const auto* b = reinterpret_cast<const unsigned char*>(input_.data());
        return std::size_t(b[0]) << 24 | std::size_t(b[1]) << 16 | std::size_t(b[2]) << 8 | b[3];
    }

    int fd_ = -1;
    bool connected_ = false;
    std::string input_;
};

// The life of one push connection: verified by role, server and session token, kept by a
// heartbeat, then used for a message that the control operation sends to the role. The three
// answers come in order over the one socket.
TEST_F(StandInGameTest, PushPortVerifiesHeartsAndDelivers) {
    Session s = loggedIn("device-a");
    const auto list = distribute(9004, {{"UId", s.uid}});
    const auto first = list.at("Data").at("Root").at("servers").at(0).as_object();
    // The client learns the push port from the server list, so the two have to agree.
    EXPECT_EQ(number(objectAt(first, "socket"), "port"), server_->pushPort());
    const std::int64_t rid = number(objectAt(act(s, 10000).data(), "RoleBase"), "Rid");
    const json::object verification{
        {"ActId", 30000}, {"Rid", rid}, {"ServerId", kServer}, {"Jwt", s.jwt}, {"AppId", kAppId}};

    PushClient client(server_->pushPort());
    ASSERT_TRUE(client.connected());
    // The verification arrives in two pieces.
    const std::string frame = standin::pushFrame(dumpJson(verification));
    // Three bytes are less than the four of the length, so the server has to wait for more before
    // it even knows how long the frame is.
    client.sendRaw(frame.substr(0, 3));
    client.sendRaw(frame.substr(3));
    auto answer = client.receive();
    ASSERT_TRUE(answer);
    EXPECT_EQ(number(*answer, "code"), 0);
    EXPECT_EQ(number(objectAt(*answer, "info"), "ActId"), 30000);

    client.send({{"ActId", 30002}});
    answer = client.receive();
    ASSERT_TRUE(answer);
    EXPECT_EQ(number(objectAt(*answer, "info"), "ActId"), 30002);
    EXPECT_EQ(number(objectAt(*answer, "info"), "ServerId"), kServer);

    const auto pushed =
        control({{"op", "push"}, {"roleId", rid}, {"info", json::object{{"MsgType", 1}, {"MsgData", "{}"}}}});
    // Counts the connections that got the message. It is 1 only because the verification bound
    // this connection to the role.
    EXPECT_EQ(number(pushed, "reached"), 1);
    answer = client.receive();
    ASSERT_TRUE(answer);
    EXPECT_EQ(number(objectAt(*answer, "info"), "MsgType"), 1);
    EXPECT_EQ(number(objectAt(*answer, "info"), "AppId"), kAppId);
}

TEST_F(StandInGameTest, PushPortRefusesWhatItCannotVerify) {
    Session s = loggedIn("device-a");
    const std::int64_t rid = number(objectAt(act(s, 10000).data(), "RoleBase"), "Rid");
    const json::object good{{"ActId", 30000}, {"Rid", rid}, {"ServerId", kServer}, {"Jwt", s.jwt}, {"AppId", kAppId}};
    // Gives the valid verification with one field changed, so that each refusal has a single
    // cause.
    auto with = [&](std::string_view key, json::value value) {
        json::object changed = good;
        changed[key] = std::move(value);
        return changed;
    };
    // A forged token, another role, another server, and a heartbeat on a connection that has not
    // been verified. Each gets a connection of its own, because the server closes it after the
    // refusal.
    for (const auto& payload :
         {with("Jwt", "forged"), with("Rid", rid + 1), with("ServerId", 1), json::object{{"ActId", 30002}}}) {
        PushClient client(server_->pushPort());
        client.send(payload);
        const auto answer = client.receive();
        ASSERT_TRUE(answer) << dumpJson(payload);
        EXPECT_EQ(number(*answer, "code"), 12004) << dumpJson(payload);
        EXPECT_EQ(client.receive(), std::nullopt) << "the connection is closed";
    }

    PushClient huge(server_->pushPort());
    // The four bytes announce a payload of 2,147,483,647 bytes, none of which follows. The server
    // has to act on the number alone and not wait for the payload or make room for it.
    huge.sendRaw(std::string("\x7f\xff\xff\xff", 4));
    EXPECT_EQ(huge.receive(), std::nullopt) << "a length beyond the cap ends the connection";

    // The very verification that would have been valid before is refused now: expired tokens count
    // on the push port as they do for game actions.
    control({{"op", "expireTokens"}});
    PushClient expired(server_->pushPort());
    expired.send(good);
    // If nothing comes back at all, the empty object reads as -1, so the check fails with a plain
    // message and does not read an empty optional.
    EXPECT_EQ(number(expired.receive().value_or(json::object{}), "code"), 12004);
}

// These requests carry no session token; the server list uses only the account's number from the
// user centre. A device that has just been made has no last server, so the list leaves that member
// out and puts the recommended one first.
TEST_F(StandInGameTest, DistributionActionsNeedNoSession) {
    const auto probe = distribute(9002);
    EXPECT_EQ(number(probe, "Code"), 0);
    EXPECT_EQ(number(objectAt(probe, "Data"), "IsOpen"), 1);

    const Session fresh = account("device-new");
    const auto list = objectAt(distribute(9004, {{"UId", fresh.uid}, {"IsAllServers", 0}}), "Data");
    EXPECT_EQ(number(list.at("Root").at("servers").at(0).as_object(), "id"), kServer) << "the recommended server first";
    EXPECT_FALSE(list.contains("LastAppId")) << "the account has played nowhere";

    const auto version = objectAt(objectAt(distribute(9006, {{"Version", 10086}}), "Data"), "ForceUpdateInfo");
    EXPECT_EQ(text(version, "Version"), "[10086]");

    EXPECT_EQ(number(distribute(9100, {{"Logs", json::array{}}}), "Code"), 0);
    // Looks into the store, since the answer to the log upload says only that it was taken. One
    // upload leaves one record, also with an empty list of logs.
    EXPECT_EQ(server_->withStore([](standin::Store& store) { return store.records("netLog").size(); }), 1u);
    EXPECT_EQ(number(distribute(9555), "Code"), 1);
}

TEST_F(StandInGameTest, NoticeAndContentDownloads) {
    // The number after the question mark differs between the two requests, and both reach the same
    // notice. The second differs in its answer because of the script set in between.
    EXPECT_EQ(number(parseObject(get("/site/notice/out_game_notice/1020_9_en.json?123").body), "status"), 0);
    control({{"op", "script"},
             {"service", "notice"},
             {"action", "outNotice"},
             {"answer", json::object{{"status", 1}, {"title", "Maintenance"}}}});
    EXPECT_EQ(number(parseObject(get("/site/notice/out_game_notice/1020_9_en.json?124").body), "status"), 1);

    std::filesystem::create_directories(dir_ / "content/vocal_music/en/wife");
    std::ofstream(dir_ / "content/vocal_music/en/wife/w_1.mp3", std::ios::binary) << "ID3 voice";
    // A file next to the content folder and inside the data folder. The paths below try to reach
    // it by two dots, written plainly and encoded.
    std::ofstream(dir_ / "secret.txt") << "outside";
    const Http voice = get("/content/vocal_music/en/wife/w_1.mp3");
    EXPECT_EQ(voice.status, 200);
    EXPECT_EQ(voice.body, "ID3 voice");
    // A file that does not exist, two ways out of the folder and the folder itself all get the
    // same 404.
    for (const char* path : {"/content/vocal_music/en/wife/w_2.mp3", "/content/../secret.txt",
                             "/content/vocal_music/%2e%2e/secret.txt", "/content/"}) {
        EXPECT_EQ(get(path).status, 404) << path;
    }
    // Asks for the file that was delivered a moment ago, so the 503 can only come from the fault.
    control({{"op", "fault"}, {"service", "content"}, {"kind", "status"}, {"status", 503}});
    EXPECT_EQ(get("/content/vocal_music/en/wife/w_1.mp3").status, 503);
}

// The server draws a picture for an item when no file is there. The test asks for drawn ones first
// and puts a file in the folder last, because a file takes the place of the drawing from then on.
TEST_F(StandInGameTest, UniversalItemsOfTheTablesHaveDrawnPictures) {
    const Http coin = get("/content/activity/props/10001.png");
    EXPECT_EQ(coin.status, 200);
    // The fixed eight bytes that every PNG file starts with.
    EXPECT_EQ(coin.body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_NE(get("/content/activity/props/10009.png").body, coin.body) << "each item has its own picture";
    // Ids for which nothing is drawn, a name that reads as a number only in scientific notation,
    // and a known item with another file type. A lenient number parser or a check without the
    // extension would let the last two through.
    for (const char* path : {"/content/activity/props/10500.png", "/content/activity/props/509.png",
                             "/content/activity/props/1e4.png", "/content/activity/props/10001.jpg"}) {
        EXPECT_EQ(get(path).status, 404) << path;
    }
    std::filesystem::create_directories(dir_ / "content/activity/props");
    std::ofstream(dir_ / "content/activity/props/10001.png", std::ios::binary) << "own file";
    EXPECT_EQ(get("/content/activity/props/10001.png").body, "own file") << "a file of the content folder wins";
}

// One kick moves several counts: the kick's own achievement 3, the critical hit's achievement 5
// and the server's damage. Two personal stages are then open, and the red point has to stay lit
// until the second of them is claimed.
TEST_F(StandInGameTest, AchievementsCountTheAttacksAndTakeOnlyTheFirstUnclaimedReachedStage) {
    Session s = loggedIn("device-achievements");
    act(s, 10011, {{"Name", "Lady Ach"}, {"Sex", 1}, {"Avatar", 3}});
    const json::object activity{{"ActivityId", 4001}, {"ActivityType", 40000}};
    // Adds the activity's two ids to the given fields and writes over any already there. That is
    // why the refusal for a wrong activity below is written out in full.
    const auto with = [&activity](json::object fields) {
        for (const auto& kv : activity) fields[kv.key()] = kv.value();
        return fields;
    };
    // Asks the poll for its red points; one that is off is left out, so the presence of the key is
    // the answer.
    const auto lit = [&](const char* key) { return act(s, 15000).data().contains(key); };
    EXPECT_FALSE(lit("BarbarianKingAchievementSingle"));
    ASSERT_EQ(number(act(s, 17002, with({{"AttackType", 3}})).body, "Code"), 0) << "a kick, a critical one";
    EXPECT_TRUE(lit("BarbarianKingAchievementSingle")) << "a personal stage can be claimed";
    EXPECT_FALSE(lit("BarbarianKingAchievementServer")) << "12 of 50";
    const auto progress = act(s, 17101, activity).data();
    EXPECT_EQ(number(objectAt(objectAt(progress, "PersonalAchievement"), "3"), "Count"), 1);
    EXPECT_EQ(number(objectAt(objectAt(progress, "PersonalAchievement"), "5"), "Count"), 1) << "the critical hit";
    EXPECT_EQ(number(objectAt(objectAt(progress, "PersonalAchievement"), "1"), "Count"), 0);
    EXPECT_EQ(number(objectAt(objectAt(progress, "ServerAchievement"), "101"), "Count"), 12) << "the damage";

    struct Refused {
        std::int64_t action;
        json::object fields;
        const char* why;
    };
    const std::vector<Refused> refusals = {
        {17102, with({{"AchievementId", 3}, {"IsServer", 0}, {"StageId", 1}}), "a later stage first"},
        {17102, with({{"AchievementId", 3}, {"IsServer", 1}, {"StageId", 0}}), "not a server-wide achievement"},
        {17102, with({{"AchievementId", 1}, {"IsServer", 0}, {"StageId", 0}}), "not reached"},
        {17102, with({{"AchievementId", 101}, {"IsServer", 1}, {"StageId", 0}}), "12 of 50"},
        {17102, with({{"AchievementId", 3}, {"IsServer", 0}, {"StageId", 3}}), "no such stage"},
        {17102, {{"ActivityId", 99}, {"ActivityType", 40000}, {"AchievementId", 3}, {"StageId", 0}}, "no activity"},
    };
    // The refused claims run before the good one and must leave no trace: if one of them had taken
    // the stage, the claim below would fail.
    for (const auto& r : refusals) EXPECT_NE(number(act(s, r.action, r.fields).body, "Code"), 0) << r.why;

    const Reply claim = act(s, 17102, with({{"AchievementId", 3}, {"IsServer", 0}, {"StageId", 0}}));
    ASSERT_EQ(number(claim.body, "Code"), 0);
    EXPECT_FALSE(claim.data().at("RemainList").as_array().empty()) << "the stage's awards were granted";
    // The record holds stage 0 as its first entry, so one claimed stage reads as [1].
    EXPECT_EQ(dumpJson(objectAt(objectAt(claim.data(), "PersonalAchievement"), "3").at("AwardsRecord")), "[1]");
    EXPECT_NE(number(act(s, 17102, with({{"AchievementId", 3}, {"IsServer", 0}, {"StageId", 0}})).body, "Code"), 0)
        << "a stage is claimed once";
    EXPECT_TRUE(lit("BarbarianKingAchievementSingle")) << "the critical hit's stage is still waiting";
    // A second way to claim, which names no `IsServer`. It takes the last open stage, and the poll
    // then has nothing left to show.
    ASSERT_EQ(number(act(s, 17104, with({{"AchievementId", 5}, {"StageId", 0}})).body, "Code"), 0);
    EXPECT_FALSE(lit("BarbarianKingAchievementSingle")) << "nothing left to claim";
    EXPECT_EQ(
        dumpJson(objectAt(objectAt(act(s, 17103, activity).data(), "PersonalAchievement"), "5").at("AwardsRecord")),
        "[1]");
}

// The credit runs through the test: five lightings of 60 give 300, three goods at 20 leave 240,
// ten at 15 leave 90. The last purchase asks for 140. Another good or another count would move
// every sum after it.
TEST_F(StandInGameTest, TheLanternsStoreSellsByLevelAndCreditAndAnActivityKeepsWhatItPaid) {
    Session s = loggedIn("device-stores");
    act(s, 10011, {{"Name", "Lady Store"}, {"Sex", 1}, {"Avatar", 3}});
    const auto lit = [&] { return act(s, 15000).data().contains("lam"); };
    const json::object lamp{{"ActivityId", 1201}, {"ActivityType", 0}};
    const auto with = [&lamp](json::object fields) {
        for (const auto& kv : lamp) fields[kv.key()] = kv.value();
        return fields;
    };
    EXPECT_TRUE(lit()) << "five candles wait";
    for (int i = 0; i < 5; ++i) ASSERT_EQ(number(act(s, 12501, {{"LampActivityId", 1201}}).body, "Code"), 0);
    EXPECT_FALSE(lit()) << "every candle is lit";

    auto store = act(s, 17403, lamp).data();
    EXPECT_EQ(number(store, "Score"), 300) << "five lightings of 60";
    EXPECT_EQ(number(store, "CurrCondition"), 1) << "the lamp's level";
    // `ExchangeTimes` is what can still be bought and not what has been: 10 at first, 7 after
    // buying three. -1 means that the store does not list the good.
    const auto left = [&](std::int64_t item) {
        const auto answer = act(s, 17403, lamp).data();
        for (const auto& e : answer.at("ExchangedItemList").as_array())
            if (number(e.as_object(), "ItemId") == item) return number(e.as_object(), "ExchangeTimes");
        return std::int64_t(-1);
    };
    EXPECT_EQ(left(2), 10);
    struct Refused {
        json::object fields;
        const char* why;
    };
    // Each refusal breaks one rule with the credit still at 300. The score of 240 after the next
    // purchase shows that none of them cost anything.
    const std::vector<Refused> refusals = {
        {with({{"ItemId", 1}, {"ItemCount", 1}, {"Stage", 2}}), "stage 2 opens at level 2"},
        {with({{"ItemId", 2}, {"ItemCount", 11}, {"Stage", 1}}), "over the limit of 10"},
        {with({{"ItemId", 2}, {"ItemCount", 1}, {"Stage", 2}}), "the good stands in stage 1"},
        {with({{"ItemId", 2}, {"ItemCount", 0}, {"Stage", 1}}), "no count"},
        {{{"ActivityId", 4001}, {"ActivityType", 40000}, {"ItemId", 2}, {"ItemCount", 1}, {"Stage", 1}},
         "another activity"},
    };
    for (const auto& r : refusals) EXPECT_NE(number(act(s, 17404, r.fields).body, "Code"), 0) << r.why;
    const Reply bought = act(s, 17404, with({{"ItemId", 2}, {"ItemCount", 3}, {"Stage", 1}}));
    ASSERT_EQ(number(bought.body, "Code"), 0);
    EXPECT_EQ(number(bought.data(), "Score"), 240);
    EXPECT_EQ(number(bought.data(), "ExchangeTimes"), 7);
    EXPECT_FALSE(bought.data().at("RemainList").as_array().empty());
    EXPECT_EQ(left(2), 7) << "the store remembers what was bought";
    ASSERT_EQ(number(act(s, 17404, with({{"ItemId", 3}, {"ItemCount", 10}, {"Stage", 1}})).body, "Code"), 0);
    // Seven is exactly what the limit still allows, so only the credit can be the reason for the
    // refusal.
    EXPECT_NE(number(act(s, 17404, with({{"ItemId", 2}, {"ItemCount", 7}, {"Stage", 1}})).body, "Code"), 0)
        << "90 credit left, 140 asked";

    const json::object barbarian{{"ActivityId", 4001}, {"ActivityType", 40000}};
    EXPECT_TRUE(act(s, 17301, barbarian).data().at("ItemList").as_array().empty());
    ASSERT_EQ(number(act(s, 17002, {{"ActivityId", 4001}, {"ActivityType", 40000}, {"AttackType", 3}}).body, "Code"),
              0);
    ASSERT_EQ(
        number(
            act(s, 17102,
                {{"ActivityId", 4001}, {"ActivityType", 40000}, {"AchievementId", 3}, {"IsServer", 0}, {"StageId", 0}})
                .body,
            "Code"),
        0);
    // The claimed stage's awards appear in the history of the activity that paid them, with the
    // time of the claim. The same question for the lamp gives an empty list.
    const auto history = act(s, 17301, barbarian).data().at("ItemList").as_array();
    ASSERT_FALSE(history.empty()) << "the stage's awards are kept";
    EXPECT_EQ(number(history.front().as_object(), "TimeSec"), now_.load());
    EXPECT_TRUE(act(s, 17301, lamp).data().at("ItemList").as_array().empty()) << "kept per activity";
}

// Several parts share one activity: the boxes open by the king's blood, the shop counts what was
// bought apart from what is held, and the rank awards wait for the award period. The kicks come
// first because the box and the rank depend on them.
TEST_F(StandInGameTest, TheBarbarianKingsBoxesFoodShopAndRankAwardsHoldTheirState) {
    Session s = loggedIn("device-barbarian");
    act(s, 10011, {{"Name", "Lady Bar"}, {"Sex", 1}, {"Avatar", 3}});
    const std::int64_t rid = number(objectAt(act(s, 10000).data(), "RoleBase"), "Rid");
    const json::object activity{{"ActivityId", 4001}, {"ActivityType", 40000}};
    const auto with = [&activity](json::object fields) {
        for (const auto& kv : activity) fields[kv.key()] = kv.value();
        return fields;
    };
    const auto code = [&](std::int64_t id, json::object fields) {
        return number(act(s, int(id), fields).body, "Code");
    };
    // Three kicks of 12 take 36 of a hundred, which leaves 64%. That is enough for the box of
    // stage 3 and far from the 25% of stage 1.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(code(17002, with({{"AttackType", 3}})), 0) << "a kick of 12";

    // A box pays its awards, which the configuration writes as {ItemId, Num} records.
    EXPECT_NE(code(17006, with({{"StageId", 1}})), 0) << "64% of the blood left: the 25% box stays shut";
    const Reply box = act(s, 17006, with({{"StageId", 3}}));
    ASSERT_EQ(number(box.body, "Code"), 0);
    EXPECT_EQ(dumpJson(box.data().at("RemainList")), R"([{"ItemId":1,"Num":300}])") << "100 gold and the box's 200";

    // The food shop: five dishes for gold, none beyond the limit, the tea only elsewhere; a use feeds the vitality.
    const auto shop = act(s, 17501, activity).data();
    EXPECT_EQ(dumpJson(shop.at("HasBuyItem")), "[]");
    for (int i = 1; i <= 5; ++i) {
        const Reply bought = act(s, 17502, with({{"ItemId", 526}}));
        ASSERT_EQ(number(bought.body, "Code"), 0) << i;
        // The number held after each purchase, which goes up by one because the bag had none
        // before.
        EXPECT_EQ(number(bought.data(), "ItemNum"), i);
    }
    struct Refused {
        std::int64_t action;
        json::object fields;
        const char* why;
    };
    const std::vector<Refused> refusals = {
        {17502, with({{"ItemId", 526}}), "five of five bought"},
        {17502, with({{"ItemId", 528}}), "not sold here"},
        {17502, with({{"ItemId", 527}, {"ItemCount", 100}}), "over the fruit's limit"},
        {17503, with({{"ItemId", 527}}), "no fruit held"},
        {17501,
         {{"ActivityId", 4001}, {"ActivityType", 60000}},
         "the festival's shop is closed while the festival is not shown"},
        {17202, with({{"RankType", 0}}), "no claim while the king stands"},
    };
    for (const auto& r : refusals) EXPECT_NE(code(r.action, r.fields), 0) << r.why;
    // Read just before the dish is used, so that only the gain of 10 is tested and not the
    // starting value.
    const auto vitality = number(act(s, 17005, activity).data(), "Vitality");
    const Reply used = act(s, 17503, with({{"ItemId", 526}}));
    ASSERT_EQ(number(used.body, "Code"), 0);
    EXPECT_EQ(number(used.data(), "NewNum"), vitality + 10);
    const auto after = act(s, 17501, activity).data();
    // Using a dish lowers the number held to 4 but not the number bought, which stays at 5.
    // Otherwise the limit could be got round by eating.
    EXPECT_EQ(dumpJson(after.at("HasBuyItem")), R"([{"ItemId":526,"Count":5}])");
    EXPECT_EQ(dumpJson(after.at("ItemList")), R"([{"ItemId":526,"Count":4}])");

    // The rank awards: first of the personal list, unranked among alliances, the personal tier claimed once.
    EXPECT_EQ(number(act(s, 17201, with({{"RankType", 0}})).data(), "Ranking"), 1);
    EXPECT_EQ(number(act(s, 17201, with({{"RankType", 1}})).data(), "Ranking"), 0);
    const auto lists = act(s, 17203, activity).data();
    EXPECT_GT(objectAt(lists, "SingleRankList").at("RankList").as_array().size(), 1u) << "the scripted players follow";
    // Sets the activity's period for this role in the store, so the award period comes without the
    // king's fall or the end of the event.
    server_->withStore([&](standin::Store& store) {
        store.setFeatureState(rid, "activityWindows", {{"BarbarianActivity", "award"}});
    });
    // The claim and this question use the same flag, 0 before and 1 after, which tells the client
    // whether to offer the award.
    EXPECT_EQ(number(act(s, 17204, with({{"RankType", 0}})).data(), "HasGet"), 0);
    const Reply claim = act(s, 17202, with({{"RankType", 0}}));
    ASSERT_EQ(number(claim.body, "Code"), 0);
    EXPECT_FALSE(claim.data().at("RemainList").as_array().empty());
    EXPECT_NE(code(17202, with({{"RankType", 0}})), 0) << "claimed once";
    EXPECT_NE(code(17202, with({{"RankType", 1}})), 0) << "no alliance rank";
    EXPECT_EQ(number(act(s, 17204, with({{"RankType", 0}})).data(), "HasGet"), 1);
}

// Ramadan's ticket shop sells a ticket for its price up to its limit while the festival runs; its rank lists put a
// player with a score first, and each rank award is claimed once in the award period, for a rank inside its tiers.
TEST_F(StandInGameTest, RamadansTicketShopAndRankAwardsHoldTheirState) {
    Session s = loggedIn("device-ramadan-awards");
    act(s, 10011, {{"Name", "Lady Ram"}, {"Sex", 1}, {"Avatar", 3}});
    const std::int64_t rid = number(objectAt(act(s, 10000).data(), "RoleBase"), "Rid");
    // Sets the festival's period for this role. The test goes through not shown, running and
    // award, and the same requests are allowed or refused by the period alone.
    const auto phase = [&](const char* p) {
        server_->withStore([&](standin::Store& store) {
            store.setFeatureState(rid, "activityWindows", {{"RamadanActivity", p}});
        });
    };
    // Hands the festival's stored state to a change and writes it back in the same store call, so
    // the fields that a change does not name are kept.
    const auto festival = [&](const std::function<void(json::object&)>& change) {
        server_->withStore([&](standin::Store& store) {
            auto state = store.featureState(rid, "ramadan").value_or(json::object{});
            change(state);
            store.setFeatureState(rid, "ramadan", state);
        });
    };
    const json::object activity{{"ActivityId", 6101}, {"ActivityType", 60000}};
    const auto with = [&activity](json::object fields) {
        for (const auto& kv : activity) fields[kv.key()] = kv.value();
        return fields;
    };
    const auto code = [&](std::int64_t id, json::object fields) {
        return number(act(s, int(id), fields).body, "Code");
    };
    EXPECT_NE(code(17501, activity), 0) << "the festival is not shown yet";
    phase("running");
    ASSERT_EQ(code(18701, with({{"IsNeedCfg", 1}})), 0);
    const auto cfg = act(s, 18701, with({{"IsNeedCfg", 1}})).data().at("ActivityCfg").as_object();
    EXPECT_EQ(cfg.at("RankAwardCfg").as_array().size(), 12u) << "three tiers for each of the four rank types";

    EXPECT_EQ(dumpJson(act(s, 17501, activity).data().at("HasBuyItem")), "[]");
    const Reply bought = act(s, 17502, with({{"ItemId", 20122}}));
    ASSERT_EQ(number(bought.body, "Code"), 0);
    // The list tells the new totals and not the differences: no gold left of 100, and 11 tickets,
    // which means that the role had ten.
    EXPECT_EQ(dumpJson(bought.data().at("RemainList")), R"([{"ItemId":1,"Num":0},{"ItemId":20122,"Num":11}])")
        << "100 gold paid for the eleventh ticket";
    EXPECT_EQ(dumpJson(act(s, 17501, activity).data().at("HasBuyItem")), R"([{"ItemId":20122,"Count":1}])");
    // Replaces the whole record of purchases, the ticket bought above included. The refusal of
    // ticket 20122 below therefore rests on the missing gold and not on a limit.
    festival([](json::object& st) { st["Bought"] = json::object{{"20123", 10}}; });
    struct Refused {
        json::object fields;
        const char* why;
    };
    const std::vector<Refused> refusals = {
        {with({{"ItemId", 20122}}), "no gold left"},
        {with({{"ItemId", 20123}}), "ten of ten bought"},
        {with({{"ItemId", 20124}}), "not a ticket of the shop"},
        {with({{"ItemId", 20122}, {"ItemCount", 0}}), "no count"},
    };
    for (const auto& r : refusals) EXPECT_NE(code(17502, r.fields), 0) << r.why;

    // Unranked without a score; first with one. The alliances' lists rank nobody here.
    const auto selfOf = [&](std::int64_t type) {
        return objectAt(act(s, 18717, with({{"RankType", type}})).data(), "SelfRankData");
    };
    // A ranking of 0 means unranked. With a score of 500 the role comes first, and is the only one
    // in the list.
    EXPECT_EQ(number(selfOf(0), "Ranking"), 0);
    festival([](json::object& st) { st["RaiseScore"] = 500; });
    const auto raise = act(s, 18717, with({{"RankType", 0}})).data();
    EXPECT_EQ(number(objectAt(raise, "SelfRankData"), "Ranking"), 1);
    EXPECT_EQ(number(objectAt(raise, "SelfRankData"), "Score"), 500);
    ASSERT_EQ(raise.at("RankList").as_array().size(), 1u);
    EXPECT_EQ(number(selfOf(1), "Ranking"), 0);
    // The rank types go from 0 to 3, so 4 is the first beyond them.
    EXPECT_NE(code(18717, with({{"RankType", 4}})), 0) << "four rank types";

    EXPECT_NE(code(18718, with({{"RankTypeId", 0}})), 0) << "not while the festival runs";
    // From here on the shop is closed and the awards are open, the reverse of the running
    // festival. The refused claim just before must not have marked the award as taken.
    phase("award");
    EXPECT_NE(code(17502, with({{"ItemId", 20122}})), 0) << "the shop closes with the festival";
    const Reply claim = act(s, 18718, with({{"RankTypeId", 0}}));
    ASSERT_EQ(number(claim.body, "Code"), 0);
    EXPECT_FALSE(claim.data().at("RemainList").as_array().empty());
    EXPECT_EQ(number(act(s, 18717, with({{"RankType", 0}})).data(), "HasGetAward"), 1);
    EXPECT_NE(code(18718, with({{"RankTypeId", 0}})), 0) << "claimed once";
    EXPECT_NE(code(18718, with({{"RankTypeId", 1}})), 0) << "no alliance rank";
    EXPECT_NE(code(18718, with({{"RankTypeId", 2}})), 0) << "no popularity yet";
}

// The feast: hosting pays its cost and opens its fixed seats, VIP seats stop at the seat table's last one, the scripted
// guest sits a minute after the start, ending grades the score and keeps the award for one claim, and the shop sells
// each good once for its points.
TEST_F(StandInGameTest, AFeastIsHostedGuestedEndedAndItsShopSellsEachGoodOnce) {
    Session s = loggedIn("device-feast");
    act(s, 10011, {{"Name", "Lady Fei"}, {"Sex", 1}, {"Avatar", 3}});
    const std::int64_t rid = number(objectAt(act(s, 10000).data(), "RoleBase"), "Rid");
    EXPECT_NE(number(act(s, 12451, {{"DinnerType", 1}, {"IsWiseKing", 0}, {"IsPublic", 1}}).body, "Code"), 0)
        << "the wine and dishes are missing";
    server_->withStore([&](standin::Store& store) {
        // Five of each of the two items that the feast costs, written as the whole bag. The 100
        // points in the feast's store show at the end that a feast adds to the points and does not
        // replace them.
        store.setFeatureState(
            rid, "bag",
            {{"525", json::object{{"ItemId", 525}, {"Num", 5}}}, {"526", json::object{{"ItemId", 526}, {"Num", 5}}}});
        store.setFeatureState(rid, "feast", {{"Store", json::object{{"DinnerPoint", 100}}}});
    });
    const Reply hosted = act(s, 12451, {{"DinnerType", 1}, {"IsWiseKing", 0}, {"IsPublic", 1}});
    ASSERT_EQ(number(hosted.body, "Code"), 0);
    // Kept as the JSON value it came as and sent back unchanged, so the test does not depend on
    // its type.
    const auto id = hosted.data().at("DinnerId");
    EXPECT_NE(number(act(s, 12451, {{"DinnerType", 2}}).body, "Code"), 0) << "one feast at a time";
    auto opened = act(s, 12457, {{"DinnerId", id}}).data();
    EXPECT_EQ(number(opened, "Status"), 0);
    EXPECT_EQ(number(objectAt(opened, "HostList"), "MaxSeat"), 10);
    // A family feast has ten seats and the seat table one more, so asking for two is refused as a
    // whole with status 1 and opens none. Status 2 stands for missing gold.
    EXPECT_EQ(number(act(s, 12461, {{"DinnerId", id}, {"OpenNum", 2}}).data(), "Status"), 1) << "only seat 11";
    server_->withStore([&](standin::Store& store) {
        // The gold is set to 0 and then to 50 to try the same request on both sides of its price.
        // Only this field of the role is changed.
        auto role = store.featureState(rid, "role").value();
        role["RoleData"].as_object()["Gold"] = 0;
        store.setFeatureState(rid, "role", role);
    });
    EXPECT_EQ(number(act(s, 12461, {{"DinnerId", id}, {"OpenNum", 1}}).data(), "Status"), 2) << "no gold for it";
    server_->withStore([&](standin::Store& store) {
        auto role = store.featureState(rid, "role").value();
        role["RoleData"].as_object()["Gold"] = 50;
        store.setFeatureState(rid, "role", role);
    });
    EXPECT_EQ(number(act(s, 12461, {{"DinnerId", id}, {"OpenNum", 1}}).data(), "Status"), 0);
    EXPECT_EQ(number(act(s, 12461, {{"DinnerId", id}, {"OpenNum", 1}}).data(), "Status"), 1) << "none left";

    // One second more than the minute after which the scripted guest sits down.
    now_ += 61;
    opened = act(s, 12457, {{"DinnerId", id}}).data();
    ASSERT_EQ(opened.at("SeatList").as_array().size(), 1u) << "the scripted guest came";
    EXPECT_EQ(number(opened.at("SeatList").as_array()[0].as_object(), "Position"), 2);
    EXPECT_EQ(number(objectAt(opened, "HostList"), "Score"), 130);

    const auto finish = objectAt(act(s, 12455, {{"DinnerId", id}}).data(), "FinishData");
    EXPECT_EQ(number(finish, "Score"), 130);
    EXPECT_EQ(dumpJson(finish.at("MasterAward")), "[[210,1,100]]") << "the first grade of a family feast";
    EXPECT_EQ(number(act(s, 12457, {{"DinnerId", id}}).data(), "Status"), 2) << "the feast is over";
    ASSERT_EQ(number(act(s, 12462, {{"DinnerId", id}, {"IsMasterAward", 1}}).body, "Code"), 0);
    EXPECT_NE(number(act(s, 12462, {{"DinnerId", id}, {"IsMasterAward", 1}}).body, "Code"), 0) << "claimed once";

    const auto shop = act(s, 12464).data();
    // 100 points from the store and 130 from the feast. The points come with the end of the feast;
    // claiming the award is a separate step.
    EXPECT_EQ(number(shop, "DinnerPoint"), 230) << "the seeded points and the feast's score";
    const auto& first = shop.at("ItemList").as_array()[0].as_array();
    // A good is written as a plain array, with its price in the fourth place. The price is read
    // from the answer so that the sum below follows the table.
    const auto price = first[3].to_number<std::int64_t>();
    const Reply bought = act(s, 12466, {{"ItemIndex", 0}});
    ASSERT_EQ(number(bought.body, "Code"), 0);
    EXPECT_EQ(number(bought.data(), "RemainScore"), 230 - price);
    EXPECT_NE(number(act(s, 12466, {{"ItemIndex", 0}}).body, "Code"), 0) << "sold out";
    // Goods are counted from 0, and six of them make 5 the last index.
    EXPECT_NE(number(act(s, 12466, {{"ItemIndex", 6}}).body, "Code"), 0) << "no seventh good";
}

// The server list and the next-server query name each server in the client's language, which the distribution
// requests give on their envelope: "S2 Luoyang" is "S2 洛阳" to a Chinese player.
TEST_F(StandInGameTest, TheServersAreNamedInTheClientsLanguage) {
    struct Case {
        const char* lang;
        const char *second, *first;
    };
    const Case cases[] = {
        {"en", "S2 Luoyang", "S1 Chang'an"},
        {"zh-cn", "S2 洛阳", "S1 长安"},
        {"ar", "S2 لويانغ", "S1 تشانغآن"},
    };
    const Session fresh = account("device-server-names");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        const auto list = objectAt(distribute(9004, {{"UId", fresh.uid}}, c.lang), "Data");
        // Sorted by server id, because the list itself puts the recommended server first and its
        // order is not tested here.
        std::map<std::int64_t, std::string> names;
        for (const auto& server : list.at("Root").at("servers").as_array())
            names[number(server.as_object(), "id")] = text(server.as_object(), "name");
        EXPECT_EQ(names, (std::map<std::int64_t, std::string>{{1, c.first}, {2, c.second}}));
        const auto next = objectAt(distribute(9005, {{"NextServerId", 2}}, c.lang), "Data");
        EXPECT_EQ(text(objectAt(next, "Server"), "name"), c.second);
    }
}

// The refusals of the feasts, the rankings, the competitions and the marketing speak the client's language, Arabic
// included: an Arabic player reads none of them in English.
TEST_F(StandInGameTest, TheFeastsRankingsCompetitionsAndMarketingRefuseInTheClientsLanguage) {
    Session s = loggedIn("device-refusals");
    act(s, 10011, {{"Name", "Lady Fei"}, {"Sex", 1}, {"Avatar", 3}});
    struct Case {
        int action;
        json::object request;
        const char *zh, *en, *ar;
    };
    // Each request is refused without changing anything, so it can be sent three times in a row
    // and be refused for the same reason each time, only in another language.
    const Case cases[] = {
        {12451,
         {{"DinnerType", 1}, {"IsWiseKing", 0}, {"IsPublic", 1}},
         "道具不足",
         "You lack what the feast costs.",
         "لا تملك ما تكلّفه الوليمة."},
        {11002, {{"WorshipType", 99}}, "没有这个排行", "There is no such rank.", "لا يوجد ترتيب كهذا."},
        {11907, {{"ActivityId", 999999}}, "活动不存在", "There is no such event.", "لا توجد فعالية كهذه."},
        {13206, {{"PackageId", 999999}}, "礼包不存在", "There is no such package.", "لا توجد حزمة كهذه."},
        {11903, {{"ActivityId", 999999}}, "活动不存在", "There is no such event.", "لا توجد فعالية كهذه."},
    };
    for (const auto& c : cases) {
        for (const auto& [lang, message] : {std::pair{"zh-cn", c.zh}, {"en", c.en}, {"ar", c.ar}}) {
            SCOPED_TRACE(std::to_string(c.action) + " " + lang);
            auto request = c.request;
            // act() fills in "en" only where no language is set, so this one goes through.
            request["Lang"] = lang;
            const Reply reply = act(s, c.action, request);
            EXPECT_EQ(number(reply.body, "Code"), 1);
            EXPECT_EQ(text(reply.body, "Info"), message);
        }
    }
}

// What a role reads on arriving, the announcements and the mailbox with its welcome mail (alone at first, nothing
// dated before the role came) and later gazettes, is written in the client's language: in Arabic every title and text
// holds Arabic letters, in Chinese Chinese ones, in English neither.
TEST_F(StandInGameTest, TheArrivalsAnnouncementsAndMailSpeakTheClientsLanguage) {
    // Judges a text by the lead bytes of its UTF-8 characters. One Arabic letter is enough for
    // "ar", even beside Chinese ones; a text with neither is "en". It needs no decoding because a
    // continuation byte is at most 0xBF and cannot fall in either range.
    const auto script = [](const std::string& t) {
        bool arabic = false, chinese = false;
        for (const char c : t) {
            const auto lead = static_cast<unsigned char>(c);
            arabic = arabic || (lead >= 0xD8 && lead <= 0xDB);    // U+0600 to U+06FF
            chinese = chinese || (lead >= 0xE4 && lead <= 0xE9);  // U+4000 to U+9FFF
        }
        return arabic ? "ar" : chinese ? "zh-cn" : "en";
    };
    for (const std::string lang : {"en", "zh-cn", "ar"}) {
        SCOPED_TRACE(lang);
        // loggedIn() would log in with the default English, and the role's first contact decides
        // the language of its welcome mail. So the login is done here with the language under
        // test.
        Session s = loggedOut("device-arrival-" + lang);
        ASSERT_EQ(number(act(s, 10000, {{"Lang", lang}}).body, "Code"), 0);
        act(s, 10011, {{"Name", "Lady Fei"}, {"Sex", 1}, {"Avatar", 3}, {"Lang", lang}});
        const std::int64_t rid = number(objectAt(act(s, 10000, {{"Lang", lang}}).data(), "RoleBase"), "Rid");
        EXPECT_EQ(act(s, 12111, {{"Lang", lang}, {"PageIndex", 0}}).data().at("MailList").as_array().size(), 1u)
            << "a new role finds the welcome mail alone";
        // A role at court for some days has read their gazettes too.
        control({{"op", "mailGazettes"}, {"toRole", rid}, {"issues", 2}, {"lang", lang}});
        std::vector<std::string> texts;
        const json::object notices = act(s, 12701, {{"Lang", lang}}).data();
        for (const auto& a : notices.at("Announcements").as_array())
            for (const char* key : {"Title", "Content"}) texts.push_back(text(a.as_object(), key));
        const json::object page = act(s, 12111, {{"Lang", lang}, {"PageIndex", 0}}).data();
        const auto& mails = page.at("MailList").as_array();
        // One welcome mail and the two issues ordered through the control operation. The exact
        // number keeps a missing mail from passing unnoticed.
        ASSERT_EQ(mails.size(), 3u) << "the welcome mail and two gazettes";
        for (const auto& m : mails) {
            texts.push_back(text(m.as_object(), "Title"));
            // The list gives only the titles; the text of a mail comes when it is opened by its
            // id.
            const auto opened = act(s, 12112, {{"Lang", lang}, {"MailId", number(m.as_object(), "MailId")}});
            texts.push_back(text(opened.data(), "Content"));
        }
        ASSERT_GE(texts.size(), 6u);
        for (const auto& t : texts) EXPECT_EQ(script(t), lang) << t;
    }
}

// The feast's guests beyond the first: an invited scripted player sits at once on the next ordinary seat, the poll's
// "Dinner" stays lit until the host opens the feast, an announcement goes out once to each audience, and the famous
// view holds the famous feasts left and the role's running famous feast.
TEST_F(StandInGameTest, AFeastsInvitationsAnnouncementsAndFamousViewHoldTheirState) {
    Session s = loggedIn("device-feast-guests");
    act(s, 10011, {{"Name", "Lady Fei"}, {"Sex", 1}, {"Avatar", 3}});
    const std::int64_t rid = number(objectAt(act(s, 10000).data(), "RoleBase"), "Rid");
    server_->withStore([&](standin::Store& store) {
        store.setFeatureState(
            rid, "bag",
            {{"525", json::object{{"ItemId", 525}, {"Num", 5}}}, {"526", json::object{{"ItemId", 526}, {"Num", 5}}}});
    });
    EXPECT_FALSE(act(s, 15000).data().at("Dinner").as_bool());
    // One famous feast is there to be held. Hosting with `IsWiseKing` 1 uses it up, and the same
    // view then shows the running feast as the role's own.
    EXPECT_EQ(number(objectAt(act(s, 12452).data(), "Famous"), "FamousTimes"), 1);
    const Reply hosted = act(s, 12451, {{"DinnerType", 1}, {"IsWiseKing", 1}, {"IsPublic", 1}});
    ASSERT_EQ(number(hosted.body, "Code"), 0);
    const auto id = hosted.data().at("DinnerId");
    const auto famous = act(s, 12452).data();
    EXPECT_EQ(number(objectAt(famous, "Famous"), "FamousTimes"), 0) << "the famous feast was used";
    EXPECT_EQ(number(objectAt(famous, "SelfFeast"), "DinnerId"), id.to_number<std::int64_t>());
    EXPECT_EQ(famous.at("FamousFeastList").as_array().size(), 1u);

    const auto invite = [&](std::int64_t who) {
        return act(s, 12821, {{"InviteType", 1}, {"InviteId", id}, {"IRoleId", who}, {"Relation", 1}});
    };
    EXPECT_EQ(number(invite(880002).data(), "Status"), 0);
    // The repeated invitation is answered with code 0 and a status of 1, while an unknown player
    // is refused by the code itself.
    EXPECT_EQ(number(invite(880002).data(), "Status"), 1) << "already seated";
    EXPECT_NE(number(invite(123).body, "Code"), 0) << "nobody of that id";
    const auto friends = act(s, 12820, {{"InviteType", 1}, {"InviteId", id}, {"TabIndex", 1}}).data();
    std::int64_t invited = 0;
    for (const auto& f : friends.at("FriendList").as_array()) invited += number(f.as_object(), "IsInvite");
    EXPECT_EQ(invited, 1);
    EXPECT_TRUE(act(s, 15000).data().at("Dinner").as_bool()) << "the host has not seen the guest";
    // Opening the feast is what marks its guests as seen: the poll's light is on before this
    // request and off after it, although the seats have not changed.
    auto opened = act(s, 12457, {{"DinnerId", id}}).data();
    ASSERT_EQ(opened.at("SeatList").as_array().size(), 1u);
    EXPECT_EQ(number(opened.at("SeatList").as_array()[0].as_object(), "Position"), 2);
    EXPECT_FALSE(act(s, 15000).data().at("Dinner").as_bool()) << "seen once opened";
    // The scripted guest would take seat 2, but the invited player has it, so she gets 3. Here the
    // light stays off because this same request shows her to the host.
    now_ += 61;
    opened = act(s, 12457, {{"DinnerId", id}}).data();
    EXPECT_EQ(number(opened.at("SeatList").as_array()[1].as_object(), "Position"), 3) << "the next ordinary seat";
    EXPECT_FALSE(act(s, 15000).data().at("Dinner").as_bool()) << "she came while the host looked on";

    // Each audience has its own flag and hears of the feast once. Telling the alliance twice gives
    // status 1, and the server can still be told afterwards.
    const auto announce = [&](int alliance, int server) {
        return number(act(s, 12459, {{"IsUnionPush", alliance}, {"IsServerPush", server}, {"DinnerId", id}}).data(),
                      "Status");
    };
    EXPECT_EQ(announce(1, 0), 0);
    EXPECT_EQ(announce(1, 0), 1) << "the alliance has heard";
    EXPECT_EQ(announce(0, 1), 0);
    EXPECT_EQ(number(act(s, 12458, {{"ShowId", 880001}}).data(), "RoleId"), 880001);
    EXPECT_NE(number(act(s, 12458, {{"ShowId", 42}}).body, "Code"), 0);
}

// The older feast: hosting pays the type's cost, guests come while the host is away (the troublemaker among them),
// a seat at the scripted host's feast costs the way's items and counts against the day's visits, a feast over pays
// its points into the older store, whose goods are bought by their place from 0.
TEST_F(StandInGameTest, TheOlderFeastHostsSeatsGuestsAndPaysItsPointsIntoItsStore) {
    Session s = loggedIn("device-feast-old");
    act(s, 10011, {{"Name", "Lady Fei"}, {"Sex", 1}, {"Avatar", 3}});
    const std::int64_t rid = number(objectAt(act(s, 10000).data(), "RoleBase"), "Rid");
    server_->withStore([&](standin::Store& store) {
        store.setFeatureState(
            rid, "bag",
            {{"525", json::object{{"ItemId", 525}, {"Num", 5}}}, {"526", json::object{{"ItemId", 526}, {"Num", 5}}}});
        auto role = store.featureState(rid, "role").value();
        role["RoleData"].as_object()["Gold"] = 1000;
        store.setFeatureState(rid, "role", role);
    });
    const Reply hosted = act(s, 12401, {{"DinnerType", 1}});
    ASSERT_EQ(number(hosted.body, "Code"), 0);
    const auto id = hosted.data().at("DinnerId");
    EXPECT_NE(number(act(s, 12401, {{"DinnerType", 1}}).body, "Code"), 0) << "one feast at a time";
    auto hall = act(s, 12400).data();
    ASSERT_EQ(hall.at("SelfDinner").as_array().size(), 1u);
    EXPECT_EQ(hall.at("Dinners").as_array().size(), 2u) << "the own feast and the scripted host's";
    // Asked before any time has passed, so the feast is empty. The next look, 61 s later, finds
    // three guests at once.
    EXPECT_TRUE(act(s, 12407, {{"DinnerId", id}}).data().at("DinnerList").as_array().empty());
    now_ += 61;
    const auto own = act(s, 12407, {{"DinnerId", id}}).data();
    ASSERT_EQ(own.at("DinnerList").as_array().size(), 3u);
    std::int64_t troublemakers = 0;
    for (const auto& g : own.at("DinnerList").as_array()) {
        EXPECT_EQ(number(g.as_object(), "OffLine"), 0) << "they came while the host was away";
        // The comparison counts as 1 or 0. Way 4 marks the troublemaker, who brings no points at
        // the end.
        troublemakers += number(g.as_object(), "HavingDinnerWay") == 4;
    }
    EXPECT_EQ(troublemakers, 1);
    EXPECT_EQ(number(own, "IsFinish"), 0);

    // Feast 2 is the scripted host's. `way` decides what the seat costs: the bag holds what way 1
    // asks for and no invitation, which way 3 needs.
    const auto attend = [&](std::int64_t seat, std::int64_t way) {
        return act(s, 12405, {{"DinnerId", 2}, {"Seat", seat}, {"AttendDinnerType", way}});
    };
    EXPECT_NE(number(attend(1, 1).body, "Code"), 0) << "seat 1 is taken";
    EXPECT_NE(number(attend(11, 1).body, "Code"), 0) << "a family feast has ten seats";
    EXPECT_NE(number(attend(2, 3).body, "Code"), 0) << "no invitation in the bag";
    const Reply seated = attend(2, 1);
    ASSERT_EQ(number(seated.body, "Code"), 0);
    EXPECT_EQ(number(seated.data(), "Seat"), 2);
    // The guest who was on seat 1 and the role itself; the refused tries have left nobody behind.
    EXPECT_EQ(seated.data().at("DinnerList").as_array().size(), 2u);
    EXPECT_NE(number(attend(3, 1).body, "Code"), 0) << "one seat a feast";
    EXPECT_EQ(number(act(s, 12400).data(), "HavingDinnerNum"), 1);

    // Nothing is paid while the feast is running. The next day it counts as over, leaves the hall
    // and pays 1100 points.
    EXPECT_EQ(number(act(s, 12402).data(), "DinnerPoint"), 0);
    now_ += 86400;
    EXPECT_EQ(number(act(s, 12407, {{"DinnerId", id}}).data(), "IsFinish"), 1);
    EXPECT_TRUE(act(s, 12400).data().at("SelfDinner").as_array().empty());
    const auto shop = act(s, 12402).data();
    EXPECT_EQ(number(shop, "DinnerPoint"), 1100) << "an invitation, silver and a troublemaker: 1000 + 100 + 0";
    const auto price = shop.at("ItemList").as_array()[0].as_array()[3].to_number<std::int64_t>();
    const Reply bought = act(s, 12409, {{"ItemIndex", 0}});
    ASSERT_EQ(number(bought.body, "Code"), 0);
    EXPECT_EQ(number(bought.data(), "RemainScore"), 1100 - price);
    EXPECT_NE(number(act(s, 12409, {{"ItemIndex", 0}}).body, "Code"), 0) << "sold out";
    // Both feasts have a store, with points of their own: what the older one earned must not show
    // in the newer one.
    EXPECT_EQ(number(act(s, 12464).data(), "DinnerPoint"), 0) << "the feast's own store is apart";
}

// The cross-server ranks: the entrance names the two leaders, each rank lists its players with the role's place,
// and a cross worship pays once a server day and rank and stands in that rank's answer afterwards.
TEST_F(StandInGameTest, TheCrossServerRanksKeepTheirWorshipDayByRank) {
    Session s = loggedIn("device-cross-ranks");
    act(s, 10011, {{"Name", "Lady Fei"}, {"Sex", 1}, {"Avatar", 3}});
    const auto entrance = act(s, 11005).data();
    EXPECT_EQ(number(entrance, "IsCrossRankOpen"), 1);
    EXPECT_EQ(objectAt(entrance, "CrossTop1").at("Name").as_string(), "Prince Li");
    const auto power = act(s, 11004, {{"RankType", 11}}).data();
    EXPECT_EQ(power.at("CrossPower").as_array().size(), 3u);
    EXPECT_EQ(number(power, "SelfRank"), 4) << "below the three scripted players";
    // An empty text means that this rank has not been worshipped today. Afterwards it holds a
    // time, for this rank only.
    EXPECT_EQ(power.at("RankWorshipTime").as_string(), "");
    EXPECT_EQ(act(s, 11004, {{"RankType", 12}}).data().at("CrossAlliancePower").as_array().size(), 3u);
    // Type 4 is no cross-server rank; the types used here are 11, 12 and 13.
    EXPECT_NE(number(act(s, 11004, {{"RankType", 4}}).body, "Code"), 0);

    ASSERT_EQ(number(act(s, 11002, {{"WorshipType", 11}}).body, "Code"), 0);
    EXPECT_NE(number(act(s, 11002, {{"WorshipType", 11}}).body, "Code"), 0) << "once a day";
    EXPECT_NE(act(s, 11004, {{"RankType", 11}}).data().at("RankWorshipTime").as_string(), "");
    EXPECT_EQ(act(s, 11004, {{"RankType", 13}}).data().at("RankWorshipTime").as_string(), "") << "another rank";
    EXPECT_NE(number(act(s, 11002, {{"WorshipType", 14}}).body, "Code"), 0) << "no such rank";
    // A whole day leads into the next server day whatever the zone, and the same worship is
    // allowed again.
    now_ += 86400;
    EXPECT_EQ(number(act(s, 11002, {{"WorshipType", 11}}).body, "Code"), 0) << "the next server day";
}

TEST_F(StandInGameTest, AShareTakesOnlyWhatTheRoleHoldsAndWaitsTenMinutesBeforeTheNext) {
    Session s = loggedIn("device-share");
    act(s, 10011, {{"Name", "Lady Shu"}, {"Sex", 1}, {"Avatar", 3}});
    const std::int64_t rid = number(objectAt(act(s, 10000).data(), "RoleBase"), "Rid");
    // Refused, and nothing posted: what the role does not hold, a channel that takes no shares.
    const json::object refusals[] = {
        {{"ShareId", 999}, {"ShareType", 2}, {"Channel", "c"}},
        {{"ShareId", 1}, {"ShareType", 4}, {"Channel", "c"}},
        {{"ShareId", 1}, {"ShareType", 7}, {"Channel", "c"}},
        {{"ShareId", 1}, {"ShareType", 2}, {"Channel", "w"}},
    };
    for (const auto& r : refusals) EXPECT_NE(number(act(s, 12306, r).body, "Code"), 0) << dumpJson(json::value(r));
    const Reply shared = act(s, 12306, {{"ShareId", 1}, {"ShareType", 2}, {"Channel", "c"}, {"DeviceId", "x"}});
    ASSERT_EQ(number(shared.body, "Code"), 0);
    const auto msg = objectAt(shared.data(), "Msg");
    EXPECT_EQ(number(msg, "Rid"), rid);
    EXPECT_EQ(number(objectAt(msg, "ext"), "Type"), 2);
    EXPECT_EQ(number(objectAt(msg, "ext"), "ShareId"), 1);
    const auto world = act(s, 12302, {{"Channel", "c"}, {"IsNew", 1}}).data();
    const auto& list = world.at("MsgList").as_array();
    ASSERT_FALSE(list.empty());
    // The list runs from the oldest to the newest line, so a share just posted stands last.
    EXPECT_EQ(number(list.back().as_object(), "Id"), number(msg, "Id")) << "the share stands on the world channel";
    // The next share waits ten minutes, and the newest-message poll says how long is left.
    EXPECT_NE(number(act(s, 12306, {{"ShareId", 2}, {"ShareType", 2}, {"Channel", "c"}}).body, "Code"), 0);
    // 400 of the 600 seconds have passed, so 200 are left. The try that was refused in between did
    // not start the wait again.
    now_ += 400;
    EXPECT_EQ(number(act(s, 12311, {}).data(), "ShareRemainSeconds"), 200);
    now_ += 200;
    EXPECT_EQ(number(act(s, 12306, {{"ShareId", 2}, {"ShareType", 2}, {"Channel", "c"}}).body, "Code"), 0);
}

// Lines are stamped with whole seconds: paging back by the oldest line's time, as the chat does, brings every line
// once, also where a second holds more lines than a page, and none twice once the lines listed already are dropped
// by their ids.
TEST_F(StandInGameTest, TheWorldHistoryPagesThroughManyLinesOfOneSecondLosingNone) {
    Session s = loggedIn("device-history-paging");
    act(s, 10011, {{"Name", "Lady Yan"}, {"Sex", 1}, {"Avatar", 3}});
    // Without this the scripted players could write lines of their own between those of the test,
    // and the final comparison of all texts would fail.
    control({{"op", "chatQuiet"}, {"quiet", true}});
    std::vector<std::string> written;
    for (const int count : {7, 46, 3}) {  // three seconds; the second's lines fill more than two pages
        for (int i = 0; i < count; ++i) {
            written.push_back("line " + std::to_string(written.size()));
            ASSERT_EQ(control({{"op", "chatSay"}, {"serverId", kServer}, {"text", written.back()}}).at("ok"),
                      json::value(true));
        }
        now_ += 1;
    }
    std::vector<json::object> listed;
    // The id tells lines apart, for the time cannot: 46 of them carry the same second.
    const auto holds = [&](std::int64_t id) {
        return std::any_of(listed.begin(), listed.end(), [&](const auto& m) { return number(m, "Id") == id; });
    };
    const auto page = [&](const json::object& request) {
        const auto answer = act(s, 12302, request).data();
        std::vector<json::object> rows;
        for (const auto& m : answer.at("MsgList").as_array()) rows.push_back(m.as_object());
        return rows;
    };
    // The first page holds the three newest lines and 17 of the 46. That leaves the page's oldest
    // line in the middle of a second, which is the hard case for paging by time.
    for (const auto& m : page({{"Channel", "c"}, {"IsNew", 1}})) listed.push_back(m);
    EXPECT_EQ(listed.size(), 20u) << "a first page";
    for (int pulls = 0; pulls < 10; ++pulls) {
        std::vector<json::object> fresh;
        std::vector<std::int64_t> seen;
        // Asks for the lines before the time of the oldest one held. Since lines of that very
        // second may still be missing, a page may repeat some that are listed already; these are
        // dropped, but within one page no line may come twice.
        for (const auto& m : page({{"Channel", "c"}, {"IsBeforeTime", 1}, {"Time", text(listed.front(), "Time")}})) {
            const auto id = number(m, "Id");
            EXPECT_EQ(std::count(seen.begin(), seen.end(), id), 0) << "a line twice in one page";
            seen.push_back(id);
            if (!holds(id)) fresh.push_back(m);
        }
        // A page with nothing new ends the walk. The limit of ten only keeps a history that
        // repeats itself from going on for ever.
        if (fresh.empty()) break;
        // Older lines go in front, in the order of their page, so the list stays oldest first and
        // can be compared with the order of writing.
        listed.insert(listed.begin(), fresh.begin(), fresh.end());
    }
    std::vector<std::string> texts;
    for (const auto& m : listed) texts.push_back(text(m, "Text"));
    EXPECT_EQ(texts, written) << "every line once, oldest first";
}

TEST_F(StandInGameTest, AnAllianceCashPackIsCreditedByItsOwnIdAndLeavesEachMemberOneGift) {
    Session s = loggedIn("device-cash-pack");
    act(s, 10011, {{"Name", "Lady Qiu"}, {"Sex", 1}, {"Avatar", 3}});
    // A purchase takes two requests: the first reports the order, the second asks for its goods by
    // the order's id. Each order needs an id of its own.
    const auto order = [&](const std::string& id, const char* row, double amount) {
        act(s, 90110, {{"HandleType", 2}, {"OrderId", id}, {"ProductId", row}, {"Amount", amount}});
        return act(s, 11510, {{"OrderId", id}}).data();
    };
    // Outside an alliance the pack's row buys nothing of an alliance.
    EXPECT_EQ(number(order("o-0", "11", 6), "ProductId"), 11);
    ASSERT_EQ(number(act(s, 11602, {{"Name", "Red Gate"}}).body, "Code"), 0);
    // Asked on the alliance's chat channel, which tells whether a gift is waiting for this member:
    // false before the purchase, true after it, false again once claimed.
    const auto flag = [&] { return act(s, 12302, {{"Channel", "a"}, {"IsNew", 1}}).data().at("HaveCashPack"); };
    EXPECT_EQ(flag(), json::value(false));

    const auto credited = order("o-1", "11", 6);
    EXPECT_EQ(number(credited, "ProductId"), 402) << "told by the pack's own id, for its award dialog";
    EXPECT_FALSE(credited.at("RemainList").as_array().empty());
    const auto bought = objectAt(objectAt(act(s, 11648, {}).data(), "CurrentPurchasedNum"), "CashPack");
    EXPECT_EQ(number(bought, "402"), 1);
    EXPECT_EQ(number(order("o-2", "2", 4.99), "ProductId"), 2) << "a gold pack stays a gold pack";

    const auto packs = act(s, 11645, {}).data().at("PackCfg").as_array();
    ASSERT_EQ(packs.size(), 1u);
    const auto gift = number(packs[0].as_object(), "GiftId");
    EXPECT_EQ(packs[0].as_object().at("Status"), json::value("NORMAL"));
    EXPECT_EQ(number(packs[0].as_object(), "TagId"), 402);
    EXPECT_EQ(flag(), json::value(true));
    // Names the gift twice, as the one pressed and as a list. When the two do not match, the
    // answer is "CANNOT_CLAIM".
    const auto claim = [&] { return act(s, 11646, {{"GiftId", gift}, {"GiftList", json::array{gift}}}).data(); };
    const auto first = claim();
    EXPECT_EQ(first.at("Status"), json::value("CLAIMED"));
    EXPECT_FALSE(first.at("RemainListCfg").as_array().empty());
    // A second claim is no error, but its list of awards is empty.
    EXPECT_TRUE(claim().at("RemainListCfg").as_array().empty()) << "a gift is claimed once";
    EXPECT_EQ(flag(), json::value(false));
    EXPECT_EQ(act(s, 11646, {{"GiftId", gift + 7}, {"GiftList", json::array{gift}}}).data().at("Status"),
              json::value("CANNOT_CLAIM"));
}

TEST_F(StandInGameTest, TheCourtyardsGatheringsAreOpenedJoinedWonShieldedAndCleared) {
    struct Player {
        Session s;
        std::int64_t rid = 0;
    };
    // Each player holds one beauty of the given charm and an item of each kind that the courtyard spends.
    const auto player = [&](const std::string& name, std::int64_t beauty, std::int64_t charm) {
        Player p{loggedIn("device-" + name)};
        act(p.s, 10011, {{"Name", name}, {"Sex", 1}, {"Avatar", 3}});
        p.rid = number(objectAt(act(p.s, 10000).data(), "RoleBase"), "Rid");
        server_->withStore([&](standin::Store& store) {
            // Writes the whole court, so each player has exactly one beauty and the charm of each
            // contest is known: 40 for the host, 10 for the guest and 500 for the rival.
            store.setFeatureState(
                p.rid, "court",
                {{"Beauties", json::object{{std::to_string(beauty),
                                            json::object{{"BeautyId", beauty}, {"Charm", charm}, {"IsUnlock", 1}}}}}});
            json::object bag;
            for (int id : {569, 572, 573}) bag[std::to_string(id)] = json::object{{"ItemId", id}, {"Num", 1}};
            store.setFeatureState(p.rid, "bag", bag);
        });
        return p;
    };
    const auto code = [](const Reply& r) { return number(r.body, "Code"); };
    Player host = player("Hostess", 1, 40), guest = player("Guest", 2, 10), rival = player("Rival", 3, 500);

    EXPECT_NE(code(act(host.s, 18105, {{"RoomType", 2}, {"BeautyId", 1}})), 0) << "no Flower Contest invitation";
    EXPECT_NE(code(act(host.s, 18105, {{"RoomType", 1}, {"BeautyId", 9}})), 0) << "a beauty she has not met";
    const Reply opened = act(host.s, 18105, {{"RoomType", 1}, {"BeautyId", 1}});
    ASSERT_EQ(code(opened), 0);
    const auto room = number(objectAt(opened.data(), "BeautyRoom"), "Id");
    EXPECT_NE(code(act(host.s, 18105, {{"RoomType", 1}, {"BeautyId", 1}})), 0) << "one gathering at a time";

    const auto listed = act(guest.s, 18104, {{"StartIndex", 0}, {"RoomCount", 18}}).data();
    ASSERT_EQ(listed.at("RoomList").as_array().size(), 3u) << "the two scripted gatherings and hers";
    EXPECT_EQ(number(listed.at("RoomList").as_array()[0].as_object(), "Id"), room) << "newest first";
    // With three gatherings listed and two skipped, one is left.
    EXPECT_EQ(act(guest.s, 18106, {{"StartIndex", 2}, {"RoomCount", 18}}).data().at("RoomList").as_array().size(), 1u);
    EXPECT_EQ(act(guest.s, 18111, {{"ShowId", host.rid}}).data().at("RoomList").as_array().size(), 1u);

    const auto place = [&](Player& p, std::int64_t beauty, std::int64_t pos) {
        return act(p.s, 18108, {{"RoomId", room}, {"BeautyId", beauty}, {"Pos", pos}, {"Method", 1}});
    };
    // Reads the seat from the gathering itself, as the host sees it. 0 means that the seat is
    // empty, since no role has that id here.
    const auto holderOf = [&](std::int64_t pos) {
        const auto data = act(host.s, 18107, {{"RoomId", room}, {"LogId", 0}}).data();
        for (const auto& seat : data.at("BeautyRoom").as_object().at("Seats").as_array())
            if (number(seat.as_object(), "Pos") == pos) return number(seat.as_object(), "RoleId");
        return std::int64_t(0);
    };
    EXPECT_EQ(number(place(guest, 2, 2).data(), "Win"), 1) << "an empty seat is taken";
    EXPECT_NE(code(place(guest, 2, 3)), 0) << "one seat a player";
    EXPECT_EQ(number(place(rival, 3, 2).data(), "Win"), 1) << "500 charm beats 10";
    EXPECT_EQ(holderOf(2), rival.rid);
    // A lost contest is a valid move: code 0 with `Win` 0, and the seat stays with its holder. It
    // counts for the day, so the guest stands at two, her first seat and this; the refused try for
    // seat 3 does not count.
    EXPECT_EQ(number(place(guest, 2, 2).data(), "Win"), 0) << "10 charm does not beat 500";
    EXPECT_EQ(holderOf(2), rival.rid);
    EXPECT_EQ(number(act(guest.s, 18104).data(), "DayBtyVsTimes"), 2);

    EXPECT_NE(code(act(guest.s, 18109, {{"RoomId", room}, {"ProCount", 1}})), 0) << "only the host shields";
    ASSERT_EQ(code(act(host.s, 18109, {{"RoomId", room}, {"ProCount", 1}})), 0);
    EXPECT_NE(code(act(guest.s, 18110, {{"RoomId", room}, {"Pos", 2}})), 0) << "shielded";
    EXPECT_NE(code(place(guest, 2, 2)), 0) << "no seat is won while shielded";
    // The shield covers the whole gathering and is over after 1800 seconds. Before that, seats can
    // be neither cleared nor won.
    now_ += 1800;
    EXPECT_NE(code(act(guest.s, 18110, {{"RoomId", room}, {"Pos", 1}})), 0) << "the host's seat stays";
    ASSERT_EQ(code(act(guest.s, 18110, {{"RoomId", room}, {"Pos", 2}})), 0) << "the shield is over";
    EXPECT_EQ(holderOf(2), 0);
    EXPECT_NE(code(act(guest.s, 18110, {{"RoomId", room}, {"Pos", 2}})), 0) << "the seat is empty";

    std::vector<std::int64_t> types;
    const auto log = act(host.s, 18107, {{"RoomId", room}, {"LogId", 0}}).data();
    for (const auto& e : log.at("LogList").as_array()) types.push_back(number(e.as_object(), "Type"));
    // Only four moves are written down. Taking an empty seat and losing a contest leave no entry,
    // and neither do the refused moves.
    EXPECT_EQ(types, (std::vector<std::int64_t>{5, 4, 3, 1})) << "seen out, shielded, beaten, opened; newest first";

    // With the 1800 seconds above this makes 7200 since the opening, the length of a gathering.
    // The scripted ones are over by then as well.
    now_ += 7200 - 1800;
    EXPECT_NE(code(act(guest.s, 18107, {{"RoomId", room}, {"LogId", 0}})), 0) << "the gathering is over";
    EXPECT_TRUE(act(guest.s, 18104).data().at("RoomList").as_array().empty()) << "every gathering has ended";
}

// The courtyard's two scripted gatherings are stored once, in the language of their first visitor; each client still
// reads their hosts' names in its own language.
TEST_F(StandInGameTest, TheCourtyardsScriptedHostsGoByTheClientsLanguage) {
    Session s = loggedIn("device-courtyard-names");
    act(s, 10011, {{"Name", "Lady Fei"}, {"Sex", 1}, {"Avatar", 3}});
    // English comes first and again at the end: the gatherings are stored in the first visitor's
    // language, and the later visits in Arabic and Chinese must not have changed what an English
    // client reads.
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"en", {"General Li", "Merchant Zhao"}},
        {"ar", {"القائد لي", "التاجر تشاو"}},
        {"zh-cn", {"李将军", "赵掌柜"}},
        {"en", {"General Li", "Merchant Zhao"}},
    };
    for (const auto& [lang, names] : cases) {
        SCOPED_TRACE(lang);
        const auto rooms = act(s, 18104, {{"StartIndex", 0}, {"RoomCount", 18}, {"Lang", lang}}).data();
        std::set<std::string> hosts, seated;
        for (const auto& r : rooms.at("RoomList").as_array()) {
            hosts.insert(text(r.as_object(), "NickName"));
            for (const auto& seat : r.as_object().at("Seats").as_array())
                seated.insert(text(seat.as_object(), "NickName"));
        }
        EXPECT_EQ(hosts, names);
        // The hosts also sit in their own gatherings, and their names there are a second place
        // that has to be translated. Sets are compared because the order does not matter.
        EXPECT_EQ(seated, names);
    }
}

// The relic hunt's day laid around the moment of the request, at moments early and late in the server day: as the
// client reckons it (the four clock times anchored at the start of the server day, a time not after the one before it
// on the next day, the two shrink windows after the first and second circles), a closed day is over and a day of play
// is before its first circle. Early in the server day a closed day is too short for windows of the whole length.
TEST_F(StandInGameTest, TheRelicHuntsDayIsLaidAsAskedAtEveryMomentOfTheServerDay) {
    Session s = loggedIn("device-relic-day");
    act(s, 10011, {{"Name", "Lady Ru"}, {"Sex", 1}, {"Avatar", 3}});
    const json::object record = act(s, 10000).data();
    const std::int64_t rid = number(objectAt(record, "RoleBase"), "Rid");
    constexpr std::int64_t kDay = 86400;
    const auto zone = std::llround(fromJson<double>(record.at("TimeZone")) * 3600);  // the server's zone
    // Moves the time into the server's zone, cuts it to whole days and moves it back. At zone 0
    // the start of 1,800,000,000 gives 1,799,971,200, eight hours earlier.
    const std::int64_t dayStart = (now_.load() + zone) / kDay * kDay - zone;
    const auto seconds = [](const json::object& cfg, const char* key) {
        int h = 0, m = 0, sec = 0;
        std::sscanf(std::string(cfg.at(key).as_string()).c_str(), "%d:%d:%d", &h, &m, &sec);
        return std::int64_t(h) * 3600 + m * 60 + sec;
    };
    struct Moment {
        const char* phase;
        std::int64_t sinceDayStart;
        int clientPhase;  ///< 0 over or not begun, 1 before the first circle
    };
    // The early moments matter most for a closed day: at five minutes past midnight the hunt has
    // to have begun and ended within five minutes to be over.
    const Moment moments[] = {
        {"closed", 5 * 60, 0}, {"closed", 20 * 60, 0}, {"closed", 12 * 3600, 0}, {"closed", 23 * 3600, 0},
        {"play", 5 * 60, 1},   {"play", 12 * 3600, 1}, {"play", 22 * 3600, 1},
    };
    for (const Moment& m : moments) {
        // Set and not added, so the moments can stand in any order; after the late closed ones the
        // clock goes back to the morning.
        now_ = dayStart + m.sinceDayStart;
        server_->withStore([&](standin::Store& store) {
            store.setFeatureState(rid, "activityWindows", {{"MysteryActivity", "running"}, {"MysteryDay", m.phase}});
        });
        const auto member = act(s, 11901, {{"MysteryActivity", 1}}).data().at("MysteryActivityCfg").as_object();
        ASSERT_EQ(member.size(), 1u) << m.phase << " at " << m.sinceDayStart;
        const auto& cfg = member.begin()->value().as_object();
        std::int64_t times[4];
        const char* keys[4] = {"BeginDayTime", "FirstCircleTime", "SecondCircleTime", "EndDayTime"};
        for (int i = 0; i < 4; ++i) {
            times[i] = dayStart + seconds(cfg, keys[i]);
            // A time that is not later than the one before belongs to the next day: after 22:00, a
            // first circle at 00:30 is two and a half hours later and not earlier. The order of
            // the four keys therefore matters.
            if (i > 0 && times[i] <= times[i - 1]) times[i] += kDay;
        }
        const std::int64_t shrink = number(cfg, "ShrinkSecond");
        // Six bounds make five phases: before the first circle, its shrinking, before the second,
        // its shrinking, and the rest until the end.
        const std::int64_t bounds[6] = {times[0], times[1], times[1] + shrink, times[2], times[2] + shrink, times[3]};
        int phase = 0;
        // A phase includes its start and excludes its end, so no moment falls into two. If none
        // holds, the phase stays 0, which stands for not begun and over alike.
        for (int i = 0; i < 5 && phase == 0; ++i)
            if (bounds[i] <= now_.load() && now_.load() < bounds[i + 1]) phase = i + 1;
        EXPECT_EQ(phase, m.clientPhase) << m.phase << " at " << m.sinceDayStart << " s of the server day";
        // If the shrinking took longer than the gap to the next circle, two phases would overlap.
        // In a very short day this is what forces shorter windows.
        for (int i = 0; i < 5; ++i) EXPECT_LE(bounds[i], bounds[i + 1]) << m.phase << " at " << m.sinceDayStart;
    }
}

// A new role finds the relic hunt and the horse race running, as the other running events: the login record lists
// them and their windows hold now, so that the map's buildings open them. A store that holds them (the driver's)
// leaves them out until a role's window is set.
TEST_F(StandInGameTest, ANewRoleFindsTheRelicHuntAndTheHorseRaceRunningUnlessTheStoreHoldsThem) {
    struct Event {
        const char* name;
        const char* member;
        const char* start;
        const char* end;
    };
    // The two activities name the ends of their windows differently, so the keys are part of the
    // table.
    const Event events[] = {{"MysteryActivity", "MysteryActivityCfg", "StartTime", "EndTime"},
                            {"HorseRaceActivity", "HorseRaceActivityCfg", "StartDate", "EndDate"}};
    for (const bool held : {false, true}) {
        // Set before the login that makes the role, and with a device of its own for each value,
        // so that each role is made under the setting it tests.
        server_->withStore([held](standin::Store& store) { store.setLateEventsHeld(held); });
        Session s = loggedIn(held ? "device-events-held" : "device-events-run");
        act(s, 10011, {{"Name", held ? "Lady Qin" : "Lady Ru"}, {"Sex", 1}, {"Avatar", 3}});
        const json::object record = act(s, 10000).data();
        const auto& listed = objectAt(record, "Activity");
        for (const Event& e : events) {
            EXPECT_EQ(listed.contains(e.name), !held) << e.name << (held ? " held" : " run");
            const auto member = act(s, 11901, {{e.name, 1}}).data().at(e.member).as_object();
            // For a store that holds the events the configuration comes back empty; the bounds
            // below exist only for the other case.
            if (held) {
                EXPECT_TRUE(member.empty()) << e.name;
                continue;
            }
            ASSERT_EQ(member.size(), 1u) << e.name;
            const auto& cfg = member.begin()->value().as_object();
            EXPECT_LE(number(cfg, e.start), now_.load()) << e.name;
            EXPECT_GT(number(cfg, e.end), now_.load()) << e.name;
        }
    }
}

TEST_F(StandInGameTest, TheRelicHuntAnnouncesTheRolesKillsBoxesAndStreaksOnTheWorldChannel) {
    Session s = loggedIn("device-relic-chat");
    act(s, 10011, {{"Name", "Lady Ru"}, {"Sex", 1}, {"Avatar", 3}});
    const std::int64_t rid = number(objectAt(act(s, 10000).data(), "RoleBase"), "Rid");
    // Collects the lines of extra type 13, the hunt's cards, from the newest page of the world
    // channel. Lines of other kinds may stand among them, so the test compares the number of cards
    // before and after each action.
    const auto worldCards = [&] {
        json::array cards;
        const auto world = act(s, 12302, {{"Channel", "c"}, {"IsNew", 1}}).data();
        for (const auto& m : world.at("MsgList").as_array())
            if (number(objectAt(m.as_object(), "ext"), "Type", 0) == 13) cards.push_back(m);
        return cards;
    };
    struct Case {
        const char* what;
        int action;           ///< 18219 a fight, 18218 a box
        json::object event;   ///< the grid's pending event
        std::int64_t streak;  ///< the role's wins in a row before it
        std::int64_t counsellorHp;
        json::object announced;  ///< fields of the card's entry; empty when nothing is announced
    };
    const json::object hunter{{"NickName", "Aldric"}, {"CounsellorId", 2}, {"Hp", 90000}, {"MaxHp", 90000}};
    // A fight is decided by the strength left: 100000 beats the hunter's 90000 and 50000 does not.
    // A win on a streak of 2 announces 3. A loss is announced only if it ends a streak that was
    // long enough: 3 is told, 2 is not.
    const Case cases[] = {
        {"a guardian killed",
         18219,
         {{"EventId", 6}, {"Status", 1}, {"EnemyData", json::object{{"Hp", 1}}}},
         0,
         100000,
         {{"Type", 3}, {"BossType", 1}, {"GridId", 6}}},
        {"a hunter beaten",
         18219,
         {{"EventId", 100}, {"Status", 1}, {"EnemyData", hunter}},
         2,
         100000,
         {{"Type", 2}, {"IsAttackWin", 1}, {"WinKillNum", 3}, {"LoseKillNum", 0}}},
        {"a lost fight that ends no streak",
         18219,
         {{"EventId", 100}, {"Status", 1}, {"EnemyData", hunter}},
         2,
         50000,
         {}},
        {"a lost fight that ends a streak of 3",
         18219,
         {{"EventId", 100}, {"Status", 1}, {"EnemyData", hunter}},
         3,
         50000,
         {{"Type", 2}, {"IsAttackWin", 0}, {"LoseKillNum", 3}}},
        {"a box opened",
         18218,
         {{"EventId", 0}, {"Status", 2}, {"EnemyData", json::object{}}},
         0,
         100000,
         {{"Type", 1}, {"GridId", 6}}},
    };
    for (const Case& c : cases) {
        // Writes the hunt's whole state for each case, so that what an earlier fight left, such as
        // its streak or the losses, does not carry over.
        server_->withStore([&](standin::Store& store) {
            store.setFeatureState(rid, "activityWindows", {{"MysteryActivity", "running"}});
            store.setFeatureState(
                rid, "relic",
                {{"Enroll", 1},
                 {"Score", 0},
                 {"BindScore", 0},
                 {"Vitality", 20},
                 {"Explores", 0},
                 {"CounsellorInfo", json::object{}},
                 {"Log", json::array{}},
                 {"Streak", c.streak},
                 {"Event", c.event},
                 {"Counsellor", json::object{{"GridId", 6}, {"CounsellorId", 1}, {"Hp", c.counsellorHp}}}});
        });
        const auto before = worldCards().size();
        ASSERT_EQ(number(act(s, c.action, {{"GridId", 6}}).body, "Code"), 0) << c.what;
        const auto cards = worldCards();
        if (c.announced.empty()) {
            EXPECT_EQ(cards.size(), before) << c.what;
            continue;
        }
        ASSERT_EQ(cards.size(), before + 1) << c.what;
        const auto& card = cards.back().as_object();
        EXPECT_EQ(number(card, "Rid"), rid) << c.what << ": the role itself posts it";
        EXPECT_NE(number(card, "Id"), 0) << c.what;
        const auto entry = objectAt(objectAt(card, "ext"), "Msg");
        // Compares only the fields that the case names; the card may hold more.
        for (const auto& [key, value] : c.announced)
            EXPECT_EQ(number(entry, key), value.as_int64()) << c.what << ": " << key;
        EXPECT_EQ(text(objectAt(entry, "AttackPlayer"), "Nickname"), "Lady Ru") << c.what;
        EXPECT_FALSE(text(objectAt(entry, "AttackPlayer"), "ServerName").empty()) << c.what;
    }
}

// The control op "clockAhead" moves the server's clock; on the next server day every daily count of the alliance
// starts again: the donation, the exchange's counts, the leaders' mail and the daily task with its claimed stages.
TEST_F(StandInGameTest, TheAlliancesDailyCountsStartAgainWhenTheClockPassesIntoTheNextServerDay) {
    Session s = loggedIn("device-alliance-day");
    act(s, 10011, {{"Name", "Lady Hua"}, {"Sex", 1}, {"Avatar", 3}});
    const std::int64_t rid = number(objectAt(act(s, 10000).data(), "RoleBase"), "Rid");
    server_->withStore([&](standin::Store& store) {
        auto role = store.featureState(rid, "role").value();
        role["RoleData"].as_object()["Gold"] = 1000;
        store.setFeatureState(rid, "role", role);
    });
    ASSERT_EQ(number(act(s, 11602, {{"Name", "Day Hall"}, {"NeedCheck", 1}}).body, "Code"), 0);
    // Sends a request as the same player and gives only its code, which is all that most steps of
    // a day need.
    const auto code = [&](int id, json::object request = {}) {
        return number(act(s, id, std::move(request)).body, "Code");
    };
    const auto task = [&] { return act(s, 11640).data().at("AllianceTaskInfo").as_array().at(0).as_object(); };
    // Once each today: a donation of 50 gold for 50 contribution, item 102 (limit 1 at level 1), the mail, stage 1.
    const auto playTheDay = [&](const std::string& day, std::int64_t contributionLeft) {
        EXPECT_EQ(number(task(), "Num"), 0) << day << ": nobody has donated yet";
        EXPECT_TRUE(task().at("Claimed").as_array().empty()) << day;
        EXPECT_NE(code(11641, {{"Stage", 1}}), 0) << day << ": the stage is not reached before a donation";
        EXPECT_EQ(number(act(s, 11614).data(), "BatchSendingStatus"), 0) << day;
        EXPECT_TRUE(objectAt(objectAt(act(s, 11601).data(), "AllianceData"), "ExchangeItems").empty()) << day;

        EXPECT_EQ(code(11615, {{"ContributionType", 2}}), 0) << day;
        EXPECT_NE(code(11615, {{"ContributionType", 1}}), 0) << day << ": one donation a day";
        EXPECT_EQ(code(11616, {{"ItemId", 102}}), 0) << day;
        // The limit and not the price stops this: the item costs 10 and 40 contribution is left
        // after the first one.
        EXPECT_NE(code(11616, {{"ItemId", 102}}), 0) << day << ": item 102 once a day, though 40 contribution is left";
        EXPECT_EQ(code(11635, {{"Text", "Muster at dawn"}}), 0) << day;
        EXPECT_NE(code(11635, {{"Text", "Again"}}), 0) << day << ": the mail once a day";
        EXPECT_EQ(number(act(s, 11614).data(), "BatchSendingStatus"), 1) << day;
        EXPECT_EQ(number(task(), "Num"), 1) << day;
        EXPECT_EQ(code(11641, {{"Stage", 1}}), 0) << day;
        EXPECT_NE(code(11641, {{"Stage", 1}}), 0) << day << ": a stage is claimed once a day";
        EXPECT_EQ(task().at("Claimed").as_array(), json::array{1}) << day;
        const auto data = objectAt(act(s, 11601).data(), "AllianceData");
        EXPECT_EQ(number(objectAt(data, "ExchangeItems"), "102"), 1) << day;
        EXPECT_EQ(number(data, "ContributionNum"), contributionLeft) << day;
    };
    // 50 contribution for the donation less 10 for the item leave 40. The contribution itself is
    // no daily count: the second day ends at 40 + 50 - 10 = 80.
    playTheDay("the first day", 40);
    const auto before = number(act(s, 15000).data(), "SysTime");

    const auto moved = control({{"op", "clockAhead"}, {"seconds", 86400}});
    // The operation adds to the server's time and leaves the test's `now_` alone, so from here on
    // the two are a day apart.
    EXPECT_EQ(number(moved, "now"), now_.load() + 86400);
    EXPECT_EQ(number(act(s, 15000).data(), "SysTime"), before + 86400) << "every answer reads the moved clock";
    playTheDay("the next day", 80);
    EXPECT_FALSE(control({{"op", "clockAhead"}, {"seconds", -1}}).at("ok").as_bool()) << "the clock never runs back";
}

// An alliance's power is the sum of its members' power, the player's own counted as the client reckons it (the four
// attribute totals of the court): in the lists, the ranking, the record and the members' list alike.
TEST_F(StandInGameTest, AnAlliancesPowerIsTheSumOfItsMembersPowerInEveryList) {
    Session s = loggedIn("device-alliance-power");
    act(s, 10011, {{"Name", "Lady Lan"}, {"Sex", 1}, {"Avatar", 3}});
    ASSERT_EQ(number(act(s, 11602, {{"Name", "Power Hall"}, {"NeedCheck", 1}}).body, "Code"), 0);
    const auto guid = text(objectAt(act(s, 11601).data(), "AllianceData"), "AllianceGuid");
    // Adds up the members' list, the sum that each of the other places has to show. Every member
    // must have a power above 0, or a missing one would go unseen in the sum.
    const auto membersPower = [&] {
        std::int64_t sum = 0;
        const auto members = act(s, 11614).data();
        for (const auto& m : members.at("MemberList").as_array()) {
            EXPECT_GT(number(m.as_object(), "TotalPower"), 0) << dumpJson(m);
            sum += number(m.as_object(), "TotalPower");
        }
        return sum;
    };
    const auto listed = [&](int id) {
        const auto lists = act(s, id).data();
        for (const auto& a : lists.at("AllianceList").as_array())
            if (text(a.as_object(), "AllianceGuid") == guid) return number(a.as_object(), "AlliancePower");
        // Records the failure without returning, since the lambda has to give a number; -1 cannot
        // equal a sum of powers.
        ADD_FAILURE() << id << " does not list the alliance";
        return std::int64_t{-1};
    };
    // The alliance was founded with `NeedCheck`, so an applicant waits to be let in. Accepting one
    // is how the test gets a second member.
    const auto agree = [&] {
        const auto applicants = act(s, 11606).data().at("ApplyMember").as_array();
        ASSERT_EQ(applicants.size(), 1u);
        ASSERT_EQ(number(act(s, 11609, {{"ApplyRid", number(applicants[0].as_object(), "Rid")}, {"IsAgree", 1}}).body,
                         "Code"),
                  0);
    };
    const auto alone = membersPower();
    // Compares once with the founder alone and once with the accepted member, so a sum that was
    // worked out only at the founding would show in the second round.
    for (int round = 0; round < 2; ++round) {
        const auto sum = membersPower();
        for (int id : {11617, 11618, 11629}) EXPECT_EQ(listed(id), sum) << id << " in round " << round;
        EXPECT_EQ(number(objectAt(act(s, 11601).data(), "AllianceData"), "AlliancePower"), sum) << round;
        if (round == 0) agree();
    }
    EXPECT_GT(membersPower(), alone) << "the accepted member's power joins the sum";
}

// The alliances and rivals that the stand-in makes are named in the client's language, Arabic too. A player's alliance
// keeps the name that its founder typed, in every language, and no form of a made name is free for another.
TEST_F(StandInGameTest, TheStandInsAlliancesAreNamedInTheClientsScriptAndAPlayersAsWritten) {
    Session s = loggedIn("device-alliance-names");
    act(s, 10011, {{"Name", "Lady Lan"}, {"Sex", 1}, {"Avatar", 3}});
    // Lists the alliances in a language; the same reading also serves the rivals of action 18436
    // and, with a name in the request, the search.
    const auto names = [&](const char* lang, int id = 11617, json::object request = {}) {
        request["Lang"] = lang;
        const auto answer = act(s, id, request).data();
        std::vector<std::string> out;
        for (const auto& a : answer.at("AllianceList").as_array()) out.push_back(text(a.as_object(), "AllianceName"));
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names("ar"), (Names{"جناح السحاب", "نقابة طريق الحرير"}));
    EXPECT_EQ(names("zh-cn"), (Names{"凌云阁", "丝路商会"}));
    EXPECT_EQ(names("en"), (Names{"Cloud Pavilion", "Silk Road Guild"}));
    EXPECT_EQ(names("ar", 18436, {{"SeeId", "12"}}), Names{"التنانين الزرق"});
    EXPECT_EQ(names("zh-cn", 18436, {{"SeeId", "12"}}), Names{"青龙盟"});

    // A Chinese and an Arabic form are refused to a client that speaks English: a name is taken in
    // all its languages. As both foundings fail, the role is still free to found its own alliance
    // below.
    for (const char* taken : {"丝路商会", "نقابة طريق الحرير"})
        EXPECT_EQ(number(act(s, 11602, {{"Name", taken}, {"Lang", "en"}}).body, "Code"), 1) << taken;
    EXPECT_EQ(names("ar", 11617, {{"AllianceGuid", "جناح السحاب"}}), Names{"جناح السحاب"}) << "found by its name";
    // Founded by a client that speaks Arabic but with an English name, which must come back as
    // typed in every language.
    ASSERT_EQ(number(act(s, 11602, {{"Name", "Jade Hall"}, {"NeedCheck", 1}, {"Lang", "ar"}}).body, "Code"), 0);
    for (const char* lang : {"ar", "zh-cn", "en"}) {
        const auto listed = names(lang);
        EXPECT_EQ(std::count(listed.begin(), listed.end(), "Jade Hall"), 1) << lang;
    }
}

// The scripted teams and their players are named in the client's language, each team by a name of its own and none
// with a number after it ("Gull 1", "Pearl 5" were the stand-in's old names).
TEST_F(StandInGameTest, TheStandInsTeamsAndTheirPlayersAreNamedInTheClientsLanguage) {
    Session s = loggedIn("device-team-names");
    act(s, 10011, {{"Name", "Lady Lan"}, {"Sex", 1}, {"Avatar", 3}});
    // The patterns work on the bytes of the text. A byte of an Arabic or Chinese character is 0x80
    // or higher and cannot be taken for a Latin letter or a digit.
    const std::regex latin("[A-Za-z0-9]"), digit("[0-9]");
    for (const std::int64_t kind : {std::int64_t(50000), std::int64_t(70000)}) {
        for (const char* lang : {"zh-cn", "ar", "en"}) {
            const auto answer = act(s, 12810, {{"ActivityType", kind}, {"TeamCount", 50}, {"Lang", lang}}).data();
            const auto& list = answer.at("TeamList").as_array();
            // Fifty are asked for and forty come, so the answer holds all the teams and the check
            // for equal names covers the whole list.
            ASSERT_EQ(list.size(), 40u) << lang;
            std::set<std::string> teams;
            for (const auto& row : list) {
                const auto& team = row.as_object();
                teams.insert(text(team, "Name"));
                for (const char* field : {"Name", "LeaderName", "Declaration"}) {
                    const auto words = text(team, field);
                    EXPECT_FALSE(words.empty()) << lang << " " << field;
                    // English names may hold Latin letters, so only digits are refused there; in
                    // the other languages both are.
                    EXPECT_FALSE(std::regex_search(words, std::string(lang) == "en" ? digit : latin))
                        << lang << " " << field << ": " << words;
                }
            }
            EXPECT_EQ(teams.size(), list.size()) << lang << ": two teams share a name";
        }
    }
    // The first team stands at the end of the list, hence the last entry. One known name in each
    // language shows that the names are proper translations and not merely free of Latin letters.
    const auto first = [&](const char* lang) {
        return text(act(s, 12810, {{"ActivityType", 70000}, {"TeamCount", 50}, {"Lang", lang}})
                        .data()
                        .at("TeamList")
                        .as_array()
                        .back()
                        .as_object(),
                    "Name");
    };
    EXPECT_EQ(first("zh-cn"), "海鸥骑队");
    EXPECT_EQ(first("en"), "Gull Riders");
    EXPECT_EQ(first("ar"), "فرسان النورس");
}

// A gift pack whose name names a resource ("Grand Silver Pack", "豪华粮草礼包") leads with that resource: the packs'
// first award is the big picture of their row.
TEST_F(StandInGameTest, EveryGiftPackLeadsWithTheResourceItsNameNames) {
    Session s = loggedIn("device-packs");
    act(s, 10011, {{"Name", "Lady Pack"}, {"Sex", 1}, {"Avatar", 3}});
    std::ifstream file(std::string(OST_SOURCE_DIR) + "/data/texts/tc/store.json");
    const auto names = parseObject(std::string(std::istreambuf_iterator<char>(file), {}));
    ASSERT_FALSE(names.empty());
    // The item id of each resource with its word in Chinese and in English, in this order; the
    // loop below relies on the order to choose the language.
    const std::pair<std::int64_t, std::vector<std::string>> resources[] = {
        {1, {"元宝", "Gold"}}, {2, {"银两", "Silver"}}, {3, {"粮草", "Grain"}}};
    const auto gifts = objectAt(act(s, 11101, {{"IsPackage", 1}}).data(), "GiftData");
    int named = 0;
    for (const auto& [activity, pack] : gifts) {
        for (const auto& e : pack.as_object().at("Data").as_array()) {
            const auto& entry = e.as_object();
            char key[32];
            // The number is filled up with zeros to three digits: name 7 is found under
            // "Gift_007_Name".
            std::snprintf(key, sizeof key, "Gift_%03lld_Name", static_cast<long long>(number(entry, "NameId")));
            const auto name = objectAt(names, key);
            const auto lead = number(entry.at("ItemList").as_array().at(0).as_object(), "ItemId");
            for (const auto& [item, words] : resources) {
                for (const auto& [lang, word] : {std::pair{"zh-cn", words[0]}, std::pair{"en", words[1]}}) {
                    // Most of the combinations do not match, since a pack's name holds at most
                    // some of the words. A pack that names no resource is not tested.
                    if (text(name, lang).find(word) == std::string::npos) continue;
                    ++named;
                    EXPECT_EQ(lead, item) << activity << " " << key << " " << text(name, lang);
                }
            }
        }
    }
    // Without a least number of matches the test would also succeed if the keys or words no longer
    // fitted and no pack were compared at all.
    EXPECT_GE(named, 8) << "the silver and grain packs of both kinds, in two languages";
}

// Every rank, of the own server and across servers, runs from the highest value down with its places in order: the
// intimacy rank once put 8800 above 9100.
TEST_F(StandInGameTest, EveryRankRunsFromTheHighestValueDown) {
    Session s = loggedIn("device-rank-order");
    act(s, 10011, {{"Name", "Lady Ord"}, {"Sex", 1}, {"Avatar", 3}});
    const auto own = act(s, 11001).data();
    const auto cross = [&](int type) { return act(s, 11004, {{"RankType", type}}).data(); };
    // The three ranks of the own server come in one answer and those across servers one by one,
    // and each kind names its value differently. The table brings them to one form.
    const struct {
        json::object answer;
        const char* list;
        const char* value;
    } ranks[] = {{own, "RolePower", "Value"},
                 {own, "RoleSection", "Value"},
                 {own, "BeautyIntimacy", "Value"},
                 {cross(11), "CrossPower", "Power"},
                 {cross(12), "CrossAlliancePower", "Power"},
                 {cross(13), "CrossIntimacy", "Intimacy"}};
    for (const auto& r : ranks) {
        SCOPED_TRACE(r.list);
        const auto* list = r.answer.if_contains(r.list);
        ASSERT_TRUE(list && list->is_array());
        // The order of a list with a single row would prove nothing.
        ASSERT_GE(list->as_array().size(), 2u);
        // Starts at the largest value, so the first row always passes. Equal values may follow one
        // another; only a rise is an error.
        std::int64_t last = std::numeric_limits<std::int64_t>::max(), place = 0;
        for (const auto& row : list->as_array()) {
            const auto value = number(row.as_object(), r.value);
            EXPECT_LE(value, last);
            last = value;
            // Not every list writes the places. Where one does, they have to run 1, 2, 3 without a
            // gap.
            if (row.as_object().contains("Rank")) {
                EXPECT_EQ(number(row.as_object(), "Rank"), ++place);
            }
        }
    }
}

}  // namespace
}  // namespace ost::test
