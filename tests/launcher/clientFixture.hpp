#pragma once
// The whole client over the in-process stand-in, headless: the demo settings with every host on the stand-in, the
// launcher and its wiring, and the steps of a cold start up to the main map with a role founded as a player would.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "launcher/app.hpp"
#include "launcher/wiring.hpp"
#include "scene/login/loginScene.hpp"
#include "session/login/createRoleMod.hpp"
#include "session/login/loginMod.hpp"
#include "standin/standin.hpp"
#include "support/temp_dir.hpp"

namespace ost::launcher::test {

struct ClientFixture : testing::Test {
    ost::test::TempDir dir;
    ost::test::TempDir serverDir;
    standin::StandIn server{{.dataDir = serverDir.path()}};
    platform::Folders::Roots roots{std::filesystem::path(OST_BUILD_DIR) / "resources", dir / "docs", dir / "tmp"};
    bool silent = (::setenv("SDL_AUDIODRIVER", "dummy", 0), true);
    platform::Platform platform{{.headless = true, .windowEvents = false}};
    std::unique_ptr<App> app;
    std::unique_ptr<Wiring> wiring;
    /// Owns what a test asks of the game; it ends before the game goes.
    Lifetime life;

    ClientFixture() {
        platform.errors().hook = [](std::string line) { ADD_FAILURE() << line; };
        std::filesystem::create_directories(dir / "docs");
        app = std::make_unique<App>(platform, demoSettings(), roots);
        app->audio().setMissingHook(
            [](std::string_view what) { ADD_FAILURE() << "the sound " << what << " is missing"; });
        wiring = std::make_unique<Wiring>(*app);
    }
    ~ClientFixture() override {
        life.end();
        // The screens' views hold the game's back-key entries: they go before the game, as at the end of a run.
        platform.scenes().closeAll();
        wiring.reset();
    }

    /// The demo settings with every host on the stand-in.
    frame::Settings demoSettings() const {
        frame::Settings s;
        s.language = "en";
        s.appId = 1020;
        s.retailId = 9;
        s.autoLogin = "device";
        s.openAppointment = false;
        s.VERSION = {{"9", "10086"}};  // the version the stand-in publishes: no update stands over the login screen
        const auto host = server.url("/");
        s.hosts.userCentre = s.hosts.log = s.hosts.gameServer = s.hosts.content = s.hosts.update = host;
        return s;
    }
    std::string scene() const { return wiring->screens().currentName(); }
    /// Runs frames until `done` holds; false after twenty seconds of real time (the stand-in answers on its own
    /// thread, and the virtual clock waits for it).
    bool until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            platform.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// Runs the frames of `t` ms of game time.
    void ms(double t) {
        for (int i = 0; i < int(t * 60 / 1000); ++i) platform.step();
    }
    void pressBack() {
        platform.input().feedKey({.keyName = "back", .phase = platform::KeyPhase::Down});
        platform.input().feedKey({.keyName = "back", .phase = platform::KeyPhase::Up});
    }
    /// A finger's press and release at `at`.
    void tapAt(Vec2 at) {
        platform.input().feedTouch(platform::TouchPhase::Began, 0, at);
        platform.step();
        platform.input().feedTouch(platform::TouchPhase::Ended, 0, at);
        platform.step();
    }
    /// A tap on the login screen once its start prompt stands, after the back key has closed the dialog over it
    /// (the update dialog: the stand-in publishes a newer version than these settings name).
    void tapLoginScene() {
        auto* login = dynamic_cast<scene::LoginScene*>(platform.scenes().scene(session::LoginMod::kLoginScene));
        ASSERT_NE(login, nullptr);
        ASSERT_TRUE(until([login] { return login->ready(); })) << "the start prompt";
        for (int presses = 0; presses < 3 && !platform.scenes().overlayName().empty(); ++presses) {
            pressBack();
            for (int i = 0; i < 30; ++i) platform.step();
        }
        ASSERT_EQ(platform.scenes().overlayName(), "");
        tapAt({app->client().layout().HALF_W, app->client().layout().HALF_H});
    }
    /// New roles start past the tutorial, so that no guide holds the map.
    void pastTheTutorial() {
        server.withStore([](standin::Store& store) { store.setNewRolesPastTutorial(true); });
    }
    /// From the splash through the login screen and the founding of a role to the main map.
    void loginToMainMap() {
        using session::LoginMod;
        app->boot();
        EXPECT_TRUE(app->launcher().splash().exists()) << "the splash shows at once";
        ASSERT_TRUE(until([this] { return app->launcher().launchPicture().exists(); })) << "the launch picture";
        ASSERT_TRUE(until([this] { return scene() == LoginMod::kLoginScene; })) << "at " << scene();
        tapLoginScene();
        ASSERT_TRUE(until([this] { return scene() == LoginMod::kCreateRoleScene; })) << "at " << scene();
        ASSERT_NE(wiring->lastSceneRequest(), nullptr);
        const auto request = *wiring->lastSceneRequest();
        ASSERT_TRUE(app->client().mod<session::CreateRoleMod>().createRole("Tester", 1, request));
        ASSERT_TRUE(until([this] { return scene() == LoginMod::kMainScene; })) << "at " << scene();
    }
};

}  // namespace ost::launcher::test
