// The side modes through the real wire against the stand-in: visit points that return across a stalled second, a
// court duel whose replay reaches the server's result, and the school's and the boss instance's answers applied.

#include <gtest/gtest.h>

#include "modules/campaign/bossInstanceMod.hpp"
#include "modules/campaign/duelMod.hpp"
#include "modules/campaign/infiniteWarMod.hpp"
#include "modules/court/findMod.hpp"
#include "modules/court/schoolMod.hpp"
#include "sideModesFixture.hpp"
#include "standin/store.hpp"

namespace ost::modules::test {
namespace {

// Drives the side modes end to end: a test logs in, sends an action, calls `settle()` so that the
// answer is applied, and then reads the module's state. Two clocks matter and move apart:
// `serverNow` is the server's, while `stall` pushes only the client's. `raiseMinister` writes into
// the server's store, so the client learns of the new level only at the next login. A refusal is
// recognised by silence: the callback is expected not to run, and the flag it would flip keeps its
// starting value.
struct SideModesWireTest : SideModesWireFixture {
    /// Raises the role's first minister to `level` on the server, as an operator would between two logins.
    void raiseMinister(std::int64_t level) {
        // Works on a copy of the court record and writes the whole copy back, since changing the
        // copy alone would leave the store as it was. The role must already have a court record,
        // so a login has to come first. A failed ASSERT_TRUE leaves only the lambda; the test that
        // called goes on.
        server.withStore([&](standin::Store& store) {
            const auto role = store.roleOf(std::stoll(rec.me.uid), kServer);
            ASSERT_TRUE(role);
            auto court = *store.featureState(role->roleId, "court");
            court["Counsellors"].as_object()["1"].as_object()["Lv"] = level;
            store.setFeatureState(role->roleId, "court", court);
        });
    }
    /// Moves the client's server clock on, as a frame that stalled for seconds would, and lets the next tick run.
    void stall(std::int64_t seconds) {
        // Jumps in one step, so the seconds between never tick one by one; the frames after it
        // give the timers their chance to notice. `serverNow` stays where it is.
        client->serverClock().sync(mod<session::DataMod>().getNowTime() + seconds);
        frames(60);
    }
};

// Spends a point, lets the client's timer give it back across a jump in time, and then asks the
// server for the same count.
TEST_F(SideModesWireTest, VisitPointsReturnAcrossAStalledSecond) {
    mod<MinisterMod>();
    login();
    auto& visits = mod<FindMod>();
    bool read = false;
    visits.action10602({[&] { read = true; }, life.owner()});
    settle();
    ASSERT_TRUE(read);
    const std::int64_t full = visits.getFindData().vitality.value_or(-1);
    EXPECT_EQ(full, 3) << "a new role starts with the VIP 0 cap";

    // The first visit, the guided one, meets the first beauty and raises her intimacy through the reward list.
    const auto intimacy = mod<WivesMod>().get_wives_info(1)->intimacy();
    // Stays empty until the callback runs, so the assertion below tells an answered visit from a
    // refused one.
    std::optional<std::int64_t> person;
    visits.action10601(
        {[&](const VisitAnswer&, std::optional<std::int64_t>, std::int64_t p) { person = p; }, life.owner()});
    settle();
    ASSERT_TRUE(person);
    EXPECT_EQ(visits.getFindData().vitality, full - 1);
    EXPECT_EQ(visits.getFindData().vitalityOverTime, 0) << "the clock starts with the first point spent";

    // One point takes 600 seconds. The jumps of 599 and 3 add up to 602, so the count has to
    // return through a check for "due or past due"; a timer that waits for exactly 600 would miss
    // it.
    std::int64_t shown = 0;
    visits.startVitalityTime({[&](std::int64_t r) { shown = r; }, life.owner()});
    EXPECT_EQ(shown, 600);
    stall(599);
    EXPECT_EQ(visits.getFindData().vitality, full - 1);
    stall(3);  // the second at which the point was due never ticked
    EXPECT_EQ(visits.getFindData().vitality, full);
    frames(120);
    // With the points full again there is nothing left to wait for, so the listener must be gone;
    // one left behind would go on counting past the cap.
    EXPECT_FALSE(client->timerListener().havaListenerByKey(FindMod::kVitalityKey));

    // The server's own clock agrees once it has moved on as far.
    serverNow += 602;
    // The server was moved by 602 as well, the sum of both jumps. A fresh load overwrites the
    // client's own reckoning, so a difference between the two would show here.
    visits.action10602({[] {}, life.owner()});
    settle();
    EXPECT_EQ(visits.getFindData().vitality, full);

    EXPECT_EQ(mod<WivesMod>().get_wives_info(1)->intimacy(), intimacy + 1);
    // The next two find nothing and a person of the city.
    for (int i = 0; i < 2; ++i) {
        visits.action10601({[](const VisitAnswer&, std::optional<std::int64_t>, std::int64_t) {}, life.owner()});
        settle();
    }
    EXPECT_EQ(mod<WivesMod>().get_wives_info(1)->intimacy(), intimacy + 1);
    EXPECT_EQ(visits.getFindData().vitality, full - 2);

    bool refused = true;
    visits.action10604({[&](const VisitAnswer&) { refused = false; }, life.owner()});
    settle();
    EXPECT_TRUE(refused) << "one-key visits open at VIP 2";
}

// Fights on the server and replays each duel on the client with the same fighters and random
// number; both must name the same winner and leave the same blood. The first login creates the
// role, the second brings the raised minister to the client.
TEST_F(SideModesWireTest, ACourtDuelReplaysToTheServersResult) {
    mod<MinisterMod>();
    login();
    raiseMinister(60);
    login();
    auto& court = mod<CourtMod>();
    bool ready = false;
    court.netCourtData({[&] { ready = true; }, life.owner()});
    settle();
    ASSERT_TRUE(ready);
    ASSERT_TRUE(court.check_state().first);
    court.netUseSortie({[] {}, life.owner()});
    settle();
    ASSERT_EQ(court.getFoeCourtData().enemy_num.maxNum, 3);
    ASSERT_EQ(std::get<0>(court.getBattleCounsellor()).size(), 1u);

    int wins = 0, duels = 0;
    std::optional<std::int64_t> blood;  // the blood the next duel starts with
    // The bound of five duels keeps a count of foes that never falls from looping forever.
    while (court.getFoeCourtData().enemy_num.curNum > 0 && duels < 5) {
        // Foes are met in list order, and the index is the number already beaten: with 3 of 3 left
        // it is 0, with 2 left it is 1.
        const auto foeId = court.getFoeCourtData().enemy_random_counsellors.as_array()[std::size_t(
            court.getFoeCourtData().enemy_num.maxNum - court.getFoeCourtData().enemy_num.curNum)];
        // Has to be read before the battle, because the answer updates the same record; only the
        // difference tells who won on the server.
        const auto winsBefore = court.getMyCourtData().win_times;
        bool fought = false;
        court.netBattle(1, {[&] { fought = true; }, life.owner()});
        settle();
        ASSERT_TRUE(fought);
        ++duels;
        // The replay needs the blood from before the duel, while the answer already carries the
        // blood after it. The first duel starts with full blood, each later one with what the duel
        // before left.
        court.setMyCourtData().old_blood = blood.value_or(court.getMyCourtData().counsellor_attr->FullBlood);
        const auto own = court.getBattleData();
        const auto foe = court.getBattleData(fromJson<std::int64_t>(foeId));
        const auto result = CourtMod::onBattleResult(own, foe, court.getRandomNum());
        ASSERT_TRUE(result.winner);
        const bool serverWon = court.getMyCourtData().win_times > winsBefore;
        EXPECT_EQ(*result.winner == 0, serverWon) << "duel " << duels;
        // The replay's last blow can take the blood below zero, so it is raised to 0 before it is
        // compared with the server's figure.
        EXPECT_EQ(std::max<std::int64_t>(result.ownBlood, 0), own.battle_after_blood) << "duel " << duels;
        blood = own.battle_after_blood;
        if (!serverWon) break;
        ++wins;
    }
    EXPECT_EQ(court.getIsAllKill(), wins == 3 ? 1 : 0);

    CourtSettlement settled;
    court.action10815(1, {[&](const CourtSettlement& s) { settled = s; }, life.owner()});
    settle();
    EXPECT_EQ(settled.ministerId, 1);
    // Each win is worth 4 points of both kinds, so three wins give 12 and a defeat in the first
    // duel gives 0.
    EXPECT_EQ(settled.skillExpAdd, wins * 4);
    EXPECT_EQ(settled.bookExpAdd, wins * 4);
    EXPECT_EQ(mod<MinisterMod>().get_minister_info(1)->SkillExp, settled.oldSkillExp + wins * 4);
    EXPECT_TRUE(court.check_state().first) << "the fight is settled";
}

// Seats a minister, tries to collect too early, and then loads the school again, so that the last
// checks read the server's record and not just what the client kept.
TEST_F(SideModesWireTest, TheSchoolSeatsAMinisterAndARefusalChangesNothing) {
    mod<MinisterMod>();
    login();
    auto& school = mod<SchoolMod>();
    bool loaded = false;
    school.requireAcademy({[&] { loaded = true; }, life.owner()});
    settle();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(school.getCapacityLimit(), 1);
    school.action10901({{.MinisterId = 2, .Position = 1}}, {[](const std::vector<SeatChoice>&) {}, life.owner()});
    settle();
    ASSERT_EQ(school.getschoolInfo().size(), 1u);

    school.setCompleteData(2);  // the screen's clock says so, the server's does not
    bool collected = false;
    school.action10902(2, {[&](std::int64_t, std::int64_t, bool, bool) { collected = true; }, life.owner()});
    settle();
    EXPECT_FALSE(collected);
    EXPECT_EQ(school.getschoolInfo().size(), 1u);

    school.requireAcademy({[] {}, life.owner()});
    settle();
    ASSERT_EQ(school.getschoolInfo().size(), 1u);
    EXPECT_EQ(school.getschoolInfo()[0].CounsellorId, 2);
    EXPECT_EQ(school.getschoolInfo()[0].StudyTime, kNow);
}

// Attacks with the minister the instance proposes and checks that he moves to the recovering ones
// while another takes his place.
TEST_F(SideModesWireTest, TheBossInstanceListsTheMinistersAndAnAttackMovesThem) {
    mod<MinisterMod>();
    login();
    auto& instance = mod<InstanceMod>();
    EXPECT_EQ(instance.isShowInMain(), 1);
    instance.netGetInstanceInfo({[] {}, life.owner()});
    settle();
    EXPECT_EQ(std::get<0>(instance.check_time()), 2);
    instance.netBossInfomation(false, {[] {}, life.owner()});
    settle();
    ASSERT_EQ(instance.getInstanceData().counsellors.size(), 5u);
    ASSERT_TRUE(instance.getInstanceData().attacked_counsellor);
    // Copied before the attack, since the answer replaces the proposed minister.
    const auto first = instance.getInstanceData().attacked_counsellor->minister.CounsellorId;
    // The callback may hand over a null answer, so `done` tells "called with nothing" from "never
    // called". The pointer is only tested for null after the callback, not read through.
    const BossAnswer* attacked = nullptr;
    bool done = false;
    instance.netAttack(false, false, first,
                       {[&](const BossAnswer* a) {
                            attacked = a;
                            done = true;
                        },
                        life.owner()});
    settle();
    ASSERT_TRUE(done);
    ASSERT_TRUE(attacked);
    EXPECT_EQ(instance.getRecoverList(), std::set<std::int64_t>{first});
    EXPECT_NE(instance.getInstanceData().attacked_counsellor->minister.CounsellorId, first);
    const auto award = instance.get_instance_award(instance.getInstanceData().remainList);
    EXPECT_EQ(award.credits, 3);
    EXPECT_EQ(award.score, 3);
}

// Attacks track 0 and follows its stronghold, then tries track 1, which must refuse and stay at
// stronghold 1.
TEST_F(SideModesWireTest, TheInfiniteWarMovesItsOwnProgressWithEveryAttack) {
    mod<MinisterMod>();
    login();
    auto& war = mod<InfiniteWarMod>();
    bool opened = false;
    war.action18301({[&](const json::object&) { opened = true; }, life.owner()});
    settle();
    ASSERT_TRUE(opened);
    ASSERT_EQ(war.getServerData().StrongholdInfo.size(), 2u);
    EXPECT_EQ(war.getServerData().StrongholdInfo[1].soldiers, 115250000) << "track 1 came without its pair";
    EXPECT_EQ(war.getServerData().LastRank, 0);

    const auto soldiers = mod<session::RoleMod>().getRoleSoldier();
    ASSERT_GT(soldiers, 0);
    std::optional<double> remain;
    // An answer without `RemainEnemy` counts as 0, which the check below takes as a fallen
    // stronghold.
    war.action18302(0, {[&](const InfiniteAttackAnswer& a) { remain = a.RemainEnemy.value_or(0); }, life.owner()});
    settle();
    ASSERT_TRUE(remain);
    const auto& pair = war.getServerData().StrongholdInfo[0];
    // Either outcome is valid, depending on the new role's army. If enemies remain, stronghold 1
    // keeps them and the army is used up; if none remain, the track moves on to stronghold 2 with
    // its full garrison.
    if (*remain > 0) {
        EXPECT_EQ(pair.id, 1);
        EXPECT_EQ(pair.soldiers, *remain);
        EXPECT_EQ(mod<session::RoleMod>().getRoleSoldier(), 0) << "every soldier fell";
    } else {
        EXPECT_EQ(pair.id, 2);
        EXPECT_EQ(pair.soldiers, war.getStrongholdMaxSoldier(0, 2));
    }
    bool refused = true;
    war.action18302(1, {[&](const InfiniteAttackAnswer&) { refused = false; }, life.owner()});
    settle();
    EXPECT_TRUE(refused) << "track 1 is for the top three";
    EXPECT_EQ(war.getServerData().StrongholdInfo[1].id, 1);
}

}  // namespace
}  // namespace ost::modules::test
