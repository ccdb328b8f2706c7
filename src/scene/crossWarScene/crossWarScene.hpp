#pragma once
// The cross-server war's screen: a plain list board whose tab strip is the main bar. Its pages are the war's state
// (stage, prompts, the poster's line, results), the battlefield (troops, attacks, vitality, shields, the Sipahi
// strike), cheering with its lottery, the feast (the fourth button, which the feast jump presses), the ranks with
// their awards, the achievements, the reports and the troop line-up. The screen is entered after the war's state
// action has answered.

#include <functional>

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::crossWarScene {

inline constexpr const char* kCrossWarSceneName = "scene.crossWarScene.crossWarScene";
inline constexpr int kStateButton = 1, kFieldButton = 2, kCheerButton = 3, kFeastButton = 4, kRankButton = 5,
                     kAchieveButton = 6, kReportButton = 7, kLineUpButton = 8;

platform::Ref<gameUI::gameUi::ListBoard> newCrossWarBoard(int button = kStateButton,
                                                          std::function<void()> onClose = {});

void defineCrossWarScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::crossWarScene
