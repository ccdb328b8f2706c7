#pragma once
// The growth-fund medal pass: a season of fifteen days in which the player hands in tasks for pass experience and
// levels. Every level passed opens an award on the elite track and, for holders of the legend medal, on the legend
// track. Everything lives in one state record that a season load (19301) replaces as a whole.
//
// What callers may rely on: the record is empty after every login until `action19301` answers; the other actions
// work on the record it built. A refused action changes nothing and never calls back.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"

namespace ost::modules {

/// An award of a pass track. Here, unlike the VIP ladder, 0 means locked.
enum class PassAward : std::int64_t { Locked = 0, Open = 1, Claimed = 2 };

struct MedalRecord {
    std::int64_t Medal = 0;  ///< 0 none, 1 the elite medal, 2 the legend medal
    std::int64_t Lv = 1;
    std::int64_t Exp = 0;
    std::vector<PassAward> EliteList;   ///< by level from 1
    std::vector<PassAward> LegendList;  ///< by level from 1
    std::int64_t StartTime = 0;
    json::object answer;  ///< the season's answer as it came
};

struct PassTask {
    std::int64_t Id = 0;  ///< sent back when the task is handed in
    std::int64_t Quality = 0;
    std::int64_t RequireNum = 0;
    std::int64_t Progress = 0;
    std::int64_t IsSubmit = 0;  ///< 1 handed in
    bool isReach = false;       ///< marked by the screens once `Progress` reaches `RequireNum`
};
JSON_FIELDS(PassTask, Id, Quality, RequireNum, Progress, IsSubmit, isReach)

struct PassTime {
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
};

struct PassTasks {
    static constexpr std::size_t kStages = 5;
    /// Per stage (from 1 at [0]): card index (from 1) to task.
    std::array<std::map<std::int64_t, PassTask>, kStages> tTaskList;
    /// Per stage: 1 when it holds a task that is reached and not handed in.
    std::array<std::int64_t, kStages> tSubmitList{};
};

struct MedalPassState {
    /// `TcGrowthFundCfg` by key: numbers for "int" rows, the list itself for "json" rows.
    std::map<std::string, json::value> tCfg;
    PassTime tTime;
    MedalRecord tMedal;
    PassTasks tTask;
};

class MedalPassMod : public frame::Module {
public:
    static constexpr std::size_t kLevels = 16;
    static constexpr std::int64_t kSeasonSeconds = 15 * 86400;

    /// Whether the pass is open to the player.
    bool isActivity() const;
    bool isRedPoint() const;
    /// The state record; empty until the season is loaded in this login. Screens may write it.
    std::optional<MedalPassState>& getData() { return state_; }
    void setData(std::optional<MedalPassState> state) { state_ = std::move(state); }
    /// The season window of a season start `startTime`: from 16:00 UTC of the day before, for fifteen days.
    static PassTime seasonWindow(std::int64_t startTime);

    void action19301(Callback<> done = {});
    /// Raises the medal.
    void action19302(Callback<> done = {});
    /// Claims the awards of level `index`.
    void action19303(std::int64_t index, Callback<> done = {});
    void action19304(std::int64_t stage, std::int64_t needSubmitList, Callback<> done = {});
    /// Turns the card at `index` of `stage`.
    void action19305(std::int64_t stage, std::int64_t index, Callback<> done = {});
    /// Hands in task `id`, the card at `index` of `stage`.
    void action19306(std::int64_t stage, std::int64_t index, std::int64_t id, Callback<> done = {});
    /// Asks whether the player holds the legend medal.
    void action19307(Callback<bool> done = {});

    void init() { state_.reset(); }

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    MedalPassState season(const json::object& answer);
    void handIn(std::int64_t stage, std::int64_t index, std::int64_t lv, std::int64_t exp);

    std::optional<MedalPassState> state_;
};

}  // namespace ost::modules
