/*
 * Builds form controls and a modal card out of platform display objects, with closures that hold
 * what they need once the entry structs are gone. At rest an input field is a frame with two
 * texts; a touch released on it creates a text field, whose events then drive the swap of the
 * texts, the stored value and the lifting of the form. Fields that lift the same group share one
 * recorded start position, kept in that group's state, so that each lift is measured from the same
 * place.
 */
#include "sdks/views/control.hpp"

#include <cmath>

#include "platform/text/text_input.hpp"
#include "platform/time/easing.hpp"
#include "sdks/configs/sdkConfig.hpp"
#include "sdks/tobrinAPIs.hpp"

namespace ost::sdks {
namespace {

using namespace platform;

constexpr double kFieldInset = 20;
constexpr double kFieldBorder = 3;
constexpr double kIconInset = 50;
constexpr double kLiftMs = 300;
constexpr double kPressedAlpha = 0.7;

/// Where a lifted form stood before its first lift: shared by every field that lifts it.
struct LiftStart {
    // Empty until the first upward lift records the group's y. Later moves are worked out from
    // this value and not from the current y, which may be halfway through a transition.
    std::optional<double> y;
};

}  // namespace

Ref<Text> addLabel(Parent parent, const std::string& text, double size, Vec2 at, Color color, double width, bool bold) {
    auto t = create<Text>(
        parent,
        TextOptions{.text = text, .font = {.bold = bold}, .size = size, .width = width, .align = TextAlign::Center});
    t->x = at.x, t->y = at.y;
    t->setFillColor(color);
    return t;
}

std::vector<RectButton> createRectBtnList(Parent parent, std::vector<RectButtonEntry> entries) {
    std::vector<RectButton> buttons;
    for (auto& e : entries) {
        // An entry without an `overFile` keeps its default picture while pressed.
        auto b = create<Button>(parent, ButtonOptions{.defaultFile = e.defaultFile,
                                                      .overFile = e.overFile.empty() ? e.defaultFile : e.overFile,
                                                      .size = Size{e.width, e.height},
                                                      .onRelease = [fn = std::move(e.onRelease)](const ButtonEvent&) {
                                                          // The callback is optional, so a button without one
                                                          // still shows and takes presses.
                                                          if (fn) fn();
                                                      }});
        b->x = e.x, b->y = e.y;
        // The label is a sibling of the button, not its child: moving, hiding or removing the
        // button leaves the label where it is, so a caller has to treat both members of the pair
        // alike.
        buttons.push_back({b, addLabel(parent, e.text, e.txtSize, {e.x, e.y}, {1, 1, 1, 1}, 0, true)});
    }
    return buttons;
}

// ---- Input field

InputField::InputField(Stage& stage) : Group(stage) {}

// Keeps only the address of `env`, which must therefore outlive the field. No child objects exist
// yet; `frame_`, `holderObj_` and `textObj_` are set by build().
InputField::InputField(Stage& stage, const ViewEnv& env, InputFieldOptions options)
    : Group(stage), env_(&env), options_(std::move(options)) {}

Ref<InputField> createInputField(const ViewEnv& env, Parent parent, InputFieldOptions options) {
    // Read before `options` is moved into the field.
    const Vec2 at{options.x, options.y};
    auto field = create<InputField>(parent, env, std::move(options));
    field->x = at.x, field->y = at.y;
    // Has to run before the field is handed out, since setText() and the touch handler use the
    // objects made here.
    field->build();
    return field;
}

void InputField::build() {
    const double w = options_.width, h = options_.height;
    frame_ = create<Rectangle>(*this, w, h);
    frame_->setFillColor({1, 1, 1, 1});
    frame_->setStrokeColor({0.55f, 0.45f, 0.35f, 1});
    frame_->strokeWidth = kFieldBorder;
    // Reports taps on the frame as handled; opening the field is left to the touch handler below.
    frame_->addTap([](const TapEvent&) { return true; });
    frame_->addTouch([this](const TouchEvent& e) { return onFrameTouch(e); });
    const auto text = [&](const std::string& s, Color c) {
        auto t = create<Text>(*this, TextOptions{.text = s, .size = options_.size});
        t->anchorX = 0;
        // Both texts are anchored at their left edge and start at the same inset: with a width of
        // 520 that is x = -260 + 20 = -240. They overlap, so their visibility decides which one is
        // read.
        t->x = -w / 2 + kFieldInset;
        t->setFillColor(c);
        return t;
    };
    holderObj_ = text(options_.holder, options_.holderC);
    textObj_ = text("", options_.textC);
    if (!options_.icon.empty()) {
        auto icon = create<Image>(*this, options_.icon);
        icon->x = w / 2 - kIconInset;
    }
}

// Works both at rest and while a text field is open. The holder shows only for an empty text in a
// field that isn't being edited.
void InputField::setText(std::string text) {
    text_ = std::move(text);
    // The mask counts bytes, so one three-byte UTF-8 character appears as three stars. `text_`
    // itself stays unmasked.
    textObj_->setText(options_.isSecure ? std::string(text_.size(), '*') : text_);
    holderObj_->isVisible = text_.empty() && !isFocus();
    // Keeps an open text field in step; otherwise its old content would come back through its next
    // event.
    if (inputText_) inputText_->setText(text_);
}

// A press opens the text field only if it ends on the frame, so a finger that slides off before
// lifting cancels the press.
bool InputField::onFrameTouch(const TouchEvent& e) {
    Stage& s = stage();
    if (e.phase == TouchPhase::Began) {
        // Focus is taken per touch id, so that the end of this touch reaches the frame even when
        // it happens elsewhere.
        s.setFocus(frame_.lock(), e.id);
    } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) {
        // Released for a cancelled touch too, or the frame would hold on to that touch.
        s.setFocus(nullptr, e.id);
        const Rect r = frame_->contentBounds();
        if (e.phase == TouchPhase::Ended && e.x >= r.xMin && e.x <= r.xMax && e.y >= r.yMin && e.y <= r.yMax)
            takeFocus();
    }
    return true;
}

