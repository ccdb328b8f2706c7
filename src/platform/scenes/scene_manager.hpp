#pragma once
// The scene manager: full screens and overlays by name.
//
// One scene is current at a time; an overlay may stand above it (modal or plain). A change returns with the new
// view built and shown; the view of the scene left is freed (at the end of the frame, like every removed object).
// A change asked for from inside a scene's own steps runs right after the change under way has finished. Every
// scene step runs through the error sink, so a faulty scene is reported and the manager stays consistent.

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/object.hpp"
#include "platform/scenes/scene.hpp"
#include "platform/unhandled.hpp"

namespace ost::platform {

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    /// Puts the scene stage, the group that holds every scene and overlay, on top of `stage`'s root.
    SceneManager(Stage& stage, const ErrorSink& errors);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    /// Calls `closeAll`.
    ~SceneManager();
    /// Frees the views of the scene and overlay on show (their `onDestroy` runs, without hiding) and takes no more
    /// changes: for the platform's shutdown.
    void closeAll();

    /// Makes `name` known; `make` runs on its first visit. Defining a name again replaces what the next visit makes.
    void define(std::string name, Factory make);
    template <class S>
    void define(std::string name) {
        define(std::move(name), [] { return std::make_unique<S>(); });
    }
    bool has(std::string_view name) const { return factories_.contains(name); }
    /// Every defined name, sorted.
    std::vector<std::string> names() const;

    /// Makes `name` the current scene. False when it is unknown, already current, or could not be made.
    bool gotoScene(std::string_view name, SceneOptions options = {});
    /// Shows `name` above the current scene, hiding the overlay shown before. False when it is unknown, current or
    /// shown already, or could not be made.
    bool showOverlay(std::string_view name, SceneOptions options = {});
    /// Hides the overlay, if one is shown.
    void hideOverlay();
    /// The next time `scene` is left, its hide steps do not run (its destroy step still does).
    void skipNextHide(Scene& scene) { scene.skipHide_ = true; }
    /// Forgets a scene's object (hiding and freeing its view first when it is on show); the next visit makes a new
    /// one.
    void removeScene(std::string_view name);

    /// Names as the game reads them; empty when there is none.
    const std::string& currentName() const { return current_; }
    const std::string& previousName() const { return previous_; }
    const std::string& overlayName() const { return overlay_; }
    bool overlayIsModal() const { return overlayModal_; }
    /// The scene object of `name` once it has been made, else null.
    Scene* scene(std::string_view name) const;
    /// The view of `name` while it is on show, else empty.
    Ref<Group> view(std::string_view name) const;
    /// The group that holds every scene and overlay.
    Ref<Group> sceneStage() const { return sceneStage_; }

private:
    Scene* make(std::string_view name, const SceneOptions& options);
    bool step(Scene& scene, std::string_view what, const std::function<void()>& fn);
    void buildView(Scene& scene);
    void leave(Scene& scene);
    void hide(Scene& scene, ScenePhase phase);
    void freeView(Scene& scene);
    void hideOverlayNow();
    /// Runs `change` now, or after the change under way when called from inside one.
    bool run(const std::function<bool()>& change);

    Stage& stage_;
    const ErrorSink& errors_;
    Ref<Group> sceneStage_;
    Ref<Object> blocker_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::string, std::unique_ptr<Scene>, std::less<>> scenes_;
    std::string current_, previous_, overlay_;
    bool overlayModal_ = false;
    bool changing_ = false;
    std::deque<std::function<bool()>> deferred_;
};

}  // namespace ost::platform
