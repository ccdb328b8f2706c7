/*
 * Draws one square and talks to the template module in two ways: by a listener for its test event
 * and by a direct call of test10001. Both print the answer to the client's log as JSON text, and
 * both are owned by the view.
 */
#include "scene/template/templateScene.hpp"

#include "frame/client.hpp"
#include "modules/template/templateMod.hpp"
#include "platform/display/shapes.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::templates {

namespace {
frame::Client& client() { return *frame::Client::current(); }
}  // namespace

void TemplateScene::onCreate(platform::Group& view) {
    auto box = platform::create<platform::Rectangle>(view, kSide, kSide);
    box->x = kX, box->y = kY;
    box->addTap([](const platform::TapEvent&) { return true; });
    auto& c = client();
    // The token is kept because onHide needs it to remove this very listener.
    test_ = c.events().addEventListener<modules::TemplateEvent>(
        modules::TemplateMod::kTestEvent,
        [&c](modules::TemplateEvent& e) { c.log().print({json::value(dumpJson(e.answer))}); }, view.owner());
    c.mod<modules::TemplateMod>().test10001(
        {}, Callback<const json::value&>(
                [&c](const json::value& answer) { c.log().print({json::value(dumpJson(answer))}); }, view.owner()));
}

void TemplateScene::onHide(platform::ScenePhase phase) {
    // Hiding is reported in phases; acting on Will alone removes the listener before the screen
    // has gone.
    if (phase != platform::ScenePhase::Will) return;
    client().events().removeEventListener(modules::TemplateMod::kTestEvent, test_);
}

void defineTemplateScene(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    scenes.define<TemplateScene>(TemplateScene::kName);
    catalogue.add(TemplateScene::kName, frame::ScreenKind::Scene);
}

}  // namespace ost::scene::templates
