// The endless loops, the building and character effects and the ambient particles: their motions, their ends, and
// the per-frame steps that must go with their targets.

#include <algorithm>
#include <cmath>

#include "effectsFixture.hpp"

namespace ost::toolkit::test {
namespace {

using Ambient = EffectsFixture;

TEST_F(Ambient, BobGoesOutAndBackForeverAtItsOwnXUntilItsTagIsCancelled) {
    auto t = box(100, 200);
    anim.changeImageState({.target = t, .yOffSet = 15});
    wait(2000);
    // A leg takes 2000 ms, so the three checks fall on the far end, the start and the far end
    // again.
    EXPECT_NEAR(t->y, 215, 0.5);
    EXPECT_DOUBLE_EQ(t->x, 100);
    wait(2000);
    EXPECT_NEAR(t->y, 200, 0.5);
    wait(2000);
    EXPECT_NEAR(t->y, 215, 0.5);
    // Nothing else ends the loop here; the tag has to reach whichever leg is running, without a
    // next one being started.
    scheduler.cancelTagged("upAndDown");
    frames(2);
    EXPECT_EQ(scheduler.liveTransitions(), 0u);
}

TEST_F(Ambient, BobWithCallBackRunsOneLegAndAMirroredReturnStaysMirrored) {
    auto once = box(100, 200);
    std::vector<const platform::Object*> called;
    anim.changeImageState(
        {.target = once, .yOffSet = 10, .callBack = [&](const ObjectRef& o) { called.push_back(o.get()); }});
    auto flipped = box(300, 200);
    anim.changeImageState({.target = flipped, .xOffSet = 50, .ContraryX = true});
    wait(1900);
    EXPECT_TRUE(called.empty());
    EXPECT_DOUBLE_EQ(flipped->xScale, 1);  // the out leg leaves the scale alone
    wait(200);
    ASSERT_EQ(called.size(), 1u);
    EXPECT_EQ(called[0], once.get());
    wait(2000);
    // This check falls after the first return leg, and the next one 2000 ms later after the second
    // turn. The scale is set to -1, not flipped at each turn, or it would be back at 1 by then.
    EXPECT_DOUBLE_EQ(flipped->xScale, -1);
    wait(2000);
    EXPECT_DOUBLE_EQ(flipped->xScale, -1);
    EXPECT_EQ(called.size(), 1u);
}

TEST_F(Ambient, BreathingStartsRelativeAndStaysBetweenItsScales) {
    auto t = box();
    // With status 2 the first step goes down, to 0.8 - 0.004 = 0.796, just past the lower bound,
    // and the motion then turns.
    anim.apply24({.target = t, .speed = 0.004, .status = 2, .beginScale = 0.8});
    EXPECT_DOUBLE_EQ(t->xScale, 0.8);
    frame();
    EXPECT_NEAR(t->xScale, 0.796, 1e-9);
    double lo = 1, hi = 0;
    // A round trip between 0.8 and 1.0 takes about 100 frames of 0.004, so 400 frames pass both
    // ends several times. The tolerance of 0.005 leaves room for one step beyond a bound.
    for (int i = 0; i < 400; ++i) {
        frame();
        lo = std::min(lo, t->xScale), hi = std::max(hi, t->xScale);
    }
    EXPECT_NEAR(lo, 0.8, 0.005);
    EXPECT_NEAR(hi, 1.0, 0.005);
    EXPECT_DOUBLE_EQ(t->xScale, t->yScale);

    auto quick = box();
    // The defaults reach their upper turn after a single step of 0.01, so the second frame is
    // already back at 1.
    anim.apply24({.target = quick});
    frame();
    EXPECT_NEAR(quick->xScale, 1.01, 1e-9);
    frame();
    EXPECT_NEAR(quick->xScale, 1.0, 1e-9);
}

TEST_F(Ambient, SpinTurnsEveryFrameAndItsFieldRemovesTheLatest) {
    auto t = box();
    anim.apply25({.target = t});
    // 36 degrees in 60 frames is 0.6 a frame.
    frames(60);
    EXPECT_NEAR(t->rotation, 36, 1e-6);
    // The handle is that of the latest spin; once it is removed, the angle must stay and no
    // per-frame step may be left behind.
    scheduler.removeEveryFrame(anim.circleRotation());
    frames(10);
    EXPECT_NEAR(t->rotation, 36, 1e-6);
    EXPECT_EQ(stage.everyFrame.size(), 0u);
}

TEST_F(Ambient, CloudsWrapAtOrBeyondTheLineForSpeedsThatAreNotWhole) {
    auto first = box(0, 0);  // 100 high: the line is at -50
    auto second = box(0, 100);
    // At 0.7 a frame the first picture goes from -49.7 to -50.4 and never stands on -50, so a wrap
    // that waited for equality would let it drift away.
    anim.applyCloud({.target1 = first, .target2 = second, .speed = 0.7});
    int wraps = 0;
    double last = first->y;
    for (int i = 0; i < 600; ++i) {
        frame();
        EXPECT_GT(first->y, -50);
        EXPECT_GT(second->y, -50);
        // The pictures move up, towards smaller y, so a y larger than the last one marks a wrap.
        if (first->y > last) ++wraps;
        last = first->y;
    }
    EXPECT_GE(wraps, 2);
    first.remove();  // the scroll goes with its first picture
    frames(2);
    EXPECT_EQ(stage.everyFrame.size(), 0u);
}

TEST_F(Ambient, GiftSquashesStretchesAndSettlesInALoopUntilCancelled) {
    auto gift = platform::create<platform::Group>(screen);
    platform::create<platform::Rectangle>(gift, 100.0, 100.0);
    gift->y = 500;
    anim.giftDynEffect({.effectGroup = gift});
    EXPECT_DOUBLE_EQ(gift->y, 492.5);
    wait(1000);  // the fall and the squash
    EXPECT_NEAR(gift->yScale, 0.8, 0.01);
    // 7.5 is the same offset as at the start, now downwards. The further 10 equals half of the 20
    // that a 100 high gift loses at a scale of 0.8.
    EXPECT_NEAR(gift->y, 500 + 7.5 + 10, 0.5);
    wait(600);
    EXPECT_NEAR(gift->yScale, 1.05, 0.01);
    wait(300);
    // Back at the starting offset and scale, so the next round of the loop begins without a jump.
    EXPECT_NEAR(gift->y, 492.5, 0.5);
    EXPECT_NEAR(gift->yScale, 1, 0.01);
    scheduler.cancelTagged("giftEffect");
    frames(2);
    EXPECT_EQ(scheduler.liveTransitions(), 0u);
}

TEST_F(Ambient, SwingCountsItsSwingsAndMirroredTargetsSwingTheOtherWay) {
    struct Case {
        double xScale;
        int loop;
        double time, expectPeak;
    };
    // The swings share the given time: three in 600 ms and two in 400 ms are both 200 ms each.
    for (const Case c : {Case{1, 3, 600, 40}, Case{-1, 2, 400, -40}}) {
        auto t = box();
        t->xScale = c.xScale;
        int done = 0, swings = 0;
        bool away = false;
        anim.rotationEffect({.target = t, .listener = [&] { ++done; }, .time = c.time, .loop = c.loop});
        double peak = 0;
        const double start = clock.nowMs();
        // The 2000 ms cap lets the test fail rather than hang if the listener is not called.
        while (done == 0 && clock.nowMs() - start < 2000) {
            frame();
            // Sizes are compared without their sign, but the signed angle is kept, since the sign
            // tells which way a mirrored target swung.
            if (std::abs(t->rotation) > std::abs(peak)) peak = t->rotation;
            // A swing counts once when it passes 39 degrees and the next can count after the angle
            // has been under 1, so the frames spent near the peak do not add up.
            if (!away && std::abs(t->rotation) > 39) ++swings, away = true;
            if (std::abs(t->rotation) < 1) away = false;
        }
        EXPECT_EQ(done, 1);
        EXPECT_EQ(swings, c.loop);
        EXPECT_NEAR(peak, c.expectPeak, 0.01);
        EXPECT_NEAR(clock.nowMs() - start, c.time, 40);
    }
}

TEST_F(Ambient, WaggleTakes650MsAndEndsStraight) {
    auto t = box();
    int done = 0;
    anim.waggleEffect({.target = t, .listener = [&] { ++done; }});
    // The checks at 600 and 700 ms bracket the 650 ms that the waggle takes.
    wait(600);
    EXPECT_EQ(done, 0);
    wait(100);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(t->rotation, 0);
}

TEST_F(Ambient, HammerBlowsThreeTimesThenHidesAndIsReused) {
    auto building = platform::create<platform::Group>(screen);
    int done = 0;
    anim.buildingEffect({.parent = building, .x = 100, .y = 100, .listener = [&] { ++done; }});
    ASSERT_EQ(building->numChildren(), 1);
    auto* hammer = building->child(1);
    wait(600);
    // The blows land 82.5 to either side of the given x of 100: first on the right at 182.5, later
    // on the left at 17.5.
    EXPECT_NEAR(hammer->x, 182.5, 1e-9);  // the first blow, mirrored
    EXPECT_LT(hammer->xScale, 0);
    wait(1200);
    EXPECT_NEAR(hammer->x, 17.5, 1e-9);
    EXPECT_GT(hammer->xScale, 0);
    wait(1850);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(hammer->isVisible);
    // The finished hammer was hidden, not removed, so the second call shows the same child again
    // instead of adding one.
    anim.buildingEffect({.parent = building});
    EXPECT_EQ(building->numChildren(), 1);
    EXPECT_TRUE(hammer->isVisible);
}

TEST_F(Ambient, StrikesFallThreeOnTheLeftThenThreeMirroredOnTheRight) {
    auto building = platform::create<platform::Group>(screen);
    int done = 0;
    anim.buildingStrikeEffect({.parent = building, .x = 200, .listener = [&] { ++done; }});
    // Checked just before and just after the end, so the listener must come between 10000 and
    // 10400 ms.
    wait(10000);
    EXPECT_EQ(done, 0);
    wait(400);
    EXPECT_EQ(done, 1);
    ASSERT_EQ(plays.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(plays[i].x, i < 3 ? 117.5 : 282.5, 1e-9) << i;
        // The sign of the recorded y tells the mirrored strikes on the right from the ones on the
        // left.
        EXPECT_EQ(plays[i].y < 0, i >= 3) << i;
    }
    EXPECT_NEAR(building->child(1)->alpha, 0, 1e-9);
}

TEST_F(Ambient, AStillHammerIsFadedInButNeverStrikes) {
    auto building = platform::create<platform::Group>(screen);
    anim.buildingEffect({.parent = building});
    // Longer than the 3650 ms by which the hammer effect has ended, so a finished, hidden hammer
    // is waiting on the building.
    wait(3700);
    int done = 0;
    // This call finds that hammer instead of starting with an empty building. It fades in, but no
    // strike follows and the listener is not called, so a caller must not wait for it here.
    anim.buildingStrikeEffect({.parent = building, .listener = [&] { ++done; }});
    wait(3000);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(plays.empty());
    EXPECT_NEAR(building->child(1)->alpha, 1, 1e-9);
    EXPECT_EQ(scheduler.liveTransitions(), 0u);
}

TEST_F(Ambient, SleepBubblesRiseOneAfterAnotherOrStopWhenNotShown) {
    auto bed = platform::create<platform::Group>(screen);
    int done = 0, asked = 0;
    anim.sleepEffect({.parent = bed, .startX = 50, .startY = 50, .listener = [&] { ++done; }});
    wait(1000);
    // One bubble is up after 1000 ms; by 5100 ms the last has gone from the parent and the
    // listener has been called once.
    EXPECT_EQ(bed->numChildren(), 1);
    wait(4100);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(bed->numChildren(), 0);

    // The function is asked before a bubble is made. Its false stops the effect at the first
    // question, and the listener is still told, so a caller waiting for the end is not left
    // hanging.
    anim.sleepEffect({.parent = bed, .listener = [&] { ++done; }, .chkIsShowFunc = [&] { return ++asked, false; }});
    wait(700);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(bed->numChildren(), 0);
}

TEST_F(Ambient, PetalCrossesTheScreenClimbingAndIsRemoved) {
    auto sky = platform::create<platform::Group>(screen);
    int done = 0;
    anim.slantFlyEffect({.parent = sky, .style = 2, .listener = [&] { ++done; }});
    ASSERT_EQ(sky->numChildren(), 1);
    auto* petal = sky->child(1);
    EXPECT_DOUBLE_EQ(petal->x, -50);
    // Copied now, because the petal is removed when its flight ends and must not be read
    // afterwards.
    const double startY = petal->y;
    wait(560);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(sky->numChildren(), 0);
    // The starting height is not fixed; it has to be a multiple of ten and at least 150.
    EXPECT_GE(startY, 150);
    EXPECT_EQ(std::fmod(startY, 10), 0);
}

TEST_F(Ambient, ShadowSpreadsAndFadesAtTheStampsImpact) {
    auto stamp = box(300, 300);
    auto shadow = box(300, 300);
    int mid = 0, done = 0;
    anim.shadowStampEffect(
        {.target = stamp, .targetShadow = shadow, .midListener = [&] { ++mid; }, .listener = [&] { ++done; }});
    frame();
    // The shadow stays hidden while the stamp is falling and appears with midListener, at the
    // impact.
    EXPECT_FALSE(shadow->isVisible);
    wait(160);
    EXPECT_EQ(mid, 1);
    EXPECT_TRUE(shadow->isVisible);
    wait(600);
    EXPECT_EQ(done, 1);
    // The shadow ends spread to 1.5 times its size and fully faded, so nothing of it is seen
    // although the test never removes it.
    EXPECT_NEAR(shadow->xScale, 1.5, 1e-9);
    EXPECT_NEAR(shadow->alpha, 0, 1e-9);
}

}  // namespace
}  // namespace ost::toolkit::test
