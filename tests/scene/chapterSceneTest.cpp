// The chapter map's rules and views: the duel's formation and the scripted boss's results, the world map's flags and
// award rows, the castle markers' states, the phase track and the result boxes.

#include <gtest/gtest.h>

#include "frame/client.hpp"
#include "gameUI/gameUiFixture.hpp"
#include "modules/economy/itemMod.hpp"
#include "platform/display/sprite.hpp"
#include "scene/chapterScene/attackDialog.hpp"
#include "scene/chapterScene/battleEnd.hpp"
#include "scene/chapterScene/bossDuel.hpp"
#include "scene/chapterScene/castle.hpp"
#include "scene/chapterScene/worldMap.hpp"
#include "support/keep_gl_loaded.hpp"

namespace ost::scene::chapterScene::test {
namespace {

TEST(DuelFormation, RanksStackAwayFromTheMiddle) {
    struct Case {
        // Counts from 1; the rows below go up to 64, the last place of the second block.
        int i;
        bool enemy;
        Vec2 at;
    };
    // A block holds 32 soldiers in 8 ranks of 4 files. Three files add (96, 48), and a rank adds
    // (-36, 22) for the own side or (36, -22) for the enemy. Soldier 32 is file 4 of rank 8, so
    // seven rank steps give 91 + 96 - 252 = -65 and 606 + 48 + 154 = 808. Soldier 33 opens block 2
    // at that block's own corner.
    const Case cases[] = {
        {1, false, {91, 606}},            // block 1, rank 1, file 1
        {4, false, {91 + 96, 606 + 48}},  // file 4
        {5, false, {91 - 36, 606 + 22}},  // rank 2
        {32, false, {91 + 96 - 252, 606 + 48 + 154}},
        {33, false, {345, 780}},  // block 2 starts again at file 1
        {1, true, {397, 377}},
        {5, true, {397 + 36, 377 - 22}},
        {64, true, {625 + 96 + 252, 519 + 48 - 154}},
    };
    for (const auto& c : cases) {
        const Vec2 p = duelSoldierPlace(c.i, c.enemy);
        EXPECT_DOUBLE_EQ(p.x, c.at.x) << c.i << " " << c.enemy;
        EXPECT_DOUBLE_EQ(p.y, c.at.y) << c.i << " " << c.enemy;
    }
}

TEST(DuelRules, TheScriptedBossFallsAtTheSecondBlowAndBloodNeverGoesBelowZero) {
    // -1 stands for no blow yet. The results then go 4 and 5, and 5 repeats for any further call
    // made here.
    EXPECT_EQ(nextGuideResult(-1), 4);
    EXPECT_EQ(nextGuideResult(4), 5);
    EXPECT_EQ(nextGuideResult(5), 5);
    EXPECT_DOUBLE_EQ(bloodAfter(40000, 102), 39898);
    // 100 - 250 would be -150, and the result is held at 0.
    EXPECT_DOUBLE_EQ(bloodAfter(100, 250), 0);
}

TEST(WorldMapRules, CityFlagsFollowTheCurrentChapter) {
    // The capital's range of 0 to 0 contains no chapter used here, yet it has a flag of its own
    // instead of counting as conquered.
    modules::TcCityRow capital{.CityId = 1, .ChapterRange = {0, 0}};
    modules::TcCityRow city2{.CityId = 2, .ChapterRange = {1, 20}};
    modules::TcCityRow city3{.CityId = 3, .ChapterRange = {21, 40}};
    EXPECT_EQ(cityFlag(capital, 1), CityFlag::capital);
    EXPECT_EQ(cityFlag(city2, 1), CityFlag::enemy);
    EXPECT_EQ(cityFlag(city3, 1), CityFlag::none);
    // Both ends of a range belong to the city. At chapter 20 city 2 is still the enemy's; at 21 it
    // turns to mine and city 3, whose range starts there, becomes the enemy.
    EXPECT_EQ(cityFlag(city2, 20), CityFlag::enemy);
    EXPECT_EQ(cityFlag(city2, 21), CityFlag::mine);
    EXPECT_EQ(cityFlag(city3, 21), CityFlag::enemy);
}

TEST(WorldMapRules, AwardRowsMoveFromLockedToForwardToClaimableToCompleted) {
    struct Case {
        std::int64_t chapter;
        int isGet;
        std::int64_t current;
        double blood;
        AwardRowState state;
    };
    // The last chapter. No later chapter can show that it has been won, so its row depends on the
    // boss's blood: at 0 the award can be claimed, at 5 the row stays at forward.
    const std::int64_t n = 30;
    const Case cases[] = {
        {5, 0, 4, 100, AwardRowState::locked},    {4, 0, 4, 100, AwardRowState::forward},
        {3, 0, 4, 100, AwardRowState::claimable}, {3, 1, 4, 100, AwardRowState::completed},
        {30, 0, 30, 0, AwardRowState::claimable},  // the last chapter's boss is beaten
        {30, 0, 30, 5, AwardRowState::forward},
    };
    for (const auto& c : cases) {
        const modules::CityAwardRow row{.Chapter = c.chapter, .isGet = c.isGet};
        EXPECT_EQ(awardRowState(row, c.current, n, c.blood), c.state) << c.chapter << " at " << c.current;
    }
}

TEST(ResultRules, SoldiersLeaveTheRewardsAndTheExperienceIsFoundAfterThem) {
    std::vector<modules::RewardEntry> rewards{
        {.ItemId = 2, .Num = 10}, {.ItemId = 4, .Num = 300}, {.ItemId = 5, .Num = 42}, {.ItemId = 4, .Num = 1}};
    // The list is changed in place: both entries of item 4 go, the others keep their order, and
    // the 42 of item 5 is returned while its entry stays. Removing the entry at index 1 shifts the
    // experience forward, so its index has to be found after the removal.
    EXPECT_EQ(battleEndDialog::takeRewards(rewards), 42);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].ItemId, 2);
    EXPECT_EQ(rewards[1].ItemId, 5);
    std::vector<modules::RewardEntry> none{{.ItemId = 2, .Num = 1}};
    // Without an entry of item 5 the experience is 0.
    EXPECT_EQ(battleEndDialog::takeRewards(none), 0);
}

