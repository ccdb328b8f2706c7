/*
 * Keeps scene objects made by registered factories and takes them through their visits. Each
 * public change wraps its work in a function for `run`, which carries out one change at a time and
 * queues those asked for meanwhile. Within a change, `make` finds or creates the scene and gives
 * it its parameters, `buildView` puts a fresh group on the scene stage, and `freeView` takes it
 * down again. Calls into a scene's hooks go through `step`, so that a failure is reported and the
 * change can carry on.
 */
#include "platform/scenes/scene_manager.hpp"

#include "platform/display/stage.hpp"

namespace ost::platform {

namespace {

// Lies beneath a modal overlay and swallows every touch and tap that reaches it, wherever it lands.
class TouchBlocker : public Object {
public:
    explicit TouchBlocker(Stage& stage) : Object(stage) {
        addTouch([](const TouchEvent&) { return true; });
        addTap([](const TapEvent&) { return true; });
    }
    bool hitsPoint(Vec2) const override { return true; }
};

}  // namespace

SceneManager::SceneManager(Stage& stage, const ErrorSink& errors) : stage_(stage), errors_(errors) {
    sceneStage_ = create<Group>(stage_);
    sceneStage_->name = "scenes";
}

SceneManager::~SceneManager() { closeAll(); }

// Views are freed without hide steps. The flag stays raised afterwards, so later requests are
// queued but not run.
void SceneManager::closeAll() {
    changing_ = true;  // nothing that the last steps ask for runs any more
    deferred_.clear();
    if (Scene* s = scene(overlay_)) freeView(*s);
    if (Scene* s = scene(current_)) freeView(*s);
    overlay_.clear();
    current_.clear();
    blocker_.remove();
    sceneStage_.remove();
}

void SceneManager::define(std::string name, Factory make) { factories_[std::move(name)] = std::move(make); }

std::vector<std::string> SceneManager::names() const {
    std::vector<std::string> out;
    out.reserve(factories_.size());
    for (const auto& entry : factories_) out.push_back(entry.first);
    return out;
}

Scene* SceneManager::scene(std::string_view name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : it->second.get();
}

Ref<Group> SceneManager::view(std::string_view name) const {
    const Scene* s = scene(name);
    return s ? s->view() : Ref<Group>{};
}

// A nested request returns true at once, before its outcome is known. For example, `gotoScene`
// called from a scene's `onShow` switches only when the running change is over, and its checks on
// the name are made then.
bool SceneManager::run(const std::function<bool()>& change) {
    if (changing_) {
        deferred_.push_back(change);
        return true;
    }
    // Lowers the flag on every way out, including an exception.
    struct Changing {
        bool& flag;
        explicit Changing(bool& f) : flag(f) { flag = true; }
        ~Changing() { flag = false; }
    } changing(changing_);
    const bool done = change();
    // The flag is still up here, so requests made by a queued change join the end of this queue
    // instead of nesting. Their results are dropped; the caller gets that of its own change.
    while (!deferred_.empty()) {
        auto next = std::move(deferred_.front());
        deferred_.pop_front();
        next();
    }
    return done;
}

// The inner true tells a finished step from a failed one, for which false is the fallback.
bool SceneManager::step(Scene& scene, std::string_view what, const std::function<void()>& fn) {
    return errors_.guard(
        "scene \"" + scene.name() + "\" " + std::string(what),
        [&] {
            fn();
            return true;
        },
        false);
}

Scene* SceneManager::make(std::string_view name, const SceneOptions& options) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        const auto factory = factories_.find(name);
        if (factory == factories_.end()) return nullptr;
        auto made = errors_.guard("making scene \"" + std::string(name) + "\"", factory->second);
        // Nothing is stored when the factory fails, so the next visit calls it again.
        if (!made) return nullptr;
        // Set before the parameters are passed, because the error text of SceneWith uses the name.
        made->name_ = std::string(name);
        it = scenes_.emplace(std::string(name), std::move(made)).first;
    }
    Scene& s = *it->second;
    // Parameters are handed over on every visit, also to a scene that already exists. If it
    // refuses them, no view is built, but the object stays.
    return step(s, "parameters", [&] { s.takeParams(options.params); }) ? &s : nullptr;
}

