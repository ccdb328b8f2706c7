// The fixed chains: their timing and end values, the jolt's guard, the float-away's remembered y, the breathing
// loop and the sequenced flights.

#include "effectsFixture.hpp"
#include "toolkit/effects/chain.hpp"

namespace ost::toolkit::test {
namespace {

// Measures chains on the fixture's clock, which moves a frame at a time, so a measured time is a
// whole number of frames and seldom equals the nominal one.
struct ChainEffects : EffectsFixture {
    /// A chain of `legs` stages takes its time, and up to a frame more for each stage (each starts on a frame).
    template <class What>
    static void expectAbout(double ms, double expected, int legs, const What& what) {
        // A chain may run late but not early, so the lower bound gets no frame of slack, just room
        // for rounding.
        EXPECT_GE(ms, expected - 1e-6) << what;
        EXPECT_LE(ms, expected + legs * platform::kFrameMs + 1e-6) << what;
    }
    /// The time from now until the listener handed to `start` runs, in ms (stepping at most `limit` ms).
    template <class Start>
    double timeToListener(Start start, double limit = 5000) {
        bool done = false;
        start([&done] { done = true; });
        const double begin = clock.nowMs();
        while (!done && clock.nowMs() - begin < limit) frame();
        // A listener that has not run within the limit gives -1, which fails the lower bound of
        // expectAbout for the positive times expected here.
        return done ? clock.nowMs() - begin : -1;
    }
};

TEST_F(ChainEffects, TheJoltRunsLoopPlusOneCyclesAndRefusesASecondOneMeanwhile) {
    for (int loop : {0, 1, 2}) {
        auto t = box(100, 100);
        // `loop` counts the repeats after the first cycle. A cycle is 160 ms in 4 legs, so loop 0
        // takes 160 ms and loop 2 takes 480 ms in 12 legs.
        const double ms = timeToListener([&](Listener done) {
            anim.apply22({.target = t, .loop = loop, .listener = done});
            int refused = 0;
            // Sent while the first jolt holds the isApply22 mark. The refused call does not run
            // its listener on the spot, and the time measured below shows that it does not stretch
            // the first jolt either.
            anim.apply22({.target = t, .listener = [&] { ++refused; }});
            EXPECT_EQ(refused, 0);
        });
        expectAbout(ms, (loop + 1) * 160, (loop + 1) * 4, loop);
        EXPECT_DOUBLE_EQ(t->x, 100);
        EXPECT_DOUBLE_EQ(t->y, 100);
        EXPECT_FALSE(t->state<EffectMarks>().isApply22);
    }
}

TEST_F(ChainEffects, ACancelledJoltLetsTheNextOneRun) {
    auto t = box();
    int calls = 0;
    anim.apply22({.target = t, .tag = "battle", .listener = [&] { ++calls; }});
    frames(3);
    // Cancelling has to clear the mark as well as stop the motion; a mark left behind would make
    // the target refuse later jolts. The single call at the end belongs to the second jolt, as a
    // cancelled one does not call its listener.
    scheduler.cancelTagged("battle");
    EXPECT_FALSE(t->state<EffectMarks>().isApply22);
    anim.apply22({.target = t, .listener = [&] { ++calls; }});
    wait(500);
    EXPECT_EQ(calls, 1);
}

TEST_F(ChainEffects, TheStampsShakeLegsFollowAccelerate) {
    // The total is no fixed multiple of `accelerate`: 60 takes 120 ms off the 300, while -50 adds
    // 150.
    for (auto [accelerate, total] : {std::pair{0.0, 300.0}, {60.0, 180.0}, {-50.0, 450.0}}) {
        auto t = box();
        const double ms = timeToListener(
            [&](Listener done) { anim.apply8({.target = t, .accelerate = accelerate, .listener = done}); });
        expectAbout(ms, total, 4, accelerate);
        EXPECT_DOUBLE_EQ(t->xScale, 1);
        EXPECT_DOUBLE_EQ(t->alpha, 1);
    }
}

TEST_F(ChainEffects, TheStampShakesTheGivenParentDownRightAndBack) {
    auto parent = platform::create<platform::Group>(screen);
    auto t = platform::create<platform::Rectangle>(parent, 50.0, 50.0);
    bool landed = false;
    anim.apply8({.target = t, .parent = parent, .midListener = [&] { landed = true; }});
    wait(230);  // stamp 150, wait 50, then half of the 50 ms shake
    EXPECT_TRUE(landed);
    EXPECT_GT(parent->x, 0);
    EXPECT_GT(parent->y, 0);
    // 430 ms in all, well past the 300 ms of the whole chain, so the parent must be back with no
    // offset left over.
    wait(200);
    EXPECT_DOUBLE_EQ(parent->x, 0);
    EXPECT_DOUBLE_EQ(parent->y, 0);
}

TEST_F(ChainEffects, JittersComeBackAndThePulseEndsLarger) {
    auto t = box(300, 300);
    // A scale other than 1 shows that the pulse multiplies the target's own scale: it ends at 2 *
    // 1.15 = 2.3, not at 1.15.
    t->xScale = t->yScale = 2;
    anim.apply18({.target = t});
    wait(400);
    EXPECT_NEAR(t->x, 300, 1e-9);
    EXPECT_NEAR(t->y, 300, 1e-9);
    anim.apply19({.target = t});
    wait(700);
    EXPECT_NEAR(t->x, 300, 1e-9);
    EXPECT_DOUBLE_EQ(t->xScale, 2 * 1.15);
}

TEST_F(ChainEffects, TheDropInSettlesAtHome) {
    auto t = box(200, 400);
    const double ms =
        timeToListener([&](Listener done) { anim.apply2({.target = t, .listener = done, .delay = 0, .yOver = 0}); });
    // With `delay` and `yOver` at 0 the chain comes to 850 ms, and its 5 stages may add up to 5
    // frames.
    expectAbout(ms, 400 + 150 + 300, 5, "drop");
    EXPECT_DOUBLE_EQ(t->y, 400);
}

TEST_F(ChainEffects, AFloatAwayReturnsToTheYOfItsFirstRun) {
    auto t = box(100, 500);
    anim.apply6({.target = t});
    wait(400);
    EXPECT_DOUBLE_EQ(t->y, 500);
    t->y = 300;  // the screen moved the notice
    double lowest = 0;
    // The second run starts from where the target now stands, and isDown = -1 sends it down the
    // screen: 300 + 50 + 20 = 370. It is then put back at 500, the y remembered from the first
    // run, and not at 300.
    anim.apply6({.target = t, .isDown = -1});
    for (int i = 0; i < 20; ++i) {
        frame();
        // y grows downwards, so the lowest place is the largest y. The limit of 450 lies between
        // the 370 of the flight and the 500 of the return, which keeps the return out of the
        // maximum.
        if (t->y < 450) lowest = std::max(lowest, t->y);  // before it is put back
    }
    EXPECT_NEAR(lowest, 300 + 50 + 20, 5);
    EXPECT_DOUBLE_EQ(t->y, 500);
}

TEST_F(ChainEffects, TheFadeLoopCallsBackOnlyWithoutLoop) {
    auto t = box();
    int once = 0, looped = 0;
    anim.apply17({.target = t, .listener = [&] { ++once; }});
    auto u = box();
    anim.apply17({.target = u, .listener = [&] { ++looped; }, .isLoop = true, .tag = "breath"});
    wait(2100);
    EXPECT_EQ(once, 1);
    wait(4000);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(looped, 0);
    // The loop is still running after some 6 seconds and has one live entry under its tag.
    // Cancelling that entry must also keep the next stage from being started, hence the count of
    // live transitions after a further wait.
    EXPECT_EQ(scheduler.cancelTagged("breath"), 1);
    wait(100);
    EXPECT_EQ(scheduler.liveTransitions(), 0u);
}

TEST_F(ChainEffects, TheSlideInStartsBeyondTheEdgeItComesFrom) {
    stage.setContentSize({750, 1334});
    auto t = box(300, 300);
    anim.apply21({.target = t, .xSimbol = 1});
    // Checked before any frame has run: the target is placed at its start at once, here 100 past
    // the right edge of content 750 wide. A given birthX replaces that start even when it lies
    // inside the screen. The slide ends at the x the target had before the call.
    EXPECT_DOUBLE_EQ(t->x, 850);
    auto u = box(300, 300);
    anim.apply21({.target = u, .xSimbol = 1, .birthX = 20.0});
    EXPECT_DOUBLE_EQ(u->x, 20);
    wait(500);
    EXPECT_DOUBLE_EQ(t->x, 300);
}

TEST_F(ChainEffects, TheBannerShrinksIntoItsPointOnlyWhenGivenAY) {
    auto a = box(375, 600), b = box(375, 600);
    anim.tipMove({.effectGroup = a});
    anim.tipMove({.effectGroup = b, .x = 100, .y = 200.0});
    wait(2300);
    // Without a y the banner leaves sideways at full alpha. With one it ends at that y, faded to
    // 0.001 and not quite to 0.
    EXPECT_DOUBLE_EQ(a->x, -200);
    EXPECT_DOUBLE_EQ(a->alpha, 1);
    EXPECT_DOUBLE_EQ(b->y, 200);
    EXPECT_DOUBLE_EQ(b->alpha, 0.001);
}

TEST_F(ChainEffects, SequencedFlightsGoFourToARow300MsApart) {
    std::vector<std::pair<double, Vec2>> flights;
    // The storeEffect hook takes the place of the real flight, so the test records when and where
    // each one would start and nothing has to fly.
    Animations lib{{.stage = stage, .scheduler = scheduler, .root = root, .storeEffect = [&](const StoreFlight& f) {
                        flights.emplace_back(clock.nowMs(), f.start);
                    }}};
    lib.showAnimation(
        {.itemlist = {1, 2, 3, 4, 5, 6, 7, 8, 9}, .startX = 10, .startY = 20, .intervalX = 100, .intervalY = 50});
    wait(2600);
    ASSERT_EQ(flights.size(), 9u);
    EXPECT_NEAR(flights[1].first - flights[0].first, 300, 17);
    // Nine flights have 8 gaps, 8 * 300 = 2400 ms. Each gap may end up to a frame late, so the
    // allowance grows with the number of gaps.
    EXPECT_NEAR(flights[8].first - flights[0].first, 2400, 17 * 8);
    // Item n stands in column (n - 1) % 4 and row (n - 1) / 4. Item 8 is in column 3 of row 1: x =
    // 10 + 3 * 100 = 310, y = 20 + 50 = 70. Item 9 opens the third row at {10, 120}.
    const Vec2 expected[] = {{10, 20}, {110, 20}, {310, 20}, {10, 70}, {310, 70}, {10, 120}};
    const int items[] = {1, 2, 4, 5, 8, 9};
    for (std::size_t i = 0; i < std::size(items); ++i) {
        EXPECT_EQ(flights[std::size_t(items[i] - 1)].second, expected[i]) << "item " << items[i];
    }
}

TEST_F(ChainEffects, SequencedFlightsEndWithTheirParent) {
    // The flights go to the parent given; once it is removed, none that was still to come starts, in it or elsewhere.
    for (const bool ownFlight : {true, false}) {
        std::vector<platform::Ref<platform::Group>> parents;
        int icons = 0;
        AnimationServices services{.stage = stage, .scheduler = scheduler, .root = root};
        services.itemImage = [&](std::int64_t) {
            ++icons;
            return ObjectRef(platform::create<platform::Rectangle>(stage, 10.0, 10.0));
        };
        if (ownFlight) services.storeEffect = [&](const StoreFlight& f) { parents.push_back(f.parent); };
        Animations lib{services};
        auto parent = platform::create<platform::Group>(screen);
        const auto flights = [&] { return ownFlight ? int(parents.size()) : icons; };
        lib.showAnimation({.itemlist = {1, 2, 3, 4, 5, 6}, .time = 100, .parent = parent});
        // Flights start at about 0, 300 and 600 ms, so three are out by 650. The other three would
        // be due by about 1500, well within the 2000 ms waited after the parent is removed.
        wait(650);
        EXPECT_EQ(flights(), 3) << ownFlight;
        parent.remove();
        wait(2000);
        EXPECT_EQ(flights(), 3) << "no flight starts after its parent is gone: " << ownFlight;
        for (const auto& p : parents) EXPECT_FALSE(p == root) << "a flight landed on the root";
        expectNothingLeft(ownFlight ? "own flight" : "plain flight");
    }
}

}  // namespace
}  // namespace ost::toolkit::test
