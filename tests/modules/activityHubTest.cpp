// The activity hub's states and current configurations, the activity module template, and the registry that routes
// each activity's configurations to its module by name.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <tuple>

#include "economyFixture.hpp"
#include "modules/activities/activityKinds.hpp"
#include "modules/activities/activityMod.hpp"
#include "modules/activities/barbarianKingMod.hpp"
#include "modules/activities/kingBossMod.hpp"
#include "modules/activities/lanternMod.hpp"
#include "serverClockText.hpp"
#include "session/settings/settingCatchMod.hpp"

namespace ost::modules::test {
namespace {

// Fixture for the hub tests. Both date functions are lent before start() logs in, so anything the
// login runs already converts times through them. The record holds just a role with no gold and an
// id, since the tests hand their configurations to the modules directly.
struct HubTest : RecordFixture {
    HubTest() {
        lent.secToDate = dateText;
        lent.dateToSec = secondsOfText;
        start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}})");
    }
    ActivityMod& hub() { return mod<ActivityMod>(); }
    // Returns a copy, because the parse result that as_object() refers into is a temporary that
    // ends with this statement. Valid JSON that is not an object makes as_object() throw, so a
    // mistyped test text cannot pass as an empty configuration.
    static json::object cfg(std::string_view text) { return parseJson(text)->as_object(); }
};

// The states expected here are 0 from display up to start, 1 from start up to end, 2 from end up
// to disappear, and 3 outside the whole span. A boundary second belongs to the window it opens,
// which is why several rows place an offset at exactly 0, the tested moment.
TEST_F(HubTest, StatesFollowTheKindsTimeFieldsWithHalfOpenWindows) {
    const std::int64_t t = kNow;
    // Builds a configuration from four offsets around now. The names must come in the order
    // display, start, end, disappear, and there must be four of them, because k[3] is read without
    // a check.
    const auto at = [&](std::int64_t d, std::int64_t s, std::int64_t e, std::int64_t g, const char* names) {
        json::object c;
        std::string keys(names);
        std::vector<std::string> k;
        // After the last name find() gives npos, so the end is set to the text's size. The next
        // start is then size + 1, which ends the loop without adding an empty name.
        for (std::size_t from = 0, to; from < keys.size(); from = to + 1) {
            to = keys.find(',', from);
            if (to == std::string::npos) to = keys.size();
            k.push_back(keys.substr(from, to - from));
        }
        c[k[0]] = t + d, c[k[1]] = t + s, c[k[2]] = t + e, c[k[3]] = t + g;
        return c;
    };
    constexpr const char* k40 = "DisplayDate,StartDate,EndDate,DisappearDate";
    // Differs from k60 only by the capital P of the display key. JSON keys are compared with their
    // case, so a lookup under the other spelling would find no display time.
    constexpr const char* k50 = "DisPlayTime,StartTime,EndTime,DisappearTime";
    constexpr const char* k60 = "DisplayTime,StartTime,EndTime,DisappearTime";
    // In the last row now is past the start (-5) and the end (-8) but before the disappear time
    // (20). Both state 1 and state 2 could claim it, and the expected answer is 2.
    const struct {
        json::object c;
        std::optional<std::int64_t> kind;
        int state;
        const char* why;
    } cases[] = {
        {at(-10, 0, 10, 20, k60), 60000, 1, "at exactly the start time"},
        {at(-10, -5, 0, 20, k60), 60000, 2, "at exactly the end time"},
        {at(-10, -5, -2, 0, k60), 60000, 3, "at exactly the disappear time"},
        {at(0, 5, 10, 20, k60), 60000, 0, "at exactly the display time"},
        {at(0, 0, 10, 20, k60), 60000, 1, "display and start coincide"},
        {at(1, 5, 10, 20, k60), 60000, 3, "before the display time"},
        {at(-10, 0, 10, 20, k50), 50000, 1, "the fleet spells DisPlayTime"},
        {at(-10, -5, 5, 20, k40), 40000, 1, "the barbarian king's dates"},
        {at(-10, -5, 5, 20, k60), 90000, 1, "a kind without a row takes the 60000 row"},
        {at(-10, -5, -8, 20, k60), 60000, 2, "out of order: the later window wins"},
    };
    for (const auto& c : cases) EXPECT_EQ(hub().judgeActState(&c.c, c.kind), c.state) << c.why;
    // No kind is passed here, so the type has to come from the object itself. Under the 60000
    // names none of these Date fields would be found.
    auto own = at(-10, -5, 5, 20, k40);
    own["ActivityType"] = 40000;
    EXPECT_EQ(hub().judgeActState(&own), 1) << "the configuration's own ActivityType";
    // The fallback to the 60000 row must also work when the unlisted type is read from the
    // configuration and not given as an argument.
    auto valentine = at(-10, -5, 5, 20, k60);
    valentine["ActivityType"] = 90000;
    EXPECT_EQ(hub().judgeActState(&valentine), 1);
    // A missing configuration counts as one that is not visible, so callers may pass a null
    // pointer.
    EXPECT_EQ(hub().judgeActState(nullptr), 3);
}

