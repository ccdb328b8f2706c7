/*
 * Builds a text link out of a text and a group that holds its underline and touch button. The text
 * object lives as long as the link, while refresContent empties the group and refills it from the
 * new text bounds and the stored options.
 */
#include "toolkit/ui/textLink.hpp"

#include "toolkit/ui/common.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::myUi {

void TextLine::build(TextLineOptions options) {
    o_ = std::move(options);
    anchorChildren = true;
    text = common::newText({.parent = platform::Parent(*this), .text = o_.str, .size = o_.fontSize});
    common::setNewFontColorId(*text, o_.colorId);
    lineGroup = platform::create<platform::Group>(platform::Parent(*this));
    refresContent(o_.str);
}

void TextLine::refresContent(const std::string& value) {
    text->setText(value);
    while (lineGroup->numChildren() > 0) lineGroup->child(lineGroup->numChildren())->removeSelf();
    // Measured after setText, so that the line and the button fit the new text.
    const Rect r = text->localBounds();
    auto line = platform::create<platform::Line>(lineGroup, Vec2{r.xMin, r.yMax}, Vec2{r.xMax, r.yMax});
    line->strokeWidth = o_.lineStroke;
    common::setNewLineColorId(*line, o_.colorId);
    auto area =
        platform::create<platform::Rectangle>(ui().stage(), text->width() + o_.addWidth, text->height() + o_.addHeight);
    area->alpha = 0.01;
    // The listener is copied out of o_, which keeps its own for the button of the next refresh.
    btnTxt = myWidget::newButton({.parent = lineGroup, .default_ = area, .onRelease = o_.listener});
    btnTxt->alpha = 0.01;
}

void TextLine::isShowGline(bool visible) { lineGroup->isVisible = visible; }

platform::Ref<TextLine> createTextLine(TextLineOptions options, platform::Parent parent) {
    auto g = platform::create<TextLine>(std::move(parent));
    if (auto* t = g.get()) t->build(std::move(options));
    return g;
}

}  // namespace ost::toolkit::myUi
