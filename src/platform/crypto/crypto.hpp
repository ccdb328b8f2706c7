#pragma once
// Digests, keyed digests, AES, random bytes and the X25519 key exchange over byte strings (std::string holds bytes),
// done by OpenSSL. Every function is pure but for the random bytes; failures give std::nullopt or an empty result as
// documented, never an exception. Hex, Base64, URL coding and gzip are in base/codings.hpp.

#include <cstddef>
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
