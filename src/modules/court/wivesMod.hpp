#pragma once
// The player's beauties: one record per row of `TcBeauty`, replaced by the login record's entries, unlocked and grown
// by the server's answers. The module also keeps the harem's position table, the vigor that random calls spend, and
// the beauties' red points.
//
// What callers may rely on:
// - Records change only through `setWivesInfo`, which writes only fields that the record holds. Opening or raising a
//   skill makes the linked minister recompute its attributes and the role's power.
// - A beauty becomes unlocked only by the server: "IsUnlock", or an intimacy of exactly 1 reached from below 1.
//   Unlocking raises her intimacy to 1 only when it is below 1.
// - The position table is emptied on every login and filled by the next position answer (10410).
// - An action's callback runs only on success, after the answer's reward list and unlocks reached the records.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "modules/court/beautyTables.hpp"

namespace ost::modules {

/// A skill slot of a beauty: {skill id, level (0 not yet opened), star 0 to 6}.
using BeautySkill = std::vector<std::int64_t>;

/// A beauty's record (`RoleBeauty`). A login entry replaces the default record whole, so a field it lacks is absent.
struct RoleBeauty {
    std::int64_t BeautyId = 0;
    std::optional<std::int64_t> Intimacy;
    std::optional<std::int64_t> Charm;
    std::optional<std::int64_t> Position;
    std::optional<std::int64_t> BeautyExp;
    std::optional<std::int64_t> ChildrenNum;
    std::optional<std::int64_t> Favor;
    std::optional<std::int64_t> IsUnlock;
    std::optional<std::vector<BeautySkill>> Skills;
    std::optional<std::int64_t> FuJin;  ///< 2 main consort, 1 side consort

    bool unlocked() const { return IsUnlock.value_or(0) >= 1; }
    std::int64_t intimacy() const { return Intimacy.value_or(0); }
    std::int64_t charm() const { return Charm.value_or(0); }
    std::int64_t position() const { return Position.value_or(0); }
    std::int64_t beautyExp() const { return BeautyExp.value_or(0); }
    /// The level (part 1) or star (part 2) of skill slot `slot` (from 1); 0 when absent.
    std::int64_t skillPart(int slot, int part) const;
};
JSON_FIELDS(RoleBeauty, BeautyId, Intimacy, Charm, Position, BeautyExp, ChildrenNum, Favor, IsUnlock, Skills, FuJin)

/// What a star level of a skill adds: kind 0 flat, 1 percent; value per skill level; star experience.
struct SkillStarInfo {
    std::int64_t kind = 0;
    double value = 0;
    std::int64_t exp = 0;
};

/// The harem's ranks: level to {number of beauties holding it, their ids...}.
using PositionTable = std::map<std::int64_t, std::vector<std::int64_t>>;

/// What `highestPosition` finds; a part without an answer is absent.
struct HighestPosition {
    std::optional<std::int64_t> promotableLevel;  ///< a level that lists a beauty passing the promotion test
    std::optional<std::int64_t> highestLevel;     ///< the highest level whose count is not 0
    std::optional<std::int64_t> place;            ///< that beauty's place in her level's list (from 2)
};

/// An entry of a random favour (10406).
struct ChoiceBeauty {
    std::int64_t BeautyId = 0;
    std::int64_t Exp = 0;  ///< the new experience total
    bool MiracleTrigger = false;
    std::int64_t increaseExp = 0;  ///< the gain, filled by the module
};
JSON_FIELDS(ChoiceBeauty, BeautyId, Exp, MiracleTrigger, increaseExp)

class WivesMod : public frame::Module {
public:
    // --- Getters.
    const RoleBeauty* get_wives_info(std::int64_t beautyId) const;
    const TcBeautyRow* get_wives_setting(std::int64_t beautyId) const;
    /// The beauty's name from her design row; empty for an id the table does not hold.
    std::string wivesName(std::int64_t beautyId) const;
    const TcBeautySkillsRow* get_skill_setting(std::int64_t skillId) const;
    /// The unlocked records: the main consort, the side consorts (higher intimacy, then higher id, first), then the
    /// rest by id.
    std::vector<const RoleBeauty*> get_wives_unlock() const;
    std::vector<const RoleBeauty*> get_wives_lock() const;
    bool is_wives_lock(std::int64_t beautyId) const;
    /// Copies of every record, unlocked before locked.
    std::vector<RoleBeauty> getcfdWivesInfo() const;
    std::int64_t get_total_intimacy() const;
    std::int64_t get_max_vigor();
    /// Calls available now.
    std::int64_t getCallTimes();
    bool getWiveCallRed() const { return vigorFull_.value_or(false); }
    bool getWiveSkillByBeautyId(std::int64_t beautyId);
    bool judge_skill_red(const RoleBeauty* record);
    bool judge_award_red() const;
    std::optional<SkillStarInfo> get_skill_Star_Info(std::int64_t skillId, std::int64_t starLv);
    static constexpr std::int64_t get_max_star_lv() { return 6; }

