#pragma once
// The pirate fleet's card in chat messages: a fleet asks for aid against a pirate, with the sea, the pirate, its
// quality and its blood left. A tap enters the fleet through the message (13053 with its id); an aid that is over
// greys the card, and it stays over for as long as the client runs.

#include "gameUI/registries/chatCards.hpp"

namespace ost::scene::fightPirate {

/// The chat card kind of an aid request.
inline constexpr const char* kAidCardKind = "12";

gameUI::ChatCards::Handler pirateAidCard();

}  // namespace ost::scene::fightPirate
