// The wiring over a headless platform: every hook is filled, and screens without a scene open the shared board.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "frame/globalGroup.hpp"
#include "frame/updater/updaterHooks.hpp"
#include "gameUI/rewards/rewardPrompt.hpp"
#include "gameUI/router/screenJump.hpp"
#include "launcher/featureList.hpp"
#include "launcher/wiring.hpp"
#include "platform/display/image.hpp"
#include "platform/text/text.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/loginMod.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/registries/hookConnections.hpp"
#include "session/registries/loginTimeHandlers.hpp"
#include "session/registries/rankSortParts.hpp"
#include "support/temp_dir.hpp"
#include "toolkit/ui/touch.hpp"

namespace ost::launcher {
namespace {

/// A headless client and its wiring, reading its resources from `resourceRoot` (an empty folder of its own when none
/// is given).
struct WiredClient : testing::Test {
    // Members are built in this order and destroyed in reverse. The folder comes first because the
    // roots are paths inside it, and so it also outlives the platform, the app and the wiring.
    ost::test::TempDir dir;
    platform::Folders::Roots roots;
    // This has to stand before the platform, so that the variable is set when the platform is
    // built. The last argument, 0, keeps a driver already chosen in the environment, and the comma
    // expression only gives the call a member to hang on.
    bool silent = (::setenv("SDL_AUDIODRIVER", "dummy", 0), true);
    platform::Platform platform{{.headless = true, .windowEvents = false}};
    std::unique_ptr<App> app;
    // Built from the app by reference, so it is declared after it and destroyed before it.
    std::unique_ptr<Wiring> wiring;

