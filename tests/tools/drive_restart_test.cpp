// The driver's restart: the client quits and starts again cold on its stored files, and with `restart server` the
// driver's own stand-in too, on the store that it keeps in a file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "frame/client.hpp"
#include "frame/commandLine.hpp"
#include "platform/app/platform.hpp"
#include "platform/display/headless_textures.hpp"
#include "session/role/roleMod.hpp"
#include "standin/standin.hpp"
#include "support/temp_dir.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/game.hpp"

namespace ost::drive {
namespace {

constexpr const char* kDriveRestartMap = "scene.placeMap.mainScene";

struct DriveRestart : testing::Test {
    bool silent = (::setenv("SDL_AUDIODRIVER", "dummy", 0), true);
    ost::test::TempDir dir;
    platform::Folders::Roots roots{std::filesystem::path(OST_BUILD_DIR) / "resources", dir / "docs", dir / "tmp"};
    platform::Folders folders{roots};
    platform::HeadlessTextures textures{folders};
    GameCatalogue catalogue;
    std::ostringstream out;
    Driver driver{catalogue, out};
    int platformsOpened = 0;

    std::unique_ptr<platform::Platform> openPlatform() {
        ++platformsOpened;
        auto platform = std::make_unique<platform::Platform>(
            platform::PlatformOptions{.content = {750, 1334}, .headless = true, .windowEvents = false});
        platform->stage().setTextures(&textures);
        return platform;
    }

    frame::Settings demoSettings() {
        std::string error;
        auto settings =
            frame::launchSettings({.settingsFile = std::string(OST_SOURCE_DIR) + "/config/demo.json"}, error);
        EXPECT_TRUE(settings) << error;
        return settings.value_or(frame::Settings{});
    }

    static std::int64_t roleId() { return frame::Client::current()->mod<session::RoleMod>().getRid(); }
};

TEST_F(DriveRestart, TheClientComesBackColdToTheSameRoleAndTheStandInKeepsItsStore) {
    DrivenGame game([this] { return openPlatform(); }, driver, catalogue, demoSettings(), roots, true);
    try {
        driver.login();
        const std::int64_t role = roleId();
        ASSERT_GT(role, 0);
        const int port = game.server()->port();
        game.server()->withStore([role](standin::Store& store) {
            store.setFeatureState(role, "restartMark", {{"kept", 1}});
        });

        // A cold start: a new platform, the splash instead of the map; `login` finds the role of the stored device.
        driver.restart(false);
        EXPECT_EQ(platformsOpened, 2);
        EXPECT_NE(driver.stats().scene, kDriveRestartMap);
        driver.login();
        EXPECT_EQ(roleId(), role);

        driver.restart(true);
        EXPECT_EQ(platformsOpened, 3);
        EXPECT_EQ(game.server()->port(), port);
        const auto mark =
            game.server()->withStore([role](standin::Store& store) { return store.featureState(role, "restartMark"); });
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->at("kept").as_int64(), 1);
        driver.login();
        EXPECT_EQ(roleId(), role);
        EXPECT_EQ(driver.stats().scene, kDriveRestartMap);
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

// The driver's stand-in keeps the game's time: its clock stands still while a request is under way and runs as the
// frames do, so a levy's countdown reads the same on a busy machine as on an idle one, also across restarts.
TEST_F(DriveRestart, TheStandInsTimePassesAsTheGamesDoes) {
    DrivenGame game([this] { return openPlatform(); }, driver, catalogue, demoSettings(), roots, true);
    const auto serverNow = [] { return frame::Client::current()->serverClock().getNowTime(); };
    try {
        driver.login();
        const auto synced = frame::Client::current()->serverClock().sysTime();
        driver.wait(120000);  // two minutes of game time, whose answers sync the server's clock again
        EXPECT_NEAR(double(frame::Client::current()->serverClock().sysTime()), double(synced), 1000)
            << "the server's time moved as the game's did";
        const auto before = serverNow();
        driver.restart(true);
        driver.login();
        EXPECT_GE(serverNow(), before) << "a new stand-in goes on from the time of the last";
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

// A second login leaves the first session behind: of the main task strip, only the new session's shows.
TEST_F(DriveRestart, ASecondLoginShowsOnlyTheNewSessionsTaskStrip) {
    DrivenGame game([this] { return openPlatform(); }, driver, catalogue, demoSettings(), roots, true);
    const auto strips = [this] {
        std::vector<std::string> found;
        for (const auto& t : driver.texts())
            if (t.text.starts_with("1. ") || t.text.starts_with("5. ")) found.push_back(t.text);
        return found;
    };
    try {
        driver.login();
        driver.wait(2000);
        const auto first = strips();
        ASSERT_EQ(first.size(), 1u);
        EXPECT_TRUE(first.front().starts_with("1. "));
        driver.seed({.feature = "mainTask", .path = "TaskId", .value = "5"});
        driver.login();
        driver.wait(2000);
        const auto second = strips();
        ASSERT_EQ(second.size(), 1u) << "the first session's strip is gone";
        EXPECT_TRUE(second.front().starts_with("5. "));
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

TEST_F(DriveRestart, AGameOnABorrowedPlatformRefusesToRestart) {
    auto platform = openPlatform();
    Driver borrowed{*platform, catalogue, out};
    DrivenGame game(*platform, borrowed, catalogue, demoSettings(), roots, true);
    EXPECT_THROW(borrowed.restart(false), CommandFailed);
}

}  // namespace
}  // namespace ost::drive
