#pragma once
// The hot update's screen, "updater.scene". The launcher goes to it when the hot update is on; it shows the login
// background, a progress bar with a running figure and the update's texts, hosts the popups that the update needs
// (no connection, too little storage, a download off Wi-Fi), runs the update and calls its listener once it is over.
// The screen itself never leaves: the listener's owner moves on.
//
// The progress view and the popups are `UpdaterView`, which the screen's samples build alone.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/updater/updateParams.hpp"
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/scenes/scene.hpp"
#include "platform/text/text.hpp"

namespace ost::platform {
class SceneManager;
}
namespace ost::frame {
class ScreenCatalogue;
}
namespace ost::toolkit {
class MySprite;
}

namespace ost::scene::updater {

struct UpdaterSceneParams {
    std::function<void()> listener;  ///< called once, when the update is over
};

/// The screen's parts in `screen`: the progress view and the three popups. Calls after `screen` is gone do nothing.
class UpdaterView {
public:
    static constexpr double kBarWidth = 730;
    static constexpr double kMoveMs = 300;

    explicit UpdaterView(platform::Ref<platform::Group> screen);
    ~UpdaterView();

    void buildProgress();
    void updateText(double fraction, std::optional<std::int64_t> current, std::optional<std::int64_t> total);
    void netPopup(const std::vector<std::string>& lines, std::function<void()> onRetry);
    void storagePopup();
    void wifiPopup(const frame::WifiPopupParams& params);
    /// Ends the application, as every cancel button does.
    static void quit();

    platform::Ref<platform::Text> percent() const { return percent_; }
    platform::Ref<platform::Text> status() const { return status_; }
    platform::Ref<platform::Image> fill() const { return fill_; }
    platform::Ref<platform::Object> runner() const { return runner_; }
    platform::Ref<platform::Object> completion() const { return completion_; }
    bool netGroup() const { return bool(netGroup_); }
    bool wifiPoped() const { return wifiPoped_; }

private:
    platform::Ref<platform::Group> box(const std::string& message, std::string_view picture);
    void addButton(platform::Group& box, std::string_view key, std::string_view picture, double dx, double y,
                   std::function<void()> pressed);

    platform::Ref<platform::Group> screen_;
    platform::Ref<platform::Group> progress_;
    platform::Ref<platform::Image> fill_;
    platform::Ref<platform::Text> percent_, status_;
    platform::Ref<platform::Object> runner_, completion_;
    platform::Ref<platform::Group> netGroup_;
    bool wifiPoped_ = false;
    std::unique_ptr<toolkit::MySprite> sprites_;
};

/// The updater's own frame animations: "attackEffect", "loading_run" and "loading_complete".
std::unique_ptr<toolkit::MySprite> makeUpdaterSprites();

class UpdaterScene : public platform::SceneWith<UpdaterSceneParams> {
public:
    static constexpr const char* kName = "updater.scene";
    static constexpr double kOpeningMs = 1000;
    static constexpr std::string_view kOpeningPicture = "assets/login/other/bg2.jpg";

    UpdaterView* view() const { return view_.get(); }

protected:
    void onCreate(platform::Group& view) override;
    void onDestroy() override;

private:
    void begin();
    void onComplete();

    platform::Ref<platform::Group> screen_;
    std::shared_ptr<UpdaterView> view_;
    std::int64_t startedAt_ = 0;
};

/// Defines the scene and puts the screen's samples in the catalogue.
void defineUpdaterScene(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

struct Sample {
    std::string_view name;
    void (*build)(platform::Group& screen);
};
/// The progress view at work, and each popup.
const std::vector<Sample>& samples();

}  // namespace ost::scene::updater
