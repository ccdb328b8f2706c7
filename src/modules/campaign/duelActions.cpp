// Court duels: the server actions 10801 to 10816.

#include "frame/client.hpp"
#include "modules/campaign/duelMod.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

// Fallbacks for a foe whose level or avatar the answer leaves out. `netCourtData` uses both,
// `netUseSortie` only the level, and `netUseChallenge` neither.
constexpr std::int64_t kDefaultFoeLevel = 18;
constexpr std::int64_t kDefaultFoeAvatar = 18;
// These three ids are the entries that `action10815` picks out of a settlement's reward list;
// entries with other ids are passed over there.
constexpr std::int64_t kSkillExpItem = 1007;
constexpr std::int64_t kBookExpItem = 1006;
constexpr std::int64_t kPrizeItem = 510;
constexpr std::int64_t kGoldEffect = 2;

using Empty = session::NoFields;

// The members of the request and answer records are listed again in `JSON_FIELDS`, so a member
// that is renamed or added has to change in both places.
struct BattleRequest {
    std::int64_t CounsellorId = 0;
};
JSON_FIELDS(BattleRequest, CounsellorId)

struct ChallengeRequest {
    std::int64_t EnemyRid = 0;
    std::int64_t CounsellorId = 0;
    std::int64_t ChallengeType = 0;
    std::int64_t IsFenshen = 0;
};
JSON_FIELDS(ChallengeRequest, EnemyRid, CounsellorId, ChallengeType, IsFenshen)

struct SearchRequest {
    std::int64_t ShowId = 0;
};
JSON_FIELDS(SearchRequest, ShowId)

struct SearchAnswer {
    // Optional because its mere presence is the signal: an absent status means that no tip is
    // shown.
    std::optional<std::int64_t> Status;
    json::value RoleInfo;
};
JSON_FIELDS(SearchAnswer, Status, RoleInfo)

struct InterimRequest {
    // 1 stands for the common fight and 2 for a special one; `netInterimAttr` sets it from the
    // stored revenge status.
    std::int64_t FightType = 1;
    std::int64_t EffectId = 0;
};
JSON_FIELDS(InterimRequest, FightType, EffectId)

struct RankEntry {
    std::int64_t YamenScore = 0;
    std::string Nickname;
    json::value DressList;
    std::int64_t RankRid = 0;
};
JSON_FIELDS(RankEntry, YamenScore, Nickname, DressList, RankRid)

struct RankAnswer {
    std::vector<RankEntry> YamenScoreRank;
    std::int64_t Place = 0;
    std::string Nickname;
    std::int64_t Score = 0;
};
JSON_FIELDS(RankAnswer, YamenScoreRank, Place, Nickname, Score)

struct MessagesAnswer {
    json::value DefendMsg;
    json::value EnemyMsg;
};
JSON_FIELDS(MessagesAnswer, DefendMsg, EnemyMsg)

struct MultiAwardAnswer {
    // A missing list and an empty one are treated alike in `netMultiAward`.
    std::optional<std::vector<session::RemainItem>> RemainList;
};
JSON_FIELDS(MultiAwardAnswer, RemainList)

struct SettleRequest {
    std::int64_t BuyEffect = 0;
};
JSON_FIELDS(SettleRequest, BuyEffect)

struct PopUpRequest {
    std::int64_t PopUpState = 0;
};
JSON_FIELDS(PopUpRequest, PopUpState)

}  // namespace

// Loads the whole court state. `storeRecord` must run first only for the record; the foe's fields
// below are overwritten even when the answer carries no `YamenRecord`, in which case the own
// record stays as it was.
void CourtMod::netCourtData(Callback<> done) {
    mod<session::NetProtocol>().action<CourtAnswer>(10801, Empty{},
                                                    {[this, done = std::move(done)](const CourtAnswer& a) {
                                                         storeRecord(a);
                                                         foe_.score = a.EnemyScore.value_or(0);
                                                         // Without a nickname the name becomes a single
                                                         // space, not an empty string.
                                                         foe_.name = a.EnemyNickname.value_or(" ");
                                                         foe_.lv = a.EnemyLv.value_or(kDefaultFoeLevel);
                                                         foe_.avatar = a.EnemyAvatar.value_or(kDefaultFoeAvatar);
                                                         foe_.EnemyDressList = a.EnemyDressList;
                                                         foe_.EnemyFigure = a.EnemyFigure;
                                                         // Of the actions here only this one refreshes the
                                                         // announcement and the unread count, so both keep
                                                         // their values until the court data is loaded again.
                                                         my_.announcementMsg = a.AnnouncementMsg;
                                                         my_.notReadMsgCount = a.NotReadMsgCount;
                                                         done();
                                                     },
                                                     owner()});
}

// Refreshes the record without touching the foe's score, name or looks, and clears the
// all-defeated mark left by an earlier battle or settlement.
void CourtMod::netArrestState(Callback<> done) {
    mod<session::NetProtocol>().action<CourtAnswer>(10802, Empty{},
                                                    {[this, done = std::move(done)](const CourtAnswer& a) {
                                                         storeRecord(a);
                                                         allKill_ = 0;
                                                         done();
                                                     },
                                                     owner()});
}

