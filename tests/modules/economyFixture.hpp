#pragma once
// A client on a virtual clock that logs in to the real stand-in over loopback HTTP, on the development wire, with
// the economy wired into the network's hooks as the launcher wires it. Requests are made for real and their answers
// handed back on the next frame, as the platform would.

#include <httplib.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "frame/client.hpp"
#include "modules/economy/economyHooks.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/netFixture.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/sessionHooks.hpp"
#include "standin/standin.hpp"

namespace ost::modules::test {

inline constexpr std::int64_t kAppId = 1020;
inline constexpr std::int64_t kNow = 1'800'000'000;

/// The client's resource folder gets the project's design tables.
inline void linkTables(const std::filesystem::path& resources) {
    std::filesystem::create_directories(resources);
    std::filesystem::create_symlink(std::filesystem::path(OST_SOURCE_DIR) / "data/tables", resources / "tables");
}

/// A client on the development wire whose requests the test answers, started from a login record it gives.
struct RecordFixture : frame::test::ClientFixture {
    session::test::FakeRequester http;
    session::test::FakeSockets sockets;
    frame::FixedZone zone{0};
    session::test::RecordingHooks rec;
    session::NetServices net{http, sockets, zone, rec.make()};
    session::SessionHooks lent;

    RecordFixture() {
        linkTables(dir / "res");
        lent.random = [](std::size_t n) { return n - 1; };
        client = makeClient(session::test::NetFixture::devSettings());
        client->provide(net);
        client->provide(lent);
        connectEconomy(*client, net.hooks, lent);
        client->runtime().jwt = "token";
    }
    ~RecordFixture() override { client.reset(); }

    /// Logs in with this login record; its `SysTime` is `kNow` unless it sets one.
    void start(std::string_view record) {
        auto data = parseJson(record)->as_object();
        if (!data.contains("SysTime")) data["SysTime"] = kNow;
        client->mod<session::DataMod>().init(std::move(data));
        client->events().dispatchEvent("__login");
    }
    /// Answers the last request with Code 0 and `data`, which rides the reward road like any answer.
    void answer(std::string_view data) {
        http.answer(http.sent.size() - 1, session::test::NetFixture::ok(parseJson(data)->get_object()));
        frames(2);
    }
    json::object lastRequest() const {
        return parseJson(parseJson(http.sent.back().request.body)->as_object().at("data").as_string())->as_object();
    }
    template <class M>
    M& mod() {
        return client->mod<M>();
    }
};
inline constexpr std::int64_t kServer = 2;

/// Posts each request to the stand-in at once and hands the answer back from the next frame.
class LoopbackRequester final : public session::NetRequester {
public:
    explicit LoopbackRequester(standin::StandIn& server) : server_(server) {}

