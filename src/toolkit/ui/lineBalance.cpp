#include "toolkit/ui/lineBalance.hpp"

#include <vector>

#include "frame/utils/languageUtils.hpp"
#include "frame/utils/stringUtils.hpp"
#include "platform/text/text_engine.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::toolkit::lineBalance {

namespace lang = frame::languageUtils;

namespace {

// A character of the scripts that break between any two characters: CJK and the like, beyond the punctuation.
bool perCharacter(std::string_view ch) {
    return frame::stringUtils::codePoint(ch) >= 0x2E80 && !lang::mayNotBeginLine(ch) && !lang::mayNotEndLine(ch);
}

}  // namespace

bool isLoneCharacter(std::string_view line) {
    const auto chars = frame::stringUtils::ustring(line);
    std::size_t first = 0;
    while (first < chars.size() && chars[first] == " ") ++first;
    if (first >= chars.size() || !perCharacter(chars[first])) return false;
    for (std::size_t i = first + 1; i < chars.size(); ++i)
        if (!lang::mayNotBeginLine(chars[i]) && chars[i] != " " && chars[i] != "\n") return false;
    return true;
}

void balanceLastLine(platform::Text& text) {
    if (text.wrapWidth() <= 0 || !ui().perCharacter()) return;
    const auto chars = frame::stringUtils::ustring(text.text());
    std::vector<std::size_t> offsets;
    std::size_t at = 0;
    for (const auto& ch : chars) offsets.push_back(at), at += ch.size();
    // The last character that is not a closing mark, and the one in front of it.
    std::size_t last = chars.size();
    while (last > 0 && (lang::mayNotBeginLine(chars[last - 1]) || chars[last - 1] == "\n")) --last;
    if (last < 3 || !perCharacter(chars[last - 1]) || !perCharacter(chars[last - 2])) return;
    const std::size_t lone = last - 1, before = last - 2;
    const platform::TextStyle style{.text = text.text(),
                                    .font = text.font(),
                                    .size = text.fontSize(),
                                    .wrapWidth = text.wrapWidth(),
                                    .align = text.align()};
    auto& engine = platform::textEngine(text.stage());
    const auto lineTop = [&](std::size_t i) { return engine.caretAt(style, offsets[i]).yMin; };
    constexpr double kSameLine = 0.5;
    const double top = lineTop(lone);
    if (top - lineTop(before) < kSameLine) return;  // the character in front stands on the same line
    if (lineTop(before) - lineTop(before - 1) >= kSameLine || chars[before - 1] == "\n") return;  // it stands alone
    std::string balanced = text.text();
    balanced.insert(offsets[before], "\n");
    text.setText(std::move(balanced));
}

}  // namespace ost::toolkit::lineBalance
