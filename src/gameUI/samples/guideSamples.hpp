#pragma once
// The samples of the guide layer for the screen catalogue: records of the residence's guide drawn over the levy
// buttons they point at, inside the sample's own group.

#include <vector>

#include "toolkit/samples/samples.hpp"

namespace ost::gameUI::samples {

/// Every sample of the guide layer, in catalogue order.
const std::vector<toolkit::samples::Sample>& guideSamples();

}  // namespace ost::gameUI::samples
