// Fifty sessions in one process: each logs in, opens a fixed list of screens through the jump router and the
// catalogue, leaves each by the back key and logs out. What the sessions leave behind must not grow: the live display
// objects, timers, transitions and listeners come back to the counts of the first session, at the same two points of
// every round, and the memory in use stays flat.

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <thread>

#include "frame/client.hpp"
#include "frame/commandLine.hpp"
#include "frame/utils/backUtils.hpp"
#include "gameUI/gameUi/skipScene.hpp"
#include "platform/app/platform.hpp"
#include "platform/display/headless_textures.hpp"
#include "session/login/loginMod.hpp"
#include "support/registries.hpp"
#include "support/temp_dir.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/game.hpp"

namespace ost::drive {
namespace {

namespace jump = gameUI::skipScene;

constexpr int kRounds = 50;
/// The rounds before the counts are taken: the first opening of a screen loads its tables and pictures for good.
constexpr int kWarmRounds = 2;
/// What the later rounds may add to the heap in all: the in-process stand-in's store and journal grow with every
/// request, and the allocator keeps some of what was freed.
constexpr std::size_t kHeapSlack = std::size_t(4) << 20;
constexpr int kMostBackPresses = 8;

constexpr int kJumps[] = {jump::KNAPSACK_SCENE, jump::MINISTER_SCENE, jump::DAILYTASK_SCENE,
                          jump::STORE_SCENE,    jump::CHAPTER_SCENE,  jump::SIGN_SCENE};
constexpr const char* kSamples[] = {"scene.homeScene.resourceControl", "scene.placeMap.mailDialog",
                                    "scene.placeMap.inAppNoticeDialog", "scene.placeMap.lockedDialog"};

/// The counts of one moment of a round.
struct Reading {
    test::Registries registries;
    std::size_t objects = 0;
    bool operator==(const Reading&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Reading& r) {
    return out << r.registries << " and " << r.objects << " display objects";
}

/// The map's ambient figures (clouds, birds) come and go with their own per-frame listeners; all else is exact.
constexpr std::size_t kAmbientFigures = 2;

bool sameOnTheMap(const Reading& now, const Reading& first) {
    const auto near = [](std::size_t a, std::size_t b) { return (a > b ? a - b : b - a) <= kAmbientFigures; };
    auto exact = now.registries;
    exact.frameListeners = first.registries.frameListeners;
    return exact == first.registries && near(now.registries.frameListeners, first.registries.frameListeners) &&
           near(now.objects, first.objects);
}

std::size_t heapInUse() { return mallinfo2().uordblks; }

struct Soak : testing::Test {
    bool silent = (::setenv("SDL_AUDIODRIVER", "dummy", 0), true);
    test::TempDir dir;
    platform::Folders::Roots roots{std::filesystem::path(OST_BUILD_DIR) / "resources", dir / "docs", dir / "tmp"};
    platform::Folders folders{roots};
    platform::Platform platform{{.content = {750, 1334}, .headless = true, .windowEvents = false}};
    platform::HeadlessTextures textures{folders};
    bool decoding = (platform.stage().setTextures(&textures), true);
    GameCatalogue catalogue;
    std::ostringstream out;
    Driver driver{platform, catalogue, out};

    frame::Client& client() { return *frame::Client::current(); }
    Reading reading() { return {test::registriesOf(platform, client()), platform.stage().liveObjects()}; }

    /// Runs frames while a request's loading mark holds the back key. The stand-in answers on its own thread while
    /// the virtual clock waits for it, so real time must pass.
    void settle() {
        passUntil([this] { return !client().lasting<frame::BackUtils>().isForbidden(); });
    }

    void passUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < end) {
            driver.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    bool onTheMap(std::size_t backEntries) {
        const auto& scenes = platform.scenes();
        return scenes.currentName() == session::LoginMod::kMainScene && scenes.overlayName().empty() &&
               client().lasting<frame::BackUtils>().size() <= backEntries;
    }

    /// Back presses until the map stands alone again, as a player leaves a screen.
    void leave(std::size_t backEntries) {
        settle();
        for (int i = 0; i < kMostBackPresses && !onTheMap(backEntries); ++i) {
            driver.back();
            driver.wait(800);
            settle();
        }
        EXPECT_TRUE(onTheMap(backEntries))
            << "the back key leads back to the map; on \"" << platform.scenes().currentName() << "\" over \""
            << platform.scenes().overlayName() << "\" with " << client().lasting<frame::BackUtils>().size()
            << " back entries and\n"
            << formatTexts(driver.texts());
    }

    /// Logs in and waits for the entry queue to end, closing what it lays over the map as a player does.
    void enter() {
        driver.login();
        driver.until("Campaign");
        auto& back = client().lasting<frame::BackUtils>();
        for (int quiet = 0, i = 0; quiet < 3 && i < 4 * kMostBackPresses; ++i) {
            driver.wait(1000);
            settle();
            const bool covered = back.size() > 0 || !platform.scenes().overlayName().empty();
            quiet = covered ? 0 : quiet + 1;
            if (covered) driver.back();
        }
        ASSERT_TRUE(onTheMap(0)) << "the entry queue leaves the map bare";
    }

    void openScreens() {
        const std::size_t entries = client().lasting<frame::BackUtils>().size();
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
            for (int i = 0; i < kMostBackPresses && client().lasting<frame::BackUtils>().size() > entries; ++i) {
                driver.back();
                driver.wait(800);
            }
            platform.scenes().hideOverlay();
            driver.wait(500);
            EXPECT_TRUE(onTheMap(entries)) << "the sample leaves the map as it was";
        }
        driver.wait(3000);  // toasts and fades end
    }

    void logOut() {
        client().mod<session::LoginMod>().handleLogout();
        const auto& scenes = platform.scenes();
        passUntil([&] { return scenes.currentName() == session::LoginMod::kLoginScene; });
        ASSERT_EQ(scenes.currentName(), session::LoginMod::kLoginScene) << formatTexts(driver.texts());
        driver.wait(3000);
    }
};

TEST_F(Soak, FiftySessionsLeaveNothingBehind) {
    std::string error;
    auto settings = frame::launchSettings({.settingsFile = std::string(OST_SOURCE_DIR) + "/config/demo.json"}, error);
    ASSERT_TRUE(settings) << error;
    DrivenGame game(platform, driver, catalogue, *settings, roots, true);
    // As on the driver's own platform, no game time passes while the stand-in works on a request, so that every
    // round plays the same however fast the machine runs.
    Lifetime hold;
    platform.addClockHold(
        "http", [&game] { return game.pendingRequests() > 0; }, hold.owner());
    const auto names = catalogue.names();
    for (const char* name : kSamples) ASSERT_NE(std::ranges::find(names, name), names.end()) << name;

    Reading onMap, atLogin;
    std::size_t heap = 0;
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        try {
            enter();
            openScreens();
            const Reading mapNow = reading();
            logOut();
            const Reading loginNow = reading();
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
}  // namespace ost::drive
