// The alliance war module against answers that the tests write: the stage table and the flags derived from it, the
// settling window, a reading that is refused, the enrolment figures, line-up edits and a refused save, the
// battlefield's former ranks and read keys, strength restores, attack results, the award lists and the guessing
// picks.

#include <gtest/gtest.h>

#include "modules/alliance/allianceWarMod.hpp"
#include "session/login/dataMod.hpp"
#include "sideModesFixture.hpp"

namespace ost::modules::test {
namespace {

using alliance::AllianceWarMod;
using alliance::FieldReport;
using alliance::LineupSwap;

// Sixteen ministers of level 60 or more (ids 1 to 16), one of 59 (id 17) and one more of 60 (id 18).
std::string recordWith(int strong) {
    // With strong = 18 the loop writes minister 17 at level 60 and the closing entry writes 17
    // again at level 59. The later entry is the one that counts, so 17 ministers of level 60
    // remain. With strong = 15 the loop stops short of 17 and fifteen remain.
    std::string ministers;
    // Each entry ends in a comma, which keeps the array well formed only because the fixed entry
    // for minister 17 closes it.
    for (int id = 1; id <= strong; ++id) ministers += R"({"CounsellorId": )" + std::to_string(id) + R"(, "Lv": 60}, )";
    return R"({"AllianceGuid": "g1", "RoleBase": {"Rid": 7}, "RoleData": {"Gold": 500, "Food": 9000},
               "RoleCounsellor": [)" +
           ministers + R"({"CounsellorId": 17, "Lv": 59}]})";
}

// Every test begins logged in as role 7 of alliance g1 with the eighteen-minister record. war()
// looks the module up on each call, so a test may call start() again with another record and go on
// using it.
struct AllianceWarTest : SideModesRecordFixture {
    AllianceWarTest() { start(recordWith(18)); }
    AllianceWarMod& war() { return mod<AllianceWarMod>(); }
    std::int64_t now() { return mod<session::DataMod>().getNowTime(); }
    // Answers the latest request with a non-zero Code and then runs two frames, so the caller can
    // check the outcome at once. A request must have been sent before, since the index is the
    // count of sent requests less one.
    void refuse() {
        http.answer(http.sent.size() - 1, session::test::NetFixture::answerText(
                                              json::object{{"Code", 1}, {"Sess", "sess-1"}, {"Info", "no"}}));
        frames(2);
    }
    /// Reads the war state with this answer's fields on top of a plain joined war.
    void readWar(std::int64_t stage, const std::string& more = "") {
        // The war starts an hour ahead, well outside the 300-second settling window, so the flags
        // checked after this call come from the stage and the extra fields. The text in more is
        // appended last and must begin with a comma. It may repeat a key: IsJoin 0 given there
        // stands after the default IsJoin 1 and replaces it.
        war().action11651({[] {}, Owner::forever()});
        answer(R"({"Id": 9, "Stage": )" + std::to_string(stage) + R"(, "Group": 3, "IsJoin": 1, "IsSignIn": 1,
                   "WarUTC": [)" +
               std::to_string(now() + 3600) + ", " + std::to_string(now() + 7200) + "]" + more + "}");
    }
    /// The own line-up: minister i (1 to 16) in slot i with power 1000 - i; minister 2 carries bag 703, 4 bag 705.
    void readLineup() {
        // BattleArry is JSON text inside a string, while FightList and ItemList are plain objects.
        // Each numbered row holds four columns, so minister 6 stands in row 2, column 2. WarStatus
        // 0 marks a line-up not saved yet, which the first save then reports as 1.
        war().action11673({[] {}, Owner::forever()});
        answer(R"({"WarStatus": 0, "BattleArrayList": {"BattleArry": )"
               R"("{\"1\": [1, 2, 3, 4], \"2\": [5, 6, 7, 8], \"3\": [9, 10, 11, 12], \"4\": [13, 14, 15, 16]}",
                   "FightList": {"1": 999, "2": 998, "3": 997, "4": 996}, "ItemList": {"2": 703, "4": 705}}})");
    }
    // The line-up of role 7, the player in the record. The pointer is dereferenced unchecked, so
    // readLineup() has to come first. The result refers to the module's own entry, so a test that
    // needs the state before a change must copy it.
    alliance::DispatchEntry& mine() { return *war().getDispatchData(7); }
};

TEST_F(AllianceWarTest, EachStageGivesItsPeriodRoundCountsAwardLevelAndGuessState) {
    struct Case {
        std::int64_t stage, period;
        std::optional<std::int64_t> round, num1, num2;
        bool warTime;
        std::int64_t awardLevel, guess;
    };
    // War time falls on stages 2, 5, 8 and 11, and the stage after a war already shows the next
    // round: stage 5 is round 2 with 81 going down to 27, stage 6 is round 3 with 27 going down to
    // 9. The award level rises at stages 2, 4, 7 and 10. Stages 1 and 12 have no round, so the
    // index and both numbers are empty rather than zero. Guessing is in state 1 at stages 7 and
    // 10, in state 2 during the wars that follow, and in state 3 elsewhere.
    const Case cases[] = {
        {1, 1, {}, {}, {}, false, 0, 3}, {2, 2, 1, 243, 81, true, 1, 3}, {3, 3, 2, 81, 27, false, 1, 3},
        {4, 5, 2, 81, 27, false, 2, 3},  {5, 2, 2, 81, 27, true, 2, 3},  {6, 3, 3, 27, 9, false, 2, 3},
        {7, 4, 3, 27, 9, false, 3, 1},   {8, 2, 3, 27, 9, true, 3, 2},   {9, 3, 4, 9, 3, false, 3, 3},
        {10, 4, 4, 9, 3, false, 4, 1},   {11, 2, 4, 9, 3, true, 4, 2},   {12, 3, {}, {}, {}, false, 4, 3}};
    for (const auto& c : cases) {
        readWar(c.stage);
        const auto* w = war().getWarData();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->period, c.period) << c.stage;
        EXPECT_EQ(w->raceIndex, c.round) << c.stage;
        EXPECT_EQ(w->num1, c.num1) << c.stage;
        EXPECT_EQ(w->num2, c.num2) << c.stage;
        EXPECT_EQ(w->isWarTime, c.warTime) << c.stage;
        EXPECT_EQ(w->isOver, c.stage == 12) << c.stage;
        EXPECT_EQ(war().getAwardStage(), c.awardLevel) << c.stage;
        EXPECT_EQ(war().getGuessState(), c.guess) << c.stage;
    }
}

