#pragma once
// The boss instance: ministers attack bosses in two daily windows, the single boss (a line of stages that each player
// hunts alone) and the global boss that the whole server fights. A minister that attacked stays out until an item
// restores it. The module keeps the windows, the current boss, the minister list with its attack states and the next
// attacker, the credits store's prices and a few display flags, and wraps the server actions 11801 to 11816.
//
// What callers may rely on:
// - Everything but the two sort flags is reset on every login; the login process restores the sort flags.
// - An answer with `BossStasus` 1 stores nothing; its callback runs without the answer.
// - Callbacks run only on success, after the answer is stored; only `netAttack` takes a refusal callback.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "modules/court/ministerRecords.hpp"
#include "session/net/netRecords.hpp"
#include "session/net/netServices.hpp"

namespace ost::modules {

/// A minister of the instance's list.
struct InstanceMinister {
    RoleCounsellor minister;
    std::int64_t BattleNum = 0;  ///< combat power
    int BattleState = 0;         ///< 0 ready, 1 attacked (restorable), 2 attacked
};

/// The boss being fought, with the values before the last update.
struct InstanceBoss {
    std::int64_t id = 0, cur_hp = 0, max_hp = 0;
    std::int64_t old_id = 0, old_hp = 0, old_max_hp = 0;
};

/// The instance record.
struct InstanceData {
    std::vector<std::int64_t> BossSingleUTC;  ///< a pair of server times, in either order
    std::vector<std::int64_t> BossGlobalUTC;
    std::int64_t bossSingleComplete = 0;
    json::value damageRankAward;
    json::value bossGlobalDead;
    std::map<std::int64_t, std::int64_t> counsellorAttackData;  ///< minister id to 1 or 2
    std::vector<InstanceMinister> counsellors;
    std::optional<InstanceMinister> attacked_counsellor;  ///< the next attacker
    json::value damageRank;
    std::int64_t roleDamage = 0;
    std::int64_t roleRank = 0;
    json::value killRank;
    std::string killerName;
    std::vector<session::RemainItem> remainList;
    int activity_index = 0;
    int activity_state = 0;
};

/// What the boss answers carry.
struct BossAnswer {
    std::optional<std::int64_t> BossStasus;
    std::optional<std::int64_t> BossId;
    std::optional<std::int64_t> BossHP;
    std::optional<std::int64_t> BossHPMax;
    std::optional<std::map<std::int64_t, std::int64_t>> CounsellorAttackData;
    json::value DamageRank;
    std::string KillerName;
    std::int64_t RoleDamage = 0;
    std::int64_t RoleRank = 0;
    json::value DamageRankAward;
    json::value BossGlobalDead;
    json::value KillRank;
    std::optional<std::int64_t> BossSingleComplete;
    std::vector<session::RemainItem> RemainList;
    json::value BoxAward;
};
JSON_FIELDS(BossAnswer, BossStasus, BossId, BossHP, BossHPMax, CounsellorAttackData, DamageRank, KillerName, RoleDamage,
            RoleRank, DamageRankAward, BossGlobalDead, KillRank, BossSingleComplete, RemainList, BoxAward)

/// A row of the credits store as the server counts it.
struct StoreServerEntry {
    std::int64_t ItemId = 0;
    std::int64_t ExchangeTimes = 0;
};
JSON_FIELDS(StoreServerEntry, ItemId, ExchangeTimes)

struct TcBossExchangeRow {
    std::int64_t ItemId = 0;
    double InitNeed = 0;
    double Increment = 1;
    std::int64_t Rank = 0;
    std::optional<std::int64_t> ExchangeTimes;  ///< filled from the server's list
};
JSON_FIELDS(TcBossExchangeRow, ItemId, InitNeed, Increment, Rank)

struct TcBossSingleRow {
    std::int64_t Stage = 0;
    std::string Name;
    std::int64_t HP = 0;
    std::string SpriteName;
    std::int64_t ImgId = 0;
    json::value AwardItem;
};
JSON_FIELDS(TcBossSingleRow, Stage, Name, HP, SpriteName, ImgId, AwardItem)

/// The credits store: one entry per item, {item id, exchanges allowed, price, exchanges left}.
struct InstanceStore {
    std::vector<std::vector<std::int64_t>> itemList;
    std::int64_t score = 0;
};

/// (score gained, credits gained, entries); a gain is absent when its item is not in the list.
struct InstanceAward {
    std::optional<std::int64_t> score;
    std::optional<std::int64_t> credits;
    std::vector<session::RemainItem> items;
};

/// A window's state: 1 before, 2 running, 3 over; and the seconds until it starts (0 while running).
struct WindowState {
    int state = 1;
    std::int64_t seconds = 0;
};

/// The ranks of the score board.
struct InstanceRanks {
    json::value ScoreRank;
    std::vector<json::object> KillRank;  ///< {Score = `KillTime`, Name, RId}
    json::object MyData;                 ///< {Name, Score, Ranking}
};

class InstanceMod : public frame::Module {
public:
    const InstanceData& getInstanceData() const { return data_; }
    InstanceData& setInstanceData() { return data_; }
    const InstanceBoss& get_cur_enemy() const { return boss_; }
    void set_cur_enemy(const BossAnswer& answer);
    std::set<std::int64_t> getRecoverList() const;
    std::int64_t get_attacked_num() const;
    const TcBossSingleRow* get_normal_boss(std::int64_t stage);
    /// Sorts the minister list (true: combat power descending) and chooses the next attacker.
    void sort_counsellor(bool flag);
    bool getSortFlag(bool isGlobal) const { return isGlobal ? sortGlobal_ : sortSingle_; }
    /// Sets the flag and re-sorts an existing list with it.
    const std::vector<InstanceMinister>& setSortFlag(bool flag, bool isGlobal);
    bool getNoticeFlag(std::string_view kind) const { return kind == "global" ? noticeGlobal_ : noticeSingle_; }
    void setNoticeFlag(std::string_view kind, bool value) {
        (kind == "global" ? noticeGlobal_ : noticeSingle_) = value;
    }
    const std::vector<bool>& getTShow() const { return show_; }
    bool getTShow(std::size_t i) const { return i >= 1 && i <= show_.size() && show_[i - 1]; }
    void setTShow(std::size_t i, bool value) {
        if (i >= 1 && i <= show_.size()) show_[i - 1] = value;
    }

