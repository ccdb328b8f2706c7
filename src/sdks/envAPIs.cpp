#include "sdks/envAPIs.hpp"

#include "sdks/configs/sdkConfig.hpp"
#include "sdks/configs/sdkState.hpp"
#include "sdks/customer/admonitor.hpp"
#include "sdks/file/sdkArchive.hpp"

namespace ost::sdks {

void EnvAPIs::init(const EnvInit& record) {
    if (record.appId) setAppId(*record.appId);
    if (record.language) setLanguage(*record.language);
    if (record.frontendUrl) setFrontendUrl(*record.frontendUrl);
    if (record.logUrl) setLogFrontendUrl(*record.logUrl);
    if (record.serverHttp) setServerHttp(*record.serverHttp);
    if (!record.notActivate) ads_.ADactivate();
}

void EnvAPIs::setAppId(std::int64_t appId) { config_.setAppId(appId); }
std::int64_t EnvAPIs::getAppId() const { return config_.getAppId(); }
std::int64_t EnvAPIs::getRetailId() const { return config_.getRetailId(); }

void EnvAPIs::setFrontendUrl(const std::string& url) {
    ads_.setADUrl(url);
    config_.setFrontendUrl(url);
}

void EnvAPIs::setLogFrontendUrl(const std::string& url) { config_.setLogFrontendUrl(url); }
void EnvAPIs::setServerHttp(const std::string& url) { state_.setServerHttp(url); }

std::string EnvAPIs::getECDHPubKey() { return bridge_.has("pubKey") ? bridge_.pubKey() : std::string(); }

std::string EnvAPIs::getECDHShareKey(const std::string& peerPublicKey) {
    return bridge_.has("shareKey") ? bridge_.shareKey(peerPublicKey) : std::string();
}

std::string EnvAPIs::gzipDecompress(const std::string& data) {
    return bridge_.has("gzipDecompress") ? bridge_.gzipDecompress(data) : std::string();
}

std::string EnvAPIs::gzipCompress(const std::string& data) {
    return bridge_.has("gzipCompress") ? bridge_.gzipCompress(data) : std::string();
}

void EnvAPIs::checkStroage(std::int64_t size, Callback<const platform::NativeStorageResult&> done) {
    if (bridge_.has("checkStorage")) bridge_.checkStorage(size, std::move(done));
}

bool EnvAPIs::isiPhoneX() { return bridge_.has("isiPhoneX") && bridge_.isiPhoneX() == 0; }

std::string EnvAPIs::getLanguage() {
    if (auto stored = archive_.text("language"); stored && !stored->empty()) {
        config_.setLanguage(*stored);
        return *stored;
    }
    const auto code = config_.getLanguage();
    archive_.setText("language", code);
    return code;
}

void EnvAPIs::setLanguage(const std::string& code) {
    archive_.setText("language", code);
    config_.setLanguage(code);
}

void EnvAPIs::eventTrack(const std::string& event) {
    if (bridge_.has("eventTrack")) bridge_.eventTrack(event);
}

void EnvAPIs::ADcustom(const AdCustomEvent& event) { ads_.ADcustom(event); }

void EnvAPIs::clean() { archive_.clean(); }

}  // namespace ost::sdks
