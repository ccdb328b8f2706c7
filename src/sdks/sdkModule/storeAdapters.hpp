#pragma once
// The stores whose purchases the transaction centre verifies: Apple and Google run the shared store flow all the
// way, Bazaar its own copy of it without orders, and Flexion makes its orders itself and verifies with the store's
// purchase token. In these builds the player's account is the publisher's own; the store only takes the money.

#include "sdks/sdkModule/adapterBase.hpp"
#include "sdks/sdkModule/sdkStore.hpp"

namespace ost::sdks {

/// The account side that Apple, Google and Flexion share: the SDK's login, the floating button, the statistics.
class StoreAccountAdapter : public AdapterBase {
public:
    using AdapterBase::AdapterBase;
    void init(int loginState) override { login(loginState); }
    void login(int loginState) override { standardLogin(loginState); }
    void logout() override { standardLogout(); }
    void showFAB() override { standardShowFAB(); }
    void hideFAB() override { standardHideFAB(); }
    void appSuspend() override { standardHideFAB(); }
    void appResume() override { standardShowFAB(); }
    void statistics(const StatisticsCommand& command) override { storeStatistics(command); }
};

class SdkApple : public StoreAccountAdapter {
public:
    explicit SdkApple(AdapterDeps deps);
    void pay() override;
    void inventory() override;
    void getRemoteIAPList() override { store_.getRemoteIAPList(); }
    void spActive() override { bridge().init(); }
    SdkStore& store() { return store_; }

private:
    void onQuery(const json::object& result, const PurchaseItem& item);
    void onPay(const json::object& result, const PurchaseItem& item);
    /// Fills the ids of the product's latest order where they are known.
    void fromEntry(json::object& record, const std::string& iapId) const;

    SdkStore store_;
    std::string roleId_;
};

class SdkGoogle : public StoreAccountAdapter {
public:
    explicit SdkGoogle(AdapterDeps deps);
    void pay() override;
    void inventory() override;
    void getRemoteIAPList() override { store_.getRemoteIAPList(); }
    void appExit() override;
    SdkStore& store() { return store_; }

private:
    void onPay(const json::object& result);
    void onOwned(const json::object& result);

    SdkStore store_;
};

class SdkBazaar : public AdapterBase {
public:
    explicit SdkBazaar(AdapterDeps deps);
    void pay() override;
    void inventory() override;
    void getRemoteIAPList() override { store_.getRemoteIAPList(); }
    void appExit() override;
    /// Verifies a receipt: with the loading mark and alerts, or quietly.
    void verify(const StoreReceipt& receipt, bool foreground);

private:
    void onPay(const json::object& result);
    void onVerified(const StoreReceipt& receipt, const std::string& data, bool foreground);
    void consume(const json::object& purchase);
    void hideMask();

    SdkStore store_;
};

class SdkFlexion : public StoreAccountAdapter {
public:
    explicit SdkFlexion(AdapterDeps deps);
    void pay() override;
    void inventory() override;
    void getRemoteIAPList() override { store_.getRemoteIAPList(); }
    void appExit() override;
    void verify(const StoreReceipt& receipt, bool foreground);

private:
    void onPay(const json::object& result);
    void onVerified(const StoreReceipt& receipt, const std::string& data, bool foreground);
    void consumeToken(const StoreReceipt& receipt);

    SdkStore store_;
};

}  // namespace ost::sdks
