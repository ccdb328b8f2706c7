// The two wars over whole sessions: a member logs out from the alliance war's board at each of its twelve stages,
// and from the cross-server war's board at each of its seven, with the battlefield open where there is one (its
// troops count down every second, its crusades and shields run their clocks). After each logout the next login's
// map must hold the same display objects, timers, transitions, listeners and requests as a map that never saw the
// war in that session. The alliance's own screens are left by a logout the same way.

#include <functional>
#include <string>
#include <vector>

#include "gameUI/guide/guide.hpp"
#include "gameUI/guide/guideTable.hpp"
#include "sessionReading.hpp"
#include "tools/drive/screen_reader.hpp"

namespace ost::drive::test {
namespace {

constexpr int kAllianceWarStages = 12;
constexpr int kCrossWarStages = 7;
constexpr int kWarMinisters = 16;
constexpr Vec2 kOffTheField{375, 700};

struct WarSession : SessionTest {
    /// A member with the ministers that the alliance war enrols, and the gold and silver its actions cost.
    void seedMember() {
        driver.seed({.feature = "role", .path = "RoleData.Lv", .value = "4"});
        driver.seed({.feature = "role", .path = "RoleData.Gold", .value = "100000"});
        driver.seed({.feature = "role", .path = "RoleData.Silver", .value = "100000"});
        for (int id = 1; id <= kWarMinisters; ++id)
            driver.seed({.feature = "court",
                         .path = "Counsellors." + std::to_string(id),
                         .value = R"({"CounsellorId":)" + std::to_string(id) + R"(,"Lv":60})"});
    }

    /// A seeded member, signed in again on the bare map, who founds an alliance and leads it.
    void enterAsFounder() {
        driver.login();
        seedMember();
        logOut();
        enter();
        foundAlliance();
    }

    /// Signs in again with the cross-server war in `stage`.
    void enterAtCrossWarStage(int stage) {
        setCrossWarStage(stage);
        logOut();
        enter();
    }

    void foundAlliance() {
        driver.tap("Alliance");
        driver.until("Alliances");
        driver.tap("New");
        driver.until("Found an alliance");
        driver.tap("Name of the alliance");
        driver.type("Jade Hall");
        driver.tap(kOffTheField);
        driver.tap("Alliance password (6 or more)");
        driver.type("secret1");
        driver.tap(kOffTheField);
        driver.tap("Found");
        driver.until("Hall");
        closeAll();
    }

    /// The back key until the map is bare.
    void closeAll() {
        for (int i = 0; i < kMostBackPresses && backKeys().size() > 0; ++i) {
            driver.back();
            driver.wait(500);
        }
        settle();
    }

    /// The alliance war's board from the hall, on its battlefield and then on its ranks.
    void visitAllianceWar() {
        driver.tap("Alliance");
        driver.until("Alliance war");
        driver.tap("Go");
        driver.until("Battlefield");
        settle();
        driver.tap("Battlefield");
        driver.wait(1500);
        settle();
        driver.tap("Ranks");
        driver.wait(1500);
        settle();
    }

    /// The cross-server war's board from the activity column, on its field.
    void visitCrossWar() {
        driver.tap("Cross war");
        driver.until("Field");
        settle();
        driver.tap("Field");
        driver.wait(2500);
        settle();
    }

