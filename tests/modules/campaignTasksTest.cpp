// The main task chain from given answers: claim state, the end of the chain, the role-level correction, the guide
// hints, the progress that rides on answers with its banner, and the first task's beauty guide.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "campaignFixture.hpp"
#include "frame/globalGroup.hpp"
#include "modules/campaign/campaignTables.hpp"
#include "modules/campaign/mainTaskMod.hpp"
#include "session/archive/archiveMod.hpp"

namespace ost::modules::test {
namespace {

// A chain of one task of each kind that a rule names.
constexpr const char* kTasks = R"([
{"MainTaskId": 1, "MainTaskType": 1, "RequireNum": 3, "SpecNum": 0, "Name": "MainTask_001_Name", "AwardItem": [[2, 100]], "Redirect": 18},
{"MainTaskId": 2, "MainTaskType": 34, "RequireNum": 1, "SpecNum": 0, "Name": "MainTask_002_Name", "AwardItem": [], "Redirect": 13},
{"MainTaskId": 3, "MainTaskType": 34, "RequireNum": 2, "SpecNum": 0, "Name": "MainTask_003_Name", "AwardItem": [], "Redirect": 13},
{"MainTaskId": 4, "MainTaskType": 5, "RequireNum": 1, "SpecNum": 512, "Name": "MainTask_004_Name", "AwardItem": [], "Redirect": 3},
{"MainTaskId": 5, "MainTaskType": 5, "RequireNum": 1, "SpecNum": 508, "Name": "MainTask_005_Name", "AwardItem": [], "Redirect": 9},
{"MainTaskId": 40, "MainTaskType": 25, "RequireNum": 1000, "SpecNum": 0, "Name": "MainTask_006_Name", "AwardItem": [], "Redirect": 13},
{"MainTaskId": 63, "MainTaskType": 25, "RequireNum": 1000, "SpecNum": 0, "Name": "MainTask_007_Name", "AwardItem": [], "Redirect": 13}
])";

// These tests follow the main task chain over a small table of their own, in which ids 6 to 39
// have no row, so the end of the chain can be reached at once. `startAt` logs in at a given task
// and count, and may be called again within a test to move elsewhere. The tests then read the
// state that `MainTaskMod` derives from the row and the count, or send a request and answer it.
// The last test uses the shipped tables instead.
struct MainTaskTest : CampaignRecordFixture {
    MainTaskTest() : CampaignRecordFixture({{"TcMainTask", kTasks}}) {}
    MainTaskMod& tasks() { return mod<MainTaskMod>(); }
    void startAt(std::int64_t task, std::int64_t num) {
        start(fmt::format(
            R"({{"RoleData": {{"power": 0, "SysGuid": 0, "Lv": 1}}, "MainTask": {{"TaskId": {}, "TaskNum": {}}}}})",
            task, num));
    }
    // Logs in afresh at the task with a count of 0, so one hint can't influence the next.
    std::optional<std::string> hintAt(std::int64_t task) {
        startAt(task, 0);
        return tasks().getGuideStatus();
    }
};

TEST_F(MainTaskTest, ATaskIsClaimableAtItsTargetAndTheChainEndsWithoutARow) {
    startAt(2, 1);
    // The second member tells whether the chain has ended. Task 2 needs 1 and has 1, so it can be
    // claimed; task 3 needs 2 and has 1, so it can't.
    EXPECT_EQ(tasks().getTaskStatus(), std::make_pair(MainTaskStatus::CLAIM, false));
    startAt(3, 1);
    EXPECT_EQ(tasks().getTaskStatus(), std::make_pair(MainTaskStatus::NOT_FINISH, false));

    int updates = 0;
    client->events().addEventListener(
        "updateMainTask", [&] { ++updates; }, Owner::forever());
    bool claimed = false;
    tasks().action10015({[&] { claimed = true; }, life.owner()});
    // Id 6 has no row in the table, and that is what ends the chain: the status becomes `FINISH`
    // and there is no hint.
    answer(R"({"NextTaskId": 6, "NextNum": 0})");
    ASSERT_TRUE(claimed);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(tasks().getTaskStatus(), std::make_pair(MainTaskStatus::FINISH, true));
    EXPECT_EQ(tasks().getGuideStatus(), std::nullopt);

    claimed = false;
    tasks().action10015({[&] { claimed = true; }, life.owner()});
    refuse();
    EXPECT_FALSE(claimed);
    EXPECT_EQ(tasks().getMainTaskSeverData().taskId, 6) << "a refusal changes nothing";
}

TEST_F(MainTaskTest, ARoleLevelTaskCountsAtLeastOneExceptWhenAnAnswerSaysNought) {
    startAt(1, 0);
    // Task 1 is of type 1, and the login's count of 0 is raised to 1. The correction belongs to
    // the login: a 0 that arrives later in an Extra is stored as it is.
    EXPECT_EQ(tasks().getMainTaskSeverData().taskNum, 1);
    tasks().setMainTaskServerData(session::AnswerExtra{.mainTask = 0});
    EXPECT_EQ(tasks().getMainTaskSeverData().taskNum, 0);
    tasks().setMainTaskServerData(session::AnswerExtra{});
    EXPECT_EQ(tasks().getMainTaskSeverData().taskNum, 0) << "an Extra without mainTask changes nothing";
}

