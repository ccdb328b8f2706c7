// The hub's main task views, the rank overlay, the campaign-order pop-up, the reward dialogs and the entry queue's
// further steps, on a headless client with the shipped content. What needs the server is played in the journeys.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/screenCatalogue.hpp"
#include "gameUI/gameUiFixture.hpp"
#include "gameUI/gameUiHooks.hpp"
#include "gameUI/guide/guide.hpp"
#include "modules/campaign/mainTaskMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "modules/economy/vedioMod.hpp"
#include "modules/economy/welfareMod.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/text/text.hpp"
#include "scene/character/upOfficerScene.hpp"
#include "scene/entryQueue/entryPopups.hpp"
#include "scene/hubRewards/hubRewards.hpp"
#include "scene/mainTask/hubTaskSamples.hpp"
#include "scene/mainTask/mainTaskDialog.hpp"
#include "scene/placeMap/campaignOrderPop.hpp"
#include "scene/placeMap/mainScene.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netServices.hpp"
#include "session/netFixture.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/effects/mapMotion.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::placeMap {
namespace {

bool holdsText(const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

constexpr std::int64_t kNow = 1'800'000'000;

struct HubTasksTest : gameUI::test::GameUiFixture {
    // The jumps that the board's Go makes send their screens' requests; nothing answers them here.
    session::test::FakeRequester http;
    session::test::FakeSockets sockets;
    frame::FixedZone zone{0};
    session::test::RecordingHooks rec;
    session::NetServices net{http, sockets, zone, rec.make()};
    gameUI::guide::GuideRunner guides;
    std::vector<gameUI::guide::GuideRequest> guideLog;
    std::optional<gameUI::guide::GuideRequest> onShow;
    std::vector<std::string> redBalls;

    HubTasksTest() {
        guides.createGuide = [this](gameUI::guide::GuideRequest r) { guideLog.push_back(std::move(r)); };
        guides.shown = [this]() -> const gameUI::guide::GuideRequest* { return onShow ? &*onShow : nullptr; };
        client->provide(net);
        login();
    }

    /// A role at `level` with `exp`, on main task `taskId` with progress `taskNum`, at novice status `status`.
    void login(std::int64_t level = 3, std::int64_t exp = 0, std::int64_t taskId = 2, std::int64_t taskNum = 0,
               std::string status = "over-0") {
        auto record = parseJson(fmt::format(
            R"({{"SysTime": {}, "RoleData": {{"Lv": {}, "Exp": {}, "Gold": 500, "power": 0, "LastStatus": "{}",
                "DayVedioTimes": 0, "VedioRewardStatus": 0}},
                "RoleBase": {{"Nickname": "Lord Wen", "ShowId": 700123, "Avatar": 2, "Figure": 0, "IsBinding": 0}},
                "MainTask": {{"TaskId": {}, "TaskNum": {}}}}})",
            kNow, level, exp, status, taskId, taskNum));
        client->mod<session::DataMod>().init(std::move(record->as_object()));
        client->events().dispatchEvent("__login");
        client->serverClock().sync(kNow);
        client->provide(guides);
        client->events().addEventListener<toolkit::common::RedBallEvent>(
            "updateRedBall",
            [this](toolkit::common::RedBallEvent& e) { redBalls.push_back(e.key + (e.isShow ? "+" : "-")); },
            Owner::forever());
    }
    modules::MainTaskMod& tasks() { return client->mod<modules::MainTaskMod>(); }
    session::RoleMod& role() { return client->mod<session::RoleMod>(); }
    std::string text(std::string_view key) { return toolkit::ui().langFile(key); }
    const modules::TcMainTaskRow& row(std::int64_t id) { return tasks().getMainTaskData().at(id); }
    /// A guide layer on screen that shows a record of `chain`.
    void guideOn(const std::string& chain) {
        auto& root = client->globalGroup();
        root.guideGroup = platform::create<platform::Group>(platform::Parent(*root.group()));
        root.isGuiding = true;
        onShow = gameUI::guide::GuideRequest{.guideType = gameUI::guide::kNoviceGuide, .stepName = chain};
    }
    std::string numbered(std::int64_t id) { return fmt::format("{}. {}", id, row(id).Name); }
    /// The main task boards standing on the map.
    int boards() {
        int n = 0;
        for (const auto& child : screen->children()) n += child->name == mainTaskDialog::kBoardName;
        return n;
    }
};

