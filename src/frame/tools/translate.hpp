#pragma once
// Filling the placeholders of dictionary texts ("#num#", "#curNum#/#maxNum#") and the Russian plural markers
// ("#replace_num[\"год\",\"года\",\"лет\"]#").
//
// Values come as a map by placeholder name, a list filled in order of appearance, or one value for the first
// placeholder:
//     sharpReplace(text, TextArgMap{{"curNum", 3}, {"maxNum", 10}}, lang);
//     sharpReplace(text, TextArgList{"Li", 5}, lang);
//     sharpReplace(text, TextArg(5), lang);
// A failure never reaches the caller: the text comes back exactly as given and the log says why.

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/numbers.hpp"
#include "frame/utils/logUtils.hpp"

namespace ost::frame {

/// A value to insert: a text, or a number written as the screens write numbers.
struct TextArg {
    std::string text;
    TextArg(std::string_view t) : text(t) {}
    TextArg(const char* t) : text(t) {}
    TextArg(const std::string& t) : text(t) {}
    template <class T>
    requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, bool>)TextArg(T n)
        : text(std::is_integral_v<T> ? formatNumber(std::int64_t(n)) : formatNumber(double(n))) {}
};
using TextArgMap = std::map<std::string, TextArg, std::less<>>;
using TextArgList = std::vector<TextArg>;
/// No values (the text is returned after its plural markers), one value, a list or a map.
using TextArgs = std::variant<std::monostate, TextArg, TextArgList, TextArgMap>;

/// Plural form (1, 2 or 3) that the Russian rule gives for a value's text.
int pluralForm(std::string_view value);

/// Plural form (1 to 5) that Arabic gives a counted noun: one, two, three to ten, eleven to ninety-nine (by the last
/// two digits), and the rest (0, 100, 101...). A value that is not a whole number takes the last.
int arabicPluralForm(std::string_view value);

/// Fills plural markers (in "ru" and "ar", each by its own rule) and placeholders. With `pluralOnly` it stops after the
/// plural markers.
std::string sharpReplace(std::string_view text, const TextArgs& args, std::string_view langCode, Logger* log = nullptr,
                         bool pluralOnly = false);

/// The plural markers of `text` filled from `args`, whatever the current language.
std::string processingRu(std::string_view text, const TextArgs& tArgs, Logger* log = nullptr);

}  // namespace ost::frame
