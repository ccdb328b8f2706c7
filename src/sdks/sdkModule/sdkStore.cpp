/*
 * Carries a store purchase from the order to the consumed receipt. `createOrder` asks the centre
 * for an order id; once the store has been paid, the adapter saves the receipt and calls
 * `checkOrder`, while receipts found unfinished go through `syncBackground`. Both meet in `send`,
 * whose answer `onVerified` turns into consumption, a retry or the end of the order. `platform_`
 * must be set by `init` before the first verification, since it chooses the form and the consume
 * arguments. Answers arrive later, so callbacks copy the receipt and are bound to `life_`.
 */
#include "sdks/sdkModule/sdkStore.hpp"

#include "sdks/iap/iapForms.hpp"
#include "sdks/iap/zh-tw/myCardPurchase.hpp"
#include "sdks/net/netModule.hpp"
#include "sdks/sdkContext.hpp"

namespace ost::sdks {
namespace {

// Answer codes of a verification: 0 settles the purchase, 2 drops it, and anything else, a missing
// code included, leaves the receipt kept and open to another try.
constexpr std::int64_t kVerified = 0, kRefusedForGood = 2;
constexpr std::string_view kIapKey = "iap";
constexpr std::string_view kOrderRefused = "创建订单失败";
constexpr std::size_t kPriceCell = 5;

std::optional<json::object> decoded(std::string_view text) {
    const auto parsed = parseJson(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    return parsed->get_object();
}

std::string joined(const std::vector<std::string>& parts, char by) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += by;
        out += p;
    }
    return out;
}

}  // namespace

std::string currentRoleId(const SdkContext& ctx) {
    const auto& role = ctx.core.state.getTobrinRole();
    return role ? role->roleId : std::string();
}

// A plain product id such as "gem60" is no JSON object and gives nullopt, which tells callers that
// the store kept no payload with the purchase.
std::optional<json::object> payloadOf(const json::object& result, std::string_view field) {
    const auto text = textField(result, field);
    return text.empty() ? std::nullopt : decoded(text);
}

// A later call wins over an earlier one, but an empty value does not erase what is already there,
// so callers can lay one source over another.
void fillPresent(json::object& to, const json::object& from, std::initializer_list<std::string_view> fields) {
    for (const auto field : fields) {
        const auto value = textField(from, field);
        if (!value.empty()) to[field] = value;
    }
}

IapList withStorePrices(const IapList& configured, const json::object& prices) {
    IapList remote;
    for (const auto& [index, row] : configured) {
        // With `kPriceCell` 5 a row of eight cells keeps its first six and a row of three gains
        // three empty ones, so that cells 1 and 5 exist below whatever the configuration holds.
        IapListRow copy(row.begin(), row.begin() + std::ptrdiff_t(std::min(row.size(), kPriceCell + 1)));
        copy.resize(kPriceCell + 1);
        const auto price = textField(prices, copy[1]);
        // Cell 1 is the store product id by which prices are looked up; without an id or a price
        // the configured price stays.
        if (!copy[1].empty() && !price.empty()) copy[kPriceCell] = price;
        remote[index] = std::move(copy);
    }
    return remote;
}

void SdkStore::saveReceipt(const StoreReceipt& receipt) { ctx_.archive.addOrder(ctx_.core.state, receipt); }

void SdkStore::deleteOrder() { ctx_.archive.deleteOrder(ctx_.core.state); }

json::object SdkStore::iapEntry(const std::string& iapId) const {
    const auto* entries = ctx_.archive.get().if_contains(kIapKey);
    if (!entries || !entries->is_object()) return {};
    const auto* entry = entries->get_object().if_contains(iapId);
    return entry && entry->is_object() ? entry->get_object() : json::object{};
}

void SdkStore::setIapEntry(const std::string& iapId, json::object entry) {
    auto& record = ctx_.archive.get();
    auto entries =
        record.contains(kIapKey) && record.at(kIapKey).is_object() ? record.at(kIapKey).get_object() : json::object{};
    // The whole record of entries is written back with one replaced, so the entries of other
    // products survive.
    entries[iapId] = std::move(entry);
    ctx_.archive.set(std::move(entries), kIapKey);
}

