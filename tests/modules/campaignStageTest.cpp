// The campaign position from given answers: the result codes of fights, step numbers, castles and their points,
// the boss-duel minister list, the tutorial's scripted battle, the one-key push flags, city awards and the artillery.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "campaignFixture.hpp"
#include "frame/globalGroup.hpp"
#include "frame/tools/number.hpp"
#include "modules/campaign/stageMod.hpp"
#include "modules/campaign/tributeMod.hpp"

namespace ost::modules::test {
namespace {

// These tests drive the campaign position entirely from hand-written answers. Each one logs in
// with `start`, brings the position to a known point with `load`, sends an action and at once
// answers it, then reads the state that `StageMod` keeps. `answer` and `refuse` go to the last
// request sent, so nothing else may be sent between an action and its answer. The design tables
// are the shipped ones, so expected chapter counts, city ranges and silver costs depend on that
// data.
struct StageTest : CampaignRecordFixture {
    StageMod& stageMod() { return mod<StageMod>(); }

    // `extra` is pasted directly behind the 10 of `ArtilleryNowSilver`, still inside
    // `SectionRecord`, so it must start with a comma and add whole members. The `PhaseCfg` values
    // are fixed, and the tests of the one-key push compare against 120 and "MIDDLE".
    static std::string record(std::int64_t c, std::int64_t s, std::int64_t p, double blood, double soldiers,
                              const std::string& extra = "") {
        return fmt::format(R"({{"SectionRecord": {{"ChapterId": {}, "SectionId": {}, "PhaseId": {}, "BossBlood": {},
            "Soldiers": {}, "ArtilleryLv": 3, "ArtilleryNowSilver": 10{}}},
            "PhaseCfg": {{"Force": 120, "Soldiers": 900, "SoldierDead": "MIDDLE"}}}})",
                           c, s, p, blood, soldiers, extra);
    }
    // Sends the position request and answers it in the same call, so a test can jump to any
    // position, backwards too. The return type must stay void, because `ASSERT_TRUE` returns from
    // the function that contains it.
    void load(std::int64_t c, std::int64_t s, std::int64_t p, double blood = 1000, double soldiers = 50,
              const std::string& extra = "") {
        bool loaded = false;
        stageMod().requestStageData({[&] { loaded = true; }, life.owner()});
        answer(record(c, s, p, blood, soldiers, extra));
        ASSERT_TRUE(loaded);
    }
};

// The levels 30, 1 and 10 rank the ministers 1, 3, 2 from strong to weak, which the sorting test
// relies on. `LastStatus` is past the "stage" values with which the scripted battle tests log in.
constexpr const char* kCampaignStageRole =
    R"({"RoleData": {"power": 0, "Silver": 5000, "Lv": 1, "LastStatus": "over-1"},
    "RoleSection": {"ChapterId": 1, "SectionId": 1},
    "RoleCounsellor": [{"CounsellorId": 1, "IsLock": 0, "Lv": 30}, {"CounsellorId": 2, "IsLock": 0, "Lv": 1},
    {"CounsellorId": 3, "IsLock": 0, "Lv": 10}]})";

