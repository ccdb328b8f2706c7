/*
 * Turns numbers into text and text into numbers, and does integer and floating-point arithmetic
 * whose edge cases all have a defined result. Formatting sends whole doubles that fit in 64 bits
 * through the integer path and the rest through a fixed precision. Both parsers share the same
 * trimming and plus-sign steps, then write their result only once the whole text has been
 * accepted.
 */
#include "base/numbers.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace ost {

namespace {

// Exact as a double, unlike the largest int64, which would round up to this value. Upper bounds
// therefore exclude it, while its negative is itself a valid int64.
constexpr double kTwoTo63 = 9223372036854775808.0;

std::string_view trimSpace(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// from_chars takes no leading '+', which texts written by people often carry.
std::string_view dropPlus(std::string_view text) {
    // A plus before another sign stays, so from_chars rejects "+-5" instead of reading it as -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') return text.substr(1);
    return text;
}

}  // namespace

std::string formatNumber(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // Whole numbers print as the integers they are; this also turns -0 into "0".
    if (std::trunc(value) == value && value >= -kTwoTo63 && value < kTwoTo63)
        return std::to_string(static_cast<std::int64_t>(value));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", value);
    return buf;
}

std::string formatNumber(std::int64_t value) { return std::to_string(value); }

std::string groupDigits(std::int64_t value) {
    const std::string digits = std::to_string(value);
    const std::size_t first = value < 0 ? 1 : 0;  // the sign stays in front of the groups
    std::string out = digits.substr(0, first);
    for (std::size_t i = first; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: 1234567 gets one with 6 left
        // and one with 3 left, giving "1,234,567".
        if (i > first && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    if (b == 0) return 0;
    // Negating the smallest int64 overflows, so that one quotient saturates.
    if (b == -1) return a == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -a;
    std::int64_t q = a / b;
    // C++ division truncates towards zero: -7 / 2 gives -3 with a remainder, and the differing
    // signs lower it to -4.
    if (a % b != 0 && ((a < 0) != (b < 0))) --q;
    return q;
}

std::int64_t floorMod(std::int64_t a, std::int64_t b) {
    // The smallest int64 % -1 is undefined in C++, though every remainder by -1 is 0.
    if (b == 0 || b == -1) return 0;
    std::int64_t r = a % b;
    if (r != 0 && ((r < 0) != (b < 0))) r += b;
    return r;
}

double floorMod(double a, double b) {
    if (b == 0) return 0;
    double r = std::fmod(a, b);
    // A nonzero result takes the sign of b: fmod(-0.5, 3) is -0.5, which becomes 2.5.
    if (r != 0 && ((r < 0) != (b < 0))) r += b;
    return r;
}

std::int64_t saturatingToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
    if (value < -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

bool parseInteger(std::string_view text, std::int64_t& out) {
    const auto t = dropPlus(trimSpace(text));
    if (t.empty()) return false;
    std::int64_t n = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (ec != std::errc{} || end != t.data() + t.size()) return false;
    out = n;
    return true;
}

bool parseNumber(std::string_view text, double& out) {
    const auto t = dropPlus(trimSpace(text));
    if (t.empty()) return false;
    double d = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), d);
    // from_chars stops at the first character it can't use, so the end check refuses "12px". It
    // also accepts "inf" and "nan", which isfinite turns away.
    if (ec != std::errc{} || end != t.data() + t.size() || !std::isfinite(d)) return false;
    out = d;
    return true;
}

}  // namespace ost
