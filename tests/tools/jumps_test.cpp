// Every jump id, every building and every hub button against the game's own stand-in: from the main map each opens
// its screen (or the board that stands for it, or a locked system's prompt), and the back key leads to the map again.

#include <algorithm>

#include "drivenGameFixture.hpp"
#include "gameUI/gameUi/skipScene.hpp"
#include "platform/text/text.hpp"
#include "scene/placeMap/mainScene.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::drive::test {
namespace {

constexpr const char* kMap = "scene.placeMap.mainScene";
constexpr int kMostBackPresses = 6;

struct EveryJump : DrivenGameTest {
    /// The views that jumps insert into the map's second layer, such as the bag or the residence, count as screens.
    std::size_t insertedViews() {
        auto* m = map();
        auto* layer = m ? m->sceneGroup2().get() : nullptr;
        return layer ? layer->children().size() : 0;
    }
    std::size_t mapLayer = 0;

    scene::placeMap::MainScene* map() {
        return dynamic_cast<scene::placeMap::MainScene*>(platform.scenes().scene(kMap));
    }

    bool onTheMap() {
        const auto& scenes = platform.scenes();
        if (scenes.currentName() != kMap || !scenes.overlayName().empty()) return false;
        if (insertedViews() > mapLayer) return false;
        for (const auto& t : driver.texts())
            if (t.text == "not built yet" || t.text == "Majesty, please take a look") return false;
        return true;
    }

    /// Logs in and waits on the map until the entry queue is through.
    void arrive() {
        driver.login();
        driver.until("Campaign");
        driver.wait(2000);
        settle();
        mapLayer = insertedViews();
    }
};

TEST_F(EveryJump, OpensSomethingThatTheBackKeyLeaves) {
    try {
        arrive();
    } catch (const CommandFailed& e) {
        FAIL() << "login: " << e.what();
    }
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

/// What the player can press on the hub: a button, a building's plate, the task strip.
struct HubTarget {
    std::string label;
    Rect bounds;
    bool onMap = false;  ///< moves with the map, so it may need a drag to come into view
};

struct EveryHubButton : EveryJump {
    std::size_t backEntries = 0;

    /// On the map with nothing over it, and no more back-key entries than on arrival.
    bool onTheHub() { return onTheMap() && backKeys().size() <= backEntries; }

    std::string labelIn(const Rect& r) {
        std::string out;
        for (const auto& t : driver.texts())
            if (r.contains(t.bounds.center())) out += (out.empty() ? "" : " ") + t.text;
        return out;
    }

    void collect(platform::Object& o, bool onMap, std::vector<HubTarget>& out) {
        if (!o.isVisible) return;
        if (dynamic_cast<toolkit::myWidget::Button*>(&o)) {
            const Rect r = o.contentBounds();
            if (!r.empty()) out.push_back({labelIn(r), r, onMap});
            return;
        }
        if (auto* g = dynamic_cast<platform::Group*>(&o))
            for (const auto& child : g->children()) collect(*child, onMap, out);
    }

    /// The hub's buttons in the order of the map's tree: the map's own (the buildings' plates), then the bars',
    /// the activity columns' and the task strip.
    std::vector<HubTarget> targets() {
        std::vector<HubTarget> out;
        auto* m = map();
        if (!m || !m->sceneGroup()) return out;
        for (const auto& child : m->sceneGroup()->children()) collect(*child, child.get() == m->mainGroup().get(), out);
        if (auto strip = m->taskStrip(); strip && strip->isVisible)
            out.push_back({labelIn(strip->contentBounds()), strip->contentBounds(), false});
        return out;
    }

    /// Drags the map until the target's middle lies clear of the columns at the screen's sides.
    void bringIntoView(std::size_t i) {
        for (int tries = 0; tries < 8; ++tries) {
            const double x = targets().at(i).bounds.center().x;
            if (x >= kClearLeft && x <= kClearRight) return;
            const double shift = std::clamp(kMiddle - x, -kLongestDrag, kLongestDrag) / 2;  // it coasts as far
            driver.drag({kMiddle, kDragY}, {kMiddle + shift, kDragY}, 600);
            driver.wait(1500);
        }
    }

    static constexpr double kClearLeft = 170, kClearRight = 580, kMiddle = 375, kDragY = 700, kLongestDrag = 300;
};

TEST_F(EveryHubButton, OpensSomethingThatTheBackKeyLeaves) {
    try {
        arrive();
    } catch (const CommandFailed& e) {
        FAIL() << "login: " << e.what();
    }
    backEntries = backKeys().size();
    const std::size_t count = targets().size();
    ASSERT_GE(count, 11u + 5u) << "the buildings and the bottom bar at least";
    int leftTheMap = 0;
    for (std::size_t i = 0; i < count; ++i) {
        try {
            ASSERT_TRUE(onTheHub());
            const auto all = targets();
            ASSERT_EQ(all.size(), count) << "the hub shows the same buttons on each return";
            if (all[i].onMap) bringIntoView(i);
            const HubTarget t = targets()[i];
            SCOPED_TRACE(t.label.empty() ? "button " + std::to_string(i) : t.label);
            driver.tap(t.bounds.center());
            settle();
            driver.wait(3000);
            settle();
            leftTheMap += onTheHub() ? 0 : 1;
            for (int k = 0; k < kMostBackPresses && !onTheHub(); ++k) {
                driver.back();
                driver.wait(800);
                settle();
            }
            EXPECT_TRUE(onTheHub()) << "the back key leads back to the map";
        } catch (const CommandFailed& e) {
            ADD_FAILURE() << e.what();
        }
    }
    // The feast building does nothing, locked buildings and the top bar's resource buttons may only prompt.
    EXPECT_GE(leftTheMap, int(count) - 8) << "buttons that opened a screen, a board or a dialog";
}

}  // namespace
}  // namespace ost::drive::test
