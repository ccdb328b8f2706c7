#pragma once
// A scene: one full screen (or overlay) of the game, known to the scene manager by name.
//
// The scene object itself is made on the first visit and stays until the scene is removed, so its members outlive
// visits. Its view, the group that holds what it shows, is made anew on every visit and freed when the scene is left:
// `onCreate` runs once per visit, then `onShow` (will, did); leaving runs `onHide` (will, did) and then `onDestroy`,
// after which the view is gone. Anything registered on behalf of the view (`view()->owner()`) ends with it.

#include <any>
#include <stdexcept>
#include <string>

#include "platform/display/object.hpp"

namespace ost::platform {

enum class ScenePhase { Will, Did };

/// How a scene or overlay is shown.
struct SceneOptions {
    std::any params;       ///< the scene's own parameter struct (see SceneWith); empty: its defaults
    bool isModal = false;  ///< overlays only: nothing beneath the overlay takes touches or taps while it is shown
};

class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene() = default;

    const std::string& name() const { return name_; }
    /// The view of the current visit; empty between visits.
    const Ref<Group>& view() const { return view_; }

protected:
    /// Builds the view; it is empty and already on the stage when this runs.
    virtual void onCreate(Group& /*view*/) {}
    virtual void onShow(ScenePhase) {}
    virtual void onHide(ScenePhase) {}
    /// The view is about to be freed.
    virtual void onDestroy() {}
    /// Receives the options' parameters before `onCreate` of each visit. Throws std::invalid_argument when they are
    /// not what the scene takes.
    virtual void takeParams(const std::any& params) { (void)params; }

private:
    friend class SceneManager;
    std::string name_;
    Ref<Group> view_;
    bool skipHide_ = false;
};

/// A scene with typed parameters `P`: `params()` holds those of the current visit (P's defaults when none came).
template <class P>
class SceneWith : public Scene {
public:
    const P& params() const { return params_; }

protected:
    void takeParams(const std::any& params) override {
        if (!params.has_value()) {
            params_ = P{};
            return;
        }
        const P* given = std::any_cast<P>(&params);
        if (!given) throw std::invalid_argument("scene \"" + name() + "\" was given parameters of another type");
        params_ = *given;
    }

private:
    P params_{};
};

}  // namespace ost::platform
