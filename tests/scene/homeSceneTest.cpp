// The residence's levy rules and its levy view: the stock texts and colours by the clock, the army's food plan of a
// one-key levy, and the presses that do not reach the server (restore offers, the lack of food) and the back key.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "frame/client.hpp"
#include "frame/screenCatalogue.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/gameUiFixture.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/court/homeSceneLogic.hpp"
#include "platform/display/screen.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/homeScene/governmentScene.hpp"
#include "scene/homeScene/homeScene.hpp"
#include "scene/homeScene/homeSceneHooks.hpp"
#include "scene/homeScene/manageAssetsDialog.hpp"
#include "scene/homeScene/newHomeScene.hpp"
#include "scene/homeScene/samples.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "support/contrast.hpp"
#include "support/keep_gl_loaded.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::homeScene::test {

using namespace modules::levy;
namespace {

namespace logic = homeSceneLogic;
constexpr std::int64_t kNow = 1'800'000'000;

TEST(ArmyPlan, TheFoodOfThePressPaysForTheSoldiers) {
    struct Case {
        std::int64_t food, farm, p3, stock, p4, levies, last;
    };
    const Case cases[] = {
        {500, 2, 1000, 5, 800, 4, 100},                                   // 2500 food: three full levies and one of 100
        {0, 0, 1000, 3, 800, 0, 0},                                       // nothing to pay with
        {1, 0, 1000, 3, 800, 1, 1},     {8000, 0, 1000, 3, 800, 3, 800},  // the stock caps the plan
        {1600, 0, 0, 5, 800, 2, 800},                                     // food exactly for two
        {500, 2, 1000, 4, 0, 4, 0},  // no soldiers per levy: every planned levy yields 0
        {500, 2, 1000, 0, 800, 0, 0},
    };
    for (const auto& c : cases) {
        const auto plan = logic::planArmyLevies(c.food, c.farm, c.p3, c.stock, c.p4);
        EXPECT_EQ(plan.levies, c.levies) << c.food << " " << c.p4;
        EXPECT_EQ(plan.lastValue, c.last) << c.food << " " << c.p4;
    }
}

struct HomeSceneTest : gameUI::test::GameUiFixture {
    gameUI::skipScene::JumpViews jumpViews;
    using GameUiFixture::GameUiFixture;
    std::int64_t p2 = 0, p4 = 1000;
    std::vector<std::string> prompts;
    HomeSceneHooks hooks;
    std::vector<ItemUseRequest> useRequests;
    std::vector<ShortItemRequest> shortRequests;

    HomeSceneTest() { lend(); }
    explicit HomeSceneTest(std::unique_ptr<platform::Screen> s) : GameUiFixture(std::move(s)) { lend(); }
    void lend() {
        client->hooks().common.prompt = [this](std::string_view t) { prompts.emplace_back(t); };
        hooks.itemUsePopup = [this](ItemUseRequest r) { useRequests.push_back(std::move(r)); };
        hooks.showShortItemDialog = [this](ShortItemRequest r) { shortRequests.push_back(std::move(r)); };
        client->provide(hooks);
    }

    /// A level-1 role (cap 3) whose levy clocks stand `ago` seconds back; the cool-down is 60 s while P2 is 0.
    void login(std::array<std::int64_t, 3> ago, std::int64_t food, std::string items = "[]", std::int64_t level = 1,
               std::int64_t govAgo = 0) {
        sessionHooks.attributeTotals = [this] {
            session::AttributeTotals t;
            t.attrs[1] = p2;
            t.attrs[3] = p4;
            return t;
        };
        client->provide(sessionHooks);
        auto record = parseJson(fmt::format(
            R"({{"SysTime": {}, "RoleItem": {}, "RoleData": {{"Lv": {}, "Food": {}, "power": 0, "Exp": 300,
                "GovTimeUTC": {}, "GovEvenId": 4, "LevyTimeUTC": [{}, {}, {}]}}}})",
            kNow, items, level, food, kNow - govAgo, kNow - ago[0], kNow - ago[1], kNow - ago[2]));
        client->mod<session::DataMod>().init(std::move(record->as_object()));
        client->events().dispatchEvent("__login");
        client->serverClock().sync(kNow);
        client->mod<session::RoleMod>().setRolePower(true);
    }
    std::string text(std::string_view key) { return toolkit::ui().langFile(key); }
};

