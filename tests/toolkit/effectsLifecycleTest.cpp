// Every effect, started and then both left to finish and cut short by removing its target: nothing may stay behind.

#include <functional>
#include <numbers>

#include "effectsFixture.hpp"
#include "platform/text/text.hpp"
#include "toolkit/effects/typewriterLabel.hpp"

namespace ost::toolkit::test {
namespace {

// One row of the table that drives both lifecycle tests. A positive runsMs is waited out with 200
// ms to spare in the finishing test and halved in the midway test; 0 makes the finishing test
// remove the target itself after 4000 ms.
struct EffectCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold just
    // letters, digits and underscores. A second case of the same method needs a name of its own,
    // as apply17 and apply17_loop have.
    const char* name;
    /// Starts the effect and gives the object whose removal cuts it short.
    std::function<ObjectRef(Animations&, const ObjectRef& target)> start;
    /// How long it runs by itself; 0: it runs until its target is removed.
    double runsMs;
};

ObjectRef started(const ObjectRef& t) { return t; }

// A small box inside a group target: a second picture, a shadow, a card's back or a piece.
ObjectRef childOf(const ObjectRef& t, double x = 0) {
    // The cast needs t to be a group, which the target made by EffectsLifecycle is. As a child the
    // box goes together with t, so an effect with two pictures loses both in one removal.
    auto r = platform::create<platform::Rectangle>(t.as<platform::Group>(), 30.0, 30.0);
    r->x = x;
    return r;
}

// A text inside the target that a counter writes to; the counter ends with the target.
TextTarget textIn(const ObjectRef& t) {
    auto text = platform::create<platform::Text>(t.as<platform::Group>(), platform::TextOptions{.text = "Lv 5"});
    auto target = textTarget(text);
    // Replaces the object alone; the rest of what textTarget set up for the text stays in use.
    target.object = t;
    return target;
}

// A case whose effect takes the target as its only option besides the defaults.
template <class Options, class Fn>
EffectCase plain(const char* name, Fn fn, double runsMs) {
    // The comma drops whatever the effect returns and gives t instead, so methods with different
    // return types fit one table. Options cannot be deduced from the arguments and has to be
    // named: plain<StampOptions>("apply8", &Animations::apply8, 300) calls apply8 with a
    // StampOptions whose target is t.
    return {name, [fn](Animations& a, const ObjectRef& t) { return (a.*fn)(Options{.target = t}), t; }, runsMs};
}

const std::vector<EffectCase>& cases() {
    // Built on the first call, which comes from the suite's registration before main runs. A
    // static inside the function is ready at that moment whatever the order in which globals are
    // initialised.
    static const std::vector<EffectCase> all{
        {"applyShowPopup", [](Animations& a, const ObjectRef& t) { return a.applyShowPopup({.target = t}), t; }, 150},
        {"applyHidePopup", [](Animations& a, const ObjectRef& t) { return a.applyHidePopup({.target = t}), t; }, 150},
        {"fadeEffect", [](Animations& a, const ObjectRef& t) { return a.fadeEffect({.target = t}), t; }, 500},
        {"applyCatchPrisoner", [](Animations& a, const ObjectRef& t) { return a.applyCatchPrisoner({.target = t}), t; },
         500},
        {"apply23", [](Animations& a, const ObjectRef& t) { return a.apply23({.target = t}), t; }, 1500},
        {"apply26", [](Animations& a, const ObjectRef& t) { return a.apply26({.target = t}), t; }, 500},
        {"apply27", [](Animations& a, const ObjectRef& t) { return a.apply27(t), t; }, 0},
        {"flashFloatEffect", [](Animations& a, const ObjectRef& t) { return a.flashFloatEffect({.target = t}), t; },
         200},
        {"overturnEffect", [](Animations& a, const ObjectRef& t) { return a.overturnEffect({.target = t}), t; }, 1000},
        {"rotate_animation", [](Animations& a, const ObjectRef& t) { return a.rotate_animation(t), t; }, 200},
        {"curve",
         [](Animations& a, const ObjectRef& t) {
             return a.curve({.target = t, .posT = {{0, 0}, {300, 300}}, .time = 400}), t;
         },
         400},
        {"curve_2",
         [](Animations& a, const ObjectRef& t) {
             // The finishing test waits 400 + 200 = 600 ms here, enough even if the begin time of
             // 100 ms is added to the 400 ms of the flight.
             return a.curve_2({.target = t, .posT = {{300, 300}}, .time = 400, .beginTime = 100}), t;
         },
         400},
        {"moveAngle",
         [](Animations& a, const ObjectRef& t) {
             // This time is in seconds, unlike the milliseconds of the curves above: 0.5 goes with
             // a run of 500 ms.
             return a.moveAngle({.target = t, .time = 0.5, .angle = std::numbers::pi, .r = 50}), t;
         },
         500},
        {"stepByStepFlyEffect",
         [](Animations& a, const ObjectRef& t) {
             return a.stepByStepFlyEffect({.animationsGroup = {t}, .endX = 10, .endY = 10}), t;
         },
         300},
        {"getResAward1",
         [](Animations& a, const ObjectRef& t) { return a.getResAward1({.parent = t.as<platform::Group>()}), t; },
         2000},
        {"punishAward",
         [](Animations& a, const ObjectRef& t) { return a.punishAward({.parent = t.as<platform::Group>()}), t; }, 2000},
        {"show_fly_text",
         [](Animations& a, const ObjectRef& t) {
             return ObjectRef(a.show_fly_text({.text = "Gold +5", .group = t.as<platform::Group>()}));
         },
         1000},
        {"numEffect",
         [](Animations& a, const ObjectRef& t) { return a.numEffect({.target = textIn(t), .endNum = 80}), t; }, 500},
        {"newNumEffect",
         [](Animations& a, const ObjectRef& t) {
             return a.newNumEffect({.target = textIn(t), .endNum = 10, .allTime = 300}), t;
         },
         300},
        {"imgNumEffect",
         [](Animations& a, const ObjectRef& t) {
             // The effect takes no parent and hands back its own object. Inserting that into t
             // ties its life to t, without which removing t would not cut the effect short. The
             // other cases that insert a result do it for the same reason.
             t.as<platform::Group>()->insert(a.imgNumEffect({.beginNum = 90, .endNum = 120}).lock());
             return t;
         },
         1100},
        plain<StampOptions>("apply8", &Animations::apply8, 300),
        plain<JoltOptions>("apply22", &Animations::apply22, 320),
        plain<JitterOptions>("apply18", &Animations::apply18, 320),
        plain<JitterOptions>("apply19", &Animations::apply19, 560),
        plain<RockOptions>("apply1", &Animations::apply1, 90),
        plain<DropInOptions>("apply2", &Animations::apply2, 1350),
        plain<PopInOptions>("apply3", &Animations::apply3, 375),
        plain<TargetOptions>("apply14", &Animations::apply14, 700),
        plain<WobbleOptions>("apply15", &Animations::apply15, 1350),
        plain<FlyInOptions>("apply20", &Animations::apply20, 1450),
        plain<SlideInOptions>("apply21", &Animations::apply21, 400),
        {"tipMove",
         [](Animations& a, const ObjectRef& t) {
             // The star group sits inside t and holds one box, so the effect has a star to work on
             // and removing t takes both of its groups away.
             auto stars = platform::create<platform::Group>(t.as<platform::Group>());
             platform::create<platform::Rectangle>(stars, 20.0, 20.0);
             return a.tipMove({.effectGroup = t, .starGroup = stars}), t;
         },
         3100},
        {"apply4",
         [](Animations& a, const ObjectRef& t) {
             // The listener does nothing; it is there so that the delayed call is part of the run
             // and has to be gone as well when the counts are checked.
             return a.apply4({.target = t, .listener = [] {}, .listenerDelay = 100}), t;
         },
         650},
        plain<WobbleOptions>("apply16", &Animations::apply16, 1350),
        plain<CrossOptions>("apply5", &Animations::apply5, 600),
        plain<CrossOptions>("apply5_1", &Animations::apply5_1, 600),
        plain<CrossOptions>("apply5_2", &Animations::apply5_2, 600),
        plain<CrossOptions>("apply5_3", &Animations::apply5_3, 600),
        plain<FloatAwayOptions>("apply6", &Animations::apply6, 250),
        plain<TargetOptions>("apply7", &Animations::apply7, 3700),
        {"apply12", [](Animations& a, const ObjectRef& t) { return a.apply12({.target = t, .moveY = 50}), t; }, 8000},
        {"apply13", [](Animations& a, const ObjectRef& t) { return a.apply13({.target = t, .moveY = 50}), t; }, 1000},
        plain<SwellOptions>("apply10", &Animations::apply10, 3500),
        {"apply11",
         [](Animations& a, const ObjectRef& t) {
             // A second picture beside the 100 x 100 box that target() already made, so that the
             // effect finds more than one child.
             platform::create<platform::Rectangle>(t.as<platform::Group>(), 60.0, 60.0);
             return a.apply11({.target = t}), t;
         },
         1300},
        plain<FadeLoopOptions>("apply17", &Animations::apply17, 2000),
        {"apply17_loop", [](Animations& a, const ObjectRef& t) { return a.apply17({.target = t, .isLoop = true}), t; },
         0},
        plain<SuspendOptions>("suspendEffect", &Animations::suspendEffect, 2000),
        {"showAnimation",
         [](Animations& a, const ObjectRef& t) {
             return a.showAnimation({.itemlist = {1, 2, 3}, .parent = t.as<platform::Group>()}), t;
         },
         1100},
        plain<BtnClickOptions>("btnClick", &Animations::btnClick, 0),
        plain<ImgBtnOptions>("imgBtnEffect", &Animations::imgBtnEffect, 200),
        plain<PressPulseOptions>("apply9", &Animations::apply9, 300),
        plain<BobOptions>("apply28", &Animations::apply28, 0),
        plain<TurnOptions>("apply30", &Animations::apply30, 0),
        {"txtShowEffect",
         [](Animations& a, const ObjectRef& t) {
             auto label = a.txtShowEffect({.text = "Ready"});
             // Put in t before play, so that the label already belongs to the target when its run
             // begins.
             t.as<platform::Group>()->insert(label.lock());
             label->play(true);
             return t;
         },
         2500},
        {"barrageEffect",
         [](Animations& a, const ObjectRef& t) {
             // With no delay the whole run is the 1000 ms of time, which is the figure given as
             // runsMs.
             return a.barrageEffect({.parent = t.as<platform::Group>(),
                                     .time = 1000,
                                     .delay = 0,
                                     .strMsg = "Long live the emperor",
                                     .noPause = true}),
                    t;
         },
         1000},
        {"changeImageState", [](Animations& a, const ObjectRef& t) { return a.changeImageState({.target = t}), t; }, 0},
        {"changeImageState_callBack",
         [](Animations& a, const ObjectRef& t) {
             // The same method as the endless case before it, but with an offset and a callback it
             // is expected to come to an end by itself, hence a run time instead of 0.
             return a.changeImageState({.target = t, .yOffSet = 15, .callBack = [](const ObjectRef&) {}}), t;
         },
         2000},
        plain<BreathOptions>("apply24", &Animations::apply24, 0),
        plain<SpinOptions>("apply25", &Animations::apply25, 0),
        {"applyCloud",
         [](Animations& a, const ObjectRef& t) {
             // Both targets go with t because the second is its child. Two unrelated objects would
             // leave one of them alive after the removal.
             return a.applyCloud({.target1 = t, .target2 = childOf(t), .speed = 0.7}), t;
         },
         0},
        {"giftDynEffect", [](Animations& a, const ObjectRef& t) { return a.giftDynEffect({.effectGroup = t}), t; }, 0},
        plain<SwingOptions>("rotationEffect", &Animations::rotationEffect, 400),
        plain<WaggleOptions>("waggleEffect", &Animations::waggleEffect, 650),
        {"buildingEffect",
         [](Animations& a, const ObjectRef& t) { return a.buildingEffect({.parent = t.as<platform::Group>()}), t; },
         3600},
        {"buildingStrikeEffect",
         [](Animations& a, const ObjectRef& t) {
             return a.buildingStrikeEffect({.parent = t.as<platform::Group>()}), t;
         },
         10200},
        {"sleepEffect",
         [](Animations& a, const ObjectRef& t) { return a.sleepEffect({.parent = t.as<platform::Group>()}), t; }, 5000},
        {"slantFlyEffect",
         [](Animations& a, const ObjectRef& t) { return a.slantFlyEffect({.parent = t.as<platform::Group>()}), t; },
         900},
        {"createItemLight",
         [](Animations& a, const ObjectRef& t) {
             t.as<platform::Group>()->insert(a.createItemLight().lock());
             return t;
         },
         10700},
        {"shadowStampEffect",
         [](Animations& a, const ObjectRef& t) {
             return a.shadowStampEffect({.target = t, .targetShadow = childOf(t)}), t;
         },
         700},
        {"dot_appear",
         [](Animations& a, const ObjectRef& t) { return a.dot_appear({.parent = t.as<platform::Group>()}), t; }, 0},
        plain<RingOptions>("buttonShow", &Animations::buttonShow, 0),
        {"showGradually",
         [](Animations& a, const ObjectRef& t) { return a.showGradually({.parent = t.as<platform::Group>()}), t; }, 0},
        plain<ArrowMoveOptions>("arrowMoveEffect", &Animations::arrowMoveEffect, 0),
        plain<RockingOptions>("shakeRoation", &Animations::shakeRoation, 1600),
        {"focus_finally",
         [](Animations& a, const ObjectRef& t) {
             // Given a final point the effect ends, so this case has a run time; the plain focus
             // case below leaves the point out and runs until its target is removed.
             return a.focus({.target = t, .finally = Vec2{300, 300}, .speed = 1, .range = {50, 50}}), t;
         },
         1000},
        plain<FocusOptions>("focus", &Animations::focus, 0),
        {"marriageChatDialog",
         [](Animations& a, const ObjectRef& t) {
             // The times are kept short so that the steps are over well before a removal: even end
             // to end they make 100 + 100 + 200 = 400 ms, against waits of 1000 and 4000 ms. What
             // the removal then has to clear up is the state the dialog stays in.
             a.marriageChatDialog({.gChat = t, .dialog = "Tea?", .time = 100, .step1_time = 100, .step2_time = 200});
             return t;
         },
         0},
        {"turnOverEffect",
         [](Animations& a, const ObjectRef& t) { return a.turnOverEffect({.target1 = t, .target2 = childOf(t)}), t; },
         2001},
        {"overturnEffect_Two",
         [](Animations& a, const ObjectRef& t) {
             return a.overturnEffect_Two({.top_target = t, .bottom_target = childOf(t)}), t;
         },
         1000},
        {"flowerRain",
         [](Animations& a, const ObjectRef& t) {
             t.as<platform::Group>()->insert(a.flowerRain({}).lock());
             return t;
         },
         3050},
        {"treasureAnimation",
         [](Animations& a, const ObjectRef& t) {
             std::vector<ObjectRef> members;
             // Places the five members at x = 0, 40, 80, 120 and 160. All are children of t, so
             // one removal takes the whole set.
             for (int i = 0; i < 5; ++i) members.push_back(childOf(t, 40.0 * i));
             return a.treasureAnimation({.gTarget = members}), t;
         },
         1000},
        {"punishEffect",
         [](Animations& a, const ObjectRef& t) { return a.punishEffect({.target = t, .x1 = 10, .x2 = -20}), t; }, 300},
        {"blurAnimation", [](Animations& a, const ObjectRef& t) { return a.blurAnimation({.target = t}), t; }, 1000},
        {"blurAnimation_loop",
         [](Animations& a, const ObjectRef& t) { return a.blurAnimation({.target = t, .isLoop = true}), t; }, 0},
        {"stageFogOfWar", [](Animations& a, const ObjectRef& t) { return a.stageFogOfWar(t), t; }, 0},
        {"createLoding",
         [](Animations& a, const ObjectRef& t) {
             auto spinner = a.createLoding();
             t.as<platform::Group>()->insert(spinner.lock());
             return started(t);
         },
         0},
    };
    return all;
}

// Takes the parameter through WithParamInterface because EffectsFixture already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class EffectsLifecycle : public EffectsFixture, public testing::WithParamInterface<EffectCase> {
protected:
    /// A group target, so that effects that take a parent can use it too.
    ObjectRef target() {
        // Goes into the screen group and not into root: expectNothingLeft wants root to have no
        // children, and a target that outlives its effect must not be counted there.
        auto g = platform::create<platform::Group>(screen);
        g->x = 200;
        g->y = 300;
        platform::create<platform::Rectangle>(g, 100.0, 100.0);
        return g;
    }
};

