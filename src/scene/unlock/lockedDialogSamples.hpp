#pragma once
// Samples for the screen catalogue: the locked-building dialog, the system-unlocked pop-up and the activity buttons,
// each over the painted map, with the logged-in role's data; and the painted map itself, for the other samples of
// what stands on the map.

#include <vector>

#include "toolkit/samples/samples.hpp"

namespace ost::scene::placeMap {

const std::vector<toolkit::samples::Sample>& lockSamples();

/// The painted capital as the map lays it out (mirrored in a right-to-left language), drawn into `screen`: what a
/// sample of a dialog or a bar on the map stands on.
platform::Ref<platform::Group> paintedMap(platform::Group& screen);

}  // namespace ost::scene::placeMap
