#include "frame/utils/languageUtils.hpp"

#include <algorithm>

#include "base/utf8.hpp"
#include "frame/utils/stringUtils.hpp"

namespace ost::frame::languageUtils {

std::string languageQorn(std::string_view langCode) {
    if (langCode == "zh-cn") return "zh";
    if (langCode == "zh-tw") return "tw";
    return std::string(langCode);
}

bool isCutDealWithZh(std::string_view langCode) {
    return std::find(std::begin(kPerCharacterLanguages), std::end(kPerCharacterLanguages), langCode) !=
           std::end(kPerCharacterLanguages);
}

bool isAsZhText(std::string_view text, std::string_view langCode) {
    const auto found = stringUtils::recognizeLanguage(text, langCode);
    if (!found) return false;
    return std::any_of(std::begin(kPerCharacterLanguages), std::end(kPerCharacterLanguages),
                       [&](std::string_view code) { return languageQorn(code) == *found; });
}

namespace {

struct Range {
    char32_t first, last;
};

// The symbols and punctuation of the CJK block, the full-width forms of the ASCII punctuation, the vertical and
// compatibility forms, and the dashes, ellipsis, quotes and middle dot that Chinese sets a full square wide.
constexpr Range kFullWidthPunctuation[] = {
    {0x3000, 0x303F}, {0xFF01, 0xFF0F}, {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65}, {0xFE10, 0xFE1F},
    {0xFE30, 0xFE4F}, {0x2014, 0x2014}, {0x2018, 0x2019}, {0x201C, 0x201D}, {0x2026, 0x2026}, {0x00B7, 0x00B7},
};

bool fullWidthMark(char32_t c) {
    return std::any_of(std::begin(kFullWidthPunctuation), std::end(kFullWidthPunctuation),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

}  // namespace

bool isFullWidthPunctuation(std::string_view text) {
    const auto chars = utf8Chars(text);
    return !chars.empty() &&
           std::all_of(chars.begin(), chars.end(), [](std::string_view ch) { return fullWidthMark(codePoint(ch)); });
}

namespace {

// The marks of the line-breaking rules of Chinese and Japanese, with their ASCII counterparts.
constexpr char32_t kClosingMarks[] = {U'，', U'。', U'、', U'；', U'：', U'！', U'？', U'）', U'］', U'｝', U'〕',
                                      U'〉', U'》', U'」', U'』', U'】', U'〗', U'〙', U'〛', U'’',  U'”',  U'…',
                                      U'‥',  U'·',  U'・', U'ー', U'々', U'〜', U'～', U'％', U'．', U'｡',  U'､',
                                      U',',  U'.',  U';',  U':',  U'!',  U'?',  U')',  U']',  U'}',  U'%'};
constexpr char32_t kOpeningMarks[] = {U'（', U'［', U'｛', U'〔', U'〈', U'《', U'「', U'『', U'【',
                                      U'〖', U'〘', U'〚', U'‘',  U'“',  U'(',  U'[',  U'{'};

template <std::size_t N>
bool oneOf(std::string_view ch, const char32_t (&marks)[N]) {
    const auto chars = utf8Chars(ch);
    if (chars.size() != 1) return false;
    const char32_t c = codePoint(chars.front());
    return std::find(std::begin(marks), std::end(marks), c) != std::end(marks);
}

}  // namespace

bool mayNotBeginLine(std::string_view ch) { return oneOf(ch, kClosingMarks); }
bool mayNotEndLine(std::string_view ch) { return oneOf(ch, kOpeningMarks); }

std::vector<std::string> lineBreakUnits(const std::vector<std::string>& chars) {
    std::vector<std::string> units;
    std::string opening;
    for (const auto& ch : chars) {
        if (mayNotEndLine(ch)) {
            opening += ch;
            continue;
        }
        units.push_back(opening + ch);
        opening.clear();
    }
    if (!opening.empty()) units.push_back(opening);
    return units;
}

}  // namespace ost::frame::languageUtils
