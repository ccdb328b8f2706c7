/*
 * Gives panels the server's time and turns a number of seconds left into the countdown text they
 * show, through the session's time formatter.
 */
#include "gameUI/activityPanels/panelClock.hpp"

#include "frame/client.hpp"
#include "session/login/dataMod.hpp"
#include "session/sessionHooks.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi::panelClock {

namespace {
constexpr std::int64_t kClockHours = 48;
}

std::int64_t serverNow() { return frame::mod<session::DataMod>().getNowTime(); }

std::string countdownText(std::int64_t secondsLeft) {
    if (secondsLeft <= 0) return "00:00:00";
    const auto& format = session::sessionHooks(toolkit::ui().client()).formatTime;
    // An unset formatter hook gives an empty text; calling it empty would throw.
    return format ? format(secondsLeft, kClockHours) : std::string();
}

}  // namespace ost::gameUI::gameUi::panelClock
