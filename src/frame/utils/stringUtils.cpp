/*
 * Counts, cuts and searches UTF-8 text held as plain bytes. Measuring goes two ways: widthWalk
 * steps over raw bytes for wlen and countLen, while cut, cutString and recognizeLanguage first
 * take whole characters from ustring. cut and cutString each hand chunks a width function, and
 * recognizeLanguage turns every character into a code point before searching its tables. No state
 * is kept between calls.
 */
#include "frame/utils/stringUtils.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ost::frame::stringUtils {

namespace {

struct Width {
    std::string_view chars;
    double width;
};
constexpr Width kGlyphWidths[] = {
    {" !'*+,./:;I[\\]`fijlrt|", 0.5},
    {"()-", 0.6},
    {"J", 1},
    {"L", 1.1},
    {"F", 1.2},
    {"ABEKTXYZ", 1.3},
    {"CDPSV", 1.4},
    {"GHNOQRUw", 1.5},
    {"Mm", 1.6},
    {"W", 1.8},
    {"@", 2},
};

// A character in no row counts 1, as digits and most lowercase letters do: "AJi" measures 1.3 + 1
// + 0.5 = 2.8.
double glyphWidth(unsigned char byte) {
    for (const auto& w : kGlyphWidths)
        if (byte < 128 && w.chars.find(char(byte)) != std::string_view::npos) return w.width;
    return 1;
}

std::uint8_t byteAt(std::string_view text, std::size_t i) { return static_cast<std::uint8_t>(text[i]); }

template <class Count>
double widthWalk(std::string_view text, Count count) {
    double total = 0;
    // A byte above 190 is counted and the byte after it jumped over: the two-byte C3 A4 gives one
    // count, the three-byte E4 BD A0 gives two, for E4 and A0.
    for (std::size_t i = 0; i < text.size(); i += byteAt(text, i) <= 190 ? 1 : 2) total += count(byteAt(text, i));
    return total;
}

struct Script {
    char32_t first, last;
    std::string_view code;
};
constexpr Script kScripts[] = {{1024, 1279, "ru"},   {1536, 1791, "ar"},   {2304, 2431, "in"},  {3584, 3711, "th"},
                               {12352, 12543, "ja"}, {19968, 40959, "zh"}, {44032, 55215, "ko"}};
struct Marker {
    char32_t letter;
    std::string_view code;
};
constexpr Marker kMarkers[] = {{199, "tr"}, {231, "tr"},  {286, "tr"}, {287, "tr"}, {304, "tr"},
                               {305, "tr"}, {350, "tr"},  {351, "tr"}, {196, "de"}, {223, "de"},
                               {228, "de"}, {7838, "de"}, {209, "es"}, {241, "es"}};

// Width here is the template parameter, a callable, and hides the struct of that name. n must be
// above 0, so that each pass takes at least one character. A chunk closes once it reaches n and
// may pass it: widths 1 and 2 with n = 2 give one chunk of width 3.
template <class Width>
std::vector<std::string> chunks(std::string_view text, double n, Width widthOf) {
    const auto chars = ustring(text);
    double left = 0;
    for (const auto& c : chars) left += widthOf(c);
    std::vector<std::string> out;
    std::size_t next = 0;
    // The index test is needed besides left, because subtracting fractional widths can leave a
    // tiny remainder after the last character.
    while (left > 0 && next < chars.size()) {
        const double target = std::min(n, left);
        std::string chunk;
        double width = 0;
        while (width < target && next < chars.size()) {
            width += widthOf(chars[next]);
            chunk += chars[next++];
        }
        out.push_back(std::move(chunk));
        left -= width;
    }
    return out;
}

}  // namespace

std::size_t ulen(std::string_view text) {
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        // char may be signed, which would make bytes from 128 up negative and let them pass the
        // first test.
        const auto b = static_cast<std::uint8_t>(c);
        return b < 128 || b > 193;
    }));
}

std::size_t wlen(std::string_view text) {
    return std::size_t(widthWalk(text, [](unsigned char) { return 1.0; }));
}

double countLen(std::string_view text) { return widthWalk(text, glyphWidth); }

std::vector<std::string> ustring(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = byteAt(text, i);
        const bool starts = b <= 127 || (b >= 194 && b <= 244);
        std::size_t end = i + 1;
        if (starts)
            while (end < text.size() && byteAt(text, end) >= 128 && byteAt(text, end) <= 191) ++end;
        // No piece is ever empty, which cut and cutString rely on when they read byte 0.
        if (starts) out.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return out;
}

