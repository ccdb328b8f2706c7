/*
 * Moves a row of items by x alone and works out their scale, alpha and y from that x. Drags and
 * tweens change nothing else, so the refresh timer has to run during both, and stopTimer adds a
 * last refresh for the resting place. touch records every startX, dragTo moves the row within its
 * ends, and the release hands over to slideToPage, whose last tween stops the timer. Items are
 * numbered from 1, and x = 0 is the centre.
 */
#include "toolkit/widgets/SlideView1.hpp"

#include <cmath>

#include "platform/time/easing.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::myWidget {

using platform::Object;
using platform::Ref;
using platform::TouchPhase;

namespace {
constexpr double kRefreshMs = 10;
constexpr double kMsPerSlot = 1600;
/// A release this far (pixels) short of half a slot moves one item on.
constexpr double kFlick = 40;
// These values index the array of lists in refresh, so both must keep the same order.
enum Pass { kScale, kAlpha, kY };
}  // namespace

SlideItem& slideItem(Object& item) { return item.state<SlideItem>(); }

Ref<SlideView1> newSlideView1(SlideView1Options options) {
    platform::Parent where = options.parent ? platform::Parent(options.parent) : platform::Parent(ui().stage());
    auto view = platform::create<SlideView1>(where);
    if (auto* v = view.get()) v->build(std::move(options));
    return view;
}

void SlideView1::build(SlideView1Options options) {
    o_ = std::move(options);
    touchRect = platform::create<platform::Rectangle>(platform::Parent(*this), o_.touchWith.value_or(ui().SCREEN_W()),
                                                      o_.touchHeight);
    touchRect->alpha = 0.01;
    touchRect->setFillColor({1, 1, 1, 1});
    for (std::size_t i = 0; i < o_.objects.size(); ++i) {
        auto obj = o_.objects[i].lock();
        if (!obj) continue;
        insert(obj);
        // The spacing is added to the x the item came with; setShowPage later replaces both by a
        // multiple of increaseX.
        obj->x += double(i) * o_.increaseX;
        auto& item = slideItem(*obj);
        item.index = int(i) + 1, item.startX = obj->x;
    }
    addTouch([this](const platform::TouchEvent& e) { return touch(e); });
    addTap([](const platform::TapEvent&) { return true; });
    refresh();
}

// The result is 0 for an empty row, so it needs a check before it is used as an item number.
int SlideView1::getMidObjectIndex() const {
    int best = 0;
    double bestX = 0;
    for (std::size_t i = 0; i < o_.objects.size(); ++i) {
        const double ax = std::abs(o_.objects[i]->x);
        if (o_.objects[i] && (best == 0 || ax < bestX)) best = int(i) + 1, bestX = ax;
    }
    return best;
}

// ---- Looks

void SlideView1::blend(Object& o, const std::vector<double>& list, int pass) {
    // A locked item leaves here in all three passes, so its scale and y are not blended either.
    if (slideItem(o).lockAlpha) {
        o.alpha = 1;
        return;
    }
    if (list.empty()) return;
    double value = list.front();
    const double slots = std::abs(o.x) / o_.increaseX;
    // a is the place in the list, counted from 1. With x = 75, increaseX 150 and the list 1, 0.7,
    // 0.5, a is 1.5, p is 1, q is 0.7 and the value is 1 - 0.3 * 0.5 = 0.85.
    const double a = slots + 1;
    if (list.size() == 1) {
        value = list.front();
    } else if (a > double(list.size())) {
        value = list.back();
    } else {
        const double p = list[std::size_t(std::floor(a)) - 1];
        double q = list[std::size_t(std::ceil(a)) - 1];
        if (pass == kY && o_.moveNum) {
            // The middle item, when at or left of the centre, and the item just before it blend
            // toward moveNum instead of the next entry. A yList with one entry never gets this
            // far.
            const int m = getMidObjectIndex(), own = slideItem(o).index;
            if ((m == own && o_.objects[m - 1]->x <= 0) || m == own + 1) q = *o_.moveNum;
        }
        value = p - (p - q) * (slots - std::floor(slots));
    }
    if (pass == kScale)
        o.xScale = o.yScale = value;
    else if (pass == kAlpha)
        o.alpha = value;
    else
        o.y = value;
}

void SlideView1::refresh() {
    const std::vector<double>* lists[] = {&o_.scaleList, &o_.alphaList, &o_.yList};
    for (int pass = kScale; pass <= kY; ++pass)
        for (auto& obj : o_.objects)
            if (auto* o = obj.get()) blend(*o, *lists[pass], pass);
}

