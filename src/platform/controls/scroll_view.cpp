/*
 * Scrolls a content group inside a clipped viewport by finger, wheel or scripted move. Input
 * arrives through onTouch(), onWheel(), takeFocus() and claimTouch(), while step() runs once a
 * frame and advances whichever motion mode_ names: coasting after a fling, springing back, or a
 * scripted glide. These paths place the content through setPosition() and measure it against
 * limits(), and noteLimits() reports arrivals at an end. The listener may remove the view or
 * change its state in the middle of a call, so the order of state changes and calls to tell()
 * matters.
 */
#include "platform/controls/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "platform/controls/make_child.hpp"
#include "platform/display/container.hpp"
#include "platform/display/shapes.hpp"
#include "platform/input/wheel.hpp"
#include "platform/time/clock.hpp"
#include "platform/time/easing.hpp"

namespace ost::platform {

namespace {

/// Past an end the content follows the finger at this share of its pace.
constexpr double kRubberPace = 0.5;
/// Coasting past an end brakes this much harder each frame.
constexpr double kOvershootBrake = 0.5;
/// Below this speed (units per ms) coasting stops.
constexpr double kStopSpeed = 0.02;
/// A release measures the finger's speed over this last stretch (ms); a finger held still longer flings nothing.
constexpr double kFlingWindowMs = 100;
constexpr double kReturnMs = 300;
/// Positions this close to an end count as at it.
constexpr double kLimitSlack = 0.5;

constexpr double kBarWidth = 6, kBarMinLength = 20, kBarInset = 3, kBarAlpha = 0.6;
constexpr double kBarShowMs = 500, kBarFadeMs = 300;

// The order of the flags in atLimit_; noteLimits() lists its edges and directions in the same
// order.
enum Edge { kTop, kBottom, kLeft, kRight };

}  // namespace

std::string_view phaseName(ScrollPhase phase) {
    switch (phase) {
        case ScrollPhase::Began:
            return "began";
        case ScrollPhase::Moved:
            return "moved";
        case ScrollPhase::Ended:
            return "ended";
        case ScrollPhase::LimitReached:
            return "limitReached";
    }
    return "";
}

std::string_view directionName(ScrollDirection direction) {
    switch (direction) {
        case ScrollDirection::None:
            return "";
        case ScrollDirection::Up:
            return "up";
        case ScrollDirection::Down:
            return "down";
        case ScrollDirection::Left:
            return "left";
        case ScrollDirection::Right:
            return "right";
    }
    return "";
}

ScrollView::ScrollView(Stage& stage, ScrollViewOptions options) : Group(stage), options_(std::move(options)) {
    x = options_.left, y = options_.top;
    lockedX_ = lockedY_ = options_.isLocked;
    viewport_ = makeChild<Container>(*this, options_.width, options_.height);
    viewport_->anchorX = viewport_->anchorY = 0;
    background_ = create<Rectangle>(viewport_, options_.width, options_.height);
    background_->anchorX = background_->anchorY = 0;
    background_->setFillColor(options_.backgroundColor);
    background_->isVisible = !options_.hideBackground;
    background_->isHitTestable = true;  // the whole viewport takes touches, also without a background
    content_ = create<Group>(viewport_);
    // The paddings are the content's resting place at the top left, the same values that limits()
    // uses as its upper ends.
    content_->x = options_.leftPadding, content_->y = options_.topPadding;
    bar_ = makeChild<RoundedRect>(*this, kBarWidth, kBarMinLength, kBarWidth / 2);
    // Anchored at its top right corner, which is the point updateScrollBar() places.
    bar_->anchorX = 1, bar_->anchorY = 0;
    bar_->setFillColor({0.15f, 0.1f, 0.05f, 1});
    bar_->alpha = 0;
    bar_->isVisible = !options_.hideScrollBar;

    addTouch([this](const TouchEvent& e) { return onTouch(e); });
    addTap([this](const TapEvent&) { return !isLocked(); });  // a tap on the view is not one on what lies beneath
    wheel_ = wheelListeners(stage).add(*background_, [this](const WheelEvent& e) { return onWheel(e); });
    stage.everyFrame.add([this](double frameMs) { step(frameMs); }, owner());
    // The view starts at its top left, so those two ends count as reached already and are not
    // reported. The bottom and right ends count too when the content leaves no room to scroll.
    const Rect l = limits();
    atLimit_ = {true, content_->y <= l.yMin + kLimitSlack, true, content_->x <= l.xMin + kLimitSlack};
}

ScrollView::~ScrollView() = default;

// Children go into the moving group, not the view itself, so that they scroll and are clipped by
// the viewport.
void ScrollView::insert(const std::shared_ptr<Object>& child) {
    content_->insert(child);
    contentMoved();
}

Vec2 ScrollView::getContentPosition() const { return {content_->x, content_->y}; }

double ScrollView::scrollWidth() const {
    if (options_.scrollWidth) return *options_.scrollWidth;
    const Rect r = content_->localBounds();
    // Measured from the content's origin to its right edge, so whatever sticks out to the left of
    // the origin adds nothing.
    return r.empty() ? 0 : std::max(0.0, r.xMax);
}

double ScrollView::scrollHeight() const {
    if (options_.scrollHeight) return *options_.scrollHeight;
    const Rect r = content_->localBounds();
    return r.empty() ? 0 : std::max(0.0, r.yMax);
}

void ScrollView::setScrollWidth(double width) {
    options_.scrollWidth = width;
    // Only a resting view is pulled inside the new ends here. A drag, coast or glide under way
    // checks against limits() by itself.
    if (mode_ == Mode::Idle) setPosition(clampInside(getContentPosition()));
    contentMoved();
}

void ScrollView::setScrollHeight(double height) {
    options_.scrollHeight = height;
    if (mode_ == Mode::Idle) setPosition(clampInside(getContentPosition()));
    contentMoved();
}

// The range of content positions, which fall as the view scrolls on. A height of 400 with 1000 of
// content and no paddings gives yMin -600 (the bottom) and yMax 0 (the top). For content that
// fits, min() makes both ends equal, so there is nothing to scroll and the low end never exceeds
// the high one, as std::clamp requires.
Rect ScrollView::limits() const {
    const double xMax = options_.leftPadding, yMax = options_.topPadding;
    const double xMin = std::min(xMax, options_.width - scrollWidth() - options_.rightPadding);
    const double yMin = std::min(yMax, options_.height - scrollHeight() - options_.bottomPadding);
    return {xMin, yMin, xMax, yMax};
}

bool ScrollView::scrollsX() const { return !options_.horizontalScrollDisabled && !lockedX_; }
bool ScrollView::scrollsY() const { return !options_.verticalScrollDisabled && !lockedY_; }

void ScrollView::scrollToPosition(ScrollToOptions options) {
    // The target is not held within today's ends: a caller may ask for a place that content still being added will
    // reach by the time the move ends. Only a target that is still past an end on arrival springs back.
    const Vec2 now = getContentPosition();
    startGlide({options.x.value_or(now.x), options.y.value_or(now.y)}, std::max(0.0, options.time),
               std::move(options.onComplete));
}

void ScrollView::scrollTo(std::string_view edge, double time, std::function<void()> onComplete) {
    const Rect l = limits();
    ScrollToOptions o{.time = time, .onComplete = std::move(onComplete)};
    if (edge == "top")
        o.y = l.yMax;
    else if (edge == "bottom")
        o.y = l.yMin;
    else if (edge == "left")
        o.x = l.xMax;
    else if (edge == "right")
        o.x = l.xMin;
    else
        return;
    // An unknown edge name has returned above, so neither a move nor its onComplete comes of it.
    scrollToPosition(std::move(o));
}

void ScrollView::setIsLocked(bool locked, ScrollAxis axis) {
    if (axis != ScrollAxis::Vertical) lockedX_ = locked;
    if (axis != ScrollAxis::Horizontal) lockedY_ = locked;
    if (!locked) return;
    // Locking even one axis lets go of the finger and ends a fling on both. A scripted move goes
    // on, so code can still move a locked view.
    if (touch_ && stage().focus(*touch_) == this) stage().setFocus(nullptr, *touch_);
    touch_.reset();
    velocity_ = {};
    if (mode_ != Mode::Scripted) mode_ = Mode::Idle;
}

bool ScrollView::isLocked(ScrollAxis axis) const {
    switch (axis) {
        case ScrollAxis::Horizontal:
            return lockedX_;
        case ScrollAxis::Vertical:
            return lockedY_;
        case ScrollAxis::Both:
            return lockedX_ && lockedY_;
    }
    return false;
}

TouchEvent ScrollView::filtered(const TouchEvent& e) const {
    TouchEvent copy = e;
    if (touchFilter_) touchFilter_(copy);
    return copy;
}

bool ScrollView::takeFocus(const TouchEvent& e) { return touchFilter_ ? takeOver(filtered(e)) : takeOver(e); }

bool ScrollView::claimTouch(const TouchEvent& e) {
    // Catches a new finger while the content coasts or springs back, so that touching a moving
    // list stops it. A scripted move is not caught this way, and a resting view leaves the touch
    // to what was pressed.
    if (touch_ || !exists() || isLocked() || (mode_ != Mode::Coasting && mode_ != Mode::Returning)) return false;
    const TouchEvent touch = filtered(e);
    startDrag(touch);
    tell(ScrollPhase::Began, touch);
    return true;
}

bool ScrollView::takeOver(const TouchEvent& e) {
    if (touch_ || !exists()) return false;
    // Only along an axis that is free and has room to scroll: a list as wide as its view leaves sideways drags to
    // the button (or to a pager around the list).
    const double dx = std::abs(e.x - e.xStart), dy = std::abs(e.y - e.yStart);
    const Rect l = limits();
    // The larger distance from the start picks the axis, with a tie counting as vertical. Moving
    // 30 across and 10 down asks for sideways room, and is refused if there is none.
    if (dx > dy ? !scrollsX() || l.xMax <= l.xMin : !scrollsY() || l.yMax <= l.yMin) return false;
    startDrag(e);
    tell(ScrollPhase::Began, e);
    // The listener may have removed the view or made it let go of the finger. The touch still
    // counts as taken, but there is nothing left to drag.
    if (!exists() || !touch_) return true;
    drag(e);
    return true;
}

bool ScrollView::onTouch(const TouchEvent& e) { return touchFilter_ ? handleTouch(filtered(e)) : handleTouch(e); }

bool ScrollView::handleTouch(const TouchEvent& e) {
    if (e.phase == TouchPhase::Began) {
        if (isLocked()) return false;
        if (touch_) return true;  // one finger drags
        startDrag(e);
        tell(ScrollPhase::Began, e);
        return true;
    }
    // Fingers this view is not dragging with are left to others.
    if (!touch_ || *touch_ != e.id) return false;
    if (e.phase == TouchPhase::Moved) {
        // Taken before drag(), which overwrites lastTouch_.
        const double dx = e.x - lastTouch_.x, dy = e.y - lastTouch_.y;
        drag(e);
        // The axis with the larger step since the last event names the direction: -5 across and 3
        // down is Left. Equal steps count as vertical.
        const auto way = std::abs(dx) > std::abs(dy) ? (dx < 0 ? ScrollDirection::Left : ScrollDirection::Right)
                                                     : (dy < 0 ? ScrollDirection::Up : ScrollDirection::Down);
        tell(ScrollPhase::Moved, e, dx == 0 && dy == 0 ? ScrollDirection::None : way);
    } else {
        release(e);
    }
    return true;
}

bool ScrollView::onWheel(const WheelEvent& e) {
    if (isLocked()) return false;
    double dx = e.dx, dy = e.dy;
    if (!scrollsY() && dx == 0) std::swap(dx, dy);  // a plain wheel scrolls a horizontal view
    const Vec2 before = getContentPosition();
    const Vec2 p = clampInside({before.x + (scrollsX() ? dx : 0), before.y + (scrollsY() ? dy : 0)});
    // At an end the wheel is still used up as long as an axis can scroll, so it does not pass on
    // to what lies beneath.
    if (p.x == before.x && p.y == before.y) return scrollsX() || scrollsY();
    mode_ = Mode::Idle;
    velocity_ = {};
    setPosition(p);
    lastActivityMs_ = stage().timeMs();
    noteLimits(nullptr);
    return true;
}

void ScrollView::startDrag(const TouchEvent& e) {
    touch_ = e.id;
    mode_ = Mode::Dragging;
    velocity_ = {};
    glide_.onComplete = nullptr;  // a touch stops a scripted move, which then never completes
    // Caught while pulled past an end (springing back), the drag goes on from where the finger would have been.
    dragOrigin_ = options_.isBounceEnabled ? unband(getContentPosition()) : getContentPosition();
    // The start of the touch is used, not its present place. When a drag is taken over from a
    // button, the distance already covered then counts, and the content catches up with the
    // finger.
    const Vec2 start = contentToLocal({e.xStart, e.yStart});
    touchOrigin_ = start;
    lastTouch_ = e;
    // Starts the speed measurement afresh, so movement from an earlier drag cannot feed into the
    // next fling.
    samples_.assign(1, Sample{getContentPosition(), e.time});
    stage().setFocus(shared_from_this(), e.id);
}

Vec2 ScrollView::local(const TouchEvent& e) const { return contentToLocal({e.x, e.y}); }

// The position is worked out from where the drag began, not added up step by step. Clamping and
// rubber banding therefore leave no error behind: a finger that comes back to its start brings the
// content back too. An axis that may not scroll keeps its present position.
void ScrollView::drag(const TouchEvent& e) {
    const Vec2 d = local(e) - touchOrigin_;
    Vec2 p = getContentPosition();
    if (scrollsX()) p.x = dragOrigin_.x + d.x;
    if (scrollsY()) p.y = dragOrigin_.y + d.y;
    setPosition(options_.isBounceEnabled ? rubberBand(p) : clampInside(p));
    lastTouch_ = e;
    samples_.push_back({getContentPosition(), e.time});
    // Keeps just the recent samples, so the front one is the oldest inside the fling window.
    std::erase_if(samples_, [&](const Sample& s) { return s.time < e.time - kFlingWindowMs; });
    noteLimits(&e);
}

void ScrollView::release(const TouchEvent& e) {
    if (stage().focus(e.id) == this) stage().setFocus(nullptr, e.id);
    touch_.reset();
    lastTouch_ = e;
    velocity_ = {};
    // A cancelled touch flings nothing, though it is reported as Ended like a lift.
    if (!samples_.empty() && e.phase == TouchPhase::Ended) {
        const Sample& first = samples_.front();
        const double dt = e.time - first.time;
        // Old samples are dropped only while the finger moves, so their age is checked again here.
        // If the oldest is from 1000 ms, a lift at 1040 after 20 units gives 0.5 units per ms, but
        // a lift at 1150 gives no fling.
        if (dt > 0 && first.time >= e.time - kFlingWindowMs)
            velocity_ = (getContentPosition() - first.position) * (1 / dt);
    }
    const Vec2 p = getContentPosition(), inside = clampInside(p);
    if (p.x != inside.x || p.y != inside.y)
        returnInside();
    else
        mode_ = std::hypot(velocity_.x, velocity_.y) >= kStopSpeed ? Mode::Coasting : Mode::Idle;
    // Told last, when mode_ is settled, so a scripted move started by the listener is not
    // overwritten.
    tell(ScrollPhase::Ended, e);
}

void ScrollView::step(double frameMs) {
    // The first frame has no predecessor and counts as one nominal frame. A clock that steps back
    // counts as no time.
    const double dt = lastFrameMs_ < 0 ? kFrameMs : std::max(0.0, frameMs - lastFrameMs_);
    lastFrameMs_ = frameMs;
    if (mode_ == Mode::Coasting) coast(dt);
    if (mode_ == Mode::Returning || mode_ == Mode::Scripted) glide(frameMs);
    updateScrollBar(frameMs);
}

void ScrollView::coast(double dt) {
    // Friction is the share of speed kept per nominal frame, and the power adapts it to the real
    // frame time. At 0.9, a frame that took twice as long keeps 0.81.
    const double decay = std::pow(options_.friction, dt / kFrameMs);
    Vec2 p = getContentPosition() + velocity_ * dt;
    velocity_ = velocity_ * decay;
    const Rect l = limits();
    auto settle = [&](double& pos, double& v, double lo, double hi) {
        if (pos >= lo && pos <= hi) return;
        const double end = pos > hi ? hi : lo;
        if (!options_.isBounceEnabled) {
            pos = end, v = 0;
            return;
        }
        v *= kOvershootBrake;
        // The overshoot is capped on the side where it happened, and the speed on that axis drops
        // to zero.
        if (std::abs(pos - end) >= kMaxOverscroll) pos = end + std::copysign(kMaxOverscroll, pos - end), v = 0;
    };
    if (scrollsX()) settle(p.x, velocity_.x, l.xMin, l.xMax);
    if (scrollsY()) settle(p.y, velocity_.y, l.yMin, l.yMax);
    setPosition(p);
    noteLimits(nullptr);
    if (std::hypot(velocity_.x, velocity_.y) >= kStopSpeed) return;
    velocity_ = {};
    const Vec2 inside = clampInside(p);
    if (inside.x != p.x || inside.y != p.y)
        returnInside();
    else
        mode_ = Mode::Idle;
}

void ScrollView::returnInside() {
    startGlide(clampInside(getContentPosition()), kReturnMs, nullptr);
    // Set after startGlide(), which names the mode Scripted. The difference matters to
    // claimTouch(), which catches a returning view but not a scripted one.
    mode_ = Mode::Returning;
}

void ScrollView::startGlide(Vec2 to, double duration, std::function<void()> onComplete) {
    // The start of -1 lets glide() begin its clock at the first frame that runs it, so time before
    // that frame is not lost from the move. Replacing glide_ also drops the onComplete of an
    // earlier move, which then never runs.
    glide_ = Glide{getContentPosition(), to, -1, duration, std::move(onComplete)};
    velocity_ = {};
    mode_ = Mode::Scripted;
    if (touch_ && stage().focus(*touch_) == this) stage().setFocus(nullptr, *touch_);
    touch_.reset();
}

void ScrollView::glide(double nowMs) {
    if (glide_.start < 0) glide_.start = nowMs;
    // A duration of zero arrives at the first frame, without a division by zero.
    const double t = glide_.duration <= 0 ? 1 : std::min(1.0, (nowMs - glide_.start) / glide_.duration);
    setPosition(glide_.from + (glide_.to - glide_.from) * ease::outQuad(t));
    noteLimits(nullptr);
    if (t < 1) return;
    mode_ = Mode::Idle;
    // Taken out before returnInside(), which replaces glide_, and called last, so that the
    // callback can start another move without having it overwritten.
    auto done = std::move(glide_.onComplete);
    glide_.onComplete = nullptr;
    const Vec2 p = getContentPosition(), inside = clampInside(p);
    if (p.x != inside.x || p.y != inside.y) returnInside();
    if (done) done();
}

void ScrollView::setPosition(Vec2 p) {
    // An unchanged position is not activity, so the scroll bar can fade.
    if (p.x == content_->x && p.y == content_->y) return;
    content_->x = p.x, content_->y = p.y;
    lastActivityMs_ = stage().timeMs();
    contentMoved();
}

Vec2 ScrollView::clampInside(Vec2 p) const {
    const Rect l = limits();
    return {std::clamp(p.x, l.xMin, l.xMax), std::clamp(p.y, l.yMin, l.yMax)};
}

// With an end at 0, a finger that would pull the content to 60 moves it to 30. The overshoot never
// exceeds kMaxOverscroll.
Vec2 ScrollView::rubberBand(Vec2 p) const {
    const Rect l = limits();
    auto band = [](double v, double lo, double hi) {
        if (v > hi) return hi + std::min(kMaxOverscroll, (v - hi) * kRubberPace);
        if (v < lo) return lo - std::min(kMaxOverscroll, (lo - v) * kRubberPace);
        return v;
    };
    return {band(p.x, l.xMin, l.xMax), band(p.y, l.yMin, l.yMax)};
}

// The inverse of rubberBand() below its cap: a content position of 30 past an end stands for a
// finger position of 60 past it. Without this, catching a returning list would make it jump at the
// first move.
Vec2 ScrollView::unband(Vec2 p) const {
    const Rect l = limits();
    auto back = [](double v, double lo, double hi) {
        if (v > hi) return hi + (v - hi) / kRubberPace;
        if (v < lo) return lo - (lo - v) / kRubberPace;
        return v;
    };
    return {back(p.x, l.xMin, l.xMax), back(p.y, l.yMin, l.yMax)};
}

void ScrollView::noteLimits(const TouchEvent* e) {
    const Rect l = limits();
    const Vec2 p = getContentPosition();
    const std::array<bool, 4> at{scrollsY() && p.y >= l.yMax - kLimitSlack, scrollsY() && p.y <= l.yMin + kLimitSlack,
                                 scrollsX() && p.x >= l.xMax - kLimitSlack, scrollsX() && p.x <= l.xMin + kLimitSlack};
    // The directions are those of the content: it has moved down when the top end is reached.
    constexpr std::array kWays{ScrollDirection::Down, ScrollDirection::Up, ScrollDirection::Right,
                               ScrollDirection::Left};
    for (std::size_t edge = 0; edge < at.size(); ++edge) {
        // Reports the arrival, not the stay: the flag has to clear, by leaving the end, before the
        // same end is reported again. It is stored before the call, so the listener runs with the
        // edge already marked.
        const bool arrived = at[edge] && !atLimit_[edge];
        atLimit_[edge] = at[edge];
        if (arrived) {
            // Coasting, glides and the wheel have no touch event, so the last known one supplies
            // the coordinates.
            tell(ScrollPhase::LimitReached, e ? *e : lastTouch_, kWays[edge]);
            if (!exists()) return;
        }
    }
}

void ScrollView::tell(ScrollPhase phase, const TouchEvent& e, ScrollDirection direction) {
    if (!options_.listener) return;
    auto listener = options_.listener;  // the call may replace or remove the view
    listener(ScrollEvent{phase, direction, e.x, e.y, e.xStart, e.yStart, e.time, this});
}

void ScrollView::updateScrollBar(double nowMs) {
    if (!bar_->isVisible) return;
    const double extent = scrollHeight() + options_.topPadding + options_.bottomPadding;
    const double h = options_.height;
    if (!scrollsY() || extent <= h) {
        bar_->alpha = 0;
        return;
    }
    // The bar's share of the height is the visible share of the content: a height of 400 over an
    // extent of 1600 gives 100. Very long content keeps the minimum length, so the bar stays
    // visible.
    const double length = std::max(kBarMinLength, h * h / extent);
    const Rect l = limits();
    // 0 at the top and 1 at the bottom. The clamp keeps the bar inside the view while the content
    // is pulled past an end.
    const double share = l.yMax > l.yMin ? std::clamp((l.yMax - content_->y) / (l.yMax - l.yMin), 0.0, 1.0) : 0;
    bar_->setSize({kBarWidth, length});
    bar_->x = options_.width - kBarInset;
    bar_->y = share * (h - length);
    const double idle = mode_ == Mode::Idle ? nowMs - lastActivityMs_ : 0;
    // Full strength while moving and for the first 500 ms of rest, then a linear fade: 650 ms of
    // rest gives half of kBarAlpha, 800 ms gives zero.
    bar_->alpha = kBarAlpha * std::clamp(1 - (idle - kBarShowMs) / kBarFadeMs, 0.0, 1.0);
}

}  // namespace ost::platform
