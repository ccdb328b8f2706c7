// The phase battle: the army layout rules, the battle store, the soldiers' fighting rules, the survival marks of the
// server's result, and the scripted first battle played from the horn to its game over, closed at any moment.

#include <gtest/gtest.h>

#include "frame/client.hpp"
#include "gameUI/gameUiFixture.hpp"
#include "gameUI/guide/guideLayer.hpp"
#include "gameUI/guide/guideTable.hpp"
#include "modules/campaign/stageMod.hpp"
#include "netScreensFixture.hpp"
#include "scene/chapterScene/army.hpp"
#include "scene/chapterScene/armyLayout.hpp"
#include "scene/chapterScene/artilleryDialog.hpp"
#include "scene/chapterScene/battleDialog.hpp"
#include "scene/chapterScene/battleMap.hpp"
#include "scene/chapterScene/phaseBattle.hpp"
#include "scene/chapterScene/soldier.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "support/keep_gl_loaded.hpp"
#include "support/registries.hpp"

namespace ost::scene::chapterScene::test {
namespace {

TEST(ArmyLayout, FigureCountsFollowTheSoldiers) {
    struct Case {
        bool enemy;
        double soldiers;
        std::int64_t phase;
        ArmyCount want;
    };
    const Case cases[] = {
        {false, 0, 3, {0, 0, 0, 0}},
        {false, 100000, 3, {12, 12, 0, 0}},
        {false, 100001, 3, {13, 13, 0, 0}},
        {false, 4500000, 3, {56, 56, 0, 0}},
        {false, 4500001, 3, {60, 59, 1, 0}},
        {false, 48000000, 3, {60, 16, 44, 0}},
        {false, 48000001, 3, {60, 0, 59, 1}},
        {false, 700000000, 3, {60, 0, 0, 60}},
        {false, 0, 7, {0}},
        {false, 100001, 8, {13}},
        {false, 10000000, 7, {60}},
        {true, 150000, 1, {13}},
        {true, 2500000, 1, {60}},
        {true, 2550000, 1, {60}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(countArmy(c.enemy, c.soldiers, c.phase), c.want) << c.soldiers << " phase " << c.phase;
}

TEST(ArmyLayout, KindsTeamsAndPlaces) {
    for (int slot = 1; slot <= 12; ++slot) EXPECT_EQ(getArmyType(1, slot, 47, 13, 0), "elite") << slot;
    EXPECT_EQ(getArmyType(2, 1, 47, 13, 0), "elite");
    EXPECT_EQ(getArmyType(2, 2, 47, 13, 0), "common");
    EXPECT_EQ(getArmyType(1, 1, 0, 59, 1), "general");
    EXPECT_EQ(getArmyType(1, 2, 0, 59, 1), "elite");
    EXPECT_EQ(getTeamPos(12), std::make_pair(1, 12));
    EXPECT_EQ(getTeamPos(13), std::make_pair(2, 1));
    EXPECT_EQ(getMapPos(1, 5, 1), (Vec2{256, 799}));
    EXPECT_EQ(getMapPos(1, 12, 1), (Vec2{316, 869}));
    EXPECT_EQ(getMapPos(1, 1, 3), (Vec2{650, 200}));
}

TEST(CannonDialog, TheAmountIsBoundedByTheSilverAndWhatTheTopLevelStillTakes) {
    struct Case {
        std::int64_t held;
        std::optional<std::int64_t> remaining;
        std::int64_t maximum, minimum;
    };
    const Case cases[] = {
        {30000, std::nullopt, 30000, 30000},  // 2,000,000 missing is no cap for 30,000 held
        {10000000, 1200000, 1200000, 50000},  // the top level caps it
        {40000, 20000, 20000, 20000},         // less missing than the lower limit
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cannonDialog::investBounds(c.held, c.remaining), std::make_pair(c.maximum, c.minimum)) << c.held;
    }
    EXPECT_EQ(cannonDialog::percentText(0.005), "0.5");
    EXPECT_EQ(cannonDialog::percentText(0.035), "3.5");
}

struct BattleTest : gameUI::test::GameUiFixture {
    BattleTest() {
        auto record = parseJson(R"({"SysTime": 1800000000, "RoleData": {"Lv": 5, "Soldier": 1000, "Silver": 0,
            "Nickname": "Li", "power": 0}, "RoleSection": {"ChapterId": 1, "SectionId": 1}})");
        client->mod<session::DataMod>().init(std::move(record->as_object()));
        client->events().dispatchEvent("__login");
    }
    ArmyLayoutMod& store() { return client->mod<ArmyLayoutMod>(); }
    modules::StageMod& stage() { return client->mod<modules::StageMod>(); }

