/*
 * Joins the SDK's views into one kit and passes each request to the part that serves it. The
 * constructor builds the parts around one shared host and then registers the named views, so
 * `open` can find them through the stack. Alerts and choices go to the tooltip or the platform's
 * alert, and the cutscene runs as a scene of its own. `installSdkViews` draws the environment from
 * the platform, which must outlive the kit because the quit callback refers to it.
 */
#include "sdks/views/sdkViewKit.hpp"

#include "platform/app/platform.hpp"
#include "platform/controls/alert.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "sdks/configs/sdkConfig.hpp"
#include "sdks/tobrinAPIs.hpp"

namespace ost::sdks {
namespace {

using namespace platform;

/// The backdrop that stands while the SDK starts; tells its caller once it is on show.
class CutsceneScene : public Scene {
public:
    explicit CutsceneScene(std::function<void()> shown) : shown_(std::move(shown)) {}

private:
    void onCreate(Group& view) override {
        const Size content = view.stage().contentSize();
        // Stretched to the whole content area, whatever the picture's own proportions.
        auto backdrop = create<Image>(view, resInfo::getCutsceneImg(), content);
        backdrop->x = content.width / 2, backdrop->y = content.height / 2;
    }
    void onShow(ScenePhase phase) override {
        // The member is emptied before the call, so the callback runs at most once for this scene,
        // even if it is shown again. The callable meanwhile lives in a temporary and survives a
        // callback that takes the scene down.
        if (phase == ScenePhase::Did && shown_) std::exchange(shown_, nullptr)();
    }
    std::function<void()> shown_;
};

}  // namespace

// Members are built in the order the class declares them, which matters here: the host comes first
// because the others are given it, and the tooltip, stack and accounts precede the parts that take
// them.
SdkViewKit::SdkViewKit(ViewEnv env, std::function<void()> quit)
    : host_(env),
      tooltip_(host_),
      ui_(host_, tooltip_),
      stack_(host_.env),
      accounts_(host_, stack_, tooltip_),
      services_(host_, stack_),
      forms_(host_, stack_, tooltip_, accounts_),
      verify_(host_, tooltip_),
      payPage_(host_, tooltip_),
      quit_(std::move(quit)) {
    registerViews();
}

// The closures run later, when a view is opened, and hold `this`; the kit therefore must not move
// in memory, and its class forbids copying. The views registered here ignore their options.
void SdkViewKit::registerViews() {
    stack_.registerView("loginview",
                        [this](Ref<Group> parent, const ViewOptions&) { return accounts_.loginView(parent); });
    stack_.registerView("quickresgitview",
                        [this](Ref<Group> parent, const ViewOptions&) { return accounts_.registerSuccView(parent); });
    stack_.registerView("termService",
                        [this](Ref<Group> parent, const ViewOptions&) { return services_.getTeamsService(parent); });
    stack_.registerView("privacyPolicy",
                        [this](Ref<Group> parent, const ViewOptions&) { return services_.getPrivacyPolicy(parent); });
    forms_.registerAll();
}

void SdkViewKit::initStack() { stack_.init(); }

void SdkViewKit::open(std::string_view viewName, ViewOptions options) {
    // This view is not on the stack, as it needs an account instead of a parent group. Without an
    // attached facade or a known account it gets an empty `AccountInfo`.
    if (viewName == "Authentication") {
        TobrinAPI* api = host_.api();
        accounts_.Authentication(api ? api->core().state.getTobrinAccountInfo().value_or(AccountInfo{})
                                     : AccountInfo{});
        return;
    }
    stack_.gotoNextView(viewName, std::move(options));
}

void SdkViewKit::cutscene(std::function<void()> shown) {
    auto& scenes = host_.env.scenes;
    scenes.define(std::string(kCutsceneScene), [shown] { return std::make_unique<CutsceneScene>(shown); });
    // An earlier cutscene scene is dropped so that the next line builds a new one from the
    // definition above; a kept one would hold the earlier caller's callback, already spent.
    scenes.removeScene(kCutsceneScene);
    scenes.gotoScene(kCutsceneScene);
}

// The dialog's OK side stands for the social account and its cancel side for the device.
void SdkViewKit::choosePrompt(std::string_view platform, std::function<void()> social, std::function<void()> device) {
    tooltip_.showEnertWay(
        {.social = std::string(platform), .okListener = std::move(social), .cancelListener = std::move(device)});
}

// An empty `pressed` is replaced by a function that does nothing, so the alert gets a listener it
// can call.
void SdkViewKit::buttonAlert(std::string_view text, std::string_view button, std::function<void()> pressed) {
    tooltip_.showEnterAlert({.msg = std::string(text),
                             .isEnter = true,
                             .buttonText = std::string(button),
                             .okListener = pressed ? std::move(pressed) : [] {}});
}

// The confirm button comes first, and an empty cancel text leaves it as the only one. The listener
// is moved into the closure because the alert is answered after this call has returned.
void SdkViewKit::nativeAlert(NativeAlert alert) {
    showAlert(host_.env.stage, host_.env.input,
              {.title = alert.title,
               .message = alert.message,
               .buttons = alert.cancel.empty() ? std::vector<std::string>{alert.confirm}
                                               : std::vector<std::string>{alert.confirm, alert.cancel},
               .onComplete = [listener = std::move(alert.listener)](const AlertEvent& e) {
                   if (listener) listener(actionName(e.action), e.index);
               }});
}

Ref<Group> SdkViewKit::showAgreement() {
    return services_.showAgreement([this] { stack_.gotoNextView("enterWay"); }, quit_);
}

std::unique_ptr<SdkViewKit> installSdkViews(Platform& platform, HttpClient& http) {
    ViewEnv env{.stage = platform.stage(),
                .scheduler = platform.scheduler(),
                .input = platform.input(),
                .scenes = platform.scenes(),
                .http = http};
    return std::make_unique<SdkViewKit>(env, [&platform] { platform.quit(); });
}

}  // namespace ost::sdks
