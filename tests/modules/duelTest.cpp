// Court duels: the dice and the replay in worked cases, the court record that every answer rewrites, the ministers
// that may fight, and the settlement's gains.

#include <gtest/gtest.h>

#include <functional>

#include "modules/campaign/duelMod.hpp"
#include "sideModesFixture.hpp"

namespace ost::modules::test {
namespace {

/// A seed whose next roll satisfies `want`.
std::int64_t seedWhere(const std::function<bool(std::int64_t roll)>& want) {
    // The dice work modulo 134456, so this range covers each state once and a miss proves that no
    // seed fits. The condition is put to the roll that follows the seed, not to the seed itself,
    // because a replay started with that seed decides its first strike by that roll.
    for (std::int64_t s = 0; s < 134456; ++s)
        if (want(CourtMod::LCGDice(s))) return s;
    // This records a failure without stopping the test, so the caller goes on with seed 0.
    ADD_FAILURE() << "no such seed";
    return 0;
}

// Eloquence is the chance that a strike is multiplied and knowledge is the multiplier, so the
// defaults 0 and 1 give plain strikes.
DuelFighter fighter(double attack, std::int64_t blood, double eloquence = 0, double knowledge = 1) {
    return {.attack = attack, .init_blood = blood, .eloquence = eloquence, .knowledge = knowledge};
}

TEST(CourtDice, TheDiceAndTheFirstStrikeFollowTheServersRule) {
    // A roll is (8121 x seed + 28411) % 134456 and serves as the seed of the next one. Seed 0
    // leaves 28411; seed 28411 gives 230754142 % 134456 = 27646.
    EXPECT_EQ(CourtMod::LCGDice(0), 28411);
    EXPECT_EQ(CourtMod::LCGDice(28411), 27646);
    // 134455 is the highest state and counts as -1 under the modulus, so the roll is 28411 - 8121
    // = 20290.
    EXPECT_EQ(CourtMod::LCGDice(134455), (8121LL * 134455 + 28411) % 134456) << "the product passes 32 bits";
    // The roll is brought into 0 to 20 by a plain remainder: 27646 = 1316 x 21 + 10, so the result
    // is 10.
    EXPECT_EQ(CourtMod::get_random_result(27646, 21), 27646 % 21);

    // Whoever strikes first kills: a first roll of 5000 goes to the own minister, 5001 to the foe.
    const auto own5000 = seedWhere([](std::int64_t r) { return r % 10000 + 1 == 5000; });
    // The expression r % 10000 + 1 runs from 1 to 10000, so the two seeds sit on either side of
    // the halfway boundary. A comparison that is off by one would change one of the two winners.
    const auto foe5001 = seedWhere([](std::int64_t r) { return r % 10000 + 1 == 5001; });
    // With 1 blood on both sides even the weakest strike, 90 percent of 1000, is deadly, so the
    // winner tells who struck first: 0 is the own minister, 1 the foe.
    EXPECT_EQ(CourtMod::onBattleResult(fighter(1000, 1), fighter(1000, 1), own5000).winner, 0);
    EXPECT_EQ(CourtMod::onBattleResult(fighter(1000, 1), fighter(1000, 1), foe5001).winner, 1);
}

// Damage is the attack times (90 + share) percent, with a share from 0 to 20, and times knowledge
// when eloquence triggers. Eloquence is kept at 0 or 1 so that the trigger is certain and no
// further roll has to be steered.
TEST(CourtDice, AStrikeDealsNinetyToOneHundredTenPercentAndEloquenceMultiplies) {
    // The own minister strikes first; the strike's roll picks the share of the attack (1100).
    auto seedFor = [](std::int64_t share) {
        // Two rolls in a row are fixed: the first gives the first strike to the own minister, and
        // the one made from it yields the share. The search has to use the dice in the same order
        // as the replay, or the seeds would no longer produce the expected damage.
        return seedWhere(
            [share](std::int64_t r) { return r % 10000 + 1 <= 5000 && CourtMod::LCGDice(r) % 21 == share; });
    };
    struct Case {
        std::int64_t share;
        double eloquence, knowledge;
        std::int64_t damage;
    };
    // The damages are 1100 x 0.90 = 990, 1100 x 1.10 = 1210, 990 x 2 = 1980 and 1210 x 1.5 = 1815.
    // The first two carry knowledge 2 with eloquence 0, which shows that knowledge has no effect
    // unless eloquence triggers.
    const Case cases[] = {{0, 0, 2, 990}, {20, 0, 2, 1210}, {0, 1, 2, 1980}, {20, 1, 1.5, 1815}};
    for (const auto& c : cases) {
        const auto seed = seedFor(c.share);
        // A foe with exactly the damage falls at once; with one more it survives with 1 and kills the own minister.
        const auto exact =
            CourtMod::onBattleResult(fighter(1100, 1, c.eloquence, c.knowledge), fighter(1000, c.damage), seed);
        // The pair of duels pins the damage from both sides: a lower one would leave this foe
        // standing, and a higher one would kill the foe that has one blood more.
        EXPECT_EQ(exact.winner, 0) << c.share << " " << c.eloquence;
        EXPECT_EQ(exact.foeBlood, 0);
        const auto more =
            CourtMod::onBattleResult(fighter(1100, 1, c.eloquence, c.knowledge), fighter(1000, c.damage + 1), seed);
        EXPECT_EQ(more.winner, 1) << c.share << " " << c.eloquence;
        EXPECT_EQ(more.foeBlood, 1);
    }
}

TEST(CourtDice, AReplayInWhichNobodyCanHurtEndsWithoutAWinner) {
    // Eloquence 1 makes each strike a multiplied one and knowledge 0 makes the product nothing. No
    // blood can fall, so a replay that waited for a death would not end.
    const auto result = CourtMod::onBattleResult(fighter(1000, 50, 1, 0), fighter(1000, 70, 1, 0), 12345);
    EXPECT_FALSE(result.winner);
    EXPECT_EQ(result.ownBlood, 50);
    EXPECT_EQ(result.foeBlood, 70);
    // With a chance of harm left, the duel still runs to its end.
    EXPECT_TRUE(CourtMod::onBattleResult(fighter(1000, 5000, 0.5, 0), fighter(1000, 7000, 0.5, 0), 12345).winner);
}

// A skill answers to a loss, so the change must be negative. Kind 1 needs twice the value and kind
// 4 four times the value.
TEST(CourtDice, TheSkillTriggersOnTwiceOrFourTimesTheValue) {
    struct Case {
        double delta;
        int kind;
        double value;
        bool fires;
    };
    // With value 10, a change of -20 is enough for kind 1 (2 x 10) but not for kind 4, which fires
    // at -40 (4 x 10). A gain of 20 does not fire, nor does a change of 0 with value 0, although 0
    // is twice 0.
    const Case cases[] = {
        {-20, 1, 10, true}, {-40, 4, 10, true}, {-20, 4, 10, false}, {20, 1, 10, false}, {0, 1, 0, false}};
    for (const auto& c : cases) EXPECT_EQ(CourtMod::isTriggerSkill(c.delta, c.kind, c.value), c.fires) << c.delta;
}

// The levels lie around the needed 60: minister 9 is one below it and the other nine reach it. The
// single item 510 held here is the base from which the settlement test works out its gain.
constexpr const char* kDuelRecord = R"({
    "RoleData": {"Gold": 500},
    "RoleItem": [{"ItemId": 510, "Num": 1}],
    "RoleCounsellor": [{"CounsellorId": 1, "Lv": 60}, {"CounsellorId": 2, "Lv": 60}, {"CounsellorId": 3, "Lv": 60},
                       {"CounsellorId": 4, "Lv": 60}, {"CounsellorId": 5, "Lv": 60}, {"CounsellorId": 6, "Lv": 60},
                       {"CounsellorId": 7, "Lv": 61}, {"CounsellorId": 8, "Lv": 70}, {"CounsellorId": 52, "Lv": 80},
                       {"CounsellorId": 9, "Lv": 59}]})";

