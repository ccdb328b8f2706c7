#pragma once
// The text display kind: one text in one font and size, on one line or wrapped to a width, optionally clipped to a
// box height, aligned left, centre or right, filled with a colour or a two-colour gradient.
//
// Callers rely on: the size is known at once after creation and after every setter (the layout is measured through
// the stage's text engine, whose cache makes repeated measurements cheap); the size is the box — the wrap width, or
// the measured width on one line, by the box height, or the measured height; the texture is rendered only when the
// text is drawn after a change, at the engine's pixel scale. Shaping, right-to-left order, line breaking (by word in
// English, by character in CJK) and font fallback are Pango's.

#include <optional>
#include <string>

#include "platform/display/object.hpp"
#include "platform/text/text_image.hpp"
#include "platform/text/text_style.hpp"

namespace ost::platform {

struct TextOptions {
    std::string text;
    Font font;
    double size = 28;
    double width = 0;   ///< wrap width; 0 keeps one line
    double height = 0;  ///< box height; 0 takes the text's height, more leaves room below, less clips
    TextAlign align = TextAlign::Left;
};

class Text : public Object {
public:
    explicit Text(Stage& stage) : Text(stage, TextOptions{}) {}
    Text(Stage& stage, TextOptions options);

    const std::string& text() const { return style_.text; }
    void setText(std::string text);
    const Font& font() const { return style_.font; }
    void setFont(Font font);
    double fontSize() const { return style_.size; }
    void setFontSize(double size);
    double wrapWidth() const { return style_.wrapWidth; }
    void setWrapWidth(double width);
    double boxHeight() const { return boxHeight_; }
    void setBoxHeight(double height);
    TextAlign align() const { return style_.align; }
    void setAlign(TextAlign align);

    /// A flat fill (white by default); replaces a gradient.
    void setFillColor(Color color) { fill_ = {color, std::nullopt}; }
    /// A gradient fill between two points of the object's box (see LinearGradient).
    void setFillGradient(LinearGradient gradient) { fill_.gradient = gradient; }
    const TextFill& fill() const { return fill_; }

    /// The laid-out text's own extent, which the box may exceed (wrap width) or clip (box height).
    Size measuredSize() const;
    /// Line rectangles and extent of the layout, relative to the box's top-left corner. Empty once removed.
    const TextMetrics& metrics() const;

    /// The box (see above); zero once removed.
    Size size() const override;
    /// Sets the wrap width and the box height.
    void setSize(Size s) override;

    /// The text's texture after it was drawn (null before); for tests.
    const TexturePtr& texture() const { return image_.texture(); }

protected:
    void drawSelf(DrawContext& ctx, const Affine& toContent) const override;

private:
    void changed();

    TextStyle style_;
    double boxHeight_ = 0;
    TextFill fill_;
    TextImage image_;
};

}  // namespace ost::platform
