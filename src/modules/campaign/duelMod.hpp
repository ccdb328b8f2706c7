#pragma once
// Court duels (the yamen): the player sends one minister at a time against another player's ministers, scores, takes
// revenge or challenges, buys temporary attributes and wins multi-defeat prizes. The server decides every duel; the
// client keeps the court state of the last answer and replays a duel strike by strike with the dice that the server
// used, seeded by the answer's `RandomNum`, so that the screen shows the outcome the server computed.
//
// What callers may rely on:
// - Every answer that carries `YamenRecord` rewrites the own record and the foe's enemy list, so both always hold the
//   state of the last answer. The current fight is the common one while `revenge_attack_status` is 0 or absent, the
//   special one (challenge, revenge, kill) while it is above 0; the settlement keeps the special fight selected.
// - The records start empty and survive logins; `initCourtData` empties them.
// - A replay always ends: when neither fighter can deal damage it stops after a bounded number of strikes and names
//   no winner.
// - Callbacks run only on success, after the answer is stored; only `netMultiAward` takes a refusal callback.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "modules/court/ministerRecords.hpp"
#include "modules/court/ministerTables.hpp"
#include "session/net/netRecords.hpp"
#include "session/net/netServices.hpp"

namespace ost::modules {

/// The fighting minister's attributes in the current fight.
struct CourtCounsellorAttr {
    std::int64_t Lv = 0;
    double Aptitude = 0;
    std::optional<double> AttackAdd;  ///< percent
    std::int64_t FullBlood = 0;
    std::optional<std::int64_t> CurBlood;
    double Eloquence = 0;            ///< the chance of a multiplied strike, 0 to 1
    double Knowledge = 0;            ///< the multiplier
    std::optional<double> SkillAdd;  ///< percent added to the multiplier
    std::int64_t IsFenshen = 0;      ///< 1 for the shadow of minister 52
};
JSON_FIELDS(CourtCounsellorAttr, Lv, Aptitude, AttackAdd, FullBlood, CurBlood, Eloquence, Knowledge, SkillAdd,
            IsFenshen)

/// The enemy minister's attributes.
struct CourtEnemyAttr {
    std::optional<std::int64_t> Lv;
    double Aptitude = 0;
    std::int64_t Blood = 0;
    double Eloquence = 0;
    double Knowledge = 0;
};
JSON_FIELDS(CourtEnemyAttr, Lv, Aptitude, Blood, Eloquence, Knowledge)

/// An enemy list entry: {minister id, 0 while not defeated}.
using CourtEnemyEntry = std::vector<std::int64_t>;

struct YamenRecord {
    std::int64_t YamenScore = 0;
    std::int64_t RemainAttackTimes = 0;
    std::int64_t InterimAttrPearl = 0;
    std::int64_t RefreshUnix = 0;
    std::int64_t CommonAttackStatus = 0;
    std::int64_t RevengeAttackStatus = 0;
    std::int64_t CommonCounsellorId = 0, RevengeCounsellorId = 0;
    std::optional<CourtCounsellorAttr> CommonCounsellorAttr, RevengeCounsellorAttr;
    std::vector<std::int64_t> CommonAttackedCounsellors, RevengeAttackedCounsellors;
    std::int64_t CommonMultiDefeat = 0, RevengeMultiDefeat = 0;
    json::value CommonBuyCfg, RevengeBuyCfg;
    json::value CommonBuyInterimAttrStatus, RevengeBuyInterimAttrStatus;
    json::value CommonEnemyRandomCounsellors, RevengeEnemyRandomCounsellors;
    std::vector<CourtEnemyEntry> CommonEnemyAllCounsellors, RevengeEnemyAllCounsellors;
};
JSON_FIELDS(YamenRecord, YamenScore, RemainAttackTimes, InterimAttrPearl, RefreshUnix, CommonAttackStatus,
            RevengeAttackStatus, CommonCounsellorId, RevengeCounsellorId, CommonCounsellorAttr, RevengeCounsellorAttr,
            CommonAttackedCounsellors, RevengeAttackedCounsellors, CommonMultiDefeat, RevengeMultiDefeat, CommonBuyCfg,
            RevengeBuyCfg, CommonBuyInterimAttrStatus, RevengeBuyInterimAttrStatus, CommonEnemyRandomCounsellors,
            RevengeEnemyRandomCounsellors, CommonEnemyAllCounsellors, RevengeEnemyAllCounsellors)

/// {maxNum = enemies of the fight, curNum = those not yet defeated}.
struct CourtEnemyNum {
    std::int64_t maxNum = 0;
    std::int64_t curNum = 0;
};

/// The player's court state.
struct MyCourtData {
    std::int64_t score = 0;
    std::int64_t remain_attack_times = 0;
    std::int64_t interim_attr_pearl = 0;
    std::int64_t multi_kill = 0;
    std::int64_t last_refresh_time = 0;
    std::int64_t attack_status = 0;
    std::optional<std::int64_t> revenge_attack_status;
    std::int64_t counsellor_id = 0;
    std::optional<TcCounsellorRow> counsellor_data;
    std::optional<CourtCounsellorAttr> counsellor_attr;
    std::vector<std::int64_t> attacked_counsellors;
    std::vector<std::int64_t> revenge_attacked_counsellors;
    std::int64_t revenge_multi_kill = 0;
    json::value buy_cfg;
    json::value buy_interim_attr_status;
    std::int64_t isFenshenChanllenge = 0;
    std::optional<std::int64_t> popUpState;
    std::int64_t win_times = 0;
    json::value announcementMsg;
    std::int64_t notReadMsgCount = 0;
    std::optional<std::int64_t> old_blood;  ///< set by the court screen: the blood to start the next replay with
};

/// The foe's court state.
struct FoeCourtData {
    json::value enemy_random_counsellors;
    CourtEnemyNum enemy_num;
    std::optional<CourtEnemyAttr> counsellor_attr;
    std::int64_t score = 0;
    std::string name;
    std::int64_t lv = 0;
    std::int64_t avatar = 0;
    json::value EnemyDressList;
    json::value EnemyFigure;
};

/// One fighter of a replay.
struct DuelFighter {
    std::string name;
    std::string shortName;
    std::int64_t id = 0;
    std::int64_t lv = 0;
    double aptitude = 0;
    double attack = 0;
    std::int64_t full_blood = 0;
    std::int64_t cur_blood = 0;
    std::int64_t init_blood = 0;
    double eloquence = 0;
    double knowledge = 0;
    std::int64_t battle_after_blood = 0;  ///< the own fighter only
};

/// How a replay ended: winner 0 the own minister, 1 the foe, none when the strikes ran out with nobody hurt.
struct DuelResult {
    std::optional<int> winner;
    std::int64_t ownBlood = 0;
    std::int64_t foeBlood = 0;
};

/// A minister offered for a special fight.
struct FightableMinister {
    RoleCounsellor minister;
    int Attacked = 1;  ///< 1 may still fight
    bool HasFighted = false;
    bool IsShadow = false;  ///< the shadow copy of minister 52
};

/// What a settlement changed, for the result box.
struct CourtSettlement {
    std::int64_t ministerId = 0;
    std::int64_t oldSocre = 0;
    std::int64_t oldEnemyScore = 0;
    std::int64_t oldBookExp = 0;
    std::int64_t oldSkillExp = 0;
    std::int64_t oldSkillLv = 0;
    std::int64_t oldPearl = 0;
    std::optional<std::int64_t> oldGold;  ///< only for `BuyEffect` 2
    std::int64_t skillExpAdd = 0;
    std::int64_t bookExpAdd = 0;
    std::vector<session::RemainItem> awardItem;
    std::int64_t winTimes = 0;
};

/// A rank line of the court's score rank.
struct CourtRankLine {
    std::int64_t Score = 0;
    std::string Name;
    json::value DressList;
    std::int64_t RId = 0;
};
struct CourtMyRank {
    std::int64_t Ranking = 0;
    std::string Name;
    std::int64_t Score = 0;
};

/// A reward entry of a settlement: new totals, with the skill experience added for item 1007.
struct CourtRewardEntry {
    std::int64_t ItemId = 0;
    std::int64_t Num = 0;
    std::optional<std::int64_t> SkillExpAdd;
};
JSON_FIELDS(CourtRewardEntry, ItemId, Num, SkillExpAdd)

/// What the court's answers carry; each action reads its own fields.
struct CourtAnswer {
    std::optional<modules::YamenRecord> YamenRecord;
    std::int64_t IsFenshenChanllenge = 0;
    std::optional<std::int64_t> PopUpState;
    std::optional<std::int64_t> EnemyScore;
    std::optional<std::string> EnemyNickname;
    std::optional<std::int64_t> EnemyLv;
    std::optional<std::int64_t> EnemyAvatar;
    json::value EnemyDressList;
    json::value EnemyFigure;
    json::value AnnouncementMsg;
    std::int64_t NotReadMsgCount = 0;
    std::int64_t RandomNum = 0;
    std::optional<std::int64_t> AllKill;
    std::optional<CourtEnemyAttr> EnemyAttr;
    std::optional<std::int64_t> EnemyYamenScore;
    std::optional<std::vector<CourtRewardEntry>> RemainList;
};
JSON_FIELDS(CourtAnswer, YamenRecord, IsFenshenChanllenge, PopUpState, EnemyScore, EnemyNickname, EnemyLv, EnemyAvatar,
            EnemyDressList, EnemyFigure, AnnouncementMsg, NotReadMsgCount, RandomNum, AllKill, EnemyAttr,
            EnemyYamenScore, RemainList)

class CourtMod : public frame::Module {
public:
    static constexpr std::int64_t kShadowMinister = 52;
    /// Strikes after which a replay in which nobody is hurt stops.
    static constexpr int kMaxHarmlessStrikes = 1000;

