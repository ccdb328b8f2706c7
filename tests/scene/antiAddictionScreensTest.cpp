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

struct AntiAddictionScreensTest : LoginScreensFixture {
    session::SessionHooks session;
    int polls = 0, logouts = 0;
    AntiAddictionScreensTest() {
        session.action15000 = [this] { ++polls; };
        session.handleLogout = [this] { ++logouts; };
        client->provide(session);
    }
};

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
    client->timerListener().init();
    client->mod<session::PlaceMapMod>().antiAddtionData().DayOnlineDuration = 3700;
    auto screen = platform::create<platform::Group>(platform.stage());
    auto panel = antiAddiction::new_(screen);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(client->timerListener().havaListenerByKey(antiAddiction::kPanelKey));
    EXPECT_TRUE(client->mod<session::PlaceMapMod>().antiAddtionData().tStageVlaue["2"]);
    panel.remove();
    frames(1);
    ms(1100);
    EXPECT_EQ(logouts, 0);
    auto info = antiAddiction::createInfoPop();
    ASSERT_TRUE(info);
    EXPECT_TRUE(client->timerListener().havaListenerByKey(antiAddiction::kInfoKey));
    info.remove();
    frames(2);
    EXPECT_FALSE(client->timerListener().havaListenerByKey(antiAddiction::kInfoKey)) << "the key goes with the pop-up";
}

}  // namespace
}  // namespace ost::scene::test