TEST_F(HubTest, TheCurrentConfigurationIsTheVisibleOneElseTheNextToAppear) {
    // The four times lie 10 seconds apart. From kNow - 1000 the activity disappeared 970 seconds
    // ago, and from kNow - 15 it started 5 seconds ago and ends in 5.
    const auto window = [](std::int64_t from) {
        return json::object{
            {"DisplayTime", from}, {"StartTime", from + 10}, {"EndTime", from + 20}, {"DisappearTime", from + 30}};
    };
    const std::int64_t week = 7 * 86400;
    EXPECT_FALSE(hub().getCurActCfg({}));
    auto one = hub().getCurActCfg({{"5", window(kNow - 1000)}});
    ASSERT_TRUE(one) << "a single configuration is returned even when it has passed";
    EXPECT_EQ(one->first, "5");
    auto next = hub().getCurActCfg({{"1", window(kNow - 1000)}, {"2", window(kNow + week)}});
    ASSERT_TRUE(next);
    EXPECT_EQ(next->first, "2");
    // With two or more configurations a passed one is not a fallback, unlike the single one above,
    // so the result is empty.
    EXPECT_FALSE(hub().getCurActCfg({{"1", window(kNow - 1000)}, {"2", window(kNow - 500)}}));
    // Three candidates in one map: "10" comes next week, "9" is running and "2" has passed. The
    // visible one must win over the one still to come.
    auto shown =
        hub().getCurActCfg({{"10", window(kNow + week)}, {"9", window(kNow - 15)}, {"2", window(kNow - 1000)}});
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->first, "9");
    // The kind chooses the field names: a 40000 map is judged with the Date fields.
    json::object king{
        {"DisplayDate", kNow - 10}, {"StartDate", kNow - 5}, {"EndDate", kNow + 5}, {"DisappearDate", kNow + 10}};
    auto byKind = hub().getCurActCfg({{"1", window(kNow - 1000)}, {"2", king}}, 40000);
    ASSERT_TRUE(byKind);
    EXPECT_EQ(byKind->first, "2");
}

TEST_F(HubTest, DisplayDatesAreMonthAndDayOfTheServersZone) {
    // 7 March 2027 00:30 in UTC+3 is still 6 March in UTC.
    const std::int64_t march7 = secondsOfText("2027-03-07 00:30:00");
    // Both ends are formatted in the same zone. In UTC the second one would still be 13 March at
    // 21:30 and would read 03/13.
    const auto [from, to] = hub().getDisplayTimeStr(march7, march7 + 7 * 86400);
    EXPECT_EQ(from, "03/07");
    EXPECT_EQ(to, "03/14");
}

