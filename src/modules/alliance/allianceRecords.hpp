#pragma once
// The alliance's records: the player's alliance record that every alliance and war feature reads, the member and
// applicant entries, the trade voyage entries, the store and claim packs, and the rows of the alliance's design
// tables. Fields that the screens show as the server sends them stay JSON values.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json.hpp"

namespace ost::modules::alliance {

/// The alliance's daily task of this server day (11640): its kind and the count done so far. `TaskId` goes back to
/// the server as it came.
struct AllianceTask {
    json::value TaskId;
    std::int64_t TaskType = 0;
    std::int64_t Num = 0;
};
JSON_FIELDS(AllianceTask, TaskId, TaskType, Num)

/// The player's alliance. Every field is optional: an absent field was never sent. The player is in an alliance
/// while `AllianceGuid` is present and not "".
struct AllianceRecord {
    std::optional<std::string> AllianceGuid;
    std::optional<std::int64_t> AllianceId;
    std::optional<std::string> AllianceName;
    json::value AllianceLeader;
    std::optional<std::int64_t> AlliancePower;
    std::optional<std::int64_t> AllianceLv;
    std::optional<std::int64_t> AllianceExp;
    std::optional<std::int64_t> AllianceFortune;
    std::optional<std::int64_t> AllianceMenNum;
    std::optional<std::int64_t> Position;
    std::optional<std::int64_t> ContributionType;
    json::value ContributionTime;
    std::optional<std::int64_t> ContributionNum;
    std::optional<std::int64_t> ContributionTop;
    std::optional<std::string> InsideNotice;
    std::optional<std::string> OutsideNotice;
    std::optional<std::string> FaceBook;
    json::value QQGroup;
    json::value WeChatNum;
    json::value IsOpenBoss;
    std::optional<std::int64_t> ApplyNum;
    std::optional<std::int64_t> NeedCheck;
    std::map<std::string, std::int64_t> ExchangeItems;  ///< today's exchange counts, by item id as text
    std::optional<std::string> LastExchangeTime;
    std::optional<std::string> QuitTime;  ///< server-zone date text of the player's last leave
    json::value LastAllianceRecord;
    json::value ResetPassword;
    json::value crossStatus;
    std::optional<std::int64_t> FlagId;
    bool freeChanceToChangeFlag = false;
    json::value HintData;
    json::value RefusedList = json::array();
    json::value TradeInfo = json::array();
    json::value AllianceWarOpen;
    std::optional<std::int64_t> AllianceWarUTC;
    json::value NewWar;
    json::value LastDamageRole;
    json::value RemainList;
    json::value insideNoticePopUp;
    bool hasLookTrade = false;
    std::optional<std::int64_t> noticeChangePrice;
    std::optional<std::int64_t> noticeChangeFreeTimes;
    json::value batchSendingStatus;
    json::value TradeLevels;
    json::value TradeCounsellors = json::object();  ///< minister id as text -> value: the ministers the player has sent
    json::value TradeData;
    std::vector<AllianceTask> AllianceTaskInfo;

