#pragma once
// The daily tasks: the day's tasks with their progress, activity points and awards, and the five activity boxes that
// the points open. A finished task is claimed (11302), one in progress leads to its feature by its jump id, and a
// box is claimed once its points are reached (11303); each claim shows what it gave.
//
// The screen is "scene.dailyTaskScene.dailyTaskScene", opened as a scene from the hub's bottom bar and as an overlay
// by the jump; both show the same view.

#include <cstdint>

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/economy/dailyTaskMod.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::dailyTaskScene {

inline constexpr const char* kName = "scene.dailyTaskScene.dailyTaskScene";

enum Tab : int { kTasks = 1, kBoxes = 2 };

/// Where a task stands.
enum class TaskState { Claimable, InProgress, Claimed };
TaskState stateOf(const modules::DailyTask& task);

platform::Ref<gameUI::gameUi::ListBoard> new_(const gameUI::skipScene::JumpParams& params = {});

void defineDailyTaskScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::dailyTaskScene
