#pragma once
// The form controls of the SDK's own views: a row of picture buttons with text labels, the input field that opens a
// text field on touch and lifts its form above the keyboard, the tick box, icon-and-text and text buttons, and the
// base box (a modal card with the brand header, a back button and a separator).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/button.hpp"
#include "platform/controls/text_field.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"
#include "sdks/views/viewHost.hpp"

namespace ost::sdks {

struct RectButtonEntry {
    std::string defaultFile;
    std::string overFile;
    std::function<void()> onRelease;
    double x = 0, y = 0;
    double width = 600, height = 80;
    std::string text;
    double txtSize = 34;
};
struct RectButton {
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Text> label;
};
/// Per entry a picture button of width x height centred at (x, y), with a bold label centred over it.
std::vector<RectButton> createRectBtnList(platform::Parent parent, std::vector<RectButtonEntry> entries);

struct InputFieldOptions {
    double x = 0, y = 0;
    double width = 400, height = 70;
    double size = 28;
    std::string holder;
    Color holderC{0.5f, 0.5f, 0.5f, 1};
    Color textC{0, 0, 0, 1};
    std::string inputType = "default";
    bool isSecure = false;
    std::function<void(const platform::TextInputEvent&)> onBegan, onEnd;
    std::string icon;
    double iconWidth = 60;
    /// The group lifted while the keyboard is up; the field's parent when empty.
    platform::Ref<platform::Group> moveGroup;
    double moveY = -200;
    std::function<void()> hidebtn;
};

/// A framed text, centred on its position, that opens a text field when touched and lifts its form while the keyboard
/// is up. Its `text` is kept up to date while the user types; a secure field shows one "*" per byte of it.
class InputField : public platform::Group {
public:
    InputField(platform::Stage& stage, const ViewEnv& env, InputFieldOptions options);
    /// An inert field (what a handle to a removed one stands for).
    explicit InputField(platform::Stage& stage);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// Opens the text field and gives it the keyboard; nothing when one is open already.
    void takeFocus();
    bool isFocus() const { return inputText_.exists(); }
    platform::Ref<platform::TextField> inputText() const { return inputText_; }
    platform::Ref<platform::Text> holderObj() const { return holderObj_; }
    platform::Ref<platform::Text> textObj() const { return textObj_; }

private:
    friend platform::Ref<InputField> createInputField(const ViewEnv&, platform::Parent, InputFieldOptions);
    void build();
    bool onFrameTouch(const platform::TouchEvent& e);
    void onInput(const platform::TextInputEvent& e);
    void lift(bool up);

    const ViewEnv* env_ = nullptr;
    InputFieldOptions options_;
    std::string text_;
    platform::Ref<platform::Rectangle> frame_;
    platform::Ref<platform::Text> holderObj_, textObj_;
    platform::Ref<platform::TextField> inputText_;
};

/// Makes an input field in `parent`.
platform::Ref<InputField> createInputField(const ViewEnv& env, platform::Parent parent, InputFieldOptions options);

struct TickBoxOptions {
    std::string untickImgPath;  ///< empty: the SDK's unticked picture
    std::string tickedImgPath;  ///< empty: the SDK's ticked picture
    std::string info;
    int isTick = 0;  ///< 1 starts ticked
    std::function<void()> tickListener;
    double x = 0, y = 0;
};
struct TickBox {
    platform::Ref<platform::Group> group;
    platform::Ref<platform::Image> tickedImg;
    /// Shared with the tap handler, so it reads the state after every tap.
    std::shared_ptr<bool> isTick;
};
TickBox createTickBox(platform::Parent parent, TickBoxOptions options);

struct TextButtonEntry {
    double width = 100, height = 100;
    double size = 25;
    std::string text;
    std::string defaultFile;  ///< empty: a transparent rounded shape
    Vec2 labelOffset;
    platform::ButtonColors labelColor{{0, 0, 0, 1}, Color{0, 0, 0, 1}};
    std::function<void(int index)> onRelease;
    int id = 0;
    double x = 0, y = 0;
};
/// Per entry a labelled button (picture or transparent) that dims while pressed; its release passes the entry's id.
std::vector<platform::Ref<platform::Button>> createBtnText(platform::Parent parent,
                                                           std::vector<TextButtonEntry> entries);

struct IconTextEntry {
    std::string icon;
    double imgW = 56, imgH = 56;
    std::optional<double> imgX, imgY;
    double x = 0, y = 0;
    std::string text;
    std::optional<double> textX, textY;
    double size = 28;
    Color rgb{0, 0, 0, 1};
    /// When given, a transparent touch area of width x height at (x, y) takes presses over icon and text.
    std::function<void(int index)> onRelease;
    double width = 0, height = 0;
    int id = 0;
};
/// Per entry an icon and a text, dimmed while pressed.
void createIconText(platform::Parent parent, std::vector<IconTextEntry> entries);

struct RoundTextEntry {
    double width = 100, height = 100;
    double size = 25;
    std::string text;
    std::string icon;
    double labelYOffset = 0, labelXOffset = 0;
    std::function<void(int index)> onRelease;
    int id = 0;
    double x = 0, y = 0;
};
/// Per entry a picture button with a black label, tinted light grey while pressed.
std::vector<platform::Ref<platform::Button>> createRoundText(platform::Parent parent,
                                                             std::vector<RoundTextEntry> entries);

struct BaseBoxOptions {
    double width = 800, height = 540, radius = 10;
    std::string sTitle;
    double size = 34;
    bool isNotBackBtn = false;
    /// Called with the box on back; absent: the box removes itself.
    std::function<void(platform::Ref<platform::Group> box)> backListener;
};
struct BaseBox {
    platform::Ref<platform::Group> group;
    platform::Ref<platform::Group> mask;
    platform::Ref<platform::RoundedRect> rectBg;
    /// The box's top edge and middle, in the group's coordinates.
    double top = 0;
    Vec2 centre;
};
BaseBox createBaseBox(const ViewHost& host, platform::Parent parent, BaseBoxOptions options);

/// A text in the system font, centred on `at` unless `align` says otherwise.
platform::Ref<platform::Text> addLabel(platform::Parent parent, const std::string& text, double size, Vec2 at,
                                       Color color = {0, 0, 0, 1}, double width = 0, bool bold = false);

}  // namespace ost::sdks
