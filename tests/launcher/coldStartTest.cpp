// The whole client over the in-process stand-in: a cold start logs the device in, founds a role and reaches the main
// map; a restart from inside a callback after the login ends that session cleanly and starts the next.

#include <gtest/gtest.h>

#include "clientFixture.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/utils/backUtils.hpp"
#include "gameUI/router/screenJump.hpp"
#include "launcher/wiring.hpp"
#include "modules/campaign/mainTaskMod.hpp"
#include "modules/court/manageAssetsMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "platform/controls/alert.hpp"
#include "platform/text/text.hpp"
#include "scene/character/upOfficerScene.hpp"
#include "scene/login/loginScene.hpp"
#include "scene/mainTask/mainTaskDialog.hpp"
#include "scene/placeMap/mainScene.hpp"
#include "session/account/noticeMod.hpp"
#include "session/login/createRoleMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/netPopup.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::launcher {
namespace {

using session::LoginMod;

struct ColdStartTest : test::ClientFixture {
    int logins = 0, logouts = 0;

    ColdStartTest() { listen(); }
    void listen() {
        auto& events = app->client().events();
        events.addEventListener(
            "__login", [this] { ++logins; }, Owner::forever());
        events.addEventListener(
            "__logout", [this] { ++logouts; }, Owner::forever());
    }
};

TEST_F(ColdStartTest, ReachesTheMainMapWithAFoundedRole) {
    loginToMainMap();
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(wiring->sdk().getUid().empty()) << "the device account is logged in";
    EXPECT_EQ(app->client().mod<session::LoginMod>().getData().appId, 1020);
}

TEST_F(ColdStartTest, WhileTheGuideLeadsANewRoleTheBackKeyClosesNoScreen) {
    loginToMainMap();
    auto& root = app->client().globalGroup();
    ASSERT_TRUE(until([&] { return root.isGuiding; })) << "a new role's opening story plays on the map";
    int closed = 0;
    app->client().lasting<frame::BackUtils>().addEvent([&] { ++closed; }, life.owner());
    const auto backAndSettle = [this] {
        pressBack();
        for (int i = 0; i < 5; ++i) platform.step();
    };
    backAndSettle();
    EXPECT_EQ(closed, 0);
    root.isGuiding = false;
    root.guideGroup = platform::create<platform::Group>(platform.stage());
    backAndSettle();
    EXPECT_EQ(closed, 0) << "the guide layer alone holds the back key too";
    root.guideGroup.remove();
    backAndSettle();
    EXPECT_EQ(closed, 1);
}

/// The frontmost alert under `group`.
platform::Alert* frontAlert(platform::Group& group) {
    const auto& children = group.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(*it)->exists()) continue;
        if (auto* alert = dynamic_cast<platform::Alert*>(it->get())) return alert;
        if (auto* inner = dynamic_cast<platform::Group*>(it->get()))
            if (auto* found = frontAlert(*inner)) return found;
    }
    return nullptr;
}

// With nothing left to close on the map, the back key asks whether to quit, in the game's language; the back key
// answers no, and only the confirm quits.
TEST_F(ColdStartTest, OnTheMapWithNothingOpenTheBackKeyAsksWhetherToQuit) {
    pastTheTutorial();
    loginToMainMap();
    const auto backAndSettle = [this] {
        pressBack();
        for (int i = 0; i < 30; ++i) platform.step();
    };
    // The entry queue's pop-ups go first, each by the back key.
    for (int presses = 0; presses < 10 && !frontAlert(platform.stage().root()); ++presses) backAndSettle();
    auto* question = frontAlert(platform.stage().root());
    ASSERT_NE(question, nullptr) << "the quit question";
    EXPECT_EQ(question->message(), "Do you want to quit the game?");
    EXPECT_EQ(scene(), LoginMod::kMainScene);
    backAndSettle();
    EXPECT_EQ(frontAlert(platform.stage().root()), nullptr) << "the back key answers no";
    EXPECT_FALSE(platform.quitting());
    backAndSettle();
    question = frontAlert(platform.stage().root());
    ASSERT_NE(question, nullptr) << "asked again";
    question->click(1);
    EXPECT_TRUE(platform.quitting());
}

