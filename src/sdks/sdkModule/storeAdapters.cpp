/*
 * Connects the game's purchases to four stores: Apple, Google, Bazaar and Flexion. `pay` leads
 * through the store's native screen to `onPay`, which saves the receipt before verifying it; the
 * centre's answer then decides whether the purchase is consumed, tried again or dropped.
 * `inventory` sends purchases left unfinished at the store through the same check in the
 * background. Apple and Google verify through `SdkStore`, while Bazaar and Flexion build their own
 * forms, send them with `postSync` and share the store's kept order. Native answers come back
 * through `owned` callbacks.
 */
#include "sdks/sdkModule/storeAdapters.hpp"

#include "sdks/iap/zh-tw/myCardPurchase.hpp"
#include "sdks/sdkContext.hpp"
#include "sdks/tools/sdkTools.hpp"

namespace ost::sdks {
namespace {

// Status codes of the native payment result. 2 is singled out for Apple alone; with the other
// stores it falls to `purchaseRefused`. 1005 counts as already owned when its message says so, and
// as a refusal otherwise.
constexpr std::int64_t kPaid = 0, kCancelled = 2, kOwned = 7, kNotSetUp = 1001, kFlexionRefused = 1005;
constexpr std::string_view kSucceeded = "充值成功", kFailed = "充值失败", kCancelledText = "取消充值",
                           kVerifyOwned = "漏单订单重新验证";

std::optional<json::object> decoded(std::string_view text) {
    const auto parsed = parseJson(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    return parsed->get_object();
}

/// An entry of an inventory: a record, or the JSON text of one.
json::object entryOf(const json::value& v) {
    if (v.is_object()) return v.get_object();
    if (v.is_string()) return decoded(v.get_string()).value_or(json::object{});
    return {};
}

std::string idList(SdkConfig& config) {
    std::string out;
    for (const auto& id : config.getIAPIdList()) out.append(out.empty() ? "" : ",").append(id);
    return out;
}

/// The store's message, else the fixed text.
std::string messageOr(const json::object& result, std::string_view fallback) {
    const auto msg = textField(result, "msg");
    return msg.empty() ? std::string(fallback) : msg;
}

AfterIapResult afterResult(std::string text, bool isError, std::string receipt, std::int64_t statusCode) {
    return {.msg = text, .receipt = std::move(receipt), .isError = isError, .info = text, .statusCode = statusCode};
}

/// The inventory object of a result with `statusCode` 0; nullopt otherwise.
std::optional<json::object> inventoryOf(const json::object& result) {
    if (integerField(result, "statusCode") != 0) return std::nullopt;
    return decoded(textField(result, "inventory"));
}

std::string syncPathOf(SdkContext& ctx, const json::object& receipt) {
    // Follows the rule of `SdkStore::syncPath`, which is private there; a change to the address
    // has to be made in both.
    auto app = textField(receipt, "appId");
    if (app.empty()) app = ctx.core.config.appText();
    return "/sync/" + app + "/" + ctx.core.config.retailText();
}

/// Sends a verification to the centre: with the loading mark in the foreground, quietly otherwise. A network
/// failure ends it without a word; the receipt stays where it is kept.
void postSync(SdkContext& ctx, const json::object& receipt, std::string body, bool foreground,
              Callback<const std::string&> answered) {
    ProxyTranRequest request;
    request.path = syncPathOf(ctx, receipt);
    request.body = std::move(body);
    request.cancelLoading = !foreground;
    // The owner is read here because the next line moves `answered` away; swapping the two would
    // ask a moved-from callback.
    request.netErrorListener = {[](const platform::HttpResponse&) {}, answered.owner()};
    request.successListener = std::move(answered);
    ctx.core.net.proxyTran(std::move(request));
}

}  // namespace

// Does the common part of a failure, event and alert, and returns the text for `afterIapCallback`,
// which the caller still has to run.
std::string AdapterBase::purchaseRefused(const json::object& result) {
    event("event_28", kFailed, currentRoleId(ctx()));
    purchaseFailAlert();
    return messageOr(result, kFailed);
}

// `each` is called once for each product in the answer, and not at all when the native side has no
// inventory, the status is not 0 or the text is unreadable. The entry is a temporary: a callee
// that needs it later has to copy it.
void AdapterBase::eachUnfinishedPurchase(std::string ids,
                                         std::function<void(std::string iapId, const json::object& entry)> each) {
    if (!bridge().has("inventory")) return;
    bridge().inventory({std::move(ids)},
                       owned<const platform::PaymentResult&>([each = std::move(each)](const json::object& result) {
                           const auto entries = inventoryOf(result);
                           if (!entries) return;
                           for (const auto& [iapId, value] : *entries) each(std::string(iapId), entryOf(value));
                       }));
}

// ---- Apple

SdkApple::SdkApple(AdapterDeps deps)
    : StoreAccountAdapter(deps, {"init", "login", "logout", "appSuspend", "appResume", "showFAB", "hideFAB",
                                 "inventory", "getRemoteIAPList", "statistics", "spActive"}),
      store_(deps.ctx) {
    // Selects the form in which the receipt travels as `sign`, and a consume call without the game
    // product.
    store_.init("apple");
}

// `fillPresent` overwrites, so a kept entry wins over a field of the same name that the store
// reported.
void SdkApple::fromEntry(json::object& record, const std::string& iapId) const {
    // After a reinstall the product has no entry: its fields stay absent and the verification takes its defaults.
    fillPresent(record, store_.iapEntry(iapId), {"serverId", "roleId", "appId", "productId", "orderId"});
}

void SdkApple::pay() {
    // The role is fixed at the start, so events and the order entry name the buyer even if the
    // current role changes while the store's screen is open.
    roleId_ = currentRoleId(ctx());
    event("event_24", "开始充值", roleId_);
    // A waiting receipt is settled before new money is asked for; the player starts the purchase
    // again afterwards.
    if (store_.verifyOrder()) return;
    const auto item = purchaseRecords(ctx()).item;
    ctx().core.services.ui.showLoading();
    // The store is asked for a paid but unfinished purchase of this product before a new one
    // begins; `onQuery` reads the answer.
    bridge().query({item.iapId, item.productId},
                   owned<const platform::PaymentResult&>([this, item](const json::object& r) { onQuery(r, item); }));
}

void SdkApple::onQuery(const json::object& result, const PurchaseItem& item) {
    const auto code = status(result);
    // 1 means that the store still holds a payment: its result becomes the receipt and no new
    // order is made.
    if (code == 1) {
        ctx().core.services.ui.hideLoading();
        event("event_29", "查询有漏掉", roleId_);
        auto receipt = result;
        fromEntry(receipt, item.iapId);
        store_.saveReceipt(receipt);
        store_.checkOrder(receipt);
        return;
    }
    if (code != 0) {
        ctx().core.services.ui.hideLoading();
        return;
    }
    store_.createOrder(owned<const json::object&>([this, item](const json::object& order) {
        ctx().core.services.ui.showLoading();
        // Written before the payment starts: if the app ends meanwhile, `inventory` finds the
        // purchase at the store without these fields and `fromEntry` puts them back. One entry is
        // kept per store product, the latest order replacing the one before.
        store_.setIapEntry(item.iapId, {{"productId", textField(order, "productId")},
                                        {"orderId", textField(order, "orderId")},
                                        {"serverId", textField(order, "serverId")},
                                        {"roleId", roleId_},
                                        {"appId", config().appText()}});
        bridge().pay({item.iapId, roleId_},
                     owned<const platform::PaymentResult&>([this, item](const json::object& r) { onPay(r, item); }));
    }));
}

void SdkApple::onPay(const json::object& result, const PurchaseItem& item) {
    ctx().core.services.ui.hideLoading();
    const auto code = status(result);
    std::string message;
    bool isError = true;
    if (code == kPaid) {
        event("event_26", kSucceeded, roleId_);
        auto receipt = result;
        fromEntry(receipt, item.iapId);
        // Saved before the check is sent, so a lost answer leaves a receipt that `verifyOrder` can
        // offer at the next purchase.
        store_.saveReceipt(receipt);
        store_.checkOrder(receipt);
        message = kSucceeded;
        isError = false;
    } else if (code == kCancelled) {
        event("event_27", kCancelledText, roleId_);
        message = messageOr(result, kCancelledText);
    } else {
        event("event_28", kFailed, roleId_ + " " + textField(result, "msg"));
        message = messageOr(result, kFailed);
        purchaseFailAlert();
    }
    // This reports the end of the store's screen and does not wait for the check; the IAP callback
    // tells of a verified purchase.
    afterIapCallback(afterResult(message, isError, textField(result, "receipt"), code));
}

void SdkApple::inventory() {
    if (!bridge().has("inventory")) return;
    // The event is sent once per readable answer, and each entry is then checked quietly. The
    // entry's own fields go in first and `fromEntry` adds the product, server, role and order ids.
    bridge().inventory({}, owned<const platform::PaymentResult&>([this](const json::object& result) {
                           const auto entries = inventoryOf(result);
                           if (!entries) return;
                           event("event_29", "查询有漏掉", currentRoleId(ctx()));
                           for (const auto& [iapId, value] : *entries) {
                               const auto entry = entryOf(value);
                               StoreReceipt receipt{{"iapId", std::string(iapId)}};
                               fillPresent(receipt, entry, {"attach", "receipt"});
                               fromEntry(receipt, std::string(iapId));
                               store_.syncBackground(receipt);
                           }
                       }));
}

// ---- Google

SdkGoogle::SdkGoogle(AdapterDeps deps)
    : StoreAccountAdapter(deps, {"init", "login", "logout", "appExit", "appSuspend", "appResume", "showFAB", "hideFAB",
                                 "inventory", "getRemoteIAPList", "statistics"}),
      store_(deps.ctx) {
    // Selects the form with separate signature and receipt, and a consume call that carries the
    // game product.
    store_.init("google");
}

void SdkGoogle::appExit() {
    store_.exit(owned<std::string_view, int>([this](std::string_view action, int button) {
        if (action == "clicked" && button == 1) quit();
    }));
}

void SdkGoogle::pay() {
    event("event_24", "开始充值", currentRoleId(ctx()));
    if (store_.verifyOrder()) return;
    store_.createOrder(owned<const json::object&>([this](const json::object& order) {
        // The order travels with the purchase as JSON text, for example
        // {"productId":"gem","serverId":"3","roleId":"77","orderId":"A9"}, and is read back from
        // the result's `productId` field. That lets `onPay`, `onOwned` and `inventory` rebuild the
        // receipt without a kept entry such as Apple's.
        const json::object purchasePayload{{"productId", textField(order, "productId")},
                                           {"serverId", textField(order, "serverId")},
                                           {"roleId", textField(order, "roleId")},
                                           {"orderId", textField(order, "orderId")}};
        bridge().pay({textField(order, "iapId"), dumpJson(purchasePayload)},
                     owned<const platform::PaymentResult&>([this](const json::object& r) { onPay(r); }));
    }));
}

void SdkGoogle::onPay(const json::object& result) {
    const auto code = status(result);
    const auto payload = payloadOf(result);
    std::string message;
    bool isError = true;
    if (code == kPaid) {
        StoreReceipt receipt;
        // Copies `productId` as the store gave it, which is the whole payload text; the next step
        // overwrites it with the game's product, such as "gem". The two fills must keep this
        // order.
        fillPresent(receipt, result, {"receipt", "signature", "iapId", "productId"});
        if (payload) fillPresent(receipt, *payload, {"productId", "serverId", "roleId", "orderId"});
        event("event_26", kSucceeded, payload ? textField(*payload, "roleId") : std::string());
        store_.saveReceipt(receipt);
        store_.checkOrder(receipt);
        message = kSucceeded;
        isError = false;
    } else if (code == kOwned) {
        event("event_29", "查询有漏掉", currentRoleId(ctx()));
        // An owned product is an earlier purchase not yet consumed, so it is no error: `onOwned`
        // looks it up and verifies it in place of a new one.
        message = kVerifyOwned;
        isError = false;
        onOwned(result);
    } else if (code == kNotSetUp) {
        message = messageOr(result, "Google支付设置失败");
    } else {
        message = purchaseRefused(result);
    }
    afterIapCallback(afterResult(message, isError, code == kPaid ? textField(result, "receipt") : "", code));
}

void SdkGoogle::onOwned(const json::object& result) {
    bridge().query({textField(result, "iapId"), textField(result, "productId")},
                   owned<const platform::PaymentResult&>([this](const json::object& found) {
                       if (status(found) != 0) return;
                       StoreReceipt receipt;
                       fillPresent(receipt, found, {"receipt", "signature", "iapId", "productId"});
                       if (const auto payload = payloadOf(found))
                           fillPresent(receipt, *payload, {"productId", "serverId", "roleId", "orderId"});
                       store_.saveReceipt(receipt);
                       store_.checkOrder(receipt);
                   }));
}

void SdkGoogle::inventory() {
    eachUnfinishedPurchase(idList(config()), [this](std::string iapId, const json::object& entry) {
        StoreReceipt receipt{{"iapId", std::move(iapId)}};
        fillPresent(receipt, entry, {"signature", "productId", "receipt"});
        // A purchase that carries no game product was never the game's: it is finished without a check.
        if (textField(receipt, "productId").empty()) return store_.consume(receipt);
        // `orderId` is not taken from the payload here, so `syncRequest` sends the form without
        // that field.
        if (const auto payload = payloadOf(receipt))
            fillPresent(receipt, *payload, {"productId", "serverId", "roleId"});
        store_.syncBackground(receipt);
    });
}

// ---- Bazaar

SdkBazaar::SdkBazaar(AdapterDeps deps)
    : AdapterBase(deps, {"init", "login", "appExit", "inventory", "getRemoteIAPList"}), store_(deps.ctx) {}

void SdkBazaar::appExit() {
    store_.exit(owned<std::string_view, int>([this](std::string_view action, int button) {
        if (action == "clicked" && button == 1) quit();
    }));
}

// The purchase mask is the SDK's loading mark: a full-screen veil that takes every touch while the store answers.
void SdkBazaar::hideMask() { ctx().core.services.ui.hideLoading(); }

void SdkBazaar::pay() {
    ctx().core.services.ui.showLoading();
    const auto records = purchaseRecords(ctx());
    event("event_24", "开始充值", records.role.roleId);
    // The kept order is handled here and not by `store_.verifyOrder`, whose button leads to the
    // store's own form; Bazaar needs the form of its own `verify`.
    const auto pending = ctx().archive.getLocalOrder(state());
    if (holdsOrder(pending) && pending.is_object()) {
        ctx().views.buttonAlert(text("notVerifiedOrder"), text("reconnect"),
                                owned([this, order = pending.get_object()] { verify(order, true); }));
        return hideMask();
    }
    bridge().query({records.item.iapId, records.item.productId},
                   owned<const platform::PaymentResult&>([this, records](const json::object& found) {
                       // Status 0 means that an unfinished purchase of this product exists: it is
                       // verified quietly, which consumes it on success, and this attempt ends
                       // with the failure alert instead of a second payment.
                       if (status(found) == 0) {
                           StoreReceipt receipt;
                           fillPresent(receipt, found, {"receipt", "signature", "iapId"});
                           // Without a payload the receipt names no product or role, so it is
                           // checked but not kept as the pending order.
                           if (const auto payload = payloadOf(found)) {
                               fillPresent(receipt, *payload, {"productId", "serverId", "roleId", "appId"});
                               store_.saveReceipt(receipt);
                           }
                           verify(receipt, false);
                           hideMask();
                           purchaseFailAlert();
                           return;
                       }
                       // No order is created at the centre for this store; the payload alone ties
                       // the purchase to product, server, role and application.
                       const json::object payload{{"productId", records.item.productId},
                                                  {"serverId", records.serverId},
                                                  {"roleId", records.role.roleId},
                                                  {"appId", config().appText()}};
                       bridge().pay({records.item.iapId, dumpJson(payload)},
                                    owned<const platform::PaymentResult&>([this](const json::object& r) { onPay(r); }));
                   }));
}

void SdkBazaar::onPay(const json::object& result) {
    hideMask();
    const auto code = status(result);
    std::string message;
    bool isError = true;
    if (code == kPaid) {
        const auto payload = payloadOf(result).value_or(json::object{});
        event("event_26", kSucceeded, textField(payload, "roleId"));
        StoreReceipt receipt;
        fillPresent(receipt, result, {"receipt", "signature", "iapId"});
        fillPresent(receipt, payload, {"productId", "serverId", "roleId"});
        // The purchase was just made by the running application, so its id is written directly and
        // not read from the payload.
        receipt["appId"] = config().appText();
        store_.saveReceipt(receipt);
        verify(receipt, true);
        message = kSucceeded;
        isError = false;
    } else if (code == kNotSetUp) {
        message = messageOr(result, "Bazaar 支付设置失败");
    } else {
        message = purchaseRefused(result);
    }
    afterIapCallback(afterResult(message, isError, "", code));
}

void SdkBazaar::verify(const StoreReceipt& receipt, bool foreground) {
    const auto records = purchaseRecords(ctx());
    // Unlike `SdkStore::syncRequest` there is no falling back to the current server or role: a
    // field that the receipt lacks is sent empty.
    const FormFields fields{
        {"productId", textField(receipt, "productId")}, {"serverId", textField(receipt, "serverId")},
        {"sid", textField(receipt, "roleId")},          {"sign", encodeURI(textField(receipt, "signature"))},
        {"receipt", textField(receipt, "receipt")},     {"deviceId", ctx().core.tools.getDeviceId()}};
    postSync(ctx(), receipt, formText(fields), foreground,
             owned<const std::string&>(
                 [this, receipt, foreground](const std::string& data) { onVerified(receipt, data, foreground); }));
}

void SdkBazaar::onVerified(const StoreReceipt& receipt, const std::string& data, bool foreground) {
    if (!foreground && data == "hello world") return;
    const auto answer = decoded(data);
    // -1: no answer that the flow can read.
    const std::int64_t code = answer ? errCodeOf(*answer).value_or(-1) : -1;
    const auto sid = textField(receipt, "roleId");
    // 0 can come from a decoded answer alone, since an unread one gives -1; that is why `*answer`
    // may be used here and in the branch for 2.
    if (code == 0) {
        if (foreground) store_.deleteOrder();
        consume(receipt);
        event("event_30", "验证订单成功", sid);
        if (foreground)
            iapCallback({.statusCode = 0, .platformName = "cafebazaar", .orderId = textField(*answer, "orderId")});
        return;
    }
    if (!foreground) return;
    // 1 asks for another try and 2 drops the order. Other codes, -1 among them, end without an
    // alert and leave the kept receipt for the next purchase to offer.
    if (code == 1) {
        event("event_31", "验证订单失败", sid);
        ctx().core.services.ui.confirmAlert(text("itunesNetError"), owned([this, receipt] { verify(receipt, true); }));
    } else if (code == 2) {
        event("event_31", "验证订单失败", sid);
        store_.deleteOrder();
        ctx().views.buttonAlert(textField(*answer, "msg"), text("reconnect"), [] {});
    }
}

// `store_` was given no platform name here, so its one-argument form would leave out the game
// product; it has to be asked for.
void SdkBazaar::consume(const json::object& purchase) { store_.consume(purchase, true); }

void SdkBazaar::inventory() {
    eachUnfinishedPurchase(idList(config()), [this](std::string iapId, const json::object& entry) {
        StoreReceipt receipt{{"iapId", std::move(iapId)}};
        // `productId` holds the payload text at first and is replaced by the game's product once
        // the payload is read; the payload's `appId` also decides the address of the check.
        fillPresent(receipt, entry, {"signature", "productId", "receipt"});
        if (const auto payload = payloadOf(receipt))
            fillPresent(receipt, *payload, {"productId", "serverId", "roleId", "appId"});
        verify(receipt, false);
    });
}

// ---- Flexion

SdkFlexion::SdkFlexion(AdapterDeps deps)
    : StoreAccountAdapter(deps, {"init", "login", "logout", "appExit", "appSuspend", "appResume", "showFAB", "hideFAB",
                                 "inventory", "getRemoteIAPList", "statistics"}),
      store_(deps.ctx) {}

void SdkFlexion::appExit() {
    store_.exit(owned<std::string_view, int>([this](std::string_view action, int button) {
        if (action == "clicked" && button == 1) quit();
    }));
}

void SdkFlexion::pay() {
    event("event_24", "开始充值", currentRoleId(ctx()));
    // A refused order that the player tries again restarts at `pay`, so the start event is sent
    // again too.
    store_.createOrder(owned<const json::object&>([this](const json::object& order) {
                           if (!bridge().has("pay")) return;
                           const auto key = bridge().has("getAppKey") ? bridge().getAppKey() : std::string();
                           // The order id reaches the store joined with the key by a bar; without
                           // `getAppKey` the order "A9" goes as "A9|".
                           bridge().pay(
                               {textField(order, "iapId"), textField(order, "orderId") + "|" + key},
                               owned<const platform::PaymentResult&>([this](const json::object& r) { onPay(r); }));
                       }),
                       owned([this] { pay(); }));
}

void SdkFlexion::onPay(const json::object& result) {
    const auto code = status(result);
    std::string message;
    bool isError = true;
    if (code == kPaid) {
        event("event_26", kSucceeded, currentRoleId(ctx()));
        StoreReceipt receipt;
        // No product, server or role is kept for this store; `tokens` is what `consumeToken` needs
        // later, so it must be among the fields saved.
        fillPresent(receipt, result, {"receipt", "signature", "tokens", "iapId"});
        store_.saveReceipt(receipt);
        verify(receipt, true);
        message = kSucceeded;
        isError = false;
    } else if (code == kFlexionRefused && textField(result, "msg") == "ITEM_ALREADY_OWNED") {
        event("event_29", "查询有漏掉", currentRoleId(ctx()));
        message = kVerifyOwned;
        isError = false;
        if (bridge().has("query"))
            bridge().query({textField(result, "iapId")},
                           owned<const platform::PaymentResult&>([this](const json::object& found) {
                               if (status(found) != 0) return;
                               // The found purchase is a JSON record in `productId`; its `token`
                               // is stored as `tokens`, the name that `verify` and `consumeToken`
                               // read.
                               const auto purchase = payloadOf(found);
                               if (!purchase || purchase->empty()) return;
                               StoreReceipt receipt{{"iapId", textField(found, "iapId")},
                                                    {"receipt", textField(*purchase, "receipt")},
                                                    {"signature", textField(*purchase, "signature")},
                                                    {"tokens", textField(*purchase, "token")}};
                               store_.saveReceipt(receipt);
                               verify(receipt, true);
                           }));
    } else {
        message = purchaseRefused(result);
    }
    afterIapCallback(afterResult(message, isError, "", code));
}

void SdkFlexion::verify(const StoreReceipt& receipt, bool foreground) {
    // The signature goes twice, as reported in `signature` and through `encodeURI` in `sign`.
    const FormFields fields{{"receipt", textField(receipt, "receipt")},
                            {"signature", textField(receipt, "signature")},
                            {"tokens", textField(receipt, "tokens")},
                            {"iapId", textField(receipt, "iapId")},
                            {"sign", encodeURI(textField(receipt, "signature"))}};
    postSync(ctx(), receipt, formText(fields), foreground,
             owned<const std::string&>(
                 [this, receipt, foreground](const std::string& data) { onVerified(receipt, data, foreground); }));
}

void SdkFlexion::consumeToken(const StoreReceipt& receipt) {
    // The purchase is finished by its token, not its product id, and outside `SdkStore::consume`,
    // so there are no retries.
    if (bridge().has("consume")) bridge().consume({textField(receipt, "tokens")}, {});
}

void SdkFlexion::onVerified(const StoreReceipt& receipt, const std::string& data, bool foreground) {
    const auto answer = decoded(data).value_or(json::object{});
    const auto code = errCodeOf(answer);
    // The role comes from the answer, because Flexion receipts carry none.
    const auto sid = textField(answer, "sid");
    if (code == 0) {
        if (foreground) store_.deleteOrder();
        consumeToken(receipt);
        event("event_30", "验证订单成功", sid);
        if (foreground) iapCallback({.statusCode = 0, .orderId = textField(answer, "orderId")});
        return;
    }
    if (!foreground) return;
    event("event_31", "验证订单失败", sid);
    if (code == 2) {
        store_.deleteOrder();
        ctx().views.buttonAlert(textField(answer, "msg"), text("reconnect"), [] {});
        return;
    }
    // Reached by codes other than 0 and 2 and by an unreadable answer, for which Bazaar ends
    // silently.
    ctx().core.services.ui.confirmAlert(text("itunesNetError"), owned([this, receipt] { verify(receipt, true); }));
}

void SdkFlexion::inventory() {
    eachUnfinishedPurchase(idList(config()), [this](std::string iapId, const json::object& entry) {
        StoreReceipt receipt{{"iapId", std::move(iapId)},
                             {"signature", textField(entry, "signature")},
                             {"tokens", textField(entry, "token")},
                             {"receipt", textField(entry, "receipt")}};
        verify(receipt, false);
    });
}

}  // namespace ost::sdks
