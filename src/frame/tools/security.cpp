/*
 * Scrambles text into a string of decimal digits and back, and rebuilds three constant texts from
 * digit pieces. A scrambled text is a run of fields, each a length digit followed by that many
 * digits. The first two fields carry random offsets, and each later one holds a byte, multiplied
 * and shifted according to its position modulo 3. Encrypt1 and Decrypt1 wrap this in a reordering
 * of the digits. Decoding reports failure as an empty text.
 */
#include "frame/tools/security.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

namespace ost::frame::security {

namespace {

// Offsets have two or three digits; the multipliers are those of the position classes 1, 2 and 0 (positions from 1).
constexpr std::int64_t kOffsetMin = 10;
constexpr std::int64_t kOffsetMax = 999;
constexpr std::int64_t kMul1 = 3;
constexpr std::int64_t kMul2 = 7;
constexpr std::int64_t kMul3 = 5;

// The length must fit one digit, so a value may have nine digits at most. The largest one Encrypt
// writes is 255 * 5 + 999 + 999 = 3273, which has four.
void writeField(std::string& out, std::int64_t value) {
    const std::string digits = std::to_string(value);
    out += char('0' + digits.size());
    out += digits;
}

/// The fields of a scrambled text; false when it is not a run of fields.
bool readFields(std::string_view digits, std::vector<std::int64_t>& fields) {
    std::size_t pos = 0;
    while (pos + 1 < digits.size()) {  // a lone final digit is never read as a length
        const char lengthDigit = digits[pos];
        if (lengthDigit < '1' || lengthDigit > '9') return false;
        const std::size_t length = std::size_t(lengthDigit - '0');
        // A length that reaches past the end makes the whole text invalid. Fields already pushed
        // stay in the vector, so the caller must heed the result.
        if (pos + 1 + length > digits.size()) return false;
        std::int64_t value = 0;
        const char* first = digits.data() + pos + 1;
        const auto [end, ec] = std::from_chars(first, first + length, value);
        if (ec != std::errc() || end != first + length) return false;
        fields.push_back(value);
        pos += length + 1;
    }
    return true;
}

// Its own inverse; with an odd length the last character stays in place: "12345" becomes "21435".
std::string swapPairs(std::string text) {
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) std::swap(text[i], text[i + 1]);
    return text;
}

// Constant digit pieces: whole numbers and digit texts, joined in plain decimal.
using Piece = std::variant<std::int64_t, std::string_view>;

// A piece with a leading zero has to be a text, because a number would lose the zero and shift
// every field after it.
std::string join(std::span<const Piece> pieces) {
    std::string out;
    for (const auto& p : pieces)
        out += std::holds_alternative<std::int64_t>(p) ? std::to_string(std::get<std::int64_t>(p))
                                                       : std::string(std::get<std::string_view>(p));
    return out;
}

// Fields are read only after joining, so the order of the pieces matters but the borders between
// them do not.
constexpr std::array<Piece, 23> kKey1Pieces{
    std::int64_t{36843},      std::string_view{"7783"},  std::int64_t{92141}, std::string_view{"58342"},
    std::string_view{"0424"}, std::string_view{"10264"}, std::int64_t{14574}, std::string_view{"20523"},
    std::int64_t{9874},       std::string_view{"15344"}, std::int64_t{16924}, std::string_view{"1020"},
    std::int64_t{41457},      std::string_view{"42042"}, std::int64_t{3981},  std::string_view{"41506"},
    std::int64_t{41842},      std::string_view{"39994"}, std::int64_t{1583},  std::string_view{"42042"},
    std::int64_t{38224},      std::string_view{"1604"},  std::int64_t{41707}};
constexpr std::array<Piece, 21> kKey2Pieces{
    std::int64_t{312},         std::string_view{"139"}, std::int64_t{9233},         std::string_view{"584"},
    std::int64_t{179},         std::string_view{"741"}, std::int64_t{693},          std::string_view{"3361"},
    std::int64_t{416},         std::string_view{"714"}, std::int64_t{169},          std::string_view{"3341"},
    std::int64_t{841},         std::string_view{"720"}, std::int64_t{3200391},      std::string_view{"33425416"},
    std::int64_t{2041718},     std::int64_t{351136},    std::string_view{"593661"}, std::int64_t{3995414},
    std::string_view{"153682"}};
constexpr std::array<Piece, 22> kKey3Pieces{
    std::int64_t{38033},  std::string_view{"2184"},   std::int64_t{10404},  std::string_view{"10234"},
    std::int64_t{1601},   std::string_view{"41145"},  std::int64_t{38974},  std::string_view{"1611"},
    std::int64_t{41106},  std::string_view{"39744"},  std::int64_t{1386},   std::string_view{"41157"},
    std::int64_t{348331}, std::string_view{"843633"}, std::int64_t{352039}, std::string_view{"123654"},
    std::int64_t{314},    std::string_view{"733"},    std::int64_t{34},     std::string_view{"348"},
    std::int64_t{341},    std::string_view{"027"}};

}  // namespace

