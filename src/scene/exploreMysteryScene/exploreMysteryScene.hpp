#pragma once
// The relic hunt's screen: a plain list board over the hunt's module. Its tabs are the grid map (the 73 grids laid
// as a plain list, each with its players, bosses, allies and battle, the counsellor's own grid first), the counsellor
// picker, the counsellor's grid (explore, fight, open the box, the last fight) and the logs (the hunt's, the
// player's own). The header tells the day's phase, the scores and the vitality, and offers the enrolment and the
// day's settlement when they are due.

#include <functional>

#include "frame/featureRegistry.hpp"
#include "gameUI/boards/listBoard.hpp"

namespace ost::scene::exploreMysteryScene {

inline constexpr const char* kSceneName = "scene.exploreMysteryScene.exploreMysteryScene";

platform::Ref<gameUI::gameUi::ListBoard> newExploreMysteryBoard(std::function<void()> onClose = {});

/// The hub's entry: judges the activity, sends the entry and the grid map, then opens the screen; outside the day's
/// play it prompts when the day's play begins, and with the activity gone that it has ended.
void enterExploreMystery();

void defineExploreMysteryScene(frame::FeatureRegistry& registry);

}  // namespace ost::scene::exploreMysteryScene
