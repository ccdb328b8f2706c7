// The team activities by touches against the stand-in, checked by the requests that reach it: the fleet asks for
// its configuration once a login and pages its hall fifteen teams at a time, and its sea building, tapped after the
// voyage has gone, hides and enters nothing; a player who left a team is kept out of another for two hours; an
// accepted invitation joins the team and opens the race; a leader without the gold for a paid kick is sent to the
// shortage dialog and no kick goes out; an application to a closed team is ticked.

#include <algorithm>
#include <string>
#include <vector>

#include "sessionReading.hpp"
#include "standin/control.hpp"
#include "standin/standin.hpp"
#include "tools/drive/screen_reader.hpp"

namespace ost::drive::test {
namespace {

struct TeamActivities : SessionTest {
    standin::TestControl& control() { return game->server()->control(); }

    /// A fresh record of the requests that reach the stand-in from now on.
    void record() { control().recordActions(true); }

    std::vector<std::string> actions() { return control().actionsSeen(); }

    /// The fields of every request of `action` since `record`.
    std::vector<json::object> requests(const std::string& action) {
        const auto names = control().actionsSeen();
        const auto data = control().requestsSeen();
        std::vector<json::object> out;
        for (std::size_t i = 0; i < names.size() && i < data.size(); ++i)
            if (names[i] == action) out.push_back(data[i]);
        return out;
    }

    std::vector<std::int64_t> numbers(const std::string& action, const char* field) {
        std::vector<std::int64_t> out;
        for (const auto& r : requests(action))
            if (const auto* v = r.if_contains(field)) out.push_back(v->to_number<std::int64_t>());
        return out;
    }

    /// Whether `wanted` were sent in this order, other actions between them.
    bool sentInOrder(const std::vector<std::string>& wanted) {
        const auto seen = actions();
        auto at = seen.begin();
        for (const auto& w : wanted) {
            at = std::find(at, seen.end(), w);
            if (at == seen.end()) return false;
            ++at;
        }
        return true;
    }

    /// Runs frames until a text on show holds `part`; throws as `until` does when none comes.
    void untilPart(const std::string& part) {
        for (int i = 0; i < 100; ++i) {
            for (const auto& t : driver.texts())
                if (t.text.find(part) != std::string::npos) return;
            driver.wait(50);
        }
        throw CommandFailed("no text holds \"" + part + "\"\n" + formatTexts(driver.texts()));
    }

    /// Signs in again with the activity's window running.
    void runActivity(const char* window) {
        driver.seed({.feature = "activityWindows", .path = window, .value = "running"});
        logOut();
        enter();
    }

    /// Drags the open list up until its "More teams" row shows, then taps it.
    void moreTeams() {
        for (int i = 0; i < 8 && !findText(driver.texts(), "More teams"); ++i) {
            driver.drag({375, 1200}, {375, 200}, 400);
            driver.wait(300);
        }
        driver.tap("More teams");
        driver.wait(800);
    }

