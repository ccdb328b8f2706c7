// The limited-time activities: windows, the red point from stored progress and from answers, the stage order with
// hidden stages, and the claim's request and record.

#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "modules/activities/limitTimeMod.hpp"
#include "serverClockText.hpp"
#include "session/net/netServices.hpp"
#include "session/redPoint/redPointMod.hpp"

namespace ost::modules::test {
namespace {

// Lends the two date conversions before the login, since the activities carry their times as text
// and the module has to turn them into seconds. The record holds no activity, so each test
// supplies its own through dataDeal.
struct LimitTimeTest : RecordFixture {
    LimitTimeTest() {
        lent.secToDate = dateText;
        lent.dateToSec = secondsOfText;
        start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}})");
    }
    LimitTimeMod& lt() { return mod<LimitTimeMod>(); }
    // Reads the red point from its own module, so a test sees what was really reported and not
    // just the activity module's hint flag.
    bool dot() { return mod<session::RedPointMod>().getRedPoint("timeLimit"); }

    /// An activity of a kind from `from` to `to` seconds around now, with stages needing the given numbers.
    static json::object activity(std::int64_t type, std::int64_t from, std::int64_t to, std::vector<std::int64_t> needs,
                                 bool slashes = false) {
        json::array stages;
        // Stages are numbered by their place in needs: {100, 500} makes stage 1 at 100 and stage 2
        // at 500.
        for (auto n : needs) stages.push_back(json::object{{"RequireNum", n}});
        // Times are given relative to kNow, so an end of 0 is exactly the current second. With
        // slashes the same date is written the other way, which the module has to read as well.
        auto date = [&](std::int64_t t) {
            auto text = dateText(kNow + t);
            if (slashes) std::replace(text.begin(), text.end(), '-', '/');
            return text;
        };
        return {{"ActivityType", type}, {"StartTime", date(from)}, {"EndTime", date(to)}, {"AwardCfg", stages}};
    }
    // Dereferences the result at once, so it is meant for literals that are known to parse.
    static json::value parse(std::string_view text) { return *parseJson(text); }
};

TEST_F(LimitTimeTest, AStageIsClaimableFromItsExactThresholdAndTheDotFollowsTheStoredProgress) {
    const struct {
        std::int64_t progress;
        const char* claims;
        bool lit;
        const char* why;
    } cases[] = {
        {100, "[0]", true, "progress equal to the need"},
        {99, "[0]", false, "one below the need"},
        {500, "[1, 0]", true, "the second stage is reached and open"},
        {100, "[1]", false, "the only reached stage is claimed"},
        {100, "[]", true, "an empty claim list claims nothing"},
    };
    for (const auto& c : cases) {
        // The hint flag holds the dot once it is lit. Without this reset a lit case would make the
        // following unlit one fail.
        lt().setIsHint(false);
        const json::object cfgs{{"7", activity(1, -100, 100, {100, 500})}};
        const auto complete = parse(R"({"7": )" + std::to_string(c.progress) + "}");
        const auto claims = parse(std::string(R"({"7": )") + c.claims + "}");
        lt().dataDeal(cfgs, &complete, &claims);
        EXPECT_EQ(dot(), c.lit) << c.why;
        EXPECT_EQ(lt().getIsHint(), c.lit) << c.why;
    }
    lt().setIsHint(false);
    const auto complete = parse(R"({"7": 900})");
    const auto claims = parse(R"({"7": [0]})");
    // Progress 900 is far above the need of 100 and the stage is unclaimed, so only the start, ten
    // seconds ahead, keeps the dot dark.
    lt().dataDeal({{"7", activity(1, 10, 100, {100})}}, &complete, &claims);
    EXPECT_FALSE(dot()) << "an activity that has not started lights nothing";
}

