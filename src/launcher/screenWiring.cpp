// The screens that the launcher makes known: the developer panel, the login screens and the agreement, and every
// layer's samples in the screen catalogue.

#include "frame/screenCatalogue.hpp"
#include "launcher/devPanel.hpp"
#include "launcher/wiring.hpp"
#include "scene/login/loginScene.hpp"
#include "scene/login/samples.hpp"
#include "scene/login/serviceAgreement.hpp"
#include "sdks/views/samples.hpp"
#include "session/login/loginMod.hpp"
#include "toolkit/samples/samples.hpp"
#include "toolkit/samples/viewSamples.hpp"
#include "toolkit/samples/widgetSamples.hpp"

namespace ost::launcher {

namespace {

/// Runs `open`, then moves into `screen` what it put on the stage's root (the SDK's views stand there), so that
/// the views go with the screen.
void adoptInto(platform::Group& screen, const std::function<void()>& open) {
    auto& root = screen.stage().root();
    std::vector<const platform::Object*> before;
    for (const auto& child : root.children()) before.push_back(child.get());
    open();
    std::vector<std::shared_ptr<platform::Object>> added;
    for (const auto& child : root.children())
        if (std::find(before.begin(), before.end(), child.get()) == before.end()) added.push_back(child);
    for (const auto& child : added) screen.insert(child);
}

}  // namespace

void Wiring::addScreens() {
    auto& scenes = app_.platform().scenes();
    scenes.define(std::string(Launcher::kDebugScene), [this] {
        return std::make_unique<DevPanel>(client_, [this] { app_.launcher().hooks().session.accountInit(); });
    });
    auto& catalogue = client_.lasting<frame::ScreenCatalogue>();
    scene::defineLoginScenes(scenes, catalogue);
    catalogue.add<MissingScreenParams>(std::string(MissingScreen::kName), frame::ScreenKind::Scene,
                                       [] { return MissingScreenParams{.name = session::LoginMod::kMainScene}; });

    catalogue.addSamples(scenes, toolkit::samples::all());
    catalogue.addSamples(scenes, toolkit::samples::views());
    catalogue.addSamples(scenes, toolkit::samples::widgetSamples());
    catalogue.addSamples(scenes, scene::login::samples(), frame::ScreenKind::Dialog);
    // Each SDK view alone, as the SDK opens it over the game.
    for (const auto& sample : sdks::sdkViewSamples())
        catalogue.addSample(scenes, sample.name, frame::ScreenKind::Overlay,
                            [this, open = sample.open](platform::Group& screen) {
                                sdkKit_->clearStack();
                                adoptInto(screen, [&] { open(*sdkKit_); });
                            });
}

void Wiring::showAgreement(std::function<void()> agreed) {
    // The pages open in the SDK's web view, centred in the holder that the dialog gives.
    auto webView = [this](platform::Parent parent, const std::string& service, Size size) {
        return platform::Ref<platform::Group>(sdkKit_->getServiceWebView({.serviceName = service,
                                                                          .width = size.width,
                                                                          .height = size.height,
                                                                          .x = 0,
                                                                          .y = 0,
                                                                          .group = parent.group}));
    };
    scene::serviceAgreement::new_(std::move(agreed), std::move(webView));
}

}  // namespace ost::launcher
