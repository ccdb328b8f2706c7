#include "sdks/sdkModule/oneStoreSamsung.hpp"

#include "frame/utils/stringUtils.hpp"
#include "sdks/action/sdkAction.hpp"
#include "sdks/sdkContext.hpp"
#include "sdks/sdkModule/sdkStore.hpp"

namespace ost::sdks {
namespace {

/// "<server>|<role>|<product>" of the purchase under way.
std::string customerInfo(const PurchaseRecords& records) {
    return records.serverId + "|" + records.role.roleId + "|" + records.item.productId;
}

}  // namespace

// ---- OneStore

SdkOneStore::SdkOneStore(AdapterDeps deps)
    : AdapterBase(
          deps, {"init", "login", "logout", "appExit", "appSuspend", "appResume", "showFAB", "hideFAB", "statistics"}) {
}

void SdkOneStore::pay() {
    const auto records = purchaseRecords(ctx());
    bridge().pay({records.item.iapId, records.item.productName, customerInfo(records)},
                 owned<const platform::PaymentResult&>([this](const json::object& result) {
                     consume(textField(result, "orderId"));
                     const auto code = status(result);
                     if (code == 0) return iapCallback({.statusCode = 0, .orderId = textField(result, "orderId")});
                     if (code != 1) return;
                     const auto later = owned([this] { query(); });
                     ctx().core.services.timers.after(kClearDelayMs, [later] { later(); });
                 }));
}

void SdkOneStore::consume(const std::string& purchaseId) { bridge().consume({purchaseId}, {}); }

void SdkOneStore::query() {
    bridge().channel("queryIap", {}, owned<const platform::PaymentResult&>([this](const json::object& result) {
                         if (status(result) != 0) return;
                         for (const auto& id : frame::stringUtils::split(textField(result, "purchaseIds"), ","))
                             if (!id.empty()) consume(id);
                     }));
}

void SdkOneStore::statistics(const StatisticsCommand& command) {
    if (command.cmd != "spLogin") storeStatistics(command);
}

// ---- Samsung

SdkSamsung::SdkSamsung(AdapterDeps deps) : AdapterBase(deps, {"init", "login", "logout", "appExit"}) {}

std::string SdkSamsung::productIdOf(const PurchaseItem& item) const {
    return item.isexamount && item.examount != 0 ? amountText(item.examount) : item.iapId;
}

void SdkSamsung::signRequest(Callback<const json::object&> signed_, Callback<const json::object&> refused,
                             Callback<> failed) {
    ctx().core.services.ui.showLoading();
    postCentre({.operation = "token",
                .body = formText({{"typeId", "1"}, {"packageName", config().settings().samsungPackageName}}),
                .ok = std::move(signed_),
                .refused = std::move(refused),
                .failed = std::move(failed)});
}

void SdkSamsung::loginFailed(const std::string& message) {
    ctx().views.buttonAlert(message, text("reconnect"), owned([this] { login(0); }));
}

void SdkSamsung::login(int) {
    const auto failed =
        owned<const json::object&>([this](const json::object&) { loginFailed(std::string(kLoginFailed)); });
    signRequest(owned<const json::object&>([this](const json::object& answer) {
                    bridge().channel("login", {textField(answer, "sign")},
                                     owned<const platform::PaymentResult&>(
                                         [this](const json::object& result) { onNativeLogin(result); }));
                }),
                failed,
                // Without the sign there is no login: the player is offered it again.
                owned([this] { loginFailed(std::string(kLoginFailed)); }));
}

void SdkSamsung::onNativeLogin(const json::object& result) {
    const auto code = status(result);
    if (code == 2) return login(0);
    if (code != 0) return loginFailed(std::string(kLoginFailed) + "(" + textField(result, "errcode") + ")");
    ctx().core.services.ui.showLoading();
    const auto failed = owned([this] { loginFailed(std::string(kLoginFailed)); });
    postCentre({.operation = "token",
                .body = formText({{"typeId", "2"}, {"token", textField(result, "signValue")}}),
                .ok = owned<const json::object&>([this](const json::object& answer) {
                    const auto userId = textField(answer, "userId");
                    state().setThirdUid(userId);
                    sdkAction().sdkThirdLogin();
                    if (bridge().has("spLogin")) bridge().spLogin(userId);
                }),
                .refused = owned<const json::object&>([failed](const json::object&) { failed(); }),
                .failed = failed});
}

void SdkSamsung::pay() {
    signRequest(owned<const json::object&>([this](const json::object& answer) { order(textField(answer, "sign")); }),
                owned<const json::object&>([this](const json::object&) {
                    ctx().views.buttonAlert("订单创建失败，请稍微再试", text("reconnect"), owned([this] { login(0); }));
                }),
                owned([] {}));
}

void SdkSamsung::order(const std::string& sign) {
    const auto records = purchaseRecords(ctx());
    ctx().core.services.ui.showLoading();
    postCentre({.operation = "order",
                .body = formText({{"amount", amountText(records.item.amount)},
                                  {"productName", records.item.productName},
                                  {"uid", state().getThirdUid().value_or("")},
                                  {"productId", productIdOf(records.item)},
                                  {"cusInfo", customerInfo(records)}}),
                .ok = owned<const json::object&>([this, sign](const json::object& answer) {
                    bridge().pay({textField(answer, "orderId"), textField(answer, "transid"), sign},
                                 owned<const platform::PaymentResult&>([this](const json::object& result) {
                                     if (status(result) == 0)
                                         iapCallback({.statusCode = 0, .orderId = textField(result, "orderId")});
                                 }));
                }),
                .refused = owned<const json::object&>([](const json::object&) {}),
                .failed = owned([] {})});
}

void SdkSamsung::appExit() {
    if (!bridge().has("exit")) return;
    bridge().channel("exit", {}, owned<const platform::PaymentResult&>([this](const json::object& result) {
                         if (status(result) != 0) return;
                         const auto later = owned([this] { quit(); });
                         ctx().core.services.timers.after(kExitDelayMs, [later] { later(); });
                     }));
}

}  // namespace ost::sdks
