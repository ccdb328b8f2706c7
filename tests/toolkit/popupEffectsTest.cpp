/*
 * Runs popup, flip, fade, slide and blink effects on simulated time and checks where they leave
 * their target. A test starts an effect, lets frames or milliseconds pass, and then reads the
 * target's scale, position and alpha together with the number of callbacks. The hide effect is
 * also tested by tapping, because it lays a blocker over the screen that must go when the effect
 * ends or its target is removed.
 */
#include "effectsFixture.hpp"

namespace ost::toolkit::test {
namespace {

using PopupEffects = EffectsFixture;

TEST_F(PopupEffects, ShowGrowsFromAHundredthToExactlyOneAndHandsOverTheTarget) {
    auto popup = platform::create<platform::Group>(stage);  // not yet in its parent, as callers do
    platform::create<platform::Rectangle>(popup, 200.0, 100.0);
    ObjectRef got;
    anim.applyShowPopup({.target = popup, .listener = [&](const ObjectRef& t) { got = t; }});
    // The small scale is set during the call, before a frame has run, so the popup can't flash at
    // full size.
    EXPECT_DOUBLE_EQ(popup->xScale, 0.01);
    EXPECT_DOUBLE_EQ(popup->yScale, 0.01);
    // Moves the popup to another parent while the effect is running, which must not end it.
    screen->insert(popup.lock());
    frames(3);
    EXPECT_GT(popup->xScale, 0.01);
    wait(150);
    frame();
    EXPECT_DOUBLE_EQ(popup->xScale, 1);
    EXPECT_DOUBLE_EQ(popup->yScale, 1);
    EXPECT_EQ(got, ObjectRef(popup));
}

// Puts a tappable button at the stage centre, so a tap there tells by name whether the blocker or
// the button took it.
class PopupHide : public EffectsFixture {
protected:
    PopupHide() {
        button = box();
        button->name = "button";
        button->addTap([](const platform::TapEvent&) { return true; });
        popup = box(375, 600);
    }
    ObjectRef button, popup;
    int finished = 0;
};

TEST_F(PopupHide, SwallowsEveryTapUntilTheShrinkEnds) {
    anim.applyHidePopup({.target = popup, .finishListener = [this] { ++finished; }});
    EXPECT_EQ(tapAt({375, 667}), "touchBlocker");
    EXPECT_EQ(tapAt({10, 10}), "touchBlocker");  // the whole screen, not just the popup
    // The shrink ends somewhere between 100 and 160 ms, so the screen is probed on both sides of
    // that moment.
    wait(100);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(tapAt({375, 667}), "touchBlocker");
    wait(60);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(popup->xScale, 0.1, 1e-9);  // left for the caller to remove
    EXPECT_TRUE(popup.exists());
    EXPECT_EQ(tapAt({375, 667}), "button");
    expectNothingLeft("hide");
}

TEST_F(PopupHide, RemovingThePopupMidwayFreesTheScreenAtOnce) {
    anim.applyHidePopup({.target = popup, .finishListener = [this] { ++finished; }});
    frames(3);
    popup.remove();
    // No frame runs between the removal and this tap, so the blocker has to be released by the
    // removal itself and not by a later step.
    EXPECT_EQ(tapAt({375, 667}), "button");
    wait(300);
    EXPECT_EQ(finished, 0);
    expectNothingLeft("removed popup");
}

// Covers two edge cases: a zero time still needs one frame before it finishes, and a target that
// is already removed must not put a blocker on the root, where nobody would take it off.
TEST_F(PopupHide, ZeroTimeCompletesWithoutAnimationAndARemovedTargetGetsNoBlocker) {
    anim.applyHidePopup({.target = popup, .time = 0, .finishListener = [this] { ++finished; }});
    frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(tapAt({375, 667}), "button");
    popup.remove();
    anim.applyHidePopup({.target = popup});
    EXPECT_EQ(root->numChildren(), 0);
}

TEST_F(PopupEffects, FlipsEndUpright) {
    auto card = box();
    card->xScale = -1;
    std::vector<std::string> calls;
    anim.overturnEffect({.target = card,
                         .listener = [&] { calls.push_back("half " + std::to_string(card->xScale)); },
                         .finishlistener = [&] { calls.push_back("end"); }});
    wait(1000);
    frame();
    ASSERT_EQ(calls.size(), 2u);
    // The first callback comes when the card is almost edge on, still mirrored at -0.01; to_string
    // prints six decimals. The second half then opens to +1.
    EXPECT_EQ(calls[0], "half -0.010000");
    EXPECT_EQ(calls[1], "end");
    EXPECT_DOUBLE_EQ(card->xScale, 1);

    std::vector<std::string> sounds;
    // Shares the stage, scheduler and root with the fixture's library and differs in its sound
    // hook, which records kind and name.
    Animations withSound{{.stage = stage,
                          .scheduler = scheduler,
                          .root = root,
                          .playSound = [&](std::string_view kind, std::string_view name) {
                              sounds.push_back(std::string(kind) + " " + std::string(name));
                          }}};
    withSound.rotate_animation(card, {}, 1);
    wait(200);
    frame();
    // This flip ends with the card hidden, while its scale is back at 1 for the next showing.
    EXPECT_FALSE(card->isVisible);
    EXPECT_DOUBLE_EQ(card->xScale, 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"button 12"}));
}

