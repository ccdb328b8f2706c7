// The chapter map and the boss duel over the whole client and the in-process stand-in: a blow that does not finish
// the boss sends the next minister in, the next blow wins, and the map turns to the next chapter.

#include <gtest/gtest.h>

#include <cctype>

#include "clientFixture.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/utils/backUtils.hpp"
#include "launcher/wiring.hpp"
#include "modules/campaign/stageMod.hpp"
#include "modules/campaign/tributeMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "scene/chapterScene/attackDialog.hpp"
#include "scene/chapterScene/bossDuel.hpp"
#include "scene/chapterScene/chapterScene.hpp"
#include "scene/chapterScene/worldMap.hpp"
#include "session/login/createRoleMod.hpp"
#include "session/login/loginMod.hpp"
#include "support/registries.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::launcher {
namespace {

using scene::chapterScene::BossDuel;
using scene::chapterScene::ChapterScene;
using session::LoginMod;

struct ChapterSceneFlowTest : test::ClientFixture {
    // The campaign here is the ordinary one: the role is past the tutorial's scripted battles.
    ChapterSceneFlowTest() { pastTheTutorial(); }

    modules::StageMod& stage() { return app->client().mod<modules::StageMod>(); }
    ChapterScene* chapterScene() { return dynamic_cast<ChapterScene*>(platform.scenes().scene(ChapterScene::kName)); }
    BossDuel* findDuel() { return find<BossDuel>(); }
    /// A finger's press and release on the middle of an object.
    void tapOn(const platform::Object& object) {
        const Rect r = object.contentBounds();
        tapAt({(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2});
    }
    template <class T>
    T* find() {
        auto* s = chapterScene();
        if (!s || !s->view()) return nullptr;
        std::vector<platform::Object*> walk{s->view().get()};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (auto* d = dynamic_cast<T*>(walk[i]); d && d->exists()) return d;
            if (auto* g = dynamic_cast<platform::Group*>(walk[i]))
                for (auto& c : g->children()) walk.push_back(c.get());
        }
        return nullptr;
    }
    void enterChapterMap(json::object campaign) {
        loginToMainMap();
        openChapterMap(std::move(campaign));
    }
    /// From the main map to the chapter map, with the campaign set as given.
    void openChapterMap(json::object campaign) {
        const auto rid = app->client().runtime().rid.value_or(0);
        server.withStore([rid, &campaign](standin::Store& store) { store.setFeatureState(rid, "campaign", campaign); });
        bool loaded = false;
        stage().requestStageData({[&] { loaded = true; }, life.owner()});
        ASSERT_TRUE(until([&] { return loaded; }));
        ASSERT_TRUE(app->client().reLib().gotoScene(ChapterScene::kName));
        ASSERT_TRUE(until([this] { return scene() == ChapterScene::kName; }));
        ms(500);
    }
};

TEST_F(ChapterSceneFlowTest, ASecondMinisterBeatsTheBossAfterTheFirstFailsAndTheMapTurnsToChapterTwo) {
    loginToMainMap();
    const auto rid = app->client().runtime().rid.value_or(0);
    server.withStore([rid](standin::Store& store) {
        store.setFeatureState(
            rid, "campaign",
            {{"Chapter", 1}, {"Section", 6}, {"Phase", 1}, {"BossBlood", 45000}, {"PlayAnimation", 1}});
    });
    bool loaded = false;
    stage().requestStageData({[&] { loaded = true; }, life.owner()});
    ASSERT_TRUE(until([&] { return loaded; }));
    ASSERT_TRUE(app->client().reLib().gotoScene(ChapterScene::kName));
    ASSERT_TRUE(until([this] { return scene() == ChapterScene::kName; }));
    ms(500);
    auto* map = chapterScene();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->gCastle->castle.size(), 6u);
    EXPECT_EQ(map->gCastle->castle[5]->status, 2) << "the boss castle is the target";