    platform::Ref<Soldier> figure(const char* camp, int index, Vec2 at, const char* kind = "common") {
        auto s = soldier::new_({.sType = kind, .index = index, .camp = camp});
        screen->insert(s.lock());
        s->x = at.x, s->y = at.y;
        return s;
    }
    int heard(const char* name) {
        auto count = std::make_shared<int>(0);
        client->events().addEventListener(
            name, [count] { ++*count; }, Owner::forever());
        counters.push_back(count);
        return int(counters.size()) - 1;
    }
    std::vector<std::shared_ptr<int>> counters;
};

TEST_F(BattleTest, TheStoreMeasuresSpeedPoolsFiguresAndMarksCannonsPerPosition) {
    for (auto [rate, speed] : {std::pair{6.0, 4.0}, {10.0, 3.0}, {2.0, 5.5}}) {
        store().setSpeed(rate);
        EXPECT_DOUBLE_EQ(store().getSpeed(), speed) << rate;
    }
    EXPECT_FALSE(store().getArmyPool("enemy"));
    auto s = figure(kEnemy, 1, {0, 0}, "enemy");
    store().setArmyPool(s, "enemy");
    EXPECT_EQ(store().getArmyPool("enemy").get(), s.get());
    EXPECT_FALSE(store().getArmyPool("enemy"));
    store().setIsPlayCannon();
    EXPECT_TRUE(store().getIsPlayCannon());
    client->events().dispatchEvent("__login");
    EXPECT_FALSE(store().getIsPlayCannon());
    EXPECT_DOUBLE_EQ(store().getSpeed(), 3);
}

TEST_F(BattleTest, APooledFigureComesBackWithItsIndexAndAFreshTag) {
    auto first = figure(kMine, 4, {0, 0});
    const std::string tag = first->tag;
    first->isVisible = false;
    store().setArmyPool(first, "common");
    auto again = soldier::new_({.sType = "common", .index = 9, .camp = kMine});
    EXPECT_EQ(again.get(), first.get());
    EXPECT_TRUE(again->isVisible);
    EXPECT_EQ(again->index, 4);
    EXPECT_NE(again->tag, tag);
}

TEST_F(BattleTest, TheNearestFoeWinsAndTheFirstOfEquals) {
    auto me = figure(kMine, 5, {0, 0});
    auto far = figure(kEnemy, 1, {100, 0}, "enemy");
    auto nearA = figure(kEnemy, 2, {0, 30}, "enemy");
    auto nearB = figure(kEnemy, 3, {30, 0}, "enemy");
    auto foes = std::make_shared<SoldierList>(SoldierList{far, nearA, nearB});
    me->setFoeList(foes);  // no foe at index 5: the nearest, the first of two equals
    EXPECT_EQ(me->target.get(), nearA.get());
    EXPECT_EQ(me->status, "walk");
    auto other = figure(kMine, 2, {0, 0});
    other->setFoeList(foes);  // the foe at its own index
    EXPECT_EQ(other->target.get(), nearA.get());
}

TEST_F(BattleTest, BlowsKillOnlyFoesMarkedToFallAndTheLastFallEndsTheFight) {
    const int over = heard("gameOver"), progress = heard("updateProgress");
    auto me = figure(kMine, 1, {0, 0});
    auto tough = figure(kEnemy, 1, {20, 0}, "enemy");
    tough->setSurvival(true);
    auto foes = std::make_shared<SoldierList>(SoldierList{tough});
    me->setFoeList(foes);
    me->atk();
    ms(2000);  // three blows
    EXPECT_TRUE(tough->exists());
    EXPECT_EQ(*counters[over], 0);
    tough->setSurvival(false);
    ms(800);
    EXPECT_EQ(foes->size(), 0u);
    ms(500);
    EXPECT_FALSE(tough->exists());
    EXPECT_EQ(*counters[progress], 1);
    EXPECT_GE(*counters[over], 1);
    EXPECT_EQ(me->status, "cheer");
}

TEST_F(BattleTest, DyingTwiceReportsOnce) {
    const int progress = heard("updateProgress");
    auto s = figure(kEnemy, 1, {0, 0}, "enemy");
    s->dead();
    ms(200);
    s->dead();
    ms(200);
    EXPECT_EQ(*counters[progress], 0);
    ms(100);
    EXPECT_EQ(*counters[progress], 1);
    s->changeStatus("walk");  // removed: nothing happens
    ms(1000);
    EXPECT_EQ(*counters[progress], 1);
}

TEST_F(BattleTest, SurvivalMarksFollowTheLossesAndKeepOneFigure) {
    auto army = army::createArmy(*screen, {});
    army->army = std::make_shared<SoldierList>();
    army->data = std::make_shared<SoldierList>();
    for (int i = 1; i <= 10; ++i) army->army->push_back(figure(kMine, i, {0, 0}));
    for (int i = 1; i <= 10; ++i) army->data->push_back(figure(kEnemy, i, {0, 0}, i == 1 ? "archer" : "enemy"));
    const auto marks = [](const SoldierList& list) {
        int kept = 0;
        for (const auto& s : list) kept += s->survival;
        return kept;
    };
    auto& role = client->mod<session::RoleMod>();
    modules::StageAnswer answer;
    answer.SectionRecord = modules::SectionRecord{.Soldiers = 700};
    role.setRoleSoldier(600);  // lost 400 of 1000: the first four fall
    army->setSurvival({.OldEnemySoilder = 1000, .OldMySoldier = 1000}, answer);
    EXPECT_EQ(marks(*army->army), 6);
    EXPECT_FALSE((*army->army)[3]->survival);
    EXPECT_TRUE((*army->army)[4]->survival);
    EXPECT_EQ(marks(*army->data), 0);
    role.setRoleSoldier(1);  // nearly all lost: one figure still stands
    army->setSurvival({.OldEnemySoilder = 1000, .OldMySoldier = 1000}, answer);
    EXPECT_EQ(marks(*army->army), 1);
    role.setRoleSoldier(0);  // the own side falls; the enemy lost 300 of 1000, archers always stand
    army->setSurvival({.OldEnemySoilder = 1000, .OldMySoldier = 1000}, answer);
    EXPECT_EQ(marks(*army->army), 0);
    EXPECT_EQ(marks(*army->data), 8);  // positions 4 to 10, and the archer at 1
}

TEST_F(BattleTest, ARangedBattleShootsUntilTheSideMarkedToFallIsGone) {
    const int over = heard("gameOver");
    auto army = army::createArmy(*screen, {});
    army->army = std::make_shared<SoldierList>();
    army->data = std::make_shared<SoldierList>();
    for (int i = 1; i <= 3; ++i) {
        auto s = figure(kMine, i, {100.0 + 30 * i, 700}, "canon");
        army->gMine->insert(s.lock());
        army->army->push_back(s);
    }
    for (int i = 1; i <= 4; ++i) {
        auto s = figure(kEnemy, i, {400.0 + 30 * i, 300}, "archer");
        army->gEnemy->insert(s.lock());
        army->data->push_back(s);
    }
    for (const auto& s : *army->army) s->setSurvival(true);
    army->startBattle(true);
    EXPECT_EQ(army->onFrame, Token{});  // the shots steer themselves
    for (int i = 0; i < 60 && *counters[over] == 0; ++i) ms(250);
    EXPECT_GE(*counters[over], 1);
    EXPECT_TRUE(army->data->empty());
    EXPECT_EQ(army->army->size(), 3u);
    for (const auto& s : *army->army) EXPECT_EQ(s->status, "stand");  // a cannon stands instead of cheering
}

TEST_F(BattleTest, TheGroundRollsAlongTheDiagonalAndSnapsBack) {
    auto ground = map::new_();
    screen->insert(ground.lock());
    EXPECT_FALSE(ground->getRollStatus());
    ground->roll();
    EXPECT_EQ(ground->getRollStatus(), true);
    const double x0 = ground->first->x;
    frames(10);
    EXPECT_NEAR(x0 - ground->first->x, 10 * 1.732 * 3 / 1.2, 1e-6);
    frames(300);  // 1132 units at 4.33 a frame: snapped back once
    EXPECT_LT(ground->distanceX, BattleMap::kRollDistance);
    EXPECT_NEAR(x0 - ground->first->x, ground->distanceX, 1e-6);
    ground->stopRoll();
    EXPECT_EQ(ground->getRollStatus(), false);
    const double x1 = ground->first->x;
    frames(5);
    EXPECT_EQ(ground->first->x, x1);
}

TEST_F(BattleTest, TheScriptedBattleMarchesFightsAndEndsWithTheEnemyGone) {
    auto dialog = battleDialog::new_({.isGuide = true});
    screen->insert(dialog.lock());
    auto* battle = dialog->battle();
    ASSERT_NE(battle, nullptr);
    EXPECT_FALSE(battle->gBottom.skip);  // never in the scripted battle
    ms(1000);                            // the horn
    EXPECT_FALSE(battle->buttonsEnabled);
    for (int i = 0; i < 60 && !battle->guideArrived; ++i) ms(500);
    ASSERT_TRUE(battle->guideArrived);
    ASSERT_TRUE(battle->gArmy->army);
    EXPECT_EQ(battle->gArmy->myArmyNum, 56);
    EXPECT_TRUE((*battle->gArmy->army)[19]->survival);
    dialog->startGuideBattle();
    for (int i = 0; i < 120 && !battle->gameOver; ++i) ms(500);
    EXPECT_TRUE(battle->gameOver);
    EXPECT_EQ(battle->gTopHead.enemy.health->xScale, 0);
    EXPECT_EQ(stage().getGuideData(1)->status, 1);  // the scripted castle is won
    dialog->close();
    EXPECT_FALSE(dialog->exists());
}

// The guide's first record in the battle lights the top bar: both armies' panels, their shades and health bars
// included, lie inside its hole and none reaches past it.
TEST_F(BattleTest, TheGuidesFirstBattleHoleFramesBothArmiesPanelsWhole) {
    auto dialog = battleDialog::new_({.isGuide = true});
    screen->insert(dialog.lock());
    auto* battle = dialog->battle();
    ASSERT_NE(battle, nullptr);
    auto* chain = client->mod<gameUI::guide::GuideTable>().chain(gameUI::guide::kNoviceGuide, "stage");
    ASSERT_TRUE(chain && chain->size() >= 4);
    const auto hole = gameUI::guide::holeOf((*chain)[3]);
    ASSERT_GT(hole.h, 0);
    for (const auto* side : {&battle->gTopHead.own, &battle->gTopHead.enemy}) {
        const Rect panel = side->group->contentBounds();
        EXPECT_GE(panel.yMin, hole.cy - hole.h / 2) << "the panel's top";
        EXPECT_LE(panel.yMax, hole.cy + hole.h / 2) << "the panel's bottom, its health bar's";
        EXPECT_GE(panel.xMin, hole.cx - hole.w / 2);
        EXPECT_LE(panel.xMax, hole.cx + hole.w / 2);
    }
    dialog->close();
}

TEST_F(BattleTest, ClosingDuringTheHornLeavesNothingRunning) {
    const std::size_t timers = platform.scheduler().liveTimers();  // the login's own
    auto dialog = battleDialog::new_({.isGuide = true});
    screen->insert(dialog.lock());
    ms(300);
    backKey();
    EXPECT_FALSE(dialog->exists());
    ms(2000);
    EXPECT_EQ(platform.scheduler().liveTimers(), timers);
    EXPECT_EQ(platform.scheduler().liveTransitions(), 0u);
    EXPECT_FALSE(back.isForbidden());
}

}  // namespace
}  // namespace ost::scene::chapterScene::test

