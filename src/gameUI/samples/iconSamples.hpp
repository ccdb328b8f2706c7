#pragma once
// The samples of the shared game UI's icons, figures and small controls for the screen catalogue: each builds one
// family with believable content into a full-screen group.

#include <string_view>
#include <vector>

#include "toolkit/samples/samples.hpp"

namespace ost::gameUI::samples {

/// A catalogue sample, of the same shape as the toolkit's.
using Sample = toolkit::samples::Sample;

/// Every sample of the item icons, figures, resource bar, check box and slide tab, in catalogue order.
const std::vector<Sample>& iconSamples();

}  // namespace ost::gameUI::samples
