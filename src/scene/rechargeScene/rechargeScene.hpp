#pragma once
// The recharge screen: the player's VIP level with the recharge total and what the next level asks for, then the
// gold packs of the product list, each with its price and a buy button. A purchase runs through the recharge module
// (the reports, the SDK's purchase and the order check); once the order is credited the screen shows the new level
// and total.
//
// It is the view "rechargeScene.rechargeScene", opened as an overlay by the shortage dialogs, the top bar's gold and
// the welfare's VIP stages, and inserted by the notices.

#include <cstdint>
#include <string>
#include <vector>

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::rechargeScene {

inline constexpr const char* kName = "rechargeScene.rechargeScene";

/// The product rows that the screen sells: the gold packs, rows 1 to 6 of the product list.
inline constexpr std::int64_t kFirstPack = 1, kLastPack = 6;

/// One gold pack of the product list.
struct Pack {
    std::int64_t row = 0;
    std::string storeId;  ///< the store's product id
    double amount = 0;
    std::string priceText;  ///< the store's own price text; empty: the amount
};

/// The packs on sale, in row order, from the SDK's product list (with the store's prices where it has them).
std::vector<Pack> packsOnSale();

platform::Ref<gameUI::gameUi::ListBoard> new_(const gameUI::skipScene::JumpParams& params = {});

void defineRechargeScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::rechargeScene
