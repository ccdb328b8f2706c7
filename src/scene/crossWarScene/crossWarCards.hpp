#pragma once
// The cross-server war's chat cards: the winners' feast (a countdown to its end and a link to the war's feast) and
// the champion alliance (its flag, its server and the player who dealt the most damage). Outside the alliance tab
// both show the sender's figure, which opens the sender's player card.

#include "frame/featureRegistry.hpp"

namespace ost::scene::crossWarScene {

void defineCrossWarCards(frame::FeatureRegistry& registry);

}  // namespace ost::scene::crossWarScene