    stage().setIsFirstTime(false);  // no intro: the duel opens in its ready state
    map->attack(6);
    BossDuel* duel = nullptr;
    ASSERT_TRUE(until([&] { return (duel = findDuel()) != nullptr; }));
    ms(300);
    ASSERT_TRUE(duel->atkMinister);
    const auto first = duel->atkMinister->record.CounsellorId;
    const auto firstPower = duel->power;
    ASSERT_LT(firstPower, 45000) << "the stand-in's strongest minister does not finish this boss alone";

    duel->fight();
    ASSERT_TRUE(until([&] { return stage().getStageData().BattleResult.has_value(); }));
    EXPECT_EQ(*stage().getStageData().BattleResult, modules::BattleResult::kLost);
    ms(8000);  // banner, charge, clash, retreat and the next general's entry
    ASSERT_EQ(findDuel(), duel);
    EXPECT_DOUBLE_EQ(duel->curBlood, 45000 - double(firstPower));
    ASSERT_TRUE(duel->atkMinister);
    EXPECT_NE(duel->atkMinister->record.CounsellorId, first) << "the next minister was sent in";
    EXPECT_TRUE(duel->gOwnGeneral.exists());

    duel->fight();
    ASSERT_TRUE(until([&] { return stage().getStageData().Chapter == 2; }));
    EXPECT_EQ(*stage().getStageData().BattleResult, modules::BattleResult::kBossBeaten);
    ASSERT_TRUE(until([&] { return findDuel() == nullptr; })) << "the win view closed and the duel went";
    ms(1500);  // the clouds
    ASSERT_TRUE(map->chapterCfg);
    EXPECT_EQ(map->chapterCfg->ChapterId, 2);
    EXPECT_EQ(map->gCastle->castle[0]->status, 2) << "castle 1 of the new chapter is current";
    EXPECT_TRUE(map->gCastle->castle[0]->enabled);

    map->leaveScene();
    ASSERT_TRUE(until([this] { return scene() == LoginMod::kMainScene; }));
}

// A push from the first phase of chapter 3 wins the section's phases in a row; once its view closes, the castles
// before the new Section show as conquered and the new one takes the taps.
TEST_F(ChapterSceneFlowTest, AOneKeyPushMovesThePositionAndTheTapsToTheNextCastle) {
    enterChapterMap({{"Chapter", 3}, {"Section", 1}, {"Phase", 1}, {"BossBlood", 100000}, {"PlayAnimation", 1}});
    auto* map = chapterScene();
    ASSERT_NE(map, nullptr);
    stage().setIsOneKeyPush(1);
    tapOn(*map->gCastle->castle[0]);
    scene::chapterScene::AttackDialog* dialog = nullptr;
    ASSERT_TRUE(until([&] { return (dialog = find<scene::chapterScene::AttackDialog>()) != nullptr; }));
    ms(400);
    ASSERT_TRUE(stage().getOneKeyPushCfg().has_value()) << "the preview came before the dialog";
    EXPECT_TRUE(dialog->castleImg->isVisible) << "one-key push shows the castle";
    const auto before = stage().getStageData();
    tapOn(*dialog->btnAttack);
    ASSERT_TRUE(until([&] {
        const auto& now = stage().getStageData();
        return now.Section != before.Section || now.Phase != before.Phase;
    }));
    ASSERT_TRUE(until([&] { return !app->client().lasting<frame::BackUtils>().isForbidden(); }))
        << "the back key returns once the result view has closed";
    const auto section = stage().getStageData().Section;
    ms(500);
    for (std::int64_t k = 1; k < section; ++k) {
        EXPECT_EQ(map->gCastle->at(k)->status, 1) << k;
        EXPECT_FALSE(map->gCastle->at(k)->enabled) << k;
    }
    EXPECT_TRUE(map->gCastle->at(section)->enabled);
    EXPECT_EQ(map->gCastle->at(section)->status, 2);
}

