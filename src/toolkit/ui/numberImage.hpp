#pragma once
// Numbers drawn with digit pictures of the pack "num" (damage numbers, ranks, prices): frames "num<set>_<glyph>",
// the glyph being the character or, for signs and units, a word ("add" for "+", "w" for "万" ...).

#include <optional>
#include <string>

#include "platform/display/object.hpp"

namespace ost::toolkit::myUi {

struct NumberImageOptions {
    int index = 1;  ///< the digit set: 1 ranks, 2 damage numbers, 3, 4
    std::string str;
    double x1 = 0, y1 = 0;
    std::optional<int> maxWidthNum;  ///< glyphs per row
    double increateX = 0, increateY = 0;
    double scale = 1;
    double gAnchorX = 0.5, gAnchorY = 0.5;
    double spaceWidth = 25, spaceHeight = 25;
};

/// The glyph word of a character, or the character itself.
std::string glyphName(const std::string& character);
/// The advance between glyph centres of a digit set, before scaling.
double glyphAdvance(int set);

platform::Ref<platform::Group> numberUsingImage(const NumberImageOptions& options, platform::Parent parent);

}  // namespace ost::toolkit::myUi
