// Touch feedback (the pressable object, the blocked press, the press pulse) and the two endless per-frame motions.

#include <cmath>
#include <memory>

#include "platform/display/stage.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/effects/chain.hpp"

namespace ost::toolkit {

using platform::TouchPhase;
using platform::Tween;

namespace {

constexpr double kPressScale = 0.8, kPressLegMs = 100;
constexpr int kTurnRestFrames = 60;

struct Bounds {
    double minX, maxX, minY, maxY;
    // The edges count as outside: with the default limits of a 100 wide target, x = 50 is already
    // out and 49.9 still in.
    bool outside(Vec2 p) const { return p.x >= maxX || p.x <= minX || p.y >= maxY || p.y <= minY; }
};

}  // namespace

// A press runs from Began, which shrinks the target and takes the focus, to a phase that is
// neither Began nor Moved, which restores the scale, gives the focus back and calls
// finishListener, unless the finger left the bounds in between.
void Animations::btnClick(BtnClickOptions o) {
    if (!o.target) return;
    const double w = o.target->width() / 2, h = o.target->height() / 2;
    const Bounds bounds{o.minOffsetX.value_or(-w), o.maxOffsetX.value_or(w), o.minOffsetY.value_or(-h),
                        o.maxOffsetY.value_or(h)};
    // Shared between calls of the touch handler: Began stores the scale it finds and the later
    // phases restore it, so a target resting at 1.5 returns to 1.5, not to 1.
    auto rest = std::make_shared<Vec2>(1, 1);
    const ObjectRef t = o.target;
    const auto hook = [t, update = o.btnUpdate](std::string_view phase) {
        if (update) update(t, phase);
    };
    // The behaviour lasts as long as its target, so it keeps the stage, which outlives every object, not the library.
    t->addTouch([st = &stage(), t, o, bounds, rest, hook](const platform::TouchEvent& e) {
        auto& marks = t->state<EffectMarks>();
        if (e.phase == TouchPhase::Began) {
            *rest = {t->xScale, t->yScale};
            t->xScale = o.beganScale * rest->x;
            t->yScale = o.beganScale * rest->y;
            st->setFocus(t.lock(), e.id);
            marks.isFocus = marks.isTouch = true;
            hook("began");
            return true;
        }
        if (!marks.isFocus) return true;
        if (e.phase == TouchPhase::Moved) {
            // isTouch makes moveout fire once. It is not set again when the finger slides back in,
            // so that press ends without finishListener.
            if (marks.isTouch && bounds.outside(t->contentToLocal({e.x, e.y}))) {
                hook("moveout");
                t->xScale = rest->x, t->yScale = rest->y;
                marks.isTouch = false;
            }
            return true;
        }
        hook("ended");
        t->xScale = rest->x, t->yScale = rest->y;
        st->setFocus(nullptr, e.id);
        marks.isFocus = false;
        if (marks.isTouch && o.finishListener) o.finishListener(e);
        return true;
    });
}

void Animations::imgBtnEffect(ImgBtnOptions o) {
    if (!o.target) return;
    const ObjectRef blocker = addTouchBlocker();
    o.target->onFinalize([blocker] { blocker.remove(); });  // a press cut short must not block the screen for ever
    const Vec2 rest{o.target->xScale, o.target->yScale};
    const auto t = o.target;
    auto shrink = chainStage([rest] {
        Tween tw = timed(kPressLegMs, platform::ease::outExpo);
        tw.xScale = kPressScale * rest.x, tw.yScale = kPressScale * rest.y;
        return tw;
    });
    auto back = chainStage([rest] {
        Tween tw = timed(kPressLegMs, platform::ease::inExpo);
        tw.xScale = rest.x, tw.yScale = rest.y;
        return tw;
    });
    back.before = [t] { t->rotation = 0; };
    chain(t, {shrink, back},
          {.before =
               [t, blocker] {
                   blocker.remove();
                   t->rotation = 0;
               },
           .listener = o.finishListener});
}

// reduceScaleSize and the closing 1 are absolute scales, not factors of the target's own. The
// anchor set here stays after the pulse.
void Animations::apply9(PressPulseOptions o) {
    if (!o.target) return;
    o.target->anchorX = o.anchorPoint.x, o.target->anchorY = o.anchorPoint.y;
    auto shrink = chainStage([o] {
        Tween tw = timed(o.reduceTime, platform::ease::outExpo);
        tw.xScale = o.reduceScaleSize.x, tw.yScale = o.reduceScaleSize.y;
        return tw;
    });
    auto back = chainStage([o] {
        Tween tw = timed(o.manifyTime, platform::ease::outExpo);
        tw.xScale = tw.yScale = 1;
        return tw;
    });
    chain(o.target, {shrink, back}, {.listener = o.listener});
}

// Moves y by a fixed step a frame, whatever the frame's length. With home 100, range 10 and speed
// 4, y runs 104, 108, 112, turns and calls upListener, then 108, 104, 100, and turns again with
// downListener.
void Animations::apply28(BobOptions o) {
    if (!o.target) return;
    const double home = o.target->y;
    auto direction = std::make_shared<double>(1);
    const ObjectRef t = o.target;
    const Token token = everyFrame(t, [t, o, home, direction](double) {
        t->y += *direction * o.speed;
        if (t->y >= home + o.range) {
            *direction = -1;
            if (o.upListener) o.upListener();
        }
        if (t->y <= home) {
            *direction = 1;
            if (o.downListener) o.downListener();
        }
    });
    // The closure sits on the target and may be called after the library is gone, so it asks alive
    // before it touches this.
    t->state<EffectMarks>().cleanAnimation = [this, alive = life_.owner(), token] {
        if (alive.alive()) scheduler().removeEveryFrame(token);
    };
}

void Animations::cleanAnimation(const ObjectRef& target) {
    if (!target) return;
    if (auto& clean = target->state<EffectMarks>().cleanAnimation) clean();
}

void Animations::apply30(TurnOptions o) {
    if (!o.target) return;
    struct Turn {
        bool paused = false;
        int countdown = kTurnRestFrames;
    };
    auto turn = std::make_shared<Turn>();
    const ObjectRef t = o.target;
    // Bound to the target: the step is unregistered once the target is gone.
    circleRotation_ = everyFrame(t, [t, turn, step = o.rotation](double) {
        // A rest needs the angle to land exactly on a multiple of 360: from 0, a step of 6 does so
        // at 360, a step of 7 not before 2520. The test for 0 lets an upright target start turning
        // at once.
        if (t->rotation != 0 && std::fmod(t->rotation, 360) == 0) turn->paused = true;
        if (!turn->paused) {
            t->rotation += step;
            return;
        }
        // The frame that sees the full turn already counts, so the target stands still for 59
        // frames and moves on the 60th. That step leaves the multiple of 360, so the next frame
        // does not pause again.
        if (--turn->countdown > 0) return;
        t->rotation += step;
        turn->paused = false;
        turn->countdown = kTurnRestFrames;
    });
}

}  // namespace ost::toolkit
