#pragma once
// The bag: every item the player holds, on four pages (all items, then the items that yield silver, soldiers and
// food), each with its use. A box or pouch opens through the item-use popup (server action 10391) and shows what it
// gave; an item used on a minister leads to the ministers' screen.
//
// The same view is the jump's inserted view "knapsackScene.knapsackScene" and the bottom bar's overlay
// "scene.knapsackScene.knapsackScene". `itemTyp` of the parameters (1 silver, 2 soldiers, 3 food) opens on that
// resource's page.

#include <cstdint>
#include <optional>
#include <vector>

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::knapsackScene {

inline constexpr const char* kViewName = "knapsackScene.knapsackScene";
inline constexpr const char* kSceneName = "scene.knapsackScene.knapsackScene";

/// The pages, from 1.
enum Page : int { kAll = 1, kSilver = 2, kSoldiers = 3, kFood = 4 };

/// The page of a jump's `itemTyp`: the resource's page for 1 to 3, else all items.
int pageOf(std::optional<int> itemTyp);
/// The resource item (2 silver, 3 food, 4 soldiers) that every outcome of the item's box yields; nullopt for an
/// item that is no box or whose outcomes are mixed.
std::optional<std::int64_t> resourceOf(std::int64_t itemId);
/// Whether the bag opens the item itself (it has a box row).
bool isBox(std::int64_t itemId);
/// The held items of a page, in the bag's order.
std::vector<modules::ItemRecord> itemsOf(int page);

/// The bag view; `onClose` of the board runs the jump's `callBackFunc`.
platform::Ref<gameUI::gameUi::ListBoard> new_(const gameUI::skipScene::JumpParams& params = {});

/// Defines the overlay, adds the jump's view and enters both in the catalogue.
void defineKnapsackScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue,
                          gameUI::skipScene::JumpViews& views);

}  // namespace ost::scene::knapsackScene
