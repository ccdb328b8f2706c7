#include <gtest/gtest.h>

#include <random>
#include <string>

#include "base/crypto.hpp"
#include "base/rc4.hpp"
#include "base/urlBase64.hpp"
#include "frame/tools/security.hpp"

namespace ost::frame {
namespace {

TEST(Rc4, PublishedVectors) {
    struct Case {
        std::string key, plain, cipherHex;
    };
    const Case cases[] = {{"Key", "Plaintext", "bbf316e8d940af0ad3"},
                          {"Wiki", "pedia", "1021bf0420"},
                          {"Secret", "Attack at dawn", "45a01f645fc35b383552544b9bf5"}};
    for (const auto& c : cases) EXPECT_EQ(crypto::toHex(rc4::crypt(c.key, c.plain)), c.cipherHex) << c.key;
    // The keystream of the 40-bit key 0x0102030405, offsets 0 and 16.
    const std::string stream = rc4::crypt(std::string("\x01\x02\x03\x04\x05"), std::string(32, '\0'));
    EXPECT_EQ(crypto::toHex(stream), "b2396305f03dc027ccc3524a0a1118a86982944f18fc82d589c403a47a0d0919");
}

TEST(Rc4, RoundTripKeysAndAbsentKey) {
    const std::string data("\x00\xff\x80 text\x00", 10);
    EXPECT_EQ(rc4::crypt("k", rc4::crypt("k", data)), data);
    EXPECT_EQ(rc4::crypt("k", ""), "");
    EXPECT_EQ(rc4::crypt(std::nullopt, data), data);
    const std::string longKey(256, 'a');
    EXPECT_EQ(rc4::crypt(longKey + "tail one", data), rc4::crypt(longKey + "tail two", data));
    EXPECT_EQ(rc4::crypt("a", rc4::crypt("a", data)), data);
    EXPECT_NE(rc4::crypt("a", data), data);
}

TEST(UrlBase64, EncodeDecode) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xbf", "-_-_"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(urlBase64::encode(bytes), text);
        EXPECT_EQ(urlBase64::decode(text), bytes);
    }
    for (const char* bad : {"Zm9", "+/+/", "Zg=a", "Z===", "Zm9v\n", "=AAA"})
        EXPECT_EQ(urlBase64::decode(bad), std::nullopt) << bad;
}

TEST(Scrambler, RoundTripsAndRefusals) {
    std::mt19937_64 random(7);
    const std::string samples[] = {"a", "ab", "abc", "abcd", std::string("\x00\xff", 2), "longer than nine bytes"};
    for (const auto& s : samples) {
        EXPECT_EQ(security::Decrypt(security::Encrypt(s, random)), s);
        EXPECT_EQ(security::Decrypt1(security::Encrypt1(s, random)), s);
    }
    const std::string once = security::Encrypt("same", random);
    EXPECT_NE(once, security::Encrypt("same", random));  // fresh offsets each call
    EXPECT_EQ(security::Encrypt("", random), "");
    for (const char* bad : {"", "2112", "9123", "2x1", "2102104", "210210399", "2102103101"})
        EXPECT_EQ(security::Decrypt(bad), "") << bad;
}

TEST(Scrambler, RuntimeKeys) {
    const auto keys = security::initYS();
    const auto again = security::initYS();
    EXPECT_EQ(keys.patchListKey, again.patchListKey);
    EXPECT_FALSE(keys.patchListKey.empty());
    EXPECT_EQ(keys.contentKey.size(), 16u);
    EXPECT_EQ(keys.contentKey.back(), '\n');
    EXPECT_EQ(keys.contentIv.size(), 16u);
    EXPECT_NE(keys.contentIv.back(), '\n');
    EXPECT_EQ(keys.contentKey, again.contentKey);
    EXPECT_EQ(keys.contentIv, again.contentIv);
}

}  // namespace
}  // namespace ost::frame