TEST_F(HomeSceneTest, StockShowsCountsInWhiteAndTheCountdownInRed) {
    login({600, 90, 15}, 300);
    EXPECT_EQ(logic::getTextTimes(1), "3/3");  // far past the cap
    EXPECT_EQ(logic::getTextTimes(2), "1/3");
    EXPECT_EQ(logic::getTextTimes(3), "00:00:45");
    EXPECT_FALSE(logic::notGetAward(1));
    EXPECT_TRUE(logic::notGetAward(3));
    EXPECT_EQ(std::get<int>(logic::getTextColor(1).value), 1001);
    EXPECT_EQ(std::get<int>(logic::getTextColor(3).value), 1015);

    auto view = newHomeScene::new_();
    screen->insert(view.lock());
    EXPECT_EQ(view->buttons[0]->countText->text(), "3/3");
    EXPECT_TRUE(view->buttons[0]->bubble->isVisible);
    EXPECT_FALSE(view->buttons[2]->bubble->isVisible);
    // The view's own timer keeps the countdown going, and shows the levy when it comes.
    client->serverClock().sync(kNow + 45);
    frames(65);
    EXPECT_EQ(view->buttons[2]->countText->text(), "1/3");
    EXPECT_TRUE(view->buttons[2]->bubble->isVisible);
}

TEST_F(HomeSceneTest, TheArmyYieldIsTheFoodHeldUpToP4AndNoFoodSendsNothing) {
    login({600, 600, 600}, 300);
    EXPECT_EQ(logic::getAddValue(3), 300);
    EXPECT_EQ(logic::getShowValue(3), "Soldiers per levy: 300");
    EXPECT_EQ(logic::getMyValue(3), "Total charm: 1000");
    login({600, 600, 600}, 0);
    EXPECT_TRUE(logic::notGetRes(3));
    auto view = newHomeScene::new_();
    screen->insert(view.lock());
    view->press(3);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], text("HomeScene_ManageAssetsDialog_Button_Manage_LackFood"));
}

TEST_F(HomeSceneTest, AnEmptyLevyOffersTheRestoreItemNeverALevy) {
    login({10, 10, 10}, 300);
    auto view = newHomeScene::new_();
    screen->insert(view.lock());
    tapOn(*view->buttons[0]->face);
    frames(2);
    ASSERT_EQ(shortRequests.size(), 1u);  // none held: the bag's dialog for item 508
    EXPECT_EQ(shortRequests[0].itemId, kRestoreItem);
    EXPECT_TRUE(useRequests.empty());

    login({10, 10, 10}, 300, R"([{"ItemId": 508, "Num": 7}])");
    auto view2 = newHomeScene::new_();
    screen->insert(view2.lock());
    view2->press(2);
    ASSERT_EQ(useRequests.size(), 1u);
    EXPECT_EQ(useRequests[0].limite_count, 3);  // never more than the cap
    // A levy came back before the player confirmed: nothing is sent.
    client->serverClock().sync(kNow + 60);
    useRequests[0].onConfirm(1);
    EXPECT_EQ(prompts.back(), text("HomeScene_ManageAssetsDialog_Button_Recover_AldUpdate"));
}

TEST_F(HomeSceneTest, TheBackKeyClosesTheLevyView) {
    login({600, 600, 600}, 300);
    auto view = newHomeScene::new_();
    screen->insert(view.lock());
    ms(200);
    backKey();
    frames(2);
    EXPECT_FALSE(view.exists());
}

// The guide requests of the residence's views, as the runner receives them.
struct GuideCalls {
    std::vector<std::string> asked;
    gameUI::guide::GuideRunner runner{
        .createGuide =
            [this](gameUI::guide::GuideRequest r) { asked.push_back(r.stepName + " " + std::to_string(r.step)); },
        .shown = [] { return nullptr; }};
};

