/*
 * Does the desktop's key exchange, packing, sealing and device id, with the crypto helpers for the
 * work and the documents folder for what must last. Key exchange is a two-step affair: pubKey
 * leaves a private key in memory that shareKey then uses. Both cipher methods get their key from
 * installKey, which loads or creates it once and caches it. Failures come back as "" rather than
 * as exceptions raised here.
 */
#include "platform/native/desktop_bridge.hpp"

#include <algorithm>
#include <array>

#include "base/codings.hpp"
#include "platform/crypto/crypto.hpp"

namespace ost::platform {

namespace {

constexpr std::string_view kOffered[] = {
    "init",     "getAppId",     "getRetailId",    "isiphoneX",   "hideBar",    "pubKey",
    "shareKey", "gzipCompress", "gzipDecompress", "aesSecurity", "aesDecrypt", "getDeviceId",
    "getUUID",  "setDeviceId",  "getDeviceToken", "online",
};

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kDeviceIdBytes = 16;
constexpr unsigned kOwnerOnly = 0600;

}  // namespace

DesktopBridge::DesktopBridge(const Folders& folders, Options options)
    : folders_(folders), options_(std::move(options)) {}

// The match is exact and case-sensitive: "isiphoneX" is offered, "isiPhoneX" is not.
bool DesktopBridge::has(std::string_view operation) const {
    return std::find(std::begin(kOffered), std::end(kOffered), operation) != std::end(kOffered);
}

std::string DesktopBridge::pubKey() {
    auto pair = crypto::x25519Generate();
    // Each call replaces the private key, so shareKey fits only the public key handed out last.
    privateKey_ = std::move(pair.privateKey);
    return crypto::base64Encode(pair.publicKey);
}

std::string DesktopBridge::shareKey(std::string_view serverPublicKey) {
    if (privateKey_.empty()) return {};
    const auto peer = crypto::base64Decode(serverPublicKey);
    if (!peer) return {};
    const auto secret = crypto::x25519Shared(privateKey_, *peer);
    return secret ? crypto::digestHex(crypto::Digest::Sha256, *secret) : std::string();
}

std::string DesktopBridge::gzipCompress(std::string_view text) {
    return crypto::base64Encode(crypto::gzipCompress(text));
}

std::string DesktopBridge::gzipDecompress(std::string_view text) {
    const auto packed = crypto::base64Decode(text);
    if (!packed) return {};
    return crypto::gzipDecompress(*packed).value_or(std::string());
}

// The pointer leads into key_, which is never reset once filled, so it stays valid as long as the
// bridge.
const std::string* DesktopBridge::installKey() {
    if (key_) return &*key_;
    if (folders_.exists(options_.keyFile, BaseDir::Documents)) {
        auto stored = folders_.read(options_.keyFile, BaseDir::Documents);
        // A key that cannot be read now may be readable later: never replace it, or what it sealed would be lost.
        if (!stored) return nullptr;
        if (stored->size() == kKeySize) return &key_.emplace(std::move(*stored));
        // A key of the wrong size never sealed anything: replace it below.
    }
    auto fresh = crypto::randomBytes(kKeySize);
    // The key is cached only after it is stored; otherwise text sealed now could not be opened in
    // the next run.
    if (!folders_.write(options_.keyFile, fresh, BaseDir::Documents, kOwnerOnly)) return nullptr;
    return &key_.emplace(std::move(fresh));
}

std::string DesktopBridge::aesSecurity(std::string_view plain) {
    const std::string* key = installKey();
    if (!key) return {};
    // GCM must never meet the same nonce twice under one key, so each text gets a fresh one,
    // stored in front of its ciphertext for aesDecrypt.
    const std::string nonce = crypto::randomBytes(kNonceSize);
    const auto sealed = crypto::aesEncrypt(crypto::AesMode::Gcm, *key, nonce, plain);
    return sealed ? crypto::base64Encode(nonce + *sealed) : std::string();
}

std::string DesktopBridge::aesDecrypt(std::string_view cipher) {
    const std::string* key = installKey();
    const auto raw = crypto::base64Decode(cipher);
    // An empty plain text still seals to 12 + 16 = 28 bytes, so anything shorter cannot come from
    // aesSecurity.
    if (!key || !raw || raw->size() < kNonceSize + kTagSize) return {};
    const std::string_view bytes(*raw);
    const auto plain =
        crypto::aesDecrypt(crypto::AesMode::Gcm, *key, bytes.substr(0, kNonceSize), bytes.substr(kNonceSize));
    return plain.value_or(std::string());
}

std::string DesktopBridge::getDeviceId() {
    if (deviceId_) return *deviceId_;
    // An empty file counts as no id, because "" already means unknown.
    if (auto stored = folders_.read(options_.deviceIdFile, BaseDir::Documents); stored && !stored->empty())
        return *(deviceId_ = std::move(*stored));
    const std::string fresh = crypto::toHex(crypto::randomBytes(kDeviceIdBytes));
    // An id that cannot be stored would change on every start; "" tells the caller that it is unknown.
    if (!folders_.write(options_.deviceIdFile, fresh, BaseDir::Documents)) return {};
    return *(deviceId_ = fresh);
}

void DesktopBridge::setDeviceId(std::string_view id) {
    if (id.empty()) return;
    // The cached id changes only when the file did, so this run and the next agree.
    if (folders_.write(options_.deviceIdFile, id, BaseDir::Documents)) deviceId_ = std::string(id);
}

}  // namespace ost::platform
