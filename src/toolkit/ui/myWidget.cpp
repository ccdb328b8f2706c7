/*
 * Builds a press control out of stacked display parts and switches them as touches, code or the
 * back key change its state. A caller's options are kept for the control's whole life, and the
 * looks, label and back-key entry are made from them. Touch reports come through the touch
 * delegate or, for owners that attach touches themselves, through the direct handler; both drive
 * the same look changes and the same stored callbacks. The gray flag and the enabled switch are
 * kept apart, so either can change alone. Looks must be built before any label, because label
 * placement measures the normal look.
 */
#include "toolkit/ui/myWidget.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "frame/tools/translate.hpp"
#include "platform/controls/touch_hand_over.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::myWidget {

using platform::Object;
using platform::Ref;

namespace {

// Kept as state on the display object itself; the default makes a face that was never marked read
// as not a close face.
struct CloseMark {
    bool isClose = false;
};

// The press and release scale change of the shrinking parts.
constexpr double kPressMs = 50;

bool isOneOf(std::string_view path, std::initializer_list<std::string_view> list) {
    return std::find(list.begin(), list.end(), path) != list.end();
}

// Accepts an empty handle, so callers can pass the optional looks without testing for them first.
void show(const Ref<Object>& o, bool visible) {
    if (o) o->isVisible = visible;
}

// The whole string must be a number: "12" gives 12, while "", "12/20" and "1,000" give nothing.
std::optional<double> asNumber(std::string_view text) {
    double v = 0;
    const auto* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc{} || p != end) return std::nullopt;
    return v;
}

}  // namespace

// Mark the face before the Button is built on it: the mark is read during the build, and after
// that only when the back entry is restored.
void setIsClose(Object& face, bool close) { face.state<CloseMark>().isClose = close; }
bool isClose(Object& face) { return face.state<CloseMark>().isClose; }

// ---- Construction

Ref<Object> lookOf(Button& b, const Face& face, const ButtonOptions& o, bool stretch, double scale) {
    // A display object wins over a path. With neither, the handle stays empty, and the state
    // changes below test for that to choose between swapping pictures and scaling or tinting.
    Ref<Object> look;
    if (face.object) {
        look = face.object;
        if (auto p = face.object.lock()) b.insert(p);
        if (auto* g = dynamic_cast<platform::Group*>(look.get())) g->anchorChildren = true;
    } else if (!face.path.empty()) {
        const auto base = o.baseDir.value_or(platform::BaseDir::Resource);
        // Only the normal and pressed looks pass `stretch`; the check, gray and extra pictures
        // keep their natural size even when a width or height is set.
        if (stretch && (o.width || o.height)) {
            // This picture has its own corner sizes, which replace the caller's. With only a width
            // of 300 given, the height comes from the picture.
            const bool btn2 = face.path == kBtn2;
            const Size natural = myUi::pictureSize(face.path);
            look = myUi::createRegularNinePatchImage({.imgPath = face.path,
                                                      .cornerWidth = btn2 ? 95.0 : o.cornerWidth,
                                                      .cornerHeight = btn2 ? 33.0 : o.cornerHeight,
                                                      .width = o.width.value_or(natural.width),
                                                      .height = o.height.value_or(natural.height)},
                                                     platform::Parent(b));
            look.as<platform::Group>()->anchorChildren = true;
        } else {
            look = platform::create<platform::Image>(platform::Parent(b), face.path, base);
        }
    }
    if (!look) return look;
    // Applies to a caller's own object too, so the scale and anchors it arrived with are
    // overwritten.
    look->xScale = look->yScale = scale;
    look->anchorX = o.anchorX, look->anchorY = o.anchorY;
    return look;
}

