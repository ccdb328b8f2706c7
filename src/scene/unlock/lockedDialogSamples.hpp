#pragma once
// Samples for the screen catalogue: the locked-building dialog, the system-unlocked pop-up and the activity buttons,
// each over the painted map, with the logged-in role's data.

#include <vector>

#include "toolkit/samples/samples.hpp"

namespace ost::scene::placeMap {

const std::vector<toolkit::samples::Sample>& lockSamples();

}  // namespace ost::scene::placeMap
