// The route of an application: its game servers with their states, the switches that steer the SDK, the accepted
// client versions and the default addresses, which all name this server. Also the servers' state query.

#include "standin/game.hpp"
#include "standin/userCentre.hpp"

namespace ost::standin::actions {
namespace {

using namespace userCentre;

// Digits by position: 4 the agreement check before the own-account login, 5 the user system open, 6 purchases
// without a completed real-name check, 7 no adult check.
constexpr const char* kSwitches = "0001100";
// The client versions that need no update.
constexpr const char* kAcceptedVersions = "[10086]";

json::object serverEntry(const Call& call, const Server& server) {
    // Empty addresses take the route's defaults; the push port is the game server's.
    return {{"id", server.id},
            {"name", game::serverName(call, server)},
            {"state", server.state},
            {"priority", server.priority},
            {"random", server.random},
            {"mergeIds", "[]"},
            {"http", ""},
            {"NoticeUrl", ""},
            {"socket", json::object{{"server", "127.0.0.1"}, {"port", call.pushPort}}}};
}

// 1011
json::object routeOf(Call& call) {
    json::array servers;
    for (const auto& server : call.store.servers()) servers.push_back(serverEntry(call, server));
    json::object root{{"servers", std::move(servers)},
                      {"version", kAcceptedVersions},
                      {"switch", kSwitches},
                      {"qq", "[]"},
                      {"serhttp", call.baseUrl + "/"},
                      {"sernoticeurl", call.baseUrl + "/notice"},
                      {"sersocketip", "127.0.0.1"},
                      {"sersocketport", call.pushPort},
                      {"transactionUrl", call.baseUrl + "/trans"}};
    return accepted({{"Root", std::move(root)}});
}

// 1113: the state of one server (`ServerId`), or of all.
json::object serverStates(Call& call) {
    const bool one = call.data.contains("ServerId");
    const std::int64_t wanted = call.number("ServerId");
    json::array states;
    for (const auto& server : call.store.servers()) {
        if (!one || server.id == wanted) states.push_back(json::object{{"id", server.id}, {"state", server.state}});
    }
    return accepted({{"StateInfo", std::move(states)}});
}

}  // namespace

void route(Registry& registry) {
    registry.action(kService, "1011", routeOf);
    registry.action(kService, "1113", serverStates);
}

}  // namespace ost::standin::actions
