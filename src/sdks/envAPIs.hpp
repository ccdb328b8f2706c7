#pragma once
// The SDK environment that the launcher sets up before the facade exists: the application id (the region that the
// latency test chose), the user-centre and log gateways, an override of the game servers' address, and thin
// wrappers of native services. The launcher sets it up again at several steps of one start; only one of them
// passes `notActivate` false, so that the install activation runs once per start.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/callback.hpp"
#include "platform/native/native_bridge.hpp"

namespace ost::sdks {

class SdkConfig;
class SdkState;
class SdkArchive;
class AdMonitor;
struct AdCustomEvent;

/// Every field optional.
struct EnvInit {
    std::optional<std::int64_t> appId;
    std::optional<std::string> language;
    std::optional<std::string> frontendUrl;
    std::optional<std::string> logUrl;
    std::optional<std::string> serverHttp;
    bool notActivate = false;
};

class EnvAPIs {
public:
    EnvAPIs(SdkConfig& config, SdkState& state, SdkArchive& archive, AdMonitor& ads, platform::NativeBridge& bridge)
        : config_(config), state_(state), archive_(archive), ads_(ads), bridge_(bridge) {}

    /// Applies the given fields in order (application id, language, gateways, server address), then the install
    /// activation unless `notActivate`.
    void init(const EnvInit& record);

    void setAppId(std::int64_t appId);
    std::int64_t getAppId() const;
    std::int64_t getRetailId() const;
    /// Hands the URL to the tracking side and makes it the frontend URL.
    void setFrontendUrl(const std::string& url);
    void setLogFrontendUrl(const std::string& url);
    void setServerHttp(const std::string& url);

    /// The native key exchange and packing; "" when the native side does not offer them.
    std::string getECDHPubKey();
    std::string getECDHShareKey(const std::string& peerPublicKey);
    std::string gzipDecompress(const std::string& data);
    std::string gzipCompress(const std::string& data);
    void checkStroage(std::int64_t size, Callback<const platform::NativeStorageResult&> done);
    /// True only on a notched phone.
    bool isiPhoneX();

    /// The stored language when there is one (applied), else the configured one, which is then stored.
    std::string getLanguage();
    /// Stores the code and applies it (the SDK language and its texts).
    void setLanguage(const std::string& code);

    void eventTrack(const std::string& event);
    void ADcustom(const AdCustomEvent& event);
    /// The archive's clean before a region change.
    void clean();

private:
    SdkConfig& config_;
    SdkState& state_;
    SdkArchive& archive_;
    AdMonitor& ads_;
    platform::NativeBridge& bridge_;
};

}  // namespace ost::sdks