TEST_F(HomeSceneTest, TheLevyViewLeadsTheNoviceGuideOnlyWhileItsLayerExists) {
    GuideCalls calls;
    client->provide(calls.runner);
    login({10, 10, 10}, 300);  // every levy has run out: a press offers the restoring item and sends nothing
    screen->insert(newHomeScene::new_().lock());
    EXPECT_TRUE(calls.asked.empty()) << "no guide layer: no request";

    client->globalGroup().guideGroup = platform::create<platform::Group>(platform.stage());
    auto view = newHomeScene::new_();
    screen->insert(view.lock());
    view->press(1);
    view->press(3);
    backKey();
    EXPECT_EQ(calls.asked, (std::vector<std::string>{"collectGuide 2", "collectGuide 4", "collectGuide 6", "stage 1"}));
}

TEST_F(HomeSceneTest, TheLevyDialogOfALevyTaskShowsWhereTheRestoringItemComesFrom) {
    GuideCalls calls;
    client->provide(calls.runner);
    login({10, 10, 10}, 300);
    auto dialog = manageAssetsDialog::new_({.MainTaskType = 11, .RequireNum = 3});
    screen->insert(dialog.lock());
    EXPECT_EQ(calls.asked, (std::vector<std::string>{"mainTaskManageAssetsGuide 3"})) << "the farm row has run out";

    login({600, 600, 600}, 300);
    auto& root = client->globalGroup();
    root.guideGroup = platform::create<platform::Group>(platform.stage());
    root.isGuiding = true;
    screen->insert(manageAssetsDialog::new_({.MainTaskType = 13, .RequireNum = 3}).lock());
    EXPECT_EQ(calls.asked.size(), 1u) << "the army row has levies: no guide";
    EXPECT_FALSE(root.guideGroup) << "and any guide goes";
    EXPECT_FALSE(root.isGuiding);
}

TEST_F(HomeSceneTest, AffairAnswersBringTheRanksShareOfThePowerOrItsMerit) {
    p2 = 20000;
    login({0, 0, 0}, 0, "[]", 5);
    EXPECT_EQ(GovernmentScene::firstReward(2), 15000);  // 5000 + 0.5 x 20,000
    EXPECT_EQ(GovernmentScene::firstReward(205), 1);
    EXPECT_EQ(GovernmentScene::secondReward(), 5);
    // A miracle shows its first reward in parts: tenths of a resource, thirds of anything else.
    EXPECT_EQ(splitMiracleReward(2, 15000).Num, 1500);
    EXPECT_EQ(splitMiracleReward(2, 15000).times, 10);
    EXPECT_EQ(splitMiracleReward(5, 30).Num, 10);
    EXPECT_EQ(splitMiracleReward(5, 30).times, 3);
}

struct GovernmentTest : HomeSceneTest {
    GovernmentTest() { defineHomeScenes(platform.scenes(), client->lasting<frame::ScreenCatalogue>(), jumpViews); }
    GovernmentScene* open() {
        if (platform.scenes().currentName() != HomeScene::kName) {
            EXPECT_TRUE(platform.scenes().gotoScene(HomeScene::kName));
            ms(100);
        }
        EXPECT_TRUE(platform.scenes().showOverlay(GovernmentScene::kName, {.isModal = true}));
        ms(100);
        return dynamic_cast<GovernmentScene*>(platform.scenes().scene(GovernmentScene::kName));
    }
};

TEST_F(GovernmentTest, NoReadyAffairShowsTheCountdownUntilTheNextOneComes) {
    login({0, 0, 0}, 0, "[]", 5, 1000);  // 800 s before the next affair
    auto* gov = open();
    ASSERT_NE(gov, nullptr);
    ASSERT_TRUE(gov->noAchievementView.exists());
    EXPECT_FALSE(gov->achievementView.exists());
    EXPECT_EQ(gov->noAchievementView->countdown->text(), "00:13:20");
    gov->noAchievementView->useButton->release();  // none of item 509 held: the bag's dialog
    ASSERT_EQ(shortRequests.size(), 1u);
    EXPECT_EQ(shortRequests[0].itemId, 509);
    client->serverClock().sync(kNow + 800);
    ms(2100);
    ASSERT_TRUE(gov->achievementView.exists());
    EXPECT_EQ(gov->achievementView->rewards[1], 5);
    EXPECT_EQ(gov->achievementView->txtAchieveNum->text(), "Affairs waiting: 1/7");
}

