#pragma once
// The team activities: the pirate fleet and the horse race are played in teams of up to four, and one set of team
// screens serves both. This module holds what differs between them (one entry a kind, with its settings, its text
// set and the adapters that reach into the activity's own module), the team rules of `TcTeamCfg`, the join
// cool-down, and the one function through which every team action is sent. The activities register their adapters
// under their kind (`TeamActivityKinds`), so this module includes neither of them.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "frame/tools/translate.hpp"

namespace ost::frame {
class Client;
}

namespace ost::modules {

/// A row of `TcTeamCfg`: the team rules of one kind.
struct TcTeamCfgRow {
    std::int64_t ActivityType = 0;
    std::int64_t CreateDiamond = 0;
    std::int64_t KickDiamond = 0;
    std::int64_t MemberLimit = 0;
    std::int64_t JoinCD = 0;
    std::int64_t KickLimit = 0;
    std::int64_t JoinNumLimit = 0;
};
JSON_FIELDS(TcTeamCfgRow, ActivityType, CreateDiamond, KickDiamond, MemberLimit, JoinCD, KickLimit, JoinNumLimit)

/// A team of the team hall's list (12810). `RecruitStatus` 0 takes anyone who asks; `IsApply` 1 once the player has
/// applied; `VoyageStatus` 1 while the team is out at sea.
struct TeamListEntry {
    std::int64_t TeamId = 0;
    std::string Name;
    std::string LeaderName;
    std::string Declaration;
    std::int64_t MemberCount = 0;
    std::int64_t PowerRequire = 0;
    std::int64_t RecruitStatus = 0;
    std::int64_t IsApply = 0;
    std::int64_t VoyageStatus = 0;
};
JSON_FIELDS(TeamListEntry, TeamId, Name, LeaderName, Declaration, MemberCount, PowerRequire, RecruitStatus, IsApply,
            VoyageStatus)

/// A hint handler: true when the answer that carried the hint must be dropped.
using TeamHintHandler = std::function<std::optional<bool>(const json::value* hint)>;

/// What a team activity's own module lends the team screens. Every function is set by the activity's feature.
struct TeamActivityAdapters {
    std::function<json::value()> getActivityId;
    std::function<std::int64_t()> getActivityType;
    /// The player's team record; null without a team.
    std::function<const json::value*()> getTeamData;
    /// Stores the team record; a null value clears it.
    std::function<void(json::value team)> setTeamData;
    std::function<void(std::int64_t)> setTeamScore;
    std::function<void(std::int64_t)> setMyScore;
    std::function<void(std::int64_t)> setQuitTime;
    std::function<std::int64_t()> getQuitTime;
    std::function<bool()> checkAwardTime;
    std::function<bool()> isFirstTime;
    std::function<void(std::int64_t)> setFirstTime;
    /// Enters the activity after an accepted invitation.
    std::function<void()> inviteSuccessListener;
    TeamHintHandler dealHintData;
};

/// The adapters of each team activity, registered by its feature under its `ActivityType`; kept for the run.
struct TeamActivityKinds {
    std::map<std::int64_t, std::function<TeamActivityAdapters(frame::Client&)>> byKind;
};

/// One entry of the registry of team activities. The text fields hold dictionary texts, looked up when the registry
/// is built.
struct TeamActivityCfg : TeamActivityAdapters {
    std::int64_t activityType = 0;
    std::int64_t ruleId = 0;
    std::string bgPath, chatIconPath, iconPath, teamScore, personScore;
    bool ignoreVoyageStatus = false;
    bool isNeedPower = false;
    bool isShowPower = false;
    int txtType = 1;
    std::string txtBtn, awardTip, defaultDec, inviteTip, inviteTip2, inviteTip3, powerText;
};

/// A text set of the team screens: key of a team screen to a dictionary text.
using TeamTxt = std::map<std::string, std::string, std::less<>>;

class TeamActivityMod : public frame::Module {
public:
    static constexpr std::int64_t kFleet = 50000;
    static constexpr std::int64_t kHorseRace = 70000;
    static constexpr std::int64_t kPageSize = 15;

    /// Builds the registry, the text sets and the index map; at load and on every login.
    void initTeamData();
    /// The registry: [0] the pirate fleet, [1] the horse race (indexes 1 and 2 on the screens).
    const std::vector<TeamActivityCfg>& getActivityCfg() const { return cfgs_; }
    /// The two text sets: [0] serves `txtType` 1, [1] `txtType` 2.
    const std::array<TeamTxt, 2>& getTeamTxt() const { return txts_; }
    /// The kind as decimal text to its index (from 1).
    const std::map<std::string, int, std::less<>>& getTypeToIndex() const { return typeToIndex_; }

    /// The entry at an index from 1; null outside 1 and 2.
    const TeamActivityCfg* entryAt(int index) const;
    /// The entry of a kind; null for anything but the two team kinds.
    const TeamActivityCfg* entryOf(std::int64_t activityType) const;
    /// The index (from 1) of a kind; 0 for another kind.
    int indexOf(std::int64_t activityType) const;

    /// With `txtKey`, that text of the kind's text set; else with `teamKey`, that field of the kind's entry.
    std::optional<std::string> getTeamTxtByType(std::int64_t activityType, std::optional<std::string_view> txtKey,
                                                std::optional<std::string_view> teamKey = std::nullopt) const;
    /// A text of an entry's set, "" when the set lacks the key.
    std::string teamTxt(const TeamActivityCfg& cfg, std::string_view key) const;

    /// The kind's `TcTeamCfg` row; null when the table has none.
    const TcTeamCfgRow* teamRule(std::int64_t activityType);
    /// Seconds left before the player may join a team again; zero or less: free to join.
    std::int64_t judgeJoinCd(std::int64_t activityType, std::int64_t quitTime);
    /// The cool-down text tip4 for `left` seconds: hours of `JoinCD` and the time left as hh:mm:ss.
    std::string joinCdText(const TeamActivityCfg& cfg, std::int64_t left);

    using Answer = Callback<const json::value&>;
    /// Sends a team action; when `hint` says so for the answer's `HintData`, the answer is dropped.
    void actionTeam(std::int64_t actionId, json::object request, Answer done, TeamHintHandler hint = {});
    /// Sends a team action of the team screens, with the hint handler of the request's `ActivityType`; a request
    /// of another kind is not sent.
    void teamCallActionFunc(std::int64_t actionId, json::object request, Answer done);
    /// Ranks of a team activity, and the claim of a rank award (0 own rank, 1 team rank); sent without hints.
    void action12814(const json::value& activityId, std::int64_t activityType, Answer done);
    void action12815(const json::value& activityId, std::int64_t activityType, std::int64_t rankType, Answer done);

    /// A dictionary text with placeholders filled.
    std::string fill(std::string_view text, const frame::TextArgMap& args) const;

protected:
    void onCreate() override { initTeamData(); }
    void onLogin(frame::Event&) override { initTeamData(); }

private:
    std::vector<TeamActivityCfg> cfgs_;
    std::array<TeamTxt, 2> txts_;
    std::map<std::string, int, std::less<>> typeToIndex_;
};

/// The number in a record field that may come as number or text; `fallback` when absent or not a number.
std::int64_t teamNumber(const json::value* v, std::int64_t fallback = 0);
/// A field of an object value; null when `v` is not an object or lacks it.
const json::value* teamField(const json::value* v, std::string_view key);

}  // namespace ost::modules
