// Fifty sessions in one process: each logs in, opens a fixed list of screens through the jump router and the
// catalogue, leaves each by the back key and logs out. What the sessions leave behind must not grow: the live display
// objects, timers, transitions and listeners come back to the counts of the first session, at the same two points of
// every round, and the memory in use stays flat.

#include <algorithm>
#include <iostream>

#include "drivenGameFixture.hpp"
#include "frame/tools/monitors.hpp"
#include "gameUI/router/skipScene.hpp"
#include "session/login/loginMod.hpp"
#include "support/registries.hpp"

namespace ost::drive::test {
namespace {

namespace jump = gameUI::skipScene;

constexpr int kRounds = 50;
/// The rounds before the counts are taken: the first opening of a screen loads its tables and pictures for good.
constexpr int kWarmRounds = 2;
/// What the later rounds may add to the heap in all: the in-process stand-in's store and journal grow with every
/// request, and the allocator keeps some of what was freed.
constexpr std::size_t kHeapSlack = std::size_t(4) << 20;
constexpr int kSoakMostBackPresses = 8;
constexpr int kMostRereads = 3;

constexpr int kJumps[] = {jump::KNAPSACK_SCENE, jump::MINISTER_SCENE, jump::DAILYTASK_SCENE,
                          jump::STORE_SCENE,    jump::CHAPTER_SCENE,  jump::SIGN_SCENE};
constexpr const char* kSamples[] = {"scene.homeScene.resourceControl", "scene.placeMap.mailDialog",
                                    "scene.placeMap.inAppNoticeDialog", "scene.placeMap.lockedDialog"};

/// The counts of one moment of a round.
struct SoakReading {
    ost::test::Registries registries;
    std::size_t objects = 0;
    bool operator==(const SoakReading&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SoakReading& r) {
    return out << r.registries << " and " << r.objects << " display objects";
}

/// The map's ambient figures (clouds, birds) come and go with their own per-frame listeners; all else is exact.
constexpr std::size_t kSoakAmbientFigures = 2;

bool sameOnTheMap(const SoakReading& now, const SoakReading& first) {
    const auto near = [](std::size_t a, std::size_t b) { return (a > b ? a - b : b - a) <= kSoakAmbientFigures; };
    auto exact = now.registries;
    exact.frameListeners = first.registries.frameListeners;
    return exact == first.registries && near(now.registries.frameListeners, first.registries.frameListeners) &&
           near(now.objects, first.objects);
}

std::size_t heapInUse() { return frame::heapBytesInUse(); }

struct Soak : DrivenGameTest {
    SoakReading reading() { return {ost::test::registriesOf(platform, client()), platform.stage().liveObjects()}; }

    /// The map's counts once they match `first`, or after a few seconds: a timer or a figure that is under way at
    /// one moment (now and then one timer with its picture) ends on its own, while what a session leaks stays.
    SoakReading mapReading(const SoakReading& first) {
        SoakReading now = reading();
        for (int i = 0; i < kMostRereads && !sameOnTheMap(now, first); ++i) {
            driver.wait(1000);
            now = reading();
        }
        return now;
    }

    bool onTheMap(std::size_t backEntries) {
        const auto& scenes = platform.scenes();
        return scenes.currentName() == session::LoginMod::kMainScene && scenes.overlayName().empty() &&
               backKeys().size() <= backEntries;
    }

    /// Back presses until the map stands alone again, as a player leaves a screen.
    void leave(std::size_t backEntries) {
        settle();
        for (int i = 0; i < kSoakMostBackPresses && !onTheMap(backEntries); ++i) {
            driver.back();
            driver.wait(800);
            settle();
        }
        EXPECT_TRUE(onTheMap(backEntries))
            << "the back key leads back to the map; on \"" << platform.scenes().currentName() << "\" over \""
            << platform.scenes().overlayName() << "\" with " << backKeys().size() << " back entries and\n"
            << formatTexts(driver.texts());
    }

    /// Logs in and waits for the entry queue to end, closing what it lays over the map as a player does.
    void enter() {
        driver.login();
        driver.until("Campaign");
        auto& back = backKeys();
        for (int quiet = 0, i = 0; quiet < 3 && i < 4 * kSoakMostBackPresses; ++i) {
            driver.wait(1000);
            settle();
            const bool covered = back.size() > 0 || !platform.scenes().overlayName().empty();
            quiet = covered ? 0 : quiet + 1;
            if (covered) driver.back();
        }
        ASSERT_TRUE(onTheMap(0)) << "the entry queue leaves the map bare";
    }

    void openScreens() {
        const std::size_t entries = backKeys().size();
        for (const int id : kJumps) {
            SCOPED_TRACE(std::string(jump::jumpName(id)));
            jump::show(id);
            driver.wait(2000);
            leave(entries);
        }
        for (const char* name : kSamples) {
            SCOPED_TRACE(name);
            driver.open(name);
            driver.wait(1500);
            // A sample stands alone in an overlay of its own: its popups answer the back key, the overlay goes as
            // the catalogue's own entries go.
            for (int i = 0; i < kSoakMostBackPresses && backKeys().size() > entries; ++i) {
                driver.back();
                driver.wait(800);
            }
            platform.scenes().hideOverlay();
            driver.wait(500);
            EXPECT_TRUE(onTheMap(entries)) << "the sample leaves the map as it was";
        }
        driver.wait(3000);  // toasts and fades end
    }
};

TEST_F(Soak, FiftySessionsLeaveNothingBehind) {
    const auto names = catalogue.names();
    for (const char* name : kSamples) ASSERT_NE(std::ranges::find(names, name), names.end()) << name;

    SoakReading onMap, atLogin;
    std::size_t heap = 0;
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        try {
            enter();
            // The stand-in's scripted players would write new lines into the map's chat bar now and then, and a
            // line with an animated emoji changes what the map holds from one round to the next.
            if (round == 1) driver.run(Control{R"({"op": "chatQuiet", "quiet": true})"});
            openScreens();
            const SoakReading mapNow = round > kWarmRounds ? mapReading(onMap) : reading();
            logOut();
            const SoakReading loginNow = reading();
            if (round == kWarmRounds) {
                onMap = mapNow;
                atLogin = loginNow;
                heap = heapInUse();
            } else if (round > kWarmRounds) {
                EXPECT_TRUE(sameOnTheMap(mapNow, onMap)) << mapNow << "\n on the map after the screens, against\n"
                                                         << onMap;
                EXPECT_EQ(loginNow, atLogin) << "on the login screen after the logout";
            }
        } catch (const CommandFailed& e) {
            FAIL() << e.what();
        }
    }
    const std::size_t grown = heapInUse() - std::min(heapInUse(), heap);
    EXPECT_LT(grown, kHeapSlack) << "bytes the heap grew by over " << kRounds - kWarmRounds << " rounds";
    std::cout << "heap grew by " << grown << " bytes over " << kRounds - kWarmRounds << " rounds\n";
}

}  // namespace
}  // namespace ost::drive::test