std::string Encrypt(std::string_view text, std::mt19937_64& random) {
    std::uniform_int_distribution<std::int64_t> offset(kOffsetMin, kOffsetMax);
    // The offsets are drawn before the check for an empty text, so even an empty text advances the
    // generator by both draws.
    const std::int64_t a = offset(random);
    const std::int64_t b = offset(random);
    if (text.empty()) return {};
    std::string out;
    writeField(out, a);
    writeField(out, b);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::int64_t c = static_cast<std::uint8_t>(text[i]);
        const std::size_t p = i + 1;
        // With a = 10 and b = 20, "AB" gives the offset fields "210" and "220", then 65 * 3 + 10 =
        // 205 as "3205" and 66 * 7 + 20 = 482 as "3482".
        writeField(out, p % 3 == 1 ? c * kMul1 + a : p % 3 == 2 ? c * kMul2 + b : c * kMul3 + a + b);
    }
    return out;
}

std::string Decrypt(std::string_view digits) {
    std::vector<std::int64_t> fields;
    // Both offsets and at least one byte are required.
    if (!readFields(digits, fields) || fields.size() < 3) return {};
    const std::int64_t a = fields[0];
    const std::int64_t b = fields[1];
    std::string out;
    for (std::size_t k = 2; k < fields.size(); ++k) {
        // Field 2 holds the first byte, so p counts from 1 just as in Encrypt; the multiplier and
        // offset chosen here must match the ones there.
        const std::size_t p = k - 1;
        const std::int64_t mul = p % 3 == 1 ? kMul1 : p % 3 == 2 ? kMul2 : kMul3;
        const std::int64_t rest = fields[k] - (p % 3 == 1 ? a : p % 3 == 2 ? b : a + b);
        // Each value must lead back to a whole byte, otherwise everything decoded so far is
        // dropped: with a = 10, a first byte field of 206 leaves 196, which 3 does not divide.
        if (rest < 0 || rest % mul != 0 || rest / mul > 255) return {};
        out += static_cast<char>(rest / mul);
    }
    return out;
}

std::string Encrypt1(std::string_view text, std::mt19937_64& random) {
    std::string out = swapPairs(Encrypt(text, random));
    std::reverse(out.begin(), out.end());
    return out;
}

std::string Decrypt1(std::string_view digits) {
    std::string text(digits);
    // The steps of Encrypt1 are undone in reverse order. This matters for odd lengths, where pairs
    // are counted from the front: "123" is swapped to "213" and reversed to "312"; swapping that
    // first would end in "231".
    std::reverse(text.begin(), text.end());
    return Decrypt(swapPairs(std::move(text)));
}

// The second and third results each consist of three separately scrambled runs. Each run has its
// own offsets and counts positions from 1, so the runs must be decoded before they are joined. The
// subspan bounds cover the arrays exactly (14 + 3 + 4 = 21 and 12 + 4 + 6 = 22) and must change
// along with the pieces. A run that fails to decode adds nothing and raises no error.
RuntimeKeys initYS() {
    const std::span<const Piece> k2(kKey2Pieces);
    const std::span<const Piece> k3(kKey3Pieces);
    return {
        Decrypt(join(kKey1Pieces)),
        Decrypt(join(k2.subspan(0, 14))) + Decrypt(join(k2.subspan(14, 3))) + Decrypt(join(k2.subspan(17, 4))) + "\n",
        Decrypt(join(k3.subspan(0, 12))) + Decrypt(join(k3.subspan(12, 4))) + Decrypt(join(k3.subspan(16, 6)))};
}

}  // namespace ost::frame::security
