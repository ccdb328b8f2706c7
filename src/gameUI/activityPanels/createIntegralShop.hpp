#pragma once
// An activity's exchange shop: a grid of goods priced in the activity's points, each with a purchase limit and an
// optional discount badge; a quantity popup when the player can afford more than five; and an optional refresh strip
// with a gold-priced refresh and a countdown to the next automatic one. The shop decides nothing: it reports every
// purchase and refresh through the caller's callbacks, and the caller brings the view up to date with the methods.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "gameUI/popups/popups.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::gameUI::gameUi {

/// One good: {item id, limit, price, left, carried for the caller, discount in tenths}.
struct ShopEntry {
    std::int64_t itemId = 0;
    std::int64_t limit = 0;
    std::int64_t price = 0;
    std::int64_t left = 0;
    json::value carried;  ///< handed back untouched (a feast's slot number)
    std::optional<std::int64_t> discount;
};
/// The positional list form of the wire; missing positions stay at their defaults.
ShopEntry readShopEntry(const json::value& list);

struct FlashInfo {
    std::int64_t costGoldNum = 0;
    std::int64_t leftFreshTims = 0;
    std::int64_t maxFreshTimes = 0;
    std::int64_t endTime = 0;
};
JSON_FIELDS(FlashInfo, costGoldNum, leftFreshTims, maxFreshTimes, endTime)

class IntegralShop;

/// One cell of the grid, with what the caller needs to bring it up to date after a purchase.
class ShopCell : public platform::Group {
public:
    explicit ShopCell(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Text> txtLimitNum, txtIntegral;
    platform::Ref<toolkit::myWidget::Button> btnBuy;
    platform::Ref<platform::Group> soldOut;
    platform::Ref<IntegralShop> shop;

    /// 0 or less turns the cell to sold out; otherwise the limit text is drawn in its normal colour.
    void upDateBtn(std::int64_t left);
    void upDateBtnText(const std::string& text);
    void upDateScore(std::int64_t points);
    void upDataLimitInfo(std::int64_t have, std::int64_t need);
};

struct IntegralShopOptions {
    std::vector<ShopEntry> dataList;
    std::int64_t integral = 0;
    /// The purchase request: (entry, cell, count, `updateIntegral`).
    std::function<void(const ShopEntry&, ShopCell&, std::int64_t count, std::function<void()> updateIntegral)>
        btnListener;
    std::function<void()> closeListener;
    std::function<void(IntegralShop&)> onRefreshListener;
    std::function<void(IntegralShop&)> onTimeOutRefreshItems;
    bool isBuySingle = false;
    std::function<std::int64_t()> getIntegral;
    /// Present (whatever its value) hides the bottom tip.
    std::optional<bool> isShowButtomTxt;
    /// Present (whatever its value) shows the refresh strip, which needs `flashInfo`.
    std::optional<bool> isShowFlashInfo;
    std::optional<FlashInfo> flashInfo;
    std::optional<double> bottomPadding;
};

class IntegralShop : public platform::Group {
public:
    explicit IntegralShop(platform::Stage& stage) : Group(stage) {}
    static constexpr const char* kTimerKey = "feastExchangeDialog_newShop";

    FlashInfo flashInfo;
    platform::Ref<platform::Text> txtBtmTip, txtIntegral, txtTime, txtCount;
    platform::Ref<toolkit::myWidget::Button> btnFresh;
    platform::Ref<PopupBox> popup;
    platform::Ref<platform::Group> grid;
    std::vector<platform::Ref<ShopCell>> cells;

    /// Reads the current points from `getIntegral` into the purchase rule; the points text is not redrawn.
    void updateIntegral();
    void refreshItems(const std::vector<ShopEntry>& list);
    void updateFreshCost(std::int64_t cost);
    /// Disables the refresh button when `left` is 0 or less; nothing enables it again.
    void updateFreshCount(std::int64_t left, std::int64_t max);
    void refreshTimeInfo(const FlashInfo& info);
    /// The points the purchase rule reckons with.
    std::int64_t points() const { return points_; }

    void build(IntegralShopOptions options);

private:
    friend class ShopCell;
    void buy(const ShopEntry& entry, const platform::Ref<ShopCell>& cell);
    void tick();
    platform::Ref<ShopCell> drawCell(const ShopEntry& entry);
    IntegralShopOptions o_;
    std::int64_t points_ = 0;
    bool refreshDisabled_ = false;
};

/// The shop group, for the caller to insert.
platform::Ref<IntegralShop> createIntegralShop(IntegralShopOptions options);

}  // namespace ost::gameUI::gameUi
