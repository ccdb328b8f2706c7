// The region's distribution service of the game: the probe of the region test, the server list, the next-server
// query, the version information and the network log. These requests carry no session.

#include "standin/game.hpp"

namespace ost::standin::actions {
namespace {

using game::done;

// The client versions that need no update, and those that must update first.
constexpr const char* kAcceptedVersions = "[10086]";

json::object serverEntry(const Call& call, const Server& server) {
    json::object entry{{"id", server.id},
                       {"name", game::serverName(call, server)},
                       {"state", server.state},
                       {"socket", json::object{{"server", "127.0.0.1"}, {"port", call.pushPort}}}};
    return entry;
}

// 9002: the region is open and recommends itself.
json::object probe(Call& call) {
    return done({{"IsOpen", 1}, {"IsWarnPrivacy", 0}, {"RecommendRegionAppId", call.appId}});
}

// 9004: every server, the one a login goes to first. The region last played in is named only for an account that
// has played here, since the hub greets a newcomer by its absence.
json::object serverList(Call& call) {
    json::array servers;
    bool played = false;
    for (const auto& server : call.store.servers()) {
        servers.push_back(serverEntry(call, server));
        played = played || call.store.roleOf(call.number("UId"), server.id).has_value();
    }
    json::object list{{"Root", json::object{{"servers", std::move(servers)}}}};
    if (played) list["LastAppId"] = call.appId;
    return done(std::move(list));
}

// 9005: the entry of the server named by NextServerId.
json::object nextServer(Call& call) {
    const std::int64_t wanted = call.number("NextServerId");
    for (const auto& server : call.store.servers()) {
        if (server.id == wanted) return done({{"Server", serverEntry(call, server)}});
    }
    return game::refused(call, "服务器不存在", "This server does not exist.");
}

// 9006
json::object versionInfo(Call& call) {
    return done({{"ForceUpdateInfo", json::object{{"Version", kAcceptedVersions},
                                                  {"UpdateUrl", call.baseUrl + "/"},
                                                  {"UpContent", json::object{}}}},
                 {"VersionAward", json::array{}}});
}

// 9100: reports of slow and failed requests go to the journal.
json::object networkLog(Call& call) {
    call.store.record("netLog", call.now, call.data);
    return done();
}

}  // namespace

void gameRoute(Registry& registry) {
    registry.action(game::kRouteService, "9002", probe);
    registry.action(game::kRouteService, "9004", serverList);
    registry.action(game::kRouteService, "9005", nextServer);
    registry.action(game::kRouteService, "9006", versionInfo);
    registry.action(game::kRouteService, "9100", networkLog);
}

}  // namespace ost::standin::actions