namespace ost::scene::chapterScene::test {
namespace {

// A phase against the server: the fight's request, a refusal and the back key.
struct PhaseFightTest : scene::test::NetScreensFixture {
    PhaseFightTest() {
        auto record = parseJson(R"({"SysTime": 1800000000, "RoleData": {"Lv": 5, "Soldier": 1000, "Silver": 0,
            "Nickname": "Li", "power": 0}, "RoleSection": {"ChapterId": 1, "SectionId": 1}})");
        client->mod<session::DataMod>().init(std::move(record->as_object()));
        client->events().dispatchEvent("__login");
        client->mod<modules::StageMod>().requestStageData({[] {}, screen->owner()});
        answer(parseJson(R"({"SectionRecord": {"ChapterId": 1, "SectionId": 1, "PhaseId": 2, "Soldiers": 500,
            "PlayAnimation": 1, "ArtilleryLv": 1}, "PhaseCfg": {"Force": 50, "Soldiers": 500}})")
                   ->as_object());
        screen = platform::create<platform::Group>(platform.stage());
    }
    std::int64_t lastAction() const { return fromJson<std::int64_t>(request(http.sent.size() - 1).at("ActId")); }
    platform::Ref<platform::Group> screen;

    /// The phase's answer once the fight was asked for; `won` moves the campaign to the next phase.
    void answerFight(bool won) {
        const auto [chapter, section, phase] = client->mod<modules::StageMod>().getThreeId();
        answer(parseJson(R"({"SectionRecord": {"ChapterId": )" + std::to_string(chapter) + R"(, "SectionId": )" +
                         std::to_string(section) + R"(, "PhaseId": )" + std::to_string(phase + (won ? 1 : 0)) +
                         R"(, "Soldiers": 600, "PlayAnimation": 1, "ArtilleryLv": 1},
            "PhaseCfg": {"Force": 60, "Soldiers": 600}})")
                   ->as_object());
    }
    /// Steps until `done`, at most `limitMs`.
    bool until(const std::function<bool()>& done, double limitMs = 20000) {
        for (double t = 0; t < limitMs && !done(); t += 100) ms(100);
        return done();
    }
};

