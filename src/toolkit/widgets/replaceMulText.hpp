#pragma once
// A dictionary text with styled placeholders and special stretches, laid out in lines of a width: placeholder values
// drawn in their own colour, outlined, with a gradient or as touchable links; "&" stretches in the special style.
// The font is lowered in steps of 2 until the lines fit a row limit; Thai marks that a line break left at the start
// of a line go back to the character they belong to.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/object.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/handler.hpp"

namespace ost::toolkit::translate {

struct MulStyle {
    std::optional<Colour> color, color1, color2;
    bool isStroke = false;
    bool gradient = false;
    bool textLine = false;       ///< an underlined touchable link
    std::optional<double> size;  ///< honoured for plain coloured runs only
};

struct MulValue {
    std::string str;
    std::optional<MulStyle> fontFamily;
    std::optional<int> funcIndex;  ///< 1-based position in `listener`, for links
};

struct ReplaceMulTextOptions {
    std::string text;
    std::map<std::string, MulValue, std::less<>> tValue;
    std::optional<double> txtWidth;  ///< absent: one line
    Colour color = 1001;
    double fontSize = 25;
    MulStyle specialFont{.color = Colour(1001)};
    double offsetY = 30;
    std::optional<MulStyle> fontFamily;  ///< the style of plain text; absent: plain in `color`
    std::optional<double> width, height;
    std::optional<int> row;
    std::vector<Handler<>> listener;
};

/// A stretch of one style: plain text, or a styled record.
struct MulRun {
    std::string text;
    bool styled = false;
    std::optional<MulStyle> fontFamily;
    std::optional<int> funcIndex;
};
using MulLine = std::vector<MulRun>;

struct MulLayout {
    std::vector<MulLine> lines;
    double size = 25;
};
/// The lines and the size, before placement.
MulLayout layoutReplaceMulText(const ReplaceMulTextOptions& options);

class ReplaceMulText : public platform::Group {
public:
    explicit ReplaceMulText(platform::Stage& stage) : Group(stage) {}
    /// The text objects in the order of placement.
    std::vector<platform::Ref<platform::Object>> tText;
    double size = 25;
};
/// The caller inserts, anchors and positions the group.
platform::Ref<ReplaceMulText> createReplaceMulText(const ReplaceMulTextOptions& options, platform::Parent parent);

}  // namespace ost::toolkit::translate
