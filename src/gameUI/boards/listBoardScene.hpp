#pragma once
// A scene or overlay whose whole view is one of the views that jumps insert: the bag, the store, the tasks and the
// other plain screens open the same view by a jump (inserted into the current screen) and by name (as their own
// scene or overlay). The scene builds the view from its parameters and closes itself when the view goes: an overlay
// hides, a scene returns to the main map.

#include <string>

#include "frame/screenCatalogue.hpp"
#include "gameUI/router/skipScene.hpp"
#include "platform/scenes/scene.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::gameUI::gameUi {

class ViewScene : public platform::SceneWith<skipScene::JumpParams> {
public:
    explicit ViewScene(skipScene::JumpViews::Builder build) : build_(std::move(build)) {}

protected:
    void onCreate(platform::Group& view) override;
    void onHide(platform::ScenePhase phase) override;

private:
    void close();
    skipScene::JumpViews::Builder build_;
    bool leaving_ = false;
};

/// Defines `name` as a scene whose view `build` makes, and enters it in the catalogue as `kind`.
void defineViewScene(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue, std::string name,
                     frame::ScreenKind kind, skipScene::JumpViews::Builder build);

}  // namespace ost::gameUI::gameUi
