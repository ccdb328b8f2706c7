// The VIP welfare ladder (stages from the recharge total and the claims, the opening position, the red point) and
// the cards (prices from the product list, the red point by date, claims and the bonus rows).

#include <gtest/gtest.h>

#include "base/numbers.hpp"
#include "economyFixture.hpp"
#include "modules/economy/serverDate.hpp"
#include "modules/economy/vedioMod.hpp"
#include "modules/economy/vipWelfareMod.hpp"
#include "modules/economy/welfCardMod.hpp"
#include "sdks/facadeFixture.hpp"

namespace ost::modules::test {
namespace {

// Builds a login record as raw JSON. The extra text is pasted in straight after the recharge
// number, so a caller that adds a field must begin it with a comma, as in role(0, 5, R"(,
// "RedPoint": {"vip": 0})"). With the default empty text the object closes after RechargeAmount.
std::string role(std::int64_t vip, double recharge, std::string_view extra = "") {
    return R"({"RoleData": {"VipLv": )" + std::to_string(vip) + R"(, "Gold": 0}, "RoleBase": {"Rid": 1},
              "RechargeAmount": )" +
           formatNumber(recharge) + std::string(extra) + "}";
}

struct VipTest : RecordFixture {
    WelfareMod& vip() { return mod<WelfareMod>(); }
    // Reduces the ladder to its stages in table order, so a test can compare a whole state at
    // once. The index here is the position in the ladder, not the VIP level.
    std::vector<VipStage> stages() {
        std::vector<VipStage> out;
        for (const auto& s : vip().getVipData()) out.push_back(s.Stage);
        return out;
    }
    // Sends the request for the claims and answers it with a JSON list of VIP levels. Call it
    // after start(), once for each login: a repeated 11512 in the same login sends nothing that
    // could be answered.
    void claimed(std::string_view list) {
        vip().action11512();
        answer(std::string(R"({"WelfareVip": )") + std::string(list) + "}");
    }
};

constexpr auto C = VipStage::Claimable, D = VipStage::Claimed, U = VipStage::Unreached;

TEST_F(VipTest, TheLadderFollowsTheTableAndTheFirstRechargeAward) {
    start(role(0, 0));
    const auto& ladder = vip().getVipData();
    ASSERT_EQ(ladder.size(), 12u);
    EXPECT_EQ(ladder[0].Vip, 0);
    EXPECT_DOUBLE_EQ(ladder[0].VipRechargeRequire, 0.99);
    EXPECT_EQ(ladder[0].AwardItem.at(0).holderId, 37) << "the first recharge brings a minister";
    // The ladder has no entry for VIP 1. Entry 0 is VIP 0 and entry i is VIP i + 1, so entry 1 is
    // VIP 2 and the last, entry 11, is VIP 12.
    for (std::size_t i = 1; i < ladder.size(); ++i) EXPECT_EQ(ladder[i].Vip, std::int64_t(i + 1)) << i;
    EXPECT_EQ(ladder[1].AwardItem.size(), 7u);
    EXPECT_EQ(ladder[8].AwardItem.size(), 8u);
    EXPECT_DOUBLE_EQ(ladder[2].VipRechargeRequire, 49.99);
    EXPECT_EQ(stages(), std::vector<VipStage>(12, U));
}

TEST_F(VipTest, ClaimedStagesComeFromTheServerOnceALogin) {
    start(role(0, 0));
    EXPECT_TRUE(vip().isRedPoint()) << "nothing recharged: on until the claims are fetched";
    claimed("[]");
    EXPECT_FALSE(vip().isRedPoint());

    // 0.99 is exactly what entry 0 requires, so reaching the amount is enough and it need not be
    // exceeded.
    start(role(1, 0.99));
    EXPECT_EQ(stages()[0], C);
    EXPECT_FALSE(vip().isRedPoint()) << "not fetched yet";
    // Level 77 has no entry in the ladder. It must be passed over without disturbing the claim of
    // level 0 beside it.
    claimed("[0, 77]");
    EXPECT_EQ(stages()[0], D);

    // The list names levels, so 0 and 2 mark entries 0 and 1 as claimed. A total of 60 covers the
    // 49.99 of entry 2 (VIP 3), which stays claimable, and falls short of entry 3. The opening
    // position counts from 1, so entry 2 is position 3.
    start(role(3, 60));
    claimed("[0, 2]");
    const auto now = stages();
    EXPECT_EQ(std::vector<VipStage>(now.begin(), now.begin() + 4), (std::vector<VipStage>{D, D, C, U}));
    EXPECT_EQ(vip().getDefaultIndex(), 3u);
    EXPECT_TRUE(vip().isRedPoint());

    // A second call only refreshes the stages from the total, which a credited order raised.
    const auto sent = http.sent.size();
    // The total is raised directly in the live table, as no request or answer is involved. Entry 3
    // was unreached at 60 and becomes claimable at 100 once 11512 has run again.
    mod<session::DataMod>().liveTbData()["RechargeAmount"] = 100;
    int done = 0;
    // The callback has to run without an answer here, because this call sends no request. A caller
    // that waits for it would otherwise hang on the second opening.
    vip().action11512({[&] { ++done; }, life.owner()});
    EXPECT_EQ(done, 1);
    EXPECT_EQ(http.sent.size(), sent);
    EXPECT_EQ(stages()[3], C);
    EXPECT_EQ(stages()[1], D) << "a claimed stage stays claimed";
}

TEST_F(VipTest, TheOpeningPosition) {
    // Lists each level of the ladder: 0, then 2 to 12, leaving out the 1 that has no entry.
    const auto allClaimed = [] {
        std::string list = "[0";
        for (int v = 2; v <= 12; ++v) list += ", " + std::to_string(v);
        return list + "]";
    };
    // The position counts from 1 and is the first entry not yet claimed: claims [0] give 2, and
    // claims 0 and 2 to 8 fill entries 0 to 7 and give 9. When all twelve are claimed there is no
    // such entry, and the position is 8.
    const struct {
        std::int64_t vip;
        double recharge;
        std::string claims;
        std::size_t position;
    } cases[] = {{0, 0, "[]", 1},
                 {1, 4.99, "[0]", 2},
                 {12, 99999, allClaimed(), 8},
                 {10, 19999, "[0, 2, 3, 4, 5, 6, 7, 8]", 9},
                 {3, 60, "[0, 2]", 3}};
    for (const auto& c : cases) {
        start(role(c.vip, c.recharge));
        claimed(c.claims);
        EXPECT_EQ(vip().getDefaultIndex(), c.position) << "VIP " << c.vip;
    }
}

TEST_F(VipTest, TheServersHintIsUsedOnce) {
    // The hint is 0 on purpose: its presence in the record turns the point on, not its number. The
    // first question uses it up, so the order of the next two checks matters. At a total of 5
    // entry 0 is claimable, yet the second answer is off because the claims were not fetched.
    start(role(0, 5, R"(, "RedPoint": {"vip": 0})"));
    EXPECT_TRUE(vip().isRedPoint()) << "whatever its value";
    EXPECT_FALSE(vip().isRedPoint()) << "then from the stages, which are not fetched";
    vip().action11503(2);
    EXPECT_EQ(lastRequest().at("VipLv"), 2);
    // The first argument counts from 1, so 1 changes entry 0. The 99 on the next line lies past
    // the twelve entries and must be ignored.
    vip().setVipDataStage(1, D);
    vip().setVipDataStage(99, D);
    EXPECT_EQ(stages()[0], D);
}

// Kind 1 looks up a minister and kind 2 a wife, who also carries the name of a minister. An id
// that the tables lack gives an empty result, so callers must test it before reading a field.
TEST_F(VipTest, AFigureIsDescribedFromTheCourtsTables) {
    start(role(0, 0));
    const auto minister = vip().getRoleInfo(1, 33);
    ASSERT_TRUE(minister);
    EXPECT_FALSE(minister->Name.empty());
    EXPECT_EQ(minister->Speciality.size(), 4u);
    const auto wife = vip().getRoleInfo(2, 16);
    ASSERT_TRUE(wife);
    EXPECT_FALSE(wife->Name.empty());
    EXPECT_FALSE(wife->MinisterName.empty());
    EXPECT_FALSE(vip().getRoleInfo(1, 9999));
}

struct CardTest : RecordFixture {
    standin::StandIn server;
    sdks::test::Device device{server};
    sdks::test::SdkStart sdk{device, kAppId, [](sdks::SdkSettings& s) {
                                 // The inner key is the product row that getCardPrice reports: 7
                                 // month, 8 upgrade, 9 super month and 10 year. Each row gives the
                                 // store id, the amount and the text shown to the player.
                                 s.appIapList["0"]["0"] = {{7, {"", "card.month", "4.99", "", "", "$4.99"}},
                                                           {8, {"", "card.upgrade", "14.99", "", "", "$14.99"}},
                                                           {9, {"", "card.super", "19.99", "", "", "$19.99"}},
                                                           {10, {"", "card.year", "49.99", "", "", "$49.99"}}};
                             }};
    EconomyHooks economy;
    CardTest() {
        // The hook captures the fixture and hands out the address of its SDK, so it may be called
        // only while the fixture lives.
        economy.sdk = [this] { return &sdk.api; };
        client->provide(economy);
        client->dictionaries().load(std::filesystem::path(OST_BUILD_DIR) / "resources", "en");
    }
    WelfCardMod& cards() { return mod<WelfCardMod>(); }
    /// Dates around the login's clock, in the server zone of the login record (UTC+8).
    static std::string date(std::int64_t fromNow) { return serverDateText(kNow + fromNow, 8); }
    // Both texts are pasted in as JSON objects, so "{}" stands for no deadline or no claim at all.
    // The TimeZone of 8 must agree with the zone used by date(), or the day comparisons would
    // shift.
    void login(const std::string& end, const std::string& claimed, std::int64_t vip = 0) {
        start(R"({"TimeZone": 8, "RoleData": {"VipLv": )" + std::to_string(vip) +
              R"(}, "RoleBase": {"Rid": 1}, "CardEndTime": )" + end + R"(, "CardAwardTime": )" + claimed + "}");
    }
};

TEST_F(CardTest, TheSuperMonthCardIsPricedAsAnUpgradeWhileAMonthCardRuns) {
    login("{}", "{}");
    EXPECT_EQ(cards().getCardPrice("supermonthCard")->row, 9) << "every stage is 2 before 11504";
    EXPECT_EQ(cards().getCardPrice("supermonthCard")->priceText, "$19.99");
    cards().action11504();
    // The list holds the month card first and the year card third. The month card leaves stage 2
    // here, which moves the super month card from row 9 at 19.99 to row 8 at 14.99. The prices of
    // the other two cards do not depend on it.
    answer(R"({"CardAward": {"CardStage": [0, 2, 2]}})");
    const auto price = cards().getCardPrice("supermonthCard");
    EXPECT_EQ(price->row, 8);
    EXPECT_DOUBLE_EQ(price->amount, 14.99);
    EXPECT_EQ(price->storeProductId, "card.upgrade");
    EXPECT_EQ(cards().getCardPrice("monthCard")->row, 7);
    EXPECT_EQ(cards().getCardPrice("yearCard")->row, 10);
    EXPECT_FALSE(cards().getCardPrice("weekCard"));
}

TEST_F(CardTest, TheRedPointAsksForARunningCardNotClaimedToday) {
    const std::string tomorrow = date(86400), yesterday = date(-86400), now = date(0), past = date(-1);
    // A card counts when its deadline is still ahead and its last claim fell on an earlier day. A
    // deadline one second ago already ends it. In the fourth case the month card was claimed today
    // but the year card was not, and one waiting card is enough.
    const struct {
        std::string end, claimed;
        bool red;
    } cases[] = {
        {R"({"MonthDeadline": ")" + tomorrow + "\"}", R"({"GetMonthAwardTime": ")" + yesterday + "\"}", true},
        {R"({"MonthDeadline": ")" + tomorrow + "\"}", R"({"GetMonthAwardTime": ")" + now + "\"}", false},
        {R"({"MonthDeadline": ")" + past + "\"}", R"({"GetMonthAwardTime": ")" + yesterday + "\"}", false},
        {R"({"MonthDeadline": ")" + tomorrow + R"(", "YearDeadline": ")" + tomorrow + "\"}",
         R"({"GetMonthAwardTime": ")" + now + R"(", "GetYearAwardTime": ")" + yesterday + "\"}", true},
        {"{}", "{}", false},
    };
    for (const auto& c : cases) {
        login(c.end, c.claimed);
        EXPECT_EQ(cards().isRedPoint(), c.red) << c.end << " " << c.claimed;
    }
    // A card first bought in this login has a deadline and no claim time: not claimed today.
    login("{}", "{}");
    // The field is set by its name in the record, with no new login, and the red point must follow
    // at once.
    cards().setCardDatas("YearDeadline", tomorrow);
    EXPECT_TRUE(cards().isRedPoint());
    // Ten characters keep the date and drop the time of day. A card without a deadline gives an
    // empty text.
    EXPECT_EQ(cards().showDeadLineTime(WelfCardMod::kYear), tomorrow.substr(0, 10));
    EXPECT_EQ(cards().showDeadLineTime(WelfCardMod::kMonth), "");
}