// The SDK's start installs its unhandled-error hook: what escapes a callback is written to its error log, which the
// next start uploads, and the game goes on.
TEST_F(ColdStartTest, AnErrorThatEscapesATimerIsWrittenToTheErrorLogAndTheGameGoesOn) {
    pastTheTutorial();
    loginToMainMap();
    std::vector<std::string> reported;
    platform.errors().hook = [&reported](std::string line) { reported.push_back(std::move(line)); };
    app->client().scheduler().timer(10, [] { throw std::runtime_error("a faulty listener"); },
                                    {.owner = Owner::forever()});
    ms(100);
    ASSERT_EQ(reported.size(), 1u);
    const auto log = app->folders().read("error.log", platform::BaseDir::Documents);
    ASSERT_TRUE(log) << "the SDK's error log";
    EXPECT_NE(log->find("a faulty listener"), std::string::npos);
    EXPECT_EQ(scene(), LoginMod::kMainScene);
}

TEST_F(ColdStartTest, ARestartFromACallbackAfterTheLoginEndsThatSessionAndStartsAgain) {
    loginToMainMap();
    auto& c = app->client();
    const auto count = c.runtime().loginCount;
    const int logoutsBefore = logouts;
    int fired = 0;
    c.reLib().delayedCall(500, [&] { ++fired; }, {.owner = Owner::forever()});
    c.reLib().delayedCall(10, [this] { app->launcher().restart(); }, {.owner = Owner::forever()});
    ASSERT_TRUE(until([&] { return c.runtime().loginCount != count; }));
    for (int i = 0; i < 60; ++i) platform.step();
    EXPECT_EQ(fired, 0) << "nothing of the old session fires";
    EXPECT_EQ(logouts, logoutsBefore + 1) << "\"__logout\" is heard once";
    EXPECT_EQ(c.runtime().loginCount, count + 1);
    listen();
    ASSERT_TRUE(until([this] { return scene() == LoginMod::kLoginScene; })) << "the next start reached " << scene();
}

/// The first Button under `group` whose label reads `label`.
toolkit::myWidget::Button* buttonLabelled(platform::Group& group, const std::string& label) {
    for (const auto& child : group.children()) {
        if (auto* b = dynamic_cast<toolkit::myWidget::Button*>(child.get())) {
            const auto* t = dynamic_cast<const platform::Text*>(b->text.get());
            if (t && t->text() == label) return b;
        }
        if (auto* g = dynamic_cast<platform::Group*>(child.get()))
            if (auto* found = buttonLabelled(*g, label)) return found;
    }
    return nullptr;
}

// A published notice stands before the SDK's login; its return button continues to the login scene.
TEST_F(ColdStartTest, APublishedNoticeStandsBeforeTheLogin) {
    auto& c = app->client();
    toolkit::Ui ui(c, {.stage = platform.stage(), .back = c.lasting<frame::BackUtils>()});
    c.provide<toolkit::Ui>(ui);
    server.control().add(standin::ScriptedAnswer{
        .service = "notice",
        .action = "outNotice",
        .answer = {{"status", 1},
                   {"title", "Maintenance"},
                   {"notice_content", json::object{{"paragraph_content", json::array{"Back at noon."}}}}}});
    app->boot();
    const std::string back(c.dictionaries().langFile("Login_OutAppNoticeDialog_ButtonText_Return"));
    toolkit::myWidget::Button* button = nullptr;
    ASSERT_TRUE(until([&] { return (button = buttonLabelled(platform.stage().root(), back)) != nullptr; }));
    for (int i = 0; i < 120; ++i) platform.step();
    EXPECT_NE(scene(), LoginMod::kLoginScene) << "the SDK waits for the player";
    EXPECT_TRUE(wiring->sdk().getUid().empty());
    button->release();
    ASSERT_TRUE(until([this] { return scene() == LoginMod::kLoginScene; })) << "at " << scene();
}

// A frozen role's login shows the account-frozen dialog of the interface, and the road goes no further.
TEST_F(ColdStartTest, AFrozenAccountShowsTheFrozenDialog) {
    loginToMainMap();
    auto& c = app->client();
    toolkit::Ui ui(c, {.stage = platform.stage(), .back = c.lasting<frame::BackUtils>()});
    c.provide<toolkit::Ui>(ui);
    const auto rid = c.runtime().rid.value_or(0);
    server.withStore([rid](standin::Store& store) {
        store.setFeatureState(rid, "freeze", {{"Frozen", 2}, {"FrozenEndTime", 0}});
    });
    c.mod<LoginMod>().handleLogout();
    ASSERT_TRUE(until([this] { return scene() == LoginMod::kLoginScene; })) << "at " << scene();
    tapLoginScene();
    ASSERT_TRUE(until([] { return bool(toolkit::uiManager::NetPopup::boxes().frozen); }));
    for (int i = 0; i < 60; ++i) platform.step();
    EXPECT_EQ(scene(), LoginMod::kLoginScene) << "no hub after a frozen login";
    toolkit::uiManager::NetPopup::boxes().frozen.remove();
}