/// A court record: the common fight with minister 1 against three enemies, one beaten.
constexpr const char* kYamen = R"({"YamenRecord": {
    "YamenScore": 40, "RemainAttackTimes": 3, "InterimAttrPearl": 6, "RefreshUnix": 1800000000,
    "CommonAttackStatus": 1, "RevengeAttackStatus": 0,
    "CommonCounsellorId": 1, "CommonAttackedCounsellors": [1, 2, 3, 4, 5], "CommonMultiDefeat": 1,
    "CommonCounsellorAttr": {"Lv": 60, "Aptitude": 10, "AttackAdd": 10, "FullBlood": 6000, "CurBlood": 4000,
                             "Eloquence": 0.3, "Knowledge": 1.5, "SkillAdd": 20},
    "CommonEnemyRandomCounsellors": [11, 12, 13],
    "CommonEnemyAllCounsellors": [[11, 11], [12, 0], [13, 0]],
    "RevengeCounsellorId": 2, "RevengeAttackedCounsellors": [2], "RevengeMultiDefeat": 4,
    "RevengeCounsellorAttr": {"Lv": 60, "Aptitude": 5, "FullBlood": 3000, "CurBlood": 3000, "IsFenshen": 1},
    "RevengeEnemyAllCounsellors": [[21, 0], [22, 0]]},
    "PopUpState": 0, "IsFenshenChanllenge": 1})";

