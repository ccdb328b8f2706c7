/*
 * Runs editing sessions in a text field that lies over a picture. `createCommonInputBox` makes an
 * empty group and `build` fills it from the options; from then on the field's events arrive in
 * `onInput`, which passes them to `began`, `editing` or `ended`. What `began` sets up (mask,
 * back-key entry, shifted positions) is undone by `afterUserInput` and `ended` together.
 * `editing_` marks an open session, since the back key can close one before the field reports its
 * own end.
 */
#include "toolkit/widgets/InputBox.hpp"

#include "platform/text/text_input.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::myWidget {

using platform::Ref;
using platform::TextInputEvent;

namespace {
constexpr double kWidthMargin = 30, kHeightMargin = 15;
constexpr double kCopyYOffset = 5;
constexpr double kExpandExtraWidth = 10, kExpandHeight = 96;
constexpr double kPromptLargest = 30, kPromptStep = 2;
constexpr double kMoveMs = 200;
constexpr double kMaskRemoveMs = 10;
constexpr double kInvisible = 0.01;

// Names other than these two give left alignment.
platform::TextAlign alignFrom(const std::string& name) {
    if (name == "right") return platform::TextAlign::Right;
    if (name == "center") return platform::TextAlign::Center;
    return platform::TextAlign::Left;
}
}  // namespace

InputParent& inputParent(platform::Object& parent) { return parent.state<InputParent>(); }

Ref<InputBox> createCommonInputBox(InputBoxOptions options) {
    if (!options.parent || !options.imgChat) return {};
    auto box = platform::create<InputBox>(platform::Parent(options.parent));
    // Reads `options.parent`, so it has to come before `build` takes the options away by move.
    inputParent(*options.parent).gInput = box;
    if (auto* b = box.get()) b->build(std::move(options));
    return box;
}

void InputBox::build(InputBoxOptions options) {
    o_ = std::move(options);
    // With a window to move, the picture and the field do not slide by themselves; `windowoldY`
    // keeps the y to which the window returns.
    if (o_.movedWindow) o_.isMoved = false, windowoldY = o_.movedWindow->y;
    if (ui().isReverse()) {
        if (o_.align == "right")
            o_.align = "left";
        else if (o_.align == "left")
            o_.align = "right";
    }
    // An explicit size wins; otherwise a picture of 400 by 80 gives a field of 370 by 65.
    const double w = o_.input_width.value_or(o_.imgChat->width() - kWidthMargin);
    const double h = o_.input_height.value_or(o_.imgChat->height() - kHeightMargin);
    // Taken once: `slide` brings the picture and the field back to this y even if the screen has
    // moved the picture since.
    restY_ = o_.imgChat->y;
    // With a field 370 wide and no sizes given, the touch area is 380 by 96.
    if (o_.expandTouch) {
        auto area = platform::create<platform::Rectangle>(platform::Parent(*this),
                                                          o_.expandWidth.value_or(w + kExpandExtraWidth),
                                                          o_.expandHeight.value_or(kExpandHeight));
        area->x = o_.imgChat->x, area->y = restY_;
        area->alpha = kInvisible;
        area->setFillColor({1, 1, 1, 1});
        common::touchDelegate(
            {.target = area, .onBegan = [this](const platform::TouchEvent&) { inputField->startTyping(); }});
    }
    makeField(w, h);
    if (o_.defaultPrompt && o_.defaultText.empty()) makePrompt(w);
    // Made for each box but hidden until `isVisibleInput(false)`, which copies the field's current
    // text into it before the swap.
    copyText = common::newText({.parent = platform::Parent(*this),
                                .text = o_.defaultText,
                                .size = o_.inputFontSize,
                                .width = w,
                                .height = h,
                                .align = alignFrom(o_.copyAlign)});
    copyText->x = o_.copyX.value_or(o_.imgChat->x), copyText->y = o_.copyY.value_or(restY_ + kCopyYOffset);
    copyText->setFillColor(toColor(o_.txtColor));
    copyText->isVisible = false;
}

void InputBox::makeField(double w, double h) {
    platform::TextFieldOptions fo{.width = w,
                                  .height = h,
                                  .text = o_.defaultText,
                                  .size = o_.inputFontSize,
                                  .textColor = toColor(o_.defaultTxtColor),
                                  .align = alignFrom(o_.align)};
    // A big box leaves `inputType` unread, so "password" makes only the single-line field secure.
    if (o_.isBigBox) {
        inputField = platform::create<platform::TextBox>(platform::Parent(*this), std::move(fo));
    } else {
        fo.secure = o_.inputType == "password";
        if (o_.inputType) fo.inputType = platform::inputTypeFromName(*o_.inputType);
        inputField = platform::create<platform::TextField>(platform::Parent(*this), std::move(fo));
    }
    inputField->x = o_.imgChat->x, inputField->y = restY_;
    if (ui().isReverse()) inputField->xScale = -1;  // the mirrored screen turns it round again
    // The lambda holds a bare `this`, so the listener is registered with the box's `owner()`.
    inputField->addInputListener([this](const TextInputEvent& e) { onInput(e); }, owner());
}

void InputBox::makePrompt(double w) {
    const double size = common::reduceFontSize(
        {.label = *o_.defaultPrompt, .size = kPromptLargest, .limitWidth = w, .reduceNum = kPromptStep});
    txtDefaultPrompt = common::newText({.parent = platform::Parent(*this), .text = *o_.defaultPrompt, .size = size});
    txtDefaultPrompt->anchorX = o_.promptAnchorX, txtDefaultPrompt->anchorY = 0.5;
    txtDefaultPrompt->x = o_.promptX.value_or(o_.imgChat->x), txtDefaultPrompt->y = o_.promptY.value_or(restY_);
    txtDefaultPrompt->setFillColor(toColor(o_.promptColor));
}

