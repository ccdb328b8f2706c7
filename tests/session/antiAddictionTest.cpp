// The play-time limit for minors: levels by online time and by the server clock, the allowance, the kick-out
// rule and the one-second tick.
#include <gtest/gtest.h>

#include "frame/globalGroup.hpp"
#include "session/login/antiAddictionLogic.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginHooks.hpp"
#include "session/system/loginProcessMod.hpp"
#include "sessionFixture.hpp"

namespace ost::session::test {
namespace {

// A Monday, 2024-01-01 00:00:00 UTC; the server's day is taken in UTC here.
constexpr std::int64_t kMidnight = 1704067200;
constexpr std::int64_t hms(int h, int m, int s) { return kMidnight + h * 3600 + m * 60 + s; }

struct AntiAddictionTest : SessionFixture {
    LoginHooks login;
    std::int64_t isAdult = AntiAddictionLogic::kMinor;
    int drawn = 0, kicked = 0;

    AntiAddictionTest() {
        login.getAccountInfo = [this] {
            return std::optional<sdks::AccountInfo>(sdks::AccountInfo{.IsAdult = isAdult});
        };
        client->provide(login);
        client->install(std::make_unique<frame::GlobalGroup>(*client, stage));
        hooks().getZeroTime = [](std::int64_t s) { return s - s % 86400; };
        at(hms(12, 0, 0));
    }
    AntiAddictionLogic& rules() { return client->mod<AntiAddictionLogic>(); }
    AntiAddictionRecord& record() { return client->mod<PlaceMapMod>().antiAddtionData(); }
    void at(std::int64_t serverSeconds) { client->serverClock().sync(serverSeconds); }
    void festival() { client->mod<DataMod>().init(json::object{{"IsFestival", 1}}); }
    void start() {
        rules().antiAddictTimer({.dealwithAntiAddiction = [this] { ++drawn; },
                                 .kickOutPop =
                                     [this] {
                                         ++kicked;
                                         rules().setIsKick();
                                     }});
    }
};

TEST_F(AntiAddictionTest, LevelsFollowTheOnlineTimeAndTheCurfew) {
    struct Case {
        bool festival;
        std::int64_t online, now;
        int level;
        double hour;
    };
    const Case cases[] = {
        {false, 1799, hms(12, 0, 0), 0, 0},   {false, 1800, hms(12, 0, 0), 1, 0.5}, {false, 3600, hms(12, 0, 0), 2, 1},
        {false, 5400, hms(12, 0, 0), 3, 1.5}, {true, 3599, hms(12, 0, 0), 0, 0},    {true, 3600, hms(12, 0, 0), 1, 1},
        {true, 7200, hms(12, 0, 0), 2, 2},    {true, 10800, hms(12, 0, 0), 3, 3},   {false, 100, hms(21, 49, 59), 0, 0},
        {false, 100, hms(21, 50, 0), 4, 0},   {false, 3600, hms(21, 59, 59), 4, 1}, {false, 100, hms(22, 0, 0), 5, 0},
        {false, 100, hms(23, 59, 59), 5, 0},  {false, 1000, hms(0, 30, 0), 0, 0},
    };
    for (const auto& c : cases) {
        client->mod<DataMod>().init(c.festival ? json::object{{"IsFestival", 1}} : json::object{});
        record().DayOnlineDuration = c.online;
        at(c.now);
        const auto level = rules().getLevel();
        EXPECT_EQ(level.level, c.level) << c.online << " s at " << (c.now - kMidnight);
        EXPECT_EQ(level.hour, c.hour) << c.online << " s at " << (c.now - kMidnight);
        EXPECT_EQ(level.end.has_value(), c.level == 4);
        if (level.end) {
            EXPECT_EQ(*level.end, hms(22, 0, 0));
        }
    }
}

TEST_F(AntiAddictionTest, AllowanceAndMessages) {
    record().DayOnlineDuration = 1000;
    const auto detail = rules().getDetailTimeData();
    EXPECT_EQ(detail.time1, 1.5);
    EXPECT_EQ(detail.timestamp, hms(12, 0, 0) + 4400);
    festival();
    EXPECT_EQ(rules().getDetailTimeData().time1, 3);
    EXPECT_EQ(AntiAddictionLogic::getTextCfgByTime(2).text, AntiAddictionLogic::getTextCfgByTime(0).text);
    EXPECT_NE(AntiAddictionLogic::getTextCfgByTime(4).text, AntiAddictionLogic::getTextCfgByTime(5).text);
    EXPECT_NE(AntiAddictionLogic::getTextCfgByTime(4).text, AntiAddictionLogic::getTextCfgByTime(0).text);
}

TEST_F(AntiAddictionTest, ThePanelIsDrawnOncePerLevel) {
    record().DayOnlineDuration = 100;
    EXPECT_EQ(rules().isGetAntiAddictionStatus(), "");
    record().DayOnlineDuration = 1800;
    EXPECT_EQ(rules().isGetAntiAddictionStatus(), "draw");
    record().tStageVlaue["1"] = true;
    EXPECT_EQ(rules().isGetAntiAddictionStatus(), "");
    record().DayOnlineDuration = 3600;
    EXPECT_EQ(rules().isGetAntiAddictionStatus(), "draw");
    client->globalGroup().antiAddictPop = platform::create<platform::Group>(platform::Parent(stage));
    EXPECT_EQ(rules().isGetAntiAddictionStatus(), "refresh") << "a panel on show is refreshed, not drawn again";
    EXPECT_TRUE(rules().judgeIsNeedPop());
    rules().setPopHour();
    EXPECT_FALSE(rules().judgeIsNeedPop());
    record().DayOnlineDuration = 5400;
    EXPECT_TRUE(rules().judgeIsNeedPop());
    EXPECT_EQ(rules().getAddRatio(), -1);
}

TEST_F(AntiAddictionTest, TheTickCountsAndStartsOneKickOut) {
    record().DayOnlineDuration = 5398;
    start();
    seconds(1.05);
    EXPECT_EQ(rules().getOnlineTime(), 5399);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(kicked, 0);
    seconds(3);
    EXPECT_EQ(rules().getOnlineTime(), 5402);
    EXPECT_EQ(kicked, 1) << "the allowance used up starts the kick-out once";
    EXPECT_FALSE(rules().judgeIsNeedKick());
}

TEST_F(AntiAddictionTest, TheCurfewStartsTheKickOut) {
    record().DayOnlineDuration = 10;
    at(hms(21, 59, 58));
    start();
    seconds(1.05);
    EXPECT_EQ(kicked, 0);
    seconds(2);
    EXPECT_EQ(kicked, 1);
}

TEST_F(AntiAddictionTest, AdultsAndUnverifiedAccountsHaveNoLimit) {
    for (const std::int64_t adult : {1, 0}) {
        isAdult = adult;
        record().DayOnlineDuration = 6000;
        start();
        seconds(2);
        EXPECT_EQ(rules().getOnlineTime(), 6000) << adult;
        EXPECT_EQ(kicked, 0);
        EXPECT_EQ(rules().getAddRatio(), 0);
        EXPECT_FALSE(rules().judgeIsNeedPop());
    }
}

}  // namespace
}  // namespace ost::session::test