TEST_F(CardTest, AClaimSetsTheStageAndTheClaimTime) {
    login(R"({"YearDeadline": ")" + date(86400) + "\"}", "{}");
    cards().action11504();
    answer(R"({"CardAward": {"CardStage": [2, 2, 0]}})");
    // The shared flag is written by this call, so the test makes it before the claim and again
    // afterwards.
    cards().setCardRedPoint();
    EXPECT_TRUE(mod<session::RedPointMod>().getRedPoint("card"));
    cards().action11505(WelfCardMod::kYear);
    EXPECT_EQ(lastRequest().at("Card"), 3);
    // A claim is answered with one number for the claimed card, while 11504 brings a list for all
    // three.
    answer(R"({"CardStage": 1})");
    EXPECT_EQ(cards().stage(WelfCardMod::kYear), 1);
    // The answer carries no time, so the claim time comes from the client's clock in the server's
    // zone. Without it the running year card would keep its red point on.
    EXPECT_EQ(cards().getCardDatas().GetYearAwardTime, date(0));
    EXPECT_FALSE(cards().isRedPoint());
    cards().setCardRedPoint();
    EXPECT_FALSE(mod<session::RedPointMod>().getRedPoint("card"));
}

TEST_F(CardTest, TheBonusTierFollowsTheVipLevel) {
    // The tier steps up at VIP 2 and at VIP 4. The cases stand on both sides of each step, and VIP
    // 12 stays in tier 3.
    const struct { std::int64_t vip, tier; } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {12, 3}};
    for (const auto& c : cases) {
        login("{}", "{}", c.vip);
        const auto rows = cards().getMiracleCfg();
        ASSERT_EQ(rows.size(), 3u);
        for (const auto& r : rows) EXPECT_EQ(r.num, c.tier) << c.vip;
        EXPECT_EQ(rows[0].label, "Tenfold silver");
    }
}

TEST_F(CardTest, VideosAreOfferedOnceTheSdkReportsThemReadyForTheRestOfTheRun) {
    login("{}", "{}");
    // Asking while no video is ready also makes the SDK check for one. The reply waits in the
    // bridge until pump() delivers it, so this first question still says no.
    EXPECT_FALSE(mod<VedioMod>().getIsShow());
    EXPECT_TRUE(device.bridge.called("upadscheck"));
    device.bridge.pump();
    EXPECT_TRUE(mod<VedioMod>().getIsShow());
    // Forgetting the earlier calls is needed for the last check, which would otherwise find the
    // first upadscheck.
    device.bridge.clearCalls();
    login("{}", "{}");
    EXPECT_TRUE(mod<VedioMod>().getIsShow());
    EXPECT_FALSE(device.bridge.called("upadscheck")) << "asked only while no video is ready";
}

}  // namespace
}  // namespace ost::modules::test
