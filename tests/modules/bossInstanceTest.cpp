// The boss instance: its windows, the minister list and the choice of the next attacker, the credits store's prices,
// the split of a reward list and the boss answers.

#include <gtest/gtest.h>

#include "frame/featureRegistry.hpp"
#include "modules/campaign/bossInstanceMod.hpp"
#include "session/registries/rankSortParts.hpp"
#include "sideModesFixture.hpp"

namespace ost::modules::test {
namespace {

// The single window is given with its later time first and surrounds the server clock, while the
// global one is still ahead. Exp 100, BossScore 10 and BossCredits 4 are the old totals from which
// the reward test works out its gains.
constexpr const char* kBossInstanceRecord = R"({"RoleData": {"Exp": 100, "BossScore": 10, "BossCredits": 4},
    "RoleBase": {"Nickname": "Lu"},
    "BossSingleUTC": [1800003600, 1799996400], "BossGlobalUTC": [1800007200, 1800010800],
    "RoleCounsellor": [{"CounsellorId": 1}, {"CounsellorId": 2}, {"CounsellorId": 3}, {"CounsellorId": 4}]})";

struct BossInstanceTest : SideModesRecordFixture {
    BossInstanceTest() { start(kBossInstanceRecord); }
    InstanceMod& instance() { return mod<InstanceMod>(); }
    /// A list of ready ministers with these combat powers, by id from 1.
    void list(std::initializer_list<std::int64_t> powers, std::int64_t bossHp) {
        // Writes straight into the module's state without a request, so a test can set powers that
        // no answer has to supply. Earlier ministers are cleared first, and the new ones keep the
        // default battle state, which counts as ready.
        auto& data = instance().setInstanceData();
        data.counsellors.clear();
        std::int64_t id = 0;
        for (auto p : powers) {
            RoleCounsellor m;
            m.CounsellorId = ++id;
            data.counsellors.push_back({.minister = m, .BattleNum = p});
        }
        // The boss has to be set before sorting, because the choice of the single attacker
        // compares each power with its remaining health.
        BossAnswer boss;
        boss.BossId = 3;
        boss.BossHP = bossHp;
        boss.BossHPMax = 5000;
        instance().set_cur_enemy(boss);
    }
    std::optional<std::int64_t> next() {
        // Gives the id of the chosen attacker, or nothing when none is left, so that both outcomes
        // can be compared directly.
        const auto& a = instance().getInstanceData().attacked_counsellor;
        return a ? std::optional(a->minister.CounsellorId) : std::nullopt;
    }
};

TEST(InstanceWindows, AWindowRunsFromItsEarlierToItsLaterTime) {
    const std::vector<std::int64_t> window{2000, 1000};  // given later time first
    EXPECT_EQ(InstanceMod::getSortTime(window), (std::pair<std::int64_t, std::int64_t>{1000, 2000}));
    struct Case {
        std::int64_t now;
        int state;
        std::int64_t seconds;
    };
    // The start belongs to the window and the end does not: 1000 is inside and 2000 is over.
    // Before it, the seconds run to the opening (1000 - 900 = 100). Afterwards they run to the
    // same opening a day later, so at 2500 they are 1000 + 86400 - 2500 = 84900.
    const Case cases[] = {{900, 1, 100}, {1000, 2, 0}, {1999, 2, 0}, {2000, 3, 86400 - 1000}, {2500, 3, 86400 - 1500}};
    for (const auto& c : cases) {
        const auto w = InstanceMod::isInActivity(window, c.now);
        EXPECT_EQ(w.state, c.state) << c.now;
        EXPECT_EQ(w.seconds, c.seconds) << c.now;
    }
    // The first argument stands for the single window and the second for the global one. The
    // numbers do not follow a binary count: both open is 3 and the global window alone is 4.
    EXPECT_EQ(InstanceMod::windowIndex(false, false), 1);
    EXPECT_EQ(InstanceMod::windowIndex(true, false), 2);
    EXPECT_EQ(InstanceMod::windowIndex(true, true), 3);
    EXPECT_EQ(InstanceMod::windowIndex(false, true), 4);
}

