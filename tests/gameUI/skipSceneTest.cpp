// The jump router against a scene manager of test scenes and views: which request each id sends first, where its
// screen opens and with which parameters, and the unlock, "already there" and unknown-id rules.

#include <gtest/gtest.h>

#include "frame/event/eventManager.hpp"
#include "gameUI/router/skipScene.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "session/net/netServices.hpp"
#include "session/netFixture.hpp"
#include "session/registries/unlockCounts.hpp"
#include "shopFixture.hpp"
#include "toolkit/ui/touch.hpp"

namespace ost::gameUI::test {
namespace {

using namespace skipScene;
using platform::Group;
using platform::Ref;

/// What a test scene or view was opened with.
struct Opened {
    std::string name;
    JumpParams params;
    Ref<Group> view;  ///< an inserted view, once built
    Group* container() const { return view ? view->parent() : nullptr; }
};

struct RecordingScene : platform::SceneWith<JumpParams> {
    std::vector<Opened>* log = nullptr;
    void onCreate(Group&) override { log->push_back({name(), params(), {}}); }
};

struct RouterTest : ShopFixture {
    session::test::FakeRequester http;
    session::test::FakeSockets sockets;
    frame::FixedZone zone{0};
    session::test::RecordingHooks rec;
    session::NetServices net{http, sockets, zone, rec.make()};
    JumpViews views;
    std::vector<Opened> opened;
    std::map<int, std::int64_t> unlockValues;  ///< by unlock kind (2 ministers, 4 wives, ...)

    RouterTest() {
        startOnTheWire();
        loginAt(4);
        for (const int id : jumpIds()) {
            const auto* e = entryOf(id);
            if (e->openType == OpenType::View) {
                views.define(e->path, [this, name = e->path](const JumpParams& p) {
                    auto view = platform::create<Group>(platform::Parent(ui().stage()));
                    opened.push_back({name, p, view});
                    return view;
                });
            } else {
                // The screens that features define (the academy, the children) are recorded too.
                defineScene(e->path, true);
            }
        }
        for (const char* name : {"test.home", "test.map"}) defineScene(name);
        // What the router hands the rankings' screen is recorded in place of that screen.
        defineScene("scene.rankingScene.rankingScene", true);
        views.defineLayer("test.map", [this](platform::Scene&) { return mapLayer; });
    }

    /// The client on the development wire, so that each request waits for the test's answer.
    void startOnTheWire() {
        toolkit.reset();
        client.reset();
        auto settings = session::test::NetFixture::devSettings();
        client = std::make_unique<frame::Client>(
            settings, frame::ClientServices{folders, platform.scheduler(), clock, platform.errors()});
        toolkit = std::make_unique<toolkit::Ui>(
            *client, toolkit::UiServices{.stage = platform.stage(), .back = back, .texts = &texts});
        client->provide<toolkit::Ui>(*toolkit);
        texts.load(resources(), "en");
        sessionHooks.texts = &texts;
        client->provide(sessionHooks);
        client->install(std::make_unique<frame::ReLib>(
            *client, frame::ReLibServices{.stage = platform.stage(), .scenes = &platform.scenes()}));
        client->install(std::make_unique<frame::GlobalGroup>(*client, platform.stage()));
        frame::FeatureRegistry features(*client, platform.scenes());
        launcher::registerFeatures(features);
        for (int kind = 2; kind <= 9; ++kind)
            features.get<session::UnlockCounts>().add(kind, [this, kind] { return unlockValues[kind]; });
        toolkit->setRoot(client->globalGroup().group());
        client->provide(net);
        client->provide(views);
        client->runtime().jwt = "token";
    }

    /// Logs in at a role level, on a server whose design tables are of `tcVersion`.
    void loginAt(int level, const std::string& tcVersion = "2") {
        const std::string record = R"({"RoleData": {"Lv": )" + std::to_string(level) +
                                   R"(, "Gold": 10, "Silver": 10, "Food": 10, "Soldier": 10},
                                      "RoleBase": {"Nickname": "Lord Wen"}, "SysTime": 1800000000, "TcVersion": )" +
                                   tcVersion + "}";
        client->mod<session::DataMod>().init(parseJson(record)->as_object());
        client->events().dispatchEvent("__login");
        frames(1);
    }

