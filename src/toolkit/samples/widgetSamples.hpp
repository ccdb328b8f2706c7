#pragma once
// The samples of the toolkit's widgets for the screen catalogue: dialogs, lists, tabs, bars, switches, the filter
// board, the sliding views and the network popups, each with believable content in a full-screen group.

#include <vector>

#include "toolkit/samples/samples.hpp"

namespace ost::toolkit::samples {

/// Every widget sample, in catalogue order.
const std::vector<Sample>& widgetSamples();

void samplePromptFrames(platform::Group& screen);
void samplePopBox(platform::Group& screen);
void sampleScrollLists(platform::Group& screen);
void sampleTabs(platform::Group& screen);
void sampleBars(platform::Group& screen);
void sampleFilterBoard(platform::Group& screen);
void samplePageSlide(platform::Group& screen);
void sampleMapSlider(platform::Group& screen);
void sampleNetPopups(platform::Group& screen);
void sampleLoading(platform::Group& screen);
void sampleNetTestRetry(platform::Group& screen);

}  // namespace ost::toolkit::samples
