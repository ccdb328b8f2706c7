#pragma once
// The SDK's views and its spinner, toasts and alerts over the game's screens. A view is a scene named after it
// under "sdks.views."; until the view kit defines those scenes, each opens the shared missing-screen board, whose
// closing leaves the SDK where the player would have left the view without choosing. The alerts are the platform's
// own alert; the spinner is the root group's touch blocker.

#include <functional>
#include <string>
#include <string_view>

#include "frame/client.hpp"
#include "launcher/missingScreen.hpp"
#include "platform/input/input.hpp"
#include "sdks/sdkServices.hpp"
#include "sdks/views/sdkViews.hpp"

namespace ost::launcher {

class SdkScreens final : public sdks::SdkViews, public sdks::SdkUi {
public:
    static constexpr std::string_view kViewPrefix = "sdks.views.";
    static constexpr std::string_view kCutscene = "sdks.views.cutscene";

    /// `toast` shows a short text; `quit` ends the application.
    SdkScreens(frame::Client& client, platform::Input& input, ScreenRouter& screens,
               std::function<void(const std::string&)> toast, std::function<void()> quit);

    // Views.
    void initStack() override;
    void open(std::string_view viewName, sdks::ViewOptions options) override;
    void clearStack() override;
    void cutscene(std::function<void()> shown) override;
    void welcomeBack(std::string_view accountName) override;
    void choosePrompt(std::string_view platform, std::function<void()> social, std::function<void()> device) override;
    void showFab(std::function<void()> tapped) override;
    void hideFab() override;
    void buttonAlert(std::string_view text, std::string_view button, std::function<void()> pressed) override;
    void nativeAlert(sdks::NativeAlert alert) override;
    /// The platform's alert of the two accounts stands for the kit's box; it closes itself.
    void loginChoice(std::function<void()> qq, std::function<void()> wechat, std::function<void()> closed) override;
    void closeLoginChoice() override {}
    /// The payment page is a view of the kit: here its board stands for it, and closing the board gives up.
    void openPayPage(sdks::PayPage page) override;
    void closePayPage() override;
    void quit() override;

    // The spinner, toasts and alerts.
    void showLoading() override;
    void hideLoading() override;
    void toast(std::string_view text) override;
    void netAlert(std::string_view text, std::function<void()> reconnect) override;
    void confirmAlert(std::string_view text, std::function<void()> confirm, std::function<void()> cancel = {}) override;
    void enterAlert(std::string_view text) override;

    /// The views opened since the last `clearStack`, oldest first.
    const std::vector<std::string>& stack() const { return stack_; }

private:
    std::string label(std::string_view key) const;
    /// An alert in front of everything; `onButton` receives the button's number (0 for the back key).
    void alert(std::string text, std::vector<std::string> buttons, std::function<void(int)> onButton);

    frame::Client& client_;
    platform::Input& input_;
    ScreenRouter& screens_;
    std::function<void(const std::string&)> toast_;
    std::function<void()> quit_;
    std::vector<std::string> stack_;
};

}  // namespace ost::launcher