// ---- Descriptions

TEST_F(HubTasksTest, DescriptionsFillTheRequirementAndTheSubjectByTaskType) {
    const auto& types = tasks().getMainTaskTypeData();
    auto describe = [&](modules::TcMainTaskRow task) {
        return mainTaskDialog::replaceDesc(types.at(task.MainTaskType), task);
    };
    // A rank requirement reads as the office's title.
    EXPECT_EQ(describe({.MainTaskType = 1, .RequireNum = 4}), "Reach the office of " + role().getOffice(4));
    // A minister subject reads as the minister's name; one without a row stays the raw number.
    const std::string named = describe({.MainTaskType = 2, .RequireNum = 5, .SpecNum = 1});
    EXPECT_EQ(named.find("spec_num"), std::string::npos) << named;
    EXPECT_NE(named.find('5'), std::string::npos) << named;
    EXPECT_EQ(describe({.MainTaskType = 2, .RequireNum = 5, .SpecNum = 9999}), "Raise 9999 to level 5");
    // A stage victory names the chapter (numbered) and its section; section 0 is the chapter's boss.
    const std::string stage = describe({.MainTaskType = 9, .RequireNum = 2});
    EXPECT_EQ(stage.find('#'), std::string::npos) << stage;
    EXPECT_NE(stage.find("1. "), std::string::npos) << stage;
}

// Each task of the shipped chain asks for its own goal: no two read alike, so no stage victory task asks again for a
// section that an earlier one named.
TEST_F(HubTasksTest, EveryTaskOfTheChainReadsAsItsOwnGoal) {
    const auto& types = tasks().getMainTaskTypeData();
    std::map<std::string, std::int64_t> seen;
    for (const auto& [id, task] : tasks().getMainTaskData()) {
        const auto type = types.find(task.MainTaskType);
        ASSERT_NE(type, types.end()) << "task " << id;
        const std::string text = mainTaskDialog::replaceDesc(type->second, task);
        const auto [at, fresh] = seen.emplace(text, id);
        EXPECT_TRUE(fresh) << "tasks " << at->second << " and " << id << " both read \"" << text << "\"";
    }
    EXPECT_GT(seen.size(), 50u);
}

// ---- The strip

TEST_F(HubTasksTest, TheStripShowsTheTaskAndGlowsExactlyWhenItCanBeClaimed) {
    const auto need = row(2).RequireNum;
    struct Case {
        std::int64_t num;
        bool claimable;
    };
    for (const Case c : {Case{0, false}, Case{need, true}, Case{need + 1, true}}) {
        login(3, 0, 2, c.num);
        auto strip = mainTaskDialog::new_(*screen);
        screen->insert(strip.lock());
        EXPECT_EQ(strip->text->text(), numbered(2));
        EXPECT_EQ(strip->taskYellow->isVisible, c.claimable) << c.num;
        EXPECT_EQ(strip->taskBlue->isVisible, !c.claimable) << c.num;
        EXPECT_EQ(strip->light->isVisible, c.claimable) << c.num;
        strip.remove();
    }
    // It follows the module: progress that an answer brings shows at once.
    login(3, 0, 2, 0);
    auto strip = mainTaskDialog::new_(*screen);
    screen->insert(strip.lock());
    tasks().setMainTaskServerData({.mainTask = need});
    EXPECT_TRUE(strip->light->isVisible);
    // The light stands well out about the reward icon's plate, so that a task that can be claimed is seen at a
    // glance on the map, not only by the colour of the strip's thin rim.
    auto* icon = dynamic_cast<platform::Group*>(strip->light->parent());
    ASSERT_TRUE(icon && !icon->children().empty());
    const double plate = icon->children().front()->width();
    EXPECT_GT(strip->light->width() * strip->light->xScale, 1.6 * plate);
}

