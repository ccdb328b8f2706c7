// The god-time burst: its one-shot timeline, the one slot that the latest burst or board takes, and the board's close.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/display/sprite.hpp"
#include "support/sample_screen.hpp"
#include "toolkit/effects/godTimeAnimation.hpp"
#include "toolkit/ui/mySprite.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

struct GodTime : ToolkitFixture {
    GodTime() : ToolkitFixture(ost::test::shippedResources(), nullptr) {}
    // Declared before god, which is constructed from it; members are initialised in the order of
    // declaration.
    MySprite sprites{platform.stage(), platform.scheduler(), client->folders()};
    GodTimeAnimation god{platform.scheduler(), sprites};
};

TEST_F(GodTime, AOneShotBurstPlaysItsSoundDropsItsTitleAndGoesAfterTwoAndAHalfSeconds) {
    auto burst = god.new_({});
    EXPECT_EQ(sounds, (std::vector<std::string>{"miracle"}));
    ASSERT_EQ(burst->numChildren(), 3);  // the title and the two lights
    // Children are numbered from 1, so child(3) below is the last of the three.
    auto* title = burst->child(1);
    EXPECT_DOUBLE_EQ(title->xScale, 3);
    ms(600);
    EXPECT_DOUBLE_EQ(title->xScale, 1);
    EXPECT_DOUBLE_EQ(title->alpha, 1);
    EXPECT_DOUBLE_EQ(burst->child(3)->alpha, 0) << "the looping light stays hidden";
    // Brings the time to 2400 ms, just short of the burst's end at 2500; the next 200 ms pass it.
    ms(1800);
    EXPECT_TRUE(burst.exists());
    ms(200);
    EXPECT_FALSE(burst.exists());
    EXPECT_EQ(platform.scheduler().liveTransitions(), 0u);
}

TEST_F(GodTime, AOneShotBurstReplacesTheLatestButALoopLeavesItRunning) {
    auto first = god.new_({});
    ms(500);
    auto second = god.new_({});
    EXPECT_FALSE(first.exists());
    auto loop = god.new_({.isLoop = true});
    EXPECT_TRUE(second.exists());
    // The loop takes the slot without removing the burst that held it, unlike the one-shot burst
    // above.
    EXPECT_EQ(god.group, loop);
    ms(1200);
    EXPECT_DOUBLE_EQ(loop->child(3)->alpha, 1) << "the looping light fades in";
    // 3200 ms after its start the second burst has ended by itself, while the loop goes on until
    // it is removed.
    ms(2000);
    EXPECT_FALSE(second.exists());
    EXPECT_TRUE(loop.exists());
    loop.remove();
}

TEST_F(GodTime, TheBoardClosesByTheBackKeyOrAtOnceWhenItsShrinkIsCancelled) {
    auto board = god.new1({.str = "Envoys bring tribute"});
    ms(200);
    EXPECT_DOUBLE_EQ(board->xScale, 1);
    auto burst = god.group;
    EXPECT_NE(burst, board) << "the looping burst takes the slot";
    back.onBack();
    ms(300);
    EXPECT_FALSE(board.exists());
    EXPECT_FALSE(burst.exists());

    auto again = god.new1({});
    ms(200);
    // The key starts the shrink, and a single frame leaves it still running, so there is a
    // transition to cancel. Cancelling must remove the board at once instead of leaving it half
    // shrunk.
    back.onBack();
    frames(1);
    EXPECT_GT(platform.scheduler().cancelTagged("rankBoardTransTag_"), 0);
    EXPECT_FALSE(again.exists());
    back.onBack();  // nothing left to close
}

TEST_F(GodTime, RemovingABurstOrABoardMidwayLeavesNothingRunning) {
    auto burst = god.new_({});
    auto loop = god.new_({.isLoop = true});
    // The board starts a looping burst of its own, which is not removed by hand below; the zero
    // counts therefore also show that it ends with its board.
    auto board = god.new1({});
    ms(700);
    burst.remove();
    loop.remove();
    board.remove();
    ms(100);
    EXPECT_EQ(platform.scheduler().liveTransitions(), 0u);
    EXPECT_EQ(platform.scheduler().liveTimers(), 0u);
    EXPECT_EQ(platform.stage().everyFrame.size(), 0u);
    EXPECT_TRUE(back.judgeIsEmpty());
}

}  // namespace
}  // namespace ost::toolkit::test
