// The infinite war: the strongholds' worked figures, the loss ratio and its levels, the one-key reach, the band
// lookups, how attack answers move the progress, and the claim state of spoils boxes.

#include <gtest/gtest.h>

#include "modules/campaign/infiniteWarMod.hpp"
#include "sideModesFixture.hpp"

namespace ost::modules::test {
namespace {

// The tests check the war's computed figures directly and its progress through actions with
// prepared answers. An overview answer sets the two tracks and the top roles, after which attacks
// and claims change those kept records, and the lookups of losses and reach read them together
// with the role's force and soldiers. Rid 77 is the player throughout, and the tests find the
// player's rank, claims and top role entry by it. Starting this record again stands for a new
// login.
constexpr const char* kInfiniteWarRecord = R"({"RoleData": {"Soldier": 20000000}, "RoleBase": {"Rid": 77}})";

struct InfiniteWarTest : SideModesRecordFixture {
    InfiniteWarTest() { start(kInfiniteWarRecord); }
    InfiniteWarMod& war() { return mod<InfiniteWarMod>(); }
    /// The player's total force, as the role's power gives it.
    void force(std::int64_t f) {
        // The function outlives this call, so it holds f by value; a reference would point to a
        // parameter that is gone.
        lent.attributeTotals = [f] {
            session::AttributeTotals t;
            t.attrs[0] = f;
            t.total = f;
            return t;
        };
        // The new totals take effect when the role's power is worked out again, so this call has
        // to come after the function is set.
        mod<session::RoleMod>().setRolePower(true);
    }
    void overview(std::string_view answerText) {
        bool done = false;
        war().action18301({[&](const json::object&) { done = true; }, life.owner()});
        answer(answerText);
        // A failed ASSERT leaves this helper and not the calling test, which would go on with an
        // empty overview.
        ASSERT_TRUE(done);
    }
};

TEST_F(InfiniteWarTest, StrongholdsGrowByTheGeneratingConstants) {
    struct Case {
        std::int64_t type, id;
        // The figures are doubles, because high strongholds pass what a 64-bit integer can hold.
        double soldiers;
    };
    // Types above 0 have twice the soldiers of type 0 at the same id: 57625000 against 115250000,
    // and 97852021 against 195704042 for type 3.
    const Case cases[] = {{0, 1, 57625000}, {1, 1, 115250000}, {0, 10, 97852021}, {3, 10, 195704042}};
    for (const auto& c : cases) EXPECT_EQ(war().getStrongholdMaxSoldier(c.type, c.id), c.soldiers) << c.id;
    EXPECT_EQ(war().getStrongholdForce(0, 1), 481500);
    EXPECT_EQ(war().getStrongholdForce(2, 1), 963000);
    EXPECT_GT(war().getStrongholdMaxSoldier(0, 400), 9.3e18) << "beyond 64 bits, still a number";
    // The experience rises by one after twenty strongholds: 5 up to 20, 6 from 21, 7 from 41.
    for (auto [id, exp] : {std::pair{1, 5}, {20, 5}, {21, 6}, {41, 7}})
        EXPECT_EQ(InfiniteWarMod::getStrongholdExp(id), exp);
}

TEST_F(InfiniteWarTest, TheLossRatioIsCutAndNeverBelowAQuarter) {
    struct Case {
        std::int64_t force;
        double ratio;
        int level;
    };
    // Stronghold 1 of track 0 has force 481500.
    const Case cases[] = {{963000, 0.5, 2},     {160500, 3, 4},         {160501, 2.9999, 3}, {481500, 1, 3},
                          {481500000, 0.25, 1}, {1926000 - 1, 0.25, 1}, {0, 481500, 4}};
    for (const auto& c : cases) {
        force(c.force);
        const auto loss = war().getLossRatio(0, 1);
        EXPECT_DOUBLE_EQ(loss.ratio, c.ratio) << c.force;
        EXPECT_EQ(loss.level, c.level) << c.force;
    }
}

TEST_F(InfiniteWarTest, LossesCountOnlyWhatIsLeftFromTheCurrentStrongholdOn) {
    // Track 0 stands at stronghold 3 with 1000000 soldiers left, so strongholds 1 and 2 are
    // already taken.
    overview(R"({"StrongholdInfo": [[3, 1000000], []], "TopRole": [], "IsUnlockOneKey": 0})");
    // So large a force brings the ratio down to its floor of 0.25, which keeps the sums below
    // simple.
    force(1'000'000'000);
    EXPECT_EQ(war().getStrongholdRemainSoldier(0, 2), 0);
    EXPECT_EQ(war().getVictoryLoss(0, 2), 0);
    EXPECT_EQ(war().getStrongholdRemainSoldier(0, 3), 1000000);
    EXPECT_EQ(war().getVictoryLoss(0, 3), 250000);
    // Stronghold 4 is untouched, so its full garrison counts, and the loss is rounded down to
    // whole soldiers.
    const double fourth = std::floor(war().getStrongholdMaxSoldier(0, 4) * 0.25);
    // The total runs from the current stronghold to the one asked for, here 3 and 4; asked for 2,
    // it has nothing to add up.
    EXPECT_EQ(war().getTotalVictoryLoss(0, 4), 250000 + fourth);
    EXPECT_EQ(war().getTotalVictoryLoss(0, 2), 0);

    // The role's 20 million soldiers take stronghold 3 and, with exactly enough, stronghold 4 too.
    mod<session::RoleMod>().setRoleSoldier(std::int64_t(250000 + fourth));
    auto [track0, track1] = war().getOneKeyMaxStrongholdInfo();
    EXPECT_EQ(track0.last, 4);
    EXPECT_EQ(track0.spent, 250000 + fourth);
    EXPECT_EQ(track1.last, 0) << "outside the ranking, track 1 is not measured";
    // One soldier short of the 250000 for stronghold 3, the reach falls back to 2, the last one
    // already taken, and nothing is spent.
    mod<session::RoleMod>().setRoleSoldier(249999);
    std::tie(track0, track1) = war().getOneKeyMaxStrongholdInfo();
    EXPECT_EQ(track0.last, 2);
    EXPECT_EQ(track0.spent, 0);
}

TEST_F(InfiniteWarTest, TheOverviewFillsAnEmptySecondTrackAndFindsThePlayersPlace) {
    overview(R"({"StrongholdInfo": [[5, 300], []], "EndTime": 1800100000,
                 "TopRole": [{"Rid": 12, "StrongholdId": 9, "Nickname": "Wu"}, {"Rid": 77, "StrongholdId": 4}],
                 "AnnouncementList": [{"Type": 1, "Nickname1": "Wu", "StrongholdLv": 3, "StrongholdId": 8}]})");
    const auto& data = war().getServerData();
    ASSERT_EQ(data.StrongholdInfo.size(), 2u);
    // An empty entry means a track not yet begun, so it is filled as stronghold 1 with the full
    // garrison of track 1.
    EXPECT_EQ(data.StrongholdInfo[1].id, 1);
    EXPECT_EQ(data.StrongholdInfo[1].soldiers, 115250000);
    // The rank is the place of Rid 77 in TopRole counted from one.
    EXPECT_EQ(data.LastRank, 2);
    EXPECT_EQ(data.TopRole[0].fields.at("Nickname"), "Wu") << "the other fields pass as sent";
    EXPECT_TRUE(war().judgeIsNeedBtnEffect()) << "a top role whose track 1 is untouched";
    EXPECT_EQ(data.AnnouncementList.size(), 1u);
}

TEST_F(InfiniteWarTest, AttacksMoveTheProgressAndTheTopRole) {
    overview(R"({"StrongholdInfo": [[1, 57625000], [3, 500]], "TopRole": [{"Rid": 1}, {"Rid": 77}, {"Rid": 3}]})");
    InfiniteAttackAnswer result;
    war().action18302(0, {[&](const InfiniteAttackAnswer& a) { result = a; }, life.owner()});
    EXPECT_EQ(lastRequest().at("StrongholdType"), 0);
    // Enemies are left, so the stronghold stays the same and just its soldiers change.
    answer(R"({"RemainEnemy": 1000, "IsUnlockOneKey": 1})");
    EXPECT_EQ(war().getServerData().StrongholdInfo[0].soldiers, 1000);
    EXPECT_EQ(war().getServerData().IsUnlockOneKey, json::value(1));
    war().action18302(0, {[](const InfiniteAttackAnswer&) {}, life.owner()});
    answer(R"({"RemainEnemy": 0})");
    // With none left the track moves on to the next stronghold, which starts with its full
    // garrison.
    EXPECT_EQ(war().getServerData().StrongholdInfo[0].id, 2);
    EXPECT_EQ(war().getServerData().StrongholdInfo[0].soldiers, war().getStrongholdMaxSoldier(0, 2));

    // Level 2 is the second place; five strongholds from 3 end at 8, and only stronghold 4's box is taken.
    war().action18303(2, 5, {[&](const InfiniteAttackAnswer& a) { result = a; }, life.owner()});
    EXPECT_EQ(lastRequest().at("StrongholdType"), 1);
    EXPECT_EQ(lastRequest().at("AttackNum"), 5);
    // The empty answer shows that the new progress comes from the request: 3 + 5 = 8, written both
    // to the track and to the player's TopRole entry.
    answer("{}");
    EXPECT_EQ(war().getServerData().StrongholdInfo[1].id, 8);
    EXPECT_EQ(war().getServerData().TopRole[1].StrongholdId, 8);
    EXPECT_EQ(result.tSpoils, (std::map<std::int64_t, std::int64_t>{{1, 1}}));

    war().action18305(2, 3, {[](const json::object&) {}, life.owner()});
    answer("{}");
    // The claimed award 3 is added to the entry of the top role at level 2, index 1, without help
    // from the answer.
    EXPECT_EQ(war().getServerData().TopRole[1].ProgressAwardStatus, std::vector<std::int64_t>{3});
}

TEST_F(InfiniteWarTest, NamesAndBandsFollowTheirTables) {
    EXPECT_EQ(war().getStrongholdName(0, 85), "Sirius City 85");
    EXPECT_EQ(war().getStrongholdName(2, 5), "Outer Hall 5");
    // Strongholds 10 and 11 bear different names, so a name band includes its upper end at 10.
    EXPECT_EQ(war().getStrongholdName(0, 10), "Bluestone Fort 10");
    EXPECT_EQ(war().getStrongholdName(0, 11), "Wild Goose Pass 11");
    EXPECT_EQ(war().getStrongholdSpoilsCfg(20).second, 1u);
    EXPECT_EQ(war().getStrongholdSpoilsCfg(21).second, 2u);
    // A stronghold beyond the listed bands falls into the last one, as 500 does here.
    EXPECT_EQ(war().getStrongholdSpoilsCfg(500).second, 4u);
    EXPECT_EQ(war().getStrongholdAwardCfg(0, 1).back()[1], 1);
    EXPECT_EQ(war().getStrongholdAwardCfg(3, 900).back()[1], 6) << "the last band of level 3";
    // There are no awards for level 4, and the result is an empty list that callers must check
    // before using back().
    EXPECT_TRUE(war().getStrongholdAwardCfg(4, 1).empty());
    EXPECT_TRUE(war().judgeIsHaveSpoils(8));
    EXPECT_FALSE(war().judgeIsHaveSpoils(6));
    // The answer is a place counted from one, so 0 is free to mean that the item is not there.
    EXPECT_EQ(InfiniteWarMod::judgeIsPreciousItem({{310, 1}, {10009, 1}}, 10009), 2u);
    EXPECT_FALSE(InfiniteWarMod::judgeIsPreciousItem({{310, 1}}, 535));
}

TEST_F(InfiniteWarTest, ClaimsOfABoxTellWhatIsLeftAndWhoTookThePreciousItems) {
    SpoilsRenderData box{.SpoilsId = 5, .StrongholdId = 8};
    SpoilsRenderData seen;
    war().action18317(5, box, {[&](const json::object&, const SpoilsRenderData& b) { seen = b; }, life.owner()});
    EXPECT_EQ(lastRequest().at("SpoilsId"), 5);
    answer(R"({"Status": 0, "GetAwardTimes": 4, "ClaimRecord": [
        {"Item": {"ItemId": 310, "Num": 1}, "Rid": 12, "Nickname": "Wu"},
        {"Item": {"ItemId": 10009, "Num": 1}, "Rid": "", "Nickname": "Gone"},
        {"Item": {"ItemId": 10010, "Num": 2}, "Rid": 13, "Nickname": "Li"}]})");
    // A box has 15 claims, so three records leave 12.
    EXPECT_EQ(seen.RemainClaimNum, 12);
    // The record with an empty Rid is left out although its item is listed. Item 10010 has a real
    // Rid and is left out too, so a claimer alone is not enough.
    EXPECT_EQ(seen.ClaimAwardsId, (std::vector<std::pair<std::int64_t, std::string>>{{310, "Wu"}}));
    EXPECT_EQ(seen.IsHaveClaimed, 0);
    EXPECT_EQ(InfiniteWarMod::getIsBoxOpen(seen), 0);
    EXPECT_EQ(war().getServerData().GetAwardTimes, 4);