TEST_F(BossInstanceTest, TheHubBadgeAndTheWindowsFollowTheServerClock) {
    EXPECT_EQ(instance().isShowInMain(), 1) << "only the single window runs";
    bool loaded = false;
    instance().netGetInstanceInfo({[&] { loaded = true; }, life.owner()});
    EXPECT_EQ(lastRequest().at("updataTesting"), 1);
    // Both windows now surround the clock, which gives index 3. The times are shown in hours and
    // minutes with the seconds cut off: 07:43:20 appears as 07:43 and 08:16:40 as 08:16.
    answer(R"({"BossSingleUTC": [1799996400, 1800003600], "BossGlobalUTC": [1799999000, 1800001000],
               "BossSingleComplete": 0})");
    ASSERT_TRUE(loaded);
    const auto [index, single, global] = instance().check_time();
    EXPECT_EQ(index, 3);
    EXPECT_EQ(instance().getInstanceData().activity_state, 2);
    EXPECT_EQ(instance().getInstanceTime(), (std::pair<std::string, std::string>{"07:00 - 09:00", "07:43 - 08:16"}));
}

TEST_F(BossInstanceTest, TheNextSingleAttackerIsTheWeakestThatCanKillTheBoss) {
    // Ministers 3 and 4 both reach the boss's 1000 with the least power to spare, so the direction
    // of the list decides. Descending it runs 2, 3, 4, 1 and gives 3; ascending it runs 1, 4, 3, 2
    // and gives 4.
    list({500, 2000, 1200, 1200}, 1000);
    instance().sort_counsellor(true);
    EXPECT_EQ(next(), 3) << "the first 1200 in the descending list";
    instance().sort_counsellor(false);
    EXPECT_EQ(next(), 4) << "ascending, equal powers by id descending";

    list({500, 800}, 1000);
    instance().sort_counsellor(true);
    EXPECT_EQ(next(), 2) << "nobody reaches the boss: the first ready one";

    // In the global window alone, the first ready minister attacks.
    list({500, 2000, 1200}, 1000);
    // Index 4 is the global window alone, where the boss's health plays no part. The strongest,
    // minister 2, leads the descending list, while the single rule would have picked minister 3
    // with 1200.
    instance().setInstanceData().activity_index = 4;
    instance().sort_counsellor(true);
    EXPECT_EQ(next(), 2);
}

TEST_F(BossInstanceTest, AttackedMinistersGoToTheEndAndMayLeaveNoAttacker) {
    bool done = false;
    instance().netBossInfomation(false, {[&] { done = true; }, life.owner()});
    // Ministers missing from CounsellorAttackData are ready, so 1 and 4 come first, followed by
    // state 1 and then state 2. Both states count as attacked, but only state 1 is in the list of
    // those that can be recovered.
    answer(R"({"BossId": 2, "BossHP": 900, "BossHPMax": 1000, "CounsellorAttackData": {"2": 1, "3": 2}})");
    ASSERT_TRUE(done);
    const auto& list = instance().getInstanceData().counsellors;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[2].BattleState, 1);
    EXPECT_EQ(list[2].minister.CounsellorId, 2);
    EXPECT_EQ(list[3].BattleState, 2);
    EXPECT_EQ(instance().getRecoverList(), (std::set<std::int64_t>{2}));
    EXPECT_EQ(instance().get_attacked_num(), 2);

    const BossAnswer* attacked = nullptr;
    bool stored = false;
    instance().netAttack(false, true, 1,
                         {[&](const BossAnswer* a) {
                              attacked = a;
                              stored = true;
                          },
                          life.owner()});
    EXPECT_EQ(lastRequest().at("IsHeadShot"), 1);
    // The four ministers are now marked, so no attacker can be chosen and the optional is empty.
    // The health before this answer, 900, moves to old_hp.
    answer(R"({"BossId": 2, "BossHP": 100, "BossHPMax": 0,
               "CounsellorAttackData": {"1": 1, "2": 1, "3": 2, "4": 2}, "RoleDamage": 800})");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(attacked);
    EXPECT_FALSE(instance().getInstanceData().attacked_counsellor) << "everybody has attacked";
    EXPECT_EQ(instance().get_cur_enemy().max_hp, 1000) << "a maximum of 0 keeps the old one";
    EXPECT_EQ(instance().get_cur_enemy().old_hp, 900);
    EXPECT_EQ(instance().getInstanceData().roleDamage, 800);

    instance().netSingleUseItem(1, {[] {}, life.owner()});
    // The new map replaces the old one as a whole. Minister 1 is absent from it, so it is ready
    // again and becomes the attacker.
    answer(R"({"CounsellorAttackData": {"2": 1, "3": 2, "4": 2}})");
    EXPECT_EQ(instance().getInstanceData().attacked_counsellor->minister.CounsellorId, 1);
}

