/*
 * Drives scene changes through the wrappers and reads the order of events from one shared log. The
 * scenes write their hide steps there and a "__scene" listener writes the announcements, so a
 * single list shows how the two interleave. SetUp installs wrappers that know the scene manager
 * and defines every name with the same kind of scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/reLib.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "wrapperFixture.hpp"

namespace ost::frame::test {
namespace {

/// A scene that writes down its hide steps.
struct Recorded : platform::Scene {
    std::vector<std::string>* log = nullptr;
    void onHide(platform::ScenePhase phase) override {
        // Hiding has more than one phase; taking only the last gives one entry per hidden scene.
        if (log && phase == platform::ScenePhase::Did) log->push_back(name() + " hidden");
    }
};

struct SceneWrappers : WrapperFixture {
    platform::SceneManager scenes{stage, errors};
    std::vector<std::string> log;

    void SetUp() override {
        client->install(std::make_unique<ReLib>(*client, ReLibServices{.stage = stage, .scenes = &scenes}));
        client->install(std::make_unique<GlobalGroup>(*client, stage));
        for (const auto* name : {"a", "b", "overlay", "scene.login.loginScene", "updater.scene"})
            scenes.define(name, [this] {
                auto s = std::make_unique<Recorded>();
                s->log = &log;
                return s;
            });
        client->events().addEventListener<SceneEvent>(
            "__scene",
            [this](SceneEvent& e) {
                // Entries read "phase from>to", with the overlay added when there is one, for
                // example "ended a>b".
                log.push_back(e.phase + " " + e.preScene + ">" + e.curScene + (e.overLay ? " over " + *e.overLay : ""));
            },
            Owner::forever());
    }
};

TEST_F(SceneWrappers, ChangesAreAnnouncedBeforeAndAfterAndTheCurrentSceneIsRefused) {
    auto& w = client->reLib();
    EXPECT_TRUE(w.gotoScene("a"));
    EXPECT_TRUE(w.gotoScene("b"));
    EXPECT_FALSE(w.gotoScene("b"));
    // The "began" entries carry no names, the old scene hides between the two announcements, and
    // the refused change adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"began >", "ended >a", "began >", "a hidden", "ended a>b"}));
}

TEST_F(SceneWrappers, AnOverlayHidesTheSceneBeneathUntilItIsHidden) {
    auto& w = client->reLib();
    w.gotoScene("a");
    ASSERT_TRUE(w.showOverlay("overlay"));
    EXPECT_FALSE(scenes.view("a")->isVisible);
    w.hideOverlay();
    EXPECT_TRUE(scenes.view("a")->isVisible);
}

TEST_F(SceneWrappers, TheWayBackToLoginSkipsTheHideStepOfWhatIsLeft) {
    auto& w = client->reLib();
    w.gotoScene("a");
    w.showOverlay("overlay");
    // Drops the entries of the setup steps, so the checks below see the way to login alone.
    log.clear();
    w.gotoScene("scene.login.loginScene");
    EXPECT_EQ(std::ranges::count(log, std::string("overlay hidden")), 0);
    EXPECT_EQ(log.back(), "ended a>scene.login.loginScene");
}

TEST_F(SceneWrappers, LeavingTheUpdaterBuildsTheLoginBackground) {
    auto& w = client->reLib();
    int built = 0;
    w.setOnLeaveUpdater([&] { ++built; });
    w.gotoScene("a");
    EXPECT_EQ(built, 0);
    w.gotoScene("updater.scene");
    // The callback belongs to leaving the updater, so it is the step to "b" that must bring the
    // count to 1.
    w.gotoScene("b");
    EXPECT_EQ(built, 1);
}

}  // namespace
}  // namespace ost::frame::test