TEST_P(EffectsLifecycle, LeavesNothingWhenItFinishes) {
    const auto& c = GetParam();
    auto t = target();
    c.start(anim, t);
    // The 200 ms are the tolerance on runsMs. An effect listed with 90 ms is checked after about
    // 290 ms, and one that still has a timer or transition by then fails.
    wait(c.runsMs > 0 ? c.runsMs + 200 : 4000);
    if (c.runsMs == 0) t.remove();  // endless: only removal ends it
    frames(2);
    expectNothingLeft(c.name);
    // Endless cases are left out because the test itself has just removed their target. A finished
    // effect must leave its target in place, since callers may go on using it.
    if (c.runsMs > 0) {
        EXPECT_TRUE(t.exists()) << c.name << " removed its target";
    }
}

TEST_P(EffectsLifecycle, LeavesNothingWhenItsTargetIsRemovedMidway) {
    const auto& c = GetParam();
    auto t = target();
    c.start(anim, t);
    // The cut has to fall while the effect is running, so a runsMs far above the real length would
    // make this test check a finished effect. The wait ends on a whole frame: half of 375 ms is
    // 187.5 ms, which takes 12 frames at 60 Hz.
    wait(c.runsMs > 0 ? c.runsMs / 2 : 1000);
    t.remove();
    // Gives leftover timers and transitions time to fire on the removed target. An error that one
    // of them raises into the sink lands in reported, and the fixture's destructor then fails the
    // test.
    wait(2500);
    expectNothingLeft(c.name);
}

