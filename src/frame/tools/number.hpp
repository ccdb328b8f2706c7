#pragma once
// Numbers as the screens show them: amounts abbreviated with the dictionary's unit letters, fixed decimals,
// percentages, Chinese numerals, and the binary digits through which the role's bit flags are read.
// Digits are cut, never rounded, unless a function says otherwise. Nothing keeps state.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "frame/dictionaries.hpp"

namespace ost::frame::number {

/// `num` itself below 1000; else the quotient by the unit with three decimals (two from 10^15) and the unit text:
/// 1500 gives "1.500K", 2000 gives "2K".
std::string dealNumber(const Dictionaries& texts, double num);
/// `n` itself below 10^minDigits (and below 1000); else abbreviated without trailing zeros: 1500000 gives "1.5M".
std::string getAbbreviationNumber(const Dictionaries& texts, double n, int minDigits = 5);

struct DigitOptions {
    double num = 0;
    int dis_digit = 2;
    bool isInt_digit = false;
    std::string_view type_str = "floor";  ///< "floor", "ceil" or anything else for the nearest
};
/// The whole part when the fraction rounds (by the mode) to nothing, else `num` cut to `dis_digit` decimals.
std::string digit(const DigitOptions& options);

/// Two decimals rounded from the third; a value whose two decimals are zero shows its own first five characters.
/// With `asPercent` the text goes into the dictionary's percentage pattern.
std::string getBossActualDigit(const Dictionaries& texts, double value, bool asPercent = false);

/// Chinese numerals of 0 .. 10^14 - 1; 0 gives the empty text. A group of four zeros inside the number gets no
/// group marker (100000001 is 一亿零一).
std::string numberChange(std::int64_t n);

/// Binary digits, most significant first; "0" for 0 and nothing for a negative number.
std::optional<std::string> tenDigitToTwoDigit(std::int64_t n);

/// A number's text cut to `decimals` after its point, zeros appended; a text without a point stays as it is.
std::string cutDecimals(std::string text, int decimals);

}  // namespace ost::frame::number
