#pragma once
// Clients for the court's tests, wired as the launcher wires the court: `CourtRecordFixture` starts from a login
// record that the test gives and answers each request itself; `CourtWireFixture` logs in to the real stand-in over
// loopback HTTP on the development wire. Both apply each answer's reward list as the bag does: silver, food, soldiers
// and experience to the role, minister and beauty items to their records, other items to a plain count.

#include <httplib.h>

#include <atomic>
#include <deque>
#include <map>
#include <string>

#include "frame/client.hpp"
#include "frame/clientFixture.hpp"
#include "modules/court/courtHooks.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/wivesMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/netFixture.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"
#include "standin/standin.hpp"
#include "support/temp_dir.hpp"

namespace ost::modules::test {

inline constexpr std::int64_t kNow = 1'800'000'000;

/// What both fixtures share: the lent hooks, the bag's counts and the reward list's road.
struct CourtClient {
    session::SessionHooks lent;
    CourtHooks court;
    std::map<std::int64_t, std::int64_t> bag;

    void wire(frame::Client& client, session::NetHooks& net) {
        lent.random = [](std::size_t n) { return n - 1; };
        lent.texts = &client.dictionaries();
        court.getItemCount = [this](std::int64_t id) { return bag.count(id) ? bag[id] : 0; };
        client.provide(lent);
        client.provide(court);
        connectCourt(client, net, lent);
        net.setCurrRewardData = [this, &client](const std::vector<session::RemainItem>& entries) {
            for (const auto& e : entries) apply(client, e);
        };
    }

    void apply(frame::Client& client, const session::RemainItem& e) {
        if (e.ItemId == 2) {
            client.mod<session::RoleMod>().setRoleSilver(e.Num);
        } else if (e.ItemId >= 3 && e.ItemId <= 5) {
            const char* fields[] = {"Food", "Soldier", "Exp"};
            client.mod<session::RoleMod>().setRoleData(fields[e.ItemId - 3], e.Num);
            bag[e.ItemId] = e.Num;
        } else if (e.CounsellorId && e.ItemId >= 1000 && e.ItemId <= 1007) {
            auto& ministers = client.mod<MinisterMod>();
            const auto id = *e.CounsellorId;
            if (e.ItemId == 1000) ministers.setMinisterInfo(id, "IsLock", e.Num);
            if (e.ItemId >= 1001 && e.ItemId <= 1004)
                ministers.setMinisterInfo(id, "PillAdd", e.Num, int(e.ItemId - 1000));
            if (e.ItemId == 1006) ministers.setMinisterInfo(id, "AptitudeExp", e.Num);
            if (e.ItemId == 1007) ministers.setMinisterInfo(id, "SkillExp", e.Num);
        } else if (e.BeautyId && e.ItemId >= 1100 && e.ItemId <= 1104) {
            const char* fields[] = {"IsUnlock", "Intimacy", "Charm", "BeautyExp", "Favor"};
            client.mod<WivesMod>().setWivesInfo(*e.BeautyId, fields[e.ItemId - 1100], e.Num);
        } else {
            bag[e.ItemId] = e.Num;
        }
    }
};

/// The client's resource folder gets the project's design tables and the built dictionaries.
inline void linkTables(const std::filesystem::path& resources) {
    std::filesystem::create_directories(resources);
    std::filesystem::create_symlink(std::filesystem::path(OST_SOURCE_DIR) / "data/tables", resources / "tables");
    std::filesystem::create_symlink(std::filesystem::path(OST_BUILD_DIR) / "resources/lang", resources / "lang");
}

struct CourtRecordFixture : session::test::NetFixture, CourtClient {
    CourtRecordFixture() {
        linkTables(dir / "res");
        wire(*client, services.hooks);
        client->runtime().jwt = "token";
        client->dictionaries().load(dir / "res", "en");
        client->mod<MinisterMod>();  // as the launcher does, so that the court takes part in every login
    }
    ~CourtRecordFixture() override { client.reset(); }

    /// Logs in with this login record; its `SysTime` is `kNow` unless it sets one.
    void start(std::string_view record) {
        auto data = parseJson(record)->as_object();
        if (!data.contains("SysTime")) data["SysTime"] = kNow;
        client->mod<session::DataMod>().init(std::move(data));
        client->events().dispatchEvent("__login");
    }
    /// Answers the last request with Code 0 and `data`.
    void answer(std::string_view data) {
        http.answer(http.sent.size() - 1, ok(parseJson(data)->get_object()));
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
        }
        waiting_.push_back({Token{next_}, std::move(done), std::move(out)});
        return Token{next_++};
    }
    void cancel(Token t) override {
        std::erase_if(waiting_, [t](const Waiting& w) { return w.token == t; });
    }
    void cancelRequest() override { waiting_.clear(); }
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

struct CourtWireFixture : frame::test::ClientFixture, CourtClient {
    static constexpr std::int64_t kAppId = 1020;
    static constexpr std::int64_t kServer = 2;
    ost::test::TempDir serverDir;
    std::atomic<std::int64_t> serverNow{kNow};  ///< the stand-in's clock, which a test may move on
    standin::StandIn server{{.dataDir = serverDir.path(), .clock = [this] { return serverNow.load(); }}};
    LoopbackRequester http{server};
    session::test::FakeSockets sockets;
    frame::FixedZone zone{0};
    session::test::RecordingHooks rec;
    session::NetServices net{http, sockets, zone, rec.make()};

    CourtWireFixture() {
        linkTables(dir / "res");
        rec.me.sid = kServer;
        rec.me.appId = kAppId;
        frame::Settings s;
        s.BUILDVER = false;
        s.language = "en";
        s.hosts.gameServer = server.url("/");
        client = makeClient(s);
        client->provide(net);
        wire(*client, net.hooks);
    }
    ~CourtWireFixture() override { client.reset(); }

    /// Steps frames, answering requests, until nothing waits.
    void settle() {
        for (int i = 0; i < 600 && (http.busy() || i < 3); ++i) {
            http.pump();
            frames(1);
        }
    }

    /// Logs a fresh account in; the login record is in place after it.
    void login(const std::string& device = "device-court") {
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
