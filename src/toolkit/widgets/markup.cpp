/*
 * Splits marked text into pieces, shrinks a font size until text fits its limits, and cuts text
 * into lines. The three jobs share no state: both splitters run through splitBy, both cutEnOrZh
 * forms through cutPieces, and getAdaptSize steps a text object down, making a temporary one when
 * given a string.
 */
#include "toolkit/widgets/markup.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "frame/utils/languageUtils.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::txtWgtUtils {

namespace {

bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Delimiters are taken in pairs and stay with the text between them: with '#', "a#b#c" gives "a",
// "#b#", "c", and "a#b" gives "a", "#b". Text that opens with a pair yields an empty first piece.
template <class IsDelimiter>
std::vector<std::string> splitBy(std::string_view text, IsDelimiter isDelimiter) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (isDelimiter(text[i])) at.push_back(i);
    if (at.empty()) return {std::string(text)};
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < at.size(); i += 2) {
        const std::size_t open = at[i];
        if (i + 1 < at.size()) {
            const std::size_t close = at[i + 1];
            pieces.emplace_back(text.substr(start, open - start));
            pieces.emplace_back(text.substr(open, close - open + 1));
            start = close + 1;
        } else if (open + 1 == text.size()) {
            pieces.emplace_back(text.substr(start));  // the plain text before it, with the unpaired delimiter
            start = text.size();
        } else {
            pieces.emplace_back(text.substr(start, open - start));
            pieces.emplace_back(text.substr(open));
            start = text.size();
        }
    }
    if (start < text.size()) pieces.emplace_back(text.substr(start));
    return pieces;
}

}  // namespace

std::vector<std::string> splitString(std::string_view text, char delimiter) {
    return splitBy(text, [delimiter](char c) { return c == delimiter; });
}

std::vector<std::string> splitAtPunctuation(std::string_view text) {
    // Two different marks can form a pair: "a,b.c" gives "a", ",b.", "c". The cast is needed
    // because ispunct is undefined for negative char values, which UTF-8 bytes can be.
    return splitBy(text, [](char c) { return std::ispunct(static_cast<unsigned char>(c)) != 0; });
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isWhite(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !isWhite(text[i])) ++i;
        if (i > start) out.emplace_back(text.substr(start, i - start));
    }
    return out;
}

bool hasSpace(std::string_view text) { return text.find(' ') != std::string_view::npos; }

namespace {

// The rows that a text object's height makes at its current size, by the rule of the row test.
bool tooManyRows(const AdaptOptions& o, const platform::Text& t) {
    const double lineHeight = measureText(t.text(), t.fontSize()).height;
    if (lineHeight <= 0) return false;
    const double h = t.size().height;
    // For a height of 50 and lines of 20, this rule sees 2.5 rows and rejects a limit of 2; the
    // one below rounds down to 2 and accepts it while deviation is under 10.
    if (o.newRowAdapt) return *o.row < h / lineHeight;
    return *o.row < std::floor((h + o.deviation) / lineHeight);
}

// The first limit that is set decides alone, in the order row, width, height.
bool needsStep(const AdaptOptions& o, const platform::Text& t) {
    if (o.row) return tooManyRows(o, t);
    if (o.width) return *o.width < t.size().width;
    if (o.height) return *o.height < t.size().height;
    return false;
}

}  // namespace

double getAdaptSize(const AdaptOptions& options) {
    std::unique_ptr<platform::Text> temporary;
    platform::Text* t = options.textObj;
    if (options.text) {
        // When width itself is the limit, the text is made with width 0, so the limit is not
        // imposed on the text being measured.
        const bool wrapped = options.row || options.height;
        temporary = std::make_unique<platform::Text>(
            ui().stage(),
            platform::TextOptions{
                .text = *options.text, .size = options.fontSize, .width = wrapped ? options.width.value_or(0) : 0});
        t = temporary.get();
    }
    if (!t) return options.fontSize;
    // A text that fits at no size stops at 1 rather than stepping for ever.
    while (t->fontSize() > 1 && needsStep(options, *t)) {
        const double next = std::max(1.0, t->fontSize() - 1);
        t->setFontSize(next);
        if (options.setSize && !temporary) options.setSize(next);
    }
    // A text object may start above fontSize; the result is capped, but the object's own size is
    // not.
    return std::min(options.fontSize, t->fontSize());
}

namespace {

// Fills each line greedily: with width 100 and no glue, pieces 60, 30 and 50 wide give two lines,
// 90 and 50. A single piece is not cut, even when wider than width.
std::vector<std::string> cutPieces(const std::vector<std::string>& pieces, double width, double fontSize,
                                   std::string_view glue) {
    std::vector<std::string> lines;
    std::string line;
    for (const auto& piece : pieces) {
        std::string candidate = line.empty() ? piece : line + std::string(glue) + piece;
        // A closing mark never begins a line: it hangs at the end of the line before.
        if (!line.empty() && !frame::languageUtils::mayNotBeginLine(piece) &&
            measureText(candidate, fontSize).width > width) {
            lines.push_back(line);
            line = piece;
        } else {
            line = std::move(candidate);
        }
    }
    if (!pieces.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

// Runs of white space come out as one space within a line.
std::vector<std::string> cutEnOrZh(std::string_view source, double width, double fontSize) {
    return cutPieces(words(source), width, fontSize, " ");
}

// Pieces are joined without glue, so any spaces must come inside them.
std::vector<std::string> cutEnOrZh(const std::vector<std::string>& pieces, double width, double fontSize) {
    return cutPieces(pieces, width, fontSize, "");
}

}  // namespace ost::toolkit::txtWgtUtils
