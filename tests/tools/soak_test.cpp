// Fifty sessions in one process: each logs in, opens a fixed list of screens through the jump router and the
// catalogue, leaves each by the back key and logs out. What the sessions leave behind must not grow: the live display
// objects, timers, transitions and listeners come back to the counts of the first session, at the same two points of
// every round, and the memory in use stays flat.

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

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
/// Memory that the later rounds may add to the heap in all, for the allocator's own bookkeeping.
constexpr std::size_t kHeapSlack = std::size_t(6) << 20;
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

    /// Runs frames while a request's loading mark holds the back key.
    void settle() {
        auto& back = client().lasting<frame::BackUtils>();
        for (int i = 0; i < 200 && back.isForbidden(); ++i) driver.wait(100);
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
        EXPECT_TRUE(onTheMap(backEntries)) << "the back key leads back to the map";
    }

    void enter() {
        driver.login();
        driver.until("Campaign");
        driver.wait(3000);  // the entry queue's steps
        settle();
        // Whatever the entry queue laid over the map goes first.
        for (int i = 0; i < kMostBackPresses && !platform.scenes().overlayName().empty(); ++i) {
            driver.back();
            driver.wait(800);
        }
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
            leave(entries);
        }
        driver.wait(3000);  // toasts and fades end
    }

    void logOut() {
        client().mod<session::LoginMod>().handleLogout();
        const auto& scenes = platform.scenes();
        for (int i = 0; i < 600 && scenes.currentName() != session::LoginMod::kLoginScene; ++i) driver.wait(50);
        ASSERT_EQ(scenes.currentName(), session::LoginMod::kLoginScene);
        driver.wait(3000);
    }
};

TEST_F(Soak, FiftySessionsLeaveNothingBehind) {
    std::string error;
    auto settings = frame::launchSettings({.settingsFile = std::string(OST_SOURCE_DIR) + "/config/demo.json"}, error);
    ASSERT_TRUE(settings) << error;
    DrivenGame game(platform, driver, catalogue, *settings, roots, true);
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
                ASSERT_EQ(mapNow, onMap) << "on the map after the screens";
                ASSERT_EQ(loginNow, atLogin) << "on the login screen after the logout";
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
