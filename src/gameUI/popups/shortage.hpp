#pragma once
// What the player sees when silver, soldiers, food, an item or gold runs short, and the prompt that pays a cost:
// the strip that says where a resource can be had, the item-shortage toast, the gold-shortage dialog and the cost
// prompt with its pay button.
//
// What callers may rely on:
// - Every check happens before any server call; none of these talks to the server except the cash-gift button,
//   which refreshes the gift's buy records first.
// - Each dialog holds at most one back-key entry, and gives it back however it goes (also with its parent).
// - The cost prompt reads the number held once, when it is built.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "gameUI/parts/frames.hpp"
#include "gameUI/popups/popups.hpp"
#include "platform/display/object.hpp"
#include "toolkit/ui/colors.hpp"

namespace ost::gameUI::gameUi {

/// The resources that the shortage strip knows: silver (item 2), soldiers (item 4), food (item 3).
enum class ResType : int { silver = 1, soldiers = 2, food = 3 };
/// The item id of a resource kind.
std::int64_t resItemId(ResType type);

/// The face of a strip button: a picture path, or a function that makes the display object (called once).
using ShortResFace = std::variant<std::string, std::function<platform::Ref<platform::Object>()>>;

struct ShortResButton {
    std::string text;  ///< the dictionary key of the label
    ShortResFace default_;
    double defaultScale = 1;
    std::function<void()> listener;  ///< after the strip has gone
};

struct ShortResOptions {
    ResType resType = ResType::silver;
    /// Replaces the two default buttons (the residence and the bag).
    std::optional<std::vector<ShortResButton>> tBtnCfg;
};

/// The strip of a resource shortage: a wife who says where to get it and the buttons that jump there. The caller
/// inserts the group; a tap outside the strip or the back key closes it.
platform::Ref<platform::Group> showShortResDialog(ShortResOptions options = {});

/// Shows the toast that an item is insufficient and returns a new empty group.
platform::Ref<platform::Group> showShortItemDialog();

struct DiamondConsumptionOptions {
    platform::Ref<platform::Group> parent;
    std::optional<std::string> textTip;      ///< absent: not enough ingots
    std::function<void()> closeListener;     ///< close button, back key or OK
    std::function<void()> rechargeListener;  ///< handed to the cash gift screen
};

/// The gold-shortage dialog, inserted into `parent`.
platform::Ref<platform::Group> diamondConsumptionDialog(DiamondConsumptionOptions options);

struct CostTipOptions {
    std::int64_t costId = 1;  ///< the item paid with; 1 is gold
    std::int64_t costNum = 1;
    std::string str;  ///< the message
    double fontSize = 34;
    double btnFontSize = 38;
    std::optional<std::string> notEnoughTip;  ///< absent: "not enough"
    platform::Ref<platform::Group> parent;    ///< needed for a gold cost of 1000 or more
    std::function<void()> okListener;
    std::function<void()> cancelListener;  ///< close button and back key
    std::function<void()> closeListener;   ///< the second confirmation's cancel
    std::optional<toolkit::Colour> strColor;
    bool isBtnGrey = false;
    std::optional<std::vector<NinePatchSpec>> type_data;  ///< absent: the three standard layers
};

/// The cost prompt: a message and a pay button that checks what is held.
platform::Ref<platform::Group> createCostTipPrompt(CostTipOptions options = {});

}  // namespace ost::gameUI::gameUi