// Creation order is stacking order, back to front: normal, pressed, check, gray, touch area,
// light, label, extra image. `newButton` turns away an empty normal face, which is why `_default`
// is used here without a test.
void Button::buildLooks() {
    const auto& o = o_;
    _default = lookOf(*this, o.default_, o, true, o.defaultScale);
    _over = lookOf(*this, o.over, o, true, 1);
    show(_over, false);
    _check = lookOf(*this, o.check, o, false, 1);
    show(_check, false);
    _gray = lookOf(*this, o.gray, o, false, 1);
    show(_gray, false);
    const Size look = _default->size();
    // These three pictures get a touch area of 1.2 whatever `areaScale` says: a 200 x 80 look at
    // scale 1 takes touches over 240 x 96. Explicit bounds skip the factor, and a side missing
    // from them falls back to the scaled look.
    const bool bigArea = isOneOf(o.default_.path, {kBtn2, kBtn43, kBtn47});
    const double area = bigArea ? 1.2 : o.areaScale;
    if (o.bounds) {
        _bounds = {o.bounds->width.value_or(look.width * o.defaultScale),
                   o.bounds->height.value_or(look.height * o.defaultScale)};
    } else {
        _bounds = {look.width * area * o.defaultScale, look.height * area * o.defaultScale};
    }
    _rect = platform::create<platform::Rectangle>(platform::Parent(*this), _bounds.width, _bounds.height);
    _rect->setFillColor({0, 0, 0, 1});
    // Nearly transparent rather than hidden, since this rectangle is the target the touches are
    // attached to.
    _rect->alpha = 0.01;
    _rect->anchorX = o.anchorX, _rect->anchorY = o.anchorY;
    // Separate groups let the press effect shrink the contents part by part. The Button itself is
    // never scaled by it, so the touch area keeps its size under the finger.
    _spriteGroup = platform::create<platform::Group>(platform::Parent(*this));
    _labelGroup = platform::create<platform::Group>(platform::Parent(*this));
    _expandGroup = platform::create<platform::Group>(platform::Parent(*this));
    if (!o.spriteType.empty() && ui().hooks().lightEffect) {
        // The light is made 30 wider than the scaled look, except for "btn_blue", which gets the
        // exact width: 200 becomes 230 or stays 200.
        const double w = look.width * o.defaultScale + (o.spriteType == "btn_blue" ? 0 : 30);
        lightEffect = ui().hooks().lightEffect(*_spriteGroup, o.spriteType, w);
    }
    if (!o.expand.empty()) {
        expand = lookOf(*this, o.expand, o, false, 1);
        // Moves the picture from the Button into the extra group, so that it shrinks with that
        // group on a press.
        if (auto p = expand.lock()) _expandGroup->insert(p);
        const Vec2 c = centre();
        expand->x = c.x, expand->y = c.y;
        expand->anchorX = expand->anchorY = 0.5;
    }
}

// Follows the look's current scale, not `defaultScale`; the absolute value keeps the size positive
// for a look mirrored by a negative scale.
Size Button::shownSize() const {
    const Size s = _default->size();
    return {s.width * std::abs(_default->xScale), s.height * std::abs(_default->yScale)};
}

// The middle of the look in the Button's own coordinates. For a look 200 wide, anchorX 0 gives
// 100, 0.5 gives 0 and 1 gives -100.
Vec2 Button::centre() const {
    const Size s = shownSize();
    return {s.width * (0.5 - o_.anchorX), s.height * (0.5 - o_.anchorY)};
}

void Button::buildTouch() {
    common::touchDelegate({
        .target = _rect,
        .view = o_.view,
        .musicName = o_.musicName,
        .isTabSound = o_.isTabSound,
        .onStateChange =
            [this](int pressed) {
                // A gray Button keeps its gray look through the press, but `_onSelect` still hears
                // it.
                if (!_isGray) pressed ? onStateChangedToPressed() : onStateChangedToNormal();
                _onSelect(pressed);
            },
        .onBegan =
            [this](const platform::TouchEvent& e) {
                const ButtonEvent be{this, &e};
                // The general callback runs before the specific one, here and in the two reports
                // below.
                _onEvent(be);
                _onPress(be);
            },
        .onCancelled =
            [this](const platform::TouchEvent& e) {
                const ButtonEvent be{this, &e};
                _onEvent(be);
                _onTake(be);
            },
        .onRelease =
            [this](const platform::TouchEvent& e) {
                const ButtonEvent be{this, &e};
                _onEvent(be);
                _onRelease(be);
            },
    });
}

void Button::bindBack() {
    // Only a face given as an object can carry the mark; a Button drawn from a path answers the
    // back key through `isBack` alone.
    const bool closeFace = o_.default_.object && isClose(*o_.default_.object);
    if (!o_.isBack && !closeFace) return;
    // The entry ends with the button's owner; nothing removes it by hand, since a button may outlive the client
    // whose stack holds it (a screen still on show when the whole game is taken down).
    backEntry_ = ui().back().addEvent([this] { _onRelease(ButtonEvent{this}); }, owner());
}

void Button::restoreBack() {
    const bool closeFace = o_.default_.object && isClose(*o_.default_.object);
    if (!o_.isBack && !closeFace) return;
    if (!ui().back().addEvent(backEntry_)) bindBack();
}

