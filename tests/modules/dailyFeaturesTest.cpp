// The sign-in cycle and its red point, achievements' statuses and stage order, and daily tasks' order, red point
// and box awards.

#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "modules/economy/achieveMod.hpp"
#include "modules/economy/dailyTaskMod.hpp"
#include "modules/economy/serverDate.hpp"
#include "modules/economy/signMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules::test {
namespace {

// A full cycle reads as 21, not 0: 21 and 42 both give 21, and 22 starts again at 1. Zero stays 0,
// for a player who has not signed in yet.
TEST(SignCycle, CountsRunOnACycleOfTwentyOneDays) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {{0, 0}, {1, 1}, {20, 20}, {21, 21}, {22, 1}, {42, 21}};
    for (auto [count, day] : cases) EXPECT_EQ(SignMod::cycleDay(count), day) << count;
}

TEST(ServerDays, DateTextsAndTheClockAgreeOnTheServersDay) {
    // 1800000000 is 2027-01-15 08:00:00 UTC, 16:00 at +8.
    EXPECT_EQ(serverDateText(1'800'000'000, 8), "2027-01-15 16:00:00");
    // A day is a count in the server's time zone, so it can be compared and subtracted. Dashes and
    // slashes are both read, and a text that is no date gives an empty value.
    EXPECT_EQ(serverDayOfText("2027-01-15 16:00:00"), serverDayOf(1'800'000'000, 8));
    EXPECT_EQ(serverDayOfText("2027/01/14 23:59:59"), serverDayOf(1'800'000'000, 8) - 1);
    // 16:00 plus eight hours is midnight, which already belongs to the next day.
    EXPECT_EQ(serverDayOf(1'800'000'000 + 8 * 3600, 8), serverDayOf(1'800'000'000, 8) + 1) << "midnight at +8";
    EXPECT_EQ(serverDayOfText("soon"), std::nullopt);
}

struct SignTest : RecordFixture {
    SignMod& sign() { return mod<SignMod>(); }
    /// A login record whose last sign-in was `daysAgo` server days before now.
    void begin(int daysAgo, std::int64_t count, const std::string& flags) {
        // The 8 used to write the date must equal the record's TimeZone, or the sign-in could land
        // on a neighbouring day. The flags are the JSON array of the four cumulative awards, 1 for
        // a claimed one.
        start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}, "TimeZone": 8, "CheckInDay": )" +
              std::to_string(count) + R"(, "CheckInReFreshTime": ")" + serverDateText(kNow - daysAgo * 86400, 8) +
              R"(", "CumulativeList": )" + flags + "}");
    }
};

TEST_F(SignTest, TheRecordsCountWinsOverTheGivenOneEvenAtZero) {
    start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}, "CheckInDay": 0})");
    // A count of 0 in the record is a real value and wins. Only when the field is missing is the
    // given 22 used, and it becomes day 1 of the cycle.
    EXPECT_EQ(sign().getSignDay(22), 0);
    start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}})");
    EXPECT_EQ(sign().getSignDay(22), 1);
}

TEST_F(SignTest, TheRedPointAsksForTodaysSignInThenForOpenCumulativeAwards) {
    const struct {
        int daysAgo;
        std::int64_t count;
        const char* flags;
        // With a sign-in yesterday the point is red although all awards are claimed. After today's
        // sign-in the flags decide: day 7 opens the second award and day 21 the fourth, while day
        // 2 opens none.
        bool red;
    } cases[] = {{1, 7, "[1, 1, 1, 1]", true},
                 {0, 7, "[1, 0, 0, 0]", true},
                 {0, 7, "[1, 1, 0, 0]", false},
                 {0, 2, "[0, 0, 0, 0]", false},
                 {0, 21, "[1, 1, 1, 0]", true}};
    for (const auto& c : cases) {
        begin(c.daysAgo, c.count, c.flags);
        EXPECT_EQ(sign().isRedPoint(), c.red) << c.daysAgo << " days ago, " << c.count << " " << c.flags;
    }
}

