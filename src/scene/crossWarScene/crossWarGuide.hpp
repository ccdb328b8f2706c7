#pragma once
// The cross-server war's guides on its board, each shown once (the archive's `crossWarGuide` remembers them): the
// line-up's dispatch guide, the battlefield's guide for a fighting member (its first war, then its second) or for a
// watcher, and the feast's guide for the winners. Each shows its chain's records one after another; they are tap
// records, so a tap anywhere goes on, and no dark layer stays after the last. A hole falls on the control that its
// words name: a troop's button or line, the vitality row's button, a rival's attack button, a tab, the feast's first
// button.

#include "gameUI/boards/listBoard.hpp"

namespace ost::scene::crossWarScene {

/// Whether the guide of `tab` is due: not shown before, and the war's state calls for it.
bool crossWarGuideDue(int tab);

/// Starts the guide of `tab` when it is due and no other guide shows. `troopRow` is the row (from 1) of the first
/// troop; the battlefield's guides point at the first troop from there that stands clear of their record's bubble.
void startCrossWarGuide(const platform::Ref<gameUI::gameUi::ListBoard>& board, int tab, int troopRow = 1);

}  // namespace ost::scene::crossWarScene
