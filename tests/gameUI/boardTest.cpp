/*
 * Opens boards on the test stage, closes them by tap, back key or removal, and checks which
 * closing steps run. The fixture counts the polls and bus events that a closing board causes and
 * keeps the poll callbacks, so a test decides when a poll is answered. A board raises
 * frame::globalGroup().boardCount while it stands, and the poll for red points is expected when
 * the closing board is the last one. The "backToMainScene" event also needs the current scene to
 * be the main one. Each test starts from a count of 0 set in the constructor.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gameUI/boards/board.hpp"
#include "gameUI/gameUiHooks.hpp"
#include "gameUI/popups/popups.hpp"
#include "gameUiFixture.hpp"

namespace ost::gameUI::test {
namespace {

using namespace gameUi;

struct BoardTest : GameUiFixture {
    GameUiHooks hooks;
    std::string current = std::string(kMainScene), previous;
    int polls = 0, backToMain = 0, allianceRed = 0, dailyTask = 0;
    std::vector<std::function<void()>> answers;

    BoardTest() {
        // Both scene hooks read the members when they are called, so a test can change the scene
        // after the client has its hooks.
        hooks.currentScene = [this] { return current; };
        hooks.previousScene = [this] { return previous; };
        // The callback is stored and not run, which lets a test look at the state between the poll
        // and its answer.
        hooks.pollRedPoints = [this](std::function<void()> done) {
            ++polls;
            answers.push_back(std::move(done));
        };
        hooks.isIphoneX = [] { return false; };
        client->provide(hooks);
        auto& bus = client->events();
        bus.addEventListener("backToMainScene", [this] { ++backToMain; });
        bus.addEventListener("updateAllianceRedBall", [this] { ++allianceRed; });
        bus.addEventListener("updateDailyTask", [this] { ++dailyTask; });
        frame::globalGroup().boardCount = 0;  // as the main map does when it is made
    }

    // Fills in a title when the options have none, because createBoardBg throws
    // std::invalid_argument without one. Tests that need their own parent or a missing title call
    // createBoardBg directly.
    platform::Ref<BoardBg> board(BoardOptions o = {}) {
        if (!o.title) o.title = BoardTitle{.strs = "Residence"};
        auto b = createBoardBg(std::move(o));
        screen->insert(b.lock());
        return b;
    }
};

TEST_F(BoardTest, ABoardThenItsRulePopupCloseInTurnOnTheBackKey) {
    auto b = board({.isLine = IsLine::rule, .ruleId = RuleId(std::int64_t(1))});
    ms(100);
    expectPictures(*b, "board");
    tapOn(*b->btnAsk);
    ms(200);
    ASSERT_EQ(b->numChildren(), 5);  // backdrop, swap group, title strip, resource bar, the rule popup
    // The popup opened last takes the first back key: the board loses one child, from 5 to 4, and
    // no closing step of the board has run yet.
    backKey();
    ms(200);
    EXPECT_TRUE(b.exists());
    EXPECT_EQ(b->numChildren(), 4);
    EXPECT_EQ(backToMain, 0);
    backKey();
    EXPECT_FALSE(b.exists());
    EXPECT_EQ(backToMain, 1);
    EXPECT_EQ(polls, 1);
    expectNothingLeft("board and rules");
    // The alliance red ball is refreshed by the answer to the poll, so the test plays that answer
    // itself and then expects one event.
    answers.front()();
    EXPECT_EQ(allianceRed, 1);
    // With the board gone, a further back key must not announce the return to the main scene a
    // second time.
    backKey();
    EXPECT_EQ(backToMain, 1);
}

TEST_F(BoardTest, OnlyTheLastBoardRunsTheLastBoardStepsAndTheMapOnlyWhenCurrent) {
    current = "scene.chapterScene.chapterScene";
    auto first = board();
    auto second = board({.title = BoardTitle{.strs = "Levies"}});
    EXPECT_EQ(frame::globalGroup().boardCount, 2);
    tapOn(*second->btnClose);
    // The count goes from 2 to 1 here, so the second board is not the last one and no poll is
    // made. Closing the first board brings it to 0 and gives the single poll expected below.
    EXPECT_EQ(polls, 0);
    EXPECT_FALSE(back.judgeIsEmpty());  // the first board's back button
    backKey();
    EXPECT_FALSE(first.exists());
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(backToMain, 0);
    expectNothingLeft("two boards");
}

TEST_F(BoardTest, ABoardRemovedWithItsParentCountsAsClosed) {
    auto holder = platform::create<platform::Group>(platform::Parent(screen));
    auto b = createBoardBg({.title = BoardTitle{}, .group = holder});
    ms(50);
    // Nothing closes the board itself. Its closing steps have to follow from the removal of the
    // group around it, with the count back at 0.
    holder->removeSelf();
    EXPECT_EQ(backToMain, 1);
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(frame::globalGroup().boardCount, 0);
    expectNothingLeft("removed with its parent");
}

TEST_F(BoardTest, TheCountStaysInfiniteBeforeTheMapAndNeverFallsBelowZero) {
    // Infinity plus or minus 1 is still infinity, so the count cannot reach 0 and the steps for
    // the last board stay out: polls remains 0.
    frame::globalGroup().boardCount = std::numeric_limits<double>::infinity();
    board()->removeSelf();
    EXPECT_TRUE(std::isinf(frame::globalGroup().boardCount));
    EXPECT_EQ(polls, 0);
    frame::globalGroup().boardCount = 0;
    auto b = board();
    // The removal below would take the count from 0 to -1. It is expected to stop at 0 and still
    // treat this board as the last one, hence the one poll.
    frame::globalGroup().boardCount = 0;  // the map made again while the board stands
    b->removeSelf();
    EXPECT_EQ(frame::globalGroup().boardCount, 0);
    EXPECT_EQ(polls, 1);
}

TEST_F(BoardTest, NotAutoDeleteRunsTheListenerAndTheDailyTaskRuleButKeepsTheBoard) {
    // dailyTask is the number of "updateDailyTask" events for one close. Each case closes twice,
    // by tap and by back key, so a row with 1 expects 2 events and the row with 0 expects none.
    struct Case {
        std::string current, previous;
        int dailyTask;
    } cases[] = {{"scene.dailyTaskScene.dailyTaskScene", std::string(kMainScene), 1},
                 {"scene.placeMap.mainScene", "scene.chapterScene.chapterScene", 1},
                 {"scene.dailyTaskScene.dailyTaskScene", "scene.homeScene.homeScene", 0}};
    for (const auto& c : cases) {
        current = c.current, previous = c.previous, dailyTask = 0;
        std::vector<bool> touched;
        // The listener gets the touch event for a tap and a null pointer for the back key, so one
        // of each records {true, false}.
        auto b = board({.closeListener = [&](const platform::TouchEvent* t) { touched.push_back(t != nullptr); },
                        .notAutoDelete = true});
        tapOn(*b->btnClose);
        backKey();
        EXPECT_EQ(touched, (std::vector<bool>{true, false}));
        EXPECT_TRUE(b.exists());
        EXPECT_EQ(frame::globalGroup().boardCount, 1);
        EXPECT_EQ(dailyTask, 2 * c.dailyTask) << c.current << " after " << c.previous;
        // Both closes left the board standing, so it is removed by hand. Otherwise the next case
        // would start at a count of 1 and read 2.
        b->removeSelf();
    }
}

TEST_F(BoardTest, TheOptionsLeaveOutWhatTheyName) {
    auto bare = board({.isSource = IsSource::none, .isMask = false, .isYellowShadow = false});
    EXPECT_FALSE(bare->maskLayer.exists());
    EXPECT_FALSE(bare->titleBg.exists());
    EXPECT_EQ(bare->gTop->y, 5);
    EXPECT_EQ(bare->numChildren(), 2);  // the swap group and the title strip: nothing above it
    EXPECT_THROW(bare->refreshRuleId(std::int64_t(3)), std::logic_error);
    EXPECT_THROW(createBoardBg({}), std::invalid_argument);
    // The title is given here, so the exception comes from the btnClass value and not from the
    // missing title tested one line above.
    EXPECT_THROW(createBoardBg({.title = BoardTitle{}, .btnClass = 5}), std::invalid_argument);

    auto full = board({.bgImgPath = "assets/unpack/bg/bg256.jpg",
                       .isShadow = true,
                       .isGoldLine = true,
                       .isTabBg = true,
                       .isBtnExit = true});
    EXPECT_TRUE(full->maskLayer.exists());
    EXPECT_EQ(full->gTop->y, 43);
    EXPECT_TRUE(full->imgLine.exists());
    EXPECT_TRUE(full->imgTabBg.exists());
    expectPictures(*full, "full board");
    full->bgChange("assets/unpack/bg/bg256.jpg");
    // Display indices start at 1, and index 1 is the lowest layer: a changed background must stay
    // behind the other content of its group.
    EXPECT_EQ(full->imgBg->index(), 1);
    full->toChangeBg("assets/unpack/bg/bg256.jpg", 100);
    EXPECT_EQ(full->imgBg->parent(), full->gChangeGroup.get());
    // An index equal to numChildren() is the last, topmost child, so the title strip is still
    // above the backgrounds after the timed change.
    EXPECT_EQ(full->gTop->index(), full->numChildren());
    EXPECT_FALSE(back.judgeIsEmpty());
    tapOn(*full->btnExit);  // the exit button is not on the back-key stack
    backKey();
    EXPECT_FALSE(full.exists());
}

TEST_F(BoardTest, ACloseButtonInFrontStillAnswersTheBackKeyThroughTheHiddenOne) {
    auto b = board({.isCloseFront = true});
    EXPECT_EQ(b->btnClose->parent(), b.get());
    // The qualified call asks for the position among the display siblings, whatever name Button
    // itself may declare. Being last puts the button in front.
    EXPECT_EQ(b->btnClose->platform::Object::index(), b->numChildren());
    backKey();
    EXPECT_FALSE(b.exists());
    // A second board checks the visible button by touch. Each board was the only one when it
    // closed, so polls ends at 2.
    auto touched = board({.isCloseFront = true});
    tapOn(*touched->btnClose);
    EXPECT_FALSE(touched.exists());
    EXPECT_EQ(polls, 2);
    expectNothingLeft("close in front");
}

}  // namespace
}  // namespace ost::gameUI::test
