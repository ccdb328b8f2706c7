// The hub's bars, overlay holder, system preview and entry pop-up queue on a headless client with the shipped content.

#include <gtest/gtest.h>

#include "frame/globalGroup.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/iconFixture.hpp"
#include "modules/campaign/mainTaskMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/wivesMod.hpp"
#include "modules/economy/foreshowMod.hpp"
#include "platform/display/image.hpp"
#include "scene/entryQueue/entryPopups.hpp"
#include "scene/placeMap/bottomBar.hpp"
#include "scene/placeMap/hubBars.hpp"
#include "scene/placeMap/hubBarsSamples.hpp"
#include "scene/placeMap/hubOverlay.hpp"
#include "scene/placeMap/topBar.hpp"
#include "scene/unlock/foreshowDialog.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::scene::placeMap {
namespace {

using gameUI::test::holds;
using gameUI::test::textsOf;

/// Every picture below `root` was found among the shipped resources.
void expectPictures(const platform::Object& root, const std::string& what) {
    // Raw pointers are enough here: nothing runs between collecting the objects and checking them,
    // so the tree cannot change during the walk.
    std::vector<const platform::Object*> walk{&root};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
        if (const auto* img = dynamic_cast<const platform::Image*>(walk[i])) {
            EXPECT_TRUE(img->hasPicture()) << what << ": a picture is missing";
        }
    }
}

// Base of all the tests in this file: a logged-in role on a client with its root group in place.
// Tests change the role through RoleMod or dispatch events, then read the bars' public parts. The
// overlay and queue fixtures build on it and add scenes or recording hooks.
struct HubBarsTest : gameUI::test::IconFixture {
    HubBarsTest() { installRoot(); }
    /// The root group, which the bars' touch blocker and the boards' count live in.
    void installRoot() {
        client->install(std::make_unique<frame::GlobalGroup>(*client, platform.stage()));
        toolkit->setRoot(client->globalGroup().group());
    }
    session::RoleMod& role() { return client->mod<session::RoleMod>(); }
    std::int64_t expOfRank(std::int64_t lv) {
        const auto* row = role().getOffcierCfg(lv);
        // A rank without a row gives -1, which no real goal of experience should equal.
        return row ? row->Exp : -1;
    }
    // Runs after every test that uses this fixture or one derived from it, so a text key that was
    // not found fails the test that asked for it.
    void TearDown() override { EXPECT_TRUE(missingTexts.empty()) << missingTexts.front(); }
};

TEST_F(HubBarsTest, TopBarLightsTheHeadExactlyWhenTheNextRankIsEarned) {
    auto bar = newTopBar();
    screen().insert(bar.lock());
    EXPECT_EQ(bar->txtLv->text(), role().getOffcierCfg(3)->Name);
    ASSERT_TRUE(bar->imgLightBottom);
    EXPECT_FALSE(bar->imgLightBottom->isVisible);

    // The role stands at rank 3, so the goal that decides the light is rank 4's.
    const std::int64_t next = expOfRank(4);
    struct Case {
        std::int64_t exp;
        bool lit;
    };
    // The order matters: the light comes on at exactly the goal, stays on 500 past it, and the
    // last case shows that it also goes out again.
    for (const Case c : {Case{next - 1, false}, Case{next, true}, Case{next + 500, true}, Case{0, false}}) {
        role().setRoleData("Exp", c.exp);  // announces "upDateInfo" with "Exp"
        EXPECT_EQ(bar->imgLightBottom->isVisible, c.lit) << c.exp;
    }

    // A promotion shows the new rank and a new head, which follows the rule for the rank after it.
    role().setRoleData("Exp", expOfRank(4));
    // Held across the promotion, so that exists() can tell a head that was replaced from one that
    // was merely changed.
    const auto oldHead = bar->headGroup;
    role().setRoleData("Lv", 4);
    EXPECT_EQ(bar->txtLv->text(), role().getOffcierCfg(4)->Name);
    EXPECT_FALSE(oldHead.exists());
    ASSERT_TRUE(bar->imgLightBottom);
    // The experience still equals rank 4's goal, but the role now holds rank 4 and is measured
    // against rank 5.
    EXPECT_FALSE(bar->imgLightBottom->isVisible);
}

