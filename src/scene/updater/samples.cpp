// The updater screen's samples: the progress view half way through a download, and each of its popups, as the
// update shows them.

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/screenCatalogue.hpp"
#include "frame/tools/reverseUI.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "scene/updater/updaterScene.hpp"

namespace ost::scene::updater {

namespace {

constexpr std::int64_t kSampleFiles = 10, kSampleDone = 4;
constexpr std::int64_t kSampleHalfPackageBytes = 52 * 1024 * 1024;

/// A view of the screen's parts in `screen`, mirrored as the screen is, kept as long as the screen.
UpdaterView& viewIn(platform::Group& screen) {
    const auto& l = frame::Client::current()->layout();
    // The screen stands over the login background, which belongs to the root group: a picture stands in for it.
    if (auto bg = frame::reLib().newImageRect(platform::Parent(screen), UpdaterScene::kOpeningPicture,
                                              {frame::Layout::kContentWidth, l.SCREEN_H}))
        bg->x = l.HALF_W, bg->y = l.HALF_H;
    auto group = platform::create<platform::Group>(platform::Parent(screen));
    frame::reverseUI::reverseUI(*group);
    auto view = std::make_shared<UpdaterView>(group);
    screen.owner().onEnd([view] {});
    return *view;
}

std::string text(std::string_view key) { return std::string(frame::Client::current()->dictionaries().langFile(key)); }

void progress(platform::Group& screen) {
    auto& view = viewIn(screen);
    view.buildProgress();
    view.updateText(double(kSampleDone) / double(kSampleFiles), kSampleDone, kSampleFiles);
}

void netPopup(platform::Group& screen) {
    auto& view = viewIn(screen);
    view.buildProgress();
    view.netPopup({text("Updater_Logic_Text_NoConnect"), text("Updater_Logic_Text_Reconnect")}, [] {});
}

void storagePopup(platform::Group& screen) {
    auto& view = viewIn(screen);
    view.buildProgress();
    view.storagePopup();
}

void wifiPopup(platform::Group& screen) {
    auto& view = viewIn(screen);
    view.buildProgress();
    view.wifiPopup({.obbFileSize = kSampleHalfPackageBytes, .callback = [] {}});
}

}  // namespace

const std::vector<Sample>& samples() {
    static const std::vector<Sample> list{{"updater.progress", progress},
                                          {"updater.netPopup", netPopup},
                                          {"updater.storagePopup", storagePopup},
                                          {"updater.wifiPopup", wifiPopup}};
    return list;
}

void defineUpdaterScene(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    scenes.define<UpdaterScene>(UpdaterScene::kName);
    catalogue.addSamples(scenes, samples());
}

}  // namespace ost::scene::updater
