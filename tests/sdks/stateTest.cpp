// The run-time state's adult rule, the SDK's tools, push-token registration and the environment.

#include <gtest/gtest.h>

#include "platform/display/stage.hpp"
#include "platform/time/clock.hpp"
#include "sdkFixture.hpp"
#include "sdks/customer/trackEvents.hpp"
#include "sdks/net/platformServices.hpp"

namespace ost::sdks::test {
namespace {

// Checks small parts of the SDK without a full start, each test building what it needs on its own.
// Installation holds what outlives one run, such as the archive, the folders, the native bridge
// and the gateway, and SdkWorld is one run of the SDK on top of it. A second SdkWorld over the
// same Installation therefore plays a restart, while a new Installation plays another device. The
// tests change the bridge, archive, clock or route between calls and read the effect back through
// the SDK or the Installation. This helper feeds the adult rule its switch digits.
void routeWithSwitch(SdkState& state, std::string switchText) {
    RouteInfo route;
    route.Root.switch_ = std::move(switchText);
    state.setRoute(route);
}

TEST(SdkState, AccountsCountAsAdultWhileTheAdultSwitchIsOff) {
    SdkState state;
    EXPECT_EQ(state.getIsAdult(), 0);
    state.setTobrinAccountInfo({.Uid = "1", .IsAdult = 2});
    EXPECT_EQ(state.getTobrinAccountInfo()->IsAdult, 1);  // no route yet: digit 7 reads 0

    // Seven digits with the last one 0 keep the switch off: the account still reads 1, while
    // getIsAdult returns the raw 2 that was set.
    routeWithSwitch(state, "0000000");
    state.setIsAdult(2);
    EXPECT_EQ(state.getTobrinAccountInfo()->IsAdult, 1);
    EXPECT_EQ(state.getIsAdult(), 2);

    routeWithSwitch(state, "0000001");
    // The account is set again after the route changes, so this test does not require a new route
    // alone to update an account already stored.
    state.setTobrinAccountInfo({.Uid = "1", .IsAdult = 2});
    EXPECT_EQ(state.getTobrinAccountInfo()->IsAdult, 2);
    state.setIsAdult(1);
    EXPECT_EQ(state.getTobrinAccountInfo()->IsAdult, 1);
}

TEST(SdkTools, EncodingsAndDigests) {
    // Form encoding: a space becomes "+", "&" becomes "%26", and ".", "-" and digits stay as they
    // are.
    EXPECT_EQ(encodeURI("a.b-C 9&"), "a.b-C+9%26");
    // Escaping works on UTF-8 bytes, so this one letter gives two escapes, C3 and A9.
    EXPECT_EQ(encodeURI("é"), "%C3%A9");
    EXPECT_EQ(sumEncode({{"a", "1"}}), "a=1");
    // The pairs keep the order given, b before a, and nothing is escaped. Sorting or encoding them
    // would change the summed text.
    EXPECT_EQ(sumEncode({{"b", "x y"}, {"a", "&"}}), "b=x y&a=&");
    // md5("secret") = 5ebe2294ecd0e0f0 8eab7690d2a6ee69, its halves around the salt "ada01", digested again.
    EXPECT_EQ(md5WithSalt("secret", "ada01"), "5f0664839af488cff78c177a54548d9c");
}

TEST(SdkTools, EmailAddressesMustEndTheText) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"ada@example.com", true},
        {"a.b+c@mail.example.org", true},
        {"x ada@example.com", true},
        {"ada@example", false},
        {"ada@example.com!", false},
        {"@example.com", false},
        {"", false},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(isEmail(text), expected) << text;
}

