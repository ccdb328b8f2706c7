// The activities' shared awards and shops, the lantern festival's records and the king boss's answers.

#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "modules/activities/activityAwards.hpp"
#include "modules/activities/activityMod.hpp"
#include "modules/activities/kingBossMod.hpp"
#include "modules/activities/lanternMod.hpp"
#include "serverClockText.hpp"

namespace ost::modules::test {
namespace {

// Feeds JSON shaped like configuration tables and server answers into the activity code and
// compares what comes out. The ActivityAwards tests call plain functions and need no session. The
// LanternTest ones log in first and work on modules: an action sends a request, lastRequest()
// shows it, answer() replies to it, and the module's state is then read. An answer therefore has
// to follow the action it belongs to, and later steps of a test build on what earlier answers left
// behind.
json::value js(std::string_view text) { return parseJson(text).value(); }

TEST(ActivityAwards, AchievementRowsFollowTheirStages) {
    // Both texts have the same id and differ only in language, so the row's name shows that the
    // language asked for was chosen.
    const std::vector<AchievementDesc> descs{{.AchievementId = 7, .Desc = "Reach #N#", .Lang = "en"},
                                             {.AchievementId = 7, .Desc = "达到#N#", .Lang = "zh-cn"}};
    // Achievement 7 is personal with three stages, and 8 belongs to the server with one. They must
    // end up in separate lists, and 8 gets its row even though no progress mentions it.
    const auto cfg = js(R"([{"AchievementId": 7, "IsServerAchievement": 0, "Require": [10, 50, 100],
                              "Awards": [[[1, 1]], [[1, 2]], [[1, 3]]]},
                             {"AchievementId": 8, "IsServerAchievement": 1, "Require": [5], "Awards": [[[2, 9]]]}])");
    const struct {
        const char* progress;
        // 1 means the stage can be claimed, 2 that it is not reached yet, and 3 that all stages
        // are claimed.
        int status;
        // The stage shown is counted from one, and the need is that stage's entry in Require. With
        // a count of 60 and stage 1 claimed, stage 2 needs 50 and can be claimed; once 2 is
        // claimed too, stage 3 needs 100 and 60 falls short. With all three claimed the row stays
        // on the last stage, and with no progress at all it starts at stage 1.
        std::int64_t shown, need;
    } cases[] = {
        {R"({"PersonalAchievement": {"7": {"Count": 60, "AwardsRecord": [1]}}})", 1, 2, 50},
        {R"({"PersonalAchievement": {"7": {"Count": 60, "AwardsRecord": [1, 2]}}})", 2, 3, 100},
        {R"({"PersonalAchievement": {"7": {"Count": 100, "AwardsRecord": [1, 2, 3]}}})", 3, 3, 100},
        {R"({})", 2, 1, 10},
    };
    for (const auto& c : cases) {
        const auto [own, server] = resetAchievementData(js(c.progress), cfg, descs, "en");
        ASSERT_EQ(own.size(), 1u);
        EXPECT_EQ(own[0].statusIndex, c.status) << c.progress;
        EXPECT_EQ(own[0].awardNum1, c.shown) << c.progress;
        EXPECT_EQ(own[0].num2, c.need) << c.progress;
        // The #N# in the description is replaced by the need of the stage shown, so the name
        // changes as the row advances.
        EXPECT_EQ(own[0].name, "Reach " + std::to_string(c.need));
        EXPECT_EQ(own[0].isCheck, c.status == 3);
        ASSERT_EQ(server.size(), 1u);
        EXPECT_EQ(server[0].achievementId, 8);
    }
    const auto [own, server] =
        resetAchievementData(js(R"({"PersonalAchievement": {"7": {"Count": 60}}})"), cfg, descs, "en");
    ASSERT_EQ(own[0].tTDetail.size(), 3u);
    // With 60 counted, the stages at 10 and 50 are reached and the one at 100 is not. The order is
    // therefore 100 first, then the reached ones from 10 upwards.
    EXPECT_EQ(own[0].tTDetail[0].num2, 100) << "stages still ahead come first";
    EXPECT_EQ(own[0].tTDetail[1].num2, 10);
}

