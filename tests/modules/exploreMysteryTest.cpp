// The relic hunt: its day phases and grids, the request guard of the shrink windows and the settlement, what the
// answers store, the fight record, the award list and the announcements.

#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "frame/event/eventManager.hpp"
#include "modules/activities/exploreMysteryLog.hpp"
#include "modules/activities/exploreMysteryMod.hpp"
#include "serverClockText.hpp"
#include "session/archive/archiveMod.hpp"

namespace ost::modules::test {
namespace {

constexpr std::int64_t kExploreMysteryDay = 86400;
// The server day that holds kNow, in UTC, which the fixture's zero-time hook uses.
constexpr std::int64_t kExploreMysteryZero = kNow - kNow % kExploreMysteryDay;

// Requests pile up in http.sent and the tests feed the answers by hand, so a check can fall
// between sending and answering. Prompts and the two events are recorded to show how a request or
// an answer was refused.
struct RelicTest : RecordFixture {
    std::vector<std::string> prompts;
    int quits = 0, kickOuts = 0;

    RelicTest() {
        // The texts have to be in the folder before the dictionary loads from it; the prompts and
        // log texts checked below are the English ones.
        linkTexts(dir / "res");
        client->dictionaries().load(dir / "res", "en");
        lent.secToDate = dateText;
        lent.dateToSec = secondsOfText;
        lent.getZeroTime = [](std::int64_t t) {
            // The remainder is taken twice so that times before 1970 also round down: for t = -1
            // the inner remainder is -1, adding a day gives 86399, and the result is -86400 and
            // not 0.
            return t - ((t % kExploreMysteryDay) + kExploreMysteryDay) % kExploreMysteryDay;
        };
        lent.prompt = [this](const std::string& t) { prompts.push_back(t); };
        // The nickname is the one that the fight record shows for the player's own side.
        start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1, "Nickname": "Me"}})");
        client->events().addEventListener(
            "quitSearch", [this] { ++quits; }, life.owner());
        client->events().addEventListener(
            "exploreMysteryKickOut", [this] { ++kickOuts; }, life.owner());
    }
    ExploreMysteryMod& relic() { return mod<ExploreMysteryMod>(); }

    /// A running activity that started `daysIn` days before today, with the day's play at 20:00-03:00.
    void running(std::int64_t daysIn = 2, const char* times = R"("20:00:00", "22:00:00", "01:00:00", "03:00:00")") {
        // `times` is the inside of a JSON array with four strings in a fixed order: begin, first
        // circle, second circle, end.
        const auto t = parseJson(std::string("[") + times + "]")->as_array();
        json::object cfg{{"ActivityId", 6001},
                         {"DisplayTime", kExploreMysteryZero - daysIn * kExploreMysteryDay - 10},
                         {"StartTime", kExploreMysteryZero - daysIn * kExploreMysteryDay},
                         {"EndTime", kExploreMysteryZero + 10 * kExploreMysteryDay},
                         {"DisappearTime", kExploreMysteryZero + 11 * kExploreMysteryDay},
                         {"BeginDayTime", t[0]},
                         {"FirstCircleTime", t[1]},
                         {"SecondCircleTime", t[2]},
                         {"EndDayTime", t[3]},
                         {"ShrinkSecond", 600}};
        relic().initData(json::object{{"6001", cfg}});
    }
    void at(std::int64_t t) { client->serverClock().sync(t); }
    std::size_t sent() const { return http.sent.size(); }
    std::int64_t lastAction() const {
        return parseJson(http.sent.back().request.body)->as_object().at("act_id").to_number<std::int64_t>();
    }
};

