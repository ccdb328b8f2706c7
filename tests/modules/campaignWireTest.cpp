// The campaign and the levies through the real wire against the stand-in: levies fall due and are collected, the
// campaign position moves through phase, section and chapter, and main tasks are completed by playing and claimed.

#include <gtest/gtest.h>

#include <iostream>

#include "campaignFixture.hpp"
#include "modules/campaign/mainTaskMod.hpp"
#include "modules/campaign/prisonMod.hpp"
#include "modules/campaign/stageMod.hpp"
#include "modules/court/manageAssetsMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/economy/dailyTaskMod.hpp"
#include "standin/store.hpp"

namespace ost::modules::test {
namespace {

// Runs the client modules against a server store in the same process: a test calls an action, lets
// settle() run, then reads the module's getters. Callbacks set local flags, so a flag left false
// means the action was refused. Situations are rigged from two sides, by editing the server's
// records through onServer and by advancing serverNow; the client's copies follow only with a
// later login, request or answer. The helpers fight and claim wrap the two most frequent round
// trips. The last test hands this fixture to Playthrough, which picks its own steps until chapter
// 4 or an hour of server time.
struct CampaignWireTest : CampaignWireFixture {
    StageMod& stageMod() { return mod<StageMod>(); }
    ManageAssetsMod& levies() { return mod<ManageAssetsMod>(); }
    MainTaskMod& tasks() { return mod<MainTaskMod>(); }
    session::RoleMod& role() { return mod<session::RoleMod>(); }

