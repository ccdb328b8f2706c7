#pragma once
// Number helpers shared by every layer: the one way to print a number, and floor division.

#include <cstdint>
#include <string>
#include <string_view>

namespace ost {

/// A number as the game prints it: up to 14 significant digits, no trailing ".0", no exponent for whole numbers
/// that fit in 64 bits ("1999", "0.5", "-3", "1e+20").
std::string formatNumber(double value);
std::string formatNumber(std::int64_t value);

/// A whole number with its digits grouped in threes for reading in lists ("980,000", "-1,234", "999").
std::string groupDigits(std::int64_t value);

/// Division and remainder that round towards negative infinity (-7 / 2 = -4, -7 % 2 = 1). `b` 0 gives 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b);
std::int64_t floorMod(std::int64_t a, std::int64_t b);
double floorMod(double a, double b);

/// A double cast to 64 bits that saturates instead of overflowing; NaN gives 0.
std::int64_t saturatingToInt(double value);

/// Reads a decimal integer or number from text. The whole text must be the number; white space around it is fine.
/// Anything else (including an integer out of range or a non-finite number) gives false and leaves `out` alone.
bool parseInteger(std::string_view text, std::int64_t& out);
bool parseNumber(std::string_view text, double& out);

}  // namespace ost