    void createRaceTeam() {
        driver.tap("Horse Race");
        driver.until("Team hall");
        driver.tap("Enter");
        driver.until("Create team");
        driver.tap("Create team");
        driver.until("Team name");
        driver.tap("Enter a team name");
        driver.type("Swift Hooves");
        driver.wait(300);
        driver.tap("Create team");
        driver.until("Leader");
    }
};

TEST_F(TeamActivities, TheFleetAsksItsConfigurationOnceAndItsHallPagesByFifteenTeams) {
    try {
        driver.login();
        record();
        runActivity("PirateActivity");
        EXPECT_TRUE(sentInOrder({"11901"}));
        record();
        driver.tap("Fleet");
        driver.until("Fleet hall");
        driver.back();
        driver.wait(800);
        driver.until("Fleet");
        driver.tap("Fleet");
        driver.until("Fleet hall");
        EXPECT_EQ(numbers("13053", "IsNeedCfg"), (std::vector<std::int64_t>{1, 0}));

        record();
        driver.tap("Enter");
        driver.until("Form a fleet");
        moreTeams();
        moreTeams();
        EXPECT_EQ(numbers("12810", "StartIndex"), (std::vector<std::int64_t>{1, 16, 31}));
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

// The client stays on the map past the voyage's `DisappearTime`: the sea building, still standing from the map's
// building, hides at the first tap, and the fleet is neither entered nor asked for.
TEST_F(TeamActivities, ATapOnTheSeaBuildingAfterTheVoyageHasGoneHidesItAndEntersNothing) {
    try {
        driver.login();
        runActivity("PirateActivity");
        for (int i = 0; i < 3; ++i) {
            driver.drag({600, 700}, {100, 700}, 400);
            driver.wait(300);
        }
        driver.wait(500);
        const auto sea = findText(driver.texts(), "Pirate Raid");
        ASSERT_TRUE(sea) << formatTexts(driver.texts());
        const Vec2 at{(sea->bounds.xMin + sea->bounds.xMax) / 2, (sea->bounds.yMin + sea->bounds.yMax) / 2};

        // The stand-in places the running voyage's end four days ahead; five days on it has gone.
        auto& clock = client().serverClock();
        clock.sync(clock.getNowTime() + 5 * 24 * 3600);
        record();
        driver.tap(at);
        driver.wait(1500);
        EXPECT_TRUE(requests("13053").empty()) << testing::PrintToString(actions());
        driver.absent("Pirate Raid");
        driver.absent("Fleet hall");
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

TEST_F(TeamActivities, AfterLeavingATeamAJoinWithinTwoHoursOnlyPrompts) {
    try {
        driver.login();
        runActivity("HorseRaceActivity");
        createRaceTeam();
        driver.tap("Leave");
        driver.until("OK");
        driver.tap("OK");
        driver.wait(1000);
        driver.absent("Leader");
        driver.until("Enter");
        driver.tap("Enter");
        driver.until("Apply");
        record();
        driver.tap("Apply");
        untilPart("You left a team less than 2 hours ago");
        driver.wait(1000);
        EXPECT_TRUE(requests("12802").empty());
        EXPECT_TRUE(requests("12816").empty());
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

TEST_F(TeamActivities, ApplyingToATeamThatRecruitsByApplicationShowsTheTick) {
    try {
        driver.login();
        runActivity("HorseRaceActivity");
        driver.tap("Horse Race");
        driver.until("Team hall");
        driver.tap("Enter");
        driver.until("Apply");
        driver.absent("\u2714");
        record();
        driver.tap("Apply");
        driver.until("\u2714");
        EXPECT_EQ(requests("12802").size(), 1u);
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

TEST_F(TeamActivities, AcceptingAnInvitationJoinsTheTeamAndOpensTheRace) {
    try {
        driver.login();
        runActivity("HorseRaceActivity");
        // A scripted team invites the teamless rider; the poll's invite icon stands in the hub's left column.
        driver.wait(20000);
        record();
        driver.tap({42, 1025});
        driver.until("Accept");
        ASSERT_EQ(requests("12818").size(), 1u);
        EXPECT_TRUE(requests("12818")[0].at("ActivityType").is_string());
        driver.tap("Accept");
        driver.until("Run");
        EXPECT_TRUE(sentInOrder({"12816", "12805", "19201"})) << testing::PrintToString(actions());
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

TEST_F(TeamActivities, TheThirdKickWithoutTheGoldForItBringsTheShortageDialogAndSendsNothing) {
    try {
        driver.login();
        driver.seed({.feature = "role", .path = "RoleData.Gold", .value = "199"});
        runActivity("HorseRaceActivity");
        driver.tap("Horse Race");
        driver.until("Team hall");
        driver.tap("Enter");
        driver.until("Create team");
        driver.tap("Create team");
        driver.until("Team name");
        driver.tap("Enter a team name");
        driver.type("Swift Hooves");
        driver.wait(300);
        // Closed recruitment: the scripted riders apply.
        driver.tap("\u2611");
        driver.wait(300);
        driver.tap("Create team");
        driver.until("Leader");
        driver.drag({375, 1100}, {375, 300}, 500);
        driver.wait(1500);
        driver.until("Applications");
        driver.tap("Applications");
        record();
        for (int i = 0; i < 3; ++i) {
            driver.until("Accept");
            driver.tap("Accept");
            driver.wait(600);
        }
        EXPECT_EQ(requests("12803").size(), 3u);
        driver.back();
        for (int kick = 0; kick < 3; ++kick) {
            driver.drag({375, 500}, {375, 1000}, 400);
            driver.wait(800);
            driver.until("Remove");
            driver.tap("Remove");
            driver.until("OK");
            driver.tap("OK");
            driver.wait(600);
        }
        driver.until("Not enough ingots. Would you like to top up?");
        driver.wait(1000);
        EXPECT_EQ(requests("12806").size(), 2u);
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

}  // namespace
}  // namespace ost::drive::test
