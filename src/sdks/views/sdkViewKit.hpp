#pragma once
// The SDK's views as its logic asks for them: the view stack with every named view, the cutscene, the welcome
// banner, the choice of account, the floating button and the alerts, and the spinner, toasts and alerts of `SdkUi`.
//
// The launcher makes the kit with `installSdkViews`, hands `views()` and `ui()` to the SDK, and attaches the facade
// once it exists. Every view then reads the SDK's texts and language through the facade.

#include <functional>
#include <memory>
#include <string>

#include "sdks/views/accountView.hpp"
#include "sdks/views/forms.hpp"
#include "sdks/views/payPage.hpp"
#include "sdks/views/services.hpp"
#include "sdks/views/verifyCode.hpp"

namespace ost::platform {
class Platform;
}

namespace ost::sdks {

/// The scene that the SDK's cutscene shows.
inline constexpr std::string_view kCutsceneScene = "sdks.cutscene";

class SdkViewKit final : public SdkViews {
public:
    /// `quit` ends the application.
    SdkViewKit(ViewEnv env, std::function<void()> quit);
    SdkViewKit(const SdkViewKit&) = delete;
    SdkViewKit& operator=(const SdkViewKit&) = delete;

    void attach(TobrinAPI& api) { host_.attach(api); }
    SdkViews& views() { return *this; }
    SdkUi& ui() { return ui_; }

    void initStack() override;
    void open(std::string_view viewName, ViewOptions options) override;
    void clearStack() override { stack_.clean(); }
    void cutscene(std::function<void()> shown) override;
    void welcomeBack(std::string_view accountName) override { services_.welcomeBack(std::string(accountName)); }
    void choosePrompt(std::string_view platform, std::function<void()> social, std::function<void()> device) override;
    void showFab(std::function<void()> tapped) override { host_.fab.show(std::move(tapped)); }
    void hideFab() override { host_.fab.hide(); }
    void buttonAlert(std::string_view text, std::string_view button, std::function<void()> pressed) override;
    void nativeAlert(NativeAlert alert) override;
    void loginChoice(std::function<void()> qq, std::function<void()> wechat, std::function<void()> closed) override {
        tooltip_.showLoginChoice({.qq = std::move(qq), .wechat = std::move(wechat), .closed = std::move(closed)});
    }
    void closeLoginChoice() override { tooltip_.closeLoginChoice(); }
    void openPayPage(PayPage page) override { payPage_.open(std::move(page)); }
    void closePayPage() override { payPage_.close(); }
    void quit() override { quit_(); }

    /// The captcha view; `done` hears 0 when the answer was verified, 1 when the player closed it.
    void showVerify(std::function<void(int)> done) { verify_.verifyView(std::move(done)); }
    /// The bare web view of a service page ("team", "privacy") that the game places in its own dialogs.
    platform::Ref<platform::WebView> getServiceWebView(WebViewPlacement placement) {
        return services_.getWebView(std::move(placement));
    }
    /// The agreement dialog; accepting opens "enterWay".
    platform::Ref<platform::Group> showAgreement();

    ViewHost& host() { return host_; }
    ViewStack& stack() { return stack_; }
    AccountView& accounts() { return accounts_; }
    ServiceViews& services() { return services_; }
    Tooltip& tooltip() { return tooltip_; }
    PayPageView& payPage() { return payPage_; }

private:
    void registerViews();

    ViewHost host_;
    Tooltip tooltip_;
    SdkUiKit ui_;
    ViewStack stack_;
    AccountView accounts_;
    ServiceViews services_;
    FormViews forms_;
    VerifyCodeView verify_;
    PayPageView payPage_;
    std::function<void()> quit_;
};

/// The kit on the platform's stage, scheduler, input and scenes, with web pages fetched through `http`; quitting
/// ends the platform's loop.
std::unique_ptr<SdkViewKit> installSdkViews(platform::Platform& platform, platform::HttpClient& http);

}  // namespace ost::sdks