// Uses the plain fixture since it needs no case from the table. Its own library shares the stage,
// scheduler and root with the fixture's anim but can be destroyed while these live on.
TEST_F(EffectsFixture, EffectsOfAReplacedLibraryStopQuietly) {
    auto lib = std::make_unique<Animations>(AnimationServices{.stage = stage, .scheduler = scheduler, .root = root});
    int calls = 0;
    // One counter serves all four listeners, so a single late call from any of the effects shows
    // up. It captures calls by reference, which outlives the library and the waits below.
    auto count = [&] { ++calls; };
    auto parent = platform::create<platform::Group>(screen);
    lib->getResAward1({.parent = parent, .flyListener = count});
    lib->show_fly_text({.text = "Food +20", .listener = count});
    lib->curve({.target = box(0, 0), .posT = {{300, 300}}, .time = 500, .listener = count});
    lib->overturnEffect({.target = box(), .finishlistener = count});
    // Ten frames are about 167 ms, less than the 500 ms of the curve, so the effects are under way
    // and none should have reached its listener.
    frames(10);
    lib.reset();
    // Longer than the full run of each effect started above, so a listener that survived the
    // library would have been called by now.
    wait(3000);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scheduler.liveTimers(), 0u);
    EXPECT_EQ(scheduler.liveTransitions(), 0u);
}

// The generator turns a case's name into the last part of the test name, as in
// AllEffects/EffectsLifecycle.LeavesNothingWhenItFinishes/apply8, which lets one effect be run
// alone with a filter.
INSTANTIATE_TEST_SUITE_P(AllEffects, EffectsLifecycle, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<EffectCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ost::toolkit::test
