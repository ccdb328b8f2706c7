/*
 * Lets the net modules run without a server by putting fakes behind the services they use.
 * NetFixture joins the requester, the sockets and the hooks in one NetServices and lends it to a
 * client. What the modules send collects in `sent` and `conns`; the test then picks an entry by
 * index, and answer, fail or deliver runs its stored callback at once, inside the call. The hooks
 * read the fields of RecordingHooks when they are called, so a test can change the identity, the
 * push address or the shield halfway through. The client must be gone before the fakes and the
 * hooks are.
 */
#pragma once
// A client with scripted transports and recording hooks: each request waits until the test answers it, as the
// platform would from a later frame; every hook writes a line into `calls`.

#include <algorithm>
#include <string>
#include <vector>

#include "frame/clientFixture.hpp"
#include "session/net/netServices.hpp"

namespace ost::session::test {

// Keeps requests in sending order and never removes one itself, so an index stays valid until the
// test clears the list. `over` marks an entry that was answered or cancelled.
struct FakeRequester final : NetRequester {
    struct Sent {
        platform::HttpRequest request;
        Callback<const platform::HttpResponse&> done;
        Token token;
        bool over = false;
    };
    std::vector<Sent> sent;
    std::uint64_t next = 1;

    Token request(platform::HttpRequest r, Callback<const platform::HttpResponse&> done) override {
        // Tokens come from a counter and not from the index, so they stay unique after a test has
        // cleared `sent`: the next request is then index 0 with a new token.
        sent.push_back({std::move(r), std::move(done), Token{next++}});
        return sent.back().token;
    }
    void cancel(Token t) override {
        for (auto& s : sent)
            if (s.token == t) s.over = true;
    }
    void cancelRequest() override {
        for (auto& s : sent) s.over = true;
    }
    std::size_t waiting() const {
        std::size_t n = 0;
        for (const auto& s : sent) n += s.over ? 0 : 1;
        return n;
    }
    /// Answers request `i` (in sending order), unless it was cancelled.
    void answer(std::size_t i, platform::HttpResponse r) {
        auto& s = sent.at(i);
        if (s.over) return;
        // Marked before the callback runs, so that code inside it which counts or cancels requests
        // already sees this one as finished.
        s.over = true;
        // A copy, because the callback may send another request; the vector can then move its
        // entries, and `s` would no longer refer to a live one.
        auto done = s.done;
        done(r);
    }
    void answer(std::size_t i, std::string body, int status = 200) {
        platform::HttpResponse r;
        r.status = status;
        r.body = std::move(body);
        answer(i, std::move(r));
    }
    // Leaves the status at its default and sets only the error and its text, as when no answer
    // came at all.
    void fail(std::size_t i, platform::HttpError error = platform::HttpError::Network) {
        platform::HttpResponse r;
        r.error = error;
        r.message = "refused";
        answer(i, std::move(r));
    }
    /// The JSON body of request `i`.
    json::object body(std::size_t i) const { return parseJson(sent.at(i).request.body)->as_object(); }
};

// A token's id is the connection's index plus one: conns[0] has Token 1. Entries must therefore
// stay in place, and a closed connection remains in the list with everything it sent.
struct FakeSockets final : PushSockets {
    struct Conn {
        std::string host;
        int port = 0;
        Callback<const platform::TcpEvent&> onEvent;
        std::string sent;
        bool open = true;
        bool refuseSends = false;
    };
    std::vector<Conn> conns;

    Token connect(std::string host, int port, Callback<const platform::TcpEvent&> onEvent) override {
        conns.push_back({std::move(host), port, std::move(onEvent)});
        return Token{conns.size()};
    }
    bool send(Token c, std::string_view bytes) override {
        auto& conn = conns.at(c.id - 1);
        // Nothing is recorded for a failed send, so `sent` holds just the bytes that were
        // accepted.
        if (!conn.open || conn.refuseSends) return false;
        conn.sent += bytes;
        return true;
    }
    void close(Token c) override { conns.at(c.id - 1).open = false; }
    std::size_t openCount() const {
        std::size_t n = 0;
        for (const auto& c : conns) n += c.open ? 1 : 0;
        return n;
    }
    // Does not look at `open`, so a test can also deliver an event that arrives after the close.
    void deliver(std::size_t i, platform::TcpEvent e) {
        // Copied for the same reason as in the requester: the callback may connect again and make
        // `conns` grow.
        auto cb = conns.at(i).onEvent;
        cb(e);
    }
};

/// Hooks that record each call as a line, with the values that matter to the tests.
struct RecordingHooks {
    std::vector<std::string> calls;
    NetIdentity me{
        .ver = "1.001", .sid = 3, .appId = 1024, .retailId = 9, .uid = "u1", .langCode = "en", .clientId = "client-1"};
    std::string scene = "scene.homeScene.homeScene";
    // Token renewals wait here until the test calls one with true or false.
    std::vector<std::function<void(bool)>> jwtWaiting;
    // Shared by the error box, the login box and the region test's retry; the latest of them
    // replaces the one before.
    std::function<void()> lastButton;
    std::optional<PushAddress> push = PushAddress{"127.0.0.1", 9000};
    std::optional<ChatShield> shield;
    std::optional<std::string> musicUrl;
    int updateState = 0;
    std::vector<RemainItem> rewards;
    RedPoints redPoints;
    // Kept until the test reports the settings cache as finished by calling it.
    std::function<void()> cacheDone;

