#pragma once
// The lantern festival: the player lights lanterns with candles for score, raises the lamp through levels, wins
// awards at each lighting, claims personal and server-wide achievements and is ranked personally and by alliance.
// Its windows are read from the configuration's date texts, every bound included.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "modules/activities/activityAwards.hpp"

namespace ost::modules {

/// A text of `TcLampActivityAchievement`.
struct LampAchievementText {
    std::string Lang;
    std::int64_t AchievementId = 0;
    std::int64_t AchievementType = 0;
    std::string Desc;
};
JSON_FIELDS(LampAchievementText, Lang, AchievementId, AchievementType, Desc)

/// One day of the lantern's award history, newest award first.
struct LampDay {
    std::string Time;  ///< "YYYY/MM/DD"
    std::vector<json::value> Award;
};

class LanternMod : public frame::Module {
public:
    /// The running configuration; in the award period, one that is still shown.
    void updateActicityData(const json::object& cfgMap);
    const json::object& getActivityData() const { return cfg_; }
    bool isOpenActivity() const;
    bool isInActivityTime() const;
    bool isInReceiveTime() const;

    const json::object& getLanternData() const { return lantern_; }
    const json::value& getAwardMessage() const { return serverRecord_; }
    const std::vector<LampDay>& getHistoryAward() const { return history_; }
    const json::value& getAwardData() const { return cfgAwards_; }
    const json::array& getLampAwards() const { return lampAwards_; }
    const json::object& getAwardList() const { return awardLists_; }
    int getIsHasAward() const { return hasAward_; }
    void setIsHasAward() { hasAward_ = 1; }
    int getIsFirst() const { return isFirst_; }
    void setIsFirst() { isFirst_ = 1; }

    /// The `SortId` of the tier {Ranks, SortId} that holds `rank`; 0 when none does.
    static std::int64_t getAwardId(const json::value& tiers, std::int64_t rank);
    /// Advances a row after a successful claim of its shown stage.
    void lanternAchievement(ActivityAchievement& row) const;
    /// The rows of a 12503 answer: personal, then server-wide.
    AchievementLists achievementRows(const json::object& answer);
    /// The day groups of 12500's `SelfRecord`.
    void rebuildHistory(const json::value& selfRecord);
    /// A lighting's awards into today's group.
    void addLighting(const json::value& awards);

    void action12500(Callback<const json::value&> done);
    void action12501(Callback<const json::value&> done);
    void action12502(Callback<const json::value&> done);
    void action12503(Callback<const AchievementLists&> done);
    void action12504(json::object request, Callback<> done);
    void action12505(Callback<const json::value&> done);
    void action12506(std::int64_t awardId, std::int64_t awardType, Callback<const json::value&> done);

    void init();

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    bool within(std::string_view from, std::string_view to) const;
    std::string dayOf(std::int64_t stamp) const;
    json::object request() const;
    void copyLantern(const json::object& answer, std::initializer_list<const char*> keys);
    ActivityAchievement rowOf(const json::object& entry, const std::string& lang);
    void send(std::int64_t id, json::object request, Callback<const json::value&> done);

    json::object cfg_;
    json::value serverRecord_;
    std::vector<LampDay> history_;
    json::object lantern_;
    json::value cfgAwards_;
    int hasAward_ = 0, isFirst_ = 0;
    json::array lampAwards_;
    json::object awardLists_;
};

}  // namespace ost::modules