void SlideView1::startTimer() {
    if (frameTimer && ui().scheduler().isActive(frameTimer)) return;
    frameTimer = ui().scheduler().timer(kRefreshMs, [this] { refresh(); }, {.count = 0, .owner = owner()});
}

void SlideView1::stopTimer() {
    ui().scheduler().cancel(frameTimer);
    frameTimer = {};
    // The row may have moved since the last tick, so the looks are computed once more from the
    // final x.
    refresh();
}

void SlideView1::clean() {
    stopTimer();
    ui().scheduler().cancelTagged(o_.tagName);
}

// ---- Moves

void SlideView1::setShowPage(int i) {
    // With i = 2 and increaseX 150, item 3 lands at 150 and item 1 at -150.
    for (auto& obj : o_.objects)
        if (auto* o = obj.get()) o->x = (slideItem(*o).index - i) * o_.increaseX, slideItem(*o).startX = o->x;
    refresh();
}

void SlideView1::slideToPage(int i, std::optional<double> time, bool noEase, bool silent) {
    if (o_.objects.empty()) return;
    // Earlier tweens must go first, or two of them would pull the same x toward different targets.
    ui().scheduler().cancelTagged(o_.tagName);
    startTimer();
    if (i < 1 || i > int(o_.objects.size())) i = 1;
    const double shift = -o_.objects[i - 1]->x;
    // Without a time the duration grows with the distance: 75 pixels at an increaseX of 150 take
    // 800 ms. Since the parameter defaults to 400, a caller has to pass nullopt to get this.
    const double ms = time.value_or(kMsPerSlot * std::abs(shift) / o_.increaseX);
    // The listener hears of the item as the move starts, not when it arrives.
    if (!silent && o_.listener) o_.listener(i);
    for (std::size_t k = 0; k < o_.objects.size(); ++k) {
        auto& obj = o_.objects[k];
        const bool last = k + 1 == o_.objects.size();
        ui().scheduler().to(obj, {.x = obj->x + shift,
                                  .time = ms,
                                  .easing = noEase ? platform::Easing{} : platform::Easing(platform::ease::outBack),
                                  .tag = o_.tagName,
                                  .onComplete = last ? std::function<void()>([this] { stopTimer(); }) : nullptr});
    }
}

void SlideView1::dragTo(double d) {
    if (o_.objects.empty()) return;
    const double first = slideItem(*o_.objects.front()).startX, last = slideItem(*o_.objects.back()).startX;
    // d is cut so that an end item stops exactly at the centre. With the first item starting at
    // -100, d = -160 would put it at 60, so d becomes -100 and the item lands at 0.
    if (first - d > 0)
        d = first;
    else if (last - d < 0)
        d = last;
    for (auto& obj : o_.objects)
        if (auto* o = obj.get()) o->x = slideItem(*o).startX - d;
}

bool SlideView1::touch(const platform::TouchEvent& e) {
    if (o_.canTouch != 1) return true;
    // In a reversed interface x is negated both here and in the later phases, so that d keeps one
    // meaning throughout the gesture.
    const double factor = ui().isReverse() ? -1 : 1;
    switch (e.phase) {
        case TouchPhase::Began:
            stopTimer();
            ui().scheduler().cancelTagged(o_.tagName);
            origin_ = factor * e.x;
            stage().setFocus(shared_from_this(), e.id);
            focus_ = true;
            for (auto& obj : o_.objects)
                if (auto* o = obj.get()) slideItem(*o).startX = o->x;
            // A zero drag still applies the end stops, which brings back a row caught while
            // overshooting its end.
            dragTo(0);
            startTimer();
            if (o_.beganListener) o_.beganListener();
            break;
        case TouchPhase::Moved:
            if (focus_) dragTo(origin_ - factor * e.x);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            if (!focus_) break;
            int m = getMidObjectIndex();
            const double d = origin_ - factor * e.x, half = o_.increaseX / 2;
            // A short flick leaves the starting item nearest, so the number is moved on here. With
            // increaseX 150 and d = 50 from a centred item, the next one is 100 pixels away and
            // takes about 1067 ms.
            if (kFlick < d && d < half && m + 1 <= int(o_.objects.size()))
                ++m;
            else if (-half < d && d < -kFlick && m - 1 >= 1)
                --m;
            stopTimer();
            slideToPage(m, std::nullopt, false);
            stage().setFocus(nullptr, e.id);
            focus_ = false;
            if (o_.endedListener) o_.endedListener();
            break;
        }
    }
    return true;
}

}  // namespace ost::toolkit::myWidget
