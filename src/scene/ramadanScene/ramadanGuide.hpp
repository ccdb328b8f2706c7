#pragma once
// The Ramadan festival's guides: the festival's own, the first time its screen opens (the story that asks whether to
// learn the festival, then its parts one after another), and the farm's and the morning hall's, the first time their
// tabs open afterwards; the tents' and the market's, the first time the tent dialog and the market open; the
// kitchen's, the first time its menus are known, which leads from the first menu's button to the first dish's cook
// button and ends on a tap. What was shown is kept on the device.

#include "gameUI/boards/listBoard.hpp"

namespace ost::scene::ramadanScene {

/// Starts the guide of the board's tab when it has not been shown: the festival's first, then the place's.
void ramadanGuide(const platform::Ref<gameUI::gameUi::ListBoard>& board, int place);
/// The tent dialog's guide, once.
void tentGuide(const platform::Ref<gameUI::gameUi::ListBoard>& board);
/// The market's guide, once.
void marketGuide(const platform::Ref<gameUI::gameUi::ListBoard>& board);

/// The kitchen guide's records: the first menu's button, the first dish's cook button, the closing tap.
enum class CookStep { menu = 1, cook = 2, done = 3 };
/// The kitchen's guide: `menu` (or `cook`, when a menu was chosen before) starts it once; the later records show
/// only while it runs, when the kitchen has done what the record before asked.
void cookGuide(const platform::Ref<gameUI::gameUi::ListBoard>& board, CookStep step);

/// Records every part of the festival's guides as shown, as for a player who has been through them.
void markGuidesShown();

}  // namespace ost::scene::ramadanScene