    // An empty path means no root was given, and the resources then point at "res" in the
    // temporary folder. That folder is not created here, so tests that need texts load them from
    // the build's resources themselves.
    explicit WiredClient(const std::filesystem::path& resourceRoot = {})
        : roots{resourceRoot.empty() ? dir / "res" : resourceRoot, dir / "docs", dir / "tmp"} {
        // An error line reported by the platform fails the running test. The hook is set before
        // the app and the wiring are built, so errors raised while they start count as well.
        platform.errors().hook = [](std::string line) { ADD_FAILURE() << line; };
        std::filesystem::create_directories(dir / "docs");
        app = std::make_unique<App>(platform, frame::Settings{}, roots);
        wiring = std::make_unique<Wiring>(*app);
    }
    // Runs the platform n steps by hand. Nothing moves between calls, so a test decides exactly
    // how much time a dialog, a scene change or a prompt gets.
    void frames(int n) {
        for (int i = 0; i < n; ++i) platform.step();
    }
};

struct WiringTest : WiredClient {};

// Each missingHooks call answers the names of the hooks left unset. Comparing with an empty list,
// rather than asking for its size, makes a failure print those names.
TEST_F(WiringTest, LeavesNoHookEmpty) {
    EXPECT_EQ(missingHooks(app->launcher().hooks()), std::vector<std::string>{});
    EXPECT_EQ(session::missingHooks(wiring->net().hooks), std::vector<std::string>{});
    EXPECT_EQ(session::missingHooks(wiring->records()), std::vector<std::string>{});
    EXPECT_EQ(session::missingHooks(wiring->login()), std::vector<std::string>{});
    EXPECT_EQ(modules::missingHooks(wiring->economy()), std::vector<std::string>{});
    EXPECT_EQ(modules::missingHooks(wiring->court()), std::vector<std::string>{});
    EXPECT_EQ(modules::missingHooks(wiring->campaign()), std::vector<std::string>{});
    EXPECT_EQ(modules::alliance::missingHooks(wiring->alliance()), std::vector<std::string>{});
    EXPECT_EQ(gameUI::missingHooks(wiring->gameUi()), std::vector<std::string>{});
    EXPECT_EQ(scene::homeScene::missingHooks(wiring->homeScene()), std::vector<std::string>{});
    EXPECT_EQ(frame::missingHooks(wiring->updater()), std::vector<std::string>{});
    // Addresses are compared here and below, not contents: the client must hand out the very
    // object that the wiring filled. A copy would look complete and yet miss later changes.
    EXPECT_EQ(&frame::updaterHooks(app->client()), &wiring->updater());
    EXPECT_EQ(&gameUI::gameUiHooks(), &wiring->gameUi()) << "the shared game UI reaches the game";
    EXPECT_NE(app->client().provided<toolkit::MySprite>(), nullptr) << "icons and lights share the run's sprites";
    EXPECT_EQ(&session::loginHooks(app->client()), &wiring->login()) << "the hooks are lent to the client";
    EXPECT_EQ(&session::netServices(app->client()), &wiring->net());

    // The toolkit answers string views where the others answer strings, so the expected empty list
    // has that type too.
    EXPECT_EQ(toolkit::missingHooks(wiring->ui().hooks()), std::vector<std::string_view>{});
    EXPECT_EQ(&toolkit::ui(), &wiring->ui()) << "the toolkit is installed";
    EXPECT_EQ(&toolkit::ui().back(), &app->client().lasting<frame::BackUtils>()) << "on the back-key stack";
    const auto& frameHooks = app->client().hooks();
    EXPECT_EQ(frame::missingHooks(frameHooks), std::vector<std::string>{});
    const auto& holders = wiring->itemHolders();
    // The economy reads and writes the court's records through these four functions, so all must
    // be set; a single empty one makes the condition false.
    EXPECT_TRUE(holders.ministerField && holders.setMinisterInfo && holders.wifeField && holders.setWivesInfo);
    EXPECT_EQ(app->client().provided<modules::ItemHolders>(), &holders) << "the economy reaches the court's records";
}

// The economy, the court and the campaign connect what they answer of the session from their own feature files,
// once per client: each login-time countdown is registered once, and their sort flags are there.
TEST_F(WiringTest, TheFeaturesConnectTheirSessionEntriesOnce) {
    const auto names = featureNames();
    for (const char* feature : {"economy", "court", "campaign"})
        EXPECT_NE(std::find(names.begin(), names.end(), feature), names.end()) << feature;
    auto& client = app->client();
    // A lower bound, so that another feature may add its connection without breaking this test.
    EXPECT_GE(frame::registered<session::HookConnections>(client).size(), 4u);
    const auto keys = frame::registered<session::LoginTimeHandlers>(client).keys();
    // Counting, not finding: a key registered twice would still be found, but gives 2 here and
    // fails.
    for (const char* key : {"login_governmentCall", "login_wivesCall", "login_children_vitality", "login_manageAssets"})
        EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 1) << key;
    EXPECT_FALSE(frame::registered<session::RankSortParts>(client).empty()) << "their sort flags";
}

// Needs no client, since the settings are worked out by a static function. The content host
// already ends in a slash and the page path is joined right after it, so the expected address has
// neither a doubled nor a missing slash.
TEST(WiringSettings, TheServicePagesAreServedByTheContentHost) {
    frame::Settings settings;
    settings.hosts.content = "http://127.0.0.1:5555/";
    const auto pages = Wiring::sdkSettingsOf(settings).remoteServiceUrlList.at("default");
    EXPECT_EQ(pages.team, "http://127.0.0.1:5555/site/notice/terms_of_service.html");
    EXPECT_EQ(pages.privacy, "http://127.0.0.1:5555/site/notice/privacy_policy.html");
}

TEST_F(WiringTest, TheAgreementDialogStandsUntilAcceptedAndNotOnceItWas) {
    auto& archive = app->client().mod<session::ArchiveMod>();
    // The hook is fetched once and called twice. The archive's "protocol" entry is changed between
    // the calls, so this also shows that the entry is read at each call and not when the hook was
    // filled.
    const auto& showAgreement = app->launcher().hooks().session.showAgreement;
    int agreed = 0;
    archive.set("protocol", true);
    showAgreement([&] { ++agreed; });
    EXPECT_EQ(agreed, 1) << "accepted before: the start goes on at once";

    archive.set("protocol", false);
    // Counted after the first call, which opened nothing, so that the difference below belongs to
    // the second call alone.
    const int before = platform.stage().root().numChildren();
    showAgreement([&] { ++agreed; });
    frames(2);
    // Still 1 from the first call: the second callback must not run merely because the dialog was
    // opened.
    EXPECT_EQ(agreed, 1) << "the dialog waits for the player";
    EXPECT_EQ(platform.stage().root().numChildren(), before + 1) << "the dialog stands over the screens";
}

TEST_F(WiringTest, ABadgeHearsTheRedPointsOfItsKey) {
    // The badge is tied to an event name and a key. The event is shared by all keys, so the badge
    // has to pick out the changes meant for "mail".
    auto badge = toolkit::common::createHint({.hintEventName = "updateRedBall", .hintkey = "mail"});
    auto& points = app->client().mod<session::RedPointMod>();
    points.setRedPoint("mail", 1);
    EXPECT_TRUE(badge->isVisible);
    // The value 0 is chosen because it would hide the badge if the key were ignored; another 1
    // would prove nothing.
    points.setRedPoint("school", 0);
    EXPECT_TRUE(badge->isVisible) << "another key leaves it";
    points.setRedPoint("mail", 0);
    EXPECT_FALSE(badge->isVisible);
}

TEST_F(WiringTest, AScreenWithoutASceneOpensTheBoardUntilClosedByButtonOrBackKey) {
    auto& screens = wiring->screens();
    // The two ways of closing are tried in turn on the same client, so the second round also shows
    // that the first left nothing behind that blocks the board.
    for (const bool byBackKey : {false, true}) {
        int closed = 0;
        ASSERT_TRUE(screens.gotoScene("scene.nowhere", {}, [&] { ++closed; }));
        frames(1);
        // Two layers give two names: the platform knows only the board's own scene, while the
        // wiring's screens keep the name that was asked for. Code that asks which screen is
        // current must therefore ask the right layer.
        EXPECT_EQ(platform.scenes().currentName(), MissingScreen::kName);
        EXPECT_EQ(screens.currentName(), "scene.nowhere") << "the board stands for the screen asked for";
        auto* board = dynamic_cast<MissingScreen*>(platform.scenes().scene(MissingScreen::kName));
        ASSERT_NE(board, nullptr);
        if (byBackKey) {
            // A key press is fed as Down and then Up, as a real key sends it, and takes effect in
            // the steps that follow.
            platform.input().feedKey({.keyName = "back", .phase = platform::KeyPhase::Down});
            platform.input().feedKey({.keyName = "back", .phase = platform::KeyPhase::Up});
            frames(2);
        } else {
            board->close();
        }
        EXPECT_EQ(closed, 1);
        // After either way of closing this is a second close. The counter stays at 1, so a caller
        // may rely on its callback not being repeated.
        board->close();
        EXPECT_EQ(closed, 1) << "the close callback runs once";
        screens.gotoScene("scene.elsewhere");  // leaves the board for the next round
        frames(1);
    }
}

// Opened by its name alone, with no close callback (as the catalogue opens its sample), the board is no dead end: the
// back key or its button leads back to the scene shown before it.
TEST_F(WiringTest, ABoardOpenedWithoutACloseCallbackLeadsBackToTheSceneBefore) {
    // Defined once for both rounds; the scene is a plain one, since only its name is looked at.
    platform.scenes().define<platform::Scene>("scene.before");
    for (const bool byBackKey : {false, true}) {
        ASSERT_TRUE(platform.scenes().gotoScene("scene.before"));
        frames(1);
        // This goes to the platform's scenes and not through the wiring's screens, so no close
        // callback exists. The board gets the name of the missing screen in its parameters
        // instead.
        ASSERT_TRUE(platform.scenes().gotoScene(
            MissingScreen::kName, {.params = MissingScreenParams{.name = "scene.rankingScene.rankingScene"}}));
        frames(1);
        ASSERT_EQ(platform.scenes().currentName(), MissingScreen::kName);
        if (byBackKey) {
            platform.input().feedKey({.keyName = "back", .phase = platform::KeyPhase::Down});
            platform.input().feedKey({.keyName = "back", .phase = platform::KeyPhase::Up});
        } else {
            dynamic_cast<MissingScreen*>(platform.scenes().scene(MissingScreen::kName))->close();
        }
        // Going back is a scene change of its own, so it is given steps before the current name is
        // read.
        frames(2);
        EXPECT_EQ(platform.scenes().currentName(), "scene.before") << (byBackKey ? "by the back key" : "by its button");
        // Drops the scene reached by going back, so that the next round enters it anew. The
        // definition made above the loop still serves.
        platform.scenes().removeScene("scene.before");
    }
}

// The board speaks the session's language: it names the feature that the screen belongs to as the player knows it,
// never by the screen's code name, and says that it comes later.
TEST_F(WiringTest, TheBoardNamesTheFeatureInTheLanguageOfTheSession) {
    // The fixture's own resource folder is empty, so the dictionaries are loaded from the build's
    // resources, and again for each language.
    const auto resources = std::filesystem::path(OST_BUILD_DIR) / "resources";
    struct Case {
        const char* lang;
        const char* screen;
        std::vector<std::string> shown;
    };
    const std::string later = "This part of the game comes in a later release.";
    // The cases cover a named feature, a screen that belongs to no known feature and shows "New
    // Feature", and Russian, where the feature's name stays English while the other two lines are
    // translated.
    const std::vector<Case> cases{
        {"en", "scene.worshipScene.worshipScene", {"Worship", later, "Close"}},
        {"en", "scene.treasureScene.treasureScene", {"Treasure Hunt", later, "Close"}},
        {"en", "scene.nowhere", {"New Feature", later, "Close"}},
        {"zh-cn", "scene.worshipScene.worshipScene", {"膜拜", "此功能将在后续版本开放，敬请期待。", "关闭"}},
        {"ar", "scene.worshipScene.worshipScene", {"التبجيل", "يأتي هذا الجزء من اللعبة في إصدار لاحق.", "إغلاق"}},
        {"ru",
         "scene.worshipScene.worshipScene",
         {"Worship", "Эта часть игры появится в одном из следующих выпусков.", "Закрыть"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.screen);
        app->client().dictionaries().load(resources, c.lang);
        ASSERT_TRUE(wiring->screens().gotoScene(c.screen, {}, [] {}));
        frames(1);
        std::vector<std::string> texts;
        // Walks the board's view with a stack instead of recursion, starting at the view itself.
        // Groups add their children and texts are collected, in an order that follows the stack
        // and not the screen.
        std::vector<const platform::Object*> walk{platform.scenes().scene(MissingScreen::kName)->view().get()};
        while (!walk.empty()) {
            const auto* o = walk.back();
            walk.pop_back();
            if (const auto* t = dynamic_cast<const platform::Text*>(o)) texts.push_back(t->text());
            if (const auto* g = dynamic_cast<const platform::Group*>(o))
                for (const auto& child : g->children()) walk.push_back(child.get());
        }
        // Both lists are sorted because the walk's order means nothing. Comparing them whole also
        // rules out extra texts, such as the screen's code name.
        std::ranges::sort(texts);
        auto shown = c.shown;
        std::ranges::sort(shown);
        EXPECT_EQ(texts, shown);
        // Moves on to another name, so that the next case is a fresh request and not a repeat of
        // the screen already open.
        wiring->screens().gotoScene("scene.elsewhere");
        frames(1);
    }
}

// Every feature that the board can name has its name in the complete languages.
TEST_F(WiringTest, EveryFeatureOfTheBoardHasItsName) {
    const auto resources = std::filesystem::path(OST_BUILD_DIR) / "resources";
    // Russian is not among them: the test above expects an English feature name there.
    for (const char* lang : {"en", "zh-cn", "ar"}) {
        app->client().dictionaries().load(resources, lang);
        // The dictionary answers "noLanguage" for a key it lacks, so any other text means that the
        // name is there.
        for (const auto key : featureKeys()) EXPECT_NE(app->client().dictionaries().langFile(key), "noLanguage") << key;
    }
}

TEST_F(WiringTest, ScreensOpenedByNameBelowTheLauncherGoThroughTheBoardToo) {
    const auto* jump = app->client().provided<gameUI::ScreenJump>();
    // Both the lent object and its function are checked before the call, as calling an empty
    // function would throw.
    ASSERT_TRUE(jump && jump->open);
    int closed = 0;
    // The callback travels inside the request here, not as an argument of its own, and must still
    // reach the board, which runs it when the back key closes it.
    ASSERT_TRUE(jump->open({.name = "scene.nowhere", .onClose = [&] { ++closed; }}));
    frames(1);
    EXPECT_EQ(wiring->screens().currentName(), "scene.nowhere");
    platform.input().feedKey({.keyName = "back", .phase = platform::KeyPhase::Down});
    platform.input().feedKey({.keyName = "back", .phase = platform::KeyPhase::Up});
    frames(2);
    EXPECT_EQ(closed, 1);
}

TEST_F(WiringTest, AScreenOfItsOwnOpensDirectly) {
    platform.scenes().define<platform::Scene>("scene.real");
    ASSERT_TRUE(wiring->screens().gotoScene("scene.real"));
    // No step is run before this check: for a defined scene the current name changes within the
    // call. Both layers now agree, unlike with the board.
    EXPECT_EQ(platform.scenes().currentName(), "scene.real");
    EXPECT_EQ(wiring->screens().currentName(), "scene.real");
}

/// Whether the root group shows a text that reads `text`.
bool rootShows(frame::Client& client, const std::string& text) {
    // Looks only at the group's direct children and wants the whole text to match, so a line
    // nested in another group would not be found.
    for (const auto& child : client.globalGroup().group()->children())
        if (auto* t = dynamic_cast<platform::Text*>(child.get()); t && t->text() == text) return true;
    return false;
}

TEST_F(WiringTest, APromptShowsItsTextForAWhile) {
    wiring->net().hooks.prompt("The feast is ready.");
    EXPECT_TRUE(rootShows(app->client(), "The feast is ready."));
    // The line is checked at 60 steps and again at 130 in all. Both points keep a distance from
    // the moment it goes, so a step more or less does not break the test.
    frames(60);
    EXPECT_TRUE(rootShows(app->client(), "The feast is ready."));
    frames(70);
    EXPECT_FALSE(rootShows(app->client(), "The feast is ready.")) << "gone after two seconds";
}

// The line stands on the root group, which is never mirrored: in Arabic it is not shown back to front.
TEST_F(WiringTest, APromptReadsAsWrittenInEveryLanguage) {
    const auto resources = std::filesystem::path(OST_BUILD_DIR) / "resources";
    for (const char* lang : {"en", "ar"}) {
        app->client().dictionaries().load(resources, lang);
        wiring->records().promptKey("AllianceScene_AllianceJoin_Text_AllianceNoJoin");
        // The expected line comes from the same dictionary entry, so the test holds whatever the
        // wording is in each language.
        const std::string shown(
            app->client().dictionaries().langFile("AllianceScene_AllianceJoin_Text_AllianceNoJoin"));
        const platform::Text* line = nullptr;
        for (const auto& child : app->client().globalGroup().group()->children())
            if (auto* t = dynamic_cast<platform::Text*>(child.get()); t && t->text() == shown) line = t;
        ASSERT_NE(line, nullptr) << lang;
        // A negative scale would draw the letters mirrored. The anchor of 0.5 keeps the line
        // centred on its position whichever way the language reads.
        EXPECT_GT(line->xScale, 0) << lang;
        EXPECT_DOUBLE_EQ(line->anchorX, 0.5) << lang;
        // Lets the prompt run out before the next language. The line found above belongs to the
        // group and must not be read after these steps.
        frames(130);
    }
}

// A prompt's pale line stands on a dark plate drawn behind it, so that it reads over light rows too.
TEST_F(WiringTest, APromptStandsOnADarkPlateBehindItsLine) {
    // Counts the pictures that are direct children of the root group. It is asked before and
    // after, since the group may hold pictures that have nothing to do with the prompt.
    const auto pictures = [this] {
        const auto& all = app->client().globalGroup().group()->children();
        return std::count_if(all.begin(), all.end(),
                             [](const auto& c) { return dynamic_cast<platform::Image*>(c.get()) != nullptr; });
    };
    const auto before = pictures();
    wiring->records().promptKey("AllianceScene_AllianceJoin_Text_AllianceNoJoin");
    const std::string shown(app->client().dictionaries().langFile("AllianceScene_AllianceJoin_Text_AllianceNoJoin"));
    const auto& children = app->client().globalGroup().group()->children();
    // The size serves as "not found", since no child has that index; the ASSERT below stops before
    // it is used to read one.
    std::size_t at = children.size();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (auto* t = dynamic_cast<platform::Text*>(children[i].get()); t && t->text() == shown) at = i;
    ASSERT_LT(at, children.size());
    const Rect line = children[at]->contentBounds();
    bool plated = false;
    // Children are drawn in order, so only those before the line can lie behind it. A picture that
    // comes later would cover the text and is not considered.
    for (std::size_t i = 0; i < at; ++i)
        if (auto* img = dynamic_cast<platform::Image*>(children[i].get())) {
            const Rect p = img->contentBounds();
            // The plate must enclose the line on all four sides, with equal edges allowed. One
            // such picture is enough.
            plated =
                plated || (p.xMin <= line.xMin && p.xMax >= line.xMax && p.yMin <= line.yMin && p.yMax >= line.yMax);
        }
    EXPECT_TRUE(plated) << "a plate behind the line covers it";
    frames(130);
    EXPECT_EQ(pictures(), before) << "the plate goes with its line";
}

/// The wiring over the shipped resources: tables, texts and pictures as the game has them.
struct ShippedWiringTest : WiredClient {
    // Taken from the base class, which is already built when this member is set, so the texts
    // loaded later come from the folder the client itself reads.
    const std::filesystem::path resources = roots.resource;
    ShippedWiringTest() : WiredClient(std::filesystem::path(OST_BUILD_DIR) / "resources") {}
};

TEST_F(ShippedWiringTest, ACreditedOrdersBannerReadsAsWrittenInEveryLanguage) {
    const auto key = "DailyTaskScene_DailyTaskScene_RewardDescription";
    for (const char* lang : {"en", "ar"}) {
        app->client().dictionaries().load(resources, lang);
        wiring->economy().createRewardPrompt([] {});
        const std::string shown(app->client().dictionaries().langFile(key));
        // The hint's turn on the screen: its own scale times those of the groups above it.
        std::optional<double> turn;
        // Kept in a std::function so that it can call itself. The scale is multiplied on the way
        // down: a group at -1 holding a text at -1 gives 1, which reads correctly, while a text at
        // 1 in the same group gives -1 and appears mirrored. The text's own scale would not tell
        // these apart.
        const std::function<void(const platform::Object&, double)> find = [&](const platform::Object& o, double above) {
            const double scale = above * o.xScale;
            if (auto* t = dynamic_cast<const platform::Text*>(&o); t && t->text() == shown) turn = scale;
            if (auto* g = dynamic_cast<const platform::Group*>(&o))
                for (const auto& child : g->children()) find(*child, scale);
        };
        find(platform.stage().root(), 1);
        // An empty value means that the text was not found at all, which is a different failure
        // from a mirrored one.
        ASSERT_TRUE(turn) << lang;
        EXPECT_GT(*turn, 0) << lang;
        for (const auto& child : platform.stage().root().children())
            if (auto* prompt = dynamic_cast<gameUI::gameUi::RewardPrompt*>(child.get())) prompt->close();
        // Gives the closed prompt time to go before the next language opens its own.
        frames(2);
    }
}

}  // namespace
}  // namespace ost::launcher