void CourtMod::netBattle(std::int64_t ministerId, Callback<> done) {
    // Read before the request goes out, because storing the answer overwrites the revenge status.
    // The same value picks the action id and, later, the half of the record to read.
    const std::int64_t status = revengeStatus();
    const session::ActionId id = status > 0 ? 10804 : 10803;
    mod<session::NetProtocol>().action<CourtAnswer>(id, BattleRequest{ministerId},
                                                    {[this, status, done = std::move(done)](const CourtAnswer& a) {
                                                         // The answer may already report the special fight as
                                                         // over. If the status was 2 and the answer says 0,
                                                         // passing 2 still loads the `Revenge…` fields, so
                                                         // the minister and enemies shown are those of the
                                                         // duel just fought. In a common fight nothing is
                                                         // passed and the answer's own status decides.
                                                         storeRecord(a,
                                                                     status > 0 ? std::optional(status) : std::nullopt);
                                                         // The seed for `onBattleResult`, read through
                                                         // `getRandomNum`. It belongs to this one duel, so it
                                                         // has to be stored together with the attributes of
                                                         // the same answer.
                                                         seed_ = a.RandomNum;
                                                         allKill_ = int(a.AllKill.value_or(0));
                                                         // Copied even when absent, which clears the previous
                                                         // foe minister; `getBattleData` then builds the foe
                                                         // from default attributes with level 1.
                                                         foe_.counsellor_attr = a.EnemyAttr;
                                                         // This answer brings the foe's score as
                                                         // `EnemyYamenScore`, whereas the other actions read
                                                         // `EnemyScore`.
                                                         foe_.score = a.EnemyYamenScore.value_or(0);
                                                         done();
                                                     },
                                                     owner()});
}

// Works like `netCourtData` for the foe's score, name, level and dress, but leaves the avatar and
// the figure from the last full load.
void CourtMod::netUseSortie(Callback<> done) {
    mod<session::NetProtocol>().action<CourtAnswer>(10805, Empty{},
                                                    {[this, done = std::move(done)](const CourtAnswer& a) {
                                                         storeRecord(a);
                                                         foe_.score = a.EnemyScore.value_or(0);
                                                         foe_.name = a.EnemyNickname.value_or(" ");
                                                         foe_.lv = a.EnemyLv.value_or(kDefaultFoeLevel);
                                                         foe_.EnemyDressList = a.EnemyDressList;
                                                         allKill_ = 0;
                                                         done();
                                                     },
                                                     owner()});
}

// Only the foe's score and name are renewed here. Level, avatar and dress keep the values of an
// earlier answer until `netCourtData` or `netUseSortie` replaces them.
void CourtMod::netUseChallenge(std::int64_t enemyRid, std::int64_t ministerId, std::int64_t typ, std::int64_t isFenshen,
                               Callback<> done) {
    mod<session::NetProtocol>().action<CourtAnswer>(10806, ChallengeRequest{enemyRid, ministerId, typ, isFenshen},
                                                    {[this, done = std::move(done)](const CourtAnswer& a) {
                                                         storeRecord(a);
                                                         foe_.score = a.EnemyScore.value_or(0);
                                                         foe_.name = a.EnemyNickname.value_or(" ");
                                                         allKill_ = 0;
                                                         done();
                                                     },
                                                     owner()});
}

// Changes no court state and hands over only the first reward entry. When the server returns no
// entries, `done` does not run although the action succeeded, so a caller must not wait for it to
// end a busy state.
void CourtMod::netMultiAward(Callback<const session::RemainItem&> done, session::RefusalCallback onError) {
    mod<session::NetProtocol>().action<MultiAwardAnswer>(10807, Empty{},
                                                         {[done = std::move(done)](const MultiAwardAnswer& a) {
                                                              if (a.RemainList && !a.RemainList->empty() && done)
                                                                  done(a.RemainList->front());
                                                          },
                                                          owner()},
                                                         std::move(onError));
}

void CourtMod::netAnnouncement(Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<json::value>(10810, Empty{}, std::move(done));
}

void CourtMod::netSeachHuman(std::int64_t showId, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<SearchAnswer>(
        10811, SearchRequest{showId},
        {[this, done = std::move(done)](const SearchAnswer& a) {
             // Status 1 selects the first tip; any other value that is present, 0 included,
             // selects the second.
             if (a.Status) {
                 // The court's own wording, as the server's tip has it.
                 const char* tip = *a.Status == 1 ? "编号不存在" : "玩家尚未解锁衙门";
                 // The prompt hook may be unset. The tip is then dropped and the flow goes on.
                 if (const auto& show = session::sessionHooks(client()).prompt) show(tip);
             }
             // Runs after a tip as well, so the callback has to cope with an answer that has a
             // status and no role data.
             done(a.RoleInfo);
         },
         owner()});
}