struct DuelTest : SideModesRecordFixture {
    DuelTest() { start(kDuelRecord); }
    CourtMod& court() { return mod<CourtMod>(); }
    // The request comes first because an answer needs one to reply to. The empty callback is tied
    // to the fixture's lifetime, as are the other callbacks in these tests.
    void load(std::string_view answerText) {
        court().netArrestState({[] {}, life.owner()});
        answer(answerText);
    }
};

// With RevengeAttackStatus at 0 the fields that begin with Common fill the stored fight, although
// the record carries a complete special set as well.
TEST_F(DuelTest, AnAnswerRewritesTheCommonFightAndItsOwnFighter) {
    load(kYamen);
    const auto& my = court().getMyCourtData();
    EXPECT_EQ(my.score, 40);
    EXPECT_EQ(my.counsellor_id, 1);
    ASSERT_TRUE(my.counsellor_data);
    EXPECT_EQ(my.counsellor_data->CounsellorId, 1);
    EXPECT_EQ(my.win_times, 1);
    // The maximum counts the pairs in the enemy list. The current number counts those whose second
    // value is still 0: [12, 0] and [13, 0], while [11, 11] is beaten.
    EXPECT_EQ(court().getFoeCourtData().enemy_num.maxNum, 3);
    EXPECT_EQ(court().getFoeCourtData().enemy_num.curNum, 2);
    EXPECT_FALSE(court().isPopAttr());

    auto own = court().getBattleData();
    EXPECT_EQ(own.attack, 1100 + 110) << "200 + 10 x 90, and 10 percent of it";
    // SkillAdd is a percentage added to knowledge, not a factor on it: 1.5 + 20 / 100 = 1.7.
    EXPECT_DOUBLE_EQ(own.knowledge, 1.7);
    EXPECT_EQ(own.cur_blood, 4000);
    EXPECT_EQ(own.battle_after_blood, 4000);
    // The blood on the screen may lag behind the record, which already holds 4000. The fighter is
    // fetched again after the change because the earlier one is a copy.
    court().setMyCourtData().old_blood = 4500;
    own = court().getBattleData();
    EXPECT_EQ(own.init_blood, 4500) << "the screen's blood starts the replay";
    EXPECT_EQ(own.battle_after_blood, 4000);
}

