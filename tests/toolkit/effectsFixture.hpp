#pragma once
// A stage and a scheduler stepped through the loop's frame order at 60 Hz on a virtual clock, with the effects
// library over them and a root group above a screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"
#include "platform/input/hit_test.hpp"
#include "platform/time/clock.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/unhandled.hpp"
#include "toolkit/effects/animations.hpp"

namespace ost::toolkit::test {

class EffectsFixture : public testing::Test {
protected:
    EffectsFixture() {
        errors.hook = [this](std::string line) { reported.push_back(std::move(line)); };
    }
    ~EffectsFixture() override { EXPECT_TRUE(reported.empty()) << reported.front(); }

    void frame() {
        clock.advance(platform::kFrameMs);
        stage.setTimeMs(clock.nowMs());
        stage.everyFrame.dispatch(clock.nowMs());
        scheduler.beginFrame(clock.nowMs());
        scheduler.fireTimers();
        scheduler.stepTransitions();
        stage.endFrame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    /// Steps until `ms` have passed since now.
    void wait(double ms) {
        const double end = clock.nowMs() + ms;
        while (clock.nowMs() + 1e-6 < end) frame();
    }
    /// A 100 x 100 box in the screen group at (x, y).
    ObjectRef box(double x = 375, double y = 667) {
        auto r = platform::create<platform::Rectangle>(screen, 100.0, 100.0);
        r->x = x;
        r->y = y;
        return r;
    }
    /// Taps the content point as input does: the front-most listener that consumes it. Gives that object's name.
    std::string tapAt(Vec2 p) {
        const auto hits =
            platform::objectsAt(stage.root(), p, [](const platform::Object& o) { return o.hasInputListeners(); });
        for (const auto& o : hits)
            if (o->dispatchTap({.x = p.x, .y = p.y, .target = o.get()})) return o->name;
        return "";
    }
    /// Nothing of an effect left running: no timer, transition or per-frame listener, and no child of the root.
    void expectNothingLeft(const std::string& what) {
        EXPECT_EQ(scheduler.liveTimers(), 0u) << what;
        EXPECT_EQ(scheduler.liveTransitions(), 0u) << what;
        EXPECT_EQ(stage.everyFrame.size(), 0u) << what;
        EXPECT_EQ(root->numChildren(), 0) << what;
    }

    platform::VirtualClock clock;
    platform::Stage stage;
    platform::ErrorSink errors;
    platform::Scheduler scheduler{stage, errors};
    std::vector<std::string> reported;
    platform::Ref<platform::Group> screen = platform::create<platform::Group>(stage);
    platform::Ref<platform::Group> root = platform::create<platform::Group>(stage);  ///< above the screen
    /// The hammer animation's stand-in: a box whose pass is a timer of its play time. `plays` records each start.
    EffectSprite sprite(double time, std::function<void()> onEnd) {
        ObjectRef box = platform::create<platform::Rectangle>(stage, 40.0, 40.0);
        return {box, [this, box, time, onEnd] {
                    plays.push_back({box->x, box->xScale});
                    scheduler.timer(time, onEnd, {.count = 1, .owner = box->owner()});
                }};
    }

    std::vector<Vec2> plays;  ///< (x, xScale) of each pass of a stand-in animation
    Animations anim{{.stage = stage,
                     .scheduler = scheduler,
                     .root = root,
                     .sprite = [this](std::string_view, double time, std::function<void()> onEnd) {
                         return sprite(time, std::move(onEnd));
                     }}};
};

}  // namespace ost::toolkit::test