TEST_F(GovernmentTest, ReadyAffairsShowAtOnceAndTheBackKeyLeavesTheOverlay) {
    login({0, 0, 0}, 0, "[]", 5, 1800 * 3);
    auto* gov = open();
    ASSERT_NE(gov, nullptr);
    ASSERT_TRUE(gov->achievementView.exists());
    EXPECT_EQ(gov->achievementView->txtAchieveNum->text(), "Affairs waiting: 3/7");
    EXPECT_EQ(gov->achievementView->transGroup->alpha, 1);
    backKey();
    ms(200);
    EXPECT_TRUE(platform.scenes().overlayName().empty());
}

TEST_F(GovernmentTest, ThePanelsTextsStandClearOfTheOfficialWithAMargin) {
    // The least gap, in content units, between the official's picture and the texts beside it.
    constexpr double kMargin = 20;
    const auto expectClear = [](const platform::Object& official, const platform::Object& view) {
        const double edge = official.contentBounds().xMax + kMargin;
        std::vector<const platform::Object*> walk{&view};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
            if (const auto* t = dynamic_cast<const platform::Text*>(walk[i]); t && !t->text().empty()) {
                EXPECT_GE(t->contentBounds().xMin, edge) << t->text();
            }
        }
    };
    for (const std::int64_t waited : {1000, 1800 * 3}) {  // no affair ready yet, then three
        login({0, 0, 0}, 0, "[]", 5, waited);
        auto* gov = open();
        ASSERT_NE(gov, nullptr);
        ASSERT_TRUE(gov->imgRole.exists());
        if (gov->noAchievementView.exists()) expectClear(*gov->imgRole, *gov->noAchievementView);
        if (gov->achievementView.exists()) expectClear(*gov->imgRole, *gov->achievementView);
        platform.scenes().hideOverlay();
        ms(100);
    }
}

// In Chinese the line under the countdown that names what the decree brings stands whole on one line of its box,
// rather than leaving a phrase of it ("的政务") alone on a second.
TEST_F(GovernmentTest, InChineseWhatTheDecreeBringsStandsOnOneLine) {
    restart("zh-cn");
    lend();
    defineHomeScenes(platform.scenes(), client->lasting<frame::ScreenCatalogue>(), jumpViews);
    login({0, 0, 0}, 0, "[]", 5, 1000);
    auto* gov = open();
    ASSERT_NE(gov, nullptr);
    ASSERT_TRUE(gov->noAchievementView.exists());
    const std::string wanted = text("GovernmentScene_GovernmentScene_ItemDescription");
    const platform::Text* found = nullptr;
    std::vector<const platform::Object*> walk{gov->noAchievementView.get()};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
        if (const auto* t = dynamic_cast<const platform::Text*>(walk[i]); t && t->text() == wanted) found = t;
    }
    ASSERT_NE(found, nullptr) << wanted;
    EXPECT_LT(found->contentBounds().height(), 2 * found->fontSize()) << wanted;
}

TEST_F(GovernmentTest, OpenedForTheAffairsTaskItShowsTheEdictOnceWithItsGuide) {
    GuideCalls calls;
    client->provide(calls.runner);
    login({0, 0, 0}, 0, "[]", 5, 1000);
    ASSERT_TRUE(platform.scenes().gotoScene(HomeScene::kName));
    ms(100);
    ASSERT_TRUE(platform.scenes().showOverlay(GovernmentScene::kName,
                                              {.params = GovernmentParams{.mainTaskId = 16}, .isModal = true}));
    ms(100);
    EXPECT_EQ(calls.asked, (std::vector<std::string>{"mainTaskGovernmentGuide 1"}));
    backKey();
    ms(200);
    ASSERT_TRUE(platform.scenes().showOverlay(GovernmentScene::kName, {.isModal = true}));
    ms(100);
    EXPECT_EQ(calls.asked.size(), 1u) << "opened for no task: no guide";
}