TEST_F(RelicTest, TheDayPhaseIsAnchoredAtTheStartOfTheCurrentServerDay) {
    running();
    // Phase 0 lies outside the day's play, 1 runs from its begin, 2 is the first shrink and 3 the
    // time after it. A boundary belongs to the phase that it opens: 22:05 is still 2, 22:10 is
    // already 3.
    const struct {
        std::int64_t t;
        int phase;
    } cases[] = {
        {kExploreMysteryZero + 19 * 3600, 0},
        {kExploreMysteryZero + 20 * 3600, 1},
        {kExploreMysteryZero + 22 * 3600, 2},
        {kExploreMysteryZero + 22 * 3600 + 300, 2},
        {kExploreMysteryZero + 22 * 3600 + 600, 3},
        {kExploreMysteryZero + 23 * 3600, 3},
        {kExploreMysteryZero + kExploreMysteryDay - 1, 3},
        // 01:05 of the next day: that day's schedule has not begun, so the second shrink is never reached.
        {kExploreMysteryZero + kExploreMysteryDay + 3600 + 300, 0},
    };
    for (const auto& c : cases) {
        at(c.t);
        // The first number stays 1 in all these cases, outside the hours of play too, because the
        // activity as a whole is running.
        EXPECT_EQ(relic().judgeActStateAndPhase(), std::make_pair(1, c.phase)) << "at " << dateText(c.t);
    }
    at(kExploreMysteryZero + 20 * 3600);
    // The judgement is made before the end is read back. An end of 03:00 lies before the begin of
    // 20:00, so it is put a day later: 24 + 3 hours after the zero time.
    relic().judgeActStateAndPhase();
    EXPECT_EQ(relic().getOtherData("EndDayTime")->to_number<std::int64_t>(),
              kExploreMysteryZero + kExploreMysteryDay + 3 * 3600)
        << "the end falls on the next day";

    // At exactly the end of the day's play the phase is 0, at each boundary its own.
    running(2, R"("10:00:00", "12:00:00", "14:00:00", "16:00:00")");
    // With all four times inside one day the second shrink is reached: 14:00 opens phase 4 and
    // 14:10, ten minutes later, phase 5.
    for (auto [t, phase] :
         {std::pair{kExploreMysteryZero + 16 * 3600, 0}, std::pair{kExploreMysteryZero + 14 * 3600, 4},
          std::pair{kExploreMysteryZero + 14 * 3600 + 600, 5}, std::pair{kExploreMysteryZero + 10 * 3600, 1}}) {
        at(t);
        EXPECT_EQ(relic().judgeActStateAndPhase().second, phase) << dateText(t);
    }
}

TEST_F(RelicTest, GridsCloseRingByRingAndBoxesFollowTheGridsRow) {
    // Hours inside one day, so that both shrinks can be reached without crossing midnight.
    running(2, R"("10:00:00", "12:00:00", "14:00:00", "16:00:00")");
    const struct {
        std::int64_t t;
        std::vector<std::pair<std::int64_t, bool>> grids;
    } cases[] = {
        {kExploreMysteryZero + 11 * 3600, {{73, true}, {38, true}, {20, true}, {1, true}}},
        {kExploreMysteryZero + 12 * 3600 + 1, {{38, false}, {20, true}, {37, true}}},
        {kExploreMysteryZero + 14 * 3600 + 1, {{20, false}, {19, true}}},
        {kExploreMysteryZero + 9 * 3600, {{1, false}, {19, false}}},
    };
    for (const auto& c : cases) {
        at(c.t);
        for (auto [grid, open] : c.grids) EXPECT_EQ(relic().judgeGridValid(grid), open) << grid << " " << c.t;
    }
    relic().setActServerData("CounsellorData", json::object{{"CounsellorId", 1}, {"GridId", 2}});
    at(kExploreMysteryZero + 14 * 3600 + 1);  // phase 4: the box row of cycle 1
    EXPECT_EQ(relic().getAwardBox(), (std::vector<std::int64_t>{2, 3, 5}));
    // Changes one field and leaves the rest of CounsellorData as it is, while setActServerData
    // above puts in the whole object.
    relic().setActData("CounsellorData", "GridId", 8);
    at(kExploreMysteryZero + 15 * 3600);  // phase 5
    EXPECT_EQ(relic().getAwardBox(), (std::vector<std::int64_t>{3, 4, 5}));
}

