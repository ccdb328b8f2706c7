/*
 * Wraps the platform's texts in four widgets: plain text, outlined text, underlined touchable text
 * and mixed text. The first two are thin handles whose setters change the text object and return
 * the handle for chaining. The underlined text is a group that measures its label to place the
 * line and the touch area, so both are rebuilt when the text changes. The mixed text has its
 * layout computed elsewhere, then places each piece as one of the other three from left to right
 * and remembers it with its key and line, so that pieces can be replaced later.
 */
#include "toolkit/widgets/txtWgt.hpp"

#include "toolkit/ui/common.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/markup.hpp"

namespace ost::toolkit::txtWgtUtils {

void setColor(platform::Text& text, const Colour& colour) { text.setFillColor(toColor(colour)); }

platform::Text& setGradient(platform::Text& text, Colour colour1, Colour colour2) {
    return myUi::gradientText(text, colour1, colour2);
}

}  // namespace ost::toolkit::txtWgtUtils

namespace ost::toolkit::txtWgt {

using platform::Ref;

// ---- TextWidget

TextWidget newText(TextOptions o) {
    // With no parent given, the text goes directly on the stage.
    auto t = common::newText({.parent = o.parent ? platform::Parent(o.parent) : platform::Parent(ui().stage()),
                              .text = o.text,
                              .size = o.fontSize,
                              .width = o.width,
                              .height = o.height,
                              .align = o.align});
    TextWidget w(t);
    w.setXY(o.x, o.y).setAnchor(o.anchorX, o.anchorY).setColor(o.color).setSize(o.fontSize);
    return w;
}

TextWidget& TextWidget::setXY(double x, double y) {
    common::setXY(*text_, x, y);
    return *this;
}

TextWidget& TextWidget::setAnchor(double ax, double ay) {
    common::setAnchor(*text_, ax, ay);
    return *this;
}

TextWidget& TextWidget::setColor(const Colour& colour) {
    txtWgtUtils::setColor(*text_, colour);
    return *this;
}

TextWidget& TextWidget::setText(const std::string& text) {
    text_->setText(text);
    return *this;
}

TextWidget& TextWidget::setGradient(Colour colour1, Colour colour2) {
    txtWgtUtils::setGradient(*text_, colour1, colour2);
    return *this;
}

// Fits from the present font size, so a second call starts from the result of the first. It does
// nothing when the text object is gone.
TextWidget& TextWidget::setAdapt(const FitOptions& fit) {
    auto* t = text_.get();
    if (!t) return *this;
    setSize(txtWgtUtils::getAdaptSize(
        {.textObj = t, .fontSize = t->fontSize(), .width = fit.width, .height = fit.height, .row = fit.row}));
    return *this;
}

TextWidget& TextWidget::setSize(double size) {
    text_->setFontSize(size);
    return *this;
}

// ---- StrokeTextWidget

StrokeTextWidget newStrokeText(StrokeTextOptions o) {
    auto g = myUi::strokeText({.str = o.text,
                               .size = o.fontSize,
                               .color1 = o.color1,
                               .color2 = o.color2,
                               .difxy = o.difxy,
                               .width = o.width,
                               .align = o.align,
                               .anchorX = o.anchorX,
                               .anchorY = o.anchorY},
                              o.parent ? platform::Parent(o.parent) : platform::Parent(ui().stage()));
    StrokeTextWidget w(g);
    // Colours are set before the gradient, since setGradient reads the two stored colours to tint
    // each copy.
    w.setAnchor(o.anchorX, o.anchorY).setXY(o.x, o.y).setColor(o.color1, o.color2);
    w.setGradient(o.gradientColor1, o.gradientColor2);
    return w;
}

StrokeTextWidget& StrokeTextWidget::setXY(double x, double y) {
    group_->x = x, group_->y = y;
    return *this;
}

// An outlined text consists of several copies of the same string, and all need the same anchor or
// they would drift apart.
StrokeTextWidget& StrokeTextWidget::setAnchor(double ax, double ay) {
    for (const auto& c : group_->copies()) common::setAnchor(*c, ax, ay);
    return *this;
}

StrokeTextWidget& StrokeTextWidget::setColor(const Colour& face, const Colour& outline) {
    // Kept here as well as in the group because setGradient needs them later.
    face_ = face, outline_ = outline;
    group_->setFontColor(face, outline);
    return *this;
}

StrokeTextWidget& StrokeTextWidget::setText(const std::string& text) {
    group_->setText(text);
    return *this;
}

StrokeTextWidget& StrokeTextWidget::setGradient(Colour colour1, Colour colour2) {
    // The gradient is laid over the colours set before: each copy's colour tints both ends.
    const auto& copies = group_->copies();
    // The last copy is the face and all earlier ones form the outline: of five copies, 0 to 3 take
    // the outline colour and 4 takes the face colour.
    for (std::size_t i = 0; i < copies.size(); ++i) {
        auto* t = copies[i].get();
        // A copy that no longer exists is skipped.
        if (!t) continue;
        const Color tint = toColor(i + 1 == copies.size() ? face_ : outline_);
        // Start and end share the same x, so the gradient runs vertically, between 0.3 and 0.8.
        t->setFillGradient(
            {.from = toColor(colour1) * tint, .to = toColor(colour2) * tint, .start = {1, 0.3}, .end = {1, 0.8}});
    }
    return *this;
}

// Measures by the string and the current size, not by a text object as TextWidget does, since the
// outlined text is a group.
StrokeTextWidget& StrokeTextWidget::setAdapt(const FitOptions& fit) {
    const double size = txtWgtUtils::getAdaptSize(
        {.text = text(), .fontSize = getSize(), .width = fit.width, .height = fit.height, .row = fit.row});
    return setSize(size);
}

StrokeTextWidget& StrokeTextWidget::setSize(double size) {
    group_->setSize(size);
    return *this;
}

double StrokeTextWidget::getSize() const { return group_->fontSize(); }
void StrokeTextWidget::clean() { common::cleanGroups(group_); }
std::string StrokeTextWidget::text() const { return group_->text(); }

// ---- LineText

void LineText::build(LineTextOptions o) {
    // The options are stored first because setTouch and setLine read them, and the label must
    // exist before either measures it.
    o_ = std::move(o);
    label = common::newText({.parent = platform::Parent(*this), .text = o_.text, .size = o_.fontSize});
    common::setNewFontColorId(*label, o_.color);
    setAnchor(o_.anchorX, o_.anchorY);
    setXY(o_.x, o_.y);
    setTouch();
    setLine();
}

// Replaces the touch area with one that fits the present label, enlarged by addWidth and addHeight
// in total. The listener is copied into the handler and called without a test, so it must not be
// empty.
LineText& LineText::setTouch() {
    touchArea.remove();
    touchArea = platform::create<platform::Rectangle>(platform::Parent(*this), label->width() + o_.addWidth,
                                                      label->height() + o_.addHeight);
    // The rectangle is placed by its centre, so the label's centre is worked out from its anchor:
    // a label 100 wide with anchorX 0 gives x + 50, with anchorX 0.5 it gives x itself.
    touchArea->x = label->x + label->width() * (0.5 - label->anchorX);
    touchArea->y = label->y + label->height() * (0.5 - label->anchorY);
    // Almost invisible, yet it is this rectangle and not the label that takes the touch.
    touchArea->alpha = 0.01;
    common::touchDelegate(
        {.target = touchArea, .onRelease = [listener = o_.touchListener](const auto&) { listener(); }});
    return *this;
}

LineText& LineText::setLine() {
    line.remove();
    // The bounds are relative to the label, so its position is added. A label at 0 with bounds
    // from -60 to 60 and a lower edge of 16 gets a line from (-60, 16) to (60, 16).
    const Rect r = label->localBounds();
    const double y = label->y + r.yMax, left = label->x + r.xMin, right = label->x + r.xMax;
    line = platform::create<platform::Line>(platform::Parent(*this), Vec2{left, y}, Vec2{right, y});
    line->strokeWidth = o_.lineStrokeWidth;
    common::setNewLineColorId(*line, o_.color);
    return *this;
}

LineText& LineText::setLineShow(bool visible) {
    line->isVisible = visible;
    return *this;
}

LineText& LineText::setText(const std::string& text) {
    label->setText(text);
    // The new text has another size, so line and touch area are both made again from the changed
    // label.
    setLine();
    setTouch();
    return *this;
}

LineText& LineText::setColor(const Colour& colour) {
    // Stored too, so that a line rebuilt by a later setText has the new colour.
    o_.color = colour;
    common::setNewFontColorId(*label, colour);
    common::setNewLineColorId(*line, colour);
    return *this;
}

LineText& LineText::setAnchor(double ax, double ay) {
    anchorChildren = true;
    anchorX = ax, anchorY = ay;
    return *this;
}

LineText& LineText::setXY(double x_, double y_) {
    x = x_, y = y_;
    return *this;
}

Ref<LineText> newLineText(LineTextOptions options) {
    auto parent = options.parent;
    auto g = parent ? platform::create<LineText>(parent) : platform::create<LineText>(ui().stage());
    if (auto* l = g.get()) l->build(std::move(options));
    return g;
}

// ---- RichText

double placedWidth(const platform::Object& object) { return object.width(); }

void RichText::build(RichTextOptions options) {
    o_ = std::move(options);
    // The layout reads size_, so it has to be set before layoutAndPlace.
    size_ = o_.fontSize;
    layoutAndPlace();
    setXY(o_.x, o_.y);
    setAnchor(o_.anchorX, o_.anchorY);
}

// Turns one piece into a widget by its style. The underline is tested first, then a plain colour
// or no style at all, and what remains is drawn outlined; a style with both color and color1 is
// therefore plain. All three are anchored at the left edge and middle height, which lets the
// callers line them up by adding widths.
Ref<platform::Object> RichText::place(const txtWgtUtils::RichTextEntry& e, double x, double y) {
    const auto& style = e.fontFamily;
    const Ref<platform::Group> self(std::static_pointer_cast<platform::Group>(shared_from_this()));
    if (style.txtLine) {
        // LineText calls its listener without a test, so a piece without one gets a wrapper that
        // does nothing when touched.
        auto link = newLineText({.parent = self,
                                 .text = e.text,
                                 .x = x,
                                 .y = y,
                                 .fontSize = size_,
                                 .anchorX = 0,
                                 .anchorY = 0.5,
                                 .color = style.color.value_or(1001),
                                 .addWidth = 0,
                                 .addHeight = 0,
                                 .touchListener = [listener = e.listener] {
                                     if (listener) listener();
                                 }});
        return link;
    }
    // Pieces without a colour of their own fall back to colour 1001, as the underlined ones do.
    if (style.empty() || style.color) {
        auto t = newText({.parent = self,
                          .text = e.text,
                          .x = x,
                          .y = y,
                          .fontSize = size_,
                          .anchorX = 0,
                          .anchorY = 0.5,
                          .color = style.color.value_or(1001)});
        return t.object();
    }
    auto s = newStrokeText({.parent = self,
                            .text = e.text,
                            .x = x,
                            .y = y,
                            .fontSize = size_,
                            .anchorX = 0,
                            .anchorY = 0.5,
                            .color1 = style.color1.value_or(1001),
                            .color2 = style.color2.value_or(1011),
                            .gradientColor1 = style.gradientColor1.value_or(103),
                            .gradientColor2 = style.gradientColor2.value_or(104)});
    return s.group();
}

void RichText::layoutAndPlace() {
    // Without a width, lines may be as wide as the screen. The values are passed by pointer, so
    // the layout sees the texts last set by updateTextByKey.
    const auto layout = txtWgtUtils::layoutRichText({.text = o_.text,
                                                     .tValue = &o_.tValue,
                                                     .tSpecial = o_.tSpecial,
                                                     .tDefaultFontFamily = o_.tDefaultFontFamily,
                                                     .width = o_.width.value_or(ui().SCREEN_W()),
                                                     .row = o_.row,
                                                     .fontSize = size_});
    // The layout may return another size than it was given; the pieces are drawn with it, and the
    // next layout starts from it.
    size_ = layout.size;
    lines_ = layout.lines;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        double x = 0;
        const double y = double(i) * o_.offsetY;
        for (const auto& entry : lines_[i]) {
            auto obj = place(entry, x, y);
            objects_.push_back({obj, entry.key, i});
            x += placedWidth(*obj);
        }
    }
}