TEST_F(HubBarsTest, AtTheHighestRankTheHeadStaysDark) {
    // The number of rank rows serves as the highest rank, since ranks count from 1.
    const auto top = std::int64_t(role().getLvCfgNum());
    role().setRoleData("Lv", top);
    // About 1.1 million million, so a lack of experience cannot be what keeps the head dark. The
    // cast comes before the shift because a 32-bit int cannot be shifted by 40.
    role().setRoleData("Exp", std::int64_t(1) << 40);
    auto bar = newTopBar();
    screen().insert(bar.lock());
    EXPECT_FALSE(bar->imgLightBottom->isVisible);
}

TEST_F(HubBarsTest, TopBarFollowsPowerAndVipAndTheLatestBarIsTheModules) {
    auto older = newTopBar();
    screen().insert(older.lock());
    auto newer = newTopBar();
    screen().insert(newer.lock());
    // An announcement of the power reaches every bar that still listens.
    client->mod<session::DataMod>().liveTbData()["RoleData"].as_object()["power"] = 123456;
    (void)role().getRolePower();
    // getRolePower() was called for its announcement alone; its result is dropped. Equal texts
    // could also mean that neither bar heard it, so the next check rules out the "0".
    EXPECT_EQ(older->txtPower->text(), newer->txtPower->text());
    EXPECT_NE(older->txtPower->text(), "0");
    // Both bars stand on the screen, yet the module must name the one that was built last.
    EXPECT_EQ(client->mod<RoleInfoDialog>().latest().get(), newer.get());

    // With and without a VIP level the plate carries the same word: the level itself is not shown
    // there.
    for (const std::int64_t vip : {0, 5}) {
        role().setRoleData("VipLv", vip);
        EXPECT_EQ(newer->txtVip->text(), "Profile") << vip;
    }
    // A removed bar is left alone by later announcements.
    older.remove();
    // The removed bar would have to redraw its rank here if it still listened. The frames give
    // late work on it time to run before the bar that is left is checked.
    role().setRoleData("Lv", 5);
    frames(2);
    EXPECT_EQ(newer->txtLv->text(), role().getOffcierCfg(5)->Name);
}

TEST_F(HubBarsTest, TheVipPlateReadsProfileInEveryLanguage) {
    for (const auto& [lang, label] : {std::pair{"zh-cn", "个人信息"}, {"en", "Profile"}, {"ar", "ملفي"}}) {
        // Each language begins with a new start(), after which the root group has to be installed
        // again before a bar is built.
        start(lang);
        installRoot();
        auto bar = newTopBar();
        screen().insert(bar.lock());
        EXPECT_EQ(bar->txtVip->text(), label) << lang;
    }
}

TEST_F(HubBarsTest, BottomBarDotsFollowTheRedPoints) {
    auto bar = newBottomBar();
    screen().insert(bar.lock());
    const auto texts = textsOf(*bar);
    for (const char* label : {"Daily", "Feats", "Bag", "Store", "Mail"}) EXPECT_TRUE(holds(texts, label)) << label;

    struct Case {
        const char* key;
        bool isShow;
        int button;  // 1-based; 0: no dot changes
    };
    // The cases build on each other: "shop" lights button 4, "dailyTask" adds button 1, then
    // "shop" darkens 4 while 1 stays lit. "chat" belongs to none of the buttons and must leave
    // them all as they were.
    for (const Case c : {Case{"shop", true, 4}, Case{"dailyTask", true, 1}, Case{"shop", false, 4},
                         Case{"achievement", true, 2}, Case{"item", true, 3}, Case{"chat", true, 0}}) {
        // The state before the event is the expected state of each button that the event does not
        // name.
        std::array<bool, 5> before{};
        for (int i = 0; i < 5; ++i) before[i] = bar->redDots[i]->isVisible;
        session::RedBallEvent e;
        e.key = c.key, e.isShow = c.isShow;
        client->events().dispatchEvent("updateRedBall", e);
        // Only the first four dots are compared. The fifth, Mail, follows a rule of its own, which
        // the next tests cover.
        for (int i = 0; i < 4; ++i) {
            const bool expected = (i + 1 == c.button) ? c.isShow : before[i];
            EXPECT_EQ(bar->redDots[i]->isVisible, expected) << c.key << " button " << i + 1;
        }
    }
}

