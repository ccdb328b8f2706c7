// The rank-up competitions: phases with the bonus window, the order of the list, the receive record, stage scores,
// the award tiers and the warning on an item used just after its competition ended.

#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "modules/activities/rankUpActivityMod.hpp"
#include "serverClockText.hpp"
#include "session/archive/archiveMod.hpp"

namespace ost::modules::test {
namespace {

// Places competitions around kNow by their start and end times and reads back the phase, order,
// hints, awards and warnings that follow. A login sets the server clock and empties the module's
// lists, so a test logs in, hands over competitions with updataRankUpActivity and then asks.
// Asking with force reads the clock and leaves flags on the stored competition, on which later
// questions without force rely. Most spans end on or next to the second where a phase changes.
constexpr std::int64_t kWindow = 86400;  // CompetitionRankExpirationSeconds of the sample constants

struct RankUpTest : RecordFixture {
    RankUpTest() {
        lent.secToDate = dateText;
        lent.dateToSec = secondsOfText;
        login(kNow);
    }
    void login(std::int64_t now) {
        start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}, "SysTime": )" + std::to_string(now) + "}");
    }
    RankUpActivityMod& ru() { return mod<RankUpActivityMod>(); }
    // Offsets are seconds from kNow, not from the last login: after login(kNow + 110) an end of 0
    // lies 110 seconds back. The tiers cover rank 1 and ranks 2 to 10, with the range under both
    // spellings of the key.
    static json::object competition(std::int64_t id, std::int64_t type, std::int64_t from, std::int64_t to) {
        json::array tiers;
        tiers.push_back(json::object{{"rank_range", json::array{1, 1}}, {"RankRange", json::array{1, 1}}});
        tiers.push_back(json::object{{"rank_range", json::array{2, 10}}, {"RankRange", json::array{2, 10}}});
        return {{"Id", id},
                {"ActivityType", type},
                {"StartTime", dateText(kNow + from)},
                {"EndTime", dateText(kNow + to)},
                {"AwardCfg", tiers}};
    }
};

TEST_F(RankUpTest, TheBonusWindowFollowsTheEndAndEndsBeforeTheScheduleDoes) {
    ASSERT_EQ(ru().bonusWindow(), kWindow);
    const json::object atEnd{{"1", competition(1, 1, -100, 0)}};
    ru().updataRankUpActivity(&atEnd);
    EXPECT_EQ(ru().check_active("1", false), kRankUpOff) << "no flag and no force: the clock is not read";
    EXPECT_EQ(ru().check_active("1", true), kRankUpBonus) << "at exactly the EndTime";
    EXPECT_TRUE(ru().getRankUpActivityData("1")->at("IsBonusTime").as_bool());
    EXPECT_EQ(ru().check_active("1", false), kRankUpBonus) << "a set flag makes the clock count";
    EXPECT_TRUE(ru().onActivity());
    // The end lies exactly 86400 seconds back, one second too late for the bonus. Type 4 with Id 1
    // shows that getNumLogo gives the type, not the Id.
    const json::object atWindowEnd{{"1", competition(1, 4, -kWindow - 100, -kWindow)}};
    ru().updataRankUpActivity(&atWindowEnd);
    EXPECT_EQ(ru().check_active("1", true), kRankUpOff);
    EXPECT_TRUE(ru().getRankUpActivityData("1")->at("IsActiveOver").as_bool());
    EXPECT_TRUE(ru().onActivity()) << "still counts at that very second";
    EXPECT_EQ(ru().getNumLogo(), 4);
    const json::object notYet{{"1", competition(1, 1, 10, 100)}};
    ru().updataRankUpActivity(&notYet);
    EXPECT_EQ(ru().check_active("1", true), kRankUpOff);
    EXPECT_TRUE(ru().getRankUpActivityData("1")->at("IsActiveOver").as_bool()) << "before the start too";
    EXPECT_EQ(ru().getNumLogo(), 0);
}

TEST_F(RankUpTest, RunningCompetitionsComeFirstEachGroupByItsId) {
    const json::object cfgs{{"a", competition(7, 1, -10, 10)},
                            {"b", competition(3, 2, -10, 10)},
                            {"c", competition(1, 5, -20, -10)},
                            {"d", competition(2, 3, -kWindow - 20, -kWindow - 10)}};
    // Ids 7 and 3 are running, 1 ended 10 seconds ago and is in its bonus window, 2 ended 86410
    // seconds ago and drops out. Id 1 is the lowest one kept, yet comes last because the phase
    // sorts before the Id.
    ru().updataRankUpActivity(&cfgs);
    std::vector<std::int64_t> ids;
    for (const auto& c : ru().check_activity_state()) ids.push_back(c.at("Id").to_number<std::int64_t>());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{3, 7, 1}));
    EXPECT_EQ(ru().getNumLogo(), 0) << "three competitions are within their spans";
}