    /// Stands a recording scene in for `name`; `replace` also in for a screen that a feature defined.
    void defineScene(const std::string& name, bool replace = false) {
        if (platform.scenes().has(name) && !replace) return;
        platform.scenes().define(name, [this] {
            auto s = std::make_unique<RecordingScene>();
            s->log = &opened;
            return s;
        });
    }

    /// The action numbers sent so far.
    std::vector<std::int64_t> sentActions() const {
        std::vector<std::int64_t> acts;
        for (std::size_t i = 0; i < http.sent.size(); ++i) {
            const auto text = parseJson(http.body(i).at("data").as_string())->as_object();
            acts.push_back(text.at("ActId").to_number<std::int64_t>());
        }
        return acts;
    }
    /// Answers every request still waiting, in order, until none is left.
    void answerAll(const json::object& data = {}) {
        for (std::size_t i = 0; i < http.sent.size(); ++i) {
            if (http.sent[i].over) continue;
            http.answer(i, session::test::NetFixture::ok(data));
            frames(2);
        }
        frames(2);
    }
    void reset() {
        platform.scenes().hideOverlay();
        frames(1);
        opened.clear();
    }
    Ref<Group> mapLayer = platform::create<Group>(platform::Parent(platform.stage()));
};

TEST_F(RouterTest, EachIdSendsItsRequestFirstAndOpensItsScreenWhereItsTypeSays) {
    // Every rule of this table is met: level 6, and enough ministers, wives, children and tribute countries.
    loginAt(6);
    unlockValues = {{2, 15}, {4, 7}, {5, 1}, {6, 1}, {7, 1}};
    defineScene(entryOf(ALLIANCE_SCENE)->path, true);
    ASSERT_TRUE(platform.scenes().gotoScene("test.home"));
    frames(2);
    opened.clear();
    struct Case {
        int id;
        std::vector<std::int64_t> actions;
    };
    const Case cases[] = {
        {SCHOOL_SCENE, {10905}},
        {CHAPTER_SCENE, {10202}},
        {COURTMAIN_SCENE, {10801}},
        {TRIBUTE_SCENE, {12001}},
        {FIND_SCENE, {10602}},
        {CHILDREN_SCENE, {11400}},
        {WIVE_SCENE, {10408}},
        {DAILYTASK_SCENE, {11301}},
        {ACHIEVE_SCENE, {11201}},
        {STORE_SCENE, {11101}},
        {MARRIAGE_SCENE, {11708}},
        {SIGN_SCENE, {11501}},
        {INSTANCE_SCENE, {11801}},
        {HAREM_SCENE, {10410}},
        {ENTRANCE, {18104}},
        {CASHGIFT, {11103}},
        {INSTANCECREDITS_DIALOG, {11810}},
        {INFINITEWAR_SCENE, {18301}},
        {GOVERNMENT_SCENE, {}},
        {UPOFFICER_SCENE, {}},
        {WELFARE_SCENE, {}},
        {MINISTER_SCENE, {}},
        {KNAPSACK_SCENE, {}},
        {HOME_SCENE, {}},
        {WORSHIP_SCENE, {}},
        {ALLIANCE_SCENE, {11601}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(jumpName(c.id)));
        http.sent.clear();
        EXPECT_TRUE(show(c.id));
        frames(1);
        EXPECT_EQ(sentActions(), c.actions);
        if (!c.actions.empty()) {
            EXPECT_TRUE(opened.empty()) << "nothing opens before the answer";
        }
        answerAll();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].name, entryOf(c.id)->path);
        const auto type = entryOf(c.id)->openType;
        if (type == OpenType::Overlay) {
            EXPECT_EQ(platform.scenes().overlayName(), entryOf(c.id)->path);
        }
        if (type == OpenType::Scene) {
            EXPECT_EQ(platform.scenes().currentName(), entryOf(c.id)->path);
            ASSERT_TRUE(platform.scenes().gotoScene("test.home"));
            frames(2);
        }
        reset();
    }
    // The feast scene is the feature's own, not a recording one: it is current once the hall has answered.
    http.sent.clear();
    EXPECT_TRUE(show(FEAST_SCENE));
    frames(1);
    EXPECT_EQ(sentActions(), std::vector<std::int64_t>{12450});
    EXPECT_NE(platform.scenes().currentName(), entryOf(FEAST_SCENE)->path) << "nothing opens before the answer";
    answerAll();
    EXPECT_EQ(platform.scenes().currentName(), entryOf(FEAST_SCENE)->path);
    // On a server of older tables the same jump asks the older feast's hall, and the same scene shows that feast.
    ASSERT_TRUE(platform.scenes().gotoScene("test.home"));
    frames(2);
    loginAt(6, "1.7");
    http.sent.clear();
    EXPECT_TRUE(show(FEAST_SCENE));
    frames(1);
    EXPECT_EQ(sentActions(), std::vector<std::int64_t>{12400});
    answerAll();
    EXPECT_EQ(platform.scenes().currentName(), entryOf(FEAST_SCENE)->path);
}

