#pragma once
// The samples of the shortage and purchase dialogs, the speech bubble, and the reward and battle effects for the
// screen catalogue: each builds one of them with believable content into a full-screen group.

#include <vector>

#include "toolkit/samples/samples.hpp"

namespace ost::gameUI::samples {

/// Every sample of the shortage dialogs, the bubble and the reward and battle effects, in catalogue order.
const std::vector<toolkit::samples::Sample>& shopSamples();

}  // namespace ost::gameUI::samples
