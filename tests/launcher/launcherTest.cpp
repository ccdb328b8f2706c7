// The launcher over a headless platform: the cold start to the login road, a restart from inside a callback with
// work of every kind pending, the crash-log upload and the notch insets.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/utils/backUtils.hpp"
#include "launcher/app.hpp"
#include "support/temp_dir.hpp"

namespace ost::launcher {
namespace {

using namespace std::chrono_literals;

/// A server that answers after a while, so that a request is still in flight when the test wants it.
class SlowServer {
public:
    SlowServer() {
        // One request per connection: the server closes it after the answer, so no idle keep-alive
        // connection holds up the stop in the destructor.
        server_.set_keep_alive_max_count(1);
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // The wait is real time, not frame time. The restart test sleeps at least 60 x 10 ms =
            // 600 ms at its end, so an answer after 300 ms would still arrive while it watches.
            std::this_thread::sleep_for(300ms);
            res.set_content("late", "text/plain");
        });
        // The port is bound before the thread starts, so port_ is already written when url() reads
        // it and needs no lock. The constructor then waits until the server runs, so a request can
        // follow at once.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    // stop() makes the listening call return and join() waits for it. Without the join, destroying
    // a running std::thread would terminate the test program.
    ~SlowServer() {
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/slow"; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// The order of the members matters: the folders come before the roots built from them, the sound
// variable before the platform, and the app last, so that it is destroyed while the platform it
// refers to still lives.
struct LauncherTest : testing::Test {
    ost::test::TempDir dir;
    platform::Folders::Roots roots{dir / "res", dir / "docs", dir / "tmp"};
    // The last argument 0 keeps a driver that the environment already names. The comma expression
    // turns the call into a member initializer, which is what lets it run ahead of the platform's
    // constructor.
    bool silent = (::setenv("SDL_AUDIODRIVER", "dummy", 0), true);  // before the platform opens the sound device
    platform::Platform platform{{.headless = true, .windowEvents = false}};
    int accountInits = 0;
    int regionTests = 0;
    std::unique_ptr<App> app;

    LauncherTest() {
        // An error line that the platform reports fails the running test, even where the test
        // expects nothing about errors.
        platform.errors().hook = [](std::string line) { ADD_FAILURE() << line; };
        std::filesystem::create_directories(dir / "docs");
    }
    // Builds the app but does not boot it, so a test can still change the client in between. The
    // two session hooks set here replace whatever the caller put in them; the region test calls
    // done at once and so takes no frames.
    void make(frame::Settings settings = {}, LauncherHooks hooks = {}) {
        hooks.session.accountInit = [this] { ++accountInits; };
        hooks.session.launchTest = [this](std::function<void()> done) {
            ++regionTests;
            done();
        };
        // The new app is built before the assignment destroys an old one. A test that calls make()
        // in a loop therefore resets the app first, so that two never share the platform.
        app = std::make_unique<App>(platform, std::move(settings), roots, std::move(hooks));
    }
    // Sixty steps make a second of frame time, so one step is about 16.7 ms and a delay of 50 ms
    // is due after about three.
    void frames(int n) {
        for (int i = 0; i < n; ++i) platform.step();
    }
    frame::Client& client() { return app->client(); }
};

TEST_F(LauncherTest, ColdStartShowsTheSplashThenTheLaunchPictureAndReachesAccountInit) {
    LauncherHooks hooks;
    std::vector<bool> activations;
    hooks.sdk.getLanguage = [] { return std::optional<std::string>("ar"); };
    // Stores the negated flag, so the expected false, true, false means that the second of the
    // three starts is the one that activates.
    hooks.sdk.setUp = [&](const SdkEnvInit& env) { activations.push_back(!env.notActivate); };
    make({}, std::move(hooks));
    app->boot();
    EXPECT_TRUE(app->launcher().splash().exists());
    frames(60);  // 1 s
    EXPECT_TRUE(app->launcher().splash().exists()) << "the splash stays 1500 ms";
    EXPECT_EQ(regionTests, 0);
    // 60 + 40 frames are about 1667 ms, past the splash's 1500 ms but early enough to catch the
    // picture while it is still fading in.
    frames(40);
    EXPECT_FALSE(app->launcher().splash().exists());
    EXPECT_EQ(regionTests, 1);
    ASSERT_TRUE(app->launcher().launchPicture().exists());
    EXPECT_LT(app->launcher().launchPicture()->alpha, 1) << "the launch picture fades in";
    EXPECT_EQ(accountInits, 0);
    frames(60);
    EXPECT_TRUE(app->launcher().launchPicture().exists()) << "held 1000 ms after the fade";
    // The picture must still stand at frame 160, about 2667 ms, and be gone at frame 200, about
    // 3333 ms. This is why the other tests run 200 frames to get past the whole cold start.
    frames(40);
    EXPECT_FALSE(app->launcher().launchPicture().exists());
    EXPECT_EQ(accountInits, 1);
    EXPECT_TRUE(client().globalGroup().gSkeleton().exists()) << "the login background was built";
    EXPECT_EQ(client().langCode(), "zh-cn") << "the build's language, whatever the SDK reports";
    EXPECT_EQ(activations, (std::vector<bool>{false, true, false})) << "the SDK environment starts three times";
}

TEST_F(LauncherTest, RestartFromInsideACallbackEndsEverythingPendingAndStartsAgain) {
    SlowServer server;
    make();
    app->boot();
    frames(200);
    ASSERT_EQ(accountInits, 1);
    // Both references are used again after the restart, which relies on the restart keeping the
    // same client and wrapper objects and clearing what they hold.
    auto& c = client();
    auto& wrappers = c.reLib();
    c.events().dispatchEvent("__login");  // starts the deadline list
    int logouts = 0, fired = 0;
    c.events().addEventListener(
        "__logout", [&] { ++logouts; }, Owner::forever());
    // Due after 500 ms, about 30 frames, while the restart comes at 50 ms. Like the other work set
    // up here, it would come due within the frames run at the end if the restart left it alive.
    wrappers.delayedCall(500, [&] { ++fired; }, {.owner = Owner::forever()});
    auto box = platform::create<platform::Group>(platform.stage());
    wrappers.to(box, {.x = 100, .time = 2000, .onComplete = [&] { ++fired; }, .onCancel = [] {}});
    // Everything here lives for the whole run: the restart itself must end it.
    wrappers.request({.url = server.url()}, {[&](const platform::HttpResponse&) { ++fired; }, Owner::forever()});
    // The countdown must be accepted, or its silence later would prove nothing. It is due two
    // seconds ahead on the server clock.
    ASSERT_TRUE(c.timerListener().addListenerByKey(double(c.serverClock().getNowTime() + 2), "cd",
                                                   {[&] { ++fired; }, Owner::forever()}));
    wrappers.addRuntimeListener(
        "applicationResume", [&] { ++fired; }, Owner::forever());
    EXPECT_EQ(wrappers.runtimeListeners(), 2u) << "the launcher's resize listener and this one";
    EXPECT_EQ(c.runtime().loginCount, 0);
    auto& back = c.lasting<frame::BackUtils>();
    back.addEvent([] {}, Owner::forever());
    back.disableBack();  // as a loading request or a battle holds it

    // The restart runs inside a callback of the same timers it has to clear, so it must cope with
    // the timer that is firing. The six frames after it, about 100 ms, cover the delay and the new
    // start.
    wrappers.delayedCall(50, [&] { app->launcher().restart(); }, {.owner = Owner::forever()});
    frames(6);
    EXPECT_TRUE(back.judgeIsEmpty()) << "the back-key stack starts again empty";
    EXPECT_FALSE(back.isForbidden()) << "and with the key free";
    EXPECT_EQ(logouts, 1) << "\"__logout\" is heard once";
    EXPECT_EQ(client().runtime().loginCount, 1);
    EXPECT_EQ(client().runtime().jwt, "");
    EXPECT_EQ(wrappers.liveTimers(), 0u);
    EXPECT_EQ(wrappers.pendingRequests(), 0u);
    EXPECT_EQ(wrappers.runtimeListeners(), 1u) << "only the new start's resize listener";
    EXPECT_EQ(regionTests, 2);
    EXPECT_EQ(accountInits, 2) << "the client started again, without the launch picture";
    c.events().dispatchEvent("__logout");
    EXPECT_EQ(logouts, 1) << "no listener of the old bus remains";
    // Runs 300 frames, five seconds of frame time, for the timer, the transition and the
    // countdown, and sleeps between them so that the slow server's answer has real time to arrive.
    for (int i = 0; i < 60; ++i) {
        frames(5);
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(fired, 0) << "no timer, transition, request or countdown of the old session fired";
    EXPECT_EQ(logouts, 1);
}

TEST_F(LauncherTest, RelaunchKeepsTheRegionAndLeadsToTheLoginRoadAgain) {
    make();
    app->boot();
    frames(200);
    ASSERT_EQ(accountInits, 1);
    // A copy of the handle, not of the object: after the relaunch it can still be asked whether
    // the old background exists.
    auto oldBackground = client().globalGroup().gSkeleton();
    // Unlike a restart, a relaunch must leave the region count at 1 while the account start is
    // counted a second time.
    client().reLib().delayedCall(10, [this] { app->launcher().relaunch(); }, {.owner = Owner::forever()});
    frames(3);
    EXPECT_EQ(regionTests, 1) << "no region test";
    EXPECT_EQ(accountInits, 2);
    EXPECT_EQ(client().runtime().loginCount, 1);
    EXPECT_FALSE(oldBackground.exists());
    EXPECT_TRUE(client().globalGroup().gSkeleton().exists()) << "built again";
    EXPECT_EQ(platform.scenes().currentName(), Launcher::kJumpScene);
}

TEST_F(LauncherTest, SkeletonSwitchIsOnUnlessThePlayerTurnedItOff) {
    // Covers nothing stored, on and off. With nothing stored the setting must read true
    // afterwards, so the start writes the default back through the setter.
    for (const auto stored : {std::optional<bool>(), std::optional<bool>(true), std::optional<bool>(false)}) {
        std::optional<bool> setting = stored;
        LauncherHooks hooks;
        hooks.session.getSkeletonOn = [&] { return setting; };
        hooks.session.setSkeletonOn = [&](bool on) { setting = on; };
        make({}, std::move(hooks));
        app->boot();
        frames(200);
        EXPECT_EQ(setting, stored.value_or(true));
        EXPECT_EQ(client().globalGroup().ISOPENSKELETON, stored.value_or(true));
        // The hooks hold references to this round's setting, so the app goes before the setting
        // does.
        app.reset();
    }
}

TEST(LauncherHooksTest, EmptyHooksAreNamedUntilTheLayersAboveFillThem) {
    LauncherHooks hooks;
    const auto all = missingHooks(hooks);
    // The totals are fixed: filling two hooks takes 22 to 20, and one frame hook takes 12 to 11. A
    // hook added to either check changes its numbers here.
    EXPECT_EQ(all.size(), 22u);
    EXPECT_EQ(all.front(), "sdk.setUp");
    hooks.sdk.setUp = [](const SdkEnvInit&) {};
    hooks.session.accountInit = [] {};
    const auto rest = missingHooks(hooks);
    EXPECT_EQ(rest.size(), 20u);
    EXPECT_EQ(std::ranges::count(rest, std::string("session.accountInit")), 0);
    frame::FrameHooks frameHooks;
    EXPECT_EQ(frame::missingHooks(frameHooks).size(), 12u);
    frameHooks.common.prompt = [](std::string_view) {};
    EXPECT_EQ(frame::missingHooks(frameHooks).size(), 11u);
}

TEST_F(LauncherTest, CrashLogsUploadAsOneReportOfAtMostTwentyOneFiles) {
    const auto log = dir / "docs/log";
    std::filesystem::create_directories(log / "sub");
    // Odd numbers go to the subfolder, 12 files, and even ones to the log folder itself, 13. Each
    // text has a single '<', so counting that sign in the report counts the files in it.
    for (int i = 0; i < 25; ++i)
        std::ofstream(log / (i % 2 ? "sub" : "") / ("c" + std::to_string(100 + i) + ".txt")) << "<" << i << ">";
    std::string uploaded;
    int uploads = 0;
    LauncherHooks hooks;
    hooks.sdk.upCrashlog = [&](std::string text, std::function<void(std::optional<CrashUploadResult>)> done) {
        ++uploads;
        uploaded = std::move(text);
        done(CrashUploadResult{});
    };
    make({}, std::move(hooks));
    app->boot();
    frames(200);
    ASSERT_EQ(uploads, 1);
    // rfind from position 0 is a prefix test: the heading line is followed directly by the first
    // file's text.
    EXPECT_EQ(uploaded.rfind("Sdk_Crash_Log\n<", 0), 0u);
    EXPECT_EQ(std::ranges::count(uploaded, '<'), 21);
    EXPECT_TRUE(std::filesystem::is_directory(log / "sub")) << "the folders stay";
    // The four files beyond the 21 reported are removed as well, since the subfolder is the one
    // entry left.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(log), {}), 1) << "only the empty folder";
}

TEST_F(LauncherTest, AFailedCrashLogUploadKeepsTheFiles) {
    std::filesystem::create_directories(dir / "docs/log");
    std::ofstream(dir / "docs/log/a.txt") << "crash";
    LauncherHooks hooks;
    // The report is answered at once with an error, and that flag alone must keep the file from
    // being removed.
    hooks.sdk.upCrashlog = [](std::string, auto done) { done(CrashUploadResult{.isError = true}); };
    make({}, std::move(hooks));
    app->boot();
    frames(200);
    EXPECT_TRUE(std::filesystem::exists(dir / "docs/log/a.txt"));
}

TEST_F(LauncherTest, NotchInsetsFollowTheSdkAndOnDesktopBuildsTheContentHeight) {
    struct Case {
        bool buildver, sdkNotch;
        double height;
        bool notched;
    };
    // With BUILDVER on, the SDK's answer wins over the height: 1624 without a notch gives no
    // insets, 1334 with one does. With it off, the height decides although the SDK denies a notch
    // in both cases.
    for (const auto c : {Case{true, false, 1624, false}, Case{true, true, 1334, true}, Case{false, false, 1624, true},
                         Case{false, false, 1334, false}}) {
        frame::Settings settings;
        settings.BUILDVER = c.buildver;
        LauncherHooks hooks;
        hooks.sdk.isiPhoneX = [n = c.sdkNotch] { return n; };
        make(settings, std::move(hooks));
        // Set between make() and boot(): the layout exists once the app is built, and the start
        // must already see this height.
        client().layout().SCREEN_H = c.height;
        app->boot();
        frames(200);
        EXPECT_EQ(app->launcher().judgeIsIphoneX(), c.notched);
        EXPECT_EQ(client().layout().TOP_MOVE_Y, c.notched ? 67 : 0);
        EXPECT_EQ(client().layout().BOTTOM_MOVE_Y, c.notched ? -34 : 0);
        app.reset();
    }
}

}  // namespace
}  // namespace ost::launcher
