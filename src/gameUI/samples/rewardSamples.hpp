#pragma once
// The samples of the shared game UI's item-use popups, reward prompts and award boxes, minister badges, the
// fight-ministers dialog and the battle result displays for the screen catalogue.

#include <vector>

#include "toolkit/samples/samples.hpp"

namespace ost::gameUI::samples {

/// Every sample of those displays, in catalogue order.
const std::vector<toolkit::samples::Sample>& rewardSamples();

}  // namespace ost::gameUI::samples
