// One-shot motions: a card turned over, two cards flipped together, a rain of petals, a group of pieces gathered and
// sent back, and a jolt in three steps.

#include <array>
#include <memory>

#include "platform/display/image.hpp"
#include "platform/display/snapshot.hpp"
#include "platform/display/stage.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/effects/chain.hpp"

namespace ost::toolkit {

using platform::Tween;

namespace {

constexpr double kTurnStartMs = 1;
constexpr const char* kPetalPicture = "assets/unpack/icon/props/icon/90001.png";
constexpr double kPetalShowMs = 1200, kPetalHideMs = 1250, kPetalSink = 200, kRainBlockMs = 1500;
constexpr double kGatherMs = 500;
// Counted from 1, so the gathering point is index 4 and a group needs at least five members.
constexpr std::size_t kGatherPoint = 5;  // the member the others gather on, counted from 1

// The offsets are from the screen's centre; the delay holds back the first sinking leg.
struct Petal {
    double dx, dy, delay;
};
constexpr std::array<Petal, 11> kPetals{{{0, -400, 300},
                                         {190, -500, 300},
                                         {-200, -520, 300},
                                         {-150, -200, 600},
                                         {90, -10, 600},
                                         {150, -200, 600},
                                         {-240, -300, 600},
                                         {270, -120, 600},
                                         {-80, 90, 600},
                                         {-240, 0, 600},
                                         {220, 120, 600}}};

// The corner offsets of a picture narrowed to its centre line and leaning by `lean`: top-left, top-right,
// bottom-right, bottom-left.
std::array<std::optional<Vec2>, 4> narrowed(double width, double lean) {
    // For a width of 200 and a lean of 20, the left corners move 100 to the right and the right
    // corners 100 to the left, so the sides meet on the centre line. The left edge grows by 20 at
    // each end and the right edge shrinks by 20, which looks like a card turning in depth.
    const double h = width / 2;
    return {Vec2{h, -lean}, Vec2{-h, lean}, Vec2{-h, -lean}, Vec2{h, lean}};
}

// A picture of `target` in the target's parent, where the target shows.
platform::Ref<platform::Snapshot> snapshotOf(const ObjectRef& target) {
    auto* parent = target->parent();
    auto shot = parent ? platform::create<platform::Snapshot>(*parent, *target)
                       : platform::create<platform::Snapshot>(target->stage(), *target);
    const Rect& area = shot->area();
    // The centre of the pictured area is converted into the parent's coordinates, because the
    // target's own x and y need not be its centre. They serve only when there is no parent or the
    // area is empty.
    const Vec2 at = parent && !area.empty() ? parent->contentToLocal(area.center()) : Vec2{target->x, target->y};
    shot->x = at.x, shot->y = at.y;
    return shot;
}

// The position is read inside the stage's function, not when the list of stages is written, so a
// move can build on the one before it.
ChainStage moveBy(double dx, double dy, double time, double delay, const ObjectRef& target) {
    return chainStage([=] {
        Tween t = timed(time, {}, delay);
        t.x = target->x + dx, t.y = target->y + dy;
        return t;
    });
}

}  // namespace

void FlowerRain::clean() {
    if (!scheduler_) return removeSelf();
    // The petals' transitions and the timer are cancelled while the group still has its children.
    // Cleaning before the timer has fired also means that the ready callback is not called.
    for (const auto& child : children()) scheduler_->cancelTransitionsOf(*child);
    scheduler_->cancel(timer_);
    removeSelf();
}

// The cards themselves do not bend: snapshots take their place, the first folding to its centre
// line and the second opening from there, while the real targets wait at alpha 0. Each half takes
// `time`.
void Animations::turnOverEffect(TurnOverOptions o) {
    if (!o.target1) return;
    timer(kTurnStartMs,
          [this, o] {
              // Checked again because the target may have been removed while the timer was
              // waiting.
              if (!o.target1) return;
              // Both pictures are taken before the targets are set to alpha 0 below; taken later,
              // they would show hidden cards.
              const auto after = o.target2 ? snapshotOf(o.target2) : platform::Ref<platform::Snapshot>{};
              const auto before = snapshotOf(o.target1);
              o.target1->alpha = 0;
              if (o.target2) o.target2->alpha = 0;
              if (after) after->alpha = 0;
              Tween away = timed(o.time);
              away.corners = narrowed(before->width(), o.deltaY);
              away.tag = o.tag;
              away.onComplete = [this, o, before, after] {
                  before.remove();
                  // With no second card, or one removed meanwhile, the turn ends at its midpoint.
                  // The end listener belongs to the second half.
                  if (!o.target2 || !after) return after.remove();
                  after->alpha = 1;
                  // The opposite lean makes the second picture open as a continuation of the turn.
                  // Its corners are set outright here and then move to zero offsets, which is the
                  // undistorted picture.
                  const auto start = narrowed(after->width(), -o.deltaY);
                  for (std::size_t i = 0; i < 4; ++i) after->corners[i] = *start[i];
                  Tween back = timed(o.time);
                  back.corners.fill(Vec2{0, 0});
                  back.tag = o.tag;
                  back.onComplete = [o, after] {
                      after.remove();
                      if (!o.target2) return;
                      o.target2->alpha = 1;
                      if (o.endListener) o.endListener();
                  };
                  to(after, std::move(back));
              };
              to(before, std::move(away));
          },
          {.count = 1, .owner = o.target1->owner()});
}

// Runs two flips side by side with the same time and delay, so their midpoints coincide: there the
// top card is hidden and the bottom one shown. The bottom card goes through its first half unseen.
// A time or delay left out keeps the default of `OverturnOptions`.
void Animations::overturnEffect_Two(TwoCardOptions o) {
    if (!o.top_target || !o.bottom_target) return;
    o.bottom_target->isVisible = false;
    OverturnOptions flip;
    if (o.time) flip.time = *o.time;
    if (o.delay) flip.delay = *o.delay;
    OverturnOptions top = flip, bottom = flip;
    top.target = o.top_target;
    top.listener = [t = o.top_target, mid = o.midlistener1] {
        t->isVisible = false;
        if (mid) mid();
    };
    top.finishlistener = o.finishlistener1;
    bottom.target = o.bottom_target;
    bottom.listener = [t = o.bottom_target, mid = o.midlistener2] {
        t->isVisible = true;
        if (mid) mid();
    };
    bottom.finishlistener = o.finishlistener2;
    overturnEffect(std::move(top));
    overturnEffect(std::move(bottom));
}

platform::Ref<FlowerRain> Animations::flowerRain(std::function<void(const platform::Ref<FlowerRain>&)> onReady) {
    auto group = platform::create<FlowerRain>(stage(), scheduler());
    const platform::Ref<platform::Group> petals = group;
    // Added before the petals, so it lies beneath them, and inside the group, so it goes when the
    // group goes.
    const ObjectRef blocker = addTouchBlocker(petals);
    const Vec2 centre = screenCentre();
    for (const Petal& p : kPetals) {
        ObjectRef petal = platform::create<platform::Image>(petals, kPetalPicture);
        petal->x = centre.x + p.dx, petal->y = centre.y + p.dy;
        petal->alpha = 0;
        auto sink = [petal](double alpha, double time, double delay) {
            return chainStage([=] {
                Tween t = timed(time, {}, delay);
                t.alpha = alpha;
                // Each leg sinks from where the petal is by then: one that starts at y 0 reaches
                // 200 at full alpha and 400 as it vanishes.
                t.y = petal->y + kPetalSink;
                return t;
            });
        };
        chain(petal, {sink(1, kPetalShowMs, p.delay), sink(0, kPetalHideMs, 0)}, {});
    }
    // Bound to the group: a rain removed without `clean` calls nothing.
    group->timer_ = timer(kRainBlockMs,
                          [group, blocker, onReady = std::move(onReady)] {
                              // This comes after 1500 ms, while petals are still falling: those
                              // with a delay of 600 need 600 + 1200 + 1250 = 3050 ms.
                              blocker.remove();
                              if (onReady) onReady(group);
                          },
                          {.count = 1, .owner = group->owner()});
    return group;
}

void Animations::treasureAnimation(TreasureOptions o) {
    // Both checks come before the blocker goes up, so a group that is too small or has an empty
    // member is left as it is and blocks nothing.
    if (o.gTarget.size() < kGatherPoint) return;
    for (const auto& member : o.gTarget)
        if (!member) return;
    const ObjectRef blocker = addTouchBlocker();
    // Copied before anything moves, so all members head for one fixed point. The member already
    // there gets the same two legs and simply stays put.
    const Vec2 gather{o.gTarget[kGatherPoint - 1]->x, o.gTarget[kGatherPoint - 1]->y};
    // The first member's return releases the blocker; so does its removal, or the screen would stay blocked.
    o.gTarget.front()->onFinalize([blocker] { blocker.remove(); });
    for (std::size_t i = 0; i < o.gTarget.size(); ++i) {
        const ObjectRef member = o.gTarget[i];
        const Vec2 home{member->x, member->y};
        auto moveTo = [](Vec2 p) {
            return chainStage([p] {
                Tween t = timed(kGatherMs);
                t.x = p.x, t.y = p.y;
                return t;
            });
        };
        Listener done;
        // Every member takes the same 500 ms in and 500 ms back, so the first one's return stands
        // for the whole group and the listener is called once.
        if (i == 0)
            done = [blocker, listener = o.listener] {
                blocker.remove();
                if (listener) listener();
            };
        chain(member, {moveTo(gather), moveTo(home)}, {.listener = std::move(done)});
    }
}

void Animations::punishEffect(PunishOptions o) {
    if (!o.target) return;
    // The three moves are relative and add up: x steps of 10, -20 and 10 bring the target back to
    // where it began.
    chain(o.target,
          {moveBy(o.x1, o.y1, o.time1, o.delay1, o.target), moveBy(o.x2, o.y2, o.time2, o.delay2, o.target),
           moveBy(o.x3, o.y3, o.time3, o.delay3, o.target)},
          {});
}

}  // namespace ost::toolkit
