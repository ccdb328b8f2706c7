#pragma once
// The inertial scroll and zoom view: a display group that one finger drags and, with `zoom`, two fingers scale. A
// released drag coasts on at the gesture's mean speed, slowed by `friction` every frame, and stops dead at the hard
// limits derived from the content size and the screen (no clipping, no scroll bar, no elastic edge). Around that core:
// scripted moves, a zoom onto a point of the content and back, a lock, parallax followers and a mode in which the
// scale follows the vertical scroll position.
//
//     auto map = newScrollView({.zoom = true, .maxScale = 1.2});
//     map->insert(board);
//
// The public fields are read by the page pager and by screens; the limits that are absent are derived at the next
// limit pass and stay until a zoom step or a caller clears them.

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "base/callback.hpp"
#include "platform/display/object.hpp"
#include "platform/input/events.hpp"

namespace ost::platform {
class Input;
class Scheduler;
}  // namespace ost::platform

namespace ost::toolkit::myWidget {

/// The transition tag of every scripted move of the view.
inline constexpr std::string_view kZoomScrollViewTag = "zoomScrollView";

/// An object that follows the view's position scaled by `factor` (parallax).
struct Follower {
    platform::Ref<platform::Object> object;
    double factor = 1;
    double offsetX = 0, offsetY = 0;
};

struct ZoomScrollViewOptions {
    /// Where the view goes; empty: the stage, for the caller to insert.
    platform::Ref<platform::Group> parent;
    std::function<void(const platform::TouchEvent&)> scrollListener;
    std::function<void(double frameMs)> enterFrameListener;
    /// From a vertical scroll fraction (0 at the top) to a scale factor.
    std::function<double(double)> moveYWithScale;
    bool noReverse = false;
    bool isNotAutoFinalize = false;
    std::optional<double> maxLimitX, maxLimitY;
    std::optional<double> minLimitX;
    double minLimitY = 0;
    double offsetMaxLimitY = 0;
    std::vector<Follower> following;
    double maxScale = 1.4;
    std::optional<double> minScale;
    bool verticalScrollDisabled = false, horizontalScrollDisabled = false;
    double friction = 0.9;
    bool zoom = false;
    double zoomScale = 1;
};

struct ScrollToPositionOptions {
    double x = 0, y = 0;
    double time = 0;
    std::optional<double> scaleNum, yScaleNum;  ///< absent: the current scales
    std::function<void()> onComplete;
};

struct ScrollAndScaleOptions {
    double xTarget = 0, yTarget = 0;  ///< the point, in the view's unscaled coordinates
    std::optional<double> x, y;       ///< the screen point it travels to; absent: the defaults below
    double scaleNum = 1;
    std::optional<double> xScale;  ///< absent: `scaleNum`
    double time = 400;
    std::function<void()> listener;
};

class ZoomScrollView : public platform::Group {
public:
    explicit ZoomScrollView(platform::Stage& stage) : Group(stage) {}
    void build(ZoomScrollViewOptions options);

    std::pair<double, double> getContentPosition() const { return {x, y}; }
    void scrollToPosition(ScrollToPositionOptions options);
    void setIsLocked(bool locked, bool noLimit = false);
    void scrollAndScale(ScrollAndScaleOptions options);
    void rScrollAndScale(double time = 300);
    /// The touch handler; other objects may forward their touches to it. True when handled.
    bool touch(const platform::TouchEvent& e);
    /// Stops the frame listener and switches multitouch off.
    void manualFinalize();
    /// Holds the position inside the limits, deriving the absent ones.
    void limitations();

    std::optional<double> maxLimitX, maxLimitY;
    double minLimitX = 0, minLimitY = 0;
    double offsetMaxLimitY = 0;
    std::vector<Follower> following;
    double maxScale = 1.4, minScale = 0.5;
    bool verticalScrollDisabled = false, horizontalScrollDisabled = false;
    double friction = 0.9;
    double velocityX = 0, velocityY = 0;  ///< pixels per frame
    double fps = 60;
    double zoomScale = 1;
    bool notTouch = false, notLimit = false;

    // The gesture.
    std::map<std::int64_t, platform::TouchEvent> touchEvents;
    bool isFocus = false;
    std::optional<double> distance;  ///< set while a pinch runs
    double cx = 0, cy = 0;
    double preX = 0, preY = 0, preScale = 1, preZoomScale = 1, bTime = 0;
    double minXScale = 0, minYScale = 0;
    // The zoom onto a point.
    double scrollPreScale = 1, scrollPreX = 0, scrollPreY = 0;

private:
    void frameStep(double frameMs);
    void scaleStep();
    void applyScaleRule();
    void began(const platform::TouchEvent& e);
    void moved(const platform::TouchEvent& e);
    void ended(const platform::TouchEvent& e);
    void pinchMove(const platform::TouchEvent& e);
    void dragMove(const platform::TouchEvent& e);
    double contentWidth() const;
    double contentHeight() const;
    const platform::TouchEvent* otherFinger(std::int64_t id) const;
    void setMultitouch(bool on) const;

    ZoomScrollViewOptions o_;
    double direction_ = 1;
    bool keptMirror_ = false;
    bool reverse_ = false;
    double positionFactor_ = 1;
    bool moved_ = false;
    Token frame_;
    platform::Input* input_ = nullptr;
    platform::Scheduler* scheduler_ = nullptr;
};

/// Builds a ZoomScrollView.
platform::Ref<ZoomScrollView> newScrollView(ZoomScrollViewOptions options = {});

}  // namespace ost::toolkit::myWidget
