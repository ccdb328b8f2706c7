#pragma once
// The buy list of limited offers: a framed scrolling list, one row an offer, with what is left and a buy button, or
// for an offer that is not for sale a button that leads to where the item can be had. Its kinds are registered by
// the features that sell through it (`BuyListKinds`).
//
// What callers may rely on:
// - Every check (buying closed, nothing left, silver or gold short) happens before the purchase is sent.
// - The rows are built from `data` when the list opens; while it stays open each purchase lowers the row's count by
//   one on the client side.

#include <cstdint>
#include <functional>

#include "base/json.hpp"
#include "gameUI/registries/buyListKinds.hpp"
#include "platform/display/object.hpp"
#include "toolkit/widgets/codePromptWgt.hpp"

namespace ost::gameUI::buyUI {

struct BuyItemPopOptions {
    int typ = 1;                            ///< the kind of list
    std::int64_t typ2 = 1;                  ///< the kind's own choice (which ticket)
    json::value data;                       ///< the activity's buy record
    platform::Ref<platform::Group> parent;  ///< receives the frame and the shortage dialogs
    std::function<void(std::int64_t itemId, const json::value& answer)> buySuccessListener;
    std::function<void()> updateListener;  ///< handed on when an offer not for sale jumps to the item's sources
};

/// The list of the registered kind `typ`, already inserted into `parent`; an empty handle for a kind that no
/// feature registered.
platform::Ref<toolkit::codePromptWgt::PromptFrame> buyItemPop1(BuyItemPopOptions options);

/// The list of a given kind.
platform::Ref<toolkit::codePromptWgt::PromptFrame> buyItemPop1(BuyItemPopOptions options, BuyListKind kind);

}  // namespace ost::gameUI::buyUI