TEST(AttackRules, LossGradesHaveTheirTextsAndFlagsTheirOffsets) {
    EXPECT_EQ(lossKey("LIGHT"), "InfiniteWarScene_InfiniteWarComponent_Loss1");
    EXPECT_EQ(lossKey("HEAVY"), "InfiniteWarScene_InfiniteWarComponent_Loss4");
    // An unknown grade gives an empty key, and an offset without an entry of its own falls back to
    // 0.
    EXPECT_EQ(lossKey("other"), "");
    EXPECT_DOUBLE_EQ(flagOffset(3), 20);
    EXPECT_DOUBLE_EQ(flagOffset(4), 0);
    EXPECT_DOUBLE_EQ(flagOffset(9), 0);
}

struct ChapterViewsTest : gameUI::test::GameUiFixture {
    // The sprite can be removed while its marker lives on, so the reference is tested before its
    // visibility is read.
    bool particlesShown(const CastleMarker& m) { return m.sprite && m.sprite->isVisible; }
};

TEST_F(ChapterViewsTest, AConquestWithoutAnimationShowsTheFlagAtOnceAndKeepsTheParticlesHidden) {
    auto marker = newCastle({.cid = 2, .name = "Fort"});
    screen->insert(marker.lock());
    marker->updateStatus(2, false);
    EXPECT_TRUE(marker->imgNotMine->isVisible);
    EXPECT_FALSE(marker->imgMine->isVisible);
    EXPECT_TRUE(particlesShown(*marker));
    // Taken after the marker has become current and before the conquest, so an effect added by the
    // conquest would raise the count.
    const int children = marker->numChildren();
    marker->updateStatus(1, true);
    EXPECT_TRUE(marker->imgMine->isVisible);
    EXPECT_FALSE(marker->imgNotMine->isVisible);
    EXPECT_FALSE(particlesShown(*marker));
    EXPECT_EQ(marker->numChildren(), children) << "no shine";
    ms(1000);
    EXPECT_TRUE(marker->sprite.exists()) << "the particles stay for a later current state";
}

TEST_F(ChapterViewsTest, AConquestWithAnimationPopsTheFlagAndRemovesTheParticlesForGood) {
    auto marker = newCastle({.cid = 1, .name = "Fort"});
    screen->insert(marker.lock());
    marker->updateStatus(2, true);
    marker->updateStatus(1, false);
    // With false as the second argument the conquest is animated: the flag is still hidden here,
    // is shown by 600 ms, and the particles are gone by 800 ms.
    EXPECT_FALSE(marker->imgMine->isVisible) << "hidden until the pop";
    ms(600);
    EXPECT_TRUE(marker->imgMine->isVisible);
    ms(200);
    EXPECT_FALSE(marker->sprite.exists());
    // The marker must accept a later state 2 although its sprite no longer exists.
    marker->updateStatus(2, true);
    EXPECT_TRUE(marker->imgNotMine->isVisible) << "state 2 without the particles";
    ASSERT_EQ(marker->status, 2);
}

TEST_F(ChapterViewsTest, AMarkerRemovedDuringItsConquestNeverPops) {
    auto marker = newCastle({.cid = 1, .name = "Fort"});
    screen->insert(marker.lock());
    marker->updateStatus(1, false);
    // Removed before the pop. The 600 ms that follow lead past the moment it would have come, and
    // no timer may be left alive. The handle still holds the marker, so it can be called after its
    // removal.
    ms(200);
    marker->removeSelf();
    ms(600);
    EXPECT_EQ(platform.scheduler().liveTimers(), 0u);
    marker->updateStatus(2, false);  // does nothing on a removed marker
}

