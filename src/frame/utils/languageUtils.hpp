#pragma once
// Language rules of the text layout: which languages break lines between any two characters, whether a text is
// written in such a script, and the dictionary suffix of a language code.

#include <string>
#include <string_view>
#include <vector>

namespace ost::frame::languageUtils {

/// The languages laid out per character.
inline constexpr std::string_view kPerCharacterLanguages[] = {"zh-cn", "zh-tw", "th", "ja"};

/// The dictionary suffix of a language: "zh-cn" gives "zh", "zh-tw" gives "tw", any other code is its own suffix.
std::string languageQorn(std::string_view langCode);
/// True when `langCode` is laid out per character.
bool isCutDealWithZh(std::string_view langCode);
/// True when the text's recognised language is the suffix of a per-character language ("zh", "tw", "th", "ja").
bool isAsZhText(std::string_view text, std::string_view langCode);
/// True when the text is made only of full-width punctuation ("，", "。", "、", "：", "！", "（", "“", "……" and the
/// like): marks that carry their own space in the em square, so that the layout adds none after them.
bool isFullWidthPunctuation(std::string_view text);

/// True when a line may not begin with the character `ch`: the closing marks of Chinese and Japanese ("，", "。",
/// "、", "；", "：", "！", "？", "）", "」", "”", "……" and the like) and the ASCII ones (",", ".", ")" ...). A line
/// that would begin with one keeps it at its end instead, hanging past the width by that mark.
bool mayNotBeginLine(std::string_view ch);
/// True when a line may not end with the character `ch`: the opening brackets and quotes ("（", "「", "“", "(" ...).
bool mayNotEndLine(std::string_view ch);
/// The characters of a text laid out per character, grouped into the units between which a line may break: an
/// opening mark goes with the character after it. Closing marks stay units of their own, for the breakers that let
/// them hang (`mayNotBeginLine`).
std::vector<std::string> lineBreakUnits(const std::vector<std::string>& chars);

}  // namespace ost::frame::languageUtils