TEST_F(AllianceWarTest, SixteenMinistersOfLevel60AllowEnrolmentAndFifteenDoNot) {
    readWar(1);
    // Too few ministers leave isEnroll without a value instead of setting it to false, so code
    // that reads it has to handle an empty optional.
    EXPECT_EQ(war().getWarData()->isEnroll, true);
    EXPECT_EQ(war().state().tMinister60.size(), 17u) << "ministers 1 to 16 and 18, never 17 of level 59";
    // A second login with fifteen ministers of level 60. Minister 17 at level 59 brings the number
    // of ministers to sixteen but does not count towards the requirement.
    start(recordWith(15));
    readWar(1);
    EXPECT_FALSE(war().getWarData()->isEnroll.has_value());
}

TEST_F(AllianceWarTest, SuspensionSettlingWindowButtonAndStatus) {
    // Suspension overrides the stage's own period: stage 5 alone gives period 2, and with
    // IsSuspend it gives 6. IsJoin 0 replaces the joined default of readWar().
    readWar(5, R"(, "IsSuspend": 1, "IsJoin": 0)");
    EXPECT_EQ(war().getWarData()->period, 6);
    EXPECT_EQ(war().getWarData()->btnId, 3);
    EXPECT_EQ(war().getWarData()->status, 2);
    // The window is open strictly between startTime - 300 and startTime.
    struct Case {
        std::int64_t stage, startIn;
        std::optional<std::int64_t> settling;
        bool cd;
        std::int64_t btn;
    };
    // Stage 2 shows both edges: 300 seconds ahead is still closed, 299 is open, and 0 is closed
    // again. Stages 6 and 12 both settle as 3, but the button counts down at 6 and not at 12, and
    // stage 4 has no settling at all. The edges are one second wide, so the clock must not pass a
    // second between building the answer and judging it.
    const Case cases[] = {{2, 300, {}, false, 2}, {2, 299, 2, true, 1},  {2, 0, {}, false, 2},
                          {6, 1, 3, true, 2},     {12, 10, 3, false, 2}, {4, 10, {}, false, 2}};
    for (const auto& c : cases) {
        war().action11651({[] {}, Owner::forever()});
        answer(R"({"Id": 9, "Stage": )" + std::to_string(c.stage) + R"(, "IsJoin": 1, "IsSignIn": 1, "WarUTC": [)" +
               std::to_string(now() + c.startIn) + ", " + std::to_string(now() + 9000) + "]}");
        const auto* w = war().getWarData();
        EXPECT_EQ(w->periodSettling, c.settling) << c.stage << " " << c.startIn;
        EXPECT_EQ(w->isBtn4Cd, c.cd) << c.stage << " " << c.startIn;
        EXPECT_EQ(w->btnId, c.btn) << c.stage << " " << c.startIn;
    }
}

