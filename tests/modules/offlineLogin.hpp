#pragma once
// Login hooks for the modules' clients that never log in through the SDK.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/login/loginHooks.hpp"

namespace ost::modules::test {

/// Fills the SDK's side of `login`: user 1 with the token "token" on this device, app 1020 of retail 1, no route,
/// no server and no history of servers.
inline void fillOfflineLogin(session::LoginHooks& login, std::string deviceId) {
    login.getUid = [] { return std::string("1"); };
    login.getToken = [] { return std::string("token"); };
    login.getDeviceId = [deviceId = std::move(deviceId)] { return deviceId; };
    login.getRoute = [] { return std::optional<sdks::RouteInfo>(); };
    login.getServerInfo = [](std::optional<std::string>) { return std::optional<sdks::ServerInfo>(); };
    login.getServerState = [](std::optional<std::string>) { return 0; };
    login.getAccountInfo = [] { return std::optional<sdks::AccountInfo>(); };
    login.getRetailId = [] { return std::int64_t(1); };
    login.getAppId = [] { return std::int64_t(1020); };
    login.serverHistory = [] { return std::vector<session::ServerHistoryEntry>{}; };
}

}  // namespace ost::modules::test
