#pragma once
// What the feature tests' clients share: the project's design tables and texts in the client's resources, and a
// client on a virtual clock that logs in to the real stand-in over loopback HTTP, on the development wire. Requests
// are made for real and their answers handed back on the next frame, as the platform would.

#include <httplib.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <string>
#include <utility>

#include "frame/client.hpp"
#include "frame/clientFixture.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/netFixture.hpp"
#include "standin/standin.hpp"
#include "support/temp_dir.hpp"

namespace ost::modules::test {

inline constexpr std::int64_t kAppId = 1020;
inline constexpr std::int64_t kServer = 2;
inline constexpr std::int64_t kNow = 1'800'000'000;

/// The client's resource folder gets the project's design tables.
inline void linkTables(const std::filesystem::path& resources) {
    std::filesystem::create_directories(resources);
    std::filesystem::create_symlink(std::filesystem::path(OST_SOURCE_DIR) / "data/tables", resources / "tables");
}

/// The client's resource folder gets the built dictionaries.
inline void linkTexts(const std::filesystem::path& resources) {
    std::filesystem::create_directories(resources);
    std::filesystem::create_symlink(std::filesystem::path(OST_BUILD_DIR) / "resources/lang", resources / "lang");
}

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

/// A stand-in of its own, on a clock that the test moves, and the network's services that reach it. The deriving
/// fixture makes the client (`makeClient(standInSettings())`) and wires its features.
struct WireFixture : frame::test::ClientFixture {
    ost::test::TempDir serverDir;
    std::atomic<std::int64_t> now{kNow};
    standin::StandIn server{{.dataDir = serverDir.path(), .clock = [this] { return now.load(); }}};
    LoopbackRequester http{server};
    session::test::FakeSockets sockets;
    frame::FixedZone zone{0};
    session::test::RecordingHooks rec;
    session::NetServices net{http, sockets, zone, rec.make()};

    WireFixture() {
        linkTables(dir / "res");
        rec.me.sid = kServer;
        rec.me.appId = kAppId;
    }
    ~WireFixture() override {
        life.end();
        client.reset();
    }
    /// Owns what a test asks of the client; it ends before the client goes.
    Lifetime life;

    /// English, the development wire, and the stand-in as the game server.
    frame::Settings standInSettings() const {
        frame::Settings s;
        s.BUILDVER = false;
        s.language = "en";
        s.hosts.gameServer = server.url("/");
        return s;
    }

    /// Steps frames, answering requests, until nothing waits.
    void settle() {
        for (int i = 0; i < 600 && (http.busy() || i < 3); ++i) {
            http.pump();
            frames(1);
        }
    }

    /// Logs the account of `device` in on the current client; the login record is in place after it.
    void openSession(const std::string& device) {
        const auto [uid, userToken] = account(device);
        client->runtime().jwt = keyExchange(uid, userToken);
        bool loggedIn = false;
        client->mod<session::NetProtocol>().action(10000, json::object{},
                                                   session::AnswerCallback(
                                                       [this, &loggedIn](const json::value& data) {
                                                           client->mod<session::DataMod>().init(data.as_object());
                                                           client->events().dispatchEvent("__login");
                                                           loggedIn = true;
                                                       },
                                                       Owner::forever()));
        settle();
        ASSERT_TRUE(loggedIn) << "the login was not answered";
    }

    template <class M>
    M& mod() {
        return client->mod<M>();
    }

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
        return textOf(objectOf(textOf(post("/frontend/jwt_action", body), "data")), "jwt");
    }
};

}  // namespace ost::modules::test
