/*
 * Turns marked-up text into styled lines that fit a width and, if given, a row limit.
 * layoutRichText splits the text at its signs, getCfgBySplit gives the pieces their style and
 * value, splitStringByLine fills lines through a LineBuilder, and sameTextStitching merges
 * neighbours again. Pieces must still carry their "#" or "&" when they reach getCfgBySplit, which
 * tells them apart by it. getReplaceText and getCfgByWidth are separate ways in, for plain text
 * and for measured pieces.
 */
#include "toolkit/widgets/richLayout.hpp"

#include <cmath>

#include "base/utf8.hpp"
#include "frame/tools/translate.hpp"
#include "frame/utils/languageUtils.hpp"
#include "frame/utils/stringUtils.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/markup.hpp"

namespace ost::toolkit::txtWgtUtils {

namespace {

bool perCharText(std::string_view text) { return frame::languageUtils::isAsZhText(text, ui().langCode()); }

double widthOf(std::string_view text, double size) { return measureText(text, size).width; }

frame::TextArgMap valueMap(const RichValues& values) {
    frame::TextArgMap map;
    for (const auto& [key, v] : values) map.emplace(key, frame::TextArg(v.text));
    return map;
}

std::string without(std::string_view text, char c) {
    std::string out;
    for (char ch : text)
        if (ch != c) out += ch;
    return out;
}

bool sameColour(const RichStyle& a, const RichStyle& b) { return a.color == b.color; }

}  // namespace

std::string selectTextByNum(std::string_view text, const RichValues& tValue) {
    return frame::sharpReplace(text, valueMap(tValue), ui().langCode(), nullptr, true);
}

std::vector<std::string> specialCharacterSplit(const std::vector<std::string>& pieces) {
    std::vector<std::string> out;
    for (const auto& piece : pieces) {
        if (piece.find('&') == std::string::npos) {
            out.push_back(piece);
            continue;
        }
        for (auto& part : splitString(piece, '&'))
            if (!part.empty()) out.push_back(std::move(part));
    }
    return out;
}

double fontAdaptation(std::string_view text, const RichValues& tValue, double width, std::optional<int> row,
                      double fontSize) {
    // The values are filled in before measuring, because their length, not that of their keys,
    // decides the size.
    const std::string full = frame::sharpReplace(text, valueMap(tValue), ui().langCode());
    return getAdaptSize({.text = full, .fontSize = fontSize, .width = width, .row = row});
}

std::vector<RichTextEntry> getCfgBySplit(const std::vector<std::string>& pieces, const RichValues& tValue,
                                         const RichStyle& tSpecial, const RichStyle& tDefaultFontFamily) {
    std::vector<RichTextEntry> entries;
    for (const auto& piece : pieces) {
        RichTextEntry e;
        // The "&" test comes first, so a piece holding both signs is styled as special and its key
        // is not looked up in the values.
        if (piece.find('&') != std::string::npos) {
            e.text = without(piece, '&');
            e.key = e.text;
            e.fontFamily = tSpecial;
        } else if (piece.find('#') != std::string::npos) {
            e.key = without(piece, '#');
            e.fontFamily = tDefaultFontFamily;
            // An unknown key leaves the text empty, so the entry is dropped below. A value's own
            // style replaces the default one whole, not field by field.
            if (auto it = tValue.find(*e.key); it != tValue.end()) {
                e.text = it->second.text;
                e.isLineFeed = it->second.isLineFeed;
                e.listener = it->second.listener;
                if (it->second.fontFamily) e.fontFamily = *it->second.fontFamily;
            }
        } else {
            e.text = piece;
            e.fontFamily = tDefaultFontFamily;
        }
        if (!e.text.empty() && e.text != " ") entries.push_back(std::move(e));
    }
    return entries;
}

std::vector<std::string> getSplitTable(std::string_view text) {
    const bool perChar = perCharText(text);
    // The order of the tests matters: per-character text is cut into single units only when the UI
    // also breaks by character; otherwise spaces win over punctuation, and the remaining text
    // stays whole.
    if (ui().perCharacter() && perChar) return frame::languageUtils::lineBreakUnits(frame::stringUtils::ustring(text));
    if (hasSpace(text)) return words(text);
    if (perChar) return splitAtPunctuation(text);
    return {std::string(text)};
}

std::string respace(std::string_view piece, std::optional<std::string_view> previous) {
    std::string p(piece);
    if (p.empty() || p == " " || ui().perCharacter() || perCharText(p)) return p;
    // Per-character text gets no trailing space, so the gap after it has to come from the front of
    // this piece: "gold" becomes " gold ". After a word, which already ends with a space, a
    // leading one would double the gap: " gold" becomes "gold ".
    if (previous && perCharText(*previous)) {
        if (p.front() != ' ') p.insert(p.begin(), ' ');
    } else if (p.front() == ' ') {
        p.erase(p.begin());
    }
    if (p.empty() || p.back() != ' ') p += ' ';
    return p;
}

namespace {

// The lines being built, with the text of the current one.
struct LineBuilder {
    double lineWidth, size;
    std::vector<RichLine> lines;
    RichLine current;
    std::string text;

