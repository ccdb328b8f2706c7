/*
 * Checks the crypto wrappers against known vectors, by round trips, and with inputs that must be
 * refused. Keys, digests and ciphertext travel as raw bytes in std::string; hex appears only where
 * values are written down or compared. aesEncrypt, aesDecrypt and x25519Shared return an optional,
 * and an empty one is the refusal that the negative checks expect. The tests share no state and
 * can run in any order.
 */
#include "platform/crypto/crypto.hpp"

#include <gtest/gtest.h>

#include "base/codings.hpp"

namespace ost::test {

using namespace ost::crypto;

// A malformed literal is reported with its text, but the test goes on with an empty string: the
// ASSERT macros cannot be used in a function that returns a value.
std::string unhex(std::string_view hex) {
    auto bytes = fromHex(hex);
    EXPECT_TRUE(bytes) << hex;
    return bytes.value_or("");
}

TEST(Crypto, DigestsOfAbc) {
    EXPECT_EQ(digestHex(Digest::Md5, "abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(digestHex(Digest::Sha1, "abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(digestHex(Digest::Sha256, "abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(digest(Digest::Sha384, "abc").size(), 48u);
    EXPECT_EQ(digest(Digest::Sha512, "").size(), 64u);
    // Ties the two forms together: digest gives 32 raw bytes, digestHex the same bytes as 64
    // characters.
    EXPECT_EQ(digest(Digest::Sha256, "abc"), unhex(digestHex(Digest::Sha256, "abc")));
}

TEST(Crypto, SaltedPasswordDigestPutsTheSaltInsideTheFirstDigest) {
    EXPECT_EQ(md5WithSalt("abc", "alice"),
              "84df2d1ce14f5fe3a05a36c8447d31b6");  // md5("900150983cd24fb0alice" "d6963f7d28e17f72")
    // With no salt between the halves, what gets hashed again is the 32-character hex text, not
    // the 16 raw bytes.
    EXPECT_EQ(md5WithSalt("abc", ""), digestHex(Digest::Md5, digestHex(Digest::Md5, "abc")));
    EXPECT_NE(md5WithSalt("abc", "alice"), md5WithSalt("abc", "bob"));
}

TEST(Crypto, HmacRfc4231) {
    const std::string key1(20, '\x0b');
    EXPECT_EQ(hmacHex(Digest::Sha256, key1, "Hi There"),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(hmacHex(Digest::Sha512, key1, "Hi There"),
              "87aa7cdea5ef619d4ff0b4241a1d6cb02379f4e2ce4ec2787ad0b30545e17cde"
              "daa833b7d6b8a702038b274eaea3f4e4be9d914eeb61f1702e696c203a126854");
    EXPECT_EQ(hmacHex(Digest::Sha256, "Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(hmacHex(Digest::Sha512, "Jefe", "what do ya want for nothing?"),
              "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea250554"
              "9758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737");
    EXPECT_EQ(hmac(Digest::Sha1, "", "").size(), 20u);  // an empty key is allowed
}

TEST(Crypto, AesCbcSp80038a) {
    const auto key = unhex("2b7e151628aed2a6abf7158809cf4f3c");
    const auto iv = unhex("000102030405060708090a0b0c0d0e0f");
    const auto plain = unhex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const auto cipher = unhex(
        "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
        "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
    const auto out = aesEncrypt(AesMode::Cbc, key, iv, plain);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), plain.size() + 16);  // a whole block of PKCS#7 padding
    // The vector itself has no padding, so the fifth block is left out of the comparison.
    EXPECT_EQ(toHex(out->substr(0, plain.size())), toHex(cipher));
    EXPECT_EQ(aesDecrypt(AesMode::Cbc, key, iv, *out), plain);

    std::string tampered = *out;
    tampered.back() ^= 1;
    const auto bad = aesDecrypt(AesMode::Cbc, key, iv, tampered);  // padding almost surely breaks
    // CBC has no integrity check, so a garbled last block may still end in valid padding: a final
    // 01 would give 79 bytes instead of a refusal. Either outcome passes, as long as the plaintext
    // does not come back.
    EXPECT_TRUE(!bad || *bad != plain);
    // 20 bytes are not whole blocks; below, a 15-byte key and an 8-byte IV have lengths AES-CBC
    // cannot use.
    EXPECT_FALSE(aesDecrypt(AesMode::Cbc, key, iv, out->substr(0, 20)));
    EXPECT_FALSE(aesEncrypt(AesMode::Cbc, key.substr(0, 15), iv, plain));
    EXPECT_FALSE(aesEncrypt(AesMode::Cbc, key, iv.substr(0, 8), plain));
}

TEST(Crypto, AesEcbAndGcmRoundTrip) {
    const std::string key32(32, 'k'), key24(24, 'k'), iv12(12, 'i');
    const auto ecb = aesEncrypt(AesMode::Ecb, key24, "", "hello");
    ASSERT_TRUE(ecb);
    EXPECT_EQ(ecb->size(), 16u);
    EXPECT_EQ(aesDecrypt(AesMode::Ecb, key24, "", *ecb), "hello");

    const auto gcm = aesEncrypt(AesMode::Gcm, key32, iv12, "secret message");
    ASSERT_TRUE(gcm);
    EXPECT_EQ(gcm->size(), 14u + 16u);  // no padding, tag appended
    EXPECT_EQ(aesDecrypt(AesMode::Gcm, key32, iv12, *gcm), "secret message");
    std::string tampered = *gcm;
    tampered[0] ^= 1;
    // Unlike CBC, GCM authenticates: one flipped bit, another IV or an input shorter than the
    // 16-byte tag must give no plaintext at all.
    EXPECT_FALSE(aesDecrypt(AesMode::Gcm, key32, iv12, tampered));
    EXPECT_FALSE(aesDecrypt(AesMode::Gcm, key32, std::string(12, 'j'), *gcm));
    EXPECT_FALSE(aesDecrypt(AesMode::Gcm, key32, iv12, gcm->substr(0, 10)));
    const auto empty = aesEncrypt(AesMode::Gcm, key32, iv12, "");
    ASSERT_TRUE(empty);
    // The optional holds an empty string here, which is not the same as the empty optional of a
    // refusal.
    EXPECT_EQ(aesDecrypt(AesMode::Gcm, key32, iv12, *empty), "");
}

TEST(Crypto, AesGcmKnownVector) {
    // The 96-bit IV case with an all-zero key and one zero block.
    const auto out = aesEncrypt(AesMode::Gcm, std::string(16, '\0'), std::string(12, '\0'), std::string(16, '\0'));
    ASSERT_TRUE(out);
    // 16 bytes of ciphertext, then 16 of tag. A round trip would not notice if both directions
    // joined them the other way round.
    EXPECT_EQ(toHex(*out), "0388dace60b6a392f328c2b971b2fe78ab6e47d42cec13bdf53a67b21257bddf");
}

TEST(Crypto, RandomBytes) {
    const auto a = randomBytes(32), b = randomBytes(32);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(randomBytes(0).empty());
}

TEST(Crypto, X25519Rfc7748) {
    const auto alicePrivate = unhex("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a");
    const auto alicePublic = unhex("8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a");
    const auto bobPrivate = unhex("5dab087e624a8a4b79e17f8b83800ee66f3bb1292618b6fd1c2f8b27ff88e0eb");
    const auto bobPublic = unhex("de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f");
    const auto fromAlice = x25519Shared(alicePrivate, bobPublic);
    ASSERT_TRUE(fromAlice);
    EXPECT_EQ(toHex(*fromAlice), "4a5d9d5ba4ce2de1728e3bf480350f25e07e21c947d19e3376f09b3c1e161742");
    EXPECT_EQ(x25519Shared(bobPrivate, alicePublic), fromAlice);
    const auto basePoint = unhex("0900000000000000000000000000000000000000000000000000000000000000");
    // Multiplying the base point by a private key gives the matching public key.
    EXPECT_EQ(x25519Shared(alicePrivate, basePoint), alicePublic);
    EXPECT_EQ(x25519Shared(bobPrivate, basePoint), bobPublic);

    const auto scalar = unhex("a546e36bf0527c9d3b16154b82465edd62144c0ac1fc5a18506a2244ba449ac4");
    const auto point = unhex("e6db6867583030db3594c1a424b15f7c726624ec26b3353b10a903a6d0ab1c4c");
    // This holds only if the scalar is clamped first: its first byte, a5, has low bits that must
    // be cleared, and its last, c4, a top bit that must be cleared too.
    EXPECT_EQ(toHex(x25519Shared(scalar, point).value_or("")),
              "c3da55379de9c6908e94ea4df28d084f32eccf03491c71f754b4075577a28552");

    EXPECT_FALSE(x25519Shared(alicePrivate, bobPublic.substr(1)));
    EXPECT_FALSE(x25519Shared(alicePrivate, std::string(32, '\0')));  // a low-order point gives all zero

    const auto mine = x25519Generate(), theirs = x25519Generate();
    ASSERT_EQ(mine.privateKey.size(), 32u);
    ASSERT_EQ(mine.publicKey.size(), 32u);
    // Fresh keys have no known answer to compare with, so the check is that both sides agree.
    EXPECT_EQ(x25519Shared(mine.privateKey, theirs.publicKey), x25519Shared(theirs.privateKey, mine.publicKey));
}

}  // namespace ost::test