TEST_F(RelicTest, AShrinkMovesTheCounsellorToItsLandingGrid) {
    running(2, R"("10:00:00", "12:00:00", "14:00:00", "16:00:00")");
    // Grid 40 is among those that the first shrink closes, so the counsellor standing there has to
    // move.
    relic().setActServerData("CounsellorData", json::object{{"CounsellorId", 1}, {"GridId", 40}});
    at(kExploreMysteryZero + 11 * 3600);
    relic().setConsellorGrid();
    EXPECT_EQ(*relic().getConsellorGrid(), 40) << "no move outside a shrink";
    at(kExploreMysteryZero + 12 * 3600 + 5);
    relic().setConsellorGrid();
    EXPECT_EQ(*relic().getConsellorGrid(), 40) << "without landing maps nothing changes";
    // The outer key is the number of the shrink, the inner key the grid left and the value the
    // grid landed on: the first shrink takes 40 to 22, the second 22 to 3. Both landing grids lie
    // inside the ring that stays open.
    relic().setActServerData("GridCfg", *parseJson(R"({"1": {"40": 22}, "2": {"22": 3}})"));
    relic().setConsellorGrid();
    EXPECT_EQ(*relic().getConsellorGrid(), 22);
    at(kExploreMysteryZero + 14 * 3600 + 5);
    relic().setConsellorGrid();
    EXPECT_EQ(*relic().getConsellorGrid(), 3);
    // The second move starts from where the first one ended, so the old grid is 22 and not the 40
    // of the beginning.
    EXPECT_EQ(relic().getActServerData("CounsellorData")->at("oldGridId").to_number<std::int64_t>(), 22);
}

TEST_F(RelicTest, HpSharesNeverDivideByANothingMaximum) {
    // The result is a percentage: 500 of 1000 gives 50. A tiny share is raised, as 1 of 1000000
    // would be 0.0001 but comes out as 0.001, so a living side does not look dead. A maximum of
    // zero or less gives 0.
    const struct {
        double hp, max, pct;
    } cases[] = {{0, 500, 0}, {1, 1000000, 0.001}, {1, 1000, 0.1}, {500, 1000, 50}, {7, 0, 0}, {0, 0, 0}, {3, -1, 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ExploreMysteryMod::dealHp(c.hp, c.max), c.pct) << c.hp << "/" << c.max;
}

TEST_F(RelicTest, InAShrinkWindowAMapActionSendsNothingAndQuitsTheSearch) {
    running(2, R"("10:00:00", "12:00:00", "14:00:00", "16:00:00")");
    relic().setActServerData("CounsellorData", json::object{{"CounsellorId", 1}, {"GridId", 2}});
    // Yesterday's play ended at 16:00, and this time lies after it, so no settlement is due and
    // the shrink is the sole reason for a refusal.
    relic().setOtherData("exploreMysteryAccountedTime", kExploreMysteryZero - 100);
    at(kExploreMysteryZero + 12 * 3600 + 5);
    const auto before = sent();
    bool called = false;
    // Both map actions are refused before anything is sent: the number of requests stays, and each
    // attempt adds one quit and one prompt.
    relic().action18213({[&] { called = true; }, life.owner()});
    relic().action18216({.ministerId = 1, .gridId = 3}, {[&](const json::value&) { called = true; }, life.owner()});
    EXPECT_EQ(sent(), before);
    EXPECT_EQ(quits, 2);
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[0], "The ruins are closing in: you cannot act now.");

    // The entry is not guarded; an answer with Step 7 to a map action is refused the same way.
    relic().action18201(false, {[&](const json::value&) { called = true; }, life.owner()});
    ASSERT_EQ(sent(), before + 1);
    answer(R"({"MyScore": 5})");
    EXPECT_TRUE(called);
    // Outside the shrink the request does go out, so here the refusal has to come from the answer.
    // It is dropped before storing, which is why Status is still missing afterwards.
    at(kExploreMysteryZero + 11 * 3600);
    called = false;
    relic().action18213({[&] { called = true; }, life.owner()});
    ASSERT_EQ(sent(), before + 2);
    answer(R"({"Step": 7, "Status": 1, "Score": 99})");
    EXPECT_FALSE(called);
    EXPECT_EQ(quits, 3);
    EXPECT_EQ(relic().getActServerData("Status"), nullptr) << "nothing stored";
}