TEST(ActivityAwards, RankTiersAndWhoMayClaim) {
    const auto entries = js(R"([{"RankType": 0, "BeginRank": 6, "EndRank": 20, "Award": [[1, 1]]},
                                {"RankType": 0, "BeginRank": 1, "EndRank": 1, "Award": [[1, 9]]},
                                {"RankType": 0, "BeginRank": 2, "EndRank": 5, "Award": [[1, 5]]},
                                {"RankType": 2, "BeginRank": 1, "EndRank": 3, "Award": [[1, 4]]}])");
    // The entries are given out of order and mixed with another RankType. Three of the four
    // remain, sorted so that the tier beginning at rank 1 comes first.
    const auto tiers = getRankAwardCfg(0, entries);
    ASSERT_EQ(tiers.size(), 3u);
    EXPECT_EQ(tiers[0].first, 1);
    // The last rank of the last tier, 20, still counts, while 21 is past it. Rank 0 lies before
    // the first tier and gets nothing.
    EXPECT_TRUE(judgeCanGetAward(20, tiers));
    EXPECT_FALSE(judgeCanGetAward(21, tiers));
    EXPECT_FALSE(judgeCanGetAward(0, tiers));
    EXPECT_FALSE(judgeCanGetAward(1, {})) << "no tier: nobody can claim";
    // The third argument picks the RankType here, so only the entry with RankType 2 is left.
    const auto alliance = getRankAwardCfg(1, entries, 2);
    ASSERT_EQ(alliance.size(), 1u);
    EXPECT_EQ(alliance[0].awards.front().num, 4) << "without LeaderAward the leader gets Award";
    EXPECT_EQ(alliance[0].memberAwards.front().num, 4);
}

TEST(ActivityAwards, TheHistoryGroupsDaysAndSumsTheResources) {
    // Stands in for the clock's conversion: times below 200 fall on one day and the rest on the
    // next, whatever the time zone of the machine.
    const auto dayOf = [](std::int64_t t) {
        return t < 200 ? std::string("2027-03-07 10:00:00") : "2027-03-08 10:00:00";
    };
    const auto days =
        awardHistory(js(R"([{"ItemId": 2, "Count": 50, "TimeSec": 100}, {"ItemId": 77, "Count": 1, "TimeSec": 101},
                                         {"ItemId": 2, "Count": 20, "TimeSec": 102}, {"ItemId": 3, "Count": 5, "TimeSec": 300}])"),
                     false, dayOf);
    // The later day comes first although its row is last in the input, and its dashes become
    // slashes.
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].Time, "2027/03/08");
    // Three rows of the earlier day become two: the two rows of item 2 are summed to 50 + 20 = 70
    // and placed after item 77, which keeps its own row.
    ASSERT_EQ(days[1].Award.size(), 2u);
    EXPECT_EQ(days[1].Award[0].itemId, 77);
    EXPECT_EQ(days[1].Award[1].itemId, 2);
    EXPECT_EQ(days[1].Award[1].num, 70);
}