TEST_F(StageTest, AFightIsCodedFromThePositionBeforeAndTheAnswer) {
    // `before` is loaded first and `after` comes with the fight's answer; the code follows from
    // comparing the two. From 1-5-8 to 1-6-1, for example, the answer's soldiers decide: 0 gives
    // code 3, 40 gives code 1. `boss` selects which of the two fight actions is sent.
    struct Case {
        std::int64_t before[3];
        std::int64_t after[3];
        double blood, soldiers;
        bool boss;
        int code;
        const char* why;
    };
    // Must equal the number of chapters in the shipped tables, since the last two cases depend on
    // it; the assertion below checks this before any case runs.
    const std::int64_t last = 30;
    const Case cases[] = {
        {{1, 5, 8}, {1, 6, 1}, 11700, 0, false, 3, "the boss section opens"},
        {{1, 5, 8}, {1, 6, 1}, 11700, 40, false, 1, "soldiers in section 6: only a castle"},
        {{1, 2, 8}, {1, 3, 1}, 11700, 40, false, 1, "the next castle"},
        {{1, 2, 3}, {1, 2, 4}, 11700, 40, false, 2, "the next phase"},
        {{1, 2, 3}, {1, 2, 3}, 11700, 40, false, 4, "nothing moved"},
        {{1, 6, 1}, {2, 1, 1}, 30700, 40, true, 0, "the boss beaten"},
        {{29, 6, 1}, {29, 6, 1}, 500, 0, true, 4, "a boss with blood left"},
        {{last, 6, 1}, {last, 6, 1}, 0, 0, true, 5, "the last boss beaten"},
        {{last, 6, 1}, {last + 1, 1, 1}, 0, 0, true, 5, "beyond the last chapter ends the campaign"},
    };
    start(kCampaignStageRole);
    ASSERT_EQ(stageMod().getChapterNum(), last);
    for (const auto& c : cases) {
        load(c.before[0], c.before[1], c.before[2]);
        // Only code 0 raises this flag, so it is lowered before each fight. Otherwise a case could
        // read the value that an earlier one left behind.
        stageMod().setIsFirstTime(false);
        bool called = false;
        const auto done = Callback<const StageAnswer&>([&](const StageAnswer&) { called = true; }, Owner::forever());
        if (c.boss)
            stageMod().action10207(2, done);
        else
            stageMod().action10201(std::nullopt, done);
        answer(record(c.after[0], c.after[1], c.after[2], c.blood, c.soldiers));
        ASSERT_TRUE(called) << c.why;
        EXPECT_EQ(stageMod().getStageData().BattleResult, c.code) << c.why;
        EXPECT_EQ(stageMod().getIsFirstTime(), c.code == 0) << c.why;
        EXPECT_EQ(stageMod().getThreeId(), std::make_tuple(c.after[0], c.after[1], c.after[2])) << c.why;
        EXPECT_EQ(stageMod().getSectionRecord(), std::make_pair(c.after[0], c.after[1])) << "the login record follows";
    }
}

// A fight from 1-2-3 to 1-2-4 leaves the code `kPhaseWon`. The push then moves on to 1-3-1, a step
// that would be coded as a castle after a fight, yet the old code stays.
TEST_F(StageTest, APushMovesThePositionButKeepsTheCodeAndARefusalChangesNothing) {
    start(kCampaignStageRole);
    load(1, 2, 3);
    stageMod().action10201(4, {[](const StageAnswer&) {}, life.owner()});
    EXPECT_EQ(lastRequest().at("UseArtillery"), 4);
    answer(record(1, 2, 4, 11700, 40));
    stageMod().action10208({[] {}, life.owner()});
    answer(record(1, 3, 1, 11700, 40));
    EXPECT_EQ(stageMod().getStageData().BattleResult, BattleResult::kPhaseWon);
    EXPECT_EQ(std::get<1>(stageMod().getThreeId()), 3);

    bool called = false;
    stageMod().action10201(std::nullopt, {[&](const StageAnswer&) { called = true; }, life.owner()});
    EXPECT_FALSE(lastRequest().contains("UseArtillery")) << "absent when no shot was fired";
    // The refusal carries a nonzero Code, so the callback doesn't run and the position remains the
    // one that the push set.
    refuse();
    EXPECT_FALSE(called);
    EXPECT_EQ(stageMod().getThreeId(), std::make_tuple(1, 3, 1));
}

// A chapter takes 41 steps: five sections of eight phases, then the boss, which is given as
// section 0. So 9 is the first step of section 2, 41 is the boss of chapter 1, and 42 = 41 + 1
// opens chapter 2. Step 0 gives chapter 1 with section 0.
TEST_F(StageTest, StepNumbersNameChapterAndSection) {
    const std::pair<std::int64_t, std::pair<std::int64_t, std::int64_t>> cases[] = {
        {0, {1, 0}}, {1, {1, 1}}, {8, {1, 1}}, {9, {1, 2}}, {40, {1, 5}}, {41, {1, 0}}, {42, {2, 1}}, {82, {2, 0}}};
    for (const auto& [n, want] : cases) EXPECT_EQ(StageMod::getChapterFestival(n), want) << n;
}

