/*
 * Pins down the text and compression codings by fixed vectors, round trips and damaged input. The
 * decoders for hex, Base64 and gzip report failure through an empty result, which the tests read
 * as false, whereas URL decoding has no failure and copies malformed escapes through unchanged.
 * Byte strings holding a zero are built with an explicit length.
 */
#include <gtest/gtest.h>

#include "base/codings.hpp"

namespace ost::test {

using namespace ost::crypto;

TEST(Codings, Hex) {
    EXPECT_EQ(toHex(std::string("\x00\xff\x10", 3)), "00ff10");
    EXPECT_EQ(fromHex("00FFa0"), std::string("\x00\xff\xa0", 3));
    // An odd digit count leaves half a byte, so the whole input is refused.
    EXPECT_FALSE(fromHex("abc"));
    EXPECT_FALSE(fromHex("zz"));
}

TEST(Codings, Base64Rfc4648) {
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(base64Encode(plain), coded);
        EXPECT_EQ(base64Decode(coded), plain) << coded;
    }
    EXPECT_EQ(base64Decode("Zm9vYg"), "foob");  // without padding
    EXPECT_EQ(base64Decode(" Zm9v\nYmE= "), "fooba");
    EXPECT_EQ(base64Encode("\xff\xfe"), "//4=");
    // Five symbols leave one over, whose 6 bits cannot fill a byte; the URL-safe symbols - and _
    // are outside the accepted alphabet.
    for (const char* bad : {"Zm9v!", "Z", "Zm9vY", "Zg=a", "Zg===", "Z===", "Zm-_"})
        EXPECT_FALSE(base64Decode(bad)) << bad;
}

TEST(Codings, UrlCoding) {
    EXPECT_EQ(urlEncode("a b&c=d/~_-.\xe4"), "a%20b%26c%3Dd%2F~_-.%E4");
    EXPECT_EQ(urlDecode("a+b%20c%3d%E4"), "a b c=\xe4");
    EXPECT_EQ(urlDecode("100%"), "100%");
    EXPECT_EQ(urlDecode("%zz%4"), "%zz%4");
    // The plus is encoded as %2B; left bare, it would come back as a space.
    EXPECT_EQ(urlDecode(urlEncode("x+y %")), "x+y %");
}

TEST(Codings, GzipRoundTripAndFailures) {
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "line " + std::to_string(i) + "\n";
    const auto packed = gzipCompress(text);
    // A gzip member has at least a 10-byte header and an 8-byte trailer; the assertion also guards
    // the offsets computed from the size below.
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(packed.substr(0, 2), "\x1f\x8b");  // a gzip header, not a zlib one
    EXPECT_LT(packed.size(), text.size() / 3);
    EXPECT_EQ(gzipDecompress(packed), text);
    EXPECT_EQ(gzipDecompress(gzipCompress("")), "");
    EXPECT_EQ(gzipDecompress(gzipCompress("a") + gzipCompress("b")), "ab");  // concatenated members

    std::string corrupt = packed;
    corrupt[packed.size() / 2] ^= 0x55;
    EXPECT_FALSE(gzipDecompress(corrupt));
    std::string badCheck = packed;
    badCheck[packed.size() - 6] ^= 1;  // the CRC of the trailer
    EXPECT_FALSE(gzipDecompress(badCheck));
    EXPECT_FALSE(gzipDecompress(packed.substr(0, packed.size() - 4)));  // truncated
    EXPECT_FALSE(gzipDecompress(packed + "junk"));
    EXPECT_FALSE(gzipDecompress(""));
    EXPECT_FALSE(gzipDecompress("plain text"));

    // The second argument caps the unpacked size, inclusively: one byte less than the text fails,
    // the exact size passes.
    EXPECT_FALSE(gzipDecompress(packed, text.size() - 1));
    EXPECT_EQ(gzipDecompress(packed, text.size()), text);
    // 10 MiB of zeros packs very small, so the 1 MiB cap has to act on the output, not the input.
    const auto bomb = gzipCompress(std::string(10u << 20, '\0'));
    EXPECT_FALSE(gzipDecompress(bomb, 1u << 20));
}

}  // namespace ost::test
