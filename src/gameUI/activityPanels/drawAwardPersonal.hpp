#pragma once
// The full-screen rank award panel of an activity whose rank lists come as a list of tabs, typically the player's
// own ranking and that of the player's team: per tab the reward tiers, the own standing and, in the award period, a
// Claim button bounded by the end of the last tier; a Rank button opens the ranking lists. With `isHideAward` only
// the ranking lists show, and closing them closes the panel. The sub-tab form has two main tabs of two sub tabs each,
// four lists in all, and may fetch the second main tab's lists only when they are first needed.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "modules/activities/activityAwards.hpp"
#include "platform/display/object.hpp"
#include "platform/input/events.hpp"

namespace ost::gameUI::activityUi {

/// One tab of the panel. The panel sets `hasGetAward` after a claim.
struct AwardRankTab {
    std::vector<modules::RankAwardCfg> awardList;  ///< at least one tier
    /// Ranking rows: lists {name, score, roleId} or records {Name, Score, RoleId, ServerId, ServerName,
    /// AllianceFlagId}.
    json::array rankList;
    std::int64_t myRank = 0;  ///< 0: not ranked
    std::int64_t myScore = 0;
    std::string myName;
    bool isAwardTime = false;
    bool hasGetAward = false;
    json::object tVariable;
    std::optional<std::vector<std::string>> rankName;
};

struct AwardPersonalOptions {
    std::shared_ptr<std::vector<AwardRankTab>> tAwardRankList;  ///< required, non-empty
    std::optional<std::vector<std::string>> tabNameList, tabRankNameList;
    std::function<void(const json::object& claimVariables, std::function<void(const json::value& answer)> onClaimed)>
        ActionListener;
    std::function<void(const json::value& answer)> awardListener;
    std::vector<std::string> tRedKey;
    std::function<void(const platform::TouchEvent*)> updateRankRedBall;
    std::vector<std::string> iconPath;
    bool isHideAward = false;
};

struct AwardPersonalSubTabOptions {
    /// List k belongs to main tab m and sub tab s with k = 2 (m - 1) + s; it may hold lists 1 and 2 only.
    std::shared_ptr<std::vector<AwardRankTab>> tAwardRankList;
    /// Fetches the second main tab's lists; every list given to `done` is appended in order. Required while lists 3
    /// and 4 are missing.
    std::function<void(std::function<void(std::vector<AwardRankTab> lists)> done)> getTab2Data;
    std::optional<std::vector<std::string>> tabNameList, subNameList, tabRankNameList, subRankNameList;
    std::function<void(const json::object& claimVariables, std::function<void(const json::value& answer)> onClaimed)>
        ActionListener;
    std::function<void(const json::value& answer)> awardListener;
    std::vector<std::string> tRedKey;  ///< four keys, one per list
    std::function<void(const platform::TouchEvent*)> updateRankRedBall;
    std::vector<std::string> iconPath;
};

/// The end rank of the last tier: a rank above 0 and not above it may claim.
std::int64_t claimBound(const std::vector<modules::RankAwardCfg>& tiers);

/// The panel group, for the caller to insert; it carries `awardBoard(panel).updateTabRedBall` unless `isHideAward`.
platform::Ref<platform::Group> drawAwardPersonal(AwardPersonalOptions options);

/// The sub-tab panel group, for the caller to insert; it carries `awardBoard(panel).updateTabRedBall`.
platform::Ref<platform::Group> drawAwardPersonalWithSubTab(AwardPersonalSubTabOptions options);

}  // namespace ost::gameUI::activityUi
