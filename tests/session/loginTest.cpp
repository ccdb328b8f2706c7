// The login road against the stand-in: the first start of a device founds a role and reaches the hub, the next start
// goes straight to the hub, a logout from inside a callback leads back to the login scene, an empty server list
// keeps the player on the login scene, and the red-point poll fills its keys.

#include <gtest/gtest.h>

#include "loginFixture.hpp"
#include "session/net/netProtocol.hpp"
#include "session/net/netTestMod.hpp"

namespace ost::session::test {
namespace {

using standin::ScriptedAnswer;

// Adds the two stretches of the road that most tests share: reaching the scene after the tap, and
// founding a role from the creation scene.
struct LoginTest : LoginFixture {
    /// From a cold start to the scene after the login-scene tap.
    void coldStartToTap() {
        sdkLogin();
        tapToLogin();
    }
    void foundRole(const std::string& name) {
        // A copy, because the founding appends to `scenes`, which may move its elements and leave
        // a reference dangling.
        const SceneRequest creation = scenes.back();
        ASSERT_EQ(creation.name, LoginMod::kCreateRoleScene);
        ASSERT_TRUE(client->mod<CreateRoleMod>().createRole(name, 3, creation));
        // The role is founded by a server answer, so createRole() returning true only means that
        // the request was accepted for sending.
        ASSERT_TRUE(until([this] { return lastScene() == LoginMod::kMainScene; }));
    }
};

TEST_F(LoginTest, AFreshDeviceAccountFoundsARoleAndReachesTheMainMap) {
    ASSERT_FALSE(account.token.empty());
    coldStartToTap();
    // The SDK's scene, the login scene and role creation. Checked first because the lines below
    // index into the list.
    ASSERT_GE(scenes.size(), 3u);
    EXPECT_EQ(scenes[0].name, LoginMod::kSdkScene) << "the SDK's login goes to its quiet scene first";
    EXPECT_EQ(scenes[1].name, LoginMod::kLoginScene) << "then a session opens and the login scene follows";
    EXPECT_TRUE(saw("createUpdateView"));
    EXPECT_EQ(requester.count("jwt_action"), 2u) << "65535 at start, then the server of the list";
    EXPECT_NE(login().getData().sid, "65535");
    EXPECT_EQ(requester.count("jwt_action 9999"), 2u);
    ASSERT_TRUE(login().getServerInfo("999"));
    EXPECT_EQ(login().getServerInfo("999")->id, login().getData().sid) << "after a login, the server logged into";
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(roleNumber("Avatar"), 0) << "a new role waits for its founding";
    // The trailing space matters: the role has no name yet, so nothing follows it.
    EXPECT_TRUE(saw("roleLogin "));
    ASSERT_EQ(lastScene(), LoginMod::kCreateRoleScene);
    EXPECT_TRUE(scenes.back().isFirstCreateRole);
    EXPECT_EQ(requester.count("forward"), 1u) << "no red-point poll before the role exists";

    // The spaces around the name are there to be trimmed; the record must hold "Li Wei".
    foundRole("  Li Wei ");
    EXPECT_EQ(fromJson<std::string>(roleBase().at("Nickname")), "Li Wei");
    EXPECT_EQ(roleNumber("Avatar"), 3);
    EXPECT_TRUE(saw("event_17"));
    EXPECT_TRUE(saw("setEvent role 1"));
    EXPECT_FALSE(scenes.back().isLogin);
    EXPECT_EQ(logins, 1) << "no second login follows the founding";
    // The count stood at 1 before the founding, so 3 leaves room for the founding itself and a
    // first poll.
    ASSERT_TRUE(until([this] { return requester.count("forward") >= 3; })) << "the poll started";
    EXPECT_EQ(client->mod<NetProtocol>().loopTimers(), 1u);
    // Lets game time pass, since the push channel does not open in the same frame as the login.
    // Exactly one connection must result.
    seconds(1.1);
    EXPECT_EQ(sockets.conns.size(), 1u) << "the push channel started after the login";
    // The trail of tracking events, in order.
    std::vector<std::string> events;
    // Compares the whole list, so a missing, repeated or reordered event fails, which single saw()
    // checks would not show.
    for (const auto& line : calls)
        if (line.starts_with("event_")) events.push_back(line);
    EXPECT_EQ(events, (std::vector<std::string>{"event_4", "event_6", "event_15", "event_16", "event_17"}));
}

TEST_F(LoginTest, TheNextStartSkipsRoleCreationAndTheSecondKeyExchange) {
    coldStartToTap();
    foundRole("Li Wei");

    // A new start of the client, with the server remembered on the device.
    history = {{account.uid, login().getData().sid, "Li Wei"}};
    // The notes belong to the fixture and outlive a client. Without clearing them, the counts
    // below would include the first start.
    calls.clear();
    scenes.clear();
    requester.sent.clear();
    // Replaces the client, so the server id had to be read from the old one before this call.
    start(true);
    coldStartToTap();
    // The first start of a device needs two exchanges. With the server in the history, the first
    // one already names the right server.
    EXPECT_EQ(requester.count("jwt_action"), 1u) << "the list names the server of the session";
    ASSERT_EQ(lastScene(), LoginMod::kMainScene);
    EXPECT_TRUE(scenes.back().isLogin);
    EXPECT_EQ(roleNumber("Avatar"), 3);
}

TEST_F(LoginTest, ALogoutFromInsideACallbackLeadsBackToTheLoginScene) {
    coldStartToTap();
    foundRole("Li Wei");
    // Registered forever, yet the logout must drop it. The fixture's own login and logout
    // listeners keep counting across the same logout.
    client->events().addEventListener(
        "updateRedBall", [] {}, Owner::forever());
    // Taken as a baseline, so the checks below measure this logout alone.
    const auto count = client->runtime().loginCount;
    const int logoutsBefore = logouts;
    bool polled = false;
    // The logout runs while the poll's answer is still being handled, the hardest moment for it,
    // since it also ends the network that delivered the answer.
    login().action15000([this, &polled] {
        polled = true;
        login().handleLogout();
    });
    ASSERT_TRUE(until([&] { return polled; }));
    EXPECT_EQ(client->runtime().loginCount, count + 1);
    EXPECT_EQ(client->runtime().jwt, account.token) << "the user centre's token is kept";
    EXPECT_FALSE(client->runtime().Sess);
    EXPECT_EQ(logouts, logoutsBefore + 1);
    EXPECT_EQ(client->events().count("updateRedBall"), 0u);
    EXPECT_EQ(client->mod<NetProtocol>().loopTimers(), 0u) << "the poll ended with the network";
    EXPECT_TRUE(saw("cleanRootGroup"));
    EXPECT_TRUE(saw("playSkeleton"));

    // No second sdkLogin() is needed: the kept token is enough to open a session and show the
    // login scene again.
    ASSERT_TRUE(until([this] { return lastScene() == LoginMod::kLoginScene; }));
    tapToLogin();
    EXPECT_EQ(lastScene(), LoginMod::kMainScene) << "the road runs again after the logout";
    // One login from the cold start and one from the tap after the logout.
    EXPECT_EQ(logins, 2);
}

TEST_F(LoginTest, AnEmptyServerListKeepsThePlayerOnTheLoginScene) {
    sdkLogin();
    // Replaces the server list once. The tap at the end of the test gets the real list again
    // without any clean-up.
    server.control().add(ScriptedAnswer{.service = "gameRoute",
                                        .action = "9004",
                                        .answer = {{"Code", 0}, {"Data", {{"Root", {{"servers", json::array{}}}}}}}});
    // Called directly because no scene follows, and tapToLogin() would wait for one until its time
    // limit.
    login().loginAndEnter();
    ASSERT_TRUE(until([this] { return saw("showMaintenance"); }));
    // Gives a wrongly continued login some frames to show itself before the checks that nothing
    // happened.
    frames(30);
    EXPECT_EQ(lastScene(), LoginMod::kLoginScene);
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(requester.count("forward"), 0u) << "no login was sent";

    tapToLogin();
    EXPECT_EQ(lastScene(), LoginMod::kCreateRoleScene) << "the next tap logs in";
}

TEST_F(LoginTest, ThePollFillsItsKeysAndIsSilentBeforeASession) {
    sdkLogin();
    // The road to the login scene has opened a session, so it is taken away to reach the state
    // before one.
    client->runtime().Sess.reset();
    bool called = false;
    login().action15000([&called] { called = true; });
    frames(10);
    EXPECT_FALSE(called) << "no poll on the login scene before a session";

    // The role is not founded yet, so no poll of its own is running that could use up the scripted
    // answer below.
    tapToLogin();
    // Each field tests one conversion: true gives 1, false gives 0, a mail count of 3 stays 3, and
    // CityAward counts by presence, so 0 gives 1. Other has no key and must be ignored.
    server.control().add(ScriptedAnswer{
        .service = "game",
        .action = "15000",
        .answer = {{"Code", 0},
                   {"Data",
                    {{"AllianceApply", true}, {"Dinner", false}, {"NewMailNum", 3}, {"CityAward", 0}, {"Other", 1}}}}});
    login().action15000([&called] { called = true; });
    ASSERT_TRUE(until([&] { return called; }));
    EXPECT_EQ(redPoints["allianceApply"], 1);
    EXPECT_EQ(redPoints["DinnerAttend"], 0);
    EXPECT_EQ(redPoints["mail"], 3);
    EXPECT_EQ(redPoints["cityAward"], 1) << "a flag sent as 0 is present";
    EXPECT_FALSE(redPoints.contains("Other"));
}

// The first check holds the fixture to a full table: a hook added to LoginHooks and left unset in
// makeLoginHooks() shows up here by name. The sample below includes `native`, which is a pointer
// and not a function.
TEST_F(LoginTest, EveryHookIsNamedWhenEmpty) {
    EXPECT_EQ(missingHooks(loginHooks), std::vector<std::string>{});
    const auto empty = missingHooks(LoginHooks{});
    for (const char* name : {"getUid", "gotoScene", "showMaintenance", "native"})
        EXPECT_NE(std::find(empty.begin(), empty.end(), name), empty.end()) << name;
}

TEST_F(LoginTest, ANameWithMarkupIsRefusedWithoutARequest) {
    coldStartToTap();
    // Baseline for the check that the three refusals send nothing.
    const auto sent = requester.sent.size();
    for (const char* name : {"Li#Wei", "Li&Wei"})
        EXPECT_FALSE(client->mod<CreateRoleMod>().createRole(name, 2, scenes.back()));
    EXPECT_FALSE(client->mod<CreateRoleMod>().createRole("", 2, scenes.back())) << "the nickname check refuses";
    // A request sent a few frames late would be caught too.
    frames(10);
    EXPECT_EQ(requester.sent.size(), sent);
    EXPECT_TRUE(rec.saw("promptKey Tools_Common_Prompt_Illegal"));
    EXPECT_EQ(lastScene(), LoginMod::kCreateRoleScene);

    // A name that the server finds sensitive keeps the scene; a good one then founds the role.
    ASSERT_TRUE(client->mod<CreateRoleMod>().createRole("admin Li", 2, scenes.back()));
    // This refusal comes from the server, so createRole() has already returned true and the answer
    // must be awaited.
    ASSERT_TRUE(until([this] { return saw("promptSensitiveWord"); }));
    EXPECT_EQ(roleNumber("Avatar"), 0);
    foundRole("Li Wei");
}

TEST_F(LoginTest, ARefusedKeyExchangeShowsItsTextAndGoesNoFurther) {
    login().accountInit();
    ASSERT_TRUE(sdk);
    // The token hook reads the account when it is called, so the change takes effect for the
    // exchange that the callback starts.
    account.token = "not the account's token";
    sdk->loginCallback(std::nullopt);
    // The space after "prompt" keeps lines such as "promptKey ..." from matching.
    ASSERT_TRUE(until([this] {
        return std::any_of(rec.calls.begin(), rec.calls.end(),
                           [](const std::string& l) { return l.starts_with("prompt "); });
    }));
    frames(30);
    EXPECT_EQ(lastScene(), LoginMod::kSdkScene) << "the login scene never opened";
    EXPECT_FALSE(client->runtime().SK);
}

TEST_F(LoginTest, AnExpiredTokenIsRefreshedUnderTheSameKey) {
    coldStartToTap();
    foundRole("Li Wei");
    // Copied, because the refresh replaces the value in the runtime.
    const auto jwt = client->runtime().jwt;
    control({{"op", "expireTokens"}});
    // An office promotion, which a new role cannot afford: the refusal still proves that the request went through.
    bool answered = false;
    // Both callbacks set the same flag, since either outcome shows that the request got past the
    // expired token.
    client->mod<NetProtocol>().action(10010, json::object{},
                                      {[&answered](const json::value&) { answered = true; }, life.owner()},
                                      {[&answered](const ResponseBody&) { answered = true; }, life.owner()});
    ASSERT_TRUE(until([&] { return answered; }));
    // Exactly one refresh: the expired token must not start a series of them.
    EXPECT_EQ(requester.count("jwt_action 9998"), 1u);
    EXPECT_NE(client->runtime().jwt, jwt) << "the server takes the refresh only with the key of the exchange";
}

// The cases run one after another on the same client, each from the state the last one left. No
// login comes before the first, so a logout must work without a session too.
TEST_F(LoginTest, EachLogoutKeepsOrDropsThePlatformListenersByItsOptions) {
    struct Case {
        const char* what;
        LogoutOptions options;
        // Also decides whether playSkeleton is expected, as the two go together in each case.
        bool dropsListeners;
        const char* scene;
    };
    const Case cases[] = {
        {"from elsewhere", {}, true, LoginMod::kLoginScene},
        {"the SDK's login with an update state", {.params = LogoutOptions::Params{2}}, false, LoginMod::kLoginScene},
        {"the SDK's login without one", {.params = LogoutOptions::Params{}}, true, LoginMod::kLoginScene},
        {"the SDK's logout", {.sdkScene = true}, true, LoginMod::kSdkScene},
    };
    for (const auto& c : cases) {
        calls.clear();
        // Emptied so that the wait below cannot be satisfied by the scene of the case before.
        scenes.clear();
        const auto exchanges = requester.count("jwt_action 9999");
        login().handleLogout(c.options);
        EXPECT_EQ(saw("removeFrameListeners"), c.dropsListeners) << c.what;
        EXPECT_EQ(saw("playSkeleton"), c.dropsListeners) << c.what;
        EXPECT_TRUE(saw("cancelTimersAndTransitions") && saw("cleanRootGroup")) << c.what;
        ASSERT_TRUE(until([&] { return lastScene() == c.scene; })) << c.what;
        // A logout to the login scene opens a new session with one exchange. The SDK's scene waits
        // for a login and sends none.
        EXPECT_EQ(requester.count("jwt_action 9999"), exchanges + (c.options.sdkScene ? 0 : 1)) << c.what;
    }
}

TEST_F(LoginTest, AFrozenAccountIsHandedOutButGoesNoFurther) {
    coldStartToTap();
    foundRole("Li Wei");
    const auto rid = roleNumber("Rid");
    // Freezes the role directly in the server's store, so the client learns of it only through its
    // next login.
    server.withStore([rid](standin::Store& store) {
        store.setFeatureState(rid, "freeze", {{"Frozen", 1}, {"FrozenEndTime", 1900000000}});
    });
    login().handleLogout();
    ASSERT_TRUE(until([this] { return lastScene() == LoginMod::kLoginScene; }));
    calls.clear();
    const int before = logins;
    // Called directly because a frozen account gets a dialog and no new scene.
    login().loginAndEnter();
    ASSERT_TRUE(until([this] { return saw("frozenDialog"); }));
    // Longer than the 1.1 seconds after which another test finds the push channel open, so its
    // absence here means something.
    seconds(2);
    EXPECT_EQ(logins, before + 1) << "the record was handed out";
    EXPECT_FALSE(saw("roleLogin Li Wei"));
    EXPECT_FALSE(saw("settingsCacheStart"));
    EXPECT_EQ(sockets.conns.size(), 0u) << "no push channel";
    EXPECT_EQ(lastScene(), LoginMod::kLoginScene);
}

TEST_F(LoginTest, OnlyAReviewRegionOfTheListMovesAnIosDeviceThere) {
    // All four regions lead to the same server, so a client that has moved still gets its answers.
    // Only the app ids tell them apart.
    NetRegions regions{{{.urls = {server.url("/frontend/")}, .appId = 1024},
                        {.urls = {server.url("/frontend/")}, .appId = 1025},
                        {.urls = {server.url("/frontend/")}, .appId = 1026},
                        {.urls = {server.url("/frontend/")}, .appId = 1027}}};
    client->provide(regions);
    // Replaced after start() has provided the table, but before the login that asks for it.
    loginHooks.isIphoneOS = [] { return true; };
    sdkLogin();
    struct Case {
        json::object review;
        bool moves;
    };
    // A region id of 2 or the app id 1026 moves the device. The ids 0, 1 and 4 and a list without
    // review fields leave it where it is.
    const Case cases[] = {
        {{{"AuditRegionId", 2}}, true},  {{{"AuditAppId", 1026}}, true},  {{{"AuditRegionId", 0}}, false},
        {{{"AuditRegionId", 4}}, false}, {{{"AuditRegionId", 1}}, false}, {{}, false},
    };
    for (const auto& c : cases) {
        json::object list{
            {"Root", {{"servers", json::array{{{"id", 2}, {"name", "Jade"}, {"state", 1}, {"auditServer", 1}}}}}}};
        // The review fields go beside Root at the top of the list, not into the server entry.
        for (const auto& [key, value] : c.review) list[key] = value;
        server.control().add(
            standin::ScriptedAnswer{.service = "gameRoute", .action = "9004", .answer = {{"Code", 0}, {"Data", list}}});
        calls.clear();
        const int before = logins;
        login().loginAndEnter();
        // Ends on either outcome, a relaunch or a login, so a wrong one fails at the checks below
        // and not by running out of time.
        ASSERT_TRUE(until([&] { return saw("relaunch") || logins > before; })) << dumpJson(c.review);
        EXPECT_EQ(saw("relaunch"), c.moves) << dumpJson(c.review);
        EXPECT_EQ(saw("setAutoChangeAduitServer") && saw("cleanEnv"), c.moves) << dumpJson(c.review);
        if (c.moves) {
            EXPECT_NE(client->mod<NetTestMod>().getInUseRegionIndex(), 1);
        }
        // Puts the region back, since the next case uses the same client and must also start from
        // region 1.
        client->mod<NetTestMod>().resetInUseRegionIndex(1);
    }
}

TEST_F(LoginTest, AChosenServerIsAnnouncedAndCarriedByTheNextRequest) {
    std::optional<std::string> payload;
    // The listener copies the payload out, because the event is only lent to it by reference.
    client->events().addEventListener<SelectServerEvent>(
        "login_selectServer", [&payload](SelectServerEvent& e) { payload = e.payload; }, Owner::forever());
    login().selectServer("12", "u-7");
    EXPECT_EQ(payload, "u-7");
    // The id is chosen as the text "12" and carried as the number 12.
    EXPECT_EQ(login().identity().sid, 12);
    EXPECT_TRUE(saw("setServerInfo 12"));
    EXPECT_FALSE(login().getLastLoginServer());
    // The first entry belongs to another account and is passed over, so the last server is "5".
    // The nickname follows the chosen server 12 and gives "Li Bai". The account "other" has played
    // only on server 3 and gets an empty name.
    history = {{"other", "3", "Zhao"}, {account.uid, "5", "Li Wei"}, {account.uid, "12", "Li Bai"}};
    EXPECT_EQ(login().getLastLoginServer()->sid, "5") << "the newest entry of this account";
    EXPECT_EQ(login().getNowServerNickName(), "Li Bai");
    EXPECT_EQ(login().getNowServerNickName("other"), "");
}

}  // namespace
}  // namespace ost::session::test
