#pragma once
// The catalogue's samples of the shared activity panels, each with believable content over a painted backdrop.

#include <vector>

#include "toolkit/samples/samples.hpp"

namespace ost::gameUI::samples {

const std::vector<toolkit::samples::Sample>& activityPanelSamples();

}  // namespace ost::gameUI::samples
