#pragma once
// UTF-8 helpers: code points, characters and character counts of byte strings.
//
// Texts are UTF-8 byte strings throughout. A malformed sequence never throws: each stray byte counts as one
// character whose code point is U+FFFD, so counting and splitting always cover every byte of the input.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ost {

inline constexpr char32_t kReplacementChar = 0xFFFD;

/// The byte length of the UTF-8 character that starts `text` (1 for a malformed or cut-off sequence, 0 when empty).
std::size_t utf8CharLength(std::string_view text);

/// The Unicode code point of the first UTF-8 character of `text`; U+FFFD when malformed, 0 when empty.
char32_t codePoint(std::string_view text);

/// The text's characters in order, each a view into `text`; their concatenation is `text` again.
std::vector<std::string_view> utf8Chars(std::string_view text);

/// The number of characters of `text`.
std::size_t utf8Count(std::string_view text);

/// The byte offset of the character at 0-based character index `index` (the text's size when past its end).
std::size_t utf8Offset(std::string_view text, std::size_t index);

/// Appends the UTF-8 encoding of `cp` (U+FFFD for surrogates and values above U+10FFFF).
void appendUtf8(std::string& out, char32_t cp);

/// The first `count` characters of `text` (all of it when shorter).
std::string_view utf8Prefix(std::string_view text, std::size_t count);

}  // namespace ost