TEST_F(LimitTimeTest, TheWindowIncludesTheEndButTheScheduleDoesNot) {
    const auto complete = parse(R"({})");
    const auto claims = parse(R"({})");
    lt().dataDeal(
        {{"1", activity(4, -50, 0, {10})}, {"2", activity(2, -50, 50, {10}, true)}, {"3", activity(1, 5, 50, {10})}},
        &complete, &claims);
    EXPECT_TRUE(lt().check_acitve("1", true)) << "at exactly its EndTime";
    EXPECT_FALSE(lt().check_acitve("3", true)) << "before its start";
    EXPECT_FALSE(lt().check_acitve("3", false));
    EXPECT_FALSE(lt().check_acitve("9", true)) << "no record";
    const auto running = lt().check_activity_state();
    ASSERT_EQ(running.size(), 2u);
    EXPECT_EQ(running[0].at("Id"), "2") << "ordered by ActivityType, dates written with slashes";
    EXPECT_EQ(running[1].at("Id"), "1");
    // True because of "2", which has 50 seconds left. The next step keeps only "1" to show the
    // difference at the end.
    EXPECT_TRUE(lt().onActivity());
    // At its last second the activity is still listed by check_activity_state, while onActivity
    // already reports that nothing runs. Code that uses both must expect them to differ here.
    lt().dataDeal({{"1", activity(4, -50, 0, {10})}}, &complete, &claims);
    EXPECT_FALSE(lt().onActivity()) << "at the end's very second nothing runs";
    EXPECT_TRUE(lt().check_activity_state().size() == 1);
    lt().dataDeal({}, &complete, &claims);
    EXPECT_TRUE(lt().check_activity_state().empty());
    EXPECT_FALSE(lt().onActivity());
    // Without activities the earliest start is infinity, so a comparison with the current time
    // finds nothing due.
    EXPECT_EQ(lt().earliestStart(), std::numeric_limits<double>::infinity());
    EXPECT_FALSE(dot());
}

TEST_F(LimitTimeTest, AnAnswersProgressLightsTheDotWhichStaysUntilTheHintIsCleared) {
    const auto complete = parse(R"({"5": 0})");
    // Stage 1 is already claimed, so only stage 2 with its need of 20 can light the dot. Progress
    // 19 reaches stage 1 alone and leaves it dark.
    const auto claims = parse(R"({"5": [1, 0]})");
    lt().dataDeal({{"5", activity(13, -10, 10, {10, 20})}}, &complete, &claims);
    ASSERT_FALSE(dot());
    session::RedPoints points;
    // Each pair is an activity id and its new progress, as a server answer reports them.
    points.TimeLimit = {{5, 19}};
    lt().check_red_dot(points);
    EXPECT_FALSE(dot()) << "the first stage is claimed and the second needs 20";
    points.TimeLimit = {{99, 1000}};
    lt().check_red_dot(points);
    EXPECT_FALSE(dot()) << "an id the map does not hold";
    points.TimeLimit = {{5, 20}};
    lt().check_red_dot(points);
    EXPECT_TRUE(dot());
    EXPECT_EQ(lt().getLimitTimeComplete("5").progress, 0) << "the answer's progress is not stored";
    // Progress 0 would light nothing by itself. The dot stays because the hint was set by the
    // answer before, and it goes out only at the first check after the flag is cleared.
    points.TimeLimit = {{5, 0}};
    lt().check_red_dot(points);
    EXPECT_TRUE(dot()) << "the hint flag holds the dot";
    lt().setIsHint(false);
    lt().check_red_dot(points);
    EXPECT_FALSE(dot());
}

