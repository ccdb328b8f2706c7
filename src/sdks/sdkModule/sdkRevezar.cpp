/*
 * Answers the SDK's calls by routing them: login and account views go to `ui_`, the floating
 * button and alerts to `ctx_.views`, money to one of three purchase objects, statistics to the
 * native bridge. Configuration is read at the moment of a call, so a changed language or switch
 * takes effect at the next one. Callbacks given to views carry `life_.owner()`, which ties them to
 * the adapter's lifetime. Apart from that, the adapter's state is the purchase objects and the
 * flag that `verifyOrder` sets.
 */
#include "sdks/sdkModule/sdkRevezar.hpp"

#include <array>

#include "base/numbers.hpp"
#include "platform/native/native_bridge.hpp"
#include "sdks/action/uiAction.hpp"
#include "sdks/sdkContext.hpp"

namespace ost::sdks {
namespace {
constexpr std::string_view kTokenModule = "sdks.iap.en.purchase";
constexpr std::string_view kMyCardModule = "sdks.iap.zh-tw.purchase";
constexpr std::string_view kPayPageModule = "sdks.iap.zh-cn.purchase";
constexpr std::array<std::string_view, 11> kOffered{"init",     "login",       "logout",    "showFAB",
                                                    "hideFAB",  "appSuspend",  "appResume", "appExit",
                                                    "spActive", "verifyOrder", "statistics"};
}  // namespace

// `pay` is offered even without a native provider, because the own payment page opens without one
// and `pay()` itself turns the other cases into a failure alert.
bool SdkRevezar::has(std::string_view operation) const {
    if (operation == "pay") return true;
    for (const auto op : kOffered)
        if (op == operation) return true;
    return false;
}

// The "marovias" view opens without the `getIsAuthRegister` test that `login` makes.
void SdkRevezar::init(int loginState) {
    if (ctx_.core.config.switchLoginView() == "marovias")
        ui_.login_marovias(loginState);
    else
        login(loginState);
}

void SdkRevezar::login(int loginState) {
    if (!ctx_.core.config.getIsAuthRegister()) ui_.login(loginState);
}

void SdkRevezar::logout() { ctx_.core.state.getLogoutCallback()(); }

// Tapping the button hides it while the account view is open. The view's first callback comes back
// here, so the switch is read again before the button returns; its second one logs out.
void SdkRevezar::showFAB() {
    if (!ctx_.core.config.getIsEnableFAB()) return;
    ctx_.views.showFab(Callback<>(
        [this] {
            hideFAB();
            ui_.gotoAccountView(Callback<>([this] { showFAB(); }, life_.owner()),
                                Callback<>([this] { logout(); }, life_.owner()));
        },
        life_.owner()));
}

void SdkRevezar::hideFAB() { ctx_.views.hideFab(); }

void SdkRevezar::appExit() {
    ctx_.views.nativeAlert({.title = ctx_.text("prompt"),
                            .message = ctx_.text("exit"),
                            .confirm = ctx_.text("confirm"),
                            .cancel = ctx_.text("cancel"),
                            .listener = Callback<std::string_view, int>(
                                [this](std::string_view action, int button) {
                                    if (action == "clicked" && button == 1) ctx_.views.quit();
                                },
                                life_.owner())});
}

void SdkRevezar::purchaseFailed() {
    ctx_.core.services.ui.hideLoading();
    ctx_.views.buttonAlert(ctx_.text("purchaseFail"), ctx_.text("confirm"), [] {});
}

TokenPurchase& SdkRevezar::tokenPurchase() {
    if (!token_) token_ = std::make_unique<TokenPurchase>(ctx_);
    return *token_;
}

MyCardPurchase& SdkRevezar::myCardPurchase() {
    if (!myCard_) myCard_ = std::make_unique<MyCardPurchase>(ctx_);
    return *myCard_;
}

PayPagePurchase& SdkRevezar::payPagePurchase() {
    if (!payPage_) payPage_ = std::make_unique<PayPagePurchase>(ctx_);
    return *payPage_;
}

void SdkRevezar::pay() {
    const auto module = ctx_.core.config.getIAPModule();
    // The own payment page opens whatever the native side offers: its methods reach the provider only once one is
    // chosen, and end there as a failure without one (a desktop build).
    if (module == kPayPageModule) return payPagePurchase().init();
    // The other modules start at the native side's provider; without one nothing could take the money.
    if (!ctx_.core.services.bridge.has("pay")) return purchaseFailed();
    if (module == kTokenModule)
        tokenPurchase().init();
    else if (module == kMyCardModule)
        myCardPurchase().iap();
    else
        purchaseFailed();
}

void SdkRevezar::verifyOrder() {
    const auto order = ctx_.archive.getLocalOrder(ctx_.core.state);
    foundPending_ = holdsOrder(order);
    // Only MyCard leaves pending orders, so the order is verified by its module whatever the language is now.
    if (foundPending_) myCardPurchase().offerPending(order);
}

void SdkRevezar::statistics(const StatisticsCommand& command) {
    auto& bridge = ctx_.core.services.bridge;
    // Commands that the native side lacks end here, so the three calls below need no test of their
    // own.
    if (!bridge.has(command.cmd)) return;
    if (command.cmd == "spLogin") bridge.spLogin(command.uid);
    if (command.cmd == "spRegister") bridge.spRegister(command.uid);
    // A missing amount is sent as the number 0, a missing gold as an empty text, so a gold of 0
    // can still be told from none.
    if (command.cmd == "spPay")
        bridge.spPay(formatNumber(command.amount.value_or(0)), command.gold ? formatNumber(*command.gold) : "");
}

}  // namespace ost::sdks
