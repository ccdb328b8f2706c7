#pragma once
// What the Ramadan festival's screens share: the module, the festival's picture, the player's texts and prompts, the
// board refresh that a request's answer makes, and the names of ingredients and dishes.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/jsonFields.hpp"
#include "frame/client.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "modules/activities/ramadanMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/prompts.hpp"

namespace ost::scene::ramadanScene {

using fields::num;

inline constexpr const char* kIcon = "assets/unpack/activity/icon/ramadan.png";

inline modules::RamadanMod& ram() { return frame::mod<modules::RamadanMod>(); }
inline std::string text(std::string_view key) { return toolkit::langText(key); }
inline void toast(const std::string& message) { toolkit::common::prompt(message); }

/// Asks the board for its rows again; nothing once it is gone.
inline void refresh(const platform::Ref<gameUI::gameUi::ListBoard>& board) {
    if (auto* b = board.get()) b->refresh();
}

/// An ingredient's or dish's name; its id when the item has none.
inline std::string nameOf(std::int64_t itemId) {
    const auto name = ram().getIngredientName(itemId);
    return name.empty() ? std::to_string(itemId) : name;
}

}  // namespace ost::scene::ramadanScene
