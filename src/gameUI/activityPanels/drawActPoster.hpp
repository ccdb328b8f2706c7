#pragma once
// The poster of an activity: a popup with a title, a scrolling introduction, the activity's time span and a preview
// of the rewards it gives, in groups such as ordinary and rare items. A tap outside its scrolling areas and icons, or
// the back key, closes it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/object.hpp"

namespace ost::gameUI::activityUi {

struct ActPosterOptions {
    std::vector<std::vector<std::int64_t>> awardItemCfg;  ///< required: the groups of item ids
    /// One dictionary key a group; absent: the ordinary and the rare caption.
    std::optional<std::vector<std::string>> tTitle;
    std::string introductionStr;  ///< required
    std::string startDate, endDate;
    bool hideTime = false;
    std::function<void()> closeListener;
};

/// The rows of a group's plate: six icons a row, at least one row.
int posterRows(std::size_t items);
/// The plate's height for that many rows: 114 x rows - 11 x (rows - 1).
double posterPlateHeight(int rows);

/// The group holding the poster popup, for the caller to insert.
platform::Ref<platform::Group> drawActPoster(ActPosterOptions options);

}  // namespace ost::gameUI::activityUi