TEST_F(AllianceWarTest, ARefusedReadingLeavesTheLastWarStateWhole) {
    readWar(2);
    readLineup();
    // The callback fails the test if it runs, because a refused reading must end without telling
    // the caller that new data has come.
    war().action11651({[] { ADD_FAILURE() << "a refused reading calls back"; }, Owner::forever()});
    ASSERT_NE(war().getWarData(), nullptr) << "while a reading is under way the last one still stands";
    EXPECT_NE(war().getDispatchData(7), nullptr);
    // After the refusal the stage is still 2 and the line-up is still there, so neither sending
    // the request nor its failure may clear the stored state.
    refuse();
    ASSERT_NE(war().getWarData(), nullptr);
    EXPECT_EQ(war().getWarData()->stage, 2);
    EXPECT_NE(war().getDispatchData(7), nullptr);
    // An answer of another action that lands meanwhile finds its war.
    war().action11651({[] {}, Owner::forever()});
    // No group is passed, so the module takes it from the war state. The answer names no group
    // either, which means the 3 checked below can only come from the earlier reading, although a
    // newer one is still under way.
    war().action11661({}, false, {[] {}, Owner::forever()});
    answer(R"({"GroupData": [{"AllianceGuid": "g1", "Name": "Jade"}]})");
    ASSERT_NE(war().getFieldData(), nullptr);
    EXPECT_EQ(war().getFieldData()->groupId, 3);
}

// Four lines cover the cases: two without a name, one that needs an alliance, and one that needs a
// player and an alliance. A line whose names are not known is left out, and the others keep their
// order.
TEST_F(AllianceWarTest, TheAdviserLinesFillTheNamesTheyNeedAndSkipThoseWithout) {
    auto& texts = client->dictionaries();
    texts.setLangText("AllianceWarScene_AllianceWarScene_Dialogue_2_1_1", "Fight!");
    texts.setLangText("AllianceWarScene_AllianceWarScene_Dialogue_2_1_2", "#alliance# attacks us");
    texts.setLangText("AllianceWarScene_AllianceWarScene_Dialogue_2_1_3", "#player# of #alliance# struck");
    texts.setLangText("AllianceWarScene_AllianceWarScene_Dialogue_2_1_4", "Hold.");
    readWar(2, R"(, "DefendInfo": {"Alliance": "Reds"})");
    EXPECT_EQ(war().getWarData()->tDialogue, (std::vector<std::string>{"Fight!", "Reds attacks us", "Hold."}));
    // AttackInfo has an alliance too, yet the second line is left out here. Its name comes from
    // DefendInfo, and the third line takes both of its names from AttackInfo, so the two sources
    // must not be mixed.
    readWar(2, R"(, "AttackInfo": {"Role": "Li", "Alliance": "Blues"})");
    EXPECT_EQ(war().getWarData()->tDialogue, (std::vector<std::string>{"Fight!", "Li of Blues struck", "Hold."}));
}

TEST_F(AllianceWarTest, AwardHintsBecomeExperienceFortuneAndCrossScoreByLevel) {
    // The hints arrive with level 2 first and are stored by rising level. A missing reward field
    // adds no item: level 1 has no AddCrossScore and ends with two items, while level 2 has three,
    // the last being item 17 with number 7.
    readWar(3, R"(, "AwardHint": [{"Level": 2, "Rank": 1, "AddExp": 5, "AddFortune": 6, "AddCrossScore": 7},
                                  {"Level": 1, "Rank": 4, "AddExp": 1, "AddFortune": 2}])");
    const auto& awards = *war().getWarData()->tAward;
    ASSERT_EQ(awards.size(), 2u);
    EXPECT_EQ(awards[0].level, 1);
    EXPECT_EQ(awards[0].tItem.size(), 2u);
    EXPECT_EQ(awards[1].tItem.size(), 3u);
    EXPECT_EQ(awards[1].tItem[2].itemId, 17);
    EXPECT_EQ(awards[1].tItem[2].num, 7);
}

