/*
 * Runs a client's login over real loopback HTTP while the SDK, the login record and the scenes are
 * replaced by lambdas. The members bring up the server, the HTTP client and a device account in
 * declaration order, then start() makes a client and hands it the services and hooks. A test
 * triggers a step, lets until() pump responses and frames, and reads the outcome from calls,
 * scenes, record and the counters. The hooks reach the client through the fixture at the moment
 * they are called, so the same tables serve the next client that start() makes.
 */
#pragma once
// A client on the release wire against the whole stand-in, in-process on a loopback port: a device account of its
// user centre stands in for the SDK's login, the desktop bridge does the key exchange, and the session's records and
// screens are small fakes that write what they are asked into `calls`.

#include <httplib.h>

#include <chrono>
#include <thread>

#include "netFixture.hpp"
#include "platform/native/desktop_bridge.hpp"
#include "session/login/createRoleMod.hpp"
#include "session/login/loginEvent.hpp"
#include "session/login/loginMod.hpp"
#include "session/login/mockServer.hpp"
#include "session/net/netRecords.hpp"
#include "standin/standin.hpp"

namespace ost::session::test {

/// The platform's requester, noting the path and session action of every request.
struct NotingRequester final : NetRequester {
    explicit NotingRequester(platform::HttpClient& http) : inner(http) {}
    Token request(platform::HttpRequest r, Callback<const platform::HttpResponse&> done) override {
        // Keeps the last path segment. Without a slash, rfind gives npos, and npos + 1 wraps to 0,
        // so the whole URL is noted.
        std::string what = r.url.substr(r.url.rfind('/') + 1);
        // A URL ending in /jwt_action with act_id 9999 in its body is noted as "jwt_action 9999".
        // A body that is not a JSON object leaves the path alone.
        if (auto body = parseJson(r.body); body && body->is_object()) {
            if (const auto* act = body->get_object().if_contains("act_id")) what += " " + fromJson<std::string>(*act);
        }
        // Noted before the request is moved into the inner requester, so a request that later
        // fails or is cancelled still counts.
        sent.push_back(std::move(what));
        return inner.request(std::move(r), std::move(done));
    }
    void cancel(Token t) override { inner.cancel(t); }
    void cancelRequest() override { inner.cancelRequest(); }
    /// Requests whose path (and session action) begins with `what`.
    std::size_t count(std::string_view what) const {
        // Prefix matching lets count("jwt_action") cover both "jwt_action 9999" and "jwt_action
        // 9998", while the longer text picks out one action.
        return std::size_t(
            std::count_if(sent.begin(), sent.end(), [what](const std::string& s) { return s.starts_with(what); }));
    }

    HttpRequester inner;
    std::vector<std::string> sent;
};

// Both fields are empty when the account request got no answer or one without a JSON object in its
// data.
struct DeviceAccount {
    std::string uid;
    std::string token;
};

struct LoginFixture : NetFixture {
    static constexpr std::int64_t kAppId = 1020;

    // Declared before the server, so the directory exists when the server starts and is removed
    // after the server has gone.
    ost::test::TempDir serverDir;
    standin::StandIn server{{.dataDir = serverDir.path()}};
    platform::HttpClient httpClient;
    // Notes into one list for as long as the fixture lives. A test that starts a second client
    // clears `sent` itself.
    NotingRequester requester{httpClient};
    platform::DesktopBridge native{folders};
    // Sends a blocking request while the members are still being initialised, which works because
    // the server above is already constructed.
    DeviceAccount account = deviceAccount("device-1");

    // What the fakes were told.
    std::vector<std::string> calls;
    // Scene requests in the order they came. Nothing opens a scene here, so the last entry stands
    // for the current one.
    std::vector<SceneRequest> scenes;
    std::vector<ServerHistoryEntry> history;
    json::object record;  ///< the stored login record
    std::map<std::string, std::int64_t> redPoints;
    // Empty until the client asks for the SDK. The test then runs loginCallback itself to play the
    // SDK's answer.
    std::optional<SdkStart> sdk;
    // Counted from the client's "__login" and "__logout" events. start() does not reset them, so
    // tests compare against an earlier value when more than one login is involved.
    int logins = 0, logouts = 0;

