#pragma once
// The native side of the desktop build.
//
// It offers the build's ids, X25519 key exchange (public keys are the Base64 of their 32 bytes; the session key is the
// lower-case hex SHA-256 of the shared secret), gzip packing as Base64 text, an authenticated at-rest cipher under a
// random key of this installation, and a device id that lasts across runs. The key and the id live in the documents
// folder; the key file is readable by its owner only. Store, channel, social and advert operations are not offered.

#include <optional>

#include "platform/files/folders.hpp"
#include "platform/native/native_bridge.hpp"

namespace ost::platform {

class DesktopBridge : public NativeBridge {
public:
    struct Options {
        std::int64_t appId = 1020;
        std::int64_t retailId = 9;
        /// Files in the documents folder.
        std::string keyFile = "native/install.key";
        std::string deviceIdFile = "native/device.id";
    };
    explicit DesktopBridge(const Folders& folders) : DesktopBridge(folders, Options{}) {}
    DesktopBridge(const Folders& folders, Options options);

    bool has(std::string_view operation) const override;

    std::int64_t getAppId() override { return options_.appId; }
    std::int64_t getRetailId() override { return options_.retailId; }
    int isiphoneX() override { return 1; }
    std::string getUUID() override { return {}; }
    std::string getDeviceToken(Callback<const std::string&>) override { return {}; }
    std::string online(std::string_view) override { return "haha"; }

    std::string pubKey() override;
    std::string shareKey(std::string_view serverPublicKey) override;
    std::string gzipCompress(std::string_view text) override;
    std::string gzipDecompress(std::string_view text) override;
    std::string aesSecurity(std::string_view plain) override;
    std::string aesDecrypt(std::string_view cipher) override;

    std::string getDeviceId() override;
    void setDeviceId(std::string_view id) override;

private:
    /// The installation's key, made and stored on first use; null when it can be neither read nor stored.
    const std::string* installKey();

    const Folders& folders_;
    Options options_;
    std::string privateKey_;
    std::optional<std::string> key_;
    std::optional<std::string> deviceId_;
};

}  // namespace ost::platform