    // --- Windows.
    static std::pair<std::int64_t, std::int64_t> getSortTime(const std::vector<std::int64_t>& pair);
    static WindowState isInActivity(const std::vector<std::int64_t>& pair, std::int64_t now);
    static int windowIndex(bool singleRuns, bool globalRuns);
    /// (window index, seconds of the single window, seconds of the global window).
    std::tuple<int, std::int64_t, std::int64_t> check_time();
    /// The hub's badge: 0 hidden, 1 the hunting grounds, 2 the pier.
    int isShowInMain();
    /// {single window, global window} as "hh:mm - hh:mm".
    std::pair<std::string, std::string> getInstanceTime();

    // --- The credits store.
    std::vector<TcBossExchangeRow> getCreditsItemList(const std::vector<StoreServerEntry>& serverList);
    const InstanceStore& initStoreData(const std::vector<StoreServerEntry>& serverList, std::int64_t score);
    void upDateStoreData(const std::vector<std::int64_t>& entry, std::int64_t score);
    const InstanceStore& storeData() const { return store_; }

    // --- Rewards.
    InstanceAward get_instance_award(const std::vector<session::RemainItem>& list);
    InstanceAward get_instance_award2(const std::vector<session::RemainItem>& list);
    /// The attack's rewards without the box's.
    std::vector<session::RemainItem> getAwardData(const BossAnswer& answer) const;

    // --- Server actions.
    void netGetInstanceInfo(Callback<> done);
    void netBossInfomation(bool isGlobal, Callback<> done);
    /// onDone(answer), or onDone(nullptr) when the boss is not there (`BossStasus` 1).
    void netAttack(bool isGlobal, bool isHeadShot, std::int64_t counsellorId, Callback<const BossAnswer*> onDone,
                   Callback<> onError = {});
    void netSingleUseItem(std::int64_t counsellorId, Callback<> done);
    void netGlobalUseItem(std::int64_t counsellorId, Callback<> done);
    void netRankData(Callback<const InstanceRanks&> done);
    /// done(one tab of the shared rank board: {tRankData, tMyRankData}).
    void netDamgeData(Callback<const json::object&> done);
    void netStroeList(Callback<const json::value&> done);
    void netExchange(std::int64_t itemId, std::int64_t itemCount, Callback<const json::value&> done);
    void action11812(std::int64_t BoxId, Callback<const json::value&> done);
    /// Shares a box in chat; the answer goes to the listener that a caller has set.
    void shareBox(json::object request);
    void setShareListener(Callback<const json::value&> listener) { listener_ = std::move(listener); }
    void action11814(std::int64_t BoxId, Callback<const json::value&> done);
    /// The global boss poll: done(answer, hit-point fraction when at most 0.75), or done(nullptr, nullopt).
    void action11815(Callback<const BossAnswer*, std::optional<double>> done);
    void action11816(Callback<const json::value&> done);

    /// The login process's restore of the sort flags: a stored false gives false, anything else true.
    void restoreSortFlags(std::optional<bool> single, std::optional<bool> global);

protected:
    void onCreate() override { reset(); }
    void onLogin(frame::Event&) override { reset(); }

private:
    void reset();
    void storeAttackData(const BossAnswer& a);
    void renewStates();
    void chooseAttacker(bool global);
    void buildList();
    void storeBoss(const BossAnswer& a, bool isGlobal);
    void restore(session::ActionId id, std::int64_t counsellorId, bool global, Callback<> done);
    std::int64_t now() const;

    InstanceData data_;
    InstanceBoss boss_;
    InstanceStore store_;
    bool sortGlobal_ = true;
    bool sortSingle_ = true;
    bool noticeGlobal_ = true;
    bool noticeSingle_ = true;
    std::vector<bool> show_{true, true, true};
    Callback<const json::value&> listener_;
};

}  // namespace ost::modules
