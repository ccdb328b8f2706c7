#include "platform/text/text.hpp"

namespace ost::platform {

Text::Text(Stage& stage, TextOptions options) : Object(stage) {
    style_ = {std::move(options.text), std::move(options.font), options.size, std::max(0.0, options.width),
              options.align};
    boxHeight_ = std::max(0.0, options.height);
    changed();
}

// Screens read the size right after every change, so the layout is measured now (from the engine's cache when a
// fitting loop comes back to a text and size it measured before).
void Text::changed() {
    image_.set(style_, boxHeight_);
    image_.metrics(stage());
}

void Text::setText(std::string text) {
    style_.text = std::move(text);
    changed();
}

void Text::setFont(Font font) {
    style_.font = std::move(font);
    changed();
}

void Text::setFontSize(double size) {
    style_.size = size;
    changed();
}

void Text::setWrapWidth(double width) {
    style_.wrapWidth = std::max(0.0, width);
    changed();
}

void Text::setBoxHeight(double height) {
    boxHeight_ = std::max(0.0, height);
    changed();
}

void Text::setAlign(TextAlign align) {
    style_.align = align;
    changed();
}

void Text::setSize(Size s) {
    style_.wrapWidth = std::max(0.0, s.width);
    boxHeight_ = std::max(0.0, s.height);
    changed();
}

const TextMetrics& Text::metrics() const {
    // A removed text (and the stand-in of removed Refs) lays nothing out: reads give the default.
    static const TextMetrics kNone;
    return exists() ? image_.metrics(stage()) : kNone;
}

Size Text::measuredSize() const { return metrics().size; }

Size Text::size() const { return exists() ? image_.box(stage()) : Size{}; }

void Text::drawSelf(DrawContext& ctx, const Affine& toContent) const {
    const Rect b = localBounds();
    image_.draw(ctx, stage(), toContent, {b.xMin, b.yMin}, fill_, blendMode, corners);
}

}  // namespace ost::platform
