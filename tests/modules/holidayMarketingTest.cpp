// The holiday marketing activities: the loads ask for configuration only while none is held and keep it through an
// answer without one, the check-in counts a day whatever the answer says, the setters keep only open configurations,
// and a purchase under a changed configuration fetches it again.

#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "modules/activities/holidayMarketingMod.hpp"

namespace ost::modules::test {
namespace {

// The tests load an activity, buy or check in, and compare the kept records with the answer and
// with what was held before. Records come in by two roads: answers to the actions, and the
// setters, which filter lists of configurations by their time window. What is already held decides
// the next request, so the order of calls within a test matters.
struct MarketingTest : RecordFixture {
    MarketingTest() { start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}})"); }
    HolidayMarketingMod& hm() { return mod<HolidayMarketingMod>(); }
    Callback<> ignore() {
        return {[] {}, life.owner()};
    }
    Callback<const json::value&> ignoreAnswer() {
        return {[](const json::value&) {}, life.owner()};
    }
    // The result is used unchecked, so the text has to be valid JSON.
    static json::value parse(std::string_view text) { return *parseJson(text); }
    // The times are offsets from kNow, with display starting 10 before the start and lasting 10
    // after the end: window(2, -10, 100) began 10 ago and ends in 100.
    static json::object window(std::int64_t id, std::int64_t from, std::int64_t to) {
        return {{"ActivityId", id},
                {"Version", 2},
                {"DisplayTime", kNow + from - 10},
                {"StartTime", kNow + from},
                {"EndTime", kNow + to},
                {"DisappearTime", kNow + to + 10},
                {"ImgUrl", json::object{{"bg", "bg.png"}}}};
    }
};

TEST_F(MarketingTest, TheCheckInAsksForItsConfigurationOnlyWhileItHasNone) {
    hm().action13200(ignore());
    EXPECT_EQ(lastRequest().at("IsNeedCfg"), true);
    answer(R"({"LoginActivity": {"AwardCfg": [{"Day": 1}], "CheckInDay": 2, "IsCheckIn": false}})");
    hm().action13200(ignore());
    EXPECT_EQ(lastRequest().at("IsNeedCfg"), false);
    // This answer leaves out AwardCfg; if it simply replaced the record, the awards would be lost
    // and have to be asked for again.
    answer(R"({"LoginActivity": {"CheckInDay": 2, "IsCheckIn": false}})");
    ASSERT_TRUE(hm().getData2("tLoginActivity", "AwardCfg"));
    EXPECT_EQ(*hm().getData2("tLoginActivity", "AwardCfg"), parse(R"([{"Day": 1}])")) << "the held one is put back";
    hm().action13201(ignore());
    answer(R"({"NextCheckInTime": 5, "IsCheckIn": false, "CheckInDay": 0})");
    // The held day 2 becomes 3 although the answer says 0, and IsCheckIn turns true against its
    // false. NextCheckInTime is taken from the answer.
    EXPECT_EQ(*hm().getData2("tLoginActivity", "CheckInDay"), 3) << "one more, whatever the answer holds";
    EXPECT_EQ(*hm().getData2("tLoginActivity", "IsCheckIn"), true);
    EXPECT_EQ(*hm().getData2("tLoginActivity", "NextCheckInTime"), 5);
    start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}})");
    EXPECT_FALSE(hm().getData("tLoginActivity")) << "a login resets the records";
    EXPECT_TRUE(hm().getData("tActivity")->as_object().empty());
}

