#pragma once
// The bag's short-item dialog: for an item the player lacks, it says where the item comes from and offers the ways
// out that the item's sources name as jumps (the store, the cash gift, the recharge activity, ...).
//
// What callers may rely on:
// - Following a way out closes the dialog, runs `clickListener` and then opens the jump.
// - `listener` runs when the dialog closes in any way, but only when the player holds more of the item than when it
//   opened (the item was obtained meanwhile, so the caller re-checks its counts).
// - The dialog's back-key entry ends with it.

#include <cstdint>
#include <functional>

#include "gameUI/popups/popups.hpp"
#include "platform/display/object.hpp"

namespace ost::scene::itemComposeDialog {

inline constexpr const char* kName = "knapsackScene.itemComposeDialog";

struct ShortItemOptions {
    platform::Ref<platform::Group> parent;  ///< empty: the root group
    std::int64_t itemId = 0;
    std::function<void()> listener;
    std::function<void()> clickListener;
};

platform::Ref<gameUI::gameUi::PopupBox> showShortItemDialog(ShortItemOptions options);

}  // namespace ost::scene::itemComposeDialog