TEST_F(HubTasksTest, AtTheEndOfTheChainTheStripSaysSoAndNarrowsUnlessTheWarSpoilsWait) {
    for (bool spoils : {false, true}) {
        login(3, 0, 99999, 0);
        client->mod<session::RedPointMod>().setRedPoint("InfiniteBattleSpoils", spoils ? 1 : 0);
        auto strip = mainTaskDialog::new_(*screen);
        screen->insert(strip.lock());
        ms(600);
        EXPECT_EQ(strip->text->text(), text("MainTaskScene_MainTaskDialog_FinishText2"));
        EXPECT_FALSE(strip->light->isVisible);
        EXPECT_DOUBLE_EQ(strip->gRight->xScale, spoils ? 1 : 0.01) << spoils;
        mainTaskDialog::showGRight();
        EXPECT_DOUBLE_EQ(strip->gRight->xScale, 1);
        strip.remove();
    }
}

TEST_F(HubTasksTest, TappingTheStripDuringTheTaskGuideTakesTheLayerAwayAndFreesTheMap) {
    login(3, 0, 2, 0, "upLv-0");  // the level-up chain's start is saved already: no request goes out
    auto map = platform::create<platform::Group>(platform::Parent(*screen));
    screen->state<EntryPopupState>().mainGroup = map;
    toolkit::moveMapState(*map).isNotEnable = true;
    guideOn("task");
    auto strip = mainTaskDialog::new_(*screen);
    screen->insert(strip.lock());
    strip->onTap();
    // Not merely hidden: the layer and the flag go, so the back key and the map work again.
    EXPECT_FALSE(client->globalGroup().guideGroup);
    EXPECT_FALSE(client->globalGroup().isGuiding);
    EXPECT_FALSE(toolkit::moveMapState(*map).isNotEnable);
    EXPECT_TRUE(client->mod<modules::MainTaskMod>().getIsDialogCreate());  // then the board opens
}

TEST_F(HubTasksTest, TheLevelUpGuideStartsOnlyWhenTheRankIsEarnedAndTheChainWaitsAtItsStart) {
    const std::int64_t next = role().getOffcierCfg(2)->Exp;
    struct Case {
        std::int64_t exp;
        const char* status;
        bool starts;
    };
    for (const Case c : {Case{next, "upLv-0", true}, Case{next + 5, "upLv-0", true}, Case{next - 1, "upLv-0", false},
                         Case{next, "upLv-2", false}, Case{next, "task-1", false}}) {
        login(1, c.exp, 2, 0, c.status);
        guideLog.clear();
        EXPECT_EQ(startLevelUpGuide(), c.starts) << c.exp << " " << c.status;
        ASSERT_EQ(guideLog.size(), c.starts ? 1u : 0u);
        if (c.starts) {
            EXPECT_EQ(guideLog[0].stepName, "upLv");
        }
    }
    // On arrival the queue runs it and holds while the chain leads the player.
    login(1, next, 2, 0, "upLv-0");
    guideLog.clear();
    runPopQueue(*screen);
    ASSERT_EQ(guideLog.size(), 1u);
    EXPECT_EQ(guideLog[0].stepName, "upLv");
}

// ---- The board