void InputField::takeFocus() {
    // The guard keeps a second touch from stacking another text field over the open one.
    if (isFocus() || !exists()) return;
    if (options_.hidebtn) options_.hidebtn();
    // The text field is narrower than the frame by `iconWidth`, whether or not an icon is set.
    // Anchored at the left edge, a 400 wide field with the default 60 leaves its rightmost 60
    // units uncovered.
    auto field = create<TextField>(*this, TextFieldOptions{.width = options_.width - options_.iconWidth,
                                                           .height = options_.height,
                                                           .text = text_,
                                                           .size = options_.size,
                                                           .textColor = options_.textC,
                                                           .secure = options_.isSecure,
                                                           .inputType = inputTypeFromName(options_.inputType)});
    field->anchorX = 0;
    field->x = -options_.width / 2;
    // Set before the keyboard is requested, so isFocus() already holds when the Began event
    // arrives.
    inputText_ = field;
    field->addInputListener([this](const TextInputEvent& e) { onInput(e); }, owner());
    field->takeFocus();
}

// Turns the text field's events into the state of this control. The caller's callbacks receive a
// copy of the event whose target is this InputField, not the short-lived text field inside it.
void InputField::onInput(const TextInputEvent& e) {
    TextInputEvent ours = e;
    ours.target = this;
    switch (e.phase) {
        case InputPhase::Began:
            // Both resting texts lie under the text field and would show through it.
            holderObj_->isVisible = false;
            textObj_->isVisible = false;
            lift(true);
            if (options_.onBegan) options_.onBegan(ours);
            break;
        case InputPhase::Editing:
            // Only the value is stored here; the resting texts are hidden and get refreshed at the
            // end of the edit.
            text_ = e.text;
            break;
        case InputPhase::Ended:
        case InputPhase::Submitted: {
            // The member is emptied before setText(), for two reasons: isFocus() must be false for
            // the holder to reappear over an empty text, and the text must not be written back
            // into the field that is about to go. The local handle keeps the field reachable for
            // its removal.
            auto field = inputText_;
            inputText_.reset();
            setText(e.text);
            field.remove();
            textObj_->isVisible = true;
            lift(false);
            // Called last, so the callback finds the final text, no open field and the form
            // already on its way down.
            if (options_.onEnd) options_.onEnd(ours);
            break;
        }
    }
}

