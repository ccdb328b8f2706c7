#pragma once
// The samples of the shared game UI's boards, popups, confirm boxes and frame pieces for the screen catalogue: each
// builds one of them with believable content into a full-screen group.

#include <vector>

#include "toolkit/samples/samples.hpp"

namespace ost::gameUI::samples {

/// Every sample of the boards, popups and frame pieces, in catalogue order.
const std::vector<toolkit::samples::Sample>& boardSamples();

}  // namespace ost::gameUI::samples