    // --- Positions.
    const PositionTable& getWivesPositionInfo() const { return positions_; }
    const TcBeautyPositionRow* get_wives_position(std::int64_t level);
    std::optional<std::int64_t> getWivesPosition(std::int64_t beautyId) const;
    std::optional<std::string> getWivesPositionName(std::int64_t beautyId);
    bool canUpPos(std::int64_t beautyId);
    bool getWivesPositionRed();
    std::int64_t getWivesHaloAdd();
    /// (`AddChildAttributes` of her rank, `getWivesHaloAdd()`).
    std::pair<std::int64_t, std::int64_t> getWivesAdd(std::int64_t beautyId);
    HighestPosition highestPosition();
    /// direction 1: promoted into `level`; -1: demoted into it; other directions change nothing.
    void setWivesPosition(int direction, std::int64_t level, std::int64_t beautyId);

    // --- Flags and the unlock queue.
    int getCheckFlag() const { return checkFlag_.value_or(0); }
    void setCheckFlag(int flag) { checkFlag_ = flag; }
    int getUnlockState() const { return unlockState_; }
    void setUnlockState(int state) { unlockState_ = state; }
    /// The newly unlocked beauties for the unlock show, by the second entry of `UnlockCondition`; empties the queue.
    std::vector<std::int64_t> getUnlockWives();

    // --- Changes.
    /// Rebuilds the records from the login record.
    void init();
    /// The single writer of record fields. For "Skills", `index` is the slot (from 1) and `subIndex` 2 the level
    /// (the default) or 3 the star.
    void setWivesInfo(std::int64_t beautyId, std::string_view field, std::int64_t value, std::optional<int> index = {},
                      std::optional<int> subIndex = {});
    /// Starts the wives screen's vigor countdown: refreshBtn(count, seconds to the next point) at start and at each
    /// new point; refreshVigorValue(0, seconds to the next point) each second while no call is available.
    void setVigorCdTimes(Callback<std::int64_t, std::int64_t> refreshBtn,
                         Callback<std::int64_t, std::int64_t> refreshVigorValue);
    /// Starts the watch that lights the harem's red point once vigor is full.
    void loginTimeDataHandler(const std::string& timerKey);

    // --- Server actions.
    /// Random call: done(beauty id, experience gained, child (null when none), miracle).
    void action10401(Callback<std::int64_t, std::int64_t, const json::value&, bool> done);
    /// Favours one beauty: done(experience gained, intimacy gained, child, miracle).
    void action10402(std::int64_t beautyId, std::int64_t itemId,
                     Callback<std::int64_t, std::int64_t, const json::value&, bool> done);
    /// Raises the level of skill slot `skillNum` (from 1).
    void action10403(std::int64_t beautyId, int skillNum, Callback<> done);
    /// Rewards with items: done(charm gained, intimacy gained).
    void action10404(std::int64_t beautyId, std::int64_t itemId, std::int64_t itemNum,
                     Callback<std::int64_t, std::int64_t> done);
    void action10405(Callback<> done);
    /// Random favour: done(the entries with their gains, number of miracles).
    void action10406(Callback<const std::vector<ChoiceBeauty>&, std::int64_t> done);
    void action10408(Callback<> done);
    void action10409(std::int64_t beautyId, std::int64_t promote, Callback<const json::value&> done);
    void action10410(Callback<const json::value&> done);
    /// Raises the star of skill slot `skillNum`: done(new star).
    void action10411(std::int64_t wiveId, std::int64_t skillId, int skillNum, Callback<std::int64_t> done);

    /// While true, the ministers' login step resets this module (so that it resets first); else its own does.
    void setResetByMinisters(bool on) { resetByMinisters_ = on; }

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override;

private:
    RoleBeauty* live(std::int64_t beautyId);
    RoleBeauty defaultRecord(const TcBeautyRow& row) const;
    void init_wives_info();
    void openSkills(RoleBeauty& record, std::int64_t intimacy);
    void touchMinister(std::int64_t beautyId);
    void birth(std::int64_t beautyId, const json::value& child, std::optional<std::int64_t> childrenNum);
    std::int64_t vigorCd();
    std::int64_t vigorTime();
    void setVigorTime(std::int64_t value);
    struct VigorCountdown;
    void armVigorStep(std::shared_ptr<VigorCountdown> countdown);

    std::map<std::int64_t, RoleBeauty> records_;
    std::map<std::int64_t, TcBeautyRow> settings_;
    std::map<std::int64_t, TcBeautySkillsRow> skills_;
    PositionTable positions_;
    std::vector<std::int64_t> unlockQueue_;
    int unlockState_ = 0;
    std::optional<int> checkFlag_;
    std::optional<bool> vigorFull_;
    bool resetByMinisters_ = false;
};

}  // namespace ost::modules
