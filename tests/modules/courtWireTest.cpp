// The court through the real wire against the stand-in: a new role's ministers, levelling and promotion with their
// silver, attributes and power, and a beauty's skill that raises her minister.

#include <gtest/gtest.h>

#include "courtFixture.hpp"
#include "standin/store.hpp"

namespace ost::modules::test {
namespace {

struct CourtWireTest : CourtWireFixture {
    MinisterMod& ministers() { return mod<MinisterMod>(); }
    const RoleCounsellor& minister(std::int64_t id) { return *ministers().get_minister_info(id); }
    std::int64_t power() { return mod<session::RoleMod>().getRolePower(); }
    std::int64_t silver() { return mod<session::RoleMod>().getRoleSilver(); }

    /// Changes the role's stored state on the server, as an operator would between two logins.
    void onServer(const std::function<void(standin::Store&, const standin::Role&)>& change) {
        server.withStore([&](standin::Store& store) {
            const auto role = store.roleOf(std::stoll(rec.me.uid), kServer);
            // A failed assertion leaves only this lambda: the change is skipped, but the test that
            // called it goes on.
            ASSERT_TRUE(role);
            change(store, *role);
        });
    }
};

TEST_F(CourtWireTest, ANewRoleHasFiveMinistersWhoseAttributesMakeItsPower) {
    // The result is dropped. The tests here ask for the module once before their login, and the
    // record is read after it.
    ministers();
    login();
    const auto unlocked = ministers().get_minister_UnLock(0);
    // Five ministers with ids up to 5 are the first five of the table. The count has to hold
    // before the loop says anything about a new role.
    ASSERT_EQ(unlocked.size(), 5u);
    for (const auto& m : unlocked) {
        EXPECT_LE(m.CounsellorId, 5);
        for (int a = 1; a <= 4; ++a)
            EXPECT_GT(m.attribute(a), 0) << "minister " << m.CounsellorId << " attribute " << a;
    }
    // No children contribute for a new role, so the ministers' total is the whole power.
    EXPECT_EQ(power(), ministers().get_all_attribute().total);
}

TEST_F(CourtWireTest, LevellingAndPromotionChangeSilverAttributesAndPower) {
    ministers();
    login();
    // These are copies taken before the action, because the answer changes all three.
    const std::int64_t silverBefore = silver(), powerBefore = power(), sumBefore = minister(1).attributeSum();
    std::int64_t level = 0;
    ministers().action10101(1, false, {[&](bool, std::int64_t lv) { level = lv; }, life.owner()});
    settle();
    EXPECT_EQ(level, 2);
    EXPECT_EQ(minister(1).Lv, 2);
    EXPECT_EQ(silver(), silverBefore - 100) << "level 2 costs 100 silver";
    EXPECT_GT(minister(1).attributeSum(), sumBefore);
    EXPECT_GT(power(), powerBefore);

    // Ten levels at once, as a ticked box asks: the server grants as many of them as the silver pays for.
    std::int64_t eightLevels = 0;
    // Levels 3 to 10 are eight steps, each priced by the level it reaches.
    for (std::int64_t lv = 3; lv <= 10; ++lv) eightLevels += ministers().get_minister_upgrade(lv).value();
    // These two assertions check the setup: the silver must reach level 10 and fall short of 11.
    // If prices or the starting silver change, the test stops here and not at a puzzling number
    // below.
    ASSERT_LE(eightLevels, silver());
    ASSERT_GT(eightLevels + ministers().get_minister_upgrade(11).value(), silver());
    const std::int64_t silverAtTwo = silver();
    ministers().action10101(1, true, {[&](bool, std::int64_t lv) { level = lv; }, life.owner()});
    settle();
    EXPECT_EQ(level, 10);
    EXPECT_EQ(minister(1).NowSilver, silverAtTwo - eightLevels) << "the rest goes toward level 11";
    EXPECT_EQ(silver(), 0);

    // At the first step's cap, with the promotion items and too little silver for a whole level.
    onServer([](standin::Store& store, const standin::Role& role) {
        // The state is a copy, so nothing changes on the server until it is written back. Level 99
        // is one below the cap, and with NowSilver at 0 the full price of level 100 is still due.
        auto court = *store.featureState(role.roleId, "court");
        court["Counsellors"].as_object()["1"].as_object()["Lv"] = 99;
        court["Counsellors"].as_object()["1"].as_object()["NowSilver"] = 0;
        store.setFeatureState(role.roleId, "court", court);
        store.setFeatureState(role.roleId, "bag",
                              {{"535", {{"ItemId", 535}, {"Num", 1}}},
                               {"536", {{"ItemId", 536}, {"Num", 1}}},
                               {"537", {{"ItemId", 537}, {"Num", 1}}}});
        auto record = *store.featureState(role.roleId, "role");
        record["RoleData"].as_object()["Silver"] = 600000;
        store.setFeatureState(role.roleId, "role", record);
    });
    // The client still holds the old state, and this login brings it what was changed on the
    // server.
    login();
    ministers().action10101(1, true, {[](bool, std::int64_t) {}, life.owner()});
    settle();
    EXPECT_EQ(minister(1).Lv, 100) << "ten levels asked, but the step's cap comes first";
    // At the cap the unused silver stays with the role. That differs from the case above, where
    // the rest moved into the minister's NowSilver.
    EXPECT_EQ(silver(), 600000 - ministers().get_minister_upgrade(100).value());
    EXPECT_EQ(ministers().getButtonStatusById(1), 3);
    // The client's bag in this fixture is separate from the one stored on the server, so the
    // promotion items have to be put here as well for the client's check.
    bag = {{535, 1}, {536, 1}, {537, 1}};
    EXPECT_TRUE(ministers().checkOfficialUp(1));

    const auto aptitudeExp = minister(1).AptitudeExp;
    bool promoted = false;
    ministers().action10103(1, {[&] { promoted = true; }, life.owner()});
    settle();
    ASSERT_TRUE(promoted);
    EXPECT_EQ(minister(1).Peerages, 2);
    EXPECT_EQ(minister(1).AptitudeExp, aptitudeExp + 200);
    EXPECT_EQ(bag[535], 0) << "the items were spent";

    // The new step lifts the cap; what silver is left goes toward level 101.
    EXPECT_EQ(ministers().getButtonStatusById(1), 1);
    // The silver left is less than level 101 costs, so all of it becomes a part payment and the
    // level stays at 100.
    const auto silverLeft = silver();
    ministers().action10101(1, false, {[](bool, std::int64_t) {}, life.owner()});
    settle();
    EXPECT_EQ(minister(1).Lv, 100);
    EXPECT_EQ(minister(1).NowSilver, silverLeft);
    EXPECT_EQ(silver(), 0);

    // A new login takes the values from the server again, so what follows shows stored state and
    // not what the client worked out for itself.
    login();
    EXPECT_EQ(minister(1).Peerages, 2) << "the server kept the promotion";
    EXPECT_EQ(minister(1).AptitudeExp, aptitudeExp + 200) << "and the book experience that the client added";
}

TEST_F(CourtWireTest, ABeautysSkillRaisesHerMinister) {
    ministers();
    login();
    auto& wives = mod<WivesMod>();
    ASSERT_TRUE(wives.get_wives_info(1)->unlocked());
    // Skill level 1 gives 50, and raising it to level 2 adds another 50 to each attribute.
    EXPECT_EQ(minister(1).BeautyAdd[0], 50) << "her first skill, open at intimacy 10, adds 50 to every attribute";
    const auto force = minister(1).attribute(1), powerBefore = power();
    bool raised = false;
    wives.action10403(1, 1, {[&] { raised = true; }, life.owner()});
    settle();
    ASSERT_TRUE(raised);
    EXPECT_EQ(wives.get_wives_info(1)->skillPart(1, 1), 2);
    EXPECT_EQ(minister(1).attribute(1), force + 50);
    // The 50 reaches all four attributes of the one minister, so the power grows by 4 * 50 = 200.
    EXPECT_EQ(power(), powerBefore + 4 * 50);

    bool answered = false;
    wives.action10410({[&](const json::value&) { answered = true; }, life.owner()});
    settle();
    ASSERT_TRUE(answered);
    EXPECT_EQ(wives.getWivesPosition(1), 1);
}

TEST_F(CourtWireTest, FavoursGrowABeautyAndRefusalsChangeNothing) {
    ministers();
    login();
    auto& wives = mod<WivesMod>();
    std::vector<std::int64_t> gains;
    wives.action10402(1, 0,
                      {[&](std::int64_t exp, std::int64_t intimacy, const json::value&, bool) {
                           gains = {exp, intimacy};
                       },
                       life.owner()});
    settle();
    EXPECT_EQ(gains, (std::vector<std::int64_t>{10, 1}));
    // The beauty starts at intimacy 10, and the gain of 1 reported to the callback must also be
    // stored in her record.
    EXPECT_EQ(wives.get_wives_info(1)->intimacy(), 11);

    std::int64_t favoured = 0;
    EXPECT_EQ(wives.getCallTimes(), 3) << "a new role starts with full vigor";
    wives.action10406(
        {[&](const std::vector<ChoiceBeauty>& chosen, std::int64_t) { favoured = std::int64_t(chosen.size()); },
         life.owner()});
    settle();
    // One favour picks one beauty and uses one of the three calls.
    EXPECT_EQ(favoured, 1);
    EXPECT_EQ(wives.getCallTimes(), 2);

    bool starred = false, promoted = false;
    // Read before the two requests, so that a price taken in spite of a refusal would show up
    // below.
    const auto exp = wives.get_wives_info(1)->beautyExp();
    wives.action10411(1, 1, 1, {[&](std::int64_t) { starred = true; }, life.owner()});
    wives.action10409(1, 1, {[&](const json::value&) { promoted = true; }, life.owner()});
    settle();
    // A refused action does not run its callback, so the flags tell that both were turned down,
    // and the checks after them tell that nothing was spent or gained.
    EXPECT_FALSE(starred) << "a star costs 3000 experience";
    EXPECT_FALSE(promoted) << "rank 2 needs intimacy 100";
    EXPECT_EQ(wives.get_wives_info(1)->beautyExp(), exp);
    // Part 2 of the skill is where a star would have shown up, while part 1 is the level read in
    // the test before.
    EXPECT_EQ(wives.get_wives_info(1)->skillPart(1, 2), 0);
}

}  // namespace
}  // namespace ost::modules::test
