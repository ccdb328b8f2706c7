#pragma once
// The rank board for activities whose ranks come in groups of two lists (two rank periods, each with a personal and
// an alliance rank): a row of main tabs picks the group, a row of sub-tabs the list within it. Main tab m with sub-tab
// s shows list 2 x (m - 1) + s; rows, titles, own row and chrome are those of the plain rank board. Closing calls
// nothing back.

#include <optional>
#include <string>
#include <vector>

#include "gameUI/activityPanels/drawRank.hpp"

namespace ost::gameUI::gameUi {

struct RankSubTabOptions {
    /// As for the plain board; `tLabel` names the main tabs, `closeListener` is not read, and every per-list option
    /// is indexed by the list index.
    RankBoardOptions rank;
    std::optional<std::vector<std::string>> tSubLabel;
};

/// The list index of main tab `m` and sub-tab `s`, both from 1.
constexpr int subTabListIndex(int m, int s) { return 2 * (m - 1) + s; }

platform::Ref<platform::Group> drawRankWithSubTab(RankSubTabOptions options);

}  // namespace ost::gameUI::gameUi