// A view that turns the back key off for a step of its own (the dust of a one-key push, the boss intro, the duel's
// march and blows) gives it back when the map is left in the middle of that step, and leaves no touch blocker.
TEST_F(ChapterSceneFlowTest, LeavingTheMapDuringAStepThatHoldsTheBackKeyGivesItBack) {
    struct Moment {
        const char* name;
        json::object campaign;
        std::function<void(ChapterSceneFlowTest&)> reach;
    };
    const json::object boss{{"Chapter", 1}, {"Section", 6}, {"Phase", 1}, {"BossBlood", 1e9}, {"PlayAnimation", 1}};
    const auto intro = [](ChapterSceneFlowTest& t) {
        t.stage().setIsFirstTime(true);
        t.chapterScene()->attack(6);
        t.ms(300);
    };
    const auto readyDuel = [](ChapterSceneFlowTest& t) {
        t.stage().setIsFirstTime(false);
        t.chapterScene()->attack(6);
        ASSERT_TRUE(t.until([&] { return t.findDuel() != nullptr; }));
        t.ms(500);
    };
    const Moment moments[] = {
        {"the dust of a one-key push",
         {{"Chapter", 3}, {"Section", 1}, {"Phase", 1}, {"BossBlood", 100000}, {"PlayAnimation", 1}},
         [](ChapterSceneFlowTest& t) {
             t.stage().setIsOneKeyPush(1);
             t.tapOn(*t.chapterScene()->gCastle->castle[0]);
             scene::chapterScene::AttackDialog* dialog = nullptr;
             ASSERT_TRUE(t.until([&] { return (dialog = t.find<scene::chapterScene::AttackDialog>()) != nullptr; }));
             t.ms(400);
             t.tapOn(*dialog->btnAttack);
             const auto mask = [&t] { return t.app->client().globalGroup().gMask(); };
             ASSERT_TRUE(t.until([&] { return mask() && mask()->isVisible; })) << "the dust rises";
         }},
        {"the boss intro", boss, intro},
        {"the duel's march", boss,
         [intro](ChapterSceneFlowTest& t) {
             intro(t);
             ASSERT_TRUE(t.until([&] {
                 t.ms(200), t.tapAt({t.app->client().layout().HALF_W, t.app->client().layout().HALF_H});
                 return t.findDuel() != nullptr;
             }));
             t.ms(300);
         }},
        {"a blow of the duel", boss,
         [readyDuel](ChapterSceneFlowTest& t) {
             readyDuel(t);
             t.findDuel()->fight();
             ASSERT_TRUE(t.until([&] { return t.stage().getStageData().BattleResult.has_value(); }));
             t.ms(600);
         }},
    };
    loginToMainMap();
    const auto& back = app->client().lasting<frame::BackUtils>();
    for (const auto& m : moments) {
        SCOPED_TRACE(m.name);
        openChapterMap(m.campaign);
        m.reach(*this);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(back.isForbidden()) << "the step holds the key";
        chapterScene()->leaveScene();
        ASSERT_TRUE(until([this] { return scene() == LoginMod::kMainScene; }));
        ms(500);
        EXPECT_FALSE(back.isForbidden());
        const auto mask = app->client().globalGroup().gMask();
        EXPECT_FALSE(mask && mask->isVisible) << "no blocker is left over the main map";
    }
}