TEST_F(StageTest, CastlesFollowTheSectionAndTheStoryNumberTheChapter) {
    start(kCampaignStageRole);
    load(2, 3, 5, 30700, 40);
    std::vector<int> states;
    for (const auto& c : stageMod().getCastleImgCfg(2)) states.push_back(c.status);
    // Status 1 is a castle already taken, 2 the one being fought for and 0 one still ahead; at
    // section 3 the first two are therefore taken.
    EXPECT_EQ(states, (std::vector<int>{1, 1, 2, 0, 0, 0}));
    // Both expected numbers fit six per chapter: (2 - 1) * 6 + 3 = 9 here, and 6 + 6 = 12 at the
    // boss section.
    EXPECT_EQ(stageMod().getConfigNum(), 9);
    load(2, 6, 1, 30700, 0);
    EXPECT_EQ(stageMod().getConfigNum(), 12);
    EXPECT_EQ(stageMod().getCastleImgCfg(2).back().status, 2) << "the boss castle, its boss alive";
    // In section 6 the position alone can't tell whether the boss is beaten. With the same three
    // ids, blood 0 turns the last castle from 2 to 1.
    load(2, 6, 1, 0, 0);
    EXPECT_EQ(stageMod().getCastleImgCfg(2).back().status, 1);

    const auto points = stageMod().getAllSectionPosition(2);
    ASSERT_EQ(points.size(), 6u);
    // Table coordinates are for a screen 1334 high; on another height each point moves by the
    // difference.
    const double lift = client->layout().SCREEN_H - 1334;
    const auto* first = stageMod().getScetionData(2, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(points[0].y, first->SectionCoordinate[1] + lift);
    EXPECT_EQ(stageMod().getScetionData(2, 7), nullptr);
    EXPECT_EQ(stageMod().getChapterData(31), nullptr);
}

TEST_F(StageTest, MinistersThatHaveFoughtComeLastAndARestoredOneMayFightAgain) {
    start(kCampaignStageRole);
    // `Counsellors` lists who has fought, `HasUsedOrder` who has been restored. Minister 3 has
    // only fought (state 1), 1 has fought and used up the restoring (state 2), and 2 stands only
    // in the second list, which leaves state 0. State sorts before strength, so the strongest
    // minister comes last.
    load(1, 6, 1, 11700, 0, R"(, "Counsellors": [1, 3], "HasUsedOrder": [1, 2])");
    const auto order = [&] {
        std::vector<std::pair<std::int64_t, int>> out;
        for (const auto& m : stageMod().getMinisterData()) out.push_back({m.record.CounsellorId, m.BattleState});
        return out;
    };
    // Minister 1 is the strongest, 3 the next; 2 is only restored and counts as one that may fight.
    EXPECT_EQ(order(), (std::vector<std::pair<std::int64_t, int>>{{2, 0}, {3, 1}, {1, 2}}));
    // Reverses the order by strength within a state. It shows only later, when 2 and 3 share state
    // 0 and the weaker 2 comes first.
    stageMod().setSortFlag(false);
    EXPECT_EQ(order().front().first, 2);
    EXPECT_EQ(stageMod().getUnlockMinister(), nullptr) << "2 has been restored, the others have fought";

    // Restoring takes minister 3 out of `Counsellors` and adds it to `HasUsedOrder`, so its state
    // falls from 1 to 0.
    stageMod().action10203(3, {[](const StageAnswer&) {}, life.owner()});
    answer(record(1, 6, 1, 11700, 0, R"(, "Counsellors": [1], "HasUsedOrder": [1, 2, 3])"));
    EXPECT_EQ(order(), (std::vector<std::pair<std::int64_t, int>>{{2, 0}, {3, 0}, {1, 2}})) << "ascending now";
    EXPECT_GT(stageMod().getMinisterData()[1].battleNum, stageMod().getMinisterData()[0].battleNum);
}

TEST_F(StageTest, TheScriptedBattleFollowsTheGuideLayer) {
    start(R"({"RoleData": {"power": 0, "LastStatus": "stage-1"}, "RoleSection": {"ChapterId": 1, "SectionId": 1}})");
    load(1, 1, 1);
    EXPECT_FALSE(stageMod().getIsGuide()) << "no guide layer shows";

    // The login status is unchanged; the guide layer is what differs from the first load. The
    // position is loaded again so that the scripted battle is set up with the layer present.
    auto& root = client->globalGroup();
    root.guideGroup = platform::create<platform::Group>(stage);
    root.isGuiding = true;
    load(1, 1, 1);
    ASSERT_TRUE(stageMod().getIsGuide());
    EXPECT_EQ(stageMod().getPhaseData()->Soldiers, 3824277) << "the scripted enemy";
    // The points are read twice because the shift for the screen height must not add up from one
    // call to the next.
    const auto points = stageMod().getAllSectionPosition(1);
    EXPECT_EQ(stageMod().getAllSectionPosition(1).front().y, points.front().y) << "the scripted points stay put";
    stageMod().updateGuide(1);
    EXPECT_EQ(stageMod().getCastleImgCfg(1)[1].status, 2);

    // Handling this answer sends a further request, so `lastAction` sees 10018 and no longer the
    // position request.
    load(1, 1, 2);
    EXPECT_EQ(lastAction(), 10018) << "the scripted battle is over once the campaign has moved";
    EXPECT_FALSE(stageMod().getIsGuide());
    EXPECT_FALSE(root.guideGroup);
    EXPECT_FALSE(root.isGuiding);
}

TEST_F(StageTest, LaterTutorialStepsOpenTheScriptedBoss) {
    struct Case {
        const char* status;
        int result;
        double blood;
    };
    // Both statuses leave castle 1 taken and the boss open, and differ in the boss's record:
    // "stage-7" has 40000 blood and no fight yet, "stage2-1" has 29980 and result 5. Each pass
    // logs in anew and puts up its own guide layer before loading.
    for (const Case& c : {Case{"stage-7", BattleResult::kNotFought, 40000}, Case{"stage2-1", 5, 29980}}) {
        start(fmt::format(R"({{"RoleData": {{"power": 0, "LastStatus": "{}"}}, "RoleSection": {{"ChapterId": 1}}}})",
                          c.status));
        client->globalGroup().guideGroup = platform::create<platform::Group>(stage);
        load(1, 1, 1);
        const Castle* boss = stageMod().getGuideData(2);
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(stageMod().getGuideData(1)->status, 1) << c.status;
        EXPECT_EQ(boss->status, 2) << c.status;
        EXPECT_EQ(boss->BattleResult, c.result) << c.status;
        EXPECT_EQ(boss->CurBlood, c.blood) << c.status;
    }
}

TEST_F(StageTest, TheOneKeyPushUnlocksAfterItsChapterAndShowsThePreview) {
    start(kCampaignStageRole);
    // The flag alone isn't enough: `getIsCheckClick` also needs the push unlocked, which takes a
    // chapter above 2.
    stageMod().setIsOneKeyPush(1);
    load(2, 1, 1);
    EXPECT_FALSE(stageMod().getIsUnlockOnePush()) << "chapter 2 is the unlock chapter itself";
    EXPECT_FALSE(stageMod().getIsCheckClick()) << "locked, whatever the check flag says";
    load(3, 1, 1);
    EXPECT_TRUE(stageMod().getIsCheckClick());

    OneKeyPushCfg got;
    stageMod().action10209({[&](const OneKeyPushCfg& c) { got = c; }, life.owner()});
    EXPECT_EQ(lastRequest().at("ChapterId"), 3);
    answer(
        R"({"OneKeyPushCfg": {"Force": 5000, "Soldiers": 2500, "SoldierDead": "HEAVY", "IsWin": true, "MaxWinPhase": 6}})");
    EXPECT_EQ(got.MaxWinPhase, 6);
    EXPECT_TRUE(stageMod().getCanPushSuccessfully());
    // This phase holds 120, 900 and "MIDDLE". While the push is checked, the getters return the
    // preview's figures instead of those of the phase passed in.
    const PhaseCfg phase = *stageMod().getPhaseData();
    EXPECT_EQ(stageMod().getDamage(phase), "HEAVY");
    const auto& texts = client->dictionaries();
    EXPECT_EQ(stageMod().getSoldier(phase), frame::number::dealNumber(texts, 2500)) << "the preview's soldiers";
    // Searched for rather than compared, as the preview's power text may hold more than the
    // number. With the flag off, the text is exactly the number.
    EXPECT_NE(stageMod().getPower(phase).find(frame::number::dealNumber(texts, 5000)), std::string::npos);
    stageMod().setIsOneKeyPush(0);
    EXPECT_EQ(stageMod().getDamage(phase), "MIDDLE");
    EXPECT_EQ(stageMod().getPower(phase), frame::number::dealNumber(texts, 120));
    EXPECT_EQ(StageMod::getDamageColor("SERIOUS"), 1015);
    EXPECT_EQ(StageMod::getDamageColor("NONE"), std::nullopt);
}

TEST_F(StageTest, CitiesAreSortedAndTheirAwardsCoverTheirChapters) {
    start(kCampaignStageRole);
    const auto cities = stageMod().getCityCfg();
    ASSERT_EQ(cities.size(), 14u);
    for (std::size_t i = 0; i < cities.size(); ++i) EXPECT_EQ(cities[i].CityId, std::int64_t(i) + 1);
    EXPECT_TRUE(stageMod().getCityAwardData(1).empty()) << "the capital has no chapters";
    const auto second = stageMod().getCityAwardData(2);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.front().Chapter, 1);
    EXPECT_EQ(second.back().Chapter, 20) << "both ends included";
    EXPECT_EQ(stageMod().getCityAwardData(3).front().Chapter, 21);

    // Being in chapter 4 means that chapters 1 to 3 are cleared, which puts them within city 2's
    // range of 1 to 20.
    load(4, 1, 1, 1000, 50, "");
    EXPECT_EQ(stageMod().isMapCityRed().at(2), 1) << "chapters 1 to 3 are cleared and unclaimed";
    bool claimed = false;
    stageMod().action10205(3, {[&](const CityAwardAnswer&) { claimed = true; }, life.owner()});
    answer(R"({"UnlockCountry": [1], "RemainList": [{"ItemId": 508, "Num": 2}]})");
    ASSERT_TRUE(claimed);
    EXPECT_EQ(mod<TributeMod>().getUnlockCountryNum(), 1);
    // Marks chapter 3 as well, so the check holds whether or not the claim above has already
    // marked it.
    for (std::int64_t c : {1, 2, 3}) stageMod().setCityAwardGetData(c);
    EXPECT_EQ(stageMod().isMapCityRed().at(2), 0);
    auto awards = stageMod().getCityAwardData(2);
    StageMod::sortCityAwardsData(awards);
    EXPECT_EQ(awards.front().Chapter, 4) << "unclaimed first";
    EXPECT_EQ(awards.back().isGet, 1);
}

