#pragma once
// The two scenes at the start of every session. `SdkScene` is the quiet background between an SDK login (or logout)
// and the login screen. `LoginScene` is the screen the player taps to enter: it preloads the effect textures once per
// run with a progress bar, shows the version, then invites a tap anywhere; each tap starts the login road, which
// routes the player to role creation or the hub. Only the login module opens them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/lifetime.hpp"
#include "platform/display/object.hpp"
#include "platform/scenes/scene.hpp"
#include "platform/text/text.hpp"
#include "platform/time/scheduler.hpp"
#include "session/login/loginRecords.hpp"

namespace ost::platform {
class SceneManager;
}
namespace ost::toolkit {
class MySprite;
}
namespace ost::frame {
class ScreenCatalogue;
}

namespace ost::scene {

class SdkScene : public platform::Scene {
public:
    static constexpr const char* kName = "scene.login.sdkScene";

protected:
    void onCreate(platform::Group& view) override;
    void onShow(platform::ScenePhase phase) override;
};

class LoginScene : public platform::Scene {
public:
    static constexpr const char* kName = "scene.login.loginScene";
    /// `road` runs on every tap once the prompt stands; empty: the login module's road (`loginAndEnter`).
    explicit LoginScene(std::function<void()> road = {});
    ~LoginScene() override;
    /// The effect textures preloaded on the first visit of a run, in this order.
    static const std::vector<std::string>& preloadList();
    static constexpr double kPreloadTickMs = 10;
    static constexpr double kPromptDelayMs = 50;
    static constexpr double kFadeMs = 300;

    /// The server button's caption; the button stays hidden (the list opens only from the other screens).
    platform::Ref<platform::Group> serverButton() const { return serverButton_; }
    platform::Ref<platform::Group> progress() const { return progress_; }
    platform::Ref<platform::Group> startGroup() const { return start_; }
    /// The full-screen tap area; it takes releases once the start prompt has faded in.
    platform::Ref<platform::Object> tapArea() const { return tapArea_; }
    bool ready() const { return ready_; }

protected:
    void onCreate(platform::Group& view) override;
    void onShow(platform::ScenePhase phase) override;
    void onHide(platform::ScenePhase phase) override;
    void onDestroy() override;

private:
    void addVersion();
    void addTips();
    void addServerButton();
    void refreshServerButton(const std::string& id);
    void preload();
    void preloadTick();
    void startPrompt();
    void onRelease();
    void playAnimation(const platform::Ref<platform::Group>& parent, const std::string& name, double y, double scale);
    void login();

    std::function<void()> road_;
    platform::Ref<platform::Group> screen_, serverButton_, progress_, start_;
    platform::Ref<platform::Object> tapArea_, bar_;
    platform::Ref<platform::Text> percent_;
    std::size_t preloaded_ = 0;
    bool firstTap_ = true;
    bool ready_ = false;
    std::unique_ptr<Lifetime> visit_, listening_;
    std::unique_ptr<toolkit::MySprite> sprites_;
};

/// Makes the login screens known to the scene manager under the names the login module opens, and lists them in
/// the screen catalogue (they take no parameters: what they show is the login module's state).
void defineLoginScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene
