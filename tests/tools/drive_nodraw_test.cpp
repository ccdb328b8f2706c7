// The driver without drawing: the same game, step for step, as with drawing. Two runs of the whole game on offscreen
// screens, one drawing every frame and one drawing none, play the same seeded monkey against stand-ins with the same
// chaos: they must open the same screens, show the same texts at the same frame and send the same requests. The run
// without drawing leaves its screen untouched until a shot draws it.

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "frame/commandLine.hpp"
#include "platform/app/open_platform.hpp"
#include "platform/app/platform.hpp"
#include "standin/standin.hpp"
#include "support/temp_dir.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/game.hpp"

namespace ost::drive {
namespace {

constexpr std::uint64_t kSeed = 4242;
constexpr int kMoves = 150;

struct Played {
    std::string trace;
    std::string texts;
    std::vector<std::string> opened;
    std::vector<std::string> requests;  ///< sorted: answers arrive on the stand-in's threads in any order
    std::uint64_t frames = 0;
    bool blankBeforeShot = false;
    bool drawnByShot = false;
};

bool allZero(const std::string& pixels) {
    return std::all_of(pixels.begin(), pixels.end(), [](char c) { return c == 0; });
}

Played play(bool draw) {
    ost::test::TempDir dir;
    const platform::Folders::Roots roots{std::filesystem::path(OST_BUILD_DIR) / "resources", dir / "docs", dir / "tmp"};
    std::string error;
    auto settings = frame::launchSettings({.settingsFile = std::string(OST_SOURCE_DIR) + "/config/demo.json"}, error);
    EXPECT_TRUE(settings) << error;
    GameCatalogue catalogue;
    std::ostringstream out, trace;
    Driver driver{catalogue, out};
    driver.monkeyTrace = &trace;
    platform::Platform* current = nullptr;
    const auto open = [&] {
        auto platform =
            platform::openPlatform({.pixelWidth = 90, .pixelHeight = 160, .offscreen = true, .folders = roots});
        platform->setDrawing(draw);
        current = platform.get();
        return platform;
    };
    Played run;
    DrivenGame game(open, driver, catalogue, settings.value_or(frame::Settings{}), roots, true);
    try {
        game.server()->control().recordActions(true);
        driver.login();
        driver.chaos(kSeed);
        driver.monkey(kSeed, kMoves);
        driver.chaos(std::nullopt);
        driver.wait(2000);
    } catch (const CommandFailed& e) {
        ADD_FAILURE() << (draw ? "drawing: " : "not drawing: ") << e.what();
    }
    run.trace = trace.str();
    run.texts = formatTexts(driver.texts());
    run.opened = driver.coverage().opened;
    run.requests = game.server()->control().actionsSeen();
    std::sort(run.requests.begin(), run.requests.end());
    run.frames = current->frames();
    run.blankBeforeShot = allZero(current->screen()->readPixels());
    ost::test::TempDir shots;
    driver.shot((shots / "shot.png").string());
    run.drawnByShot = !allZero(current->screen()->readPixels());
    return run;
}

TEST(DriveNoDraw, TakesTheSamePathAsARunThatDraws) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The GL driver stays loaded to the end of the run, so that LeakSanitizer sees its allocations in a known module.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_GL_LoadLibrary(nullptr);
    const Played drawn = play(true);
    const Played bare = play(false);
    EXPECT_FALSE(drawn.blankBeforeShot) << "the run that draws has drawn its frames";
    EXPECT_TRUE(bare.blankBeforeShot) << "the run without drawing drew nothing";
    EXPECT_TRUE(bare.drawnByShot) << "a shot draws the stage for its picture";
    EXPECT_GT(std::count(drawn.trace.begin(), drawn.trace.end(), '\n'), kMoves);
    EXPECT_EQ(bare.trace, drawn.trace) << "the same moves";
    EXPECT_EQ(bare.frames, drawn.frames);
    EXPECT_THAT(drawn.opened, ::testing::Contains("scene.placeMap.mainScene"));
    EXPECT_EQ(bare.opened, drawn.opened) << "the same screens";
    EXPECT_EQ(bare.texts, drawn.texts) << "the same texts at the end";
    EXPECT_GT(drawn.requests.size(), 10u);
    EXPECT_EQ(bare.requests, drawn.requests) << "the same requests";
}

}  // namespace
}  // namespace ost::drive
