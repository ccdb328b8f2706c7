#pragma once
// The own-account adapter: the builds whose players log in with the publisher's own account (device, own account
// or a social network through the user centre), and every retail id that no other adapter serves. It opens the
// SDK's login views, keeps the floating account button and asks before quitting. A purchase goes to the purchase
// module of the SDK's language at that moment: the token payment, MyCard, or the own payment page. A native side
// without `pay` ends every purchase as a failed one, with its alert.

#include <memory>

#include "base/lifetime.hpp"
#include "sdks/iap/en/tokenPurchase.hpp"
#include "sdks/iap/zh-cn/payPagePurchase.hpp"
#include "sdks/iap/zh-tw/myCardPurchase.hpp"
#include "sdks/sdkModule/sdkAdapter.hpp"

namespace ost::sdks {

struct SdkContext;
class UiAction;

class SdkRevezar : public SdkAdapter {
public:
    static constexpr std::string_view kModule = "sdks.sdkModule.sdk_revezar";

    SdkRevezar(SdkContext& ctx, UiAction& ui) : ctx_(ctx), ui_(ui) {}

    bool has(std::string_view operation) const override;
    void init(int loginState) override;
    void login(int loginState) override;
    void logout() override;
    void showFAB() override;
    void hideFAB() override;
    void appSuspend() override { hideFAB(); }
    void appResume() override { showFAB(); }
    void appExit() override;
    void spActive() override {}
    void pay() override;
    void verifyOrder() override;
    /// Forwards "spLogin", "spRegister" and "spPay" to the native side, each when it is offered.
    void statistics(const StatisticsCommand& command) override;

    /// Whether the last `verifyOrder` found a pending order.
    bool foundPendingOrder() const { return foundPending_; }

    /// The purchase modules, each made on first use and kept for the run.
    TokenPurchase& tokenPurchase();
    MyCardPurchase& myCardPurchase();
    PayPagePurchase& payPagePurchase();

private:
    void purchaseFailed();

    std::unique_ptr<TokenPurchase> token_;
    std::unique_ptr<MyCardPurchase> myCard_;
    std::unique_ptr<PayPagePurchase> payPage_;

    SdkContext& ctx_;
    UiAction& ui_;
    bool foundPending_ = false;
    Lifetime life_;
};

}  // namespace ost::sdks
