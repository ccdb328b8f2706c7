// Effects that make an object appear, vanish or turn over: the popup grow-in and shrink-out, fades, pops, slides,
// blinks and flips.

#include "platform/display/shapes.hpp"
#include "toolkit/effects/animations.hpp"

namespace ost::toolkit {

using platform::Tween;

namespace {

constexpr double kHiddenPopupScale = 0.1;  // a hidden popup stays a tenth of its size until its caller removes it
constexpr double kBlockerAlpha = 0.01;     // practically invisible, but still hit
constexpr Color kBlockerColor = Color::rgb255(0, 0, 0);
constexpr double kFloatRise = 100;
constexpr double kBlinkFadeMs = 1000, kBlinkPauseMs = 1000, kBlinkGrowMs = 200, kBlinkSettleMs = 50;
constexpr double kTurnMs = 100;
constexpr int kTurnSound = 12;

// Only the two scales and the time are set here, so callers add alpha, easing, delay or a tag to
// the returned tween before starting it.
Tween scaled(double s, double time) {
    Tween t;
    t.xScale = s;
    t.yScale = s;
    t.time = time;
    return t;
}

// Binds the target to the listener so that the result fits a tween's argument-free `onComplete`.
// An empty listener gives an empty function, because a wrapper would test as set and then call
// nothing valid.
std::function<void()> passTarget(const TargetListener& listener, const ObjectRef& target) {
    if (!listener) return {};
    return [listener, target] { listener(target); };
}

}  // namespace

ObjectRef Animations::addTouchBlocker() { return addTouchBlocker(root()); }

ObjectRef Animations::addTouchBlocker(const platform::Ref<platform::Group>& parent) {
    const Size screen = stage().contentSize();
    auto blocker = platform::create<platform::Rectangle>(parent, screen.width, screen.height);
    // Half the screen size is the screen's centre as long as the parent itself is neither shifted
    // nor scaled.
    blocker->x = screen.width / 2;
    blocker->y = screen.height / 2;
    blocker->setFillColor(kBlockerColor);
    blocker->alpha = kBlockerAlpha;
    blocker->name = "touchBlocker";
    // Touches and taps are separate events, so each needs its own handler; returning true marks
    // the event as handled, which keeps it from the objects underneath.
    blocker->addTouch([](const platform::TouchEvent&) { return true; });
    blocker->addTap([](const platform::TapEvent&) { return true; });
    return blocker;
}

void Animations::applyShowPopup(ShowPopupOptions o) {
    auto& t = *o.target;
    // The target must be set, as it is dereferenced at once. It always grows to scale 1, so any
    // other scale it had before the call is lost.
    t.xScale = t.yScale = 0.01;
    Tween grow = scaled(1, o.time);
    grow.easing = o.easing;
    grow.onComplete = passTarget(o.listener, o.target);
    to(o.target, std::move(grow));
}

void Animations::applyHidePopup(HidePopupOptions o) {
    ObjectRef blocker;
    if (o.target) {
        blocker = addTouchBlocker();
        // If the popup is removed before the shrink has finished, this takes the blocker down with
        // it; otherwise the screen could stay blocked.
        o.target->onFinalize([blocker] { blocker.remove(); });
    }
    Tween shrink = scaled(kHiddenPopupScale, o.time);
    shrink.delay = o.delay;
    shrink.easing = o.easing;
    shrink.onComplete = [blocker, done = std::move(o.finishListener)] {
        // The blocker goes first, so the screen already takes input again when the finish listener
        // runs.
        blocker.remove();
        if (done) done();
    };
    to(o.target, std::move(shrink));
}

void Animations::fadeEffect(FadeOptions o) {
    // The starting alpha is set now, not after the delay: a fade-in with a delay of 500 leaves the
    // target invisible for those 500 ms.
    o.target->alpha = o.isFadeOut ? 1 : 0;
    Tween fade;
    fade.alpha = o.isFadeOut ? 0 : 1;
    fade.time = o.time;
    fade.delay = o.delay;
    fade.tag = o.tag;
    // `onComplete` has to be built before `to` returns the handle it needs, so both share a cell
    // that is filled in afterwards. The paired effects below use the same arrangement.
    auto handle = std::make_shared<platform::TransitionHandle>();
    fade.onComplete = [this, handle, done = std::move(o.listener)] {
        scheduler().cancel(*handle);
        if (done) done();
    };
    *handle = to(o.target, std::move(fade));
}

void Animations::applyCatchPrisoner(CatchPrisonerOptions o) {
    o.target->alpha = 0.01;
    if (!o.target) return;
    Tween drop;
    drop.y = screenCentre().y;
    drop.alpha = 1;
    drop.time = o.time;
    drop.onComplete = passTarget(o.listener, o.target);
    to(o.target, std::move(drop));
}

// `from` runs backwards: the target pops up from a tenth of its size and alpha 0 to the values it
// has now. After `delay` it drifts away and fades out, and it stays in the display at alpha 0.
void Animations::apply23(PopFloatOptions o) {
    Tween pop = scaled(0.1, o.time1);
    pop.alpha = 0;
    pop.easing = platform::ease::inCubic;
    pop.tag = o.tag;
    auto first = std::make_shared<platform::TransitionHandle>();
    pop.onComplete = [this, o, first] {
        Tween away;
        away.alpha = 0;
        // The height is read when the pop ends, so the drift starts from wherever the target is by
        // then: from y 300 it ends at 200.
        away.y = o.target->y - kFloatRise;
        away.time = o.time2;
        away.delay = o.delay;
        away.tag = o.tag;
        auto second = std::make_shared<platform::TransitionHandle>();
        away.onComplete = [this, first, second, done = o.listener] {
            scheduler().cancel(*first);
            scheduler().cancel(*second);
            if (done) done();
        };
        *second = to(o.target, std::move(away));
    };
    *first = from(o.target, std::move(pop));
}

// Fades in while sliding by the offset, then waits `delay` and fades out in place. The target is
// not moved back: x 100 with an offset of 30 ends at 130, and a second run would end at 160.
void Animations::apply26(SlideFadeOptions o) {
    auto& t = *o.target;
    t.alpha = 0;
    Tween slide = scaled(o.scale, o.time1);
    slide.x = t.x + o.offsetX;
    slide.y = t.y + o.offsetY;
    slide.alpha = 1;
    slide.tag = o.tag;
    auto first = std::make_shared<platform::TransitionHandle>();
    slide.onComplete = [this, o, first] {
        Tween fade;
        fade.alpha = 0;
        fade.time = o.time2;
        fade.delay = o.delay;
        fade.tag = o.tag;
        auto second = std::make_shared<platform::TransitionHandle>();
        fade.onComplete = [this, first, second, done = o.listener] {
            scheduler().cancel(*first);
            scheduler().cancel(*second);
            if (done) done();
        };
        *second = to(o.target, std::move(fade));
    };
    *first = to(o.target, std::move(slide));
}

void Animations::apply27(ObjectRef target) { apply27Step(target, 1); }

// One step of the blink; each starts the next on completion, and the last goes back to the first.
void Animations::apply27Step(const ObjectRef& target, int step) {
    // The blink has no end of its own; it stops when the reference is empty at the start of a
    // step.
    if (!target) return;
    auto& t = *target;
    Tween tween;
    // One round is a fade-out (1000 ms), a pause unseen (1000), a pop from a tenth of the size to
    // 1.2 (200), a settling to 1 (50) and a pause in full view (1000), 3250 ms in all.
    switch (step) {
        case 1:
            t.alpha = 1;
            t.xScale = t.yScale = 1;
            tween.alpha = 0;
            tween.time = kBlinkFadeMs;
            break;
        // A tween with nothing but a time changes no property and serves as a timer.
        case 2:
        case 5:
            tween.time = kBlinkPauseMs;
            break;
        case 3:
            t.xScale = t.yScale = 0.1;
            t.alpha = 1;
            tween = scaled(1.2, kBlinkGrowMs);
            break;
        default:
            tween = scaled(1, kBlinkSettleMs);
            break;
    }
    tween.onComplete = [this, target, next = step == 5 ? 1 : step + 1] { apply27Step(target, next); };
    to(target, std::move(tween));
}

void Animations::flashFloatEffect(FlashFloatOptions o) {
    // The time is split evenly: 600 gives 300 ms up to `maxScale` and 300 ms down to `minScale`,
    // which is where the target stays.
    Tween swell = scaled(o.maxScale, o.time / 2);
    swell.onComplete = [this, o] {
        Tween settle = scaled(o.minScale, o.time / 2);
        settle.onComplete = passTarget(o.finishlistener, o.target);
        to(o.target, std::move(settle));
    };
    to(o.target, std::move(swell));
}

// Turns the target by narrowing it to a sliver and widening it again, each leg taking half of
// `time`; `delay` holds back the first leg only. The widening goes to 1, whatever the horizontal
// scale was at the start.
void Animations::overturnEffect(OverturnOptions o) {
    Tween narrow;
    narrow.xScale = -0.01;
    narrow.time = o.time / 2;
    narrow.delay = o.delay;
    narrow.tag = o.tag;
    auto first = std::make_shared<platform::TransitionHandle>();
    narrow.onComplete = [this, o, first] {
        // At this point the target is almost a line, so a listener can swap its picture or
        // visibility unnoticed before it widens.
        if (o.listener) o.listener();
        Tween widen;
        widen.xScale = 1;
        widen.time = o.time / 2;
        widen.tag = o.tag;
        auto second = std::make_shared<platform::TransitionHandle>();
        widen.onComplete = [this, o, first, second] {
            o.target->xScale = 1;
            scheduler().cancel(*first);
            scheduler().cancel(*second);
            if (o.finishlistener) o.finishlistener();
        };
        *second = to(o.target, std::move(widen));
    };
    *first = to(o.target, std::move(narrow));
}

// Mirrors the target and turns it back, 100 ms each way. The listener and the sound come before
// the hiding, so a listener that shows the target is overruled. Any `soundFlag` other than 1 is
// silent.
void Animations::rotate_animation(ObjectRef target, std::function<void()> listener, int soundFlag) {
    Tween away;
    away.xScale = -1;
    away.time = kTurnMs;
    away.onComplete = [this, target, listener = std::move(listener), soundFlag] {
        Tween back;
        back.xScale = 1;
        back.time = kTurnMs;
        back.onComplete = [this, target, listener, soundFlag] {
            if (listener) listener();
            if (soundFlag == 1) play("button", std::to_string(kTurnSound));
            target->isVisible = false;
        };
        to(target, std::move(back));
    };
    to(target, std::move(away));
}

}  // namespace ost::toolkit