    const MyCourtData& getMyCourtData() const { return my_; }
    MyCourtData& setMyCourtData() { return my_; }
    const FoeCourtData& getFoeCourtData() const { return foe_; }
    FoeCourtData& setFoeCourtData() { return foe_; }
    /// The fighting minister's attributes in the current fight, and the foe minister's; absent before a fight.
    const std::optional<CourtCounsellorAttr>& getMyCounsellorAttr() const { return my_.counsellor_attr; }
    std::optional<CourtCounsellorAttr>& setMyCounsellorAttr() { return my_.counsellor_attr; }
    const std::optional<CourtEnemyAttr>& getFoeCounsellorAttr() const { return foe_.counsellor_attr; }
    std::int64_t getRandomNum() const { return seed_; }
    int getIsAllKill() const { return allKill_; }
    void initCourtData();
    bool isPopAttr() const { return my_.popUpState != 0; }
    bool getIsFenshen() const { return my_.counsellor_attr && my_.counsellor_attr->IsFenshen == 1; }

    // --- The replay.
    /// The own fighter without argument, else the foe's minister `foeId`.
    DuelFighter getBattleData(std::optional<std::int64_t> foeId = {});
    static std::int64_t LCGDice(std::int64_t x);
    static std::int64_t get_random_result(std::int64_t x, std::int64_t n);
    static DuelResult onBattleResult(const DuelFighter& own, const DuelFighter& foe, std::int64_t seed);