TEST(SdkTools, UpdateStateAgainstTheAcceptedVersions) {
    const std::vector<double> list{3, 5, 7};
    // With 3, 5 and 7 accepted, 7 and above give 0, versions below 3 give 2, and those between
    // give 1. A version need not be in the list: 6 lies between 5 and 7 and still gives 1.
    const std::vector<std::pair<double, int>> cases{{5, 1}, {7, 0}, {2, 2}, {6, 1}, {8, 0}, {0, 2}};
    for (const auto& [version, expected] : cases) EXPECT_EQ(getUpdateState(version, list), expected) << version;
    // Version 0 gives 2 even without a list, whereas any real version such as 4 has nothing to
    // fall short of and gives 0.
    EXPECT_EQ(getUpdateState(0, {}), 2);
    EXPECT_EQ(getUpdateState(4, {}), 0);
}

TEST(SdkTools, ReadFileDropsOnlyAByteOrderMark) {
    Installation inst;
    SdkWorld world(inst);
    // The hex escape ends at "h" because that is no hex digit. A word starting with a to f would
    // be swallowed into the last escape.
    inst.folders.write("bom.txt", "\xEF\xBB\xBFhello");
    inst.folders.write("plain.txt", "hello");
    const auto& tools = world.core.tools;
    EXPECT_EQ(tools.readFile("bom.txt", platform::BaseDir::Documents, true), "hello");
    EXPECT_EQ(tools.readFile("plain.txt", platform::BaseDir::Documents, true), "hello");
    // Without the third argument the three mark bytes stay in the text, so a caller that parses
    // the result has to ask for their removal.
    EXPECT_EQ(tools.readFile("bom.txt", platform::BaseDir::Documents), "\xEF\xBB\xBFhello");
    EXPECT_FALSE(tools.readFile("missing.txt", platform::BaseDir::Documents));
    tools.writeFile("out.txt", "x");
    EXPECT_EQ(inst.folders.read("out.txt", platform::BaseDir::Documents), "x");
}

TEST(SdkTools, ClientIdIsMadeOncePerInstallation) {
    Installation inst;
    std::string first;
    {
        SdkWorld world(inst);
        first = world.core.tools.getHeaderUUID();
        EXPECT_EQ(first.size(), 32u);
        EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
        // Erasing the stored copy proves that the second call does not go back to the archive.
        inst.archive.record.erase("headerUUID");
        EXPECT_EQ(world.core.tools.getHeaderUUID(), first);  // kept in memory
    }
    // The erased record is put back, since a new run has no memory of the id and can find it only
    // in the archive.
    inst.archive.setText("headerUUID", first);
    SdkWorld again(inst);
    EXPECT_EQ(again.core.tools.getHeaderUUID(), first);
    Installation fresh;
    SdkWorld other(fresh);
    // The random source is changed before the id is first asked for, so that the fresh
    // installation draws a different one.
    other.randomValue = 5;
    EXPECT_NE(other.core.tools.getHeaderUUID(), first);
}

TEST(SdkTools, DeviceIdOnTheDesktopIsKeptInTheArchive) {
    Installation inst;
    // Without the native call the id falls back to the clock's seconds at the first request, here
    // 1700000000.
    inst.bridge.withdraw("getDeviceId");
    SdkWorld world(inst);
    EXPECT_EQ(world.core.tools.getDeviceId(), "1700000000");
    // An id computed anew would now read 1700000100; the unchanged value shows that it comes from
    // the archive.
    world.clock.seconds += 100;
    EXPECT_EQ(world.core.tools.getDeviceId(true), "1700000000");
    inst.bridge.offer("getDeviceId");
    EXPECT_EQ(world.core.tools.getDeviceId(), inst.bridge.getDeviceId());
    // Passing true asks for the archived desktop id even when the native side could answer.
    EXPECT_EQ(world.core.tools.getDeviceId(true), "1700000000");
    EXPECT_EQ(world.core.tools.getDeviceOS(), "Linux");
    EXPECT_EQ(world.core.tools.getDeviceType(), "DesktopPC");
}

