#pragma once
// The chat's feast invitation card: the feast type's name, its seats taken of the seats it has, greyed once the
// feast is over; a tap on another player's card opens the feast's detail.

#include "frame/featureRegistry.hpp"

namespace ost::scene::feastScene {

inline constexpr const char* kCardKind = "15";

void defineFeastCard(frame::FeatureRegistry& registry);

}  // namespace ost::scene::feastScene
