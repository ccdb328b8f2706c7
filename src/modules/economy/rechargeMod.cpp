/*
 * Takes a purchase from the tap to the credited money. `pay` reports the attempt, starts the SDK
 * once that report is answered, and reports the result; a completed payment goes to `orderCheck`,
 * which waits, asks the server (11510) and hands the answer to `applyCredit`. That step updates
 * the totals and VIP level, shows the rewards and tells listeners and statistics. Orders the SDK
 * still held unverified join the same path at `orderCheck`. The back key is locked when `pay`
 * starts and released by a failed result's report or by the credit.
 */
#include "modules/economy/rechargeMod.hpp"

#include <cmath>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "frame/tools/translate.hpp"
#include "modules/economy/economyHooks.hpp"
#include "modules/economy/serverDate.hpp"
#include "modules/economy/welfCardMod.hpp"
#include "sdks/tobrinAPIs.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/net/netServices.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

constexpr session::ActionId kRecord = 90110;
constexpr session::ActionId kCheck = 11510;
constexpr session::ActionId kRecords = 11511;
// Both ends belong to the range: products 401 and 500 count as cash packs, 400 and 501 do not.
constexpr std::int64_t kCashPackFirst = 401, kCashPackLast = 500;
constexpr const char* kNotPayAccountText = "RechargeScene_RechargeScene_NotPayAccount";
constexpr const char* kVipPointText = "RechargeScene_RechargeScene_Txt_Add_VIPPoint";
constexpr const char* kVerifiedText = "验证成功";

struct CheckRequest {
    std::string OrderId;
};
JSON_FIELDS(CheckRequest, OrderId)

struct Receipt {
    std::string orderId;
};
JSON_FIELDS(Receipt, orderId)

/// The order id of a receipt that is a record carrying one.
std::string orderIdOf(const std::string& receipt) {
    const auto parsed = parseJson(receipt);
    return parsed && parsed->is_object() ? fromJson<Receipt>(*parsed).orderId : std::string();
}

const EconomyHooks* economyHooks(const frame::Client& client) { return client.provided<EconomyHooks>(); }

// Gives nullptr when the hooks are not provided, the `sdk` hook is unset or the hook itself
// returns null, so callers must test the result before use.
sdks::TobrinAPI* facade(const frame::Client& client) {
    const auto* hooks = economyHooks(client);
    return hooks && hooks->sdk ? hooks->sdk() : nullptr;
}

}  // namespace

// Without an SDK the store's own text wins, and the bare number is used if that text is empty.
std::string RechargeMod::priceText(double amount, std::string_view storeText) const {
    auto* sdk = facade(client());
    if (sdk) return sdk->priceText(amount, storeText);
    return storeText.empty() ? formatNumber(amount) : std::string(storeText);
}

// A flag that was never set counts as not logged in.
bool RechargeMod::loggedIn() const { return client().runtime().alreadyLogin.value_or(false); }

void RechargeMod::setBackDisabled(bool disabled) {
    if (const auto& hook = session::netServices(client()).hooks.backKeyDisabled) hook(disabled);
}

void RechargeMod::pay(double amount, std::int64_t index, const std::string& productName, const std::string& productId,
                      Callback<const RechargeResult&> onSuccess) {
    // Without a login nothing is reported and no purchase starts, so the back key must stay usable.
    if (!loggedIn()) return;
    setBackDisabled(true);
    // Held back as the listener of the first report, so the purchase starts after the server has
    // answered that report.
    auto start = [this, amount, index, productName, productId, onSuccess] {
        auto* sdk = facade(client());
        if (!sdk) return;
        sdks::PayRequest request;
        request.roleBasicInfo.roleId = std::to_string(mod<session::RoleMod>().getRid());
        request.iapInfo = {.index = index, .productId = productId, .productName = productName};
        // Reports how the purchase went; crediting hangs on `payOnComplete` alone.
        request.afterIAPCallback = {[this, amount, index](const sdks::AfterIapResult& result) {
                                        uploadRechargeRecord(2, amount, index, {.result = result});
                                    },
                                    owner()};
        request.payOnComplete = {
            [this, amount, onSuccess](const sdks::IapResult& result) {
                orderCheck({.orderId = result.orderId, .amount = amount, .successListener = onSuccess});
            },
            owner()};
        sdk->pay(std::move(request));
    };
    uploadRechargeRecord(1, amount, index, {.listener = std::move(start)});
}