// Follows one login through fetch, sign-in and claim, then logs in again. The count of sent
// requests shows which calls reached the server.
TEST_F(SignTest, TheStateIsFetchedOncePerLoginAndSigningInKeepsThirtyRecords) {
    begin(1, 29, "[1, 0, 0, 0]");
    const std::size_t sent = http.sent.size();
    sign().action11501();
    json::array records;
    // Newest first, from day 29 down to day 0, so the list is already at its limit of thirty.
    for (int i = 0; i < 30; ++i) records.push_back(json::object{{"Day", 29 - i}});
    answer(dumpJson(json::object{{"CheckInfo", json::object{{"CheckInDay", 29},
                                                            {"CheckInReFreshTime", serverDateText(kNow - 86400, 8)},
                                                            {"CheckInRecords", records},
                                                            {"CheckTypeId", 3}}}}));
    EXPECT_EQ(sign().getSignInfo().CheckTypeId, 3);
    int called = 0;
    // No request goes out, but the callback still runs. The call also brings the state up to date:
    // the last sign-in was yesterday, so type 3 gives way to 10.
    sign().action11501({[&] { ++called; }, life.owner()});
    EXPECT_EQ(http.sent.size(), sent + 1) << "the second fetch of a login is answered as held";
    EXPECT_EQ(called, 1);
    EXPECT_EQ(sign().getSignInfo().CheckTypeId, 10) << "a new day presents an everyday sign-in";

    sign().action11502();
    // The new record goes to the front and day 0 falls off the end. The answer has no refresh
    // time, so today's date is set on the client's side.
    answer(R"({"CheckInDay": 30, "CumulativeList": [1, 0, 0, 0], "CheckTypeId": 9, "CheckInRecord": [{"Day": 30}],
               "RemainList": [{"ItemId": 1, "Num": 50}]})");
    const auto& info = sign().getSignInfo();
    ASSERT_EQ(info.CheckInRecords.size(), 30u);
    EXPECT_EQ(dumpJson(info.CheckInRecords.front()), R"({"Day":30})");
    EXPECT_EQ(dumpJson(info.CheckInRecords.back()), R"({"Day":1})") << "the oldest record gave way";
    EXPECT_EQ(info.CheckInReFreshTime, serverDateText(kNow, 8));
    ASSERT_EQ(info.Award.size(), 1u);
    EXPECT_EQ(info.Award[0].Num, 50);
    // 30 - 21 = 9; the fallback of 0 is not used. Day 9 is past 7 and the second flag is still 0,
    // hence the red point until that award is claimed.
    EXPECT_EQ(sign().getSignDay(0), 9);
    EXPECT_TRUE(sign().isRedPoint()) << "day 9 of the cycle opens the seven-day award";
    sign().action11507(7);
    EXPECT_EQ(lastRequest().at("CumuDay").as_int64(), 7);
    answer(R"({"CumulativeList": [1, 1, 0, 0]})");
    EXPECT_FALSE(sign().isRedPoint());

    start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}, "CheckInDay": 30})");
    sign().action11501();
    // The three requests of the first login, fetch, sign-in and claim, plus this new fetch.
    EXPECT_EQ(http.sent.size(), sent + 4) << "a new login fetches again";
}

TEST(AchievementOrder, StatusesSortAndStagesShowTheNextOneFirst) {
    // An empty TestBody makes the fixture a concrete class, so a plain TEST can hold one as a
    // local object. The framework does not call SetUp or TearDown for an object made this way.
    struct Fixture : RecordFixture {
        void TestBody() override {}
    } f;
    f.start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}})");
    auto& achieve = f.mod<AchieveMod>();
    EXPECT_FALSE(achieve.getAchievementServerData().front().isCompleted.has_value());
    achieve.action11201();
    // Achievements 1 and 3 can be claimed and 2 has received its last stage, so it is done even
    // with a count of 0. Id 77 is not in the table and is ignored.
    f.answer(R"({"AchievementData": [{"AchievementId": 1, "GetAwardStage": 6, "CurrentNum": 7},
        {"AchievementId": 2, "GetAwardStage": 10, "CurrentNum": 0}, {"AchievementId": 3, "GetAwardStage": 0,
        "CurrentNum": 100000}, {"AchievementId": 77, "GetAwardStage": 1, "CurrentNum": 9}]})");
    std::vector<std::int64_t> order;
    for (const auto& a : achieve.getAchievementServerData()) order.push_back(a.AchievementId);
    // Claimable first, then those in progress, then the done; within a status the ids rise. Those
    // the server left out count as in progress.
    EXPECT_EQ(order, (std::vector<std::int64_t>{1, 3, 4, 5, 6, 7, 8, 20, 22, 24, 2}));
    EXPECT_EQ(achieve.getDataByAId(2)->isCompleted, AchieveStatus::Done);
    EXPECT_EQ(achieve.getDataByAId(77), nullptr);

    achieve.action11202(1, 7);
    f.answer(R"({"RemainList": [{"ItemId": 303, "Num": 1}]})");
    EXPECT_EQ(achieve.getDataByAId(1)->isCompleted, AchieveStatus::InProgress) << "stage 8 needs 9";
    const auto stages = achieve.getStageDataById(1);
    ASSERT_EQ(stages.size(), 21u);
    // The stages still to claim come first, 8 to 21 at indexes 0 to 13, followed by the claimed 1
    // to 7.
    EXPECT_EQ(stages[0].Stage, 8);
    EXPECT_EQ(stages[13].Stage, 21);
    EXPECT_EQ(stages[14].Stage, 1);
}

