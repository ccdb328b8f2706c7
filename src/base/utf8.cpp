/*
 * Splits, counts and builds UTF-8 text on top of one strict decoder for the character at the front
 * of a view. Splitting, counting and offsets all advance by utf8CharLength, so they agree on where
 * characters begin, even in malformed input.
 */
#include "base/utf8.hpp"

namespace ost {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The sequence length that a lead byte announces, 0 when it cannot start a character.
std::size_t announcedLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Decodes one well-formed character, or reports it malformed (overlong forms, surrogates, beyond U+10FFFF).
bool decode(std::string_view text, std::size_t& length, char32_t& cp) {
    // Needs nonempty text, which both callers check first. On failure length and cp may hold
    // partial results, so callers ignore them.
    const auto lead = static_cast<unsigned char>(text[0]);
    length = announcedLength(lead);
    if (length == 0 || length > text.size()) return false;
    if (length == 1) return cp = lead, true;
    // Keeps only the payload bits of the lead: five for length 2, four for length 3, three for
    // length 4.
    cp = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!isContinuation(c)) return false;
        cp = (cp << 6) | (c & 0x3F);
    }
    // The smallest code point that needs each length. E0 80 80 decodes to 0, below 0x800, and is
    // refused as overlong.
    static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    return cp >= kMinimum[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

}  // namespace

std::size_t utf8CharLength(std::string_view text) {
    if (text.empty()) return 0;
    std::size_t length = 0;
    char32_t cp = 0;
    // Returning 1 on failure keeps the loops below moving forward: a cut-off E2 82 counts as two
    // characters.
    return decode(text, length, cp) ? length : 1;
}

char32_t codePoint(std::string_view text) {
    if (text.empty()) return 0;
    std::size_t length = 0;
    char32_t cp = 0;
    return decode(text, length, cp) ? cp : kReplacementChar;
}

std::vector<std::string_view> utf8Chars(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const std::size_t n = utf8CharLength(text);
        out.push_back(text.substr(0, n));
        text.remove_prefix(n);
    }
    return out;
}

std::size_t utf8Count(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) text.remove_prefix(utf8CharLength(text));
    return count;
}

std::size_t utf8Offset(std::string_view text, std::size_t index) {
    std::size_t offset = 0;
    // A character's length never exceeds the bytes left, so offset stops exactly at the text's
    // size when index is too large.
    for (; index > 0 && offset < text.size(); --index) offset += utf8CharLength(text.substr(offset));
    return offset;
}

std::string_view utf8Prefix(std::string_view text, std::size_t count) {
    return text.substr(0, utf8Offset(text, count));
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // Twelve payload bits follow in two continuation bytes: U+20AC becomes E2 82 AC.
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace ost
