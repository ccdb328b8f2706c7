// The screens that the launcher makes known: the developer panel, the login screens and the agreement, and every
// layer's samples in the screen catalogue.

#include <set>

#include "frame/screenCatalogue.hpp"
#include "gameUI/samples/boardSamples.hpp"
#include "gameUI/samples/guideSamples.hpp"
#include "gameUI/samples/iconSamples.hpp"
#include "gameUI/samples/rewardSamples.hpp"
#include "gameUI/samples/shopSamples.hpp"
#include "gameUI/samples/storySamples.hpp"
#include "launcher/devPanel.hpp"
#include "launcher/devTools.hpp"
#include "launcher/featureList.hpp"
#include "launcher/wiring.hpp"
#include "scene/account/samples.hpp"
#include "scene/chapterScene/battleSamples.hpp"
#include "scene/chapterScene/chapterScene.hpp"
#include "scene/chapterScene/chapterSceneSamples.hpp"
#include "scene/character/upOfficerScene.hpp"
#include "scene/diplomacyScene/diplomacyScene.hpp"
#include "scene/findScene/findScene.hpp"
#include "scene/homeScene/homeScene.hpp"
#include "scene/homeScene/samples.hpp"
#include "scene/login/loginScene.hpp"
#include "scene/login/samples.hpp"
#include "scene/login/serviceAgreement.hpp"
#include "scene/mainTask/hubTaskSamples.hpp"
#include "scene/ministerScene/ministerScene.hpp"
#include "scene/notices/noticeSamples.hpp"
#include "scene/placeMap/hubBarsSamples.hpp"
#include "scene/placeMap/mainScene.hpp"
#include "scene/plainScreens/plainScreens.hpp"
#include "scene/sevenDaysScene/sevenDaysScene.hpp"
#include "scene/template/templateScene.hpp"
#include "scene/unlock/lockedDialogSamples.hpp"
#include "scene/updater/updaterScene.hpp"
#include "scene/wivesScene/wivesScene.hpp"
#include "sdks/views/samples.hpp"
#include "session/registries/hookConnections.hpp"
#include "toolkit/samples/samples.hpp"
#include "toolkit/samples/viewSamples.hpp"
#include "toolkit/samples/widgetSamples.hpp"

