#include "toolkit/widgets/replaceMulText.hpp"

#include <algorithm>

#include "frame/tools/translate.hpp"
#include "frame/utils/languageUtils.hpp"
#include "frame/utils/stringUtils.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/lineBalance.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/textLink.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/markup.hpp"

namespace ost::toolkit::translate {

using txtWgtUtils::splitString;

namespace {

frame::TextArgMap valueMap(const ReplaceMulTextOptions& o) {
    frame::TextArgMap map;
    for (const auto& [key, v] : o.tValue) map.emplace(key, frame::TextArg(v.str));
    return map;
}

bool perCharText(std::string_view t) { return frame::languageUtils::isAsZhText(t, ui().langCode()); }

std::string spaced(std::string p) {
    if (ui().perCharacter() && perCharText(p)) return p;
    // A full-width mark carries its own space: "你好，世界" keeps no gap after its comma.
    if (p.size() <= 1 || frame::languageUtils::isFullWidthPunctuation(p)) return p;
    if (p.front() == ' ') p.erase(p.begin());
    if (p.empty() || p.back() != ' ') p += ' ';
    return p;
}

std::vector<std::string> piecesOf(const std::string& text) {
    const bool perChar = perCharText(text);
    if (ui().perCharacter() && perChar) return frame::languageUtils::lineBreakUnits(frame::stringUtils::ustring(text));
    if (txtWgtUtils::hasSpace(text)) return txtWgtUtils::words(text);
    if (!perChar) return txtWgtUtils::splitAtPunctuation(text);
    return {text};
}

std::string without(std::string_view text, char c) {
    std::string out;
    for (char ch : text)
        if (ch != c) out += ch;
    return out;
}

std::vector<MulRun> runsOf(const ReplaceMulTextOptions& o, const std::string& text) {
    std::vector<MulRun> runs;
    for (const auto& piece : splitString(text, '#')) {
        if (piece.size() > 1 && piece.front() == '#') {
            if (auto it = o.tValue.find(without(piece, '#')); it != o.tValue.end())
                runs.push_back({it->second.str, true, it->second.fontFamily, it->second.funcIndex});
            continue;
        }
        if (piece.find('&') == std::string::npos) {
            runs.push_back({piece});
            continue;
        }
        for (const auto& part : splitString(piece, '&')) {
            if (part.empty() || part.front() != '&') {
                runs.push_back({part});
            } else if (auto t = without(part, '&'); !t.empty()) {
                runs.push_back({t, true, o.specialFont, std::nullopt});
            }
        }
    }
    // A run with a line feed is cut after it; the line feed stands in both halves.
    std::vector<MulRun> out;
    for (auto& r : runs) {
        const auto lf = r.text.find('\n');
        if (lf == std::string::npos) {
            out.push_back(std::move(r));
            continue;
        }
        MulRun second = r;
        second.text = r.text.substr(lf);
        r.text = r.text.substr(0, lf + 1);
        out.push_back(std::move(r));
        out.push_back(std::move(second));
    }
    std::erase_if(out, [](const MulRun& r) { return r.text.empty(); });
    return out;
}

bool isLink(const MulRun& r) { return r.styled && r.fontFamily && r.fontFamily->textLine; }

std::string textOf(const MulLine& line) {
    std::string text;
    for (const auto& r : line) text += r.text;
    return text;
}

// A last line of one character and its closing marks takes the character in front of it from the line before,
// when that is a character of its own script, the line before keeps one, and the box holds the two.
void balanceLastLine(std::vector<MulLine>& lines, double width, double size) {
    if (!ui().perCharacter() || lines.size() < 2 || !lineBalance::isLoneCharacter(textOf(lines.back()))) return;
    auto& before = lines[lines.size() - 2];
    if (before.empty()) return;
    const auto units = frame::languageUtils::lineBreakUnits(frame::stringUtils::ustring(before.back().text));
    if (units.empty() || (units.size() == 1 && before.size() == 1)) return;
    const std::string& moved = units.back();
    if (frame::languageUtils::mayNotBeginLine(moved) || !perCharText(moved)) return;
    if (measureText(moved + textOf(lines.back()), size).width > width) return;
    MulRun run = before.back();
    run.text = moved;
    before.back().text.resize(before.back().text.size() - moved.size());
    if (before.back().text.empty()) before.pop_back();
    lines.back().insert(lines.back().begin(), std::move(run));
}

std::vector<MulLine> buildLines(const ReplaceMulTextOptions& o, const std::vector<MulRun>& runs, double size) {
    if (!o.txtWidth) return {runs};
    const double width = *o.txtWidth;
    std::vector<MulLine> lines;
    MulLine current;
    std::string text;
    const auto close = [&] {
        if (!current.empty()) lines.push_back(std::move(current));
        current.clear();
        text.clear();
    };
    for (const auto& run : runs) {
        if (measureText(text + run.text, size).width <= width) {
            current.push_back(run);
            text += run.text;
            continue;
        }
        const auto pieces = piecesOf(run.text);
        if (pieces.empty()) {
            close();
            continue;
        }
        for (const auto& raw : pieces) {
            MulRun p = run;
            p.text = spaced(raw);
            // A closing mark never begins a line: it hangs at the end of the line before.
            if (!current.empty() && !frame::languageUtils::mayNotBeginLine(raw) &&
                measureText(text + p.text, size).width > width) {
                close();
            }
            text += p.text;
            current.push_back(std::move(p));
        }
    }
    close();
    balanceLastLine(lines, width, size);
    // Pieces of one link join again.
    for (auto& line : lines) {
        MulLine joined;
        for (auto& r : line) {
            if (!joined.empty() && isLink(joined.back()) && isLink(r) && joined.back().funcIndex == r.funcIndex) {
                joined.back().text += r.text;
            } else {
                joined.push_back(std::move(r));
            }
        }
        line = std::move(joined);
    }
    return lines;
}

bool sameStyle(const MulRun& a, const MulRun& b) {
    if (!a.styled && !b.styled) return true;
    if (a.styled != b.styled) return false;
    if (a.funcIndex && b.funcIndex) return *a.funcIndex == *b.funcIndex;
    if (a.fontFamily && b.fontFamily) return a.fontFamily->color == b.fontFamily->color;
    return false;
}

constexpr std::string_view kBelowMarks = "\u0E38\u0E39";
constexpr std::string_view kAboveMarks = "\u0E48\u0E31\u0E47\u0E33\u0E34\u0E35\u0E36\u0E37\u0E4C\u0E4D\u0E4E\u0E49";

bool isThaiMark(const std::string& t) {
    return !t.empty() &&
           (kBelowMarks.find(t) != std::string_view::npos || kAboveMarks.find(t) != std::string_view::npos);
}

std::vector<MulLine> stitch(std::vector<MulLine> lines) {
    for (auto& line : lines) {
        MulLine joined;
        for (auto& r : line) {
            if (r.text.empty()) continue;
            if (!joined.empty() && sameStyle(joined.back(), r))
                joined.back().text += r.text;
            else
                joined.push_back(std::move(r));
        }
        line = std::move(joined);
    }
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        auto& next = lines[i + 1];
        std::size_t marks = 0;
        while (marks < next.size() && isThaiMark(next[marks].text)) ++marks;
        if (marks == 0 || lines[i].empty()) continue;
        for (std::size_t k = 0; k < marks; ++k) lines[i].back().text += next[k].text;
        next.erase(next.begin(), next.begin() + std::ptrdiff_t(marks));
    }
    return lines;
}

}  // namespace

