#pragma once
// The cash gift: the entries of the cash pack on sale, each with its goods, price and buy limit, bought with real
// money through the recharge module, and the countdown to the end of the sale. The view fetches the packs on sale
// and the pack's buy records when it opens.
//
// The view is "storeScene.cashGift" for jumps and for the gold-shortage dialog's overlay; `callBackFunc` of the
// parameters is the caller's `rechargeBackListener`, which runs when the view closes.

#include <vector>

#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"

namespace ost::scene::cashGift {

inline constexpr const char* kName = "storeScene.cashGift";

/// The rows of the open cash pack (entries bought up to their limit last); none while no pack is on sale.
std::vector<gameUI::gameUi::ListRow> packRows(gameUI::gameUi::ListBoard& board);
/// Fetches the packs on sale and the open cash pack's buy records, then refreshes `board`.
void fetch(gameUI::gameUi::ListBoard& board);

platform::Ref<gameUI::gameUi::ListBoard> new_(const gameUI::skipScene::JumpParams& params = {});

}  // namespace ost::scene::cashGift