    void setAllianceWarStage(int stage) {
        driver.run(Control{R"({"op": "allianceWarStage", "Stage": )" + std::to_string(stage) + "}"});
    }
    void setCrossWarStage(int stage) {
        driver.seed({.feature = "crossWar", .path = "Stage", .value = std::to_string(stage)});
    }
};

TEST_F(WarSession, LoggingOutAtEveryStageOfBothWarsLeavesNothingRunning) {
    try {
        enterAsFounder();
        enterAtCrossWarStage(3);
        // A first visit of each war loads their tables and pictures for good; the map after the next login is the
        // measure of every later logout.
        setAllianceWarStage(2);
        visitAllianceWar();
        closeAll();
        visitCrossWar();
        logOut();
        enter();
        driver.wait(4000);
        const Reading fresh = reading();

        for (int stage = 1; stage <= kAllianceWarStages; ++stage) {
            setAllianceWarStage(stage);
            visitAllianceWar();
            const Reading after = logOutAndReturn(fresh);
            EXPECT_TRUE(sameOnTheMap(after, fresh))
                << after << "\n after a logout from the alliance war in stage " << stage << ", against\n"
                << fresh;
        }
        for (int stage = 1; stage <= kCrossWarStages; ++stage) {
            enterAtCrossWarStage(stage);
            visitCrossWar();
            const Reading after = logOutAndReturn(fresh);
            EXPECT_TRUE(sameOnTheMap(after, fresh))
                << after << "\n after a logout from the cross-server war in stage " << stage << ", against\n"
                << fresh;
        }
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

TEST_F(WarSession, TheFeastGuidesHoleFallsOnTheFeastsFirstButton) {
    try {
        enterAsFounder();
        // The founding leader's alliance has won: during the feast the war's entrance opens its feast.
        enterAtCrossWarStage(7);
        driver.tap("Cross war");
        driver.until("Open the victory feast");
        driver.until("A feast for the troops lifts their spirits: open it here, or visit a seat to join.");
        const auto* shown = gameUI::guide::shownRequest();
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->stepName, "crossWarFeast");
        ASSERT_TRUE(shown->config && shown->step >= 1 && std::size_t(shown->step) <= shown->config->size());
        const auto& rect = (*shown->config)[std::size_t(shown->step - 1)].rect;
        ASSERT_TRUE(rect && rect->size() == 4);
        const auto& r = *rect;
        const Rect hole{r[0] - r[2] / 2, r[1] - r[3] / 2, r[0] + r[2] / 2, r[1] + r[3] / 2};
        int found = 0;
        for (const auto& t : driver.texts())
            if (t.text == "Open") {
                EXPECT_TRUE(hole.contains(t.bounds.center())) << t.bounds.center().x << "," << t.bounds.center().y;
                ++found;
            }
        EXPECT_GE(found, 1) << "the feast's Open button";
        driver.tap(kOffTheField);
        driver.absent("A feast for the troops lifts their spirits: open it here, or visit a seat to join.");
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

// The alliance's own screens: a logout from each of them, and from a pushed tip left open over the hall, leaves the
// next login's map as a map that never saw them.
TEST_F(WarSession, LoggingOutFromEveryAllianceScreenLeavesNothingRunning) {
    struct Visit {
        const char* name;
        std::function<void()> go;
    };
    const auto hall = [this] {
        driver.tap("Alliance");
        driver.until("Alliance war");
        settle();
    };
    const auto tab = [this, hall](const char* label) {
        return [this, hall, label] {
            hall();
            driver.tap(label);
            driver.wait(1500);
            settle();
        };
    };
    const std::vector<Visit> visits{
        {"the hall", hall},
        {"the members", tab("Roster")},
        {"the requests", tab("Apply")},
        {"the donations", tab("Donate")},
        {"the exchange", tab("Redeem")},
        {"the voyages", tab("Boats")},
        {"the store", tab("Shop")},
        {"the boss", tab("Raid")},
        {"a boss's records",
         [this, tab] {
             tab("Raid")();
             driver.tap({600, 336});
             driver.until("No one has fought this boss yet.");
         }},
        {"a pack's details",
         [this, tab] {
             tab("Shop")();
             driver.tap({600, 506});
             driver.until("Terms of sale");
         }},
        {"the ranking",
         [this, hall] {
             hall();
             driver.drag({375, 1200}, {375, 600}, 400);
             driver.wait(1000);
             driver.tap("Ranks");
             driver.until("Under our flag");
         }},
        {"the mail to every member",
         [this, hall] {
             hall();
             driver.drag({375, 1200}, {375, 600}, 400);
             driver.wait(1000);
             driver.tap("Write");
             driver.until("The mail's text");
         }},
        {"a tip over the hall",
         [this, hall] {
             hall();
             driver.run(
                 Control{R"({"op": "allianceEvent", "pushed": true, "Type": 3, "Position": 3, "OldPosition": 1})"});
             driver.until("Majesty, you have risen to Deputy Leader.");
         }},
        {"the gifts' claim board",
         [this, hall] {
             for (const char* from : {"880001", "880002", "880003"})
                 driver.run(Control{std::string(R"({"op": "allianceGift", "private": true, "from": )") + from + "}"});
             hall();
             driver.tap("Chat");
             driver.until("World");
             driver.wait(1500);
             driver.tap({610, 95});
             driver.until("Alliance gifts");
             driver.until("A cash pack from General Li");
         }},
    };
    try {
        enterAsFounder();
        // A first round loads the screens' pictures for good; the map after the next login is the measure.
        for (const auto& v : visits) {
            SCOPED_TRACE(v.name);
            v.go();
            // The tip's box takes no back key: its OK closes it.
            if (findText(driver.texts(), "OK")) driver.tap("OK");
            closeAll();
        }
        logOut();
        enter();
        driver.wait(4000);
        const Reading fresh = reading();
        for (const auto& v : visits) {
            SCOPED_TRACE(v.name);
            v.go();
            const Reading after = logOutAndReturn(fresh);
            EXPECT_TRUE(sameOnTheMap(after, fresh)) << after << "\n after a logout from " << v.name << ", against\n"
                                                    << fresh;
        }
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

}  // namespace
}  // namespace ost::drive::test
