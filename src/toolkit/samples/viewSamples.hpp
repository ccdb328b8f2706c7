#pragma once
// The samples of the toolkit's views for the screen catalogue: scroll and zoom, the accordion lists, the input box,
// the carousels and slide views, the entry effects and the picture pager.

#include <vector>

#include "toolkit/samples/samples.hpp"

namespace ost::toolkit::samples {

/// The views' samples, in catalogue order.
const std::vector<Sample>& views();

void sampleZoomScroll(platform::Group& screen);
void sampleListViews(platform::Group& screen);
void sampleInput(platform::Group& screen);
void sampleCarousels(platform::Group& screen);
void sampleEffects(platform::Group& screen);

}  // namespace ost::toolkit::samples