MulLayout layoutReplaceMulText(const ReplaceMulTextOptions& o) {
    std::string text = o.text;
    if (ui().langCode() == "ru" && !o.tValue.empty())
        text = frame::sharpReplace(text, valueMap(o), ui().langCode(), nullptr, true);
    MulLayout out{.size = o.fontSize};
    if ((o.width || o.height) && !o.row) {
        const std::string full = frame::sharpReplace(text, valueMap(o), ui().langCode());
        out.size = common::adaptText(
            {.text = full, .size = o.fontSize, .width = o.width ? o.width : o.txtWidth, .height = o.height});
    }
    const auto runs = runsOf(o, text);
    out.lines = buildLines(o, runs, out.size);
    while (o.row && int(out.lines.size()) > *o.row && out.size >= 10) {
        out.size -= 2;
        out.lines = buildLines(o, runs, out.size);
    }
    out.lines = stitch(std::move(out.lines));
    return out;
}

namespace {

platform::Ref<platform::Object> draw(ReplaceMulText& g, const ReplaceMulTextOptions& o, const MulRun& run,
                                     const std::string& text, double size) {
    const platform::Parent parent(g);
    const MulStyle style = run.styled ? run.fontFamily.value_or(MulStyle{.color = o.color})
                                      : o.fontFamily.value_or(MulStyle{.color = o.color});
    if (style.isStroke) {
        return myUi::strokeText({.str = text,
                                 .size = size,
                                 .color1 = style.color.value_or(1001),
                                 .color2 = style.color1.value_or(1011),
                                 .difxy = 2,
                                 .anchorX = 0,
                                 .anchorY = 0,
                                 .gradient = style.gradient,
                                 .gradientColor1 = style.color.value_or(101),
                                 .gradientColor2 = style.color2.value_or(102)},
                                parent);
    }
    if (style.textLine) {
        Handler<> callback;
        if (run.funcIndex && *run.funcIndex >= 1 && std::size_t(*run.funcIndex) <= o.listener.size())
            callback = o.listener[std::size_t(*run.funcIndex - 1)];
        auto link = myUi::createTextLine({.str = text,
                                          .fontSize = size,
                                          .colorId = style.color.value_or(1001),
                                          .lineStroke = 2,
                                          .listener = callback,
                                          .addWidth = 0,
                                          .addHeight = 0},
                                         parent);
        link->anchorX = 0, link->anchorY = 0;
        return link;
    }
    auto t =
        common::newText({.parent = parent, .text = text, .size = style.gradient ? size : style.size.value_or(size)});
    common::setAnchor(*t, 0, 0);
    if (style.gradient)
        myUi::gradientText(*t, style.color1.value_or(101), style.color2.value_or(102));
    else
        common::setNewFontColorId(*t, style.color.value_or(o.color));
    return t;
}

// Whether a run holds a letter of a right-to-left script.
bool hasRightToLeftLetter(const std::string& text) {
    for (const auto& ch : frame::stringUtils::ustring(text)) {
        const char32_t c = frame::stringUtils::codePoint(ch);
        if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) return true;
    }
    return false;
}