TEST_F(BossInstanceTest, AnAbsentBossStoresNothingAndAFailedAttackSaysSo) {
    instance().netBossInfomation(true, {[] {}, life.owner()});
    EXPECT_EQ(lastRequest().at("ActId"), 11805);
    answer(R"({"BossId": 1, "BossHP": 700, "BossHPMax": 1000, "CounsellorAttackData": {}})");
    bool away = false;
    instance().netAttack(true, false, 1, {[&](const BossAnswer* a) { away = a == nullptr; }, life.owner()});
    EXPECT_EQ(lastRequest().at("ActId"), 11806);
    // The field is left out when the flag is false; it is not sent as 0.
    EXPECT_FALSE(lastRequest().contains("IsHeadShot"));
    // A boss that is away reaches the callback as a null pointer. The BossHP 0 in the same answer
    // must not be stored, or the boss would look defeated, so the 700 from the earlier reading
    // stays.
    answer(R"({"BossStasus": 1, "BossHP": 0})");
    EXPECT_TRUE(away);
    EXPECT_EQ(instance().get_cur_enemy().cur_hp, 700);

    bool failed = false;
    // The second callback is the one for failure. A non-zero Code runs it, so the caller can tell
    // a refused attack from a boss that is away.
    instance().netAttack(true, false, 1, {[](const BossAnswer*) {}, life.owner()},
                         {[&] { failed = true; }, life.owner()});
    http.answer(http.sent.size() - 1,
                session::test::NetFixture::answerText(json::object{{"Code", 1}, {"Sess", "sess-1"}, {"Info", "gone"}}));
    frames(2);
    EXPECT_TRUE(failed);
}

TEST_F(BossInstanceTest, ThePollPassesTheBossesShareOnlyBelowThreeQuarters) {
    struct Case {
        const char* answer;
        bool hasAnswer;
        std::optional<double> fraction;
    };
    // The limit itself is included: 750 of 1000 passes on 0.75, while 800 of 1000 gives the answer
    // without a share. When the boss is away, both the answer and the share are missing.
    const Case cases[] = {{R"({"BossId": 1, "BossHP": 750, "BossHPMax": 1000})", true, 0.75},
                          {R"({"BossId": 1, "BossHP": 800, "BossHPMax": 1000})", true, std::nullopt},
                          {R"({"BossStasus": 1})", false, std::nullopt}};
    for (const auto& c : cases) {
        bool called = false, withAnswer = false;
        std::optional<double> fraction;
        instance().action11815({[&](const BossAnswer* a, std::optional<double> f) {
                                    called = true;
                                    withAnswer = a != nullptr;
                                    fraction = f;
                                },
                                life.owner()});
        answer(c.answer);
        // Stops here if the callback did not run, since the starting values of withAnswer and
        // fraction would otherwise satisfy the third case.
        ASSERT_TRUE(called) << c.answer;
        EXPECT_EQ(withAnswer, c.hasAnswer) << c.answer;
        EXPECT_EQ(fraction, c.fraction) << c.answer;
    }
}