TEST_F(HubTasksTest, TheBoardShowsGoOrClaimByProgressAndIgnoresAnUpdateWithoutATask) {
    const auto need = row(2).RequireNum;
    auto box = mainTaskDialog::createTaskBoard(*screen);
    auto* board = mainTaskDialog::boardOf(*box);
    ASSERT_TRUE(board);
    EXPECT_TRUE(tasks().getIsDialogCreate());
    EXPECT_EQ(board->title->text(), numbered(2));
    EXPECT_TRUE(board->goButton->isVisible);
    EXPECT_FALSE(board->claimButton->isVisible);
    EXPECT_EQ(board->awards->numChildren(), int(row(2).AwardItem.size()));
    tasks().setMainTaskServerData({.mainTask = need});  // progress equal to the requirement can be claimed
    EXPECT_FALSE(board->goButton->isVisible);
    EXPECT_TRUE(board->claimButton->isVisible);
    // A count past the requirement shows the requirement: never more than its goal.
    tasks().setMainTaskServerData({.mainTask = need + 7});
    std::vector<std::string> parts;
    std::vector<const platform::Object*> walk{board->process.get()};
    while (!walk.empty()) {
        const auto* o = walk.back();
        walk.pop_back();
        if (const auto* t = dynamic_cast<const platform::Text*>(o)) parts.push_back(t->text());
        if (const auto* g = dynamic_cast<const platform::Group*>(o))
            for (const auto& child : g->children()) walk.push_back(child.get());
    }
    EXPECT_EQ(std::ranges::count(parts, std::to_string(need)), 2) << "the count and the goal both read the goal";
    EXPECT_EQ(std::ranges::count(parts, std::to_string(need + 7)), 0);

    // A claim that ends the chain announces a task that has no row before its answer closes the board: the board
    // keeps what it shows.
    const std::string title = board->title->text();
    login(3, 0, 99999, 0);
    client->events().dispatchEvent("updateMainTask");
    EXPECT_EQ(board->title->text(), title);

    // Its close button clears the flag and calls the listener.
    bool closed = false;
    login(3, 0, 2, 0);
    auto second = mainTaskDialog::createTaskBoard(*screen, [&] { closed = true; });
    ms(300);
    backKey();
    ms(400);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(tasks().getIsDialogCreate());
    EXPECT_FALSE(second.exists());
}

TEST_F(HubTasksTest, TheProgressLineStandsCentredOnTheBoardForEveryOfficeOfTheRankTasks) {
    // A rank task counts in office titles, the longest lines of the board: each pair of the shipped rank tasks,
    // at every office that the rank table holds, stays on the board's inner width, centred under it.
    std::vector<std::pair<std::int64_t, std::int64_t>> rankTasks;  // a login builds the table anew: copy first
    for (const auto& [id, task] : tasks().getMainTaskData())
        if (task.MainTaskType == modules::MainTaskMod::kRoleLevel) rankTasks.emplace_back(id, task.RequireNum);
    ASSERT_FALSE(rankTasks.empty());
    for (const auto& [id, need] : rankTasks) {
        for (std::int64_t office = 1; office <= std::int64_t(role().getLvCfgNum()); ++office) {
            login(3, 0, id, office);
            auto box = mainTaskDialog::createTaskBoard(*screen);
            auto* board = mainTaskDialog::boardOf(*box);
            ASSERT_TRUE(board);
            ms(600);  // the popup has grown to its size
            const Rect inner = board->inner->contentBounds(), line = board->process->contentBounds();
            const std::string at = fmt::format("task {} at office {}", id, office);
            EXPECT_GE(line.xMin, inner.xMin) << at;
            EXPECT_LE(line.xMax, inner.xMax) << at;
            EXPECT_NEAR(line.center().x, inner.center().x, 2) << at;
            box.remove();
        }
    }
}

TEST_F(HubTasksTest, AtTheEndOfTheChainTheBoardOffersOnlyAConfirmThatClosesItForGood) {
    login(3, 0, 99999, 0);
    bool closed = false;
    auto box = mainTaskDialog::createTaskBoard(*screen, [&] { closed = true; });
    auto* board = mainTaskDialog::boardOf(*box);
    EXPECT_TRUE(holdsText(textsIn(*box), text("MainTaskScene_MainTaskDialog_FinishText")));
    EXPECT_FALSE(board->claimButton);
    board->go();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(box.exists());
    EXPECT_FALSE(tasks().getIsDialogCreate());
}

TEST_F(HubTasksTest, GoDuringTheFirstTaskGuideClosesTheBoardAndAGuideHintLeavesTheFlagSet) {
    guideOn("mainTaskFirstGuid");
    auto box = mainTaskDialog::createTaskBoard(*screen);
    onShow.reset();
    mainTaskDialog::boardOf(*box)->go();
    EXPECT_FALSE(box.exists());
    EXPECT_FALSE(tasks().getIsDialogCreate());

    // The campaign order's task opens the pop-up in the board's place and keeps the flag for the next arrival.
    std::int64_t orderTask = 0;
    for (const auto& [id, r] : tasks().getMainTaskData())
        if (r.MainTaskType == 5 && r.SpecNum == campaignOrderPop::kCampaignOrder) orderTask = id;
    ASSERT_NE(orderTask, 0) << "the table has a task that uses the campaign order";
    login(5, 0, orderTask, 0);
    auto board = mainTaskDialog::createTaskBoard(*screen);
    mainTaskDialog::boardOf(*board)->go();
    EXPECT_FALSE(board.exists());
    EXPECT_TRUE(tasks().getIsDialogCreate());
    EXPECT_TRUE(holdsText(textsIn(*screen), text("MaintaskScene_ZhengZhanLingPop_Title")));
}

