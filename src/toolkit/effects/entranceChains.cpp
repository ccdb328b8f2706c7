// The fixed chains that bring an object in, take it out, float a notice away or make it breathe.

#include "toolkit/effects/animations.hpp"
#include "toolkit/effects/chain.hpp"

namespace ost::toolkit {

using platform::Tween;

namespace {

// Builds the ready-made effects as lists of stages and hands them to the chain runner. A typical
// effect checks its target, notes the resting place, puts the object in its starting state at
// once, and then passes on stages that lead to fixed values or to offsets from where the object
// stands. The small helpers make these stages; their tweens are built only when each stage starts.
// The item flights at the end work differently: they launch one another by timer and use a single
// transition each.
constexpr double kSettleMs = 150, kLegMs = 100;

// A stage of `time` ms (after `wait`) to the values that `set` writes into the tween.
template <class F>
ChainStage leg(double time, F set, double wait = 0, platform::Easing easing = {}) {
    // Captured by value, since the stage runs long after the effect's call has returned.
    return chainStage([time, set, wait, easing] {
        Tween t = timed(time, easing, wait);
        set(t);
        return t;
    });
}

ChainStage toY(double y, double time, double wait = 0, platform::Easing easing = {}) {
    return leg(
        time, [y](Tween& t) { t.y = y; }, wait, std::move(easing));
}

ChainStage toXAlpha(double x, double alpha, double time, double wait = 0) {
    return leg(
        time, [x, alpha](Tween& t) { t.x = x, t.alpha = alpha; }, wait);
}

ChainStage toScale(double s, double time, double wait = 0, platform::Easing easing = {}) {
    return leg(
        time, [s](Tween& t) { t.xScale = t.yScale = s; }, wait, std::move(easing));
}

// Multiplies the present scale, whereas the stages set absolute ones: an object at scale 2 shrunk
// by 0.1 starts at 0.2 and still ends where its last stage says.
void scaleBy(const ObjectRef& t, double factor) {
    t->xScale *= factor;
    t->yScale *= factor;
}

void centre(const ObjectRef& t) { t->anchorX = t->anchorY = 0.5; }

}  // namespace

// ---- Entrances

void Animations::apply2(DropInOptions o) {
    if (!o.target) return;
    // Read before the object is moved, as the later stages swing around it. With a home of 300 and
    // the defaults, y goes from -600 to 320, 290, 302, 298 and 300.
    const double home = o.target->y;
    o.target->alpha = 1;
    o.target->y = o.yFrom;
    chain(o.target,
          {toY(home + o.yOver, o.time, o.delay), toY(home - 10, kSettleMs), toY(home + 2, kLegMs),
           toY(home - 2, kLegMs), toY(home, kLegMs)},
          {.listener = o.listener});
}

void Animations::apply3(PopInOptions o) {
    if (!o.target) return;
    o.target->isVisible = true;
    // The scale the object had is lost here: it always ends at 1.
    scaleBy(o.target, 0);
    chain(o.target, {toScale(1.1, 200, o.delay, platform::ease::inQuad), toScale(1, o.time)},
          {.tag = o.tag, .listener = o.listener});
}

// A brief flash rather than a lasting entrance: the object pops up to 1.1, dips to 0.9, waits 200
// ms, then returns to scale 1 while fading out, and stays at alpha 0.
void Animations::apply14(TargetOptions o) {
    if (!o.target) return;
    o.target->alpha = 1;
    scaleBy(o.target, 0);
    centre(o.target);
    chain(o.target,
          {toScale(1.1, 300, 0, platform::ease::inQuad), toScale(0.9, kLegMs),
           leg(
               kLegMs, [](Tween& t) { t.xScale = t.yScale = 1, t.alpha = 0; }, 200)},
          {.listener = o.listener});
}

void Animations::apply15(WobbleOptions o) {
    if (!o.target) return;
    centre(o.target);
    const double home = o.target->x;
    // Starts one object width to the right of home. Alpha is not set here, so the first stage
    // fades from whatever the caller left towards 0.2.
    o.target->x = home + o.target->width();
    chain(o.target,
          {toXAlpha(home + 20, 0.2, o.time, o.delay), toXAlpha(home - 10, 0.4, kSettleMs),
           toXAlpha(home + 2, 0.6, kLegMs), toXAlpha(home - 2, 0.8, kLegMs), toXAlpha(home, 1, kLegMs)},
          {.listener = o.listener});
}

void Animations::apply20(FlyInOptions o) {
    if (!o.target) return;
    const Vec2 home{o.target->x, o.target->y};
    o.target->alpha = 1;
    scaleBy(o.target, 0.1);
    o.target->x = o.birthX, o.target->y = o.birthY;
    // The first stage has already brought x home, so these swings touch only y and scale, each
    // smaller than the last.
    const auto settle = [](double y, double s, double time) {
        return leg(time, [y, s](Tween& t) { t.y = y, t.xScale = t.yScale = s; });
    };
    chain(o.target,
          {leg(
               o.time, [home](Tween& t) { t.x = home.x, t.y = home.y + 20, t.xScale = t.yScale = 1.1; }, o.delay),
           settle(home.y - 10, 0.9, kSettleMs), settle(home.y + 2, 1.05, kLegMs), settle(home.y - 2, 0.95, kLegMs),
           settle(home.y, 1, kLegMs)},
          {.listener = o.listener});
}

void Animations::apply21(SlideInOptions o) {
    if (!o.target) return;
    const double home = o.target->x;
    if (o.birthX) {
        o.target->x = *o.birthX;
    } else {
        // Only -1 means from the left, just outside the edge by the object's own width; any other
        // value means from the right. A given `birthX` overrides both.
        o.target->x = o.xSimbol == -1 ? -o.target->width() : screenWidth() + o.target->width();
    }
    chain(o.target,
          {leg(
              o.time, [home](Tween& t) { t.x = home; }, o.delay, o.transition)},
          {.tag = o.tag, .listener = o.listener});
}

void Animations::tipMove(TipMoveOptions o) {
    static constexpr const char* kTag = "fightEffect";
    if (o.effectGroup) {
        const double homeX = o.effectGroup->x;
        const double y = o.y.value_or(o.effectGroup->y);
        // Giving a y makes the banner shrink and fade into that point; without one it keeps its
        // height, scale and alpha while sliding to `x`.
        const bool shrink = o.y.has_value();
        o.effectGroup->x = screenWidth() + 150;
        chain(o.effectGroup,
              {leg(
                   400, [homeX](Tween& t) { t.x = homeX; }, o.delay, platform::ease::outBack),
               leg(
                   600,
                   [x = o.x, y, shrink](Tween& t) {
                       t.x = x, t.y = y;
                       t.xScale = t.yScale = shrink ? 0.01 : 1;
                       t.alpha = shrink ? 0.001 : 1;
                   },
                   1200, platform::ease::inQuart)},
              {.tag = kTag, .listener = o.listener});
    }
    // Runs beside the banner and does not follow `o.delay`: it fades in from about 1500 to 1700 ms
    // after the call and out from about 2900 to 3100. The shared tag lets both be cancelled
    // together.
    if (o.starGroup) {
        chain(o.starGroup,
              {leg(
                   200, [](Tween& t) { t.alpha = 1; }, 1500),
               leg(
                   200, [](Tween& t) { t.alpha = 0; }, 1200)},
              {.tag = kTag});
    }
}

// ---- Exits

void Animations::apply4(BounceDropOptions o) {
    if (!o.target) return;
    centre(o.target);
    const double home = o.target->y;
    chain(
        o.target,
        {toY(home + 20, kSettleMs), toY(home - 30, kSettleMs), toY(screenWidth() + 50, 250, 0, platform::ease::inExpo)},
        {.listener = o.listener, .listenerDelay = o.listenerDelay});
}

// Swings like `apply15` but with alpha falling from 0.8 to 0. It ends at home, so the object is
// invisible yet back in its place for the next showing.
void Animations::apply16(WobbleOptions o) {
    if (!o.target) return;
    centre(o.target);
    const double home = o.target->x;
    chain(o.target,
          {toXAlpha(home + 20, 0.8, o.time, o.delay), toXAlpha(home - 10, 0.6, kSettleMs),
           toXAlpha(home + 2, 0.4, kLegMs), toXAlpha(home - 2, 0.2, kLegMs), toXAlpha(home, 0, kLegMs)},
          {.listener = o.listener});
}

// Slides in to `stopX` in 300 ms while becoming opaque, rests there for `o.delay`, then speeds off
// to `exitX` while fading out. The target is left at `exitX` with alpha 0.
void Animations::crossScreen(const CrossOptions& o, double startX, double stopX, double exitX) {
    if (!o.target) return;
    o.target->x = startX;
    chain(o.target,
          {toXAlpha(stopX, 1, 300),
           leg(
               300, [exitX](Tween& t) { t.x = exitX, t.alpha = 0; }, o.delay, platform::ease::inExpo)},
          {.listener = o.listener});
}

// On a screen 750 wide this goes from -375 to 375 and leaves at 750; the variants below change the
// resting place.
void Animations::apply5(CrossOptions o) { crossScreen(o, -0.5 * screenWidth(), 0.5 * screenWidth(), screenWidth()); }
void Animations::apply5_1(CrossOptions o) { crossScreen(o, -0.5 * screenWidth(), 0.28 * screenWidth(), screenWidth()); }
// The one variant that travels from right to left.
void Animations::apply5_2(CrossOptions o) { crossScreen(o, screenWidth(), 0.35 * screenWidth(), 0); }
void Animations::apply5_3(CrossOptions o) { crossScreen(o, -0.5 * screenWidth(), 0.04 * screenWidth(), screenWidth()); }

// ---- Floating notices

void Animations::apply6(FloatAwayOptions o) {
    if (!o.target) return;
    auto& marks = o.target->state<EffectMarks>();
    // Kept from the first call only: a call made in mid-flight would otherwise take the raised y
    // as the resting place, and the object would drift a little each time.
    if (!marks.oldy) marks.oldy = o.target->y;
    o.target->alpha = 0;
    const auto t = o.target;
    chain(t,
          {chainStage([t, o] {
               Tween tw = timed(o.time1);
               // Relative to the y at the stage's start. From 500 with the defaults, y goes to
               // 450, then 430, and the end step puts it back to 500; an `isDown` of -1 turns both
               // moves round.
               tw.y = t->y - 50 * o.isDown;
               tw.alpha = 1;
               return tw;
           }),
           chainStage([t, o] {
               Tween tw = timed(o.time2, {}, o.delay);
               tw.y = t->y - o.hide_offsetY * o.isDown;
               tw.alpha = 0;
               return tw;
           })},
          {.before = [t] { t->y = *t->state<EffectMarks>().oldy; }, .listener = o.listener});
}

void Animations::apply7(TargetOptions o) {
    if (!o.target) return;
    auto& marks = o.target->state<EffectMarks>();
    // The same mark as in `apply6`, so an object that uses both effects returns to one y.
    if (!marks.oldy) marks.oldy = o.target->y;
    const auto t = o.target;
    chain(t, {leg(100, [](Tween& tw) { tw.xScale = tw.yScale = 1.5, tw.alpha = 1; }), toScale(1, 100), chainStage([t] {
                  // The 3000 ms wait is the reading time; only then does the notice move by 20 and
                  // fade.
                  Tween tw = timed(500, {}, 3000);
                  tw.y = t->y - 20;
                  tw.alpha = 0;
                  return tw;
              })},
          {.before = [t] { t->y = *t->state<EffectMarks>().oldy; }, .listener = o.listener});
}

// Nothing puts y back afterwards, so a second call carries on from where the first one ended.
void Animations::apply12(RiseOptions o) {
    if (!o.target) return;
    o.target->alpha = 1;
    const auto t = o.target;
    chain(t, {chainStage([t, o] {
              Tween tw = timed(8000);
              tw.y = t->y - o.moveY;
              return tw;
          })},
          {.listener = o.listener});
}

void Animations::apply13(GrowRiseOptions o) {
    if (!o.target) return;
    o.target->alpha = 1;
    scaleBy(o.target, o.defxScale);
    const auto t = o.target;
    chain(t, {chainStage([t, o] {
              Tween tw = timed(o.time, {}, o.delay);
              tw.y = t->y - o.moveY;
              tw.xScale = tw.yScale = 1;
              return tw;
          })},
          {.before = [t] { t->alpha = 0; }, .listener = o.listener});
}

// Leaves the object at half scale and alpha 0.01, so a caller that shows it again has to reset
// both.
void Animations::apply10(SwellOptions o) {
    if (!o.target) return;
    centre(o.target);
    chain(o.target,
          {toScale(o.scale, o.time1, 0, platform::ease::inQuint),
           leg(
               o.time2, [](Tween& t) { t.xScale = t.yScale = 0.5, t.alpha = 0.01; }, o.delay, platform::ease::inQuint)},
          {.listener = o.listener});
}

void Animations::apply11(TargetOptions o) {
    auto group = o.target.as<platform::Group>();
    // Both children are used below, so a target that is not a group, or has fewer than two, is
    // left alone without calling the listener.
    if (!group || group->numChildren() < 2) return;
    const ObjectRef glow(group->child(1)->shared_from_this()), pulse(group->child(2)->shared_from_this());
    scaleBy(pulse, 0.3);
    group->alpha = 1;
    const Vec2 at{group->x, group->y};  // the group's place in its parent, applied to the child inside it
    auto grow = toScale(0.5, 500, 0, platform::ease::inExpo);
    // The stage moves the child, but the chain still watches the group: if the group is gone when
    // a stage is due, the chain stops.
    grow.on = pulse;
    auto burst = leg(300, [at](Tween& t) { t.x = at.x + 5, t.y = at.y + 5, t.xScale = t.yScale = 1, t.alpha = 1; });
    // Set when the burst starts, not now, so the glow stays as it is during the 500 ms growth.
    burst.before = [glow] { glow->alpha = 1; };
    burst.on = pulse;
    auto fade = leg(500, [at](Tween& t) { t.x = at.x - 5, t.y = at.y - 5, t.alpha = 0; });
    fade.on = pulse;
    chain(o.target, {grow, burst, fade}, {.before = [glow] { glow->alpha = 0; }, .listener = o.listener});
}

// ---- Breathing

void Animations::apply17(FadeLoopOptions o) {
    if (!o.target) return;
    const auto half = [o](double alpha, std::optional<double> yScale) {
        // An absent y scale stays absent in the tween, so without `tYScale` only alpha is
        // animated.
        return leg(o.time, [alpha, yScale](Tween& t) { t.alpha = alpha, t.yScale = yScale; });
    };
    std::optional<double> first, second;
    if (o.tYScale) first = o.tYScale->first, second = o.tYScale->second;
    // One cycle is a fade to `endAlpha` and back to 1. An endless run never reaches its end step,
    // so the listener is left out for it.
    repeatCycle(o.target, {half(o.endAlpha, first), half(1, second)}, o.isLoop ? -1 : 0, 0,
                {.tag = o.tag, .listener = o.isLoop ? Listener{} : o.listener});
}

void Animations::suspendEffect(SuspendOptions o) {
    if (!o.target) return;
    // Four equal stages make one breath: with 2000 ms, 500 each for scales 1.1, 1, 0.9 and 1. The
    // delay comes on top, and the effect does not repeat by itself.
    const double quarter = o.time / 4;
    const auto breath = [quarter](double s, double alpha, double wait = 0) {
        return leg(
            quarter, [s, alpha](Tween& t) { t.xScale = t.yScale = s, t.alpha = alpha; }, wait);
    };
    chain(o.target, {breath(o.maxScale, 1, o.delay), breath(1, 0.9), breath(o.minScale, 0.5), breath(1, 0.9)},
          {.tag = o.tag, .listener = o.listener});
}

// ---- Sequenced flights

void Animations::showAnimation(ShowAnimationOptions o) {
    if (o.itemlist.empty()) return;
    // The parent is settled once: a parent removed later ends the flights still to come, rather than moving them.
    if (!o.parent) o.parent = root();
    showAnimationItem(o, o.index);
}

void Animations::showAnimationItem(const ShowAnimationOptions& o, int index) {
    // Places count from 1, so a starting `index` of 3 skips the first two items, and one outside
    // the list shows nothing.
    if (index < 1 || index > int(o.itemlist.size())) return;
    // Four to a row: item 9 starts the third row (the row is counted from the item's place, not by fives).
    const int column = (index - 1) % 4, row = (index - 1) / 4;
    storeFlight({.item = o.itemlist[std::size_t(index - 1)],
                 .start = {o.startX + o.intervalX * column, o.startY + o.intervalY * row},
                 .end = {o.endX, o.endY.value_or(screenHeight())},
                 .parent = o.parent,
                 .time = o.time,
                 .scale = o.scale});
    // The next item sets off 300 ms after this one starts, not when it lands, so with the default
    // 500 ms flights overlap. The options are copied into the timer because the reference may not
    // outlive this call.
    if (index < int(o.itemlist.size()))
        timer(300, [this, o, index] { showAnimationItem(o, index + 1); }, {.owner = o.parent->owner()});
}

// The plain flight used when the game lends no reward flight of its own: the item's picture goes straight there.
void Animations::storeFlight(const StoreFlight& f) {
    // A flight lent by the game takes over completely, including the removal of whatever it draws.
    if (services_.storeEffect) return services_.storeEffect(f);
    if (!services_.itemImage || !f.parent) return;
    const ObjectRef icon = services_.itemImage(f.item);
    auto obj = icon.lock();
    // Holding `obj` keeps the picture alive until the parent has taken it in.
    if (!obj) return;
    f.parent->insert(f.childNum, obj);
    icon->x = f.start.x, icon->y = f.start.y;
    icon->xScale = f.scale.x, icon->yScale = f.scale.y;
    Tween fly = timed(f.time);
    fly.x = f.end.x, fly.y = f.end.y;
    // The icon was made for this flight alone, so it is removed on arrival.
    fly.onComplete = [icon] { icon.remove(); };
    to(icon, std::move(fly));
}

}  // namespace ost::toolkit