// The fight type is taken when the request is built. The answer is stored without a kept status,
// so its own revenge status decides which fight is current afterwards.
void CourtMod::netInterimAttr(std::int64_t effectId, Callback<> done) {
    const InterimRequest request{.FightType = revengeStatus() > 0 ? 2 : 1, .EffectId = effectId};
    mod<session::NetProtocol>().action<CourtAnswer>(10812, request,
                                                    {[this, done = std::move(done)](const CourtAnswer& a) {
                                                         storeRecord(a);
                                                         done();
                                                     },
                                                     owner()});
}

void CourtMod::netRankData(Callback<const std::vector<CourtRankLine>&, const CourtMyRank&> done) {
    mod<session::NetProtocol>().action<RankAnswer>(
        10813, Empty{},
        {[done = std::move(done)](const RankAnswer& a) {
             // The lines keep the server's order. The vector lives only until `done` returns, so a
             // callback that needs it later must copy it.
             std::vector<CourtRankLine> lines;
             // Filled by position: the order here has to match the members of `CourtRankLine`.
             for (const auto& e : a.YamenScoreRank) lines.push_back({e.YamenScore, e.Nickname, e.DressList, e.RankRid});
             done(lines, CourtMyRank{a.Place, a.Nickname, a.Score});
         },
         owner()});
}

void CourtMod::netDefendAndEnemy(Callback<const json::value&, const json::value&> done) {
    mod<session::NetProtocol>().action<MessagesAnswer>(
        10814, Empty{},
        {[done = std::move(done)](const MessagesAnswer& a) { done(a.DefendMsg, a.EnemyMsg); }, owner()});
}

// Takes a snapshot of the values before the request, then works out the differences once the
// answer is stored. Reading any of them inside the callback after `storeRecord` would give the new
// value and a difference of 0.
void CourtMod::action10815(std::int64_t buyEffect, Callback<const CourtSettlement&> done) {
    const std::int64_t ministerId = my_.counsellor_id;
    // May be null when the minister has no record; the old experience and level are then 0.
    const auto* record = mod<MinisterMod>().get_minister_info(ministerId);
    CourtSettlement kept{.ministerId = ministerId,
                         .oldSocre = my_.score,
                         .oldEnemyScore = foe_.score,
                         .oldBookExp = record ? record->AptitudeExp : 0,
                         .oldSkillExp = record ? record->SkillExp : 0,
                         .oldSkillLv = record ? record->SkillLv : 0,
                         .oldPearl = my_.interim_attr_pearl};
    if (buyEffect == kGoldEffect) kept.oldGold = mod<session::RoleMod>().getRoleGold();
    const std::int64_t status = revengeStatus(), winTimes = my_.win_times;
    // The reward entries carry new totals, so the number held before is needed to find the gain.
    const std::int64_t prizesHeld = mod<ItemMod>().getItemCount(kPrizeItem);
    mod<session::NetProtocol>().action<CourtAnswer>(
        10815, SettleRequest{buyEffect},
        {[this, kept, status, winTimes, prizesHeld, done = std::move(done)](const CourtAnswer& a) mutable {
             // The kept status holds the special fight selected even if this settlement ended it,
             // so the win count below is compared within the same fight.
             storeRecord(a, status > 0 ? std::optional(status) : std::nullopt);
             foe_.score = a.EnemyScore.value_or(0);
             // `countEnemies` also rewrites `my_.win_times`, which the next line and the
             // `winTimes` difference read; this must stay ahead of both.
             if (status > 0 && a.YamenRecord) foe_.enemy_num = countEnemies(a.YamenRecord->RevengeEnemyAllCounsellors);
             // With 5 enemies and none left, `win_times` is 5 and equals `maxNum`. The mark is
             // only set here; `netBattle`, `netArrestState`, `netUseSortie` and `netUseChallenge`
             // are what reset it.
             if (foe_.enemy_num.maxNum == my_.win_times) allKill_ = 1;
             for (const auto& e : a.RemainList.value_or(std::vector<CourtRewardEntry>{})) {
                 // Skill experience comes as a ready-made gain, unlike the two totals below.
                 if (e.ItemId == kSkillExpItem) kept.skillExpAdd = e.SkillExpAdd.value_or(0);
                 // A new total of 350 against 300 before gives a gain of 50.
                 if (e.ItemId == kBookExpItem) kept.bookExpAdd = e.Num - kept.oldBookExp;
                 // With 3 held before and a new total of 5, the result box gets an entry of 2.
                 if (e.ItemId == kPrizeItem)
                     kept.awardItem.push_back({.ItemId = kPrizeItem, .Num = e.Num - prizesHeld});
             }
             // 2 wins before and 3 after give 1 for this settlement.
             kept.winTimes = my_.win_times - winTimes;
             done(kept);
         },
         owner()});
}

// The state is stored only after the server accepts it, and it is the value sent, not one from the
// answer. A stored 0 makes `isPopAttr` false; an absent state counts as true there.
void CourtMod::action10816(std::int64_t state) {
    mod<session::NetProtocol>().action<json::value>(
        10816, PopUpRequest{state}, {[this, state](const json::value&) { my_.popUpState = state; }, owner()});
}

}  // namespace ost::modules
