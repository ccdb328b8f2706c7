/*
 * Pins down the number formatters with tables of inputs and exact output texts. Some shorten with
 * K, M, B and T, others with the Chinese units, and others limit the decimals, write numerals in
 * words or convert to binary. The rule that runs through the shortened forms is that digits are
 * cut off, not rounded, so a displayed amount does not exceed the real one. The formatters that
 * take a Dictionaries object run under the fixture that loads it; the rest are plain tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/tools/dateFormats.hpp"
#include "frame/tools/number.hpp"
#include "textFixture.hpp"

namespace ost::frame {
namespace {

struct NumberTest : testing::Test {
    ost::test::TempDir dir;
    Dictionaries texts;
    // The texts have to be loaded before the first call, since several formatters take the
    // dictionary as an argument.
    void SetUp() override { texts.load(test::mergedTexts(dir.path()), "en"); }
};

TEST_F(NumberTest, DealNumber) {
    // An exact multiple of the unit has no decimals, anything else has three: 2000 gives 2K, 1500
    // gives 1.500K. The extra digits are cut, so 1000.5 reads 1.000K and 999999 stays below 1M. T
    // is the largest unit, so 1e15 becomes 1000T, and negative numbers stay as they are.
    const std::pair<double, const char*> cases[] = {{999, "999"},           {1000, "1K"},
                                                    {1000.5, "1.000K"},     {1500, "1.500K"},
                                                    {2000, "2K"},           {12345, "12.345K"},
                                                    {999999, "999.999K"},   {1234567, "1.234M"},
                                                    {2500000000, "2.500B"}, {123456789012345, "123.456T"},
                                                    {1e15, "1000T"},        {-5000, "-5000"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(number::dealNumber(texts, n), text) << n;
}

TEST_F(NumberTest, AbbreviationNumber) {
    struct Case {
        double n;
        int minDigits;
        const char* text;
    };
    // `minDigits` is the length up to which a number is written out: with 5, 99999 stays and
    // 100000 becomes 100K; with 9, 1e9 is the first to change. Trailing zeros are dropped here, so
    // 123400 gives 123.4K. The 500 has more than 2 digits but is below the smallest unit, so it
    // stays.
    const Case cases[] = {{99999, 5, "99999"},   {100000, 5, "100K"},       {123456, 5, "123.456K"},
                          {123400, 5, "123.4K"}, {120000, 5, "120K"},       {12345678, 5, "12.345M"},
                          {1500000, 5, "1.5M"},  {1234567890, 5, "1.234B"}, {999999999, 9, "999999999"},
                          {1e9, 9, "1B"},        {2.5e12, 5, "2.5T"},       {500, 2, "500"}};
    for (const auto& c : cases) EXPECT_EQ(number::getAbbreviationNumber(texts, c.n, c.minDigits), c.text) << c.n;
}

TEST_F(NumberTest, DigitAndBossDigit) {
    struct Case {
        number::DigitOptions options;
        const char* text;
    };
    // Two decimals are kept by default and the rest is cut, so 2.999 gives 2.99 under each
    // `type_str` listed. When the kept decimals are all zero, as with 2.001, they vanish unless
    // `ceil` or `isInt_digit` keeps them as 2.00. A whole input such as 3 stays bare even then,
    // and `dis_digit` changes how many decimals are kept.
    const Case cases[] = {
        {{.num = 2.999}, "2.99"},
        {{.num = 2.999, .type_str = "ceil"}, "2.99"},
        {{.num = 2.999, .type_str = "round"}, "2.99"},
        {{.num = 2.001}, "2"},
        {{.num = 2.001, .type_str = "ceil"}, "2.00"},
        {{.num = 2.001, .isInt_digit = true}, "2.00"},
        {{.num = 3, .isInt_digit = true}, "3"},
        {{.num = 2.5}, "2.50"},
        {{.num = 1.23456, .dis_digit = 4, .isInt_digit = true}, "1.2345"},
    };
    for (const auto& c : cases) EXPECT_EQ(number::digit(c.options), c.text) << c.options.num;
    // Two decimals are kept unless both would be zero: 0.0012 goes on to its first digit that is
    // not zero and gives 0.001, so a small share does not read as nothing. Whole values get no
    // decimals.
    const std::pair<double, const char*> boss[] = {{12.345, "12.34"}, {12.5, "12.50"}, {0.5, "0.50"},
                                                   {99.999, "99.99"}, {5, "5"},        {100, "100"},
                                                   {0.0012, "0.001"}, {1.2345, "1.23"}};
    for (const auto& [v, text] : boss) EXPECT_EQ(number::getBossActualDigit(texts, v), text) << v;
    // The flag adds the percent sign without multiplying: 12.5 is already a percentage.
    EXPECT_EQ(number::getBossActualDigit(texts, 12.5, true), "12.50%");
}

TEST(Numbers, ChineseNumeralsAndBinary) {
    // Zero gives an empty text. A leading ten drops its one, so 15 is 十五 and 150000 is 十五万, while
    // 110 keeps it as 一百一十. A run of zeros between digits gives a single 零, however long it is:
    // 1001 is 一千零一 and 100000001 is 一亿零一.
    const std::pair<std::int64_t, const char*> cases[] = {{0, ""},
                                                          {10, "十"},
                                                          {15, "十五"},
                                                          {20, "二十"},
                                                          {25, "二十五"},
                                                          {105, "一百零五"},
                                                          {110, "一百一十"},
                                                          {1001, "一千零一"},
                                                          {1010, "一千零一十"},
                                                          {10000, "一万"},
                                                          {10010, "一万零一十"},
                                                          {10100, "一万零一百"},
                                                          {100000, "十万"},
                                                          {100001, "十万零一"},
                                                          {1000000, "一百万"},
                                                          {12345678, "一千二百三十四万五千六百七十八"},
                                                          {100000001, "一亿零一"},
                                                          {150000, "十五万"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(number::numberChange(n), text) << n;
    EXPECT_EQ(number::tenDigitToTwoDigit(0), "0");
    // 5 is 4 + 1, hence 101, with no leading zeros. Zero still gives one digit, while a negative
    // number gives no text at all.
    EXPECT_EQ(number::tenDigitToTwoDigit(5), "101");
    EXPECT_EQ(number::tenDigitToTwoDigit(255), "11111111");
    EXPECT_EQ(number::tenDigitToTwoDigit(-1), std::nullopt);
}

TEST(Numbers, NumericConversion) {
    // Numbers below 10000 stay as they are. Above that the decimals shrink as the whole part
    // grows: 123456 gives 12.34万, 1234567 gives 123.4万 and 12345678 gives 1234万. The rest is cut,
    // since 12.3456 would round to 12.35.
    const std::pair<std::int64_t, const char*> cases[] = {{9999, "9999"},
                                                          {12345, "1.23万"},
                                                          {10000, "1.00万"},
                                                          {123456, "12.34万"},
                                                          {1234567, "123.4万"},
                                                          {12345678, "1234万"},
                                                          {123456789, "1.23亿"},
                                                          {12345678901234, "12.34万亿"},
                                                          {123456789012345, "123万亿"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(numericConversion(n), text) << n;
    // An absent number stays absent instead of being shown as zero.
    EXPECT_EQ(numericConversion(std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace ost::frame
