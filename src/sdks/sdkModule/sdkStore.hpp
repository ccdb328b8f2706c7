#pragma once
// The shared purchase flow of the stores whose receipts the transaction centre verifies: an order at the centre,
// the store's purchase screen, the receipt kept on the device as the pending order of the account and server,
// verification, consumption with retries, the offer of a waiting receipt at the next purchase, the restore after
// every game login, the store's own prices and the exit question.
//
// A receipt is kept as the store reported it (a record), with the order's game product, server, role, application
// and order ids filled in where they are known. What is not known stays absent, so that the verification falls back
// to the current server and role.

#include <string>

#include "base/json.hpp"
#include "base/lifetime.hpp"
#include "sdks/sdkModule/adapterBase.hpp"
#include "sdks/sdkSettings.hpp"

namespace ost::sdks {

/// A purchase reported by the store, as the flow keeps it.
using StoreReceipt = json::object;

class SdkStore {
public:
    /// Consume attempts after a failed one, 5000 ms apart; a success restores them.
    static constexpr int kConsumeRetries = 5;
    static constexpr double kConsumeRetryMs = 5000;

    explicit SdkStore(SdkContext& ctx) : ctx_(ctx) {}

    /// "apple" or "google"; decides the consume call, the verification form and the result's platform name.
    void init(std::string platformName) { platform_ = std::move(platformName); }
    const std::string& platformName() const { return platform_; }

    void saveReceipt(const StoreReceipt& receipt);
    void deleteOrder();
    /// Creates an order for the purchase under way; `done` receives the order (the request with its `orderId`).
    /// When the centre refuses it, the player may try again (`again`, else the order alone) or give up.
    void createOrder(Callback<const json::object&> done, Callback<> again = {});
    /// Verifies in the foreground: loading mark, alerts, the IAP callback on success.
    void checkOrder(const StoreReceipt& receipt);
    /// Verifies quietly; consumes on success.
    void syncBackground(const StoreReceipt& receipt);
    /// Finishes the store's transaction, with retries: by its store product id, and on Google with the game's
    /// product too (`withProduct`, as the platform decides when not given).
    void consume(const json::object& purchase);
    void consume(const json::object& purchase, bool withProduct);
    /// True when a receipt waits (after offering to verify it).
    bool verifyOrder();
    /// Asks the store for its own prices and keeps the list with them.
    void getRemoteIAPList();
    /// The question whether to quit; the listener hears the button pressed.
    void exit(std::function<void(std::string_view action, int button)> listener);

    /// The verification form of a receipt.
    std::string syncRequest(const StoreReceipt& receipt) const;
    int consumeRetriesLeft() const { return retries_; }

    /// The Apple entries of the orders by store product id, kept across runs.
    json::object iapEntry(const std::string& iapId) const;
    void setIapEntry(const std::string& iapId, json::object entry);

private:
    void send(const StoreReceipt& receipt, bool foreground);
    void onVerified(const StoreReceipt& receipt, const json::object& answer, bool foreground);
    std::string syncPath(const StoreReceipt& receipt) const;

    SdkContext& ctx_;
    std::string platform_;
    int retries_ = kConsumeRetries;
    Lifetime life_;
};

/// The role id of the purchase under way, "" when none.
std::string currentRoleId(const SdkContext& ctx);
/// The JSON payload that a store keeps with a purchase, when the field holds one.
std::optional<json::object> payloadOf(const json::object& result, std::string_view field = "productId");
/// Copies the fields that are present (and not empty) from one record to another.
void fillPresent(json::object& to, const json::object& from, std::initializer_list<std::string_view> fields);
/// The remote product list from the configured one and the store's prices by store product id.
IapList withStorePrices(const IapList& configured, const json::object& prices);

}  // namespace ost::sdks
