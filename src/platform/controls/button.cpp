/*
 * Builds a button's look and label from its options, then follows one finger at a time through
 * began(), moved() and finished(). touch_ holds that finger's id while the press lasts, and
 * pressed_ and inside_ are set and cleared along with it. showPressed() turns this state into what
 * is drawn. The callbacks run after state and look are settled, because a callback may remove the
 * button; where a second callback follows the first, exists() is checked in between.
 */
#include "platform/controls/button.hpp"

#include "platform/controls/make_child.hpp"
#include "platform/controls/touch_hand_over.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"

namespace ost::platform {

namespace {

/// Frames and shapes without a size of their own.
constexpr Size kDefaultSize{160, 60};

// A given pressed colour wins. Otherwise the channels are scaled by the tint: {1, 0.5, 0, 1}
// becomes {0.7, 0.35, 0, 1}, with the opacity unchanged.
Color pressedOf(const ButtonColors& c) { return c.over.value_or(c.normal * kPressedTint); }

}  // namespace

std::string_view phaseName(ButtonPhase phase) {
    switch (phase) {
        case ButtonPhase::Began:
            return "began";
        case ButtonPhase::Moved:
            return "moved";
        case ButtonPhase::Ended:
            return "ended";
        case ButtonPhase::Cancelled:
            return "cancelled";
    }
    return "";
}

Button::Button(Stage& stage, ButtonOptions options) : Group(stage), options_(std::move(options)) {
    buildLook();
    // Made after the look, so that it lies on top, and made even for an empty text, so that the
    // other methods can use label_ without a check.
    label_ = makeChild<Text>(
        *this,
        TextOptions{
            .text = options_.label, .font = options_.font, .size = options_.fontSize, .align = TextAlign::Center});
    label_->x = options_.labelOffset.x, label_->y = options_.labelOffset.y;
    label_->setFillColor(options_.labelColor.normal);
    addTouch([this](const TouchEvent& e) { return onTouch(e); });
    addTap([](const TapEvent&) { return true; });  // a press on the button is not a tap on what lies beneath
}

void Button::buildLook() {
    if (!options_.defaultFile.empty())
        buildPictures();
    else if (options_.sheet)
        buildNineSlice();
    else
        buildShape();
}

void Button::buildPictures() {
    auto picture = [&](const std::string& file) {
        return options_.size ? makeChild<Image>(*this, file, options_.baseDir, *options_.size)
                             : makeChild<Image>(*this, file, options_.baseDir);
    };
    normal_ = picture(options_.defaultFile);
    // Without this picture over_ stays empty, and showPressed() tints normal_ instead.
    if (!options_.overFile.empty()) {
        over_ = picture(options_.overFile);
        over_->isVisible = false;
    }
}

void Button::buildNineSlice() {
    const Size size = options_.size.value_or(kDefaultSize);
    normal_ = makeChild<NineSlice>(*this, options_.sheet, size, options_.frames);
    if (options_.overFrames) {
        over_ = makeChild<NineSlice>(*this, options_.sheet, size, *options_.overFrames);
        over_->isVisible = false;
    }
}

void Button::buildShape() {
    normal_ = makeShape(options_.fillColor, options_.strokeColor, false);
    // A shape gets its own pressed copy even without over colours, because the tinting in
    // showPressed() handles just pictures and nine-slices.
    over_ = makeShape(options_.fillColor, options_.strokeColor, true);
    over_->isVisible = false;
}

Ref<Object> Button::makeShape(const ButtonColors& fill, const ButtonColors& stroke, bool pressed) {
    const Size size = options_.size.value_or(kDefaultSize);
    Ref<Shape> shape;
    switch (options_.shape) {
        case ButtonShape::Rect:
            shape = makeChild<Rectangle>(*this, size.width, size.height);
            break;
        case ButtonShape::RoundedRect:
            shape = makeChild<RoundedRect>(*this, size.width, size.height, options_.cornerRadius);
            break;
        case ButtonShape::Circle:
            // The circle fits the shorter side: the default 160 x 60 gives a radius of 30.
            shape = makeChild<Circle>(*this, std::min(size.width, size.height) / 2);
            break;
    }
    shape->setFillColor(pressed ? pressedOf(fill) : fill.normal);
    shape->setStrokeColor(pressed ? pressedOf(stroke) : stroke.normal);
    shape->strokeWidth = options_.strokeWidth;
    return shape;
}

const std::string& Button::label() const { return label_->text(); }

void Button::setLabel(std::string text) { label_->setText(std::move(text)); }

void Button::setLabelColor(ButtonColors colors) {
    options_.labelColor = colors;
    // Repaints at once, so a button that is held down right now takes the new pressed colour.
    showPressed(isPressed());
}

void Button::setEnabled(bool enabled) {
    if (enabled == options_.isEnabled) return;
    // The press has to be dropped here. Once disabled, onTouch() ignores the finger's lift, so
    // touch_ would stay set and began() would turn down later fingers after the button is enabled
    // again.
    if (!enabled && touch_) {
        const std::int64_t id = *touch_;
        if (stage().focus(id) == this) stage().setFocus(nullptr, id);
        touch_.reset();
        pressed_ = inside_ = false;
        showPressed(false);
    }
    options_.isEnabled = enabled;
}

void Button::showPressed(bool pressed) {
    if (over_) {
        over_->isVisible = pressed;
        normal_->isVisible = !pressed;
    } else if (auto* image = dynamic_cast<Image*>(normal_.get())) {
        image->setFillColor(pressed ? kPressedTint : Color{});
    } else if (auto* slice = dynamic_cast<NineSlice*>(normal_.get())) {
        slice->setFillColor(pressed ? kPressedTint : Color{});
    }
    label_->setFillColor(pressed ? pressedOf(options_.labelColor) : options_.labelColor.normal);
}

bool Button::onTouch(const TouchEvent& e) {
    if (!options_.isEnabled) return true;
    if (e.phase == TouchPhase::Began) {
        began(e);
        return true;
    }
    // Events of a finger other than the tracked one change nothing, but are still swallowed.
    if (!touch_ || *touch_ != e.id) return true;
    switch (e.phase) {
        case TouchPhase::Moved:
            moved(e);
            break;
        case TouchPhase::Ended:
            finished(e, inside_);
            break;
        case TouchPhase::Cancelled:
            finished(e, false);
            break;
        case TouchPhase::Began:
            break;
    }
    return true;
}

void Button::began(const TouchEvent& e) {
    if (touch_ || claimedByTaker(*this, e)) return;  // one finger at a time; a moving list takes a new one
    touch_ = e.id;
    pressed_ = inside_ = true;
    // The focus keeps this finger's events coming here after it slides off, which moved() and
    // finished() need to notice leaving and lifting elsewhere.
    stage().setFocus(shared_from_this(), e.id);
    showPressed(true);
    if (options_.onPress) options_.onPress(ButtonEvent{ButtonPhase::Began, e.x, e.y, e.xStart, e.yStart, e.time, this});
    if (exists()) report(ButtonPhase::Began, e);
}

void Button::moved(const TouchEvent& e) {
    // The hand-over is tried only after the finger has gone far enough. When it succeeds the focus
    // belongs to the taker, so unlike finished() this branch leaves the focus alone and just
    // forgets the press.
    if (movedPastHandOver(e) && handOverTouch(*this, e)) {
        touch_.reset();
        pressed_ = inside_ = false;
        showPressed(false);
        report(ButtonPhase::Cancelled, e);
        return;
    }
    inside_ = contentBounds().contains({e.x, e.y});
    showPressed(inside_);
    report(ButtonPhase::Moved, e);
}

// `release` is a copy of inside_ taken by the caller, so clearing the members below does not lose
// it. They are cleared before the callbacks, which therefore see isPressed() as false.
void Button::finished(const TouchEvent& e, bool release) {
    if (stage().focus(e.id) == this) stage().setFocus(nullptr, e.id);
    touch_.reset();
    pressed_ = inside_ = false;
    showPressed(false);
    if (release && options_.onRelease)
        options_.onRelease(ButtonEvent{ButtonPhase::Ended, e.x, e.y, e.xStart, e.yStart, e.time, this});
    if (exists()) report(release ? ButtonPhase::Ended : ButtonPhase::Cancelled, e);
}

void Button::report(ButtonPhase phase, const TouchEvent& e) {
    if (options_.onEvent) options_.onEvent(ButtonEvent{phase, e.x, e.y, e.xStart, e.yStart, e.time, this});
}

}  // namespace ost::platform
