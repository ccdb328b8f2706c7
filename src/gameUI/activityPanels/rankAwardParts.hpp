#pragma once
// What the rank award boards share: the full-screen chrome with its Rank button, the rows of reward tiers (a ribbon
// with the rank label over the award icons, six a row, the last row centred) and the strip at the foot with the
// player's own rank, name and score and, in the award period, the Claim button or the text that the rank was not
// reached.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "modules/economy/itemRecords.hpp"
#include "platform/display/object.hpp"
#include "platform/input/events.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/widgets/tabs.hpp"

namespace ost::gameUI::activityUi::rankAward {

/// One reward tier: its ranks ({begin} or {begin, end}) and its awards; an alliance tier has a leader's and a
/// members' list instead, either of which may be missing (drawn empty).
struct Tier {
    std::vector<std::int64_t> Ranks;
    std::vector<modules::AwardPair> Awards;
    std::optional<std::vector<modules::AwardPair>> leader, member;
    bool alliance = false;
};

/// The ribbon's text: one value, or begin, blank, hyphen, blank, end; empty for any other length.
std::string rankLabel(const std::vector<std::int64_t>& ranks);
/// The x offset, in icon pitches from the centre line, of icon `i` (from 1) of a row of `k` icons.
double iconOffset(int i, int k);

struct Chrome {
    platform::Ref<platform::Group> board;  ///< the whole panel, with its opaque mask
    double listTop = 0, stripY = 0;        ///< the tier list's top and the strip's centre
    double tabY = 0;                       ///< the tab bar's centre
};
/// The board: mask, board chrome titled with the rankings title, tab background and shadow, and the Rank button at
/// the right end of the title row. The back button and the back key call `onClose` with the event and remove it.
Chrome buildChrome(std::function<void(const platform::TouchEvent*)> onClose, std::function<void()> onRank);

/// The tier list, drawn in batches of twelve rows, into `page`.
void drawTiers(platform::Group& page, const std::vector<Tier>& tiers, double top, double bottom);

/// What the strip shows and how its claim goes.
enum class Claim { none, enabled, taken, noReach };
struct Strip {
    std::int64_t rank = 0;
    std::string name;
    std::string score;
    Claim claim = Claim::none;
    std::function<void()> onClaim;
};
/// The strip at `y`; returns the Claim button when there is one.
platform::Ref<toolkit::myWidget::Button> drawStrip(platform::Group& page, const Strip& strip, double y);
/// The refresh of a two-tab bar's red points: tab i shows the red point of key i.
std::function<void()> tabRedPoints(platform::Ref<toolkit::myWidget::TabBar> tabs, std::vector<std::string> keys);

/// Greys the Claim button and takes its taps away.
void disableClaim(toolkit::myWidget::Button& button);

}  // namespace ost::gameUI::activityUi::rankAward