TEST_F(HubTest, TheBarbarianKingFollowsTheTemplateAndDerivesItsTables) {
    auto& king = mod<BarbarianKingMod>();
    EXPECT_FALSE(king.isShowActivity());
    king.initData({});
    EXPECT_FALSE(king.hasRecord()) << "without a configuration nothing changes";
    // The activity opened long ago and is still running at the fixture's time. The tiers of rank
    // type 0 are listed with 51 to 100 first, so that the sorting has something to do.
    const auto config =
        cfg(R"({"4001": {"DisplayDate": 1, "StartDate": 2, "EndDate": 1800000100, "DisappearDate": 1800000200,
        "NormalItems": [[2, 10]], "UnusualItems": [[1, 1]],
        "BossStageAwards": {"75": [[1, 1]], "50": [[1, 1]], "25": [[1, 1]]},
        "RankAwardConfigs": [{"RankType": 0, "Ranks": [51, 100], "Chief": [[1, 5]]},
                             {"RankType": 0, "Ranks": [1, 50], "Chief": [[1, 9]]},
                             {"RankType": 1, "Ranks": [1, 3], "Chief": [[1, 7]], "Member": [[1, 2]]}],
        "ExchangeConfigs": [{"ItemId": 1, "Limit": 10, "Score": 100}, {"ItemId": 2, "Limit": 5, "Score": 50}]}})");
    king.initData(config);
    ASSERT_TRUE(king.hasRecord());
    EXPECT_TRUE(king.isShowActivity());
    // The body has no Id of its own. The value is the key of the map entry, kept as text.
    EXPECT_EQ(king.getActServerData("Id")->as_string(), "4001");
    // The award keys are percentages of the boss's blood, turned into fractions: "75" becomes
    // 0.75. They run from high to low, the order boxAwardStatus() uses below.
    EXPECT_EQ(king.boxAwardKeys(), (std::vector<double>{0.75, 0.5, 0.25}));
    // Type 0 has tiers from 1 to 100, so 100 is the last place with an award. Place 0 lies before
    // the first tier and earns nothing.
    EXPECT_EQ(king.judgeCanGetAward(0, 100), true);
    EXPECT_EQ(king.judgeCanGetAward(0, 101), false);
    EXPECT_EQ(king.judgeCanGetAward(0, 0), false);
    EXPECT_EQ(king.rankTiers(0).front().first, 1) << "tiers sorted by their first rank";
    EXPECT_EQ(king.rankTiers(1).front().memberAwards.front().num, 2);
    // The purchases are matched by ItemId and subtracted from the limit: item 2 has 5 - 3 = 2
    // left, and item 1, with no purchase, keeps its 10. The order is that of the configuration.
    const auto shop = king.getShopData(parseJson(R"([{"ItemId": 2, "Count": 3}])").value());
    ASSERT_EQ(shop.size(), 2u);
    EXPECT_EQ(shop[0].left, 10);
    EXPECT_EQ(shop[1].left, 2);

    // One point of a million must show as 0.0001 and not as zero, so that a boss with blood left
    // is not taken for state 1. The last row has a total of 0, which must give 0 and not a
    // division by zero.
    const struct {
        std::int64_t remain, all;
        double blood;
        int state;
    } bloods[] = {{9999, 10000, 0.9999, 4}, {1, 1000000, 0.0001, 2}, {0, 1000, 0, 1}, {500, 1000, 0.5, 3},
                  {51, 10000, 0.0051, 2},   {10000, 10000, 1, 4},    {5, 0, 0, 1}};
    for (const auto& b : bloods) {
        king.action17001({[] {}, Owner::forever()});
        // RemainBlood is sent as text and AllBlood as a number, so the module has to read both
        // forms.
        answer(fmt::format(R"({{"AllBlood": {}, "RemainBlood": "{}"}})", b.all, b.remain));
        EXPECT_DOUBLE_EQ(king.getBossBlood(), b.blood) << b.remain << " of " << b.all;
        EXPECT_EQ(king.getBossState(), b.state) << b.remain << " of " << b.all;
    }
    // The state answer fills every field; an attack moves the blood, the vitality (sent as RemainVitality) and the
    // rank, and leaves what it lacks as it was.
    king.action17005({[] {}, Owner::forever()});
    answer(R"({"RemainBlood": 800, "AllBlood": 1000, "BossStageRecord": [2], "LastRecoveryTime": 1700000000,
               "IsDayVitality": 1, "Vitality": 30, "RankData": {"Ranking": 4, "Score": "120"}})");
    // BossStageRecord counts stages from 1, so the entry 2 marks the second box, the one at 0.5.
    EXPECT_EQ(king.boxAwardStatus(), (std::vector<int>{0, 1, 0}));
    king.action17002(1, {[] {}, Owner::forever()});
    answer(R"({"IsViolent": 1, "RemainBlood": 700, "RemainVitality": 25, "RankData": {"Score": 150}})");
    const auto& st = king.state();
    EXPECT_TRUE(st.IsViolent);
    EXPECT_EQ((std::tuple(st.AllBlood, st.RemainBlood, st.Vitality, st.LastRecoveryTime, st.IsDayVitality)),
              (std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t>(1000, 700, 25,
                                                                                                1700000000, 1)));
    EXPECT_EQ(st.selfRanking, 4) << "a rank without a place keeps the last place";
    EXPECT_EQ(st.selfScore, 150);
    king.action17002(1, {[] {}, Owner::forever()});
    answer(R"({"IsViolent": 0})");
    EXPECT_FALSE(king.state().IsViolent);
    // The last tier of an empty list: nothing can be claimed.
    king.initData(
        cfg(R"({"4002": {"DisplayDate": 1, "StartDate": 2, "EndDate": 1800000100, "DisappearDate": 1800000200}})"));
    EXPECT_FALSE(king.judgeCanGetAward(0, 1));
    EXPECT_FALSE(king.judgeCanGetAward(1, 1));
    EXPECT_EQ(king.getBossBlood(), 0) << "no blood received yet";
    // A login may bring another account, so the record must be gone afterwards and the activity
    // hidden until initData() runs again.
    client->events().dispatchEvent("__login");
    EXPECT_FALSE(king.hasRecord());
    EXPECT_FALSE(king.isShowActivity());
}

