#include "sdks/action/uiAction.hpp"

#include "sdks/account/format.hpp"
#include "sdks/action/protocolAction.hpp"
#include "sdks/action/tobrinAction.hpp"
#include "sdks/sdkContext.hpp"

namespace ost::sdks {
namespace {
constexpr int kAgreementDigit = 4;
constexpr int kUserSystemDigit = 5;
constexpr int kCachedWithPassword = 2;
}  // namespace

void UiAction::login_marovias(int) { ctx_.views.open("loginview", {}); }

void UiAction::gotoSDKView(std::string_view viewName, ViewOptions options) {
    ctx_.views.open(viewName, std::move(options));
}

void UiAction::gotoAccountView(std::function<void()> fabNew, std::function<void()> logout) {
    const auto& info = ctx_.core.state.getTobrinAccountInfo();
    const auto status = info && info->Status != 0 ? info->Status : static_cast<int>(RegisterStatus::NORMAL);
    ViewOptions options;
    options.func = std::move(fabNew);
    options.logout = std::move(logout);
    ctx_.views.open(status == static_cast<int>(RegisterStatus::QUICK) ? "touristUsercenter" : "usercenter",
                    std::move(options));
}

void UiAction::login(int loginState) {
    if (ctx_.core.state.getSwitchValue(kAgreementDigit) != 1) {
        route(loginState);
        return;
    }
    protocol_.isShowProtocol(
        [this, loginState, owner = life_.owner()](bool show, const json::object& versionInfo, bool isUpdate) {
            if (!owner.alive()) return;
            if (!show) {
                route(loginState);
                return;
            }
            ViewOptions options;
            options.version = versionInfo;
            ctx_.views.open(isUpdate ? "updateView" : "userProtocol", std::move(options));
        });
}

void UiAction::route(int loginState) {
    if (loginState == kCachedWithPassword)
        autoLogin();
    else
        ctx_.views.open("enterWay", {});
}

void UiAction::autoLogin() {
    ctx_.core.services.timers.after(kAutoLoginDelayMs, [this, owner = life_.owner()] {
        if (owner.alive()) autoLoginNow();
    });
}

void UiAction::autoLoginNow() {
    if (ctx_.core.state.getSwitchValue(kUserSystemDigit) != 1) {
        ctx_.views.open("enterWay", {});
        ctx_.core.services.ui.toast("用户系统维护中！");
        return;
    }
    const auto accounts = ctx_.archive.accounts();
    const auto newest = accounts.empty() ? AccountEntry{} : accounts.front();
    const auto failed = [this](const json::object& answer) {
        ViewOptions options;
        options.answer = answer;
        ctx_.views.open("enterWay", std::move(options));
    };
    accounts_.loginFunc(newest.account, newest.password,
                        Answer(
                            [this, name = newest.account](const json::object& answer) {
                                ctx_.views.welcomeBack(name);
                                ctx_.core.state.getLoginCallback()(fromJson<AccountInfo>(answer));
                            },
                            life_.owner()),
                        Answer(failed, life_.owner()));
}

}  // namespace ost::sdks