    Token request(platform::HttpRequest r, Callback<const platform::HttpResponse&> done) override {
        const std::string base = server_.url();
        const std::string path = r.url.rfind(base, 0) == 0 ? r.url.substr(base.size()) : r.url;
        httplib::Client http(base);
        http.set_read_timeout(10, 0);
        platform::HttpResponse out;
        if (auto res = http.Post(path, r.body, "application/json")) {
            out.status = res->status;
            out.body = res->body;
        } else {
            out.error = platform::HttpError::Network;
            out.message = "no answer";
        }
        waiting_.push_back({Token{next_}, std::move(done), std::move(out)});
        return Token{next_++};
    }
    void cancel(Token t) override {
        std::erase_if(waiting_, [t](const Waiting& w) { return w.token == t; });
    }
    void cancelRequest() override { waiting_.clear(); }
    /// Hands back the answers that were waiting when the frame began.
    void pump() {
        auto ready = std::move(waiting_);
        waiting_.clear();
        for (auto& w : ready) w.done(w.response);
    }
    bool busy() const { return !waiting_.empty(); }

private:
    struct Waiting {
        Token token;
        Callback<const platform::HttpResponse&> done;
        platform::HttpResponse response;
    };
    standin::StandIn& server_;
    std::deque<Waiting> waiting_;
    std::uint64_t next_ = 1;
};

struct EconomyFixture : frame::test::ClientFixture {
    ost::test::TempDir serverDir;
    std::atomic<std::int64_t> now{1'800'000'000};
    standin::StandIn server{{.dataDir = serverDir.path(), .clock = [this] { return now.load(); }}};
    LoopbackRequester http{server};
    session::test::FakeSockets sockets;
    frame::FixedZone zone{0};
    session::test::RecordingHooks rec;
    session::NetServices net{http, sockets, zone, rec.make()};
    session::SessionHooks lent;

    EconomyFixture() {
        linkTables(dir / "res");
        rec.me.sid = kServer;
        rec.me.appId = kAppId;
        lent.random = [](std::size_t n) { return n - 1; };
        net.hooks.refreshRedPoint = [this](const session::RedPoints& p) {
            client->mod<session::RedPointMod>().refreshRedPoint(p.points);
        };
        remake();
    }
    ~EconomyFixture() override { client.reset(); }

    /// A fresh client start on the same devices.
    void remake() {
        frame::Settings s;
        s.BUILDVER = false;
        s.language = "en";
        s.hosts.gameServer = server.url("/");
        client = makeClient(s);
        client->provide(net);
        client->provide(lent);
        lent.loginTimeDataHandler = nullptr;  // the economy's hooks are the only ones here
        connectEconomy(*client, net.hooks, lent);
    }

    /// Steps frames, answering requests, until nothing waits.
    void settle() {
        for (int i = 0; i < 600 && (http.busy() || i < 3); ++i) {
            http.pump();
            frames(1);
        }
    }

    /// Logs the account of `device` in, from a fresh client; the login record is in place after it.
    void login(const std::string& device) {
        remake();
        const auto [uid, userToken] = account(device);
        client->runtime().jwt = keyExchange(uid, userToken);
        bool loggedIn = false;
        client->mod<session::NetProtocol>().action(10000, json::object{},
                                                   session::AnswerCallback([this, &loggedIn](const json::value& data) {
                                                       client->mod<session::DataMod>().init(data.as_object());
                                                       client->events().dispatchEvent("__login");
                                                       loggedIn = true;
                                                   }));
        settle();
        ASSERT_TRUE(loggedIn) << "the login was not answered";
    }

    template <class M>
    M& mod() {
        return client->mod<M>();
    }

    /// Moves the server's clock on by whole days.
    void nextDay(int days = 1) { now += std::int64_t(days) * 86400; }

private:
    json::object post(const std::string& path, const json::object& body) {
        httplib::Client c(server.url());
        auto res = c.Post(path, dumpJson(body), "application/json");
        auto parsed = res ? parseJson(res->body) : std::nullopt;
        return parsed && parsed->is_object() ? parsed->get_object() : json::object{};
    }
    static json::object objectOf(const std::string& text) {
        auto parsed = parseJson(text);
        return parsed && parsed->is_object() ? parsed->get_object() : json::object{};
    }
    static std::string textOf(const json::object& o, std::string_view key) {
        std::string out;
        if (const auto* v = o.if_contains(key)) jsondetail::readString(*v, out);
        return out;
    }
    std::pair<std::int64_t, std::string> account(const std::string& device) {
        const json::object data{{"ActionId", 1115}, {"SdkDeviceId", device}, {"lang", "en"}};
        const json::object envelope{
            {"version", "1.8"}, {"app_id", kAppId}, {"data", dumpJson(data)}, {"act_id", "user_center_json"}};
        const auto inner = objectOf(textOf(post("/frontend/distribute", envelope), "data"));
        std::int64_t uid = 0;
        if (const auto* v = inner.if_contains("Uid")) jsondetail::readInteger(*v, uid);
        rec.me.uid = std::to_string(uid);
        return {uid, textOf(inner, "Token")};
    }
    std::string keyExchange(std::int64_t uid, const std::string& userToken) {
        const json::object body{{"version", "1.8"}, {"c_pub", "test"}, {"server_id", kServer}, {"act_id", "9999"},
                                {"jwt", userToken}, {"user_id", uid},  {"app_id", kAppId}};
        const auto data = objectOf(textOf(post("/frontend/jwt_action", body), "data"));
        return textOf(data, "jwt");
    }
};

}  // namespace ost::modules::test
