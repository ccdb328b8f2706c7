#pragma once
// The route of the application (the game servers with their states, the SDK's switches, the accepted client
// versions, the transaction-centre URL) and the state queries of its servers.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/callback.hpp"
#include "base/lifetime.hpp"
#include "sdks/sdkRecords.hpp"

namespace ost::sdks {

class NetModule;
class SdkState;

/// How long a server in maintenance waits before its state is asked again.
inline constexpr double kMaintenancePollMs = 5000;

/// Orders the servers in place: unknown states dropped when `hideUnknown`, highest priority first, and one of the
/// servers marked `random` (picked by `pick`, given their count) moved to the front.
void orderServers(std::vector<ServerInfo>& servers, bool hideUnknown, const std::function<std::uint32_t()>& pick);

class RouteAction {
public:
    RouteAction(NetModule& net, SdkState& state);
    RouteAction(const RouteAction&) = delete;
    RouteAction& operator=(const RouteAction&) = delete;

    /// Without `appId`: fetches, orders and stores the route, sets the recommended server as the current one, makes
    /// sure the own account list is present, then calls `done`. With `appId`: the route of that application from
    /// `url` (or the frontend URL), ordered and handed to `done` without being stored.
    void getServerList(Callback<const RouteInfo&> done, std::optional<std::int64_t> appId = std::nullopt,
                       std::string url = {});
    /// Mode 0: the state of the current server, asked again every `kMaintenancePollMs` while it is in maintenance
    /// (`done` is not called). Mode 1: the states of all servers, written into the route, then `done`.
    void getServersStatus(int mode = 0, Callback<> done = {});
    /// The polling step: the current server's state query.
    void TimerListener();

private:
    void storeRoute(RouteInfo route, Callback<const RouteInfo&> done);
    void fetchAccountList(Callback<const RouteInfo&> done);
    void currentServerStatus();
    void allServersStatus(Callback<> done);
    void statusFailed(bool refused, const std::string& info, std::function<void()> again);

    NetModule& net_;
    SdkState& state_;
    Lifetime life_;
};

}  // namespace ost::sdks
