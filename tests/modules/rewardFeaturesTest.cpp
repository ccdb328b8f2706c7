// The smaller money and welfare features: recharge activities, rewarded videos, invitation and recall, and the
// growth-fund medal pass.

#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "modules/economy/invitationMod.hpp"
#include "modules/economy/medalPassMod.hpp"
#include "modules/economy/rechargeActMod.hpp"
#include "modules/economy/serverDate.hpp"
#include "modules/economy/vedioMod.hpp"

namespace ost::modules::test {
namespace {

// Feeds the modules hand-written answers: a test calls an action, may look at lastRequest(), and
// then passes the reply to answer(), which is when the module's data changes and its callback
// runs. login() starts a new role from a JSON record, so tests fetch their module again after it.
// The audit flag is read by the hook at the moment of the call, so changing it takes effect
// without another login.
struct FeaturesTest : RecordFixture {
    EconomyHooks economy;
    bool audit = false;
    FeaturesTest() {
        economy.isInAuditServer = [this] { return audit; };
        client->provide(economy);
    }
    // roleData is put inside the RoleData braces, while extra follows RoleBase at the top level
    // and so must begin with its own comma. For example, an extra of , "GrowthFund": 1 gives
    // {"TimeZone": 8, "RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}, "GrowthFund": 1}.
    void login(std::string_view roleData = R"("Gold": 0)", std::string_view extra = "") {
        start(std::string(R"({"TimeZone": 8, "RoleData": {)") + std::string(roleData) + R"(}, "RoleBase": {"Rid": 1})" +
              std::string(extra) + "}");
    }
};

// ---- Recharge activities

json::value activity(std::int64_t id, std::int64_t type, std::int64_t start, std::int64_t end) {
    // Times are given here as numbers; the test below writes one activity by hand to cover times
    // given as date texts.
    return json::object{{"ActivityId", id}, {"ActivityType", type}, {"StartTime", start}, {"EndTime", end}};
}

TEST_F(FeaturesTest, EachTypeTakesItsEarliestRunningActivity) {
    login();
    auto& acts = mod<RechargeActMod>();
    EXPECT_FALSE(acts.getRechargeActOpenState());
    const std::int64_t nine = kNow - 3600, ten = kNow - 60;
    // Type 5 has three running candidates: activity 1 began 60 seconds ago, 2 and 3 both 3600
    // seconds ago, so 2 wins as the first of the earliest. Type 6 starts exactly at kNow and is
    // left out, because a start must lie in the past.
    acts.setActicityData({activity(1, 5, ten, kNow + 100), activity(2, 5, nine, kNow + 100),
                          activity(3, 5, nine, kNow + 100), activity(4, 6, kNow, kNow + 100),
                          json::object{{"ActivityId", 8},
                                       {"ActivityType", 7},
                                       {"StartTime", serverDateText(kNow - 10, 8)},
                                       {"EndTime", serverDateText(kNow + 10, 8)}}});
    const auto& chosen = acts.getRechargeActCommonData();
    ASSERT_EQ(chosen.size(), 2u) << "one that starts now is not running yet";
    EXPECT_EQ(chosen.at(5).ActivityId, 2) << "the earliest start; on a tie the first met stays";
    EXPECT_EQ(chosen.at(7).ActivityId, 8) << "date texts of the server zone";
    EXPECT_TRUE(acts.getRechargeActOpenState());

    acts.action19001();
    // The remembered ids are 2 and 8, so the entry with id 7 is dropped although it is well
    // formed. Activity 7 is not to be confused with type 7, whose id is 8.
    answer(R"({"RechargeCfg": [{"ActivityId": 2, "ActivityType": 5, "GetAwardStage": [1]},
                               {"ActivityId": 7, "ActivityType": 9}, {"ActivityId": 8, "ActivityType": 7}]})");
    ASSERT_EQ(acts.getRechargeActData().size(), 2u) << "only the remembered ids";
    // The arguments are the stage and then the activity id. The claimed stage is added when the
    // answer arrives, turning [1] into [1, 3].
    acts.action19002(3, 2);
    EXPECT_EQ(lastRequest().at("Stage"), 3);
    answer("{}");
    EXPECT_EQ(acts.getRechargeActData().at(5).GetAwardStage, (std::vector<std::int64_t>{1, 3}));
    int done = 0;
    acts.action19002(1, 99, {[&] { ++done; }, life.owner()});
    answer("{}");
    EXPECT_EQ(done, 1) << "an unknown activity grows nothing and still calls back";
    EXPECT_EQ(acts.getRechargeActData().at(7).GetAwardStage.size(), 0u);