TEST_F(AllianceWarTest, EnrolmentPutsThePlayerFirstAndTheFoodStageOfAnOutsiderIsStageTwo) {
    readWar(1);
    war().action11655({[] {}, Owner::forever()});
    // Role 7 is not among the entries, so the player is an outsider here. The need for grain then
    // ignores the ResourceStage 10 of the answer. Roles 3 and 5 tie at 50 behind role 4 with 80,
    // and role 3 comes second.
    answer(R"({"ResourceAddition": 10, "DiamondAddition": 10, "ResourceStage": 10, "DiamondStage": 25,
               "BattleArrayList": [{"RoleId": 3, "TotalFight": 50, "BaseBlood": 100},
                                   {"RoleId": 4, "TotalFight": 80, "BaseBlood": 100},
                                   {"RoleId": 5, "TotalFight": 50, "BaseBlood": 100}]})");
    const auto* e = war().getEnrollData();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->isJoin.has_value());
    EXPECT_EQ(e->needGrain, 10000) << "an outsider sees stage 2's needs";
    EXPECT_EQ(e->grainAddition, 0);
    EXPECT_EQ(e->needDiamond, 400);
    EXPECT_EQ(e->tJoin[0].rid, 4);
    EXPECT_EQ(e->tJoin[1].rid, 3);
    // The two additions of 10 are summed and taken as percent: a base of 100 becomes 100 x 1.20 =
    // 120.
    EXPECT_EQ(e->tJoin[0].totalBlood, 120);
    EXPECT_TRUE(e->isEnoughMember);
    // An answer without reports still gives one entry, an empty string, and not an empty list.
    EXPECT_EQ(e->tReport, (std::vector<std::string>{""}));

    war().action11655({[] {}, Owner::forever()});
    // Role 7 is now on the list, without any TotalFight, and still stands before role 3 with 90.
    // As a member the player sees the figures of the real stage 10: a need of 25724 and an
    // addition of 200.
    answer(R"({"ResourceStage": 10, "BattleArrayList": [{"RoleId": 3, "TotalFight": 90}, {"RoleId": 7}]})");
    e = war().getEnrollData();
    EXPECT_EQ(e->tJoin[0].rid, 7) << "the player's own entry comes first";
    EXPECT_EQ(e->needGrain, 25724);
    EXPECT_EQ(e->grainAddition, 200);
    // A contribution without TotalAddition adds to the addition; with it, replaces it.
    war().action11653({.itemId = 2, .num = 10}, {[] {}, Owner::forever()});
    // Item 2 is the grain contribution, so NowStage 11 moves needGrain. The last enrolment answer
    // carried no additions, so the total is 0 + 50 = 50.
    answer(R"({"NowResourceNum": 30000, "NowStage": 11, "NowResourceAddition": 50})");
    EXPECT_EQ(war().getEnrollData()->addition, 50);
    EXPECT_EQ(war().getEnrollData()->needGrain, 30869);
    war().action11653({.itemId = 1, .num = 10}, {[] {}, Owner::forever()});
    // Item 1 moves the diamond stage instead. TotalAddition 20 replaces the running 50; adding
    // NowResourceAddition would have given 55.
    answer(R"({"NowResourceNum": 300, "NowStage": 12, "NowResourceAddition": 5, "TotalAddition": 20})");
    EXPECT_EQ(war().getEnrollData()->addition, 20);
    EXPECT_EQ(war().getEnrollData()->needDiamond, 300);
}

TEST_F(AllianceWarTest, SwapsMoveBagsOnlyWithinTheFirstTwoColumnsAndSendRowsAsJsonText) {
    readWar(1);
    readLineup();
    // Column 2 (minister 2, bag 703) with column 4 (minister 4, bag 705): the one moving to column 4 loses its bag.
    war().action11652(LineupSwap{.idA = 2, .idB = 4}, {[] {}, Owner::forever()});
    // Each minister takes its power along. Minister 4 comes to column 2 and keeps bag 705, while
    // minister 2 goes to column 4, where its bag 703 becomes 0.
    EXPECT_EQ(mine().tDispatched.at(2), (alliance::BattleMinister{4, 996, 705}));
    EXPECT_EQ(mine().tDispatched.at(4), (alliance::BattleMinister{2, 998, 0}));
    const auto sent = lastRequest();
    // The rows travel as JSON text inside a string. They are parsed before the comparison, so
    // spacing and key order do not matter. All four rows are sent, even though only row 1 changed.
    ASSERT_TRUE(sent.at("BattleArry").is_string());
    EXPECT_EQ(*parseJson(sent.at("BattleArry").as_string()),
              *parseJson(R"({"1": [1, 4, 3, 2], "2": [5, 6, 7, 8], "3": [9, 10, 11, 12], "4": [13, 14, 15, 16]})"));
    // The line-up was read with WarStatus 0, so this first save sends 1 along with the rows. The
    // Id is the one from the war state, which is why readWar() has to come before a swap.
    EXPECT_EQ(sent.at("WarStatus").to_number<int>(), 1);
    EXPECT_EQ(sent.at("Id").to_number<int>(), 9);
    answer("{}");
    // Columns 1 and 2 keep both bags; after the first save no WarStatus is sent.
    war().action11652(LineupSwap{.idA = 1, .idB = 4}, {[] {}, Owner::forever()});
    // Minister 4 holds slot 2 with bag 705 after the first swap and now brings that bag to slot 1.
    EXPECT_EQ(mine().tDispatched.at(1).bagId, 705);
    EXPECT_FALSE(lastRequest().contains("WarStatus"));
}

