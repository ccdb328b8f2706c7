/*
 * Holds the catalogue of operation names and delivers the queued answers. Subclasses queue answers
 * during a call, and pump runs them later in the order they were queued.
 */
#include "platform/native/native_bridge.hpp"

#include <iterator>

namespace ost::platform {

namespace {

constexpr std::string_view kOperations[] = {
    "init",        "getAppId",     "getRetailId",      "getChannelId", "getAppKey",    "isiPhoneX",
    "isiphoneX",   "hideBar",      "pubKey",           "shareKey",     "gzipCompress", "gzipDecompress",
    "aesSecurity", "aesDecrypt",   "getDeviceId",      "getUUID",      "setDeviceId",  "getDeviceToken",
    "eventTrack",  "FBEvent",      "ADsetUrl",         "ADactivate",   "ADcustom",     "FBLogin",
    "googleLogin", "twitterLogin", "vklogin",          "login",        "FBLogout",     "googleLogout",
    "vklogout",    "FBShare",      "twitterHome",      "cafe",         "online",       "conversation",
    "gdprpermiss", "upadscheck",   "upadsshow",        "checkStorage", "startRecord",  "stopRecord",
    "purchase",    "spLogin",      "spRegister",       "spPay",        "pay",          "query",
    "consume",     "inventory",    "getRemoteIAPList", "queryIap",     "exit",         "auth",
    "anti360",     "register360",  "subData",          "toolbar",      "Community",    "register",
    "verifyOrder",
};

}  // namespace

std::span<const std::string_view> NativeBridge::operationNames() { return kOperations; }

void NativeBridge::pump() {
    // Callbacks may queue further answers, which would invalidate a walk over queue_ itself.
    // Taking the batch out first leaves those for the next pump.
    auto due = std::move(queue_);
    queue_.clear();
    for (std::size_t i = 0; i < due.size(); ++i) {
        try {
            // Say three answers are due, the first queues a new one and the second throws: queue_
            // then holds the third, then the new one. The second is not tried again.
            due[i]();
        } catch (...) {
            // The answers after a failing one still arrive, first thing at the next pump.
            queue_.insert(queue_.begin(), std::make_move_iterator(due.begin() + std::ptrdiff_t(i) + 1),
                          std::make_move_iterator(due.end()));
            throw;
        }
    }
}

}  // namespace ost::platform