TEST_F(RelicTest, AFinishedDayHoldsBackEveryAnswerButTheEntrysUntilItsSettlement) {
    running(2, R"("10:00:00", "12:00:00", "14:00:00", "16:00:00")");
    relic().setActServerData("EnrollStatus", 2);
    at(kExploreMysteryZero + 17 * 3600);  // after today's play, never settled
    ASSERT_TRUE(relic().settlementDue());
    bool map = false, entry = false;
    // The request itself is not held back: it can be answered, but the answer neither reaches the
    // callback nor gets stored while the settlement is due.
    relic().action18210({[&](const json::value&) { map = true; }, life.owner()});
    answer(R"({"GridData": {"3": {"PlayerCount": 2}}})");
    EXPECT_FALSE(map);
    EXPECT_EQ(relic().getActServerData("GridData"), nullptr);
    relic().action18201(false, {[&](const json::value&) { entry = true; }, life.owner()});
    answer(R"({})");
    EXPECT_TRUE(entry);
    // The settlement's answer adds both scores into MyScore, 30 + 12 = 42, sends the kick-out
    // event once and ends the waiting, so the same map answer passes below.
    relic().action18217({[](const json::value&) {}, life.owner()});
    answer(R"({"Score": 30, "BindScore": 12})");
    EXPECT_EQ(kickOuts, 1);
    EXPECT_EQ(relic().getActServerData("MyScore")->to_number<std::int64_t>(), 42);
    EXPECT_FALSE(relic().settlementDue());
    relic().action18210({[&](const json::value&) { map = true; }, life.owner()});
    answer(R"({"GridData": {"3": {"PlayerCount": 2}}})");
    EXPECT_TRUE(map);

    // The first day is not due before its end; a settlement 10 s before today's end with the clock past it is.
    running(0, R"("10:00:00", "12:00:00", "14:00:00", "16:00:00")");
    relic().setOtherData("exploreMysteryAccountedTime", nullptr);
    at(kExploreMysteryZero + 15 * 3600);
    EXPECT_FALSE(relic().settlementDue());
    at(kExploreMysteryZero + 16 * 3600 + 10);
    EXPECT_TRUE(relic().settlementDue());
    // The accounted time is compared with today's end at 16:00:00. 15:59:50 lies before it and
    // leaves the day unsettled, 16:00:05 lies after it and counts as settled.
    relic().setOtherData("exploreMysteryAccountedTime", kExploreMysteryZero + 16 * 3600 - 10);
    EXPECT_TRUE(relic().settlementDue());
    relic().setOtherData("exploreMysteryAccountedTime", kExploreMysteryZero + 16 * 3600 + 5);
    EXPECT_FALSE(relic().settlementDue());
}

TEST_F(RelicTest, TheEntryAsksForSettingsOnceAndPromptsAChangedEnrolmentRank) {
    running(2, R"("10:00:00", "12:00:00", "14:00:00", "16:00:00")");
    at(kExploreMysteryZero + 11 * 3600);
    // An accounted time after yesterday's end keeps the settlement guard from holding back the
    // answers of this test; the fight, reward and map tests below do the same.
    relic().setOtherData("exploreMysteryAccountedTime", kExploreMysteryZero);
    relic().action18201(false, {[](const json::value&) {}, life.owner()});
    EXPECT_EQ(lastRequest().at("IsNeedCfg").to_number<int>(), 1);
    answer(R"({"ActivityCfg": {"RankNeedForEnroll": 100}, "EnrollRankChange": 3, "MyEnrollRank": 120})");
    relic().action18201(false, {[](const json::value&) {}, life.owner()});
    EXPECT_EQ(lastRequest().at("IsNeedCfg").to_number<int>(), 0);
    // Settings that were not asked for do not replace the kept ones. The limit stays 100, and a
    // rank of exactly 100 has a place; under the limit of 1 sent here it would have none.
    answer(R"({"ActivityCfg": {"RankNeedForEnroll": 1}, "EnrollRankChange": 1, "MyEnrollRank": 100})");
    EXPECT_EQ(relic().getActServerData("ActivityCfg")->at("RankNeedForEnroll").to_number<int>(), 100);
    // The flag asks for the settings again although they are already held.
    relic().action18201(true, {[](const json::value&) {}, life.owner()});
    EXPECT_EQ(lastRequest().at("IsNeedCfg").to_number<int>(), 1);
    EXPECT_EQ(prompts, (std::vector<std::string>{"Your enrolment rank is 120: you have no place in the hunt yet.",
                                                 "Your enrolment rank is 100: you have a place in the hunt."}));
}