TEST_F(MainTaskTest, GuideHintsFollowTheTaskKind) {
    // Tasks 2 and 3 share type 34, so the hint depends on the task id as well as the type. For
    // type 5 the item in `SpecNum` decides: 512 has a hint, 508 has none.
    EXPECT_EQ(hintAt(2), "COUNSELLOR_BOOK") << "the first task of scrolls";
    EXPECT_EQ(hintAt(3), std::nullopt) << "a later one";
    EXPECT_EQ(hintAt(4), "ZHENG_ZHAN_LING");
    EXPECT_EQ(hintAt(5), std::nullopt) << "another item";
    EXPECT_EQ(hintAt(40), "POWER_UP");
    // The row has the same type and target as task 40, so only the id makes the difference.
    EXPECT_EQ(hintAt(63), std::nullopt) << "beyond task 62";
    // The last `hintAt` left the login at task 63. Back at task 40 the hint would be "POWER_UP"
    // again, and the archived flag is what suppresses it.
    startAt(40, 0);
    mod<session::ArchiveMod>().set("isPowerUpGuideComplete", true);
    EXPECT_EQ(tasks().getGuideStatus(), std::nullopt);
}

TEST_F(MainTaskTest, ProgressRidesOnAnyAnswerAndItsFirstCompletionShowsTheBanner) {
    startAt(2, 0);
    int updates = 0;
    client->events().addEventListener(
        "updateMainTask", [&] { ++updates; }, Owner::forever());
    // This request has nothing to do with tasks; the count comes in through the `Extra` of its
    // answer.
    mod<session::RoleMod>().action16001({[] {}, life.owner()});
    answer(R"({"Extra": {"mainTask": 1}})");
    EXPECT_EQ(tasks().getMainTaskSeverData().taskNum, 1);
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0], "Main Task Complete|2." + tasks().currentTask()->Name);
    mod<session::RoleMod>().action16001({[] {}, life.owner()});
    // The count goes from 1 to 2 with a target of 1, so the target was already met and no second
    // banner appears.
    answer(R"({"Extra": {"mainTask": 2}})");
    EXPECT_EQ(banners.size(), 1u) << "only the first time the target is reached";
}

TEST_F(MainTaskTest, TheFirstTaskEndsTheGuideLayerAndReportsTheBeautyGuide) {
    startAt(1, 0);
    // The guide layer is put up after the login, so `handleWifeGuide` itself has to take it down.
    client->globalGroup().guideGroup = platform::create<platform::Group>(stage);
    client->globalGroup().isGuiding = true;
    tasks().handleWifeGuide();
    EXPECT_FALSE(client->globalGroup().guideGroup);
    EXPECT_FALSE(client->globalGroup().isGuiding);
    ASSERT_GE(http.sent.size(), 2u);
    EXPECT_EQ(lastRequest().at("SysId"), 8);
    // `SysGuid` is taken from the answer into the role data, and the young player's info is shown
    // once.
    answer(R"({"SysGuid": 144})");
    EXPECT_EQ(mod<session::RoleMod>().number("SysGuid"), 144);
    EXPECT_EQ(youngInfoShown, 1);
    // Counted before the new login, so the comparison below also requires that the login sends
    // nothing.
    const auto sent = http.sent.size();
    startAt(2, 0);
    tasks().handleWifeGuide();
    EXPECT_EQ(http.sent.size(), sent) << "only the first task";
}

using ShippedTables = CampaignRecordFixture;

TEST_F(ShippedTables, TheChainRunsThroughTheTasksThatRulesNameAndOpensOnlyBuiltScreens) {
    start(R"({"RoleData": {"power": 0}, "MainTask": {"TaskId": 1, "TaskNum": 0}})");
    const auto& chain = mod<MainTaskMod>().getMainTaskData();
    ASSERT_GE(chain.size(), 55u);
    std::int64_t lastStep = 0;
    // The map also holds an entry 0, so its size is one more than the highest id and this loop
    // covers ids 1 to size - 1. One missing id fails the assertion.
    for (std::int64_t id = 1; id < std::int64_t(chain.size()); ++id) {
        ASSERT_TRUE(chain.count(id)) << "the chain has no gap at " << id;
        const auto& task = chain.at(id);
        // The screens that a task may open. A table row with another `Redirect` fails here until
        // the new value is added to the set.
        EXPECT_TRUE((std::set<std::int64_t>{3, 4, 9, 10, 12, 13, 18}.count(task.Redirect))) << id;
        EXPECT_FALSE(task.AwardItem.empty()) << id;
        if (task.MainTaskType == 9) {
            // Strictly greater: two tasks of type 9 with the same target would fail too.
            EXPECT_GT(task.RequireNum, lastStep) << "stage tasks move forward: " << id;
            lastStep = task.RequireNum;
        }
    }
    EXPECT_EQ(chain.at(16).MainTaskType, 8) << "the government guide's task";
    EXPECT_EQ(chain.at(16).Redirect, 10);
    for (std::int64_t wives : {22, 58})
        EXPECT_EQ(chain.at(wives).Redirect, 12) << "intimacy and charm are won on the beauties' screen";
    EXPECT_EQ(chain.at(0).MainTaskType, 35);
    const auto types = mod<MainTaskMod>().getMainTaskTypeData();
    EXPECT_EQ(types.size(), 59u);

    const auto& ranks = mod<session::DataMod>().getTcData<TcLvUpgradeCfgRow>("TcLvUpgradeCfg");
    ASSERT_EQ(ranks.size(), 18u);
    // The ranks are read by position from 0, so 17 is the last of the 18.
    EXPECT_EQ(ranks[4].Exp, 1000);
    EXPECT_EQ(ranks[17].Exp, 355000);
    EXPECT_GE(mod<session::DataMod>().getTcData<TcChapterCfgRow>("TcChapterCfg").size(), 30u);
}

}  // namespace
}  // namespace ost::modules::test
