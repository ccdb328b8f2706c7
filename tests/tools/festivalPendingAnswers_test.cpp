// The festivals' requests over a logout: the player logs out while a relic fight, the last wave of a Ramadan farm
// round and a Valentine rose purchase each wait for the stand-in's answer, which the stand-in holds back a while. The
// answer then lands on a client that has left the screen that asked (or was cut off with its session). The next
// login's map must hold the same display objects, timers, transitions, listeners and requests as a map after the
// same moves answered at once, and nothing may escape to the error sink meanwhile.

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "sessionReading.hpp"
#include "standin/control.hpp"
#include "standin/standin.hpp"

namespace ost::drive::test {
namespace {

/// Long enough for the logout and its login screen to come first.
constexpr int kHeldAnswerMs = 2500;

struct FestivalPendingAnswers;

/// A move that sends a request: the taps that lead to it, the tap that sends it, its action, and what shows once its
/// answer has landed on the screen that asked.
struct HeldMove {
    std::string name;
    std::function<void(FestivalPendingAnswers&)> reach;
    std::function<void(FestivalPendingAnswers&)> send;
    std::string action;
    std::string answered;
};

struct FestivalPendingAnswers : SessionTest {
    standin::TestControl& control() { return game->server()->control(); }

    bool onShow(const std::string& text) {
        return std::ranges::any_of(driver.texts(), [&](const VisibleText& t) { return t.text == text; });
    }
    bool showsPart(const std::string& part) {
        return std::ranges::any_of(driver.texts(),
                                   [&](const VisibleText& t) { return t.text.find(part) != std::string::npos; });
    }
    /// Waits for a text that holds `part`, as `until` waits for a whole one.
    void untilPart(const std::string& part) {
        for (int i = 0; i < 100 && !showsPart(part); ++i) driver.wait(100);
        if (!showsPart(part)) throw CommandFailed("no text holds \"" + part + "\":\n" + formatTexts(driver.texts()));
    }
    void tapIfShown(const std::string& text) {
        if (!onShow(text)) return;
        driver.tap(text);
        driver.wait(800);
    }
    /// Closes each part of a guide that shows, by a tap anywhere, as the player does.
    void closeGuide(const std::vector<std::string>& parts) {
        for (const auto& part : parts)
            if (onShow(part)) {
                driver.tap({375, 667});
                driver.wait(800);
            }
    }

    void seedFestivals() {
        driver.seed({.feature = "role", .path = "RoleData.Lv", .value = "5"});
        driver.seed({.feature = "role", .path = "RoleData.Gold", .value = "100000"});
        driver.seed({.feature = "court", .path = "Counsellors.1", .value = R"({"CounsellorId":1,"Lv":60})"});
        for (const char* window : {"MysteryActivity", "RamadanActivity", "ValentineActivity"})
            driver.seed({.feature = "activityWindows", .path = window, .value = "running"});
    }

    /// Makes the move with its answer at once, and sees it land.
    void play(const HeldMove& m) {
        m.reach(*this);
        m.send(*this);
        untilPart(m.answered);
        driver.wait(1000);
        settle();
    }