TEST_F(HubTasksTest, BackOnTheMapTheOpenBoardIsRefreshedAnswersTheBackKeyAndComesBackOnceItHasGone) {
    auto box = mainTaskDialog::createTaskBoard(*screen);
    ms(300);
    // The screen that its Go opened closes: the back-key stack is emptied and the map hears of it.
    toolkit::ui().back().clean();
    client->events().dispatchEvent("backToMainScene");
    runPopQueue(*screen);
    EXPECT_EQ(boards(), 1) << "the board on show is refreshed, not built a second time";
    backKey();
    ms(400);
    EXPECT_FALSE(box.exists()) << "its close button answers the back key again";

    // A board that a guide's Go took away leaves its flag set; the queue has gone on, so the next arrival builds
    // the board again.
    auto taken = mainTaskDialog::createTaskBoard(*screen);
    runPopQueue(*screen);
    taken.remove();
    ms(100);
    ASSERT_TRUE(tasks().getIsDialogCreate());
    runPopQueue(*screen);
    EXPECT_EQ(boards(), 1);
}

TEST_F(HubTasksTest, ABoardThatTheQueueBuiltAndAGuideHintTookAwayIsBuiltAgainOnTheNextArrival) {
    std::int64_t bookTask = 0;
    for (const auto& [id, r] : tasks().getMainTaskData())
        if (!bookTask && r.MainTaskType == 34) bookTask = id;
    ASSERT_NE(bookTask, 0) << "the table has a task of enhancement scrolls";
    login(3, 0, bookTask, 0);
    ASSERT_EQ(tasks().getGuideStatus(), "COUNSELLOR_BOOK");
    // The player left the map with the board open: the arrival builds it, and it holds the queue.
    tasks().setIsDialogCreate(true);
    runPopQueue(*screen);
    ASSERT_EQ(boards(), 1);
    auto* built = screen->children().back().get();
    ASSERT_EQ(built->name, mainTaskDialog::kBoardName);
    mainTaskDialog::boardOf(*built)->go();
    ms(100);
    EXPECT_EQ(boards(), 0);
    ASSERT_TRUE(tasks().getIsDialogCreate());
    // Back from the screen that the book guide opened.
    runPopQueue(*screen);
    EXPECT_EQ(boards(), 1) << "the board comes back while the strip still names the task";
}

// ---- The award banner

TEST_F(HubTasksTest, TheBannerOpensFrameByFrameThenShowsTheGainsAndStartsTheMinisterShow) {
    std::vector<std::vector<std::int64_t>> shows;
    gameUI::GameUiHooks hooks;
    hooks.ministerUnlockAnimation = [&](const std::vector<std::int64_t>& ids) {
        shows.push_back(ids);
        return platform::Ref<platform::Object>(platform::create<platform::Group>(platform.stage()));
    };
    client->provide(hooks);
    client->mod<modules::ItemMod>().tempItemData() = {{.ItemId = 2, .Num = 3000}, {.ItemId = 1000, .Num = 0, .Id = 7}};
    bool closed = false;
    auto banner = mainTaskDialog::showAwardBanner(*screen, [&] { closed = true; });
    frames(5);
    EXPECT_TRUE(shows.empty());  // still growing: 87 + 17 steps of 10
    frames(15);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0], std::vector<std::int64_t>{7});
    ms(300);  // the icons show one after another
    backKey();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(banner.exists());
    EXPECT_TRUE(back.judgeIsEmpty());
}

TEST_F(HubTasksTest, ABannerWithoutGainsStillOpensAndShowsItsTitle) {
    client->mod<modules::ItemMod>().tempItemData().clear();
    auto banner = mainTaskDialog::showAwardBanner(*screen);
    frames(20);
    EXPECT_TRUE(holdsText(textsIn(*banner), text("MainTaskScene_MainTaskDialog_Title_Reward")));
}