// Sends one purchase record: type 1 before the purchase, type 2 with the SDK's result. Without a
// login nothing is sent and `listener` does not run, so a purchase waiting on it does not start
// either.
void RechargeMod::uploadRechargeRecord(std::int64_t handleType, double amount, std::int64_t index, RecordInfo info) {
    if (!loggedIn()) return;
    const auto& hooks = session::sessionHooks(client());
    if (info.result && info.result->statusCode == kNotPayAccount && hooks.promptKey)
        hooks.promptKey(kNotPayAccountText);
    const auto& data = mod<session::DataMod>();
    // `ProductId` carries the product's index as text, not the store's product id. `HandleResult`
    // falls back to "click" when there is no result or its info is empty.
    RechargeRecord record{
        .Uid = hooks.uid ? hooks.uid() : std::string(),
        .RetailId = client().settings().retailId,
        .ProductId = std::to_string(index),
        .Amount = amount,
        .OrderId = info.result ? orderIdOf(info.result->receipt) : std::string(),
        .HandleTime = serverDateText(data.getNowTime(), data.record().TimeZone.value_or(0)),
        .HandleType = handleType,
        .HandleResult = info.result && !info.result->info.empty() ? info.result->info : std::string("click"),
    };
    const bool isError = info.result && info.result->isError;
    mod<session::NetProtocol>().action<json::value>(
        kRecord, record,
        {[this, isError, listener = std::move(info.listener)](const json::value&) {
             // An errored purchase frees the back key once its record is answered, and before the
             // listener runs.
             if (isError) setBackDisabled(false);
             if (listener) listener();
         },
         owner()});
}

// Shows the wait at once, then asks the server one time after `kCheckDelayMs`. The order is copied
// into the timer and again into the answer's callback, so it outlives this call.
void RechargeMod::orderCheck(CheckedOrder order) {
    auto& hooks = session::netServices(client()).hooks;
    if (hooks.showLoading) hooks.showLoading(kCheck);
    client().scheduler().timer(
        kCheckDelayMs,
        [this, order] {
            auto& net = session::netServices(client()).hooks;
            // The request takes the same mark at once: the player sees one wait from the confirmation to the answer.
            if (net.removeLoading) net.removeLoading(kCheck, true);
            mod<session::NetProtocol>().action<RechargeResult>(
                kCheck, CheckRequest{order.orderId},
                {[this, order](const RechargeResult& result) { applyCredit(order, result); }, owner()});
        },
        {.count = 1, .owner = owner()});
}

// Order matters here: the old VIP level is read before it is overwritten, because `presentRewards`
// compares the two, and totals, level and card data are stored before `successListener` and the
// "recharge_success" event, so that both see the new state.
void RechargeMod::applyCredit(const CheckedOrder& order, const RechargeResult& result) {
    auto& role = mod<session::RoleMod>();
    auto& data = mod<session::DataMod>();
    const std::int64_t levelBefore = role.getRoleVIPLv();
    // A missing total counts as 0: with 30 recharged and 6 credited, the new total is 36.
    const double total = data.getTbData<double>("RechargeAmount").value_or(0) + result.AddMoney;
    data.liveTbData()["RechargeAmount"] = total;
    role.setRoleVIPLv(result.VipLv);
    setBackDisabled(false);
    // An order that the SDK held unverified carries no amount of its own: the credited money stands for it.
    const double amount = order.amount.value_or(result.AddMoney);
    if (result.RemainList) presentRewards(result, amount, levelBefore);
    if (result.SingleItemAward) data.liveTbData()["SingleItemAward"] = *result.SingleItemAward;
    if (result.EndTime) storeCardDeadline(*result.EndTime);
    if (result.VipChange) applyVipChange(*result.VipChange);
    order.successListener(result);
    if (result.RedPoint && result.RedPoint->vip) mod<session::RedPointMod>().setRedPoint("vip", *result.RedPoint->vip);
    RechargeSuccessEvent event;
    event.result = result;
    client().events().dispatchEvent("recharge_success", event);
    reportPayment(amount);
}

