#pragma once
// The scroll view: a clipped viewport over content that the finger drags, that coasts on after a fling and slows by
// its friction, and that springs back when pulled past its ends.
//
// The view is placed by its top-left corner (`left`, `top`) and shows `width` x `height`; content inserted into it is
// laid out from the viewport's top-left corner, and its position (`getContentPosition`) is 0, 0 at the start and
// negative once scrolled down or right. The scrollable extent is the content's own (its right and bottom edges) unless
// `setScrollWidth` or `setScrollHeight` fixes it; paddings add room before and after it.
//
// - Dragging follows the finger on the axes that are not locked. With bounce on, the content can be pulled past an
//   end by at most `kMaxOverscroll`, following the finger at half its pace there, and springs back on release; with
//   bounce off it stops at the end.
// - A released fling coasts at the finger's last speed, multiplied by `friction` every frame, and stops at an end
//   (or, with bounce, overshoots by a little and springs back).
// - Reaching an end tells the listener "limitReached" with the way the content was moving ("up" at the bottom end,
//   "down" at the top, "left" at the right end, "right" at the left), once each time it arrives there.
// - A child that holds a touch (a button) hands it over once the finger moves along an unlocked axis
//   (`takeFocus`, see touch_hand_over.hpp): the content then follows the finger from where it went down.
// - The mouse wheel scrolls the view under the pointer, within its ends (through the stage's wheel listeners).
// - `scrollToPosition` moves the content over a time, with an ease-out, to the place asked for even when the content
//   is only long enough by the end of the move; a place still past an end then springs back. A touch stops it.
// - A locked view ignores touches (they fall through to what lies beneath) and the wheel.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/callback.hpp"
#include "base/geometry.hpp"
#include "platform/controls/touch_hand_over.hpp"
#include "platform/display/object.hpp"
#include "platform/input/events.hpp"

namespace ost::platform {

class Container;
class Rectangle;
class RoundedRect;

/// How far past an end the content may be pulled with bounce on.
inline constexpr double kMaxOverscroll = 120;
/// The friction that a scroll view has unless its options give another.
inline constexpr double kDefaultFriction = 0.972;

enum class ScrollPhase { Began, Moved, Ended, LimitReached };
/// "began", "moved", "ended", "limitReached".
std::string_view phaseName(ScrollPhase phase);

enum class ScrollDirection { None, Up, Down, Left, Right };
/// "", "up", "down", "left", "right".
std::string_view directionName(ScrollDirection direction);

class ScrollView;

struct ScrollEvent {
    ScrollPhase phase = ScrollPhase::Began;
    /// "limitReached": the way the content was moving; "moved": the way the finger moves; else none.
    ScrollDirection direction = ScrollDirection::None;
    double x = 0, y = 0;  ///< the finger, in content coordinates (the last one for "limitReached")
    double xStart = 0, yStart = 0;
    double time = 0;
    ScrollView* target = nullptr;  ///< valid during the call only
};

struct ScrollViewOptions {
    double left = 0, top = 0;
    double width = 300, height = 400;
    std::optional<double> scrollWidth, scrollHeight;
    double friction = kDefaultFriction;
    double topPadding = 0, bottomPadding = 0, leftPadding = 0, rightPadding = 0;
    bool horizontalScrollDisabled = false;
    bool verticalScrollDisabled = false;
    bool isBounceEnabled = true;
    bool isLocked = false;
    bool hideBackground = false;
    Color backgroundColor{1, 1, 1, 1};
    bool hideScrollBar = false;
    std::function<void(const ScrollEvent&)> listener;
};

enum class ScrollAxis { Both, Horizontal, Vertical };

struct ScrollToOptions {
    std::optional<double> x, y;  ///< the content position to reach; an absent one stays
    double time = 400;           ///< ms; 0 moves at once
    std::function<void()> onComplete;
};

class ScrollView : public Group, public TouchTaker {
public:
    explicit ScrollView(Stage& stage) : ScrollView(stage, ScrollViewOptions{}) {}
    ScrollView(Stage& stage, ScrollViewOptions options);
    ~ScrollView() override;

