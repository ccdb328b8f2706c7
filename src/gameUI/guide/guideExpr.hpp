#pragma once
// The coordinates of the guide table are written as small expressions of the layout, so that one table fits every
// screen: numbers, the names below, + - * /, parentheses and abs(). "a | b" gives a, or b when screens are mirrored.
//
// Names: SCREEN_W, SCREEN_H, HALF_W, HALF_H, TOP_MOVE_Y (T), BOTTOM_MOVE_Y (B), CONTENT_H (the content height),
// TALL (1 when the content height is that of the notched phone, 1624, else 0), SX and SY (the cross-server war map's
// scroll position).

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ost::gameUI::guide {

struct ExprScope {
    std::map<std::string, double, std::less<>> names;
    bool reverse = false;  ///< right-to-left: the value after "|" counts
};

/// The value of `text`; nullopt when it is not a well-formed expression of known names (or divides by zero).
std::optional<double> evaluate(std::string_view text, const ExprScope& scope);

}  // namespace ost::gameUI::guide