    // Compares whole lines: after "removeLoading 7 keep" a search for "removeLoading 7" finds
    // nothing.
    bool saw(std::string_view line) const { return std::find(calls.begin(), calls.end(), line) != calls.end(); }

    // Most of the hooks capture `this`, so this object must stay at its address and outlive every
    // copy of the result.
    NetHooks make() {
        NetHooks h;
        h.identity = [this] { return me; };
        h.getNewJwt = [this](std::function<void(bool)> done) {
            calls.push_back("getNewJwt");
            jwtWaiting.push_back(std::move(done));
        };
        h.handleLogout = [this] { calls.push_back("handleLogout"); };
        h.currentScene = [this] { return scene; };
        h.pushAddress = [this] { return push; };
        h.tChatShield = [this] { return shield; };
        h.serverMusicUrl = [this] { return musicUrl; };
        h.shareFacts = [] { return ShareFacts{.nickname = "Li Wei", .serverName = "Jade", .inviteCode = "AB12"}; };
        h.showLoading = [this](std::int64_t id) { calls.push_back("showLoading " + std::to_string(id)); };
        h.removeLoading = [this](std::int64_t id, bool keep) {
            calls.push_back("removeLoading " + std::to_string(id) + (keep ? " keep" : ""));
        };
        h.cleanLoading = [this] { calls.push_back("cleanLoading"); };
        h.netErrorBox = [this](int kind, std::string code, std::function<void()> button) {
            calls.push_back("netErrorBox " + std::to_string(kind) + " " + code);
            lastButton = std::move(button);
        };
        h.reLoginPopBox = [this](std::function<void()> button) {
            calls.push_back("reLoginPopBox");
            lastButton = std::move(button);
        };
        h.prompt = [this](std::string text) { calls.push_back("prompt " + text); };
        h.promptKey = [this](std::string key) { calls.push_back("promptKey " + key); };
        h.backKeyDisabled = [this](bool off) { calls.push_back(off ? "disableBack" : "enableBack"); };
        h.netTestWaiting = [this](bool show) { calls.push_back(show ? "waiting" : "waiting off"); };
        h.netTestRetry = [this](std::function<void()> retry) {
            calls.push_back("netTestRetry");
            lastButton = std::move(retry);
        };
        h.setCurrRewardData = [this](const std::vector<RemainItem>& items) {
            calls.push_back("setCurrRewardData");
            rewards = items;
        };
        h.refreshRedPoint = [this](const RedPoints& p) {
            calls.push_back("refreshRedPoint");
            redPoints = p;
        };
        h.check_red_dot = [this](const RedPoints&) { calls.push_back("check_red_dot"); };
        h.setWivesInfo = [this](const std::vector<std::int64_t>& w) {
            calls.push_back("setWivesInfo " + std::to_string(w.size()));
        };
        h.checkMainTaskComplete = [this](std::int64_t p) {
            calls.push_back("checkMainTaskComplete " + std::to_string(p));
        };
        h.setMainTaskServerData = [this](const AnswerExtra&) { calls.push_back("setMainTaskServerData"); };
        h.setOnlineTime = [this](std::int64_t s) { calls.push_back("setOnlineTime " + std::to_string(s)); };
        h.settingsCacheStart = [this](const json::object&, std::function<void()> done) {
            calls.push_back("settingsCacheStart");
            cacheDone = std::move(done);
        };
        h.getUpdateState = [this](double, const std::vector<double>&) { return updateState; };
        // Canned answers are switched off here, so requests reach the fake requester.
        h.mockAnswer = [](std::int64_t, const json::object&) -> std::optional<std::string> { return std::nullopt; };
        return h;
    }
};

struct NetFixture : frame::test::ClientFixture {
    FakeRequester http;
    FakeSockets sockets;
    frame::FixedZone zone{3 * 3600};
    RecordingHooks rec;
    // Has to be declared after the four members above, since members are built in order of
    // declaration and this one uses them all.
    NetServices services{http, sockets, zone, rec.make()};

    NetFixture() { remake(devSettings()); }
    /// The development build's plain wire, against a made-up host.
    static frame::Settings devSettings() {
        frame::Settings s;
        s.BUILDVER = false;
        s.hosts.gameServer = "http://game.test/";
        s.hosts.log = "http://log.test/";
        s.hosts.content = "http://content.test/";
        return s;
    }
    /// An outer answer of the plain wire around an inner answer.
    static std::string answerText(const json::value& inner, std::int64_t stat = 1) {
        // The inner answer travels as JSON text inside the outer object, so it is dumped twice:
        // {"stat":1,"data":"{\"Code\":0}"}. Code that reads it has to parse twice.
        return dumpJson(json::object{{"stat", stat}, {"data", dumpJson(inner)}});
    }
    static std::string ok(json::object data = {}) {
        return answerText(json::object{{"Code", 0}, {"Sess", "sess-1"}, {"Data", std::move(data)}});
    }
    // The client goes first: its modules still hold the services lent to it.
    ~NetFixture() {
        life.end();
        // The client belongs to the base class, which is destroyed after the members here. Without
        // this reset it would outlive the services.
        client.reset();
    }
    void provide() { client->provide(services); }
    /// A client of other settings, with the same services.
    void remake(frame::Settings settings) {
        client = makeClient(std::move(settings));
        // A new client starts without services, so they must be lent again before a module asks
        // for them.
        provide();
    }
    /// Owns what a test asks of the client; it ends before the client goes.
    Lifetime life;
};

}  // namespace ost::session::test