TEST(ActivityAwards, TheFoodShopKeepsUnsoldRowsAndNeverGoesBelowNothing) {
    // The three rows cover the three cases of LimitCount: 5 with 2 bought leaves 3, -1 is a mark
    // and not a number to subtract from, and 1 with 3 bought would give -2 but is held at 0.
    const auto rows = js(R"([{"ItemId": 5, "Score": 10, "Price": [1, 20], "LimitCount": 5},
                             {"ItemId": 6, "Score": 30, "Price": [1, 50], "LimitCount": -1},
                             {"ItemId": 7, "Score": 30, "Price": [2, 50], "LimitCount": 1}])");
    const auto shop = setFoodShopData(js(R"({"HasBuyItem": [{"ItemId": 5, "Count": 2}, {"ItemId": 6, "Count": 1},
                                                           {"ItemId": 7, "Count": 3}],
                                             "ItemList": [{"ItemId": 9, "Count": 2}, {"ItemId": 5, "Count": 0},
                                                          {"ItemId": 6, "Count": 1}]})"),
                                      rows);
    const auto limit = [&](std::size_t i) { return shop.foodShopData[i].as_object().at("LimitCount").as_int64(); };
    EXPECT_EQ(limit(0), 3);
    // The original limit is kept beside the reduced one, so both the number left and the total can
    // be shown.
    EXPECT_EQ(shop.foodShopData[0].as_object().at("UpperLimit").as_int64(), 5);
    EXPECT_EQ(limit(1), -1) << "an item not sold here stays so";
    EXPECT_EQ(limit(2), 0) << "an over-bought row shows none left, not a mark";
    // The stock is sorted by ItemId, and item 5 is dropped because its count is 0.
    EXPECT_EQ(dumpJson(shop.warehouseItemList), R"([{"ItemId":6,"Num":1},{"ItemId":9,"Num":2}])");
    // The last argument is the new count and not a change to it: 0 removes the item.
    auto after = updateDataAfterBuy(shop.warehouseItemList, 6, 0);
    EXPECT_EQ(dumpJson(after), R"([{"ItemId":9,"Num":2}])");
    // An item not yet held is inserted at its sorted place, here in front of 9, and not appended.
    after = updateDataAfterBuy(after, 5, 4);
    EXPECT_EQ(dumpJson(after), R"([{"ItemId":5,"Num":4},{"ItemId":9,"Num":2}])");
}

TEST(ActivityAwards, TheCreditStoreStagesAndSkipsUnknownExchanges) {
    // Stage 300 is listed before 100, and item 9 before 3, so the order of the result has to come
    // from sorting.
    const auto cfg = js(R"([{"UnlockCondition": 300, "ItemId": 4, "CountLimit": 2, "NeedScore": 100},
                            {"UnlockCondition": 100, "ItemId": 9, "CountLimit": 5, "NeedScore": 10},
                            {"UnlockCondition": 100, "ItemId": 3, "CountLimit": 1, "NeedScore": 20}])");
    // Only the first exchange matches the configuration. Stage 200 does not exist and item 99 is
    // not sold in stage 100; both are passed over without adding a stage or an item.
    const auto store = creditStoreOf(cfg, js(R"({"Score": 600, "CurrCondition": 150,
        "ExchangedItemList": [{"Stage": 100, "ItemId": 9, "ExchangeTimes": 2}, {"Stage": 200, "ItemId": 9, "ExchangeTimes": 0},
                              {"Stage": 100, "ItemId": 99, "ExchangeTimes": 0}]})"));
    EXPECT_EQ(store.tStage, (std::vector<std::int64_t>{100, 300}));
    // A stage is open once CurrCondition reaches its UnlockCondition: 150 is enough for 100 but
    // not for 300. The index refers to tStage.
    EXPECT_TRUE(store.stageOpen(0));
    EXPECT_FALSE(store.stageOpen(1));
    ASSERT_EQ(store.tItems[0].size(), 2u);
    EXPECT_EQ(store.tItems[0][0].itemId, 3);
    // The first number is how often the item was exchanged and the second its limit, so this row
    // reads 2 of 5.
    EXPECT_EQ(store.tItems[0][1].num1, 2);
    EXPECT_EQ(store.tItems[0][1].num2, 5);
    EXPECT_EQ(store.credit, 600);
    // With an empty purchase list the whole limit of 10 is left.
    const auto shop = getShopData(js("[]"), js(R"([{"ItemId": 1, "Limit": 10, "Score": 5}])"));
    EXPECT_EQ(shop.front().left, 10);
}