TEST(SdkTools, CleanGroupsEmptiesAndOptionallyRemovesTheGroup) {
    platform::Stage stage;
    auto group = platform::create<platform::Group>(stage);
    auto child = platform::create<platform::Group>(group);
    platform::create<platform::Group>(group);
    // A second argument of 0 empties the group but keeps it; the default used below removes the
    // group as well.
    cleanGroups(group, 0);
    EXPECT_TRUE(group.exists());
    EXPECT_EQ(group->numChildren(), 0);
    EXPECT_FALSE(child.exists());
    // The group gets a child again so that the removal also runs on one that is not empty.
    platform::create<platform::Group>(group);
    cleanGroups(group);
    EXPECT_FALSE(group.exists());
    cleanGroups(group);  // a missing group is ignored
}

TEST(SdkTracking, EventTableMarksWhichEventsRepeat) {
    EXPECT_EQ(trackEvent(17)->eventName, "创建角色成功");
    EXPECT_FALSE(trackEvent(17)->isRepeat);
    EXPECT_TRUE(trackEvent(24)->isRepeat);
    // A number without an entry gives an empty result, so callers must test it before reading the
    // fields.
    EXPECT_FALSE(trackEvent(13));
}

TEST(SdkPlatformServices, SchedulerTimersFireOnceAndCancelByToken) {
    platform::Stage stage;
    platform::ErrorSink errors;
    platform::Scheduler scheduler(stage, errors);
    Lifetime life;
    SchedulerTimers timers(scheduler, life.owner());
    int fired = 0, cancelled = 0;
    timers.after(50, [&] { ++fired; });
    const auto token = timers.after(50, [&] { ++cancelled; });
    timers.cancel(token);
    // The ten frames have to cover the 50 ms delay, so kFrameMs must be at least 5. Frames after
    // the firing would raise the count if the timer repeated.
    for (int frame = 1; frame <= 10; ++frame) {
        scheduler.beginFrame(frame * platform::kFrameMs);
        scheduler.fireTimers();
    }
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
}

// ---- Push tokens

struct PushWorld {
    Installation inst;
    bool accept = true;
    // Declared after inst, so the world is destroyed before the installation it refers to.
    std::unique_ptr<SdkWorld> world;

    PushWorld() {
        // The answer reads accept at each request, so a test can flip it between logins. It
        // captures this, so a PushWorld must stay where it was built.
        inst.gateway.setAnswer([this](const Seen&) {
            return accept ? delivered(json::object{{"stat", 1}}) : delivered(json::object{{"stat", 0}});
        });
        world = std::make_unique<SdkWorld>(inst);
        world->core.state.setTobrinUid("u1");
    }
    void login(std::string roleId) {
        world->core.state.setTobrinRole({.roleId = std::move(roleId)});
        // The role has to be set first, because push sends it and compares it with the last
        // registered one. Settling then makes sent() final.
        world->core.notification.push();
        world->settle();
    }
    std::size_t sent() const { return inst.gateway.count(); }
};

TEST(SdkPush, ATokenIsRegisteredOncePerRole) {
    PushWorld w;
    w.inst.bridge.deviceToken = "tok-1";
    w.login("7");
    ASSERT_EQ(w.sent(), 1u);
    const auto seen = w.inst.gateway.seen()[0];
    EXPECT_EQ(seen.act(), "sdk_device_push");
    EXPECT_EQ(seen.data.at("act_id"), 1432);
    EXPECT_EQ(seen.data.at("token"), "tok-1");
    EXPECT_EQ(seen.data.at("u_id"), "u1");
    EXPECT_EQ(seen.data.at("role_id"), "7");
    EXPECT_EQ(seen.data.at("server_id"), 0);
    EXPECT_EQ(w.inst.archive.text("deviceToken"), "tok-1");
    EXPECT_EQ(w.inst.archive.text("deviceToken_roleid"), "7");
    // Token and role both match the archive, so nothing is sent; role 8 below differs and
    // registers the same token again.
    w.login("7");
    EXPECT_EQ(w.sent(), 1u);
    w.login("8");
    EXPECT_EQ(w.sent(), 2u);
}

