// The route: ordering and lookup of its servers, its switches and defaults, and the route and state requests.

#include <gtest/gtest.h>

#include "sdkFixture.hpp"

namespace ost::sdks::test {
namespace {

// Fills just the fields that ordering and lookup work on. `mergeIds` is JSON array text such as
// "[7,8]", and the default state of 1 keeps a server in the list when hiding is on.
ServerInfo server(std::string id, double priority, std::int64_t state = 1, std::int64_t random = 0,
                  std::string mergeIds = {}) {
    ServerInfo s;
    s.id = std::move(id);
    s.priority = priority;
    s.state = state;
    s.random = random;
    s.mergeIds = std::move(mergeIds);
    return s;
}

// Reduces a list to its ids in order, so that one comparison checks both which servers remain and
// where they stand.
std::vector<std::string> ids(const std::vector<ServerInfo>& servers) {
    std::vector<std::string> out;
    for (const auto& s : servers) out.push_back(s.id);
    return out;
}

TEST(SdkRoute, ServersAreOrderedByPriorityWithARandomOneFirst) {
    // Priorities arrive as numbers or numeric texts.
    auto route = readRoute(*parseJson(R"({"Root":{"servers":[{"id":1,"priority":5,"state":1},
        {"id":2,"priority":"10","state":1},{"id":3,"priority":1,"state":1},{"id":4,"priority":20,"state":0}]}})"));
    // orderServers changes the vector it is given, so each ordering works on a copy and the route
    // keeps its own order for the next one.
    auto servers = route.Root.servers;
    // With hiding on, server 4 drops out although its priority of 20 is the highest. The others
    // follow by falling priority, 10, 5 and 1, with the text "10" compared as a number.
    orderServers(servers, true, {});
    EXPECT_EQ(ids(servers), (std::vector<std::string>{"2", "1", "3"}));  // state 0 is hidden

    auto shown = route.Root.servers;
    // With hiding off, the server of state 0 stays in the list and leads with its priority of 20.
    orderServers(shown, false, {});
    EXPECT_EQ(ids(shown).front(), "4");

    // "c" and "d" are the random candidates. By falling priority they stand as d (2), c (1), so a
    // draw of 1 picks "c". The candidate that was not drawn goes back among the others by its
    // priority, which puts "d" behind "a".
    std::vector<ServerInfo> withRandom{server("a", 5), server("b", 10), server("c", 1, 1, 1), server("d", 2, 1, 1)};
    orderServers(withRandom, true, [] { return 1u; });  // the second random one in priority order: "c"
    EXPECT_EQ(ids(withRandom), (std::vector<std::string>{"c", "b", "a", "d"}));
    // Orders the previous result again: "c" stood first, yet a draw of 0 takes "d" and "c" falls
    // to the end with priority 1. The outcome depends on the draw and the priorities, not on the
    // order the list came in.
    orderServers(withRandom, true, [] { return 0u; });
    EXPECT_EQ(ids(withRandom), (std::vector<std::string>{"d", "b", "a", "c"}));
}

TEST(SdkRoute, LookupByIdThenByMergedIdsThenTheLastServer) {
    SdkState state;
    // Without a route there is no last server to fall back on, so the lookup gives null.
    EXPECT_EQ(state.getServerInfoById("1"), nullptr);
    RouteInfo route;
    // The merged ids come once as numbers and once as texts, and both forms must match the text
    // that is looked up. Both lists hold 8, which makes the choice between two matches visible.
    route.Root.servers = {server("1", 3, 1, 0, "[7,8]"), server("2", 2, 1, 0, "[\"8\"]"), server("3", 1)};
    state.setRoute(route);
    EXPECT_EQ(state.getServerInfoById("2")->id, "2");
    EXPECT_EQ(state.getServerInfoById("7")->id, "1");
    EXPECT_EQ(state.getServerInfoById("8")->id, "2");  // the last match wins
    EXPECT_EQ(state.getServerInfoById("99")->id, "3");
}

TEST(SdkRoute, SwitchDigitsCountFromOne) {
    SdkState state;
    EXPECT_EQ(state.getSwitchValue(4), 0);  // no route yet
    // The fourth character decides: "0001" gives 1 and "0009" gives 9, so a switch is a whole
    // digit and not just on or off. A text that is too short, or a character that is no digit,
    // gives 0.
    const std::vector<std::pair<std::string, int>> cases{{"0001", 1}, {"01", 0}, {"000x", 0}, {"0009", 9}};
    for (const auto& [text, digit4] : cases) {
        RouteInfo route;
        route.Root.switch_ = text;
        state.setRoute(route);
        EXPECT_EQ(state.getSwitchValue(4), digit4) << text;
    }
}