TEST_F(HubBarsTest, MailButtonInvitesTheFirstTapOnceChatIsOpen) {
    // The role (level 3) has reached the chat level and has not done the diplomacy guide.
    auto bar = newBottomBar();
    screen().insert(bar.lock());
    EXPECT_TRUE(bar->redDots[4]->isVisible);
    session::RedBallEvent e;
    e.key = "mail", e.isShow = false;  // the value is not read: the badge rule decides
    client->events().dispatchEvent("updateRedBall", e);
    EXPECT_TRUE(bar->redDots[4]->isVisible);

    // Level 1 lies below the level that opens chat. A second bar is built after the change, so its
    // dot is worked out for that level from the start.
    role().setRoleData("Lv", 1);
    auto below = newBottomBar();
    screen().insert(below.lock());
    EXPECT_FALSE(below->redDots[4]->isVisible);
}

TEST_F(HubBarsTest, UnreadCountShowsCappedAndZeroFallsBackToTheRedPoints) {
    auto bar = newBottomBar();
    screen().insert(bar.lock());
    // A count above 99 reads "99+", and the text must stay within 30 units of width; 7 is shown as
    // it is.
    bar->showUnreadCount(120);
    EXPECT_EQ(bar->mail.count->text(), "99+");
    EXPECT_TRUE(bar->mail.group->isVisible);
    EXPECT_LE(bar->mail.count->width(), 30);
    bar->showUnreadCount(7);
    EXPECT_EQ(bar->mail.count->text(), "7");

    // Zero hides the count and hands the dot back to the red points. With none set it is dark;
    // once "friendReq" is set, the same call lights it.
    bar->showUnreadCount(0);
    EXPECT_FALSE(bar->mail.group->isVisible);
    EXPECT_FALSE(bar->redDots[4]->isVisible);
    client->mod<session::RedPointMod>().setRedPoint("friendReq", 1);
    bar->showUnreadCount(0);
    EXPECT_TRUE(bar->redDots[4]->isVisible);
}

TEST_F(HubBarsTest, MailTurnsIntoDiplomacyWithTouchesBlockedUntilItsLightHasPlayed) {
    auto bar = newBottomBar();
    screen().insert(bar.lock());
    bool ended = false;
    bar->mailToDiplomacy([&] { ended = true; });
    EXPECT_TRUE(holds(textsOf(*bar), "Diplomacy"));
    ASSERT_TRUE(client->globalGroup().gMask());
    EXPECT_TRUE(client->globalGroup().gMask()->isVisible);
    // The two checks enclose the length of the light: it is still playing after one second and has
    // ended by the second. The callback must not come before that, since the touches are blocked
    // meanwhile.
    ms(1000);
    EXPECT_FALSE(ended);
    ms(1000);
    EXPECT_TRUE(ended);
}

// ---- The overlay holder

