#pragma once
// The campaign's design tables as typed rows: chapters, sections and phases, the world map's cities and their awards,
// the tribute countries and their levels, the role's ranks, the artillery levels, the world map and role creation.
// Rows are read through `DataMod::getTcData<Row>`; text-key columns already hold the player's language. Rows are
// read-only: copy one before changing it.

#include <cstdint>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace ost::modules {

/// A point of a design area, as the tables write it: {x, y}, halves allowed.
using TablePoint = std::vector<double>;

struct TcChapterCfgRow {
    std::int64_t ChapterId = 0;
    std::string Name;
    std::string BossName;
    std::string BossBuilding;
    std::int64_t BossBlood = 0;
    std::int64_t BossImgId = 0;
    std::int64_t CastleImgId = 0;  ///< 0: the chapter has no boss castle on its map
    TablePoint BossCoordinate;
    std::int64_t BgImgId = 0;
    std::int64_t Story = 0;
    std::vector<std::vector<std::vector<std::int64_t>>> Prize;
    std::int64_t DailyFame = 0;
    std::int64_t AddFame = 0;
    std::vector<std::int64_t> UnlockPrisoner;
    std::int64_t UnlockCounsellor = 0;
    std::int64_t BossFightImg = 0;
};
JSON_FIELDS(TcChapterCfgRow, ChapterId, Name, BossName, BossBuilding, BossBlood, BossImgId, CastleImgId, BossCoordinate,
            BgImgId, Story, Prize, DailyFame, AddFame, UnlockPrisoner, UnlockCounsellor, BossFightImg)

struct TcSectionCfgRow {
    std::int64_t Id = 0;
    std::int64_t ChapterId = 0;
    std::int64_t SectionId = 0;
    std::string Name;
    std::int64_t CastleImgId = 0;
    TablePoint SectionCoordinate;
    std::int64_t PhaseImgId = 0;
    std::int64_t Story = 0;
};
JSON_FIELDS(TcSectionCfgRow, Id, ChapterId, SectionId, Name, CastleImgId, SectionCoordinate, PhaseImgId, Story)

struct TcPhaseCfgRow {
    std::int64_t PhaseId = 0;
    std::string Name;
};
JSON_FIELDS(TcPhaseCfgRow, PhaseId, Name)

struct TcCityRow {
    std::int64_t CityId = 0;
    std::string Name;
    std::string Description;
    std::string CityImg;
    TablePoint CityCoordinate;
    std::vector<std::int64_t> ChapterRange;  ///< {first, last}, both included; {0, 0} for the capital
    TablePoint FlagPos;
};
JSON_FIELDS(TcCityRow, CityId, Name, Description, CityImg, CityCoordinate, ChapterRange, FlagPos)

struct TcCountryAwardsRow {
    std::int64_t Chapter = 0;
    std::vector<std::vector<std::int64_t>> Rewards;  ///< {item id, amount}
    std::vector<std::int64_t> CountryUnlock;
};
JSON_FIELDS(TcCountryAwardsRow, Chapter, Rewards, CountryUnlock)

struct TcCountryRow {
    std::int64_t Id = 0;
    std::string Country;
    std::string Introduce;
    std::string EnvoyName;
    std::string UnlockDialog;
    std::string EnvoyDialog;
    std::int64_t NpcId = 0;
    std::int64_t MaidId = 0;
    std::string MaidName;
    std::int64_t MaidCharm = 0;
    std::int64_t UnlockStage = 0;
    std::vector<std::vector<std::int64_t>> AwardItem;  ///< {item id, amount, weight}
    std::string AwardRate;                             ///< a decimal written as text ("1.00")
    std::string PutOutProbability;
};
JSON_FIELDS(TcCountryRow, Id, Country, Introduce, EnvoyName, UnlockDialog, EnvoyDialog, NpcId, MaidId, MaidName,
            MaidCharm, UnlockStage, AwardItem, AwardRate, PutOutProbability)

struct TcCountryLvRow {
    std::int64_t Lv = 0;
    std::int64_t NeedExp = 0;
    std::vector<std::vector<double>> Probability;
    double MaidProbability = 0;
    double SourceProbability = 0;
    std::vector<std::vector<std::int64_t>> SourceWeight;
    std::int64_t Addpercentage = 0;
    std::int64_t Percentage = 0;
};
JSON_FIELDS(TcCountryLvRow, Lv, NeedExp, Probability, MaidProbability, SourceProbability, SourceWeight, Addpercentage,
            Percentage)

/// A rank (office) of the role.
struct TcLvUpgradeCfgRow {
    std::int64_t Id = 0;
    std::int64_t Level = 0;
    std::string Name;
    std::int64_t Exp = 0;        ///< experience needed for promotion to this level
    std::int64_t GainTimes = 0;  ///< stock cap of each levy
    std::int64_t GovEventTimes = 0;
    double GovAchievementRate = 0;
    std::int64_t GovAchievement = 0;
    std::int64_t UnlockCounsellor = 0;
    std::int64_t ClothesImgId = 0;
    std::int64_t Salary = 0;
    std::int64_t PrivateChatLimit = 0;
};
JSON_FIELDS(TcLvUpgradeCfgRow, Id, Level, Name, Exp, GainTimes, GovEventTimes, GovAchievementRate, GovAchievement,
            UnlockCounsellor, ClothesImgId, Salary, PrivateChatLimit)

struct TcArtilleryCfgRow {
    std::int64_t Lv = 0;
    std::int64_t ConsumeSilver = 0;
    double Effect = 0;
    std::int64_t FireEffect = 0;
    std::int64_t BaseProbability = 0;
};
JSON_FIELDS(TcArtilleryCfgRow, Lv, ConsumeSilver, Effect, FireEffect, BaseProbability)

struct TcMapsRow {
    std::int64_t MapId = 0;
    TablePoint MapCoordinate;
    std::string MapImg;
    std::string MapName;
    std::vector<std::int64_t> ChapterRange;
};
JSON_FIELDS(TcMapsRow, MapId, MapCoordinate, MapImg, MapName, ChapterRange)

struct TcCreateRoleRow {
    std::int64_t Id = 0;
    std::string Name;
    std::string Introduction;
};
JSON_FIELDS(TcCreateRoleRow, Id, Name, Introduction)

}  // namespace ost::modules
