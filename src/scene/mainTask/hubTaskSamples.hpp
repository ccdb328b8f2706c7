#pragma once
// The samples of the hub's task views and reward dialogs for the screen catalogue: the main task strip, its board
// (to go, to claim, and at the end of the chain), the award banner, the campaign-order pop-up and the four reward
// dialogs, each built with the logged-in role's data.

#include <vector>

#include "toolkit/samples/samples.hpp"

namespace ost::scene::placeMap {

/// Every sample, in catalogue order.
const std::vector<toolkit::samples::Sample>& hubTaskSamples();

}  // namespace ost::scene::placeMap
