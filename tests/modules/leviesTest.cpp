// The residence's levies: interval and cap by the formulas' worked values, the two flags with the next check, the
// level-up shift, and the answers of the levy actions.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "campaignFixture.hpp"
#include "modules/court/manageAssetsMod.hpp"
#include "session/redPoint/redPointMod.hpp"

namespace ost::modules::test {
namespace {

// The base for the levy clocks, 10000 seconds before kNow. Tests move the server clock to T plus
// an offset, so the expected times can be read as multiples of the interval.
constexpr std::int64_t T = kNow - 10000;

// Sets up a role whose intelligence decides the levy interval and whose level decides the cap. A
// change to the intelligence field alone has no effect: the attribute totals are read again
// through setRolePower(true).
struct LeviesTest : CampaignRecordFixture {
    ManageAssetsMod& levies() { return mod<ManageAssetsMod>(); }
    std::int64_t intelligence = 95000;
    int redBalls = 0;

    // All three levies get the same clock, so they hold equal counts. Tests that need them to
    // differ write their own record or replace LevyTimeUTC afterwards.
    void startAt(std::int64_t level, std::int64_t clock) {
        start(fmt::format(R"({{"RoleData": {{"power": 0, "Lv": {}, "LevyTimeUTC": [{}, {}, {}]}}}})", level, clock,
                          clock, clock));
        lent.attributeTotals = [this] {
            session::AttributeTotals t;
            t.attrs[1] = intelligence;
            return t;
        };
        // Must follow the hook above, since this call takes the intelligence over into the role's
        // attributes.
        mod<session::RoleMod>().setRolePower(true);
        client->events().addEventListener<session::RedBallEvent>(
            "updateRedBall", [this](session::RedBallEvent& e) { redBalls += e.key == "home" && e.subKey == 1; },
            Owner::forever());
    }
    void at(std::int64_t seconds) { client->serverClock().sync(seconds); }
};

TEST_F(LeviesTest, TheIntervalIsAMinutePerStartedTenThousandOfIntelligenceWithinLimits) {
    // Started ten thousands times 60 seconds, held between 60 and 1800. 95000 counts as 10 and
    // gives 600, 10001 already counts as 2 and gives 120, 300000 reaches 1800 exactly, and 5000000
    // stays there. An intelligence of 0 still gives the lower limit of 60.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {95000, 600}, {1, 60}, {10000, 60}, {10001, 120}, {290000, 1740}, {300000, 1800}, {5000000, 1800}, {0, 60}};
    startAt(3, T);
    for (const auto& [intel, interval] : cases) {
        intelligence = intel;
        mod<session::RoleMod>().setRolePower(true);
        EXPECT_EQ(levies().get_stage_cd(), interval) << intel;
    }
}

TEST_F(LeviesTest, TheCapIsTheLevelPlusTwo) {
    for (std::int64_t level : {1, 4, 18}) {
        startAt(level, T);
        EXPECT_EQ(levies().get_max_GainTimes(), level + 2);
    }
}

TEST_F(LeviesTest, FlagsAndTheNextCheckFollowTheCounts) {
    startAt(3, T);  // cap 5, interval 600
    struct Case {
        std::int64_t at;
        bool oneReady, allFull;
        std::optional<std::int64_t> next;
        std::int64_t count;
    };
    // With an interval of 600 the count is the whole intervals passed, at most 5. At T + 1799 two
    // are complete and the third is due at T + 1800. At T + 3000 the cap is reached, so there is
    // no next check, and waiting longer adds nothing.
    const Case cases[] = {{T + 599, false, false, T + 600, 0},
                          {T + 600, true, false, T + 1200, 1},
                          {T + 1799, true, false, T + 1800, 2},
                          {T + 3000, true, true, std::nullopt, 5},
                          {T + 99999, true, true, std::nullopt, 5}};
    for (const auto& c : cases) {
        at(c.at);
        // The counter runs on through all cases, so each one compares with its own starting value.
        const int before = redBalls;
        levies().loginTimeDataHandler(ManageAssetsMod::kTimerKey);
        EXPECT_EQ(redBalls, before + 1) << "one event whatever the result";
        EXPECT_EQ(levies().getManageSingleCd(), c.oneReady) << c.at - T;
        EXPECT_EQ(levies().getManageAllCd(), c.allFull) << c.at - T;
        EXPECT_EQ(levies().nextCheck(), c.next) << c.at - T;
        // The timer must be registered exactly while a next check exists. Full levies leave no
        // listener behind.
        EXPECT_EQ(client->timerListener().havaListenerByKey(ManageAssetsMod::kTimerKey), c.next.has_value());
        EXPECT_EQ(levies().levyCount(Levy::kFood), c.count);
    }
}

TEST_F(LeviesTest, AFullLevyDoesNotSetTheNextCheck) {
    start(
        fmt::format(R"({{"RoleData": {{"power": 0, "Lv": 3, "LevyTimeUTC": [{}, {}, {}]}}}})", T - 100000, T, T + 300));
    lent.attributeTotals = [] {
        session::AttributeTotals t;
        t.attrs[1] = 95000;
        return t;
    };
    mod<session::RoleMod>().setRolePower(true);
    at(T + 700);
    levies().loginTimeDataHandler(ManageAssetsMod::kTimerKey);
    EXPECT_EQ(levies().getManageAllCd(), false);
    EXPECT_EQ(levies().nextCheck(), T + 900) << "the third levy's first count; the second's is at T + 1200";
}

TEST_F(LeviesTest, APromotionGivesEveryLevyTheCapsIncrease) {
    startAt(4, T);  // promoted from 3 to 4: cap 5 to 6
    // The three clocks are silver, food and soldiers. At T + 1300 silver has run 2500 seconds and
    // holds 4, soldiers 1300 seconds and hold 2, and food is far beyond the cap.
    mod<session::RoleMod>().setRoleData("LevyTimeUTC", json::array{T - 1200, T - 100000, T});
    at(T + 1300);
    EXPECT_EQ(levies().levyCount(Levy::kSilver), 4);
    levies().update_count_upgrade();
    // Each clock moves back by the cap's increase times the interval, 1 times 600 seconds. Silver
    // then has 3100 seconds and holds 5, soldiers have 1900 and hold 3. Moving the clock grants
    // the extra count without storing a count anywhere.
    EXPECT_EQ(levies().levyClocks(), (std::array<std::int64_t, 3>{T - 1800, T - 100600, T - 600}));
    EXPECT_EQ(levies().levyCount(Levy::kSilver), 5);
    EXPECT_EQ(levies().levyCount(Levy::kFood), 6) << "a levy full for hours holds the new cap";
    EXPECT_EQ(levies().levyCount(Levy::kSoldiers), 3);
    EXPECT_TRUE(levies().nextCheck());

    // The increase is the difference to the level before, and level 1 has none, so the clocks must
    // stay as they are.
    startAt(1, T);
    levies().update_count_upgrade();
    EXPECT_EQ(levies().levyClocks()[0], T) << "the first level has no row before it";
}

TEST_F(LeviesTest, TheActionsStoreTheAnswersClocks) {
    startAt(3, T);
    bool miracle = false, called = false;
    levies().collect(Levy::kAll, {[&](bool m) { miracle = m; }, life.owner()});
    EXPECT_EQ(lastRequest().at("CollectType"), 4);
    // Three different clocks, so that a mixed-up order of the levies would be noticed.
    answer(fmt::format(R"({{"LevyTimeUTC": [{}, {}, {}], "MiracleTrigger": true}})", T + 1, T + 2, T + 3));
    EXPECT_TRUE(miracle);
    EXPECT_EQ(levies().levyClocks(), (std::array<std::int64_t, 3>{T + 1, T + 2, T + 3}));
    // After a refusal neither the callback runs nor a clock moves. called is still false at this
    // point, which lets the war buff request below use it again.
    levies().recover(Levy::kFood, 2, {[&] { called = true; }, life.owner()});
    EXPECT_EQ(lastRequest().at("RecoverTimes"), 2);
    refuse();
    EXPECT_FALSE(called);
    EXPECT_EQ(levies().levyClocks()[1], T + 2) << "a refusal keeps the clocks";
    levies().requireWarBuff({[&] { called = true; }, life.owner()});
    // The answer brings 0.2 and the callback runs, but the value read from the levies stays 0.
    answer(R"({"BuffAdd": 0.2})");
    EXPECT_TRUE(called);
    EXPECT_EQ(levies().getBuffAdd(), 0) << "the levies apply no war buff";
}

}  // namespace
}  // namespace ost::modules::test