// The request is fixed when the order is asked for and copied into the listener, so `done` gets
// the product, server and role of that moment even if the player has moved on before the answer.
// An answer that is no JSON object ends the attempt without `done` or an alert.
void SdkStore::createOrder(Callback<const json::object&> done, Callback<> again) {
    const auto records = purchaseRecords(ctx_);
    const FormFields orderRequest{{"productId", records.item.productId},
                                  {"serverId", records.serverId},
                                  {"roleId", records.role.roleId},
                                  {"iapId", records.item.iapId},
                                  {"uid", ctx_.core.state.getTobrinUid().value_or("")},
                                  {"amount", amountText(records.item.amount)}};
    const auto& config = ctx_.core.config;
    ProxyTranRequest request;
    request.path = "/order/" + config.appText() + "/" + config.retailText();
    request.body = formText(orderRequest);
    request.successListener = {
        [this, done, again, orderRequest, roleId = records.role.roleId](const std::string& data) {
            const auto answer = decoded(data);
            if (!answer) return;
            if (errCodeOf(*answer) == 0) {
                json::object order;
                for (const auto& [name, value] : orderRequest) order[name] = value;
                order["orderId"] = textField(*answer, "orderId");
                return done(order);
            }
            purchaseEvent(ctx_, "event_32", "创建订单失败", roleId);
            ctx_.core.services.ui.confirmAlert(ctx_.text("appNetError"),
                                               Callback<>(
                                                   [this, done, again] {
                                                       if (again)
                                                           again();
                                                       else
                                                           createOrder(done);
                                                   },
                                                   life_.owner()),
                                               Callback<>(
                                                   [this] {
                                                       if (const auto& after = ctx_.core.state.getAfterIAPCallback())
                                                           after({.msg = std::string(kOrderRefused),
                                                                  .isError = true,
                                                                  .info = std::string(kOrderRefused)});
                                                   },
                                                   life_.owner()));
        },
        life_.owner()};
    request.netErrorListener = {[](const platform::HttpResponse&) {}, life_.owner()};
    ctx_.core.net.proxyTran(std::move(request));
}

std::string SdkStore::syncRequest(const StoreReceipt& receipt) const {
    const auto records = purchaseRecords(ctx_);
    const auto orText = [&](std::string_view field, const std::string& fallback) {
        const auto value = textField(receipt, field);
        return value.empty() ? fallback : value;
    };
    // A receipt without server or role is checked against the current ones; a missing product goes
    // as the text "undefined", and the order id is left out altogether when unknown.
    FormFields fields{{"productId", orText("productId", "undefined")},
                      {"serverId", orText("serverId", records.serverId)},
                      {"sid", orText("roleId", records.role.roleId)}};
    if (const auto orderId = textField(receipt, "orderId"); !orderId.empty()) fields.emplace_back("orderId", orderId);
    fields.emplace_back("deviceId", ctx_.core.tools.getDeviceId());
    // Google sends signature and receipt as separate fields; otherwise the receipt itself travels
    // as `sign`, joined by the device's uuid and the attach text.
    if (platform_ == "google") {
        fields.emplace_back("sign", encodeURI(textField(receipt, "signature")));
        fields.emplace_back("receipt", textField(receipt, "receipt"));
    } else {
        fields.emplace_back("sign", textField(receipt, "receipt"));
        fields.emplace_back("uuid", ctx_.core.tools.getUUID());
        fields.emplace_back("attach", textField(receipt, "attach"));
    }
    return formText(fields);
}

std::string SdkStore::syncPath(const StoreReceipt& receipt) const {
    // The application recorded in the receipt wins over the running one: a receipt with appId "12"
    // under retail "34" goes to /sync/12/34.
    auto app = textField(receipt, "appId");
    if (app.empty()) app = ctx_.core.config.appText();
    return "/sync/" + app + "/" + ctx_.core.config.retailText();
}

void SdkStore::checkOrder(const StoreReceipt& receipt) { send(receipt, true); }

void SdkStore::syncBackground(const StoreReceipt& receipt) { send(receipt, false); }

void SdkStore::send(const StoreReceipt& receipt, bool foreground) {
    ProxyTranRequest request;
    request.path = syncPath(receipt);
    request.body = syncRequest(receipt);
    request.cancelLoading = !foreground;
    // An unreadable answer becomes an empty record, which has no code: in the foreground that
    // leads to the retry question, in the background to nothing.
    request.successListener = {[this, receipt, foreground](const std::string& data) {
                                   onVerified(receipt, decoded(data).value_or(json::object{}), foreground);
                               },
                               life_.owner()};
    request.netErrorListener = {[](const platform::HttpResponse&) {}, life_.owner()};
    ctx_.core.net.proxyTran(std::move(request));
}