// Moves the form to its start position plus `moveY`, or back to the start. With a start of 0 and
// `moveY` -200, going from one field to the next aims at -200 again, not at -400. The start is
// recorded once per group, so other code must not count on a different resting y after the first
// lift.
void InputField::lift(bool up) {
    Ref<Group> group = options_.moveGroup;
    // The cast relies on the parent being a Group, as display parents are expected to be here.
    if (!group && parent()) group = Ref<Group>(std::static_pointer_cast<Group>(parent()->shared_from_this()));
    if (!group) return;
    auto& start = group->state<LiftStart>();
    if (up && !start.y) start.y = group->y;
    // Going down without an earlier lift has no position to return to.
    if (!start.y) return;
    // A transition still running in the other direction would fight over y with the new one. This
    // stops other transitions of the group as well.
    env_->scheduler.cancelTransitionsOf(*group);
    env_->scheduler.to(group, {.y = *start.y + (up ? options_.moveY : 0), .time = kLiftMs, .easing = ease::outExpo});
}

// ---- Tick box

TickBox createTickBox(Parent parent, TickBoxOptions options) {
    auto group = create<Group>(parent);
    group->x = options.x, group->y = options.y;
    const auto path = [](const std::string& given, std::string fallback) { return given.empty() ? fallback : given; };
    auto untick = create<Image>(group, path(options.untickImgPath, resInfo::getNoTickImg()));
    auto ticked = create<Image>(group, path(options.tickedImgPath, resInfo::getIsTickImg()));
    untick->anchorX = ticked->anchorX = 0;
    // Any `isTick` other than 1 starts unticked. The flag is shared by the tap handler and the
    // returned TickBox, so writing to it from outside changes the next toggle but doesn't redraw
    // the picture.
    auto state = std::make_shared<bool>(options.isTick == 1);
    ticked->isVisible = *state;
    auto info = create<Text>(group, TextOptions{.text = options.info, .size = 24});
    info->anchorX = 0;
    // The text starts at least 50 units in: a 32 wide picture gives max(32, 40) + 10 = 50, a 60
    // wide one gives 70.
    info->x = std::max(untick->width(), 40.0) + 10;
    info->setFillColor({0, 0, 0, 1});
    auto area = create<Rectangle>(group, info->x + info->width(), std::max(untick->height(), info->height()));
    area->anchorX = 0;
    // Invisible but still hit-testable, so a tap on the picture, the text or the gap between them
    // toggles the box.
    area->isVisible = false;
    area->isHitTestable = true;
    area->addTap([state, ticked, fn = std::move(options.tickListener)](const TapEvent&) {
        *state = !*state;
        // The picture and the flag are both updated before the listener runs, so it sees the new
        // state.
        ticked->isVisible = *state;
        if (fn) fn();
        return true;
    });
    return {group, ticked, state};
}

// ---- Text buttons