    war().action18318(5, 2, seen, {[&](const json::object&, const SpoilsRenderData& b) { seen = b; }, life.owner()});
    EXPECT_EQ(lastRequest().at("GridId"), 2);
    answer(R"({"Status": 0, "ClaimRecord": [{"Item": {"ItemId": 535, "Num": 1}, "Rid": 77}]})");
    // The claim by Rid 77 marks the box as the player's and moves its state from 0 to 1.
    EXPECT_EQ(seen.IsHaveClaimed, 1);
    EXPECT_EQ(InfiniteWarMod::getIsBoxOpen(seen), 1);
    // This answer has no GetAwardTimes, so the module adds one to the 4 it held.
    EXPECT_EQ(war().getServerData().GetAwardTimes, 5);

    std::string full = R"({"Status": 1, "ClaimRecord": [)";
    // Fifteen records use up the box, and none belongs to Rid 77, which gives state 2 below.
    for (int i = 0; i < 15; ++i) full += std::string(i ? "," : "") + R"({"Item": {"ItemId": 2, "Num": 1}, "Rid": 9})";
    war().action18318(5, 3, seen, {[&](const json::object&, const SpoilsRenderData& b) { seen = b; }, life.owner()});
    answer(full + "]}");
    EXPECT_EQ(seen.RemainClaimNum, 0);
    EXPECT_EQ(InfiniteWarMod::getIsBoxOpen(seen), 2);
    EXPECT_EQ(war().getServerData().GetAwardTimes, 5) << "a refused claim is not counted";
}

