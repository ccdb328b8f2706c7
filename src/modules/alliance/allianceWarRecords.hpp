#pragma once
// The alliance war's records: the war state of the last war read, the enrolment and line-ups, the battlefield with
// its attack results and reports, the guessing, the rows of the war's design tables and the answers as they come.
// Blood, damage and contributions reach tens of billions: every amount is 64 bits.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "modules/alliance/allianceRecords.hpp"
#include "modules/alliance/warLineup.hpp"
#include "modules/court/ministerRecords.hpp"
#include "modules/economy/itemRecords.hpp"

namespace ost::modules::alliance {

inline constexpr const char* kWarBloodTable = "TcAllianceWarBloodAddition";
inline constexpr const char* kWarRestoreTable = "TcWarActionRestoreCfg";
inline constexpr const char* kWarBufTable = "TcWarBufCfg";
inline constexpr const char* kWarAwardTable = "TcWarAwardCfg";
inline constexpr const char* kWarPersonAwardTable = "TcWarPersonAwardCfg";
inline constexpr const char* kWarDiamondRankTable = "TcWarUseDiamondRankCfg";
inline constexpr const char* kWarFoodRankTable = "TcWarUseFoodRankCfg";

// Design table rows.

struct WarBloodRow {
    std::int64_t Stage = 0;
    double ResourceRequireNum = 0;  ///< beyond 64-bit whole numbers at the last stages
    std::int64_t ResourceCumulativeAddition = 0;
};
JSON_FIELDS(WarBloodRow, Stage, ResourceRequireNum, ResourceCumulativeAddition)

struct WarRestoreRow {
    std::int64_t Type = 0;  ///< 1 silver, 2 diamonds
    std::int64_t Count = 0;
    std::int64_t ConsumeNum = 0;
};
JSON_FIELDS(WarRestoreRow, Type, Count, ConsumeNum)

struct WarBufRow {
    std::int64_t BufId = 0;
    std::string Name;
    std::int64_t Effect = 0;
    std::int64_t Probability = 0;
};
JSON_FIELDS(WarBufRow, BufId, Name, Effect, Probability)

/// A row of any of the four award tables; `Level` is 0 in the two contribution rankings.
struct WarAwardRow {
    json::value Id;
    std::int64_t Level = 0;
    std::vector<std::int64_t> Rank;  ///< one rank, or from and to
    json::value Award;
    std::int64_t AllianceExp = 0;
    std::int64_t AllianceFortune = 0;
};
JSON_FIELDS(WarAwardRow, Id, Level, Rank, Award, AllianceExp, AllianceFortune)

/// An entry of an award list: the ranks it covers and its award pairs.
struct WarAwardEntry {
    std::vector<std::int64_t> Ranks;
    std::vector<AwardPair> Awards;
};

// The war state.

struct WarAttackInfo {
    std::string Role, Alliance;
};
JSON_FIELDS(WarAttackInfo, Role, Alliance)

struct WarDefendInfo {
    std::string Alliance;
};
JSON_FIELDS(WarDefendInfo, Alliance)

struct WarAwardHint {
    std::int64_t Level = 0, Rank = 0, AddExp = 0, AddFortune = 0;
    std::optional<std::int64_t> AddCrossScore;
};
JSON_FIELDS(WarAwardHint, Level, Rank, AddExp, AddFortune, AddCrossScore)

/// The answer of the war state.
struct WarAnswer {
    std::int64_t Id = 0, Stage = 1, Group = 0, AllianceJoinNum = 0;
    std::optional<WarAttackInfo> AttackInfo;
    std::optional<WarDefendInfo> DefendInfo;
    std::vector<std::int64_t> WarUTC;
    std::int64_t IsJoin = 0, IsSignIn = 0, IsSuspend = 0;
    std::optional<std::vector<WarAwardHint>> AwardHint;
};
JSON_FIELDS(WarAnswer, Id, Stage, Group, AllianceJoinNum, AttackInfo, DefendInfo, WarUTC, IsJoin, IsSignIn, IsSuspend,
            AwardHint)

struct WarAward {
    std::int64_t level = 0, rank = 0;
    std::vector<AwardPair> tItem;
};

/// The war as of the moment its answer arrived; nothing is re-evaluated as time passes.
struct WarInfo {
    std::optional<bool> isEnroll;
    std::int64_t id = 0, stage = 1, groupId = 0, numJoin = 0;
    std::optional<WarAttackInfo> attackInfo;
    std::optional<WarDefendInfo> defendInfo;
    std::int64_t startTime = 0, endTime = 0;
    std::int64_t numTotal = 0, bufferTime = 0;
    std::int64_t isJoin = 0, isSignIn = 0;
    bool isOver = false, notIn = false;
    std::int64_t period = 1;
    std::optional<std::int64_t> raceIndex, num1, num2;
    bool isWarTime = false;
    std::int64_t btnId = 1;
    std::optional<std::int64_t> periodSettling;
    bool isBtn4Cd = false;
    std::int64_t status = 1;
    std::optional<std::vector<WarAward>> tAward;
    std::vector<std::string> tDialogue;
};

// Enrolment and line-ups.

/// A member's line-up; the bags and the reserve are the player's own entry's only.
struct DispatchEntry {
    std::map<std::int64_t, BattleMinister> tDispatched;  ///< by slot, from 1; row r, column c: (r - 1) x 4 + c
    std::map<std::int64_t, std::int64_t> tDispatchedId;
    bool isMine = false;
    std::vector<WarBag> tBag;
    std::vector<BattleMinister> tAlternative;
};

/// A line-up record of an answer: BattleArry maps row texts to ids (it may come as JSON text), FightList and
/// ItemList map id texts to power and to bag.
struct LineupRecord {
    std::int64_t RoleId = 0;
    std::int64_t Lv = 0, VipLv = 0, TotalFight = 0, BaseBlood = 0;
    std::string Name;
    json::value ChatAvatar, DressList, Figure;
    json::value BattleArry;
    std::map<std::string, std::int64_t> FightList;
    std::map<std::string, std::int64_t> ItemList;
};
JSON_FIELDS(LineupRecord, RoleId, Lv, VipLv, TotalFight, BaseBlood, Name, ChatAvatar, DressList, Figure, BattleArry,
            FightList, ItemList)

struct ContributionReport {
    std::string NickName;
    json::value ItemList;  ///< JSON text of [itemId, count]
    std::int64_t Addition = 0;
    std::int64_t Short = 0;
};
JSON_FIELDS(ContributionReport, NickName, ItemList, Addition, Short)

struct EnrollAnswer {
    std::vector<LineupRecord> BattleArrayList;
    std::int64_t ResourceAddition = 0, DiamondAddition = 0, ResourceStage = 0, TotalFood = 0, DiamondStage = 0,
                 TotalDiamond = 0, WarStatus = 0;
    std::vector<ContributionReport> ContributionReports;
};
JSON_FIELDS(EnrollAnswer, BattleArrayList, ResourceAddition, DiamondAddition, ResourceStage, TotalFood, DiamondStage,
            TotalDiamond, WarStatus, ContributionReports)

struct EnrollMember {
    std::int64_t lv = 0;
    std::string name;
    std::int64_t rid = 0, vipLv = 0;
    json::value avatar, dressList, figure;
    std::int64_t totalPower = 0, basicBlood = 0, totalBlood = 0;
    bool isMine = false;
    std::int64_t k = 0;
};

struct EnrollData {
    std::vector<EnrollMember> tJoin;
    std::int64_t numJoin = 0, numRequire = 3;
    bool isEnoughMember = false;
    std::int64_t numLimit = 0, allianceLv = 0;
    std::optional<bool> isJoin;
    double addition = 0;
    std::int64_t totalPower = 0, basicBlood = 0, totalBlood = 0;
    std::int64_t grainLv = 0, hasGrain = 0;
    double needGrain = 0;
    std::int64_t grainAddition = 0;
    std::int64_t diamondLv = 0, hasDiamond = 0, needDiamond = 200, diamondAddition = 0;
    std::int64_t myGrain = 0, myDiamond = 0;
    std::int64_t leastGrain = 0, leastDiamond = 0, levelAdd = 0, diamondAdd = 0;
    std::int64_t warStatus = 0;
    std::vector<std::string> tReport;
};

// The battlefield.

struct FieldFortress {
    std::string allianceGuid, name;
    std::int64_t rank = 0, isAI = 0, percent = 0;
    std::string flagId;
    std::int64_t cityId = 4;
    std::optional<std::int64_t> formerRank;
    bool isMine = false;
};

struct FieldMinister {
    std::int64_t id = 0, power = 0;
    std::int64_t strengthCur = 0, strengthAll = 0;
    std::int64_t silverCount = 0, diamondCount = 0, silverLimit = 5;
    bool reachSilverLimit = false;
    std::int64_t numSilver = 0, numDiamond = 0;
    std::int64_t actionTime = 0, endTime = 0;
    std::int64_t diamondCrusade = 0;
};

struct FieldReport {
    std::string player, alliance, enemy;
    std::int64_t damage = 0, status = 1;
    std::optional<std::int64_t> index1, index2;
    bool isInvasion = false;
    std::int64_t time = 0;
};

struct WarCrusade {
    std::int64_t endTime = 0;  ///< milliseconds left of its 600-second window, negative once over
    std::optional<std::int64_t> index1;
    std::int64_t time = 0;
};

struct FieldData {
    std::optional<std::int64_t> num1, num2, raceIndex;
    std::int64_t endTime = 0;
    bool isWarTime = false, isMine = false;
    std::int64_t groupId = 0;
    std::vector<FieldFortress> tFortress;
    std::optional<std::int64_t> cityId, percent;
    std::optional<std::string> alliance;
    std::vector<std::string> tGuid;
    std::vector<FieldMinister> tMinister;
    std::vector<FieldReport> tReport;
    std::vector<WarCrusade> tCrusadeRaw, tCrusade;
};

struct FightData {
    std::string name;
    std::int64_t ministerId = 0, bagId = 0;
    std::int64_t beginBloodPer = 0, endBloodPer = 0, damage = 0;
    std::int64_t zeroIndex = 0;
    bool isUseBuf = false;
    std::int64_t fightState = 1;
    std::optional<std::int64_t> strength;
    std::string alliance, allianceMy;
    std::int64_t ministerMy = 0, power = 0, strengthCur = 0, strengthAll = 0;
};

struct DefenceMinister {
    std::int64_t id = 0;
    std::string name;
    std::int64_t lv = 0, curBlood = 0, totalBlood = 0, bagId = 0, breakLv = 0, peerages = 0, k = 0;
};

struct WarRecordLine {
    std::string alliance, player;  ///< the other alliance and its member (the attacker of a defence, ours of an attack)
    std::int64_t damage = 0, position = 0, bagId = 0, result = 1;
    std::string resultText;
};

struct MyAllianceData {
    std::optional<std::int64_t> cityId;
    std::int64_t curBlood = 0, totalBlood = 0, addition = 0, totalDamage = 0, bloodRanking = 0;
    std::vector<DefenceMinister> tMinister;
    std::vector<WarRecordLine> tDefend, tAttack;
};

struct GroupReportEntry {
    std::string name, alliance;
    std::int64_t position = 0;
    std::string enemy;
    std::int64_t damage = 0;
    std::string time;
    bool isInvasion = false;
    std::string minister;
};

struct GroupEntry {
    std::int64_t groupId = 0, left = 0, all = 9;
    std::string alliance, leader;
};

struct GroupListData {
    std::optional<std::int64_t> num1, num2;
    std::int64_t id = 0, stage = 0;
    std::vector<GroupEntry> tGroup;
};

/// Everything held of one reading of the war state; a new reading replaces it whole once it is answered.
struct WarState {
    AllianceRecord allianceData;
    std::vector<RoleCounsellor> tMinister60;
    std::optional<WarInfo> tWar;
    std::int64_t warStatus = 0;  ///< the player's line-up status, also shown in `tEnroll`
    std::vector<double> tReportHistory;
    std::optional<EnrollData> tEnroll;
    std::optional<std::map<std::int64_t, DispatchEntry>> tDispatch;
    std::optional<FieldData> tField;
    std::optional<FightData> tFight;
    std::optional<MyAllianceData> tAlliance;
    std::optional<std::vector<GroupReportEntry>> tReport;
    std::optional<GroupListData> tGroup;
};

// Guessing.

struct GuessData {
    std::int64_t guessStage = 0;
    json::value leftGuessInfo, leftScore;
    std::array<std::int64_t, 3> votesNumbers{0, 0, 0};  ///< the counts of keys 1 to 3
    std::map<std::int64_t, std::vector<json::object>> guessInfo;
};

/// The picks of one war: positions in a group's alliance list, per group (stage 1) and per rank slot (stage 2).
struct GuessPicks {
    std::array<std::vector<std::int64_t>, 3> byGroup, byRank;
    std::vector<json::object> allianceList;
};

}  // namespace ost::modules::alliance
