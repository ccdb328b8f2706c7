#pragma once
// The rank board that an activity opens from its award screen: one or more ranked lists, each under its own tab, with
// column titles, medals for the first three places, a tappable row for every ranked player and the player's own
// standing pinned at the bottom. It sends nothing and keeps nothing beyond its display objects; everything it shows
// comes in the options.
//
//     screen->insert(drawRank({.tRankData = {personal, alliance}, .tMyRankData = {mine, myAlliance}}).lock());

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "modules/economy/itemMod.hpp"
#include "platform/display/object.hpp"

namespace ost::gameUI::gameUi {

/// One ranked entry, as the activities' answers carry it.
struct RankRow {
    std::optional<std::string> Name;
    std::optional<std::int64_t> Score;
    std::optional<std::string> RId, Rid;  ///< the role id; a row with one opens the player card
    std::optional<std::int64_t> ServerId;
    std::optional<std::string> ServerName;
    std::optional<std::int64_t> AllianceFlagId;
    std::optional<std::vector<modules::DressEntry>> DressList;
    std::optional<std::string> Leader, AllianceName;  ///< the second line of the two-line name cell
};
JSON_FIELDS(RankRow, Name, Score, RId, Rid, ServerId, ServerName, AllianceFlagId, DressList, Leader, AllianceName)

/// The player's own standing in one list; a `Ranking` of 0 or less means not ranked.
struct OwnRankRecord {
    std::int64_t Ranking = 0;
    std::optional<std::int64_t> Score;
    std::optional<std::string> Name;  ///< absent: the player's nickname; empty: "none"
};
JSON_FIELDS(OwnRankRecord, Ranking, Score, Name)

struct RankBoardOptions {
    /// The ranked lists; list i belongs to tab i. Absent: one list of two empty rows.
    std::optional<std::vector<std::vector<RankRow>>> tRankData;
    std::optional<std::vector<OwnRankRecord>> tMyRankData;
    std::optional<std::string> title;
    /// Per list, the column titles {rank, name, score[, server]}.
    std::optional<std::vector<std::vector<std::string>>> tListName;
    std::optional<std::vector<std::string>> tLabel;
    /// Per list, the shifts in px of the columns {rank, name, score, server}.
    std::vector<std::vector<double>> offsetX;
    bool isNotShowMyRank = false;
    std::function<platform::Ref<platform::Object>(int listIndex)> drawMyRankListener;
    std::function<void(int listIndex)> onTabSelectListener;
    /// The parent of a player card opened from a row; empty: the root group.
    platform::Ref<platform::Group> gInfoParent;
    bool isCrossServer = false;
    /// Per list, the icon drawn before each (shortened) score; any entry turns icons on for every list.
    std::vector<std::string> iconPath;
    std::function<void()> closeListener;
    std::vector<std::optional<std::string>> emptyLabels;
    std::vector<std::optional<std::string>> tExtraTxt;
    std::optional<int> tabSizeType;
};

/// What the board carries for its caller.
struct RankBoard {
    platform::Ref<platform::Group> gContent;   ///< the content group, centred on the screen
    platform::Ref<platform::Group> gRankInfo;  ///< the selected tab's content (tabbed forms)
};
RankBoard& rankBoard(platform::Object& board);

/// The board group, for the caller to insert.
platform::Ref<platform::Group> drawRank(RankBoardOptions options);

}  // namespace ost::gameUI::gameUi
