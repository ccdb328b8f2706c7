#pragma once
// The contact sheet: every look of the art entries on one board, to judge the sample art at a glance.

#include <vector>

#include "paint/art.hpp"
#include "paint/draw.hpp"

namespace ost::paint {

/// Draws the items grouped by look, each at its natural size (or scaled down to fit its cell), captioned with its
/// path and size; tones show their waveform. Skeletons are not drawn and are left out.
Surface contactSheet(const std::vector<ArtItem>& items);

}  // namespace ost::paint
