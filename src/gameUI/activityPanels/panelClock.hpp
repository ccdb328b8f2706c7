#pragma once
// The server clock and the countdown text that the activity panels show: "HH:MM:SS" up to 48 hours, "00:00:00" at
// or past the end, and the days-and-hours text beyond.

#include <cstdint>
#include <string>

namespace ost::gameUI::gameUi::panelClock {

std::int64_t serverNow();
std::string countdownText(std::int64_t secondsLeft);

}  // namespace ost::gameUI::gameUi::panelClock
