// Every effect, started and then both left to finish and cut short by removing its target: nothing may stay behind.

#include <functional>
#include <numbers>

#include "effectsFixture.hpp"

namespace ost::toolkit::test {
namespace {

struct EffectCase {
    const char* name;
    /// Starts the effect and gives the object whose removal cuts it short.
    std::function<ObjectRef(Animations&, const ObjectRef& target)> start;
    /// How long it runs by itself; 0: it runs until its target is removed.
    double runsMs;
};

ObjectRef started(const ObjectRef& t) { return t; }

const std::vector<EffectCase>& cases() {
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
             return a.curve_2({.target = t, .posT = {{300, 300}}, .time = 400, .beginTime = 100}), t;
         },
         400},
        {"moveAngle",
         [](Animations& a, const ObjectRef& t) {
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

class EffectsLifecycle : public EffectsFixture, public testing::WithParamInterface<EffectCase> {
protected:
    /// A group target, so that effects that take a parent can use it too.
    ObjectRef target() {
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
    wait(c.runsMs > 0 ? c.runsMs + 200 : 4000);
    if (c.runsMs == 0) t.remove();  // endless: only removal ends it
    frames(2);
    expectNothingLeft(c.name);
    if (c.runsMs > 0) {
        EXPECT_TRUE(t.exists()) << c.name << " removed its target";
    }
}

TEST_P(EffectsLifecycle, LeavesNothingWhenItsTargetIsRemovedMidway) {
    const auto& c = GetParam();
    auto t = target();
    c.start(anim, t);
    wait(c.runsMs > 0 ? c.runsMs / 2 : 1000);
    t.remove();
    wait(2500);
    expectNothingLeft(c.name);
}

TEST_F(EffectsFixture, EffectsOfAReplacedLibraryStopQuietly) {
    auto lib = std::make_unique<Animations>(AnimationServices{.stage = stage, .scheduler = scheduler, .root = root});
    int calls = 0;
    auto count = [&] { ++calls; };
    auto parent = platform::create<platform::Group>(screen);
    lib->getResAward1({.parent = parent, .flyListener = count});
    lib->show_fly_text({.text = "Food +20", .listener = count});
    lib->curve({.target = box(0, 0), .posT = {{300, 300}}, .time = 500, .listener = count});
    lib->overturnEffect({.target = box(), .finishlistener = count});
    frames(10);
    lib.reset();
    wait(3000);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scheduler.liveTimers(), 0u);
    EXPECT_EQ(scheduler.liveTransitions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(AllEffects, EffectsLifecycle, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<EffectCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ost::toolkit::test
