// Beauties from a given login record: who unlocks them, the order of the unlocked list, skills and stars that
// strengthen the linked minister, the harem's ranks, vigor and its countdowns, and the answers of their actions.

#include <gtest/gtest.h>

#include "courtFixture.hpp"
#include "session/redPoint/redPointMod.hpp"

namespace ost::modules::test {
namespace {

// `beauty` and `force` dereference what the lookup returns, so they need an id that the module
// knows. Attribute 1 of a minister is the force.
struct BeautyTest : CourtRecordFixture {
    WivesMod& wives() { return mod<WivesMod>(); }
    const RoleBeauty& beauty(std::int64_t id) { return *wives().get_wives_info(id); }
    std::int64_t force(std::int64_t minister) { return mod<MinisterMod>().get_minister_info(minister)->attribute(1); }
};

// Lists no beauties, so tests that start from it find them locked and at their defaults. The two
// ministers are there for the beauties' skills to strengthen.
constexpr const char* kBasic = R"({"RoleData": {"power": 0, "VipLv": 0, "VigorTimeUnix": 0},
    "RoleCounsellor": [{"CounsellorId": 1}, {"CounsellorId": 2}]})";

TEST_F(BeautyTest, OnlyTheServerUnlocksAndAnUnlockNeverLowersIntimacy) {
    start(R"({"RoleData": {"power": 0}, "RoleBeauty": [
        {"BeautyId": 5, "Intimacy": 0, "IsUnlock": 0, "Skills": []}, {"BeautyId": 6, "Intimacy": 0, "IsUnlock": 0},
        {"BeautyId": 7, "Intimacy": 30, "IsUnlock": 0, "Skills": [[37, 0, 0]]}]})");
    auto& w = wives();
    // Only the step from 0 to 1 counts as an unlock. Beauty 6 goes from 0 to 2 below and stays
    // locked until `IsUnlock` itself is set.
    w.setWivesInfo(5, "Intimacy", 1);
    EXPECT_TRUE(beauty(5).unlocked()) << "intimacy 1 reached from below unlocks";
    w.setWivesInfo(6, "Intimacy", 2);
    EXPECT_FALSE(beauty(6).unlocked()) << "straight to 2 does not";
    w.setWivesInfo(7, "IsUnlock", 1);
    EXPECT_EQ(beauty(7).intimacy(), 30) << "the unlock keeps the intimacy that she already has";
    // Setting `IsUnlock` raises an intimacy of 0 to 1, as the next test shows for beauty 3, but
    // leaves a higher one alone: here 2 stays 2.
    w.setWivesInfo(6, "IsUnlock", 1);
    EXPECT_EQ(beauty(6).intimacy(), 2);
    w.setWivesInfo(6, "Favor", 3);
    EXPECT_FALSE(beauty(6).Favor) << "a field that the login entry lacked is not created";
    EXPECT_EQ(beauty(2).Charm, 38) << "a beauty missing from the list keeps her defaults";
}

TEST_F(BeautyTest, TheUnlockShowQueuesKindsZeroAndThreeInConditionOrder) {
    start(kBasic);
    auto& w = wives();
    // Unlocked in the order 4, 2, 3, while the queue below gives 3 before 4: its order comes from
    // the unlock conditions, not from the time of the unlock.
    for (std::int64_t id : {4, 2, 3}) w.setWivesInfo(id, "IsUnlock", 1);
    EXPECT_EQ(beauty(3).intimacy(), 1);
    EXPECT_EQ(w.getUnlockWives(), (std::vector<std::int64_t>{3, 4})) << "beauty 2 unlocks by kind 1";
    // Reading the queue empties it, so an unlock is shown once.
    EXPECT_TRUE(w.getUnlockWives().empty());
    EXPECT_FALSE(w.is_wives_lock(3));
    EXPECT_TRUE(w.is_wives_lock(1));
    // An id without a beauty is reported as not locked, so false alone does not prove that a
    // beauty is held.
    EXPECT_FALSE(w.is_wives_lock(999));
}

