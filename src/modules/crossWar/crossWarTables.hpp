#pragma once
// The design tables of the cross-server war, as rows, and the constants record that the war builds from
// `TcCrossWarCfg`. Award lists are lists of item pairs; item ids and numbers are 64 bits.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace ost::modules::crossWar {

inline constexpr const char* kCfgTable = "TcCrossWarCfg";
inline constexpr const char* kCheerTable = "TcCrossWarCheer";
inline constexpr const char* kFeastTable = "TcCrossWarFeastCfg";
inline constexpr const char* kGateAwardTable = "TcCrossWarGateAward";
inline constexpr const char* kScoreRankTable = "TcCrossWarAllianceScoreRankCfg";
inline constexpr const char* kDamageRankTable = "TcCrossWarPersonalDamageRankCfg";
inline constexpr const char* kAchievementTable = "TcCrossWarAchievement";

/// An award of the war's tables: an item and its count, written {itemId, num}.
struct AwardPair {
    std::int64_t itemId = 0;
    std::int64_t num = 0;
};
JSON_FIELDS(AwardPair, itemId, num)
using AwardList = std::vector<AwardPair>;

struct CrossWarCfgRow {
    std::string Key;
    std::string Type;
    json::value Value;
    std::string Info;
};
JSON_FIELDS(CrossWarCfgRow, Key, Type, Value, Info)

struct CrossWarCheerRow {
    std::int64_t Id = 0;
    std::int64_t CheerLv = 0;
    std::int64_t CheerTimes = 0;
    std::int64_t Addition = 0;  ///< tenths of a per cent
};
JSON_FIELDS(CrossWarCheerRow, Id, CheerLv, CheerTimes, Addition)

struct CrossWarFeastRow {
    std::string Id;  ///< written as text
    std::int64_t FeastType = 0;
    std::int64_t AwardStage = 0;
    std::int64_t PeopleNum = 0;
    AwardList Award;
};
JSON_FIELDS(CrossWarFeastRow, Id, FeastType, AwardStage, PeopleNum, Award)

struct CrossWarGateAwardRow {
    std::int64_t Type = 0;  ///< 1 consolation, 2 gate, 3 palace
    std::string Describe;
    AwardList Rewards;
    AwardList BossTitle;  ///< empty text in the rows without titles, which reads as no pairs
    AwardList MemberTitle;
    AwardList DamageMaxTitle;
};
JSON_FIELDS(CrossWarGateAwardRow, Type, Describe, Rewards, BossTitle, MemberTitle, DamageMaxTitle)

/// A row of either rank award table (the score table's alliance experience and fortune are read by nothing).
struct CrossWarRankAwardRow {
    std::int64_t Id = 0;
    std::int64_t AwardStep = 0;  ///< 1 the first war, 2 the second
    std::int64_t StartRank = 0;
    std::int64_t EndRank = 0;
    std::int64_t AllianceExp = 0;
    std::int64_t AllianceFortune = 0;
    AwardList Award;
};
JSON_FIELDS(CrossWarRankAwardRow, Id, AwardStep, StartRank, EndRank, AllianceExp, AllianceFortune, Award)

struct CrossWarAchievementRow {
    std::int64_t AchievementId = 0;
    std::int64_t IsAlliance = 0;
    std::int64_t Stage = 0;
    std::int64_t Require = 0;
    std::string Desc;  ///< holds #N#, which takes `Require`
    AwardList Awards;
};
JSON_FIELDS(CrossWarAchievementRow, AchievementId, IsAlliance, Stage, Require, Desc, Awards)

/// The war's constants: every row of `TcCrossWarCfg` by Key (numbers for "int" rows, the stored value otherwise),
/// with the ones that the rules read typed.
struct CrossWarCfg {
    std::map<std::string, json::value, std::less<>> values;
    std::int64_t CheerLimit = 0;
    std::int64_t Distance = 0;
    std::int64_t InitSpeed = 0;
    std::int64_t MinSpeed = 0;
    std::int64_t MinMinisterNum = 0;
    std::int64_t ShieldCd = 0;
    std::int64_t SilverLimit = 0;
    std::int64_t SipahiPrice = 0;
    std::vector<std::vector<double>> GateBuff;
    std::vector<std::int64_t> ShieldTime1;
    std::vector<std::string> ShieldTime2;
    std::vector<std::vector<std::int64_t>> StrengthPrice;
};

/// Builds the constants record from the table's rows.
inline CrossWarCfg buildCfg(const std::vector<CrossWarCfgRow>& rows) {
    CrossWarCfg cfg;
    for (const auto& row : rows) {
        json::value value = row.Value;
        if (row.Type == "int") {
            std::int64_t n = 0;
            jsondetail::readInteger(row.Value, n);
            value = n;
        }
        cfg.values[row.Key] = value;
    }
    const auto num = [&cfg](std::string_view key) {
        const auto it = cfg.values.find(key);
        return it == cfg.values.end() ? std::int64_t(0) : fromJson<std::int64_t>(it->second);
    };
    const auto list = [&cfg]<class T>(std::string_view key, T& out) {
        if (const auto it = cfg.values.find(key); it != cfg.values.end()) out = fromJson<T>(it->second);
    };
    cfg.CheerLimit = num("CheerLimit");
    cfg.Distance = num("Distance");
    cfg.InitSpeed = num("InitSpeed");
    cfg.MinSpeed = num("MinSpeed");
    cfg.MinMinisterNum = num("MinMinisterNum");
    cfg.ShieldCd = num("ShieldCd");
    cfg.SilverLimit = num("SilverLimit");
    cfg.SipahiPrice = num("SipahiPrice");
    list("GateBuff", cfg.GateBuff);
    list("ShieldTime1", cfg.ShieldTime1);
    list("ShieldTime2", cfg.ShieldTime2);
    list("StrengthPrice", cfg.StrengthPrice);
    return cfg;
}

}  // namespace ost::modules::crossWar