// At chapter 4 the chapters before it are claimable: chapter 3's award unlocks a country, whose envoy leads after
// 12001 to the tribute scene; the claimed row moves below the unclaimed ones, and the city's red dot and the map
// button's badge follow.
TEST_F(ChapterSceneFlowTest, ACityAwardIsClaimedOnTheWorldMapAndItsEnvoyLeadsToTheTribute) {
    enterChapterMap({{"Chapter", 4}, {"Section", 1}, {"Phase", 1}, {"BossBlood", 100000}, {"PlayAnimation", 1}});
    auto* map = chapterScene();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->mapBadge.exists());
    EXPECT_TRUE(map->mapBadge->isVisible) << "the server's red point: awards wait";
    map->openMapDialog();
    auto* world = find<scene::chapterScene::WorldMap>();
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(world->tRedList[2].exists());
    EXPECT_TRUE(world->tRedList[2]->isVisible) << "chapters 1 to 3 wait to be claimed";
    world->showCountryPopup(2);
    ms(300);
    ASSERT_GE(world->rewardData.size(), 4u);
    EXPECT_EQ(world->rewardData[0].Chapter, 1);
    world->claim(3);
    ASSERT_TRUE(until([&] { return world->enevyUnlock.exists(); })) << "the envoy of the unlocked country";
    const auto& claimed = stage().getCityAwardGetData();
    EXPECT_NE(std::find(claimed.begin(), claimed.end(), 3), claimed.end());
    ms(400);
    ASSERT_TRUE(world->listG.exists());
    EXPECT_EQ(world->rewardData.back().Chapter, 3) << "the claimed row moved below the unclaimed ones";
    for (std::int64_t chapter : {1, 2}) {
        world->claim(chapter);
        ASSERT_TRUE(until([&] { return stage().getCityAwardGetData().size() == std::size_t(chapter) + 1; }));
    }
    EXPECT_FALSE(world->tRedList[2]->isVisible) << "nothing left to claim in the city";
    // The envoy's button: 12001, then the tribute scene over the map.
    auto* envoy = world->enevyUnlock.get();
    ASSERT_NE(envoy, nullptr);
    ms(1200);
    toolkit::myWidget::Button* go = nullptr;
    for (auto& c : envoy->children())
        if (auto* b = dynamic_cast<toolkit::myWidget::Button*>(c.get())) go = b;
    ASSERT_NE(go, nullptr);
    ASSERT_TRUE(go->isVisible) << "the button shows once the text has faded in";
    tapOn(*go);
    ASSERT_TRUE(until([&] { return !world->enevyUnlock.exists(); }));
    EXPECT_EQ(app->client().mod<modules::TributeMod>().judgeCountryIsUnlock(1), 1) << "12001 answered first";
    EXPECT_EQ(app->client().mod<modules::TributeMod>().getUnlockCountryNum(), 1) << "the claim counted the country";
    EXPECT_FALSE(platform.scenes().overlayName().empty()) << "the tribute scene's place over the map";
    // Once the world map goes, the red points are polled and the map button's badge follows them.
    world->removeSelf();
    EXPECT_TRUE(until([&] { return !map->mapBadge->isVisible; })) << "nothing is left to claim";
}

// Every minister has fought: no general stands and the fight button sends nothing. A minister recovered with an
// order then fights from the post, where its general is made first.
TEST_F(ChapterSceneFlowTest, ARecoveredMinisterFightsEvenWhenNoGeneralIsLeftStanding) {
    loginToMainMap();
    json::array fought;
    for (const auto& m : app->client().mod<modules::MinisterMod>().get_minister_UnLock())
        fought.push_back(m.CounsellorId);
    ASSERT_FALSE(fought.empty());
    const auto rid = app->client().runtime().rid.value_or(0);
    server.withStore([rid, &fought](standin::Store& store) {
        store.setFeatureState(rid, "campaign",
                              {{"Chapter", 1},
                               {"Section", 6},
                               {"Phase", 1},
                               {"BossBlood", 1e9},
                               {"PlayAnimation", 1},
                               {"Counsellors", fought}});
        auto bag = store.featureState(rid, "bag").value_or(json::object{});
        bag["512"] = json::object{{"ItemId", 512}, {"Num", 1}};
        store.setFeatureState(rid, "bag", bag);
    });
    bool loaded = false;
    stage().requestStageData({[&] { loaded = true; }, life.owner()});
    ASSERT_TRUE(until([&] { return loaded; }));
    ASSERT_TRUE(app->client().reLib().gotoScene(ChapterScene::kName));
    ASSERT_TRUE(until([this] { return scene() == ChapterScene::kName; }));
    stage().setIsFirstTime(false);
    chapterScene()->attack(6);
    BossDuel* duel = nullptr;
    ASSERT_TRUE(until([&] { return (duel = findDuel()) != nullptr; }));
    ms(300);
    EXPECT_FALSE(duel->gOwnGeneral.exists()) << "no minister can fight";
    EXPECT_FALSE(duel->atkMinister);
    duel->fight();
    ms(500);
    EXPECT_FALSE(stage().getStageData().BattleResult) << "nothing was sent";

    const auto id = std::int64_t(fought.front().as_int64());
    bool recovered = false;
    stage().action10203(id, {[&](const modules::StageAnswer&) { recovered = true; }, life.owner()});
    ASSERT_TRUE(until([&] { return recovered; }));
    const modules::BattleMinister* record = nullptr;
    for (const auto& m : stage().getMinisterData())
        if (m.record.CounsellorId == id) record = &m;
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->BattleState, 0);
    duel->updataMinister(*record);
    duel->fight();
    ASSERT_TRUE(until([&] { return stage().getStageData().BattleResult.has_value(); }));
    ms(2500);  // the banner ends and the charge starts
    ASSERT_TRUE(duel->gOwnGeneral.exists()) << "the general was made at its post for the charge";
    ms(6000);
    EXPECT_EQ(findDuel(), duel) << "the failed blow leaves the duel standing";
}