void SdkStore::onVerified(const StoreReceipt& receipt, const json::object& answer, bool foreground) {
    const auto code = errCodeOf(answer);
    const auto records = purchaseRecords(ctx_);
    auto sid = textField(receipt, "roleId");
    if (sid.empty()) sid = records.role.roleId;
    if (code == kVerified) {
        // Only the foreground check is about the kept order; a background receipt comes from the
        // store's inventory and must not remove an order that is still waiting.
        if (foreground) deleteOrder();
        consume(receipt);
        purchaseEvent(ctx_, "event_30", "验证订单成功", sid);
        if (!foreground) return;
        // Runs after the order is deleted, so that a purchase started from the callback is not
        // stopped by `verifyOrder`.
        if (const auto& callback = ctx_.core.state.getIAPCallback())
            callback({.statusCode = 0, .platformName = platform_, .orderId = textField(answer, "orderId")});
        return;
    }
    if (!foreground) return;
    purchaseEvent(ctx_, "event_31", "验证订单失败", sid);
    if (code == kRefusedForGood) {
        deleteOrder();
        ctx_.views.buttonAlert(textField(answer, "msg"), ctx_.text("reconnect"), [] {});
        return;
    }
    ctx_.core.services.ui.confirmAlert(ctx_.text("itunesNetError"),
                                       Callback<>([this, receipt] { checkOrder(receipt); }, life_.owner()));
}

void SdkStore::consume(const json::object& purchase) { consume(purchase, platform_ == "google"); }

void SdkStore::consume(const json::object& purchase, bool withProduct) {
    auto& bridge = ctx_.core.services.bridge;
    if (!bridge.has("consume")) return;
    platform::PaymentArgs args{textField(purchase, "iapId")};
    if (withProduct) args.push_back(textField(purchase, "productId"));
    bridge.consume(std::move(args), {[this, withProduct](const platform::PaymentResult& result) {
                                         if (integerField(result, "statusCode") == 0) {
                                             retries_ = kConsumeRetries;
                                             return;
                                         }
                                         // Five retries allow six attempts in a row: the count
                                         // goes 5, 4, 3, 2, 1, 0 and the sixth failure stops here.
                                         // The count is shared by the purchases of this object.
                                         if (retries_ <= 0) return;
                                         --retries_;
                                         // The repeat takes its ids from the failed result, not
                                         // from the first record, so the native side has to report
                                         // `iapId`, and `productId` where it is used, with a
                                         // failure.
                                         const Callback<> again(
                                             [this, result, withProduct] { consume(result, withProduct); },
                                             life_.owner());
                                         ctx_.core.services.timers.after(kConsumeRetryMs, [again] { again(); });
                                     },
                                     life_.owner()});
}

bool SdkStore::verifyOrder() {
    const auto pending = ctx_.archive.getLocalOrder(ctx_.core.state);
    if (!holdsOrder(pending) || !pending.is_object()) return false;
    const auto& order = pending.get_object();
    // On Google a pending record lacking either id is dropped and the purchase under way goes on;
    // elsewhere it is offered for verification as it is.
    if (platform_ == "google" && (textField(order, "productId").empty() || textField(order, "iapId").empty())) {
        deleteOrder();
        return false;
    }
    ctx_.views.buttonAlert(ctx_.text("notVerifiedOrder"), ctx_.text("reconnect"),
                           Callback<>([this, order] { checkOrder(order); }, life_.owner()));
    return true;
}

void SdkStore::getRemoteIAPList() {
    auto& bridge = ctx_.core.services.bridge;
    if (!bridge.has("getRemoteIAPList")) return;
    // The ids go as one argument, parted by commas. A failed or unreadable answer leaves the list
    // in the state unchanged.
    bridge.getRemoteIAPList(
        {joined(ctx_.core.config.getIAPIdList(), ',')},
        {[this](const platform::PaymentResult& result) {
             if (integerField(result, "statusCode") != 0) return;
             const auto prices = decoded(textField(result, "productInfo"));
             if (!prices) return;
             ctx_.core.state.setRemoteIAPList(withStorePrices(ctx_.core.config.getIAPList(), *prices));
         },
         life_.owner()});
}

void SdkStore::exit(std::function<void(std::string_view action, int button)> listener) {
    ctx_.views.nativeAlert({.title = ctx_.text("prompt"),
                            .message = ctx_.text("exit"),
                            .confirm = ctx_.text("confirm"),
                            .cancel = ctx_.text("cancel"),
                            .listener = std::move(listener)});
}

}  // namespace ost::sdks
