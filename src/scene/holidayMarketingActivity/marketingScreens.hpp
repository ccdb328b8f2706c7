#pragma once
// The holiday marketing activities' screens, plain list boards over the marketing module: the check-in (today's
// check-in and the days' awards), the group buy (its packages, a purchase and a reached stage's reward) and the
// turntable (free and paid draws, the upgrade). Each loads its record as it opens and asks for the activity's
// pictures once.

#include "frame/screenCatalogue.hpp"
#include "gameUI/boards/listBoard.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace ost::scene::holidayMarketingActivity {

inline constexpr const char* kLoginName = "scene.holidayMarketingActivity.loginActivity";
inline constexpr const char* kGroupBuyName = "scene.holidayMarketingActivity.groupBuyActivity";
inline constexpr const char* kTurntableName = "scene.holidayMarketingActivity.turntableActivity";

void defineMarketingScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue);

}  // namespace ost::scene::holidayMarketingActivity