TEST_F(RelicTest, AFightLostToAPlayerGivesTheEnemyThePlayersScore) {
    running(2, R"("10:00:00", "12:00:00", "14:00:00", "16:00:00")");
    at(kExploreMysteryZero + 11 * 3600);
    relic().setOtherData("exploreMysteryAccountedTime", kExploreMysteryZero);
    relic().setActServerData("RoleInfoData", json::object{{"Score", 40}, {"BindScore", 500}});
    // The shares of the record come from these values before the fight: 800 of 1000 is 0.8. The
    // enemy below has 600 of 1200, which is 0.5, and the answer's 300 leaves it 0.25.
    relic().setActServerData("CounsellorData",
                             json::object{{"CounsellorId", 7}, {"GridId", 3}, {"Hp", 800}, {"MaxHp", 1000}});
    relic().setActServerData("EventId", 100);
    relic().setActServerData("EnemyData",
                             *parseJson(R"({"NickName": "Rival", "CounsellorId": 9, "Hp": 600, "MaxHp": 1200,
                                            "Score": 10})"));
    json::value got;
    relic().action18219({[&](const json::value& a) { got = a; }, life.owner()});
    answer(R"({"Status": 2, "Hp": 0, "EnemyHp": 300, "Score": 40, "BindScore": 500})");
    const auto& f = relic().getFight();
    // The damage is what the loser lost: the player fell from 800 to 0, while the winning enemy
    // lost 300. In the won fight below it is the boss's hp that counts.
    EXPECT_EQ(f.damage, 800);
    EXPECT_FALSE(f.isWin);
    EXPECT_EQ(f.tPlayer[0].name, "Me");
    EXPECT_DOUBLE_EQ(f.tPlayer[0].percent, 0.8);
    EXPECT_DOUBLE_EQ(f.tPlayer[1].percent, 0.5);
    EXPECT_DOUBLE_EQ(f.tPlayer[1].endPer, 0.25);
    EXPECT_EQ(f.tPlayer[1].name, "Rival");
    // The enemy had 10 and gains the player's 40; the same 40 is handed to the callback as addNum.
    EXPECT_EQ(relic().getActServerData("EnemyData")->at("Score").to_number<int>(), 50);
    EXPECT_EQ(got.at("addNum").to_number<int>(), 40);
    EXPECT_EQ(relic().getActServerData("BeKillData")->at("NickName").as_string(), "Rival");

    // Against the boss the enemy starts at the full boss hp, whatever the progress.
    relic().setActServerData("EventId", 8);
    relic().setActServerData("BossProgress", 0.1);
    // The lost fight ended with 0 hp, so the counsellor is set back to full before the next one.
    relic().setActData("CounsellorData", "Hp", 1000);
    relic().action18219({[&](const json::value& a) { got = a; }, life.owner()});
    answer(R"({"Status": 1, "Hp": 900, "EnemyHp": 0, "Score": 40, "BindScore": 4500})");
    EXPECT_TRUE(relic().getFight().isWin);
    EXPECT_EQ(relic().getFight().damage, 1000000);
    EXPECT_EQ(relic().getFight().tPlayer[1].headTyp, "relic");
    EXPECT_FALSE(got.as_object().contains("addNum"));
    // BindScore rose from 500 to 4500, listed as 4000. Score stayed at 40, and a score without a
    // rise gets no entry.
    EXPECT_EQ(dumpJson(got.at("awardList")), R"([{"ItemId":"icon6","Num":4000}])");
}

TEST_F(RelicTest, AGridRewardListsTheRiseOfBothScores) {
    running(2, R"("10:00:00", "12:00:00", "14:00:00", "16:00:00")");
    at(kExploreMysteryZero + 11 * 3600);
    relic().setOtherData("exploreMysteryAccountedTime", kExploreMysteryZero);
    relic().setActServerData("RoleInfoData", json::object{{"Score", 100}, {"BindScore", 1000}});
    relic().setActServerData("CounsellorData", json::object{{"CounsellorId", 7}, {"GridId", 3}});
    json::value got;
    relic().action18218({[&](const json::value& a) { got = a; }, life.owner()});
    // The grid is not passed in by the caller: the request takes it from the counsellor's stored
    // position.
    EXPECT_EQ(lastRequest().at("GridId").to_number<int>(), 3);
    answer(R"({"Status": 1, "Score": 120, "BindScore": 2000})");
    // The stored scores are the base for both entries: 120 - 100 = 20 and 2000 - 1000 = 1000.
    EXPECT_EQ(dumpJson(got.at("awardList")), R"([{"ItemId":"icon5","Num":20},{"ItemId":"icon6","Num":1000}])");
    EXPECT_EQ(relic().getOtherData("IsComplete")->to_number<int>(), 1);
}

