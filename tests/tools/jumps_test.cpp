// Every jump id in the whole game against its own stand-in: from the main map each opens its screen (or the board
// that stands for it, or a locked system's prompt), and the back key leads to the map again.

#include "drivenGameFixture.hpp"
#include "gameUI/gameUi/skipScene.hpp"
#include "scene/placeMap/mainScene.hpp"

namespace ost::drive::test {
namespace {

constexpr const char* kMap = "scene.placeMap.mainScene";
constexpr int kMostBackPresses = 6;

struct EveryJump : DrivenGameTest {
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
    try {
        driver.login();
        driver.until("Campaign");
        driver.wait(2000);  // the entry queue's steps
        settle();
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
            settle();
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
    // The starting role is young: a dozen systems above its rank only prompt that they are locked.
    EXPECT_GE(leftTheMap, 15) << "jumps that opened a screen or its board";
}

}  // namespace
}  // namespace ost::drive::test