    bool inAlliance() const { return AllianceGuid && !AllianceGuid->empty(); }
};
JSON_FIELDS(AllianceRecord, AllianceGuid, AllianceId, AllianceName, AllianceLeader, AlliancePower, AllianceLv,
            AllianceExp, AllianceFortune, AllianceMenNum, Position, ContributionType, ContributionTime, ContributionNum,
            ContributionTop, InsideNotice, OutsideNotice, FaceBook, QQGroup, WeChatNum, IsOpenBoss, ApplyNum, NeedCheck,
            ExchangeItems, LastExchangeTime, QuitTime, LastAllianceRecord, ResetPassword, crossStatus, FlagId,
            freeChanceToChangeFlag, HintData, RefusedList, TradeInfo, AllianceWarOpen, AllianceWarUTC, NewWar,
            LastDamageRole, RemainList, insideNoticePopUp, hasLookTrade, noticeChangePrice, noticeChangeFreeTimes,
            batchSendingStatus, TradeLevels, TradeCounsellors, TradeData, AllianceTaskInfo)

/// A member of the held member list.
struct AllianceMember {
    std::int64_t RoleId = 0;
    std::int64_t Position = 1;
    std::int64_t TotalPower = 0;
    std::int64_t ContributionNum = 0;
    std::int64_t Index = 0;  ///< the entry's place in the held list, from 1
    std::string NickName;
};

/// An applicant of the held applicant list, matched by `Rid`.
struct AllianceApplicant {
    std::int64_t Rid = 0;
    std::string NickName;
    std::int64_t Lv = 0;
    std::int64_t Power = 0;
};

/// A trade route: `TradeId` present exactly when a voyage was opened on it.
struct TradeRoute {
    std::int64_t TradeLv = 0;
    std::optional<std::int64_t> TradeId;
    std::optional<std::int64_t> TradeValue;
    std::int64_t Point = 0;
    json::value Status;
    json::value TroubleId;
    json::value NextPointSeconds;
    std::int64_t SelfCounsellorNum = 0;
    std::optional<std::string> OpenTime;
    json::value TradeJoinData;
    std::int64_t isComplete = 0;
};
JSON_FIELDS(TradeRoute, TradeLv, TradeId, TradeValue, Point, Status, TroubleId, NextPointSeconds, SelfCounsellorNum,
            OpenTime, TradeJoinData)

struct TradeBoat {
    std::int64_t RoleId = 0;
    std::string NickName;
    json::value Avatar;
    std::int64_t VipLv = 0;
    std::int64_t TradeValue = 0;
    std::map<std::string, std::int64_t> CounsellorJoin;
    std::vector<std::pair<std::int64_t, std::int64_t>> CounsellorList;  ///< {minister id, power}
};
JSON_FIELDS(TradeBoat, RoleId, NickName, Avatar, VipLv, TradeValue, CounsellorJoin)

struct TradeBoats {
    std::vector<TradeBoat> MyBoat;
    std::vector<TradeBoat> OthersBoat;
};

/// A minister offered for a voyage.
struct TradeMinister {
    std::int64_t CounsellorId = 0;
    std::int64_t InitAptitude = 0;
    std::int64_t isTrade = 0;
    std::int64_t Power = 0;
};

/// A pack of the alliance store. A cash pack is sold as the product row `IapIndex` of the recharge flow.
struct AllianceStorePack {
    std::int64_t Id = 0;
    std::int64_t Price = 0;
    std::int64_t PurchaseLimit = 0;
    std::int64_t AllianceLvLimit = 0;
    std::int64_t IapIndex = 0;
    json::value ClaimTimesLimit;
    json::value Award;
};

/// An alliance as the lists to join tell it (11617, 11618) and as its details head it (11607).
struct AllianceListing {
    std::int64_t AllianceId = 0;
    std::string AllianceGuid;
    std::string AllianceName;
    std::int64_t AllianceLv = 0;
    std::string AllianceLeader;
    std::int64_t AllianceMemberNum = 0;
    std::int64_t MemberLimit = 0;
    std::int64_t NeedCheck = 0;  ///< 1 when joining takes the leaders' approval
    std::string OutsideNotice;
};
JSON_FIELDS(AllianceListing, AllianceId, AllianceGuid, AllianceName, AllianceLv, AllianceLeader, AllianceMemberNum,
            MemberLimit, NeedCheck, OutsideNotice)

/// A member of another alliance, as its details list them (11607).
struct ListedMember {
    std::string NickName;
    std::int64_t Position = 0;
    std::int64_t TotalPower = 0;
};
JSON_FIELDS(ListedMember, NickName, Position, TotalPower)

/// Another alliance's details (11607); without its `AllianceData` record there is nothing to show.
struct AllianceDetail {
    std::optional<AllianceListing> AllianceData;
    std::vector<ListedMember> MemberList;
};

/// An alliance of the server's ranking (11629).
struct RankedAlliance {
    std::int64_t AllianceId = 0;
    std::string AllianceName;
    std::int64_t AllianceLv = 0;
    std::int64_t AlliancePower = 0;
    std::int64_t AllianceMemberNum = 0;
    std::int64_t FlagId = 0;
};
JSON_FIELDS(RankedAlliance, AllianceId, AllianceName, AllianceLv, AlliancePower, AllianceMemberNum, FlagId)

/// One fight in a boss's records (11625).
struct BossRecord {
    std::string NickName;
    std::int64_t Damage = 0;
    std::string Time;
};
JSON_FIELDS(BossRecord, NickName, Damage, Time)

/// The boss instance's state (11624).
struct BossState {
    std::int64_t IsOpen = 0;
};
JSON_FIELDS(BossState, IsOpen)

struct ClaimPack {
    std::int64_t GiftId = 0;
    std::string Status;  ///< "NORMAL", "CANNOT_CLAIM" or "CLAIMED"
    std::optional<std::int64_t> TagId;
    std::string Nickname;  ///< the member whose purchase gave the pack
    json::value Award;
};

// Design-table rows.

struct AllianceContributionRow {
    std::int64_t ContributionType = 0;
    std::string Name;
    json::value ConsumeItem;
    std::int64_t GainFortune = 0;
    std::int64_t GainExp = 0;
    std::int64_t GainPersonalDonate = 0;
};
JSON_FIELDS(AllianceContributionRow, ContributionType, Name, ConsumeItem, GainFortune, GainExp, GainPersonalDonate)

struct AllianceExchangeRow {
    std::int64_t Id = 0;
    std::int64_t AllianceLv = 0;
    std::int64_t ItemId = 0;
    std::int64_t Consume = 0;
    std::int64_t NumLimit = 0;
    std::optional<std::int64_t> RemainingNum;
};
JSON_FIELDS(AllianceExchangeRow, Id, AllianceLv, ItemId, Consume, NumLimit, RemainingNum)

struct AllianceInstanceRow {
    std::int64_t Lv = 0;
    std::int64_t UnlockAllianceLv = 0;
    std::int64_t NeedGold = 0;
    std::int64_t NeedFortune = 0;
    std::int64_t Blood = 0;
    std::int64_t Donate = 0;
    std::int64_t AllianceExp = 0;
    json::value KillAward;
    std::string Name;
};
JSON_FIELDS(AllianceInstanceRow, Lv, UnlockAllianceLv, NeedGold, NeedFortune, Blood, Donate, AllianceExp, KillAward,
            Name)

struct AllianceLvRow {
    std::int64_t AllianceLv = 0;
    std::int64_t NeedExp = 0;
    std::int64_t TopMemberLimit = 0;
    std::int64_t DeputyLeaderLimit = 0;
    std::int64_t EliteNumLimit = 0;
    double DailyTaskRequireMultiple = 1;
    double DailyTaskAwardMultiple = 1;
    std::int64_t DailyTaskGiveExp = 0;
};
JSON_FIELDS(AllianceLvRow, AllianceLv, NeedExp, TopMemberLimit, DeputyLeaderLimit, EliteNumLimit,
            DailyTaskRequireMultiple, DailyTaskAwardMultiple, DailyTaskGiveExp)

struct AlliancePositionRow {
    std::int64_t PositionLv = 0;
    std::string PositionName;
    std::int64_t NeedDonate = 0;
    std::int64_t AllianceManage = 0, Appoint = 0, ModifyAllianceInfo = 0, ModifyAllianceName = 0,
                 ModifyAlliancePassword = 0, CheckApply = 0, CheckSwitch = 0, OpenCopyWithGold = 0,
                 OpenCopyWithAllianceFortune = 0, TransferPosition = 0, DismissAlliance = 0, QuitAlliance = 0;
};
JSON_FIELDS(AlliancePositionRow, PositionLv, PositionName, NeedDonate, AllianceManage, Appoint, ModifyAllianceInfo,
            ModifyAllianceName, ModifyAlliancePassword, CheckApply, CheckSwitch, OpenCopyWithGold,
            OpenCopyWithAllianceFortune, TransferPosition, DismissAlliance, QuitAlliance)

struct AllianceTradeRow {
    std::int64_t Lv = 0;
    std::int64_t UnlockAllianceLv = 0;
    std::int64_t NeedGold = 0;
    std::int64_t NeedFortune = 0;
    std::int64_t Minutes = 0;
    std::int64_t PointNum = 0;
    std::int64_t TargetTradeValue = 0;
    std::int64_t GainContribution = 0;
    std::int64_t GainAllianceExp = 0;
    std::string Destination;
    json::value CompleteAwards;
    json::value NoCompleteAwards;
};
JSON_FIELDS(AllianceTradeRow, Lv, UnlockAllianceLv, NeedGold, NeedFortune, Minutes, PointNum, TargetTradeValue,
            GainContribution, GainAllianceExp, Destination, CompleteAwards, NoCompleteAwards)

struct AllianceTradeEventRow {
    std::int64_t EventType = 0;
    std::int64_t EventId = 0;
    std::string Describe;
};
JSON_FIELDS(AllianceTradeEventRow, EventType, EventId, Describe)

inline constexpr const char* kContributionTable = "TcAllianceContribution";
inline constexpr const char* kExchangeTable = "TcAllianceExchange";
inline constexpr const char* kInstanceTable = "TcAllianceInstance";
inline constexpr const char* kLvTable = "TcAllianceLvCfg";
inline constexpr const char* kPositionTable = "TcAlliancePosition";
inline constexpr const char* kTradeTable = "TcAllianceTrade";
inline constexpr const char* kTradeEventTable = "TcAllianceTradeEvent";

}  // namespace ost::modules::alliance
