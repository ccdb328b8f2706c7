#pragma once
// The SDK's account views, its cutscene and its floating button as the SDK's logic asks for them. The view kit fills
// this in; the logic never builds a view itself. Views are opened by name on one stack:
//
//   "loginview"          the own-account login form
//   "enterWay"           the way in: device, own account or social network
//   "usercenter"         the account centre of a named account
//   "touristUsercenter"  the account centre of a quick account
//   "accountProtect"     an account in its deletion-protection period
//   "userProtocol"       the user agreement, never accepted
//   "updateView"         a newer user agreement
//   "bindIdentity"       the real-name form of a purchase that the real-name check refused
//   "Authentication"     the real-name form of a login that the real-name check refused
//   "FAQ"                the help page of customer service

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"

namespace ost::sdks {

/// What a view is opened with; each view reads the fields it names.
struct ViewOptions {
    /// "userProtocol", "updateView": agreement name -> version.
    std::optional<json::object> version;
    /// "bindIdentity": 1 when opened by the purchase gate.
    std::optional<std::int64_t> isReal;
    /// "accountProtect": the account and the seconds left.
    std::optional<std::string> account;
    std::optional<std::int64_t> cdtime;
    /// "accountProtect": called when the player leaves the view.
    std::function<void()> listener;
    /// "usercenter", "touristUsercenter": makes the floating button again; logs the player out.
    std::function<void()> func;
    std::function<void()> logout;
    /// "enterWay" after a refused or failed automatic login: the answer of that failure.
    std::optional<json::object> answer;
};

/// The two-button alert of the system (the exit question).
struct NativeAlert {
    std::string title;
    std::string message;
    std::string confirm;
    std::string cancel;  ///< "" for an alert of one button
    /// Receives the action ("clicked") and the button's number, 1 or 2.
    std::function<void(std::string_view action, int button)> listener;
};

/// A payment method of the own payment page: its id, name and picture.
struct PayMethod {
    std::int64_t id = 0;
    std::string name;
    std::string image;
};

/// What the own payment page shows and whom it tells.
struct PayPage {
    std::string productName;
    double amount = 0;  ///< in yuan, as the page shows it
    std::vector<PayMethod> methods;
    /// A method's button was released.
    std::function<void(std::int64_t id)> chosen;
    /// The player gave up through the back mark and the cancel question; the page is gone already.
    std::function<void()> gaveUp;
};

class SdkViews {
public:
    virtual ~SdkViews() = default;

    /// Builds the view stack for this start.
    virtual void initStack() = 0;
    /// Opens a named view on top of the stack.
    virtual void open(std::string_view viewName, ViewOptions options) = 0;
    /// Closes every view of the stack.
    virtual void clearStack() = 0;

    /// Enters the SDK's cutscene scene; `shown` runs once it has shown.
    virtual void cutscene(std::function<void()> shown) = 0;
    /// The welcome-back banner with an account name.
    virtual void welcomeBack(std::string_view accountName) = 0;
    /// The choice between a social account and the device account after a social login found both.
    virtual void choosePrompt(std::string_view platform, std::function<void()> social,
                              std::function<void()> device) = 0;
    /// The floating account button; its tap runs `tapped`.
    virtual void showFab(std::function<void()> tapped) = 0;
    virtual void hideFab() = 0;

    /// An alert with one button of that label; the alert closes itself and then calls `pressed`.
    virtual void buttonAlert(std::string_view text, std::string_view button, std::function<void()> pressed) = 0;
    virtual void nativeAlert(NativeAlert alert) = 0;
    /// The QQ platforms' choice between a QQ and a WeChat account; its close mark runs `closed`. Shown once at a time.
    virtual void loginChoice(std::function<void()> qq, std::function<void()> wechat, std::function<void()> closed) = 0;
    virtual void closeLoginChoice() = 0;
    /// The own payment page over everything; a second call replaces the page on show.
    virtual void openPayPage(PayPage page) = 0;
    /// Removes the payment page, when there is one.
    virtual void closePayPage() = 0;
    /// Asks the platform to quit the application.
    virtual void quit() = 0;
};

}  // namespace ost::sdks
