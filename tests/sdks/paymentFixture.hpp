#pragma once
// A store or channel build against the stand-in's transaction centre and the simulated native side: the SDK starts
// with the retail id of the build, logs in (through the channel where the build has one) and stands on server 1
// with a role that the stand-in knows. Purchases record what reached the game.

#include <gtest/gtest.h>

#include "facadeFixture.hpp"
#include "sdks/iap/zh-tw/myCardPurchase.hpp"
#include "standin/store.hpp"

namespace ost::sdks::test {

class PaymentTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kApp = 1020;

    std::unique_ptr<standin::StandIn> server = makeServer();
    Device device{*server};

    /// Starts a build of the retail id on the device. A build that logs nobody in at its start (`expectLogin` false:
    /// its adapter leaves the login to an SDK view that the device's auto-registration skips) pays for a role of
    /// user 1.
    std::unique_ptr<SdkStart> start(std::int64_t retail, bool expectLogin = true,
                                    std::function<void(SdkSettings&)> adjust = {}) {
        auto sdk = std::make_unique<SdkStart>(device, kApp, [&](SdkSettings& s) {
            s.retailId = retail;
            if (adjust) adjust(s);
        });
        sdk->attach = attach;
        sdk->start();
        if (expectLogin)
            EXPECT_TRUE(sdk->loggedIn());
        else
            EXPECT_TRUE(sdk->settle());
        ServerInfo one{.id = "1", .name = "One"};
        sdk->api.core().state.setServerInfo(one);
        if (roleId == 0) {
            const auto uid = std::stoll(sdk->api.core().state.getTobrinUid().value_or("1"));
            roleId = server->withStore([&](standin::Store& store) { return store.createRole(uid, 1, "Wu").roleId; });
        }
        return sdk;
    }

    PayRequest request(std::int64_t index) {
        PayRequest r{.roleBasicInfo = {.roleId = std::to_string(roleId)},
                     .iapInfo = {.index = index, .productId = std::to_string(index), .productName = "Gold"}};
        r.payOnComplete = {[this](const IapResult& result) { paid.push_back(result); }, Owner::forever()};
        r.afterIAPCallback = {[this](const AfterIapResult& result) { after.push_back(result); }, Owner::forever()};
        return r;
    }

    /// The orders that the order check may credit for the role, by id.
    json::object creditable() {
        return server->withStore([&](standin::Store& store) {
            const auto state = store.featureState(roleId, "recharge").value_or(json::object{});
            const auto* orders = state.if_contains("Orders");
            return orders && orders->is_object() ? orders->get_object() : json::object{};
        });
    }

    /// The calls of one native operation, in order.
    std::vector<std::string> callsOf(std::string_view operation) const {
        std::vector<std::string> out;
        for (const auto& call : device.bridge.calls())
            if (call == operation || call.starts_with(std::string(operation) + "(")) out.push_back(call);
        return out;
    }

    bool pending(SdkStart& sdk) { return holdsOrder(sdk.archive.getLocalOrder(sdk.api.core().state)); }

    std::int64_t roleId = 0;
    /// The platform's login parameters of the next start.
    std::optional<json::value> attach;
    std::vector<IapResult> paid;
    std::vector<AfterIapResult> after;
};

}  // namespace ost::sdks::test
