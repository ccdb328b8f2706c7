// What the customer-service chat is told about the player.

#include <gtest/gtest.h>

#include "facadeFixture.hpp"

namespace ost::sdks::test {
namespace {

TEST(CustomerService, TheChatLearnsThePlayerOrPlaceholdersBeforeALogin) {
    auto server = makeServer();
    Device device(*server);
    SdkStart sdk(device, 1020);
    sdk.api.online();
    ASSERT_TRUE(device.bridge.called("online"));
    const auto before = aihelpFields(sdk.api.context(), true);
    EXPECT_EQ(before[0], std::to_string(sdk.clock.seconds + 11 + 7));  // time plus 11 to 100 seconds
    EXPECT_EQ(before[1], "unknow");
    EXPECT_EQ(before[2], "1020_unknow");
    EXPECT_EQ(before[3], "zh_CN");
    EXPECT_EQ(before[5], "0");
    EXPECT_EQ(aihelpFields(sdk.api.context(), false)[0], "unknow");

    sdk.start();
    ASSERT_TRUE(sdk.loggedIn());
    sdk.api.roleLogin({.roleId = "r1", .roleName = "Minister", .showID = "S-1", .roleVip = 4});
    const auto after = aihelpFields(sdk.api.context(), true);
    EXPECT_EQ(after[0], sdk.api.getUid());
    EXPECT_EQ(after[1], "Minister");
    EXPECT_EQ(after[2], "1020_" + sdk.api.getServerId());
    EXPECT_EQ(after[4], "S-1");
    EXPECT_EQ(after[5], "4");
}

TEST(CustomerService, LanguagesMapToTheServicesCodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh-cn", "zh_CN"}, {"zh-tw", "zh_TW"}, {"in", "id"}, {"hi", "hi_IN"},
        {"ms", "ms_MY"},    {"ru", "ru"},       {"xx", "xx"}, {"", "en"},
    };
    for (const auto& [sdk, service] : cases) EXPECT_EQ(aihelpLanguage(sdk), service) << sdk;
}

}  // namespace
}  // namespace ost::sdks::test
