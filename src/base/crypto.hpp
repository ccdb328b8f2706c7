#pragma once
// Digests, keyed digests, ciphers and codings over byte strings (std::string holds bytes).
// Every function is pure; failures give std::nullopt or an empty result as documented, never an exception.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ost::crypto {

enum class Digest { Md5, Sha1, Sha256, Sha384, Sha512 };

/// Raw digest bytes.
std::string digest(Digest kind, std::string_view data);
/// Lower-case hex of the digest.
std::string digestHex(Digest kind, std::string_view data);
/// Raw HMAC bytes.
std::string hmac(Digest kind, std::string_view key, std::string_view data);
std::string hmacHex(Digest kind, std::string_view key, std::string_view data);

/// The publisher's salted password digest: with h the hex MD5 of `text`, the hex MD5 of the first 16 characters of
/// h, then `salt`, then the last 16 characters of h. Account requests carry it in place of a password.
std::string md5WithSalt(std::string_view text, std::string_view salt);

std::string toHex(std::string_view bytes);
std::optional<std::string> fromHex(std::string_view hex);

/// Standard Base64 with padding.
std::string base64Encode(std::string_view bytes);
/// Accepts standard text with or without padding and ignores white space; nullopt on any other character.
std::optional<std::string> base64Decode(std::string_view text);

/// Percent-coding of everything but unreserved characters (A-Z a-z 0-9 - _ . ~).
std::string urlEncode(std::string_view text);
/// Decodes %XX and '+' as space; a malformed escape is kept as it stands.
std::string urlDecode(std::string_view text);

/// gzip (RFC 1952) packing and unpacking. Unpacking caps the output at `limit` bytes and gives nullopt on bad data.
std::string gzipCompress(std::string_view data);
std::optional<std::string> gzipDecompress(std::string_view data, std::size_t limit = 64u << 20);
/// As `gzipDecompress`, telling an output beyond `limit` (`tooLarge`) from damaged data.
struct GzipUnpacked {
    std::optional<std::string> text;
    bool tooLarge = false;
};
GzipUnpacked gzipUnpack(std::string_view data, std::size_t limit);

enum class AesMode { Cbc, Ecb, Gcm };
/// AES with a 16, 24 or 32 byte key; CBC and ECB use PKCS#7 padding. GCM appends its 16 byte tag to the output.
std::optional<std::string> aesEncrypt(AesMode mode, std::string_view key, std::string_view iv, std::string_view plain);
std::optional<std::string> aesDecrypt(AesMode mode, std::string_view key, std::string_view iv, std::string_view data);

/// Cryptographically strong random bytes.
std::string randomBytes(std::size_t count);

/// X25519 key exchange.
struct KeyPair {
    std::string privateKey;  ///< 32 raw bytes
    std::string publicKey;   ///< 32 raw bytes
};
KeyPair x25519Generate();
/// The 32 byte shared secret; nullopt when `peerPublic` is not 32 bytes or the result is all zero.
std::optional<std::string> x25519Shared(std::string_view privateKey, std::string_view peerPublic);

}  // namespace ost::crypto