TEST(SdkRoute, CurrentServerTakesTheRoutesDefaultsForEmptyFieldsOnly) {
    SdkState state;
    auto route = readRoute(*parseJson(R"({"Root":{"serhttp":"http://game","sernoticeurl":"http://notice",
        "sersocketip":"10.0.0.1","sersocketport":9000,"transactionUrl":"http://tc","switch":"0000001"}})"));
    state.setRoute(route);
    EXPECT_EQ(state.getSwitchValue(7), 1);

    // These fields are present but empty, and port 0 counts as empty too, so each takes the
    // route's value.
    auto empty = fromJsonText<ServerInfo>(R"({"id":1,"http":"","NoticeUrl":"","socket":{"server":"","port":0}})");
    state.setServerInfo(empty);
    EXPECT_EQ(state.getServerInfo()->http, "http://game");
    EXPECT_EQ(state.getServerInfo()->NoticeUrl, "http://notice");
    EXPECT_EQ(state.getServerInfo()->socket->server, "10.0.0.1");
    EXPECT_EQ(state.getServerInfo()->socket->port, 9000);

    // Fields that are absent altogether stay absent. Code that reads `http` or `socket` must
    // therefore still expect no value, even when the route has defaults.
    auto bare = fromJsonText<ServerInfo>(R"({"id":2})");
    state.setServerInfo(bare);
    EXPECT_FALSE(state.getServerInfo()->http.has_value());
    EXPECT_FALSE(state.getServerInfo()->socket.has_value());

    // A server's own values win over the route's defaults.
    auto own = fromJsonText<ServerInfo>(R"({"id":3,"http":"http://own","socket":{"server":"h","port":1}})");
    state.setServerInfo(own);
    EXPECT_EQ(state.getServerInfo()->http, "http://own");
    EXPECT_EQ(state.getServerInfo()->socket->port, 1);

    // The address is the route's transactionUrl followed by the operation and the two numbers as
    // path segments.
    EXPECT_EQ(state.getOperateUrl("sync", 1020, 9), "http://tc/sync/1020/9");
}

// Server 13 has the top priority but is hidden by state 0, so 12 comes first and is the
// recommended one. The empty `http` fields are there to be filled from `serhttp`.
constexpr const char* kRouteAnswer = R"({"Stat":0,"Root":{"switch":"0000001","version":"[1,2]",
    "serhttp":"http://game","transactionUrl":"http://tc",
    "servers":[{"id":11,"name":"Low","priority":1,"state":1,"http":""},
               {"id":12,"name":"High","priority":9,"state":3,"http":""},
               {"id":13,"name":"Hidden","priority":50,"state":0}]}})";

/// A user centre answering the route, the account list and the server states.
Reply userCentre(const Seen& seen, bool accountsFail = false) {
    switch (seen.actionId()) {
        case 1011:
            return delivered(*parseJson(kRouteAnswer));
        case 1006:
            // The gateway's envelope still reports success here; the refusal is in the service
            // answer inside it.
            if (accountsFail) return delivered(json::object{{"Stat", 1}, {"Info", "busy"}});
            return delivered(*parseJson(
                R"({"Stat":0,"isAllAccount":1,"UserList":[{"Account":"ada01","Status":2},{"Account":"bob01","Status":1}]})"));
        // A request that a test did not foresee gets a failing answer instead of passing for a
        // success.
        default:
            return delivered(json::object{{"Stat", 1}});
    }
}

TEST(SdkRoute, RouteRequestStoresTheRouteAndTheRecommendedServerAndFetchesTheAccountList) {
    Installation inst;
    inst.gateway.setAnswer([](const Seen& s) { return userCentre(s); });
    SdkWorld world(inst);
    std::optional<RouteInfo> got;
    world.core.route.getServerList({[&](const RouteInfo& r) { got = r; }, Owner::forever()});
    // Answers arrive only while the client is pumped, so the test has to pump until the callback
    // has run.
    ASSERT_TRUE(world.pumpUntil([&] { return got.has_value(); }));

    const auto seen = inst.gateway.seen();
    // Both requests have reached the gateway by the time the callback runs, the route before the
    // account list.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].actionId(), 1011);
    EXPECT_EQ(seen[0].data.at("RetailId"), 9);
    EXPECT_EQ(seen[0].data.at("Ver"), "1.0");
    EXPECT_EQ(seen[0].data.at("AppId"), 1020);
    EXPECT_EQ(seen[1].actionId(), 1006);
    EXPECT_EQ(seen[1].data.at("isGetAllAccount"), 0);

    EXPECT_EQ(ids(got->Root.servers), (std::vector<std::string>{"12", "11"}));
    auto& state = world.core.state;
    EXPECT_EQ(state.getServerId(), "12");
    EXPECT_EQ(state.getServerInfo()->http, "http://game");
    EXPECT_EQ(state.getRoute()->Root.servers.front().http, "http://game");  // the route's own entry was filled
    ASSERT_EQ(inst.archive.list.size(), 2u);
    EXPECT_EQ(inst.archive.list[0].account, "ada01");
    // The answer carries no password, so the entry is stored with an empty one. The numeric Status
    // 2 is kept as the text "2".
    EXPECT_EQ(inst.archive.list[0].password, "");
    EXPECT_EQ(inst.archive.list[0].status, "2");
    EXPECT_EQ(inst.archive.text("isAllAccount"), "1");
}

