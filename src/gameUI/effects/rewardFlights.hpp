#pragma once
// The reward effects that read item records: a bought item's icon flying into a collection point, and the stream of
// floating notices that tells the player what a reward list held.
//
// What callers may rely on:
// - Both build on the session's effects library (`gameUi::animations()`): the flight moves on its curve mover, the
//   notices are its floating notices and queue behind every notice still in flight.
// - A flying icon removed early (with its parent, or by `clean()`) ends its flight quietly: no fade, no listener.
// - `show_fly_item` stops silently once its `group` is gone; notices already started finish by themselves.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "modules/economy/itemRecords.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/display/object.hpp"

namespace ost::gameUI::effects {

/// The icon that flies: an item icon that can take itself away.
class FlyingIcon {
public:
    explicit FlyingIcon(platform::Ref<gameUi::ItemIcon> icon) : icon_(std::move(icon)) {}
    const platform::Ref<gameUi::ItemIcon>& icon() const { return icon_; }
    /// Removes the icon when it still exists; its flight then ends without a listener.
    void clean() const { icon_.remove(); }

private:
    platform::Ref<gameUi::ItemIcon> icon_;
};

struct StoreEffectOptions {
    gameUi::IconItem resType;                  ///< the item record whose icon flies
    platform::Ref<platform::Group> parent;     ///< required: nothing happens without it
    std::optional<double> startX, startY;      ///< absent: the screen's centre
    platform::Ref<platform::ScrollView> list;  ///< its vertical content offset is added to the start
    std::optional<double> endX, endY;          ///< absent: the bottom centre of the screen
    Vec2 scale{1, 1};
    double time = 500;
    int childNum = 1;  ///< 1-based child position; 1 is the backmost
    bool notChildIndex = false;
    std::function<void()> listener;  ///< after the icon has faded and gone
};

/// Flies a bought item's icon along a curve that rises 150 above the start, then fades it out. Returns the icon, or
/// nothing when there was no parent to take it.
std::optional<FlyingIcon> storeEffect(StoreEffectOptions o);

/// A reward record as the notices read it.
struct FlyItem {
    std::int64_t ItemId = 0;
    std::int64_t Num = 0;  ///< the gain
    std::optional<std::int64_t> Id, BeautyId;
    bool EmptyEvent = false;
};

/// A view whose cells show attribute gains themselves (a minister's detail cells), each by its `flyText`.
struct MinisterDetails {
    platform::Ref<platform::Group> view;  ///< the cells end with it
    std::vector<std::function<void(const std::string& text)>> cell;
};

struct ShowFlyItemOptions {
    std::optional<std::vector<FlyItem>> tempAddItem;  ///< absent: the bag's current rewards
    std::vector<FlyItem> extraItem;
    std::optional<double> startX, startY;
    /// The notices' parent; once given and gone, the remaining records are dropped.
    std::optional<platform::Ref<platform::Group>> group;
    int color = 8;
    bool noUnlockTips = false;
    bool isPlayEffect = true;
    std::function<void()> endListener;
    std::function<void()> lastEndListener;
    /// When given, attribute gains go to its cell `nowMinisterRenderIndex` instead of a notice.
    std::optional<MinisterDetails> ministerDetails;
    int nowMinisterRenderIndex = 1;
};

/// Shows one floating notice per record, on consecutive frames, each with its icon or text.
void show_fly_item(ShowFlyItemOptions o);

/// The resource icon of items 1 to 5 ("assets/unpack/icon/res/<n>.png"), where n is not the item id.
std::string resourceIconPath(std::int64_t itemId);

}  // namespace ost::gameUI::effects