TEST_F(BeautyTest, ConsortsLeadTheUnlockedList) {
    start(R"({"RoleData": {"power": 0}, "RoleBeauty": [
        {"BeautyId": 7, "IsUnlock": 1, "FuJin": 1, "Intimacy": 50},
        {"BeautyId": 8, "IsUnlock": 1, "FuJin": 1, "Intimacy": 50},
        {"BeautyId": 9, "IsUnlock": 2, "FuJin": 2, "Intimacy": 1}, {"BeautyId": 5, "IsUnlock": 1, "Intimacy": 90},
        {"BeautyId": 10, "IsUnlock": 1, "FuJin": 1, "Intimacy": 70}]})");
    std::vector<std::int64_t> ids;
    for (const auto* b : wives().get_wives_unlock()) ids.push_back(b->BeautyId);
    // `FuJin` sorts first, then intimacy, then the higher id. Beauty 9 leads with `FuJin` 2
    // despite intimacy 1, 10 follows with 70, 8 and 7 tie at 50, and 5 comes last although her 90
    // is the highest intimacy.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{9, 10, 8, 7, 5}));
    EXPECT_EQ(wives().get_total_intimacy(), 50 + 50 + 1 + 90 + 70);
    // This list sorts by `IsUnlock` instead, where beauty 9 holds 2 and the others 1.
    EXPECT_EQ(wives().getcfdWivesInfo().front().BeautyId, 9) << "the highest unlock value first";
}

TEST_F(BeautyTest, SkillsAndStarsStrengthenTheLinkedMinister) {
    start(kBasic);
    const auto before = force(1);
    auto& w = wives();
    // Slot 1 opens at level 1 as soon as the intimacy reaches 10, without a request, and gives the
    // linked minister 50 force per skill level.
    w.setWivesInfo(1, "IsUnlock", 1);
    w.setWivesInfo(1, "Intimacy", 10);
    EXPECT_EQ(beauty(1).skillPart(1, 1), 1) << "slot 1 opens at intimacy 10";
    EXPECT_EQ(force(1), before + 50);

    // The answer carries the new level and the remaining experience, not differences: level 2
    // makes 2 * 50 = 100 force over the start.
    w.action10403(1, 1, {[] {}, life.owner()});
    EXPECT_EQ(lastRequest().at("SkillNum").as_int64(), 1);
    answer(R"({"SkillLv": 2, "BeautyExp": 3})");
    EXPECT_EQ(force(1), before + 100);
    EXPECT_EQ(beauty(1).beautyExp(), 3);

    std::int64_t star = 0;
    // The star raises the value of a skill level from 50 to 60, so at level 2 the minister gains
    // 120 in all.
    w.action10411(1, 1, 1, {[&](std::int64_t s) { star = s; }, life.owner()});
    answer(R"({"StarLv": 1})");
    EXPECT_EQ(star, 1);
    EXPECT_EQ(force(1), before + (50 + 10) * 2) << "a flat star of kind 8 adds 10 per skill level";
    // No child exists in this record, so the ministers' total is the whole power.
    EXPECT_EQ(mod<session::RoleMod>().getRolePower(), mod<MinisterMod>().get_all_attribute().total);
}

TEST_F(BeautyTest, SkillRedPointNeedsAnOpenSlotBelowTheTop) {
    start(R"({"RoleData": {"power": 0}, "RoleBeauty": [
        {"BeautyId": 1, "IsUnlock": 1, "BeautyExp": 1000000, "Skills": [[1, 0, 0], [2, 20, 0]]},
        {"BeautyId": 2, "IsUnlock": 1, "BeautyExp": 7, "Skills": [[7, 1, 0]]},
        {"BeautyId": 3, "IsUnlock": 1, "BeautyExp": 6, "Skills": [[13, 1, 0]]}]})");
    // Beauty 1 has plenty of experience, so only her slots can keep the point dark: the first is
    // at level 0, the second at the top level, 20.
    EXPECT_FALSE(wives().getWiveSkillByBeautyId(1)) << "unopened and top-level slots never light it";
    // Beauties 2 and 3 both have a skill at level 1 and differ by one point of experience: 7 pays
    // for the next level, 6 does not.
    EXPECT_TRUE(wives().getWiveSkillByBeautyId(2));
    EXPECT_FALSE(wives().getWiveSkillByBeautyId(3));
    EXPECT_TRUE(mod<MinisterMod>().checkMinisterRed(2)) << "beauty 2 strengthens minister 2";
    // The `getItemCount` hook reads this map, so writing to it is enough to give the role an item.
    bag[520] = 1;
    EXPECT_TRUE(wives().judge_award_red());
}

