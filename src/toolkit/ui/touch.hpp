#pragma once
// The touch delegate that gives every pressable thing of the game the same behaviour: a press and release report, a
// drag of more than 10 points on either axis handed to the enclosing scroller, a click sound on release ("button",
// "tab_switch" or the element's own; "button_grey" when the element is disabled). Also the red-point badge and the
// operations that shrink a text until it fits.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frame/event/eventManager.hpp"
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/input/events.hpp"
#include "platform/text/text.hpp"

namespace ost::toolkit::common {

/// What the delegate keeps on the object that receives the touches.
struct Pressable {
    bool enabled = true;   ///< false: a release plays the grey sound and the callbacks marked "enabled only" stay
    bool isFocus = false;  ///< from the press until the touch ends
    bool isTouch = false;  ///< until the finger leaves, the touch is handed over, or it ends
    platform::Ref<platform::Object> hit;
    Token listener;
};

struct TouchDelegateOptions {
    platform::Ref<platform::Object> target;
    /// The scroller that takes drags when no enclosing view can.
    platform::Ref<platform::Object> view;
    std::optional<std::string> musicName;  ///< "" plays nothing
    bool isTabSound = false;
    /// A polygon hit area, placed by its top-left corner at the target's position plus the offset.
    std::vector<Vec2> vertices;
    std::optional<Vec2> verticesOffsetXY;
    double clickAreaAlpha = 0.01;
    double polygonAnchorY = 0;

    std::function<void(int pressed)> onStateChange;
    std::function<void(const platform::TouchEvent&)> onBegan;
    std::function<void(const platform::TouchEvent&, bool isOutside)> onMoved;
    std::function<void(const platform::TouchEvent&)> onCancelled;
    std::function<void(const platform::TouchEvent&)> onRelease;
    std::function<void(const platform::TouchEvent&)> onEnded;
};

/// The tag of view-slide transitions that a hand-over cancels.
inline constexpr std::string_view kCancelMoveMapTag = "cancelMoveMapTag";
/// How far the finger moves before the touch is handed to a scroller.
inline constexpr double kHandOverDistance = 10;

void touchDelegate(TouchDelegateOptions options);
/// The delegate's state of a target (a fresh one when none was installed).
Pressable& pressable(platform::Object& target);
/// Ends the delegate of `target` (a hit polygon stays in its parent).
void removeTouch(platform::Object& target);

/// The payload of "updateRedBall": a red-point key turned on or off.
struct RedBallEvent : frame::Event {
    std::string key;
    bool isShow = false;
    std::optional<std::int64_t> subKey;  ///< a part of the key's screen ("home" 1: the residence)
};

struct HintOptions {
    double x = 37, y = -37;
    bool initShow = false;
    std::string hintEventName = "updataHint";
    std::optional<std::string> hintkey;
    std::function<void(RedBallEvent&)> listener;
    std::string other_hint = "assets/unpack/other/red.png";
    bool isTxt = false;
    std::function<std::string()> getTxtStr;
};

/// A badge that shows itself when its red-point key turns on.
class HintDot : public platform::Group {
public:
    explicit HintDot(platform::Stage& stage) : Group(stage) {}
    void build(HintOptions options);
    /// Stops listening and removes the badge.
    void onRemove();
    void setVisiable(bool visible) { isVisible = visible; }
    platform::Ref<platform::Image> dot;
    platform::Ref<platform::Text> txtPoint;

private:
    void hear(RedBallEvent& e);
    HintOptions options_;
    Token token_;
};
/// Made in `parent` (absent: on the stage, for the caller to insert).
platform::Ref<HintDot> createHint(HintOptions options, std::optional<platform::Parent> parent = std::nullopt);

struct ReduceFontSizeOptions {
    platform::Text* textObj = nullptr;
    std::optional<std::string> label;
    double size = 14;
    double minSize = 1;
    std::optional<double> limitWidth;  ///< absent: the content width
    std::optional<double> limitHeight;
    std::optional<int> limitRow;
    double reduceNum = 2;
    double deviation = 0;
};
/// The largest size, in steps of `reduceNum` and not below `minSize`, at which the text fits. Changes nothing.
double reduceFontSize(const ReduceFontSizeOptions& options);

struct AdaptTextOptions {
    platform::Text* textObj = nullptr;
    std::optional<std::string> text;
    double size = 28;
    std::optional<double> width, height;
    std::optional<int> row;
    double deviation = 5;
};
/// Shrinks a text (the object itself, or a temporary one) in steps of 1 until it fits; stops at 1.
double adaptText(const AdaptTextOptions& options);
/// Shrinks the object in steps of 1 until its width (or height) is at most `limit`; stops at 1.
void setTextSize(platform::Text& textObj, double limit, bool byHeight = false);
/// Shrinks texts that stand side by side as one line together, in steps of 1, each set to the first one's size less
/// 1, until their widths add up to at most `limit` (with `byHeight`: until the tallest is at most `limit`); stops at 1.
void setTextSize(std::span<platform::Text* const> texts, double limit, bool byHeight = false);

}  // namespace ost::toolkit::common
