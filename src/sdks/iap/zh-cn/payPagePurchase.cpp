#include "sdks/iap/zh-cn/payPagePurchase.hpp"

#include <array>

#include "sdks/iap/iapForms.hpp"
#include "sdks/net/netModule.hpp"
#include "sdks/sdkContext.hpp"

namespace ost::sdks {
namespace {

// The native call form of each method, by the `payId` of the order answer: the fields after the method id, in
// order, and when the SDK's loading mark goes after the call (-1: it stays until the provider answers). "amount",
// "productName" and "cusInfo" are the order's own values; the other fields come from the order answer.
struct PayForm {
    std::int64_t payId;
    std::array<std::string_view, 7> fields;
    double hideLoadingMs;
};
constexpr std::array kPayForms{
    PayForm{1, {"amount", "productName", "cusInfo", "url", "orderId", "timestamp", "sign"}, -1},
    PayForm{2, {"nonce", "timestamp", "prepayId", "orderId", "sign"}, 200},
    PayForm{3, {"orderId", "tn"}, 500},
    PayForm{6, {"prepayId", "orderId"}, 500},
};

const PayForm* payFormOf(std::int64_t payId) {
    for (const auto& form : kPayForms)
        if (form.payId == payId) return &form;
    return nullptr;
}

}  // namespace

std::string PayPagePurchase::cusInfo() const {
    const auto records = purchaseRecords(ctx_);
    return records.serverId + "|" + records.role.roleId + "|" + records.item.productId + "|" +
           ctx_.core.config.appText();
}

void PayPagePurchase::init() {
    auto& config = ctx_.core.config;
    config.setIsEnableFAB(false);
    ctx_.views.hideFab();
    const auto records = purchaseRecords(ctx_);
    PayPage page{.productName = records.item.productName, .amount = records.item.amount};
    for (const auto id : config.getEnablePayIdList()) {
        if (const auto row = config.getTobrinIAP(id)) page.methods.push_back({id, row->name, row->image});
    }
    const auto owner = life_.owner();
    page.chosen = [this, owner](std::int64_t id) {
        if (owner.alive()) iap(id);
    };
    page.gaveUp = [this, owner] {
        if (owner.alive()) pageClosed();
    };
    ctx_.views.openPayPage(std::move(page));
}

void PayPagePurchase::clean() { ctx_.views.closePayPage(); }

void PayPagePurchase::pageClosed() {
    ctx_.core.config.setIsEnableFAB(true);
    ctx_.withAdapter("showFAB", [](SdkAdapter& adapter) { adapter.showFAB(); });
}

void PayPagePurchase::iap(std::int64_t payId) {
    // Without a provider on the native side no order is made: the page closes on the failure's alert.
    if (!ctx_.core.services.bridge.has("pay")) {
        ctx_.views.closePayPage();
        pageClosed();
        ctx_.core.services.ui.hideLoading();
        ctx_.views.buttonAlert(ctx_.text("purchaseFail"), ctx_.text("confirm"), [] {});
        return;
    }
    const auto records = purchaseRecords(ctx_);
    const auto fen = fenText(records.item.amount);
    const auto info = cusInfo();
    const auto& config = ctx_.core.config;
    TranRequest request;
    request.url =
        ctx_.core.state.getOperateUrl("order", config.getAppId(), config.getRetailId()) + "/" + std::to_string(payId);
    request.body = formText({{"productName", records.item.productName}, {"cusInfo", info}, {"amount", fen}});
    request.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
    request.successListener = {[this, fen, name = records.item.productName, info](const platform::HttpResponse& r) {
                                   startNativePay(centreAnswer(r.body), fen, name, info);
                               },
                               life_.owner()};
    // A refused order shows nothing: the page stays for another method or for giving up.
    request.failListener = {[](const platform::HttpResponse&) {}, life_.owner()};
    ctx_.core.net.tranRequest(std::move(request));
}

void PayPagePurchase::startNativePay(const json::object& answer, const std::string& fen, const std::string& name,
                                     const std::string& info) {
    const auto payId = integerField(answer, "payId").value_or(0);
    const auto* form = payFormOf(payId);
    if (!form) return;
    platform::PaymentArgs args{std::to_string(payId)};
    for (const auto field : form->fields) {
        if (field.empty()) break;
        if (field == "amount")
            args.push_back(fen);
        else if (field == "productName")
            args.push_back(name);
        else if (field == "cusInfo")
            args.push_back(info);
        else
            args.push_back(textField(answer, field));
    }
    auto& services = ctx_.core.services;
    services.bridge.pay(std::move(args), {[this](const platform::PaymentResult& r) { onResult(r); }, life_.owner()});
    if (form->hideLoadingMs >= 0) {
        Callback<> hide([&services] { services.ui.hideLoading(); }, life_.owner());
        services.timers.after(form->hideLoadingMs, [hide] { hide(); });
    }
}

void PayPagePurchase::onResult(const platform::PaymentResult& result) {
    if (integerField(result, "statusCode").value_or(-1) != 0) return;
    ctx_.views.closePayPage();
    pageClosed();
    if (const auto& callback = ctx_.core.state.getIAPCallback()) callback(fromJson<IapResult>(json::value(result)));
}

}  // namespace ost::sdks
