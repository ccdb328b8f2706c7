#pragma once
// The catalogue's samples of the team screens that take their content from their caller: team creation, the
// invitations received and the invitation of friends, each over a painted backdrop.

#include <vector>

#include "toolkit/samples/samples.hpp"

namespace ost::gameUI::samples {

const std::vector<toolkit::samples::Sample>& teamPanelSamples();

}  // namespace ost::gameUI::samples
