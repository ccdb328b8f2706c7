#pragma once
// The token payment: the first purchase of the run asks the transaction centre for a payment token, which every
// later purchase reuses; the provider on the native side takes the money against the token, and the centre confirms
// the payment with the provider's nonce before the game's IAP callback hears of the order.

#include <optional>
#include <string>

#include "base/lifetime.hpp"
#include "platform/native/native_bridge.hpp"

namespace ost::sdks {

struct SdkContext;

class TokenPurchase {
public:
    static constexpr std::string_view kKind = "8";

    explicit TokenPurchase(SdkContext& ctx) : ctx_(ctx) {}

    void init();
    const std::optional<std::string>& token() const { return token_; }

private:
    void payWithToken();
    void onResult(const platform::PaymentResult& result, const std::string& roleId);
    void verify(const std::string& nonce);

    SdkContext& ctx_;
    std::optional<std::string> token_;
    Lifetime life_;
};

}  // namespace ost::sdks