TEST_F(PopupEffects, FadesAndSlidesEndWhereStated) {
    auto a = box(), b = box(100, 100);
    a->alpha = 0.2;
    int faded = 0, slid = 0;
    anim.fadeEffect({.target = a, .listener = [&] { ++faded; }, .isFadeOut = true});
    EXPECT_DOUBLE_EQ(a->alpha, 1);  // a fade-out starts from full opacity
    anim.apply26({.target = b, .offsetX = 50, .offsetY = -20, .listener = [&] { ++slid; }});
    wait(500);
    frames(2);
    EXPECT_DOUBLE_EQ(a->alpha, 0);
    EXPECT_EQ(faded, 1);
    // The offsets are relative to the start at (100, 100): 100 + 50 = 150 and 100 - 20 = 80.
    EXPECT_DOUBLE_EQ(b->x, 150);
    EXPECT_DOUBLE_EQ(b->y, 80);
    EXPECT_DOUBLE_EQ(b->alpha, 0);  // the default fade is immediate
    EXPECT_EQ(slid, 1);
}

// Where each one-shot effect leaves its target, and what its completion receives.
TEST_F(PopupEffects, ChainsEndInTheirStatedState) {
    // One row describes an effect by its start function and the state it must leave. The start
    // functions adapt differing listener signatures to one that takes an ObjectRef. The listener
    // of apply23 receives nothing, so its adapter passes an empty reference and passesTarget is
    // false.
    struct Case {
        const char* name;
        std::function<void(Animations&, const ObjectRef&, std::function<void(const ObjectRef&)>)> start;
        double x, y, xScale, alpha;
        bool passesTarget;
    };
    const std::vector<Case> cases{
        {"applyCatchPrisoner",
         [](Animations& a, const ObjectRef& t, auto done) { a.applyCatchPrisoner({.target = t, .listener = done}); },
         100, 667, 1, 1, true},
        {"apply23",
         [](Animations& a, const ObjectRef& t, auto done) {
             a.apply23({.target = t, .listener = [done] { done({}); }});
         },
         100, 100, 1, 0, false},
        {"flashFloatEffect",
         [](Animations& a, const ObjectRef& t, auto done) {
             a.flashFloatEffect({.target = t, .minScale = 0.8, .finishlistener = done});
         },
         100, 200, 0.8, 1, true},
    };
    for (const auto& c : cases) {
        // A fresh box at (100, 200) for each row, so a position that differs in the table was set
        // by the effect: apply23 rises by 100, and applyCatchPrisoner moves to the vertical
        // centre, 667.
        auto t = box(100, 200);
        int calls = 0;
        ObjectRef got;
        c.start(anim, t, [&](const ObjectRef& r) { ++calls, got = r; });
        wait(1600);
        // The wait is long enough for the slowest row, and the count also catches a completion
        // that runs twice.
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(got == t, c.passesTarget) << c.name;
        EXPECT_NEAR(t->x, c.x, 1e-9) << c.name;
        EXPECT_NEAR(t->y, c.y, 1e-9) << c.name;
        EXPECT_NEAR(t->xScale, c.xScale, 1e-9) << c.name;
        EXPECT_NEAR(t->alpha, c.alpha, 1e-9) << c.name;
        expectNothingLeft(c.name);
    }
}

TEST_F(PopupEffects, BlinkCyclesEvery3250MsUntilItsTargetGoes) {
    auto t = box();
    anim.apply27(t);
    wait(1000);
    // The tolerance is there because a frame need not fall exactly on the 1000 ms mark.
    EXPECT_NEAR(t->alpha, 0, 0.02);
    wait(1100);  // paused, then popped in from a tenth
    EXPECT_DOUBLE_EQ(t->alpha, 1);
    EXPECT_GT(t->xScale, 0.1);
    // One full period later, at 2100 + 3250 = 5350 ms, the target must be in the same phase as
    // before.
    wait(3250);
    EXPECT_DOUBLE_EQ(t->alpha, 1);
    EXPECT_GT(t->xScale, 0.1);
    t.remove();
    frames(2);
    // The blink has no end of its own, so removing the target has to drop its pending transitions.
    EXPECT_EQ(scheduler.liveTransitions(), 0u);
}

}  // namespace
}  // namespace ost::toolkit::test