TEST_F(RouterTest, UnknownIdsTheCurrentSceneAndLockedSystemsOpenNothingAndSendNothing) {
    for (const int id : {0, 27, 35, -1}) EXPECT_FALSE(show(id)) << id;
    ASSERT_TRUE(platform.scenes().gotoScene("scene.chapterScene.chapterScene"));
    frames(2);
    opened.clear();
    EXPECT_FALSE(show(CHAPTER_SCENE)) << "no need to jump to where the player is";

    loginAt(3);
    EXPECT_FALSE(show(ALLIANCE_SCENE));
    frames(2);
    EXPECT_TRUE(stageShows(text("Public_Locked")));
    unlockValues[4] = 0;
    EXPECT_FALSE(show(HAREM_SCENE)) << "no unlocked beauty";
    EXPECT_TRUE(http.sent.empty());
    EXPECT_TRUE(opened.empty());

    loginAt(4);
    defineScene(entryOf(ALLIANCE_SCENE)->path, true);
    EXPECT_TRUE(show(ALLIANCE_SCENE, {.tabIndex = 2}));
    frames(2);
    answerAll();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].params.openType, 2) << "the entry's own parameters";
    EXPECT_EQ(opened[0].params.tabIndex, 2) << "with the caller's keys copied over";
}

TEST_F(RouterTest, TheHaremFetchesItsBeautiesOnlyFromSixUnlockedOnes) {
    for (const auto& [wives, actions] : {std::pair{5, std::vector<std::int64_t>{}}, {6, {10410}}}) {
        unlockValues[4] = wives;
        http.sent.clear();
        ASSERT_TRUE(platform.scenes().gotoScene("test.home"));
        frames(2);
        opened.clear();
        EXPECT_TRUE(show(HAREM_SCENE));
        frames(1);
        EXPECT_EQ(sentActions(), actions) << wives;
        answerAll();
        EXPECT_EQ(platform.scenes().currentName(), "scene.haremScene.haremScene") << wives;
    }
}

TEST_F(RouterTest, MainTaskFieldsAndEachCallsOwnCopyOfTheParameters) {
    unlockValues[4] = 1;
    // Beauties: only main tasks 22 and 58 open the meeting at once, and the flag never sticks to the entry.
    for (const auto& [task, isShow] : {std::pair{22, true}, {58, true}, {30, false}}) {
        EXPECT_TRUE(show(WIVE_SCENE, {}, MainTask{.MainTaskId = task}));
        answerAll();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].params.isShow.value_or(false), isShow) << task;
        reset();
    }
    EXPECT_TRUE(show(WIVE_SCENE));
    answerAll();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_FALSE(opened[0].params.isShow) << "a later jump does not inherit the flag";
    reset();

    EXPECT_TRUE(show(GOVERNMENT_SCENE, {}, MainTask{.MainTaskId = 16, .MainTaskType = 2, .SpecNum = 5}));
    frames(2);
    ASSERT_EQ(opened.size(), 1u);
    const auto& p = opened[0].params;
    EXPECT_EQ(p.openType, 2);
    EXPECT_EQ(p.taskTyp, 2);
    EXPECT_EQ(p.ministerId, 5);
    EXPECT_EQ(p.mainTaskId, 16);
    reset();

    // An overlay with a request takes the caller's parameters instead of its own, unmerged.
    EXPECT_TRUE(show(SCHOOL_SCENE, {.tabIndex = 3}, MainTask{.MainTaskId = 16}));
    answerAll();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_FALSE(opened[0].params.openType);
    EXPECT_EQ(opened[0].params.tabIndex, 3);
    EXPECT_FALSE(opened[0].params.mainTaskId);
}

