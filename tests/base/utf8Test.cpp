#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/utf8.hpp"

namespace ost::test {

TEST(Utf8, CodePointsOfWellFormedAndMalformedCharacters) {
    const std::pair<std::string, char32_t> cases[] = {
        {"A", U'A'},
        {"é", U'é'},
        {"王", U'王'},
        {"😀", U'😀'},
        {"", 0},
        {"\xC3", kReplacementChar},              // cut off
        {"\xC0\xAF", kReplacementChar},          // overlong "/"
        {"\xED\xA0\x80", kReplacementChar},      // a surrogate
        {"\xF4\x90\x80\x80", kReplacementChar},  // beyond U+10FFFF
        {"\x80", kReplacementChar},              // a stray continuation byte
    };
    for (const auto& [text, cp] : cases) EXPECT_EQ(codePoint(text), cp) << text;
}

TEST(Utf8, CountingAndSplittingCoverEveryByte) {
    const std::string mixed = "a王\xFF😀\xE2\x82";  // a stray byte and a cut-off sequence count one each per byte
    const std::vector<std::string_view> chars = utf8Chars(mixed);
    const std::vector<std::string_view> expected = {"a", "王", "\xFF", "😀", "\xE2", "\x82"};
    EXPECT_EQ(chars, expected);
    EXPECT_EQ(utf8Count(mixed), expected.size());
    EXPECT_EQ(utf8Offset(mixed, 2), 4u);
    EXPECT_EQ(utf8Offset(mixed, 99), mixed.size());
    EXPECT_EQ(utf8Prefix("王子殿下", 2), "王子");
    EXPECT_EQ(utf8Prefix("ab", 5), "ab");
}

TEST(Utf8, EncodingRoundTrips) {
    std::string out;
    for (char32_t cp : {U'A', U'ß', U'中', U'😀', char32_t(0xD800), char32_t(0x110000)}) appendUtf8(out, cp);
    EXPECT_EQ(out, "Aß中😀\uFFFD\uFFFD");
    for (const std::string_view ch : utf8Chars(out)) {
        std::string again;
        appendUtf8(again, codePoint(ch));
        EXPECT_EQ(again, ch);
    }
}

}  // namespace ost::test