    /// Makes the move with its answer held back, logs out while it waits, then lets it land.
    void logOutWhileHeld(const HeldMove& m) {
        m.reach(*this);
        settle();
        control().add(standin::Fault{
            .service = "game", .action = m.action, .kind = standin::FaultKind::Delay, .delayMs = kHeldAnswerMs});
        m.send(*this);
        // No frame runs between the request and the logout: a frame's wait for a loopback answer would let it land.
        ASSERT_GT(game->pendingRequests(), 0u) << m.action << " is under way when the player logs out";
        logOut();
        // The held answer lands (or its session has cut it off) before the next login.
        std::this_thread::sleep_for(std::chrono::milliseconds(kHeldAnswerMs));
        passUntil([this] { return game->pendingRequests() == 0; });
        driver.wait(1000);
    }
};

/// The relic hunt from the activity column: enrolled, a counsellor on grid 4, and an explored grid's guardian or
/// hunter to fight; a box found on the way is opened.
void reachRelicFight(FestivalPendingAnswers& t) {
    auto& d = t.driver;
    d.until("Relic");
    d.tap("Relic");
    d.until("Grid 1");
    d.wait(1000);
    t.tapIfShown("Treasure hides in the ruins. Tap here to enrol and set out.");
    t.tapIfShown("Enrol");
    if (!t.showsPart("(my minister)")) {
        d.tap("Send");
        d.until("Level\u00a060  Combat power\u00a050  Sent\u00a00  To grid\u00a04");
        d.tap("Send");
    }
    d.until("Grid 4 (my minister)");
    d.wait(800);
    t.closeGuide({"Tap here to explore the ruins further."});
    if (!t.onShow("Search the grid")) {
        d.tap("Enter");
        d.until("Search the grid");
    }
    t.closeGuide({"Tap here to explore the ruins further."});
    for (int i = 0; i < 3 && !t.onShow("Challenge"); ++i) {
        if (t.onShow("Open")) {
            d.tap("Open");
            d.wait(1500);
            t.settle();
            continue;
        }
        d.tap("Search the grid");
        d.until("Search the grid");
        d.wait(1500);
        t.settle();
    }
    d.until("Challenge");
}

/// Ramadan's farm from the activity column, a common round started and played to its last wave.
void reachFarmFinish(FestivalPendingAnswers& t) {
    auto& d = t.driver;
    d.until("Ramadan");
    d.tap("Ramadan");
    d.until("Common round");
    d.wait(1500);
    t.tapIfShown("Let's go");
    t.closeGuide({"The holy month has come; the city is at peace.", "Good deeds each day bring rewards.",
                  "The night market is full of life.", "Gather lanterns to trade for gifts.",
                  "Celebrate together with everyone!", "This is the farm, where crops grow.",
                  "Sow, then wait patiently.", "Ripe crops can be harvested.", "Harvests become fine dishes.",
                  "Remember to visit every day."});
    d.tap("Start");
    for (int wave = 1; wave <= 8; ++wave) {
        d.until("Wave " + std::to_string(wave) + "/8");
        d.tap("Catch");
        d.until("Caught this wave: 1");
        if (wave < 8) d.tap("Next wave");
    }
}

/// Valentine's shop from the activity column, its guide closed.
void reachValentineShop(FestivalPendingAnswers& t) {
    auto& d = t.driver;
    d.until("Valentine");
    d.tap("Valentine");
    d.until("Wreath");
    d.wait(1500);
    t.closeGuide({"Valentine's Day has come; the palace glows with lanterns.",
                  "Send a token, and your companion grows closer.", "New wishes wait for you every day."});
    d.tap("Shop");
    d.wait(1500);
    t.closeGuide({"Don't miss the limited gifts.", "A happy festival, Your Majesty!"});
    t.untilPart("10 gold");
}

const std::vector<HeldMove>& heldMoves() {
    static const std::vector<HeldMove> moves{
        {"a relic fight", reachRelicFight, [](FestivalPendingAnswers& t) { t.driver.tap("Challenge"); }, "18219",
         "the fight"},
        {"a farm round's last wave", reachFarmFinish, [](FestivalPendingAnswers& t) { t.driver.tap("Finish"); },
         "18706", "Round over: "},
        // The rose's one-at-a-time button, in the first row of flowers under the credit store.
        {"a rose purchase", reachValentineShop,
         [](FestivalPendingAnswers& t) {
             t.driver.tap({600, 530});
         },
         "17502", "19 left"},
    };
    return moves;
}

TEST_F(FestivalPendingAnswers, LoggingOutWhileAnAnswerIsHeldLeavesNothingRunningWhenItLands) {
    try {
        driver.login();
        seedFestivals();
        logOut();
        enter();
        // Each move once with its answer at once (tables, pictures and modules load for good), then the map of the
        // next login, the measure of every later logout.
        for (const auto& m : heldMoves()) {
            SCOPED_TRACE(m.name);
            play(m);
            logOut();
            enter();
        }
        driver.wait(4000);
        const Reading fresh = reading();
        for (const auto& m : heldMoves()) {
            SCOPED_TRACE(m.name);
            logOutWhileHeld(m);
            enter();
            driver.wait(4000);
            const Reading after = settledReading(fresh);
            EXPECT_TRUE(sameOnTheMap(after, fresh))
                << after << "\n after a logout while " << m.name << " waited for its answer, against\n"
                << fresh;
        }
    } catch (const CommandFailed& e) {
        FAIL() << e.what() << "\n" << formatTexts(driver.texts());
    }
}

}  // namespace
}  // namespace ost::drive::test
