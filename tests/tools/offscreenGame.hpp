#pragma once
// The whole client in an offscreen window of its own against an in-process stand-in, for tests that read what it
// draws: the folders, the catalogue, the driver, and the platform that a test reads pixels from. Frames are drawn
// only when a test reads the pixels (a large frame costs the software renderer much).

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "frame/client.hpp"
#include "frame/commandLine.hpp"
#include "platform/app/open_platform.hpp"
#include "platform/app/platform.hpp"
#include "support/temp_dir.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/game.hpp"

namespace ost::drive {

struct OffscreenGame {
    bool headless = (::setenv("SDL_VIDEODRIVER", "offscreen", 0), ::setenv("SDL_AUDIODRIVER", "dummy", 0), true);
    ost::test::TempDir dir;
    platform::Folders::Roots roots{std::filesystem::path(OST_BUILD_DIR) / "resources", dir / "docs", dir / "tmp"};
    GameCatalogue catalogue;
    std::ostringstream out;
    Driver driver{catalogue, out};
    platform::Platform* platform = nullptr;
    std::unique_ptr<DrivenGame> game;

    /// Starts the client on the demo settings, in `lang` (the settings' own when empty), drawing into `width` x
    /// `height` pixels; with `sizedWindow` the settings' window takes that size too. Call it under
    /// ASSERT_NO_FATAL_FAILURE.
    void open(int width, int height, const std::string& lang = {}, bool sizedWindow = false) {
        // The GL driver stays loaded to the end of the run, so that LeakSanitizer sees its allocations in a known
        // module.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_LoadLibrary(nullptr);
        std::string error;
        auto settings = frame::launchSettings(
            {.settingsFile = std::string(OST_SOURCE_DIR) + "/config/demo.json", .lang = lang}, error);
        ASSERT_TRUE(settings) << error;
        if (sizedWindow) {
            settings->window.width = width;
            settings->window.height = height;
        }
        const auto make = [this, width, height] {
            auto made = platform::openPlatform(
                {.pixelWidth = width, .pixelHeight = height, .offscreen = true, .folders = roots});
            made->setDrawing(false);  // a reading of the pixels draws the stage
            platform = made.get();
            return made;
        };
        game = std::make_unique<DrivenGame>(make, driver, catalogue, *settings, roots, true);
    }

    /// The dictionary's text for `key` in the running client's language.
    static std::string tr(std::string_view key) {
        return std::string(frame::Client::current()->dictionaries().langFile(key));
    }

    /// Plays script lines as a journey does; a failing line fails the test with the texts on show. Call it under
    /// ASSERT_NO_FATAL_FAILURE.
    void play(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream err;
        ASSERT_EQ(driver.runScript(script, "play", err), 0) << err.str();
    }

    /// Opens the catalogue's entry `name` and lets it stand for `settleMs` of the virtual clock. An entry that does not
    /// open fails the test, and the answer is false, so that a walk over the catalogue goes on to the next entry.
    bool openEntry(const std::string& name, int settleMs = 600) {
        try {
            driver.open(name);
            driver.wait(settleMs);
        } catch (const CommandFailed& e) {
            ADD_FAILURE() << name << ": " << e.what();
            return false;
        }
        return true;
    }
};

/// A test run once in each language of its parameter, logged in on a screen of `Width` x `Height` pixels.
template <int Width = 450, int Height = 800>
struct LoggedInLanguage : testing::TestWithParam<const char*>, OffscreenGame {
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(open(Width, Height, GetParam()));
        driver.login();
    }
    void TearDown() override { game.reset(); }
};

/// A test logged in in English on a phone-sized screen of 750 x 1334 pixels.
struct LoggedInPhone : testing::Test, OffscreenGame {
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(open(750, 1334, "en"));
        driver.login();
    }
    void TearDown() override { game.reset(); }
};

/// The first shown object of type `T` under `root`, depth first; null when none is.
template <class T>
T* findFirstShown(platform::Object& root) {
    if (!root.isVisible) return nullptr;
    if (auto* found = dynamic_cast<T*>(&root)) return found;
    if (auto* g = dynamic_cast<platform::Group*>(&root))
        for (const auto& c : g->children())
            if (auto* found = findFirstShown<T>(*c)) return found;
    return nullptr;
}

}  // namespace ost::drive