namespace ost::launcher {

namespace {

/// Every object above the scenes (the SDK's views stand there, some in groups of their own that outlive them).
void collectAbove(platform::Group& group, const platform::Object* scenes, std::set<const platform::Object*>& seen) {
    for (const auto& child : group.children()) {
        if (child.get() == scenes) continue;
        seen.insert(child.get());
        if (auto* inner = dynamic_cast<platform::Group*>(child.get())) collectAbove(*inner, scenes, seen);
    }
}

/// The tops of what is new above the scenes since `before`.
void newTops(platform::Group& group, const platform::Object* scenes, const std::set<const platform::Object*>& before,
             std::vector<std::shared_ptr<platform::Object>>& tops) {
    for (const auto& child : group.children()) {
        if (child.get() == scenes) continue;
        if (!before.contains(child.get())) {
            tops.push_back(child);
        } else if (auto* inner = dynamic_cast<platform::Group*>(child.get())) {
            newTops(*inner, scenes, before, tops);
        }
    }
}

/// Runs `open`, then moves into `screen` what it put above the scenes (the SDK's views), so that the views go with
/// the screen.
void adoptInto(platform::Group& screen, const platform::Object* scenes, const std::function<void()>& open) {
    auto& root = screen.stage().root();
    std::set<const platform::Object*> before;
    collectAbove(root, scenes, before);
    open();
    std::vector<std::shared_ptr<platform::Object>> tops;
    newTops(root, scenes, before, tops);
    for (const auto& top : tops) screen.insert(top);
}

}  // namespace

void Wiring::addScreens() {
    auto& scenes = app_.platform().scenes();
    scenes.define(std::string(Launcher::kDebugScene), [this] {
        return std::make_unique<DevPanel>(client_, [this] { app_.launcher().hooks().session.accountInit(); });
    });
    // Screens below the launcher open by name through the router, so a missing one opens the board in its place.
    screenJump_.open = [this](gameUI::ScreenRequest r) {
        platform::SceneOptions options{.params = std::move(r.params),
                                       .isModal = r.mode == gameUI::ScreenMode::ModalOverlay};
        if (r.mode == gameUI::ScreenMode::Scene)
            return screens_.gotoScene(r.name, std::move(options), std::move(r.onClose));
        return screens_.showOverlay(r.name, std::move(options), std::move(r.onClose));
    };
    client_.provide(screenJump_);
    client_.provide(jumpViews_);
    client_.provide(app_.physics());  // the chapter map runs it while its battles show
    auto& catalogue = client_.lasting<frame::ScreenCatalogue>();
    scene::defineLoginScenes(scenes, catalogue);
    scene::updater::defineUpdaterScene(scenes, catalogue);
    scene::placeMap::defineMainScene(scenes, catalogue, jumpViews_);
    scene::homeScene::defineHomeScenes(scenes, catalogue, jumpViews_);
    scene::character::defineCharacterScenes(scenes, catalogue);
    scene::plainScreens::definePlainScenes(scenes, catalogue, jumpViews_);
    scene::chapterScene::defineChapterScenes(scenes, catalogue);
    scene::diplomacyScene::defineDiplomacyScenes(scenes, catalogue);
    scene::ministerScene::defineMinisterScenes(scenes, catalogue, &jumpViews_);
    scene::wivesScene::defineWivesScenes(scenes, catalogue);
    scene::findScene::defineFindScenes(scenes, catalogue);
    scene::sevenDaysScene::defineSevenDaysScenes(scenes, catalogue);
    // Every feature found by folder registers its jumps, buildings, buttons, steps and screens, once per client.
    frame::FeatureRegistry features(client_, scenes);
    registerFeatures(features);
    // What they answer of the network's and the session's hooks, on the hooks lent to the client.
    features.get<session::HookConnections>().connect(client_, net_.hooks, records_);
    scene::templates::defineTemplateScene(scenes, catalogue);
    addDevTools(scenes, catalogue, client_);
    // Its sample stands for a screen of a later feature, as the rankings building opens it.
    catalogue.add<MissingScreenParams>(std::string(MissingScreen::kName), frame::ScreenKind::Scene,
                                       [] { return MissingScreenParams{.name = "scene.rankingScene.rankingScene"}; });

    catalogue.addSamples(scenes, toolkit::samples::all());
    catalogue.addSamples(scenes, toolkit::samples::views());
    catalogue.addSamples(scenes, toolkit::samples::widgetSamples());
    catalogue.addSamples(scenes, gameUI::samples::boardSamples());
    catalogue.addSamples(scenes, gameUI::samples::iconSamples());
    catalogue.addSamples(scenes, gameUI::samples::shopSamples());
    catalogue.addSamples(scenes, gameUI::samples::rewardSamples());
    catalogue.addSamples(scenes, scene::placeMap::barSamples());
    catalogue.addSamples(scenes, scene::placeMap::hubTaskSamples());
    catalogue.addSamples(scenes, scene::placeMap::noticeSamples());
    catalogue.addSamples(scenes, scene::placeMap::lockSamples());
    catalogue.addSamples(scenes, scene::homeScene::samples());
    catalogue.addSamples(scenes, scene::plainScreens::samples());
    catalogue.addSamples(scenes, scene::chapterScene::samples());
    catalogue.addSamples(scenes, scene::ministerScene::samples());
    catalogue.addSamples(scenes, gameUI::samples::storySamples());
    catalogue.addSamples(scenes, scene::chapterScene::battleSamples());
    catalogue.addSamples(scenes, gameUI::samples::guideSamples());
    catalogue.addSamples(scenes, scene::login::samples(), frame::ScreenKind::Dialog);
    catalogue.addSamples(scenes, scene::accountDialog::samples(), frame::ScreenKind::Dialog);
    // Each SDK view alone, as the SDK opens it over the game.
    for (const auto& sample : sdks::sdkViewSamples())
        catalogue.addSample(scenes, sample.name, frame::ScreenKind::Overlay,
                            [this, open = sample.open](platform::Group& screen) {
                                sdkKit_->clearStack();
                                adoptInto(screen, app_.platform().scenes().sceneStage().get(), [&] { open(*sdkKit_); });
                                // Views that went into the SDK's own stack leave with the screen too.
                                screen.onFinalize([this] { sdkKit_->clearStack(); });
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
