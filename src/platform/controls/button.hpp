#pragma once
// The button: a look (two pictures, a drawn shape, or a nine-slice frame), an optional label, and press events.
//
// The look comes from the first of these that the options give: the picture `defaultFile` (with `overFile` as its
// pressed look), the nine-slice `sheet`, or the `shape`. While a finger holds the button down over it, the button shows
// its pressed look: the over picture, the over frames or the over colours when given, else the normal look darkened
// to `kPressedTint`; the label takes its over colour. Moving off shows the normal look, moving back on the pressed
// one again.
//
// Events: "began" when a finger goes down on it (`onPress`), "moved" while it moves, "ended" when it lifts over the
// button (`onRelease`), and "cancelled" when it lifts elsewhere, the system cancels the touch, or a scroll view around
// the button takes the touch over once the finger moves (see touch_hand_over.hpp). `onEvent` hears all four. A
// disabled button still swallows touches and taps but shows and reports nothing. A callback may remove the button.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/geometry.hpp"
#include "platform/controls/nine_slice.hpp"
#include "platform/display/object.hpp"
#include "platform/files/base_dir.hpp"
#include "platform/text/text_style.hpp"

namespace ost::platform {

class Text;

/// What a pressed look without its own picture, frames or colours is multiplied by.
inline constexpr Color kPressedTint{0.7f, 0.7f, 0.7f, 1};

enum class ButtonPhase { Began, Moved, Ended, Cancelled };
/// "began", "moved", "ended", "cancelled".
std::string_view phaseName(ButtonPhase phase);

struct ButtonEvent {
    ButtonPhase phase = ButtonPhase::Began;
    double x = 0, y = 0;  ///< the finger, in content coordinates
    double xStart = 0, yStart = 0;
    double time = 0;
    Object* target = nullptr;  ///< the button; valid during the call only
};

enum class ButtonShape { Rect, RoundedRect, Circle };

/// Two colours of one part of the look: normal and pressed (absent: the normal one darkened).
struct ButtonColors {
    Color normal{1, 1, 1, 1};
    std::optional<Color> over;
};

struct ButtonOptions {
    // Pictures.
    std::string defaultFile;
    std::string overFile;
    BaseDir baseDir = BaseDir::Resource;
    // Nine-slice frames from one sheet.
    std::shared_ptr<const ImageSheet> sheet;
    NineFrames frames;
    std::optional<NineFrames> overFrames;  ///< `kOverNineFrames` for a sheet that holds both looks
    // A drawn shape.
    ButtonShape shape = ButtonShape::Rect;
    double cornerRadius = 0;
    ButtonColors fillColor;
    ButtonColors strokeColor{{0, 0, 0, 0}, std::nullopt};
    double strokeWidth = 0;

    /// The look's size: pictures take their natural size when absent; frames and shapes need it.
    std::optional<Size> size;

    std::string label;
    Font font;
    double fontSize = 28;
    ButtonColors labelColor{{0, 0, 0, 1}, std::nullopt};
    Vec2 labelOffset;  ///< from the button's centre

    bool isEnabled = true;
    std::function<void(const ButtonEvent&)> onPress;
    std::function<void(const ButtonEvent&)> onRelease;
    std::function<void(const ButtonEvent&)> onEvent;
};

/// Placed by its centre: `x`, `y` say where the middle of its look goes.
class Button : public Group {
public:
    explicit Button(Stage& stage) : Button(stage, ButtonOptions{}) {}
    Button(Stage& stage, ButtonOptions options);

    const std::string& label() const;
    void setLabel(std::string text);
    void setLabelColor(ButtonColors colors);
    bool isEnabled() const { return options_.isEnabled; }
    /// Disabling a pressed button cancels its press.
    void setEnabled(bool enabled);
    /// True while a finger holds it down over it.
    bool isPressed() const { return pressed_ && inside_; }

    /// The looks and the label, for callers that adjust them (empty when the button has none).
    Ref<Object> normalLook() const { return normal_; }
    Ref<Object> overLook() const { return over_; }
    Ref<Text> labelText() const { return label_; }

private:
    void buildLook();
    void buildPictures();
    void buildNineSlice();
    void buildShape();
    Ref<Object> makeShape(const ButtonColors& fill, const ButtonColors& stroke, bool pressed);
    void showPressed(bool pressed);
    bool onTouch(const TouchEvent& e);
    void began(const TouchEvent& e);
    void moved(const TouchEvent& e);
    void finished(const TouchEvent& e, bool release);
    void report(ButtonPhase phase, const TouchEvent& e);

    ButtonOptions options_;
    Ref<Object> normal_;
    Ref<Object> over_;  ///< the own pressed look, when the options give one
    Ref<Text> label_;
    std::optional<std::int64_t> touch_;
    bool pressed_ = false;
    bool inside_ = false;
};

}  // namespace ost::platform