// The rank card promotes against the stand-in once the merit is there: the server raises the rank, the card shows
// the new one and the rank's minister joins the court.
TEST_F(ColdStartTest, TheRankCardPromotesOnceTheMeritIsThere) {
    loginToMainMap();
    auto& c = app->client();
    auto& role = c.mod<session::RoleMod>();
    const std::int64_t need = role.getOffcierCfg(2)->Exp;
    const auto rid = c.runtime().rid.value_or(0);
    const auto stored = [&] {
        return server.withStore([rid](standin::Store& s) { return s.featureState(rid, "role"); });
    };
    auto record = stored();
    ASSERT_TRUE(record) << "the stand-in keeps the role's record";
    (*record)["RoleData"].as_object()["Exp"] = need;
    server.withStore([&](standin::Store& s) { s.setFeatureState(rid, "role", *record); });
    role.setRoleData("Exp", need);
    const auto ministers = c.mod<modules::MinisterMod>().get_minister_UnLock().size();

    using scene::character::UpOfficerScene;
    ASSERT_TRUE(gameUI::openScreen({.name = UpOfficerScene::kName, .mode = gameUI::ScreenMode::ModalOverlay}));
    for (int i = 0; i < 40; ++i) platform.step();
    auto* card = dynamic_cast<UpOfficerScene*>(platform.scenes().scene(UpOfficerScene::kName));
    ASSERT_NE(card, nullptr);
    card->openUpgradePopup();
    card->onPromote();
    ASSERT_TRUE(until([&] { return role.number("Lv") == 2; })) << "the promotion was not answered";
    EXPECT_EQ(card->txtLv->text(), role.getOffice(2));
    EXPECT_EQ(c.mod<modules::MinisterMod>().get_minister_UnLock().size(), ministers + 1);
    EXPECT_EQ((*stored())["RoleData"].as_object()["Lv"], 2);
}

// A levy completes the first main task; a tap on the strip claims it at the stand-in and shows the award banner,
// and the strip moves on to the next task.
TEST_F(ColdStartTest, TheTaskStripClaimsACompletedTaskWithItsBanner) {
    pastTheTutorial();
    loginToMainMap();
    auto& c = app->client();
    auto& tasks = c.mod<modules::MainTaskMod>();
    ASSERT_EQ(tasks.getMainTaskSeverData().taskId, 1);
    ASSERT_EQ(tasks.getTaskStatus().first, modules::MainTaskStatus::NOT_FINISH);
    c.mod<modules::ManageAssetsMod>().collect(1);  // trade silver, as the task asks
    ASSERT_TRUE(until([&] { return tasks.getTaskStatus().first == modules::MainTaskStatus::CLAIM; }));
    auto* map = dynamic_cast<scene::placeMap::MainScene*>(platform.scenes().scene(LoginMod::kMainScene));
    ASSERT_NE(map, nullptr);
    auto* strip = dynamic_cast<scene::placeMap::mainTaskDialog::TaskStrip*>(map->taskStrip().get());
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->light->isVisible) << "a claimable task glows";
    strip->onTap();
    ASSERT_TRUE(until([&] { return tasks.getMainTaskSeverData().taskId == 2; })) << "the claim was not answered";
    const auto banner = [&] {
        for (const auto& child : map->sceneGroup()->children())
            if (child->name == scene::placeMap::mainTaskDialog::kBannerName) return child;
        return std::shared_ptr<platform::Object>();
    };
    ASSERT_TRUE(banner()) << "the award banner shows";
    EXPECT_FALSE(strip->light->isVisible);
    for (int i = 0; i < 60; ++i) platform.step();
    pressBack();
    for (int i = 0; i < 5; ++i) platform.step();
    EXPECT_FALSE(banner()) << "the back key closes the banner";
}

