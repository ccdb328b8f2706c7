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
    // Without the flag the same field holds the plain placeholder instead of the time-based
    // number.
    EXPECT_EQ(aihelpFields(sdk.api.context(), false)[0], "unknow");

    sdk.start();
    // The login runs over real HTTP, so the loop has to be pumped until the game's callback has
    // come; the user and server ids are compared only after that.
    ASSERT_TRUE(sdk.loggedIn());
    sdk.api.roleLogin({.roleId = "r1", .roleName = "Minister", .showID = "S-1", .roleVip = 4});
    const auto after = aihelpFields(sdk.api.context(), true);
    EXPECT_EQ(after[0], sdk.api.getUid());
    EXPECT_EQ(after[1], "Minister");
    EXPECT_EQ(after[2], "1020_" + sdk.api.getServerId());
    EXPECT_EQ(after[4], "S-1");
    EXPECT_EQ(after[5], "4");
    // No show id is given this time. Reading "CS-9" also proves that the "S-1" of the earlier role
    // is not carried over.
    sdk.api.roleLogin({.roleId = "r1", .roleName = "Minister", .ServiceId = "CS-9"});
    EXPECT_EQ(aihelpFields(sdk.api.context(), true)[4], "CS-9") << "the service id stands in for a missing show id";
}

// The other chat bridge names the role by its service id and tells what it recharged; what is unknown reads "未知".
TEST(CustomerService, TheSecondBridgeSendsTheServiceIdAndTheAmount) {
    auto server = makeServer();
    Device device(*server);
    // The start is never run, so the first message has nothing but placeholders to send.
    SdkStart sdk(device, 1020);
    const auto bridge = makeCustomerService("sdks.customer.qiyu", sdk.api.context());
    ASSERT_TRUE(bridge);
    // Earlier calls are cleared first, so the result belongs to this contact. With no call it
    // returns an empty string, which makes the searches below fail instead of reading the back of
    // an empty list.
    const auto sent = [&device, &bridge] {
        device.bridge.clearCalls();
        bridge->contact();
        return device.bridge.calls().empty() ? std::string() : device.bridge.calls().back();
    };
    const std::string before = sent();
    EXPECT_NE(before.find(R"(["未知","未知","未知","未知","0","未知"])"), std::string::npos) << before;
    sdk.api.roleLogin(
        {.roleId = "r1", .roleName = "Minister", .showID = "S-1", .ServiceId = "CS-9", .roleVip = 4, .amount = 648});
    const std::string after = sent();
    // The service id follows the name directly even though a show id is set, unlike in the first
    // bridge.
    EXPECT_NE(after.find(R"("Minister","CS-9",)"), std::string::npos) << after;
    EXPECT_NE(after.find(R"("4","648"])"), std::string::npos) << after;
}

TEST(CustomerService, LanguagesMapToTheServicesCodes) {
    // Codes without a mapping, such as "xx", pass through unchanged; only an empty one becomes
    // "en".
    const std::pair<const char*, const char*> cases[] = {
        {"zh-cn", "zh_CN"}, {"zh-tw", "zh_TW"}, {"in", "id"}, {"hi", "hi_IN"},
        {"ms", "ms_MY"},    {"ru", "ru"},       {"xx", "xx"}, {"", "en"},
    };
    for (const auto& [sdk, service] : cases) EXPECT_EQ(aihelpLanguage(sdk), service) << sdk;
}

}  // namespace
}  // namespace ost::sdks::test