// Closing the game or logging out at any moment of a boss duel leaves nothing of it running: after each moment of
// the table the timers, transitions, listeners and back-key entries read as they do after the same ending from the
// chapter map with no duel, and the duel itself is gone.
struct DuelEndingTest : ChapterSceneFlowTest {
    enum class Act { none, chooser, fight };
    enum class End { logout, close };
    struct Moment {
        const char* name;
        double bossBlood;  ///< 1 makes the blow win
        bool firstTime;    ///< the duel opens with the march-in
        Act act;
        double ms;  ///< after the duel opened, or after the blow's answer
    };

    void signIn() {
        if (!app) {
            app = std::make_unique<App>(platform, demoSettings(), roots);
            wiring = std::make_unique<Wiring>(*app);
        }
        if (scene() != LoginMod::kLoginScene) app->boot();
        ASSERT_TRUE(until([this] { return scene() == LoginMod::kLoginScene; })) << "at " << scene();
        tapLoginScene();
        ASSERT_TRUE(until([this] { return scene() == LoginMod::kCreateRoleScene || scene() == LoginMod::kMainScene; }));
        if (scene() == LoginMod::kCreateRoleScene) {
            ASSERT_TRUE(
                app->client().mod<session::CreateRoleMod>().createRole("Tester", 1, *wiring->lastSceneRequest()));
        }
        ASSERT_TRUE(until([this] { return scene() == LoginMod::kMainScene; })) << "at " << scene();
    }
    /// Plays up to the moment; returns the duel.
    platform::Ref<BossDuel> reach(const Moment& m) {
        const auto rid = app->client().runtime().rid.value_or(0);
        server.withStore([rid, &m](standin::Store& store) {
            store.setFeatureState(rid, "campaign",
                                  {{"Chapter", 1}, {"Section", 6}, {"Phase", 1}, {"BossBlood", m.bossBlood}});
        });
        bool loaded = false;
        stage().requestStageData({[&] { loaded = true; }, life.owner()});
        EXPECT_TRUE(until([&] { return loaded; }));
        EXPECT_TRUE(app->client().reLib().gotoScene(ChapterScene::kName));
        EXPECT_TRUE(until([this] { return scene() == ChapterScene::kName; }));
        ms(500);
        stage().setIsFirstTime(m.firstTime);
        chapterScene()->attack(6);
        BossDuel* duel = nullptr;
        // The boss intro comes first when the chapter is new to the duel; it takes a tap once its lines stand.
        EXPECT_TRUE(until([&] {
            if (m.firstTime && !findDuel())
                ms(200), tapAt({app->client().layout().HALF_W, app->client().layout().HALF_H});
            return (duel = findDuel()) != nullptr;
        }));
        if (!duel) return {};
        platform::Ref<BossDuel> ref(std::static_pointer_cast<BossDuel>(duel->shared_from_this()));
        if (m.act == Act::chooser) {
            ms(500);
            tapOn(*duel->headGroup);
        } else if (m.act == Act::fight) {
            ms(500);
            duel->fight();
            EXPECT_TRUE(until([&] { return stage().getStageData().BattleResult.has_value(); })) << m.name;
        }
        ms(m.ms);
        return ref;
    }
    /// Ends the game as `end` says and reads what is left.
    ost::test::Registries finish(End end) {
        if (end == End::logout) {
            app->launcher().restart();
            EXPECT_TRUE(until([this] { return scene() == LoginMod::kLoginScene; })) << "at " << scene();
            ms(1000);
            return ost::test::registriesOf(platform, app->client());
        }
        platform.scenes().closeAll();
        wiring.reset();
        app.reset();
        ms(100);
        return {.timers = platform.scheduler().liveTimers(),
                .transitions = platform.scheduler().liveTransitions(),
                .frameListeners = platform.stage().everyFrame.size(),
                .backListeners = platform.input().backListeners(),
                .rootChildren = std::size_t(platform.stage().root().numChildren())};
    }
};