std::unique_ptr<platform::Screen> offscreen() {
    const auto tmp = std::filesystem::temp_directory_path();
    platform::ScreenOptions o;
    o.pixelWidth = 375, o.pixelHeight = 667, o.offscreen = true;
    o.folders = {gameUI::test::GameUiFixture::resources(), tmp, tmp};
    ost::test::keepGlLoaded();
    return platform::openScreen(o);
}

// Every screen of the residence opens and draws, in English, Chinese and mirrored Arabic; the pictures land in the
// build folder for a look.
struct HomeShots : HomeSceneTest {
    HomeShots() : HomeSceneTest(offscreen()) {}
};

TEST_F(HomeShots, TheResidencesNamePlatesStandWholeOnTheScreen) {
    for (const std::string lang : {"en", "ar"}) {
        SCOPED_TRACE(lang);
        restart(lang);
        lend();
        login({600, 90, 15}, 300);
        defineHomeScenes(platform.scenes(), client->lasting<frame::ScreenCatalogue>(), jumpViews);
        ASSERT_TRUE(platform.scenes().gotoScene(HomeScene::kName));
        ms(100);
        auto* home = dynamic_cast<HomeScene*>(platform.scenes().scene(HomeScene::kName));
        ASSERT_TRUE(home);
        for (const auto& f : home->figures) {
            const auto* figure = dynamic_cast<const gameUI::gameUi::NpcFigure*>(f.get());
            ASSERT_TRUE(figure && figure->gBtn);
            const Rect plate = figure->gBtn->contentBounds();
            EXPECT_GE(plate.xMin, 0);
            EXPECT_LE(plate.xMax, toolkit::ui().SCREEN_W());
        }
        platform.scenes().removeScene(HomeScene::kName);
    }
}

// The levy view as drawn: the steward stands behind the levy buttons with his face above every part of them and
// clear of his words, and the top third of the view, under the board's bars, shows the hall rather than a bare
// backdrop.
TEST_F(HomeShots, TheStewardsFaceStandsClearOfTheLeviesAndTheHallFillsTheTop) {
    login({600, 600, 600}, 300);
    auto view = newHomeScene::new_();
    screen->insert(view.lock());
    ms(300);
    ASSERT_TRUE(view->steward.exists() && view->speech.exists());
    const Rect figure = view->steward->contentBounds();
    // The head is half as wide as his shoulders and stands at the middle of the figure's top; the face is its lower
    // middle, under the hat and above the collar.
    const double head = (figure.xMax - figure.xMin) / 2, middle = (figure.xMin + figure.xMax) / 2;
    const Rect face{middle - 0.3 * head, figure.yMin + 0.45 * head, middle + 0.3 * head, figure.yMin + 0.85 * head};
    const auto apart = [](const Rect& a, const Rect& b) {
        return a.xMax <= b.xMin || b.xMax <= a.xMin || a.yMax <= b.yMin || b.yMax <= a.yMin;
    };
    // Every picture and text of a levy button, the bubble's taken one by one; the light that turns behind a ready
    // levy's icon is a glow, and its turning box is no place of its own.
    for (const auto& button : view->buttons) {
        ASSERT_TRUE(button.exists());
        std::vector<const platform::Object*> parts;
        for (const auto& part : button->children()) {
            if (part.get() != button->bubble.get()) parts.push_back(part.get());
        }
        for (const auto& part : button->bubble->children())
            if (part->rotation == 0) parts.push_back(part.get());
        for (const auto* part : parts) {
            const Rect b = part->contentBounds();
            EXPECT_TRUE(apart(face, b)) << "kind " << button->kind;
        }
    }
    EXPECT_TRUE(apart(face, view->speech->contentBounds()));

    const ost::test::DrawnFrame f{platform.screen()->readPixels(), platform.screen()->letterbox()};
    const double top = 150, bottom = toolkit::ui().SCREEN_H() / 3;
    std::vector<double> shades;
    for (double y = top; y < bottom; y += 4)
        for (double x = 0; x < toolkit::ui().SCREEN_W(); x += 4) {
            const Vec2 p = f.box.contentToPixels({x, y});
            shades.push_back(ost::test::luminance(f.at(int(p.x), int(p.y))));
        }
    auto sorted = shades;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 2), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const auto drawn =
        std::count_if(shades.begin(), shades.end(), [&](double l) { return std::abs(l - median) > 0.05; });
    EXPECT_GT(double(drawn) / double(shades.size()), 0.15) << "the top third is bare";
}