TEST(SdkRoute, StoredAccountsOrAnotherApplicationSkipTheAccountList) {
    Installation inst;
    inst.gateway.setAnswer([](const Seen& s) { return userCentre(s); });
    // One stored account is enough to keep the account list from being requested.
    inst.archive.list = {{"ada01", "secret", "1"}};
    SdkWorld world(inst);
    int calls = 0;
    world.core.route.getServerList({[&](const RouteInfo&) { ++calls; }, Owner::forever()});
    ASSERT_TRUE(world.pumpUntil([&] { return calls == 1; }));

    std::optional<RouteInfo> other;
    world.core.route.getServerList({[&](const RouteInfo& r) { other = r; }, Owner::forever()}, 1022,
                                   inst.gateway.url());
    ASSERT_TRUE(world.pumpUntil([&] { return other.has_value(); }));
    // One request for each getServerList call: neither was followed by action 1006.
    EXPECT_EQ(inst.gateway.count(), 2u);
    EXPECT_EQ(inst.gateway.seen()[1].headers.at("Logical-Region-Id"), "1022");
    EXPECT_EQ(inst.gateway.seen()[1].data.at("AppId"), 1022);
    EXPECT_EQ(world.core.state.getServerId(), "12");  // nothing stored for the other application
}

TEST(SdkRoute, ARouteWithoutKnownServersLeavesTheCurrentServerUnset) {
    Installation inst;
    inst.gateway.setAnswer(
        [](const Seen&) { return delivered(*parseJson(R"({"Stat":0,"Root":{"servers":[{"id":1,"state":0}]}})")); });
    // The stored account keeps the account list out of this test, whose gateway answers every
    // request with the route.
    inst.archive.list = {{"ada01", "", "1"}};
    SdkWorld world(inst);
    int calls = 0;
    world.core.route.getServerList({[&](const RouteInfo& r) {
                                        // The callback still runs when hiding leaves no server; it
                                        // then receives an empty list.
                                        ++calls;
                                        EXPECT_TRUE(r.Root.servers.empty());
                                    },
                                    Owner::forever()});
    ASSERT_TRUE(world.pumpUntil([&] { return calls == 1; }));
    EXPECT_FALSE(world.core.state.getServerId());
    EXPECT_FALSE(world.core.state.getServerInfo());
}

TEST(SdkRoute, AFailedAccountListLetsTheStartGoOn) {
    Installation inst;
    // The archive starts empty, so the account list is requested, and it fails with Stat 1.
    inst.gateway.setAnswer([](const Seen& s) { return userCentre(s, true); });
    SdkWorld world(inst);
    int calls = 0;
    world.core.route.getServerList({[&](const RouteInfo&) { ++calls; }, Owner::forever()});
    ASSERT_TRUE(world.pumpUntil([&] { return calls == 1; }));
    // The failure shows up as a toast only, while the callback has still run exactly once.
    EXPECT_EQ(world.ui.toasts, std::vector<std::string>{"数据获取失败"});
    EXPECT_TRUE(inst.archive.list.empty());
}

