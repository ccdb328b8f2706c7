#pragma once
// The strip near the top of an activity screen that says how long the current period lasts: a label (the preview,
// the running dates or the award period) followed by a live countdown to the period's end, ticked every second from
// the server clock through the deadline list, with a call to the screen at every tick and once at the end. Removing
// the strip ends its countdown.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/display/object.hpp"
#include "platform/text/text.hpp"

namespace ost::gameUI::activityUi {

struct TopCountdownOptions {
    platform::Ref<platform::Group> parent;  ///< required
    std::int64_t startTime = 0, endTime = 0;
    std::string timerKey;  ///< unique among the live countdowns
    int typ = 1;           ///< 0 preview, 1 running, any other value the award period
    std::optional<std::string> timeStr;
    std::function<void()> runOutListener;
    std::function<void(std::int64_t secondsLeft)> monitorListener;
    std::optional<int> color1;  ///< absent: 1006 while running, else 1015
    double fontSize = 22;
};

class TopCountdown : public platform::Group {
public:
    explicit TopCountdown(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Object> bg;
    platform::Ref<platform::Text> txtLabel, txtTime;

    void build(TopCountdownOptions options);
    /// The width about the bar's centre within which the label and the time stay, the bar being darkest there.
    static double textRoom();

private:
    void tick();
    void layout();
    TopCountdownOptions o_;
    bool parenthesised_ = false;
    bool ended_ = false;
};

/// The strip, already inserted into `parent`; nothing without a parent.
platform::Ref<TopCountdown> createTopCountdown(TopCountdownOptions options);

}  // namespace ost::gameUI::activityUi