TEST_F(LimitTimeTest, HiddenStagesAppearOnceEveryStageBeforeThemIsClaimed) {
    json::array stages;
    // Ten stages of which the last five have IsShow 0, so the order below depends on when hidden
    // ones are let in.
    for (int i = 1; i <= 10; ++i) stages.push_back(json::object{{"RequireNum", i * 10}, {"IsShow", i <= 5 ? 1 : 0}});
    const auto order = [&](std::vector<std::int64_t> claims) {
        // Returns the stage numbers in the order shown, counted from 1, so that the expectations
        // can be read directly.
        LimitTimeProgress entry{.progress = 0, .claims = claims};
        std::vector<std::int64_t> out;
        for (const auto& s : LimitTimeMod::dataProcess(stages, entry))
            out.push_back(s.at("index").to_number<std::int64_t>());
        return out;
    };
    EXPECT_EQ(order({}), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(order({1, 1, 1}), (std::vector<std::int64_t>{4, 5, 1, 2, 3}));
    // With all five visible stages claimed, exactly one hidden stage appears, and as the only open
    // one it stands first. Claiming 6 as well brings 7. Unclaimed stages come before claimed ones,
    // each group in rising order.
    EXPECT_EQ(order({1, 1, 1, 1, 1}), (std::vector<std::int64_t>{6, 1, 2, 3, 4, 5}));
    EXPECT_EQ(order({1, 1, 1, 1, 1, 1}), (std::vector<std::int64_t>{7, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(order({0, 1}), (std::vector<std::int64_t>{1, 3, 4, 5, 2})) << "a claimed stage goes to the end";
    const auto sorted = LimitTimeMod::sortData(stages, {});
    EXPECT_EQ(LimitTimeMod::getFirstHiddenIndex(sorted), 6);
}

TEST_F(LimitTimeTest, AClaimSendsTheStageAndMarksItEvenWithoutAProgressEntry) {
    const auto complete = parse(R"({})");
    const auto claims = parse(R"({})");
    lt().dataDeal({{"8", activity(3, -10, 10, {1, 2, 3})}}, &complete, &claims);
    bool done = false;
    // The id is passed as a JSON value and sent on as the number 8, although the activity map has
    // the text "8" as its key.
    lt().netGetAward(json::value(8), 3, {[&] { done = true; }, life.owner()});
    const auto request = lastRequest();
    EXPECT_EQ(request.at("ActivityId"), 8);
    EXPECT_EQ(request.at("Stage"), 3);
    EXPECT_FALSE(done);
    answer("{}");
    EXPECT_TRUE(done);
    const auto entry = lt().getLimitTimeComplete("8");
    EXPECT_EQ(entry.progress, 0);
    // The claim creates the missing entry and marks stage 3 alone. Stages 1 and 2 before it read
    // as 0, and the progress stays 0.
    EXPECT_EQ(entry.claimed(3), 1);
    EXPECT_EQ(entry.claimed(1), 0);
    // Progress 0 is below the need of 1, so nothing can be claimed, and the first unclaimed stage
    // is still returned with that answer.
    const auto [claimable, stage] = lt().cheak_sub_red_dot(lt().check_activity_state().front());
    EXPECT_FALSE(claimable);
    EXPECT_EQ(stage, 1) << "the first unclaimed stage";
    start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}})");
    EXPECT_TRUE(lt().getLimitTimeData().empty()) << "a login forgets the last account's activities";
    EXPECT_FALSE(lt().getLimitTimeComplete());
}

TEST_F(LimitTimeTest, WithoutMapsTheProgressComesFromTheLoginRecord) {
    start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1},
              "TimeLimitComplete": {"4": 30}, "TimeLimitAwardGet": {"4": [0], "6": [1]}})");
    // Null pointers mean that no maps came with the configurations, so progress and claims are
    // taken from the login record. Progress 30 meets the need of 30 with the stage unclaimed,
    // which lights the dot.
    lt().dataDeal({{"4", activity(2, -10, 10, {30})}}, nullptr, nullptr);
    EXPECT_EQ(lt().getLimitTimeComplete("4").progress, 30);
    EXPECT_EQ(lt().getLimitTimeComplete("6").progress, 0) << "an id without progress counts 0";
    EXPECT_TRUE(dot());
    // The callback ignores its value, because the test looks at what the module stores: progress
    // 31 and the claim from the answer take the place of the login's values.
    lt().netActivitySchedule({[](const json::value&) {}, life.owner()});
    answer(R"({"TimeLimitAwardGet": {"4": [1]}, "TimeLimitComplete": {"4": 31}})");
    EXPECT_EQ(lt().getLimitTimeComplete("4").progress, 31);
    EXPECT_EQ(lt().getLimitTimeComplete("4").claimed(1), 1);
}

}  // namespace
}  // namespace ost::modules::test