// Chains the displays: the reward prompt, then the flying points text, then the VIP upgrade, each
// started by the callback of the one before. If the hook for one step is unset, the later ones do
// not appear.
void RechargeMod::presentRewards(const RechargeResult& result, double amount, std::int64_t levelBefore) {
    const auto* hooks = economyHooks(client());
    if (!hooks) return;
    // An answer without a level counts as no change, so no upgrade is shown.
    const std::int64_t newLevel = result.VipLv.value_or(levelBefore);
    // Whole VIP points: the amount in hundredths, rounded, so that 19.99 gives 1999.
    const auto points = std::int64_t(std::llround(amount * 100));
    const auto& texts = client().dictionaries();
    const std::string text =
        frame::sharpReplace(texts.langFile(kVipPointText), frame::TextArg(points), texts.langCode());
    auto afterReward = [hooks, text, newLevel, levelBefore] {
        if (!hooks->flyText) return;
        hooks->flyText(text, [hooks, newLevel, levelBefore] {
            // The hook gets the old level; the new one is already stored in the role by then.
            if (newLevel > levelBefore && hooks->vipUpgrade) hooks->vipUpgrade(levelBefore);
        });
    };
    const bool cashPack = result.ProductId >= kCashPackFirst && result.ProductId <= kCashPackLast;
    const auto& present = cashPack ? hooks->cashPackAward : hooks->createRewardPrompt;
    if (present) present(afterReward);
}

// Stores one deadline at most, the first found in the order "7", "8", "9", "10". With both "8" and
// "10" present, "SuperMonthDeadline" takes the value of "8" and "10" is passed over. Without any
// of these keys, neither the red point nor the card data changes.
void RechargeMod::storeCardDeadline(const std::map<std::string, std::string>& endTime) {
    const auto at = [&](const char* key) -> const std::string* {
        const auto it = endTime.find(key);
        // Points into `endTime`, so it holds as long as that map does.
        return it == endTime.end() ? nullptr : &it->second;
    };
    const char* cardKey = nullptr;
    const std::string* deadline = nullptr;
    if ((deadline = at("7"))) {
        cardKey = "MonthDeadline";
    } else if ((deadline = at("8")) || (deadline = at("9"))) {
        cardKey = "SuperMonthDeadline";
    } else if ((deadline = at("10"))) {
        cardKey = "YearDeadline";
    }
    if (!cardKey) return;
    mod<session::RedPointMod>().setRedPoint("card", 1);
    mod<WelfCardMod>().setCardDatas(cardKey, *deadline);
}

void RechargeMod::applyVipChange(const modules::VipChange& change) {
    // Stored before the hook test, so the role's value is updated even when the child hook is
    // missing.
    if (change.VigorTimeUnix) mod<session::RoleMod>().setRoleData("VigorTimeUnix", *change.VigorTimeUnix);
    const auto* hooks = economyHooks(client());
    if (!hooks || !hooks->setChildRefreshTime) return;
    for (const auto& [child, time] : change.VitalityTimeUnix) {
        std::int64_t id = 0;
        // The map's keys are child ids in text form; a key that does not convert to an integer is
        // skipped.
        if (jsondetail::keyToInteger(child, id)) hooks->setChildRefreshTime(id, time);
    }
}

void RechargeMod::reportPayment(double amount) {
    auto* sdk = facade(client());
    if (!sdk) return;
    auto& bridge = sdk->core().services.bridge;
    // The bridge call depends on "purchase" being there, whereas the statistics entry is sent
    // whenever there is an SDK.
    if (bridge.has("purchase")) bridge.purchase(amount);
    sdk->statistics({.cmd = "spPay", .amount = amount});
}

void RechargeMod::checkUnverifiedOrder() {
    auto* sdk = facade(client());
    if (!sdk) return;
    sdk->verifyOrder({[this](const sdks::IapResult& result) {
                          // `amount` is left unset, which makes `applyCredit` use the credited
                          // money for the points and the payment report.
                          CheckedOrder order{.orderId = result.orderId};
                          order.successListener = {[this](const RechargeResult&) {
                                                       const auto& prompt = session::sessionHooks(client()).prompt;
                                                       if (prompt) prompt(kVerifiedText);
                                                   },
                                                   owner()};
                          orderCheck(std::move(order));
                      },
                      owner()});
}

// Passes the request and the raw answer through unchanged; `handleData` can then split the
// records.
void RechargeMod::action11511(const json::object& request, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action(kRecords, request,
                                       session::AnswerCallback([done](const json::value& v) { done(v); }, owner()));
}

// Walks the records from last to first, so both lists come out reversed: A (1), B (0), C (1) gives
// verified C, A and unverified B.
OrderLists RechargeMod::handleData(const std::vector<json::value>& records) {
    OrderLists out;
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        // Starts at -1, which matches neither list, so a record without `IsVerified` is left out
        // of both.
        std::int64_t flag = -1;
        if (const auto* o = it->if_object())
            if (const auto* v = o->if_contains("IsVerified")) jsondetail::readInteger(*v, flag);
        if (flag == 1) out.verified.push_back(*it);
        if (flag == 0) out.unverified.push_back(*it);
    }
    return out;
}

}  // namespace ost::modules
