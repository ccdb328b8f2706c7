#pragma once
// The starting point of a new screen: copy it, rename it, and draw the screen in `onCreate`. It shows the four
// handlers of a scene and how a screen talks to its module: it listens on the bus for the module's event while it is
// shown, and calls the module's action with a callback that ends with the screen.

#include "frame/event/eventManager.hpp"
#include "frame/screenCatalogue.hpp"
#include "platform/scenes/scene.hpp"

namespace ost::scene::templates {

class TemplateScene final : public platform::Scene {
public:
    static constexpr const char* kName = "template.scene";
    static constexpr double kSide = 100, kX = 300, kY = 300;

private:
    void onCreate(platform::Group& view) override;
    void onShow(platform::ScenePhase) override {}
    void onHide(platform::ScenePhase phase) override;
    void onDestroy() override {}

    Token test_;
};

/// Defines the scene and lists it in the catalogue, where the developer panel shows it.
void defineTemplateScene(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::templates
