#pragma once
// The barbarian king: the player slaps and kicks the king for score at a cost of vitality, takes boxes at the boss's
// stages, and is ranked personally and by alliance, with rank awards, achievements and an exchange shop.

#include <cstdint>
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
    void store(std::string_view key, const json::object& answer, std::string_view from);
    std::vector<RankAwardCfg> tiers_[2];
};

}  // namespace ost::modules
