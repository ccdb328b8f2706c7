#pragma once
// The full-screen rank award board of an activity that ranks both players and alliances: a personal and an alliance
// tab of reward tiers, the player's own standing at the foot, a Claim button there in the award period, and a Rank
// button that opens the ranking lists. The caller sends the claim; the board only reacts to its success.
//
//     screen->insert(drawAward({.singleAward = tiers, .tRedKey = {"KeyPersonal", "KeyAlliance"}, ...}).lock());

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "gameUI/activityPanels/drawRank.hpp"
#include "gameUI/activityPanels/rankAwardParts.hpp"
#include "platform/display/object.hpp"
#include "platform/input/events.hpp"

namespace ost::gameUI::activityUi {

using RankTier = rankAward::Tier;

/// What `allianceDataAction` hands back once the alliance values are fetched.
struct AllianceData {
    std::string allianceName;
    gameUi::OwnRankRecord allianceRank;
    std::vector<gameUi::RankRow> allianceRankRows;
    bool isAchieveAllianceRank = false;
    bool hasGetAllianceAward = false;
};

struct RankBoardData {
    /// Personal tiers; absent: one tier {1} without awards.
    std::optional<std::vector<RankTier>> singleAward;
    /// Alliance tiers (leader and member lists); absent: one tier {1} without either list.
    std::optional<std::vector<RankTier>> allianceAward;
    std::optional<std::vector<gameUi::RankRow>> singleRank, allianceRank;
    /// The own records; the board writes their names, so the caller may share them.
    std::shared_ptr<gameUi::OwnRankRecord> mySingleRank, myAllianceRank;
    std::string myAllianceName;
    bool isInReceiveTime = false;
    std::function<void(const json::object& claimVariables, std::function<void()> onClaimed)> ActionListener;
    std::array<json::object, 2> tVariable{json::object{{"AwardId", 0}, {"AwardType", 0}},
                                          json::object{{"AwardId", 0}, {"AwardType", 0}}};
    bool isAchieveSingleRank = false, isAchieveAllianceRank = false;
    bool hasGetSingleAward = false, hasGetAllianceAward = false;
    std::array<std::string, 2> tRedKey;  ///< required
    std::function<void(const platform::TouchEvent*)> updateRankRedBall;
    bool isNeedPullAllianceData = false;
    std::function<void(std::function<void(AllianceData)> done)> allianceDataAction;
    std::optional<std::vector<std::vector<std::string>>> tListName;
    platform::Ref<platform::Group> gParent;
};

/// What the board carries for its caller.
struct AwardBoard {
    std::function<void()> updateTabRedBall;  ///< re-reads the two tabs' red points
    int tab = 1;
};
AwardBoard& awardBoard(platform::Object& board);

/// The board group, inserted into `gParent` when that exists.
platform::Ref<platform::Group> drawAward(RankBoardData options);

}  // namespace ost::gameUI::activityUi