TEST_F(RelicTest, TheMapRanksHotGridsAndKnowsBossesAlliesAndBattles) {
    running(2, R"("10:00:00", "12:00:00", "14:00:00", "16:00:00")");
    at(kExploreMysteryZero + 11 * 3600);
    relic().setOtherData("exploreMysteryAccountedTime", kExploreMysteryZero);
    // Before the map has been answered there is no value at all, which differs from the plain
    // false that an unlisted grid gives afterwards.
    EXPECT_FALSE(relic().judgeIsBattleGrid(4).has_value());
    relic().action18220(1, {[](const json::value&) {}, life.owner()});
    answer(R"({"GridData": {"4": {"PlayerCount": 2, "BossCount": 1}, "9": {"PlayerCount": 5, "AllianceCount": 2},
               "12": {}}, "GridBattle": {"9": 1}})");
    // Grids rank by player count: 5 players put grid 9 first, 2 players put grid 4 second. Grid 12
    // has no count and grid 5 is not in the data, so neither gets a rank.
    EXPECT_EQ(relic().judgeIsHotGrid(9), 1);
    EXPECT_EQ(relic().judgeIsHotGrid(4), 2);
    EXPECT_FALSE(relic().judgeIsHotGrid(12).has_value());
    EXPECT_FALSE(relic().judgeIsHotGrid(5).has_value());
    // The pair holds bosses first and allies second. A missing count, or a grid that the data does
    // not hold, reads as 0.
    EXPECT_EQ(relic().judgeIsHaveBossAndAlly(9), std::make_pair(std::int64_t(0), std::int64_t(2)));
    EXPECT_EQ(relic().judgeIsHaveBossAndAlly(70), std::make_pair(std::int64_t(0), std::int64_t(0)));
    EXPECT_TRUE(relic().getIsBossExist());
    EXPECT_EQ(relic().judgeIsBattleGrid(9), true);
    EXPECT_EQ(relic().judgeIsBattleGrid(4), false);
}

TEST_F(RelicTest, GuideStagesAreShownOnceAndUnknownStagesOfAMapNever) {
    auto& archive = mod<session::ArchiveMod>();
    // A stage at 0 has not been shown yet. Once this map exists, a stage that it does not hold
    // counts as not to be shown; without the map, as at the end, even stage 4 is shown.
    archive.getLocalData()["relicGuid"] = *parseJson(R"({"1": 0, "2": 0, "3": 0})");
    EXPECT_TRUE(relic().isShowGuide("1"));
    EXPECT_FALSE(relic().isShowGuide("4"));
    relic().saveGuidStage("1");
    EXPECT_FALSE(relic().isShowGuide("1"));
    archive.getLocalData().erase("relicGuid");
    EXPECT_TRUE(relic().isShowGuide("4"));
}

