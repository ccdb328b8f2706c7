// Impact feedback: the stamp, the jolt, the two jitters and the rock.

#include <algorithm>

#include "toolkit/effects/animations.hpp"
#include "toolkit/effects/chain.hpp"

namespace ost::toolkit {

using platform::Tween;

namespace {

// A leg of apply8's jolt lasts 50 ms less accelerate, which counts up to 40: accelerate 20 gives
// 30 ms, 40 and 100 both give 10.
constexpr double kShakeLegMs = 50, kMinShakeLegMs = 10, kMaxAccelerate = 40;
constexpr double kRockLegMs = 30;
constexpr double kPulseWaitMs = 40;

// A relative move of the target by (dx, dy) from where it stands when the stage starts.
ChainStage moveBy(ObjectRef t, double dx, double dy, double time, platform::Easing easing = platform::ease::outExpo) {
    // The lambda reads x and y when its stage starts, not when the cycle is built; otherwise each
    // stage would aim from the first position and the moves would not add up.
    return chainStage([t, dx, dy, time, easing] {
        Tween tw = timed(time, easing);
        if (dx != 0) tw.x = t->x + dx;
        if (dy != 0) tw.y = t->y + dy;
        return tw;
    });
}

}  // namespace

// The first stage takes the target from beginScale to scaleNum; the other two run on the parent,
// if there is one, and knock it by shakeRange and back. Home is read at the call, so the last
// stage aims at that very point.
void Animations::apply8(StampOptions o) {
    if (!o.target) return;
    const ObjectRef shaken = o.parent ? o.parent : o.target;
    const Vec2 home{shaken->x, shaken->y};
    const double leg = std::max(kShakeLegMs - std::min(o.accelerate, kMaxAccelerate), kMinShakeLegMs);
    o.target->xScale = o.target->yScale = o.beginScale;
    o.target->alpha = o.beginAlpha;
    std::vector<ChainStage> stages;
    stages.push_back(chainStage([o] {
        Tween t = timed(o.beginTime, o.notBeginEasing ? platform::Easing{} : o.beginEasing, o.delay);
        t.xScale = t.yScale = o.scaleNum;
        t.alpha = 1;
        t.rotation = o.rotation;
        return t;
    }));
    stages.push_back({.tween =
                          [home, leg, range = o.shakeRange] {
                              // Waits one leg before it moves: with a leg of 30 the knock starts
                              // 30 ms into its stage, and the way back ends 60 ms later.
                              Tween t = timed(leg, {}, leg);
                              t.x = home.x + range;
                              t.y = home.y + range;
                              return t;
                          },
                      .before = o.midListener,
                      .on = shaken});
    stages.push_back({.tween =
                          [home, leg] {
                              Tween t = timed(leg);
                              t.x = home.x;
                              t.y = home.y;
                              return t;
                          },
                      .on = shaken});
    chain(o.target, std::move(stages), {.tag = o.tag, .listener = o.listener});
}

void Animations::apply22(JoltOptions o) {
    if (!o.target) return;
    auto& marks = o.target->state<EffectMarks>();
    // A call during a running jolt is dropped whole, its listener included; a second jolt would
    // take a displaced y as its homeY.
    if (marks.isApply22) return;
    marks.isApply22 = true;
    const double homeY = o.target->y;
    const auto t = o.target;
    const auto clear = [t] { t->state<EffectMarks>().isApply22 = false; };
    // With range 10 and a start at (0, 0) the stages reach (-10, 10), (0, 0), (0, 6) and (0, 0).
    // The last one names homeY instead of a shift, so rounding does not build up in y over the
    // loops.
    std::vector<ChainStage> cycle{
        moveBy(t, -o.range, o.range, o.time),
        moveBy(t, o.range, -o.range, o.time),
        moveBy(t, 0, 0.6 * o.range, o.time),
        chainStage([homeY, time = o.time] {
            Tween tw = timed(time, platform::ease::outExpo);
            tw.y = homeY;
            return tw;
        }),
    };
    // A cancelled jolt must not leave the mark behind, or every later jolt of the object would be refused.
    repeatCycle(t, std::move(cycle), std::max(o.loop, 0), o.delay,
                {.tag = o.tag, .before = clear, .listener = o.listener, .onCancel = clear});
}

void Animations::apply18(JitterOptions o) {
    const auto t = o.target;
    // The shifts add up to zero on both axes, so a cycle ends where it began: (-10, -10), (0,
    // -20), (20, -10), (0, 0).
    std::vector<ChainStage> cycle{moveBy(t, -10, -10, o.time), moveBy(t, 10, -10, o.time), moveBy(t, 20, 10, o.time),
                                  moveBy(t, -20, 10, o.time)};
    repeatCycle(t, std::move(cycle), std::max(o.loop, 0), o.delay, {.listener = o.listener});
}

void Animations::apply19(JitterOptions o) {
    if (!o.target) return;
    const auto t = o.target;
    const Vec2 base{t->xScale, t->yScale};
    const auto leg = [t, base, time = o.time](double dx, double factor, double wait = 0) {
        return chainStage([t, base, time, dx, factor, wait] {
            Tween tw = timed(time, platform::ease::outExpo, wait);
            if (dx != 0) tw.x = t->x + dx;
            // Scales come from base, not from the current scale, so repeated cycles do not
            // compound: with base 2 the pulse goes to 1.8, then 2.3.
            tw.xScale = base.x * factor;
            tw.yScale = base.y * factor;
            return tw;
        });
    };
    std::vector<ChainStage> cycle{leg(-10, 1), leg(10, 1), leg(-5, 1), leg(5, 1), leg(0, 0.9, kPulseWaitMs),
                                  leg(0, 1.15)};
    repeatCycle(t, std::move(cycle), std::max(o.loop, 0), o.delay, {.listener = o.listener});
}

void Animations::apply1(RockOptions o) {
    if (!o.target) return;
    o.target->anchorX = 0.5;
    const auto leg = [](double rotation, double time) {
        return chainStage([rotation, time] {
            Tween t = timed(time, platform::ease::outExpo);
            t.rotation = rotation;
            return t;
        });
    };
    // The angles are absolute, so the rock ends at 0 whatever the rotation was before. addTime2
    // and addTime3 fall back to addTime: with addTime 20 and addTime2 50 the legs last 50, 80 and
    // 50 ms.
    chain(o.target,
          {leg(-o.rotation, kRockLegMs + o.addTime), leg(o.rotation, kRockLegMs + o.addTime2.value_or(o.addTime)),
           leg(0, kRockLegMs + o.addTime3.value_or(o.addTime))},
          {.tag = o.tag, .listener = o.listener});
}

}  // namespace ost::toolkit
