#pragma once
// The barbarian king: the player slaps and kicks the king for score at a cost of vitality, takes boxes at the boss's
// stages, and is ranked personally and by alliance, with rank awards, achievements and an exchange shop.

#include <cstdint>
#include <functional>
#include <vector>

#include "base/callback.hpp"
#include "modules/activities/activityAwards.hpp"
#include "modules/activities/activityModule.hpp"

namespace ost::modules {

/// An attack of `TcBarbarianKingAttackCfg`.
struct BarbarianAttack {
    std::int64_t AttackType = 0, Vitality = 0, Damage = 0, AchievementId = 0;
    std::string Desc;
};
JSON_FIELDS(BarbarianAttack, AttackType, Vitality, Damage, AchievementId, Desc)

/// What the fight's answers tell; a field that an answer lacks keeps its last value. Cleared with the record.
struct BarbarianKingState {
    std::int64_t AllBlood = 0, RemainBlood = 0;  ///< the boss's blood
    bool IsViolent = false;                      ///< the last attack was a critical one
    std::int64_t Vitality = 0, LastRecoveryTime = 0, IsDayVitality = 0;
    std::int64_t selfRanking = 0, selfScore = 0;  ///< the player's place (0 before a score) and damage score
    std::vector<std::int64_t> BossStageRecord;    ///< the box stages already taken, from 1
    json::value AttackRecord;                     ///< kept as sent: its entries are read nowhere
};

class BarbarianKingMod : public ActivityModule {
public:
    static constexpr std::int64_t kKind = 40000;
    std::int64_t kind() const override { return kKind; }

    /// The six red-point keys of the activity's entry, in order.
    static constexpr const char* kHintKeys[] = {"BarbarianKingAchievementSingle", "BarbarianKingAchievementServer",
                                                "BarbarianKingRankAwardPersonal", "BarbarianKingRankAwardAlliance",
                                                "BarbarianKingBossStageAwards",   "BarbarianKingDailyFirstEnter"};
    /// True when any of them is set.
    bool calIconHint() const;
    bool isRedPoint() const override { return calIconHint(); }

    /// Takes the current configuration as the record and derives the box keys and the rank tiers; without one
    /// nothing changes.
    void initData(const json::object& cfgMap) override;

    /// The rank tiers: 0 personal {Ranks, Chief}, 1 alliance {Ranks, Chief and Member}.
    const std::vector<RankAwardCfg>& rankTiers(int kind) const { return tiers_[kind == 0 ? 0 : 1]; }
    /// Whether `rank` earns an award of tier list `kind`; false with no tier.
    bool judgeCanGetAward(int kind, std::int64_t rank) const;
    /// The exchange rows left after the bought list {ItemId, Count}.
    std::vector<ExchangeRow> getShopData(const json::value& bought) const;
    /// The remaining blood as a fraction, four decimals, rounded up; 0 before the blood is known.
    double getBossBlood() const;
    /// 4 above half, 3 above a quarter, 2 above nothing, 1 dead.
    int getBossState() const;
    const BarbarianKingState& state() const { return state_; }
    /// The vitality after a use of the vitality item, and the start of its clock, as the energy strip moves them.
    /// With no record held they do nothing.
    void setVitality(std::int64_t vitality) {
        if (hasRecord()) state_.Vitality = vitality;
    }
    void setLastRecoveryTime(std::int64_t t) {
        if (hasRecord()) state_.LastRecoveryTime = t;
    }

    /// The box stages as fractions, largest first, and their taken flags in key order.
    std::vector<double> boxAwardKeys() const;
    std::vector<int> boxAwardStatus() const;

    void action17001(Callback<> done);
    void action17002(std::int64_t attackType, Callback<> done);
    void action17005(Callback<> done);
    void action17006(std::int64_t stageId, Callback<> done);
    void action17401(const json::value& activityId, std::int64_t activityType, Callback<const json::value&> done);
    void action17402(const json::value& activityId, std::int64_t activityType, std::int64_t itemId,
                     std::int64_t itemCount, Callback<const json::value&> done);

    void init() override;

private:
    json::value id() const;
    void rebuildBoxStatus();
    void takeRank(const json::object& answer);
    /// Sends action `id`; an answer that is a record goes through `take`, then `done` runs.
    void send(std::int64_t id, json::object request, std::function<void(const json::object&)> take, Callback<> done);
    std::vector<RankAwardCfg> tiers_[2];
    BarbarianKingState state_;
};

}  // namespace ost::modules
