#pragma once
// The records of the cross-server war that its screens read: the war record of the state action, the poster, the
// battlefield with its troops, shields and prices, the cheer record, the achievement views, the ranks, the
// reports, the feast hall and sub-feast, and the troop line-ups. Values that the screens only show stay as sent.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "modules/alliance/allianceRecords.hpp"
#include "modules/alliance/warLineup.hpp"
#include "modules/crossWar/crossWarTables.hpp"

namespace ost::modules::crossWar {

// ---- The war record

/// The settlement of one war, from the state action's ResultInfo.
struct WarResult {
    std::int64_t index = 0;
    std::int64_t result = 2;  ///< 1 when the alliance holds a gate, else 2
    json::value tGate;
    json::value rank;
    AwardList tItems;  ///< items 12 and 13: alliance experience and fortune
};

/// The winning alliance.
struct WinnerAllianceInfo {
    std::string allianceGuid;
    std::int64_t allianceLv = 0;
    std::string alliance;
    std::string flagId;
    std::string announcement;
    json::value serverId;
    std::string server;
    json::value tLeader;
    json::value tMember;
    json::value isLeaderJoined;
};
JSON_FIELDS(WinnerAllianceInfo, allianceGuid, allianceLv, alliance, flagId, announcement, serverId, server, tLeader,
            tMember, isLeaderJoined)

/// The war as the state action found it; nothing in it is re-evaluated as time passes.
struct WarRecord {
    std::int64_t stage = 0;
    bool isJoin = false, canJoin = false, isFirstWin = false;
    bool isWarTime = false, isFeastTime = false, isPre = false, isRound1 = false, isRound2 = true;
    bool hasFeast = false, isTroop = false;
    std::int64_t startTime = 0, endTime = 0;
    std::int64_t bufferTime = 0;
    std::vector<WarResult> tResult;
    std::optional<WinnerAllianceInfo> tAlliance;
    bool allianceNoOne = false, allAllianceNoOne = false;
    std::int64_t feastEndTime = 0;
    std::vector<std::string> tTipKey;
    std::int64_t btnIndex = 0;
    std::optional<std::int64_t> settleIndex;
};

/// The player's alliance in the war, with its ranks once the rank actions have answered.
struct MyRank {
    json::value rank;  ///< a number, or "999+"
    json::value score;
    std::string name;
};

struct MyAlliance {
    std::string alliance, server, flagId;
    std::map<int, MyRank> tMyRank;
    std::vector<struct RankTroop> tTroopMy;
    bool myIsOccupy = false;
    json::value GetGateStatus, IsGetAllianceScoreAward, IsGetPersonalDamageAward;
};

// ---- The poster

/// A period of the poster.
struct PosterPeriod {
    std::optional<std::string> Period;  ///< "WARM_UP", "GET_READY", "FIRST_WAR", "TRUCE" or "SECOND_WAR"
    std::optional<std::int64_t> TimePoint;
    std::optional<std::string> tips;
};
JSON_FIELDS(PosterPeriod, Period, TimePoint, tips)

struct PosterData {
    std::optional<bool> IsShowPost;
    std::optional<std::int64_t> PlayerType;  ///< 0 to 4: see `kPlayerType...`
    std::optional<PosterPeriod> TimePerid;
    json::value CrossWarId;
    std::optional<bool> IsOpenChat;
    std::optional<std::int64_t> DinnerEndTime;
    /// Whether any field was sent.
    bool empty() const {
        return !IsShowPost && !PlayerType && !TimePerid && CrossWarId.is_null() && !IsOpenChat && !DinnerEndTime;
    }
};
JSON_FIELDS(PosterData, IsShowPost, PlayerType, TimePerid, CrossWarId, IsOpenChat, DinnerEndTime)

inline constexpr std::int64_t kNonAlliance = 0, kJoinedPlayer = 1, kNoJoinedPlayer = 2, kSignUpPlayer = 3,
                              kNoSignUpPlayer = 4;

// ---- The battlefield

struct CrossWarTroop {
    std::int64_t gate = 0, locate = 0, troopId = 0;
    std::string allianceGuid;
    json::value server;
    std::string flagId;
    std::string alliance;  ///< the label: name-troop (server)
    double bloodPer = 0;
    std::int64_t shieldNum = 0;
    std::int64_t rank = 0;
    std::int64_t gateTime = 0;
    bool isOccupy = false;
    std::int64_t time = 0;
    double linePer = 0;
    std::int64_t leftNum = 4;
    bool isMy = false;
    // Filled for the list of all troops.
    std::int64_t sortId = 0;
    std::int64_t cheerNum = 0;
    double add = 0;
    std::string order;
};

struct FieldPrice {
    std::int64_t silverCount = 0, diamondCount = 0, silverLimit = 0;
    bool isLimit = false;
    std::int64_t silverPrice = 0, diamondPrice = 0, sipahiPrice = 0;
};

struct FieldAid {
    std::string time1, zone;
    std::int64_t ministerId = 2;
    std::string ministerName;
    std::int64_t shieldCount = 0;
    std::string time2;
    std::optional<bool> isTime;
};

struct AttackMinister {
    std::int64_t id = 0;
    std::int64_t power = 0;
    std::string name;
};

struct GateTicker {
    std::int64_t index = 0;
    std::string alliance;
    std::string gate;
};

struct FightSide {
    std::int64_t id = 0;
    std::string name, alliance;
};

struct AttackResult {
    std::int64_t state = 0, id = 0;
    std::vector<FightSide> tMinister;
    double bloodBefore = 0, bloodAfter = 0, blood = 0;
    std::int64_t bagId = 0;
    json::value damage;
    std::string textKey;                                   ///< the dictionary key of the fight's line
    std::optional<std::string> resultKey;                  ///< what #result# becomes: a key, or "" for nothing
    std::map<std::string, std::string, std::less<>> args;  ///< the line's placeholders
    std::string flagId;
};

struct SipahiHit {
    std::string troop;
    std::string damage;
};

/// A battle report as the server sends it.
struct CrossWarReport {
    std::optional<std::int64_t> Typ;
    std::optional<std::int64_t> Type;
    std::optional<std::int64_t> IsKill;
    json::value Player;
    json::value Alliance;
    std::optional<std::int64_t> MinisterId;
    std::optional<double> Damage;
    std::optional<std::int64_t> Gate;
    std::optional<std::int64_t> Num;
    std::optional<std::int64_t> BagId;
    json::value Position;
    json::value Time;
};
JSON_FIELDS(CrossWarReport, Typ, Type, IsKill, Player, Alliance, MinisterId, Damage, Gate, Num, BagId, Position, Time)

/// Where a troop stands: its gate and its slot there.
struct TroopRef {
    std::int64_t gate = 0, slot = 0;
};

/// The battlefield.
struct FieldRecord {
    std::string title;
    std::string allianceGuid;
    std::map<std::int64_t, std::map<std::int64_t, CrossWarTroop>> tTroop;  ///< gate 1 to 4 -> slot -> troop
    std::optional<std::int64_t> troopId;
    std::map<std::int64_t, TroopRef> tTroopMy;    ///< troop id -> where the alliance's troop stands
    std::map<std::int64_t, TroopRef> tTroopGate;  ///< gate slot -> where its occupier stands
    FieldPrice tPrice;
    std::vector<AttackMinister> tAttack;
    std::optional<AttackMinister> tMinister;
    std::int64_t cheerNum = 0, cheerTime = 0, shieldNum = 0;
    std::int64_t strength = 0, lastRecoveryTime = 0;
    json::value score, power, add;
    FieldAid tAid;
    std::map<std::int64_t, std::int64_t> tTroopNum;
    std::int64_t shieldTime = 0;
    std::vector<CrossWarReport> tReport;
    std::int64_t gateNum = 1;
    GateTicker tGate;
    std::optional<AttackResult> tResult;
    std::vector<SipahiHit> tSipahiDamage;
    std::vector<std::vector<CrossWarTroop>> tTroopAll;
    bool isFake = false;

