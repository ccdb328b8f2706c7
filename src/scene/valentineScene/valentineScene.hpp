#pragma once
// The Valentine festival's screen: a plain list board over the festival's module. Its tabs are the wreath (place the
// current flower on a position, choose the next kind, finish the wreath, send a wreath or a bouquet to the beauty),
// the flowers (bind bouquets), the shop (buy flowers, open the credit store) and the rank (the rank award board, the
// festival score). The festival's guide shows its four parts the first time each place opens.

#include <functional>

#include "frame/featureRegistry.hpp"
#include "gameUI/boards/listBoard.hpp"

namespace ost::scene::valentineScene {

inline constexpr const char* kSceneName = "scene.valentineScene.valentineScene";

platform::Ref<gameUI::gameUi::ListBoard> newValentineBoard(std::function<void()> onClose = {});
void defineValentineScene(frame::FeatureRegistry& registry);
/// Enters the festival (12901) and opens its screen as a modal overlay; `listener` runs when it closes.
void openValentine(std::function<void()> listener = {});

}  // namespace ost::scene::valentineScene
