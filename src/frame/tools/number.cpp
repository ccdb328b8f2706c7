/*
 * Turns numbers into display text, working on the output of formatNumber or on plain digit
 * strings. The two abbreviating functions divide an amount down to its unit, then ask unitOf for
 * the unit text by the undivided amount, so divisors and thresholds must agree. cutDecimals fixes
 * the decimals for dealNumber and digit, and numberChange has groupText spell each group of four
 * digits.
 */
#include "frame/tools/number.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "base/numbers.hpp"
#include "frame/tools/translate.hpp"

namespace ost::frame::number {

namespace {

struct Unit {
    double from;
    std::string_view key;
};
// Must run from the largest threshold down, since unitOf takes the first one reached: 2500000
// stops at 1e6.
constexpr Unit kUnits[] = {{1e12, "Tools_number_unit_T"},
                           {1e9, "Tools_number_unit_B"},
                           {1e6, "Tools_number_unit_M"},
                           {1e3, "Tools_number_unit_K"}};
// One division per unit above; beyond that the quotient just grows, so 1e16 shows as 10000 of the
// largest unit.
constexpr int kMostDivisions = 4;

std::string unitOf(const Dictionaries& texts, double n) {
    for (const auto& u : kUnits)
        if (n >= u.from) return std::string(texts.langFile(u.key));
    return "";
}

constexpr std::string_view kNumerals[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::string_view kPlaces[] = {"", "十", "百", "千"};
constexpr std::string_view kGroupMarkers[] = {"", "万", "亿", "万亿"};

/// One group of up to four digits, lowest digit last in `digits`.
std::string groupText(std::string_view digits, bool highestOfTwo) {
    std::string out;
    const std::size_t count = digits.size();
    // Parts are built from the lowest place up, each put in front. A zero is written only when the
    // digit just below it is not zero, so a run of zeros gives one 零 and trailing zeros give none:
    // "1050" becomes 一千零五十.
    for (std::size_t place = 0; place < count; ++place) {
        const int d = digits[count - 1 - place] - '0';
        const int below = place == 0 ? 0 : digits[count - place] - '0';
        std::string part;
        if (d != 0 && place == 1 && d == 1 && highestOfTwo)
            part = "十";
        else if (d != 0)
            part = std::string(kNumerals[d]) + std::string(kPlaces[place]);
        else if (place > 0 && below != 0)
            part = "零";
        out = part + out;
    }
    return out;
}

}  // namespace

std::string cutDecimals(std::string text, int decimals) {
    const auto point = text.find('.');
    if (point == std::string::npos) return text;
    // One resize both cuts and pads: to three decimals, 1.23456 becomes 1.234 and 1.5 becomes
    // 1.500.
    text.resize(point + 1 + std::size_t(std::max(decimals, 0)), '0');
    if (decimals <= 0) text.resize(point);
    return text;
}

std::string dealNumber(const Dictionaries& texts, double num) {
    if (num < 1000) return formatNumber(num);
    double q = num / 1000;
    for (int divisions = 1; q >= 1000 && divisions < kMostDivisions; ++divisions) q /= 1000;
    const int decimals = q >= 1000 ? 2 : 3;
    return cutDecimals(formatNumber(q), decimals) + unitOf(texts, num);
}

std::string getAbbreviationNumber(const Dictionaries& texts, double n, int minDigits) {
    if (n < std::pow(10.0, minDigits) || n < 1000) return formatNumber(n);
    // The quotient may be one character longer than n's own text, for the point; 123456 allows
    // seven and gives 123.456.
    if (n < 1e6) return formatNumber(n / 1000).substr(0, formatNumber(n).size() + 1) + unitOf(texts, n);
    if (n < 1e9) return formatNumber(std::floor(n / 1000) / 1000) + unitOf(texts, n);
    if (n < 1e12) return formatNumber(std::floor(n / 1e6) / 1000) + unitOf(texts, n);
    return formatNumber(std::floor(n / 1e9) / 1000) + unitOf(texts, n);
}

std::string digit(const DigitOptions& o) {
    const double whole = std::trunc(o.num);
    const double scaled = (o.num - whole) * std::pow(10.0, o.dis_digit);
    const double rounded = o.type_str == "floor"  ? std::floor(scaled)
                           : o.type_str == "ceil" ? std::ceil(scaled)
                                                  : std::round(scaled);
    // The mode only decides whether decimals show, not how the last one is rounded: 3.001 with two
    // digits gives 3 by "floor", but 3.00 by "ceil".
    if (rounded == 0 && !o.isInt_digit) return formatNumber(whole);
    return cutDecimals(formatNumber(o.num), o.dis_digit);
}

std::string getBossActualDigit(const Dictionaries& texts, double value, bool asPercent) {
    // Rounding happens at the third decimal, which is then dropped: 1.2396 becomes 1.240 and then
    // 1.24, while 1.239 becomes 1.23.
    std::string text = fmt::format("{:.3f}", value);
    text.pop_back();
    if (text.ends_with(".00")) text = formatNumber(value).substr(0, 5);
    if (!asPercent) return text;
    return sharpReplace(texts.langFile("Public_Percent_Type"), TextArg(text), texts.langCode());
}

std::string numberChange(std::int64_t n) {
    if (n <= 0) return "";
    const std::string digits = std::to_string(n);
    std::vector<std::string_view> groups;  // lowest group first
    // Groups are cut from the right, so only the highest can be short: 123456 gives "3456", then
    // "12".
    for (std::size_t end = digits.size(); end > 0; end = end >= 4 ? end - 4 : 0)
        groups.push_back(std::string_view(digits).substr(end >= 4 ? end - 4 : 0, end >= 4 ? 4 : end));
    std::string out;
    for (std::size_t g = groups.size(); g-- > 0;) {
        const bool highest = g + 1 == groups.size();
        const std::string text = groupText(groups[g], highest && groups[g].size() == 2);
        const bool allZero = groups[g].find_first_not_of('0') == std::string_view::npos;
        out += text;
        if (g > 0 && !allZero && g < std::size(kGroupMarkers)) out += kGroupMarkers[g];
    }
    return out;
}

std::optional<std::string> tenDigitToTwoDigit(std::int64_t n) {
    if (n < 0) return std::nullopt;
    if (n == 0) return "0";
    std::string out;
    // Remainders come lowest bit first, hence the insertion in front: 6 yields 0, 1, 1 and reads
    // "110".
    for (; n > 0; n /= 2) out.insert(out.begin(), char('0' + n % 2));
    return out;
}

}  // namespace ost::frame::number