// ---- The campaign-order pop-up

TEST_F(HubTasksTest, TheCampaignOrderTabsReplaceTheIllustrationAndTheTipChangesOnlyForTheAlliance) {
    auto pop = campaignOrderPop::new_(*screen);
    auto tip = [&] {
        for (const auto& t : textsIn(*pop))
            if (t.find("campaign order") != std::string::npos || t.find("raid") != std::string::npos) return t;
        return std::string();
    };
    const std::string first = tip();
    EXPECT_FALSE(first.empty());
    campaignOrderPop::selectTab(*pop, 2);
    EXPECT_EQ(tip(), first);
    EXPECT_TRUE(holdsText(textsIn(*pop), text("InstanceScene_InstanceScene_Btn_HuntingGrounds")));
    campaignOrderPop::selectTab(*pop, 4);
    EXPECT_NE(tip(), first);
    EXPECT_TRUE(holdsText(textsIn(*pop), "VIP8"));
    EXPECT_FALSE(holdsText(textsIn(*pop), "99"));
}

// ---- The rank overlay

TEST_F(HubTasksTest, TheExperienceRuleAndTheFriendLimitFollowTheRankTable) {
    const std::int64_t next = role().getOffcierCfg(4)->Exp;
    login(3, next);
    EXPECT_TRUE(character::expRule().canPromote());  // exactly the next rank's experience
    login(3, next - 1);
    EXPECT_FALSE(character::expRule().canPromote());
    login(18, 400000);
    const auto top = character::expRule();
    EXPECT_FALSE(top.hasNext);
    EXPECT_EQ(top.need, 400000);  // the highest rank shows Exp / Exp
    // 50 at the rank that opens chat, 10 more a rank.
    EXPECT_EQ(character::friendLimit(3), 50);
    EXPECT_EQ(character::friendLimit(7), 90);
}

struct RankOverlayTest : HubTasksTest {
    RankOverlayTest() {
        character::defineCharacterScenes(platform.scenes(), client->lasting<frame::ScreenCatalogue>());
    }
    character::UpOfficerScene* open() {
        EXPECT_TRUE(platform.scenes().showOverlay(character::UpOfficerScene::kName, {.isModal = true}));
        frames(2);
        return dynamic_cast<character::UpOfficerScene*>(platform.scenes().scene(character::UpOfficerScene::kName));
    }
};

TEST_F(RankOverlayTest, TheCardShowsTheRoleAndTheEffectOnlyWhenPromotionIsDue) {
    login(3, role().getOffcierCfg(4)->Exp);
    auto* overlay = open();
    ASSERT_TRUE(overlay);
    const auto texts = textsIn(*overlay->root);
    EXPECT_TRUE(holdsText(texts, "Lord Wen"));
    EXPECT_TRUE(holdsText(texts, "ID: 700123"));  // a numeric id reads as its digits
    EXPECT_TRUE(overlay->upgradeEffect && overlay->upgradeEffect->isVisible);
    platform.scenes().hideOverlay();
    login(3, 0);
    overlay = open();
    EXPECT_FALSE(overlay->upgradeEffect->isVisible);
}

// Experience past the next rank's goal, while the promotion waits, reads as it stands on the card and on the popup
// (the role's experience over the goal), and the bars stand full.
TEST_F(RankOverlayTest, ExperiencePastTheGoalReadsAsItStandsWithTheBarsFull) {
    const std::int64_t goal = role().getOffcierCfg(4)->Exp;
    login(3, goal + 130);
    auto* overlay = open();
    ASSERT_TRUE(overlay);
    const std::string shown = std::to_string(goal + 130) + "/" + std::to_string(goal);
    EXPECT_EQ(overlay->txtExp->text(), shown);
    EXPECT_NEAR(overlay->progressExp->fraction(), 1, 1e-6);
    overlay->openUpgradePopup();
    EXPECT_EQ(overlay->popupExpText->text(), shown);
    EXPECT_NEAR(overlay->popupExp->fraction(), 1, 1e-6);
}