// The status picks the set when a court record arrives, but a duel's own answer must not switch
// it: the replay still needs the ministers and enemies of the fight it belongs to.
TEST_F(DuelTest, ASpecialFightReplacesTheCommonSetAndStaysSelectedForItsDuels) {
    std::string special(kYamen);
    // 24 is the exact length of the replaced text, so the status becomes 2 and the JSON around it
    // stays whole.
    special.replace(special.find("\"RevengeAttackStatus\": 0"), 24, "\"RevengeAttackStatus\": 2");
    load(special);
    EXPECT_EQ(court().getMyCourtData().counsellor_id, 2);
    EXPECT_EQ(court().getMyCourtData().multi_kill, 4);
    EXPECT_EQ(court().getFoeCourtData().enemy_num.maxNum, 2);
    EXPECT_TRUE(court().getIsFenshen());
    EXPECT_NE(court().getBattleData().shortName.find("(shadow)"), std::string::npos);
    // The common status is still 1 here, so it is the special status of 2 that picks this text.
    EXPECT_EQ(court().check_state(), (std::pair<bool, std::string>{false, "Modules_CourtMod_Checkstate_Txt_Revenge"}));

    court().netBattle(2, {[] {}, life.owner()});
    EXPECT_EQ(lastRequest().at("ActId"), 10804);
    EXPECT_EQ(lastRequest().at("CounsellorId"), 2);
    // The duel's answer already reports the special fight over; the stored fight is still the special one.
    answer(std::string(kYamen).insert(1, R"("RandomNum": 777, "AllKill": 1, "EnemyYamenScore": 9,
        "EnemyAttr": {"Aptitude": 3, "Blood": 900, "Eloquence": 0.2, "Knowledge": 1.2},)"));
    // The status is taken over from the answer while the selected minister is not, so the two
    // disagree on purpose until another fight is chosen.
    EXPECT_EQ(court().getMyCourtData().counsellor_id, 2);
    EXPECT_EQ(court().getMyCourtData().revenge_attack_status, 0);
    EXPECT_EQ(court().getRandomNum(), 777);
    EXPECT_EQ(court().getIsAllKill(), 1);
    EXPECT_EQ(court().getFoeCourtData().score, 9);
    // Given an enemy's id, the call builds the foe from EnemyAttr instead of the own minister: 200
    // + 3 x 90 = 470 attack.
    const auto foe = court().getBattleData(21);
    EXPECT_EQ(foe.attack, 200 + 3 * 90);
    EXPECT_EQ(foe.lv, 1) << "a foe without level counts as level 1";
    EXPECT_EQ(foe.init_blood, 900);
    EXPECT_EQ(court().getFoeCounsellorAttr()->Blood, 900);
    // The write reaches the stored minister, so the next fighter is built with it: 200 + 5 x 90 =
    // 650, and 100 percent more makes 1300. The common minister, with aptitude 10, would give
    // another number.
    court().setMyCounsellorAttr()->AttackAdd = 100;
    EXPECT_EQ(court().getBattleData().attack, 2 * (200 + 5 * 90)) << "the special fight's minister, doubled";

    court().netBattle(1, {[] {}, life.owner()});
    EXPECT_EQ(lastRequest().at("ActId"), 10803) << "back to the common fight";
}

TEST_F(DuelTest, CheckStateTellsWhetherANewFightMayBegin) {
    struct Case {
        std::int64_t attack, revenge;
        std::pair<bool, std::string> state;
    };
    // A common status of 2 decides alone, even with a special fight at 1. With the common status
    // at 1 the special status picks the text, and a new fight may begin when both are 0.
    const Case cases[] = {{2, 1, {false, "Modules_CourtMod_Checkstate_Txt"}},
                          {1, 1, {false, "Modules_CourtMod_Checkstate_Txt_Challenge"}},
                          {1, 3, {false, "Modules_CourtMod_Checkstate_Txt_Kill"}},
                          {0, 0, {true, ""}}};
    for (const auto& c : cases) {
        court().setMyCourtData().attack_status = c.attack;
        court().setMyCourtData().revenge_attack_status = c.revenge;
        EXPECT_EQ(court().check_state(), c.state) << c.attack << " " << c.revenge;
    }
}

TEST_F(DuelTest, TheFightingMinistersAreThoseOfTheNeededLevel) {
    load(kYamen);
    const auto [available, eligible, attacked] = court().getBattleCounsellor();
    EXPECT_EQ(eligible.size(), 9u) << "minister 9 is below level 60";
    // Ministers 1 to 5 have fought in the common fight, which leaves 6, 7, 8 and 52 of the nine.
    EXPECT_EQ(available.size(), 4u);
    EXPECT_EQ(attacked, 5);
    EXPECT_EQ(court().getExtraTimesData(), (std::pair<std::int64_t, std::int64_t>{-1, 1}));

    // The size is asserted, not just expected, because the lines below read the last element.
    const auto all = court().getFightableMinisters(false);
    ASSERT_EQ(all.size(), 10u) << "nine and the shadow of 52";
    const auto shadow = std::find_if(all.begin(), all.end(), [](const auto& f) { return f.IsShadow; });
    ASSERT_NE(shadow, all.end());
    EXPECT_EQ(shadow->Attacked, 0);
    EXPECT_TRUE(shadow->HasFighted) << "the shadow has had its special fight";
    EXPECT_EQ(all.back().Attacked, 0);
    // Attacked is 1 for a minister who may still fight and 0 for one who may not, so falling order
    // puts the free ones first.
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_GE(all[i - 1].Attacked, all[i].Attacked);

    // The special fight keeps its own list of used ministers, here just 2. Ministers 1, 3, 4 and 5
    // stay free although they are in the common list.
    const auto free = court().getFightableMinisters(true);
    EXPECT_EQ(free.size(), 8u) << "minister 2 and the shadow fought";
    for (const auto& f : free) EXPECT_EQ(f.Attacked, 1);
    // Among ministers who are equally free, the higher total aptitude comes first.
    for (std::size_t i = 1; i < free.size(); ++i)
        EXPECT_GE(free[i - 1].minister.SumAptitude, free[i].minister.SumAptitude);
}

TEST_F(DuelTest, TheSettlementTellsWhatTheFightGained) {
    load(kYamen);
    CourtSettlement result;
    court().action10815(2, {[&](const CourtSettlement& s) { result = s; }, life.owner()});
    EXPECT_EQ(lastRequest().at("BuyEffect"), 2);
    std::string settled(kYamen);
    // The 28 replaced characters are the whole enemy list. Each second number is now filled, so no
    // enemy is left.
    settled.replace(settled.find("[[11, 11], [12, 0], [13, 0]]"), 28, "[[11, 11], [12, 12], [13, 13]]");
    answer(settled.insert(1, R"("EnemyScore": 35, "RemainList": [
        {"ItemId": 1007, "Num": 30, "SkillExpAdd": 8, "CounsellorId": 1},
        {"ItemId": 1006, "Num": 12, "CounsellorId": 1}, {"ItemId": 510, "Num": 3}],)"));
    EXPECT_EQ(result.ministerId, 1);
    EXPECT_EQ(result.oldSocre, 40);
    EXPECT_EQ(result.oldGold, 500);
    EXPECT_EQ(result.oldPearl, 6);
    // Item 1007 counts by its SkillExpAdd of 8 and not by its Num of 30, whereas item 1006 counts
    // by its Num.
    EXPECT_EQ(result.skillExpAdd, 8);
    EXPECT_EQ(result.bookExpAdd, 12);
    ASSERT_EQ(result.awardItem.size(), 1u);
    // RemainList states the new total and not the gain: 3 now, less the 1 held at login, makes 2.
    // The two experience items are left out of the awards.
    EXPECT_EQ(result.awardItem[0].Num, 2);
    EXPECT_EQ(result.winTimes, 2);
    // The answer has no AllKill field, so the flag follows from the enemy list.
    EXPECT_EQ(court().getIsAllKill(), 1);
    EXPECT_EQ(court().getFoeCourtData().score, 35);
}

TEST_F(DuelTest, TheSmallerActionsSendAndHandBackTheirFields) {
    int awards = 0;
    court().netMultiAward({[&](const session::RemainItem&) { ++awards; }, life.owner()});
    answer("{}");
    EXPECT_EQ(awards, 0) << "no reward list, no callback";
    // Adding Num instead of counting calls shows that the entry itself is handed over.
    court().netMultiAward({[&](const session::RemainItem& e) { awards += int(e.Num); }, life.owner()});
    answer(R"({"RemainList": [{"ItemId": 510, "Num": 2}]})");
    EXPECT_EQ(awards, 2);

    std::vector<std::string> tips;
    lent.prompt = [&](const std::string& t) { tips.push_back(t); };
    bool searched = false;
    court().netSeachHuman(77, {[&](const json::value&) { searched = true; }, life.owner()});
    EXPECT_EQ(lastRequest().at("ShowId"), 77);
    answer(R"({"Status": 1})");
    EXPECT_TRUE(searched) << "the callback runs even for a number that does not exist";
    EXPECT_EQ(tips, std::vector<std::string>{"编号不存在"});

    std::vector<CourtRankLine> lines;
    CourtMyRank me;
    court().netRankData({[&](const std::vector<CourtRankLine>& l, const CourtMyRank& m) {
                             lines = l;
                             me = m;
                         },
                         life.owner()});
    answer(R"({"YamenScoreRank": [{"YamenScore": 90, "Nickname": "Wu", "RankRid": 5}], "Place": 0,
               "Nickname": "Lu", "Score": 40})");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].RId, 5);
    EXPECT_EQ(me.Score, 40);

    // A running special fight turns FightType into 2. The status is set by hand, so no court
    // record is needed before the request.
    court().setMyCourtData().revenge_attack_status = 1;
    court().netInterimAttr(4, {[] {}, life.owner()});
    EXPECT_EQ(lastRequest().at("FightType"), 2);
    EXPECT_EQ(lastRequest().at("EffectId"), 4);
    answer(kYamen);

    court().action10816(0);
    answer("{}");
    EXPECT_FALSE(court().isPopAttr());
    // The record answered above carried a score of 40, so 0 shows that the reset clears it.
    court().initCourtData();
    EXPECT_EQ(court().getMyCourtData().score, 0);
}

