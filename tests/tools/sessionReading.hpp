#pragma once
// What a whole session leaves running, read on the main map: the live display objects and the registries' timers,
// transitions, listeners and requests. A test reads the map before a visit and after it (or after a logout from
// inside it) and compares; the map's ambient figures come and go on their own and count within a margin.

#include <ostream>

#include "drivenGameFixture.hpp"
#include "support/registries.hpp"

namespace ost::drive::test {

struct Reading {
    ost::test::Registries registries;
    std::size_t objects = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Reading& r) {
    return out << r.registries << " and " << r.objects << " display objects";
}

/// The map's ambient figures (clouds, birds) come and go with their own per-frame listeners; all else is exact.
inline constexpr std::size_t kAmbientFigures = 2;

inline bool sameOnTheMap(const Reading& now, const Reading& before) {
    const auto near = [](std::size_t a, std::size_t b) { return (a > b ? a - b : b - a) <= kAmbientFigures; };
    auto exact = now.registries;
    exact.frameListeners = before.registries.frameListeners;
    return exact == before.registries && near(now.registries.frameListeners, before.registries.frameListeners) &&
           near(now.objects, before.objects);
}

struct SessionTest : DrivenGameTest {
    static constexpr int kMostBackPresses = 8;

    Reading reading() { return {ost::test::registriesOf(platform, client()), platform.stage().liveObjects()}; }

    /// The map's counts once they match `before`, or after a few seconds: a toast or a fade under way ends on its
    /// own, while what a screen leaks stays.
    Reading settledReading(const Reading& before) {
        Reading now = reading();
        for (int i = 0; i < 4 && !sameOnTheMap(now, before); ++i) {
            driver.wait(1000);
            now = reading();
        }
        return now;
    }

    /// Logs in and closes what the entry queue lays over the map, as a player does; the map is known by its campaign
    /// building's name, in the game's language.
    void enter(const std::string& campaign = "Campaign") {
        driver.login();
        driver.until(campaign);
        for (int quiet = 0, i = 0; quiet < 3 && i < 4 * kMostBackPresses; ++i) {
            driver.wait(1000);
            settle();
            const bool covered = backKeys().size() > 0 || !platform.scenes().overlayName().empty();
            quiet = covered ? 0 : quiet + 1;
            if (covered) driver.back();
        }
        ASSERT_EQ(backKeys().size(), 0u) << "the entry queue leaves the map bare, not:\n"
                                         << formatTexts(driver.texts());
    }

    /// Logs out from where the visit left the player and reads the next login's map once it settles.
    Reading logOutAndReturn(const Reading& fresh) {
        logOut();
        enter();
        driver.wait(4000);
        return settledReading(fresh);
    }
};

}  // namespace ost::drive::test
