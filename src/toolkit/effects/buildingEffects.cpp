// The short building and character effects: a swing, a wiggle, the hammer at work on a building, sleep bubbles and a
// stamp whose shadow spreads on impact.

#include <algorithm>
#include <array>
#include <memory>

#include "toolkit/effects/animations.hpp"
#include "toolkit/effects/chain.hpp"

namespace ost::toolkit {

using platform::Tween;

namespace {

constexpr double kSwingAngle = 40, kWaggleAngle = 10;
constexpr double kHammerAnchorX = 0.35, kHammerAnchorY = 0.65;
constexpr double kHammerFadeMs = 100, kHammerSwingMs = 400, kHammerRestMs = 300;
// The short wait separates strikes on one side; the long one comes after the hammer has faded out.
constexpr double kStrikeFadeMs = 300, kStrikeFadeWaitMs = 100, kStrikeShortWait = 200, kStrikeLongWait = 500;
constexpr int kStrikesASide = 3;
constexpr double kBubbleStartScale = 0.1, kBubbleDimAlpha = 0.3;
constexpr double kBubbleGrowMs = 400, kBubbleRiseMs = 800, kBubbleFadeMs = 400;

// The hammer's offsets from the effect's point, within a frame of 330 by 221 units.
constexpr double kFrameW = 330, kFrameH = 221;
// In numbers: a quarter of the width is 82.5 and a tenth 33; the high offset is 88.4 and the low
// one 55.25.
constexpr double kQuarterW = kFrameW / 4, kTenthW = kFrameW / 10;
constexpr double kHighH = kFrameH * 0.4, kLowH = kFrameH / 4, kLastBlowDrop = 20;

// The hammer a parent keeps between hammer effects, and the slot its animation calls when one pass ends.
struct HammerMarks {
    // Both hammer effects look here first and share the one hammer of their parent, so it is
    // hidden or faded after use, not removed.
    ObjectRef hammerImg;
    std::function<void()> play;  ///< empty: a still picture
    // Shared so that the animation can hold the slot weakly, while each new strike run replaces
    // the function inside it.
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

// The stage gets a function that builds the tween, and the captures are copies, so nothing refers
// back to the caller's arguments.
ChainStage rotateTo(double rotation, double time, double delay = 0) {
    return chainStage([=] {
        Tween t = timed(time, {}, delay);
        t.rotation = rotation;
        return t;
    });
}

ChainStage fadeTo(double alpha, double time, double delay = 0) {
    return chainStage([=] {
        Tween t = timed(time, {}, delay);
        t.alpha = alpha;
        return t;
    });
}

// One swing and back, the first leg optionally after a wait.
void appendSwing(std::vector<ChainStage>& stages, double sign, double leg, double wait = 0) {
    // A sign of -1 swings to -40 degrees instead of 40; the second leg always returns to 0, so
    // swings can be strung together.
    stages.push_back(rotateTo(sign * kSwingAngle, leg, wait));
    stages.push_back(rotateTo(0, leg));
}

}  // namespace

void Animations::rotationEffect(SwingOptions o) {
    if (!o.target) return;
    // A loop count of zero or less is raised to 1, which also keeps the division below from
    // dividing by zero. With a time of 1200 and 3 loops, each leg takes 1200 / 3 / 2 = 200 ms.
    const int loop = std::max(o.loop, 1);
    const double sign = o.target->xScale < 0 ? -1 : 1;  // a mirrored target swings the other way
    std::vector<ChainStage> swing;
    appendSwing(swing, sign, o.time / loop / 2);
    repeatCycle(o.target, std::move(swing), loop - 1, o.delay, {.tag = o.tag, .listener = o.listener});
}

void Animations::waggleEffect(WaggleOptions o) {
    if (!o.target) return;
    // The first lean goes left or right at random. The two middle legs cover 20 degrees instead of
    // 10 and get more time; a time of 100 gives 150 + 200 + 200 + 100 = 650 ms after the delay.
    const double a = kWaggleAngle * (random(0, 1) == 0 ? 1 : -1);
    chain(
        o.target,
        {rotateTo(a, o.time + 50, o.delay), rotateTo(-a, o.time + 100), rotateTo(a, o.time + 100), rotateTo(0, o.time)},
        {.tag = o.tag, .listener = o.listener});
}

void Animations::buildingEffect(HammerOptions o) {
    const auto parent = o.parent ? o.parent : root();
    auto& marks = parent->state<HammerMarks>();
    if (marks.hammerImg) {
        // An earlier run of this effect left the hammer hidden, so it has to be shown again.
        marks.hammerImg->isVisible = true;
    } else {
        marks.hammerImg = packPicture("other", "hammer1", parent);
        marks.hammerImg->anchorX = kHammerAnchorX, marks.hammerImg->anchorY = kHammerAnchorY;
        marks.play = nullptr;
    }
    const ObjectRef hammer = marks.hammerImg;
    hammer->alpha = 0;
    hammer->x = o.x, hammer->y = o.y;
    hammer->xScale = hammer->yScale = o.scale;

    struct Blow {
        double dx, dy;
        bool mirrored;
    };
    // For an effect at (500, 300) the blows land at (582.5, 211.6), (417.5, 244.75) and (533,
    // 280); the mirrored ones have the hammer facing the other way.
    const std::array<Blow, 3> blows{
        {{kQuarterW, -kHighH, true}, {-kQuarterW, -kLowH, false}, {kTenthW, -kLastBlowDrop, true}}};
    std::vector<ChainStage> stages;
    for (std::size_t i = 0; i < blows.size(); ++i) {
        const Blow b = blows[i];
        ChainStage show = fadeTo(1, kHammerFadeMs, i == 0 ? o.delay : 0);
        // The hammer is moved while its alpha is 0, at the start or after the previous blow's
        // fade-out, so its jump to the next place is not seen.
        show.before = [hammer, o, b] {
            hammer->x = o.x + b.dx, hammer->y = o.y + b.dy;
            hammer->xScale = b.mirrored ? -o.scale : o.scale;
            hammer->yScale = o.scale;
        };
        stages.push_back(std::move(show));
        const double sign = b.mirrored ? -1 : 1;
        // Each leg takes 100 ms. A blow is 100 fading in, 300 resting, 400 swinging, 300 resting
        // and 100 fading out: 1200 ms, or 3600 for the three.
        const double leg = kHammerSwingMs / 2 / 2;  // two swings of two legs
        appendSwing(stages, sign, leg, kHammerRestMs);
        appendSwing(stages, sign, leg);
        stages.push_back(fadeTo(0, kHammerFadeMs, kHammerRestMs));
    }
    chain(hammer, std::move(stages),
          {.tag = o.tag, .before = [hammer] { hammer->isVisible = false; }, .listener = o.listener});
}

// The strikes are driven by a loop of callbacks: `strike` fades the hammer in and plays its
// animation, the animation's end calls the parent's listener slot, and the slot calls `next`,
// which strikes again or finishes. Three strikes fall on the left, then three on the right.
void Animations::buildingStrikeEffect(HammerOptions o) {
    const auto parent = o.parent ? o.parent : root();
    auto& marks = parent->state<HammerMarks>();
    if (!marks.hammerImg) {
        // The animation's end reaches the slot weakly: the slot's listener holds the animation's play in turn.
        std::weak_ptr<Listener> slot = marks.listener;
        auto onEnd = guarded([slot] {
            if (auto listener = slot.lock(); listener && *listener) (*listener)();
        });
        EffectSprite sprite = services_.sprite ? services_.sprite("hammer_hit", o.playTime, onEnd) : EffectSprite{};
        // The reference does not own the sprite, so it is locked here to keep the object alive
        // until the parent has taken it in.
        if (auto shared = sprite.object.lock()) {
            parent->insert(shared);
            marks.hammerImg = sprite.object;
            marks.play = std::move(sprite.play);
        } else {
            marks.hammerImg = packPicture("other", "hammer1", parent);  // a still hammer: faded in, never played
            marks.play = nullptr;
        }
    }
    const ObjectRef hammer = marks.hammerImg;
    hammer->alpha = 0;
    hammer->xScale = hammer->yScale = o.scale;

    // The progress of one call. `strikes` counts both sides together, `cancelled` stops the run
    // once a fade has been cancelled, and `fades` gathers the handles that are cancelled at the
    // end.
    struct Run {
        int strikes = 0;
        bool cancelled = false;
        std::vector<platform::TransitionHandle> fades;
        std::function<void(double wait)> next;
    };
    auto run = std::make_shared<Run>();
    // Copied out of the marks because the closures below outlive this call and should not hold a
    // reference into the parent's state.
    const auto play = marks.play;
    std::weak_ptr<Run> weak = run;
    auto fade = [this, hammer, weak, tag = o.tag](double alpha, double time, double delay, std::function<void()> then) {
        // Once a later run has replaced the slot's function, this run is gone and its leftover
        // callbacks stop here.
        auto r = weak.lock();
        if (!r) return;
        Tween t = timed(time, {}, delay);
        t.alpha = alpha;
        t.tag = tag;
        t.onComplete = std::move(then);
        t.onCancel = [weak] {
            if (auto live = weak.lock()) live->cancelled = true;
        };
        r->fades.push_back(to(hammer, std::move(t)));
    };
    // The strike chain holds its run weakly: the run is kept by the hammer's listener slot alone, so nothing cycles.
    auto strike = [hammer, weak, o, fade, play](bool right, double wait) {
        auto r = weak.lock();
        if (!r) return;
        hammer->x = o.x + (right ? kQuarterW : -kQuarterW);
        hammer->y = o.y - kHighH;
        hammer->xScale = right ? -o.scale : o.scale;
        // Counted as the strike starts, so the slot already sees 3 when the third animation ends.
        ++r->strikes;
        // The second and third strikes on a side find the hammer already at full alpha; their fade
        // changes nothing visible and only spaces out the blows.
        fade(1, kStrikeFadeMs, wait, [play] {
            if (play) play();
        });
    };
    run->next = [this, weak, strike, listener = o.listener](double wait) {
        auto r = weak.lock();
        if (!r) return;
        // The first strike is started directly, so `next` sees counts of 1 and 2 for the left
        // side, 3 to 5 for the right, and 6 to finish.
        if (r->strikes < kStrikesASide) return strike(false, wait);
        if (r->strikes < 2 * kStrikesASide) return strike(true, wait);
        for (auto h : r->fades) scheduler().cancel(h);
        r->fades.clear();
        // Clearing `next` ends this very closure: keep the listener apart first.
        const auto done = listener;
        r->next = nullptr;
        if (done) done();
    };
    *marks.listener = [run, fade] {
        // An emptied `next` marks a finished run, so a late end of the animation starts nothing.
        if (run->cancelled || !run->next) return;
        // True after strikes 3 and 6: the hammer fades out before it changes sides or the run
        // ends. After strike 6 `next` ignores the long wait it is given.
        if (run->strikes % kStrikesASide == 0) {
            fade(0, kStrikeFadeMs, kStrikeFadeWaitMs, [weak = std::weak_ptr<Run>(run)] {
                if (auto r = weak.lock(); r && r->next) r->next(kStrikeLongWait);
            });
        } else {
            run->next(kStrikeShortWait);
        }
    };
    strike(false, o.delay);
}

void Animations::sleepEffect(SleepOptions o) {
    const auto parent = o.parent ? o.parent : root();
    const double startX = o.startX.value_or(parent->x), startY = o.startY.value_or(parent->y);
    // Drawn once for the run, so all its bubbles lean the same way by the same 10 to 40 degrees.
    const double tilt = (random(0, 1) == 0 ? 1 : -1) * random(10, 40);
    struct Run {
        int count = 0;
        std::function<void(bool first)> bubble;
    };
    auto run = std::make_shared<Run>();
    std::weak_ptr<Run> weak = run;
    run->bubble = [this, weak, parent, o, startX, startY, tilt](bool first) {
        auto r = weak.lock();
        if (!r || !parent) return;
        ObjectRef bubble = packPicture("other", "sleep", parent);
        bubble->x = startX, bubble->y = startY;
        auto end = [r, bubble, o](bool stop) {
            // Counting comes before the test, so a loop of 3 gives three bubbles, and a loop of 0
            // still gives one.
            ++r->count;
            bubble.remove();
            // An early stop skips the remaining bubbles but still reaches the listener below.
            if (!stop && r->count < o.loop) return r->bubble(false);
            r->count = 0;
            r->bubble = nullptr;
            if (o.listener) o.listener();
        };
        std::vector<Tween> legs(3);
        // Only the first bubble waits for the delay; later ones follow on at once.
        legs[0] = timed(kBubbleGrowMs, {}, first ? o.delay : 0);
        legs[0].xScale = legs[0].yScale = o.scale;
        legs[0].alpha = 1;
        legs[1] = timed(kBubbleRiseMs);
        // The rise covers 0.67 of the whole path (20.1 of 30, 33.5 of 50) in 800 of its 1200 ms,
        // so the bubble keeps nearly the same speed into the last leg.
        legs[1].rotation = 0.67 * tilt, legs[1].x = startX + 20.1, legs[1].y = startY - 33.5;
        legs[2] = timed(kBubbleFadeMs);
        legs[2].alpha = kBubbleDimAlpha, legs[2].rotation = tilt, legs[2].x = startX + 30, legs[2].y = startY - 50;
        auto leg = std::make_shared<std::function<void(std::size_t)>>();
        *leg = [this, legs, bubble, end, chk = o.chkIsShowFunc, tag = o.tag,
                weakLeg = std::weak_ptr<std::function<void(std::size_t)>>(leg)](std::size_t i) {
            Tween t = legs[i];
            t.tag = tag;
            t.onComplete = [=] {
                // Asked after every leg, so a bubble finishes its current leg before a refusal
                // ends the run. Without a check function nothing stops it early.
                if (chk && !chk()) return end(true);
                if (i + 1 == legs.size()) return end(false);
                // The function refers to itself weakly, since a strong reference would keep it
                // alive for ever; once the bubble has gone, no further leg starts.
                if (auto l = weakLeg.lock()) (*l)(i + 1);
            };
            to(bubble, std::move(t));
        };
        bubble->xScale = bubble->yScale = kBubbleStartScale;
        bubble->alpha = kBubbleDimAlpha;
        bubble->state<std::shared_ptr<std::function<void(std::size_t)>>>() = leg;  // lives as long as the bubble
        (*leg)(0);
    };
    // The run lives as long as its bubbles: each bubble holds its next leg, which holds the run.
    run->bubble(true);
}

void Animations::shadowStampEffect(ShadowStampOptions o) {
    if (!o.target) return;
    const ObjectRef shadow = o.targetShadow;
    if (shadow) shadow->isVisible = false;
    // Wraps the caller's middle listener, so that `apply8` sets off the shadow first and the
    // listener after it. Without a shadow the listener is still called.
    auto impact = [this, shadow, tag = o.tag, spread = o.shadowScaleNum, mid = o.midListener] {
        if (shadow) {
            shadow->isVisible = true;
            Tween t;  // the default transition time
            t.xScale = t.yScale = spread;
            t.alpha = 0;
            t.tag = tag;
            to(shadow, std::move(t));
        }
        if (mid) mid();
    };
    apply8({.target = o.target,
            .parent = o.parent,
            .delay = o.delay,
            .tag = o.tag,
            .scaleNum = o.scaleNum,
            .midListener = std::move(impact),
            .listener = o.listener});
}

}  // namespace ost::toolkit
