/*
 * Drives a scheduler, a stage and an error sink through simulated frames and checks when timers,
 * transitions, waits and per-frame listeners run, pause, fail and end. Time moves only when a test
 * calls the fixture's stepping helpers, so results do not depend on the machine's speed. Tests
 * register callbacks that count or record, step to a chosen time, then compare. The parameterised
 * suites repeat the same checks for different ways of ending an owner, from outside and from
 * within its own callback. Easing curves and the error sink are tested directly, without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/object.hpp"
#include "platform/time/clock.hpp"
#include "platform/time/easing.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/unhandled.hpp"

namespace ost::platform {
namespace {

// Starts at 100 by 50, which the size test relies on: a width tween to 300 must pass 200 at its
// midpoint.
class TimedBox : public Object {
public:
    explicit TimedBox(Stage& s) : Object(s) { size_ = {100, 50}; }
};

// A stage and a scheduler stepped through the loop's frame order, one 60 Hz frame at a time, on a virtual clock.
class TimeTest : public testing::Test {
protected:
    TimeTest() {
        // The hook only stores the lines, so a test can compare them after the frame in which they
        // were reported.
        errors.hook = [this](std::string line) { reported.push_back(std::move(line)); };
    }
    // Makes an unexpected callback error fail whichever test caused it. A test that provokes
    // errors must clear the list before it ends. The message is built only on failure, so front()
    // is not reached on an empty list.
    ~TimeTest() override { EXPECT_TRUE(reported.empty()) << reported.front(); }

    // One step of the loop. The clock moves first, so listeners, timers and transitions of this
    // frame see the same time. Listeners run before timers and timers before transitions, and
    // several tests depend on that order, for example in the sequence of reported errors.
    void frame() {
        clock.advance(kFrameMs);
        stage.everyFrame.dispatch(clock.nowMs());
        scheduler.beginFrame(clock.nowMs());
        scheduler.fireTimers();
        scheduler.stepTransitions();
        stage.endFrame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    /// Steps up to the first frame at or after `ms`.
    void until(double ms) {
        while (clock.nowMs() + 1e-6 < ms) frame();
    }
    /// Steps up to the last frame before `ms`.
    void before(double ms) {
        while (clock.nowMs() + kFrameMs + 1e-6 < ms) frame();
    }
    // The callback holds a reference, so the counter must outlive whatever the callback is
    // registered with for as long as frames are stepped.
    std::function<void()> count(int& n) {
        return [&n] { ++n; };
    }

    VirtualClock clock;
    Stage stage;
    ErrorSink errors;
    // Built from the stage and the sink, so it must be declared after both. It is then also
    // destroyed before them.
    Scheduler scheduler{stage, errors};
    std::vector<std::string> reported;
};

// ---- Timers

TEST_F(TimeTest, TimerFiresEveryPeriodForItsCountThenEnds) {
    // The callback reads frameNo when it fires, which is why the loop below counts with this outer
    // variable instead of one of its own.
    std::vector<int> firedAt;
    int frameNo = 0;
    const auto h = scheduler.timer(100, [&] { firedAt.push_back(frameNo); }, {.count = 3, .owner = Owner::forever()});
    for (frameNo = 1; frameNo <= 30; ++frameNo) frame();
    // 100 ms is six frames exactly; the virtual clock's sums must not make it slip.
    EXPECT_EQ(firedAt, (std::vector<int>{6, 12, 18}));
    // After its last firing the handle is stale: the timer is no longer active and cancelling it
    // reports that nothing was cancelled.
    EXPECT_FALSE(scheduler.isActive(h));
    EXPECT_FALSE(scheduler.cancel(h));
    EXPECT_EQ(scheduler.liveTimers(), 0u);
}

TEST_F(TimeTest, EndlessTimerRunsUntilCancelled) {
    int n = 0;
    // A count of 0 means no limit. With a period of exactly one frame, 50 frames must give 50
    // firings, with none lost to rounding.
    const auto h = scheduler.timer(kFrameMs, count(n), {.count = 0, .owner = Owner::forever()});
    frames(50);
    EXPECT_EQ(n, 50);
    EXPECT_TRUE(scheduler.cancel(h));
    frames(5);
    EXPECT_EQ(n, 50);
}

TEST_F(TimeTest, ShortPeriodsFireAtMostOnceAFrameAndNeverInTheirOwnPass) {
    int zero = 0, tiny = 0, inner = 0;
    // No count is given, and the timer fires once in ten frames, so the default is a single
    // firing.
    scheduler.timer(0, count(zero), {.owner = Owner::forever()});
    // A negative count is endless too. The 1 ms period would be due about sixteen times in a
    // frame, but missed periods are not made up: ten frames give ten firings.
    scheduler.timer(1, count(tiny), {.count = -1, .owner = Owner::forever()});
    scheduler.timer(0, [&] { scheduler.timer(0, count(inner), {.owner = Owner::forever()}); },
                    {.owner = Owner::forever()});
    frame();
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(tiny, 1);
    EXPECT_EQ(inner, 0);  // made during the pass: waits for the next frame
    // The inner timer fires in the second frame and is then used up, so eight further frames leave
    // it at 1.
    frames(9);
    EXPECT_EQ(tiny, 10);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(zero, 1);
}

TEST_F(TimeTest, PausedTimerKeepsItsRemainingTime) {
    int n = 0;
    const auto h = scheduler.timer(500, count(n), {.owner = Owner::forever()});
    // Twelve frames make 200 ms. The stepping helpers allow 1e-6 ms of slack, so a clock sum just
    // short of the target does not cost an extra frame.
    until(200);
    EXPECT_TRUE(scheduler.pause(h));
    // Pausing twice is refused and must not disturb the stored remaining time. Resuming twice
    // behaves the same way below.
    EXPECT_FALSE(scheduler.pause(h));
    const double left = scheduler.remaining(h);
    EXPECT_NEAR(left, 300, 1e-6);
    until(2000);
    EXPECT_EQ(n, 0);
    // Paused still counts as active; only ending or cancelling a timer makes its handle inactive.
    EXPECT_TRUE(scheduler.isActive(h));
    EXPECT_DOUBLE_EQ(scheduler.remaining(h), left);
    // The 300 ms left are counted from here, at 2000, so the timer is due at 2300 and not at its
    // first due time of 500.
    EXPECT_TRUE(scheduler.resume(h));
    EXPECT_FALSE(scheduler.resume(h));
    // Stops at frame 137, about 2283 ms. The single frame that follows lands on 2300 and must fire
    // the timer.
    before(2300);
    EXPECT_EQ(n, 0);
    frame();
    EXPECT_EQ(n, 1);
    // A finished timer reports no remaining time, so the handle may still be asked after its end.
    EXPECT_EQ(scheduler.remaining(h), 0);
}

TEST_F(TimeTest, CallbacksMayCancelTimersLaterInTheSamePass) {
    int later = 0;
    TimerHandle second;
    // Both timers are due in the first frame. The first one cancels them all, itself included
    // while its callback is still running, and the second must be skipped although the pass has
    // already begun.
    scheduler.timer(0, [&] { scheduler.cancelAllTimers(); }, {.owner = Owner::forever()});
    second = scheduler.timer(0, count(later), {.owner = Owner::forever()});
    frames(3);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(scheduler.liveTimers(), 0u);
}

TEST_F(TimeTest, TimerEndsWithItsOwner) {
    auto box = create<TimedBox>(stage);
    int n = 0;
    scheduler.timer(kFrameMs, count(n), {.count = 0, .owner = box->owner()});
    frames(3);
    box.remove();
    // Checked with no frame in between: the timer stops counting as live at the removal itself,
    // not at the next pass.
    EXPECT_EQ(scheduler.liveTimers(), 0u);
    frames(3);
    EXPECT_EQ(n, 3);
}

TEST_F(TimeTest, ThrowingCallbacksAreReportedAndTheLoopGoesOn) {
    auto box = create<TimedBox>(stage);
    int after = 0, done = 0;
    // This timer is registered before the counting one, so the check after one frame shows that a
    // throw does not stop the rest of the pass.
    scheduler.timer(0, [] { throw std::runtime_error("boom"); }, {.owner = Owner::forever()});
    scheduler.timer(0, count(after), {.owner = Owner::forever()});
    // Both the curve and onStart throw, yet the transition must still move, reach its end value
    // and call onComplete.
    scheduler.to(box, {.x = 100,
                       .time = 100,
                       .easing = [](double) -> double { throw std::runtime_error("curve"); },
                       .onStart = [] { throw std::runtime_error("start"); },
                       .onComplete = count(done)});
    frame();
    EXPECT_EQ(after, 1);
    until(50);
    EXPECT_NEAR(box->x, 50, 1e-6);  // a broken curve falls back to linear
    until(100);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(box->x, 100);
    // Only a lower bound, as the curve is asked again on later steps. The first three lines are
    // fixed by the first frame: timers run before transitions, and onStart runs before the curve
    // is first used.
    ASSERT_GE(reported.size(), 3u);
    EXPECT_EQ(reported[0], "timer: boom");
    EXPECT_EQ(reported[1], "transition start: start");
    EXPECT_EQ(reported[2], "transition easing: curve");
    // The errors were expected, so they are removed before the fixture's destructor checks for
    // leftovers.
    reported.clear();
}

// ---- Transitions

TEST_F(TimeTest, TransitionMovesLinearlyOverHalfASecondByDefault) {
    auto box = create<TimedBox>(stage);
    box->x = 10;
    int done = 0;
    // No time is given, so the default of 500 ms applies. From 10 to 110, half of it at 250 ms
    // gives 60.
    const auto h = scheduler.to(box, {.x = 110, .onComplete = count(done)});
    until(250);
    EXPECT_NEAR(box->x, 60, 1e-6);
    EXPECT_TRUE(scheduler.isActive(h));
    until(500);
    EXPECT_EQ(box->x, 110);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(scheduler.isActive(h));
    // Extra frames show that a finished transition is gone and does not complete a second time.
    frames(5);
    EXPECT_EQ(done, 1);
}

TEST_F(TimeTest, StartValuesAreReadWhenTheDelayEnds) {
    auto box = create<TimedBox>(stage);
    int started = 0;
    // The fade runs from 100 to 200 ms. Starting from the 0.5 set during the delay, it passes 0.25
    // at 150; a start value taken at the call would miss that change.
    scheduler.to(box, {.alpha = 0, .delay = 100, .time = 100, .onStart = [&] {
                           ++started;
                           EXPECT_EQ(box->alpha, 0.5);  // the start values are read before onStart
                       }});
    frames(3);
    box->alpha = 0.5;  // changed during the delay
    until(100);
    EXPECT_EQ(started, 1);
    until(150);
    EXPECT_NEAR(box->alpha, 0.25, 1e-6);
    until(200);
    EXPECT_EQ(box->alpha, 0);
}

TEST_F(TimeTest, FromRunsFromTheGivenValuesToTheCurrentOnes) {
    auto box = create<TimedBox>(stage);
    box->y = 40;
    box->xScale = 1;
    // The given values are where the movement starts, and the object's own values are where it
    // ends. Here y goes from 0 to 40 between 50 and 150 ms, so it is 20 at 100.
    scheduler.from(box, {.y = 0, .xScale = 3, .delay = 50, .time = 100});
    // Two frames, about 33.3 ms, which is still inside the 50 ms delay.
    until(33);
    EXPECT_EQ(box->y, 40);  // untouched during the delay
    until(50);
    EXPECT_EQ(box->y, 0);  // the target takes the start values when the delay ends
    EXPECT_EQ(box->xScale, 3);
    until(100);
    EXPECT_NEAR(box->y, 20, 1e-6);
    until(150);
    EXPECT_EQ(box->y, 40);
    EXPECT_EQ(box->xScale, 1);
}

TEST_F(TimeTest, TimeZeroJumpsAtTheFirstStepAfterTheDelay) {
    auto box = create<TimedBox>(stage);
    int done = 0;
    // With no duration there is no progress to divide out: the first step at or after 100 ms sets
    // the end value and completes in that same step.
    scheduler.to(box, {.rotation = 90, .delay = 100, .time = 0, .onComplete = count(done)});
    before(100);
    EXPECT_EQ(box->rotation, 0);
    until(100);
    EXPECT_EQ(box->rotation, 90);
    EXPECT_EQ(done, 1);
}

TEST_F(TimeTest, AWaitCallsItsCallbacksWithoutAnObject) {
    std::vector<std::string> calls;
    // Each callback keeps its own copy of the word but appends to the shared list, so the list
    // shows both which callbacks ran and in what order.
    const auto note = [&](std::string what) { return [&calls, what] { calls.push_back(what); }; };
    scheduler.wait({.delay = 100, .time = 200, .onStart = note("start"), .onComplete = note("complete")},
                   Owner::forever());
    // Stops at about 83 ms, one frame before the delay ends. The same check before 300 shows that
    // nothing is called between start and completion.
    before(100);
    EXPECT_TRUE(calls.empty());
    until(100);
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    before(300);
    EXPECT_EQ(calls.size(), 1u);
    until(300);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
}

// A wait outlives nothing: once its owner ends, nothing of it starts, steps, repeats or completes, and a
// transition for no object at all is not made.
TEST_F(TimeTest, AWaitEndsQuietlyWithItsOwnerAndNoObjectMakesNoTransition) {
    struct Case {
        const char* name;
        double endAt;       // when the owner ends (ms after the call); the wait starts at 100 and completes at 300
        bool inLastSetter;  // ended by the parameter's setter in the last step instead
    };
    for (const Case c : {Case{"before its start", 50, false}, Case{"while it runs", 200, false},
                         Case{"by the last step's setter", 0, true}}) {
        SCOPED_TRACE(c.name);
        // Held by pointer so that the setter can destroy it in the middle of a step. Each case
        // gets a new one.
        auto life = std::make_unique<Lifetime>();
        int calls = 0;
        double param = 0;
        std::vector<TweenParam> params{{.name = "p", .value = 1, .set = [&](double v) {
                                            param = v;
                                            // The exact comparison works because the last step
                                            // passes the end value itself. The lifetime then ends
                                            // after the value is set but before onComplete would
                                            // be called.
                                            if (c.inLastSetter && v == 1) life.reset();
                                        }}};
        // The clock is not reset between cases, so the case's times are taken relative to this
        // point.
        const double start = scheduler.now();
        scheduler.wait({.params = params,
                        .delay = 100,
                        .time = 200,
                        .onStart = c.inLastSetter ? std::function<void()>{} : count(calls),
                        .onComplete = count(calls),
                        .onCancel = count(calls)},
                       life->owner());
        if (!c.inLastSetter) {
            until(start + c.endAt);
            life.reset();
        }
        // Calls made before the owner ended are legitimate. In the middle case onStart has already
        // run by 200 ms, so the later check compares with this count and not with 0.
        const int seen = calls;
        const double at = param;
        until(start + 1000);
        EXPECT_EQ(calls, seen);
        // The setter case must have reached exactly 1, since its owner ended on that value. In the
        // others the parameter stays where it was when the owner ended.
        EXPECT_EQ(param, c.inLastSetter ? 1 : at);
        EXPECT_EQ(scheduler.liveTransitions(), 0u);
    }
    Lifetime ended;
    ended.end();
    int calls = 0;
    // A dead owner yields a handle that tests as false, and so does an empty target on the next
    // line.
    EXPECT_FALSE(scheduler.wait({.time = 10, .onComplete = count(calls)}, ended.owner()));
    EXPECT_FALSE(scheduler.to({}, {.time = 10, .onComplete = count(calls)}));
    until(scheduler.now() + 100);
    EXPECT_EQ(calls, 0);
}

TEST_F(TimeTest, RepeatsStartEachPassAgainFromTheStartValues) {
    auto box = create<TimedBox>(stage);
    int repeats = 0, done = 0;
    // Three passes of 100 ms have only two repeats between them, since the last pass calls
    // onComplete instead. At 150 ms the second pass is half done and has started from 0 again, so
    // x is 50.
    scheduler.to(box, {.x = 100, .time = 100, .iterations = 3, .onRepeat = count(repeats), .onComplete = count(done)});
    until(150);
    EXPECT_EQ(repeats, 1);
    EXPECT_NEAR(box->x, 50, 1e-6);
    until(300);
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(box->x, 100);
}

TEST_F(TimeTest, EndlessTransitionRepeatsUntilCancelledAndCallsOnCancel) {
    auto box = create<TimedBox>(stage);
    int repeats = 0, cancelled = 0, done = 0;
    // Zero iterations means no limit, so onComplete can never be due and only onCancel reports the
    // end. Ten passes fit in 1000 ms, each followed by a repeat.
    const auto h = scheduler.to(box, {.x = 10,
                                      .time = 100,
                                      .iterations = 0,
                                      .easing = ease::continuousLoop,
                                      .onRepeat = count(repeats),
                                      .onComplete = count(done),
                                      .onCancel = count(cancelled)});
    until(1000);
    EXPECT_EQ(repeats, 10);
    EXPECT_NEAR(box->x, 0, 1e-6);  // the round trip is back at its start after each pass
    // Returns how many transitions were cancelled, so the second call with the same handle gives 0
    // and does not call onCancel again.
    EXPECT_EQ(scheduler.cancel(h), 1);
    EXPECT_EQ(scheduler.cancel(h), 0);
    frames(10);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(done, 0);
}

TEST_F(TimeTest, CancelAndPauseSelectByHandleTargetTagOrAll) {
    auto a = create<TimedBox>(stage);
    auto b = create<TimedBox>(stage);
    int cancelled = 0;
    // Four transitions of the same property, two on each box, live side by side; a new one does
    // not replace an older one. The counts below are the number whose state really changed.
    const auto make = [&](Ref<TimedBox> target, std::string tag) {
        return scheduler.to(target, {.x = 100, .time = 1000, .tag = tag, .onCancel = count(cancelled)});
    };
    const auto a1 = make(a, "walk");
    make(a, "fade");
    make(b, "walk");
    make(b, "");
    EXPECT_EQ(scheduler.pauseTagged("walk"), 2);
    EXPECT_EQ(scheduler.pauseTagged("walk"), 0);  // already paused
    // Leaves only b's "walk" paused, which is why pausing everything of b's next affects just the
    // untagged one.
    EXPECT_EQ(scheduler.resume(a1), 1);
    EXPECT_EQ(scheduler.pauseTransitionsOf(*b), 1);  // the other of b's is paused already
    // At this point both of b's are paused and both of a's are running, so two resume here and
    // then all four pause.
    EXPECT_EQ(scheduler.resumeAllTransitions(), 2);
    EXPECT_EQ(scheduler.pauseAllTransitions(), 4);
    EXPECT_EQ(scheduler.resumeTransitionsOf(*a), 2);
    // Resuming a's pair already included its "walk", so only b's is left to resume. From here on
    // b's untagged transition alone stays paused.
    EXPECT_EQ(scheduler.resumeTagged("walk"), 1);

    EXPECT_EQ(scheduler.cancelTagged(""), 0);  // an untagged transition has no tag
    EXPECT_EQ(scheduler.cancelTagged("walk"), 2);
    EXPECT_EQ(scheduler.cancelTransitionsOf(*a), 1);
    // The last one is still paused, so this also shows that a paused transition can be cancelled
    // and calls onCancel.
    EXPECT_EQ(scheduler.cancelAllTransitions(), 1);
    EXPECT_EQ(cancelled, 4);
    EXPECT_EQ(scheduler.liveTransitions(), 0u);
}

TEST_F(TimeTest, PausedTransitionKeepsItsProgressAlsoWithinTheDelay) {
    auto box = create<TimedBox>(stage);
    int started = 0;
    const auto h = scheduler.to(box, {.x = 100, .delay = 100, .time = 100, .onStart = count(started)});
    until(50);
    // Halfway through the delay. The remaining 50 ms count from the resume at 1000, so the start
    // comes at 1050 and x reaches 50 at 1100.
    scheduler.pause(h);
    until(1000);
    EXPECT_EQ(started, 0);
    scheduler.resume(h);
    until(1050);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(box->x, 0);
    until(1100);
    EXPECT_NEAR(box->x, 50, 1e-6);
    scheduler.pause(h);
    until(2000);
    EXPECT_NEAR(box->x, 50, 1e-6);
    // Half the movement is left, so 50 ms after this resume, at 2050, it is complete.
    scheduler.resume(h);
    until(2050);
    EXPECT_EQ(box->x, 100);
}

TEST_F(TimeTest, TransitionEndsQuietlyWithItsTarget) {
    auto box = create<TimedBox>(stage);
    int calls = 0;
    scheduler.to(box, {.x = 100, .onComplete = count(calls), .onCancel = count(calls)});
    until(100);
    box.remove();
    EXPECT_EQ(scheduler.liveTransitions(), 0u);
    // Nothing is left to cancel, so onCancel does not run for a transition that ended with its
    // target.
    EXPECT_EQ(scheduler.cancelAllTransitions(), 0);
    until(1000);
    EXPECT_EQ(calls, 0);
    // A Ref to a removed object makes no transition at all.
    EXPECT_FALSE(scheduler.to(box, {.x = 1}));
}

TEST_F(TimeTest, AnimatesSizeMaskCornersAndEffectParameters) {
    auto box = create<TimedBox>(stage);
    auto bare = create<TimedBox>(stage);  // no mask: mask values are left alone
    box->mask = Mask{};
    double strength = 2;
    Tween tween{.width = 300, .maskX = 20, .maskXScale = 3, .maskRotation = 90, .time = 100};
    tween.corners[2] = Vec2{10, -10};
    // The last member reads the current value, here 2, as the start of the movement. With an end
    // value of 4 the midpoint is 3.
    tween.params.push_back({"strength", 4, [&](double v) { strength = v; }, [&] { return strength; }});
    scheduler.to(box, tween);
    // Must neither fail nor create a mask on an object that has none.
    scheduler.to(bare, {.maskX = 20, .time = 100});
    until(50);
    EXPECT_NEAR(box->width(), 200, 1e-6);
    EXPECT_NEAR(box->mask->x, 10, 1e-6);
    EXPECT_NEAR(box->corners[2].x, 5, 1e-6);
    EXPECT_NEAR(box->corners[2].y, -5, 1e-6);
    EXPECT_NEAR(strength, 3, 1e-6);
    until(100);
    EXPECT_EQ(box->width(), 300);
    EXPECT_EQ(box->mask->xScale, 3);
    EXPECT_EQ(box->mask->rotation, 90);
    EXPECT_EQ(box->corners[2], (Vec2{10, -10}));
    // Corners not named in the tween keep their values while corner 2 moves.
    EXPECT_EQ(box->corners[0], (Vec2{}));
    EXPECT_EQ(strength, 4);
    EXPECT_FALSE(bare->mask.has_value());
}

TEST_F(TimeTest, UsesTheCallersOwnEasing) {
    auto box = create<TimedBox>(stage);
    std::vector<double> asked;
    // The curve gets progress from 0 to 1 and its result scales the distance: at 50 ms, 0.5
    // squared is 0.25, so x is 25. The last call must get exactly 1.
    scheduler.to(box, {.x = 100, .time = 100, .easing = [&](double t) {
                           asked.push_back(t);
                           return t * t;
                       }});
    until(50);
    EXPECT_NEAR(box->x, 25, 1e-6);
    until(100);
    EXPECT_EQ(box->x, 100);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), 1);
}

TEST_F(TimeTest, ChainedTransitionFromOnCompleteStartsTheNextFrame) {
    auto box = create<TimedBox>(stage);
    // The new transition is created during the walk at 100 ms and is not stepped in it, so x is
    // still 100 there. Its time counts from that moment: 50 at 150 ms and 0 at 200.
    scheduler.to(box, {.x = 100, .time = 100, .onComplete = [&] { scheduler.to(box, {.x = 0, .time = 100}); }});
    until(100);
    EXPECT_EQ(box->x, 100);
    EXPECT_EQ(scheduler.liveTransitions(), 1u);
    until(150);
    EXPECT_NEAR(box->x, 50, 1e-6);
    until(200);
    EXPECT_EQ(box->x, 0);
}

TEST_F(TimeTest, CallbacksMayCancelAndStartTransitionsDuringTheWalk) {
    auto box = create<TimedBox>(stage);
    // Starting stepsAtCancel at -1 makes the final comparison fail if onComplete never runs.
    int cancelled = 0, laterSteps = 0, stepsAtCancel = -1;
    // Declared ahead of the first transition, whose callback captures it by reference and reads it
    // only after it has been assigned.
    TransitionHandle later;
    scheduler.to(box, {.time = 100, .onComplete = [&] {
                           // The cancelled wait was made after this transition, so the walk has
                           // not reached it yet in this frame. If it were still stepped,
                           // laterSteps would rise above the value stored next.
                           EXPECT_EQ(scheduler.cancel(later), 1);
                           stepsAtCancel = laterSteps;
                           scheduler.to(box, {.alpha = 0, .time = 100});
                       }});
    later = scheduler.wait({.time = 1000,
                            .easing =
                                [&](double t) {
                                    ++laterSteps;
                                    return t;
                                },
                            .onCancel = count(cancelled)},
                           Owner::forever());
    until(200);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(laterSteps, stepsAtCancel);
    EXPECT_EQ(box->alpha, 0);
    EXPECT_EQ(scheduler.liveTransitions(), 0u);
}

// ---- Removal from inside callbacks: nothing of the removed objects runs afterwards

struct Scene {
    Ref<Group> root;
    Ref<Group> parent;
    Ref<TimedBox> self;
    Ref<TimedBox> sibling;
};

// Builds a root holding a parent, which holds two sibling boxes. Removing the box, its parent or
// the root thus takes a growing part of the tree.
Scene makeScene(Stage& stage) {
    Scene s;
    s.root = create<Group>(stage);
    s.parent = create<Group>(s.root);
    s.self = create<TimedBox>(s.parent);
    s.sibling = create<TimedBox>(s.parent);
    return s;
}

// The values of this and the next enum index the name tables in caseName, so their order must
// match those tables.
enum class Removes { Self, Parent, Tree };
enum class From { Timer, TransitionStart, TransitionRepeat, TransitionComplete };

class RemovalTest : public TimeTest, public testing::WithParamInterface<std::tuple<Removes, From>> {};

TEST_P(RemovalTest, NothingFiresAfterTheObjectRemovesItself) {
    const auto [what, from] = GetParam();
    Scene s = makeScene(stage);
    int after = 0, doomed = 0;
    // The scene is captured by reference and the object is looked up when the callback fires.
    // Converting to one common handle type lets a single expression choose between a box and a
    // group.
    const auto remove = [&s, what = what] {
        (what == Removes::Self     ? Ref<Object>(s.self)
         : what == Removes::Parent ? Ref<Object>(s.parent)
                                   : s.root)
            .remove();
    };
    // Whichever callback is chosen, it first fires at 100 ms: after a 100 ms period, delay or
    // pass. The checks below can therefore use the same times for all cases.
    switch (from) {
        case From::Timer:
            scheduler.timer(100, remove, {.owner = s.self->owner()});
            break;
        case From::TransitionStart:
            scheduler.to(s.self, {.x = 10, .delay = 100, .onStart = remove, .onComplete = count(doomed)});
            break;
        case From::TransitionRepeat:
            scheduler.to(s.self,
                         {.x = 10, .time = 100, .iterations = 3, .onRepeat = remove, .onComplete = count(doomed)});
            break;
        case From::TransitionComplete:
            scheduler.to(s.self, {.x = 10, .time = 100, .onComplete = remove});
            break;
    }
    // Registrations on behalf of the removed objects, which must end with them.
    scheduler.timer(kFrameMs, count(doomed), {.count = 0, .owner = s.self->owner()});
    // Still moving when the removal happens, and due at 5000 ms, well within the 6000 ms stepped.
    // A transition that survived would be noticed.
    scheduler.to(s.self, {.y = 10, .time = 5000, .onComplete = count(doomed), .onCancel = count(doomed)});
    scheduler.everyFrame([&](double) { ++doomed; }, s.self->owner());
    // And one that outlives them.
    scheduler.timer(kFrameMs, count(after), {.count = 0, .owner = Owner::forever()});

    until(100);
    // Counts made before the removal are legitimate, as the timer and listener run every frame
    // until then. Only an increase after this point is an error.
    const int doomedBefore = doomed;
    ASSERT_FALSE(s.self.exists());
    // The sibling survives only when the box alone is removed; removing the parent or the tree
    // takes it along.
    EXPECT_EQ(s.sibling.exists(), what == Removes::Self);
    until(6000);
    EXPECT_EQ(doomed, doomedBefore);
    // About 360 frames fit in 6000 ms, so this shows the loop kept running and an unrelated timer
    // was not harmed by the removal.
    EXPECT_GT(after, 300);
    EXPECT_EQ(scheduler.liveTransitions(), 0u);
    // The one timer left is the one that outlives the scene.
    EXPECT_EQ(scheduler.liveTimers(), 1u);
    EXPECT_EQ(stage.everyFrame.size(), 0u);
}

// Joins the two parameters into a readable test name, such as SelfFromTimer. The checked at()
// throws if an enum grows without its table.
std::string caseName(const testing::TestParamInfo<RemovalTest::ParamType>& info) {
    static constexpr std::array<const char*, 3> removes{"Self", "Parent", "Tree"};
    static constexpr std::array<const char*, 4> from{"Timer", "Start", "Repeat", "Complete"};
    return std::string(removes.at(std::size_t(std::get<0>(info.param)))) + "From" +
           from.at(std::size_t(std::get<1>(info.param)));
}

// Three kinds of removal times four callbacks give twelve runs.
INSTANTIATE_TEST_SUITE_P(FromItsOwnCallback, RemovalTest,
                         testing::Combine(testing::Values(Removes::Self, Removes::Parent, Removes::Tree),
                                          testing::Values(From::Timer, From::TransitionStart, From::TransitionRepeat,
                                                          From::TransitionComplete)),
                         caseName);

// ---- Per-frame listeners

TEST_F(TimeTest, PerFrameListenersGetTheFrameTimeUntilRemovedOrTheirOwnerEnds) {
    auto box = create<TimedBox>(stage);
    std::vector<double> stamps;
    int owned = 0;
    const Token t = scheduler.everyFrame([&](double ms) { stamps.push_back(ms); }, Owner::forever());
    scheduler.everyFrame([&](double) { ++owned; }, box->owner());
    frames(2);
    EXPECT_NEAR(stamps.at(1), 2 * kFrameMs, 1e-9);
    // The two listeners end by different routes: this one through its owner, the other through its
    // token on the next line. Both must stay at two calls.
    box.remove();
    scheduler.removeEveryFrame(t);
    frames(2);
    EXPECT_EQ(stamps.size(), 2u);
    EXPECT_EQ(owned, 2);
}

TEST_F(TimeTest, PerFrameListenersLeaveTheStageWithTheScheduler) {
    int n = 0;
    {
        // A second scheduler on the fixture's stage, with a shorter life than the stage.
        Scheduler local(stage, errors);
        local.everyFrame([&](double) { ++n; }, Owner::forever());
        local.everyFrame([](double) { throw std::logic_error("bad frame"); }, Owner::forever());
        // Dispatches on the stage directly, so no frame is stepped. One listener throws and the
        // other still counts.
        stage.everyFrame.dispatch(1);
        EXPECT_EQ(reported, (std::vector<std::string>{"per-frame listener: bad frame"}));
        reported.clear();
    }
    // The local scheduler is gone but the stage is not. A listener left behind would raise n to 2.
    stage.everyFrame.dispatch(2);
    EXPECT_EQ(n, 1);
}

// ---- Easings

TEST(Easing, EveryFamilyRunsFromStartToEndInItsFourForms) {
    using Curve = double (*)(double);
    struct Family {
        const char* name;
        Curve in, out, inOut, outIn;
    };
    const Family families[] = {
        {"quad", ease::inQuad, ease::outQuad, ease::inOutQuad, ease::outInQuad},
        {"cubic", ease::inCubic, ease::outCubic, ease::inOutCubic, ease::outInCubic},
        {"quart", ease::inQuart, ease::outQuart, ease::inOutQuart, ease::outInQuart},
        {"quint", ease::inQuint, ease::outQuint, ease::inOutQuint, ease::outInQuint},
        {"sine", ease::inSine, ease::outSine, ease::inOutSine, ease::outInSine},
        {"expo", ease::inExpo, ease::outExpo, ease::inOutExpo, ease::outInExpo},
        {"circ", ease::inCirc, ease::outCirc, ease::inOutCirc, ease::outInCirc},
        {"back", ease::inBack, ease::outBack, ease::inOutBack, ease::outInBack},
        {"elastic", ease::inElastic, ease::outElastic, ease::inOutElastic, ease::outInElastic},
        {"bounce", ease::inBounce, ease::outBounce, ease::inOutBounce, ease::outInBounce},
    };
    for (const auto& f : families) {
        for (Curve c : {f.in, f.out, f.inOut, f.outIn}) {
            EXPECT_NEAR(c(0), 0, 1e-3) << f.name;
            EXPECT_NEAR(c(1), 1, 1e-3) << f.name;
        }
        // The split forms meet halfway, and out mirrors in.
        EXPECT_NEAR(f.inOut(0.5), 0.5, 1e-3) << f.name;
        EXPECT_NEAR(f.outIn(0.5), 0.5, 1e-3) << f.name;
        // Out is in turned around both axes: out(0.3) must equal 1 - in(0.7). This holds to 1e-9,
        // while the ends above are only checked to 0.001.
        for (double t : {0.1, 0.3, 0.7}) EXPECT_NEAR(f.out(t), 1 - f.in(1 - t), 1e-9) << f.name << " at " << t;
    }
    EXPECT_EQ(ease::linear(0.3), 0.3);
    // These two go out and come back, so unlike the families above they end at 0 and reach 1
    // halfway.
    for (auto f : {ease::continuousLoop, ease::thereAndBack}) {
        EXPECT_NEAR(f(0), 0, 1e-9);
        EXPECT_NEAR(f(0.5), 1, 1e-9);
        EXPECT_NEAR(f(1), 0, 1e-9);
    }
    // In starts slow, out starts fast, back overshoots.
    EXPECT_LT(ease::inCubic(0.25), 0.25);
    EXPECT_GT(ease::outCubic(0.25), 0.25);
    EXPECT_GT(ease::outBack(0.8), 1);
    EXPECT_LT(ease::inBack(0.2), 0);
}

// ---- The error sink

// ---- Owners: nothing starts, moves or fires after the owner it was given has ended

// The ways an owner ends: its lifetime ends, its object is removed, or a group above the object is. `already` makes
// the owner end before anything is registered for it (a handle to an object that is gone gives a dead owner).
struct OwnerCase {
    // More than a label: owner() compares it with "lifetime ended" to choose the owner, and the
    // test's name is made from it. Changing that text here without changing it there would test
    // the box's owner instead.
    const char* name;
    bool already;
    // A plain function pointer, so the table's lambdas cannot capture; they get the fixture's
    // members as arguments.
    void (*end)(Lifetime& life, Ref<Group>& group, Ref<TimedBox>& box);
};

class OwnerEnds : public TimeTest, public testing::WithParamInterface<OwnerCase> {
protected:
    OwnerEnds() {
        group = create<Group>(stage);
        box = create<TimedBox>(group);
    }
    /// The owner under test: the lifetime's for the lifetime case, else the box's.
    Owner owner() const { return std::string_view(GetParam().name) == "lifetime ended" ? life.owner() : box->owner(); }
    void end() { GetParam().end(life, group, box); }
    void endIfAlready() {
        if (GetParam().already) end();
    }

    // As members of the derived fixture these are destroyed before the scheduler in the base.
    Lifetime life;
    Ref<Group> group;
    Ref<TimedBox> box;
};

// The lifetime case must stay first, because the TargetEnds suite skips exactly one entry.
const OwnerCase kOwnerCases[] = {
    {"lifetime ended", false, [](Lifetime& l, Ref<Group>&, Ref<TimedBox>&) { l.end(); }},
    {"object removed", false, [](Lifetime&, Ref<Group>&, Ref<TimedBox>& b) { b.remove(); }},
    {"parent removed", false, [](Lifetime&, Ref<Group>& g, Ref<TimedBox>&) { g.remove(); }},
    {"object gone before", true, [](Lifetime&, Ref<Group>&, Ref<TimedBox>& b) { b.remove(); }},
    {"parent gone before", true, [](Lifetime&, Ref<Group>& g, Ref<TimedBox>&) { g.remove(); }},
};

TEST_P(OwnerEnds, TimersAndFrameListenersStopWithTheirOwner) {
    if (GetParam().already) {
        end();
        const Owner gone = box->owner();  // what code that still holds the handle registers with
        int fired = 0, perFrame = 0;
        // With period 0 and no limit this would fire in every frame, so ten quiet frames show that
        // it was never accepted.
        scheduler.timer(0, count(fired), {.count = 0, .owner = gone});
        scheduler.everyFrame([&](double) { ++perFrame; }, gone);
        frames(10);
        EXPECT_EQ(fired, 0);
        EXPECT_EQ(perFrame, 0);
        EXPECT_EQ(scheduler.liveTimers(), 0u);
        return;
    }
    int fired = 0, perFrame = 0, notYet = 0;
    scheduler.timer(0, count(fired), {.count = 0, .owner = owner()});
    scheduler.everyFrame([&](double) { ++perFrame; }, owner());
    // Due at 500 ms, while the owner ends at 50 ms. The 40 frames that follow reach about 717 ms,
    // past the due time, so a surviving timer would fire.
    scheduler.timer(500, count(notYet), {.count = 1, .owner = owner()});
    frames(3);
    EXPECT_EQ(fired, 3);
    EXPECT_GE(perFrame, 3);
    end();
    // The listener's count is compared with its value at the end, as only later calls would be
    // wrong.
    const int frameCalls = perFrame;
    frames(40);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(perFrame, frameCalls);
    EXPECT_EQ(notYet, 0);
    EXPECT_EQ(scheduler.liveTimers(), 0u);
}

// A transition is owned by its target: the cases where an object goes.
class TargetEnds : public OwnerEnds {};

TEST_P(TargetEnds, TransitionsNeitherStartNorMoveNorCompleteAfterTheTargetGoes) {
    // Taken before any removal, because it must keep the object alive so that its position can
    // still be read afterwards.
    const std::shared_ptr<TimedBox> kept = box.lock();  // reads the object itself once its handle reads as removed
    std::vector<std::string> calls;
    const auto note = [&](std::string what) { return [&calls, what] { calls.push_back(what); }; };
    endIfAlready();
    scheduler.to(box, {.x = 300,
                       .delay = 100,
                       .time = 400,
                       .onStart = note("start"),
                       .onComplete = note("complete"),
                       .onCancel = note("cancel")});
    until(50);
    if (!GetParam().already) end();  // during the delay: it never starts
    // Well past 500 ms, where the delay and the movement would have finished. An empty list also
    // rules out onCancel.
    until(1000);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(kept->x, 0);

    // Removed in the middle of its pass, it stops where it stood and calls nothing more.
    auto g2 = create<Group>(stage);
    // A new pair is needed, since the first box is removed by now in every case of this suite.
    auto b2 = create<TimedBox>(g2);
    const std::shared_ptr<TimedBox> kept2 = b2.lock();
    scheduler.to(b2, {.x = 400, .time = 400, .onComplete = note("complete")});
    // The movement began at 1000, so it is halfway. The bounds below confirm that it is under way
    // and not finished when the group goes.
    until(1200);
    const double at = kept2->x;
    EXPECT_GT(at, 0);
    EXPECT_LT(at, 400);
    g2.remove();
    until(2000);
    // Exact equality is meant: not even one more step may move the object after the removal.
    EXPECT_EQ(kept2->x, at);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(scheduler.liveTransitions(), 0u);
}

std::string ownerCaseName(const testing::TestParamInfo<OwnerCase>& i) {
    std::string n = i.param.name;
    // Test names may not contain spaces, so "object removed" becomes "object_removed".
    std::replace(n.begin(), n.end(), ' ', '_');
    return n;
}
INSTANTIATE_TEST_SUITE_P(Owners, OwnerEnds, testing::ValuesIn(kOwnerCases), ownerCaseName);
// Skips the lifetime case. Ending the lifetime leaves the box in place, so a transition on it
// would go on and complete.
INSTANTIATE_TEST_SUITE_P(Owners, TargetEnds, testing::ValuesIn(std::begin(kOwnerCases) + 1, std::end(kOwnerCases)),
                         ownerCaseName);

TEST(ErrorSink, ReportsWhereAndWhatAndGivesTheFallback) {
    ErrorSink sink;
    std::vector<std::string> lines;
    sink.hook = [&](std::string l) { lines.push_back(std::move(l)); };
    EXPECT_EQ(sink.guard("a", [] { return 7; }), 7);
    // With no fallback given, a throw yields the zero value of the return type.
    EXPECT_EQ(sink.guard("b", []() -> int { throw std::runtime_error("no"); }), 0);
    // A thrown int carries no message, so the line says "unknown exception", and the fallback
    // passed as third argument is returned.
    EXPECT_EQ(sink.guard(
                  "c", []() -> double { throw 5; }, 1.5),
              1.5);
    sink.guard("d", [] { throw std::out_of_range("far"); });
    // The successful call "a" leaves no line; the others appear in the order they were thrown.
    EXPECT_EQ(lines, (std::vector<std::string>{"b: no", "c: unknown exception", "d: far"}));
}

TEST(ErrorSink, AHookThatThrowsDoesNotEscape) {
    ErrorSink sink;
    sink.hook = [](std::string) { throw std::runtime_error("hook broke"); };
    testing::internal::CaptureStderr();
    // Two exceptions meet here: the callback's own and the hook's. Neither may leave guard, since
    // an escaping one would fail the test.
    sink.guard("timer", [] { throw std::runtime_error("first"); });
    // With the hook broken, the place of the error must still reach standard error.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("timer"), std::string::npos);
}

TEST(ErrorSink, WithoutAHookPrintsToStandardError) {
    // Being const, it also shows that guard can be called on a constant sink.
    const ErrorSink sink;
    testing::internal::CaptureStderr();
    sink.guard("tap", [] { throw std::runtime_error("lost"); });
    // Compares the whole output, so the prefix, the separators and the final newline are all part
    // of what is checked.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "unhandled error: tap: lost\n");
}

}  // namespace
}  // namespace ost::platform
