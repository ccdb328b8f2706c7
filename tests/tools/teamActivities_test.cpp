// The team activities by touches against the stand-in, checked by the requests that reach it: the fleet asks for
// its configuration once a login and pages its hall fifteen teams at a time; its burning sea building enters it, where
// a first fleet is formed free, and tapped after the voyage has gone, the building hides and enters nothing; a player
// who left a team is kept out of another for two hours; an accepted invitation joins the team and opens the race; a
// leader without the gold for a paid kick is sent to the shortage dialog and no kick goes out; an application to a
// closed team is ticked.

#include <algorithm>
#include <string>
#include <vector>

#include "gameUI/teamPanels/teamPanels.hpp"
#include "session/role/roleMod.hpp"
#include "sessionReading.hpp"
#include "standin/control.hpp"
#include "standin/standin.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "tools/drive/screen_reader.hpp"

namespace ost::drive::test {
namespace {

struct TeamActivities : SessionTest {
    standin::TestControl& control() { return game->server()->control(); }

    /// A fresh record of the requests that reach the stand-in from now on.
    void record() { control().recordActions(true); }

    std::vector<std::string> actions() { return control().actionsSeen(); }

    /// The fields of every request of `action` since `record`.
    std::vector<json::object> requests(const std::string& action) { return control().requestsOf(action); }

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

    /// Drags the main map until the sea building's plate shows, and returns it.
    toolkit::myWidget::Button* seaBuilding() {
        for (int i = 0; i < 4; ++i) {
            for (auto* b : buttons())
                if (b->name.rfind("btnBuilding", 0) == 0 && labelOf(*b) == "Pirate Raid" && b->isVisible) return b;
            driver.drag({600, 700}, {100, 700}, 400);
            driver.wait(500);
        }
        return nullptr;
    }

    std::vector<toolkit::myWidget::Button*> buttons() {
        std::vector<toolkit::myWidget::Button*> out;
        std::vector<platform::Object*> walk{&platform.stage().root()};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (auto* b = dynamic_cast<toolkit::myWidget::Button*>(walk[i])) out.push_back(b);
            if (auto* g = dynamic_cast<platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
        }
        return out;
    }

    static std::string labelOf(const toolkit::myWidget::Button& b) {
        const auto* t = dynamic_cast<const platform::Text*>(b.text.get());
        return t ? t->text() : std::string();
    }

    /// The frontmost button on show that reads `label`.
    toolkit::myWidget::Button* buttonLabelled(const std::string& label) {
        toolkit::myWidget::Button* last = nullptr;
        for (auto* b : buttons())
            if (labelOf(*b) == label && b->isVisible) last = b;
        return last;
    }

    /// Whether the button's face is drawn grey.
    static bool grey(const toolkit::myWidget::Button& b) {
        return b._default && toolkit::common::isGreyed(*b._default.get());
    }

    void tapOn(const platform::Object& o) {
        const Rect r = o.contentBounds();
        driver.tap(Vec2{(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2});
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

// The running voyage's sea building burns; its first tap asks for the fleet's configuration and the second does not.
// A teamless captain's fleet is formed free of charge once a name is typed, and he lands on My Fleet with three free
// places.
TEST_F(TeamActivities, TheBurningSeaBuildingEntersTheFleetWhereATeamlessPlayerFormsOneFree) {
    try {
        driver.login();
        runActivity("PirateActivity");
        auto* sea = seaBuilding();
        ASSERT_NE(sea, nullptr) << formatTexts(driver.texts());
        EXPECT_TRUE(sea->lightEffect.exists()) << "the running voyage's building burns";
        record();
        tapOn(*sea);
        driver.until("Fleet hall");
        driver.back();
        driver.wait(1000);
        sea = seaBuilding();
        ASSERT_NE(sea, nullptr) << formatTexts(driver.texts());
        tapOn(*sea);
        driver.until("Fleet hall");
        EXPECT_EQ(numbers("13053", "IsNeedCfg"), (std::vector<std::int64_t>{1, 0}));

        driver.tap("Enter");
        driver.until("Form a fleet");
        driver.tap("Form a fleet");
        driver.until("Fleet name");
        driver.wait(300);
        auto* form = buttonLabelled("Form a fleet");
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(grey(*form)) << "no name yet";
        driver.tap("Enter a fleet name");
        driver.type("Gulls");
        driver.wait(300);
        form = buttonLabelled("Form a fleet");
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(grey(*form)) << "a valid name enables the button";
        const auto gold = client().mod<session::RoleMod>().getRoleGold();
        record();
        tapOn(*form);
        driver.until("Captain");
        driver.wait(500);
        ASSERT_EQ(requests("12801").size(), 1u);
        EXPECT_EQ(requests("12801")[0].at("TeamName"), "Gulls");
        EXPECT_EQ(client().mod<session::RoleMod>().getRoleGold(), gold) << "the first fleet is free";
        int places = 0;
        for (const auto& t : driver.texts()) places += t.text == "A free place";
        EXPECT_EQ(places, 3) << formatTexts(driver.texts());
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
        auto* sea = seaBuilding();
        ASSERT_NE(sea, nullptr) << formatTexts(driver.texts());

        // The stand-in places the running voyage's end four days ahead; five days on it has gone.
        auto& clock = client().serverClock();
        clock.sync(clock.getNowTime() + 5 * 24 * 3600);
        record();
        tapOn(*sea);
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
        // One icon, the race's: the poll's `TeamInvite` names its activity type alone.
        std::vector<std::string> shown;
        for (auto* b : buttons())
            if (b->isVisible && (b->name == gameUI::teamPanels::inviteIconName(70000) ||
                                 b->name == gameUI::teamPanels::inviteIconName(50000)))
                shown.push_back(b->name);
        EXPECT_EQ(shown, std::vector<std::string>{gameUI::teamPanels::inviteIconName(70000)});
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
        driver.until("Not enough gold.");
        driver.wait(1000);
        EXPECT_EQ(requests("12806").size(), 2u);
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

}  // namespace
}  // namespace ost::drive::test
