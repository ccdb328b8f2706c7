// The crusade's soldiers needed by round.

#include <gtest/gtest.h>

#include "modules/campaign/crusadeMod.hpp"
#include "sideModesFixture.hpp"

namespace ost::modules::test {
namespace {

struct CrusadeTest : SideModesRecordFixture {
    CrusadeTest() { start(R"({"RoleData": {}})"); }
    // Replaces the source of the player's attributes and then has the role's power worked out
    // again; without the second step the old force would stay in use.
    void force(std::int64_t f) {
        lent.attributeTotals = [f] {
            session::AttributeTotals t;
            t.attrs[0] = f;
            return t;
        };
        mod<session::RoleMod>().setRolePower(true);
    }
};

// The need is base_soldiers * base_force / force, rounded down. Twice the enemy's force halves it
// and four times quarters it, but forty times still leaves a quarter. There is no such limit
// upwards: half the force doubles the need.
TEST_F(CrusadeTest, TheSoldiersNeededScaleWithTheEnemysForceDownToAQuarter) {
    auto& crusade = mod<CrusadeMod>();
    const auto& round2 = crusade.getCrusadeEnemyData().at(2);
    struct Case {
        double forceShare;  ///< the player's force over the enemy's
        double soldiers;
    };
    const Case cases[] = {{1, round2.base_soldiers},
                          {2, round2.base_soldiers / 2},
                          {4, round2.base_soldiers / 4},
                          {40, round2.base_soldiers / 4},
                          {0.5, round2.base_soldiers * 2}};
    for (const auto& c : cases) {
        force(std::int64_t(round2.base_force * c.forceShare));
        EXPECT_EQ(crusade.needSoldiersByRound(2), std::int64_t(std::floor(c.soldiers))) << c.forceShare;
    }
    // With a divisor of 1 the need becomes the whole product of soldiers and force.
    force(0);
    EXPECT_EQ(crusade.needSoldiersByRound(2), std::int64_t(round2.base_soldiers * round2.base_force))
        << "a player without force divides by 1";
    EXPECT_EQ(crusade.needSoldiersByRound(99), 0) << "a round without an enemy";
}

}  // namespace
}  // namespace ost::modules::test
