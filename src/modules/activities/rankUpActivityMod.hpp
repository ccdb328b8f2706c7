#pragma once
// The rank-up competitions: server-configured races in which players are ranked by one measure (power, campaign
// stage, arena, alliance experience or intimacy) between a start and an end. After the end a bonus window of
// `CompetitionRankExpirationSeconds` follows, in which the competition is still listed and its award may be received.
// The module judges each competition's phase, orders them for their screen, decodes stage scores, sends the rank,
// own-rank and award actions, and warns once a server day when an item of a competition's type is used just after
// that competition ended.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"

namespace ost::modules {

/// A competition's configuration as the server sends it (`Id`, `ActivityType`, `StartTime`, `EndTime`, `AwardCfg`),
/// with the phase flags that `check_active` writes (`IsActive`, `IsBonusTime`, `IsActiveOver`).
using RankUpCompetition = json::object;

/// A competition's phase: running, or in its bonus window.
enum RankUpPhase : int { kRankUpOff = 0, kRankUpRunning = 1, kRankUpBonus = 2 };

/// A stage competition's score read as chapter, section and phase (each at least 1).
struct StageInfo {
    std::int64_t chapter = 1, section = 1, phase = 1;
};

/// The column texts of a competition type.
struct RankUpTexts {
    std::string str1, str2;
};

class RankUpActivityMod : public frame::Module {
public:
    /// Takes the configurations of this kind (id as text -> record).
    void updataRankUpActivity(const json::object* configMap);
    void loginTimeDataHandler();
    /// Takes the receive record: the ids whose award can be received, and the competitions known to the player.
    void updataRankUpReceive(const json::value& record);

    void setRankUpActivityData(const json::object& data, const std::optional<std::string>& id = std::nullopt);
    const RankUpCompetition* getRankUpActivityData(const std::string& id) const;
    const std::map<std::string, RankUpCompetition>& getRankUpActivityData() const { return competitions_; }
    json::array getAwardCfg(const std::string& id) const;
    std::int64_t getLastRank(const std::string& id) const;
    /// The first tier whose `rank_range` holds the rank; null when none.
    const json::object* getRankAward(const std::string& id, std::int64_t rank) const;

    bool getActivity() const { return !known_.empty(); }
    bool getHint() const { return !receive_.empty(); }
    bool getSubHint(const std::string& id);
    void deletRankReceiveMsg(const std::string& id);

    /// The phase; with neither flag set and no force, off without looking at the clock.
    RankUpPhase check_active(const std::string& id, bool force);
    /// The running competitions by `Id`, then those in their bonus window by `Id`; each with `Id` as its key.
    std::vector<json::object> check_activity_state();
    bool onActivity();
    std::int64_t getNumLogo();
    bool onArenaActivity();
    std::optional<RankUpTexts> getTempForType(std::int64_t type);
    static StageInfo getStageInfoByScore(std::int64_t score);
    /// The name of a competition type in TcRankUpActivityCfg; empty for a type without a row.
    std::string activityName(std::int64_t type);
    /// The name of the competition of an item's type when it ended less than two minutes ago and the warning has not
    /// come today; asking counts as warning.
    std::optional<std::string> isRankUpItem(std::int64_t itemId);

    void netRankUpRankData(const json::value& activityId, Callback<const json::value&> done);
    void netRankUpSelfData(Callback<const json::value&> done);
    void netRankUpAward(const json::value& activityId, Callback<const json::value&> done);
    void action11909(const json::value& activityId, Callback<const json::value&> done);

    std::int64_t bonusWindow();
    std::int64_t singleType() const { return singleType_; }
    const std::vector<std::string>& receiveList() const { return receive_; }

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    void init();
    std::int64_t now() const;
    std::int64_t seconds(const json::object& record, std::string_view key) const;
    void send(std::int64_t id, json::object request, Callback<const json::value&> done);

    std::map<std::string, RankUpCompetition> competitions_;
    std::vector<std::string> receive_;
    std::vector<std::int64_t> known_;
    std::int64_t singleType_ = 0;
    std::int64_t latestEnd_ = 0, earliestStart_ = 0;
};

}  // namespace ost::modules
