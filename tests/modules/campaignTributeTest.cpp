// The prison and the tribute from given answers: the prisoner list and its award texts, the tribute states, the
// computed tribute amounts, the waiting maids and the unlocked countries.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "campaignFixture.hpp"
#include "modules/campaign/prisonMod.hpp"
#include "modules/campaign/tributeMod.hpp"
#include "modules/economy/itemMod.hpp"

namespace ost::modules::test {
namespace {

// The tests cover two modules that share one login: `PrisonMod` with its prisoners and their
// awards, and `TributeMod` with its countries, waiting maids and tribute amounts. Each test logs
// in, sends a request, answers it and then reads what the module derived. Waiting times are
// measured against the fixed `kNow`, which `start` puts into the login record, so their limits can
// be checked to the second.
struct TributeTest : CampaignRecordFixture {
    TributeMod& tribute() { return mod<TributeMod>(); }
    PrisonMod& prison() { return mod<PrisonMod>(); }
};

// `Lifanyuan` gives the number of unlocked countries, 2. `TcVersion` 2 makes the maid counts be
// taken as sent; under 1.5 they are counted differently.
constexpr const char* kCampaignTributeRole = R"({"RoleData": {"power": 0, "Fame": 0}, "Lifanyuan": 2, "TcVersion": 2})";

TEST_F(TributeTest, PrisonersAreSortedAndTheFirstStillHeldIsCurrent) {
    start(kCampaignTributeRole);
    EXPECT_FALSE(prison().getIsMax()) << "nothing held yet";
    prison().getPrisoners();
    // The keys are out of order on purpose, since the list must come out sorted by id. A value of
    // 0 means that the prisoner is no longer held.
    answer(R"({"prisoners": {"3": 0, "1": 2, "2": 5}, "currentChapter": 4, "soldiers": 0, "blood": 0})");
    const auto& list = prison().getPrisonData();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ((std::vector<std::int64_t>{list[0].id, list[1].id, list[2].id}), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(prison().getCurrentPrisoner(), 1);
    EXPECT_TRUE(prison().getIsMax());
    EXPECT_EQ(prison().getCurrentChapter(), 4);

    std::vector<Prisoner> after;
    // Once all three values are 0, no prisoner is left to be current and the number stays at 3.
    // The answer's `fame` lands in the role data as `Fame`.
    prison().punishPrisoner(1, true, {[&](const auto& l, const auto&) { after = l; }, life.owner()});
    EXPECT_EQ(lastRequest().at("many"), true);
    answer(R"({"prisoners": {"1": 0, "2": 0, "3": 0}, "fame": 40, "remainList": [{"ItemId": 2, "Num": 10}]})");
    EXPECT_EQ(prison().getCurrentPrisoner(), 3) << "none held: the last position";
    EXPECT_EQ(after.size(), 3u);
    EXPECT_EQ(mod<session::RoleMod>().number("Fame"), 40);
}

TEST_F(TributeTest, PunishAwardsAreDistinctItemsNamedInOrder) {
    start(kCampaignTributeRole);
    // Item 2 occurs twice and is kept at its first place; the amounts play no part.
    const auto ids = PrisonMod::getPunishAward({{2, 10}, {5, 1}, {2, 30}});
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 5}));
    const auto* silver = mod<ItemMod>().getItemCfg(2);
    const auto* exp = mod<ItemMod>().getItemCfg(5);
    ASSERT_TRUE(silver && exp);
    EXPECT_EQ(prison().getPunishAwardStr({2, 999999, 5}), silver->Name + "、" + exp->Name) << "999999 has no name";
}

