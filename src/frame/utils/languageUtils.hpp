#pragma once
// Language rules of the text layout: which languages break lines between any two characters, whether a text is
// written in such a script, and the dictionary suffix of a language code.

#include <string>
#include <string_view>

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

}  // namespace ost::frame::languageUtils
