#pragma once
// The cross-server war's guides on its board, each shown once (the archive's `crossWarGuide` remembers them): the
// line-up's dispatch guide, the battlefield's guide for a fighting member (its first war, then its second) or for a
// watcher, and the feast's guide for the winners. Each runs its chain's parts one after another; the parts are tap
// records, so a tap anywhere goes on, and no dark layer stays after the last.

#include "gameUI/boards/listBoard.hpp"

namespace ost::scene::crossWarScene {

/// Whether the guide of `tab` is due: not shown before, and the war's state calls for it.
bool crossWarGuideDue(int tab);

/// Starts the guide of `tab` when it is due and no other guide shows. `anchorRow` is the row (from 1) of the troop
/// that the battlefield's guide points at.
void startCrossWarGuide(const platform::Ref<gameUI::gameUi::ListBoard>& board, int tab, int anchorRow = 1);

/// Where the battlefield's guide centres its holes for the troop row `row` (from 1) of the board's list, in the
/// left-to-right frame: the troop's button stands in the first hole.
std::pair<double, double> fieldGuideAnchor(const gameUI::gameUi::ListBoard& board, int row);

}  // namespace ost::scene::crossWarScene
