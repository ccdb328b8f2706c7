#pragma once
// The cross-server competitions: limited-time rankings between two or more servers, of power (kind 1) or of
// intimacy (kind 5), with a server ranking, a personal ranking, their awards and a first prize that holds a
// minister.
//
// What callers may rely on:
// - The competition list comes with the login record (`CrossServiceActivity`) and with every answer of 11917;
//   everything this module holds is emptied on "__login".
// - The main record is set (by `getActivityNum` or `setMainData`) before an action without options; the server
//   ranking (11912) is held before the personal ranking (11913) is asked for.
// - A refused action changes nothing and calls no callback.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"

namespace ost::modules::crossWar {

inline constexpr const char* kCompetitionTable = "TcCrossServiceActivityCfg";

struct CrossServiceActivityRow {
    std::int64_t ActivityType = 0;
    std::int64_t ActivityId = 0;  ///< 1 between two servers, 2 among more
    std::string TitleName;
    std::string SubName;
    std::int64_t IconId = 0;
    std::int64_t ImgBgId = 0;
};
JSON_FIELDS(CrossServiceActivityRow, ActivityType, ActivityId, TitleName, SubName, IconId, ImgBgId)

/// A competition of the list, also the main record.
struct Competition {
    json::value ActivityId;
    std::int64_t ActivityType = 0;
    std::int64_t ServerNum = 0;
    std::optional<std::int64_t> DisPlayTime, StartTime, EndTime, DisappearTime;
    std::optional<std::int64_t> DisplayTime;  ///< the name under which `checkActive` reads the display time
    bool empty() const { return ActivityId.is_null() && ActivityType == 0 && ServerNum == 0; }
};
JSON_FIELDS(Competition, ActivityId, ActivityType, ServerNum, DisPlayTime, StartTime, EndTime, DisappearTime,
            DisplayTime)

struct AwardConfig {
    json::value SelfAwardList = json::array();
    json::value ServerAwardList = json::array();
};

struct RankSelf {
    json::value place, serverName, score, nickName;
};
struct RankData {
    json::value serverList;  ///< the server ranking's ReturnList
    RankSelf serverSelf;
    json::value selfList;  ///< the personal ranking's ReturnList
    RankSelf selfSelf;
};

class CrossServiceActivityMod : public frame::Module {
public:
    static constexpr const char* kListField = "CrossServiceActivity";

    void init();
    void updateActivity(std::vector<Competition> list);
    const std::vector<Competition>& activities() const { return list_; }
    int getActivityStage(const std::optional<json::object>& record = {}) const;
    bool onActivity(std::optional<std::int64_t> kind = {}) const;
    bool checkActive(const Competition& record) const;
    json::value subRedPoint(const json::value& competitionId) const;
    std::int64_t getActivityNum();
    static int getActivityTyp(const Competition& record);
    int getActivityTyp() const { return getActivityTyp(main_); }
    std::int64_t getLogoId();
    std::string getActivityName(const Competition& record);
    std::string getActivityName() { return getActivityName(main_); }
    const Competition& getMainData() const { return main_; }
    void setMainData(Competition record) { main_ = std::move(record); }
    const json::object& getActivityData() const { return data_; }
    void setActivityData(json::value data, std::optional<std::string> key = {});
    static std::optional<std::int64_t> getRewardId(const json::value& items);
    json::value getRuleDialogTag() const;
    void setRankData(const json::value& personal);
    const std::optional<RankData>& getRankData() const { return rank_; }
    static json::value getAwardList(const AwardConfig& config, std::int64_t kind, const json::value& rankRecord);
    void setAwardData(std::map<std::string, AwardConfig> cache) { awards_ = std::move(cache); }
    const std::map<std::string, AwardConfig>& getAwardData() const { return awards_; }
    std::string getRankUpTipName(std::int64_t kind);
    const json::object& serverRanking() const { return serverRanking_; }

    void action11911(Callback<const json::value&> done);
    void action11912(Callback<const json::value&> done);
    void action11913(Callback<> done);
    void action11914(std::int64_t awardType, Callback<const json::value&> done);
    void action11915(Callback<const json::value&> done);
    void action11917(Callback<const json::value&> done);
    void action11918(std::optional<json::value> activityId, Callback<const json::value&> done);

protected:
    void onCreate() override { fromLoginRecord(); }
    void onLogin(frame::Event&) override { fromLoginRecord(); }

private:
    void fromLoginRecord();
    void send(std::int64_t id, json::object request, std::function<void(const json::value&)> onAnswer);
    std::int64_t now() const;
    bool displayed(const Competition& c) const;
    std::string keyOf(const json::value& id) const;
    const CrossServiceActivityRow* row(std::int64_t kind, std::int64_t variant);

    json::object data_;
    std::vector<Competition> list_;
    std::map<std::string, AwardConfig> awards_;
    json::object serverRanking_;
    std::optional<RankData> rank_;
    Competition main_;
};

}  // namespace ost::modules::crossWar