    // The lambdas read fixture members when called: changing account.token or history in a test
    // changes the next answer.
    LoginHooks loginHooks = makeLoginHooks();
    NetServices realServices{requester, sockets, zone, makeNetHooks()};

    explicit LoginFixture(bool release = true) { start(release); }
    /// The client goes first: its modules hold the sockets and requests of the members below.
    ~LoginFixture() override {
        // Ends the owner that tests attach to their own callbacks before the client is destroyed.
        life.end();
        client.reset();
    }

    void start(bool release) {
        auto settings = devSettings();
        settings.BUILDVER = release;
        settings.language = "en";
        settings.hosts.gameServer = server.url("/");
        // Replaces the client, so the services, the hooks and the two event listeners below must
        // be given again after this call.
        remake(settings);
        client->provide(realServices);
        client->provide(loginHooks);
        client->events().addEventListener(
            "__login", [this] { ++logins; }, Owner::forever());
        client->events().addEventListener(
            "__logout", [this] { ++logouts; }, Owner::forever());
    }

    LoginMod& login() { return client->mod<LoginMod>(); }
    std::string lastScene() const { return scenes.empty() ? std::string() : scenes.back().name; }
    bool saw(std::string_view line) const { return std::find(calls.begin(), calls.end(), line) != calls.end(); }