    /// Inserts into the content, on top.
    void insert(const std::shared_ptr<Object>& child);
    /// The content group, for `create<T>(view.content(), ...)`.
    Ref<Group> content() const { return content_; }

    Vec2 getContentPosition() const;
    Size viewSize() const { return {options_.width, options_.height}; }
    /// The extent scrolled over: the fixed one, else the content's right and bottom edges.
    double scrollWidth() const;
    double scrollHeight() const;
    void setScrollWidth(double width);
    void setScrollHeight(double height);
    /// The content positions at the ends (the largest is the start, 0 without padding).
    Rect limits() const;

    void scrollToPosition(ScrollToOptions options);
    /// "top", "bottom", "left", "right"; others do nothing.
    void scrollTo(std::string_view edge, double time = 400, std::function<void()> onComplete = {});

    /// Locks or unlocks one axis or both. Locking stops any movement.
    void setIsLocked(bool locked, ScrollAxis axis = ScrollAxis::Both);
    bool isLocked(ScrollAxis axis = ScrollAxis::Both) const;
    double friction() const { return options_.friction; }
    Vec2 velocity() const { return velocity_; }  ///< content units per ms while coasting
    bool isMoving() const { return mode_ != Mode::Idle; }

    bool takeFocus(const TouchEvent& e) override;
    /// Claims a touch that begins on a child while the content coasts or springs back, and stops it there.
    bool claimTouch(const TouchEvent& e) override;
    /// Every touch that reaches the view, its own or taken over, passes through `filter` first (a mirrored layout
    /// turns the x coordinates round). Empty: none.
    void setTouchFilter(std::function<void(TouchEvent&)> filter) { touchFilter_ = std::move(filter); }

protected:
    /// Called after every change of the content position or extent (a table view lays out its rows here).
    virtual void contentMoved() {}

private:
    enum class Mode { Idle, Dragging, Coasting, Returning, Scripted };
    struct Sample {
        Vec2 position;
        double time;
    };
    struct Glide {
        Vec2 from, to;
        double start = 0, duration = 0;
        std::function<void()> onComplete;
    };

    bool scrollsX() const;
    bool scrollsY() const;
    bool onTouch(const TouchEvent& e);
    bool handleTouch(const TouchEvent& e);
    bool takeOver(const TouchEvent& e);
    TouchEvent filtered(const TouchEvent& e) const;
    bool onWheel(const WheelEvent& e);
    void startDrag(const TouchEvent& e);
    void drag(const TouchEvent& e);
    void release(const TouchEvent& e);
    void step(double frameMs);
    void coast(double dt);
    void glide(double nowMs);
    void startGlide(Vec2 to, double duration, std::function<void()> onComplete);
    void returnInside();
    void setPosition(Vec2 p);
    Vec2 clampInside(Vec2 p) const;
    Vec2 rubberBand(Vec2 p) const;
    /// The drag position that `rubberBand` turns into `p`.
    Vec2 unband(Vec2 p) const;
    Vec2 local(const TouchEvent& e) const;
    void noteLimits(const TouchEvent* e);
    void tell(ScrollPhase phase, const TouchEvent& e, ScrollDirection direction = ScrollDirection::None);
    void updateScrollBar(double nowMs);

    ScrollViewOptions options_;
    Ref<Container> viewport_;
    Ref<Rectangle> background_;
    Ref<Group> content_;
    Ref<RoundedRect> bar_;
    Token wheel_;
    std::function<void(TouchEvent&)> touchFilter_;
    bool lockedX_ = false, lockedY_ = false;
    Mode mode_ = Mode::Idle;
    std::optional<std::int64_t> touch_;
    Vec2 dragOrigin_;   // content position when the drag began
    Vec2 touchOrigin_;  // the finger's start, local
    TouchEvent lastTouch_;
    std::vector<Sample> samples_;
    Vec2 velocity_;
    Glide glide_;
    double lastFrameMs_ = -1;
    double lastActivityMs_ = -1e9;   // the bar shows only once the content has moved
    std::array<bool, 4> atLimit_{};  // top, bottom, left, right
};

}  // namespace ost::platform