const DuelEndingTest::Moment kMoments[] = {
    {"marching in", 1e9, true, DuelEndingTest::Act::none, 300},
    {"generals entering", 1e9, true, DuelEndingTest::Act::none, 1300},
    {"ready, the hint repeating", 1e9, false, DuelEndingTest::Act::none, 4500},
    {"choosing a minister", 1e9, false, DuelEndingTest::Act::chooser, 600},
    {"the skill banner", 1e9, false, DuelEndingTest::Act::fight, 600},
    {"the charge and clash", 1e9, false, DuelEndingTest::Act::fight, 2300},
    {"the retreat and the next general", 1e9, false, DuelEndingTest::Act::fight, 3800},
    {"the boss dying", 1, false, DuelEndingTest::Act::fight, 4000},
    {"the win view", 1, false, DuelEndingTest::Act::fight, 7300},
};

TEST_F(DuelEndingTest, ALogoutAtAnyMomentLeavesWhatALogoutFromTheChapterMapLeaves) {
    signIn();
    if (HasFatalFailure()) return;
    const auto rid = app->client().runtime().rid.value_or(0);
    server.withStore([rid](standin::Store& store) {
        store.setFeatureState(rid, "campaign", {{"Chapter", 1}, {"Section", 6}, {"Phase", 1}, {"BossBlood", 1e9}});
    });
    bool loaded = false;
    stage().requestStageData({[&] { loaded = true; }, life.owner()});
    ASSERT_TRUE(until([&] { return loaded; }));
    ASSERT_TRUE(app->client().reLib().gotoScene(ChapterScene::kName));
    ASSERT_TRUE(until([this] { return scene() == ChapterScene::kName; }));
    ms(500);
    const auto baseline = finish(End::logout);
    for (const auto& m : kMoments) {
        SCOPED_TRACE(m.name);
        signIn();
        if (HasFatalFailure()) return;
        const auto duel = reach(m);
        ASSERT_TRUE(duel.exists());
        EXPECT_EQ(finish(End::logout), baseline);
        EXPECT_FALSE(duel.exists());
    }
}

// The game closing: once the client has ended, nothing of it is left on the platform.
struct DuelClosingTest : DuelEndingTest, testing::WithParamInterface<DuelEndingTest::Moment> {};

TEST_P(DuelClosingTest, TheGameClosingAtAnyMomentLeavesNothingOnThePlatform) {
    signIn();
    if (HasFatalFailure()) return;
    const auto duel = reach(GetParam());
    ASSERT_TRUE(duel.exists());
    EXPECT_EQ(finish(End::close), ost::test::Registries{});
    EXPECT_FALSE(duel.exists());
}

INSTANTIATE_TEST_SUITE_P(Moments, DuelClosingTest, testing::ValuesIn(kMoments), [](const auto& moment) {
    std::string name;
    for (const char* c = moment.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

}  // namespace
}  // namespace ost::launcher