TEST_F(InfiniteWarTest, LogLinesNameTheStrongholdTheTitleAndTheItems) {
    InfiniteLogEntry entry{
        .Type = 1, .Nickname1 = "Wu", .StrongholdLv = 3, .StrongholdId = 8, .Award = {{.ItemId = 2, .Num = 500}}};
    const auto [text, values] = war().getLogTextCfg(entry, 1010);
    EXPECT_NE(text.find("#spoilsAndItems#"), std::string::npos);
    EXPECT_EQ(values.at("title").str, "Overlord");
    EXPECT_EQ(values.at("strongholdName").str, "Outer Hall 8") << "a top role fights on track 1";
    // rfind with start 0 tests for a prefix, which leaves the item text after the comma open.
    EXPECT_EQ(values.at("spoilsAndItems").str.rfind("Bronze chest, ", 0), 0u) << values.at("spoilsAndItems").str;
    EXPECT_EQ(values.at("spoilsAndItems").color, 1010);

    entry.Type = 2;
    entry.Nickname2 = "Li";
    const auto [text2, values2] = war().getLogTextCfg(entry);
    // In an entry of type 2 the names change places: Nickname2 fills nickname1, and Nickname1
    // fills nickname2.
    EXPECT_EQ(values2.at("nickname1").str, "Li");
    EXPECT_EQ(values2.at("nickname2").str, "Wu");
    EXPECT_EQ(values2.at("spoils").str, "Bronze chest");
    // Without a colour argument the items get 1009, where the first call passed 1010.
    EXPECT_EQ(values2.at("items").color, 1009);
}