std::vector<Ref<Button>> createBtnText(Parent parent, std::vector<TextButtonEntry> entries) {
    std::vector<Ref<Button>> buttons;
    for (auto& e : entries) {
        ButtonOptions o{.defaultFile = e.defaultFile,
                        .overFile = e.defaultFile,
                        .shape = ButtonShape::RoundedRect,
                        .cornerRadius = 8,
                        .fillColor = {{0, 0, 0, 0}, Color{0, 0, 0, 0}},
                        .size = Size{e.width, e.height},
                        .label = e.text,
                        .fontSize = e.size,
                        .labelColor = e.labelColor,
                        .labelOffset = e.labelOffset};
        // The id is copied and the callback moved into the handler, because the entries end with
        // this call while the buttons live on.
        o.onEvent = [fn = std::move(e.onRelease), id = e.id](const ButtonEvent& ev) {
            ev.target->alpha = ev.phase == ButtonPhase::Began ? kPressedAlpha : 1;
            // Only a press that reaches Ended reports the id; the dimming above works without a
            // callback.
            if (ev.phase == ButtonPhase::Ended && fn) fn(id);
        };
        auto b = create<Button>(parent, std::move(o));
        b->x = e.x, b->y = e.y;
        buttons.push_back(b);
    }
    return buttons;
}

void createIconText(Parent parent, std::vector<IconTextEntry> entries) {
    for (auto& e : entries) {
        auto icon = create<Image>(parent, e.icon, Size{e.imgW, e.imgH});
        // Icon and text each fall back to the entry's x or y per axis: with x = 100 and only
        // `imgX` = 60 given, the icon stands at 60 and the text at 100.
        icon->x = e.imgX.value_or(e.x), icon->y = e.imgY.value_or(e.y);
        auto text = addLabel(parent, e.text, e.size, {e.textX.value_or(e.x), e.textY.value_or(e.y)}, e.rgb);
        // Entries without a callback stay plain pictures with text. Past this point `onRelease` is
        // known to be set, so the handler calls it unchecked.
        if (!e.onRelease) continue;
        const auto dim = [icon, text](double alpha) { icon->alpha = alpha, text->alpha = alpha; };
        ButtonOptions o{.fillColor = {{0, 0, 0, 0}, Color{0, 0, 0, 0}}, .size = Size{e.width, e.height}};
        o.onEvent = [dim, fn = std::move(e.onRelease), id = e.id](const ButtonEvent& ev) {
            dim(ev.phase == ButtonPhase::Began ? kPressedAlpha : 1);
            if (ev.phase == ButtonPhase::Ended) fn(id);
        };
        // Created after icon and text so that it lies above them. Its size comes from the entry
        // and defaults to 0 x 0, so a clickable entry has to give `width` and `height`.
        auto area = create<Button>(parent, std::move(o));
        area->x = e.x, area->y = e.y;
    }
}

std::vector<Ref<Button>> createRoundText(Parent parent, std::vector<RoundTextEntry> entries) {
    std::vector<Ref<Button>> buttons;
    for (auto& e : entries) {
        ButtonOptions o{.defaultFile = e.icon,
                        .overFile = e.icon,
                        .size = Size{e.width, e.height},
                        .label = e.text,
                        .fontSize = e.size,
                        .labelColor = {{0, 0, 0, 1}, Color{0, 0, 0, 1}},
                        .labelOffset = {e.labelXOffset, e.labelYOffset}};
        o.onEvent = [fn = std::move(e.onRelease), id = e.id](const ButtonEvent& ev) {
            // Null when the button's normal look isn't an image; the tint is then skipped and only
            // the alpha changes.
            auto* look = static_cast<Button*>(ev.target)->normalLook().as<Image>().get();
            const bool down = ev.phase == ButtonPhase::Began;
            // A moving finger must not undo the pressed look, which the lines below would do for
            // any phase but Began.
            if (ev.phase == ButtonPhase::Moved) return;
            if (look) look->fill = Fill::solid(down ? Color{0.85f, 0.85f, 0.85f, 1} : Color{1, 1, 1, 1});
            ev.target->alpha = down ? kPressedAlpha : 1;
            if (ev.phase == ButtonPhase::Ended && fn) fn(id);
        };
        auto b = create<Button>(parent, std::move(o));
        b->x = e.x, b->y = e.y;
        buttons.push_back(b);
    }
    return buttons;
}

