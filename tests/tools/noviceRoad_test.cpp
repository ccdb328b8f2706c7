// The novice road as a new player takes it, by taps in the guide's holes: the road's scripts run against the
// driver's own stand-in in English, in Arabic, on a tall screen and with the client quit and resumed in every chain,
// and each must end with the stand-in holding the finished tutorial ("over-0") and no guide layer on show.
//
// The scripts run headless (pictures decoded, nothing drawn), so their `shot` lines are left out here; the
// journey of the same road in tests/journeys takes its screenshots.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/client.hpp"
#include "frame/commandLine.hpp"
#include "gameUI/guide/guide.hpp"
#include "platform/app/platform.hpp"
#include "platform/display/headless_textures.hpp"
#include "session/role/roleMod.hpp"
#include "standin/standin.hpp"
#include "support/temp_dir.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/game.hpp"

namespace ost::drive {
namespace {

struct RoadCase {
    const char* name;
    const char* script;  ///< below the source tree
    const char* lang;
    double height;  ///< the content height: 1334, or taller for a tall screen
};

const RoadCase kRoads[] = {
    {"English", "tests/journeys/noviceRoad.drive", "en", 1334},
    {"Arabic", "tests/tools/road/noviceRoadArabic.drive", "ar", 1334},
    {"TallScreen", "tests/tools/road/noviceRoadTall.drive", "en", 1624},
    {"ResumedInEveryChain", "tests/tools/road/noviceRoadResumed.drive", "en", 1334},
};

/// The script without its screenshots, which need a drawn screen.
std::string withoutShots(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find_first_not_of(" \t");
        out += first != std::string::npos && line.compare(first, 5, "shot ") == 0 ? "# " + line : line;
        out += '\n';
    }
    return out;
}

class NoviceRoad : public testing::TestWithParam<RoadCase> {
protected:
    bool silent = (::setenv("SDL_AUDIODRIVER", "dummy", 0), true);
    ost::test::TempDir dir;
    platform::Folders::Roots roots{std::filesystem::path(OST_BUILD_DIR) / "resources", dir / "docs", dir / "tmp"};
    platform::Folders folders{roots};
    platform::HeadlessTextures textures{folders};
    GameCatalogue catalogue;
    std::ostringstream out;
    Driver driver{catalogue, out};

    std::unique_ptr<platform::Platform> openPlatform() {
        auto platform = std::make_unique<platform::Platform>(
            platform::PlatformOptions{.content = {750, GetParam().height}, .headless = true, .windowEvents = false});
        platform->stage().setTextures(&textures);
        return platform;
    }

    frame::Settings settings() {
        std::string error;
        auto s = frame::launchSettings(
            {.settingsFile = std::string(OST_SOURCE_DIR) + "/config/demo.json", .lang = GetParam().lang}, error);
        EXPECT_TRUE(s) << error;
        return s.value_or(frame::Settings{});
    }
};

/// The guide status that the stand-in holds for the role that the client plays.
std::string storedGuideStatus(standin::StandIn& server) {
    const std::int64_t rid = frame::Client::current()->mod<session::RoleMod>().getRid();
    return server.withStore([rid](standin::Store& store) {
        const auto role = store.featureState(rid, "role");
        const auto* data = role ? role->if_contains("RoleData") : nullptr;
        const auto* status = data && data->is_object() ? data->as_object().if_contains("LastStatus") : nullptr;
        return status && status->is_string() ? std::string(status->as_string()) : std::string("(none)");
    });
}

TEST_P(NoviceRoad, EndsWithTheTutorialDoneAndNoGuideLeft) {
    DrivenGame game([this] { return openPlatform(); }, driver, catalogue, settings(), roots, true);
    std::istringstream script(withoutShots(std::filesystem::path(OST_SOURCE_DIR) / GetParam().script));
    std::ostringstream err;
    ASSERT_EQ(driver.runScript(script, GetParam().script, err), 0) << err.str();
    EXPECT_EQ(storedGuideStatus(*game.server()), "over-0");
    EXPECT_FALSE(gameUI::guide::hasLayer());
}

INSTANTIATE_TEST_SUITE_P(Roads, NoviceRoad, testing::ValuesIn(kRoads),
                         [](const auto& road) { return std::string(road.param.name); });

}  // namespace
}  // namespace ost::drive
