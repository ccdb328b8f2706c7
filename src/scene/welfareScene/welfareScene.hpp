#pragma once
// The welfare screen: the VIP welfare ladder, one award per recharge stage, claimable once the recharge total has
// reached it (11503), and the month, super-month and year cards, bought with real money and paying a daily award
// (11505). The view asks for the claimed stages (11512) and the cards' stages (11504) when it opens.
//
// The screen is the overlay "scene.welfareScene.welfareScene"; `tabIndex` of the parameters opens on the cards (2).

#include <string_view>

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::welfareScene {

inline constexpr const char* kName = "scene.welfareScene.welfareScene";

enum Tab : int { kVip = 1, kCards = 2 };

/// The kind text of card `card` (1 month, 2 super-month, 3 year).
std::string_view cardKind(int card);

platform::Ref<gameUI::gameUi::ListBoard> new_(const gameUI::skipScene::JumpParams& params = {});

void defineWelfareScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::welfareScene