    /// The troop at a place of the field, or nullptr.
    const CrossWarTroop* troopAt(const TroopRef& ref) const;
    CrossWarTroop* troopAt(const TroopRef& ref);
};

// ---- Cheering, achievements, ranks, the alliance's details

struct CheerServer {
    json::value ServerId;
    std::int64_t CheerNum = 0;
    json::value JoinAlliance;  ///< [[alliance name, 1 when it takes part], ...]
};
JSON_FIELDS(CheerServer, ServerId, CheerNum, JoinAlliance)

struct CheerWinner {
    std::optional<std::int64_t> PlayerId;
    json::value IsClaimed;
    json::value Name;
    json::value Server;
};
JSON_FIELDS(CheerWinner, PlayerId, IsClaimed, Name, Server)

struct CheerRecord {
    std::vector<CheerServer> ServerList;
    json::value RemainCheerTimes, TotalCheerTimes, CheerTimeCd, NormalAward, GetAwardNumPerCheer, FinalAward,
        FinalAwardPlayerNum;
    std::int64_t MaxCheerTimes = 0;
    std::optional<std::vector<CheerWinner>> WinnerList;
    json::value MyServerCheerData;
};

struct AchievementStage {
    std::string name;
    std::int64_t num2 = 0;
    std::int64_t statusIndex = 0;
    AwardList tTAwards;
};

struct CrossWarAchievementView {
    std::int64_t achievementId = 0;
    std::int64_t isSrv = 0;
    std::int64_t num1 = 0;
    std::int64_t getAward = 0;
    std::int64_t statusIndex = 2;  ///< 1 claimable, 2 in progress, 3 all claimed
    bool isCheck = false;
    std::int64_t num2 = 0;
    std::string name, desc;
    std::int64_t awardNum1 = 0, awardNum2 = 0;
    std::vector<std::int64_t> tRequireNum;
    std::vector<AwardList> tTAwards;
    std::vector<AchievementStage> tTDetail;
    std::int64_t dataIndex = 0;
};

struct AchievementProgress {
    std::int64_t ReceiveStage = 0;
    std::int64_t Count = 0;
};
JSON_FIELDS(AchievementProgress, ReceiveStage, Count)

/// A troop of the troop ranking.
struct RankTroop {
    std::string allianceGuid, alliance, allianceOccupy, flagId;
    double blood = 0;
    bool isOccupy = false;
    std::int64_t chooseGate = 0;
    std::string gate;
    std::int64_t troopId = 0;
    std::int64_t sortId = 0;
    std::int64_t Order = 0;
    bool isMy = false;
    std::string order;
    std::string orderKey;
    std::optional<std::int64_t> orderNum;
};

struct AllianceScoreEntry {
    std::string flagId, alliance;
    json::value score, damage, blood, tBloodPer;
};

struct PersonalDamageEntry {
    json::value rid, player;
    std::string alliance;
    json::value serverId, damage;
};

struct RankRecords {
    std::vector<AllianceScoreEntry> alliances;  ///< rank type 2
    std::vector<PersonalDamageEntry> players;   ///< rank type 3
};

struct RankAwardEntry {
    std::pair<std::int64_t, std::int64_t> Ranks;
    AwardList Awards;
};

struct Defender {
    std::int64_t id = 0;
    std::string name;
    std::int64_t bagId = 0;
    double bloodCur = 0, bloodAll = 0;
    json::value lv, breakLv, peerages;
};

struct TroopInfo {
    json::value gate, order;
    double bloodCur = 0, bloodAll = 0;
    std::int64_t leftNum = 4;
    std::string troopId;
};

struct AttackRankEntry {
    json::value player, position;
    double damage = 0;
};

struct AllianceInfo {
    std::vector<std::vector<Defender>> tDefend;
    std::vector<TroopInfo> tTroopInfo;
    std::vector<AttackRankEntry> tAttackRank;
    std::optional<MyRank> tMyRankRecord;
    json::value tMyRankPosition;
    std::vector<CrossWarReport> tReport;
};

/// A placeholder of a rich report text: its text and colour id (0 plain).
struct ReportPart {
    std::string str;
    std::int64_t color = 0;
};
struct ReportText {
    std::string key;
    std::map<std::string, ReportPart, std::less<>> values;
};

// ---- The feast

struct FeastGuest {
    json::value Name, Alliance, ServerName, Avatar, Lv, DressList, Figure, ChatAvatar;
    std::int64_t JoinGuests = 0;
    json::value SubDinnerId;
    std::optional<std::int64_t> Rid;  ///< absent on an empty seat
    bool haveGuest = false;
    std::int64_t seatId = 0;
};
JSON_FIELDS(FeastGuest, Name, Alliance, ServerName, Avatar, Lv, DressList, Figure, ChatAvatar, JoinGuests, SubDinnerId,
            Rid)
using SeatMap = std::map<std::int64_t, FeastGuest>;

struct FeastHall {
    SeatMap GuestList;
    json::value RemainTimes, FeastId, ShowOpenAward, Balance, RemainList;
    std::optional<WinnerAllianceInfo> WinnerAlliance;
};

struct FeastJoinStatus {
    std::string status;  ///< "ALLIANCE_MEMBER", "NOT_CLAIM" or "CLAIMED"
    bool canJoin = false;
};

struct SubFeast {
    SeatMap GuestList;
    FeastJoinStatus JoinStatus;
    std::string Line;
    json::value AwardClaimedRecord, GotAward = json::object();
    json::value AwardStage = 0;
};

// ---- The line-ups

using alliance::BattleMinister;
using alliance::WarBag;

struct TroopMember {
    std::optional<std::int64_t> rid;
    std::string name;
    json::value vipLv;
    std::int64_t power = 0;
    std::vector<BattleMinister> tAttack, tDefend;
};

struct DispatchTroop {
    json::value gate;
    std::int64_t defend = 0;
    double blood = 0;
    std::vector<TroopMember> tMember;
    std::int64_t num = 0;
    std::string time;
};

struct Dispatch {
    bool built = false;
    std::string time;
    std::int64_t speed = 0;
    std::vector<WarBag> tBag;
    bool isEnough = false;
    std::string alliance;
    std::int64_t position = 0;
    std::map<std::int64_t, std::int64_t> tTroopNum{{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    bool isJoin = false;
    json::value troopIndex;
    double attack = 0, defend = 0, blood = 0, addition = 0;
    DispatchTroop tTroop;
    std::vector<std::vector<BattleMinister>> tMinister;  ///< attack, defence, spare
};

// ---- The state record

struct CrossWarState {
    std::optional<CrossWarCfg> tCfg;
    std::optional<alliance::AllianceRecord> allianceData;
    std::optional<MyAlliance> tMyAlliance;
    RankRecords tRank;
    AllianceInfo tAllianceInfo;
    FieldRecord tField;
    std::optional<WarRecord> tWar;
    Dispatch tDispatch;
    std::vector<BattleMinister> tMinister60;
    std::vector<std::vector<std::int64_t>> tIdList;
    std::vector<std::vector<RankTroop>> tRankT;
    std::vector<CrossWarReport> tReportList;
    /// The span of `isActivity`, set by the screens.
    std::optional<std::int64_t> startTime, endTime;
};

}  // namespace ost::modules::crossWar
