#include "platform/native/native_bridge.hpp"

namespace ost::platform {

namespace {

constexpr std::string_view kOperations[] = {
    "init",         "getAppId",     "getRetailId", "getChannelId",   "getAppKey",      "isiPhoneX",   "isiphoneX",
    "hideBar",      "pubKey",       "shareKey",    "gzipCompress",   "gzipDecompress", "aesSecurity", "aesDecrypt",
    "getDeviceId",  "getUUID",      "setDeviceId", "getDeviceToken", "eventTrack",     "FBEvent",     "ADsetUrl",
    "ADactivate",   "ADcustom",     "FBLogin",     "googleLogin",    "twitterLogin",   "vklogin",     "login",
    "FBLogout",     "googleLogout", "vklogout",    "FBShare",        "twitterHome",    "cafe",        "online",
    "conversation", "gdprpermiss",  "upadscheck",  "upadsshow",      "checkStorage",   "startRecord", "stopRecord",
    "purchase",
};

}  // namespace

std::span<const std::string_view> NativeBridge::operationNames() { return kOperations; }

void NativeBridge::pump() {
    auto due = std::move(queue_);
    queue_.clear();
    for (auto& answer : due) answer();
}

}  // namespace ost::platform