TEST_F(BossInstanceTest, ABossOfNoStageEndsTheSingleLineUnlessTheAnswerSaysOtherwise) {
    instance().netAttack(false, false, 1, {[](const BossAnswer*) {}, life.owner()});
    // BossId 0 means that no further stage exists, so completion is derived even though the answer
    // does not mention it. The second answer has BossSingleComplete 0, and the explicit value wins
    // over the derived one.
    answer(R"({"BossId": 0, "BossHP": 0, "BossHPMax": 0})");
    EXPECT_EQ(instance().getInstanceData().bossSingleComplete, 1);
    instance().netBossInfomation(false, {[] {}, life.owner()});
    answer(R"({"BossId": 0, "BossHP": 0, "BossHPMax": 0, "BossSingleComplete": 0})");
    EXPECT_EQ(instance().getInstanceData().bossSingleComplete, 0);
}

TEST_F(BossInstanceTest, StorePricesRiseWithEveryExchange) {
    const auto& empty = instance().initStoreData({}, 300);
    ASSERT_EQ(empty.itemList.size(), 5u);
    // A row holds the item, its limit, the present price and the exchanges left. Without stored
    // entries the five rows start at their base price with six left.
    EXPECT_EQ(empty.itemList[0], (std::vector<std::int64_t>{535, 6, 100, 6}));
    EXPECT_EQ(empty.itemList[4], (std::vector<std::int64_t>{215, 6, 200, 6}));
    const auto& used =
        instance().initStoreData({{.ItemId = 537, .ExchangeTimes = 0}, {.ItemId = 215, .ExchangeTimes = 4}}, 9);
    EXPECT_EQ(used.itemList[2][2], 298) << "100 x 1.2^6";
    EXPECT_EQ(used.itemList[4][2], 288);
    EXPECT_EQ(used.score, 9);
    instance().upDateStoreData({535, 6, 120, 5}, 8);
    EXPECT_EQ(instance().storeData().itemList[0][3], 5);
    EXPECT_EQ(instance().storeData().score, 8);
}

TEST_F(BossInstanceTest, ARewardListSplitsIntoScoreCreditsAndGains) {
    instance().netAttack(false, false, 1, {[](const BossAnswer*) {}, life.owner()});
    // The numbers for items 10, 9 and 5 are new totals, not gains: 30 - 10 = 20 score, 7 - 4 = 3
    // credits and 150 - 100 = 50 experience. Item 535 is also in the box, so it is left out of the
    // gains.
    answer(R"({"BossId": 1, "BossHP": 10, "BossHPMax": 20010,
               "RemainList": [{"ItemId": 10, "Num": 30}, {"ItemId": 9, "Num": 7}, {"ItemId": 5, "Num": 150},
                              {"ItemId": 535, "Num": 2}],
               "BoxAward": {"RemainList": [{"ItemId": 535, "Num": 2}]}})");
    const auto list = instance().getInstanceData().remainList;
    // This call must come before the next one. The gains are differences to the stored totals, and
    // once the score of 30 is stored the same list gives a difference of 0.
    const auto award = instance().get_instance_award2(list);
    EXPECT_EQ(award.score, 20);
    EXPECT_EQ(award.credits, 3);
    ASSERT_EQ(award.items.size(), 1u);
    EXPECT_EQ(award.items[0].Num, 50) << "the experience gained, not the new total over itself";
    EXPECT_EQ(mod<session::RoleMod>().number("BossScore"), 30);

    const auto other = instance().get_instance_award(list);
    EXPECT_EQ(other.score, 0) << "the totals are stored now";
    // Unlike the call above, this one keeps the entry that is also in the box, so item 535 stays
    // with its own number.
    ASSERT_EQ(other.items.size(), 2u);
    EXPECT_EQ(other.items[1].ItemId, 535);
    EXPECT_EQ(other.items[1].Num, 2);

    BossAnswer a;
    a.RemainList = list;
    EXPECT_EQ(instance().getAwardData(a).size(), 4u) << "without a box, every entry";
    // The box lists item 535 as well, so that entry is taken out and three of the four remain.
    a.BoxAward = json::object{{"RemainList", json::array{json::object{{"ItemId", 535}, {"Num", 2}}}}};
    EXPECT_EQ(instance().getAwardData(a).size(), 3u);
}