TEST_F(MarketingTest, TheTurntableNeedsBothConfigurationsAndARefreshCopiesTheCountsOnly) {
    // Half of the configuration is put in by hand, since holding AwardCfg alone must not count as
    // having it.
    hm().setData("tTurntableLottery", parse(R"({"AwardCfg": [1]})"));
    hm().action13202(false, ignore());
    EXPECT_EQ(lastRequest().at("IsNeedCfg"), true) << "the grade configuration is missing";
    answer(R"({"TurntableLottery": {"AwardCfg": [1], "TurntableGradeCfg": [2], "FreeTimes": 1, "NowGrade": 1}})");
    hm().action13202(true, ignore());
    EXPECT_EQ(lastRequest().at("IsNeedCfg"), false);
    // The true passed above makes this a refresh, so NowGrade 9 is dropped and the held 1 stays,
    // along with both configurations.
    answer(R"({"TurntableLottery": {"FreeTimes": 0, "RemainTimes": 3, "NowGrade": 9}})");
    EXPECT_EQ(*hm().getData2("tTurntableLottery", "FreeTimes"), 0);
    EXPECT_EQ(*hm().getData2("tTurntableLottery", "RemainTimes"), 3);
    EXPECT_EQ(*hm().getData2("tTurntableLottery", "NowGrade"), 1) << "a refresh takes only the counts";
    EXPECT_EQ(*hm().getData2("tTurntableLottery", "TurntableGradeCfg"), parse("[2]"));
    hm().action13203(true, ignore());
    EXPECT_EQ(lastRequest().at("IsContinuous"), true);
    answer(R"({"LotteryList": [{"Award": [[2, 5]]}], "FreeTimes": 0})");
    EXPECT_EQ(*hm().getData2("tTurntableLottery", "LotteryList"), parse(R"([{"Award": [[2, 5]]}])"));
}

TEST_F(MarketingTest, OnlyOpenConfigurationsAreKeptWithTheirButtonPicture) {
    // The first window has reached its display time, kNow + 10 - 10, but not its start, so being
    // open is judged by the start time.
    hm().setLoginActivity(json::array{window(1, 10, 100), window(2, -10, 100)});
    const auto* kept = hm().getActivityData("Login");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->at("ActivityId"), 2);
    // The picture list is replaced as a whole, so the bg entry that was sent is gone.
    EXPECT_EQ(kept->at("ImgUrl"), parse(R"({"button": "btn_active.png"})"));
    // This one ended 10 ago though its disappear time is kNow itself, so the end time closes it.
    hm().setLoginActivity(json::array{window(3, -100, -10)});
    EXPECT_EQ(hm().getActivityData("Login")->at("ActivityId"), 2) << "an ended one replaces nothing";
    EXPECT_FALSE(hm().getActivityData("Turntable"));
}

TEST_F(MarketingTest, APurchaseUpdatesItsPackageOrFetchesAChangedConfiguration) {
    hm().setGroupBuyActivity(json::array{window(7, -10, 100)});
    hm().action13208(ignore());
    // The id comes from the configuration kept by the setter, so the setter has to run before this
    // load.
    EXPECT_EQ(lastRequest().at("ActivityId"), 7);
    answer(R"({"GiftPackage": [{"PackageId": 1, "RemainTimes": 3, "NowBuyNum": 9}]})");
    hm().action13206(1, 3, ignoreAnswer());
    // A copy is taken, so the checks read one and the same request.
    const auto buy = lastRequest();
    EXPECT_EQ(buy.at("PackageId"), 1);
    EXPECT_EQ(buy.at("Version"), 2);
    EXPECT_EQ(buy.at("CurRemainNum"), 3);
    answer(R"({"RemainTimes": 2, "NowBuyNum": 10, "NextStageNum": 20, "IsStageReward": true})");
    // The answer names no package; the one to update is found by the id that was bought.
    const auto& pack = hm().getData("tMarketingGroupBuy")->as_array()[0].as_object();
    EXPECT_EQ(pack.at("NowBuyNum"), 10);
    EXPECT_EQ(pack.at("IsStageReward"), true);
    const auto sent = http.sent.size();
    hm().action13206(99, 1, ignoreAnswer());
    answer(R"({"RemainTimes": 0})");
    // The purchase itself is the one new request, so the unknown package set off no second fetch.
    EXPECT_EQ(http.sent.size(), sent + 1) << "an unknown package changes nothing";
    hm().action13206(1, 2, ignoreAnswer());
    // The changed configuration makes the module send a further request by itself, and this
    // becomes the last one.
    answer(R"({"IsChangeCfg": true})");
    EXPECT_EQ(lastRequest().at("MarketingGroupBuyActivity"), parse("[7]")) << "the configuration is asked again";
}

}  // namespace
}  // namespace ost::modules::test
