#pragma once
// The own payment page's purchase: the page shows the product and its price in yuan and offers the build's domestic
// payment methods; a method's tap creates the order for that method at the transaction centre and hands it to the
// method's provider on the native side. A paid result closes the page and reaches the game's IAP callback with the
// native record as it came; giving up closes the page and tells the game nothing.
//
// While the page is open the floating account button is switched off and hidden; once it closes, either way, the
// button's switch stays on for the rest of the run.

#include <cstdint>
#include <string>

#include "base/lifetime.hpp"
#include "platform/native/native_bridge.hpp"

namespace ost::sdks {

struct SdkContext;
class SdkAdapter;

class PayPagePurchase {
public:
    explicit PayPagePurchase(SdkContext& ctx) : ctx_(ctx) {}

    /// Opens the page for the purchase item that the facade stored.
    void init();
    /// Removes the page, when there is one.
    void clean();
    /// Creates the order of the method and starts its native payment.
    void iap(std::int64_t payId);

    /// "<server id>|<role id>|<product id>|<application id>".
    std::string cusInfo() const;

private:
    void startNativePay(const json::object& answer, const std::string& fen, const std::string& name,
                        const std::string& cusInfo);
    void onResult(const platform::PaymentResult& result);
    void pageClosed();

    SdkContext& ctx_;
    Lifetime life_;
};

}  // namespace ost::sdks