TEST_F(ChapterViewsTest, ThePhaseTrackShowsThePhasesStillToFight) {
    auto track = createPhaseTrack({});
    screen->insert(track.lock());
    ASSERT_EQ(track->enemies.size(), 8u);
    // Phases count from 1 and the arrays from 0, so phase 1 belongs to enemies[0] and fights[0].
    // The player stands just before the enemy to be fought: in phase 8 that is between enemies[6]
    // and enemies[7], with the seven beaten ones hidden.
    track->update(1);
    for (auto& e : track->enemies) EXPECT_TRUE(e->isVisible);
    EXPECT_LT(track->player->x, track->enemies[0]->x);
    EXPECT_TRUE(track->fights[0]->isVisible);
    track->update(8);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_FALSE(track->enemies[i]->isVisible) << i;
    EXPECT_TRUE(track->enemies[7]->isVisible);
    EXPECT_LT(track->player->x, track->enemies[7]->x);
    EXPECT_GT(track->player->x, track->enemies[6]->x);
    EXPECT_TRUE(track->fights[7]->isVisible);
    EXPECT_FALSE(track->fights[0]->isVisible);
}

TEST_F(ChapterViewsTest, TheWinViewClosesByItselfAfterTwoSecondsAndCallsBackOnce) {
    int closed = 0;
    auto box = battleEndDialog::showWinView({.listener = [&] { ++closed; }});
    screen->insert(box.lock());
    // The checks fall at 1500 and 2500 ms, on either side of the two seconds. The 3000 ms after
    // that would reveal a second call.
    ms(1500);
    EXPECT_EQ(closed, 0);
    ms(1000);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(box.exists());
    ms(3000);
    EXPECT_EQ(closed, 1);
    expectNothingLeft("win view");
}

TEST_F(ChapterViewsTest, TheWinViewsMeritReadsTheCountThenWhatItMustReachInEveryLanguage) {
    for (const char* lang : {"en", "ar"}) {
        restart(lang);
        auto box = battleEndDialog::showWinView({.listener = [] {}});
        screen->insert(box.lock());
        ms(1000);  // the count has rolled up
        std::vector<std::string> merit;
        // The merit text is recognised by its slash, and exactly one text may have one.
        for (const auto& t : textsIn(*box))
            if (t.find('/') != std::string::npos) merit.push_back(t);
        ASSERT_EQ(merit.size(), 1u) << lang;
        // The cast is needed because isdigit is undefined for negative values, which the bytes of
        // Arabic text can be where char is signed.
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(merit.front().front()))) << lang << ": " << merit.front();
        box.remove();
    }
}

TEST_F(ChapterViewsTest, InArabicTheWorldMapsCityNamesReadAsWritten) {
    restart("ar");
    // With scale -1 and origin 750 a point at 0 lands on 750 and one at 750 lands on 0, so the
    // mirrored view still covers the same width.
    screen->xScale = -1, screen->x = 750;  // the mirrored view
    auto map = mapDialog::new_({});
    screen->insert(map.lock());
    ms(100);
    int names = 0;
    std::vector<const platform::Object*> walk{map.get()};
    // The vector grows during the walk, which would invalidate iterators, so the loop uses an
    // index and reads the size again each time.
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
        const auto* t = dynamic_cast<const platform::Text*>(walk[i]);
        if (!t || t->text().empty()) continue;
        double scale = 1;
        // The scales are multiplied up to the root. Under the mirrored screen a text reads
        // forwards when another flip cancels that one: -1 times -1 is 1.
        for (const platform::Object* o = t; o; o = o->parent()) scale *= o->xScale;
        EXPECT_GT(scale, 0) << t->text() << " reads backwards";
        ++names;
    }
    // Without this the test would also pass on a map with no texts at all.
    EXPECT_GE(names, 2);
}

TEST_F(ChapterViewsTest, AStrengtheningButtonClosesTheFailureBoxBeforeItOpensItsScreen) {
    int closed = 0;
    auto box = battleEndDialog::showFailureView({.listener = [&] { ++closed; }});
    screen->insert(box.lock());
    frames(2);
    const auto texts = textsIn(*box);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Levy troops"), texts.end());
    // The back key stays with the box while it shows.
    EXPECT_FALSE(back.judgeIsEmpty());
    toolkit::myWidget::Button* levy = nullptr;
    // Searches level by level and keeps the first button met, so the test relies on the levy
    // button coming before the others in that order.
    std::vector<platform::Object*> walk{box.get()};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (auto* g = dynamic_cast<platform::Group*>(walk[i]))
            for (auto& c : g->children()) walk.push_back(c.get());
        if (auto* b = dynamic_cast<toolkit::myWidget::Button*>(walk[i]); b && !levy) levy = b;
    }
    ASSERT_NE(levy, nullptr);
    tapOn(*levy);
    frames(2);
    // The listener has run once and the box has gone after two frames. The back key must then find
    // no handler of the box, or the count would rise to 2.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(box.exists());
    backKey();
    EXPECT_EQ(closed, 1) << "the back key no longer reaches the removed box";
}

}  // namespace
}  // namespace ost::scene::chapterScene::test
