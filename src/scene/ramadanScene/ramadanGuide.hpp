#pragma once
// The Ramadan festival's guides: the festival's own, the first time its screen opens (the story that asks whether to
// learn the festival, then its parts one after another), and the farm's and the morning hall's, the first time their
// tabs open afterwards; the tents' and the market's, the first time the tent dialog and the market open. What was
// shown is kept on the device.

#include "gameUI/boards/listBoard.hpp"

namespace ost::scene::ramadanScene {

/// Starts the guide of the board's tab when it has not been shown: the festival's first, then the place's.
void ramadanGuide(const platform::Ref<gameUI::gameUi::ListBoard>& board, int place);
/// The tent dialog's guide, once.
void tentGuide(const platform::Ref<gameUI::gameUi::ListBoard>& board);
/// The market's guide, once.
void marketGuide(const platform::Ref<gameUI::gameUi::ListBoard>& board);

}  // namespace ost::scene::ramadanScene