void Button::build(ButtonOptions options) {
    o_ = std::move(options);
    buildLooks();
    x = o_.x, y = o_.y;
    // Text wins over an image label when both are given.
    if (o_.text)
        setText(*o_.text);
    else if (!o_.imgTxt.empty())
        setImgTxt(o_.imgTxt);
    _onPress = o_.onPress, _onRelease = o_.onRelease, _onEvent = o_.onEvent;
    _onSelect = o_.onSelect, _onTake = o_.onTake;
    buildTouch();
    bindBack();
    _state = ButtonState::normal;
    show(_default, true);
    common::pressable(*_rect).enabled = true;
    _isGray = false;
    // `_isSelected` is still unset here, so false counts as a change: a Button with a check look
    // calls `onSelect` with 0 during the build, before the caller has its handle.
    setSelect(false);
    view = o_.view;
}

Ref<Button> newButton(ButtonOptions options) {
    if (options.default_.empty()) return {};
    auto parent = options.parent;
    auto b = parent ? platform::create<Button>(parent) : platform::create<Button>(ui().stage());
    if (auto* button = b.get()) button->build(std::move(options));
    return b;
}

// ---- Looks

void Button::scaleParts(bool pressed) {
    // The normal look is part 0 and keeps its own base scale: with `defaultScale` 1.2 and
    // `actionScale` 0.94 it goes to 1.128, while the groups go to 0.94.
    auto& s = ui().scheduler();
    const double k = pressed ? o_.actionScale : 1;
    const Ref<Object> parts[] = {_default, _spriteGroup, _labelGroup, _expandGroup};
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        auto* p = parts[i].get();
        if (!p) continue;
        const double target = i == 0 ? k * o_.defaultScale : k;
        // A quick release can come before the press animation ends; cancelling first keeps two
        // animations from pulling at one part.
        s.cancelTransitionsOf(*p);
        // `actionDisabled` drops the animation, not the scale change: the part jumps to its
        // target.
        if (o_.actionDisabled) {
            p->xScale = p->yScale = target;
        } else {
            s.to(parts[i], {.xScale = target, .yScale = target, .time = kPressMs});
        }
    }
}

// Sets the resting scales at once, so a Button that turns gray in the middle of a press doesn't
// stay shrunk.
void Button::restParts() {
    auto& s = ui().scheduler();
    const Ref<Object> parts[] = {_default, _spriteGroup, _labelGroup, _expandGroup};
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        auto* p = parts[i].get();
        if (!p) continue;
        s.cancelTransitionsOf(*p);
        p->xScale = p->yScale = i == 0 ? o_.defaultScale : 1;
    }
}

void Button::onStateChangedToNormal() {
    show(_default, true);
    if (_over)
        show(_over, false);
    else
        scaleParts(false);
    // Runs on each return to normal, not just on leaving gray. Without a gray picture the fill is
    // cleared every time, unless either flag forbids it.
    if (_gray)
        show(_gray, false);
    else if (!o_.notFill && !o_.notCancelFill)
        common::cancelFillColor(*this);
}

void Button::onStateChangedToPressed() {
    // A pressed picture replaces the shrink effect. `defaultShow` leaves the normal look visible
    // with it, and `defaultShowFront` also moves that look in front.
    if (_over) {
        show(_over, true);
        if (o_.defaultShowFront) _default->toFront();
        if (!o_.defaultShow) show(_default, false);
    } else {
        show(_default, true);
        scaleParts(true);
    }
    show(_gray, false);
}

void Button::onStateChangedToGray() {
    if (_gray) {
        show(_gray, true);
        show(_default, false);
        show(_over, false);
    } else {
        show(_default, true);
        common::fillGrey(*this);
        show(_over, false);
    }
    restParts();
}

// ---- State

bool Button::enabled() const { return _rect ? common::pressable(*_rect).enabled : false; }

void Button::setEnabled(bool flag) {
    if (_rect) common::pressable(*_rect).enabled = flag;
}

void Button::setSpriteVisible(bool flag) { show(_spriteGroup, flag); }

void Button::setGray(bool flag) {
    // Repeating the current value does nothing, so `setGray(false)` on a Button that isn't gray
    // leaves a pressed look alone.
    if (flag == _isGray) return;
    _isGray = flag;
    if (flag) {
        onStateChangedToGray();
        show(lightEffect, false);
    } else {
        onStateChangedToNormal();
        show(lightEffect, true);
    }
}