TEST_F(AllianceWarTest, AReserveMinisterTakesTheSlotWithoutABagAndTheReplacedOneJoinsTheReserve) {
    readWar(1);
    readLineup();
    // The reserve is made of ministers of level 60 that hold no slot. Sixteen are placed and 17 is
    // of level 59, which leaves 18 alone.
    ASSERT_EQ(mine().tAlternative.size(), 1u);
    EXPECT_EQ(mine().tAlternative[0].id, 18);
    // Here idB names a minister outside the line-up, so this is a replacement and not an exchange
    // of two slots. Bag 703 goes to neither side, even though column 2 may hold one.
    war().action11652(LineupSwap{.idA = 2, .idB = 18}, {[] {}, Owner::forever()});
    EXPECT_EQ(mine().tDispatched.at(2).id, 18);
    EXPECT_EQ(mine().tDispatched.at(2).bagId, 0);
    ASSERT_EQ(mine().tAlternative.size(), 1u);
    EXPECT_EQ(mine().tAlternative[0], (alliance::BattleMinister{2, 998, 0}));
}

TEST_F(AllianceWarTest, ARefusedSaveRestoresTheLineupAndTheReserve) {
    readWar(1);
    readLineup();
    // Both are copies. mine() returns the module's live entry, and a reference to it would change
    // with the swap and make the later comparison meaningless.
    const auto before = mine().tDispatched;
    const auto reserve = mine().tAlternative;
    war().action11652(LineupSwap{.idA = 2, .idB = 18},
                      {[] { ADD_FAILURE() << "a refused save calls back"; }, Owner::forever()});
    refuse();
    EXPECT_EQ(mine().tDispatched, before);
    EXPECT_EQ(mine().tAlternative, reserve);
    // The next save sends only its own change.
    war().action11652(LineupSwap{.idA = 1, .idB = 3}, {[] {}, Owner::forever()});
    // Ministers 1 and 3 trade places and minister 2 is back in column 2. Had the refused swap
    // lingered, minister 18 would appear there instead.
    EXPECT_EQ(*parseJson(lastRequest().at("BattleArry").as_string()),
              *parseJson(R"({"1": [3, 2, 1, 4], "2": [5, 6, 7, 8], "3": [9, 10, 11, 12], "4": [13, 14, 15, 16]})"));
}

TEST_F(AllianceWarTest, AFormerRankComesOnlyFromTheSameAllianceAtThatPosition) {
    readWar(2);
    // Reads one battlefield and returns the module's current field data. The result is taken anew
    // after each reading, because the next answer changes what the earlier pointer showed.
    const auto field = [&](std::int64_t group, const std::string& guids) {
        war().action11661(group, true, {[] {}, Owner::forever()});
        answer(R"({"GroupData": )" + guids + "}");
        return war().getFieldData();
    };
    auto* f = field(1, R"([{"AllianceGuid": "a", "Rank": 1}, {"AllianceGuid": "b", "Rank": 2}])");
    EXPECT_FALSE(f->tFortress[0].formerRank.has_value()) << "the first battlefield has no former rank";
    // The former rank is the one in the previous reading at the same position: alliance a was 1
    // there and is 2 now, and b was 2 and is 1 now.
    f = field(1, R"([{"AllianceGuid": "a", "Rank": 2}, {"AllianceGuid": "b", "Rank": 1}])");
    EXPECT_EQ(f->tFortress[0].formerRank, 1);
    EXPECT_EQ(f->tFortress[1].formerRank, 2);
    // The previous reading was of group 1, and positions are compared although the group differs.
    // Position 1 held a and now holds x, so there is no former rank. Position 2 held b in both
    // readings, so its earlier rank 1 is kept.
    f = field(2, R"([{"AllianceGuid": "x", "Rank": 1}, {"AllianceGuid": "b", "Rank": 2}])");
    EXPECT_FALSE(f->tFortress[0].formerRank.has_value()) << "another group's alliance held that position";
    EXPECT_EQ(f->tFortress[1].formerRank, 1);
}