TEST(RelicLog, StreakAndShutDownCopiesFollowTheConstants) {
    const std::vector<std::int64_t> kills{3, 5, 10};
    const auto fight = [](std::int64_t wins, int attackWin, int mine = 1) {
        return json::object{{"Type", 2},
                            {"IsAttackWin", attackWin},
                            {"IsMyAttack", mine},
                            {"WinKillNum", wins},
                            {"LoseKillNum", 0},
                            {"LogId", 7},
                            {"Score", 5},
                            {"AttackPlayer", json::object{{"Nickname", "A"}}},
                            {"DefendPlayer", json::object{{"Nickname", "D"}}}};
    };
    // Entries without newType become -1, so a type that was left out shows in the comparison.
    const auto types = [](const json::array& list) {
        std::vector<std::int64_t> out;
        for (const auto& e : list)
            out.push_back(e.as_object().contains("newType") ? e.at("newType").to_number<std::int64_t>() : -1);
        return out;
    };
    const struct {
        std::int64_t wins;
        std::vector<std::int64_t> mode1, mode2;
    } cases[] = {
        {3, {2, 4}, {14, 21}}, {5, {2, 5}, {14, 22}}, {4, {2}, {14}}, {10, {2, 6}, {14, 23}}, {12, {2, 6}, {14, 23}}};
    for (const auto& c : cases) {
        EXPECT_EQ(types(dealAnnouncementList(json::array{fight(c.wins, 1)}, 1, kills, 3)), c.mode1) << c.wins;
        EXPECT_EQ(types(dealAnnouncementList(json::array{fight(c.wins, 1)}, 2, kills, 3)), c.mode2) << c.wins;
    }
    // Mode 4 drops a fight that the attacker lost, not its copies; mode 1 keeps it with the attacker first while its
    // copies carry the defender as the attacker.
    auto lost = fight(5, 0);
    // The defender won with a streak of 5, which gives the copy of type 5. The loser's streak of 4
    // passes the last argument, 3, and adds the shut-down copy of type 11.
    lost["LoseKillNum"] = 4;
    EXPECT_EQ(types(dealAnnouncementList(json::array{lost}, 4, kills, 3)), (std::vector<std::int64_t>{5, 11}));
    const auto full = dealAnnouncementList(json::array{lost}, 1, kills, 3);
    ASSERT_EQ(full.size(), 3u);
    EXPECT_EQ(full[0].at("AttackPlayer").at("Nickname").as_string(), "A");
    EXPECT_EQ(full[1].at("AttackPlayer").at("Nickname").as_string(), "D");
    // The copies get the fight's LogId with a running suffix, so the three entries of one fight
    // can be told apart.
    EXPECT_EQ(full[1].at("LogId").as_string(), "7_1");
    EXPECT_EQ(full[2].at("LogId").as_string(), "7_2");
    // Mode 3 swaps a defender's win in place and makes no copies; bosses stay without a type.
    const auto grid = dealAnnouncementList(json::array{lost, json::object{{"Type", 3}}}, 3, kills, 3);
    EXPECT_EQ(types(grid), (std::vector<std::int64_t>{31, -1}));
    EXPECT_EQ(grid[0].at("AttackPlayer").at("Nickname").as_string(), "D");
    // Below the first threshold the level is 0; above the last one it stays at the highest.
    EXPECT_EQ(relicStreakLevel(kills, 2), 0);
    EXPECT_EQ(relicStreakLevel(kills, 11), 3);
}

TEST_F(RelicTest, LogTextsNameTheBoxAndScoreWithTheirColours) {
    const auto entry = *parseJson(R"({"newType": 1, "AttackPlayer": {"Nickname": "A", "AllianceName": "North"}})");
    const auto [values, type] = getLogTextCfg(*client, entry.as_object());
    EXPECT_EQ(type, 1);
    EXPECT_EQ(values.at("nickname1").at("str").as_string(), "A");
    // The alliance name gets its brackets only when there is one; the second entry's empty name
    // stays empty and does not become a pair of brackets.
    EXPECT_EQ(values.at("allianceName1").at("str").as_string(), "(North)");
    EXPECT_EQ(values.at("boxName").at("str").as_string(), "Mystery chest") << "a box without quality is box 5";
    EXPECT_EQ(values.at("integralNameAndNum").at("str").as_string(), "Points*50000");
    EXPECT_EQ(values.at("integralNameAndNum").at("fontFamily").at("color").to_number<int>(), 1009);
    const auto own =
        *parseJson(R"({"newType": 14, "Score": 0, "DefendPlayer": {"Nickname": "D", "AllianceName": ""}})");
    const auto [ownValues, ownType] = getLogTextCfg(*client, own.as_object());
    EXPECT_EQ(ownType, 14);
    // A score of 0 leaves the points text out altogether, where the first entry, a box, had one
    // without carrying a score of its own.
    EXPECT_FALSE(ownValues.contains("integralNameAndNum"));
    EXPECT_EQ(ownValues.at("allianceName").at("str").as_string(), "");
}

}  // namespace
}  // namespace ost::modules::test