// ---- Input

void InputBox::onInput(const TextInputEvent& e) {
    switch (e.phase) {
        case platform::InputPhase::Began:
            return began(e);
        case platform::InputPhase::Editing:
            return editing(e);
        // Both phases close the session; if both arrive for one session, the second finds
        // `editing_` already false.
        case platform::InputPhase::Ended:
        case platform::InputPhase::Submitted:
            return ended();
    }
}

void InputBox::began(const TextInputEvent& e) {
    editing_ = true;
    // Clears only the untouched default text; anything else the player has typed survives a second
    // visit to the field.
    if (o_.isClean && inputField->text() == o_.defaultText) inputField->setText("");
    txtDefaultPrompt->isVisible = false;
    inputField->setTextColor(toColor(o_.txtColor));
    if (o_.isMask != InputMask::none) putMask();
    if (o_.beganListener) o_.beganListener(e);
    // The moves make way for a keyboard that opens over the screen; where typing opens none (a desktop), the field
    // stays where it stands, over its own picture and clear of what lies above it.
    const bool makeWay = platform::textInput(inputField->stage()).keyboardCoversScreen();
    // `move_y` is an offset from the resting place: with -180, a picture at y = 500 slides to 320.
    if (o_.isMoved && makeWay) slide(restY_ + o_.move_y);
    // An absent option counts as true, so the window moves unless the option or
    // `setLimitMoveWindow` has set false.
    if (!o_.limitMoveWindow) o_.limitMoveWindow = true;
    if (*o_.limitMoveWindow && o_.movedWindow) {
        // The old entry goes first, so two Began events with no end between them still leave one
        // back-key entry for this box.
        ui().back().removeEvent(back_);
        back_ = ui().back().addEvent([this] { afterUserInput(); }, owner());
        if (makeWay) ui().scheduler().to(o_.movedWindow, {.y = windowoldY + o_.move_y, .time = kMoveMs});
    }
}

void InputBox::editing(const TextInputEvent& e) {
    // Mirrored before the listener runs, so `editListener` already finds the new text in the
    // parent's record.
    mirror(inputField->text());
    // A line break ends the typing in a big box. Nothing here takes the break out of the text, and
    // it has already been mirrored.
    if (o_.isBigBox && inputField->text().find('\n') != std::string::npos) inputField->dropFocus();
    if (o_.editListener) o_.editListener(e);
}

void InputBox::ended() {
    // After the back key `editing_` is false, so an Ended event that follows does not call
    // `endListener` a second time.
    if (editing_) afterUserInput();
    ui().back().removeEvent(back_);
    back_ = {};
    if (inputField->text().empty()) txtDefaultPrompt->isVisible = true;
}

void InputBox::putMask() {
    auto& u = ui();
    const bool inParent = o_.isMask == InputMask::parent;
    // Twice the screen's size around its centre, the mask reaches half a screen beyond each edge:
    // on a screen 1000 wide it spans -500 to 1500 in its group's coordinates.
    mask_ = myUi::createMaskLayer({.x = u.HALF_W(),
                                   .y = u.HALF_H(),
                                   .width = 2 * u.SCREEN_W(),
                                   .height = 2 * u.SCREEN_H(),
                                   .alpha = kInvisible,
                                   .parent = inParent ? platform::Parent(o_.parent) : platform::Parent(u.root()),
                                   .maskListener = [this] { inputField->dropFocus(); }});
    // Inside the parent the mask must go behind its siblings, or it would lie over the very field
    // it serves.
    if (inParent) mask_->toBack();
}

void InputBox::mirror(const std::string& text) {
    mirrored_ = text;
    if (auto* p = o_.parent.get()) inputParent(*p).tInputText.text = text;
}

void InputBox::slide(double fieldY) {
    ui().scheduler().to(o_.imgChat, {.y = fieldY, .time = kMoveMs});
    ui().scheduler().to(inputField, {.y = fieldY, .time = kMoveMs});
}

void InputBox::afterUserInput() {
    // Cleared before `dropFocus`, whose Ended event could otherwise lead through `ended` back into
    // this method.
    editing_ = false;
    if (auto mask = mask_) {
        // `mask_` is emptied at once, so a second call finds no mask. The object itself goes 10 ms
        // later and not right here, where the mask's own touch listener may still be running.
        mask_ = {};
        ui().scheduler().timer(kMaskRemoveMs, [mask] { mask.remove(); }, {.owner = mask->owner()});
    }
    inputField->dropFocus();
    // The text is the field's own, whoever ends the input (the back key, an emoji button or a preset reason).
    mirror(inputField->text());
    if (o_.endListener) o_.endListener({.phase = platform::InputPhase::Ended, .text = inputField->text()});
    // The moves back run even if `began` moved nothing because no keyboard covers the screen; they
    // then end at the y where things already stand.
    if (o_.isMoved) slide(restY_);
    if (o_.movedWindow) ui().scheduler().to(o_.movedWindow, {.y = windowoldY, .time = kMoveMs});
}

void InputBox::isVisibleInput(bool show) {
    copyText->setText(inputField->text());
    inputField->isVisible = show;
    copyText->isVisible = !show;
}

}  // namespace ost::toolkit::myWidget
