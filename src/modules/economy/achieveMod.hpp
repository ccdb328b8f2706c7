#pragma once
// Achievements: each counts one kind of progress and pays out in stages, claimed one after the other. The list is
// built from the design tables, filled with the server's progress (11201), kept sorted for display (claimable, in
// progress, all claimed) and moved on by claims (11202).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"

namespace ost::modules {

/// Where an achievement stands.
enum class AchieveStatus : std::int64_t { Claimable = 0, InProgress = 1, Done = 2 };

struct AchievementNameRow {
    std::int64_t AchievementId = 0;
    std::string AchievementName;
    std::string AchievementDescribe;
    std::int64_t ImgID = 0;
};
JSON_FIELDS(AchievementNameRow, AchievementId, AchievementName, AchievementDescribe, ImgID)

struct AchievementAwardRow {
    std::int64_t AchievementId = 0;
    std::int64_t Stage = 0;
    std::int64_t RequireNum = 0;
    json::value AwardItem;
};
JSON_FIELDS(AchievementAwardRow, AchievementId, Stage, RequireNum, AwardItem)

struct Achievement {
    std::int64_t AchievementId = 0;
    std::string AchievementName;
    std::string AchievementDescribe;
    std::int64_t ImgId = 0;
    std::int64_t CurrentNum = 0;
    std::int64_t GetAwardStage = 0;
    std::optional<AchieveStatus> isCompleted;  ///< absent until the first progress arrives
};

struct AchievementProgress {
    std::int64_t AchievementId = 0;
    std::int64_t GetAwardStage = 0;
    std::int64_t CurrentNum = 0;
};
JSON_FIELDS(AchievementProgress, AchievementId, GetAwardStage, CurrentNum)

class AchieveMod : public frame::Module {
public:
    std::vector<Achievement>& getAchievementServerData() { return list_; }
    Achievement* getDataByAId(std::int64_t id);
    bool getIsRedShow() const;
    /// The stages in display order: the next one, those after it, then those claimed.
    std::vector<AchievementAwardRow> getStageDataById(std::int64_t id);
    void action11201(Callback<> done = {});
    void action11202(std::int64_t achievementId, std::int64_t getAwardStage, Callback<> done = {});
    void init();

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    std::vector<const AchievementAwardRow*> stagesOf(std::int64_t id);
    void recompute();

    std::vector<Achievement> list_;
};

}  // namespace ost::modules
