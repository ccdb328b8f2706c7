#pragma once
// The three views of the play-time limit for minors, all in the root group above every scene: the status panel near
// the bottom (the level's message, today's allowance and a live countdown of the remaining time, and in the last ten
// minutes before the curfew a countdown to it), the info pop-up with the rules, and the kick-out (a dimmed screen
// counting ten seconds down to a logout).
//
// What callers may rely on:
// - The panel's countdowns run under the deadline keys "createOutsidePopTimer" and "specialTime", the pop-up's under
//   "createInfoPopTimer"; closing a view removes its keys. Reaching the deadline of either starts the kick-out.
// - The kick-out logs out ten seconds after it starts, and polls the red points once, a second after it starts.

#include <cstdint>
#include <functional>

#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "toolkit/ui/myUiImage.hpp"

namespace ost::scene::antiAddiction {

inline constexpr const char* kName = "scene.placeMap.antiAddiction";
inline constexpr const char* kPanelKey = "createOutsidePopTimer";
inline constexpr const char* kCurfewKey = "specialTime";
inline constexpr const char* kInfoKey = "createInfoPopTimer";
inline constexpr int kKickSeconds = 10;

/// The status panel.
class StatusPanel : public platform::Group {
public:
    explicit StatusPanel(platform::Stage& stage) : Group(stage) {}
    /// Rebuilds the text part from the current level and starts its countdowns again.
    void updateText();
    void build();

    platform::Ref<platform::Group> textPart;
    platform::Ref<toolkit::myUi::NinePatch> frame;
    platform::Ref<platform::Object> closeButton, link;
    platform::Ref<platform::Text> remaining, curfewLeft;

private:
    double addCurfewLine(std::int64_t curfew);
    void addAllowance(double y);
    /// Stands the link at the frame's lower left, or under the last row where the rows reach that far.
    void placeLink();
};

/// Builds the status panel into `parent` and returns it.
platform::Ref<StatusPanel> new_(const platform::Ref<platform::Group>& parent);
/// Draws or refreshes the status panel as the rules ask.
void dealwithAntiAddiction();
/// Opens the info pop-up.
platform::Ref<platform::Group> createInfoPop();
/// Starts the kick-out; at its end `logout` runs (empty: the session's logout).
platform::Ref<platform::Group> kickOutPop(std::function<void()> logout = {});

}  // namespace ost::scene::antiAddiction
