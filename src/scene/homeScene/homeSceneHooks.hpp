#pragma once
// What the residence's screens ask of features built elsewhere: the item-use popup, the bag's short-item dialog, the
// reward flights and the jump router. The launcher lends them with `client.provide(hooks)`; an empty hook leaves
// that step out (a restore then does nothing beyond the item-source prompt).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.hpp"
#include "platform/display/object.hpp"

namespace ost::scene::homeScene {

/// The item-use popup for a held item: the player picks a count up to `limite_count` and confirms.
struct ItemUseRequest {
    std::int64_t itemId = 0;
    std::int64_t limite_count = 0;
    platform::Ref<platform::Group> parent;
    bool isScale = false;
    double otherBoxOffY = -60;
    double y = 0;
    std::function<void(std::int64_t count)> onConfirm;
};

/// The bag's dialog for an item that is not held.
struct ShortItemRequest {
    platform::Ref<platform::Group> parent;
    std::int64_t itemId = 0;
    /// Runs when the dialog closes after the item was obtained; may be empty.
    std::function<void()> listener;
};

struct HomeSceneHooks {
    std::function<void(ItemUseRequest)> itemUsePopup;
    std::function<void(ShortItemRequest)> showShortItemDialog;
    /// Shows a reward list (the "RemainList" form) flying in `parent`.
    std::function<void(const platform::Ref<platform::Group>& parent, const json::value& rewards)> show_fly_item;
    /// Opens a jump id through the jump router.
    std::function<void(std::string_view jumpId)> skip;
    /// True on a phone with a notch.
    std::function<bool()> judgeIsIphoneX;
};

/// The names of the hooks left empty.
std::vector<std::string> missingHooks(const HomeSceneHooks& hooks);

/// The hooks lent to the current client, or an empty set.
const HomeSceneHooks& homeSceneHooks();

}  // namespace ost::scene::homeScene
