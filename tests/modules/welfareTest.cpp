// The seven-day welfare's counters and awards, and when the update prize is due.

#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "modules/economy/welfareMod.hpp"

namespace ost::modules::test {
namespace {

// Supplies the two hooks that these modules ask. The update hook returns a copy of info at each
// call, so a test may change info at any time and the next question sees it.
struct WelfareTest : RecordFixture {
    EconomyHooks economy;
    UpdateInfo info;
    WelfareTest() {
        economy.promptSensitiveWord = [](const std::vector<std::string>&) {};
        economy.updateInfo = [this] { return info; };
        client->provide(economy);
    }
};

TEST_F(WelfareTest, TheCountersGiveTheDayAndWhetherItsAwardWaits) {
    // With lwReceiveNum alone, day and claims are both 3 and nothing waits. Once LoginWelfare is
    // present the day is lwReceiveNum + 1 = 4 and the claims are LoginWelfare itself. An award
    // waits while the claims are behind the day, as 2 is behind 4.
    const struct {
        const char* extra;
        std::int64_t day, claimed;
        bool red;
    } cases[] = {{R"({"lwReceiveNum": 3})", 3, 3, false},
                 {R"({"lwReceiveNum": 3, "LoginWelfare": 2})", 4, 2, true},
                 {R"({"lwReceiveNum": 3, "LoginWelfare": 4})", 4, 4, false}};
    auto& seven = mod<SevenDaysMod>();
    for (const auto& c : cases) {
        start(std::string(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}, "ExtraData": )") + c.extra + "}");
        EXPECT_TRUE(seven.isActivity());
        EXPECT_EQ(seven.getLoginDay(), c.day) << c.extra;
        EXPECT_EQ(seven.getLoginWealf(), c.claimed) << c.extra;
        EXPECT_EQ(seven.isRedPoint(), c.red) << c.extra;
    }
    // Continues from the last case, which left 4 claimed.
    seven.addLoginWealf();
    EXPECT_EQ(seven.getLoginWealf(), 5);
    start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}})");
    EXPECT_FALSE(seven.isActivity());
    // Without ExtraData there is no activity, and the red point has no answer at all, which is not
    // the same as off.
    EXPECT_EQ(seven.isRedPoint(), std::nullopt);
    EXPECT_EQ(seven.getAward(9).size(), 8u) << "days after the seventh get its award";
    EXPECT_EQ(seven.getAward(9)[0].num, 50);
    ASSERT_EQ(seven.getAward(0).size(), 1u);
    EXPECT_EQ(seven.getAward(0)[0].itemId, 36);
    EXPECT_EQ(seven.getAward(2).back().holderId, 36);
}

TEST_F(WelfareTest, TheUpdatePrizeComparesWholeTenthsOfVersions) {
    // 1.15 and 1.19 both hold 11 whole tenths, so that update does not cross, yet 1.19 is still
    // reported as the newest. From 1.1 to 1.2 is 11 to 12 and crosses. An empty list and an empty
    // text both give no crossing and 0.
    const struct {
        const char* client;
        const char* versions;
        bool cross;
        double newest;
    } cases[] = {{"1.1", "[1.0, 1.2]", true, 1.2},
                 {"1.15", "[1.19]", false, 1.19},
                 {"1.2", "[1.3]", true, 1.3},
                 {"1.2", "[]", false, 0},
                 {"1.2", "", false, 0}};
    for (const auto& c : cases) {
        rec.me.ver = c.client;
        info.ForceUpdateInfo.Version = c.versions;
        const auto [cross, newest] = mod<UpdatePrizeMod>().isCrossVersion();
        EXPECT_EQ(cross, c.cross) << c.client << " " << c.versions;
        EXPECT_DOUBLE_EQ(newest, c.newest) << c.client << " " << c.versions;
    }
}

TEST_F(WelfareTest, TheDialogIsDueForAClaimablePrizeOrAnUpdateThatIsBehind) {
    info.ForceUpdateInfo = {.Version = "[1.3]", .UpdateUrl = "https://update"};
    info.VersionAward = *parseJson("[[1, 100]]");
    // State 1 shows the dialog even when the client is up to date. State 2 shows it only to a
    // client that is behind, and state 0 does not show it even then.
    const struct {
        std::int64_t state;
        const char* client;
        bool show;
        double version;
    } cases[] = {{1, "1.3", true, 1.3}, {2, "1.3", false, 1.3}, {2, "1.1", true, 1.3}, {0, "1.1", false, 1.3}};
    for (const auto& c : cases) {
        rec.me.ver = c.client;
        start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}, "UpdateVersionAward": )" + std::to_string(c.state) +
              "}");
        auto& prize = mod<UpdatePrizeMod>();
        EXPECT_FALSE(prize.isSet()) << "nothing is worked out before the first question of a login";
        // This first question works out the update data, so it must come before the checks of
        // tUpdate() below.
        EXPECT_EQ(prize.isShow(), c.show) << c.state << " " << c.client;
        EXPECT_DOUBLE_EQ(prize.tUpdate().version, c.version) << c.state << " " << c.client;
        EXPECT_EQ(prize.tUpdate().url, "https://update");
        EXPECT_EQ(prize.tUpdate().tItems.size(), 1u);
    }
}

}  // namespace
}  // namespace ost::modules::test
