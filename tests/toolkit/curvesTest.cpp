/*
 * Checks motion along curves, first the bare Bezier sums and then the same sums moving objects
 * frame by frame. A path begins where its target stands and posT holds the points after that, so a
 * posT of one point is a straight line. The tests start a motion, step the clock and read the
 * target's fields. Several also check that no timer is left, whether the motion ran to its end or
 * lost its target on the way.
 */
#include <cmath>
#include <numbers>

#include "effectsFixture.hpp"

namespace ost::toolkit::test {
namespace {

using Curves = EffectsFixture;

// cnr(n, k) is the number of ways to choose k out of n, the weights of the Bernstein form. For the
// quad at 0.5 the middle point weighs 2 * 0.5 * 0.5 = 0.5, so y = 0.5 * 200 = 100.
TEST(Bezier, SamplesTheBernsteinForm) {
    EXPECT_EQ(cnr(5, 0), 1);
    EXPECT_EQ(cnr(5, 2), 10);
    EXPECT_EQ(cnr(6, 3), 20);
    const std::vector<ControlPoint> quad{{0, 0}, {100, 200}, {200, 0}};
    EXPECT_DOUBLE_EQ(bezierCurveN(quad, 0).x, 0);
    EXPECT_DOUBLE_EQ(bezierCurveN(quad, 0.5).x, 100);
    EXPECT_DOUBLE_EQ(bezierCurveN(quad, 0.5).y, 100);  // pulled half-way towards the middle point
    EXPECT_DOUBLE_EQ(bezierCurveN(quad, 1).x, 200);
    // Sixty steps a second, rounded down: 300 ms gives 18, while 16 ms gives 0.96 and so 0.
    // Callers have to cope with a motion of no steps.
    for (auto [ms, steps] : std::vector<std::pair<double, int>>{{300, 18}, {400, 24}, {500, 30}, {800, 48}, {16, 0}})
        EXPECT_EQ(frameSteps(ms), steps) << ms;
}

TEST_F(Curves, CurveTakesAStepAFrameCallsHalfWayAndEndsOnTheLastPoint) {
    auto t = box(0, 0);
    int steps = 0, midAt = -1, endAt = -1;
    const std::vector<ControlPoint> posT{{100, 300}, {300, 0}};
    anim.curve({.target = t,
                .posT = posT,
                .time = 300,
                .listener = [&] { endAt = steps; },
                .midListener = [&] { midAt = steps; }});
    std::vector<Vec2> seen;
    // `steps` is raised before the frame runs, so the listeners, which copy it, record the number
    // of the frame that called them. Going on to 30 would show a motion that overran its 18 steps.
    for (steps = 1; steps <= 30; ++steps) {
        frame();
        seen.push_back({t->x, t->y});
    }
    EXPECT_EQ(midAt, 9);
    EXPECT_EQ(endAt, 18);
    // The first frame already moves the target, by 1/18 of the path. The start {0, 0} is put in
    // front of posT.
    EXPECT_DOUBLE_EQ(seen[0].x, bezierCurveN({{0, 0}, {100, 300}, {300, 0}}, 1.0 / 18).x);
    EXPECT_DOUBLE_EQ(t->x, 300);
    EXPECT_DOUBLE_EQ(t->y, 0);
    EXPECT_EQ(scheduler.liveTimers(), 0u);
}

TEST_F(Curves, RotationFollowsTheHeadingAndAStillStepKeepsIt) {
    auto right = box(0, 0), left = box(0, 0), still = box(50, 50);
    still->rotation = 33;
    // `angle` is added to the heading: a level path has slope 0, the arctangent of 0 is 0, and 0 +
    // 90 = 90.
    anim.curve({.target = right, .posT = {{100, 0}}, .time = 100, .isRotate = true, .angle = 90});
    anim.curve({.target = left, .posT = {{-100, 0}}, .time = 100, .isRotate = true, .angle = 90});
    // The path ends where it starts, so both differences are 0 and their quotient would be NaN.
    // Such a step must leave the rotation alone.
    anim.curve({.target = still, .posT = {{50, 50}}, .time = 100, .isRotate = true});
    wait(200);
    EXPECT_DOUBLE_EQ(right->rotation, 90);
    EXPECT_DOUBLE_EQ(left->rotation, 90);  // the one-argument arctangent: left and right alike
    EXPECT_DOUBLE_EQ(still->rotation, 33);
    EXPECT_FALSE(std::isnan(still->x));
}

TEST_F(Curves, MotionsShorterThanAFrameJumpToTheEnd) {
    auto a = box(0, 0), b = box(0, 0);
    int doneA = 0, doneB = 0;
    // 10 ms makes 0.6 of a step, rounded down to 0, so there is no step count to divide the path
    // by. The target must still land on the last point and the listener must still run once.
    anim.curve({.target = a, .posT = {{40, 40}}, .time = 10, .listener = [&] { ++doneA; }});
    anim.curve_2({.target = b, .posT = {{60, 60}}, .time = 5, .listener = [&] { ++doneB; }});
    frames(5);
    EXPECT_EQ(doneA, 1);
    EXPECT_EQ(doneB, 1);
    EXPECT_DOUBLE_EQ(a->x, 40);
    EXPECT_DOUBLE_EQ(b->y, 60);
    EXPECT_EQ(scheduler.liveTimers(), 0u);
}

TEST_F(Curves, CurveWindowRunsItsPartOfThePath) {
    auto t = box(0, 0);
    int done = 0;
    anim.curve_2({.target = t,
                  .posT = {{600, 0}},
                  .time = 1000,
                  .listener = [&] { ++done; },
                  .beginTime = 500,
                  .stopTime = 750});
    EXPECT_DOUBLE_EQ(t->x, 300);  // placed at the window's start at once
    wait(250);
    frame();
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(t->x, 450);

    auto u = box(0, 0);
    anim.curve_2({.target = u,
                  .posT = {{600, 0}},
                  .time = 1000,
                  .listener = [&] { ++done; },
                  .beginTime = 500,
                  .stopTime = 500});
    frame();
    EXPECT_EQ(done, 2);  // an empty window ends on its first tick
    EXPECT_DOUBLE_EQ(u->x, 300);
}

TEST_F(Curves, RemovedTargetsStopQuietly) {
    auto a = box(0, 0), b = box(0, 0), c = box(0, 0);
    int calls = 0;
    auto count = [&] { ++calls; };
    anim.curve({.target = a, .posT = {{100, 100}}, .time = 300, .listener = count, .midListener = count});
    anim.curve_2({.target = b, .posT = {{100, 100}}, .time = 300, .listener = count});
    anim.moveAngle({.target = c, .time = 1, .angle = std::numbers::pi, .r = 100});
    frames(3);
    a.remove();
    b.remove();
    c.remove();
    // Longer than the longest of the three motions, so a listener still pending would have shown
    // itself by now.
    wait(1200);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scheduler.liveTimers(), 0u);
}

TEST_F(Curves, ArcCarriesThroughItsAngle) {
    auto t = box(100, 500);
    // `time` is in seconds here, unlike the other motions. With isRight the circle's centre lies r
    // to the right, at {200, 500}; half a turn passes its top at y 400 and ends at x 300.
    anim.moveAngle({.target = t, .time = 1, .angle = std::numbers::pi, .r = 100, .isRight = true});
    wait(500);
    EXPECT_NEAR(t->y, 400, 8);  // over the top of the circle half-way
    wait(600);
    EXPECT_NEAR(t->x, 300, 1e-6);
    EXPECT_NEAR(t->y, 500, 1e-6);
    EXPECT_EQ(scheduler.liveTimers(), 0u);
}

TEST_F(Curves, StepByStepGathersAllAndAnEmptyListDoesNothing) {
    std::vector<ObjectRef> pieces{box(0, 0), box(50, 600), box(700, 100)};
    int done = 0;
    anim.stepByStepFlyEffect({.animationsGroup = pieces, .endX = 10, .endY = 20, .listener = [&] { ++done; }});
    // An empty list does not even call its listener, which would have made `done` jump by 100. The
    // three pieces above share one call between them.
    anim.stepByStepFlyEffect({.listener = [&] { done += 100; }});
    wait(400);
    EXPECT_EQ(done, 1);
    for (auto& p : pieces) EXPECT_EQ((Vec2{p->x, p->y}), (Vec2{10, 20}));
}

}  // namespace
}  // namespace ost::toolkit::test
