/*
 * Moves a ring of items along the segments between configured points. An item's place on its
 * segment is a progress value from 0 at the start to -1 at the end, from which scale and alpha are
 * interpolated. Transitions animate x alone; a repeating refresh derives y, scale, alpha and
 * stacking from it until the move settles. A drag goes from touch through dragBy to settle,
 * movePoint goes straight to settle, and both finish in settled, which sets committed_ to the
 * resting progress that the next move builds on.
 */
#include "toolkit/widgets/RotateView.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::myWidget {

using platform::Ref;
using platform::TouchPhase;

namespace {
constexpr double kPixelsPerSegment = 100;
constexpr double kTakeOver = 10;
constexpr double kRefreshMs = 10;
}  // namespace

// ---- RotateItem

const RotatePosition& RotateItem::start() const { return view->segmentStart(segment); }
const RotatePosition& RotateItem::end() const { return view->segmentEnd(segment); }

// Segments are 1-based and wrap: with 5 of them, "next" takes 5 to 1, and any other word takes 1
// to (1 + 3) % 5 + 1 = 5. x is left alone, so the caller has to move the item afterwards.
void RotateItem::changeVectorCfg(std::string_view direction) {
    const int n = view->ringSize();
    if (n == 0) return;
    segment = direction == "next" ? segment % n + 1 : (segment + n - 2) % n + 1;
}

// The sign is reversed: start x 100, end x 300 and x 200 give -0.5. Equal ends return 1 to avoid a
// division by zero.
double RotateItem::getDistanceScale() const {
    if (end().x == start().x) return 1;
    return (start().x - x) / (end().x - start().x);
}
double RotateItem::progress() const { return getDistanceScale(); }

void RotateItem::updateXPosition(double p) { x = start().x - (end().x - start().x) * p; }

void RotateItem::updateScale() {
    const double s0 = start().scale, s1 = end().scale;
    xScale = yScale = s0 - (s1 - s0) * progress();
}

void RotateItem::updateAlpha() { alpha = start().alpha - (end().alpha - start().alpha) * progress(); }

void RotateItem::updateUi() {
    y = view->lineY(segment, x);
    updateScale();
    updateAlpha();
}

// Each leg takes the full `time`, so 3 steps of 300 ms last 900 ms. After a leg the item switches
// segment and starts the next; `onDone` runs after the last one.
void RotateItem::moveToPoint(const std::string& which, const std::string& tag, double time,
                             std::function<void()> onDone, int steps) {
    const double target = which == "end" ? end().x : start().x;
    Ref<RotateItem> self(std::static_pointer_cast<RotateItem>(shared_from_this()));
    ui().scheduler().to(self,
                        {.x = target, .time = time, .tag = tag, .onComplete = [self, which, tag, time, onDone, steps] {
                             auto* item = self.get();
                             if (!item) return;
                             if (steps <= 1) {
                                 if (onDone) onDone();
                                 return;
                             }
                             item->changeVectorCfg(which == "end" ? "next" : "previous");
                             item->moveToPoint(which, tag, time, onDone, steps - 1);
                         }});
}

// ---- RotateView

Ref<RotateView> createRotateView(RotateViewOptions options) {
    platform::Parent where = options.parent ? platform::Parent(options.parent) : platform::Parent(ui().stage());
    auto view = platform::create<RotateView>(where);
    if (auto* v = view.get()) v->build(std::move(options));
    return view;
}

void RotateView::build(RotateViewOptions options) {
    o_ = std::move(options);
    touchArea = platform::create<platform::Rectangle>(platform::Parent(*this), o_.width, o_.height);
    touchArea->x = o_.touchX, touchArea->y = o_.touchY;
    touchArea->alpha = 0.01;
    touchArea->setFillColor({1, 1, 1, 1});
    touchArea->addTap([](const platform::TapEvent&) { return true; });
    touchArea->addTouch([this](const platform::TouchEvent& e) { return touch(e); });
    carousel = platform::create<platform::Group>(platform::Parent(*this));
    n_ = int(std::min(o_.tPositionCfg.size(), o_.objects.size()));
    for (int i = 1; i <= n_; ++i) {
        auto obj = o_.objects[std::size_t(i - 1)].lock();
        if (!obj) continue;
        auto item = platform::create<RotateItem>(carousel);
        item->view = this, item->initIndex = i, item->segment = i, item->object = obj;
        item->insert(obj);
        obj->x = 0, obj->y = 0;
        item->x = segmentStart(i).x, item->y = segmentStart(i).y;
        items_.push_back(item);
    }
    n_ = int(items_.size());
    refresh();
}

// Straight-line interpolation: from (100, 50) to (300, 150), x 200 gives y 100. A vertical segment
// has no single y for its x, so the midpoint is used.
double RotateView::lineY(int i, double x) const {
    const auto &a = segmentStart(i), &b = segmentEnd(i);
    if (a.x == b.x) return (a.y + b.y) / 2;
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

// Sorts a copy, so items_ keeps its order. Walking from the largest y down and calling toFront
// each time leaves the item with the smallest y in front.
void RotateView::refresh() {
    auto order = items_;
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a->y < b->y; });
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto* item = it->get();
        if (!item) continue;
        if (item->initIndex <= n_) {
            item->isVisible = true;  // an item brought back into the ring by a larger limit shows again
            item->updateUi();
            item->toFront();
        } else {
            item->isVisible = false;
        }
    }
    if (auto other = o_.otherObject.lock()) carousel->insert(o_.otherObjectOptions.layer, other);
}

