#pragma once
// The poll message strip of the team activities: the messages of a list shown one after another near the top of the
// screen, from the first, the first again after the last. A new message fades in below; a second later the one before
// goes and the new one rises, half faded, to make room for the next.
//
// What callers may rely on:
// - At most two messages show: the newest fading in below, the one before half transparent above.
// - `resetData` replaces the list; the next message shown is the new list's first. An empty list shows nothing and
//   the cycle goes on.
// - Removing the strip ends its transitions and its waiting timer; nothing further is shown.

#include <functional>
#include <memory>
#include <vector>

#include "base/json.hpp"
#include "gameUI/parts/rollingMessage.hpp"
#include "platform/display/object.hpp"

namespace ost::gameUI::teamPanels {

struct PollMessageOptions {
    platform::Ref<platform::Group> parent;                                    ///< required
    std::vector<json::object> dataList;                                       ///< required
    std::function<gameUi::RollingText(const json::object&)> getTextAndValue;  ///< required
};

class PollMessage : public platform::Group {
public:
    static constexpr double kPlateW = 600, kPlateH = 60, kTextW = 580, kTextSize = 20;
    static constexpr double kEnterY = 250, kRiseY = 175;
    static constexpr double kFadeInMs = 1000, kHoldMs = 1000, kRiseMs = 1500, kRiseAlpha = 0.5;
    static constexpr const char* kPlate = "assets/unpack/image9/image34.png";
    static constexpr const char* kTag = "messageMove";

    explicit PollMessage(platform::Stage& stage) : Group(stage) {}

    void build(PollMessageOptions options);
    /// Shows the next message of the list at the lower place, fading it in.
    void textMove();
    /// Replaces the list; the next message shown is its first.
    void resetData(std::vector<json::object> list);
    /// The entry number of the message shown last, from 1; 0 before the first.
    std::size_t number() const { return number_; }

private:
    platform::Ref<platform::Group> makeMessage();
    PollMessageOptions o_;
    std::size_t number_ = 0;
    platform::Ref<platform::Group> previous_, current_;
};

/// Builds the strip into `parent` and starts its first message.
platform::Ref<PollMessage> createPollMessage(PollMessageOptions options);

}  // namespace ost::gameUI::teamPanels
