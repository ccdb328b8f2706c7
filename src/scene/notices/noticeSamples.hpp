#pragma once
// The samples of the hub's notices and of the mail reader for the screen catalogue: each builds its dialog with
// believable content into a full-screen group.

#include <vector>

#include "toolkit/samples/samples.hpp"

namespace ost::scene::placeMap {

/// The announcements, the cash gift, the leftover items, the unverified payment and the mail reader.
const std::vector<toolkit::samples::Sample>& noticeSamples();

}  // namespace ost::scene::placeMap
