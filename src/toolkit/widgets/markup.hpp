#pragma once
// The markup of dictionary texts and the fitting of texts to a box: "#" signs enclose placeholders and "&" signs
// enclose special stretches, both paired in order of appearance (`splitString`); `getAdaptSize` lowers a text's size
// until it fits; `cutEnOrZh` breaks a text into lines of a width.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/text.hpp"

namespace ost::toolkit::txtWgtUtils {

/// Cuts `text` at a one-character delimiter into alternating plain and delimited pieces. An odd-numbered delimiter
/// opens a piece that runs up to and including the next one; plain pieces may be empty; an unpaired last delimiter
/// opens a piece to the end, or, when it is the last character, ends the plain piece before it. A text without the
/// delimiter is its own single piece.
std::vector<std::string> splitString(std::string_view text, char delimiter);
/// The same, at any ASCII punctuation character.
std::vector<std::string> splitAtPunctuation(std::string_view text);

/// The maximal stretches of `text` without white space.
std::vector<std::string> words(std::string_view text);
bool hasSpace(std::string_view text);

struct AdaptOptions {
    /// The text object to shrink in place; with `text` a temporary one stands in for it.
    platform::Text* textObj = nullptr;
    std::optional<std::string> text;
    double fontSize = 28;
    std::optional<double> width, height;
    std::optional<int> row;
    double deviation = 5;
    bool newRowAdapt = false;
    /// The object's own size setter (a composite text); absent: the text object's.
    std::function<void(double)> setSize;
};

/// The size at which the text fits: steps of 1 while too many rows (with `row`), too wide (with `width`) or too high
/// (with `height`), never below 1. A given `textObj` keeps the lowered size. The result is at most `fontSize`.
double getAdaptSize(const AdaptOptions& options);

/// Lines of at most `width` at `fontSize`: the words of `source`, joined by one space. A word wider than the width
/// stands alone on its line; a text without words gives no lines.
std::vector<std::string> cutEnOrZh(std::string_view source, double width, double fontSize);
/// The same over ready pieces (characters), joined without spaces.
std::vector<std::string> cutEnOrZh(const std::vector<std::string>& pieces, double width, double fontSize);

}  // namespace ost::toolkit::txtWgtUtils