char32_t codePoint(std::string_view c) {
    if (c.empty()) return 0;
    const auto b0 = byteAt(c, 0);
    // The first byte tells how many bytes of six bits follow. E4 BD A0 gives 4, then 4 * 64 + 61 =
    // 317, then 317 * 64 + 32 = 20320. A character cut short yields the bits read so far.
    const int extra = b0 < 0x80 ? 0 : b0 < 0xE0 ? 1 : b0 < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? b0 : extra == 1 ? b0 & 0x1F : extra == 2 ? b0 & 0x0F : b0 & 0x07;
    for (int i = 1; i <= extra && std::size_t(i) < c.size(); ++i) cp = cp << 6 | (byteAt(c, std::size_t(i)) & 0x3F);
    return cp;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    if (text.empty()) return {};
    // An empty separator would be found at the same place for ever.
    if (separator.empty()) return {std::string(text)};
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + separator.size())
        out.emplace_back(text.substr(start, at - start));
    out.emplace_back(text.substr(start));
    return out;
}

std::vector<std::string> cut(std::string_view text, double n) {
    return chunks(text, n, [](const std::string& c) { return byteAt(c, 0) < 128 ? 1.0 : 2.0; });
}

std::vector<std::string> cutString(std::string_view text, double n) {
    auto out =
        chunks(text, n, [](const std::string& c) { return byteAt(c, 0) < 128 ? glyphWidth(byteAt(c, 0)) : 2.0; });
    std::erase_if(out, [](const std::string& c) { return c.find_first_not_of(' ') == std::string::npos; });
    return out;
}

std::vector<std::string> getNumInString(std::string_view text) {
    std::vector<std::string> out;
    // A stack of open brackets, so an inner pair comes out before the one around it: "[a[1]]"
    // yields "1", then "a[1]". A bracket without a partner adds nothing.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[') open.push_back(i);
        if (text[i] == ']' && !open.empty()) {
            const auto from = open.back() + 1;
            open.pop_back();
            out.emplace_back(text.substr(from, i - from));
        }
    }
    return out;
}

std::string subNumToString(std::string_view text, const std::map<std::string, std::string>& values) {
    std::string out(text);
    for (const auto& [key, value] : values) {
        const std::string from = "[" + key + "]", to = "[" + value + "]";
        // Going on behind the inserted text keeps a key from matching its own value. A later key
        // in map order still sees it: with 1 to 2 and 2 to 3, "[1]" ends as "[3]".
        for (std::size_t at = 0; (at = out.find(from, at)) != std::string::npos; at += to.size())
            out.replace(at, from.size(), to);
    }
    return out;
}

std::string replaceCharFunc(std::optional<std::string_view> text) {
    if (!text) return "";
    std::string out;
    for (char c : *text) out += c == '+' ? "＋" : c == '&' ? " " : c == ';' ? "；" : std::string(1, c);
    return out;
}

bool isHeadOrTailHasSpace(std::string_view text) { return text.starts_with(' ') || text.ends_with(' '); }

std::string removeHeadAndTailSpace(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

bool isSpecialCharacters(std::string_view text) {
    return std::any_of(std::begin(invaildSymbol), std::end(invaildSymbol),
                       [text](std::string_view s) { return text.find(s) != std::string_view::npos; });
}

std::optional<std::string> recognizeLanguage(std::string_view text, std::string_view langCode) {
    bool han = false;
    bool low = true;
    for (const auto& c : ustring(text)) {
        const char32_t cp = codePoint(c);
        for (const auto& s : kScripts)
            if (cp >= s.first && cp <= s.last) {
                // Any other script decides at once. Han only sets a flag, since Japanese mixes it
                // with kana: a text that starts with Han and holds code point 12398 later is "ja".
                if (s.code != "zh") return std::string(s.code);
                han = true;
            }
        for (const auto& m : kMarkers)
            if (cp == m.letter) return std::string(m.code);
        // The letter A is 65, so "12:30" keeps low and takes the langCode prefix, while "Hello"
        // ends with nullopt. An empty text also counts as low.
        if (cp > 64) low = false;
    }
    if (han) return "zh";
    if (low) return std::string(langCode.substr(0, 2));
    return std::nullopt;
}

}  // namespace ost::frame::stringUtils
