#pragma once
// The infinite war: an endless line of numbered strongholds on two tracks, taken with the role's soldiers. Track 0 is
// open to everybody, track 1 only to the three top roles of the last ranking (`TopRole`), whose place gives their
// stronghold level (place 1 level 3 ... place 3 level 1; level 0 stands for track 0). The module keeps the
// progress, computes the figures that the screen shows (enemy force and soldiers, the player's losses, the one-key
// reach, names, awards and spoils), fills the claim state of spoils boxes and builds the war's log lines.
//
// What callers may rely on:
// - Both records are emptied on every login; the entry points send `action18301` before the screen opens, and the
//   module then moves its own copy of the progress with every attack answer.
// - Soldiers and forces are doubles: the strongholds' numbers grow past what 64-bit integers hold.
// - A refused request changes nothing and calls nothing.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "modules/economy/itemRecords.hpp"

namespace ost::modules {

/// A track's progress: the stronghold under attack and the enemy soldiers left in it.
struct StrongholdPair {
    std::int64_t id = 1;
    double soldiers = 0;
};

/// A role of the last ranking. The module reads the three fields below; the others pass to the screen as sent.
struct InfiniteTopRole {
    std::int64_t Rid = 0;
    std::int64_t StrongholdId = 0;
    std::vector<std::int64_t> ProgressAwardStatus;
    json::object fields;  ///< the entry as the server sent it
};

/// A line of the war's log.
struct InfiniteLogEntry {
    std::int64_t Type = 1;
    std::string Nickname1;
    std::string Nickname2;
    std::int64_t StrongholdLv = 0;
    std::int64_t StrongholdId = 0;
    std::vector<ItemRecord> Award;
};
JSON_FIELDS(InfiniteLogEntry, Type, Nickname1, Nickname2, StrongholdLv, StrongholdId, Award)

/// The server record of the war.
struct InfiniteServerData {
    std::vector<StrongholdPair> StrongholdInfo;  ///< track 0, then track 1
    std::vector<InfiniteTopRole> TopRole;
    std::int64_t LastRank = 0;  ///< the player's place in `TopRole`, 0 outside it
    json::value IsUnlockOneKey;
    std::vector<InfiniteLogEntry> AnnouncementList;
    json::value EndTime;
    std::int64_t GetAwardTimes = 0;
};

/// A claim of a spoils box.
struct SpoilsClaim {
    ItemRecord Item;
    json::value Rid;  ///< the claimer's role id; may be ""
    std::string Nickname;
};
JSON_FIELDS(SpoilsClaim, Item, Rid, Nickname)

/// A spoils box as the chat card and the box detail draw it.
struct SpoilsRenderData {
    std::int64_t SpoilsId = 0;
    std::int64_t StrongholdId = 0;
    std::int64_t RemainClaimNum = 0;
    std::vector<std::pair<std::int64_t, std::string>> ClaimAwardsId;  ///< precious items claimed, and by whom
    int IsHaveClaimed = 0;
};

/// An {item id, count} pair of the design tables.
using ItemPairRow = std::vector<std::int64_t>;

struct TcInfiniteBattleAwardRow {
    std::int64_t Id = 0;
    std::int64_t StrongholdType = 0;
    std::int64_t StrongholdId = 0;
    std::vector<std::vector<std::int64_t>> Awards;  ///< {item id, count, figure}
};
JSON_FIELDS(TcInfiniteBattleAwardRow, Id, StrongholdType, StrongholdId, Awards)

struct TcInfiniteBattleSpoilsRow {
    std::int64_t Id = 0;
    std::int64_t StrongholdId = 0;
    std::string Name;
    std::vector<ItemPairRow> CommonItem;
    std::vector<ItemPairRow> AdvancedItem;
    std::vector<ItemPairRow> PreciousItem;
    std::int64_t MaxClaim = 0;
};
JSON_FIELDS(TcInfiniteBattleSpoilsRow, Id, StrongholdId, Name, CommonItem, AdvancedItem, PreciousItem, MaxClaim)

struct TcInfiniteBattleStrongholdNameRow {
    std::int64_t Id = 0;
    std::int64_t StrongholdId = 0;
    std::string Name1;
    std::string Name2;
};
JSON_FIELDS(TcInfiniteBattleStrongholdNameRow, Id, StrongholdId, Name1, Name2)

/// A placeholder of a log line: its text and, for the items, its colour id.
struct LogTextValue {
    std::string str;
    std::optional<std::int64_t> color;
};

/// The loss a stronghold costs: the ratio to the enemy's soldiers and its level 1 to 4.
struct LossRatio {
    double ratio = 0.25;
    int level = 1;
};

/// How far a one-key attack reaches on a track: the last stronghold and the soldiers spent.
struct OneKeyReach {
    std::int64_t last = 0;
    double spent = 0;
};

/// What an attack answer carries, and on track 1 of a one-key attack the boxes it dropped (spoils row to count).
struct InfiniteAttackAnswer {
    std::optional<double> RemainEnemy;
    json::value IsUnlockOneKey;
    json::object answer;
    std::map<std::int64_t, std::int64_t> tSpoils;
};

class InfiniteWarMod : public frame::Module {
public:
    static constexpr double kLeastRatio = 0.25;