TEST_F(RankUpTest, TheReceiveRecordGivesTheHintOnlyInTheBonusWindow) {
    const json::object cfgs{{"10", competition(10, 1, -10, 10)}, {"11", competition(11, 5, -20, -10)}};
    ru().updataRankUpActivity(&cfgs);
    ru().updataRankUpReceive(*parseJson(R"({"CompetitionRankReceive": [10, "11"], "CompetitionRank": [{"Id": 10}]})"));
    EXPECT_TRUE(ru().getHint());
    EXPECT_TRUE(ru().getActivity());
    ru().check_activity_state();
    EXPECT_FALSE(ru().getSubHint("10")) << "a running competition has no award yet";
    EXPECT_TRUE(ru().getSubHint("11"));
    ru().deletRankReceiveMsg("11");
    EXPECT_FALSE(ru().getSubHint("11"));
    ru().updataRankUpReceive(*parseJson(R"({})"));
    EXPECT_FALSE(ru().getHint()) << "an absent list empties it";
    EXPECT_TRUE(ru().getActivity()) << "the known list only grows";
    EXPECT_EQ(ru().getLastRank("10"), 10);
    // Stops here if rank 2 has no tier, since two empty results would pass the comparison below.
    ASSERT_TRUE(ru().getRankAward("10", 2));
    EXPECT_EQ(ru().getRankAward("10", 10), ru().getRankAward("10", 2)) << "both ends inclusive";
    EXPECT_FALSE(ru().getRankAward("10", 11));
    EXPECT_FALSE(ru().getRankAward("99", 1));
    login(kNow);
    EXPECT_FALSE(ru().getActivity()) << "a login forgets the lists";
    EXPECT_TRUE(ru().getRankUpActivityData().empty());
}

TEST_F(RankUpTest, StageScoresReadAsChapterSectionAndPhase) {
    // Thousands give the chapter, hundreds the section, tens the phase; the last digit is dropped
    // and a zero part is raised to 1. So 5300 splits into 5, 3 and 0 and reads as 5, 3, 1, while
    // the missing chapter of 999 becomes 1.
    const struct {
        std::int64_t score, chapter, section, phase;
    } cases[] = {{3215, 3, 2, 1}, {5300, 5, 3, 1}, {0, 1, 1, 1}, {12345, 12, 3, 4}, {999, 1, 9, 9}};
    for (const auto& c : cases) {
        const auto s = RankUpActivityMod::getStageInfoByScore(c.score);
        EXPECT_EQ(std::tie(s.chapter, s.section, s.phase), std::tie(c.chapter, c.section, c.phase)) << c.score;
    }
}

TEST_F(RankUpTest, AnItemUsedJustAfterItsCompetitionEndedWarnsOnceAServerDay) {
    EXPECT_FALSE(ru().isRankUpItem(205)) << "no competitions";
    // The end stays at kNow and the login moves the clock, so afterEnd is the time since the end:
    // 0 and 120 are both outside the warning span, 110 is inside.
    const struct {
        std::int64_t afterEnd;
        std::int64_t item;
        bool warns;
        const char* why;
    } cases[] = {
        {110, 999, false, "an item of no competition type"},
        {110, 519, false, "an intimacy item while only a power competition is known"},
        {0, 205, false, "at the end's second itself"},
        {120, 205, false, "two minutes after the end"},
        {110, 205, true, "110 seconds after the end"},
    };
    for (const auto& c : cases) {
        login(kNow + c.afterEnd);
        // Clears the day's mark, so that an earlier warning cannot silence this case. The case
        // that warns stands last because the checks after the loop need its clock and its mark.
        mod<session::ArchiveMod>().getLocalData().erase("rankUpActivity1");
        const json::object cfgs{{"1", competition(1, 1, -1000, 0)}};
        ru().updataRankUpActivity(&cfgs);
        const auto name = ru().isRankUpItem(c.item);
        EXPECT_EQ(name.has_value(), c.warns) << c.why;
        if (name) {
            EXPECT_EQ(*name, "RankActivityName_001");
        }
    }
    EXPECT_FALSE(ru().isRankUpItem(205)) << "the second use on the same server day";
    EXPECT_EQ(mod<session::ArchiveMod>().get<std::string>("rankUpActivity1"), dateText(kNow + 110).substr(0, 10));
}

TEST_F(RankUpTest, TheArenaCompetitionsLastTwoHours) {
    // The span runs from 7200 seconds before the end down to 1. The type 1 competition ends in 10
    // seconds in every case, so the false at 7201 also shows that it does not count as an arena
    // one.
    const struct {
        std::int64_t toEnd;
        bool on;
    } cases[] = {{7200, true}, {7201, false}, {1, true}, {0, false}};
    for (const auto& c : cases) {
        const json::object cfgs{{"1", competition(1, 3, -kWindow, c.toEnd)}, {"2", competition(2, 1, -10, 10)}};
        ru().updataRankUpActivity(&cfgs);
        EXPECT_EQ(ru().onArenaActivity(), c.on) << c.toEnd;
    }
    const json::object none{{"2", competition(2, 1, -10, 10)}};
    ru().updataRankUpActivity(&none);
    EXPECT_FALSE(ru().onArenaActivity());
}

}  // namespace
}  // namespace ost::modules::test
