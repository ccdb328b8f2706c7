// The minors' kick-out and status panel: the countdown to the logout, and the panel's countdown keys.
#include <gtest/gtest.h>

#include "frame/deadlines.hpp"
#include "loginFixture.hpp"
#include "scene/login/antiAddiction.hpp"
#include "session/login/antiAddictionLogic.hpp"
#include "session/sessionHooks.hpp"
#include "session/system/loginProcessMod.hpp"

namespace ost::scene::test {
namespace {

// Counts the status polls and the logouts that the screens ask for, in place of a real session.
// The member may share its name with the namespace because a name before "::" is looked up among
// namespaces and types only.
struct AntiAddictionScreensTest : LoginScreensFixture {
    session::SessionHooks session;
    int polls = 0, logouts = 0;
    AntiAddictionScreensTest() {
        session.action15000 = [this] { ++polls; };
        session.handleLogout = [this] { ++logouts; };
        client->provide(session);
    }
};

// The steps add up to 1050, 9050, 10050 and 13050 ms. The poll has come by the first, no logout by
// the second, one by the third, and the last shows that neither the poll nor the logout repeats.
TEST_F(AntiAddictionScreensTest, TheKickOutPollsOnceAndLogsOutAfterTenSeconds) {
    auto pop = antiAddiction::kickOutPop();
    ASSERT_TRUE(pop);
    EXPECT_TRUE(client->mod<session::AntiAddictionLogic>().getIsKick());
    ms(1050);
    EXPECT_EQ(polls, 1);
    ms(8000);
    EXPECT_EQ(logouts, 0);
    ms(1000);
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(polls, 1);
    ms(3000);
    EXPECT_EQ(logouts, 1) << "one logout";
}

TEST_F(AntiAddictionScreensTest, ClosingThePanelEndsItsCountdown) {
    // The listener is started and the play time set before the panel is built, because building it
    // registers the countdown key and marks stage "2" for a duration of 3700.
    client->timerListener().init();
    client->mod<session::PlaceMapMod>().antiAddtionData().DayOnlineDuration = 3700;
    auto screen = platform::create<platform::Group>(platform.stage());
    auto panel = antiAddiction::new_(screen);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(client->timerListener().havaListenerByKey(antiAddiction::kPanelKey));
    EXPECT_TRUE(client->mod<session::PlaceMapMod>().antiAddtionData().tStageVlaue["2"]);
    panel.remove();
    frames(1);
    // Waits longer than a second, so a countdown that outlived the panel would have had time to
    // tick.
    ms(1100);
    EXPECT_EQ(logouts, 0);
    auto info = antiAddiction::createInfoPop();
    ASSERT_TRUE(info);
    EXPECT_TRUE(client->timerListener().havaListenerByKey(antiAddiction::kInfoKey));
    info.remove();
    frames(2);
    EXPECT_FALSE(client->timerListener().havaListenerByKey(antiAddiction::kInfoKey)) << "the key goes with the pop-up";
}

// Written in Chinese alone, the three views read left to right in Arabic too: no text is turned, and a line of
// pieces runs from left to right, also after the countdowns have ticked.
TEST_F(AntiAddictionScreensTest, InArabicTheViewsReadAsWritten) {
    // The restart comes after the constructor has run, so the hooks, the listener and the play
    // time are all given again to the client now in use.
    restart("ar");
    client->provide(session);
    client->timerListener().init();
    client->mod<session::PlaceMapMod>().antiAddtionData().DayOnlineDuration = 3700;
    // Walks the tree with its own stack and returns the words of the turned texts, so that a
    // failure names them. It looks at a text's own scale and not at its parents', which is why the
    // panel's scale is checked separately.
    const auto turnedTexts = [](const platform::Object& root) {
        std::vector<std::string> turned;
        std::vector<const platform::Object*> walk{&root};
        while (!walk.empty()) {
            const auto* o = walk.back();
            walk.pop_back();
            if (const auto* t = dynamic_cast<const platform::Text*>(o); t && t->xScale < 0) turned.push_back(t->text());
            if (const auto* g = dynamic_cast<const platform::Group*>(o))
                for (const auto& c : g->children()) walk.push_back(c.get());
        }
        return turned;
    };
    auto screen = platform::create<platform::Group>(platform.stage());
    auto panel = antiAddiction::new_(screen);
    auto info = antiAddiction::createInfoPop();
    auto kick = antiAddiction::kickOutPop([] {});
    ASSERT_TRUE(panel && info && kick);
    EXPECT_EQ(panel->xScale, 1) << "the panel is not mirrored";
    ms(1100);
    // The casts give the three views one pointer type, which the braced list needs.
    for (const auto* view : {static_cast<platform::Object*>(panel.get()), static_cast<platform::Object*>(info.get()),
                             static_cast<platform::Object*>(kick.get())})
        EXPECT_EQ(turnedTexts(*view), std::vector<std::string>{});
    // The allowance line: its caption, then the hours to its right.
    const platform::Text *caption = nullptr, *hours = nullptr;
    // The caption is matched whole, the hours by their ending because the number in front depends
    // on the play time. Only direct children of the text part are searched.
    for (const auto& c : panel->textPart->children())
        if (const auto* t = dynamic_cast<const platform::Text*>(c.get())) {
            if (t->text() == "今日可游戏时间为") caption = t;
            if (t->text().ends_with("小时")) hours = t;
        }
    ASSERT_TRUE(caption && hours);
    // One unit of overlap is allowed: a caption ending at 200 passes when the hours start at 199
    // or later.
    EXPECT_LE(caption->contentBounds().xMax, hours->contentBounds().xMin + 1);
}

}  // namespace
}  // namespace ost::scene::test
