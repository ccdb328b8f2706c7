// The gateway envelope, its headers and the three outcomes of a request, over real loopback HTTP.

#include <gtest/gtest.h>

#include "sdkFixture.hpp"
#include "sdks/tools/sdkTools.hpp"

namespace ost::sdks::test {
namespace {

struct Outcome {
    int success = 0, fail = 0, netError = 0;
};

/// A user-centre request whose listeners count what happened.
SdkRequest countingRequest(Outcome& out, Owner owner, bool alert = false) {
    SdkRequest request;
    request.data = {{"ActionId", 1002}};
    request.isDefErrAlert = alert;
    request.successListener = {[&out](const json::object&) { ++out.success; }, owner};
    request.failListener = {[&out](const json::object&) { ++out.fail; }, owner};
    request.netErrorListener = {[&out](const platform::HttpResponse&) { ++out.netError; }, owner};
    return request;
}

TEST(SdkTransport, EnvelopeCarriesTheActAndTheCallersIdentity) {
    Installation inst;
    SdkWorld world(inst);
    Outcome out;
    auto request = countingRequest(out, world.life.owner());
    request.data["AppId"] = 1013;  // a caller's own AppId is kept
    world.core.net.sendUserCenter(std::move(request));
    ASSERT_TRUE(world.pumpUntil([&] { return out.success == 1; }));

    const auto seen = inst.gateway.seen().at(0);
    EXPECT_EQ(seen.path, "/frontend/distribute");
    EXPECT_EQ(seen.envelope.at("version"), "1.8");
    EXPECT_EQ(seen.envelope.at("app_id"), 1020);
    EXPECT_EQ(seen.act(), "user_center_json");
    EXPECT_TRUE(seen.envelope.at("data").is_string());
    EXPECT_EQ(seen.data.at("ActionId"), 1002);
    EXPECT_EQ(seen.data.at("AppId"), 1013);
    EXPECT_EQ(seen.data.at("lang"), "zh-cn");
    EXPECT_EQ(json::value(seen.data.at("SdkDeviceId")), json::value(inst.bridge.getDeviceId()));
    EXPECT_FALSE(seen.data.at("DeviceId").as_string().empty());

    EXPECT_EQ(seen.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(seen.headers.at("X-Client-ID").size(), 32u);
    EXPECT_EQ(seen.headers.at("X-Client-ID"), inst.archive.text("headerUUID"));
    EXPECT_EQ(seen.headers.at("App-Key"), "sim-key");
    EXPECT_EQ(seen.headers.at("Logical-Region-Id"), "1020");
    EXPECT_EQ(seen.headers.at("Retail-Id"), "9");
}

TEST(SdkTransport, QueryForAnotherApplicationNamesItsRegionOnly) {
    Installation inst;
    SdkWorld world(inst);
    Outcome out;
    auto request = countingRequest(out, world.life.owner());
    request.url = inst.gateway.url();
    world.core.net.proxyRequest_query(std::move(request), "user_center_json", {}, 1022);
    ASSERT_TRUE(world.pumpUntil([&] { return out.success == 1; }));
    const auto seen = inst.gateway.seen().at(0);
    EXPECT_EQ(seen.headers.at("Logical-Region-Id"), "1022");
    EXPECT_EQ(seen.envelope.at("app_id"), 1020);
}

TEST(SdkTransport, OutcomesReachTheRightListener) {
    struct Case {
        const char* name;
        Reply reply;
        bool alert;
        Outcome expected;
        std::vector<std::string> alerts;
    };
    const std::vector<Case> cases{
        {"user centre success", delivered(json::object{{"Stat", 0}}), false, {1, 0, 0}, {}},
        {"other service success", delivered(json::object{{"stat", 1}}), false, {1, 0, 0}, {}},
        {"refusal", delivered(json::object{{"Stat", 3}, {"Info", "wrong password"}}), false, {0, 1, 0}, {}},
        {"refusal with alert",
         delivered(json::object{{"Stat", 3}, {"Info", "wrong password"}}),
         true,
         {},
         {"wrong password"}},
        {"undelivered", {R"({"stat":0})"}, false, {0, 0, 1}, {}},
        {"undelivered with alert", {R"({"stat":0})"}, true, {}, {"网络异常"}},
        {"not JSON", {"<html>bad gateway</html>", 502}, false, {0, 0, 1}, {}},
        {"inner not JSON", {R"({"stat":1,"data":"oops"})"}, false, {0, 0, 1}, {}},
        {"not JSON with alert", {"<html>"}, true, {0, 0, 1}, {"网络异常"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Installation inst;
        inst.gateway.setAnswer([reply = c.reply](const Seen&) { return reply; });
        SdkWorld world(inst);
        Outcome out;
        world.core.net.sendUserCenter(countingRequest(out, world.life.owner(), c.alert));
        ASSERT_TRUE(world.settle());
        EXPECT_EQ(out.success, c.expected.success);
        EXPECT_EQ(out.fail, c.expected.fail);
        EXPECT_EQ(out.netError, c.expected.netError);
        EXPECT_EQ(world.ui.alerts, c.alerts);
        EXPECT_EQ(world.ui.spinnerHidden, 1);
    }
}

TEST(SdkTransport, NetworkFailureWithAlertAlsoCallsTheListenerAndItsButtonResends) {
    Installation inst;
    SdkWorld world(inst);
    Outcome out;
    auto request = countingRequest(out, world.life.owner(), true);
    request.url = "http://127.0.0.1:1/frontend/distribute";  // nothing listens there
    world.core.net.networkRequest(std::move(request), "user_center_json");
    ASSERT_TRUE(world.pumpUntil([&] { return out.netError == 1; }));
    ASSERT_EQ(world.ui.alerts, std::vector<std::string>{"网络异常"});

    const int shown = world.ui.spinnerShown;
    world.ui.reconnects.at(0)();
    EXPECT_EQ(world.ui.spinnerShown, shown + 1);
    ASSERT_TRUE(world.pumpUntil([&] { return out.netError == 2; }));
}

TEST(SdkTransport, NoLoadingShowsNoSpinnerButItsAnswerHidesOne) {
    Installation inst;
    SdkWorld world(inst);
    Outcome out;
    auto request = countingRequest(out, world.life.owner());
    request.noLoading = true;
    world.core.net.sendUserCenter(std::move(request));
    ASSERT_TRUE(world.pumpUntil([&] { return out.success == 1; }));
    EXPECT_EQ(world.ui.spinnerShown, 0);
    EXPECT_EQ(world.ui.spinnerHidden, 1);
}

TEST(SdkTransport, TransactionCentrePassesTheDataTextUndecoded) {
    Installation inst;
    inst.gateway.setAnswer(
        [](const Seen&) { return Reply{R"({"stat":1,"data":"{\"errCode\":0,\"orderId\":\"A1\"}"})"}; });
    SdkWorld world(inst);
    std::optional<std::string> got;
    world.core.net.proxyTran({.url = inst.gateway.url("/trans"),
                              .path = "/order/1020/9",
                              .body = "a=1&b=2",
                              .successListener = {[&](const std::string& text) { got = text; }, world.life.owner()}});
    ASSERT_TRUE(world.pumpUntil([&] { return got.has_value(); }));
    EXPECT_EQ(*got, R"({"errCode":0,"orderId":"A1"})");
    const auto seen = inst.gateway.seen().at(0);
    EXPECT_EQ(seen.path, "/trans/order/1020/9");
    EXPECT_EQ(seen.act(), "trans_center");
    EXPECT_EQ(seen.envelope.at("data"), "a=1&b=2");
    EXPECT_FALSE(seen.headers.contains("X-Client-ID"));
}

TEST(SdkTransport, PlainOrderCallSplitsByErrCodeAndOffersARetryOnGarbage) {
    Installation inst;
    int step = 0;
    inst.gateway.setAnswer([&step](const Seen&) {
        return Reply{++step == 1 ? R"({"errCode":0})" : step == 2 ? R"({"errCode":5})" : "garbage"};
    });
    SdkWorld world(inst);
    int ok = 0, failed = 0;
    const auto call = [&] {
        world.core.net.tranRequest(
            {.url = inst.gateway.url("/order"),
             .body = "x",
             .successListener = {[&](const platform::HttpResponse&) { ++ok; }, world.life.owner()},
             .failListener = {[&](const platform::HttpResponse&) { ++failed; }, world.life.owner()}});
    };
    call();
    ASSERT_TRUE(world.pumpUntil([&] { return ok == 1; }));
    call();
    ASSERT_TRUE(world.pumpUntil([&] { return failed == 1; }));
    call();
    ASSERT_TRUE(world.pumpUntil([&] { return !world.ui.alerts.empty(); }));
    world.ui.reconnects.at(0)();  // confirm sends it again
    ASSERT_TRUE(world.pumpUntil([&] { return inst.gateway.count() == 4; }));
}

// ---- The gateway race

struct RaceWorld {
    Installation inst;
    std::unique_ptr<SdkWorld> world;

    explicit RaceWorld(std::vector<std::string> reserve) {
        auto settings = SdkWorld::defaultSettings();
        settings.reserveFrontendUrlList["1020"] = std::move(reserve);
        world = std::make_unique<SdkWorld>(inst, settings);
    }
};

TEST(SdkGatewayRace, TheFirstAnswerWinsAndTheOthersAreCancelled) {
    Gateway slow, fast;
    slow.setAnswer([](const Seen&) { return Reply{"{}", 200, 300}; });
    RaceWorld race({slow.url(), fast.url()});
    auto& world = *race.world;
    race.inst.gateway.setAnswer([](const Seen&) { return Reply{"{}", 200, 300}; });  // the listed gateway
    world.core.net.pickFrontendUrl();
    ASSERT_TRUE(world.pumpUntil([&] { return world.core.config.getFrontendUrl() == fast.url(); }));
    EXPECT_EQ(world.http.client.pending(), 0u);  // the slow probe and the listed gateway's are cancelled
    EXPECT_EQ(world.timers.pending(), 0u);
}

TEST(SdkGatewayRace, AFailedProbeNeverWins) {
    Gateway good;
    good.setAnswer([](const Seen&) { return Reply{"{}", 200, 50}; });
    RaceWorld race({"http://127.0.0.1:1/frontend/distribute", good.url()});
    auto& world = *race.world;
    race.inst.gateway.setAnswer([](const Seen&) { return Reply{"{}", 200, 400}; });
    world.core.net.pickFrontendUrl();
    ASSERT_TRUE(world.pumpUntil([&] { return world.core.config.getFrontendUrl() == good.url(); }));
}

TEST(SdkGatewayRace, WithoutAnAnswerWithinTheLimitTheUrlStays) {
    Gateway silent;
    silent.setAnswer([](const Seen&) { return Reply{"{}", 200, 400}; });
    RaceWorld race({silent.url()});
    auto& world = *race.world;
    race.inst.gateway.setAnswer([](const Seen&) { return Reply{"{}", 200, 400}; });
    const auto before = world.core.config.getFrontendUrl();
    world.core.net.pickFrontendUrl();
    world.timers.advance(kRaceLimitMs);
    EXPECT_EQ(world.http.client.pending(), 0u);
    world.settle();
    EXPECT_EQ(world.core.config.getFrontendUrl(), before);
}

TEST(SdkGatewayRace, NoReserveListRunsNoRace) {
    Installation inst;
    SdkWorld world(inst);
    world.core.net.pickFrontendUrl();
    EXPECT_EQ(world.http.client.pending(), 0u);
}

}  // namespace
}  // namespace ost::sdks::test