// Logs in before each test, with the clock's two conversions lent first so that the modules can
// turn server times into text and back. The tests of the king boss and the activity hub use it
// too.
struct LanternTest : RecordFixture {
    LanternTest() {
        lent.secToDate = dateText;
        lent.dateToSec = secondsOfText;
        start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}})");
    }
    // Builds one activity record. The four arguments are seconds relative to kNow, so a negative
    // one lies in the past and 0 is exactly now.
    json::object window(std::int64_t display, std::int64_t start, std::int64_t end, std::int64_t disappear) {
        return {{"DisplayDate", dateText(kNow + display)},  {"StartDate", dateText(kNow + start)},
                {"EndDate", dateText(kNow + end)},          {"DisappearDate", dateText(kNow + disappear)},
                {"Awards", json::array{json::array{1, 5}}}, {"NeedScores", json::array{100, 300}}};
    }
};

TEST_F(LanternTest, TheWindowsIncludeTheirBoundsAndTheAwardPeriodKeepsItsActivity) {
    auto& lamp = mod<LanternMod>();
    // The end is set to exactly now, the edge at which the activity still has to count as running.
    lamp.updateActicityData({{"12", window(-100, -50, 0, 100)}});
    EXPECT_EQ(lamp.getActivityData().at("activityId").as_string(), "12");
    EXPECT_TRUE(lamp.isInActivityTime()) << "at exactly EndDate";
    EXPECT_TRUE(lamp.isInReceiveTime());
    EXPECT_TRUE(lamp.isOpenActivity());
    // After a login in the award period the activity must still be current, or claims carry no id.
    lamp.updateActicityData({{"12", window(-100, -50, -10, 100)}});
    ASSERT_TRUE(lamp.getActivityData().contains("activityId"));
    EXPECT_FALSE(lamp.isInActivityTime());
    EXPECT_TRUE(lamp.isInReceiveTime());
    // The request carries the id of the current activity, which the module adds itself; the caller
    // gives only the award's.
    lamp.action12506(3, 1, {});
    EXPECT_EQ(lastRequest().at("LampActivityId").as_string(), "12");
    EXPECT_EQ(lastRequest().at("AwardId").as_int64(), 3);
    // DisappearDate has passed as well, so the record is dropped altogether and not just marked as
    // closed.
    lamp.updateActicityData({{"12", window(-100, -50, -20, -10)}});
    EXPECT_TRUE(lamp.getActivityData().empty());
    EXPECT_FALSE(lamp.isOpenActivity());
}

TEST_F(LanternTest, TheHistoryGroupsByDayNewestFirstAndALightingGoesInFront) {
    auto& lamp = mod<LanternMod>();
    const std::string today = dateText(kNow), yesterday = dateText(kNow - 86400);
    // The rows come oldest first and AwardInfo is JSON inside a string, so the module has to parse
    // it as well as reverse the order. The last two rows are meant to share one day.
    lamp.rebuildHistory(json::array{json::object{{"AwardTime", yesterday}, {"AwardInfo", "[[1, 1]]"}},
                                    json::object{{"AwardTime", dateText(kNow - 60)}, {"AwardInfo", "[[2, 2]]"}},
                                    json::object{{"AwardTime", dateText(kNow - 30)}, {"AwardInfo", "[[3, 3]]"}}});
    ASSERT_EQ(lamp.getHistoryAward().size(), 2u);
    EXPECT_EQ(lamp.getIsHasAward(), 1);
    EXPECT_EQ(lamp.getHistoryAward()[0].Award.size(), 2u);
    // Within a day the newest comes first too: the row from 30 seconds ago stands before the one
    // from 60 seconds ago.
    EXPECT_EQ(dumpJson(lamp.getHistoryAward()[0].Award[0]), "[[3,3]]");
    lamp.addLighting(js("[[9, 9]]"));
    EXPECT_EQ(dumpJson(lamp.getHistoryAward()[0].Award[0]), "[[9,9]]");
    // A rebuild replaces the earlier history, leaving yesterday alone. The next lighting finds no
    // group for today and has to open one in front, which makes two days again.
    lamp.rebuildHistory(json::array{json::object{{"AwardTime", yesterday}, {"AwardInfo", "[[1, 1]]"}}});
    lamp.addLighting(js("[[9, 9]]"));
    ASSERT_EQ(lamp.getHistoryAward().size(), 2u);
    // Cuts year, month and day out of the dashed date text and joins them with slashes, the form
    // in which the history names its days.
    EXPECT_EQ(lamp.getHistoryAward()[0].Time, today.substr(0, 4) + "/" + today.substr(5, 2) + "/" + today.substr(8, 2));
}