    void onServer(const std::function<void(standin::Store&, const standin::Role&)>& change) {
        server.withStore([&](standin::Store& store) {
            const auto r = store.roleOf(std::stoll(rec.me.uid), kServer);
            // The assertion returns from this lambda only: without a role the failure is recorded
            // and change is skipped, but the calling test runs on.
            ASSERT_TRUE(r);
            change(store, *r);
        });
    }
    // Sets the stock instead of adding to it, so giveSoldiers(1) leaves exactly one soldier. The
    // whole record is read, one number replaced and the record written back, which keeps the other
    // role fields. The client's copy is not touched, so callers log in again afterwards.
    void giveSoldiers(std::int64_t n) {
        onServer([n](standin::Store& store, const standin::Role& r) {
            auto record = *store.featureState(r.roleId, "role");
            record["RoleData"].as_object()["Soldier"] = n;
            store.setFeatureState(r.roleId, "role", record);
        });
    }
    /// Fights the current phase; the code of the answer, or -9 when refused.
    int fight() {
        int code = -9;
        // The code is taken from the module's stage data and not from the answer passed in, which
        // also proves that the module stores the result before it calls back. If the callback does
        // not run, the preset -9 remains.
        stageMod().action10201(
            std::nullopt, {[&](const StageAnswer&) { code = *stageMod().getStageData().BattleResult; }, life.owner()});
        settle();
        return code;
    }
    // For claims that must succeed. A refusal ends only this helper, not the test; the checks of
    // taskId that follow the calls then show that the task did not advance. To expect a refusal,
    // call action10015 directly.
    void claim() {
        bool done = false;
        tasks().action10015({[&] { done = true; }, life.owner()});
        settle();
        ASSERT_TRUE(done) << "task " << tasks().getMainTaskSeverData().taskId;
    }
};

// The stock in numbers: one of each kind at the start; silver collected, 0; after 60 s silver 1
// and food 2; food collected, 1; ten more periods fill the stock.
TEST_F(CampaignWireTest, LeviesFallDueAndAreCollected) {
    login();
    const std::int64_t d = levies().get_stage_cd();
    EXPECT_EQ(d, 60) << "a new role's intelligence";
    for (int kind = 1; kind <= 3; ++kind) EXPECT_EQ(levies().levyCount(kind), 1) << "one of each kind in stock";

    const std::int64_t silver = role().getRoleSilver();
    levies().collect(Levy::kSilver, {[](bool) {}, life.owner()});
    settle();
    EXPECT_GT(role().getRoleSilver(), silver);
    EXPECT_EQ(levies().levyCount(Levy::kSilver), 0);
    // One flag serves both refusals below, since neither callback may run. Resetting it in between
    // would hide a late answer to the first.
    bool again = false;
    levies().collect(Levy::kSilver, {[&](bool) { again = true; }, life.owner()});
    settle();
    EXPECT_FALSE(again) << "nothing is due yet";
    levies().collect(Levy::kAll, {[&](bool) { again = true; }, life.owner()});
    settle();
    EXPECT_FALSE(again) << "all three at once only from the one-key office";
    // The refused collection of all three must not take a part of them either, so the food is
    // still there.
    EXPECT_EQ(levies().levyCount(Levy::kFood), 1);

    // Moving the server's clock by one period does not by itself change the client's counts; the
    // request fetches them. Food was left alone and goes from 1 to 2, silver from 0 to 1.
    serverNow += d;
    levies().requireWarBuff({[] {}, life.owner()});
    settle();
    EXPECT_EQ(levies().levyCount(Levy::kSilver), 1) << "a minute later";
    EXPECT_EQ(levies().levyCount(Levy::kFood), 2);
    const std::int64_t food = role().getRoleFood();
    levies().collect(Levy::kFood, {[](bool) {}, life.owner()});
    settle();
    EXPECT_GT(role().getRoleFood(), food);
    EXPECT_EQ(levies().levyCount(Levy::kFood), 1);

    serverNow += 10 * d;
    // The handler works out the flag from what the client knows at that moment. That is why it
    // runs twice, before and after the request that brings the new time and counts.
    levies().loginTimeDataHandler(ManageAssetsMod::kTimerKey);
    EXPECT_EQ(levies().getManageAllCd(), false) << "the client's clock has not heard of the ten minutes yet";
    levies().requireWarBuff({[] {}, life.owner()});
    settle();
    levies().loginTimeDataHandler(ManageAssetsMod::kTimerKey);
    EXPECT_EQ(levies().getManageAllCd(), true);
    bool restored = false;
    // Soldiers have not been collected in this test, so after eleven periods their stock is the
    // one sure to be full.
    levies().recover(Levy::kSoldiers, 1, {[&] { restored = true; }, life.owner()});
    settle();
    EXPECT_FALSE(restored) << "a full stock takes no more";

    onServer([](standin::Store& store, const standin::Role& r) {
        store.setFeatureState(r.roleId, "bag", {{"508", {{"ItemId", 508}, {"Num", 2}}}});
    });
    // Recovery needs room in the stock, so one levy is taken first. The count is then compared
    // with `left`, which keeps the check independent of how large a full stock is.
    levies().collect(Levy::kSoldiers, {[](bool) {}, life.owner()});
    settle();
    const std::int64_t left = levies().levyCount(Levy::kSoldiers);
    levies().recover(Levy::kSoldiers, 1, {[&] { restored = true; }, life.owner()});
    settle();
    EXPECT_TRUE(restored);
    EXPECT_EQ(levies().levyCount(Levy::kSoldiers), left + 1) << "one count for one restoring item";
    // Two items were placed in the bag and one count restored, so exactly one item was spent.
    EXPECT_EQ(bag[508], 1);
}

// The numbers rest on eight phases a section: 1 + 6 + 1 wins finish section 1, and 31 + 1 wins
// finish sections 2 to 5, 4 x 8 = 32. Section 6 is the boss, who is struck by ministers and not
// fought with soldiers.
TEST_F(CampaignWireTest, ThePositionMovesThroughPhaseSectionAndChapter) {
    login();
    bool loaded = false;
    stageMod().requestStageData({[&] { loaded = true; }, life.owner()});
    settle();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(stageMod().getThreeId(), std::make_tuple(1, 1, 1));
    const double fullBlood = stageMod().getStageData().BossBlood;
    EXPECT_EQ(fullBlood, stageMod().getChapterData(1)->BossBlood);

    // One soldier makes the defeat certain. The login and the stage request must follow the
    // change, or the client would still work with its old soldiers. The lost phase does not move
    // the position, as the full eight wins are still needed below.
    giveSoldiers(1);
    login();
    stageMod().requestStageData({[] {}, life.owner()});
    settle();
    EXPECT_EQ(fight(), BattleResult::kLost);
    EXPECT_EQ(role().getRoleSoldier(), 0) << "a lost phase leaves exactly 0 soldiers";

    giveSoldiers(10'000'000);
    login();
    stageMod().requestStageData({[] {}, life.owner()});
    settle();
    EXPECT_EQ(fight(), BattleResult::kPhaseWon);
    EXPECT_GT(role().getRoleSoldier(), 0);
    EXPECT_GT(bag[5], 0) << "a win sends its gains: experience";
    // The assertion ends the test at the first other result, because a wrong position would make
    // the later counts meaningless.
    for (int i = 0; i < 6; ++i) ASSERT_EQ(fight(), BattleResult::kPhaseWon);
    EXPECT_EQ(fight(), BattleResult::kSectionWon);
    EXPECT_EQ(stageMod().getThreeId(), std::make_tuple(1, 2, 1));
    // These fights cross section borders, so phase and section wins are mixed and only a defeat is
    // ruled out. The next win, the 32nd since section 2 opened, must give the code for the boss
    // section.
    for (int i = 0; i < 31; ++i) ASSERT_NE(fight(), BattleResult::kLost);
    EXPECT_EQ(fight(), BattleResult::kBossSectionOpens);
    EXPECT_EQ(stageMod().getStageData().Soldiers, 0);
    EXPECT_EQ(stageMod().getStageData().BossBlood, fullBlood) << "the boss's blood stays full until section 6";

    // The boss's fall pays the chapter's prize of the stage table: no silver, 25 experience and one item 303.
    const auto held = [&](std::int64_t id) { return bag.count(id) ? bag[id] : 0; };
    // Taken after the forty wins, which have already paid experience. The differences below
    // therefore cover the blows at the boss alone.
    const std::int64_t silver = held(2), exp = held(5), chests = held(303);
    int code = BattleResult::kLost;
    for (const auto& m : stageMod().getMinisterData()) {
        const double before = stageMod().getStageData().BossBlood;
        // Read before the blow, together with the blood, so that both belong to the same moment.
        const std::int64_t power = mod<MinisterMod>().get_minister_fight(m.record.CounsellorId);
        stageMod().action10207(m.record.CounsellorId, {[&](const StageAnswer&) {}, life.owner()});
        settle();
        code = *stageMod().getStageData().BattleResult;
        // Leaves before the blood is compared: the fatal blow moves the position to chapter 2, so
        // the difference would no longer be this minister's power.
        if (code == BattleResult::kBossBeaten) break;
        EXPECT_EQ(before - stageMod().getStageData().BossBlood, double(power)) << "a blow takes the minister's power";
    }
    // The loop also ends when every minister has struck and the boss still stands; `code` then
    // holds the last blow's result and the test stops here.
    ASSERT_EQ(code, BattleResult::kBossBeaten);
    EXPECT_EQ(held(2), silver);
    EXPECT_EQ(held(5) - exp, 25);
    EXPECT_EQ(held(303) - chests, 1);
    EXPECT_EQ(stageMod().getThreeId(), std::make_tuple(2, 1, 1));
    EXPECT_TRUE(stageMod().getIsFirstTime());
    // The login table is read as well as the stage data, because both hold the chapter and must
    // move together.
    EXPECT_EQ(mod<session::DataMod>().getTbData<json::value>("RoleSection")->at("ChapterId"), 2);
}

// Walks through the first three tasks: the silver levy finishes task 1, the first victory task 2,
// and task 3 is claimed too early. No task data is requested; the progress arrives with the
// answers to the other actions.
TEST_F(CampaignWireTest, MainTasksAreCompletedByPlayingAndClaimed) {
    login();
    ASSERT_EQ(tasks().getMainTaskSeverData().taskId, 1);
    EXPECT_EQ(tasks().getTaskStatus().first, MainTaskStatus::NOT_FINISH);
    levies().collect(Levy::kSilver, {[](bool) {}, life.owner()});
    settle();
    EXPECT_EQ(tasks().getMainTaskSeverData().taskNum, 1) << "the levy's answer carries the progress";
    EXPECT_EQ(banners.size(), 1u);
    // Taken after the levy, so the increase checked below is the award's and not the levy's.
    const std::int64_t silver = role().getRoleSilver();
    claim();
    EXPECT_GT(role().getRoleSilver(), silver) << "the award";
    EXPECT_EQ(tasks().getMainTaskSeverData().taskId, 2);

    stageMod().requestStageData({[] {}, life.owner()});
    settle();
    // No soldiers are given here: a new role's own stock must be enough to win the first phase.
    ASSERT_EQ(fight(), BattleResult::kPhaseWon);
    EXPECT_EQ(tasks().getTaskStatus().first, MainTaskStatus::CLAIM) << "task 2: the first victory";
    claim();
    EXPECT_EQ(tasks().getMainTaskSeverData().taskId, 3);
    bool early = false;
    // Calls the action directly, because claim() would report the expected refusal as a failure.
    tasks().action10015({[&] { early = true; }, life.owner()});
    settle();
    EXPECT_FALSE(early) << "task 3 is not done";
}

TEST_F(CampaignWireTest, TheScrollTaskCountsBookItemsAndScrollsButNotBookExperience) {
    login();
    onServer([](standin::Store& store, const standin::Role& r) {
        // The records change on the server only and the client does not log in again. Its task id
        // is therefore compared with the value it had before, not with 29; the successful claim
        // then brings 30.
        store.setFeatureState(r.roleId, "mainTask", {{"TaskId", 29}});  // "Read Widely", one scroll used
        store.setFeatureState(r.roleId, "bag", {{"501", {{"ItemId", 501}, {"Num", 3}}}});
        auto court = *store.featureState(r.roleId, "court");
        // Enough experience for the first raise, so that it succeeds without touching the pages.
        // JSON object keys are strings, hence "1" for minister 1.
        court["Counsellors"].as_object()["1"].as_object()["AptitudeExp"] = 100000;
        store.setFeatureState(r.roleId, "court", court);
    });
    const auto* minister = mod<MinisterMod>().get_minister_info(1);
    ASSERT_TRUE(minister && !minister->Talent.empty());
    std::int64_t book = 0;
    // There is no break, so with several matching books the last one is used. A talent without a
    // row in the table is passed over.
    for (const auto& entry : minister->Talent)  // a book of force, raised with item 501
        if (const auto* row = mod<MinisterMod>().get_treasure_cfg(entry.at(0)); row && row->TalentType == 1)
            book = entry.at(0);
    ASSERT_NE(book, 0);
    const std::int64_t before = tasks().getMainTaskSeverData().taskId;
    std::int64_t level = 0;
    // The third argument picks the means: 3 pays with book experience, 1 further down with pages.
    // The two raises take the book from level 1 to 2 and then to 3, and only the second counts for
    // the task.
    mod<MinisterMod>().action10102(1, book, 3, {[&](std::int64_t lv, std::int64_t) { level = lv; }, life.owner()});
    settle();
    ASSERT_EQ(level, 2) << "raised with book experience";
    bool early = false;
    tasks().action10015({[&] { early = true; }, life.owner()});
    settle();
    EXPECT_FALSE(early) << "experience is no scroll";
    EXPECT_EQ(tasks().getMainTaskSeverData().taskId, before);
    mod<MinisterMod>().action10102(1, book, 1, {[&](std::int64_t lv, std::int64_t) { level = lv; }, life.owner()});
    settle();
    ASSERT_EQ(level, 3) << "raised with its pages";
    claim();
    EXPECT_EQ(tasks().getMainTaskSeverData().taskId, 30);
}

TEST_F(CampaignWireTest, EveryCampaignActionIsAnsweredAndApplied) {
    login();
    giveSoldiers(10'000'000);
    login();
    stageMod().requestStageData({[] {}, life.owner()});
    settle();
    bool story = false;
    stageMod().action10204({[&] { story = true; }, life.owner()});
    settle();
    EXPECT_TRUE(story);
    EXPECT_EQ(stageMod().getStageData().PlayAnimation, 1);
    // Read before the second login, so the check after the payment of 1,500,000 covers exactly one
    // level of gain.
    const std::int64_t level = stageMod().getStageData().CannonData->ArtilleryLv;
    onServer([](standin::Store& store, const standin::Role& r) {
        auto record = *store.featureState(r.roleId, "role");
        record["RoleData"].as_object()["Silver"] = 5'000'000;
        store.setFeatureState(r.roleId, "role", record);
    });
    login();
    stageMod().requestStageData({[] {}, life.owner()});
    settle();
    stageMod().action10206(1'500'000);
    settle();
    EXPECT_EQ(stageMod().getStageData().CannonData->ArtilleryLv, level + 1);
    // Stays empty if no answer comes, which tells a missing preview from one that predicts a
    // defeat.
    std::optional<OneKeyPushCfg> preview;
    stageMod().action10209({[&](const OneKeyPushCfg& c) { preview = c; }, life.owner()});
    settle();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->IsWin);
    // Eight is the whole of section 1, from its first phase, where this role still stands. The
    // preview is answered although the push itself is refused below.
    EXPECT_EQ(preview->MaxWinPhase, 8);
    bool pushed = false;
    stageMod().action10208({[&] { pushed = true; }, life.owner()});
    settle();
    EXPECT_FALSE(pushed) << "the push unlocks after chapter 2";
    stageMod().action10203(std::nullopt, {[](const StageAnswer&) {}, life.owner()});
    settle();
    bool award = false;
    stageMod().action10205(1, {[&](const CityAwardAnswer&) { award = true; }, life.owner()});
    settle();
    EXPECT_FALSE(award) << "chapter 1 is not cleared";
}

// The whole campaign won leaves the position on the last chapter with the boss's blood at 0: the world map offers that
// chapter's city award, and the server grants it once. Before the last boss falls it is refused.
TEST_F(CampaignWireTest, TheLastChaptersCityAwardIsClaimableOnceItsBossHasFallen) {
    login();
    // The number of award rows serves as the number of the last chapter. It must be above 1,
    // because the chapter before it is claimed too.
    const auto last = std::int64_t(mod<session::DataMod>().getTcData("TcCountryAwards").rows.size());
    ASSERT_GT(last, 1);
    // Hides the fixture's claim(), which asserts success; this one returns the outcome, so
    // refusals can be checked as well.
    const auto claim = [&](std::int64_t chapter) {
        bool granted = false;
        stageMod().action10205(chapter, {[&](const CityAwardAnswer&) { granted = true; }, life.owner()});
        settle();
        return granted;
    };
    // Puts the role straight into the boss section of the last chapter, with only the blood
    // differing between the two calls. The request then loads that position into the client.
    const auto stand = [&](double bossBlood) {
        onServer([&](standin::Store& store, const standin::Role& r) {
            store.setFeatureState(r.roleId, "campaign",
                                  {{"Chapter", last}, {"Section", 6}, {"Phase", 1}, {"BossBlood", bossBlood}});
        });
        stageMod().requestStageData({[] {}, life.owner()});
        settle();
    };
    stand(1000);
    EXPECT_FALSE(claim(last)) << "the last boss still stands";
    EXPECT_TRUE(claim(last - 1));
    stand(0);
    EXPECT_TRUE(claim(last));
    EXPECT_FALSE(claim(last)) << "once only";
    // Requested afresh, so the list comes from the server's answer and not from what the client
    // noted when it claimed.
    stageMod().requestStageData({[] {}, life.owner()});
    settle();
    const auto& got = stageMod().getCityAwardGetData();
    EXPECT_NE(std::find(got.begin(), got.end(), last), got.end()) << "the server keeps the claim";
}

TEST_F(CampaignWireTest, DailyTasksCountTheLeviesFightsTrainingAndBossBlowsOfTheDay) {
    login();
    giveSoldiers(10'000'000);
    login();
    auto& daily = mod<DailyTaskMod>();
    // Asks the server anew for each reading, so a count is never a leftover of the client. A task
    // missing from the table makes at() throw.
    const auto progress = [&](std::int64_t task) {
        daily.action11301();
        settle();
        return daily.getDailyTaskServerData().at(task).CurrentNum;
    };
    for (std::int64_t task : {1, 2, 3, 4, 6, 7, 8, 14, 15}) EXPECT_EQ(progress(task), 0) << "task " << task;

    // Silver and soldiers are levied and food is left out, to show that each kind counts for its
    // own task.
    levies().collect(Levy::kSilver, {[](bool) {}, life.owner()});
    levies().collect(Levy::kSoldiers, {[](bool) {}, life.owner()});
    settle();
    EXPECT_EQ(progress(2), 1) << "silver";
    EXPECT_EQ(progress(3), 0) << "food was not levied";
    EXPECT_EQ(progress(4), 1) << "soldiers";

    mod<MinisterMod>().action10101(1, false, {[](bool, std::int64_t) {}, life.owner()});
    settle();
    EXPECT_EQ(progress(1), 1) << "a level of training";

    stageMod().requestStageData({[] {}, life.owner()});
    settle();
    // Forty fights are the five sections of eight phases. They end at section 6 without a blow at
    // the boss, so task 15 must still be 0 there.
    for (int i = 0; i < 40; ++i) ASSERT_NE(fight(), -9);
    EXPECT_EQ(progress(6), 40) << "every phase fought counts";
    ASSERT_EQ(std::get<1>(stageMod().getThreeId()), 6);
    EXPECT_EQ(progress(15), 0);
    const auto id = stageMod().getMinisterData().front().record.CounsellorId;
    stageMod().action10207(id, {[](const StageAnswer&) {}, life.owner()});
    settle();
    EXPECT_EQ(progress(15), 1) << "a blow at the boss";

    daily.action11301();
    settle();
    EXPECT_EQ(daily.sortTable().front().TaskId, 6) << "a finished task sorts first";
    int claimed = 0;
    daily.action11302(15, {[&](const auto&, const auto&) { ++claimed; }, life.owner()});
    daily.action11302(6, {[&](const auto&, const auto&) { ++claimed; }, life.owner()});
    daily.action11302(3, {[&](const auto&, const auto&) { ++claimed; }, life.owner()});
    settle();
    EXPECT_EQ(claimed, 2) << "the unfinished food levy is refused";
    // The two granted claims, tasks 15 and 6, give 40 activity together; the refused one adds
    // nothing.
    EXPECT_EQ(daily.getRoleActivity(), 40);

    // A full day is added, so the next server day is reached whatever the hour of the start.
    serverNow += 86400;
    login();
    EXPECT_EQ(progress(6), 0) << "a new server day starts afresh";
    EXPECT_EQ(daily.getDailyTaskServerData().at(15).IsGetAward, 0);
}

// A new player who takes every step that is open, a few seconds a tap, and waits only when nothing is.
struct Playthrough {
    CampaignWireTest& t;
    // The struct is initialised as {fixture, start time}, so these two members must stay first and
    // in this order.
    std::int64_t start = 0;
    int waits = 0;