TEST_F(AllianceWarTest, FortressCitiesFlagsAndReportsReadAsTheirRulesSay) {
    readWar(2);
    war().action11661({}, false, {[] {}, Owner::forever()});
    // The own fortress is found by the guid g1 from the login record, and the name and percentage
    // below come from its entry. The third report names a defender, zz, that is not on the field,
    // and the two invasions began 100 and 700 seconds ago.
    answer(R"({"GroupData": [{"AllianceGuid": "a", "IsAI": 1, "LastWinner": 2},
                             {"AllianceGuid": "g1", "LastWinner": 2, "FlagId": 7, "Name": "Mine", "BloodPer": 40},
                             {"AllianceGuid": "c"}],
               "AttackRecord": [{"Guid": "a", "DefendGuid": "g1", "Result": 0}, {"Result": 1, "UTC": 50},
                                {"Guid": "c", "DefendGuid": "zz", "Result": 2, "UTC": 60}],
               "InvasionRecord": [{"Guid": "c", "UTC": )" +
           std::to_string(now() - 100) + R"(}, {"Guid": "a", "UTC": )" + std::to_string(now() - 700) + "}]}");
    const auto& f = *war().getFieldData();
    EXPECT_EQ(f.tFortress[0].cityId, 5);
    EXPECT_EQ(f.tFortress[1].cityId, 2);
    EXPECT_EQ(f.tFortress[2].cityId, 4);
    EXPECT_EQ(f.tFortress[0].flagId, "1001");
    // A numeric FlagId is kept as text, and the computer-run alliance without one receives the
    // default checked above.
    EXPECT_EQ(f.tFortress[1].flagId, "7");
    EXPECT_EQ(f.alliance, "Mine");
    EXPECT_EQ(f.percent, 40);
    EXPECT_EQ(f.tReport[0].player, "AI");
    EXPECT_EQ(f.tReport[0].index2, 2);
    EXPECT_EQ(f.tReport[0].status, 1);
    EXPECT_EQ(f.tReport[1].status, 2);
    EXPECT_EQ(f.tReport[2].status, 4);
    EXPECT_FALSE(f.tReport[2].index2.has_value());
    // A crusade lasts 600 seconds and its remaining time is given in milliseconds: (600 - 100) x
    // 1000 = 500000. One that is already over keeps a negative value, (600 - 700) x 1000 =
    // -100000, and stays in the raw list.
    EXPECT_EQ(f.tCrusadeRaw[0].endTime, 500000);
    EXPECT_EQ(f.tCrusadeRaw[1].endTime, -100000);
    // A report whose defender is not on the field is keyed by its time alone, and can be marked read.
    EXPECT_EQ(AllianceWarMod::reportKey(f.tReport[2]), 60.0);
    // The key is the report's time plus a tenth of the defender's position. Without a time and
    // with the defender at position 2 it is 0 + 0.2. Reports with the same time and defender
    // position therefore share one read mark.
    EXPECT_EQ(AllianceWarMod::reportKey(f.tReport[0]), 0.2);
    EXPECT_FALSE(war().isReportRead(f.tReport[2]));
    war().logReport(f.tReport[2]);
    EXPECT_TRUE(war().isReportRead(f.tReport[2]));
    EXPECT_FALSE(war().isReportRead(f.tReport[1]));
    // A crusade logged once is not offered again on the next read.
    war().logCrusade(f.tCrusadeRaw[0]);
    war().action11661({}, false, {[] {}, Owner::forever()});
    answer(R"({"GroupData": [{"AllianceGuid": "a"}, {"AllianceGuid": "g1"}, {"AllianceGuid": "c"}],
               "InvasionRecord": [{"Guid": "c", "UTC": )" +
           std::to_string(now() - 100) + "}]}");
    // The raw list still holds the logged crusade; just the list offered to the player leaves it
    // out.
    EXPECT_TRUE(war().getFieldData()->tCrusade.empty());
    EXPECT_EQ(war().getFieldData()->tCrusadeRaw.size(), 1u);
}

TEST_F(AllianceWarTest, ACrusadeCountsDownFromItsStartAndARefreshAnswerCarriesNoCrusade) {
    readWar(2);
    war().action11661({}, false, {[] {}, Owner::forever()});
    // The crusade answer names its attacker by guid alone, so the field has to be read first to
    // turn c into position 2.
    answer(R"({"GroupData": [{"AllianceGuid": "a"}, {"AllianceGuid": "c"}]})");
    std::vector<std::pair<std::int64_t, std::optional<alliance::WarCrusade>>> got;
    const auto keep = [&got](std::int64_t r, std::optional<alliance::WarCrusade> c) { got.emplace_back(r, c); };
    war().action11674(4, {keep, Owner::forever()});
    EXPECT_EQ(lastRequest().at("Group").to_number<int>(), 3);
    answer(R"({"ShouldRefresh": 0, "AttackInfo": {"Guid": "c", "UTC": )" + std::to_string(now() - 100) + "}}");
    war().action11674(4, {keep, Owner::forever()});
    // A non-zero ShouldRefresh is handed to the callback with an empty crusade, so a caller must
    // check the optional before using it.
    answer(R"({"ShouldRefresh": 2})");
    ASSERT_EQ(got.size(), 2u);
    ASSERT_TRUE(got[0].second.has_value());
    EXPECT_EQ(got[0].second->endTime, 500000);
    EXPECT_EQ(got[0].second->index1, 2);
    EXPECT_EQ(got[1].first, 2);
    EXPECT_FALSE(got[1].second.has_value());
}

TEST_F(AllianceWarTest, RestorePricesFollowTheTableAndTheThirdAndSixthDiamondRestoreRaiseIt) {
    readWar(2);
    war().action11661({}, false, {[] {}, Owner::forever()});
    answer(R"({"GroupData": [], "CounsellorData": [{"CounsellorId": 1, "Action": 0}]})");
    std::vector<std::int64_t> silver;
    for (int i = 0; i < 5; ++i) {
        // The price is noted before each restore, so the list shows what every step costs. Silver
        // rises by 10000 a time, and the fifth restore reaches the limit.
        silver.push_back(war().getFieldData()->tMinister[0].numSilver);
        war().action11663(1, 1, {[](bool) {}, Owner::forever()});
        answer(R"({"ActionNum": 3})");
    }
    EXPECT_EQ(silver, (std::vector<std::int64_t>{10000, 20000, 30000, 40000, 50000}));
    EXPECT_TRUE(war().getFieldData()->tMinister[0].reachSilverLimit);
    EXPECT_EQ(war().getFieldData()->tMinister[0].strengthCur, 3);
    std::vector<std::int64_t> gold;
    std::vector<bool> rose;
    for (int i = 0; i < 7; ++i) {
        // Diamond restores are counted apart from silver ones: after five silver restores the
        // first still costs 50. The callback's flag tells that the next price is higher, so it is
        // true on the third restore (50 to 100) and on the sixth (100 to 200).
        gold.push_back(war().getFieldData()->tMinister[0].numDiamond);
        war().action11663(2, 1, {[&rose](bool up) { rose.push_back(up); }, Owner::forever()});
        answer(R"({"ActionNum": 3})");
    }
    EXPECT_EQ(gold, (std::vector<std::int64_t>{50, 50, 50, 100, 100, 100, 200}));
    EXPECT_EQ(rose, (std::vector<bool>{false, false, true, false, false, true, false}));
}

TEST_F(AllianceWarTest, AnAttackResultKeepsTheAttackerAsHeldAndReadsTheCounterBag) {
    readWar(2);
    war().action11661({}, false, {[] {}, Owner::forever()});
    answer(R"({"GroupData": [{"AllianceGuid": "g1", "Name": "Mine"}, {"AllianceGuid": "b", "Name": "Reds"}],
               "CounsellorData": [{"CounsellorId": 1, "Fight": 500, "Action": 2}]})");
    struct Case {
        const char* answer;
        std::int64_t state;
        std::optional<std::int64_t> strength;
    };
    // Blood left over gives state 1, none gives 2, and none together with IsBreak gives 3. The
    // counter bag sets a strength only when UseBuf is 1; with UseBuf 0 the same DefendBufId leaves
    // it empty.
    const Case cases[] = {{R"({"EndBloodPer": 0, "DefendRole": "Li"})", 2, {}},
                          {R"({"EndBloodPer": 0, "IsBreak": 1, "DefendRole": "Li"})", 3, {}},
                          {R"({"EndBloodPer": 5, "UseBuf": 1, "DefendBufId": 707, "DefendRole": "Li"})", 1, 1},
                          {R"({"EndBloodPer": 5, "UseBuf": 0, "DefendBufId": 707, "DefendRole": "Li"})", 1, {}}};
    for (const auto& c : cases) {
        war().action11665(1, "b", {[] {}, Owner::forever()});
        answer(c.answer);
        const auto* f = war().getFightData();
        EXPECT_EQ(f->fightState, c.state) << c.answer;
        EXPECT_EQ(f->strength, c.strength) << c.answer;
        EXPECT_EQ(f->alliance, "Reds");
        EXPECT_EQ(f->allianceMy, "Mine");
        // The answers carry no strength for the attacker, so the 2 comes from the field reading
        // and stays 2 through the four attacks.
        EXPECT_EQ(f->strengthCur, 2);
    }
    war().action11665(1, "b", {[] {}, Owner::forever()});
    answer(R"({"EndBloodPer": 5})");
    // Without a DefendRole the defender gets a made-up name. rfind with position 0 checks just the
    // beginning, so whatever follows AI is left open.
    EXPECT_EQ(war().getFightData()->name.rfind("AI", 0), 0u);
}

