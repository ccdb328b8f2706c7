#pragma once
// The reward history of an activity: one collapsible row per day, newest first, each opening onto a grid of the
// day's items. Opening or closing a day moves the later days and keeps the opened grid in sight. It sends nothing.
//
//     screen->insert(drawHistoryAward({.tHistory = days, .closeListener = [] { ... }}).lock());

#include <functional>
#include <vector>

#include "modules/activities/activityAwards.hpp"
#include "platform/display/object.hpp"

namespace ost::gameUI::activityUi {

struct HistoryAwardOptions {
    /// The days, the newest first: `Time` is shown as it stands, `Award` holds the day's {itemId, num} pairs.
    std::vector<modules::AwardDay> tHistory;
    /// After the panel is removed.
    std::function<void()> closeListener;
};

/// The layout of the day list, in px.
inline constexpr double kHistoryRowGap = 15, kHistoryVisibleHeight = 900, kHistoryLowLine = 824;
inline constexpr double kHistoryGridPitch = 150;
inline constexpr std::size_t kHistoryPerRow = 4;

/// The height of a day's grid: one 150 px row per four items.
double historyGridHeight(std::size_t items);

/// The panel group, for the caller to insert.
platform::Ref<platform::Group> drawHistoryAward(HistoryAwardOptions options);

}  // namespace ost::gameUI::activityUi
