#pragma once
// The samples of the effects library for the screen catalogue: the custom shader effects on pictures, and the
// motions (stamps, jolts, counters, breathing, typewriter, barrage, the god-time burst) caught in the middle.

#include <vector>

#include "toolkit/samples/samples.hpp"

namespace ost::toolkit::samples {

/// Every effects sample, in catalogue order.
const std::vector<Sample>& effectSamples();

void sampleShaders(platform::Group& screen);
void sampleMotion(platform::Group& screen);
void sampleBurst(platform::Group& screen);

}  // namespace ost::toolkit::samples
