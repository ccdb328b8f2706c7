// The festivals and the feasts over whole sessions: a player logs out from inside each of their screens (the relic
// hunt, Ramadan and its tent dialog, Valentine, the feast hall, the older feast, the rankings and their entrance, the
// limited-time and rank-up competitions, the holiday marketing, and the boards that Ramadan's board opens by touches:
// a ticket's buy list, the rank award panel and the market's friend picker), once while the screen is still opening
// and once after it has settled, its guide, countdowns and requests running. After each logout the next login's map
// must hold the same display objects, timers, transitions, listeners and requests as a map that never saw the screen in
// that session.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "sessionReading.hpp"

namespace ost::drive::test {
namespace {

/// A screen of a festival or a feast, and how long it runs before the logout.
struct FestivalVisit {
    std::string screen;
    double ms;
};

struct FestivalSession : SessionTest {
    /// A player whose festivals all run, with the level and gold that their screens ask for.
    void seedFestivals(const std::string& tableVersion) {
        driver.seed({.feature = "role", .path = "RoleData.Lv", .value = "5"});
        driver.seed({.feature = "role", .path = "RoleData.Gold", .value = "100000"});
        driver.seed({.feature = "court", .path = "Counsellors.1", .value = R"({"CounsellorId":1,"Lv":60})"});
        for (const char* window : {"MysteryActivity", "RamadanActivity", "ValentineActivity"})
            driver.seed({.feature = "activityWindows", .path = window, .value = "running"});
        driver.seed({.feature = "tables", .path = "TcVersion", .value = tableVersion});
    }

    void visit(const FestivalVisit& v) {
        driver.open(v.screen);
        driver.wait(v.ms);
        settle();
    }

    /// Every screen visited once (their tables and pictures load for good), then the map of the next login, the
    /// measure of every later logout.
    Reading firstVisits(const std::vector<std::string>& screens) {
        for (const auto& screen : screens) {
            visit({screen, 2500});
            logOut();
            enter();
        }
        driver.wait(4000);
        return reading();
    }

    void expectEachLogoutLeavesNothing(const std::vector<std::string>& screens, const Reading& fresh) {
        for (const auto& screen : screens)
            for (const double ms : {300.0, 3000.0}) {
                visit({screen, ms});
                const Reading after = logOutAndReturn(fresh);
                EXPECT_TRUE(sameOnTheMap(after, fresh))
                    << after << "\n after a logout from " << screen << " at " << ms << " ms, against\n"
                    << fresh;
            }
    }
};

TEST_F(FestivalSession, LoggingOutFromEveryFestivalAndFeastScreenLeavesNothingRunning) {
    const std::vector<std::string> screens = {
        "scene.exploreMysteryScene.exploreMysteryScene",
        "scene.ramadanScene.ramadanScene",
        "ramadanScene.tentDialog",
        "scene.valentineScene.valentineScene",
        "scene.feastScene.feastScene",
        "scene.rankingScene.rankingScene",
        "rankingScene.rankEntranceDialog",
    };
    try {
        driver.login();
        seedFestivals("2");
        logOut();
        enter();
        expectEachLogoutLeavesNothing(screens, firstVisits(screens));
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

/// A board that Ramadan's board opens by touches: its tab, the tap that opens it and what it shows once open.
struct RamadanBoard {
    std::string tab;
    std::function<void(Driver&)> open;
    std::string shown;
};

struct RamadanBoardsSession : FestivalSession {
    bool onShow(const std::string& text) {
        return std::ranges::any_of(driver.texts(), [&](const VisibleText& t) { return t.text == text; });
    }

    /// Ramadan's board by its name, its story and tab guides closed as a player closes them, then the board.
    void visit(const RamadanBoard& b, double ms) {
        driver.open("scene.ramadanScene.ramadanScene");
        driver.until("Awards");
        driver.wait(1500);
        if (onShow("Not now")) driver.tap("Not now");
        driver.wait(500);
        driver.tap(b.tab);
        driver.wait(1500);
        // The market's guide, on its first opening, is closed by two taps.
        for (const char* guide : {"The market has goods of every kind.", "Buy them with lanterns."})
            if (onShow(guide)) {
                driver.tap({375, 667});
                driver.wait(800);
            }
        b.open(driver);
        if (ms > 1000) driver.until(b.shown);
        driver.wait(ms);
        settle();
    }
};

TEST_F(RamadanBoardsSession, LoggingOutFromTheBoardsThatRamadansBoardOpensLeavesNothingRunning) {
    const std::vector<RamadanBoard> boards = {
        {"Awards",
         [](Driver& d) {
             d.tap({600, 398});
         },
         "Sold elsewhere"},
        {"Awards", [](Driver& d) { d.tap("Ranks"); }, "Raise score rewards"},
        {"Market", [](Driver& d) { d.tap("Friend"); }, "Choose a friend"},
    };
    try {
        driver.login();
        seedFestivals("2");
        logOut();
        enter();
        for (const auto& b : boards) {
            visit(b, 2500);
            logOut();
            enter();
        }
        driver.wait(4000);
        const Reading fresh = reading();
        for (const auto& b : boards)
            for (const double ms : {300.0, 3000.0}) {
                visit(b, ms);
                const Reading after = logOutAndReturn(fresh);
                EXPECT_TRUE(sameOnTheMap(after, fresh))
                    << after << "\n after a logout from " << b.shown << " at " << ms << " ms, against\n"
                    << fresh;
            }
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

// Below table version 1.8 the feast hall is the older feast, with its own screens and store.
TEST_F(FestivalSession, LoggingOutFromTheOlderFeastLeavesNothingRunning) {
    const std::vector<std::string> screens = {"scene.feastScene.feastScene", "feastScene.feastSceneOldStore"};
    try {
        driver.login();
        seedFestivals("1.7");
        logOut();
        enter();
        expectEachLogoutLeavesNothing(screens, firstVisits(screens));
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

// The competitions and the holiday marketing, which the activity column opens while their windows run.
TEST_F(FestivalSession, LoggingOutFromTheCompetitionsAndTheMarketingLeavesNothingRunning) {
    const std::vector<std::string> screens = {
        "scene.limitTimeScene.limitTimeScene",
        "scene.rankUpScene.rankUpScene",
        "scene.holidayMarketingActivity.loginActivity",
        "scene.holidayMarketingActivity.groupBuyActivity",
        "scene.holidayMarketingActivity.turntableActivity",
    };
    try {
        driver.login();
        seedFestivals("2");
        for (const char* window : {"LimitTimeActivity", "RankUpActivity", "MarketingLoginActivity",
                                   "MarketingGroupBuyActivity", "MarketingTurntableActivity"})
            driver.seed({.feature = "activityWindows", .path = window, .value = "running"});
        logOut();
        enter();
        expectEachLogoutLeavesNothing(screens, firstVisits(screens));
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

}  // namespace
}  // namespace ost::drive::test