TEST_F(BeautyTest, HaremRanksFollowThePositionAnswerAndANewLoginEmptiesThem) {
    start(R"({"RoleData": {"power": 0}, "RoleBeauty": [
        {"BeautyId": 1, "IsUnlock": 1, "Position": 1, "Intimacy": 100, "Charm": 200},
        {"BeautyId": 2, "IsUnlock": 1, "Position": 10, "Intimacy": 30000, "Charm": 40000},
        {"BeautyId": 3, "IsUnlock": 1, "Position": 11, "Intimacy": 90000, "Charm": 90000}]})");
    auto& w = wives();
    // The positions in the login record are not enough: the point stays dark until `action10410`
    // has been answered.
    EXPECT_FALSE(w.getWivesPositionRed()) << "no answer yet";
    w.action10410({[](const json::value&) {}, life.owner()});
    // A rank's list begins with the number of beauties in it, followed by their ids: "10": [1, 2]
    // is one beauty, number 2.
    answer(R"({"BeautyList": {"1": [1, 1], "10": [1, 2], "11": [1, 3]}})");
    EXPECT_TRUE(w.canUpPos(1));
    // Beauty 2 stands at rank 10 and could only move to 11, where beauty 3 takes the single place.
    EXPECT_FALSE(w.canUpPos(2)) << "rank 11 holds one beauty, its limit";
    EXPECT_FALSE(w.canUpPos(3)) << "no rank above 11";
    EXPECT_EQ(w.getWivesPosition(2), 10);
    // The occupied ranks 1, 10 and 11 add 0, 40 and 60; the same 100 returns as the second value
    // of `getWivesAdd`.
    EXPECT_EQ(w.getWivesHaloAdd(), 0 + 40 + 60);
    EXPECT_EQ(w.getWivesAdd(2), (std::pair<std::int64_t, std::int64_t>{380, 100}));
    const auto top = w.highestPosition();
    EXPECT_EQ(top.promotableLevel, 1);
    EXPECT_EQ(top.place, 2);
    EXPECT_EQ(top.highestLevel, 1) << "counted down from the number of levels that the table lists";

    // Moves beauty 1 from rank 1 to rank 2. The rank she leaves keeps its entry with a count of 0,
    // and the new one gets a count of 1 and her id.
    w.setWivesPosition(1, 2, 1);
    EXPECT_EQ(w.getWivesPositionInfo().at(1), (std::vector<std::int64_t>{0}));
    EXPECT_EQ(w.getWivesPositionInfo().at(2), (std::vector<std::int64_t>{1, 1}));
    EXPECT_EQ(w.getWivesPositionName(1), "Lady of Beauty");

    // The client and its modules live on through a second `start`, so `w` stays valid and the
    // ranks have to be cleared by the login itself.
    start(kBasic);
    EXPECT_TRUE(w.getWivesPositionInfo().empty()) << "another account's ranks do not survive a login";
}

TEST_F(BeautyTest, VigorCountsCallsAndItsCountdownsStopAtTheTop) {
    // A cool-down of 1800 s and three calls at VIP level 0.
    start(R"({"RoleData": {"power": 0, "VipLv": 0, "VigorTimeUnix": )" + std::to_string(kNow - 1800 * 4 + 2) + "}}");
    auto& w = wives();
    // The record's stamp lies 7198 seconds back, two short of four cool-downs. Three calls are
    // ready, the maximum, and the next deadline falls 2 seconds after the start.
    EXPECT_EQ(w.get_max_vigor(), 3);
    EXPECT_EQ(w.getCallTimes(), 3);
    std::vector<std::int64_t> counts;
    // The first callback gets the count while calls are ready, the second the seconds left while
    // there are none. With the maximum reached, the deadline at 2 seconds reports 3 once more and
    // nothing follows in the rest of the 5 seconds.
    w.setVigorCdTimes({[&](std::int64_t n, std::int64_t) { counts.push_back(n); }, life.owner()},
                      {[](std::int64_t, std::int64_t) {}, life.owner()});
    seconds(5);
    EXPECT_EQ(counts, (std::vector<std::int64_t>{3, 3})) << "once at the start and once at the first deadline";

    // The clock now stands at `kNow` + 5, so this stamp is one second old and leaves no call
    // ready.
    mod<session::RoleMod>().setRoleData("VigorTimeUnix", kNow + 5 - 1);
    std::vector<std::int64_t> waits;
    w.setVigorCdTimes({[](std::int64_t, std::int64_t) {}, life.owner()}, {[&](std::int64_t n, std::int64_t left) {
                                                                              EXPECT_EQ(n, 0);
                                                                              waits.push_back(left);
                                                                          },
                                                                          life.owner()});
    seconds(3.5);
    // An ASSERT, because `front()` and `back()` need a filled list.
    ASSERT_GE(waits.size(), 2u);
    EXPECT_GT(waits.front(), waits.back()) << "the time to the next call counts down";

    std::vector<std::string> redBalls;
    client->events().addEventListener<session::RedBallEvent>(
        "updateRedBall", [&](session::RedBallEvent& e) { redBalls.push_back(e.key); }, Owner::forever());
    // The handler announces the "harem" point once, even though no call is ready and
    // `getWiveCallRed` is false.
    w.loginTimeDataHandler("login_wivesCall");
    EXPECT_FALSE(w.getWiveCallRed());
    EXPECT_EQ(redBalls, (std::vector<std::string>{"harem"}));
}