TEST_F(RouterTest, MarriageTakesOnlyTheAnswersAnimationList) {
    unlockValues[6] = 1;
    EXPECT_TRUE(show(MARRIAGE_SCENE, {.tabIndex = 2}));
    answerAll();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_FALSE(opened[0].params.tabIndex) << "the caller's parameters are not passed";
    EXPECT_TRUE(opened[0].params.animationList.has_value());
}

TEST_F(RouterTest, InsertedViewsGoIntoTheMapsLayerTheOverlayOrTheCallersGroup) {
    ASSERT_TRUE(platform.scenes().gotoScene("test.map"));
    frames(2);
    auto own = platform::create<Group>(platform::Parent(platform.stage()));
    for (const int id : {HOME_SCENE, MINISTER_SCENE, KNAPSACK_SCENE, MANAGEASSETS_DIALOG}) {
        SCOPED_TRACE(std::string(jumpName(id)));
        opened.clear();
        EXPECT_TRUE(show(id));
        answerAll();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].container(), mapLayer.get()) << "the map's second layer";

        ASSERT_TRUE(platform.scenes().showOverlay("scene.rankingScene.rankingScene"));
        frames(2);
        opened.clear();
        EXPECT_TRUE(show(id));
        answerAll();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].container(), platform.scenes().view("scene.rankingScene.rankingScene").get());
        opened.clear();
        EXPECT_TRUE(show(id, {.gParent = own}));
        answerAll();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].container(), own.get()) << "the caller's group wins over the overlay";
        reset();
    }
    // The store keeps to the overlay, the sign-in prefers it to the caller's group.
    ASSERT_TRUE(platform.scenes().showOverlay("scene.rankingScene.rankingScene"));
    frames(2);
    for (const int id : {STORE_SCENE, SIGN_SCENE}) {
        opened.clear();
        EXPECT_TRUE(show(id, {.gParent = own}));
        answerAll();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].container(), platform.scenes().view("scene.rankingScene.rankingScene").get());
    }
}

TEST_F(RouterTest, AViewWhoseScreenWasLeftBeforeItsAnswerCameOpensNowhere) {
    // The player leaves the screen while the view's data request is under way. The view belonged to that screen: it
    // must not be built late on top of the next one, where no back press of that screen reaches it.
    unlockValues = {{4, 7}};
    for (const int id : {STORE_SCENE, SIGN_SCENE, CASHGIFT, INSTANCECREDITS_DIALOG, ENTRANCE}) {
        SCOPED_TRACE(std::string(jumpName(id)));
        ASSERT_TRUE(platform.scenes().gotoScene("test.home"));
        frames(2);
        http.sent.clear();
        EXPECT_TRUE(show(id));
        frames(1);
        ASSERT_FALSE(http.sent.empty());
        ASSERT_TRUE(platform.scenes().gotoScene("scene.chapterScene.chapterScene"));
        frames(2);
        opened.clear();
        const std::size_t onStage = platform.stage().root().children().size();
        answerAll();
        EXPECT_TRUE(opened.empty()) << "built after its screen had gone";
        EXPECT_LE(platform.stage().root().children().size(), onStage) << "something stands alone on the stage";
    }
}

TEST_F(RouterTest, TheRankingsOpenTheEntranceOnlyWithCrossRanksElseTheBoardThatTellsTheRedPointOnClose) {
    opened.clear();
    EXPECT_TRUE(show(RANKENTRANCE_DIALOG));
    frames(2);
    EXPECT_EQ(platform.scenes().overlayName(), "scene.rankingScene.rankingScene");
    ASSERT_EQ(opened.size(), 1u);
    std::vector<std::string> heard;
    client->events().addEventListener<toolkit::common::RedBallEvent>(
        "updateRedBall", [&](toolkit::common::RedBallEvent& e) { heard.push_back(e.key); }, Owner::forever());
    ASSERT_TRUE(opened[0].params.close);
    opened[0].params.close();
    EXPECT_EQ(heard, std::vector<std::string>{"ranking"});
    reset();

    const std::string record = R"({"RoleData": {"Lv": 4}, "IsCrossRankOpen": 1, "SysTime": 1800000000})";
    client->mod<session::DataMod>().init(parseJson(record)->as_object());
    EXPECT_TRUE(show(RANKENTRANCE_DIALOG));
    frames(2);
    EXPECT_NE(platform.scenes().overlayName(), "scene.rankingScene.rankingScene");
}

}  // namespace
}  // namespace ost::gameUI::test
