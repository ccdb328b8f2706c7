// Install and event tracking: once-only keys, the native side's reports, refusal with its queue in "ads.json" and
// the delivery at the next start, and the app-start report.

#include <gtest/gtest.h>

#include "sdkFixture.hpp"

namespace ost::sdks::test {
namespace {

/// The tracking service: accepts (inner status 1) or refuses every report.
std::function<Reply(const Seen&)> tracking(const bool& accept) {
    return [&accept](const Seen&) { return delivered(json::object{{"status", accept ? 1 : 0}}); };
}

std::vector<Seen> reportsTo(const Installation& inst, std::string_view path) {
    std::vector<Seen> out;
    for (auto& s : inst.gateway.seen())
        if (s.path.ends_with(path)) out.push_back(s);
    return out;
}

json::object adsFile(const Installation& inst) {
    return parseJson(inst.folders.read("ads.json", platform::BaseDir::Documents).value_or("{}"))->as_object();
}

TEST(SdkTracking, AnEventIsSentOncePerKeyUnlessRepeatable) {
    Installation inst;
    bool accept = true;
    inst.gateway.setAnswer(tracking(accept));
    SdkWorld world(inst);
    auto& ads = world.core.ads;
    EXPECT_FALSE(ads.ADcustom({.eventId = "event_17", .eventName = "创建角色成功", .roleId = "7"}));
    EXPECT_TRUE(ads.ADcustom({.eventId = "event_17", .eventName = "创建角色成功", .roleId = "7"}));
    EXPECT_FALSE(ads.ADcustom({.eventId = "event_17", .eventName = "创建角色成功", .roleId = "8"}));
    const AdCustomEvent repeat{.eventId = "event_24", .eventName = "开始充值", .extData = "7", .isRepeat = true};
    ads.ADcustom(repeat);
    ads.ADcustom(repeat);
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(reportsTo(inst, "/v1/custom_event").size(), 4u);
    EXPECT_TRUE(inst.archive.eventSent("event_177"));
    EXPECT_TRUE(inst.archive.eventSent("event_24"));
}

TEST(SdkTracking, TheReportCarriesTheTrackingKeyAndARecordAsItsJsonText) {
    Installation inst;
    bool accept = true;
    inst.gateway.setAnswer(tracking(accept));
    SdkWorld world(inst);
    world.core.ads.ADcustom({.eventId = "event_21", .eventName = "玩家分享", .extData = json::object{{"a", 1}}});
    ASSERT_TRUE(world.settle());
    const auto seen = reportsTo(inst, "/v1/custom_event").at(0);
    EXPECT_EQ(seen.act(), "ad_trace_new");
    EXPECT_EQ(seen.data.at("cp_app_id"), 1020);
    EXPECT_EQ(seen.data.at("retail_id"), 9);
    EXPECT_EQ(seen.data.at("ad_app_key"), "5e0c13f7a2d6840b9c5f17e3a60d2b48");
    EXPECT_EQ(seen.data.at("event_id"), "event_21");
    EXPECT_EQ(seen.data.at("event_name"), "玩家分享");
    EXPECT_EQ(seen.data.at("ext"), R"({"a":1})");
    EXPECT_EQ(seen.data.at("reserve1"), R"({"a":1})");
    EXPECT_EQ(seen.data.at("os"), 3);
    EXPECT_EQ(world.ui.spinnerShown, 0);
}

TEST(SdkTracking, RefusedEventsWaitInTheQueueAndAreDeliveredAtTheNextStart) {
    Installation inst;
    bool accept = false;
    inst.gateway.setAnswer(tracking(accept));
    {
        SdkWorld world(inst);
        world.core.ads.ADcustom({.eventId = "event_7", .eventName = "获取用户中心路由开始"});
        ASSERT_TRUE(world.pumpUntil([&] { return adsFile(inst).contains("localAds"); }));
        ASSERT_TRUE(world.settle());
        EXPECT_EQ(reportsTo(inst, "/v1/custom_event").size(), 11u);  // the first attempt and ten retries
        const auto queue = adsFile(inst).at("localAds").at("customEvent").as_array();
        ASSERT_EQ(queue.size(), 1u);
        EXPECT_EQ(queue[0].at("eventId"), "event_7");
        EXPECT_EQ(queue[0].at("AppId"), 1020);
    }
    accept = true;
    SdkWorld next(inst);
    next.core.ads.getLocalFailAds();
    EXPECT_TRUE(adsFile(inst).at("localAds").at("customEvent").as_array().empty());  // emptied while under way
    ASSERT_TRUE(next.settle());
    EXPECT_EQ(reportsTo(inst, "/v1/custom_event").size(), 12u);
    EXPECT_TRUE(adsFile(inst).at("localAds").at("customEvent").as_array().empty());
}

TEST(SdkTracking, ActivationIsSentUntilItSucceedsOnce) {
    Installation inst;
    bool accept = false;
    inst.gateway.setAnswer(tracking(accept));
    {
        SdkWorld world(inst);
        world.core.env.init({});
        ASSERT_TRUE(world.settle());
        EXPECT_EQ(reportsTo(inst, "/v1/active_event").size(), 11u);
        EXPECT_FALSE(adsFile(inst)["localAds"].as_object().contains("Activate1020"));
    }
    accept = true;
    {
        SdkWorld world(inst);
        world.core.env.init({.notActivate = true});
        ASSERT_TRUE(world.settle());
        EXPECT_EQ(reportsTo(inst, "/v1/active_event").size(), 11u);
        world.core.env.init({});
        ASSERT_TRUE(world.settle());
        const auto seen = reportsTo(inst, "/v1/active_event").back();
        EXPECT_EQ(seen.data.at("channel_id"), 0);
        EXPECT_EQ(seen.data.at("ad_uuid"), "");
        EXPECT_EQ(adsFile(inst).at("localAds").at("Activate1020"), true);
    }
    SdkWorld later(inst);
    later.core.env.init({});
    ASSERT_TRUE(later.settle());
    EXPECT_EQ(reportsTo(inst, "/v1/active_event").size(), 12u);
}

TEST(SdkTracking, TheNativeSideTakesTheReportsWhenItOffersThem) {
    Installation inst;
    inst.bridge.offer("ADactivate");
    inst.bridge.offer("ADcustom");
    SdkWorld world(inst);
    world.core.env.init({});
    world.core.env.init({});
    world.core.ads.ADcustom({.eventId = "event_1", .eventName = "启动游戏", .extData = 5});
    world.core.ads.ADcustom({.eventId = "event_1", .eventName = "启动游戏"});
    const auto& calls = inst.bridge.calls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](auto& c) { return c.starts_with("ADactivate"); }), 2);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](auto& c) { return c.starts_with("ADcustom"); }), 1);
    EXPECT_TRUE(inst.archive.eventSent("event_1"));
    EXPECT_EQ(inst.gateway.count(), 0u);
}

TEST(SdkTracking, AppStartIsReportedOncePerInstallation) {
    Installation inst;
    SdkWorld world(inst);
    world.core.ads.reportAppStart();
    ASSERT_TRUE(world.settle());
    ASSERT_EQ(inst.gateway.count(), 1u);
    const auto seen = inst.gateway.seen()[0];
    EXPECT_EQ(seen.path, "/appad/1020/9");
    EXPECT_EQ(seen.body, "idfa=" + inst.bridge.getDeviceId());
    EXPECT_TRUE(inst.archive.appStartActive());
    world.core.ads.reportAppStart();
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(inst.gateway.count(), 1u);
}

}  // namespace
}  // namespace ost::sdks::test