TEST_F(PhaseFightTest, ARefusedFightFreesTheButtonsAndTheBackKeyLeaves) {
    auto dialog = battleDialog::new_({});
    screen->insert(dialog.lock());
    auto* battle = dialog->battle();
    const std::size_t before = http.sent.size();
    for (int i = 0; i < 40 && http.sent.size() == before; ++i) ms(250);  // horn, ground and both marches
    ASSERT_GT(http.sent.size(), before);
    EXPECT_EQ(lastAction(), 10201);
    EXPECT_TRUE(battle->requested);
    EXPECT_FALSE(battle->buttonsEnabled);
    EXPECT_TRUE(back.isForbidden());
    back.onBack();  // the back key does nothing while the fight is asked for
    frames(1);
    EXPECT_TRUE(dialog->exists());
    http.answer(http.sent.size() - 1, session::test::NetFixture::answerText(json::object{
                                          {"Code", 1}, {"Sess", "sess-1"}, {"Info", "no"}, {"Data", json::object{}}}));
    frames(2);
    EXPECT_FALSE(battle->requested);
    EXPECT_TRUE(battle->buttonsEnabled);
    EXPECT_FALSE(back.isForbidden());
    back.onBack();
    frames(1);
    EXPECT_FALSE(dialog->exists());
}

