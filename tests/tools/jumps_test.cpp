// Every jump id in the whole game against its own stand-in: from the main map each opens its screen (or the board
// that stands for it, or a locked system's prompt), and the back key leads to the map again.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "frame/client.hpp"
#include "frame/commandLine.hpp"
#include "frame/utils/backUtils.hpp"
#include "gameUI/gameUi/skipScene.hpp"
#include "platform/app/platform.hpp"
#include "platform/display/headless_textures.hpp"
#include "scene/placeMap/mainScene.hpp"
#include "support/temp_dir.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/game.hpp"

namespace ost::drive {
namespace {

constexpr const char* kMap = "scene.placeMap.mainScene";
constexpr int kMostBackPresses = 6;

struct EveryJump : testing::Test {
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

    /// Runs frames while a request's loading mark holds the back key, as long as the stand-in takes to answer.
    void settle() {
        auto& back = frame::Client::current()->lasting<frame::BackUtils>();
        for (int i = 0; i < 200 && back.isForbidden(); ++i) driver.wait(100);
    }

    /// The views that jumps insert into the map's second layer, such as the bag or the residence, count as screens.
    std::size_t insertedViews() {
        auto* map = dynamic_cast<scene::placeMap::MainScene*>(platform.scenes().scene(kMap));
        auto* layer = map ? map->sceneGroup2().get() : nullptr;
        return layer ? layer->children().size() : 0;
    }
    std::size_t mapLayer = 0;

    bool onTheMap() {
        const auto& scenes = platform.scenes();
        if (scenes.currentName() != kMap || !scenes.overlayName().empty()) return false;
        if (insertedViews() > mapLayer) return false;
        for (const auto& t : driver.texts())
            if (t.text == "not built yet" || t.text == "Majesty, please take a look") return false;
        return true;
    }
};

TEST_F(EveryJump, OpensSomethingThatTheBackKeyLeaves) {
    std::string error;
    auto settings = frame::launchSettings({.settingsFile = std::string(OST_SOURCE_DIR) + "/config/demo.json"}, error);
    ASSERT_TRUE(settings) << error;
    DrivenGame game(platform, driver, catalogue, *settings, roots, true);
    try {
        driver.login();
        driver.until("Campaign");
        driver.wait(2000);  // the entry queue's steps
    } catch (const CommandFailed& e) {
        FAIL() << "login: " << e.what();
    }
    mapLayer = insertedViews();
    int leftTheMap = 0;
    for (const int id : gameUI::skipScene::jumpIds()) {
        SCOPED_TRACE(std::string(gameUI::skipScene::jumpName(id)));
        try {
            ASSERT_TRUE(onTheMap());
            gameUI::skipScene::show(id);
            driver.wait(3000);
            settle();
            leftTheMap += onTheMap() ? 0 : 1;
            for (int i = 0; i < kMostBackPresses && !onTheMap(); ++i) {
                driver.back();
                driver.wait(800);
                settle();
            }
            EXPECT_TRUE(onTheMap()) << "the back key leads back to the map";
        } catch (const CommandFailed& e) {
            ADD_FAILURE() << e.what();
        }
    }
    // The starting role is young: a dozen systems above its rank only prompt that they are locked, and a screen whose
    // request the stand-in answers late opens during the back presses.
    EXPECT_GE(leftTheMap, 15) << "jumps that opened a screen or its board";
}

}  // namespace
}  // namespace ost::drive
