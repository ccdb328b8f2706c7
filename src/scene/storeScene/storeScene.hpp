#pragma once
// The store: the goods sold for gold, each with its price and buy limit, and the cash gift packs on sale. Buying
// asks before a large spending, sends the purchase (11102) and shows what came; a player short of gold is shown the
// gold-shortage dialog instead.
//
// The same view is the jump's inserted view "storeScene.storeScene" and the bottom bar's overlay
// "scene.storeScene.storeScene". `tabIndex` 2 of the parameters opens on the gift packs; `callBackFunc` runs when the
// store closes.

#include <vector>

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/economy/storeMod.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::storeScene {

inline constexpr const char* kViewName = "storeScene.storeScene";
inline constexpr const char* kSceneName = "scene.storeScene.storeScene";

enum Tab : int { kGoods = 1, kPacks = 2 };

/// What is left to buy of a good: nullopt without a limit.
std::optional<std::int64_t> leftToBuy(const modules::StoreItem& good, std::int64_t activityId);

platform::Ref<gameUI::gameUi::ListBoard> new_(const gameUI::skipScene::JumpParams& params = {});

/// Defines the store's and the cash gift's overlays and views and enters them in the catalogue.
void defineStoreScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue,
                       gameUI::skipScene::JumpViews& views);

}  // namespace ost::scene::storeScene
