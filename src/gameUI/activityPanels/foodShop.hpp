#pragma once
// The food shop of an activity with an energy resource: a mall where energy items are bought with gold or silver
// under per-item limits, and a warehouse where owned items are used for energy. The shop's records live in the
// owning activity module's client-side values ("foodShopData", "warehouseItemList", "scoreCfg"); the shop reloads
// them when it opens and changes them in place as the player buys and uses. `actItemJump` asks where an item that
// the activity does not sell can be had and jumps there.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/json.hpp"
#include "modules/activities/activityMod.hpp"
#include "platform/display/object.hpp"

namespace ost::gameUI::activityUi {

struct FoodShopOptions {
    platform::Ref<platform::Group> parent;        ///< required: receives the popup
    modules::ActivityMod::ActRef activetyParams;  ///< {ActivityId, ActivityType} of the activity
    json::value foodConfigs;                      ///< the configuration's shop rows {ItemId, Score, LimitCount, Price}
    std::function<const json::value*(std::string_view)> getOtherData;
    std::function<void(std::string_view, json::value)> setOtherData;
    std::function<bool()> checkIsOver;  ///< true while buying and using are still allowed
    std::int64_t itemId = 0;            ///< the energy item whose icon flies after a use
    std::function<void(std::int64_t newEnergy)> useItemListener;
    std::function<void()> respondListener;  ///< when the shop data have arrived, before the popup shows
    std::function<void()> closeListener;
    std::optional<std::string> title;  ///< absent: the food title of the barbarian king
};

/// Sends 17501 and, on its answer, inserts the popup into `parent`.
void foodShop(FoodShopOptions options);

/// The popup over the records already in the module's store, as `foodShop` shows it once they have arrived.
void foodShopPopup(FoodShopOptions options);

/// The popup's height for a number of shop rows: 170 a row and 160 of frame, at most 848.
double foodShopHeight(std::size_t rows);

struct ItemJumpOptions {
    platform::Ref<platform::Group> parent;  ///< receives the screen jumped to
    std::int64_t itemId = 0;
    std::function<void()> updateListener;  ///< handed to that screen as its close callback
};

/// Asks the item module where the item can be had. The item module's query only tells the player that the item is
/// short and gives no answer, so no jump follows it; `jumpToItemSource` is what an answer leads to.
void actItemJump(ItemJumpOptions options);

/// The jump for an item-source answer {"1", "2", "3"}, each 1 where the item can be had: the recharge activities
/// (on their third tab for "2"), the store, or the prompt that the item cannot be bought.
void jumpToItemSource(const json::value& sources, const ItemJumpOptions& options);

}  // namespace ost::gameUI::activityUi
