/*
 * Scrolls and zooms a group by touch, lets it coast after a release and offers scripted moves to a
 * position or scale. touch passes events to began, moved and ended; one finger drags, and two
 * pinch while `distance` is set. Drag and pinch positions are computed from the values began
 * saved, then held in range by limitations. ended leaves a velocity that frameStep uses up frame
 * by frame. Scripted tweens run through the scheduler and set notTouch or the position fields
 * themselves, so scrollAndScale has to come before rScrollAndScale.
 */
#include "toolkit/widgets/ZoomScrollView.hpp"

#include <algorithm>
#include <cmath>

#include "platform/input/input.hpp"
#include "platform/time/easing.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::myWidget {

using platform::Ref;
using platform::TouchEvent;
using platform::TouchPhase;

namespace {
/// Finger distance changes up to this many pixels do not scale.
constexpr double kPinchDeadBand = 20;
/// A release in the same millisecond as the touch-down is measured over this many seconds.
constexpr double kShortestGesture = 0.01;
/// Velocities below one pixel per frame stop the coasting.
constexpr double kRestSpeed = 1;
constexpr double kPointXOffset = 110, kPointYFraction = 0.28, kPointYOffset = 60;

// The upper bound is tested first, and an absent `low` means no lower bound. Between -360 and 0, a
// value of -500 becomes -360.
std::optional<double> heldWithin(double v, std::optional<double> low, double high) {
    if (v > high) return high;
    if (low && v < *low) return *low;
    return v;
}
}  // namespace

Ref<ZoomScrollView> newScrollView(ZoomScrollViewOptions options) {
    platform::Parent where = options.parent ? platform::Parent(options.parent) : platform::Parent(ui().stage());
    auto view = platform::create<ZoomScrollView>(where);
    if (auto* v = view.get()) v->build(std::move(options));
    return view;
}

void ZoomScrollView::build(ZoomScrollViewOptions options) {
    o_ = std::move(options);
    // These are working copies that later code resets and derives again, while o_ keeps the
    // configured values to fall back on.
    maxLimitX = o_.maxLimitX, maxLimitY = o_.maxLimitY;
    minLimitX = o_.minLimitX.value_or(0), minLimitY = o_.minLimitY;
    offsetMaxLimitY = o_.offsetMaxLimitY;
    following = o_.following;
    maxScale = o_.maxScale, minScale = o_.minScale.value_or(0.5);
    verticalScrollDisabled = o_.verticalScrollDisabled, horizontalScrollDisabled = o_.horizontalScrollDisabled;
    friction = o_.friction;
    zoomScale = o_.zoomScale;
    reverse_ = ui().isReverse();
    direction_ = reverse_ ? -1 : 1;
    keptMirror_ = o_.noReverse && reverse_;

    addTouch([this](const TouchEvent& e) { return touch(e); });
    addTap([](const platform::TapEvent&) { return true; });
    Ref<ZoomScrollView> self(std::static_pointer_cast<ZoomScrollView>(shared_from_this()));
    // A view that its owner finalizes by hand keeps its frame listener past removal, as that owner expects.
    const Owner frameOwner = o_.isNotAutoFinalize ? Owner::forever() : owner();
    input_ = ui().client().provided<platform::Input>();
    scheduler_ = &ui().scheduler();
    frame_ = scheduler_->everyFrame(
        [self](double ms) {
            if (auto* v = self.get()) v->frameStep(ms);
        },
        frameOwner);
    if (o_.zoom) setMultitouch(true);
    // With isNotAutoFinalize set, the owner has to call manualFinalize itself to remove the frame
    // listener and switch multitouch off.
    if (!o_.isNotAutoFinalize) onFinalize([this] { manualFinalize(); });
}

void ZoomScrollView::setMultitouch(bool on) const {
    if (input_) input_->multitouch = on;
}

// Runs from the finalize handler too, possibly while the client is going: it reaches only the platform.
void ZoomScrollView::manualFinalize() {
    setMultitouch(false);
    if (scheduler_) scheduler_->removeEveryFrame(frame_);
}

double ZoomScrollView::contentWidth() const { return contentBounds().width(); }
double ZoomScrollView::contentHeight() const { return contentBounds().height(); }

// ---- Limits and scale