// A mirrored line runs from right to left; runs without a right-to-left letter next to each other (numbers and the
// signs between them, words of a left-to-right script) keep their own order within it, as they do inside one text:
// "0/1" reads as written and not as "1/0".
void keepLeftToRightRuns(std::vector<std::pair<platform::Object*, bool>>& line) {
    for (std::size_t first = 0; first < line.size();) {
        if (line[first].second) {
            ++first;
            continue;
        }
        std::size_t last = first;
        while (last + 1 < line.size() && !line[last + 1].second) ++last;
        double x = line[first].first->x;
        for (std::size_t k = last + 1; k-- > first;) {
            line[k].first->x = x;
            x += line[k].first->width();
        }
        first = last + 1;
    }
}

// A sign that stands right after the word before it: a slash between two counts, a closing mark, a percent sign.
bool takesNoSpaceBefore(std::string_view text) {
    return !text.empty() && std::string_view("/,.;:!?)]}%").find(text.front()) != std::string_view::npos;
}

}  // namespace

platform::Ref<ReplaceMulText> createReplaceMulText(const ReplaceMulTextOptions& o, platform::Parent parent) {
    auto g = platform::create<ReplaceMulText>(std::move(parent));
    auto* group = g.get();
    if (!group) return g;
    const auto layout = layoutReplaceMulText(o);
    group->size = layout.size;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        double x = 0;
        const double y = double(i) * o.offsetY;
        const auto& line = layout.lines[i];
        std::vector<std::pair<platform::Object*, bool>> placed;  // each run and whether it reads right to left
        for (std::size_t k = 0; k < line.size(); ++k) {
            const auto& run = line[k];
            if (run.text.empty()) continue;
            std::string text = spaced(run.text);
            // The space that spacing adds parts a run from the next; at the end of a line it would only push a
            // centred or right-aligned line off its place, and before a sign that follows its word at once it
            // would read as a slip ("10 /10").
            if (!run.text.ends_with(' ') && text.ends_with(' ') &&
                (k + 1 == line.size() || takesNoSpaceBefore(spaced(line[k + 1].text))))
                text.pop_back();
            // On a mirrored line the next run stands to the left, where a left-to-right run begins: its parting
            // space goes there, or a name would touch the words after it.
            if (ui().isReverse() && text.size() > 1 && text.ends_with(' ') && !hasRightToLeftLetter(run.text)) {
                text.pop_back();
                text.insert(text.begin(), ' ');
            }
            auto obj = draw(*group, o, run, text, layout.size);
            if (run.text.find('\n') != std::string::npos) x = 0;
            obj->x = x, obj->y = y;
            group->tText.push_back(obj);
            x = obj->x + obj->width();
            // A run that starts a new row ends a stretch that keeps its order.
            if (auto* placedRun = obj.get())
                placed.emplace_back(placedRun,
                                    hasRightToLeftLetter(run.text) || run.text.find('\n') != std::string::npos);
        }
        if (ui().isReverse()) keepLeftToRightRuns(placed);
    }
    return g;
}

}  // namespace ost::toolkit::translate