TEST_F(HubTest, TheRegistryRoutesEachActivityByItsNameNotItsType) {
    registerActivityKinds(*client);
    // The handler receives the configurations of its own activity only and passes them on. The
    // kinds are registered first, before any handler is connected.
    connectActivityKind(*client, "KingBossActivity", [](frame::Client& c, const json::object& cfgs, auto*, auto*) {
        c.mod<KingBossMod>().initData(cfgs);
    });
    std::vector<std::string> relic;
    connectActivityKind(*client, "MysteryActivity", [&](frame::Client&, const json::object& cfgs, auto*, auto*) {
        for (const auto& kv : cfgs) relic.emplace_back(kv.key());
    });
    EXPECT_EQ(std::size(kActivityKinds), 13u);
    // The member that carries an activity's configurations in the answer is looked up in the table
    // by the activity's name. In the kinds used here it is that name with Cfg added.
    EXPECT_EQ(activityKind("MarketingGroupBuyActivity")->member, "MarketingGroupBuyActivityCfg");
    bool done = false;
    // The login lists an Id and a Version for each activity. An entry with version -1 is not asked
    // for, and the request carries bare ids without versions.
    mod<session::SettingCatchMod>().start(
        cfg(R"({"KingBossActivity": [{"Id": 6201, "Version": 1}], "MysteryActivity": [{"Id": 6001, "Version": 3}],
                "RamadanActivity": [{"Id": 6101, "Version": -1}]})"),
        [&] { done = true; });
    EXPECT_FALSE(done);
    const auto asked = lastRequest();
    EXPECT_EQ(dumpJson(asked.at("KingBossActivity")), "[6201]");
    EXPECT_EQ(dumpJson(asked.at("MysteryActivity")), "[6001]");
    EXPECT_FALSE(asked.contains("RamadanActivity"));
    answer(R"({"KingBossActivityCfg": {"6201": {"ActivityId": 6201, "DisplayTime": 1, "StartTime": 2,
                   "EndTime": 1800000100, "DisappearTime": 1800000200}},
               "MysteryActivityCfg": {"6001": {"ActivityId": 6001}}})");
    EXPECT_TRUE(done);
    ASSERT_TRUE(mod<KingBossMod>().hasActivity());
    EXPECT_EQ(mod<KingBossMod>().getData("loginActCfg")->at("ActivityId").as_int64(), 6201);
    // Exactly one key shows that this handler ran once and did not see the king boss's
    // configurations. The answer names no activity type, so the routing can only rest on the
    // member names.
    EXPECT_EQ(relic, std::vector<std::string>{"6001"});
    // A module connected later receives what the login already cached.
    std::size_t late = 0;
    // The cached configurations are delivered inside the connect call itself, since the count is
    // checked straight after it with no new request. A second handler under a name already in use
    // is served as well.
    connectActivityKind(*client, "KingBossActivity",
                        [&](frame::Client&, const json::object& cfgs, auto*, auto*) { late = cfgs.size(); });
    EXPECT_EQ(late, 1u);
}

}  // namespace
}  // namespace ost::modules::test