    const InfiniteServerData& getServerData() const { return server_; }
    InfiniteServerData& setServerData() { return server_; }
    const json::value* getOtherData(const std::string& key) const;
    void setOtherData(const std::string& key, json::value value) { other_[key] = std::move(value); }
    void init();

    // --- Figures; `type` 0 is track 0, any positive value track 1.
    double getStrongholdForce(std::int64_t type, std::int64_t id);
    double getStrongholdMaxSoldier(std::int64_t type, std::int64_t id);
    double getStrongholdRemainSoldier(std::int64_t type, std::int64_t id);
    LossRatio getLossRatio(std::int64_t type, std::int64_t id);
    double getVictoryLoss(std::int64_t type, std::int64_t id);
    double getTotalVictoryLoss(std::int64_t type, std::int64_t lastId);
    std::pair<OneKeyReach, OneKeyReach> getOneKeyMaxStrongholdInfo();
    static std::int64_t getStrongholdExp(std::int64_t id);
    bool judgeIsHaveSpoils(std::int64_t id);
    /// The `Awards` of the award row of that level and band; empty when the level has no row.
    std::vector<std::vector<std::int64_t>> getStrongholdAwardCfg(std::int64_t level, std::int64_t id);
    /// (spoils row, its number from 1); nullptr and 0 when the table is empty.
    std::pair<const TcInfiniteBattleSpoilsRow*, std::size_t> getStrongholdSpoilsCfg(std::int64_t id);
    std::string getStrongholdName(std::int64_t type, std::int64_t id);
    /// The position (from 1) of the first pair for the item; nullopt when none.
    static std::optional<std::size_t> judgeIsPreciousItem(const std::vector<ItemPairRow>& pairs, std::int64_t itemId);
    /// 0 closed, 1 claimed by the player, 2 emptied.
    static int getIsBoxOpen(const SpoilsRenderData& box);
    /// (text, placeholders) of a log line; `color2` is the items' colour id.
    std::pair<std::string, std::map<std::string, LogTextValue>> getLogTextCfg(const InfiniteLogEntry& entry,
                                                                              std::int64_t color2 = 1009);
    std::string stageTitle(std::int64_t strongholdLv) const;
    bool judgeIsNeedBtnEffect();
    /// Whether attacks are open; when not and not `silent`, the prompt says how many chapters are needed.
    bool judgeIsUnlockAttack(bool silent = false);
    /// Fills the box's claim state from the claims of an answer.
    void fillClaims(SpoilsRenderData& box, const std::vector<SpoilsClaim>& claims);

    // --- Server actions.
    void action18301(Callback<const json::object&> done);
    void action18302(std::int64_t strongholdLv, Callback<const InfiniteAttackAnswer&> done);
    void action18303(std::int64_t strongholdLv, std::int64_t attackNum, Callback<const InfiniteAttackAnswer&> done);
    void action18304(Callback<const json::object&> done);
    void action18305(std::int64_t strongholdLv, std::int64_t progressIndex, Callback<const json::object&> done);
    void action18316(std::optional<std::int64_t> startIndex, std::optional<std::int64_t> listCount,
                     Callback<const json::object&> done);
    /// The claim state of a box: done(answer, the box completed from its claims); the answer's `Status` tells
    /// whether the box can be shown.
    void action18317(std::int64_t spoilsId, SpoilsRenderData renderData,
                     Callback<const json::object&, const SpoilsRenderData&> done);
    /// Claims a cell of a box; done(answer, the box completed from its claims).
    void action18318(std::int64_t spoilsId, std::int64_t gridId, SpoilsRenderData renderData,
                     Callback<const json::object&, const SpoilsRenderData&> done);

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    /// {a, b, c, m} of a generating constant.
    std::vector<double> generating(const char* key);
    double generated(const char* key, std::int64_t type, std::int64_t id);
    StrongholdPair& pairOf(std::int64_t type);
    void followTopRole(std::int64_t level);
    void storeGetAwardTimes(const json::object& answer);

    InfiniteServerData server_;
    std::map<std::string, json::value> other_;
};

}  // namespace ost::modules
