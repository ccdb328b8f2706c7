#pragma once
// The layout of the rich text widget: markup (placeholders between "#" signs whose values carry their own style or
// are touchable links, special stretches between "&" signs) turned into styled entries, fitted to a width and a row
// limit, broken into lines by the rules of the language and joined again where neighbours share a style.
//
// Lines break between any two characters in the per-character languages and between words elsewhere, where every
// piece ends with one space. A piece wider than the line stands alone on it; the layout always ends.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/ui/colors.hpp"

namespace ost::toolkit::txtWgtUtils {

/// How an entry is drawn: a plain text in `color`, an underlined link (`txtLine`) or, with any of the outline
/// colours, an outlined text.
struct RichStyle {
    std::optional<Colour> color;
    bool txtLine = false;
    std::optional<Colour> color1, color2, gradientColor1, gradientColor2;
    std::optional<double> fontSize;  ///< read only by `getCfgByWidth`

    /// No field set: the default look.
    bool empty() const {
        return !color && !txtLine && !color1 && !color2 && !gradientColor1 && !gradientColor2 && !fontSize;
    }
};

/// The value of one placeholder.
struct RichValue {
    std::string text;
    std::optional<RichStyle> fontFamily;
    /// When it does not fit on the current line it moves whole to the next one instead of being broken.
    bool isLineFeed = false;
    /// Called when the value, a link, is touched.
    std::function<void()> listener;
};
using RichValues = std::map<std::string, RichValue, std::less<>>;

/// One styled piece of the text.
struct RichTextEntry {
    std::string text;
    RichStyle fontFamily;
    bool isLineFeed = false;
    std::optional<std::string> key;  ///< the placeholder key, or a special stretch's own text
    std::function<void()> listener;
    // Filled by `getCfgByWidth` only.
    double width = 0, xPos = 0;
    int row = 1;
};
using RichLine = std::vector<RichTextEntry>;

/// What the layout reads of the widget's options.
struct RichLayoutInput {
    std::string text;
    const RichValues* tValue = nullptr;
    RichStyle tSpecial;
    RichStyle tDefaultFontFamily{.color = Colour(1001)};
    double width = 750;
    std::optional<int> row;
    double fontSize = 24;
};

struct RichLayout {
    std::vector<RichLine> lines;
    double size = 24;  ///< the size the lines were laid out at
};

/// The whole layout: plurals, pieces, first fit, entries, lines, joining and the row limit.
RichLayout layoutRichText(const RichLayoutInput& input);

/// The text with its Russian plural markers filled from the values (plural-only substitution).
std::string selectTextByNum(std::string_view text, const RichValues& tValue);
/// Each piece that holds "&" replaced by the non-empty pieces of its split at "&".
std::vector<std::string> specialCharacterSplit(const std::vector<std::string>& pieces);
/// The size at which the substituted text fits the width and the row limit.
double fontAdaptation(std::string_view text, const RichValues& tValue, double width, std::optional<int> row,
                      double fontSize);
std::vector<RichTextEntry> getCfgBySplit(const std::vector<std::string>& pieces, const RichValues& tValue,
                                         const RichStyle& tSpecial, const RichStyle& tDefaultFontFamily);
/// The pieces into which an entry's text may be broken.
std::vector<std::string> getSplitTable(std::string_view text);
/// `piece` respaced after the text `previous` (absent at the start).
std::string respace(std::string_view piece, std::optional<std::string_view> previous);
std::vector<RichLine> splitStringByLine(const std::vector<RichTextEntry>& entries, double lineWidth, double fontSize);
std::vector<RichLine> sameTextStitching(const std::vector<RichLine>& lines);
/// The plain text of the markup: placeholders replaced by their values, special stretches without their signs.
std::string getReplaceText(std::string_view text, const RichValues& tValue);
/// The entries taken apart into measured pieces, with their rows and x positions, and the list of widths.
std::pair<std::vector<RichTextEntry>, std::vector<double>> getCfgByWidth(const std::vector<RichTextEntry>& entries,
                                                                         double width, double fontSize);

}  // namespace ost::toolkit::txtWgtUtils
