#pragma once
// The popups with which the player spends items: the slider popup that chooses how many (also in a mode that buys
// several goods at a unit price), the fixed-number popup with a price button, the popup of one bag item, the item box
// whose use button hands the box to the caller, the confirmation asked before a large spending, and the notice of an
// item whose rank-up activity has just ended.
//
// None of them talks to the server: the caller's listener does. A popup's back-key entry and touch blocker end with
// it, however it goes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "gameUI/icons/itemImage.hpp"
#include "gameUI/popups/popups.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/slider.hpp"
#include "toolkit/widgets/codePromptWgt.hpp"

namespace ost::gameUI::gameUi {

struct ItemUsePopupOptions {
    IconItem item;                             ///< required
    std::optional<std::int64_t> limite_count;  ///< absent: the item's `Num`
    std::int64_t minNum = 1;
    std::optional<double> lowerLimit;
    std::function<void(std::int64_t count)> listener;
    platform::Ref<platform::Group> parent;  ///< absent: the root group
    std::optional<std::string> title;
    std::optional<std::string> text;     ///< a line under the slider
    std::optional<std::string> btnText;  ///< absent: the use label
    /// On unless present: the count on the item icon; callers pass false to hide it.
    bool isShowNum = true;
    bool isScale = true;  ///< false draws the icon at 0.9
    bool isMulBuy = false;
    std::optional<ImgType> imgType;
    double width = 740, height = 374;
    BtnClose btnClose = BtnClose::shown;
    double otherBoxOffY = 0;
    double expandScale = 1;
};

/// What `setMulBuyMode` pays with: an absent count is read from the role for ids 1 to 4.
struct CostItem {
    std::int64_t ItemId = 0;
    std::optional<std::int64_t> Num;
};

class ItemUsePopup : public PopupBox {
public:
    explicit ItemUsePopup(platform::Stage& stage) : PopupBox(stage) {}
    platform::Ref<toolkit::common::QuantitySlider> slideBar;
    platform::Ref<platform::Text> text;
    platform::Ref<toolkit::myWidget::Button> btnBuy, btnUse;
    platform::Ref<platform::Group> bubble;
    platform::Ref<platform::Text> bubbleText, pointsText;

    std::int64_t count() const { return count_; }
    std::int64_t maxCount() const { return max_; }
    /// Shows `n` as the chosen count, moves the bubble to the handle and refreshes the cost of multi-buy mode.
    void update(std::int64_t n);
    /// A plain confirmation showing `line` in the text line (which the popup needs to have).
    void setSingleMode(const std::string& line);
    /// Buys several goods at `unitPrice` each, paid with `cost`; `points` shows the points line.
    void setMulBuyMode(bool points, const CostItem& cost, std::int64_t unitPrice);

    void setup(ItemUsePopupOptions options);

private:
    void addItemLines(platform::Group& content, double iconY);
    void addSlider(platform::Group& content, double y);
    void addBubble(platform::Group& content);
    void refreshCost();
    void use();
    ItemUsePopupOptions o_;
    platform::Ref<platform::Group> content_;
    std::vector<platform::Ref<platform::Object>> moveable_;
    std::int64_t count_ = 1, max_ = 1;
    bool mulBuy_ = false, points_ = false;
    std::int64_t owned_ = 0, unitPrice_ = 0;
    CostItem cost_;
};

/// The slider popup, inserted into `parent` (or the root group).
platform::Ref<ItemUsePopup> itemUsePopup(ItemUsePopupOptions options);

struct ItemUsePopupFixNumOptions {
    IconItem item;
    std::int64_t itemPrice = 0;  ///< the currency whose icon is on the button
    std::string buyNum;
    std::function<void()> listener;
};
/// The fixed-number popup; the price button closes it and calls the listener. The caller inserts it.
platform::Ref<PopupBox> itemUsePopupFixNum(ItemUsePopupFixNumOptions options);

struct SingleItemUsePopupOptions {
    std::int64_t itemId = 0;  ///< an item the player holds
    std::function<void(std::int64_t count)> listener;
    std::string num = "1";
    double addX = 15;
    bool isScale = true;
    BtnClose btnClose = BtnClose::shown;
};
/// The popup of one bag item, centred on the screen; the caller inserts it.
platform::Ref<platform::Group> singleItemUsePopup(SingleItemUsePopupOptions options);

struct UseItemBoxOptions {
    IconItem item;
    std::optional<modules::ItemCfg> tItemCfg;  ///< absent: the item's configuration
    std::optional<std::string> title;
    std::optional<std::string> tip;
    platform::Ref<platform::Group> parent;
    std::function<void(PopupBox& box)> listener;  ///< required
};
class UseItemBox : public PopupBox {
public:
    explicit UseItemBox(platform::Stage& stage) : PopupBox(stage) {}
    platform::Ref<platform::Group> gOther;
    platform::Ref<ItemIcon> imgItem;
};
/// The item box; its use button hands the box to the listener and leaves it open.
platform::Ref<UseItemBox> showUseItemBox(UseItemBoxOptions options);

/// Spendings from this amount on are confirmed first.
inline constexpr std::int64_t kConfirmSpendingFrom = 1000;

struct ConfirmWhetherToUseOptions {
    std::int64_t costNum = 0;
    platform::Ref<platform::Group> gParent;  ///< required when the question is shown
    std::optional<std::string> replaceText;  ///< absent: the spending question; its placeholder takes the amount
    toolkit::Colour strColor = 1001;
    std::function<void()> okListener;
    std::function<void()> cancelListener;
};
/// Below the threshold calls `okListener` at once; otherwise asks, and either button closes the question after its
/// listener has run.
void confirmWhetherToUse(ConfirmWhetherToUseOptions options);

struct RankUpOverOptions {
    platform::Ref<platform::Group> parent;
    std::string name;
};
/// The notice that a rank-up activity ended just before its item was used.
platform::Ref<toolkit::codePromptWgt::PromptFrame> promptRankUpOver(RankUpOverOptions options);

}  // namespace ost::gameUI::gameUi
