#pragma once
// The MyCard payment: an order at the transaction centre gives the order's signature, the provider on the native
// side takes the money against it, and the paid order waits in the SDK archive as the pending order of the account
// and server until the centre has confirmed it. A pending order found at the next purchase is verified first.
//
// The pending order goes once the centre has answered it for good: confirmed (0) or refused (2). Any other answer,
// an unreadable one included, keeps it for the next attempt, so a lost or garbled answer never loses a paid order.

#include <string>

#include "base/json.hpp"
#include "base/lifetime.hpp"
#include "platform/native/native_bridge.hpp"

namespace ost::sdks {

struct SdkContext;

/// The paid order that the centre has not yet confirmed, as kept in the archive.
struct MyCardOrder {
    std::string sign;
    std::string roleId;
    std::string serverId;
    std::string productId;
};
JSON_FIELDS(MyCardOrder, sign, roleId, serverId, productId)

class MyCardPurchase {
public:
    static constexpr std::string_view kKind = "7";

    explicit MyCardPurchase(SdkContext& ctx) : ctx_(ctx) {}

    /// Starts a purchase of the stored purchase item, or offers the pending order first.
    void iap();
    /// Verifies a pending order at the centre.
    void verifyOrder(const json::value& pendingOrder);
    /// The alert that offers a pending order; its one button verifies it.
    void offerPending(const json::value& pendingOrder);

    const std::string& latestSign() const { return sign_; }

private:
    void onOrder(const json::object& answer, const std::string& roleId, const std::string& serverId,
                 const std::string& productId);

    SdkContext& ctx_;
    std::string sign_;
    Lifetime life_;
};

/// Whether the archive's pending-order value holds an order ("" and null do not).
bool holdsOrder(const json::value& order);

}  // namespace ost::sdks
