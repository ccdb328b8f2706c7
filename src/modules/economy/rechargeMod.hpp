#pragma once
// Recharge: turns a real-money purchase into game value. A purchase is reported to the game server before the store
// flow and after the store's result (action 90110); when the SDK confirms an order, the game server is asked to
// credit it (the order check, action 11510, three seconds later) and the credit is applied here: the recharge total,
// the VIP level, the reward presentation, card deadlines, the vigor and vitality clocks, red points, the event
// "recharge_success" and the channel's payment reports.
//
// What callers may rely on:
// - Nothing is kept between calls; what lasts is written into the login record (`RechargeAmount`,
//   `SingleItemAward`), the role record, the card record and the red points "card" and "vip".
// - The SDK's purchase starts only after the game server has accepted the first report, and only while logged in.
// - A refused order check applies nothing and calls nobody back.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "frame/module.hpp"
#include "modules/economy/itemRecords.hpp"
#include "sdks/sdkRecords.hpp"

namespace ost::modules {

struct VipChange {
    std::optional<std::int64_t> VigorTimeUnix;
    /// Child id (as text) to the new start of its vitality clock.
    std::map<std::string, std::int64_t> VitalityTimeUnix;
};
JSON_FIELDS(VipChange, VigorTimeUnix, VitalityTimeUnix)

struct RechargeRedPoint {
    std::optional<std::int64_t> vip;
};
JSON_FIELDS(RechargeRedPoint, vip)

/// The answer of the order check.
struct RechargeResult {
    double AddMoney = 0;  ///< currency units
    std::optional<std::int64_t> VipLv;
    std::optional<std::vector<RewardEntry>> RemainList;
    std::int64_t ProductId = 0;  ///< the server's product number; 401 to 500 are alliance cash packs
    std::optional<json::value> SingleItemAward;
    /// Card deadlines by product row as text: "7" month, "8" or "9" super-month, "10" year.
    std::optional<std::map<std::string, std::string>> EndTime;
    std::optional<modules::VipChange> VipChange;
    std::optional<RechargeRedPoint> RedPoint;
};
JSON_FIELDS(RechargeResult, AddMoney, VipLv, RemainList, ProductId, SingleItemAward, EndTime, VipChange, RedPoint)

/// The payload of "recharge_success", dispatched after every credited order.
struct RechargeSuccessEvent : frame::Event {
    RechargeResult result;
};

/// A confirmed order on its way to the order check.
struct CheckedOrder {
    std::string orderId;
    /// The amount given to `pay`; absent for an order that the SDK held unverified.
    std::optional<double> amount;
    Callback<const RechargeResult&> successListener;
};

/// The request of action 90110.
struct RechargeRecord {
    std::string Uid;
    std::int64_t RetailId = 0;
    std::string ProductId;
    double Amount = 0;
    std::string OrderId;
    std::string HandleTime;
    std::int64_t HandleType = 0;
    std::string HandleResult;
};
JSON_FIELDS(RechargeRecord, Uid, RetailId, ProductId, Amount, OrderId, HandleTime, HandleType, HandleResult)

/// What a report knows of the store's result; for the report before the store flow only `listener`.
struct RecordInfo {
    std::optional<sdks::AfterIapResult> result;
    std::function<void()> listener;
};

/// Order records of the recharge screen, split by `IsVerified`.
struct OrderLists {
    std::vector<json::value> verified;
    std::vector<json::value> unverified;
};

class RechargeMod : public frame::Module {
public:
    static constexpr double kCheckDelayMs = 3000;
    static constexpr std::int64_t kCheckAction = 11510;
    static constexpr std::int64_t kNotPayAccount = 1001;

    /// An amount of money as the purchase asks it, in the player's language (`storeText`: a store's own price text
    /// of the product, where it has one); without an SDK the store's text, else the bare number.
    std::string priceText(double amount, std::string_view storeText = {}) const;
    /// Starts a purchase of product row `index`; `onSuccess` gets the order check's answer once it is credited.
    void pay(double amount, std::int64_t index, const std::string& productName, const std::string& productId,
             Callback<const RechargeResult&> onSuccess = {});
    /// Reports a purchase attempt: 1 before the store flow, 2 after the store's result.
    void uploadRechargeRecord(std::int64_t handleType, double amount, std::int64_t index, RecordInfo info);
    void orderCheck(CheckedOrder order);
    /// Credits an order that the SDK still holds unverified, once the SDK confirms it.
    void checkUnverifiedOrder();
    void action11511(const json::object& request, Callback<const json::value&> done = {});
    /// The records whose `IsVerified` is 1, and those whose `IsVerified` is 0, each last record first.
    static OrderLists handleData(const std::vector<json::value>& records);

private:
    void applyCredit(const CheckedOrder& order, const RechargeResult& result);
    void presentRewards(const RechargeResult& result, double amount, std::int64_t levelBefore);
    void storeCardDeadline(const std::map<std::string, std::string>& endTime);
    void applyVipChange(const modules::VipChange& change);
    void reportPayment(double amount);
    void setBackDisabled(bool disabled);
    bool loggedIn() const;
};

}  // namespace ost::modules