// ---- Base box

BaseBox createBaseBox(const ViewHost& host, Parent parent, BaseBoxOptions options) {
    const ViewEnv& env = host.env;
    auto group = create<Group>(parent);
    // The mask is made before the card, so it lies behind everything added to the group later.
    BaseBox box{.group = group, .mask = createMask(env, group)};
    box.centre = {env.width() / 2, env.height() / 2};
    // For a view 1000 high and a box of 540, the centre is at 500 and the top edge at 230.
    box.top = box.centre.y - options.height / 2;
    box.rectBg = create<RoundedRect>(group, options.width, options.height, options.radius);
    box.rectBg->x = box.centre.x, box.rectBg->y = box.centre.y;
    box.rectBg->setFillColor({0.98f, 0.95f, 0.88f, 1});
    const auto logoOf = [&host](std::string_view file) {
        TobrinAPI* api = host.api();
        // Without an API there is no configuration to ask, so a fixed picture folder is used.
        return api ? api->core().config.getTobrinLogo(file) : "sdks/image/tobrin/zh-cn/" + std::string(file);
    };
    const double headerY = box.top + 30;
    Ref<Object> title;
    if (options.sTitle.empty()) {
        auto logoText = create<Image>(group, logoOf("logo_txt.png"));
        logoText->xScale = logoText->yScale = 0.8;
        logoText->anchorX = 0, logoText->anchorY = 0;
        // Anchored left, the logo text is shifted by half its scaled width to centre it 40 right
        // of the middle: a 300 wide picture gives 40 - 120 = -80 from the centre. The 40 makes
        // room for the logo on its left.
        logoText->x = box.centre.x + 40 - logoText->width() * 0.8 / 2, logoText->y = headerY;
        title = logoText;
    } else {
        auto t = addLabel(group, options.sTitle, options.size, {box.centre.x + 40, headerY}, {0, 0, 0, 1}, 0, true);
        t->anchorY = 0;
        title = t;
    }
    auto logo = create<Image>(group, logoOf("logo.png"));
    logo->xScale = logo->yScale = 0.7;
    logo->anchorX = 1, logo->anchorY = 0.5;
    // The logo ends 10 units left of whichever title was made. contentBounds() is in content
    // coordinates and x in the group's, so this relies on both having the same origin while the
    // box is built.
    logo->x = title->contentBounds().xMin - 10, logo->y = box.top;
    if (!options.isNotBackBtn) {
        Stage& stage = env.stage;
        auto back = [&stage, group, fn = options.backListener] {
            // Ends any open text field before the box goes or its listener runs.
            textInput(stage).clearFocus();
            if (fn)
                fn(group);
            else
                group.remove();
        };
        auto button = create<Button>(group, ButtonOptions{.defaultFile = std::string(resInfo::getBackImg()),
                                                          .size = Size{70, 70},
                                                          .onRelease = [back](const ButtonEvent&) { back(); }});
        // The button's centre: a margin of 30 from the box's left edge plus half of its own width
        // of 70.
        button->x = box.centre.x - options.width / 2 + 30 + 35, button->y = headerY + 20;
        // The back key acts only for the box in view: a box of the view stack that slid aside lets it pass.
        env.input.addBack(
            [group, back] {
                // The tolerance of 1 lets a box with a slight rounding offset still count as being
                // in view.
                if (!group->isVisible || std::abs(group->localToContent({0, 0}).x) > 1) return false;
                back();
                return true;
            },
            group->owner());
    }
    auto line = create<Line>(group, Vec2{box.centre.x - options.width / 2 + 10, box.top + 100},
                             Vec2{box.centre.x + options.width / 2 - 10, box.top + 100});
    line->strokeWidth = 2;
    line->setStrokeColor({0.6f, 0.5f, 0.4f, 1});
    return box;
}

}  // namespace ost::sdks
