#pragma once
// What the campaign's files of actions share: a role's place in the campaign, kept as the feature state "campaign",
// and the counters of what a role did there, which the main tasks read.

#include <cstdint>
#include <vector>

#include "standin/registry.hpp"
#include "standin/store.hpp"

namespace ost::standin::campaign {

/// The chapters, sections and phases are those of the design tables; section 6 is a chapter's boss.
struct Position {
    std::int64_t Chapter = 1;
    std::int64_t Section = 1;
    std::int64_t Phase = 1;
    double BossBlood = 0;  ///< full until the boss section, whose soldiers are 0
    double Soldiers = 0;   ///< enemy soldiers still standing at the position
    std::int64_t PlayAnimation = 0;
    std::int64_t ArtilleryLv = 1;
    std::int64_t ArtilleryNowSilver = 0;
    std::int64_t ArtilleryUseNum = 0;
    std::vector<std::int64_t> Counsellors;   ///< ministers that have fought the current boss
    std::vector<std::int64_t> HasUsedOrder;  ///< ministers restored with an order
    std::vector<std::int64_t> CityAwardGet;
};
JSON_FIELDS(Position, Chapter, Section, Phase, BossBlood, Soldiers, PlayAnimation, ArtilleryLv, ArtilleryNowSilver,
            ArtilleryUseNum, Counsellors, HasUsedOrder, CityAwardGet)

/// The role's position, at the first phase of chapter 1 on first use.
Position positionOf(const Call& call, const Role& role);
void savePosition(const Call& call, const Role& role, const Position& position);

/// Campaign steps won: 41 a chapter (40 phases and the boss).
std::int64_t stepsWon(const Position& position);

/// Counter kinds of what a role did in the campaign.
inline constexpr const char* kOrdersUsed = "use512";
inline constexpr const char* kPhasesFought = "phaseFight";  ///< phases fought, won or lost
inline constexpr const char* kBossStrikes = "bossStrike";   ///< blows struck at a chapter's boss

}  // namespace ost::standin::campaign