TEST_F(InfiniteWarTest, AttacksOpenOnceEnoughChaptersAreCleared) {
    std::vector<std::string> prompts;
    lent.prompt = [&](const std::string& t) { prompts.push_back(t); };
    // ChapterId is the chapter now being played, so 2 means one chapter cleared and falls short of
    // two, while 3 means two cleared and opens the attack.
    start(R"({"RoleData": {}, "RoleSection": {"ChapterId": 2, "SectionId": 1}})");
    EXPECT_FALSE(war().judgeIsUnlockAttack(true));
    EXPECT_TRUE(prompts.empty()) << "silent";
    EXPECT_FALSE(war().judgeIsUnlockAttack());
    EXPECT_EQ(prompts, std::vector<std::string>{"Opens once you have cleared 2 chapters"});
    start(R"({"RoleData": {}, "RoleSection": {"ChapterId": 3, "SectionId": 1}})");
    EXPECT_TRUE(war().judgeIsUnlockAttack());
    // The count is still one, as an allowed attack gives no prompt.
    EXPECT_EQ(prompts.size(), 1u);
}

TEST_F(InfiniteWarTest, TheRecordsAreEmptiedOnLogin) {
    overview(R"({"StrongholdInfo": [[5, 300], [2, 7]], "TopRole": [{"Rid": 77}]})");
    // Other data is kept apart from the server's records, so the login has to empty it as well.
    war().setOtherData("tab", 2);
    start(kInfiniteWarRecord);
    EXPECT_TRUE(war().getServerData().StrongholdInfo.empty());
    EXPECT_EQ(war().getServerData().LastRank, 0);
    EXPECT_FALSE(war().getOtherData("tab"));
}

}  // namespace
}  // namespace ost::modules::test