TEST_F(BeautyTest, ActionAnswersReportTheirGains) {
    start(R"({"RoleData": {"power": 0, "VigorTimeUnix": 0}, "RoleBeauty": [
        {"BeautyId": 1, "IsUnlock": 1, "Intimacy": 5, "Charm": 40, "BeautyExp": 10, "ChildrenNum": 0,
         "Skills": [[1, 0, 0]]},
        {"BeautyId": 2, "IsUnlock": 1, "Intimacy": 5, "BeautyExp": 4}]})");
    auto& w = wives();
    std::vector<std::int64_t> got;
    // Answers hold new totals, while the callback gets the gains over the stored values: 25 - 10 =
    // 15 experience and 12 - 5 = 7 intimacy. The steps below build on the totals stored by the
    // earlier ones, so their order matters.
    w.action10402(1, 519,
                  {[&](std::int64_t exp, std::int64_t intimacy, const json::value& child, bool) {
                       got = {exp, intimacy, child.is_null() ? 0 : 1};
                   },
                   life.owner()});
    EXPECT_EQ(lastRequest().at("ItemId").as_int64(), 519);
    answer(R"({"Intimacy": 12, "Exp": 25})");
    EXPECT_EQ(got, (std::vector<std::int64_t>{15, 7, 0}));
    EXPECT_EQ(beauty(1).skillPart(1, 1), 1) << "intimacy 12 opens the slot that needs 10";

    w.action10404(1, 521, 3,
                  {[&](std::int64_t charm, std::int64_t intimacy) {
                       got = {charm, intimacy};
                   },
                   life.owner()});
    answer(R"({"Charm": 43, "Intimacy": 12})");
    // Charm went from 40 to 43; the intimacy was already 12 after the previous answer, so its gain
    // is 0.
    EXPECT_EQ(got, (std::vector<std::int64_t>{3, 0}));

    std::vector<ChoiceBeauty> chosen;
    std::int64_t miracles = -1;
    w.action10406({[&](const std::vector<ChoiceBeauty>& c, std::int64_t m) {
                       chosen = c;
                       miracles = m;
                   },
                   life.owner()});
    answer(R"({"ChoiceBeauty": [{"BeautyId": 1, "Exp": 30}, {"BeautyId": 2, "Exp": 9, "MiracleTrigger": 1}],
               "VigorTimeUnix": 77})");
    ASSERT_EQ(chosen.size(), 2u);
    // Beauty 1 goes from 25 to 30 and beauty 2 from 4 to 9. `miracles` counts the entries with
    // `MiracleTrigger` set, here one.
    EXPECT_EQ(chosen[0].increaseExp, 5);
    EXPECT_EQ(chosen[1].increaseExp, 5);
    EXPECT_EQ(miracles, 1);
    EXPECT_EQ(mod<session::RoleMod>().number("VigorTimeUnix"), 77);

    w.action10401({[&](std::int64_t id, std::int64_t exp, const json::value&, bool) {
                       got = {id, exp};
                   },
                   life.owner()});
    answer(R"({"BeautyId": 2, "BeautyExp": 19, "VigorTimeUnix": 1877})");
    // 19 - 9 = 10, counted from the 9 that the previous answer stored.
    EXPECT_EQ(got, (std::vector<std::int64_t>{2, 10}));
    w.action10405({[] {}, life.owner()});
    answer(R"({"VigorTimeUnix": 5})");
    w.action10408({[] {}, life.owner()});
    answer(R"({"VigorTimeUnix": 6})");
    EXPECT_EQ(mod<session::RoleMod>().number("VigorTimeUnix"), 6);
    json::value promoted;
    // The whole answer is handed to the callback, so the test compares its text.
    w.action10409(1, 1, {[&](const json::value& a) { promoted = a; }, life.owner()});
    EXPECT_EQ(lastRequest().at("Promote").as_int64(), 1);
    answer(R"({"Position": 2})");
    EXPECT_EQ(dumpJson(promoted), R"({"Position":2})");
}

}  // namespace
}  // namespace ost::modules::test
