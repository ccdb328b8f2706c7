/*
 * Drives a SceneManager through scene changes, overlays, refusals and failures, and checks the
 * order of the steps that the scenes see. Each test builds its own SceneRig, whose factories hand
 * Recorder scenes the rig's log; a test then clears that log, makes one request and compares what
 * was written. Errors take a second path, through the ErrorSink hook into the reported list. The
 * touch tests add an Input on the same stage: they feed a Began and an Ended, then call deliver,
 * and count what the handlers heard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/time/clock.hpp"

namespace ost::platform {
namespace {

using Log = std::vector<std::string>;

class SceneBox : public Object {
public:
    explicit SceneBox(Stage& s, Size sz = {}) : Object(s) { size_ = sz; }
};

// Writes every step it goes through into a shared log; counts its visits in a member that outlives them.
class Recorder : public Scene {
public:
    explicit Recorder(Log& log) : log_(log) {}
    int visits = 0;

protected:
    void onCreate(Group& view) override {
        ++visits;
        log_.push_back(name() + " create");
        create<SceneBox>(view, Size{100, 100});
    }
    void onShow(ScenePhase p) override {
        log_.push_back(name() + (p == ScenePhase::Will ? " show will" : " show did"));
    }
    void onHide(ScenePhase p) override {
        log_.push_back(name() + (p == ScenePhase::Will ? " hide will" : " hide did"));
    }
    void onDestroy() override { log_.push_back(name() + " destroy"); }

private:
    Log& log_;
};

// Member order matters: scenes is declared last and so destroyed first, while the stage, the error
// sink and both logs it refers to are still alive. The hook and the factories capture this, so a
// rig must stay where it was built.
struct SceneRig {
    Stage stage;
    ErrorSink errors;
    Log reported;
    Log log;
    SceneManager scenes{stage, errors};
    SceneRig() {
        errors.hook = [this](std::string m) { reported.push_back(std::move(m)); };
        for (const char* name : {"a", "b", "pop"})
            scenes.define(name, [this] { return std::make_unique<Recorder>(log); });
    }
};

TEST(Scenes, ChangeRunsTheStepsInOrderAndFreesTheViewLeft) {
    SceneRig rig;
    EXPECT_TRUE(rig.scenes.gotoScene("a"));
    ASSERT_TRUE(rig.scenes.view("a").exists());  // built before the call returns
    EXPECT_EQ(rig.scenes.view("a")->numChildren(), 1);
    EXPECT_EQ(rig.log, (Log{"a create", "a show will", "a show did"}));

    // A weak pointer watches the view without keeping it alive. It is checked only after endFrame,
    // so the view may live until the frame closes but no longer.
    const std::weak_ptr<Group> viewOfA = rig.scenes.view("a").weak();
    rig.log.clear();
    EXPECT_TRUE(rig.scenes.gotoScene("b"));
    // The new view is built before the old scene hears anything; then the Will steps run, old
    // before new, then the Did steps likewise, and the old view is destroyed last.
    EXPECT_EQ(rig.log, (Log{"b create", "a hide will", "b show will", "a hide did", "b show did", "a destroy"}));
    EXPECT_FALSE(rig.scenes.view("a").exists());
    rig.stage.endFrame();
    EXPECT_TRUE(viewOfA.expired());  // freed, not just hidden
    EXPECT_EQ(rig.scenes.currentName(), "b");
    EXPECT_EQ(rig.scenes.previousName(), "a");

    // The scene object stays between visits; its view and its create step come anew.
    EXPECT_TRUE(rig.scenes.gotoScene("a"));
    // Both visits counted on one Recorder, so the factory ran once; a fresh object would show 1.
    // The cast holds because the rig defines "a" as a Recorder.
    EXPECT_EQ(static_cast<Recorder*>(rig.scenes.scene("a"))->visits, 2);
}

TEST(Scenes, RefusedChangesDoNothing) {
    SceneRig rig;
    rig.scenes.gotoScene("a");
    rig.log.clear();
    // Three refusals: the scene already shown, a name never defined, and the current scene as its
    // own overlay. None may log a step or alter the current or previous name.
    EXPECT_FALSE(rig.scenes.gotoScene("a"));
    EXPECT_FALSE(rig.scenes.gotoScene("nowhere"));
    EXPECT_FALSE(rig.scenes.showOverlay("a"));
    EXPECT_TRUE(rig.log.empty());
    EXPECT_EQ(rig.scenes.currentName(), "a");
    EXPECT_EQ(rig.scenes.previousName(), "");
}

struct Level {
    int level = 1;
    std::string title = "none";
};

class Typed : public SceneWith<Level> {
public:
    explicit Typed(Log& log) : log_(log) {}

protected:
    void onCreate(Group&) override { log_.push_back(params().title + " " + std::to_string(params().level)); }

private:
    Log& log_;
};

TEST(Scenes, TypedParameters) {
    SceneRig rig;
    rig.scenes.define("typed", [&] { return std::make_unique<Typed>(rig.log); });
    rig.scenes.gotoScene("typed", {.params = Level{7, "court"}});
    rig.scenes.gotoScene("a");
    rig.scenes.gotoScene("typed");  // no parameters: the defaults
    rig.log.clear();
    rig.scenes.gotoScene("a");
    // Parameters of the wrong type refuse the change before "a" is left. The single report also
    // shows that the earlier typed changes raised no error.
    EXPECT_FALSE(rig.scenes.gotoScene("typed", {.params = std::string("wrong")}));
    EXPECT_EQ(rig.scenes.currentName(), "a");
    ASSERT_EQ(rig.reported.size(), 1u);
    EXPECT_NE(rig.reported[0].find("another type"), std::string::npos);
}

TEST(Scenes, OverlaysModalAndPlain) {
    SceneRig rig;
    VirtualClock clock;
    Input input{rig.stage, clock, rig.errors};
    rig.scenes.gotoScene("a");
    int sceneTouches = 0;
    // Child 1 is the box made in onCreate, which covers the point (0, 0). The handler counts an
    // event and returns true, since the incremented count is above zero.
    rig.scenes.view("a")->child(1)->addTouch([&](const TouchEvent&) { return ++sceneTouches > 0; });
    // One call makes two events, Began and Ended, so a touch that gets through adds 2 to
    // sceneTouches.
    auto touchScene = [&] {
        input.feedTouch(TouchPhase::Began, 0, {0, 0});
        input.feedTouch(TouchPhase::Ended, 0, {0, 0});
        input.deliver();
    };

    rig.log.clear();
    EXPECT_TRUE(rig.scenes.showOverlay("pop", {.isModal = true}));
    EXPECT_EQ(rig.log, (Log{"pop create", "pop show will", "pop show did"}));
    EXPECT_EQ(rig.scenes.overlayName(), "pop");
    touchScene();
    touchScene();
    EXPECT_EQ(sceneTouches, 0);  // the modal overlay swallows what would reach the scene

    rig.log.clear();
    rig.scenes.hideOverlay();
    EXPECT_EQ(rig.log, (Log{"pop hide will", "pop hide did", "pop destroy"}));
    EXPECT_EQ(rig.scenes.overlayName(), "");
    touchScene();
    // Exactly 2, from this touch alone: the four events swallowed earlier were dropped, not kept
    // for later.
    EXPECT_EQ(sceneTouches, 2);

    rig.scenes.showOverlay("pop");  // plain: touches pass to the scene
    touchScene();
    EXPECT_EQ(sceneTouches, 4);

    // Changing the scene hides the overlay first.
    rig.log.clear();
    rig.scenes.gotoScene("b");
    EXPECT_EQ(rig.log.front(), "pop hide will");
    EXPECT_EQ(rig.scenes.overlayName(), "");
    EXPECT_FALSE(rig.scenes.view("pop").exists());
}

// A scene that sends the player on at once: the second change waits until the first has finished.
class Redirect : public Scene {
public:
    Redirect(SceneManager& scenes, Log& log) : scenes_(scenes), log_(log) {}

protected:
    void onShow(ScenePhase p) override {
        if (p == ScenePhase::Did) {
            // True here means accepted, not done: "redirect asked" is logged before "b create",
            // because the running change finishes first.
            EXPECT_TRUE(scenes_.gotoScene("b"));
            log_.push_back("redirect asked");
        }
    }

private:
    SceneManager& scenes_;
    Log& log_;
};

TEST(Scenes, AChangeAskedForDuringAChangeRunsAfterIt) {
    SceneRig rig;
    rig.scenes.define("redirect", [&] { return std::make_unique<Redirect>(rig.scenes, rig.log); });
    EXPECT_TRUE(rig.scenes.gotoScene("redirect"));
    EXPECT_EQ(rig.log, (Log{"redirect asked", "b create", "b show will", "b show did"}));
    EXPECT_EQ(rig.scenes.currentName(), "b");
    EXPECT_EQ(rig.scenes.previousName(), "redirect");
    EXPECT_FALSE(rig.scenes.view("redirect").exists());
}

// A button in the scene changes the scene from its own touch: its scene's view is gone at once, and nothing in it
// hears anything afterwards (the sanitizers watch the memory).
TEST(Scenes, ASceneLeftFromItsOwnTouchHearsNothingMore) {
    SceneRig rig;
    VirtualClock clock;
    Input input{rig.stage, clock, rig.errors};
    rig.scenes.gotoScene("a");
    Log heard;
    auto view = rig.scenes.view("a");
    auto beneath = create<SceneBox>(view, Size{100, 100});
    // Moves the new box behind the Recorder's own, which makes that one child 2, the button
    // fetched below.
    beneath->toBack();
    beneath->addTouch([&](const TouchEvent&) {
        heard.push_back("beneath");
        return true;
    });
    Object* button = view->child(2);
    button->addTouch([&](const TouchEvent&) {
        heard.push_back("button");
        rig.scenes.gotoScene("b");
        // False lets the touch go on to the box beneath, which would log it if the view were still
        // there.
        return false;
    });
    button->addTap([&](const TapEvent&) {
        heard.push_back("button tap");
        return true;
    });
    input.feedTouch(TouchPhase::Began, 0, {0, 0});
    input.feedTouch(TouchPhase::Ended, 0, {0, 0});
    input.deliver();
    rig.stage.endFrame();
    // One entry only: Began reached the button and changed the scene. Ended would have added a
    // second "button", and the tap or the box beneath an entry of their own.
    EXPECT_EQ(heard, (Log{"button"}));
    EXPECT_EQ(rig.scenes.currentName(), "b");
}

class Faulty : public Scene {
protected:
    // The manager must catch this, report it with both the scene's name and the exception's text,
    // and still complete the change.
    void onCreate(Group&) override { throw std::runtime_error("no table"); }
};

TEST(Scenes, AFaultySceneIsReportedAndStillShown) {
    SceneRig rig;
    rig.scenes.define("faulty", [] { return std::make_unique<Faulty>(); });
    EXPECT_TRUE(rig.scenes.gotoScene("faulty"));
    ASSERT_EQ(rig.reported.size(), 1u);
    EXPECT_NE(rig.reported[0].find("faulty"), std::string::npos);
    EXPECT_NE(rig.reported[0].find("no table"), std::string::npos);
    EXPECT_TRUE(rig.scenes.gotoScene("a"));  // and one can leave it
    EXPECT_EQ(rig.scenes.previousName(), "faulty");
}

TEST(Scenes, RemovingASceneForgetsItsState) {
    SceneRig rig;
    rig.scenes.gotoScene("a");
    // Removing the scene on show runs its destroy step and leaves no current scene. The definition
    // stays, so the next visit builds a new Recorder whose count starts over at 1.
    rig.scenes.removeScene("a");
    EXPECT_EQ(rig.scenes.scene("a"), nullptr);
    EXPECT_EQ(rig.scenes.currentName(), "");
    EXPECT_EQ(rig.log.back(), "a destroy");
    rig.scenes.gotoScene("a");
    EXPECT_EQ(static_cast<Recorder*>(rig.scenes.scene("a"))->visits, 1);
}

}  // namespace
}  // namespace ost::platform
