// Looping highlights that draw the eye: growing dots, a swelling ring, two blinking lights, a nudging arrow, a rocking
// ship, a wandering focus and a speech bubble that comes back again and again.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "platform/display/image.hpp"
#include "platform/display/stage.hpp"
#include "platform/text/text.hpp"
#include "toolkit/effects/animations.hpp"
#include "toolkit/effects/chain.hpp"

namespace ost::toolkit {

using platform::Tween;

namespace {

// The empty string is a frame of its own, which gives the cycle a pause without dots.
constexpr std::array<const char*, 4> kDotFrames{"", ".", ". .", ". . ."};
constexpr const char* kLightPicture = "assets/unpack/system/cross_war/lightBtn.png";
constexpr const char* kLightsTag = "showGradually";
constexpr double kLightMs = 500, kLightDrop = 20;
constexpr double kArrowMs = 1000, kArrowNudge = 4;
constexpr double kSettleMs = 500;
constexpr double kBubbleTextX = 20, kBubbleTextY = 20, kBubbleTextSize = 24, kBubbleDrop = 10;
constexpr int kBubbleTextColor = 4;

// The latest dots drawn into a group, which the next dots replace.
struct DotMarks {
    platform::TimerHandle dtimer;
};

// Ties a stage to a given object rather than to the target of the cycle, so that one cycle can
// drive several objects in turn.
ChainStage stageOn(const ObjectRef& on, std::function<Tween()> make, std::function<void()> before = {}) {
    return {.tween = std::move(make), .before = std::move(before), .on = on};
}

}  // namespace

// The timer handle is kept in the group's state, so a second call on the same group finds the
// running timer and cancels it first. Without a parent each call gets a new group, and there is
// nothing to cancel. The returned handle lets the caller stop the dots.
platform::TimerHandle Animations::dot_appear(DotOptions o) {
    const auto parent = o.parent ? o.parent : platform::create<platform::Group>(stage());
    auto& marks = parent->state<DotMarks>();
    if (marks.dtimer) {
        scheduler().cancel(marks.dtimer);
        marks.dtimer = {};
    }
    auto text = platform::create<platform::Text>(parent, platform::TextOptions{.text = "", .size = o.size});
    standUpright(*text, 0);
    text->x = o.x, text->y = o.y;
    text->setFillColor(colorOf(o.color));
    // The index wraps after the last frame. With a time of 500 the text is empty at first, then
    // shows one dot at 500 ms, two at 1000, three at 1500, and is empty again at 2000.
    auto shown = std::make_shared<std::size_t>(0);
    marks.dtimer = timer(o.time,
                         [text, shown] {
                             *shown = (*shown + 1) % kDotFrames.size();
                             text->setText(kDotFrames[*shown]);
                         },
                         {.count = 0, .owner = parent->owner()});
    return marks.dtimer;
}

void Animations::buttonShow(RingOptions o) {
    if (!o.target) return;
    const ObjectRef t = o.target;
    ChainStage swell = chainStage([o] {
        Tween tw = timed(o.time);
        tw.alpha = 0;
        tw.xScale = tw.yScale = o.endScale;
        return tw;
    });
    // Each round ends large and transparent, so the start state has to be restored before the
    // next; otherwise later rounds would have nothing left to change.
    swell.before = [t, o] {
        t->xScale = t->yScale = o.beginScale;
        t->alpha = 1;
    };
    repeatCycle(t, {swell}, -1, 0, {.tag = o.tag});
}

void Animations::showGradually(TwoLightsOptions o) {
    if (!o.parent) return;
    auto light = [&](double y) {
        ObjectRef img = platform::create<platform::Image>(o.parent, kLightPicture);
        img->x = o.x, img->y = y;
        img->alpha = 0;
        return img;
    };
    const ObjectRef a = light(o.y), b = light(o.y + kLightDrop);
    auto fade = [](double alpha) {
        return [alpha] {
            Tween t = timed(kLightMs);
            t.alpha = alpha;
            return t;
        };
    };
    // One cycle drives both lights: a fades in, a goes dark at once as b fades in, then b fades
    // out, 500 ms for each stage. Without the switch-off, a would stay lit and its fade-in would
    // show nothing from the second round on.
    repeatCycle(a, {stageOn(a, fade(1)), stageOn(b, fade(1), [a] { a->alpha = 0; }), stageOn(b, fade(0))}, -1, 0,
                {.tag = kLightsTag});
}

void Animations::arrowMoveEffect(ArrowMoveOptions o) {
    if (!o.target) return;
    o.target->anchorX = 1, o.target->anchorY = 0.5;
    if (auto* group = dynamic_cast<platform::Group*>(o.target.get())) group->anchorChildren = true;
    // There is no second tween for the way back; the easing itself returns the arrow. The nudge is
    // measured from where the target stands at the call, for example from x 200 to 204.
    Tween t = timed(kArrowMs, platform::ease::continuousLoop);
    t.x = o.target->x + kArrowNudge;
    t.xScale = t.yScale = 1;
    t.iterations = 0;
    t.tag = o.tag;
    to(o.target, std::move(t));
}

void Animations::shakeRoation(RockingOptions o) {
    if (!o.target) return;
    // The first leg assumes an upright start; from another angle it would turn at a different
    // speed than the rest.
    o.target->rotation = 0;
    auto rock = [o](double rotation, double time) {
        return chainStage([=] {
            Tween t = timed(time);
            t.rotation = rotation;
            t.xScale = o.xScale, t.yScale = o.yScale;
            return t;
        });
    };
    // The middle leg covers twice the angle and so gets twice the time. With rotation 10 and time
    // 100 the ship goes to -10 in 100 ms, to 10 in 200 and back to 0 in 100. A negative shakeCount
    // becomes 0 and so cannot act as the -1 that the other cycles pass.
    repeatCycle(o.target, {rock(-o.rotation, o.time), rock(o.rotation, 2 * o.time), rock(0, o.time)},
                std::max(o.shakeCount, 0), 0, {.listener = o.callBack});
}

// Moves the target through four random points around a centre, one tween after another. With
// `finally` set it then settles there and calls the listener; without it, new points are drawn and
// the wandering goes on, so the listener is not called.
void Animations::focus(FocusOptions o) {
    if (!o.target) return;
    struct Run {
        // Number of the next offset, counted from 1; a value above 4 means that the round is
        // finished.
        int k = 1;
        std::array<Vec2, 4> offsets;
    };
    auto run = std::make_shared<Run>();
    auto draw = [this, o, run] {
        auto r = [&] { return double(random(o.range.first, o.range.second)); };
        // One offset into each quadrant, drawn in this order, then ordered by a random rank, highest first.
        std::array<std::pair<int, Vec2>, 4> ranked;
        const std::array<Vec2, 4> signs{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
        for (std::size_t i = 0; i < 4; ++i) {
            const double dx = r(), dy = r();
            ranked[i].second = {signs[i].x * dx, signs[i].y * dy};
        }
        for (auto& entry : ranked) entry.first = random(1, 10);
        // The stable sort keeps quadrant order among equal ranks: ranks 3, 9, 9, 1 give the
        // second, third, first and fourth offset.
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (std::size_t i = 0; i < 4; ++i) run->offsets[i] = ranked[i].second;
        run->k = 1;
    };
    draw();
    // When continuing, the target sets off from where it stands; otherwise it jumps to the first
    // position given, in this order of preference.
    if (!o.continue_) {
        const Vec2 start = o.initPostion ? *o.initPostion : o.finally ? *o.finally : o.reference;
        o.target->x = start.x, o.target->y = start.y;
    }
    // Ends an earlier run under this tag before the new one starts, so that two runs do not pull
    // at the target. Whatever else carries the same tag stops as well.
    scheduler().cancelTagged(o.tag);

    const Vec2 base = o.finally ? *o.finally : o.reference;
    auto step = std::make_shared<std::function<void()>>();
    *step = [this, o, run, draw, base, weakStep = std::weak_ptr<std::function<void()>>(step)] {
        // The step holds itself only weakly, to avoid keeping itself alive. The completion handler
        // of each move holds it strongly, so it lives as long as a move is pending.
        auto self = weakStep.lock();
        if (!self) return;
        if (!o.target) {
            scheduler().cancelTagged(o.tag);
            return;
        }
        if (run->k > 4) {
            if (!o.finally) {
                // Drawing again also resets k to 1, so control falls through to the first move of
                // the next round.
                draw();
            } else {
                Tween settle = timed(kSettleMs);
                settle.x = o.finally->x, settle.y = o.finally->y;
                settle.tag = o.tag;
                settle.onComplete = [o] {
                    if (o.listener) o.listener();
                };
                to(o.target, std::move(settle));
                return;
            }
        }
        const Vec2 dest{base.x + run->offsets[std::size_t(run->k - 1)].x,
                        base.y + run->offsets[std::size_t(run->k - 1)].y};
        // The time grows with the distance, which keeps the pace even: speed is milliseconds per
        // unit of length, so a larger value is slower. A point 30 across and 40 down is 50 away
        // and takes 500 ms at speed 10.
        Tween t = timed(std::hypot(dest.x - o.target->x, dest.y - o.target->y) * o.speed);
        t.x = dest.x, t.y = dest.y;
        t.tag = o.tag;
        t.onComplete = [run, self] {
            ++run->k;
            (*self)();
        };
        to(o.target, std::move(t));
    };
    (*step)();
}

// Two steps call each other in turn: a waits step1_time and brings the bubble in, b waits
// step2_time, sets the text, hides the bubble and calls a again. With 1000, a show time of 300 and
// 2000, a round lasts about 3300 ms.
platform::Ref<ChatCycle> Animations::marriageChatDialog(ChatCycleOptions o) {
    // The handle goes with the bubble's screen.
    auto* screen = o.gChat ? o.gChat->parent() : nullptr;
    auto handle =
        screen ? platform::create<ChatCycle>(*screen, scheduler()) : platform::create<ChatCycle>(stage(), scheduler());
    // Without a bubble the caller still gets a handle, but no timer is started.
    if (!o.gChat) return handle;
    struct Steps {
        std::function<void()> a, b;
    };
    auto steps = std::make_shared<Steps>();
    // The steps refer to each other through this weak pointer; strong ones would form a ring that
    // never frees itself.
    std::weak_ptr<Steps> weak = steps;
    const auto owner = o.gChat->owner();
    steps->a = [this, o, handle, weak, owner] {
        if (!handle) return;
        handle->childChatTimer1 = timer(o.step1_time,
                                        [this, o, handle, weak] {
                                            Tween show = timed(o.time);
                                            show.alpha = 1;
                                            show.y = o.posY;
                                            show.onComplete = [handle, weak] {
                                                auto s = weak.lock();
                                                // The handle is checked again after each wait, since
                                                // it may have gone or stopped meanwhile; the cycle
                                                // then simply ends.
                                                if (s && handle && handle->running()) s->b();
                                            };
                                            to(o.gChat, std::move(show));
                                        },
                                        {.count = 1, .owner = owner});
    };
    steps->b = [this, o, handle, weak, owner] {
        handle->childChatTimer2 =
            timer(o.step2_time,
                  [o, handle, weak] {
                      auto s = weak.lock();
                      if (!s || !handle || !handle->running()) return;
                      if (o.setText) o.setText(o.dialog, kBubbleTextX, kBubbleTextY, kBubbleTextColor, kBubbleTextSize);
                      o.gChat->alpha = 0;
                      // Hidden and set 10 lower, the bubble rises back to posY as it next fades
                      // in.
                      o.gChat->y = o.posY + kBubbleDrop;
                      s->a();
                  },
                  {.count = 1, .owner = owner});
    };
    // The steps live as long as the bubble: the cycle is bound to it.
    o.gChat->state<std::shared_ptr<Steps>>() = steps;
    // The first round starts from the bubble's present alpha and height; the lowered start applies
    // only from the second round.
    steps->a();
    return handle;
}

}  // namespace ost::toolkit