TEST_F(PhaseFightTest, TheBackKeyDoesNotCloseAReplayAndAWonPhaseGoesOn) {
    auto dialog = battleDialog::new_({});
    screen->insert(dialog.lock());
    auto* battle = dialog->battle();
    const std::size_t before = http.sent.size();
    for (int i = 0; i < 40 && http.sent.size() == before; ++i) ms(250);
    ASSERT_EQ(lastAction(), 10201);
    answer(parseJson(R"({"SectionRecord": {"ChapterId": 1, "SectionId": 1, "PhaseId": 3, "Soldiers": 600,
        "PlayAnimation": 1, "ArtilleryLv": 1}, "PhaseCfg": {"Force": 60, "Soldiers": 600}})")
               ->as_object());
    back.enableBack();  // as the answer's loading mark leaves it
    back.onBack();
    frames(1);
    EXPECT_TRUE(dialog->exists());
    for (int i = 0; i < 80 && !battle->gameOver; ++i) ms(250);
    ASSERT_TRUE(battle->gameOver);
    EXPECT_EQ(battle->gTopHead.enemy.health->xScale, 0);
    for (int i = 0; i < 40 && battle->gameOver; ++i) ms(250);  // the result box closes by itself
    EXPECT_TRUE(dialog->exists());
    EXPECT_FALSE(battle->gameOver);  // phase 3 has started in the same dialog
    EXPECT_EQ(battle->snapshot.PhaseId, 3);
}