void Button::setDisabled(bool flag) {
    setGray(flag);
    setEnabled(!flag);
}

void Button::setSelect(bool flag) {
    // Without a check look nothing is recorded, `isSelected` stays false and no callback fires.
    if (!_check || _isSelected == flag) return;
    show(_check, flag);
    _isSelected = flag;
    _onSelect(flag ? 1 : 0);
}

// ---- Label

Ref<Object> Button::makeLabel(const std::string& shown, const Colour& colour) {
    // An outlined label is coloured from `color1` and `color2`; `colour` matters only to the plain
    // label below.
    if (o_.isStroke) {
        auto t = myUi::strokeText({.str = shown,
                                   .size = o_.fontSize,
                                   .color1 = o_.color1,
                                   .color2 = o_.color2,
                                   .gradient = o_.gradient,
                                   .gradientColor1 = o_.color1,
                                   .gradientColor2 = o_.color3.value_or(102)},
                                  *_labelGroup);
        return t;
    }
    auto t = common::newText({.parent = _labelGroup,
                              .text = shown,
                              .size = o_.fontSize,
                              .width = o_.textWidth,
                              .height = o_.textHeight,
                              .align = platform::TextAlign::Center,
                              .font = o_.font});
    common::setNewFontColorId(*t, colour.isId() ? colour : Colour(1001));
    return t;
}

// Shrinks the text from size 28 until it fits, whatever `fontSize` was, and replaces the position
// `setText` gave. For a look 200 wide the limit is 170. With an extra image, the image sits 50
// left of the centre, the number plate is 124 wide and 8 right of it, and the text on the plate
// gets 84.
void Button::fitLabel(Object& label, Colour colour) {
    const Size shown = shownSize();
    const Vec2 c = centre();
    double width = shown.width - 30;
    Vec2 at = c;
    if (expand) {
        expand->setSize({40, 40});
        expand->x = c.x - (shown.width - 40) / 2 + 30;
        // Made once and kept across label changes. The label already exists at this point, so
        // without `toBack` the plate would cover it.
        if (!numBg) {
            numBg = myUi::createRegularNinePatchImage({.imgPath = std::string(kNumberBg),
                                                       .cornerWidth = 10.0,
                                                       .cornerHeight = 10.0,
                                                       .width = shown.width - 76,
                                                       .height = 32.0},
                                                      platform::Parent(*_labelGroup));
            common::setFillColor(*numBg, 1011);
            numBg->alpha = 0.35;
            numBg->toBack();
        }
        numBg->x = c.x + (shown.width - numBg->width()) / 2 - 30;
        numBg->y = c.y;
        at = {numBg->x, c.y};
        width = numBg->width() - 40;
    }
    label.x = at.x, label.y = at.y;
    if (auto* t = dynamic_cast<platform::Text*>(&label)) {
        t->setFontSize(common::reduceFontSize({.label = t->text(), .size = 28, .limitWidth = width}));
        common::setNewFontColorId(*t, colour);
    } else if (auto* s = dynamic_cast<myUi::OutlineText*>(&label)) {
        s->setSize(common::reduceFontSize({.label = s->text(), .size = 28, .limitWidth = width}));
    }
}

