#pragma once
// The residence scene: the chamberlain, who leads to the levies, and the bodyguard, who opens government affairs,
// each with a speech bubble shown while its feature has something ready. The board's back button and the device
// back key return to the main map.

#include <array>

#include "base/callback.hpp"
#include "gameUI/router/skipScene.hpp"
#include "platform/display/object.hpp"
#include "platform/scenes/scene.hpp"

namespace ost::platform {
class SceneManager;
}
namespace ost::frame {
class ScreenCatalogue;
}
namespace ost::gameUI::skipScene {
class JumpViews;
}

namespace ost::scene::homeScene {

class HomeScene : public platform::Scene {
public:
    static constexpr const char* kName = "scene.homeScene.homeScene";
    static constexpr const char* kMainScene = "scene.placeMap.mainScene";
    static constexpr const char* kGovernmentScene = "scene.governmentScene.governmentScene";

    /// The figures' touch areas and bubbles, 0 the chamberlain, 1 the bodyguard.
    std::array<platform::Ref<platform::Object>, 2> figures;
    std::array<platform::Ref<platform::Group>, 2> bubbles;
    /// The figures' name plates.
    std::array<platform::Ref<platform::Group>, 2> plates;
    /// Shows each bubble as its feature's flag says now.
    void refreshBubbles();

protected:
    void onCreate(platform::Group& view) override;
    void onShow(platform::ScenePhase phase) override;
    void onHide(platform::ScenePhase phase) override;

private:
    void build();
    void addFigure(int which);
    platform::Ref<platform::Group> content_, group_;
    Token redBall_;
};

/// Defines the residence's scenes and overlays, enters them in the screen catalogue and gives the jumps its views.
void defineHomeScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue,
                      gameUI::skipScene::JumpViews& views);

}  // namespace ost::scene::homeScene