TEST_F(PhaseFightTest, ClosingInTheMiddleOfAVolleyLeavesNothingRunning) {
    const std::size_t timers = platform.scheduler().liveTimers();
    auto dialog = battleDialog::new_({});
    screen->insert(dialog.lock());
    auto* battle = dialog->battle();
    ms(900);  // the horn
    battle->pressFire();
    battle->pressFire();
    EXPECT_EQ(battle->artilleryUseNum, 2);
    EXPECT_TRUE(battle->inFire);
    const auto before = battle->gArmy->data->size();
    // The animation ends during the march: the shots are fired once the armies stand in place.
    for (int i = 0; i < 80 && battle->gArmy->data->size() == before; ++i) ms(100);
    EXPECT_TRUE(battle->isInPosition);
    EXPECT_LT(battle->gArmy->data->size(), before);  // the first shot has hit
    EXPECT_FALSE(battle->requested);                 // the second is still to come
    back.onBack();
    frames(1);
    EXPECT_FALSE(dialog->exists());
    ms(3000);
    EXPECT_EQ(platform.scheduler().liveTimers(), timers);
    EXPECT_EQ(platform.scheduler().liveTransitions(), 0u);
}

TEST_F(PhaseFightTest, ASkipDuringTheMarchAsksTheServerAndJumpsToTheResult) {
    auto dialog = battleDialog::new_({});
    screen->insert(dialog.lock());
    auto* battle = dialog->battle();
    ASSERT_TRUE(battle->gBottom.skip);  // level 5 is past the skip's unlock
    EXPECT_FALSE(battle->gBottom.skip->enabled());
    // It stands clear of the progress bar's end mark and of every other button and mark of the bar, on the screen.
    const Rect skip = battle->gBottom.skip->contentBounds();
    const auto apart = [&](const platform::Object& o) {
        const Rect r = o.contentBounds();
        return skip.xMin >= r.xMax || skip.xMax <= r.xMin || skip.yMin >= r.yMax || skip.yMax <= r.yMin;
    };
    ASSERT_TRUE(battle->gBottom.endMark);
    EXPECT_TRUE(apart(*battle->gBottom.endMark));
    for (const auto& mark : battle->gBottom.enemyMarks) EXPECT_TRUE(apart(*mark));
    EXPECT_TRUE(apart(*battle->gBottom.back));
    EXPECT_TRUE(apart(*battle->gBottom.fire));
    EXPECT_LE(skip.xMax, toolkit::ui().SCREEN_W());
    ms(900);  // the horn has ended
    EXPECT_TRUE(battle->gBottom.skip->enabled());
    const std::size_t before = http.sent.size();
    battle->pressSkip();
    ASSERT_EQ(http.sent.size(), before + 1);
    EXPECT_EQ(lastAction(), 10201);
    EXPECT_FALSE(battle->buttonsEnabled);
    answer(parseJson(R"({"SectionRecord": {"ChapterId": 1, "SectionId": 1, "PhaseId": 2, "Soldiers": 500,
        "PlayAnimation": 1, "ArtilleryLv": 1}})")
               ->as_object());
    EXPECT_TRUE(battle->gameOver);                      // no replay
    EXPECT_EQ(battle->gTopHead.own.health->xScale, 0);  // nothing moved: the fight was lost
    for (int i = 0; i < 20; ++i) ms(250);
    EXPECT_EQ(http.sent.size(), before + 1);  // the arrival after the skip asks nothing more
}

TEST_F(PhaseFightTest, AnArmyWithoutFiguresStillEndsItsMarchAndTheFightIsAsked) {
    client->mod<session::RoleMod>().setRoleSoldier(0);
    auto dialog = battleDialog::new_({});
    screen->insert(dialog.lock());
    auto* battle = dialog->battle();
    const std::size_t before = http.sent.size();
    ASSERT_TRUE(until([&] { return http.sent.size() > before; }));
    EXPECT_EQ(battle->gArmy->myArmyNum, 0);
    EXPECT_TRUE(battle->isInPosition);
    EXPECT_EQ(lastAction(), 10201);
    answerFight(false);
    ASSERT_TRUE(until([&] { return battle->gameOver; }));  // the empty side is finished at the first end test
    EXPECT_EQ(battle->gTopHead.own.health->xScale, 0);
}