void RotateView::startTimer() {
    if (timer_ && ui().scheduler().isActive(timer_)) return;
    timer_ = ui().scheduler().timer(kRefreshMs, [this] { refresh(); }, {.count = 0, .owner = owner()});
}

// The closing refresh brings y, scale and alpha in line with the x where the items came to rest,
// which the last tick may have missed. settled relies on it when it compares y exactly.
void RotateView::stopTimer() {
    ui().scheduler().cancel(timer_);
    timer_ = {};
    refresh();
}

// ---- Moving

void RotateView::dragBy(double dx) {
    lastDirection_ = dx < 0 ? "end" : "start";
    const double d = dx / kPixelsPerSegment;
    current_ = committed_ + d;
    if (current_ < -1 || current_ > 0) {
        const char* step = current_ < -1 ? "next" : "previous";
        // Leaving the range -1 to 0 means crossing into a neighbouring segment. `dx` counts from
        // the drag's origin, so committed_ takes up the shift: from 0, a dx of -120 gives -1.2,
        // committed_ becomes 1, and current_ is 1 - 1.2 = -0.2 on the next segment.
        committed_ -= std::ceil(current_);
        for (auto& item : items_)
            if (item->initIndex <= n_) item->changeVectorCfg(step);
        current_ = committed_ + d;
    }
    for (auto& item : items_)
        if (item->initIndex <= n_) item->moveWithScale(current_);
}

void RotateView::settle(const std::string& which, int steps, std::function<void()> onDone, double time) {
    startTimer();
    // Shared by the items' callbacks, which outlive this call; the last arrival runs settled.
    auto arrived = std::make_shared<int>(0);
    int inRing = 0;
    for (auto& item : items_) inRing += item->initIndex <= n_ ? 1 : 0;
    for (auto& item : items_) {
        if (item->initIndex > n_) continue;
        item->moveToPoint(
            which, o_.moveTag, time,
            [this, arrived, inRing, which, onDone] {
                if (++*arrived == inRing) settled(which, onDone);
            },
            steps);
    }
}

void RotateView::settled(const std::string& which, const std::function<void()>& onDone) {
    committed_ = which == "end" ? -1 : 0;
    stopTimer();
    // Cleared before the callbacks run, so that they can start another movePoint.
    scripted_ = false, reported_ = false;
    if (o_.endListener && o_.selectPoint >= 1 && o_.selectPoint <= int(o_.tPositionCfg.size())) {
        const auto& p = o_.tPositionCfg[std::size_t(o_.selectPoint - 1)];
        platform::Object* chosen = nullptr;
        for (auto& item : items_)
            if (item->isVisible && item->x == p.x && item->y == p.y) chosen = item->object.get();
        o_.endListener(chosen, lastDirection_);
    }
    if (onDone) onDone();
}

void RotateView::movePoint(const std::string& which, int steps, std::function<void()> onDone, double time) {
    if (items_.empty() || scripted_ || (dragging_ && reported_)) return;
    lastDirection_ = which;
    scripted_ = true;
    if (o_.startListener) o_.startListener();
    // Items already resting on the requested side have no distance to cover, so they first hop a
    // segment: after a move to "end" committed_ is -1, and another "end" starts on the next
    // segment.
    const char* hop = nullptr;
    if (which == "start" && committed_ == 0) hop = "previous";
    if (which == "end" && committed_ == -1) hop = "next";
    if (hop)
        for (auto& item : items_)
            if (item->initIndex <= n_) item->changeVectorCfg(hop);
    settle(which, steps, std::move(onDone), time);
}

bool RotateView::touch(const platform::TouchEvent& e) {
    if (locked_) return false;
    if (!dragging_) {
        if (e.phase == TouchPhase::Moved && std::abs(e.x - e.xStart) > kTakeOver) {
            // Taken here rather than at touch down, so the ring does not jump by the pixels
            // already covered.
            dragOrigin_ = e.x;
            ui().scheduler().cancelTagged(o_.moveTag);
            // Read after the running moves are stopped, so the drag continues from the place where
            // they were cut off.
            if (!items_.empty()) committed_ = items_.front()->getDistanceScale();
            stage().setFocus(touchArea.lock(), e.id);
            startTimer();
            dragging_ = true;
        }
        return true;
    }
    if (e.phase == TouchPhase::Moved) {
        if (!reported_ && o_.startListener) o_.startListener(), reported_ = true;
        dragBy(e.x - dragOrigin_);
    } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) {
        committed_ = current_;
        dragging_ = false;
        // A progress of -0.5 runs on to the end; -0.4 falls back to the start.
        settle(committed_ <= -0.5 ? "end" : "start", 1, {}, 300);
        stage().setFocus(nullptr, e.id);
    }
    return true;
}

void RotateView::resetObjPosition() {
    committed_ = current_ = 0;
    std::stable_sort(items_.begin(), items_.end(),
                     [](const auto& a, const auto& b) { return a->initIndex < b->initIndex; });
    for (int i = 1; i <= int(items_.size()); ++i) {
        auto& item = items_[std::size_t(i - 1)];
        if (i > n_) continue;
        item->segment = i;
        item->x = segmentStart(i).x, item->y = segmentStart(i).y;
    }
    refresh();
}

// The limit is capped by points and items: 8 with 5 points and 6 items gives 5. The reset then
// returns the ring to its initial segments and hides the items above the limit.
void RotateView::setLimitNum(int n) {
    n_ = std::clamp(n, 0, int(std::min(o_.tPositionCfg.size(), items_.size())));
    resetObjPosition();
}

}  // namespace ost::toolkit::myWidget