    // --- Ministers.
    /// (available, eligible, ministers that attacked) for the common fight.
    std::tuple<std::vector<RoleCounsellor>, std::vector<RoleCounsellor>, std::int64_t> getBattleCounsellor();
    /// (remaining extra attacks, most extra attacks); remaining may fall below 0.
    std::pair<std::int64_t, std::int64_t> getExtraTimesData();
    std::vector<FightableMinister> getFightableMinisters(bool onlyNotFought);
    /// (whether a new fight may begin, the dictionary key of the reason when not).
    std::pair<bool, std::string> check_state() const;
    static bool isTriggerSkill(double delta, int kind, double value);
    /// Sorts the entries by the server date text under `key`, latest first (equal dates keep their order).
    std::vector<json::object>& rank_sort(std::vector<json::object>& list, const std::string& key) const;

    // --- Server actions.
    void netCourtData(Callback<> done);
    void netArrestState(Callback<> done);
    /// Duels with the minister: 10803 in the common fight, 10804 in a special one.
    void netBattle(std::int64_t ministerId, Callback<> done);
    void netUseSortie(Callback<> done);
    void netUseChallenge(std::int64_t enemyRid, std::int64_t ministerId, std::int64_t typ, std::int64_t isFenshen,
                         Callback<> done);
    void netMultiAward(Callback<const session::RemainItem&> done, session::RefusalCallback onError = {});
    void netAnnouncement(Callback<const json::value&> done);
    void netSeachHuman(std::int64_t showId, Callback<const json::value&> done);
    void netInterimAttr(std::int64_t effectId, Callback<> done);
    void netRankData(Callback<const std::vector<CourtRankLine>&, const CourtMyRank&> done);
    void netDefendAndEnemy(Callback<const json::value&, const json::value&> done);
    /// Settles the fight; done(what changed).
    void action10815(std::int64_t buyEffect, Callback<const CourtSettlement&> done);
    void action10816(std::int64_t state);

    /// Stores an answer's court record; a kept status above 0 keeps the special fight selected.
    void storeRecord(const CourtAnswer& answer, std::optional<std::int64_t> keptStatus = {});

private:
    std::int64_t revengeStatus() const { return my_.revenge_attack_status.value_or(0); }
    CourtEnemyNum countEnemies(const std::vector<CourtEnemyEntry>& list);
    std::int64_t needLevel();

    MyCourtData my_;
    FoeCourtData foe_;
    std::int64_t seed_ = 0;
    int allKill_ = 0;
};

}  // namespace ost::modules