TEST_F(LanternTest, AchievementRowsAdvanceOnAClaim) {
    auto& lamp = mod<LanternMod>();
    auto [own, server] = lamp.achievementRows(js(R"({"PersonAchievementData": [
        {"AchievementId": 1, "RequireNum": [3, 10], "Awards": [[[2, 1]], [[2, 2]]], "Schedule": 5, "GetAward": 0},
        {"AchievementId": 4, "RequireNum": [1, 2, 3], "Awards": [[[2, 1]], [[2, 2]], [[2, 3]]], "Schedule": 3, "GetAward": 3}],
        "ServerAchievementData": []})")
                                                  .as_object());
    ASSERT_EQ(own.size(), 2u);
    // A reference into the list, so the change made by the claim below is seen in the row itself.
    auto& row = own[0];
    EXPECT_EQ(row.achievementId, 1);
    // GetAward counts the stages already claimed. With 0 claimed the row shows stage 1, whose need
    // of 3 is met by a Schedule of 5.
    EXPECT_EQ(row.awardNum1, 1);
    EXPECT_EQ(row.num2, 3);
    EXPECT_EQ(row.statusIndex, 1);
    // Advances the row in place without a new answer: stage 2 needs 10, the Schedule is still 5,
    // and so the status falls back to 2.
    lamp.lanternAchievement(row);
    EXPECT_EQ(row.awardNum1, 2);
    EXPECT_EQ(row.num2, 10);
    EXPECT_EQ(row.statusIndex, 2);
    // All three stages are claimed, so the row is checked and stays on stage 3 instead of moving
    // to a fourth.
    EXPECT_EQ(own[1].statusIndex, 3);
    EXPECT_TRUE(own[1].isCheck);
    EXPECT_EQ(own[1].awardNum1, 3);
    // Rank 11 lies past the last range, which ends at 10, and 0 says that no award belongs to it.
    EXPECT_EQ(LanternMod::getAwardId(js(R"([{"Ranks": [1, 1], "SortId": 1}, {"Ranks": [2, 3], "SortId": 2},
                                             {"Ranks": [4, 10], "SortId": 3}])"),
                                     11),
              0);
}

TEST_F(LanternTest, ALoginForgetsTheLastAccountsLampAwardsAndLists) {
    auto& lamp = mod<LanternMod>();
    lamp.updateActicityData({{"12", window(-100, -50, 100, 200)}});
    lamp.action12501({});
    answer(R"({"CandleNum": 1, "LampAwards": [[[1, 10]], [[2, 20]]], "GetAwards": [[2, 100]]})");
    // Checked before the second login, so that the emptiness below is known to come from the login
    // and not from answers that never arrived.
    EXPECT_EQ(lamp.getLampAwards().size(), 2u);
    lamp.action12505({});
    answer(R"({"SingleAwardList": [1]})");
    EXPECT_FALSE(lamp.getAwardList().empty());
    // A second login with another role while the module object stays the same. Whatever it keeps
    // per account has to be cleared, or the new role would see the old one's awards.
    start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 2}})");
    EXPECT_TRUE(lamp.getLampAwards().empty());
    EXPECT_TRUE(lamp.getAwardList().empty());
    EXPECT_TRUE(lamp.getHistoryAward().empty());
}