TEST(SdkPush, AFailedRegistrationIsTriedAgainAtTheNextLogin) {
    PushWorld w;
    w.inst.bridge.deviceToken = "tok-1";
    w.accept = false;
    w.login("7");
    // The token is stored only after an answer with stat 1. Its absence is what makes the next
    // login try again.
    EXPECT_FALSE(w.inst.archive.text("deviceToken"));
    w.accept = true;
    w.login("7");
    EXPECT_EQ(w.sent(), 2u);
    EXPECT_EQ(w.inst.archive.text("deviceToken"), "tok-1");
}

TEST(SdkPush, ALateTokenIsSentAndAnEmptyOneOrNoneIsNot) {
    PushWorld w;
    w.login("7");  // the native side has no token
    EXPECT_EQ(w.sent(), 0u);
    w.inst.bridge.lateDeviceToken = "tok-late";
    w.login("7");
    ASSERT_EQ(w.sent(), 1u);
    EXPECT_EQ(w.inst.gateway.seen()[0].data.at("token"), "tok-late");
    w.inst.bridge.withdraw("getDeviceToken");
    // Role 9 has never registered, so the unchanged count comes from the missing native call and
    // not from the once-per-role rule.
    w.login("9");
    EXPECT_EQ(w.sent(), 1u);
}

// ---- The environment

TEST(SdkEnvironment, InitAppliesItsFieldsInOrder) {
    Installation inst;
    // The call is offered so that its absence below is due to notActivate, not to a native side
    // that lacks it.
    inst.bridge.offer("ADactivate");
    SdkWorld world(inst);
    auto& env = world.core.env;
    env.init({.language = "en",
              .frontendUrl = "http://front",
              .logUrl = "http://log",
              .serverHttp = "http://game",
              .notActivate = true});
    EXPECT_EQ(env.getAppId(), 1020);
    EXPECT_EQ(world.core.config.getFrontendUrl(), "http://front");
    EXPECT_EQ(world.core.config.getLogFrontendUrl(), "http://log");
    EXPECT_EQ(world.core.state.getServerHttp(), "http://game");
    EXPECT_EQ(env.getLanguage(), "en");
    EXPECT_EQ(inst.archive.text("language"), "en");
    EXPECT_TRUE(inst.bridge.called("ADsetUrl"));
    EXPECT_FALSE(inst.bridge.called("ADactivate"));
    // notActivate is off unless set, so this second init activates.
    env.init({.appId = 1022});
    EXPECT_EQ(env.getAppId(), 1022);
    EXPECT_TRUE(inst.bridge.called("ADactivate"));
}

TEST(SdkEnvironment, TheStoredLanguageWinsAndAComputedOneIsStored) {
    Installation inst;
    SdkWorld world(inst);
    EXPECT_EQ(world.core.env.getLanguage(), "zh-cn");
    EXPECT_EQ(inst.archive.text("language"), "zh-cn");
    // Unlike the client id, the language is read from the archive at each call, so a changed
    // record takes effect within the same run.
    inst.archive.setText("language", "en");
    EXPECT_EQ(world.core.env.getLanguage(), "en");
    EXPECT_EQ(world.core.texts.text("dataError"), "Fetching data failed");
}

TEST(SdkEnvironment, NativeWrappersAndTheArchiveClean) {
    Installation inst;
    SdkWorld world(inst);
    auto& env = world.core.env;
    inst.bridge.offer("gzipCompress");
    EXPECT_EQ(env.gzipDecompress(env.gzipCompress("packed")), "packed");
    EXPECT_FALSE(env.getECDHPubKey().empty());
    EXPECT_FALSE(env.isiPhoneX());
    // A notch of 0 still counts as one: having a value matters, not its size.
    inst.bridge.notch = 0;
    EXPECT_TRUE(env.isiPhoneX());
    inst.bridge.withdraw("pubKey");
    EXPECT_EQ(env.getECDHPubKey(), "");
    inst.archive.setText("deviceToken", "t");
    env.clean();
    EXPECT_FALSE(inst.archive.text("deviceToken"));
}

}  // namespace
}  // namespace ost::sdks::test