struct DailyTaskTest : RecordFixture {
    DailyTaskMod& tasks() { return mod<DailyTaskMod>(); }
    // Reads the stored red point only. The tests call updateRedPoint first, so that it reflects
    // the latest answer.
    bool red() { return mod<session::RedPointMod>().getRedPoint("dailyTask"); }
};

TEST_F(DailyTaskTest, ProgressFromTheServerSortsTasksAndSetsTheRedPoint) {
    start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}})");
    tasks().action11301();
    answer(R"({"DailyTaskData": [{"TaskId": 2, "CurrentNum": 12, "IsGetAward": 0},
        {"TaskId": 1, "CurrentNum": 3, "IsGetAward": 1}, {"TaskId": 99, "CurrentNum": 5}],
        "ActivityAwardData": [{"ActivityAwardId": 1, "IsGetAward": 1}, {"ActivityAwardId": 42, "IsGetAward": 1}],
        "RoleActivity": 30})");
    const auto sorted = tasks().sortTable();
    ASSERT_EQ(sorted.size(), 9u) << "unknown ids have no record to write";
    // Task 2 has reached its goal and is not claimed, so it leads. Task 1 is claimed and goes
    // last, whatever its progress.
    EXPECT_EQ(sorted.front().TaskId, 2);
    EXPECT_EQ(sorted.back().TaskId, 1) << "claimed wins over progress";
    tasks().updateRedPoint();
    EXPECT_TRUE(red());

    tasks().action11302(2);
    // The answer's total replaces the old one. With task 2 claimed, box 1 taken and 29 points,
    // nothing is left to collect.
    answer(R"({"RoleActivity": 29})");
    EXPECT_EQ(tasks().getDailyTaskServerData().at(2).IsGetAward, 1);
    tasks().updateRedPoint();
    EXPECT_FALSE(red()) << "box 2 needs 30 points";
    tasks().action11301();
    // An empty list is not "no change": it clears the claimed marks of tasks and boxes alike, so
    // box 1 can be opened again.
    answer(R"({"DailyTaskData": [], "RoleActivity": 30})");
    EXPECT_EQ(tasks().getDailyTaskServerData().at(2).IsGetAward, 0) << "a new day starts with nothing done";
    tasks().updateRedPoint();
    EXPECT_TRUE(red()) << "with 30 points box 1 and 2 are open";
}

TEST_F(DailyTaskTest, BoxResourcesGrowWithThePlayersStrength) {
    // Set before the power is worked out below, so the amounts rest on these totals and not on the
    // record's power of 0.
    lent.attributeTotals = [] { return session::AttributeTotals{.total = 10000, .attrs = {0, 10000, 0, 0}}; };
    start(R"({"RoleData": {"Gold": 0, "power": 0}, "RoleBase": {"Rid": 1}})");
    mod<session::RoleMod>().setRolePower(true);
    std::map<std::int64_t, std::vector<std::vector<BoxAward>>> groups{{4, tasks().boxGroups(4)}};
    // Takes the groups by reference and writes the amounts into them, so the map and the returned
    // list agree afterwards.
    const auto award = tasks().updateBoxAwardData(groups, 4);
    ASSERT_EQ(award.size(), 3u);
    EXPECT_EQ(award[0].itemId, 4);
    EXPECT_EQ(award[0].amount, 120000);
    EXPECT_EQ(award[0].share, 100);
    EXPECT_EQ(award[2].amount, 4);
    EXPECT_EQ(groups[4][0][0].amount, 120000) << "computed in place";
}

}  // namespace
}  // namespace ost::modules::test
