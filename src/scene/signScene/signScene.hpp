#pragma once
// The daily sign-in: the days of the current 21-day cycle with their awards, today's sign-in (11502), and the
// cumulative awards that the cycle opens (11507). Every claim shows what it gave.
//
// `signView` builds the view that the jump inserts ("signScene.signScene", after the state query 11501); the hub
// opens the same view as the overlay of that name.

#include <cstdint>
#include <vector>

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::signScene {

inline constexpr const char* kName = "signScene.signScene";

enum Tab : int { kDays = 1, kCumulative = 2 };

/// The sign-in count of day `day` (from 1) of the cycle on screen after `signedCount` sign-ins: a finished cycle
/// stays on screen while its last sign-in was today, and the next day shows the next cycle.
std::int64_t countOfDay(std::int64_t signedCount, std::int64_t day, bool signedToday);

platform::Ref<gameUI::gameUi::ListBoard> signView(const gameUI::skipScene::JumpParams& params = {});

void defineSignScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue,
                      gameUI::skipScene::JumpViews& views);

}  // namespace ost::scene::signScene
