/*
 * Carries out the SDK's requests for views, alerts, toasts and the spinner with the game's own
 * screens and root group. Views go through the screen router under a common name prefix, and open
 * also records the bare name in a stack that serves as a record and closes nothing when cleared.
 * The message boxes end in one private alert method, which hands back the pressed button's number;
 * each caller maps 1 and 2 to its callbacks and lets 0, the back key, pass without effect.
 * Callbacks may be empty, so they are tested before being called.
 */
#include "launcher/sdkScreens.hpp"

#include "frame/globalGroup.hpp"
#include "platform/controls/alert.hpp"

namespace ost::launcher {

namespace {
// The buttons of the SDK's alerts read in the player's language, as the game's own confirm boxes do.
constexpr std::string_view kOk = "Ui_GameUi_CreateTipPrompt_Btn_Determine";
// Both constants are dictionary keys, not texts, and must go through label before they are shown.
constexpr std::string_view kCancel = "Public_Cancel";
}  // namespace

// The client, input and router are kept as references and must outlive this object. Either
// function may be empty; toast and quit then do nothing.
SdkScreens::SdkScreens(frame::Client& client, platform::Input& input, ScreenRouter& screens,
                       std::function<void(const std::string&)> toast, std::function<void()> quit)
    : client_(client), input_(input), screens_(screens), toast_(std::move(toast)), quit_(std::move(quit)) {}

void SdkScreens::initStack() { stack_.clear(); }

// The name is recorded without the prefix but opened with it: "login" is stored as "login" and
// shown as "sdks.views.login". Of the options only the listener is used here, and it runs when the
// screen is closed.
void SdkScreens::open(std::string_view viewName, sdks::ViewOptions options) {
    stack_.emplace_back(viewName);
    // Leaving the board stands for leaving the view: the views that report their leaving are told.
    auto left = std::move(options.listener);
    screens_.gotoScene(std::string(kViewPrefix) + std::string(viewName), {}, [left] {
        if (left) left();
    });
}

void SdkScreens::clearStack() { stack_.clear(); }

// The callback runs as soon as gotoScene returns and does not wait for the scene to be left. The
// cutscene is not recorded in the stack.
void SdkScreens::cutscene(std::function<void()> shown) {
    screens_.gotoScene(kCutscene);
    if (shown) shown();
}

void SdkScreens::welcomeBack(std::string_view accountName) { toast(std::string(accountName)); }

// Buttons are numbered from 1 in list order, so the platform is 1 and the device 2; changing the
// list means changing the tests below.
void SdkScreens::choosePrompt(std::string_view platform, std::function<void()> social, std::function<void()> device) {
    alert(std::string(platform), {std::string(platform), "Device"}, [social, device](int button) {
        if (button == 1 && social) social();
        if (button == 2 && device) device();
    });
}

// The third callback, for closing, is unnamed and never called; leaving by the back key runs
// neither login.
void SdkScreens::loginChoice(std::function<void()> qq, std::function<void()> wechat, std::function<void()>) {
    alert("", {"QQ登录", "微信登录"}, [qq, wechat](int button) {
        if (button == 1 && qq) qq();
        if (button == 2 && wechat) wechat();
    });
}

// The floating account button is a view of the kit; this build shows none.
void SdkScreens::showFab(std::function<void()>) {}
void SdkScreens::hideFab() {}

// Opened as an overlay, unlike the views in open, and not recorded in the stack. The callback is
// moved out of the page into the closing handler, which keeps it alive while the overlay shows.
void SdkScreens::openPayPage(sdks::PayPage page) {
    screens_.showOverlay(std::string(kViewPrefix) + "payPage", {}, [gaveUp = std::move(page.gaveUp)] {
        if (gaveUp) gaveUp();
    });
}

// The board closes only by the player's hand, which gives up; a paid result leaves it to the player.
void SdkScreens::closePayPage() {}

void SdkScreens::buttonAlert(std::string_view text, std::string_view button, std::function<void()> pressed) {
    alert(std::string(text), {std::string(button)}, [pressed](int n) {
        if (n == 1 && pressed) pressed();
    });
}

// Confirm is button 1, and cancel becomes button 2 only when it has a text. A title "Notice" with
// the message "Retry?" is shown as two lines in one box; without a title the message stands alone.
// The listener hears "clicked" with the number, and nothing for the back key.
void SdkScreens::nativeAlert(sdks::NativeAlert a) {
    auto listener = std::move(a.listener);
    std::vector<std::string> buttons{a.confirm};
    if (!a.cancel.empty()) buttons.push_back(a.cancel);
    alert(a.title.empty() ? a.message : a.title + "\n" + a.message, std::move(buttons), [listener](int n) {
        if (listener && n > 0) listener("clicked", n);
    });
}

void SdkScreens::quit() {
    if (quit_) quit_();
}

void SdkScreens::showLoading() { client_.globalGroup().show_mask(); }
void SdkScreens::hideLoading() { client_.globalGroup().hide_mask(); }

void SdkScreens::toast(std::string_view text) {
    if (toast_) toast_(std::string(text));
}

// Reconnecting happens only on the button; dismissing the box with the back key does not start it.
void SdkScreens::netAlert(std::string_view text, std::function<void()> reconnect) {
    buttonAlert(text, label(kOk), std::move(reconnect));
}

void SdkScreens::confirmAlert(std::string_view text, std::function<void()> confirm, std::function<void()> cancel) {
    alert(std::string(text), {label(kOk), label(kCancel)}, [confirm, cancel](int n) {
        if (n == 1 && confirm) confirm();
        if (n == 2 && cancel) cancel();
    });
}

void SdkScreens::enterAlert(std::string_view text) { buttonAlert(text, label(kOk), {}); }

// Looked up for each alert, so the buttons use the dictionaries as they are when the box opens.
std::string SdkScreens::label(std::string_view key) const { return std::string(client_.dictionaries().langFile(key)); }

// The box goes into the root group, not into the current screen.
void SdkScreens::alert(std::string text, std::vector<std::string> buttons, std::function<void(int)> onButton) {
    platform::create<platform::Alert>(client_.globalGroup().group(), input_,
                                      platform::AlertOptions{.message = std::move(text),
                                                             .buttons = std::move(buttons),
                                                             .onComplete = [onButton](const platform::AlertEvent& e) {
                                                                 // The index is passed on unchanged, including 0, so
                                                                 // each caller decides what a dismissal means.
                                                                 if (onButton) onButton(e.index);
                                                             }});
}

}  // namespace ost::launcher
