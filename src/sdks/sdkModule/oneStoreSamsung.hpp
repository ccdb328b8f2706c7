#pragma once
// Two stores outside the shared store flow. OneStore keeps the publisher's own accounts, finishes each purchase on
// the device and hands the store's result with its order id straight to the game, which confirms it with its own
// server. Samsung logs the player in with the channel's account, validated at the transaction centre, and pays
// through the channel with an order that the centre makes.

#include "sdks/sdkModule/adapterBase.hpp"

namespace ost::sdks {

class SdkOneStore : public AdapterBase {
public:
    /// The pause before the store's unfinished purchases are cleared.
    static constexpr double kClearDelayMs = 100;

    explicit SdkOneStore(AdapterDeps deps);
    void init(int loginState) override { login(loginState); }
    void login(int loginState) override { standardLogin(loginState); }
    void logout() override { standardLogout(); }
    void appExit() override { exitConfirmation(); }
    void appSuspend() override { standardHideFAB(); }
    void appResume() override { standardShowFAB(); }
    void showFAB() override { standardShowFAB(); }
    void hideFAB() override { standardHideFAB(); }
    void pay() override;
    void statistics(const StatisticsCommand& command) override;

    /// Finishes one purchase of the store.
    void consume(const std::string& purchaseId);
    /// Finishes every purchase that the store still lists.
    void query();
};

class SdkSamsung : public AdapterBase {
public:
    /// The pause between the player's confirmed exit and the end of the app.
    static constexpr double kExitDelayMs = 100;

    explicit SdkSamsung(AdapterDeps deps);
    void init(int) override { login(0); }
    void login(int loginState) override;
    void logout() override { standardLogout(); }
    void appExit() override;
    void pay() override;

    /// The Samsung product id of the purchase under way: the row's extra amount when the game asked for it.
    std::string productIdOf(const PurchaseItem& item) const;

private:
    void signRequest(Callback<const json::object&> signed_, Callback<const json::object&> refused, Callback<> failed);
    void onNativeLogin(const json::object& result);
    void loginFailed(const std::string& text);
    void order(const std::string& sign);
};

}  // namespace ost::sdks
