#pragma once
// The Ramadan festival's awards tab: the ticket shop (the shared buy list of limited offers, one list a ticket) and
// the rank awards (the shared rank award panel with sub tabs: the raise score and the popularity score, each for
// players and for alliances), claimed in the award period.

#include <vector>

#include "frame/featureRegistry.hpp"
#include "gameUI/boards/listBoard.hpp"

namespace ost::scene::ramadanScene {

/// The buy list's kind that sells the festival's tickets.
inline constexpr int kTicketShop = 1;

/// Registers the ticket shop with the shared buy list.
void defineTicketShop(frame::FeatureRegistry& registry);

/// The awards tab of the festival's board: a row a ticket with its shop, and the rank awards.
std::vector<gameUI::gameUi::ListRow> awardRows(gameUI::gameUi::ListBoard& board);

}  // namespace ost::scene::ramadanScene