struct HolderTest : HubBarsTest {
    // An empty scene is enough, because the tests look at where the overlay holder goes and not at
    // what the scenes draw.
    struct Plain final : platform::Scene {};
    HolderTest() {
        client->install(std::make_unique<frame::ReLib>(
            *client,
            frame::ReLibServices{.stage = platform.stage(), .scenes = &platform.scenes(), .http = http.get()}));
        // One scene for each case: login has no holder, the map shows it at the top, the
        // government scene shows it lower, and the home scene hides it. The names must be defined
        // before gotoScene() can open them.
        for (const char* name : {"scene.login.loginScene", "scene.placeMap.mainScene",
                                 "scene.governmentScene.governmentScene", "scene.homeScene.homeScene"})
            platform.scenes().define(name, [] { return std::make_unique<Plain>(); });
        (void)client->mod<MainDialog>();
    }
    bool go(const char* name) {
        const bool ok = client->reLib().gotoScene(name);
        // Two frames let the change of scene finish before a test asks for the holder or its
        // parent.
        frames(2);
        return ok;
    }
};

TEST_F(HolderTest, HolderTravelsWithTheListedScenes) {
    auto& holder = client->mod<MainDialog>();
    ASSERT_TRUE(go("scene.login.loginScene"));
    EXPECT_FALSE(holder.group());
    ASSERT_TRUE(go("scene.placeMap.mainScene"));
    // Kept through the whole trip: the later checks compare against it to tell whether the same
    // holder moved along or a new one was made.
    const auto first = holder.group();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), client->reLib().sceneView("scene.placeMap.mainScene").get());
    EXPECT_EQ(first->y, 0);
    EXPECT_TRUE(first->isVisible);

    ASSERT_TRUE(go("scene.governmentScene.governmentScene"));
    EXPECT_EQ(holder.group().get(), first.get());
    // The same group is moved into the new scene and lowered from 0 to 62, not built again.
    EXPECT_EQ(first->y, 62);
    EXPECT_EQ(first->parent(), client->reLib().sceneView("scene.governmentScene.governmentScene").get());

    ASSERT_TRUE(go("scene.homeScene.homeScene"));
    EXPECT_FALSE(first->isVisible);
    // While hidden, the holder hangs under the global root and not in a scene, so it does not go
    // away with the scene it came from.
    EXPECT_EQ(first->parent(), client->globalGroup().group().get());

    // Back through the login scene: a fresh holder.
    ASSERT_TRUE(go("scene.login.loginScene"));
    ASSERT_TRUE(go("scene.placeMap.mainScene"));
    EXPECT_NE(holder.group().get(), first.get());
}

// ---- The entry pop-up queue

