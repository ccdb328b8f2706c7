/*
 * Wraps OpenSSL in functions that take and return raw byte strings: digests, HMAC, AES, random
 * bytes and X25519 key agreement. No state is kept between calls; the contexts and keys made here
 * are freed by their unique_ptrs. Failure shows in the result: an empty string from digest, hmac
 * and randomBytes, nullopt from the AES functions and x25519Shared. Both AES directions go through
 * startCipher and then runCipher; the GCM tag is fetched after the run when encrypting and set
 * before it when decrypting.
 */
#include "platform/crypto/crypto.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "base/codings.hpp"

namespace ost::crypto {

namespace {

const EVP_MD* digestType(Digest kind) {
    switch (kind) {
        case Digest::Md5:
            return EVP_md5();
        case Digest::Sha1:
            return EVP_sha1();
        case Digest::Sha256:
            return EVP_sha256();
        case Digest::Sha384:
            return EVP_sha384();
        case Digest::Sha512:
            return EVP_sha512();
    }
    // Reached only by a value outside the enumerators; it is hashed as SHA-256, so callers never
    // get a null type.
    return EVP_sha256();
}

const unsigned char* bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;
using Pkey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// Any size other than 16 or 24 picks the 256-bit variant, so this relies on startCipher letting
// only 16, 24 and 32 through.
const EVP_CIPHER* cipherType(AesMode mode, std::size_t keySize) {
    switch (mode) {
        case AesMode::Cbc:
            return keySize == 16 ? EVP_aes_128_cbc() : keySize == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
        case AesMode::Ecb:
            return keySize == 16 ? EVP_aes_128_ecb() : keySize == 24 ? EVP_aes_192_ecb() : EVP_aes_256_ecb();
        case AesMode::Gcm:
            return keySize == 16 ? EVP_aes_128_gcm() : keySize == 24 ? EVP_aes_192_gcm() : EVP_aes_256_gcm();
    }
    return nullptr;
}

constexpr int kGcmTagSize = 16;
constexpr std::size_t kAesBlock = 16;

// Sets up a cipher context; the key, IV and data sizes are checked here so that OpenSSL never reads past them.
CipherCtx startCipher(AesMode mode, std::string_view key, std::string_view iv, bool encrypt) {
    CipherCtx ctx(nullptr, EVP_CIPHER_CTX_free);
    if (key.size() != 16 && key.size() != 24 && key.size() != 32) return ctx;
    if (mode == AesMode::Cbc && iv.size() != kAesBlock) return ctx;
    if (mode == AesMode::Gcm && (iv.empty() || iv.size() > INT_MAX)) return ctx;
    ctx.reset(EVP_CIPHER_CTX_new());
    if (!ctx) return ctx;
    const EVP_CIPHER* type = cipherType(mode, key.size());
    // The setup takes two steps because GCM needs the IV's length after the cipher is chosen and
    // before the IV is given. The -1 in the second call keeps the direction set by the first.
    bool ok = EVP_CipherInit_ex(ctx.get(), type, nullptr, nullptr, nullptr, encrypt ? 1 : 0) == 1;
    if (ok && mode == AesMode::Gcm)
        ok = EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(iv.size()), nullptr) == 1;
    const unsigned char* ivBytes = mode == AesMode::Ecb ? nullptr : bytes(iv);
    ok = ok && EVP_CipherInit_ex(ctx.get(), nullptr, nullptr, bytes(key), ivBytes, -1) == 1;
    if (!ok) ctx.reset();
    return ctx;
}

// Runs `in` through the context and finishes it; nullopt when OpenSSL refuses (bad padding, wrong tag).
std::optional<std::string> runCipher(EVP_CIPHER_CTX* ctx, std::string_view in) {
    if (in.size() > static_cast<std::size_t>(INT_MAX) - kAesBlock) return std::nullopt;
    // Padding can add up to one block: in CBC, 5 bytes encrypt to 16 and 16 bytes to 32. The limit
    // above leaves room for that block, so the sizes still fit an int.
    std::string out(in.size() + kAesBlock, '\0');
    int written = 0, last = 0;
    if (EVP_CipherUpdate(ctx, bytes(out), &written, bytes(in), static_cast<int>(in.size())) != 1) return std::nullopt;
    // On failure the bytes already in `out` are dropped, so GCM text whose tag does not match
    // never reaches the caller.
    if (EVP_CipherFinal_ex(ctx, bytes(out) + written, &last) != 1) return std::nullopt;
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace

std::string digest(Digest kind, std::string_view data) {
    // The buffer fits the largest digest and is then cut to the real size, 20 bytes for SHA-1 for
    // instance.
    std::string out(EVP_MAX_MD_SIZE, '\0');
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), bytes(out), &size, digestType(kind), nullptr) != 1) return {};
    out.resize(size);
    return out;
}

std::string digestHex(Digest kind, std::string_view data) { return toHex(digest(kind, data)); }

std::string md5WithSalt(std::string_view text, std::string_view salt) {
    // The hash is taken over hex text, not raw bytes: the salt goes between the two 16-character
    // halves of the first MD5. A 4-character salt makes 36 characters for the second pass.
    const std::string h = digestHex(Digest::Md5, text);
    std::string salted = h.substr(0, 16);
    salted.append(salt);
    salted.append(h, 16, 16);
    return digestHex(Digest::Md5, salted);
}

