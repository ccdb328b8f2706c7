/*
 * Converts between bytes and padded base64 text, three bytes to four characters at a time.
 * Encoding indexes the alphabet directly, and decoding uses a reverse table built from that same
 * alphabet at compile time. Each direction handles whole groups first and then a shorter, padded
 * last group.
 */
#include "base/urlBase64.hpp"

#include <array>
#include <cstdint>

namespace ost::frame::urlBase64 {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::int8_t kNone = -1;

// Every entry starts as kNone because a zero would read as a valid "A".
constexpr std::array<std::int8_t, 256> makeValues() {
    std::array<std::int8_t, 256> values{};
    for (auto& v : values) v = kNone;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<std::uint8_t>(kAlphabet[i])] = std::int8_t(i);
    return values;
}
constexpr auto kValues = makeValues();

/// The 6-bit values of `count` characters into one number, first highest; false on a character outside the alphabet.
bool readGroup(std::string_view text, std::size_t count, std::uint32_t& bits) {
    bits = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The unsigned cast keeps bytes from 0x80 up from becoming negative indexes.
        const auto v = kValues[static_cast<std::uint8_t>(text[i])];
        if (v == kNone) return false;
        bits = bits << 6 | std::uint32_t(v);
    }
    return true;
}

}  // namespace

std::string encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t n = std::uint32_t(std::uint8_t(bytes[i])) << 16 |
                                std::uint32_t(std::uint8_t(bytes[i + 1])) << 8 | std::uint8_t(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) out += kAlphabet[n >> shift & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        // Eight bits are widened to twelve to fill two characters: "M" is 77, shifted to 1232,
        // which splits into 19 and 16, giving "TQ==".
        const std::uint32_t n = std::uint32_t(std::uint8_t(bytes[i])) << 4;
        out += kAlphabet[n >> 6 & 63];
        out += kAlphabet[n & 63];
        out += "==";
    } else if (rest == 2) {
        // Sixteen bits are widened to eighteen for three characters, so "Ma" becomes "TWE=".
        const std::uint32_t n = (std::uint32_t(std::uint8_t(bytes[i])) << 8 | std::uint8_t(bytes[i + 1])) << 2;
        out += kAlphabet[n >> 12 & 63];
        out += kAlphabet[n >> 6 & 63];
        out += kAlphabet[n & 63];
        out += '=';
    }
    return out;
}

std::optional<std::string> decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // The longer ending is tested first, since text ending in "==" also ends in "=". A "="
    // anywhere else reaches readGroup and fails there, as in "A===".
    const std::size_t pad = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    // Padding implies a nonempty text, so with the length check above there are at least four
    // characters to subtract.
    const std::size_t full = pad ? text.size() - 4 : text.size();
    std::string out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < full; i += 4) {
        if (!readGroup(text.substr(i, 4), 4, bits)) return std::nullopt;
        out += char(bits >> 16 & 0xFF);
        out += char(bits >> 8 & 0xFF);
        out += char(bits & 0xFF);
    }
    if (pad == 2) {
        if (!readGroup(text.substr(full, 2), 2, bits)) return std::nullopt;
        // Drops the four filler bits that encode added: 1232 >> 4 is 77 again.
        out += char(bits >> 4 & 0xFF);
    } else if (pad == 1) {
        if (!readGroup(text.substr(full, 3), 3, bits)) return std::nullopt;
        out += char(bits >> 10 & 0xFF);
        out += char(bits >> 2 & 0xFF);
    }
    return out;
}

}  // namespace ost::frame::urlBase64