    // A type whose activity has ended keeps its remembered id: its configuration is still taken.
    acts.setActicityData({activity(9, 5, kNow - 100, kNow - 1)});
    EXPECT_FALSE(acts.getRechargeActOpenState());
    acts.action19001();
    answer(R"({"RechargeCfg": [{"ActivityId": 2, "ActivityType": 5}]})");
    // The count falls from 2 to 1, so an answer replaces the whole configuration: the record of
    // activity 8 does not survive an answer that leaves it out.
    EXPECT_EQ(acts.getRechargeActData().size(), 1u);
}

// ---- Rewarded videos

TEST_F(FeaturesTest, TheVideoStatusFollowsTheCountAndTheWaitingReward) {
    // The remaining count is 5 less the videos watched, so 4 leaves 1. A waiting reward comes
    // before a used-up count, which is why 5 videos with status 1 still give "claim". The last
    // case has no reward status at all and is "over" even though 5 videos remain.
    const struct {
        const char* roleData;
        const char* status;
        std::int64_t remain;
    } cases[] = {{R"("DayVedioTimes": 4, "VedioRewardStatus": 0)", "watch", 1},
                 {R"("DayVedioTimes": 5, "VedioRewardStatus": 0)", "over", 0},
                 {R"("DayVedioTimes": 5, "VedioRewardStatus": 1)", "claim", 0},
                 {R"("DayVedioTimes": 0)", "over", 5}};
    for (const auto& c : cases) {
        login(c.roleData);
        auto& videos = mod<VedioMod>();
        EXPECT_EQ(videos.getStatus(), c.status) << c.roleData;
        EXPECT_EQ(videos.getRemainTimes(), c.remain) << c.roleData;
        // The red point is lit for both "watch" and "claim", so it follows the status and not the
        // remaining count.
        EXPECT_EQ(videos.getIsRed(), std::string(c.status) != "over");
    }
    login(R"("DayVedioTimes": 2, "VedioRewardStatus": 0)");
    auto& videos = mod<VedioMod>();
    videos.action18102();
    answer(R"({"VedioRewardStatus": 1})");
    EXPECT_EQ(videos.getStatus(), "claim");
    videos.action18103();
    // The new count and status are taken from this answer; with 3 of 5 watched and nothing
    // waiting, the status returns to "watch".
    answer(R"({"DayVedioTimes": 3, "VedioRewardStatus": 0})");
    EXPECT_EQ(videos.getDayVedioTimes(), 3);
    EXPECT_EQ(videos.getStatus(), "watch");
}

TEST_F(FeaturesTest, VideosAreNeverOfferedOnAnAuditServer) {
    login();
    auto& videos = mod<VedioMod>();
    EXPECT_FALSE(videos.getIsShow());
    // Showing needs both a loaded video and a server that is not under audit. The flag is set only
    // once, so the later checks show that audit hides the offer without clearing it.
    videos.setIsLoaded(true);
    EXPECT_TRUE(videos.getIsShow());
    audit = true;
    EXPECT_FALSE(videos.getIsShow());
    audit = false;
    login();
    EXPECT_TRUE(mod<VedioMod>().getIsShow()) << "the ready flag outlives a login";
}

// ---- Invitation and recall