void ZoomScrollView::limitations() {
    if (notLimit) return;
    const double W = ui().SCREEN_W();
    if (!horizontalScrollDisabled) {
        // The names run against the numbers: maxLimitX is the lowest x and minLimitX the highest.
        // On a screen 640 wide, content 1000 wide may stand between -360 and 0. A missing limit is
        // derived once and kept until something resets it.
        if (!maxLimitX) maxLimitX = reverse_ ? W : W - contentWidth();
        // In a reversed interface a minLimitX of 0 counts as not set and gives way to the
        // configured value or the content width.
        if (reverse_ && minLimitX == 0) minLimitX = o_.minLimitX.value_or(contentWidth());
        if (keptMirror_) {
            maxLimitX = W - contentWidth();
            // In the kept mirror the limits apply to the distance from the right edge, so x is
            // converted before the test and back after it.
            const double m = W - x;
            if (m < *maxLimitX)
                x = W - *maxLimitX;
            else if (m > minLimitX)
                x = W - minLimitX;
        } else if (x > minLimitX) {
            x = minLimitX;
        } else if (x < *maxLimitX) {
            x = *maxLimitX;
        }
    }
    if (!verticalScrollDisabled) {
        if (!maxLimitY) maxLimitY = ui().SCREEN_H() - contentHeight() + offsetMaxLimitY;
        if (y > minLimitY)
            y = minLimitY;
        else if (y < *maxLimitY)
            y = *maxLimitY;
    }
}

void ZoomScrollView::applyScaleRule() {
    // The position factor and the pinch zoom multiply, and the product is held in range: 1.5 times
    // 2 under a maxScale of 2.5 gives 2.5. minScale is applied last and wins if the two cross.
    const double s = std::max(std::min(positionFactor_ * zoomScale, maxScale), minScale);
    xScale = yScale = s;
}

void ZoomScrollView::scaleStep() {
    if (!o_.moveYWithScale) return;
    maxLimitY = ui().SCREEN_H() - contentHeight() + offsetMaxLimitY;
    // The scale is derived only while y is within its limits. The callback gets the scrolled share
    // of the height: y = -500 in content 2000 high gives 0.25.
    if (*maxLimitY <= y && y <= minLimitY) {
        positionFactor_ = o_.moveYWithScale(std::abs(y) / contentHeight());
        applyScaleRule();
        // The new scale changes the content size, so limits from the old size no longer hold.
        // maxLimitX is left for limitations to derive; maxLimitY is needed at once by a following
        // pass.
        maxLimitX.reset();
        maxLimitY = ui().SCREEN_H() - contentHeight() + offsetMaxLimitY;
    }
}

// ---- Every frame

void ZoomScrollView::frameStep(double frameMs) {
    if (o_.enterFrameListener) o_.enterFrameListener(frameMs);
    if (!following.empty()) {
        // Positions past these ends do not carry the followers along. With x = -200, offsetX 50
        // and factor 0.5 a follower stands at -75. It is placed before the coasting below, so it
        // uses the position from the start of the frame.
        const double fx = std::clamp(x, -contentWidth(), 0.0), fy = std::clamp(y, -contentHeight(), 0.0);
        for (auto& f : following)
            if (auto* obj = f.object.get()) obj->x = (fx + f.offsetX) * f.factor, obj->y = (fy + f.offsetY) * f.factor;
    }
    // A view at rest stops here, so its scale and limits are not worked out again every frame.
    if (velocityX == 0 && velocityY == 0) return;
    // Velocities are pixels per frame. With a friction of 0.9, a velocity of 20 moves the view by
    // 20, then 18, then 16.2.
    if (velocityX != 0 && !horizontalScrollDisabled) x += velocityX, velocityX *= friction;
    if (velocityY != 0 && !verticalScrollDisabled) y += velocityY, velocityY *= friction;
    if (std::abs(velocityX) < kRestSpeed) velocityX = 0;
    if (std::abs(velocityY) < kRestSpeed) velocityY = 0;
    scaleStep();
    limitations();
}

// ---- Touches

bool ZoomScrollView::touch(const TouchEvent& e) {
    // A locked view returns false before scrollListener is called, so that listener hears nothing
    // during a lock.
    if (notTouch) return false;
    if (o_.scrollListener) o_.scrollListener(e);
    switch (e.phase) {
        case TouchPhase::Began:
            moved_ = false;
            if (distance || (isFocus && !o_.zoom)) return false;  // a third finger, or a second one without zoom
            began(e);
            return true;
        case TouchPhase::Moved:
            if (isFocus) moved(e);
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (isFocus && touchEvents.contains(e.id)) ended(e);
            return true;
    }
    return true;
}