// Messages 1 and 3 share a time and keep the order in which they came, so the sort has to be
// stable.
TEST_F(DuelTest, MessagesSortLatestFirst) {
    std::vector<json::object> list{{{"Time", "2027-01-01 08:00:00"}, {"Id", 1}},
                                   {{"Time", "2027-01-03 08:00:00"}, {"Id", 2}},
                                   {{"Time", "2027-01-01 08:00:00"}, {"Id", 3}},
                                   {{"Time", "2027-01-02 09:30:00"}, {"Id", 4}}};
    court().rank_sort(list, "Time");
    std::vector<std::int64_t> ids;
    for (const auto& e : list) ids.push_back(e.at("Id").to_number<std::int64_t>());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 4, 1, 3}));
}

// The answer holds neither a court record nor a foe. The foe then gets a blank name and 18 for
// level and avatar, while the unread count is still taken over.
TEST_F(DuelTest, TheCourtDataAnswerFallsBackForAnAbsentFoe) {
    court().netCourtData({[] {}, life.owner()});
    answer(R"({"NotReadMsgCount": 2})");
    EXPECT_EQ(court().getFoeCourtData().name, " ");
    EXPECT_EQ(court().getFoeCourtData().lv, 18);
    EXPECT_EQ(court().getFoeCourtData().avatar, 18);
    EXPECT_EQ(court().getMyCourtData().notReadMsgCount, 2);
}

}  // namespace
}  // namespace ost::modules::test
