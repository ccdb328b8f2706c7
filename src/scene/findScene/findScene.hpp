#pragma once
// The visits: the ruler's vitality and fate with their clocks, and the ways to spend them. A visit (10601) goes into
// the city and says whom it met; the visit of all vitality at once (10604) opens from VIP level 2; vitality can be
// restored (10603) and fate raised (10605). The screen is "scene.findScene.findScene": the jump opens it as an
// overlay once the visit record (10602) has answered, and the main map goes to it as a scene when visits unlock.

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::findScene {

inline constexpr const char* kName = "scene.findScene.findScene";

/// The rows, top to bottom.
enum Row { kVisit = 1, kVisitAll, kRestore, kRaiseFate };

platform::Ref<gameUI::gameUi::ListBoard> new_(const gameUI::skipScene::JumpParams& params = {});

void defineFindScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::findScene
