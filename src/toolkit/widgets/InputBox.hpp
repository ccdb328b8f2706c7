#pragma once
// The input box: a text field laid over a background picture that the screen has drawn, with what a game screen needs
// around it: a grey prompt while the field is empty, every keystroke mirrored into the parent's `tInputText`, the
// picture and field (or a whole window) slid up while the keyboard is open and back afterwards, the keyboard closed by
// a touch outside (through an almost invisible mask) or the back key, a copy text that stands in for the field while
// a popup covers it, and an optional larger area that opens the keyboard.
//
//     createCommonInputBox({.parent = dialog, .imgChat = nameBg, .defaultPrompt = ui().langFile("Role_Name_Tip")});

#include <functional>
#include <optional>
#include <string>

#include "base/callback.hpp"
#include "platform/controls/text_field.hpp"
#include "platform/display/object.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/colors.hpp"

namespace ost::toolkit::myWidget {

class InputBox;

/// What a parent of an input box holds: the mirror of the field's text and the box itself.
struct InputParent {
    struct {
        std::string text;
    } tInputText;
    platform::Ref<InputBox> gInput;
};
InputParent& inputParent(platform::Object& parent);

/// Where the touch mask goes while editing.
enum class InputMask { none, global, parent };

struct InputBoxOptions {
    platform::Ref<platform::Group> parent;    ///< required
    platform::Ref<platform::Object> imgChat;  ///< required: the field is centred on it
    platform::Ref<platform::Object> movedWindow;
    bool isMoved = false;
    double move_y = -180;
    std::optional<bool> limitMoveWindow;
    std::string align = "left";
    std::string defaultText;
    bool isClean = false;
    std::optional<std::string> defaultPrompt;
    std::optional<double> promptX, promptY;
    double promptAnchorX = 0.5;
    Colour promptColor = 1012;
    Colour txtColor = 3;
    Colour defaultTxtColor = 4;
    double inputFontSize = 30;
    std::optional<std::string> inputType;  ///< "password": a secure field; "number", "email" ...
    bool isBigBox = false;
    InputMask isMask = InputMask::none;
    std::optional<double> input_width, input_height;  ///< absent: the picture's size less 30 and 15
    std::string copyAlign = "center";
    std::optional<double> copyX, copyY;
    bool expandTouch = false;
    std::optional<double> expandWidth, expandHeight;
    std::function<void(const platform::TextInputEvent&)> beganListener, editListener, endListener;
};

class InputBox : public platform::Group {
public:
    explicit InputBox(platform::Stage& stage) : Group(stage) {}
    void build(InputBoxOptions options);

    /// Ends the input: the mask goes, the keyboard closes, the mirror takes the field's text, `endListener` hears
    /// it and what moved goes back.
    void afterUserInput();
    /// Shows the field (true) or the copy text holding its text (false).
    void isVisibleInput(bool show);
    void setLimitMoveWindow(bool flag) { o_.limitMoveWindow = flag; }

    platform::Ref<platform::TextField> inputField;
    platform::Ref<platform::Text> txtDefaultPrompt;
    platform::Ref<platform::Text> copyText;
    double windowoldY = 0;

private:
    void makeField(double w, double h);
    void makePrompt(double w);
    void onInput(const platform::TextInputEvent& e);
    void began(const platform::TextInputEvent& e);
    void editing(const platform::TextInputEvent& e);
    void ended();
    void putMask();
    void slide(double fieldY);
    void mirror(const std::string& text);

    InputBoxOptions o_;
    std::string mirrored_;
    platform::Ref<platform::Rectangle> mask_;
    double restY_ = 0;
    bool editing_ = false;
    Token back_;
};

/// Builds the box into `options.parent`; an empty handle when the parent or the picture is missing.
platform::Ref<InputBox> createCommonInputBox(InputBoxOptions options);

}  // namespace ost::toolkit::myWidget