RichText& RichText::setXY(double x_, double y_) {
    x = x_, y = y_;
    return *this;
}

RichText& RichText::setAnchor(double ax, double ay) {
    anchorChildren = true;
    anchorX = ax, anchorY = ay;
    return *this;
}

void RichText::clean() { common::cleanGroups(Ref<platform::Object>(shared_from_this())); }

// Places the existing pieces again after a width has changed, without breaking lines anew. It
// relies on objects_ being in line order, as layoutAndPlace fills it.
void RichText::resetAllObjPos() {
    // No real line has this number, so the first piece always starts a line at x = 0.
    std::size_t line = SIZE_MAX;
    double x = 0;
    for (const auto& p : objects_) {
        if (p.line != line) line = p.line, x = 0;
        p.object->x = x;
        p.object->y = double(p.line) * o_.offsetY;
        x += placedWidth(*p.object);
    }
}

// Changes the text of every piece with this key in place and keeps it on its line, however long it
// gets. This keeps the existing objects, unlike updateTextByKey.
void RichText::updateTextByKeySingleLine(const std::string& key, const std::string& text) {
    for (auto& p : objects_) {
        if (p.key != key) continue;
        // A piece is one of three unrelated types, so each cast is tried and the one that fits
        // sets the text.
        if (auto* t = dynamic_cast<platform::Text*>(p.object.get())) t->setText(text);
        if (auto* s = dynamic_cast<myUi::OutlineText*>(p.object.get())) s->setText(text);
        if (auto* l = dynamic_cast<LineText*>(p.object.get())) l->setText(text);
    }
    // Keeps the stored lines equal to what is shown.
    for (auto& line : lines_)
        for (auto& e : line)
            if (e.key == key) e.text = text;
    // Needed because a wider or narrower piece shifts all those after it on the line.
    resetAllObjPos();
}

// Changes the stored value and builds all pieces again, so lines may break differently and the
// font size may change. An unknown key changes no value, but the pieces are still rebuilt.
void RichText::updateTextByKey(const std::string& key, const std::string& text) {
    if (auto it = o_.tValue.find(key); it != o_.tValue.end()) it->second.text = text;
    for (auto& p : objects_) p.object.remove();
    // layoutAndPlace only appends, so the list must be empty or the removed pieces would stay in
    // it.
    objects_.clear();
    layoutAndPlace();
}

Ref<RichText> newMulColorText(RichTextOptions options) {
    auto parent = options.parent;
    auto g = parent ? platform::create<RichText>(parent) : platform::create<RichText>(ui().stage());
    // Built after creation because placing the pieces calls shared_from_this, which needs a shared
    // pointer that already owns the group.
    if (auto* r = g.get()) r->build(std::move(options));
    return g;
}

}  // namespace ost::toolkit::txtWgt