TEST_F(RankOverlayTest, ThePopupComparesTheRanksWithTheFriendRowOnceChatIsOpen) {
    for (auto [level, friends] : {std::pair{2, false}, std::pair{3, true}}) {
        login(level, 0);
        auto* overlay = open();
        overlay->openUpgradePopup();
        const auto texts = textsIn(*overlay->popupCompare);
        EXPECT_EQ(holdsText(texts, text("Character_upOfficerScene_Text_FriendsMax")), friends) << level;
        EXPECT_TRUE(holdsText(texts, role().getOffice(level + 1)));
        // Too little experience: the tip, the light off, and no request.
        overlay->onPromote();
        EXPECT_TRUE(holdsText(textsIn(platform.stage().root()), text("Character_upOfficerScene_Text_LackExpTips")));
        EXPECT_FALSE(overlay->btnPromote->lightEffect && overlay->btnPromote->lightEffect->isVisible);
        platform.scenes().hideOverlay();
    }
}

// The guide's point on the popup lies between the bar and the promotion button, over the button's word: the finger
// turns over there and comes down from above, where the bar's count must leave it room.
TEST_F(RankOverlayTest, ThePopupsCountLeavesTheGuidesFingerRoomAboveItsPoint) {
    login(3, role().getOffcierCfg(4)->Exp);
    auto* overlay = open();
    overlay->openUpgradePopup();
    frames(60);
    const auto& u = toolkit::ui();
    const Vec2 tip{u.HALF_W() + 10, u.HALF_H() + 460 + 15};  // the finger's frame centre, where the hand's tip is
    const Rect hand{tip.x - 32, tip.y - 64, tip.x + 32, tip.y};
    const Rect count = overlay->popupExpText->contentBounds();
    EXPECT_TRUE(count.xMax <= hand.xMin || hand.xMax <= count.xMin || count.yMax <= hand.yMin ||
                hand.yMax <= count.yMin)
        << count.xMin << "-" << count.xMax << " against " << hand.xMin << "-" << hand.xMax;
    const Rect word = overlay->btnPromote->contentBounds();
    EXPECT_GT(word.yMax, tip.y) << "the button stands below the point";
}

TEST_F(RankOverlayTest, ThePopupsFigureFillsItsWindowFromTheBottomEdgeUp) {
    auto* overlay = open();
    overlay->openUpgradePopup();
    auto* window = overlay->popupFigure.get();
    ASSERT_TRUE(window);
    const auto* group = dynamic_cast<platform::Group*>(window);
    ASSERT_TRUE(group && !group->children().empty());
    const Rect frame = window->contentBounds(), figure = group->children().front()->contentBounds();
    // Its feet stand below the window, which shows the figure from the waist up over more than half its height.
    EXPECT_GT(figure.yMax, frame.yMax);
    EXPECT_LT(figure.yMin, (frame.yMin + frame.yMax) / 2);
}

TEST_F(RankOverlayTest, AtTheHighestRankThePopupShowsItsMaxFormAndThePromotionIsDisabled) {
    login(18, 400000);
    auto* overlay = open();
    overlay->openUpgradePopup();
    EXPECT_TRUE(holdsText(textsIn(*overlay->imgPopupBg), text("Public_Max")));
    EXPECT_FALSE(overlay->btnPromote->enabled());
    overlay->onPromote();
    EXPECT_FALSE(holdsText(textsIn(platform.stage().root()), text("Character_upOfficerScene_Text_LackExpTips")));
}

TEST_F(RankOverlayTest, ClosingHidesTheOverlayAndTellsTheMapToSkip) {
    bool skip = false;
    client->events().addEventListener<BackToMainSceneEvent>(
        "backToMainScene", [&](BackToMainSceneEvent& e) { skip = e.isSkip; }, Owner::forever());
    auto* overlay = open();
    overlay->close();
    frames(2);
    EXPECT_TRUE(skip);
    EXPECT_TRUE(platform.scenes().overlayName().empty());
}

// ---- The reward dialogs

