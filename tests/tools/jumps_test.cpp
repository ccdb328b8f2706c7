// Every jump id, every building and every hub button against the game's own stand-in: from the main map each opens
// its screen (or the board that stands for it, or a locked system's prompt), and the back key leads to the map again.

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "drivenGameFixture.hpp"
#include "gameUI/router/skipScene.hpp"
#include "launcher/missingScreen.hpp"
#include "platform/text/text.hpp"
#include "scene/placeMap/mainScene.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::drive::test {
namespace {

constexpr const char* kJumpsMap = "scene.placeMap.mainScene";
constexpr int kJumpsMostBackPresses = 6;

struct EveryJump : DrivenGameTest {
    /// The views that jumps insert into the map's second layer, such as the bag or the residence, count as screens.
    std::size_t insertedViews() {
        auto* m = map();
        auto* layer = m ? m->sceneGroup2().get() : nullptr;
        return layer ? layer->children().size() : 0;
    }
    std::size_t mapLayer = 0;

    scene::placeMap::MainScene* map() {
        return dynamic_cast<scene::placeMap::MainScene*>(platform.scenes().scene(kJumpsMap));
    }

    bool onTheMap() {
        const auto& scenes = platform.scenes();
        if (scenes.currentName() != kJumpsMap || !scenes.overlayName().empty()) return false;
        if (insertedViews() > mapLayer) return false;
        for (const auto& t : driver.texts())
            if (t.text == "This part of the game comes in a later release." || t.text == "Majesty, please take a look")
                return false;
        return true;
    }

    /// The screens that opened the board of a later release instead of a screen of their own, by the name asked for.
    std::set<std::string> boards;

    /// Notes the screen that the board of a later release stands for, when it shows as the scene or the overlay.
    void noteBoard() {
        auto& scenes = platform.scenes();
        for (const auto& name : {scenes.currentName(), scenes.overlayName()})
            if (name == launcher::MissingScreen::kName || name == launcher::MissingScreen::kOverlayName)
                if (auto* board = dynamic_cast<launcher::MissingScreen*>(scenes.scene(name)))
                    boards.insert(board->params().name);
    }

    /// Lets what was just asked for open, then presses the back key until `home` holds again (or gives up). True
    /// when something other than `home` opened.
    bool visit(const std::function<bool()>& home) {
        settle();
        driver.wait(3000);
        settle();
        noteBoard();
        const bool left = !home();
        for (int i = 0; i < kJumpsMostBackPresses && !home(); ++i) {
            driver.back();
            driver.wait(800);
            settle();
        }
        return left;
    }

    /// Only the features that come in a later release (the README names them) open the board that says so: every
    /// other screen that a jump, a building or a button opens is built.
    void expectOnlyLaterFeaturesOnTheBoard() const {
        const std::set<std::string_view> later{"Launcher_Feature_Worship", "Launcher_Feature_InfiniteWar"};
        for (const auto& name : boards) EXPECT_TRUE(later.contains(launcher::featureKey(name))) << name;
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
            leftTheMap += visit([this] { return onTheMap(); }) ? 1 : 0;
            EXPECT_TRUE(onTheMap()) << "the back key leads back to the map";
        } catch (const CommandFailed& e) {
            ADD_FAILURE() << e.what();
        }
    }
    // The starting role is young: a dozen systems above its rank only prompt that they are locked.
    EXPECT_GE(leftTheMap, 15) << "jumps that opened a screen or its board";
    expectOnlyLaterFeaturesOnTheBoard();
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

    /// The texts that a button or the strip carries, wherever the map has moved them.
    static std::string ownText(platform::Object& o) {
        if (auto* t = dynamic_cast<platform::Text*>(&o)) return t->text();
        auto* g = dynamic_cast<platform::Group*>(&o);
        if (!g) return "";
        for (const auto& child : g->children())
            if (auto text = ownText(*child); !text.empty()) return text;
        return "";
    }

    void collect(platform::Object& o, bool onMap, std::vector<HubTarget>& out) {
        if (!o.isVisible) return;
        if (dynamic_cast<toolkit::myWidget::Button*>(&o)) {
            const Rect r = o.contentBounds();
            const std::string text = ownText(o);
            if (!r.empty()) out.push_back({text.empty() ? labelIn(r) : text, r, onMap});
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
            out.push_back({ownText(*strip), strip->contentBounds(), false});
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

    /// A name for each target: its label, numbered when several carry the same one.
    static std::vector<std::string> namesOf(const std::vector<HubTarget>& all) {
        std::vector<std::string> out;
        std::map<std::string, int> seen;
        for (const auto& t : all) {
            const std::string label = t.label.empty() ? "(no text)" : t.label;
            const int n = ++seen[label];
            out.push_back(n == 1 ? label : label + " #" + std::to_string(n));
        }
        return out;
    }

    std::optional<std::size_t> find(const std::string& name) {
        const auto names = namesOf(targets());
        const auto it = std::find(names.begin(), names.end(), name);
        if (it == names.end()) return std::nullopt;
        return std::size_t(it - names.begin());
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
    const auto names = namesOf(targets());
    ASSERT_GE(names.size(), 11u + 5u) << "the buildings and the bottom bar at least";
    int leftTheMap = 0;
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        try {
            ASSERT_TRUE(onTheHub());
            auto at = find(name);
            ASSERT_TRUE(at) << "the hub shows it again on each return";
            if (targets()[*at].onMap) bringIntoView(*at);
            driver.tap(targets()[*at].bounds.center());
            leftTheMap += visit([this] { return onTheHub(); }) ? 1 : 0;
            EXPECT_TRUE(onTheHub()) << "the back key leads back to the map";
        } catch (const CommandFailed& e) {
            ADD_FAILURE() << e.what();
        }
    }
    // The feast building does nothing, and the relic building and the horse race without a race configuration only
    // prompt that their event has ended.
    EXPECT_GE(leftTheMap, int(names.size()) - 3) << "buttons that opened a screen, a board or a dialog";
    expectOnlyLaterFeaturesOnTheBoard();
}

}  // namespace
}  // namespace ost::drive::test
