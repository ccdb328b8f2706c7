#include "sdks/sdkModule/adapterBase.hpp"

#include <algorithm>

#include "sdks/action/uiAction.hpp"
#include "sdks/sdkContext.hpp"

namespace ost::sdks {

AdapterBase::AdapterBase(AdapterDeps deps, std::initializer_list<std::string_view> offered)
    : deps_(deps), offered_(offered) {}

bool AdapterBase::has(std::string_view operation) const {
    return operation == "pay" || std::find(offered_.begin(), offered_.end(), operation) != offered_.end();
}

SdkState& AdapterBase::state() const { return deps_.ctx.core.state; }
SdkConfig& AdapterBase::config() const { return deps_.ctx.core.config; }
platform::NativeBridge& AdapterBase::bridge() const { return deps_.ctx.core.services.bridge; }
NetModule& AdapterBase::net() const { return deps_.ctx.core.net; }
std::string AdapterBase::text(std::string_view key) const { return deps_.ctx.text(key); }

void AdapterBase::standardLogin(int loginState) {
    if (!config().getIsAuthRegister()) deps_.ui.login(loginState);
}

void AdapterBase::standardLogout() { state().getLogoutCallback()(); }

void AdapterBase::standardShowFAB() {
    if (!config().getIsEnableFAB()) return;
    ctx().views.showFab(owned([this] {
        standardHideFAB();
        deps_.ui.gotoAccountView(owned([this] { standardShowFAB(); }), owned([this] { logout(); }));
    }));
}

void AdapterBase::standardHideFAB() { ctx().views.hideFab(); }

void AdapterBase::exitConfirmation() {
    ctx().views.nativeAlert({.title = text("prompt"),
                             .message = text("exit"),
                             .confirm = text("confirm"),
                             .cancel = text("cancel"),
                             .listener = owned<std::string_view, int>([this](std::string_view action, int button) {
                                 if (action == "clicked" && button == 1) quit();
                             })});
}

void AdapterBase::quit() { ctx().views.quit(); }

void AdapterBase::purchaseFailAlert() {
    ctx().views.nativeAlert({.title = text("prompt"), .message = text("purchaseFail"), .confirm = text("confirm")});
}

void AdapterBase::storeStatistics(const StatisticsCommand& command) {
    auto& native = bridge();
    if (command.cmd == "spPay" && native.has("spPay"))
        native.spPay(amountText(command.amount.value_or(0)), "");
    else if (command.cmd == "spRegister" && native.has("register"))
        native.channel("register", {command.uid}, {});
    else if (command.cmd == "spLogin" && native.has("spLogin"))
        native.spLogin(command.uid);
}

void AdapterBase::iapCallback(const IapResult& result) const {
    if (const auto& callback = state().getIAPCallback()) callback(result);
}

void AdapterBase::afterIapCallback(const AfterIapResult& result) const {
    if (const auto& callback = state().getAfterIAPCallback()) callback(result);
}

void AdapterBase::event(std::string_view eventId, std::string_view name, std::string extData) const {
    purchaseEvent(deps_.ctx, eventId, name, std::move(extData));
}

std::string AdapterBase::operateUrl(std::string_view operation) const {
    return state().getOperateUrl(operation, config().getAppId(), config().getRetailId());
}

void AdapterBase::postCentre(CentrePost post) {
    TranRequest request;
    request.url = operateUrl(post.operation);
    request.body = post.body;
    request.headers = post.headers;
    auto decoded = [](const platform::HttpResponse& r) { return centreAnswer(r.body); };
    request.successListener = owned<const platform::HttpResponse&>(
        [ok = post.ok, decoded](const platform::HttpResponse& r) { ok(decoded(r)); });
    request.failListener = owned<const platform::HttpResponse&>(
        [refused = post.refused, decoded](const platform::HttpResponse& r) { refused(decoded(r)); });
    if (post.failed || !post.alertOnFailure) request.networkErrListener = owned([failed = post.failed] { failed(); });
    net().tranRequest(std::move(request));
}

std::int64_t AdapterBase::status(const json::object& result, std::string_view key) {
    return integerField(result, key).value_or(-1);
}

}  // namespace ost::sdks