// While no affair waits, the line on the decree stands under the countdown's strip and above the held count, clear of
// both and of every other text of the panel, in each language.
TEST_F(HomeShots, TheNoAffairLinesStandClearOfTheCountdownStripAndOfEachOther) {
    for (const std::string lang : {"en", "zh-cn", "ar"}) {
        SCOPED_TRACE(lang);
        restart(lang);
        lend();
        login({0, 0, 0}, 0, "[]", 5, 1000);
        defineHomeScenes(platform.scenes(), client->lasting<frame::ScreenCatalogue>(), jumpViews);
        ASSERT_TRUE(platform.scenes().gotoScene(HomeScene::kName));
        ASSERT_TRUE(platform.scenes().showOverlay(GovernmentScene::kName, {.isModal = true}));
        ms(300);
        auto* gov = dynamic_cast<GovernmentScene*>(platform.scenes().scene(GovernmentScene::kName));
        ASSERT_NE(gov, nullptr);
        ASSERT_TRUE(gov->noAchievementView.exists());
        ASSERT_TRUE(gov->bg2.exists());
        const Rect strip = gov->bg2->contentBounds();
        std::vector<const platform::Text*> texts;
        std::vector<const platform::Object*> walk{gov->noAchievementView.get()};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
            if (const auto* t = dynamic_cast<const platform::Text*>(walk[i]); t && !t->text().empty())
                texts.push_back(t);
        }
        const auto* line = [&]() -> const platform::Text* {
            for (const auto* t : texts)
                if (t->text() == text("GovernmentScene_GovernmentScene_ItemDescription")) return t;
            return nullptr;
        }();
        ASSERT_NE(line, nullptr);
        EXPECT_GE(line->contentBounds().yMin, strip.yMax) << "the line runs under the strip";
        const auto overlap = [](const Rect& a, const Rect& b) {
            return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
        };
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(overlap(texts[i]->contentBounds(), texts[j]->contentBounds()))
                    << texts[i]->text() << " / " << texts[j]->text();
        platform.scenes().hideOverlay();
        platform.scenes().removeScene(GovernmentScene::kName);
        platform.scenes().removeScene(HomeScene::kName);
    }
}

TEST_F(HomeShots, EveryScreenDraws) {
    for (const std::string lang : {"en", "zh-cn", "ar"}) {
        restart(lang);
        lend();
        login({600, 90, 15}, 300, "[]", 5, 1800 * 3);
        const auto shot = [&](std::string_view name) {
            ms(900);
            const auto file = std::filesystem::path(OST_BUILD_DIR) / (std::string(name) + "." + lang + ".png");
            EXPECT_TRUE(platform.screen()->savePng(file.string())) << file;
        };
        for (const auto& sample : samples()) {
            auto group = platform::create<platform::Group>(platform::Parent(screen));
            sample.build(*group);
            shot(sample.name);
            group.remove();
            frames(2);
        }
        defineHomeScenes(platform.scenes(), client->lasting<frame::ScreenCatalogue>(), jumpViews);
        ASSERT_TRUE(platform.scenes().gotoScene(HomeScene::kName));
        shot(HomeScene::kName);
        ASSERT_TRUE(platform.scenes().showOverlay(GovernmentScene::kName, {.isModal = true}));
        shot(GovernmentScene::kName);
        platform.scenes().hideOverlay();
        platform.scenes().removeScene(GovernmentScene::kName);
        platform.scenes().removeScene(HomeScene::kName);
    }
}

}  // namespace
}  // namespace ost::scene::homeScene::test