// Going from the first task's board marks the beauty guides as seen at the stand-in, and the board stays open
// under the screen that the jump opens.
TEST_F(ColdStartTest, GoingFromTheFirstTaskMarksTheBeautyGuidesSeen) {
    loginToMainMap();
    auto& c = app->client();
    auto& role = c.mod<session::RoleMod>();
    ASSERT_FALSE(role.judgeIsGuided(5));
    auto* map = dynamic_cast<scene::placeMap::MainScene*>(platform.scenes().scene(LoginMod::kMainScene));
    ASSERT_NE(map, nullptr);
    auto board = scene::placeMap::mainTaskDialog::createTaskBoard(*map->sceneGroup());
    scene::placeMap::mainTaskDialog::boardOf(*board)->go();
    ASSERT_TRUE(until([&] { return role.judgeIsGuided(5) && role.judgeIsGuided(8); }));
    EXPECT_TRUE(board.exists());
    EXPECT_TRUE(c.mod<modules::MainTaskMod>().getIsDialogCreate());
}

/// Whether a text under `group` reads `text`.
bool showsText(const platform::Group& group, const std::string& text) {
    for (const auto& child : group.children()) {
        if (const auto* t = dynamic_cast<const platform::Text*>(child.get()); t && t->text() == text) return true;
        if (const auto* g = dynamic_cast<const platform::Group*>(child.get()); g && showsText(*g, text)) return true;
    }
    return false;
}

// A role's next login lands on the map from the login road: the entry queue asks for the announcements first and
// shows them; once closed, the rest of the queue runs and this login asks no more.
TEST_F(ColdStartTest, TheAnnouncementsComeFirstOnTheMapAfterALogin) {
    pastTheTutorial();
    loginToMainMap();
    for (int i = 0; i < 120; ++i) platform.step();
    EXPECT_FALSE(showsText(platform.stage().root(), "A word from the court")) << "a founded role enters without them";
    app->launcher().restart();
    ASSERT_TRUE(until([this] { return scene() == LoginMod::kLoginScene; })) << "at " << scene();
    tapLoginScene();
    ASSERT_TRUE(until([this] { return scene() == LoginMod::kMainScene; })) << "at " << scene();
    ASSERT_TRUE(until([this] { return showsText(platform.stage().root(), "A word from the court"); }));
    EXPECT_TRUE(showsText(platform.stage().root(), "Planned maintenance"));
    pressBack();
    ASSERT_TRUE(until([this] { return !showsText(platform.stage().root(), "A word from the court"); }));
    auto& params = app->client().mod<session::NoticeMod>().getInAppNoticeParams();
    ASSERT_TRUE(params.has_value()) << "the record of the login's notices is kept";
    EXPECT_TRUE(params->respond.is_object());
}

// The version answer of the distribution service decides the update popup over the login scene: versions above the
// running one on its own line suggest an update, which the back key leaves; a newer line forces one, which stays.
TEST_F(ColdStartTest, TheVersionAnswerSuggestsOrForcesAnUpdateOverTheLoginScene) {
    struct Case {
        const char* versions;
        bool forced;
    };
    for (const Case c : {Case{"[10086,10086.01,10086.02]", false}, Case{"[10086.2,10086.21]", true}}) {
        SCOPED_TRACE(c.versions);
        wiring.reset();
        app = std::make_unique<App>(platform, demoSettings(), roots);
        wiring = std::make_unique<Wiring>(*app);
        auto& client = app->client();
        server.control().clear();
        server.control().add(standin::ScriptedAnswer{
            .service = "gameRoute",
            .action = "9006",
            .answer = {{"ForceUpdateInfo",
                        json::object{
                            {"Version", c.versions},
                            {"UpdateUrl", "https://example.org/ostravel"},
                            {"UpContent", json::object{{"10086.01", json::array{"New beauties join the court."}},
                                                       {"10086.21", json::array{"A new line of the court."}}}}}},
                       {"VersionAward", json::array{}}},
            .times = 10});
        app->boot();
        const std::string go(client.dictionaries().langFile("Public_Go"));
        const std::string cancel(client.dictionaries().langFile("Ui_NetPopup_ButtonText_Cancel"));
        ASSERT_TRUE(until([&] { return buttonLabelled(platform.stage().root(), go) != nullptr; }));
        EXPECT_EQ(scene(), LoginMod::kLoginScene);
        EXPECT_EQ(buttonLabelled(platform.stage().root(), cancel) != nullptr, !c.forced)
            << "only a suggestion offers cancel";
        pressBack();
        for (int i = 0; i < 30; ++i) platform.step();
        EXPECT_EQ(buttonLabelled(platform.stage().root(), go) != nullptr, c.forced)
            << "the back key leaves a suggestion";
    }
}

}  // namespace
}  // namespace ost::launcher