    std::int64_t elapsed() const { return t.serverNow - start; }
    int losses = 0;

    /// One step of the player: a tap of 4 s, or a battle of 10 s that the screen replays.
    bool tap(const std::function<void(bool&)>& act, std::int64_t seconds = 4) {
        bool done = false;
        // The action is sent first, then the clock moves, then the answer is handled. The time
        // passes even if the action is refused, so a refused step can't repeat without end.
        act(done);
        t.serverNow += seconds;
        t.settle();
        return done;
    }
    // Like the other steps, returns false without spending time when nothing is open, which lets
    // the caller try the next one.
    bool claimTask() {
        if (t.tasks().getTaskStatus().first != MainTaskStatus::CLAIM) return false;
        return tap([&](bool& d) { t.tasks().action10015({[&d] { d = true; }, t.life.owner()}); });
    }
    bool levy() {
        // One levy a call, lowest kind first: three kinds in stock cost three taps, 12 s.
        for (int kind = 1; kind <= 3; ++kind)
            if (t.levies().levyCount(kind) > 0)
                return tap([&](bool& d) { t.levies().collect(kind, {[&d](bool) { d = true; }, t.life.owner()}); });
        return false;
    }
    bool promote() {
        const auto level = t.role().number("Lv");
        const auto* next =
            t.mod<session::DataMod>().findTcRow<TcLvUpgradeCfgRow>("TcLvUpgradeCfg", {{"Level", level + 1}});
        // No row means the highest office is reached. Experience equal to the row's value is
        // enough.
        if (!next || t.role().number("Exp") < next->Exp) return false;
        const bool done = tap([&](bool& d) { t.role().upOfficeRequist({[&d] { d = true; }, t.life.owner()}); });
        if (!done) return false;
        // As the promotion popup does: the new office's levies at once, and its minister unlocked quietly.
        t.levies().update_count_upgrade();
        // A row with 0 here unlocks nobody.
        if (next->UnlockCounsellor)
            t.mod<MinisterMod>().setMinisterInfo(next->UnlockCounsellor, "IsLock", json::value(0), {}, true);
        return true;
    }
    bool train() {
        auto& ministers = t.mod<MinisterMod>();
        for (const auto& m : ministers.get_minister_UnLock(0)) {
            const auto cost = ministers.get_minister_upgrade(m.Lv);
            // At most half of the silver goes into one level: with 1001 silver a cost of 500 is
            // paid and 501 is not. A minister without a next cost is skipped.
            if (!cost || *cost > t.role().getRoleSilver() / 2) continue;
            return tap([&](bool& d) {
                ministers.action10101(m.CounsellorId, false, {[&d](bool, std::int64_t) { d = true; }, t.life.owner()});
            });
        }
        return false;
    }
    bool fight() {
        auto& stage = t.stageMod();
        if (std::get<1>(stage.getThreeId()) < 6) {
            if (t.role().getRoleSoldier() <= 0) return false;
            const bool done = tap(
                [&](bool& d) {
                    stage.action10201(std::nullopt, {[&d](const StageAnswer&) { d = true; }, t.life.owner()});
                },
                10);
            // Adds 1 for a defeat and 0 otherwise; a result that is not set compares unequal and
            // adds nothing.
            losses += stage.getStageData().BattleResult == BattleResult::kLost;
            return done;
        }
        // Ministers who can still strike come first, one blow a call. Returning at once also
        // avoids walking on through a list that the answer may have changed.
        for (const auto& m : stage.getMinisterData()) {
            if (m.BattleState != 0) continue;
            return tap([&, id = m.record.CounsellorId](bool& d) {
                stage.action10207(id, {[&d](const StageAnswer&) { d = true; }, t.life.owner()});
            });
        }
        // Reached only when no minister is left in state 0, so item 512 is not spent while a blow
        // is still free. Afterwards the restored minister strikes in a later call.
        for (const auto& m : stage.getMinisterData()) {
            if (m.BattleState != 1 || t.bag[512] <= 0) continue;
            return tap([&, id = m.record.CounsellorId](bool& d) {
                stage.action10203(id, {[&d](const StageAnswer&) { d = true; }, t.life.owner()});
            });
        }
        return false;
    }
};

TEST_F(CampaignWireTest, ANewPlayerGetsThroughThreeChaptersAndToRankFourInAboutHalfAnHour) {
    login();
    Playthrough play{*this, serverNow};
    stageMod().requestStageData({[] {}, life.owner()});
    settle();
    // The time limit guarantees an end: a pass costs at least 4 s for a tap or 10 s for a wait, so
    // 3600 s allow at most 900 passes.
    while (std::get<0>(stageMod().getThreeId()) < 4 && play.elapsed() < 3600) {
        // The first step that succeeds ends the pass. Income and promotion come before training
        // and fighting, so a battle is tried only when nothing else is open.
        if (play.claimTask() || play.promote() || play.levy() || play.train() || play.fight()) continue;
        serverNow += 10;
        ++play.waits;
        // The client learns what the waiting brought only from an answer, so the position is
        // requested again before the next pass.
        stageMod().requestStageData({[] {}, life.owner()});
        settle();
    }
    EXPECT_GE(std::get<0>(stageMod().getThreeId()), 4) << "after " << play.elapsed() << " s";
    EXPECT_GE(role().number("Lv"), 4);
    EXPECT_EQ(mod<MinisterMod>().get_minister_UnLock().size(), 5u + 3) << "ministers 6 to 8 joined with the offices";
    // The accepted range is 15 to 40 minutes of server time; changes to prices, soldiers or awards
    // in the tables can move the result out of it.
    EXPECT_GE(play.elapsed(), 900) << "not a walk-over";
    EXPECT_LE(play.elapsed(), 2400) << play.waits << " waits";
    std::cout << "three chapters in " << play.elapsed() << " s, " << play.waits << " waits, " << play.losses
              << " battles lost, rank " << role().number("Lv") << ", task " << tasks().getMainTaskSeverData().taskId
              << "\n";
}

}  // namespace
}  // namespace ost::modules::test