struct QueueTest : HubBarsTest {
    // The hooks stand in for the windows that the queue opens. Each one writes a line to `log`, so
    // a test can read which steps ran and in what order.
    EntryPopupHooks hooks;
    gameUI::guide::GuideRunner guides;
    std::vector<std::string> log;
    // The callbacks that the queue handed to the board and to the ministers' show. The queue waits
    // until a test calls them, which lets the test decide when a step ends.
    std::function<void()> boardClose, ministersEnd;
    int boards = 0, updates = 0;
    QueueTest() {
        hooks.createTaskBoard = [this](platform::Group& scene, std::function<void()> onClose) {
            log.push_back("board");
            ++boards;
            boardClose = std::move(onClose);
            // A real group under the scene, so the board goes on existing between two runs of the
            // queue. `update` only counts, which shows a refresh apart from a second build.
            return TaskBoard{.group = platform::create<platform::Group>(platform::Parent(scene)),
                             .update = [this] { ++updates; }};
        };
        hooks.unLockMinisterAnimation = [this](platform::Group&, const std::vector<std::int64_t>& ids,
                                               std::function<void()> ended) {
            // Logs how many ministers are shown, not which: one new minister with id 3 reads
            // "ministers 1".
            log.push_back("ministers " + std::to_string(ids.size()));
            ministersEnd = std::move(ended);
        };
        hooks.isYoung = [] { return true; };
        hooks.antiAddiction = [this](platform::Group& root) {
            log.push_back("antiAddiction");
            return platform::Ref<platform::Object>(platform::create<platform::Group>(platform::Parent(root)));
        };
        // The end callback is dropped, so a story holds the queue until a test starts it with
        // isSkip.
        hooks.story = [this](const std::string& config, std::int64_t n, std::function<void()>) {
            log.push_back("story " + config + " " + std::to_string(n));
        };
        hooks.isNoviceChain = [](const std::string& name) { return name == "story" || name == "collectGuide"; };
        guides.createGuide = [this](gameUI::guide::GuideRequest g) { log.push_back("guide " + g.stepName); };
        // No guide is on show, so none stands in the way of the queue.
        guides.shown = [] { return nullptr; };
        client->provide(hooks);
        client->provide(guides);
    }
    /// Taps the middle of the text that reads `text`.
    void tapText(const platform::Object& root, const std::string& text) {
        std::vector<const platform::Object*> walk{&root};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
            if (const auto* t = dynamic_cast<const platform::Text*>(walk[i]); t && t->text() == text) {
                const Rect r = t->contentBounds();
                // Returns at once, because the tap may change the tree and leave the collected
                // pointers dangling. The bounds' middle is the mean of their edges: 100 to 180
                // gives 140.
                return tap({(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2});
            }
        }
        // Reached only when no text matched. Without it a misspelt label would look like a tap
        // that did nothing.
        ADD_FAILURE() << "no text " << text;
    }
    std::size_t queued() {
        // The queue may not exist at all, which counts as 0 here, the same as one that has run
        // empty.
        auto& q = screen().state<EntryPopupState>().popQueue;
        return q ? q->size() : 0;
    }
};

TEST_F(QueueTest, OrdinaryStepsRunOneAfterAnotherAndTheAntiAddictionPanelOnlyOnce) {
    // The flag says that the task board was open, which makes it the first thing the queue brings
    // up.
    client->mod<modules::MainTaskMod>().setIsDialogCreate(true);
    client->mod<modules::MinisterMod>().newUnLock_add(3);
    // This login has shown its announcements already: the notices go on at once.
    client->mod<session::DataMod>().liveTbData()["RoleData"].as_object()["isShowInAppNotice"] = true;
    runPopQueue(screen(), {.isLogin = true});
    EXPECT_EQ(log, (std::vector<std::string>{"board"}));
    runPopQueue(screen());  // a start while the board holds the queue changes nothing
    EXPECT_EQ(boards, 1);
    // Closing the board runs the next step inside this very call, so the log can be checked
    // without waiting a frame.
    boardClose();
    EXPECT_EQ(log, (std::vector<std::string>{"board", "ministers 1"}));
    client->mod<modules::MinisterMod>().newUnLock_clear(2);  // as the show does once it has played
    ministersEnd();
    EXPECT_EQ(log, (std::vector<std::string>{"board", "ministers 1", "antiAddiction"}));
    EXPECT_EQ(queued(), 0u);

    // Next arrival: the board still stands and is refreshed, holding the queue until a start skips it.
    runPopQueue(screen());
    // The second arrival finds the board's group alive and calls its update(), so `updates` rises
    // while `boards` stays at 1.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(boards, 1);
    EXPECT_EQ(queued(), 6u);  // the ordinary steps after the board, the relic poster's among them
    runPopQueue(screen(), {.isSkip = true});
    EXPECT_EQ(queued(), 0u);
    // The count covers both arrivals: the skip ran through the remaining steps without a second
    // panel.
    EXPECT_EQ(std::count(log.begin(), log.end(), "antiAddiction"), 1);
}