TEST_F(FeaturesTest, TheInvitationStagesComeFromTheTable) {
    login(R"("InvitationCode": "OST000042")");
    auto& invitation = mod<InvitationMod>();
    EXPECT_EQ(invitation.getInvitationCode(), "OST000042");
    invitation.action13101();
    // With InvitedStage 0 the first friend stage of the table is offered. It requires 0 friends,
    // and its award is one item of 100.
    answer(R"({"Point": 12, "RewardData": [1, 0], "IsFirst": 1, "IsInvited": 0, "InvitedFriends": 3,
               "InvitedStage": 0})");
    const auto first = invitation.getInvitedFriendsData();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->RequireNum, 0);
    ASSERT_EQ(first->AwardItem.size(), 1u);
    EXPECT_EQ(first->AwardItem[0].num, 100);

    invitation.action13104("OST000007");
    EXPECT_EQ(lastRequest().at("InvitationCode"), "OST000007");
    answer("{}");
    EXPECT_EQ(invitation.getInvitationData()->isInvited, 1);
    EXPECT_EQ(invitation.getInvitationData()->point, 12) << "the other fields stay";
    // Reward numbers count from 1 while the answer listed only two, so claiming reward 3 makes the
    // list grow from [1, 0] to [1, 0, 1].
    invitation.action13102(3);
    answer("{}");
    EXPECT_EQ(invitation.getInvitationData()->rewardData, (std::vector<std::int64_t>{1, 0, 1}));
    invitation.action13103();
    // Stage 4 lies past the last friend stage, so there is nothing left to offer, whatever the
    // number of friends.
    answer(R"({"InvitedStage": 4, "InvitedFriends": 31})");
    EXPECT_FALSE(invitation.getInvitedFriendsData()) << "every friend stage claimed";

    const auto [thresholds, awards] = invitation.getAwardCfg();
    EXPECT_EQ(thresholds, (std::vector<std::int64_t>{5, 10, 15, 20, 30, 40, 50}));
    ASSERT_EQ(awards.size(), 7u);
    for (const auto& a : awards) EXPECT_EQ(a.at(0).num, 100);

    login(R"("InvitationCode": "OST000043")");
    EXPECT_FALSE(mod<InvitationMod>().getInvitationData()) << "another account sees none of it";
}

TEST_F(FeaturesTest, TheRecallRecordTakesTheListedFieldsOfEachAnswer) {
    login();
    auto& recall = mod<RecallMod>();
    int done = 0;
    recall.action18806({[&] { ++done; }, life.owner()});
    // Fields outside the action's own list are dropped, so "Other" never reaches the record.
    answer(R"({"TaskCfg": [{"GridId": 1, "GridType": "DART"}], "Countdown": 60, "DartsNum": 2, "TaskCompleteAward": [],
               "Other": 1})");
    EXPECT_EQ(fromJson<std::int64_t>(*recall.getData("Countdown")), 60);
    EXPECT_EQ(recall.getData("Other"), nullptr);
    ASSERT_EQ(recall.taskCells().size(), 1u);
    EXPECT_EQ(recall.taskCells()[0].GridType, "DART");
    // Each action has its own list of fields. Countdown is on this action's list but missing from
    // the answer, so it is cleared; TaskCompleteAward is not on the list and keeps its earlier
    // value.
    recall.action18807(json::object{{"GridId", 1}}, {[&] { ++done; }, life.owner()});
    EXPECT_EQ(lastRequest().at("GridId"), 1);
    answer(R"({"TaskCfg": [], "DartsNum": 1})");
    EXPECT_EQ(done, 2);
    EXPECT_EQ(recall.getData("Countdown"), nullptr) << "a listed field that the answer lacks is cleared";
    EXPECT_NE(recall.getData("TaskCompleteAward"), nullptr) << "unlisted fields stay";
    // Without arguments setData() removes the record, so getData() returns null. Setting a single
    // field afterwards creates it again with just that field. A login differs from both: it leaves
    // a record that exists and is empty.
    recall.setData();
    EXPECT_EQ(recall.getData(), nullptr);
    recall.setData("DartsNum", 3);
    EXPECT_EQ(recall.getData()->size(), 1u);
    login();
    ASSERT_NE(mod<RecallMod>().getData(), nullptr);
    EXPECT_TRUE(mod<RecallMod>().getData()->empty());
}

// ---- The medal pass

constexpr const char* kSeason = R"({"Medal": %d, "Lv": 3, "Exp": 20, "StartTime": %lld,
    "EliteList": [1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
    "LegendList": [1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]})";