TEST(SdkRoute, AFailedRouteShowsTheReconnectAlertWhoseButtonResumes) {
    Installation inst;
    bool up = false;
    // The answer reads `up` by reference, so the same gateway can fail first and recover later.
    inst.gateway.setAnswer([&up](const Seen& s) { return up ? userCentre(s) : Reply{"<html>down</html>", 503}; });
    inst.archive.list = {{"ada01", "", "1"}};
    SdkWorld world(inst);
    int calls = 0;
    world.core.route.getServerList({[&](const RouteInfo&) { ++calls; }, Owner::forever()});
    ASSERT_TRUE(world.pumpUntil([&] { return !world.ui.alerts.empty(); }));
    EXPECT_EQ(world.ui.alerts.front(), "网络异常");
    EXPECT_EQ(world.ui.toasts, std::vector<std::string>{"数据获取失败"});
    // The caller hears nothing while the alert stands.
    EXPECT_EQ(calls, 0);

    // Must be set before the button is pressed, since that sends the request whose answer depends
    // on it.
    up = true;
    // Pressing the button repeats the route request with the original callback, so the test makes
    // no second getServerList call.
    world.ui.reconnects.front()();
    ASSERT_TRUE(world.pumpUntil([&] { return calls == 1; }));
    EXPECT_EQ(world.core.state.getServerId(), "12");
}

TEST(SdkRoute, AServerInMaintenanceIsAskedAgainUntilItsStateChanges) {
    Installation inst;
    // States handed out one for each poll. The last one is never removed, so a further poll would
    // get 2 again.
    std::vector<std::int64_t> answers{3, 3, 2};
    inst.gateway.setAnswer([&answers](const Seen& s) {
        if (s.actionId() != 1113) return userCentre(s);
        const auto st = answers.front();
        if (answers.size() > 1) answers.erase(answers.begin());
        return delivered(
            json::object{{"Stat", 0}, {"StateInfo", json::array{json::object{{"id", 12}, {"state", st}}}}});
    });
    inst.archive.list = {{"ada01", "", "1"}};
    SdkWorld world(inst);
    int calls = 0;
    world.core.route.getServerList({[&](const RouteInfo&) { ++calls; }, Owner::forever()});
    ASSERT_TRUE(world.pumpUntil([&] { return calls == 1; }));

    const auto stateOf12 = [&] { return world.core.state.getServerInfoById("12")->state; };
    // The route delivered state 3. Setting 1 first makes it visible whether a maintenance answer
    // overwrites the stored state.
    world.core.state.getServerInfoById("12")->state = 1;
    world.core.route.getServersStatus();
    // A pending timer shows that the first answer was handled and the next poll is planned.
    ASSERT_TRUE(world.pumpUntil([&] { return world.timers.pending() == 1; }));
    EXPECT_EQ(inst.gateway.seen().back().data.at("ServerId"), "12");
    EXPECT_EQ(stateOf12(), 1);  // kept while in maintenance
    world.timers.advance(kMaintenancePollMs - 1);
    // One millisecond short of the interval, the count is still the route request and the first
    // state request.
    EXPECT_EQ(inst.gateway.count(), 2u);
    world.timers.advance(1);
    // Waits for the new timer as well as the request. A timer set after time had moved on would
    // fall due a whole interval later, and the next advance would fire nothing.
    ASSERT_TRUE(world.pumpUntil([&] { return inst.gateway.count() == 3 && world.timers.pending() == 1; }));
    world.timers.advance(kMaintenancePollMs);
    ASSERT_TRUE(world.pumpUntil([&] { return stateOf12() == 2; }));
    // Lets everything in flight finish, so that the check for no timers shows that polling has
    // ended.
    world.settle();
    EXPECT_EQ(world.timers.pending(), 0u);
}

TEST(SdkRoute, AllServerStatesAreWrittenIntoTheRoute) {
    Installation inst;
    inst.gateway.setAnswer([](const Seen& s) {
        if (s.actionId() != 1113) return userCentre(s);
        // Both states differ from the route's, where 11 has 1 and 12 has 3, so each check proves a
        // write.
        return delivered(*parseJson(R"({"Stat":0,"StateInfo":[{"id":11,"state":2},{"id":12,"state":1}]})"));
    });
    inst.archive.list = {{"ada01", "", "1"}};
    SdkWorld world(inst);
    int calls = 0;
    world.core.route.getServerList({[&](const RouteInfo&) { ++calls; }, Owner::forever()});
    ASSERT_TRUE(world.pumpUntil([&] { return calls == 1; }));
    bool done = false;
    // With 1 as first argument the request covers all servers and names no ServerId, unlike the
    // call without arguments, which asks for the current server.
    world.core.route.getServersStatus(1, {[&] { done = true; }, Owner::forever()});
    ASSERT_TRUE(world.pumpUntil([&] { return done; }));
    EXPECT_EQ(world.core.state.getServerInfoById("11")->state, 2);
    EXPECT_EQ(world.core.state.getServerInfoById("12")->state, 1);
    EXPECT_FALSE(inst.gateway.seen().back().data.contains("ServerId"));
}

}  // namespace
}  // namespace ost::sdks::test
