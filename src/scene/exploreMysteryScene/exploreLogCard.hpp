#pragma once
// The relic hunt's announcement as a chat card: the message carries one announcement entry, which becomes one to three
// sub-cards (the entry itself, and the kill streak or shut-down that it made), stacked one above the other. A fight,
// a box or a boss beaten shows the winner's figure, a header with server, name and alliance, and the line of what
// happened; a boss that appeared shows its line alone. A tap on the card does nothing.

#include <string_view>

#include "gameUI/registries/chatCards.hpp"

namespace ost::scene::exploreMysteryScene {

inline constexpr std::string_view kLogCardKind = "13";
/// The distance between two sub-cards, top to top.
inline constexpr double kLogCardStep = 266;

gameUI::ChatCards::Handler exploreLogCard();

}  // namespace ost::scene::exploreMysteryScene
