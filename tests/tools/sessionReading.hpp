#pragma once
// What a whole session leaves running, read on the main map: the live display objects and the registries' timers,
// transitions, listeners and requests. A test reads the map before a visit and after it (or after a logout from
// inside it) and compares; the map's ambient figures come and go on their own and count within a margin. A reading
// also describes each display object, so that a failed comparison names what one map holds and the other lacks.

#include <boost/core/demangle.hpp>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <typeinfo>
#include <utility>

#include "drivenGameFixture.hpp"
#include "platform/display/image.hpp"
#include "platform/text/text.hpp"
#include "support/registries.hpp"
#include "toolkit/ui/langFill.hpp"

namespace ost::drive::test {

/// How many live display objects answer to each description (see `describeObject`).
using Census = std::map<std::string, int>;

/// An object's kind, and its name, its picture or its text where it has one.
inline std::string objectLabel(const platform::Object& o) {
    std::string kind = boost::core::demangle(typeid(o).name());
    if (const auto colons = kind.rfind("::"); colons != std::string::npos) kind.erase(0, colons + 2);
    std::string label = kind;
    if (!o.name.empty()) label += " '" + o.name + "'";
    if (const auto* image = dynamic_cast<const platform::Image*>(&o); image && image->texture())
        label += " " + image->texture()->key().substr(image->texture()->key().rfind('/') + 1);
    if (const auto* text = dynamic_cast<const platform::Text*>(&o); text && !text->text().empty())
        label += " \"" + text->text().substr(0, 40) + "\"";
    return label;
}

/// The object's label and its two nearest ancestors' labels, innermost first.
inline std::string describeObject(const platform::Object& o) {
    std::string out = objectLabel(o);
    int depth = 0;
    for (const platform::Object* up = o.parent(); up && depth < 2; up = up->parent(), ++depth)
        out += " < " + objectLabel(*up);
    return out;
}

inline Census censusOf(platform::Stage& stage) {
    Census census;
    std::vector<const platform::Object*> walk{&stage.root()};
    while (!walk.empty()) {
        const platform::Object* o = walk.back();
        walk.pop_back();
        ++census[describeObject(*o)];
        if (const auto* group = dynamic_cast<const platform::Group*>(o))
            for (const auto& child : group->children()) walk.push_back(child.get());
    }
    return census;
}

struct Reading {
    ost::test::Registries registries;
    std::size_t objects = 0;
    Census census;
};

/// The descriptions whose counts differ, as "+N description" (more in `now`) or "-N description" (fewer), a line
/// each.
inline std::string censusChanges(const Census& now, const Census& before) {
    std::string out;
    const auto note = [&out](int n, const std::string& what) {
        if (n != 0) out += (n > 0 ? "  +" : "  ") + std::to_string(n) + " " + what + "\n";
    };
    for (const auto& [what, n] : now) {
        const auto was = before.find(what);
        note(n - (was == before.end() ? 0 : was->second), what);
    }
    for (const auto& [what, n] : before)
        if (!now.contains(what)) note(-n, what);
    return out;
}

inline std::ostream& operator<<(std::ostream& out, const Reading& r) {
    return out << r.registries << " and " << r.objects << " display objects";
}

/// The map's ambient figures (clouds, birds) come and go with their own per-frame listeners; all else is exact.
inline constexpr std::size_t kAmbientFigures = 2;

/// Whether the two maps agree; when not, the message names the display objects that one holds and the other lacks.
inline testing::AssertionResult sameOnTheMap(const Reading& now, const Reading& before) {
    const auto near = [](std::size_t a, std::size_t b) { return (a > b ? a - b : b - a) <= kAmbientFigures; };
    auto exact = now.registries;
    exact.frameListeners = before.registries.frameListeners;
    if (exact == before.registries && near(now.registries.frameListeners, before.registries.frameListeners) &&
        near(now.objects, before.objects))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "display objects on the later map (+) and on the earlier one (-):\n"
                                       << censusChanges(now.census, before.census);
}

struct SessionTest : DrivenGameTest {
    static constexpr int kMostBackPresses = 8;

    void SetUp() override {
        DrivenGameTest::SetUp();
        // The stand-in's scripted players write a world line once a minute of its clock, and here that clock is the
        // machine's: the first line lands wherever the session has got to after a minute of real time, and shows in
        // the map's chat bar from then on, whatever the session did. The players keep silent.
        driver.run(Control{R"({"op": "chatQuiet", "quiet": true})"});
    }

    Reading reading() {
        return {ost::test::registriesOf(platform, client()), platform.stage().liveObjects(),
                censusOf(platform.stage())};
    }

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

    /// Logs in and closes what the entry queue lays over the map, as a player does.
    void enter() {
        driver.login();
        driver.until(toolkit::langText("PlaceMap_MainScene_Text_StageName"));  // the map's campaign building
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

    /// Signs in, seeds the role's fields (a path under the role's record and its value), and signs in again, on the
    /// bare map, so that the game reads them.
    void enterSeeded(std::initializer_list<std::pair<const char*, const char*>> fields) {
        driver.login();
        for (const auto& [path, value] : fields) driver.seed({.feature = "role", .path = path, .value = value});
        logOut();
        enter();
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