void Button::setText(const std::string& value) {
    // The label is rebuilt on each call; the old copies must go first or they would stay under the
    // new ones.
    text.remove(), shadow.remove(), highlight.remove();
    Colour colour = o_.textColor;
    std::string shown = value;
    // With an item id, `value` is the amount needed and is shown beside the amount held. Needing 5
    // while holding 3 turns the label to colour 1008; holding 5 doesn't. Without a count hook the
    // amount held is 0, and a value that isn't a number leaves the colour as it was.
    if (o_.ItemId) {
        const auto& count = ui().hooks().itemCount;
        const std::int64_t have = count ? count(*o_.ItemId) : 0;
        shown = frame::sharpReplace(ui().langFile("Public_Proportion_Type"),
                                    frame::TextArgMap{{"have", have}, {"need", value}}, ui().langCode());
        if (auto need = asNumber(value); need && *need > double(have)) colour = 1008;
    }
    const Vec2 c = centre();
    const Vec2 at{c.x + o_.offsetX, c.y + o_.offsetY};
    if (o_.emboss) {
        // Mean brightness picks the strengths: white text (255) gets a faint highlight and a
        // strong shadow, black text (0) a stronger highlight and a faint shadow. A colour that
        // isn't an id counts as white. Both copies are made before the face so that they lie
        // behind it.
        const Rgb rgb = colour.isId() ? getNewColorParams(std::get<int>(colour.value)) : Rgb{255, 255, 255};
        const bool bright = (rgb.r + rgb.g + rgb.b) / 3.0 > 127;
        const auto copy = [&](double dy, Rgb tint, double alpha) {
            auto t = common::newText({.parent = _labelGroup, .text = shown, .size = o_.fontSize, .font = o_.font});
            t->x = at.x, t->y = at.y + dy;
            t->setFillColor(toColor(tint, alpha));
            return t;
        };
        highlight = copy(1.5 + o_.embossOffset, {255, 255, 255}, bright ? 20.0 / 255 : 140.0 / 255);
        shadow = copy(-1 + o_.embossOffset, {0, 0, 0}, bright ? 0.5 : 20.0 / 255);
    }
    text = makeLabel(shown, colour);
    text->x = at.x, text->y = at.y;
    // Other looks keep the caller's font size and offsets. A face given as an object has no path,
    // so it is fitted only through `buttonLayout`.
    const bool fitted = isOneOf(o_.default_.path, {kBtn2, kBtn4, kBtn43, kBtn47}) || o_.buttonLayout == "normal";
    if (fitted) fitLabel(*text, colour);
}

void Button::setImgTxt(const std::string& path) {
    // The group is made once and emptied on later calls. Children count from 1, and the last is
    // removed first until none is left.
    if (!gImgTxt) gImgTxt = platform::create<platform::Group>(_expandGroup);
    while (gImgTxt->numChildren() > 0) gImgTxt->child(gImgTxt->numChildren())->removeSelf();
    auto img = platform::create<platform::Image>(gImgTxt, path);
    const Vec2 c = centre();
    img->x = c.x + o_.offsetX, img->y = c.y + o_.offsetY;
}

// ---- Direct handler

bool newButtonHandler(Button& b, const platform::TouchEvent& e) {
    auto& stage = b.stage();
    const ButtonEvent be{&b, &e};
    const auto inside = [&] {
        // Measures the whole Button, not just its touch rectangle; a point exactly on an edge is
        // inside.
        const Rect r = b.contentBounds();
        return e.x >= r.xMin && e.x <= r.xMax && e.y >= r.yMin && e.y <= r.yMax;
    };
    const auto normal = [&] {
        b.onStateChangedToNormal();
        b._state = ButtonState::normal;
    };
    if (e.phase == platform::TouchPhase::Began) {
        ui().play("common", "button");
        // A disabled Button clicks but takes no focus, so the rest of that touch is ignored by the
        // `isFocus` test below.
        if (!b.enabled()) return true;
        stage.setFocus(b.shared_from_this(), e.id);
        b.isFocus = true;
        b._onEvent(be);
        b._onPress(be);
        if (!b._isGray) b.onStateChangedToPressed(), b._state = ButtonState::over;
        return true;
    }
    if (!b.isFocus) return true;
    if (e.phase == platform::TouchPhase::Moved) {
        // Leaving the Button restores the normal look but keeps the focus, so coming back inside
        // presses it again.
        if (!inside()) {
            normal();
        } else if (b.enabled() && !b._isGray) {
            b.onStateChangedToPressed();
            b._state = ButtonState::over;
        }
        auto* taker = dynamic_cast<platform::TouchTaker*>(b.view.get());
        // Either axis is enough: a move of (3, 6) hands the touch over, (5, 5) doesn't. Clearing
        // `isFocus` stops later events of this touch, so no release fires after the hand-over. A
        // view that isn't a `TouchTaker` leaves the drag with the Button.
        if (taker && (std::abs(e.x - e.xStart) > 5 || std::abs(e.y - e.yStart) > 5)) {
            normal();
            b.isFocus = false;
            taker->takeFocus(e);
            b._onTake(be);
        }
        return true;
    }
    // Reached when the touch ends or is cancelled; only an end inside the Button counts as a
    // release. Here `_onRelease` runs before `_onEvent`, the reverse of the order used with the
    // touch delegate.
    normal();
    if (e.phase == platform::TouchPhase::Ended && inside()) b._onRelease(be);
    b._onEvent(be);
    stage.setFocus(nullptr, e.id);
    b.isFocus = false;
    return true;
}

}  // namespace ost::toolkit::myWidget
