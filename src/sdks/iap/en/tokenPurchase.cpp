/*
 * Pays for the stored purchase item with a token that is fetched once and then kept in memory.
 * Without a token, the order request runs first and its answer continues into the native payment;
 * with one, the payment starts at once. The provider's result is then sorted into paid, failed or
 * cancelled, and a paid one goes on to a sync request, whose answer decides whether the IAP
 * callback is called.
 */
#include "sdks/iap/en/tokenPurchase.hpp"

#include "sdks/iap/iapForms.hpp"
#include "sdks/net/netModule.hpp"
#include "sdks/sdkContext.hpp"

namespace ost::sdks {
namespace {

std::string centrePath(const SdkContext& ctx, std::string_view operation) {
    const auto& config = ctx.core.config;
    return "/" + std::string(operation) + "/" + config.appText() + "/" + config.retailText() + "/" +
           std::string(TokenPurchase::kKind);
}

}  // namespace

void TokenPurchase::init() {
    if (token_) return payWithToken();
    ProxyTranRequest request;
    request.path = centrePath(ctx_, "order");
    request.body = formText({{"attach", ""}});
    request.successListener = {[this](const std::string& data) {
                                   const auto answer = centreAnswer(data);
                                   // An answer without a numeric errCode gives an empty optional,
                                   // which also differs from 0. The token then stays unset, and
                                   // the next purchase asks for it again.
                                   if (errCodeOf(answer) != 0) return;
                                   token_ = textField(answer, "token");
                                   payWithToken();
                               },
                               life_.owner()};
    request.netErrorListener = {[](const platform::HttpResponse&) {}, life_.owner()};
    ctx_.core.net.proxyTran(std::move(request));
}

// Needs `token_` to hold a value, since it is dereferenced without a check; both ways in from
// `init` ensure that.
void TokenPurchase::payWithToken() {
    // The role id is taken before the payment starts, so the purchase event names the role that
    // began it even if the stored role changes meanwhile.
    const auto roleId = purchaseRecords(ctx_).role.roleId;
    ctx_.core.services.bridge.pay(
        {*token_},
        {[this, roleId](const platform::PaymentResult& result) { onResult(result, roleId); }, life_.owner()});
}

void TokenPurchase::onResult(const platform::PaymentResult& result, const std::string& roleId) {
    // A result without a numeric statusCode becomes -1 and ends in the default branch: no sync
    // request, no event.
    switch (integerField(result, "statusCode").value_or(-1)) {
        case 0:
            verify(textField(result, "nonce"));
            // This event rests on the provider's result alone; it does not wait for the centre's
            // answer to the sync request.
            purchaseEvent(ctx_, "event_26", "充值成功", roleId);
            break;
        case 1:
            // The role id and the provider's message share one field: role 42 with the message
            // "timeout" is reported as "42-timeout".
            purchaseEvent(ctx_, "event_28", "充值失败", roleId + "-" + textField(result, "msg"));
            break;
        case 2:
            purchaseEvent(ctx_, "event_27", "取消充值", roleId);
            break;
        default:
            break;
    }
}

void TokenPurchase::verify(const std::string& nonce) {
    const auto records = purchaseRecords(ctx_);
    ProxyTranRequest request;
    request.path = centrePath(ctx_, "sync");
    request.body = formText({{"productId", records.item.productId},
                             {"serverId", records.serverId},
                             {"roleId", records.role.roleId},
                             {"amount", amountText(records.item.amount)},
                             {"attach", nonce}});
    request.successListener = {[this](const std::string& data) {
                                   if (data == "hello world") return;
                                   const auto answer = centreAnswer(data);
                                   if (errCodeOf(answer) != 0) return;
                                   if (const auto& callback = ctx_.core.state.getIAPCallback())
                                       callback({.statusCode = 0, .orderId = textField(answer, "orderId")});
                               },
                               life_.owner()};
    request.netErrorListener = {[](const platform::HttpResponse&) {}, life_.owner()};
    ctx_.core.net.proxyTran(std::move(request));
}

}  // namespace ost::sdks
