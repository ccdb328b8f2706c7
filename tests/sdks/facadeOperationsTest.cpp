// The facade's smaller operations: servers, role reports and the optional native features.

#include <gtest/gtest.h>

#include "facadeFixture.hpp"

namespace ost::sdks::test {
namespace {

TEST(FacadeOperations, BeforeALoginTheOptionalFeaturesKeepTheirPromises) {
    auto server = makeServer();
    Device device(*server);
    SdkStart sdk(device, 1020);
    EXPECT_EQ(sdk.api.getLoginPlatform(), "revezar");
    sdk.api.cafe();
    EXPECT_TRUE(device.bridge.called("cafe"));
    // The bridge records a call with its argument, so an argument-free cafe() shows up as cafe(0).
    EXPECT_EQ(device.bridge.calls().back(), "cafe(0)");
    device.bridge.withdraw("upadsshow");
    EXPECT_TRUE(sdk.api.upadsshow("", {}));
    EXPECT_FALSE(device.bridge.called("upadsshow"));
    EXPECT_FALSE(sdk.api.getDeviceInfo("battery").has_value());
    EXPECT_EQ(sdk.api.getDeviceInfo("type"), "DesktopPC");
    EXPECT_TRUE(sdk.api.getContactInfo().empty());
}

TEST(FacadeOperations, ServersAndRoleReportsFollowTheRoute) {
    auto server = makeServer();
    Device device(*server);
    SdkStart sdk(device, 1020);
    sdk.start();
    ASSERT_TRUE(sdk.loggedIn());
    auto route = *sdk.api.getRoute();
    ASSERT_FALSE(route.Root.servers.empty());
    const auto id = route.Root.servers.front().id;
    // route is a local copy, so each edit has to be handed back with setRoute before it counts.
    // State 3 then reads as 0 and state 2 as 1.
    route.Root.servers.front().state = 3;
    sdk.api.setRoute(route);
    EXPECT_EQ(sdk.api.getServerState(id), 0);
    route.Root.servers.front().state = 2;
    sdk.api.setRoute(route);
    EXPECT_EQ(sdk.api.getServerState(id), 1);
    EXPECT_EQ(sdk.api.setServerId(id)->id, id);
    EXPECT_EQ(sdk.api.getServerId(), id);

    // Drops the calls made during the login, so that what is recorded from here on comes from the
    // role reports. Levelling up stores the role but asks for no device token; roleLogin does ask.
    device.bridge.clearCalls();
    sdk.api.roleLevelUp({.roleId = "r1", .roleLv = 9});
    EXPECT_FALSE(device.bridge.called("getDeviceToken"));
    EXPECT_EQ(sdk.api.core().state.getTobrinRole()->roleLv, 9);
    sdk.api.roleLogin({.roleId = "r1"});
    EXPECT_TRUE(device.bridge.called("getDeviceToken"));  // the push token is registered for the role
    EXPECT_TRUE(sdk.settle());
}

}  // namespace
}  // namespace ost::sdks::test
