#pragma once
// The whole game under the driver, for tests that play sessions from the main map: a headless phone-sized platform
// that decodes the shipped pictures, the game's catalogue, a driver, and the game against the driver's own stand-in,
// started from the demo settings.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "base/lifetime.hpp"
#include "frame/client.hpp"
#include "frame/commandLine.hpp"
#include "frame/utils/backUtils.hpp"
#include "platform/app/platform.hpp"
#include "platform/display/headless_textures.hpp"
#include "session/login/loginMod.hpp"
#include "support/temp_dir.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/game.hpp"

namespace ost::drive::test {

struct DrivenGameTest : testing::Test {
    bool silent = (::setenv("SDL_AUDIODRIVER", "dummy", 0), true);
    ost::test::TempDir dir;
    platform::Folders::Roots roots{std::filesystem::path(OST_BUILD_DIR) / "resources", dir / "docs", dir / "tmp"};
    platform::Folders folders{roots};
    platform::Platform platform{{.content = {750, 1334}, .headless = true, .windowEvents = false}};
    platform::HeadlessTextures textures{folders};
    bool decoding = (platform.stage().setTextures(&textures), true);  // before the driver, which watches them
    GameCatalogue catalogue;
    std::ostringstream out;
    Driver driver{platform, catalogue, out};
    std::unique_ptr<DrivenGame> game;  ///< last, so that it goes before what it runs on
    std::string lang;                  ///< the game's language; the demo settings' own when empty
    Lifetime clockHold;                ///< after the game, so that the hold on its requests goes first

    void SetUp() override {
        std::string error;
        auto settings = frame::launchSettings(
            {.settingsFile = std::string(OST_SOURCE_DIR) + "/config/demo.json", .lang = lang}, error);
        ASSERT_TRUE(settings) << error;
        game = std::make_unique<DrivenGame>(platform, driver, catalogue, *settings, roots, true);
        // As on the driver's own platform, no game time passes while the stand-in works on a request, so that a
        // session plays the same however fast the machine runs.
        platform.addClockHold(
            "http", [this] { return game->pendingRequests() > 0; }, clockHold.owner());
    }

    frame::Client& client() { return *frame::Client::current(); }
    frame::BackUtils& backKeys() { return client().lasting<frame::BackUtils>(); }

    /// Runs frames until `done`, for at most `seconds` of real time. The stand-in answers on its own thread, so
    /// real time must pass while the frames run.
    void passUntil(const std::function<bool()>& done, double seconds = 20) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            driver.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Logs out as the session does, and waits on the login screen until what the logout started has ended.
    void logOut() {
        client().mod<session::LoginMod>().handleLogout();
        const auto& scenes = platform.scenes();
        passUntil([&] { return scenes.currentName() == session::LoginMod::kLoginScene; });
        ASSERT_EQ(scenes.currentName(), session::LoginMod::kLoginScene) << formatTexts(driver.texts());
        driver.wait(3000);
    }

    /// Runs frames until no request is under way and no loading mark holds the back key, so that what the player
    /// asked for has opened before the next move.
    void settle() {
        passUntil([this] { return game->pendingRequests() == 0 && !backKeys().isForbidden(); });
    }
};

}  // namespace ost::drive::test
