#pragma once
// The samples of the story player and the prompt dialogues for the screen catalogue: each plays one dialogue inside
// its full-screen group, as the screens that start it would.

#include <vector>

#include "toolkit/samples/samples.hpp"

namespace ost::gameUI::samples {

/// Every sample of the story dialogues, in catalogue order.
const std::vector<toolkit::samples::Sample>& storySamples();

}  // namespace ost::gameUI::samples