TEST_F(HubTasksTest, TheVideoDialogFollowsTheStatusAndTheRedPoint) {
    auto dialog = adsDialog::new_();
    screen->insert(dialog.lock());
    EXPECT_TRUE(dialog->watch->isVisible);
    EXPECT_FALSE(dialog->claim->isVisible);
    EXPECT_EQ(dialog->stateLine->text(), text("PlaceMap_AdsDialog_Text_Tips2"));
    EXPECT_EQ(redBalls.back(), "vedio+");

    // All five watched and claimed: 0 left, Watch grey, the last reward still shown, the red point off.
    auto& data = client->mod<session::DataMod>().liveTbData();
    data["RoleData"].as_object()["DayVedioTimes"] = 5;
    client->mod<modules::VedioMod>().init();
    const int icons = dialog->icons->numChildren();
    dialog->update();
    EXPECT_EQ(dialog->icons->numChildren(), icons);
    EXPECT_EQ(dialog->countLine->text(), "Videos left today: 0/5");
    EXPECT_EQ(dialog->stateLine->text(), text("PlaceMap_AdsDialog_Text_Tips4"));
    EXPECT_FALSE(dialog->watch->enabled());
    EXPECT_EQ(redBalls.back(), "vedio-");

    // A reward waiting: only Claim.
    data["RoleData"].as_object()["DayVedioTimes"] = 2;
    data["RoleData"].as_object()["VedioRewardStatus"] = 1;
    client->mod<modules::VedioMod>().init();
    dialog->updateBtn();
    EXPECT_FALSE(dialog->watch->isVisible);
    EXPECT_TRUE(dialog->claim->isVisible);
}

TEST_F(HubTasksTest, TheBindingDialogIgnoresTheBackKeyAndTheSocialDialogClosesOnceByIt) {
    bool closed = false;
    auto binding = bindingDialog::new_(*screen, [&] { closed = true; });
    ms(300);
    backKey();
    ms(300);
    EXPECT_TRUE(binding.exists());
    EXPECT_FALSE(closed);
    EXPECT_TRUE(holdsText(textsIn(*binding), text("PlaceMap_BindingDialog_Txt_Button")));
    binding.remove();

    int below = 0;
    const Token entry = back.addEvent([&] { ++below; }, screen->owner());
    auto social = fbLikeDialog::new_([](const std::string&) { return true; });
    screen->insert(social.lock());
    ms(300);
    backKey();
    ms(300);
    EXPECT_FALSE(social.exists());
    EXPECT_EQ(below, 0);
    backKey();
    EXPECT_EQ(below, 1);
    back.removeEvent(entry);
}

TEST_F(HubTasksTest, TheUpdateButtonOpensOnlyAWebAddressAndThenQuits) {
    struct Case {
        const char* url;
        bool opened;
    };
    for (const Case c : {Case{"https://example.org/ostravel", true}, Case{"file:///etc/passwd", false},
                         Case{"https://x.org/a b; rm -rf ~", false}}) {
        client->mod<modules::UpdatePrizeMod>().setTUpdate({.url = c.url, .version = 1.3, .state = 2, .server = "S1"});
        std::vector<std::string> opened;
        int quits = 0;
        auto dialog = updatePrizeDialog::new_(
            {.openUrl = [&](const std::string& u) { return opened.push_back(u), true; }, .exitApp = [&] { ++quits; }});
        screen->insert(dialog.lock());
        ms(300);
        auto texts = textsIn(*dialog);
        ASSERT_TRUE(holdsText(texts, text("PlaceMap_UpdatePrizeDialog_Btn_GoUpdate")));
        std::vector<const platform::Object*> walk{dialog.get()};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& ch : g->children()) walk.push_back(ch.get());
            if (auto* b = dynamic_cast<const toolkit::myWidget::Button*>(walk[i]))
                const_cast<toolkit::myWidget::Button*>(b)->release();
        }
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u) << c.url;
        EXPECT_EQ(quits, 1) << c.url;
        dialog.remove();
    }
}

TEST_F(HubTasksTest, EverySampleBuildsWithItsPicturesAndTexts) {
    for (const auto& sample : hubTaskSamples()) {
        auto g = platform::create<platform::Group>(platform.stage());
        sample.build(*g);
        ms(1500);
        EXPECT_GT(g->numChildren(), 0) << sample.name;
        g.remove();
        frames(2);
    }
}

}  // namespace
}  // namespace ost::scene::placeMap