TEST_F(LanternTest, TheKingBossAsksItsConfigurationOnceAndKeepsItsDialogWhole) {
    auto& boss = mod<KingBossMod>();
    boss.initData({{"62", json::object{{"ActivityId", 62}}}});
    boss.action18501(false, {});
    // No configuration is held yet, so the first request asks for it although the argument is
    // false.
    EXPECT_EQ(lastRequest().at("IsNeedCfg").as_int64(), 1);
    EXPECT_EQ(lastRequest().at("ActivityId").as_int64(), 62);
    answer(
        R"({"ActivityCfg": {"A": 1}, "ArmyList": [{"BossId": 1, "CurBlood": 5, "MaxBlood": 9, "DieTime": 7}], "Rank": 4})");
    boss.action18501(false, {});
    // The configuration from the first answer is kept, so it is not asked for again; passing true
    // below asks for it regardless.
    EXPECT_EQ(lastRequest().at("IsNeedCfg").as_int64(), 0);
    // An empty answer must not wipe what is known. The army list and the rank from the first
    // answer are still needed further down.
    answer(R"({})");
    boss.action18501(true, {});
    EXPECT_EQ(lastRequest().at("IsNeedCfg").as_int64(), 1);
    answer(R"({})");
    boss.action18502(1, {});
    EXPECT_EQ(lastRequest().at("PosId").as_int64(), 1);
    answer(R"({"BuffType": 2, "BossGuid": "g1", "CurBlood": 3, "MaxBlood": 9})");
    // The answer carries no ExtraAward, yet the dialog's data has an empty object there, so a
    // reader finds the field in any case.
    EXPECT_EQ(dumpJson(*boss.getData2("attackDialogData", "ExtraAward")), "{}");
    // The dialog's answer also updates the boss in the scene's list: its blood goes from 5 to 3
    // and the old DieTime is removed.
    const auto& army = boss.getData2("kingBossSceneData", "ArmyList")->as_array();
    EXPECT_FALSE(army[0].as_object().contains("DieTime"));
    EXPECT_EQ(army[0].as_object().at("CurBlood").as_int64(), 3);
    // The attack takes the boss's guid from the dialog opened before, so 18502 has to be answered
    // first.
    boss.action18503(5, true, true, {});
    const auto attack = lastRequest();
    EXPECT_EQ(attack.at("AttackType").as_int64(), 2);
    EXPECT_EQ(attack.at("BossGuid").as_string(), "g1");
    EXPECT_EQ(attack.at("notLoading").as_bool(), false);
    EXPECT_EQ(attack.at("AttackCount").as_int64(), 5);
    answer(R"({"Score": 30})");
    EXPECT_EQ(boss.getData("Score")->as_int64(), 30);
    // The attack's answer brings only a score. The rank is still the 4 of the very first answer,
    // which shows that answers are merged and do not replace the data.
    EXPECT_EQ(boss.getData("Rank")->as_int64(), 4);
}

TEST_F(LanternTest, ClaimingAnAchievementSendsTheStageFromZero) {
    auto& hub = mod<ActivityMod>();
    // The stage is given as 1 and goes out as 0: rows count stages from one, the request from
    // zero.
    hub.action17102({.ActivityId = 4001, .ActivityType = 40000}, 3, 0, 1, {});
    const auto r = lastRequest();
    EXPECT_EQ(r.at("StageId").as_int64(), 0);
    EXPECT_EQ(r.at("IsServer").as_int64(), 0);
    EXPECT_EQ(r.at("AchievementId").as_int64(), 3);
    // The callback runs when the answer arrives below. It gets the ranking after the module has
    // worked on it, with the ServerName sent in the row taken out.
    hub.action17203({.ActivityId = 4001, .ActivityType = 40000},
                    {[](const json::value& a) {
                         EXPECT_FALSE(a.at("SingleRankList").at("RankList").at(0).as_object().contains("ServerName"));
                     },
                     Owner::forever()});
    answer(R"({"SingleRankList": {"RankList": [{"Rank": 1, "ServerName": "S1"}]}, "AllianceRankList": {}})");
}

}  // namespace
}  // namespace ost::modules::test
