#pragma once
// The Ramadan festival's chat card: a message of the festival (a market offer, or a call to the festival) drawn in
// the chat; a tap opens the festival while it is shown.

#include "frame/featureRegistry.hpp"

namespace ost::scene::ramadanScene {

inline constexpr const char* kCardKind = "19";

void defineRamadanCard(frame::FeatureRegistry& registry);

}  // namespace ost::scene::ramadanScene
