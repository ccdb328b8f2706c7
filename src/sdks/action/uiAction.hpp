#pragma once
// Which SDK view the player meets when the own-account login starts, the automatic login with the newest remembered
// account, and the account centre opened from the floating button.

#include <functional>
#include <string_view>

#include "base/lifetime.hpp"
#include "sdks/views/sdkViews.hpp"

namespace ost::sdks {

struct SdkContext;
class TobrinAction;
class ProtocolAction;

/// The automatic login waits this long after it is started.
inline constexpr double kAutoLoginDelayMs = 300;

class UiAction {
public:
    UiAction(SdkContext& ctx, TobrinAction& accounts, ProtocolAction& protocol)
        : ctx_(ctx), accounts_(accounts), protocol_(protocol) {}
    UiAction(const UiAction&) = delete;
    UiAction& operator=(const UiAction&) = delete;

    /// Opens the own-account login form; loginState is not used.
    void login_marovias(int loginState);
    /// The entry routing: the agreement check when the route asks for it, then the automatic login (loginState 2)
    /// or the entry view.
    void login(int loginState);
    /// The account centre of the logged-in account: "touristUsercenter" for a quick account, else "usercenter".
    void gotoAccountView(std::function<void()> fabNew, std::function<void()> logout);
    void gotoSDKView(std::string_view viewName, ViewOptions options);

private:
    void route(int loginState);
    void autoLogin();
    void autoLoginNow();

    SdkContext& ctx_;
    TobrinAction& accounts_;
    ProtocolAction& protocol_;
    Lifetime life_;
};

}  // namespace ost::sdks