TEST_F(QueueTest, ANoviceGetsOnlyTheStoryAndASkipMovesOnToTheGuide) {
    // The saved status "story-0" puts the role at the start of the "story" chain, which
    // isNoviceChain counts as a novice's.
    start("en", R"({"RoleData": {"Lv": 1, "Exp": 0, "Gold": 0, "Silver": 0, "Food": 0, "Soldier": 0, "VipLv": 0,
                    "SysGuid": 0, "LastStatus": "story-0"},
                    "RoleBase": {"Nickname": "Lord Wen", "Avatar": 2, "ChatAvatar": 2, "Figure": 0}})");
    installRoot();
    client->provide(hooks);
    client->provide(guides);
    client->mod<modules::MainTaskMod>().setIsDialogCreate(true);
    runPopQueue(screen());
    // Only the story is logged, although the board's flag is set: for a novice the ordinary steps
    // do not run.
    EXPECT_EQ(log, (std::vector<std::string>{"story TcStoryInterlude 1"}));
    runPopQueue(screen(), {.isSkip = true});
    EXPECT_EQ(log, (std::vector<std::string>{"story TcStoryInterlude 1", "guide story"}));
    // After the skip has led on to the guide, the queue is marked as not enabled, and the board
    // has still not been built.
    EXPECT_TRUE(screen().state<EntryPopupState>().isNotEnable);
    EXPECT_EQ(boards, 0);
}

TEST_F(QueueTest, WivesUnlockedSinceTheLastShowAreShownBeforeTheQueueGoesOn) {
    // Marks wife 3 as unlocked without a show having played, which is what the wives' step looks
    // for.
    client->mod<modules::WivesMod>().setWivesInfo(3, "IsUnlock", 1);
    // An adult role gets no anti-addiction panel, so nothing but the popup holds the queue in this
    // test.
    hooks.isYoung = [] { return false; };
    runPopQueue(screen());
    EXPECT_EQ(queued(), 4u);  // the wives' show holds the queue; the steps after it wait, the relic poster's too
    auto texts = textsOf(screen());
    EXPECT_TRUE(holds(texts, "New Beauty"));
    ms(600);  // the popup's pop-in
    tapText(screen(), "Wonderful");
    // The popup needs time to close. Only then do the waiting steps run, which is why the queue is
    // checked after this.
    ms(800);
    EXPECT_FALSE(holds(textsOf(screen()), "New Beauty"));
    EXPECT_EQ(queued(), 0u);
}

// ---- The system preview

TEST_F(HubBarsTest, PreviewNotesShowTheRankHeldHaveNeedOrNothing) {
    struct Case {
        PreviewSysRow row;
        std::string note;
    };
    // The role holds rank 3, so the note for row 5 names that office and not rank 5, which the row
    // asks for. Row 16 has no progress to tell and gets an empty note.
    const std::string rank = role().getOffice(3);
    for (const auto& c : {Case{{.ID = 5, .UnlockCfg = {1, 5}}, " (Rank now: " + rank + ")"},
                          Case{{.ID = 16, .UnlockCfg = {9, 2}}, ""}}) {
        EXPECT_EQ(foreshowDialog::progressNote(c.row), c.note) << c.row.ID;
    }
    // The count that the role has comes from its own rule, and the goal from the row's second
    // number. A count of 2 would read " (2/6)".
    const auto have = role().unlockRule(11).second;
    EXPECT_EQ(foreshowDialog::progressNote({.ID = 11, .UnlockCfg = {4, 6}}), " (" + std::to_string(have) + "/6)");
}

TEST_F(HubBarsTest, PreviewBuildsItsCardsInBatchesAndClosesByItsButton) {
    const auto locked = client->mod<modules::ForeshowMod>().getShowID();
    // More than ten cards are needed, or the first batch would hold them all and the test could
    // not see a second one.
    ASSERT_GT(locked.size(), 10u);
    auto dialog = foreshowDialog::new_();
    screen().insert(dialog.lock());
    frames(1);
    // Each card carries one "To unlock:", so counting that text counts the cards built so far.
    auto count = [&] {
        const auto texts = textsOf(*dialog);
        return std::count(texts.begin(), texts.end(), "To unlock:");
    };
    // One frame after the dialog opens, only the first ten cards stand; the others follow within
    // the next 100 ms. With 23 locked systems that would be 10 and then 23.
    EXPECT_EQ(count(), 10);
    ms(100);
    EXPECT_EQ(count(), std::ptrdiff_t(locked.size()));
    expectPictures(*dialog, "preview");
    back.onBack();
    frames(2);
    EXPECT_FALSE(dialog.exists());
}