    /// Steps frames and the HTTP client until `done` holds, for at most ten seconds of real time.
    bool until(const std::function<bool()>& done) {
        // Measured in real time because the game clock does not move while a request is pending
        // and could never run out.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before any step, so one that already holds returns true without
        // moving a frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            httpClient.pump();
            // Game time stands still while a loopback request is under way, as in the driver.
            if (httpClient.pending() == 0)
                frames(1);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    /// The SDK has logged the account in: the road to the login scene.
    void sdkLogin() {
        // accountInit() must come first, since it reaches the init hook that fills `sdk`. A failed
        // ASSERT leaves only this helper, and the calling test goes on unless it checks for the
        // failure.
        login().accountInit();
        ASSERT_TRUE(sdk) << "the SDK was started";
        sdk->loginCallback(std::nullopt);
        ASSERT_TRUE(until([this] { return lastScene() == LoginMod::kLoginScene; }));
    }

    /// A tap on the login scene, until the road has chosen the next scene.
    void tapToLogin() {
        // Compares the number of requests, not the names, so asking for the scene already shown
        // also ends the wait. Use it only where a scene follows; otherwise it runs into the time
        // limit.
        const auto before = scenes.size();
        login().loginAndEnter();
        ASSERT_TRUE(until([this, before] { return scenes.size() > before; })) << "calls: " << calls.size();
    }

    json::object roleBase() const {
        // An empty object stands for a record that has not been stored or has no role, so callers
        // need no check of their own.
        const auto* base = record.if_contains("RoleBase");
        return base && base->is_object() ? base->get_object() : json::object{};
    }
    std::int64_t roleNumber(std::string_view key) const {
        const auto base = roleBase();
        // Absent and 0 look the same to the caller. The tests read an Avatar of 0 as a role still
        // to be founded.
        const auto* v = base.if_contains(key);
        return v ? fromJson<std::int64_t>(*v) : 0;
    }

    /// An operation of the stand-in's test control.
    void control(const json::object& op) {
        // Uses a separate blocking client, so the call needs no pumping and does not appear in
        // requester.sent.
        httplib::Client http(server.url());
        http.Post("/standin/control", dumpJson(op), "application/json");
    }

    DeviceAccount deviceAccount(const std::string& device) {
        httplib::Client http(server.url());
        // The data travels as JSON text inside the JSON envelope, hence the second dumpJson below.
        // The answer is built the same way and is parsed twice.
        const json::object data{{"ActionId", 1115}, {"SdkDeviceId", device}, {"lang", "en"}};
        const json::object envelope{
            {"version", "1.8"}, {"app_id", kAppId}, {"data", dumpJson(data)}, {"act_id", "user_center_json"}};
        auto res = http.Post("/frontend/distribute", dumpJson(envelope), "application/json");
        if (!res) return {};
        const auto outer = fromJsonText<ResponseEnvelope>(res->body);
        // Missing or unreadable data becomes an empty object, so the field lookups below need no
        // separate error path.
        const auto inner = parseJson(outer.data.value_or("")).value_or(json::object{});
        const auto* fields = inner.if_object();
        if (!fields) return {};
        return {fromJson<std::string>(fields->contains("Uid") ? fields->at("Uid") : json::value()),
                fromJson<std::string>(fields->contains("Token") ? fields->at("Token") : json::value())};
    }

private:
    NetHooks makeNetHooks() {
        // Starts from the recorder's hooks and replaces those that must reach the login module or
        // this fixture. The rest keep writing to rec.
        NetHooks h = rec.make();
        h.identity = [this] { return client->mod<LoginMod>().identity(); };
        h.getNewJwt = [this](std::function<void(bool)> done) { client->mod<LoginMod>().getNewJwt(std::move(done)); };
        h.handleLogout = [this] { client->mod<LoginMod>().handleLogout(); };
        h.currentScene = [this] { return lastScene(); };
        h.mockAnswer = [this](std::int64_t id, const json::object& request) {
            return mockAnswer(*client, id, request);
        };
        // Calls done at once, so the login continues in the same call. The noted line shows
        // whether the road came this far.
        h.settingsCacheStart = [this](const json::object&, std::function<void()> done) {
            calls.push_back("settingsCacheStart");
            done();
        };
        return h;
    }

    LoginHooks makeLoginHooks() {
        LoginHooks h;
        // Copied into each hook that uses it. The copy holds only the fixture pointer, so all
        // lines land in the same `calls`.
        auto note = [this](std::string line) { calls.push_back(std::move(line)); };
        h.getUid = [this] { return account.uid; };
        h.getToken = [this] { return account.token; };
        h.getDeviceId = [] { return std::string("device-1"); };
        h.getRetailId = [] { return std::int64_t(9); };
        h.getAppId = [] { return kAppId; };
        h.getRoute = [] { return std::optional<sdks::RouteInfo>(); };
        h.getServerInfo = [](std::optional<std::string>) { return std::optional<sdks::ServerInfo>(); };
        h.setServerInfo = [note](const std::string& id) { note("setServerInfo " + id); };
        h.getServerState = [](std::optional<std::string>) { return 1; };
        h.getAccountInfo = [this] {
            return std::optional<sdks::AccountInfo>(sdks::AccountInfo{.Uid = account.uid, .IsAdult = 1});
        };
        h.getDeviceInfo = [](std::string_view kind) { return std::string(kind == "OS" ? "linux" : "desktop"); };
        h.getLoginPlatform = [] { return std::string("revezar"); };
        h.getThirdAccType = [] { return std::optional<std::string>(); };
        h.socialLogin = [note](const std::string& platform, const std::string& kind, bool) {
            note("socialLogin " + platform + " " + kind);
        };
        h.deviceLogin = [note] { note("deviceLogin"); };
        h.getContactInfo = [] { return std::vector<std::string>(); };
        h.init = [this](SdkStart start) { sdk = std::move(start); };
        // A role without a name leaves "roleLogin " with its trailing space, which a test looks
        // for.
        h.roleLogin = [note](const sdks::RoleBasicInfo& role) { note("roleLogin " + role.roleName); };
        h.ADcustom = [note](const sdks::AdCustomEvent& e) { note(e.eventId); };
        h.exitGame = [note] { note("exitGame"); };
        h.cleanEnv = [note] { note("cleanEnv"); };
        h.isIphoneOS = [] { return false; };
        h.getHeaderUUID = [] { return std::string("client-1"); };
        h.hotVersion = [] { return std::int64_t(0); };
        h.native = &native;

        // The record is assigned first because roleNumber() reads it. A record without a role
        // number sets rid to 0.
        h.storeLoginRecord = [this](const json::object& r) {
            record = r;
            client->runtime().rid = roleNumber("Rid");
            client->runtime().alreadyLogin = true;
        };
        h.getIsCompatible = [](std::string_view) { return false; };
        h.setDownloadUrl = [note](const std::string&) { note("setDownloadUrl"); };
        h.getPlayTime = [] { return std::int64_t(0); };
        h.savePlayTime = [note] { note("savePlayTime"); };
        h.serverHistory = [this] { return history; };
        h.roleAvatar = [this] { return roleNumber("Avatar"); };
        h.getRid = [this] { return roleNumber("Rid"); };
        // Needs a stored record whose RoleBase is an object, so a login has to come before the
        // founding. Avatar 3 is stored as the number 3 and, for ChatAvatar, as the text "3".
        h.setFoundedRole = [this](const std::string& name, std::int64_t avatar, std::int64_t sex) {
            auto& base = record["RoleBase"].as_object();
            base["Nickname"] = name;
            base["Avatar"] = avatar;
            base["ChatAvatar"] = std::to_string(avatar);
            base["Sex"] = sex;
        };
        h.setEvent = [note](const std::string& kind, std::int64_t v) {
            note("setEvent " + kind + " " + std::to_string(v));
        };
        h.setRedPoint = [this](const std::string& key, std::int64_t v) { redPoints[key] = v; };
        h.after_login_initdata = [note] { note("after_login_initdata"); };
        h.resetServerTimeDiff = [note](std::optional<double>) { note("resetServerTimeDiff"); };
        // Answers at once with false, so no notice delays the login.
        h.requestNotice = [](std::function<void(bool)> done) { done(false); };
        h.getIsShow = [] { return false; };
        h.showNotice = [note](std::function<void()>) { note("showNotice"); };

        h.cancelTimersAndTransitions = [note] { note("cancelTimersAndTransitions"); };
        h.removeFrameListeners = [note] { note("removeFrameListeners"); };
        h.cleanRootGroup = [note] { note("cleanRootGroup"); };
        h.playSkeleton = [note] { note("playSkeleton"); };
        h.removeBgGroup = [note] { note("removeBgGroup"); };
        h.setBoardCountInfinite = [note] { note("setBoardCountInfinite"); };
        h.backKeyEvent = [] { return false; };
        // Only noted: the client keeps running, which lets one test go through several cases.
        h.relaunch = [note] { note("relaunch"); };
        h.setAuditServerFlags = [](bool, bool) {};
        h.setLastRegionId = [](std::optional<std::int64_t>) {};
        h.setAutoChangeAduitServer = [note] { note("setAutoChangeAduitServer"); };

        h.gotoScene = [this](const SceneRequest& scene) { scenes.push_back(scene); };
        h.sdkLoading = [](bool) {};
        h.showConfirmBox = [](const std::string&) {};
        h.frozenDialog = [note](const json::object&) { note("frozenDialog"); };
        h.showMaintenance = [note] { note("showMaintenance"); };
        h.createUpdateView = [note](const VersionInfo&, std::optional<std::int64_t>) { note("createUpdateView"); };
        // A returned text is the reason for refusal, and nullopt accepts the name.
        h.checkNickname = [](const std::string& name) {
            return name.empty() ? std::optional<std::string>("empty") : std::nullopt;
        };
        h.promptSensitiveWord = [note](const std::vector<std::string>&) { note("promptSensitiveWord"); };
        return h;
    }
};

}  // namespace ost::session::test