TEST_F(AllianceWarTest, TheAwardListsEndAtTheirLastRanksAndSortByTheFirstRank) {
    struct Case {
        int kind;
        std::int64_t rank;
        bool in;
    };
    // Ranks 0 and -1 are outside, so a player without a rank is not taken for the first. The pairs
    // 9 and 10, and 50 and 51, fix the last rank of kinds 1 and 2 from both sides. No answer is
    // read beforehand, so the lists do not depend on the server.
    for (const auto& c : {Case{1, 0, false}, Case{1, -1, false}, Case{1, 9, true}, Case{1, 10, false},
                          Case{2, 50, true}, Case{2, 51, false}, Case{3, 5000, true}, Case{4, 5001, false}})
        EXPECT_EQ(war().checkInAwardList(c.kind, c.rank), c.in) << c.kind << " " << c.rank;
    const auto& food = war().getAwardList(4);
    ASSERT_EQ(food.size(), 13u);
    EXPECT_EQ(food[0].Ranks, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(food[1].Ranks, (std::vector<std::int64_t>{2}));
    EXPECT_EQ(war().getAwardListOfLevel(1, 4).size(), 4u);
    EXPECT_EQ(war().getAwardListOfLevel(2, 3).size(), 7u);
}

TEST_F(AllianceWarTest, GuessPicksKeepTheirLimitsAndAreSentInPositionOrder) {
    readWar(7);
    war().action11656({}, {[](const auto&) {}, Owner::forever()});
    // VotesNumbers is sparse and counts from 1, while the array counts from 0: key 2 fills the
    // middle element and the missing keys become 0.
    answer(R"({"GuessStage": 1, "VotesNumbers": {"2": 4}, "BetInformation": [{"Group": 1}, {"Group": 2}]})");
    EXPECT_EQ(war().getGuessData().votesNumbers, (std::array<std::int64_t, 3>{0, 4, 0}));
    EXPECT_EQ(war().getGuessData().guessInfo.at(1).size(), 1u);
    // The result tells what happened: 2 for a pick added, 1 for a pick removed, 0 for one refused.
    // The limit here is three picks, and a removal frees a place.
    EXPECT_EQ(war().setTempData(1, 5, 1), 2);
    EXPECT_EQ(war().setTempData(1, 2, 1), 2);
    EXPECT_EQ(war().setTempData(1, 7, 1), 2);
    EXPECT_EQ(war().setTempData(1, 8, 1), 0) << "a fourth pick";
    EXPECT_EQ(war().setTempData(1, 2, 1), 1) << "picking again removes";
    EXPECT_EQ(war().setTempData(1, 2, 1), 2);
    // With 2 as the first argument the limit belongs to the rank slot in the last argument.
    // Position 1 takes slot 1, so position 3 is refused for it.
    EXPECT_EQ(war().setTempData(2, 1, 0, 1), 2);
    EXPECT_EQ(war().setTempData(2, 3, 0, 1), 0) << "a second pick for a rank slot";
    std::vector<json::object> list;
    for (int i = 1; i <= 8; ++i) list.push_back(json::object{{"id", "a" + std::to_string(i)}});
    war().action11657({.groupId = 1, .stage = 1, .itemId = 1, .num = 5, .data = list},
                      {[](const auto&) {}, Owner::forever()});
    // The picks were made in the order 5, 7, 2 but are numbered by position. Position 2 is the
    // second entry of the list, so a2 gets 1, a5 gets 2 and a7 gets 3.
    EXPECT_EQ(lastRequest().at("Message"), (json::object{{"a2", 1}, {"a5", 2}, {"a7", 3}}));
    // The Stage sent is not the 1 passed in the call. It follows the war, which at stage 7 is in
    // round 3 and at award level 3.
    EXPECT_EQ(lastRequest().at("Stage").to_number<int>(), 3);
    refuse();
    // A refused bet keeps the picks, so the player can send them again without choosing anew.
    EXPECT_EQ(war().getTempData(1, 1), (std::vector<std::int64_t>{2, 5, 7}));
    // An overview without guessing leaves the picks; one with guessing clears them.
    war().action11656({}, {[](const auto&) {}, Owner::forever()});
    answer(R"({"GuessStage": 0})");
    EXPECT_EQ(war().getTempData(1, 1).size(), 3u);
    war().action11656({}, {[](const auto&) {}, Owner::forever()});
    answer(R"({"GuessStage": 2})");
    EXPECT_TRUE(war().getTempData(1, 1).empty());
}

TEST_F(AllianceWarTest, ReorderingPlacesTheOrderedEntriesFirst) {
    const std::vector<json::value> order{"b", "a"}, list{"a", "b", "c"};
    // Mode 1 puts b and a in front as ordered and lets c, which the order does not name, follow.
    // Mode 2 returns the list as given.
    EXPECT_EQ(AllianceWarMod::resetMyGuessData(order, list, 1), (std::vector<json::value>{"b", "a", "c"}));
    EXPECT_EQ(AllianceWarMod::resetMyGuessData(order, list, 2), list);
}

}  // namespace
}  // namespace ost::modules::test
