#pragma once
// Shared text operations over UTF-8 byte strings: counting and cutting characters, splitting, the width count that
// limits player names, the test for the two characters names may not hold, and the recogniser of a text's language.
// Lengths are in bytes unless a function says otherwise.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ost::frame::stringUtils {

/// The characters of a well-formed text: bytes whose value is not in 128-193.
std::size_t ulen(std::string_view text);
/// The width count of names: ASCII and two-byte characters count 1, three-byte 2, four-byte 3.
std::size_t wlen(std::string_view text);
/// The glyph width of a text by the walk of `wlen`, ASCII widths from the glyph table.
double countLen(std::string_view text);
/// The characters of a text; bytes that begin no character are skipped.
std::vector<std::string> ustring(std::string_view text);
/// The pieces between occurrences of `separator`, empty pieces kept; nothing for the empty text.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// Chunks of at least `n` width units (ASCII 1, any other character 2); `cut(text, 1)` gives the characters.
std::vector<std::string> cut(std::string_view text, double n);
/// As `cut` with ASCII widths from the glyph table; chunks of spaces only are dropped.
std::vector<std::string> cutString(std::string_view text, double n);
/// The texts inside each balanced pair of square brackets.
std::vector<std::string> getNumInString(std::string_view text);
/// Every "[key]" replaced by "[value]".
std::string subNumToString(std::string_view text, const std::map<std::string, std::string>& values);
/// No character is illegal here: the name checks use `isSpecialCharacters`.
inline bool isHaveIllegalChar(std::string_view) { return false; }
/// "+" to "＋", "&" to a space, ";" to "；".
std::string replaceCharFunc(std::optional<std::string_view> text);
bool isHeadOrTailHasSpace(std::string_view text);
/// Without leading and trailing white space (space, tab, line feed, carriage return, vertical tab, form feed).
std::string removeHeadAndTailSpace(std::string_view text);

/// The markup characters of placeholders and rich text, which names may not hold.
inline constexpr std::string_view invaildSymbol[] = {"#", "&"};
bool isSpecialCharacters(std::string_view text);

/// The language a text is written in ("ru", "ar", "in", "th", "ja", "zh", "ko", "tr", "de", "es"), the first two
/// letters of `langCode` for a text of characters up to code point 64 only, and nullopt for no recognised language.
std::optional<std::string> recognizeLanguage(std::string_view text, std::string_view langCode);

/// The code point of one UTF-8 character as `ustring` gives it.
char32_t codePoint(std::string_view character);

}  // namespace ost::frame::stringUtils