    // Measures the line and the piece as one string, so `text` must mirror the entries in
    // `current`; begin, join and close keep the two in step.
    bool overflows(std::string_view piece) const { return widthOf(text + std::string(piece), size) > lineWidth; }
    void close() {
        if (!current.empty()) lines.push_back(std::move(current));
        current.clear();
        text.clear();
    }
    void begin(RichTextEntry e) {
        close();
        text = e.text;
        current.push_back(std::move(e));
    }
    void join(RichTextEntry e) {
        text += e.text;
        current.push_back(std::move(e));
    }
};

void breakEntry(LineBuilder& b, const RichTextEntry& entry) {
    const auto pieces = getSplitTable(entry.text);
    if (pieces.empty()) {
        b.close();
        return;
    }
    std::optional<std::string> previous;
    if (!b.current.empty()) previous = b.current.back().text;
    for (const auto& raw : pieces) {
        RichTextEntry piece = entry;
        piece.text = respace(raw, previous);
        previous = piece.text;
        // The tests use `raw`, since respacing may have added a space to the piece. The cleared
        // entry keeps the new line non-empty, so two such pieces in a row leave a blank line.
        if (raw == "\n") {
            piece.text.clear();
            b.begin(std::move(piece));
        } else if (!b.current.empty() && !frame::languageUtils::mayNotBeginLine(raw) && b.overflows(piece.text)) {
            // A closing mark never begins a line: it hangs at the end of the line before.
            b.begin(std::move(piece));
        } else {
            b.join(std::move(piece));
        }
    }
}

void placeFitting(LineBuilder& b, RichTextEntry entry) {
    if (entry.text.find('\n') == std::string::npos) {
        b.join(std::move(entry));
        return;
    }
    // The part before the first break finishes the current line and the rest opens the next.
    // `b.text` is reset to the rest, so that the following entry is measured against the new line
    // alone.
    const auto parts = splitString(entry.text, '\n');
    RichTextEntry rest = entry;
    rest.text = entry.text.substr(parts.front().size());
    entry.text = parts.front();
    b.join(std::move(entry));
    b.lines.push_back(std::move(b.current));
    b.current.clear();
    b.text = rest.text;
    b.current.push_back(std::move(rest));
}

}  // namespace

std::vector<RichLine> splitStringByLine(const std::vector<RichTextEntry>& entries, double lineWidth, double fontSize) {
    LineBuilder b{lineWidth, fontSize, {}, {}, {}};
    std::optional<std::string> previous;
    for (RichTextEntry entry : entries) {
        // Spacing is settled before the width test, because an added space counts towards the
        // width.
        entry.text = respace(entry.text, previous);
        previous = entry.text;
        if (!b.overflows(entry.text)) {
            placeFitting(b, std::move(entry));
        } else if (entry.isLineFeed) {
            b.begin(std::move(entry));
        } else {
            breakEntry(b, entry);
        }
    }
    b.close();
    return b.lines;
}

std::vector<RichLine> sameTextStitching(const std::vector<RichLine>& lines) {
    std::vector<RichLine> out;
    for (const auto& line : lines) {
        RichLine joined;
        for (const auto& e : line) {
            if (!joined.empty()) {
                auto& last = joined.back();
                // Links join only links, and plain text only plain text of the same colour. The
                // joined entry keeps the style, key and listener of its first piece, so a link
                // broken into words becomes one touchable entry again.
                const bool bothLinks = last.fontFamily.txtLine && e.fontFamily.txtLine;
                const bool oneLink = last.fontFamily.txtLine || e.fontFamily.txtLine;
                if (bothLinks || (!oneLink && sameColour(last.fontFamily, e.fontFamily))) {
                    last.text += e.text;
                    continue;
                }
            }
            joined.push_back(e);
        }
        out.push_back(std::move(joined));
    }
    return out;
}

RichLayout layoutRichText(const RichLayoutInput& input) {
    static const RichValues kNone;
    const RichValues& values = input.tValue ? *input.tValue : kNone;
    std::string text = input.text;
    if (ui().langCode() == "ru" && !values.empty()) text = selectTextByNum(text, values);
    auto pieces = splitString(text, '#');
    if (text.find('&') != std::string::npos) pieces = specialCharacterSplit(pieces);
    RichLayout out;
    out.size = fontAdaptation(text, values, input.width, input.row, input.fontSize);
    const auto entries = getCfgBySplit(pieces, values, input.tSpecial, input.tDefaultFontFamily);
    // fontAdaptation measures the text unsplit, so the real lines may still exceed the row limit.
    // Each further round lays out the same entries one unit smaller. A size below 10 ends the loop
    // even with too many rows: from 24, the last try is at 9.
    for (;;) {
        out.lines = sameTextStitching(splitStringByLine(entries, input.width, out.size));
        if (!input.row || int(out.lines.size()) <= *input.row || out.size < 10) break;
        out.size -= 1;
    }
    return out;
}

std::string getReplaceText(std::string_view text, const RichValues& tValue) {
    std::string out;
    for (const auto& piece : splitString(text, '#')) {
        // A lone "#" is kept as ordinary text, and a key with no value adds nothing.
        if (piece.size() > 1 && piece.front() == '#') {
            auto it = tValue.find(without(piece, '#'));
            if (it != tValue.end()) out += it->second.text;
        } else {
            out += without(piece, '&');
        }
    }
    return out;
}

std::pair<std::vector<RichTextEntry>, std::vector<double>> getCfgByWidth(const std::vector<RichTextEntry>& entries,
                                                                         double width, double fontSize) {
    // An outlined piece is as wide as its text plus the outline on both sides.
    constexpr double kOutline = 2 * 1.2;
    std::vector<RichTextEntry> pieces;
    std::vector<double> widths;
    double total = 0, rowStart = 0;
    int row = 1;
    for (const auto& entry : entries) {
        for (const auto& raw : getSplitTable(entry.text)) {
            RichTextEntry p = entry;
            p.text = raw;
            const double size = entry.fontFamily.fontSize.value_or(fontSize);
            p.width = widthOf(raw, size) + (entry.fontFamily.empty() ? 0 : kOutline);
            total += p.width;
            // The row follows from the running total over all pieces. With width 100 and pieces of
            // 60, 60 and 30 the totals are 60, 120 and 150, giving rows 1, 2 and 2; rowStart
            // becomes 60 at the second piece, so the x positions are 0, 0 and 60. The width must
            // be above zero.
            const int r = total <= width ? 1 : int(std::ceil(total / width));
            if (r != row) rowStart = total - p.width;
            row = r;
            p.row = r;
            p.xPos = total - p.width - rowStart;
            widths.push_back(p.width);
            pieces.push_back(std::move(p));
        }
    }
    return {pieces, widths};
}

}  // namespace ost::toolkit::txtWgtUtils