// The parameter types must match %d and %lld in kSeason, in that order, hence long long for the
// start. snprintf cuts off what does not fit, so a template grown past 511 characters would give
// broken JSON.
std::string season(int medal, long long start) {
    char text[512];
    std::snprintf(text, sizeof text, kSeason, medal, start);
    return text;
}

// Levels count from 1 and both ends are included: levels 3 to 5 are the elements at 2, 3 and 4.
// The range must lie within the track, as nothing here checks it.
std::vector<PassAward> levels(const std::vector<PassAward>& track, std::size_t from, std::size_t to) {
    return {track.begin() + std::ptrdiff_t(from - 1), track.begin() + std::ptrdiff_t(to)};
}

TEST_F(FeaturesTest, TheSeasonWindowStartsAtSixteenHundredUtcOfTheDayBefore) {
    // A multiple of 86400 is midnight UTC, and 28800 seconds before it is 16:00 of the previous
    // day. At 17:00 UTC the start is still that one, 61200 + 28800 = 90000 seconds or 25 hours
    // back, so passing 16:00 does not move the window on.
    const std::int64_t day = 20000 * 86400LL;
    EXPECT_EQ(MedalPassMod::seasonWindow(day + 35200).startTime, day - 28800) << "09:46:40 UTC";
    EXPECT_EQ(MedalPassMod::seasonWindow(day + 61200).startTime, day - 28800) << "17:00 UTC: 25 hours earlier";
    // The season lasts 1296000 seconds, which is 15 days, counted from the window's start and not
    // from the moment passed in.
    EXPECT_EQ(MedalPassMod::seasonWindow(day).endTime, day - 28800 + 1296000);
}

TEST_F(FeaturesTest, TheSeasonLoadsWithItsSettingsAndLocksTracksWithoutAMedal) {
    login(R"("Gold": 0)", R"(, "GrowthFund": 1, "RedPoint": {"Gro": 1})");
    auto& pass = mod<MedalPassMod>();
    EXPECT_TRUE(pass.isActivity());
    EXPECT_TRUE(pass.isRedPoint());
    EXPECT_FALSE(pass.getData());
    pass.action19301();
    // The answer says level 3 with two entries set on each track, but Medal is 0. Without a medal
    // the level is held at 1 and all 16 entries are locked, whatever the lists say.
    answer(season(0, 1700000000));
    const auto& s = *pass.getData();
    EXPECT_EQ(s.tMedal.Lv, 1);
    EXPECT_EQ(s.tMedal.EliteList, std::vector<PassAward>(16, PassAward::Locked));
    EXPECT_EQ(s.tMedal.LegendList, std::vector<PassAward>(16, PassAward::Locked));
    EXPECT_EQ(s.tCfg.at("ElitePrice"), 23456);
    // The experience list has one entry for each of the 16 levels of a track.
    EXPECT_EQ(s.tCfg.at("ExpList").as_array().size(), 16u);
    EXPECT_EQ(s.tTime.startTime, MedalPassMod::seasonWindow(1700000000).startTime);
    login();
    EXPECT_FALSE(mod<MedalPassMod>().getData()) << "emptied at every login";
}

