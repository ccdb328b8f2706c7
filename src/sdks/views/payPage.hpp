#pragma once
// The own payment page: a light page over the whole game that swallows every touch, with a back mark and the title,
// the product and its price in yuan, the hint to choose, and one button a payment method (its picture with its name
// under it), side by side across the page. The back mark asks whether to give up (the payment-cancel question); only
// "取消支付" closes the page.

#include "platform/display/object.hpp"
#include "sdks/views/sdkViews.hpp"
#include "sdks/views/tooltip.hpp"
#include "sdks/views/viewHost.hpp"

namespace ost::sdks {

/// The amount in the language's price form `form` (its "{amount}" stands for the number): yuan after the number in
/// Chinese, the product list's dollars before it elsewhere.
std::string priceText(std::string form, double amount);

/// Where a left-to-right position stands on the page: mirrored about the middle when the page reads right to left.
struct PageSide {
    double width = 0;
    bool rtl = false;
    double x(double ltr) const { return rtl ? width - ltr : ltr; }
};

class PayPageView {
public:
    PayPageView(ViewHost& host, Tooltip& tooltip) : host_(host), tooltip_(tooltip) {}

    /// Builds the page, replacing the one on show.
    void open(PayPage page);
    /// Removes the page, when there is one.
    void close();
    platform::Ref<platform::Group> page() const { return page_; }

private:
    void addHeader(platform::Group& page, const PageSide& side);
    void addMethods(platform::Group& page, const PayPage& model, const PageSide& side);
    void askGiveUp();

    ViewHost& host_;
    Tooltip& tooltip_;
    platform::Ref<platform::Group> page_;
    std::function<void()> gaveUp_;
};

}  // namespace ost::sdks