TEST_F(StageTest, TheArtilleryCapIsTheSilverStillNeededWhenLessThanHeld) {
    start(kCampaignStageRole);
    load(1, 1, 1);
    // Starts at minus 10 because the record's `ArtilleryNowSilver` is 10 and its `ArtilleryLv` is
    // 3. The sum includes the cost of level 23.
    std::int64_t needed = -10;  // levels 3 to 23, less the 10 already invested
    for (std::int64_t lv = 3; lv <= 23; ++lv)
        needed += mod<session::DataMod>().findTcRow<TcArtilleryCfgRow>("TcArtilleryCfg", {{"Lv", lv}})->ConsumeSilver;
    mod<session::RoleMod>().setRoleSilver(needed);
    EXPECT_EQ(stageMod().isExceedLimit(), std::nullopt) << "exactly what is held: no cap";
    // One silver more than needed makes the cap appear, and it equals the need, not the silver
    // held.
    mod<session::RoleMod>().setRoleSilver(needed + 1);
    EXPECT_EQ(stageMod().isExceedLimit(), needed);

    ArtilleryAnswer got;
    stageMod().action10206(500, {[&](const ArtilleryAnswer& a) { got = a; }, life.owner()});
    answer(R"({"ArtilleryLv": 4, "ArtilleryNowSilver": 20, "ArtilleryAddPr": 70, "UpRecord": [[1, 3, 4]]})");
    EXPECT_EQ(stageMod().getStageData().CannonData->ArtilleryLv, 4);
    EXPECT_EQ(got.UpRecord.size(), 1u);
}

}  // namespace
}  // namespace ost::modules::test