// The labels and the progress notes keep a gap to the rule beside them, also in a mirrored line.
TEST_F(HubBarsTest, PreviewLabelsStandApartFromTheirValuesInBothDirections) {
    for (const std::string lang : {"en", "ar"}) {
        SCOPED_TRACE(lang);
        start(lang);
        installRoot();
        auto dialog = foreshowDialog::new_();
        screen().insert(dialog.lock());
        frames(1);
        std::vector<const platform::Text*> texts;
        std::vector<const platform::Object*> walk{dialog.get()};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
            if (const auto* t = dynamic_cast<const platform::Text*>(walk[i]); t && !t->text().empty())
                texts.push_back(t);
        }
        // The labels as the language writes them.
        const auto trimmed = [](const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); };
        // Trailing spaces are cut from the language's words and from the drawn texts alike, so
        // padding cannot spoil the match. For a text of spaces alone, npos + 1 wraps to 0 and the
        // result is empty.
        const std::string requirement = trimmed(toolkit::ui().langFile("PreviewScene_Requirement_TxtTip"));
        const std::string hint = trimmed(toolkit::ui().langFile("PreviewScene_Hint_TxtTip"));
        int labels = 0;
        for (const auto* label : texts) {
            const std::string name = trimmed(label->text());
            // Keeps the two labels and the progress notes, which open with a bracket, with or
            // without a space before it. Other texts are only neighbours to measure against.
            if (name != requirement && name != hint && !name.starts_with(" (") && !name.starts_with("(")) continue;
            ++labels;
            // The nearest text on the label's line, on either side, leaves at least a narrow gap.
            const Rect l = label->contentBounds();
            // Starts far above any real distance, so a label that stands alone on its line passes.
            double gap = 1e9;
            for (const auto* other : texts) {
                const Rect o = other->contentBounds();
                // Texts count as being on one line when their middles lie at most 4 apart in
                // height.
                if (other == label || std::abs((o.yMin + o.yMax) / 2 - (l.yMin + l.yMax) / 2) > 4) continue;
                // The larger difference is the distance, whichever side the neighbour is on. A
                // label from 100 to 180 beside a text from 190 to 240 gives max(10, -140) = 10. If
                // the text began at 170 it would give -10, so an overlap fails the check.
                gap = std::min(gap, std::max(o.xMin - l.xMax, l.xMin - o.xMax));
            }
            EXPECT_GE(gap, 4) << label->text();
        }
        // Makes sure that the loop really found labels; with none matched, the gap checks would
        // pass without testing anything.
        EXPECT_GE(labels, 20);
        dialog.remove();
    }
}

TEST_F(HubBarsTest, EverySampleBuilds) {
    for (const auto& sample : barSamples()) {
        auto g = platform::create<platform::Group>(platform.stage());
        sample.build(*g);
        // Two seconds, the time within which the change from Mail to Diplomacy ends, so a sample
        // that blocks the touches while its light plays has released them by now.
        ms(2000);
        const auto mask = client->globalGroup().gMask();
        // The mask may not have been made yet, so it is tested for existence before its visibility
        // is read.
        EXPECT_FALSE(mask && mask->isVisible) << sample.name << " leaves every touch blocked";
        EXPECT_GT(g->numChildren(), 0) << sample.name;
        expectPictures(*g, std::string(sample.name));
        g.remove();
    }
}

}  // namespace
}  // namespace ost::scene::placeMap