TEST_F(TributeTest, ACountryPaysWhenItsWaitIsOverUnlessThreeTributesAreTaken) {
    start(kCampaignTributeRole);
    EXPECT_EQ(tribute().getUnlockCountryNum(), 2);
    const std::int64_t cd = tribute().getCdTime();
    // With a wait of 0, the ready and waiting countries below couldn't be told apart.
    ASSERT_GT(cd, 0);
    tribute().action12001({[](const CountryListAnswer&) {}, life.owner()});
    answer(fmt::format(R"({{"Countrys": [
        {{"Country": 1, "TributeTimes": 3, "LastTributeRefrshTimeUnix": 0, "Flag": 0}},
        {{"Country": 2, "TributeTimes": 1, "LastTributeRefrshTimeUnix": {}, "Flag": 40, "HasMaidNum": 2}},
        {{"Country": 3, "TributeTimes": 0, "LastTributeRefrshTimeUnix": {}, "Flag": 0}}]}})",
                       kNow - cd, kNow - 100));
    // The count of tributes is checked before the time, so three taken means spent whatever the
    // clock says.
    EXPECT_EQ(tribute().judgeIsTribute(1).first, TributeState::kSpent) << "even though its wait is long over";
    EXPECT_EQ(tribute().judgeIsTribute(2), std::make_pair(TributeState::kReady, std::int64_t(0)))
        << "ready exactly now";
    // Its wait began 100 seconds ago, so the full wait less 100 remains.
    EXPECT_EQ(tribute().judgeIsTribute(3), std::make_pair(TributeState::kWaiting, cd - 100));
    EXPECT_EQ(tribute().getMaidData().TotalCharm, 40);
    EXPECT_EQ(tribute().getMaidData().HasMaidNum, 2);
    EXPECT_EQ(tribute().getMaidPosCfg().size(), 2u);
    // Country 3 counts as unlocked because the answer lists it, although the login gave 2
    // countries. Country 8 is in no answer and gives 0.
    EXPECT_EQ(tribute().judgeCountryIsUnlock(3), 1);
    start(R"({"RoleData": {"power": 0}, "TcVersion": 1.5})");
    tribute().action12001({[](const CountryListAnswer&) {}, life.owner()});
    answer(R"({"Countrys": [{"Country": 2, "Flag": 40, "HasMaidNum": 2}]})");
    EXPECT_EQ(tribute().getMaidData().HasMaidNum, 1) << "an older server counts every waiting maid as one";
    // Logs in again with version 2, so the maid counts are taken as sent for the remaining steps.
    start(kCampaignTributeRole);
    tribute().action12001({[](const CountryListAnswer&) {}, life.owner()});
    answer(fmt::format(
        R"({{"Countrys": [{{"Country": 1, "TributeTimes": 3}}, {{"Country": 2, "Flag": 40, "HasMaidNum": 2}}]}})"));
    EXPECT_EQ(tribute().judgeCountryIsUnlock(8), 0);
    // Lowering the count from 3 to 2 lifts the spent state. The last answer gave no refresh time
    // for this country, so it is ready at once.
    tribute().setServerDatas(1, "TributeTimes", 2);
    EXPECT_EQ(tribute().judgeIsTribute(1).first, TributeState::kReady);

    tribute().action12002(2, {[](const TributeAnswer&) {}, life.owner()});
    answer(R"({"NowMaid": 0})");
    EXPECT_EQ(tribute().getMaidData().HasMaidNum, 0);
    EXPECT_TRUE(tribute().getMaidPosCfg().empty());
    tribute().action12004(2, 1, {[](const MaidAnswer&) {}, life.owner()});
    answer(R"({"HasMaidNum": 5, "TotalCharm": 90})");
    // Five maids are waiting, but only three places are handed out.
    EXPECT_EQ(tribute().getMaidPosCfg().size(), 3u) << "at most three places";
    bool sent = false;
    tribute().action12003(2, 7, {[&](const json::value&) { sent = true; }, life.owner()});
    EXPECT_EQ(lastRequest().at("BeautyId"), 7);
    answer("{}");
    EXPECT_TRUE(sent);
}

TEST_F(TributeTest, TributeAmountsGrowWithTheAttributeTotals) {
    start(kCampaignTributeRole);
    // Replaced before `setRolePower`, so that the role's totals are worked out from these values.
    lent.attributeTotals = [] {
        session::AttributeTotals t;
        t.attrs[1] = 123456;
        t.attrs[2] = 10;
        return t;
    };
    mod<session::RoleMod>().setRolePower(true);
    TcCountryRow row;
    row.AwardRate = "1.00";
    // An amount is 10000 plus the total times the rate. Item 2 uses attribute 1, so 123456 gives
    // 133456; item 3 uses attribute 2, so 10 gives 10010. Item 4 has no total here and gets the
    // bare 10000.
    row.AwardItem = {{2, 0, 50}, {3, 0, 50}, {4, 0, 50}, {508, 3, 50}};
    const auto award = tribute().getAwardItem(row);
    EXPECT_EQ(award[0][1], 133456);
    EXPECT_EQ(award[1][1], 10010);
    EXPECT_EQ(award[2][1], 10000);
    EXPECT_EQ(award[3][1], 3) << "other items keep their amount";
    // The rate is text and scales only the attribute part: 123456 * 0.5 = 61728, while the 10000
    // stays whole.
    row.AwardRate = "0.5";
    EXPECT_EQ(tribute().getAwardItem(row)[0][1], 10000 + 61728);
    EXPECT_EQ(tribute().numConvert(0.25), "25%");
}

}  // namespace
}  // namespace ost::modules::test