TEST_F(BossInstanceTest, RanksStoreAndBoxesHandBackTheirAnswers) {
    InstanceRanks ranks;
    instance().netRankData({[&](const InstanceRanks& r) { ranks = r; }, life.owner()});
    answer(R"({"KillRank": [{"KillTime": 30, "Name": "Wu", "RId": 4}], "RoleScore": 12, "RoleScoreRank": 3})");
    ASSERT_EQ(ranks.KillRank.size(), 1u);
    // The rank rows are brought to one form: KillTime is copied to Score. The player's own row
    // takes its name from the login record and its place from RoleScoreRank.
    EXPECT_EQ(ranks.KillRank[0].at("Score"), 30);
    EXPECT_EQ(ranks.MyData.at("Name"), "Lu");
    EXPECT_EQ(ranks.MyData.at("Ranking"), 3);

    json::object tab;
    instance().netDamgeData({[&](const json::object& t) { tab = t; }, life.owner()});
    answer(R"({"DamageRank": [], "RoleRank": 2, "Damage": 99, "RId": 4})");
    EXPECT_EQ(tab.at("tMyRankData").as_array()[0].as_object().at("Score"), 99);

    int answers = 0;
    // One callback counts the answers of six different requests, so the total of 6 at the end
    // shows that none was lost or reported twice.
    auto count = Callback<const json::value&>([&](const json::value&) { ++answers; }, Owner::forever());
    instance().netStroeList(count);
    answer(R"({"RoleScore": 5, "ItemList": []})");
    instance().netExchange(535, 1, count);
    EXPECT_EQ(lastRequest().at("ItemCount"), 1);
    answer("{}");
    instance().action11812(7, count);
    answer("{}");
    instance().action11814(7, count);
    EXPECT_EQ(lastRequest().at("BoxId"), 7);
    answer("{}");
    // shareBox() takes no callback. Its answer goes to this listener, which therefore has to be
    // set before the box is shared.
    instance().setShareListener(count);
    instance().shareBox({{"BoxId", 7}, {"Channel", 1}});
    EXPECT_EQ(lastRequest().at("Channel"), 1);
    answer("{}");
    instance().action11816(count);
    answer(R"({"DamageRank": []})");
    EXPECT_EQ(answers, 6);
}

TEST_F(BossInstanceTest, TheSortFlagsSurviveTheLoginAndComeFromTheArchive) {
    // The first argument is the value and the second selects the flag, so this turns off the flag
    // read by getSortFlag(true). The other one keeps its default of true, and both outlast the
    // second login.
    instance().setSortFlag(false, true);
    start(kBossInstanceRecord);
    EXPECT_FALSE(instance().getSortFlag(true));
    EXPECT_TRUE(instance().getSortFlag(false));
    session::RankSort stored;
    stored.instance_signal = false;
    const auto& parts = frame::registered<session::RankSortParts>(*client);
    // Restoring sets both flags, also the one the archive does not hold: instance_signal turns off
    // the flag for false, and the flag for true, switched off before, returns to true.
    parts.restore(stored);
    EXPECT_FALSE(instance().getSortFlag(false));
    EXPECT_TRUE(instance().getSortFlag(true)) << "anything but a stored false is true";
    EXPECT_EQ(parts.collect().instance_signal, false);
}

}  // namespace
}  // namespace ost::modules::test
