#pragma once
// The hub bars' samples for the screen catalogue: each builds one of them, with the logged-in role's data, into a
// full-screen group.

#include <vector>

#include "toolkit/samples/samples.hpp"

namespace ost::scene::placeMap {

/// Every sample of the top bar, the bottom bar and the system preview, in catalogue order.
const std::vector<toolkit::samples::Sample>& barSamples();

}  // namespace ost::scene::placeMap
