// The chat over whole sessions. Its input bar rises over the keyboard as one piece, before and after a send. And it
// leaves nothing behind: its dialog runs a send countdown, the notice strip and the bar's listeners; closing the
// dialog while they run, and logging out with the dialog open, must bring the live display objects, timers,
// transitions and listeners back to what the map held before.

#include <algorithm>

#include "platform/text/text_input.hpp"
#include "scene/chatScene/chatDialog.hpp"
#include "session/login/loginMod.hpp"
#include "sessionReading.hpp"

namespace ost::drive::test {
namespace {

constexpr Vec2 kChatBar{375, 1180}, kInputField{233, 1274};
/// Every visit sends the same line, so that the map's bar previews the same text at every reading.
constexpr const char* kLine = "the same line";

/// A phone's text input: typing opens a keyboard over the lower half of the screen, which the chat makes way for.
class PhoneKeyboard : public platform::TextInputHost {
public:
    void start(const Rect&) override {}
    void stop() override {}
    std::string clipboardText() override { return {}; }
    bool coversScreen() const override { return true; }
};

struct ChatSession : SessionTest {
    /// Opens the chat from the map's bar and sends a line, whose countdown then runs.
    void openAndSend(const std::string& line) {
        driver.tap(kChatBar);
        driver.until("World");
        settle();
        driver.tap(kInputField);
        driver.type(line);
        driver.until("Send");  // the last visit's cooldown ends
        driver.tap("Send");
        driver.until(line);
        driver.until("3s");
    }

    /// A role at a level that may chat (read from the stand-in at the next login), past a first visit that loads
    /// the chat's tables and pictures for good, signed in again: the map's reading then.
    Reading freshMap() {
        enterSeeded({{"RoleData.Lv", "5"}});
        driver.run(Control{R"({"op": "chatQuiet", "quiet": true})"});
        openAndSend(kLine);
        closeChat();
        logOut();
        enter();
        driver.wait(4000);
        return reading();
    }

    /// The back key until nothing is left to close: the input's editing first, then the dialog.
    void closeChat() {
        for (int i = 0; i < kMostBackPresses && backKeys().size() > 0; ++i) {
            driver.back();
            driver.wait(300);
        }
        ASSERT_EQ(backKeys().size(), 0u) << "the back key closes the chat";
    }
};

TEST_F(ChatSession, ClosingTheChatMidCountdownAndLoggingOutWithItOpenLeaveNothingBehind) {
    try {
        // The map after the next login is the measure of a logout, and the map after a first visit of that session
        // (whose modules then exist) the measure of a visit.
        const Reading fresh = freshMap();
        openAndSend(kLine);
        closeChat();
        driver.wait(4000);
        const Reading visited = reading();

        openAndSend(kLine);
        closeChat();  // the countdown and the notice strip were still running
        const Reading closed = settledReading(visited);
        EXPECT_TRUE(sameOnTheMap(closed, visited)) << closed << "\n after closing the chat, against\n" << visited;

        openAndSend(kLine);
        logOut();
        enter();
        driver.wait(4000);
        const Reading again = settledReading(fresh);
        EXPECT_TRUE(sameOnTheMap(again, fresh)) << again << "\n on the map after a logout from the chat, against\n"
                                                << fresh;
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

// A logout while the chat waits for an answer: the history that the opening dialog asked for is on its way when the
// session ends, and lands (or not) after it. Nothing of the chat may outlive the session.
TEST_F(ChatSession, LoggingOutWhileTheChatsHistoryIsOnItsWayLeavesNothingBehind) {
    try {
        const Reading fresh = freshMap();
        driver.run(Control{R"({"op": "fault", "service": "game", "action": "12302", "kind": "delay", "delay": 1500})"});
        // The dialog asks for its tab's history as it opens; the answer is held back.
        const auto waiting = [this] {
            return client().mod<scene::chatScene::ChatHost>().dialog && game->pendingRequests() > 0;
        };
        driver.tap(kChatBar);
        passUntil(waiting, 5);
        ASSERT_TRUE(waiting()) << "the dialog is open and its history on its way";
        logOut();
        enter();
        driver.wait(4000);
        const Reading again = settledReading(fresh);
        EXPECT_TRUE(sameOnTheMap(again, fresh)) << again << "\n on the map after a logout mid-answer, against\n"
                                                << fresh;
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

/// The height on screen of a visible text; nullopt when it is not on show.
std::optional<double> heightOf(const std::vector<VisibleText>& texts, const std::string& text) {
    const auto found = findText(texts, text);
    return found ? std::optional((found->bounds.yMin + found->bounds.yMax) / 2) : std::nullopt;
}

TEST_F(ChatSession, TheInputFieldRisesWithItsSendButtonAndStaysWithItAfterASend) {
    try {
        platform::textInput(platform.stage()).setHost(std::make_shared<PhoneKeyboard>());
        enterSeeded({{"RoleData.Lv", "5"}});
        driver.tap(kChatBar);
        driver.until("World");
        settle();
        const auto restY = heightOf(driver.texts(), "Send");
        ASSERT_TRUE(restY);
        driver.tap(kInputField);
        // The field keeps the keyboard after a send, so the second line is typed straight on.
        for (const std::string line : {"first words", "second words"}) {
            SCOPED_TRACE(line);
            driver.type(line);
            driver.wait(500);  // the bar has risen
            const auto texts = driver.texts();
            const auto field = heightOf(texts, line);
            const auto button = heightOf(texts, "Send");
            ASSERT_TRUE(field && button) << formatTexts(texts);
            EXPECT_LT(*button, *restY - 100) << "the bar rose over the keyboard";
            EXPECT_NEAR(*field, *button, 10) << "the field stands beside its send button";
            driver.tap("Send");
            driver.until("3s");
            driver.until("Send");
        }
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

// While the keyboard is up the panel stands half a screen higher, and its list with it: the rows that rise past the
// tab bar are hidden under it, so the top bar, the title and the tabs show just what they showed before.
TEST_F(ChatSession, TheRisenListStaysUnderTheTabBar) {
    try {
        platform::textInput(platform.stage()).setHost(std::make_shared<PhoneKeyboard>());
        enterSeeded({{"RoleData.Lv", "5"}});
        driver.open("chatScene.chatDialog");  // a history that fills the list
        driver.until("World");
        settle();
        const auto world = findText(driver.texts(), "World");
        ASSERT_TRUE(world);
        const double tabsFoot = world->bounds.yMax;
        const auto above = [&] {
            std::vector<std::string> out;
            for (const auto& t : driver.texts())
                if ((t.bounds.yMin + t.bounds.yMax) / 2 < tabsFoot) out.push_back(t.text);
            std::sort(out.begin(), out.end());
            return out;
        };
        const auto atRest = above();
        const auto restY = heightOf(driver.texts(), "Send");
        driver.tap(kInputField);
        driver.wait(500);  // the panel has risen
        const auto risenY = heightOf(driver.texts(), "Send");
        ASSERT_TRUE(restY && risenY);
        ASSERT_LT(*risenY, *restY - 100) << "the panel rose over the keyboard";
        EXPECT_EQ(above(), atRest) << formatTexts(driver.texts());
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

}  // namespace
}  // namespace ost::drive::test