void SceneManager::buildView(Scene& scene) {
    auto view = create<Group>(sceneStage_);
    view->name = scene.name();
    // Assigned before `onCreate`, so the scene can already reach its view through `view()` there.
    scene.view_ = view;
    step(scene, "create", [&] { scene.onCreate(*view); });
}

void SceneManager::hide(Scene& scene, ScenePhase phase) {
    if (!scene.skipHide_) step(scene, "hide", [&] { scene.onHide(phase); });
}

void SceneManager::freeView(Scene& scene) {
    // Cleared on each departure, so a skip request covers both hide phases of one departure and no
    // more.
    scene.skipHide_ = false;
    // With no living view there is nothing to destroy, and `onDestroy` does not run.
    if (scene.view_.weak().expired()) return;
    step(scene, "destroy", [&] { scene.onDestroy(); });
    scene.view_.remove();
    scene.view_.reset();
}

void SceneManager::leave(Scene& scene) {
    hide(scene, ScenePhase::Will);
    hide(scene, ScenePhase::Did);
    freeView(scene);
}

bool SceneManager::gotoScene(std::string_view name, SceneOptions options) {
    return run([this, target = std::string(name), options = std::move(options)] {
        if (!has(target) || target == current_) return false;
        // The target may be the overlay itself; its old view must be gone before `buildView`
        // overwrites the scene's reference to it.
        hideOverlayNow();
        Scene* next = make(target, options);
        if (!next) return false;
        Scene* old = scene(current_);
        buildView(*next);
        previous_ = current_;
        current_ = target;
        // Both views exist during the switch: the old scene is about to hide, the new one about to
        // show, then each is told it is done. The old view is freed only after that.
        if (old) hide(*old, ScenePhase::Will);
        step(*next, "show", [&] { next->onShow(ScenePhase::Will); });
        if (old) hide(*old, ScenePhase::Did);
        step(*next, "show", [&] { next->onShow(ScenePhase::Did); });
        if (old) freeView(*old);
        return true;
    });
}

bool SceneManager::showOverlay(std::string_view name, SceneOptions options) {
    return run([this, target = std::string(name), options = std::move(options)] {
        if (!has(target) || target == current_ || target == overlay_) return false;
        hideOverlayNow();
        Scene* next = make(target, options);
        if (!next) return false;
        // Created before the overlay's view in the same group, so it lies above the current scene
        // but beneath the overlay.
        if (options.isModal) blocker_ = create<TouchBlocker>(sceneStage_);
        buildView(*next);
        overlay_ = target;
        overlayModal_ = options.isModal;
        step(*next, "show", [&] { next->onShow(ScenePhase::Will); });
        step(*next, "show", [&] { next->onShow(ScenePhase::Did); });
        return true;
    });
}

void SceneManager::hideOverlay() {
    run([this] {
        hideOverlayNow();
        return true;
    });
}

void SceneManager::hideOverlayNow() {
    Scene* shown = scene(overlay_);
    if (!shown) return;
    leave(*shown);
    blocker_.remove();
    blocker_.reset();
    overlay_.clear();
    overlayModal_ = false;
}

void SceneManager::removeScene(std::string_view name) {
    // Going through `run` keeps a scene that removes itself from being destroyed while one of its
    // own steps is still executing.
    run([this, target = std::string(name)] {
        if (target == overlay_) hideOverlayNow();
        if (Scene* s = scene(target); s && target == current_) {
            leave(*s);
            current_.clear();
        }
        // Erased only after leaving, whose steps still need the object. The factory stays, so the
        // name can be visited again.
        scenes_.erase(target);
        return true;
    });
}

}  // namespace ost::platform