// Phase 7 rolls its wall in over an empty field: the formations are built only once the wall has stopped. Then the
// guns march in from off the field and stand, all twelve of them, inside it, with the archers on the wall.
TEST_F(PhaseFightTest, InPhaseSevenTheRanksComeWhenTheWallHasRolledAndStandOnTheField) {
    client->mod<modules::StageMod>().requestStageData({[] {}, screen->owner()});
    answer(parseJson(R"({"SectionRecord": {"ChapterId": 1, "SectionId": 3, "PhaseId": 7, "Soldiers": 215,
        "PlayAnimation": 1, "ArtilleryLv": 1}, "PhaseCfg": {"Force": 73, "Soldiers": 215}})")
               ->as_object());
    auto dialog = battleDialog::new_({});
    screen->insert(dialog.lock());
    auto* battle = dialog->battle();
    ASSERT_TRUE(until([&] { return battle->gArmy->imgWall.exists(); }));
    EXPECT_FALSE(battle->gArmy->army) << "no rank stands on the field while the wall rolls";
    ASSERT_TRUE(until([&] { return battle->isInPosition; }));
    ASSERT_TRUE(battle->gArmy->army);
    ASSERT_EQ(battle->gArmy->army->size(), 12u);
    const auto& u = toolkit::ui();
    for (const auto& gun : *battle->gArmy->army) {
        ASSERT_TRUE(gun.exists());
        EXPECT_EQ(gun->sType, "canon");
        EXPECT_TRUE(gun->isVisible);
        EXPECT_GT(gun->x, 0);
        EXPECT_LT(gun->x, u.SCREEN_W());
        EXPECT_GT(gun->y, 0);
        EXPECT_LT(gun->y, u.SCREEN_H());
    }
}

TEST_F(PhaseFightTest, OnlyOneBattleDialogAtATime) {
    auto first = battleDialog::new_({});
    screen->insert(first.lock());
    EXPECT_FALSE(battleDialog::new_({})) << "a second dialog while one is on show";
    first->close();
    frames(1);
    auto again = battleDialog::new_({});
    EXPECT_TRUE(again) << "the closed one no longer counts";
    screen->insert(again.lock());
}

// Closing or logging out at any moment of a battle leaves nothing running: no timer, transition, per-frame or bus
// listener, back-key entry or lock, and no child of the stage or the root group (the interlude's story layer).
struct BattleMoment {
    const char* name;
    bool interlude = false;  ///< the section has not shown its interlude yet
    bool backKeyCloses = true;
    std::function<void(PhaseFightTest&, PhaseBattle&)> reach;
};

enum class Leave { BackKey, WithItsParent, Logout };

class ClosingAtAnyMoment : public PhaseFightTest {
protected:
    void leave(Leave how) {
        switch (how) {
            case Leave::BackKey:
                back.onBack();
                break;
            case Leave::WithItsParent:
                screen.remove();
                break;
            case Leave::Logout:  // as the launcher releases a session: the scene goes first, then the session
                screen.remove();
                client->reLib().clean();
                client->reLib().cancelTransitions(std::nullopt, true);
                client->release([this] { client->globalGroup().clean(); });
                client->reLib().cleanRunTimes();
                client->reLib().cancelRequest();
                break;
        }
    }
    /// The campaign at a position of its own for each battle, since the artillery plays once a position and login;
    /// an interlude always stands before the first section, whose dialogue is one line.
    void loadStage(bool interlude) {
        const int section = interlude ? 1 : 2 + next_ / 6 % 4, phase = interlude ? 2 : 1 + next_ % 6;
        if (!interlude) ++next_;
        client->mod<modules::StageMod>().requestStageData({[] {}, screen->owner()});
        answer(parseJson(R"({"SectionRecord": {"ChapterId": 1, "SectionId": )" + std::to_string(section) +
                         R"(, "PhaseId": )" + std::to_string(phase) +
                         R"(, "Soldiers": 500, "ArtilleryLv": 1, "PlayAnimation": )" + (interlude ? "0" : "1") +
                         R"(}, "PhaseCfg": {"Force": 50, "Soldiers": 500}})")
                   ->as_object());
    }
    /// A battle brought to `moment` and left `how`.
    platform::Ref<BattleDialog> play(const BattleMoment& moment, Leave how) {
        loadStage(moment.interlude);
        screen = platform::create<platform::Group>(platform.stage());
        auto dialog = battleDialog::new_({});
        EXPECT_TRUE(dialog);
        if (!dialog) return dialog;
        screen->insert(dialog.lock());
        moment.reach(*this, *dialog->battle());
        leave(how);
        frames(2);
        if (http.waiting() > 0) answerFight(true);  // an answer after the battle has gone changes nothing
        ms(3000);
        screen.remove();
        frames(1);
        return dialog;
    }
    /// The next session's login, as after a logout.
    void loginAgain() {
        client->mod<session::DataMod>().init(std::move(parseJson(R"({"SysTime": 1800000000, "RoleData": {"Lv": 5,
            "Soldier": 1000, "Silver": 0, "Nickname": "Li", "power": 0},
            "RoleSection": {"ChapterId": 1, "SectionId": 1}})")
                                                           ->as_object()));
        client->events().dispatchEvent("__login");
    }

