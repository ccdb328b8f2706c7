#pragma once
// The hub overlay holder: one display group carried from scene to scene. It rides on the main map and on the
// government affairs scene at a height of its own for each, and waits hidden in the root group while a full scene
// change is under way, so that it outlives the scene being left. A fresh holder is made on each arrival from the login
// or role creation scene. The holder listens for scene changes from its first use on.

#include <map>
#include <string>
#include <string_view>

#include "base/lifetime.hpp"
#include "frame/module.hpp"
#include "frame/reLib.hpp"
#include "platform/display/object.hpp"

namespace ost::scene::placeMap {

class MainDialog : public frame::Module {
public:
    /// Where the holder stands in a scene that carries it, and what its content shows there.
    struct SceneRow {
        double y = 0;
        bool isShowRole = false, isShowBottom = false, isShowTitle = false;
    };

    /// A new, empty holder; the one before it is dropped without being removed.
    void create();
    /// Puts the holder into the root group.
    void insertToMainScene();
    /// The "__scene" handler.
    void sceneChange(const frame::SceneEvent& event);

    platform::Ref<platform::Group> group() const { return group_; }
    static const std::map<std::string, SceneRow, std::less<>>& sceneTable();

protected:
    void onCreate() override;

private:
    platform::Ref<platform::Group> group_;
    Lifetime life_;
};

}  // namespace ost::scene::placeMap
