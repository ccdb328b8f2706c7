#pragma once
// The samples of the library's endless, decorative and highlighting effects for the screen catalogue: hammers, sleep
// bubbles, bobbing, breathing, clouds and petals; the spinner, dots, rings, lights, arrows, rocking, the chat bubble,
// card turns and the petal rain.

#include <vector>

#include "toolkit/samples/samples.hpp"

namespace ost::toolkit::samples {

/// Every sample of these effects, in catalogue order.
const std::vector<Sample>& ambientSamples();

void sampleAmbient(platform::Group& screen);
void sampleHighlights(platform::Group& screen);
void sampleNetTestWaiting(platform::Group& screen);

}  // namespace ost::toolkit::samples
