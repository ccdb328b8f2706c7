// The pressable object, the blocked press, the press pulse and the two per-frame motions.

#include "effectsFixture.hpp"
#include "toolkit/effects/chain.hpp"

namespace ost::toolkit::test {
namespace {

using platform::TouchPhase;

// Keeps one pressable box at the stage centre and records the releases, the phase that caused the
// last one and the phase names passed to btnUpdate.
struct PressEffects : EffectsFixture {
    int released = 0;
    std::optional<TouchPhase> releasedBy;
    std::vector<std::string> phases;
    ObjectRef target = box(375, 667);

    void pressable(double beganScale = 0.85) {
        anim.btnClick({.target = target,
                       .finishListener =
                           [this](const platform::TouchEvent& e) {
                               ++released;
                               releasedBy = e.phase;
                           },
                       .beganScale = beganScale,
                       .btnUpdate = [this](const ObjectRef&, std::string_view p) { phases.emplace_back(p); }});
    }
    // Hands the event straight to the target without hit testing, so a test can send it points
    // outside its bounds or an end without a beginning.
    void touch(TouchPhase phase, Vec2 at) {
        target->dispatchTouch({.phase = phase, .x = at.x, .y = at.y, .target = target.get()});
    }
};

TEST_F(PressEffects, AReleaseInsideCallsBackAndRestoresTheScale) {
    // The press scale multiplies the scale the target already has: 0.96 * 0.9 = 0.864. The release
    // must return to 0.9, not to 1.
    target->xScale = target->yScale = 0.9;
    pressable(0.96);
    touch(TouchPhase::Began, {375, 667});
    EXPECT_DOUBLE_EQ(target->xScale, 0.96 * 0.9);
    // The press takes the touch focus so that later events keep coming to the target; the release
    // has to give it back.
    EXPECT_EQ(stage.focus(0), target.get());
    touch(TouchPhase::Ended, {380, 670});
    EXPECT_DOUBLE_EQ(target->xScale, 0.9);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(stage.focus(0), nullptr);
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "ended"}));
}

// Leaving the bounds ends the press for good. The scale is restored at that moment, coming back
// adds no phase, and the final end is still reported as a phase but without the callback.
TEST_F(PressEffects, APressThatLeavesTheBoundsNeverCallsBack) {
    pressable();
    touch(TouchPhase::Began, {375, 667});
    touch(TouchPhase::Moved, {425, 667});  // exactly on the right bound: outside
    EXPECT_DOUBLE_EQ(target->xScale, 1);
    touch(TouchPhase::Moved, {375, 667});
    EXPECT_DOUBLE_EQ(target->xScale, 1) << "coming back does not press again";
    touch(TouchPhase::Ended, {375, 667});
    EXPECT_EQ(released, 0);
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "moveout", "ended"}));
}

TEST_F(PressEffects, ACancelledTouchStillInsideCallsBackAndStrayEventsAreIgnored) {
    pressable();
    // Without a press in progress, an end is ignored.
    touch(TouchPhase::Ended, {375, 667});  // no press began here
    EXPECT_EQ(released, 0);
    touch(TouchPhase::Began, {375, 667});
    touch(TouchPhase::Cancelled, {375, 667});
    EXPECT_EQ(released, 1);
    // A cancel inside the bounds counts as a release, so a listener that cares about the
    // difference has to look at the phase.
    EXPECT_EQ(releasedBy, TouchPhase::Cancelled);
}

TEST_F(PressEffects, TheBlockedPressSwallowsTapsUntilItEnds) {
    int done = 0;
    target->addTap([](const platform::TapEvent&) { return true; });
    target->name = "target";
    anim.imgBtnEffect({.target = target, .finishListener = [&] { ++done; }});
    // Stops in the middle of the press, where the scale is already reduced and the blocker lies
    // over the target.
    frames(3);
    EXPECT_LT(target->xScale, 1);
    EXPECT_EQ(tapAt({375, 667}), "touchBlocker");
    wait(250);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(target->xScale, 1);
    EXPECT_EQ(tapAt({375, 667}), "target");
}

TEST_F(PressEffects, ThePressPulseEndsAtScaleOne) {
    // Starts at 2 to show that the pulse ends at an absolute 1 and does not return to the scale it
    // found.
    target->xScale = 2;
    int done = 0;
    anim.apply9({.target = target, .listener = [&] { ++done; }});
    wait(350);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(target->xScale, 1);
    EXPECT_EQ(scheduler.liveTransitions(), 0u);
}

TEST_F(PressEffects, TheBobSwingsBetweenHomeAndTheRangeUntilCleaned) {
    auto t = box(0, 100);
    int ups = 0, downs = 0;
    double low = 100, high = 100;
    // The range is left at its default, which the checks below put at 10 above the starting y of
    // 100.
    anim.apply28({.target = t, .upListener = [&] { ++ups; }, .downListener = [&] { ++downs; }});
    for (int i = 0; i < 210; ++i) {
        frame();
        low = std::min(low, t->y), high = std::max(high, t->y);
    }
    // The extremes are sampled once a frame, so they may miss the turning points by a fraction of
    // a unit.
    EXPECT_NEAR(low, 100, 0.21);
    EXPECT_NEAR(high, 110, 0.2);
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(downs, 2);
    // The bob has no end, so it is stopped through its target; afterwards y must hold still and
    // the frame handler must be gone.
    Animations::cleanAnimation(t);
    const double y = t->y;
    frames(10);
    EXPECT_DOUBLE_EQ(t->y, y);
    EXPECT_EQ(stage.everyFrame.size(), 0u);
}

TEST_F(PressEffects, TheTurnRestsSixtyFramesAtEveryFullTurn) {
    auto t = box();
    anim.apply30({.target = t});
    // The turn is half a degree a frame, so 720 frames make 360 degrees.
    frames(720);
    EXPECT_DOUBLE_EQ(t->rotation, 360);
    frames(59);
    EXPECT_DOUBLE_EQ(t->rotation, 360);
    // After 59 frames of standing still, the sixtieth is the one that moves again.
    frame();
    EXPECT_DOUBLE_EQ(t->rotation, 360.5);
    // From 360.5, 719 frames reach 720, the rest holds for 59 more, and the last frame gives
    // 720.5. The angle keeps growing and is not wrapped at 360.
    frames(719 + 60);
    EXPECT_DOUBLE_EQ(t->rotation, 720.5);
    t.remove();
    frame();
    EXPECT_EQ(stage.everyFrame.size(), 0u) << "the step goes with its target";
}

}  // namespace
}  // namespace ost::toolkit::test