const TouchEvent* ZoomScrollView::otherFinger(std::int64_t id) const {
    for (const auto& [other, ev] : touchEvents)
        if (other != id) return &ev;
    return nullptr;
}

void ZoomScrollView::began(const TouchEvent& e) {
    TouchEvent kept = e;
    // The copy stays in touchEvents after this call, so it does not keep the event's target.
    kept.target = nullptr;
    if (!isFocus) {
        stage().setFocus(shared_from_this());
        isFocus = true;
        touchEvents[e.id] = kept;
    } else {
        touchEvents[e.id] = kept;
        const TouchEvent* other = otherFinger(e.id);
        if (!other) return;
        distance = std::hypot(e.x - other->x, e.y - other->y);
        const Vec2 origin = parent() ? parent()->localToContent({x, y}) : Vec2{x, y};
        // cx and cy run from the view's origin to the midpoint between the fingers, in content
        // coordinates; pinchMove holds that point still.
        cx = (e.x + other->x) / 2 - origin.x, cy = (e.y + other->y) / 2 - origin.y;
        minXScale = ui().SCREEN_W() / width(), minYScale = ui().SCREEN_H() / height();
        // Without a configured minScale, the larger of the two ratios counts: 0.5 and 0.4 give
        // 0.5.
        minScale = o_.minScale.value_or(std::max(minXScale, minYScale));
    }
    // The second finger saves these again, so a pinch starts from where the drag has brought the
    // view. Clearing the velocities stops any coasting under the finger.
    preX = x, preY = y, preScale = yScale, preZoomScale = zoomScale, bTime = e.time;
    velocityX = velocityY = 0;
}

void ZoomScrollView::moved(const TouchEvent& e) {
    moved_ = true;
    if (!touchEvents.contains(e.id)) return;
    if (distance)
        pinchMove(e);
    else
        dragMove(e);
}

void ZoomScrollView::pinchMove(const TouchEvent& e) {
    TouchEvent kept = e;
    kept.target = nullptr;
    touchEvents[e.id] = kept;
    const TouchEvent* other = otherFinger(e.id);
    if (!other) return;
    const double d = std::hypot(e.x - other->x, e.y - other->y);
    if (std::abs(d - *distance) <= kPinchDeadBand) return;
    // The ratio is limited before it reaches zoomScale, so spreading the fingers past maxScale
    // stores no surplus zoom. Fingers going from 200 to 300 pixels apart give 1.5.
    const double ratio = std::clamp(d / *distance, minScale / preScale, maxScale / preScale);
    zoomScale = preZoomScale * ratio;
    if (o_.moveYWithScale)
        scaleStep();
    else
        applyScaleRule();
    // This keeps the midpoint in place. With cx = 100 and a doubled scale, x drops by 100 while
    // the point moves from 100 to 200 off the origin. The scale reached is used rather than the
    // ratio, and yScale because xScale may turn negative below.
    x = preX + cx * (1 - yScale / preScale);
    y = preY + cy * (1 - yScale / preScale);
    if (keptMirror_) xScale = -xScale;
    // The content size has changed, so both limits are derived anew from it, even if the options
    // had set them.
    maxLimitX.reset(), maxLimitY.reset();
    limitations();
}

void ZoomScrollView::dragMove(const TouchEvent& e) {
    scaleStep();
    if (!horizontalScrollDisabled) {
        // The position comes from the start of the gesture, not from the previous event, so
        // nothing adds up over many moves.
        x = preX + direction_ * (e.x - e.xStart);
        // A scale change during the drag is centred on the middle of the screen. With preX = -100,
        // a half width of 320 and a scale ratio of 1.1, x shifts by a further -42.
        if (o_.moveYWithScale) x += (preX - ui().HALF_W()) * (yScale / preScale - 1);
    }
    if (!verticalScrollDisabled) y = preY + (e.y - e.yStart);
    limitations();
}

void ZoomScrollView::ended(const TouchEvent& e) {
    touchEvents.erase(e.id);
    if (distance) {
        // Lifting one finger ends the whole pinch. The other finger is forgotten too, so its
        // further moves are ignored instead of making the view jump.
        touchEvents.clear();
        distance.reset();
    } else {
        double t = (e.time - bTime) / 1000;
        if (t == 0) t = kShortestGesture;
        // The average speed over the whole gesture, in pixels per frame: 300 pixels in 0.5 s at 60
        // fps give 10. A touch that never moved leaves the velocities at the zero set by began.
        if (moved_) velocityX = (x - preX) / t / fps, velocityY = (y - preY) / t / fps;
    }
    stage().setFocus(nullptr);
    isFocus = false;
}

