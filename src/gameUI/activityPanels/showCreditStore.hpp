#pragma once
// An activity's credit store: goods in stages, each stage unlocked once a second score (the activity's intimacy or
// progress) reaches its threshold; every good has a number of exchanges left and a price in credit. The store checks
// the lock, the one-time good and the credit, asks the quantity when many can be bought, hands the purchase to the
// caller's action and, on its answer, redraws the credit and the good and flies the item to the footer.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameUI/popups/popups.hpp"
#include "modules/activities/activityAwards.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::gameUI::activityUi {

/// One good of a stage: item, exchanges left (`num1`), exchange limit (`num2`) and price in credit.
using CreditGood = modules::CreditGood;

struct CreditBuyRequest {
    std::int64_t stage = 0;  ///< the stage's threshold
    std::int64_t itemId = 0;
    std::optional<std::int64_t> itemCount;  ///< absent when one item is bought without the quantity popup
};

/// Called by the caller with (credit left, exchanges left of the good) once the purchase has succeeded.
using CreditBuyDone = std::function<void(std::int64_t credit, std::int64_t left)>;

struct CreditStoreOptions {
    std::int64_t credit = 0;
    std::int64_t intimacy = 0;
    std::vector<std::int64_t> tStage;
    /// Goods by stage position, shared with the caller: a purchase writes the good's new `num1` into it.
    std::shared_ptr<std::vector<std::vector<CreditGood>>> tItems;
    std::int64_t batchNum = 5;
    std::function<void(const CreditBuyRequest&, CreditBuyDone)> actionListener;
    /// Headlines of unlocked and locked stages; the threshold fills their placeholder.
    std::optional<std::pair<std::string, std::string>> unlockTitle;
};

/// The one-time good: owned once the bag holds one or wife 31 is unlocked.
inline constexpr std::int64_t kOnceOnlyItem = 1201, kOnceOnlyWife = 31;

/// The most that the quantity popup offers: min(left, credit / price), and `left` for a free good.
std::int64_t creditBuyLimit(std::int64_t left, std::int64_t credit, std::int64_t price);

class CreditStore : public platform::Group {
public:
    explicit CreditStore(platform::Stage& stage) : Group(stage) {}
    platform::Ref<gameUi::PopupBox> popup;
    platform::Ref<platform::Group> scrollView;
    platform::Ref<platform::Text> txtCredit;
    std::int64_t credit() const { return credit_; }

    void build(CreditStoreOptions options);

private:
    struct Card {
        platform::Ref<platform::Text> count;
        platform::Ref<toolkit::myWidget::Button> button;
        platform::Ref<platform::Group> soldOut;
        platform::Ref<platform::Object> icon;
    };
    platform::Ref<platform::Object> drawStage(int s);
    void tap(int s, int k);
    void buy(int s, int k, std::optional<std::int64_t> count);
    void showCard(int s, int k);
    bool owned(const CreditGood& g) const;
    CreditStoreOptions o_;
    std::int64_t credit_ = 0;
    std::vector<std::vector<Card>> cards_;
};

/// The store popup, for the caller to insert.
platform::Ref<CreditStore> showCreditStore(CreditStoreOptions options);

}  // namespace ost::gameUI::activityUi
