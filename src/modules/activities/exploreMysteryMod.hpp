#pragma once
// The relic hunt: a map of 73 numbered grids on which each player keeps one counsellor (a minister of level 60 or
// more), moves it, explores its grid, fights the grid's event and opens boxes, for two scores. Every running day has a
// play window that two shrink windows split into three play periods; each shrink closes a ring of grids.
//
// What callers may rely on:
// - State and day phase are judged afresh from the server clock by every operation that uses them; no timer runs.
// - The map actions are refused during a shrink window: nothing is sent, Tip14 is prompted and "quitSearch" goes out.
// - While a finished day waits for its settlement, only the entry's answer reaches its handler.
// - A callback runs only for an answer that its action kept; a dropped answer stores nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/event/eventManager.hpp"
#include "modules/activities/activityModule.hpp"

namespace ost::modules {

/// The lowest level at which a minister may be sent into the ruins as a counsellor.
inline constexpr std::int64_t kMinCounsellorLv = 60;

/// A row of `TcRelicGrid`.
struct RelicGridRow {
    std::int64_t Id = 0, Type = 0, CloseCycle = 0;
};
JSON_FIELDS(RelicGridRow, Id, Type, CloseCycle)

/// A row of `TcRelicBoxWeight`: the box qualities a grid kind can give in a cycle, with their weights.
struct RelicBoxWeightRow {
    std::int64_t Id = 0, Cycle = 0, Type = 0, Rate = 0;
    std::vector<std::vector<std::int64_t>> Weight;
};
JSON_FIELDS(RelicBoxWeightRow, Id, Cycle, Type, Rate, Weight)

/// A row of `TcRelicAward`: a box quality (1-5), a guardian (6, 7) or the boss (8).
struct RelicAwardRow {
    std::int64_t Id = 0, Score = 0, LockScore = 0;
    std::string Name;
};
JSON_FIELDS(RelicAwardRow, Id, Name, Score, LockScore)

/// One side of the fight view.
struct RelicFighter {
    std::int64_t id = 0;
    std::string name;
    double percent = 0;  ///< hp share before the fight, 0 to 1
    double endPer = 0;   ///< hp share after it
    std::string headTyp;
};

/// The last fight, as the fight view replays it.
struct RelicFight {
    std::int64_t damage = 0;
    RelicFighter tPlayer[2];  ///< the player's side first
    bool isWin = false;
};

/// An entry of the counsellor picker.
struct RelicMinister {
    std::int64_t id = 0, lv = 0;
    std::string power;  ///< the combat power in the short number form
    std::int64_t powerNum = 0;
    int status = 1;  ///< 1 free, 2 waiting for revival, 3 used up
    std::int64_t count = 0;
};

/// "exploreMysteryKickOut": the settlement of a player who lost the enrolment place.
struct RelicKickOut : frame::Event {
    std::int64_t HintType = 102;
    json::value ConversionScore;
};

/// "quitSearch": the map must leave its search mode.
struct RelicQuitSearch : frame::Event {
    bool noPull = true;
};

/// "hintTip": a hint record of an answer, for the activity's screen.
struct RelicHint : frame::Event {
    json::value hint;
};

class ExploreMysteryMod : public ActivityModule {
public:
    static constexpr std::int64_t kKind = 60000;
    std::int64_t kind() const override { return kKind; }

    /// Judges the activity state and this activity's day phase: 0 outside the day's play, 1 first play period,
    /// 2 first shrink window, 3 second play period, 4 second shrink window, 5 third play period.
    std::pair<int, int> judgeActStateAndPhase();
    int phase() const { return phase_; }

    std::optional<bool> dealHintData(const json::value* hint) override;
    /// Sets one field of the sub-record held under `key`, making it a record when it is not one.
    void setActData(std::string_view key, std::string_view field, json::value value);

    /// Month, day, hour and minute of a server time: characters 6 to 16 of its date text.
    std::string getDisplayTimeStr2(std::int64_t seconds) const;
    /// The day of the activity, from 1 on the day of `StartTime`.
    std::int64_t judgeDayNum() const;
    /// Outside the day's play prompts Tip7 and gives 1; in a shrink window prompts Tip14 and gives 2; else nothing.
    std::optional<int> notActTimePrompt();
    bool judgeGridValid(std::int64_t gridId);
    std::optional<std::int64_t> getConsellorGrid() const;
    /// Moves the counsellor off a closing grid when a shrink window is on.
    void setConsellorGrid();
    /// The grid's bosses and allies; 0 and 0 for a grid the map does not hold.
    std::pair<std::int64_t, std::int64_t> judgeIsHaveBossAndAlly(std::int64_t gridId) const;
    bool getIsBossExist() const;
    /// The grid's place (1 to 3) among the hot grids.
    std::optional<int> judgeIsHotGrid(std::int64_t gridId) const;
    /// Nothing while no battle list is held.
    std::optional<bool> judgeIsBattleGrid(std::int64_t gridId) const;
    /// The box qualities the counsellor's grid can give now: the two best of its row, then 5.
    std::vector<std::int64_t> getAwardBox();
    std::vector<RelicMinister> getMinister();
    std::int64_t getAwardCouncellorId() const;
    /// Hp as a percentage to three decimals; a maximum of 0 or less gives 0.
    static double dealHp(double hp, double maxHp);
    bool isShowGuide(const std::string& stage);
    void saveGuidStage(const std::string& stage);
    void setEffectData(double threshold) { effectThreshold_ = threshold; }
    bool getIsShowEffect(double value) const { return value < effectThreshold_; }
    const RelicFight& getFight() const { return fight_; }

    /// The grid entries by `PlayerCount`, most first (also the client value "newGridData").
    const std::vector<json::object>& gridList() const { return gridList_; }
    /// Whether a finished day still waits for its settlement.
    bool settlementDue();

    using Answer = Callback<const json::value&>;
    struct Placement {
        std::int64_t ministerId = 0, gridId = 0;
    };
    struct LogPage {
        std::int64_t StartIndex = 1, AnnouncementCount = 10;
    };
    void action18201(bool isNeedCfg, Answer done);
    void action18202(Answer done);
    void action18203(Answer done);
    void action18210(Answer done);
    void action18211(Placement at, Answer done);
    void action18212(Callback<> done);
    void action18213(Callback<> done);
    void action18214(std::int64_t gridId, Callback<> done);
    void action18215(Placement at, Answer done);
    void action18216(Placement at, Answer done);
    void action18217(Answer done);
    void action18218(Answer done);
    void action18219(Answer done);
    void action18220(std::int64_t boss, Answer done);
    void action18240(LogPage page, Answer done);
    void action18241(LogPage page, Answer done);
    void action18242(std::int64_t timeInterval, Answer done);

    void init() override;

private:
    enum class Guard { None, Map };
    void send(std::int64_t id, json::object request, Guard guard, Callback<const json::object&> handle);
    json::object request() const;
    void refuseInShrink();
    void rebuildGridList();
    void syncScore(const json::object& answer);
    void storeLog(const json::object& answer);
    json::object& sub(std::string_view key);
    std::int64_t subNum(std::string_view key, std::string_view field) const;
    json::array awardList(const json::object& answer, std::int64_t scoreBefore, std::int64_t bindBefore) const;
    RelicFighter enemyBefore(std::int64_t eventId) const;
    void place(const Placement& at, const json::object& answer);
    std::int64_t dayTime(std::string_view key) const;

    int phase_ = 0;
    RelicFight fight_;
    double effectThreshold_ = 0;
    std::vector<json::object> gridList_;
};

}  // namespace ost::modules
