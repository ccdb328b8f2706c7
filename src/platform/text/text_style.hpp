#pragma once
// What a text looks like, and what its layout measures: the plain values shared by text objects, text fields and the
// text engine.

#include <string>
#include <vector>

#include "base/geometry.hpp"

namespace ost::platform {

enum class TextAlign { Left, Center, Right };

/// A font by family name. The empty name is the system font; every family falls
/// back to the Noto faces for CJK, Thai, Arabic and colour emoji.
struct Font {
    std::string family;
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

/// Everything that decides a text's layout.
struct TextStyle {
    std::string text;
    Font font;
    double size = 28;      ///< font size in content units
    double wrapWidth = 0;  ///< lines break to fit this width; 0 keeps the text on one line (line feeds still break)
    TextAlign align = TextAlign::Left;  ///< of the lines within `wrapWidth`, on the physical screen (never swapped)
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A laid-out text, in content units, with (0, 0) at the top-left corner of the layout box.
struct TextMetrics {
    Size size;                ///< the logical extent of all lines (the widest line by the lines' total height)
    std::vector<Rect> lines;  ///< each line's logical rectangle, alignment applied
};

/// A two-colour linear gradient between two points of an object's box, given in box units (0, 0 top-left, 1, 1
/// bottom-right). Before `start` the colour is `from`, beyond `end` it is `to`.
struct LinearGradient {
    Color from;
    Color to;
    Vec2 start{0, 0};
    Vec2 end{0, 1};
};

}  // namespace ost::platform
