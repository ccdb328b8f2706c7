/*
 * Settles a paid but unconfirmed order before it lets a new one start. A purchase looks in the
 * archive first: an order found there goes to the alert and from there to verification, while an
 * empty place leads to an order request, the native payment, the archive and then the same
 * verification. Both paths therefore end in one sync request, whose answer decides whether the
 * archived order is dropped and whether the IAP callback is called.
 */
#include "sdks/iap/zh-tw/myCardPurchase.hpp"

#include "sdks/iap/iapForms.hpp"
#include "sdks/net/netModule.hpp"
#include "sdks/sdkContext.hpp"

namespace ost::sdks {
namespace {

constexpr std::int64_t kConfirmed = 0, kRefused = 2;

std::string centrePath(const SdkContext& ctx, std::string_view operation) {
    const auto& config = ctx.core.config;
    return "/" + std::string(operation) + "/" + config.appText() + "/" + config.retailText() + "/" +
           std::string(MyCardPurchase::kKind);
}

}  // namespace

// `getLocalOrder` gives "" when nothing is pending, so that value and null count as no order; a
// value of another type or a non-empty string counts as one.
bool holdsOrder(const json::value& order) {
    if (order.is_null()) return false;
    return !(order.is_string() && order.get_string().empty());
}

void MyCardPurchase::offerPending(const json::value& pendingOrder) {
    // The order is captured by value because the button may be tapped long after the caller's
    // reference has ended.
    ctx_.views.buttonAlert(ctx_.text("notVerifiedOrder"), ctx_.text("reconnect"),
                           Callback<>([this, pendingOrder] { verifyOrder(pendingOrder); }, life_.owner()));
}

void MyCardPurchase::iap() {
    const auto pending = ctx_.archive.getLocalOrder(ctx_.core.state);
    // The purchase stops here: verifying the pending order does not go on to buy the new item, so
    // the player has to start that purchase again.
    if (holdsOrder(pending)) return offerPending(pending);
    const auto records = purchaseRecords(ctx_);
    ProxyTranRequest request;
    request.path = centrePath(ctx_, "order");
    request.body = formText({{"roleId", records.role.roleId},
                             {"productName", records.item.productName},
                             {"amount", amountText(records.item.amount)},
                             {"serverId", records.serverId},
                             {"productId", records.item.productId},
                             {"uId", ctx_.core.state.getTobrinUid().value_or("")}});
    // Role, server and product are copied when the order is requested, so the archived order
    // describes what was ordered even if the stored item or role changes before the payment ends.
    request.successListener = {
        [this, roleId = records.role.roleId, serverId = records.serverId, productId = records.item.productId](
            const std::string& data) { onOrder(centreAnswer(data), roleId, serverId, productId); },
        life_.owner()};
    request.netErrorListener = {[](const platform::HttpResponse&) {}, life_.owner()};
    ctx_.core.net.proxyTran(std::move(request));
}

void MyCardPurchase::onOrder(const json::object& answer, const std::string& roleId, const std::string& serverId,
                             const std::string& productId) {
    // A missing errCode differs from 0 as well, so an undecodable answer never reaches the
    // payment.
    if (errCodeOf(answer) != 0) return;
    sign_ = textField(answer, "sign");
    // The callback carries its own copy of the signature, because a later order overwrites `sign_`
    // while this payment may still be open.
    ctx_.core.services.bridge.pay(
        {sign_, textField(answer, "orderId")},
        {[this, roleId, serverId, productId, sign = sign_](const platform::PaymentResult& result) {
             if (integerField(result, "statusCode").value_or(-1) != 0) return;
             const auto order = toJson(MyCardOrder{sign, roleId, serverId, productId});
             // The paid order is archived before the sync request goes out. In the reverse order,
             // a run that ended while waiting for the answer would leave no record of the payment.
             ctx_.archive.addOrder(ctx_.core.state, order);
             verifyOrder(order);
         },
         life_.owner()});
}

void MyCardPurchase::verifyOrder(const json::value& pendingOrder) {
    const auto order = fromJson<MyCardOrder>(pendingOrder);
    ProxyTranRequest request;
    request.path = centrePath(ctx_, "sync");
    request.body = formText(
        {{"sign", order.sign}, {"roleId", order.roleId}, {"serverId", order.serverId}, {"productId", order.productId}});
    request.successListener = {[this](const std::string& data) {
                                   const auto answer = centreAnswer(data);
                                   const auto code = errCodeOf(answer);
                                   // `code` is optional, and an empty one equals neither constant,
                                   // so an unreadable answer leaves the order in the archive.
                                   if (code == kConfirmed || code == kRefused)
                                       ctx_.archive.deleteOrder(ctx_.core.state);
                                   // A refused order has been dropped above but is not reported to
                                   // the game; only a confirmed one reaches the callback.
                                   if (code != kConfirmed) return;
                                   if (const auto& callback = ctx_.core.state.getIAPCallback())
                                       callback({.statusCode = 0, .orderId = textField(answer, "orderId")});
                               },
                               life_.owner()};
    request.netErrorListener = {[](const platform::HttpResponse&) {}, life_.owner()};
    ctx_.core.net.proxyTran(std::move(request));
}

}  // namespace ost::sdks