TEST_F(FeaturesTest, AHandInOpensThePassedLevelsAndClaimsCloseThem) {
    // The same steps run for both medals. Medal 1 moves only the elite track, while medal 2 moves
    // the legend track along with it.
    for (const int medal : {1, 2}) {
        login();
        auto& pass = mod<MedalPassMod>();
        pass.action19301();
        answer(season(medal, kNow));
        pass.action19304(2, 1);
        answer(R"({"TaskMap": {"1": {"Id": 11, "isReach": true}, "2": {"Id": 12, "isReach": true},
                               "3": {"Id": 13}}, "SubmitList": [0, 1, 0, 0, 0]})");
        // This second answer names only card 3, and the cards are merged by key: 3 is replaced, 1
        // and 2 remain. Categories count from 1, so category 2 is found at [1].
        pass.action19304(2, 0);
        answer(R"({"TaskMap": {"3": {"Id": 33}}})");
        auto& cards = pass.getData()->tTask.tTaskList[1];
        ASSERT_EQ(cards.size(), 3u);
        EXPECT_EQ(cards.at(3).Id, 33) << "cards 1 and 2 stay";

        // The level goes from 3 to 5, which opens levels 3 and 4. Level 5 has been reached but not
        // passed, so it stays locked.
        pass.action19306(2, 1, 11);
        EXPECT_EQ(lastRequest().at("TaskId"), 11);
        answer(R"({"Lv": 5, "Exp": 10})");
        // This is a reference into the pass data, so the checks after the later answers read the
        // updated record through it.
        auto& medalRecord = pass.getData()->tMedal;
        EXPECT_EQ(levels(medalRecord.EliteList, 3, 5),
                  (std::vector<PassAward>{PassAward::Open, PassAward::Open, PassAward::Locked}));
        EXPECT_EQ(medalRecord.LegendList[2], medal == 2 ? PassAward::Open : PassAward::Locked) << medal;
        EXPECT_EQ(medalRecord.Lv, 5);
        EXPECT_EQ(pass.getData()->tTask.tSubmitList[1], 1) << "card 2 is reached and not handed in";
        pass.action19306(2, 2, 12);
        answer(R"({"Lv": 5, "Exp": 40})");
        // The submit mark covers the category as a whole: it stays 1 while any reached card waits,
        // and drops to 0 once card 2 is handed in too.
        EXPECT_EQ(pass.getData()->tTask.tSubmitList[1], 0);
        EXPECT_EQ(medalRecord.EliteList[4], PassAward::Locked) << "an unchanged level opens nothing";

        pass.action19303(4);
        answer("{}");
        // Claiming level 4 closes it on both tracks at once, but a legend entry that was locked
        // stays locked.
        EXPECT_EQ(medalRecord.EliteList[3], PassAward::Claimed);
        EXPECT_EQ(medalRecord.LegendList[3], medal == 2 ? PassAward::Claimed : PassAward::Locked);
    }
}

TEST_F(FeaturesTest, RaisingTheMedalAndAskingForTheLegendMedal) {
    login();
    auto& pass = mod<MedalPassMod>();
    pass.action19301();
    answer(season(1, kNow));
    int done = 0;
    pass.action19302({[&] { ++done; }, life.owner()});
    // Status 0 means the medal was not raised, so the 2 in the same answer is ignored and the
    // medal stays 1.
    answer(R"({"Status": 0, "Medal": 2})");
    EXPECT_EQ(done, 1) << "a medal not raised still calls back";
    EXPECT_EQ(pass.getData()->tMedal.Medal, 1);
    pass.action19302();
    // The lists in a successful answer replace the old ones as they come: the legend track now has
    // 3 entries instead of 16. The season times are worked out again from the new start.
    answer(R"({"Status": 1, "Medal": 2, "StartTime": 1700000000, "LegendList": [1, 1, 1]})");
    EXPECT_EQ(pass.getData()->tMedal.Medal, 2);
    EXPECT_EQ(pass.getData()->tMedal.LegendList.size(), 3u);
    EXPECT_EQ(pass.getData()->tTime.startTime, MedalPassMod::seasonWindow(1700000000).startTime);
    // An optional tells a callback that never ran from one that ran with false.
    std::optional<bool> holds;
    pass.action19307({[&](bool h) { holds = h; }, life.owner()});
    answer(R"({"HasLegendMedal": 1})");
    EXPECT_EQ(holds, true);
    pass.action19305(1, 2);
    answer(R"({"Id": 5, "Progress": 9, "IsSubmit": 1})");
    // The card takes its Id from the answer, but its progress is 0 although the answer says 9. No
    // task list was loaded in this test, so at(2) finds the card only because this answer created
    // it.
    EXPECT_EQ(pass.getData()->tTask.tTaskList[0].at(2).Progress, 0);
    EXPECT_EQ(pass.getData()->tTask.tTaskList[0].at(2).Id, 5);
}

}  // namespace
}  // namespace ost::modules::test