// ---- Scripted moves

void ZoomScrollView::setIsLocked(bool locked, bool noLimit) {
    notTouch = locked, notLimit = noLimit;
    // Leftover coasting would change x and y in frameStep while a scripted tween is moving them.
    velocityX = velocityY = 0;
}

void ZoomScrollView::scrollToPosition(ScrollToPositionOptions o) {
    // This derives missing limits before the target is held within them. While notLimit is set it
    // does nothing, and an absent limit then leaves that side open.
    limitations();
    platform::Tween tween{.xScale = o.scaleNum.value_or(xScale), .yScale = o.yScaleNum.value_or(yScale)};
    if (!horizontalScrollDisabled) tween.x = heldWithin(o.x, maxLimitX, minLimitX);
    if (!verticalScrollDisabled) tween.y = heldWithin(o.y, maxLimitY, minLimitY);
    notTouch = true;
    tween.time = o.time, tween.easing = platform::ease::outCubic, tween.tag = std::string(kZoomScrollViewTag);
    // Touches are let in again and the limits applied before the caller's callback runs, so it
    // finds the view settled and may start another move.
    tween.onComplete = [this, done = std::move(o.onComplete)] {
        notTouch = false;
        if (o_.moveYWithScale)
            for (int i = 0; i < 3; ++i) scaleStep();  // each pass re-derives the limits the next one uses
        limitations();
        if (done) done();
    };
    ui().scheduler().to(Ref<Object>(shared_from_this()), std::move(tween));
}

void ZoomScrollView::scrollAndScale(ScrollAndScaleOptions o) {
    if (notTouch) return;
    const double tx = o.x.value_or(ui().HALF_W() - kPointXOffset);
    const double ty = o.y.value_or(ui().SCREEN_H() * kPointYFraction - kPointYOffset);
    scrollPreScale = xScale;
    const Size unscaled = size();
    anchorChildren = true;
    // The anchor becomes the target point as a share of the unscaled size, so the tween scales
    // around it. It stays there after the move, until rScrollAndScale puts it back to 0.
    anchorX = unscaled.width > 0 ? o.xTarget / unscaled.width : 0;
    anchorY = unscaled.height > 0 ? o.yTarget / unscaled.height : 0;
    setIsLocked(true);
    // Moving the anchor alone would make the content jump, so x and y take up the difference. With
    // xTarget 200 in a width of 1000 and a scale of 1.5, the anchor is 0.2 and x grows by 300.
    x += o.xTarget * xScale, y += o.yTarget * xScale;
    // Saved after the shift, so these positions are valid only with the new anchor.
    scrollPreX = x, scrollPreY = y;
    ui().scheduler().to(Ref<Object>(shared_from_this()), {.x = tx,
                                                          .y = ty,
                                                          .xScale = o.xScale.value_or(o.scaleNum),
                                                          .yScale = o.scaleNum,
                                                          .time = o.time,
                                                          .easing = platform::ease::outCubic,
                                                          .tag = std::string(kZoomScrollViewTag),
                                                          .onComplete = [this, done = std::move(o.listener)] {
                                                              setIsLocked(false);
                                                              if (done) done();
                                                          }});
}

void ZoomScrollView::rScrollAndScale(double time) {
    const double ax = anchorX, ay = anchorY;
    ui().scheduler().to(Ref<Object>(shared_from_this()), {.x = scrollPreX,
                                                          .y = scrollPreY,
                                                          .xScale = scrollPreScale,
                                                          .yScale = scrollPreScale,
                                                          .time = time,
                                                          .easing = platform::ease::outCubic,
                                                          .tag = std::string(kZoomScrollViewTag),
                                                          .onComplete = [this, ax, ay] {
                                                              const Size unscaled = size();
                                                              // Takes back the shift made by scrollAndScale, in
                                                              // the same example 0.2 * 1000 * 1.5 = 300, together
                                                              // with the anchor reset below. One without the other
                                                              // would displace the content.
                                                              x -= ax * unscaled.width * scrollPreScale;
                                                              y -= ay * unscaled.height * scrollPreScale;
                                                              anchorX = anchorY = 0;
                                                              setIsLocked(false, false);
                                                              // Limits derived at the other scale no longer fit,
                                                              // so they are dropped before the view is held in
                                                              // range again.
                                                              maxLimitX.reset(), maxLimitY.reset();
                                                              limitations();
                                                          }});
}

}  // namespace ost::toolkit::myWidget