private:
    int next_ = 0;
};

TEST_F(ClosingAtAnyMoment, LeavesNothingRunning) {
    const auto asked = [](PhaseFightTest& t, PhaseBattle& b) { ASSERT_TRUE(t.until([&] { return b.requested; })); };
    const BattleMoment moments[] = {
        {"interlude", true, false,
         [](PhaseFightTest& t, PhaseBattle&) {
             t.ms(500);
             ASSERT_TRUE(t.client->globalGroup().storyGroup);
         }},
        {"horn", false, true, [](PhaseFightTest& t, PhaseBattle&) { t.ms(300); }},
        {"march", false, true,
         [](PhaseFightTest& t, PhaseBattle& b) {
             t.ms(1000);
             ASSERT_FALSE(b.isInPosition);
         }},
        {"volley", false, true,
         [](PhaseFightTest& t, PhaseBattle& b) {
             t.ms(900);
             b.pressFire();
             t.ms(500);
             ASSERT_TRUE(b.inFire);
         }},
        {"cannon shot", false, true,
         [](PhaseFightTest& t, PhaseBattle& b) {
             t.ms(900);
             b.pressFire();
             b.pressFire();
             const auto figures = b.gArmy->data->size();
             ASSERT_TRUE(t.until([&] { return b.gArmy->data->size() < figures; }));  // the first shot has hit
             ASSERT_FALSE(b.requested);
         }},
        {"request", false, false, asked},
        {"melee", false, false,
         [asked](PhaseFightTest& t, PhaseBattle& b) {
             asked(t, b);
             t.answerFight(true);
             t.ms(500);
             ASSERT_FALSE(b.gameOver);
         }},
        {"win box", false, false,
         [asked](PhaseFightTest& t, PhaseBattle& b) {
             asked(t, b);
             t.answerFight(true);
             ASSERT_TRUE(t.until([&] { return b.gameOver; }));
             t.ms(800);
         }},
    };
    // What a session's first battles make for good (the modules they use, with their listeners) is no trace.
    const auto warmUp = [&] {
        for (const auto& moment : moments) play(moment, Leave::WithItsParent);
    };
    warmUp();
    for (const auto& moment : moments) {
        for (const auto how : {Leave::BackKey, Leave::WithItsParent, Leave::Logout}) {
            if (how == Leave::BackKey && !moment.backKeyCloses) continue;
            SCOPED_TRACE(std::string(moment.name) + (how == Leave::BackKey         ? ", back key"
                                                     : how == Leave::WithItsParent ? ", removed with its parent"
                                                                                   : ", logout"));
            const auto before = ost::test::registriesOf(platform, *client);
            const auto dialog = play(moment, how);
            EXPECT_FALSE(dialog.exists());
            auto want = before;
            if (how == Leave::Logout) {  // the release ends the whole session: its bus, timers and listeners
                want.timers = want.frameListeners = 0;
                want.events = ost::test::registriesOf(platform, *client).events;
            }
            EXPECT_EQ(ost::test::registriesOf(platform, *client), want);
            EXPECT_FALSE(back.isForbidden());
            EXPECT_FALSE(client->globalGroup().storyGroup);
            if (how == Leave::Logout) {
                loginAgain();
                warmUp();
            }
        }
    }
}

}  // namespace
}  // namespace ost::scene::chapterScene::test
