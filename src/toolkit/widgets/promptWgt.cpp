/*
 * Builds the prompt in one pass: a background picture, then the text, whose height can stretch the
 * strip, then the edge lines and the shaded strip. Options left absent fall back to a table row
 * picked by the style number. The pieces are children of one group placed by x and y, and the
 * picture, strip and text stay reachable through its fields.
 */
#include "toolkit/widgets/promptWgt.hpp"

#include <algorithm>

#include "platform/display/image.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::promptWgt {

using platform::Ref;

namespace {

// The defaults of one style, each used only where the options leave it absent; style n is
// kStyles[n - 1].
struct Style {
    std::string_view bgPath, linePath;
    double stripWidth, stripHeight, textWidth;
    std::optional<int> row;
};
constexpr Style kStyles[] = {
    {"assets/unpack/other/circle/10.png", "assets/unpack/other/line/line16.png", 520, 50, 535, std::nullopt},
    {"assets/unpack/other/circle/11.png", "", 613, 51, 468, 2},
};
constexpr double kStartSize = 28, kStripPadding = 22;
constexpr int kTextColour = 1016;

}  // namespace

Ref<EmptyPrompt> newEmptyPrompt(EmptyPromptOptions o) {
    auto prompt = platform::create<EmptyPrompt>(o.parent ? platform::Parent(o.parent) : platform::Parent(ui().stage()));
    prompt->build(std::move(o));
    return prompt;
}

void EmptyPrompt::build(EmptyPromptOptions o) {
    // Checked before the table is read: style 0 would index it at -1 and style 3 past its end.
    if (o.style != 1 && o.style != 2) throw std::invalid_argument("empty prompt style " + std::to_string(o.style));
    Ui& u = ui();
    const Style& s = kStyles[o.style - 1];
    name = "emptyPrompt";
    x = o.x.value_or(u.HALF_W()), y = o.y.value_or(u.HALF_H());
    const std::string str = o.textCfg.str.value_or("");
    const double textWidth = o.textCfg.width.value_or(s.textWidth);
    const auto row = o.textCfg.row ? o.textCfg.row : s.row;
    picture = platform::create<platform::Image>(*this, o.bgRectCfg.bgPath.value_or(std::string(s.bgPath)));
    const double size =
        common::reduceFontSize({.label = str, .size = kStartSize, .limitWidth = textWidth, .limitRow = row});
    auto label = common::newText({.parent = platform::Parent(*this),
                                  .text = str,
                                  .size = size,
                                  .width = textWidth,
                                  .align = platform::TextAlign::Center});
    const double stripWidth = o.bgRectCfg.width.value_or(s.stripWidth);
    // Needs the finished label, because tall text stretches the strip: a label 60 high gives 82,
    // while one 20 high gives 42 and the style's 50 or 51 stands.
    const double stripHeight = std::max(o.bgRectCfg.height.value_or(s.stripHeight), label->height() + kStripPadding);
    const std::string linePath = o.bgRectCfg.linePath.value_or(std::string(s.linePath));
    if (!linePath.empty())
        for (double edge : {-stripHeight / 2, stripHeight / 2})
            platform::create<platform::Image>(*this, linePath)->y = edge;
    strip = myUi::createShadeBar(
        {.width = stripWidth, .height = stripHeight, .color1 = myUi::ShadeColour(Rgb{0, 0, 0}, 0.5), .shadeType = 2},
        platform::Parent(*this));
    // The label was made before the strip so that it could be measured, so it has to be raised
    // above it again.
    label->toFront();
    common::setNewFontColorId(*label, o.textCfg.colorId.value_or(kTextColour));
    label->x = 0, label->y = 0;
    text = label;
}

}  // namespace ost::toolkit::promptWgt
