#pragma once
// The Button: the press control of every screen. A display group that stacks a normal look, an optional pressed
// look, a selection mark and a gray look, an invisible touch area, a light animation, a label and an extra image.
// Touches reach it through the touch delegate; it turns the delegate's reports into its looks and the caller's
// callbacks, hands a drag over to the enclosing view, and can answer the device back key.
//
//     newButton({.parent = footer_, .default_ = kBtn2, .y = 288, .text = ui().langFile("Mail_Btn_Claim"),
//                .onRelease = [this] { claim(); }});
//
// Gray changes only the look (a gray Button still fires); disabled changes only the behaviour (no pressed look, no
// callbacks, the grey click sound); `setDisabled` does both.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"
#include "platform/input/events.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/handler.hpp"

namespace ost::toolkit::myWidget {

class Button;

/// A look: a picture path, or a display object used as it is.
struct Face {
    std::string path;
    platform::Ref<platform::Object> object;
    Face() = default;
    Face(const char* p) : path(p) {}
    Face(std::string p) : path(std::move(p)) {}
    Face(std::string_view p) : path(p) {}
    template <class T>
    Face(const platform::Ref<T>& o) : object(o) {}
    bool empty() const { return path.empty() && !object; }
};

/// What a callback hears: the Button, and the touch (none when the back key or code presses it).
struct ButtonEvent {
    Button* target = nullptr;
    const platform::TouchEvent* touch = nullptr;
    int times = 0;
};

struct Bounds {
    std::optional<double> width, height;
};

inline constexpr std::string_view kBtn2 = "assets/unpack/button/btn2.png";
inline constexpr std::string_view kBtn4 = "assets/unpack/button/btn4.png";
inline constexpr std::string_view kBtn43 = "assets/unpack/button/btn43.png";
inline constexpr std::string_view kBtn47 = "assets/unpack/button/btn47.png";
inline constexpr std::string_view kNumberBg = "assets/unpack/image9/base1.png";

struct ButtonOptions {
    /// Where the Button goes; empty: the stage, for the caller to insert.
    platform::Ref<platform::Group> parent;
    Face default_;  ///< the normal look (required)
    std::optional<platform::BaseDir> baseDir;
    Face over, check, gray;
    /// Either one draws a path look as a nine-patch of that size; the missing one is the picture's own.
    std::optional<double> width, height;
    double cornerWidth = 16, cornerHeight = 16;
    double anchorX = 0.5, anchorY = 0.5;
    double x = 0, y = 0;
    double defaultScale = 1;
    double areaScale = 1;
    std::optional<Bounds> bounds;
    double actionScale = 0.94;
    bool actionDisabled = false;
    bool defaultShow = false;
    bool defaultShowFront = false;
    bool notFill = false, notCancelFill = false;
    std::string spriteType;  ///< a light animation of the sprite registry; empty: none
    Face expand;
    std::optional<std::string> text;
    std::string imgTxt;
    platform::Font font;
    double fontSize = 28;
    Colour textColor = 1001;
    double textWidth = 0, textHeight = 0;
    double offsetX = 0, offsetY = 0;
    bool emboss = false;
    double embossOffset = 0;
    bool isStroke = false;
    Colour color1 = 1001, color2 = 1012;
    std::optional<Colour> color3;
    bool gradient = false;
    std::optional<std::int64_t> ItemId;
    std::string buttonLayout;
    Handler<const ButtonEvent&> onPress, onRelease, onEvent, onTake;
    Handler<int> onSelect;  ///< 1 pressed, 0 released; 1 or 0 from `setSelect` too
    /// The view that takes over a drag that starts on the Button when no enclosing view can.
    platform::Ref<platform::Object> view;
    std::optional<std::string> musicName;
    bool isTabSound = false;
    bool isBack = false;
};

enum class ButtonState { none = 1, normal = 2, over = 3 };

class Button : public platform::Group {
public:
    explicit Button(platform::Stage& stage) : Group(stage) {}

    void setText(const std::string& text);
    void setImgTxt(const std::string& path);
    void onStateChangedToNormal();
    void onStateChangedToPressed();
    void onStateChangedToGray();
    void setEnabled(bool flag);
    void setSpriteVisible(bool flag);
    void setGray(bool flag);
    void setDisabled(bool flag);
    void setSelect(bool flag = false);
    bool isGray() const { return _isGray; }
    bool isSelected() const { return _isSelected.value_or(false); }
    bool enabled() const;
    /// Presses the Button from code, as the back key does.
    void release() { _onRelease(ButtonEvent{this}); }
    /// For a Button that answers the back key: puts its entry on top of the back-key stack again, or anew when the
    /// stack was emptied while the Button stayed on show.
    void restoreBack();

    platform::Ref<platform::Object> _default, _over, _check, _gray;
    Size _bounds;
    platform::Ref<platform::Rectangle> _rect;
    platform::Ref<platform::Group> _spriteGroup, _labelGroup, _expandGroup;
    platform::Ref<platform::Object> lightEffect, text, highlight, shadow, numBg, expand;
    platform::Ref<platform::Group> gImgTxt;
    Handler<const ButtonEvent&> _onPress, _onRelease, _onEvent, _onTake;
    Handler<int> _onSelect;
    ButtonState _state = ButtonState::normal;
    bool _isGray = false;
    std::optional<bool> _isSelected;
    platform::Ref<platform::Object> view;
    /// Where an owner (a tab bar, a list) keeps the Button's position.
    int index = 0;
    /// Held by the direct handler from the press until the touch ends.
    bool isFocus = false;

    void build(ButtonOptions options);

private:
    void buildLooks();
    void buildTouch();
    void bindBack();
    void scaleParts(bool pressed);
    void restParts();
    Size shownSize() const;
    Vec2 centre() const;
    void fitLabel(platform::Object& label, Colour colour);
    platform::Ref<platform::Object> makeLabel(const std::string& shown, const Colour& colour);

    ButtonOptions o_;
    Token backEntry_;
};

/// Builds a Button; an empty handle when `default_` is missing.
platform::Ref<Button> newButton(ButtonOptions options);

/// A self-contained touch handler for a Button, for owners that attach touches themselves: it plays the click
/// sound at touch-down, restores the pressed look when the finger comes back inside, and hands a drag of more than
/// 5 points to the Button's view. Consumes every event.
bool newButtonHandler(Button& button, const platform::TouchEvent& event);

/// Marks a face as a close or back face: a Button made on it answers the back key.
void setIsClose(platform::Object& face, bool isClose);
bool isClose(platform::Object& face);

}  // namespace ost::toolkit::myWidget
