// The board that stands for a screen of a later release, opened as a whole scene, has nothing of the game beneath it.
// It stands over a backdrop of the court, so the player never looks at a black screen around it.

#include <gtest/gtest.h>

#include <string>

#include "gameUI/router/screenJump.hpp"
#include "offscreenGame.hpp"

namespace ost::drive {
namespace {

struct LaterBoard : testing::Test, OffscreenGame {
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(open(375, 667)); }
    void TearDown() override { game.reset(); }

    /// The share of the pixels above the board (the top sixth of the screen) that are near black.
    double darkShareAboveTheBoard() {
        EXPECT_TRUE(platform->drawNow());
        const auto& box = platform->screen()->letterbox();
        const std::string pixels = platform->screen()->readPixels();
        int dark = 0, all = 0;
        for (int y = 0; y < box.drawableHeight / 6; ++y)
            for (int x = 0; x < box.drawableWidth; ++x, ++all) {
                const auto at = (std::size_t(y) * std::size_t(box.drawableWidth) + std::size_t(x)) * 4;
                const auto channel = [&](int i) { return int(static_cast<unsigned char>(pixels[at + i])); };
                dark += channel(0) + channel(1) + channel(2) < 30;
            }
        return all ? double(dark) / all : 1;
    }
};

TEST_F(LaterBoard, StandingForAWholeSceneItShowsABackdropAroundIt) {
    try {
        driver.login();
        driver.until("Campaign");
        driver.wait(2000);
        ASSERT_TRUE(gameUI::openScreen({.name = "scene.worshipScene.worshipScene"}));
        driver.until("This part of the game comes in a later release.");
        driver.wait(500);
        EXPECT_LT(darkShareAboveTheBoard(), 0.2) << "the screen around the board is black";
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

}  // namespace
}  // namespace ost::drive
