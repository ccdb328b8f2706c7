// The timed activities over whole sessions: a player logs out from inside each of them (the lantern, the king boss,
// the barbarian king, the fleet's hall and the horse race's team hall, each entered from the map's activity column),
// once just after the tap that enters it and once after its screen has settled with its countdowns and requests
// running. After each logout the next login's map must hold the same display objects, timers, transitions, listeners
// and requests as a map that never saw the activity in that session.

#include <functional>
#include <string>
#include <vector>

#include "sessionReading.hpp"

namespace ost::drive::test {
namespace {

/// An activity entered as a player enters it: the column's button, then the taps down to its deepest screen.
struct ActivityEntrance {
    std::string button;
    std::string shown;                                        ///< what the activity's screen shows once it has opened
    std::vector<std::pair<std::string, std::string>> deeper;  ///< a tap and what it shows
};

const std::vector<ActivityEntrance>& entrances() {
    static const std::vector<ActivityEntrance> list{
        {"Lanterns", "Light", {{"Rank Awards", "Ranks 1-1"}}},   {"King Boss", "Attack", {}},
        {"Barbarian", "Left slap", {{"Boxes", "25%"}}},          {"Fleet", "Fleet hall", {{"Enter", "Form a fleet"}}},
        {"Horse Race", "Team hall", {{"Enter", "Create team"}}},
    };
    return list;
}

struct ActivitySession : SessionTest {
    void seedActivities() {
        for (const char* window : {"PirateActivity", "HorseRaceActivity"})
            driver.seed({.feature = "activityWindows", .path = window, .value = "running"});
    }

    /// Enters the activity: all the way down, or, with `early`, only the column's tap and then `ms` at once.
    void visit(const ActivityEntrance& a, bool early, double ms) {
        driver.until(a.button);
        driver.tap(a.button);
        if (early) return driver.wait(ms);
        driver.until(a.shown);
        for (const auto& [tap, shown] : a.deeper) {
            driver.tap(tap);
            driver.until(shown);
        }
        driver.wait(ms);
    }
};

TEST_F(ActivitySession, LoggingOutFromEveryActivityAtAnyMomentLeavesNothingRunning) {
    try {
        driver.login();
        seedActivities();
        logOut();
        enter();
        // Every activity entered once (its tables and pictures load for good), then the map of the next login, the
        // measure of every later logout.
        for (const auto& a : entrances()) {
            visit(a, false, 1000);
            logOut();
            enter();
        }
        driver.wait(4000);
        const Reading fresh = reading();
        for (const auto& a : entrances())
            for (const bool early : {true, false}) {
                visit(a, early, early ? 100.0 : 3000.0);
                const Reading after = logOutAndReturn(fresh);
                EXPECT_TRUE(sameOnTheMap(after, fresh)) << after << "\n after a logout from " << a.button
                                                        << (early ? " as it opened" : " settled") << ", against\n"
                                                        << fresh;
            }
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

}  // namespace
}  // namespace ost::drive::test
