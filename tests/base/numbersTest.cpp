#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/numbers.hpp"

namespace ost::test {

TEST(Numbers, FormatNumber) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {19.99 * 100, "1999"},
        {0.1 + 0.2, "0.3"},
        {0.5, "0.5"},
        {-3, "-3"},
        {1.0 / 3, "0.33333333333333"},
        {123456.789, "123456.789"},
        {1e15, "1000000000000000"},
        {-9007199254740993.0, "-9007199254740992"},
        {1e20, "1e+20"},
        {1.5e-7, "1.5e-07"},
        {9.2233720368547758e18, "9.2233720368548e+18"},  // 2^63 no longer fits
        {-9.2233720368547758e18, "-9223372036854775808"},
        {std::nan(""), "nan"},
        {-std::nan(""), "nan"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(formatNumber(value), text) << text;
    EXPECT_EQ(formatNumber(std::int64_t{-9223372036854775807 - 1}), "-9223372036854775808");
}

TEST(Numbers, GroupDigitsInThrees) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {980000, "980,000"},
        {1450000, "1,450,000"},
        {-1234, "-1,234"},
        {-100, "-100"},
        {-9223372036854775807 - 1, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(groupDigits(value), text) << text;
}

TEST(Numbers, FloorOps) {
    struct Case {
        std::int64_t a, b, div, mod;
    };
    const Case cases[] = {
        {7, 2, 3, 1},
        {-7, 2, -4, 1},
        {7, -2, -4, -1},
        {-7, -2, 3, -1},
        {6, 3, 2, 0},
        {-6, 3, -2, 0},
        {5, 0, 0, 0},
        {INT64_MIN, -1, INT64_MAX, 0},
        {INT64_MIN, 1, INT64_MIN, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(floorDiv(c.a, c.b), c.div) << c.a << "/" << c.b;
        EXPECT_EQ(floorMod(c.a, c.b), c.mod) << c.a << "%" << c.b;
    }
    EXPECT_DOUBLE_EQ(floorMod(-7.5, 2.0), 0.5);
    EXPECT_DOUBLE_EQ(floorMod(7.5, -2.0), -0.5);
    EXPECT_DOUBLE_EQ(floorMod(-360.0 - 90, 360.0), 270);
    EXPECT_EQ(floorMod(3.0, 0.0), 0);
}

TEST(Numbers, SaturatingToInt) {
    EXPECT_EQ(saturatingToInt(std::nan("")), 0);
    EXPECT_EQ(saturatingToInt(1e30), INT64_MAX);
    EXPECT_EQ(saturatingToInt(-1e30), INT64_MIN);
    EXPECT_EQ(saturatingToInt(9.2233720368547758e18), INT64_MAX);
    EXPECT_EQ(saturatingToInt(-9.2233720368547758e18), INT64_MIN);
    EXPECT_EQ(saturatingToInt(-2.9), -2);
    EXPECT_EQ(saturatingToInt(std::numeric_limits<double>::infinity()), INT64_MAX);
}

TEST(Numbers, ParseText) {
    std::int64_t n = 42;
    for (const char* good : {"5", " 7 ", "-3", "+8", "\t9\n", "9223372036854775807"}) {
        EXPECT_TRUE(parseInteger(good, n)) << good;
    }
    EXPECT_EQ(n, INT64_MAX);
    n = 42;
    for (const char* bad : {"", "  ", "5x", "5 5", "1.5", "0x10", "--1", "+-1", "9223372036854775808", "+"})
        EXPECT_FALSE(parseInteger(bad, n)) << bad;
    EXPECT_EQ(n, 42);

    double d = 0;
    EXPECT_TRUE(parseNumber(" 2.5 ", d));
    EXPECT_EQ(d, 2.5);
    EXPECT_TRUE(parseNumber("-1e3", d));
    EXPECT_EQ(d, -1000);
    EXPECT_TRUE(parseNumber(".5", d));
    EXPECT_EQ(d, 0.5);
    d = 42;
    for (const char* bad : {"", "abc", "1.5.2", "nan", "inf", "1e999", "2,5"}) EXPECT_FALSE(parseNumber(bad, d)) << bad;
    EXPECT_EQ(d, 42);
}

}  // namespace ost::test