std::string hmac(Digest kind, std::string_view key, std::string_view data) {
    // OpenSSL takes the key length as an int, so a longer key is refused before the cast.
    if (key.size() > INT_MAX) return {};
    std::string out(EVP_MAX_MD_SIZE, '\0');
    unsigned int size = 0;
    static constexpr unsigned char kNoKey = 0;  // OpenSSL wants a pointer even for an empty key
    const void* keyBytes = key.empty() ? static_cast<const void*>(&kNoKey) : key.data();
    if (!HMAC(digestType(kind), keyBytes, static_cast<int>(key.size()), bytes(data), data.size(), bytes(out), &size))
        return {};
    out.resize(size);
    return out;
}

std::string hmacHex(Digest kind, std::string_view key, std::string_view data) { return toHex(hmac(kind, key, data)); }

std::optional<std::string> aesEncrypt(AesMode mode, std::string_view key, std::string_view iv, std::string_view plain) {
    auto ctx = startCipher(mode, key, iv, true);
    if (!ctx) return std::nullopt;
    auto out = runCipher(ctx.get(), plain);
    if (!out || mode != AesMode::Gcm) return out;
    char tag[kGcmTagSize];
    // The tag exists only once runCipher has finished the message. It goes behind the ciphertext,
    // so 5 bytes of plain text give 21.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kGcmTagSize, tag) != 1) return std::nullopt;
    out->append(tag, kGcmTagSize);
    return out;
}

std::optional<std::string> aesDecrypt(AesMode mode, std::string_view key, std::string_view iv, std::string_view data) {
    auto ctx = startCipher(mode, key, iv, false);
    if (!ctx) return std::nullopt;
    if (mode != AesMode::Gcm) {
        // Padded CBC and ECB output is at least one whole block, so other lengths cannot come from
        // aesEncrypt.
        if (data.empty() || data.size() % kAesBlock != 0) return std::nullopt;
        return runCipher(ctx.get(), data);
    }
    if (data.size() < kGcmTagSize) return std::nullopt;
    // The last 16 bytes are the tag: 21 bytes of data split into 5 of ciphertext and 16 of tag. It
    // must be set before runCipher, whose final step compares it.
    std::string tag(data.substr(data.size() - kGcmTagSize));
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kGcmTagSize, tag.data()) != 1) return std::nullopt;
    return runCipher(ctx.get(), data.substr(0, data.size() - kGcmTagSize));  // the final step checks the tag
}

std::string randomBytes(std::size_t count) {
    std::string out(count, '\0');
    // An empty result for a count above zero means failure, so callers need to check it before
    // using the bytes.
    if (count > INT_MAX || RAND_bytes(bytes(out), static_cast<int>(count)) != 1) return {};
    return out;
}

namespace {

constexpr std::size_t kX25519Size = 32;

std::string rawKey(EVP_PKEY* key, bool isPrivate) {
    std::string out(kX25519Size, '\0');
    std::size_t size = out.size();
    const int rc = isPrivate ? EVP_PKEY_get_raw_private_key(key, bytes(out), &size)
                             : EVP_PKEY_get_raw_public_key(key, bytes(out), &size);
    if (rc != 1 || size != kX25519Size) return {};
    return out;
}

}  // namespace

KeyPair x25519Generate() {
    PkeyCtx ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_X25519, nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* raw = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &raw) != 1) return {};
    // Takes ownership of the key that keygen allocated, so it is freed after both halves are
    // copied out.
    Pkey key(raw, EVP_PKEY_free);
    return {rawKey(key.get(), true), rawKey(key.get(), false)};
}

// Both sides get the same 32 bytes, each from its own private key and the other's public one. The
// result is the raw shared value, with no hash applied.
std::optional<std::string> x25519Shared(std::string_view privateKey, std::string_view peerPublic) {
    if (privateKey.size() != kX25519Size || peerPublic.size() != kX25519Size) return std::nullopt;
    Pkey own(EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, bytes(privateKey), kX25519Size), EVP_PKEY_free);
    Pkey peer(EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, bytes(peerPublic), kX25519Size), EVP_PKEY_free);
    if (!own || !peer) return std::nullopt;
    PkeyCtx ctx(EVP_PKEY_CTX_new(own.get(), nullptr), EVP_PKEY_CTX_free);
    if (!ctx || EVP_PKEY_derive_init(ctx.get()) != 1 || EVP_PKEY_derive_set_peer(ctx.get(), peer.get()) != 1)
        return std::nullopt;
    std::string out(kX25519Size, '\0');
    std::size_t size = out.size();
    if (EVP_PKEY_derive(ctx.get(), bytes(out), &size) != 1 || size != kX25519Size) return std::nullopt;
    // OpenSSL refuses an all-zero result itself; the check stays so the rule does not hang on that.
    if (std::all_of(out.begin(), out.end(), [](char c) { return c == 0; })) return std::nullopt;
    return out;
}

}  // namespace ost::crypto
