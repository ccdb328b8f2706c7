#pragma once
// The resource bar: the strip at the top of full-screen boards and of the hub with the player's silver, food,
// soldiers and gold. Whenever the role record stores one of them ("updateTopRes") its value counts from the last
// known amount to the new one in 800 ms.
//
// The bar is anchored at its bottom-left corner (its origin): screens put that corner at
// (0, TOP_MOVE_Y + showHeight). It stops listening when it is removed.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/event/eventManager.hpp"
#include "gameUI/icons/itemImageValues.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::gameUI::gameUi {

struct NumEffectOptions {
    platform::Ref<platform::Text> target;
    std::optional<double> beginNum;  ///< absent: the number the target shows
    double endNum = 0;
    double time = 500;  ///< ms
    double fps = 60;
    bool isIntChange = false;      ///< whole numbers at every step
    std::optional<int> precision;  ///< decimals kept at every step
    std::string prefix, suffix;
    bool notDealNum = false;  ///< the plain number instead of the abbreviated form
};
/// Counts the target's number from `beginNum` to `endNum` in equal steps over `time`, never overshooting; the last
/// step shows `endNum`. It ends with the target, or when the returned timer is cancelled.
platform::TimerHandle numEffect(const NumEffectOptions& options);

/// "updateTopRes" naming several fields at once (the role record itself names one, in `session::RoleFieldEvent`).
struct TopResFieldsEvent : frame::Event {
    std::vector<std::string> fields;
};

class ResourceBar : public platform::Group {
public:
    explicit ResourceBar(platform::Stage& stage) : Group(stage) {}

    struct Item {
        platform::Ref<ImageValue> txtResouce;  ///< its `lable` is the value text
        platform::TimerHandle counting;        ///< the count in progress
    };

    static constexpr double kShowHeight = 48;
    static constexpr double kCountMs = 800;

    /// The height of the visible strip.
    double showHeight = kShowHeight;
    /// "Silver", "Food", "Soldier" and "Gold".
    std::map<std::string, Item> goods_list;
    /// The last known amounts: silver, soldiers, food, gold.
    std::array<std::int64_t, 4> lastResNum{};
    /// The line of the items' centres, above the bottom edge (negative).
    double itemsY = 0;
    /// The patch that swallows touches at the right end (with `isHidePlus` only).
    platform::Ref<platform::Object> plusBlocker;

    void build(bool isHidePlus);

private:
    void readLastResNum();
    void onTopRes(const std::vector<std::string>& fields);
};

/// The bar. It has no recharge entry, so `rechargeListener` is never called.
platform::Ref<ResourceBar> getResourceBar(std::function<void()> rechargeListener = {}, bool isHidePlus = false);

}  // namespace ost::gameUI::gameUi
