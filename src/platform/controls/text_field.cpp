#include "platform/controls/text_field.hpp"

#include <cmath>

#include "base/utf8.hpp"
#include "platform/display/stage.hpp"
#include "platform/text/text_engine.hpp"

namespace ost::platform {

namespace {

constexpr double kInsetX = 6;  // between the box's sides and the text
constexpr double kInsetY = 4;  // between a text box's top and its first line
constexpr double kCaretWidth = 2;
constexpr double kUnderline = 1.5;  // under the input method's uncommitted text
constexpr std::string_view kDot = "\u2022";

struct Phase {
    InputPhase phase;
    std::string_view name;
};
constexpr Phase kPhases[] = {{InputPhase::Began, "began"},
                             {InputPhase::Editing, "editing"},
                             {InputPhase::Submitted, "submitted"},
                             {InputPhase::Ended, "ended"}};

int count(std::string_view text) { return int(utf8Count(text)); }

}  // namespace

std::string_view phaseName(InputPhase phase) {
    for (const auto& p : kPhases)
        if (p.phase == phase) return p.name;
    return "";
}

InputType inputTypeFromName(std::string_view name) {
    if (name == "number") return InputType::Number;
    if (name == "email") return InputType::Email;
    return InputType::Default;
}

TextField::TextField(Stage& stage, TextFieldOptions options) : TextField(stage, std::move(options), false) {}

TextField::TextField(Stage& stage, TextFieldOptions options, bool multiline)
    : Object(stage), options_(std::move(options)), multiline_(multiline) {
    size_ = {std::max(0.0, options_.width), std::max(0.0, options_.height)};
    setText(options_.text);
    // The tap that starts typing leaves the caret at the end of the text, wherever it lands on the field, so that the
    // first keys go on from the text (or take it back from its end); a tap while typing puts the caret where it lands.
    // Whether the field was typed in is taken when the press begins: a wider area beneath the field may give it the
    // focus as the same press begins, before its tap arrives.
    addTouch([this](const TouchEvent& e) {
        if (e.phase == TouchPhase::Began) focusedAtPress_ = hasFocus();
        return multiline_ && dragScroll(e);
    });
    addTap([this](const TapEvent& e) {
        const bool typing = hasFocus() && focusedAtPress_.value_or(true);
        focusedAtPress_.reset();
        if (!typing) {
            caret_ = count(text_);
            startTyping();
        } else if (options_.editable && composition_.empty()) {
            placeCaret(contentToLocal({e.x, e.y}));
        }
        return true;
    });
    onFinalize([this] { textInput(this->stage()).forget(this); });
}

// A text box scrolls its lines under the finger; the caret no longer pulls them back until the next edit.
bool TextField::dragScroll(const TouchEvent& e) {
    switch (e.phase) {
        case TouchPhase::Began:
            stage().setFocus(shared_from_this(), e.id);
            dragStartScroll_ = scroll_.y;
            return true;
        case TouchPhase::Moved:
            scroll_.y = dragStartScroll_ - (contentToLocal({e.x, e.y}).y - contentToLocal({e.xStart, e.yStart}).y);
            followCaret_ = false;
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            stage().setFocus(nullptr, e.id);
            return true;
    }
    return true;
}

void TextField::setText(std::string text) {
    if (!multiline_) std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    text_ = std::move(text);
    caret_ = count(text_);
    composition_.clear();
}

void TextField::setFont(Font font, double size) {
    options_.font = std::move(font);
    options_.size = size;
}

std::string TextField::shownText() const {
    if (!options_.secure) return text_;
    std::string dots;
    for (int i = count(text_); i > 0; --i) dots += kDot;
    return dots;
}

std::string TextField::displayText() const {
    std::string shown = shownText();
    const std::size_t at = utf8Offset(shown, std::size_t(caret_));
    return shown.insert(at, composition_);
}

bool TextField::hasFocus() const { return exists() && textInput(stage()).focus() == this; }

void TextField::takeFocus() {
    if (exists() && options_.editable) textInput(stage()).setFocus(shared_from_this());
}

void TextField::startTyping() {
    if (hasFocus() || !exists() || !options_.editable) return;
    if (composition_.empty()) {
        caret_ = count(text_);
        followCaret_ = true;
    }
    takeFocus();
}

void TextField::setEditable(bool editable) {
    options_.editable = editable;
    if (!editable) dropFocus();
}

void TextField::dropFocus() {
    if (hasFocus()) textInput(stage()).clearFocus();
}

Token TextField::addInputListener(std::function<void(const TextInputEvent&)> fn, Owner owner) {
    return listeners_.add(std::move(fn), std::move(owner));
}

void TextField::emit(InputPhase phase) {
    TextInputEvent e;
    e.phase = phase;
    e.text = text_;
    e.target = this;
    auto keep = shared_from_this();  // a listener may remove the field
    listeners_.dispatch(e);
}

// A text set from code shows from its start; the caret pulls the text into view once the user edits.
void TextField::inputBegan() {
    followCaret_ = true;
    emit(InputPhase::Began);
}

void TextField::inputEnded() {
    composition_.clear();
    emit(InputPhase::Ended);
}

// What of `utf8` this field takes: no control characters (a line feed only in a text box), digits only in number
// mode, and no more characters than the length limit leaves room for.
std::string TextField::accepted(std::string_view utf8) const {
    std::string out;
    for (const std::string_view ch : utf8Chars(utf8)) {
        const char32_t cp = codePoint(ch);
        if (cp == '\n' ? !multiline_ : cp < 0x20 || cp == 0x7F) continue;
        if (options_.inputType == InputType::Number && (cp < '0' || cp > '9')) continue;
        out += ch;
    }
    if (options_.maxLength > 0) {
        const int room = std::max(0, options_.maxLength - count(text_));
        out = std::string(utf8Prefix(out, std::size_t(room)));
    }
    return out;
}

void TextField::replaceRange(int from, int removed, std::string_view added) {
    TextInputEvent e;
    e.phase = InputPhase::Editing;
    e.oldText = text_;
    e.newCharacters = std::string(added);
    e.startPosition = from + 1;
    e.numDeleted = removed;
    const std::size_t begin = utf8Offset(text_, std::size_t(from));
    const std::size_t end = utf8Offset(text_, std::size_t(from + removed));
    text_.replace(begin, end - begin, added);
    caret_ = from + count(added);
    followCaret_ = true;
    e.text = text_;
    e.target = this;
    auto keep = shared_from_this();
    listeners_.dispatch(e);
}

void TextField::insertText(std::string_view utf8) {
    composition_.clear();
    if (!options_.editable) return;
    const std::string added = accepted(utf8);
    if (!added.empty()) replaceRange(caret_, 0, added);
}

void TextField::composeText(std::string_view utf8, int cursor) {
    composition_ = std::string(utf8);
    compositionCursor_ = std::clamp(cursor, 0, count(composition_));
    followCaret_ = true;
}

// The caret stop before or after `from` (a character index); the caret moves and deletes by whole clusters, so an
// emoji sequence or a letter with its marks goes at once.
int TextField::neighbourStop(int from, int step) const {
    const CursorStops stops = textEngine(stage()).cursorStops(text_);
    const int length = count(text_);
    int at = std::clamp(from + step, 0, length);
    while (at > 0 && at < length && std::size_t(at) < stops.stop.size() && !stops.stop[std::size_t(at)]) at += step;
    return at;
}

// A tap puts the caret where it lands in the text as last drawn (the end while the field was never drawn).
void TextField::placeCaret(Vec2 local) {
    if (!drawnOrigin_) return;
    const std::string shown = shownText();
    const std::size_t byte = textEngine(stage()).indexAt(displayStyle(shown), local - *drawnOrigin_);
    caret_ = count(std::string_view(shown).substr(0, byte));
    followCaret_ = true;
}

// Up and down in a text box: to the nearest position on the line above or below, or to the start or end of the
// text from its first or last line.
void TextField::moveCaretLine(int direction) {
    TextEngine& engine = textEngine(stage());
    const std::string shown = shownText();
    const TextStyle style = displayStyle(shown);
    const Rect at = engine.caretAt(style, utf8Offset(shown, std::size_t(caret_)));
    const double y = direction < 0 ? at.yMin - 1 : at.yMax + 1;
    if (y < 0) {
        caret_ = 0;
    } else if (y >= engine.measure(style).size.height) {
        caret_ = count(text_);
    } else {
        caret_ = count(std::string_view(shown).substr(0, engine.indexAt(style, {at.xMin, y})));
    }
}

bool TextField::backspaceTakesOneCharacter() const {
    const CursorStops stops = textEngine(stage()).cursorStops(text_);
    return std::size_t(caret_) < stops.backspaceDeletesCharacter.size() &&
           stops.backspaceDeletesCharacter[std::size_t(caret_)];
}

bool TextField::inputKey(TextKey key) {
    if (!composition_.empty()) return true;  // the input method owns the keys while it composes
    if (!options_.editable) return false;
    const int length = count(text_);
    followCaret_ = true;
    switch (key) {
        case TextKey::Backspace:
            if (caret_ > 0) {
                const int from = backspaceTakesOneCharacter() ? caret_ - 1 : neighbourStop(caret_, -1);
                replaceRange(from, caret_ - from, "");
            }
            return true;
        case TextKey::Delete:
            if (caret_ < length) replaceRange(caret_, neighbourStop(caret_, 1) - caret_, "");
            return true;
        case TextKey::Enter:
            if (multiline_)
                insertText("\n");
            else
                emit(InputPhase::Submitted);
            return true;
        case TextKey::Left:
            caret_ = neighbourStop(caret_, -1);
            return true;
        case TextKey::Right:
            caret_ = neighbourStop(caret_, 1);
            return true;
        case TextKey::Up:
        case TextKey::Down:
            if (!multiline_) return false;
            moveCaretLine(key == TextKey::Up ? -1 : 1);
            return true;
        case TextKey::Home:
            caret_ = 0;
            return true;
        case TextKey::End:
            caret_ = length;
            return true;
        case TextKey::Paste:
            return false;  // the router pastes through insertText
    }
    return false;
}

TextStyle TextField::displayStyle(std::string text) const {
    const double wrap = multiline_ ? std::max(1.0, size_.width - 2 * kInsetX) : 0;
    return {std::move(text), options_.font, options_.size, wrap, options_.align};
}

// Where the text's top-left corner goes in the box: aligned (and vertically centred on one line), scrolled so that
// the caret stays inside.
Vec2 TextField::textOrigin(const Rect& box, const Size& textBox, const Rect& caret) const {
    const double innerW = std::max(0.0, box.width() - 2 * kInsetX);
    if (multiline_) {
        const double innerH = std::max(0.0, box.height() - 2 * kInsetY);
        if (followCaret_) scroll_.y = std::clamp(scroll_.y, caret.yMax - innerH, caret.yMin);
        scroll_.y = std::clamp(scroll_.y, 0.0, std::max(0.0, textBox.height - innerH));
        return {box.xMin + kInsetX, box.yMin + kInsetY - scroll_.y};
    }
    const double y = box.yMin + (box.height() - textBox.height) / 2;
    if (textBox.width <= innerW) {
        scroll_.x = 0;
        const double free = innerW - textBox.width;
        const double dx = options_.align == TextAlign::Left ? 0 : options_.align == TextAlign::Center ? free / 2 : free;
        return {box.xMin + kInsetX + dx, y};
    }
    scroll_.x = std::clamp(scroll_.x, caret.xMin - innerW + kCaretWidth, caret.xMin);
    scroll_.x = std::clamp(scroll_.x, 0.0, textBox.width - innerW + kCaretWidth);
    return {box.xMin + kInsetX - scroll_.x, y};
}

void TextField::drawSelf(DrawContext& ctx, const Affine& toContent) const {
    const Rect box = localBounds();
    const bool showPlaceholder = text_.empty() && composition_.empty();
    // The caret sits in the shown text, or in an empty one while the placeholder shows.
    const TextStyle style = displayStyle(showPlaceholder ? std::string() : displayText());
    image_.set(style, 0);
    const std::size_t compositionByte =
        options_.secure ? std::size_t(caret_) * kDot.size() : utf8Offset(text_, std::size_t(caret_));
    const std::size_t caretByte = compositionByte + utf8Offset(composition_, std::size_t(compositionCursor_));
    const Rect caret = textEngine(stage()).caretAt(style, caretByte);
    const Vec2 origin = textOrigin(box, image_.box(stage()), caret);
    drawnOrigin_ = origin;
    ctx.pushClip(toContent, box);
    if (showPlaceholder) {
        placeholderImage_.set(displayStyle(options_.placeholder), 0);
        const Vec2 at = textOrigin(box, placeholderImage_.box(stage()), {});
        placeholderImage_.draw(ctx, stage(), toContent, at, {options_.placeholderColor, std::nullopt}, blendMode);
    } else {
        image_.draw(ctx, stage(), toContent, origin, {options_.textColor, std::nullopt}, blendMode);
    }
    if (!composition_.empty()) drawCompositionUnderline(ctx, toContent, origin, style, compositionByte);
    // The caret stands still while the field has the focus, so that a field being typed in never looks idle.
    if (hasFocus()) drawBar(ctx, toContent, origin, {caret.xMin, caret.yMin, caret.xMin + kCaretWidth, caret.yMax});
    ctx.popClip();
}

// A flat bar in the text's colour over `r`, in the coordinates of the text's top-left corner `origin`.
void TextField::drawBar(DrawContext& ctx, const Affine& toContent, Vec2 origin, const Rect& r) const {
    const Vec2 q[4] = {toContent.apply(origin + Vec2{r.xMin, r.yMin}), toContent.apply(origin + Vec2{r.xMax, r.yMin}),
                       toContent.apply(origin + Vec2{r.xMax, r.yMax}), toContent.apply(origin + Vec2{r.xMin, r.yMax})};
    Color c = options_.textColor;
    c.a *= ctx.alpha();
    const Color colours[4] = {c, c, c, c};
    ctx.drawQuad(nullptr, q, {0, 0, 1, 1}, colours, blendMode);
}

// The input method's uncommitted text is underlined, as the system does, so that it reads as not yet typed.
void TextField::drawCompositionUnderline(DrawContext& ctx, const Affine& toContent, Vec2 origin, const TextStyle& style,
                                         std::size_t startByte) const {
    TextEngine& engine = textEngine(stage());
    const Rect a = engine.caretAt(style, startByte), b = engine.caretAt(style, startByte + composition_.size());
    const double y = std::max(a.yMax, b.yMax);
    drawBar(ctx, toContent, origin, {std::min(a.xMin, b.xMin), y - kUnderline, std::max(a.xMin, b.xMin), y});
}

}  // namespace ost::platform
