// The looping highlights and the small one-shot motions: their sequences, their ends, and the touch blockers that
// must not outlive them.

#include <algorithm>
#include <cmath>
#include <set>

#include "effectsFixture.hpp"
#include "platform/text/text.hpp"

namespace ost::toolkit::test {
namespace {

using Looping = EffectsFixture;

// The list starts with the text before any wait, so four waits of 500 ms give five entries, and
// the fifth shows the wrap from three dots back to the empty text.
TEST_F(Looping, DotsCycleThroughTheirFourFramesAndANewCallReplacesTheOld) {
    auto label = platform::create<platform::Group>(screen);
    anim.dot_appear({.parent = label, .time = 500});
    // Children count from 1 here. The raw pointer is read again after the second dot_appear, so
    // the test relies on that call leaving the first text object alive.
    auto* text = dynamic_cast<platform::Text*>(label->child(1));
    ASSERT_NE(text, nullptr);
    std::vector<std::string> seen{text->text()};
    for (int i = 0; i < 4; ++i) {
        wait(500);
        seen.push_back(text->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", ".", ". .", ". . .", ""}));
    anim.dot_appear({.parent = label});
    wait(2000);
    // The label now has had two calls but owns one timer. A second one would mean that both cycles
    // go on side by side, each writing its own frames.
    EXPECT_EQ(scheduler.liveTimers(), 1u);
    EXPECT_EQ(text->text(), "");  // the first dots stopped
}

// The readings at 400 ms and 1200 ms are one 800 ms step apart and must match. A pass that grew on
// from the last scale, not from the begin scale, would be well past 1.25 by the second reading.
TEST_F(Looping, RingSwellsAndFadesAgainAndAgainUntilItsTargetGoes) {
    auto ring = box();
    anim.buttonShow({.target = ring});
    wait(400);
    EXPECT_NEAR(ring->xScale, 1.25, 0.02);
    EXPECT_NEAR(ring->alpha, 0.5, 0.03);
    wait(800);
    EXPECT_NEAR(ring->xScale, 1.25, 0.02);  // the next pass started again from the begin scale
    ring.remove();
    // The count is taken two frames after the removal, since a running transition is dropped as
    // the scheduler steps and need not be gone at the moment of remove().
    frames(2);
    EXPECT_EQ(scheduler.liveTransitions(), 0u);
}

// Reads the lights at 450, 800 and 1800 ms: the first is bright, then fully out while the second
// is lit, then lit once more. The last reading is what tells a loop from a single run.
TEST_F(Looping, TwoLightsBlinkOneAfterTheOther) {
    auto parent = platform::create<platform::Group>(screen);
    anim.showGradually({.parent = parent, .x = 10, .y = 10});
    ASSERT_EQ(parent->numChildren(), 2);
    auto *a = parent->child(1), *b = parent->child(2);
    // The second light sits 20 below the first: 10 + 20 = 30.
    EXPECT_DOUBLE_EQ(b->y, 30);
    wait(450);
    EXPECT_GT(a->alpha, 0.8);
    wait(350);
    EXPECT_DOUBLE_EQ(a->alpha, 0);
    EXPECT_GT(b->alpha, 0.3);
    wait(1000);
    EXPECT_GT(a->alpha, 0.3);  // the next pass
    // The loop has no end of its own in this test, so it is stopped through its tag. Both lights
    // must hang on that one tag for the count to reach 0.
    scheduler.cancelTagged("showGradually");
    frames(2);
    EXPECT_EQ(scheduler.liveTransitions(), 0u);
}

// One nudge is 4 px out by 500 ms and back by 1000 ms, from 100 to 104 to 100. The transition
// still alive after that shows that the arrow keeps moving.
TEST_F(Looping, ArrowNudgesFromItsRightEdgeAndComesBack) {
    auto arrow = box(100, 100);
    anim.arrowMoveEffect({.target = arrow});
    EXPECT_DOUBLE_EQ(arrow->anchorX, 1);
    wait(500);
    EXPECT_NEAR(arrow->x, 104, 0.2);
    wait(500);
    EXPECT_NEAR(arrow->x, 100, 0.2);
    EXPECT_EQ(scheduler.liveTransitions(), 1u);
}

// A cycle takes 800 ms and the count is of extra cycles: 0 gives 1 x 800 and 1 gives 2 x 800 =
// 1600 ms.
TEST_F(Looping, RockingRunsOneCycleMoreThanItsCountBeforeTheCallBack) {
    for (const auto& [count, ms] : {std::pair{0, 800.0}, std::pair{1, 1600.0}}) {
        auto ship = box();
        int done = 0;
        double low = 0;
        anim.shakeRoation({.target = ship, .shakeCount = count, .callBack = [&] { ++done; }});
        const double start = clock.nowMs();
        // Steps frame by frame, because the lowest angle lies between the start and the end and a
        // single long wait would miss it. The 3000 ms limit ends the loop if the callback does not
        // come.
        while (done == 0 && clock.nowMs() - start < 3000) {
            frame();
            low = std::min(low, ship->rotation);
        }
        // The tolerance of 40 ms covers a little over two frames at 60 a second, as the end can be
        // seen no sooner than on a frame.
        EXPECT_NEAR(clock.nowMs() - start, ms, 40) << count;
        EXPECT_NEAR(low, -30, 0.5);
        EXPECT_DOUBLE_EQ(ship->rotation, 0);
    }
    // A target removed halfway must take its callback with it. The 2000 ms that follow are more
    // than a cycle, so a late call would show.
    auto gone = box();
    int called = 0;
    anim.shakeRoation({.target = gone, .callBack = [&] { ++called; }});
    wait(500);
    gone.remove();
    wait(2000);
    EXPECT_EQ(called, 0);
}

TEST_F(Looping, FocusWandersThroughTheFourCornersAndSettlesOnItsPoint) {
    auto t = box();
    int done = 0;
    // Holds offsets from the final point, not positions: a target at 350, 250 is stored as 50,
    // -50. Being a set, it counts a corner once even if several frames land there.
    std::set<std::pair<int, int>> corners;
    anim.focus({.target = t, .finally = Vec2{300, 300}, .listener = [&] { ++done; }, .speed = 1, .range = {50, 50}});
    EXPECT_DOUBLE_EQ(t->x, 300);
    while (done == 0 && clock.nowMs() < 3000) {
        frame();
        // Rounding lets a frame within half a pixel of a corner count as that corner, since a
        // frame need not fall on the exact moment of arrival.
        const int dx = int(std::lround(t->x - 300)), dy = int(std::lround(t->y - 300));
        if (std::abs(dx) == 50 && std::abs(dy) == 50) corners.insert({dx, dy});
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(corners.size(), 4u);
    EXPECT_DOUBLE_EQ(t->x, 300);
    EXPECT_DOUBLE_EQ(t->y, 300);
}

// Follows one appearance: the bubble is in place at posY by 2350 ms, gets its text after that, and
// by 7350 ms has faded out 10 px further on, at 50 + 10 = 60.
TEST_F(Looping, ChatBubbleComesBackWithItsTextUntilCancelled) {
    auto bubble = box(100, 0);
    std::vector<std::string> texts;
    auto cycle = anim.marriageChatDialog({.gChat = bubble,
                                          .setText =
                                              [&](std::string_view txt, double, double, int colour, double size) {
                                                  texts.emplace_back(txt);
                                                  EXPECT_EQ(colour, 4);
                                                  EXPECT_EQ(size, 24);
                                              },
                                          .dialog = "Shall we walk?",
                                          .posY = 50});
    wait(2350);
    EXPECT_NEAR(bubble->y, 50, 1e-9);
    // The text is still unset although the bubble has arrived, so the move comes first and setText
    // after it.
    EXPECT_TRUE(texts.empty());
    wait(5000);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_DOUBLE_EQ(bubble->alpha, 0);
    EXPECT_DOUBLE_EQ(bubble->y, 60);
    // Cancelled while the bubble is faded out between two appearances. The wait after it is longer
    // than the 7350 ms run so far, and neither a second text nor a timer may be left.
    cycle->timerCancel();
    wait(8000);
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(scheduler.liveTimers(), 0u);
}

TEST_F(Looping, CardTurnShowsTheSecondCardAtTheEnd) {
    auto front = box(200, 200), back = box(200, 200);
    int done = 0;
    anim.turnOverEffect({.target1 = front, .target2 = back, .time = 300, .deltaY = 0, .endListener = [&] { ++done; }});
    wait(100);
    // Both cards are hidden during the turn because snapshots move in their place. Hence the end
    // has to set the alpha of the second card as well as remove the snapshots.
    EXPECT_DOUBLE_EQ(front->alpha, 0);
    EXPECT_DOUBLE_EQ(back->alpha, 0);
    wait(550);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(back->alpha, 1);
    EXPECT_DOUBLE_EQ(front->alpha, 0);
    // The screen holds front and back and nothing else from this test, so a count above 2 would be
    // a snapshot left behind.
    EXPECT_EQ(screen->numChildren(), 2);  // both snapshots gone
}

TEST_F(Looping, TwoCardsSwapHalfwayAndBothFinish) {
    auto top = box(), bottom = box();
    std::vector<std::string> calls;
    // The returned callback keeps a reference to calls and a copy of the pointer. The pointer
    // stays good because the names passed in are string literals.
    auto note = [&](const char* what) { return [&calls, what] { calls.emplace_back(what); }; };
    anim.overturnEffect_Two({.top_target = top,
                             .bottom_target = bottom,
                             .time = 400.0,
                             .midlistener1 = note("mid1"),
                             .midlistener2 = note("mid2"),
                             .finishlistener1 = note("end1"),
                             .finishlistener2 = note("end2")});
    EXPECT_FALSE(bottom->isVisible);
    // Past the middle at 200 ms but short of the end at 400 ms, so the visibility has changed over
    // while the finish listeners have yet to run.
    wait(250);
    EXPECT_FALSE(top->isVisible);
    EXPECT_TRUE(bottom->isVisible);
    wait(250);
    EXPECT_EQ(calls, (std::vector<std::string>{"mid1", "mid2", "end1", "end2"}));
}

TEST_F(Looping, PetalRainSwallowsTouchesUntilItIsReadyAndCleanRemovesIt) {
    auto target = box(100, 100);
    // The listener returns true so that a tap which gets through stops at this object, and tapAt
    // can then tell it from the blocker by name.
    target->addTap([](const platform::TapEvent&) { return true; });
    target->name = "target";
    platform::Ref<FlowerRain> ready;
    auto rain = anim.flowerRain([&](const platform::Ref<FlowerRain>& g) { ready = g; });
    screen->insert(rain.lock());
    frames(2);
    EXPECT_EQ(tapAt({100, 100}), "touchBlocker");
    wait(1500);
    EXPECT_TRUE(ready.exists());
    EXPECT_EQ(tapAt({100, 100}), "target");
    // Ready means that touches pass again, not that the motion is over. This is why clean() has
    // transitions to end as well as a group to remove.
    EXPECT_GT(scheduler.liveTransitions(), 0u);  // petals still falling
    rain->clean();
    frames(2);
    EXPECT_FALSE(rain.exists());
    EXPECT_EQ(scheduler.liveTransitions(), 0u);
}

TEST_F(Looping, TreasureGathersOnTheFifthAndReleasesItsBlockerOnceBackOrGone) {
    std::vector<ObjectRef> members;
    // Homes are 0, 100, 200, 300 and 400, so gathering on the fifth means x = 400, and coming back
    // puts the first at 0.
    for (int i = 0; i < 5; ++i) members.push_back(box(100.0 * i, 300));
    int done = 0;
    anim.treasureAnimation({.gTarget = members, .listener = [&] { ++done; }});
    // The root group is empty before the call, so its one child is the blocker, and its child
    // count serves below to tell whether the blocker is gone.
    EXPECT_EQ(root->numChildren(), 1);
    wait(500);
    EXPECT_NEAR(members[0]->x, 400, 1e-9);
    EXPECT_DOUBLE_EQ(members[4]->x, 400);
    wait(550);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(members[0]->x, 0);
    EXPECT_EQ(root->numChildren(), 0);

    anim.treasureAnimation({.gTarget = members, .listener = [&] { ++done; }});
    wait(300);
    // The run is broken at 300 ms, while the members are still under way. The listener must then
    // stay silent, so done keeps the 1 from the first run.
    members[0].remove();  // cut short: the blocker must not stay
    frames(2);
    EXPECT_EQ(root->numChildren(), 0);
    wait(1000);
    EXPECT_EQ(done, 1);
}

TEST_F(Looping, JoltEndsWhereItBegan) {
    auto t = box(100, 100);
    // The offsets are relative steps, not positions: 100 + 10 = 110, 110 - 20 = 90, 90 + 10 = 100.
    // They must add up to 0 for the target to end at its start.
    anim.punishEffect({.target = t, .x1 = 10, .x2 = -20, .x3 = 10, .delay2 = 50});
    wait(100);
    EXPECT_NEAR(t->x, 110, 1e-9);
    wait(150);
    EXPECT_NEAR(t->x, 90, 1e-9);
    wait(200);
    EXPECT_NEAR(t->x, 100, 1e-9);
}

}  // namespace
}  // namespace ost::toolkit::test
