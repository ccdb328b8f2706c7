// The boss instance's server actions 11801 to 11816.

#include "frame/client.hpp"
#include "modules/campaign/bossInstanceMod.hpp"
#include "session/music/musicMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

// An answer with this BossStasus carries no boss to show: netAttack and action11815 then pass a
// null answer on and store nothing of it.
constexpr std::int64_t kBossAway = 1;
// The largest share of health left at which action11815 still reports a fraction; 0.75 itself
// counts.
constexpr double kPollFraction = 0.75;

struct InfoRequest {
    std::int64_t updataTesting = 1;
};
JSON_FIELDS(InfoRequest, updataTesting)

struct InfoAnswer {
    std::vector<std::int64_t> BossSingleUTC;
    std::vector<std::int64_t> BossGlobalUTC;
    std::int64_t BossSingleComplete = 0;
    json::value DamageRankAward;
    json::value BossGlobalDead;
};
JSON_FIELDS(InfoAnswer, BossSingleUTC, BossGlobalUTC, BossSingleComplete, DamageRankAward, BossGlobalDead)

using Empty = session::NoFields;

// Shared by the global attack and both restores; the single attack needs the head shot flag too
// and sends HeadShotRequest.
struct MinisterRequest {
    std::int64_t CounsellorId = 0;
};
JSON_FIELDS(MinisterRequest, CounsellorId)

struct HeadShotRequest {
    std::int64_t CounsellorId = 0;
    std::int64_t IsHeadShot = 0;
};
JSON_FIELDS(HeadShotRequest, CounsellorId, IsHeadShot)

struct KillEntry {
    // Handed on by netRankData under the key Score, not under its own name.
    std::int64_t KillTime = 0;
    std::string Name;
    std::int64_t RId = 0;
};
JSON_FIELDS(KillEntry, KillTime, Name, RId)

struct RankAnswer {
    json::value ScoreRank;
    std::vector<KillEntry> KillRank;
    std::int64_t RoleScore = 0;
    std::int64_t RoleScoreRank = 0;
};
JSON_FIELDS(RankAnswer, ScoreRank, KillRank, RoleScore, RoleScoreRank)

struct DamageAnswer {
    json::value DamageRank;
    std::int64_t RoleRank = 0;
    std::int64_t Damage = 0;
    std::int64_t RId = 0;
};
JSON_FIELDS(DamageAnswer, DamageRank, RoleRank, Damage, RId)

struct ExchangeRequest {
    std::int64_t ItemId = 0;
    std::int64_t ItemCount = 0;
};
JSON_FIELDS(ExchangeRequest, ItemId, ItemCount)

struct BoxRequest {
    std::int64_t BoxId = 0;
};
JSON_FIELDS(BoxRequest, BoxId)

}  // namespace

// Replaces the map whole. An answer without CounsellorAttackData empties it, so no entries of an
// earlier answer survive.
void InstanceMod::storeAttackData(const BossAnswer& a) {
    data_.counsellorAttackData = a.CounsellorAttackData.value_or(std::map<std::int64_t, std::int64_t>{});
}

// Takes over a full reading of the boss. The attack data is stored before the list is built and
// sorted, and the list is renewed only if the answer brought such data. isGlobal affects nothing
// but the choice of sort flag.
void InstanceMod::storeBoss(const BossAnswer& a, bool isGlobal) {
    set_cur_enemy(a);
    storeAttackData(a);
    if (a.CounsellorAttackData) {
        buildList();
        sort_counsellor(getSortFlag(isGlobal));
    }
    data_.damageRank = a.DamageRank;
    data_.killerName = a.KillerName;
    data_.roleDamage = a.RoleDamage;
    data_.roleRank = a.RoleRank;
    data_.damageRankAward = a.DamageRankAward;
    data_.bossGlobalDead = a.BossGlobalDead;
    data_.killRank = a.KillRank;
    // Optional in this answer: when absent, the value from netGetInstanceInfo or an earlier
    // reading stays.
    if (a.BossSingleComplete) data_.bossSingleComplete = *a.BossSingleComplete;
}

// Fills data_ before calling done, so the callback can already read the new times and flags there.
void InstanceMod::netGetInstanceInfo(Callback<> done) {
    mod<session::NetProtocol>().action<InfoAnswer>(11801, InfoRequest{},
                                                   {[this, done = std::move(done)](const InfoAnswer& a) {
                                                        data_.BossSingleUTC = a.BossSingleUTC;
                                                        data_.BossGlobalUTC = a.BossGlobalUTC;
                                                        data_.bossSingleComplete = a.BossSingleComplete;
                                                        data_.damageRankAward = a.DamageRankAward;
                                                        data_.bossGlobalDead = a.BossGlobalDead;
                                                        done();
                                                    },
                                                    owner()});
}

void InstanceMod::netBossInfomation(bool isGlobal, Callback<> done) {
    mod<session::NetProtocol>().action<BossAnswer>(isGlobal ? 11805 : 11802, Empty{},
                                                   {[this, isGlobal, done = std::move(done)](const BossAnswer& a) {
                                                        storeBoss(a, isGlobal);
                                                        done();
                                                    },
                                                    owner()});
}

// Ends in one of three ways: onDone with the answer once its values are stored, onDone with null
// if the boss is away, or onError if the server refuses. The pointer refers to the answer of the
// running callback, so copy out whatever must be kept longer.
void InstanceMod::netAttack(bool isGlobal, bool isHeadShot, std::int64_t counsellorId,
                            Callback<const BossAnswer*> onDone, Callback<> onError) {
    auto stored = [this, isGlobal, onDone = std::move(onDone)](const BossAnswer& a) {
        // Checked before anything is stored, so the enemy, the attack data and the rankings keep
        // their last values when the boss is away.
        if (a.BossStasus == kBossAway) {
            onDone(nullptr);
            return;
        }
        set_cur_enemy(a);
        storeAttackData(a);
        // An attack renews states and picks the next attacker instead of building and sorting the
        // list again as storeBoss does. It follows storeAttackData, so both calls run with the new
        // map in place.
        if (a.CounsellorAttackData) {
            renewStates();
            chooseAttacker(isGlobal);
        }
        data_.remainList = a.RemainList;
        data_.damageRank = a.DamageRank;
        data_.roleDamage = a.RoleDamage;
        data_.roleRank = a.RoleRank;
        data_.damageRankAward = a.DamageRankAward;
        data_.bossGlobalDead = a.BossGlobalDead;
        data_.killRank = a.KillRank;
        onDone(&a);
    };
    // The body of the refusal is dropped; onError learns only that the attack was refused.
    session::RefusalCallback refused{[onError = std::move(onError)](const session::ResponseBody&) { onError(); },
                                     owner()};
    auto& net = mod<session::NetProtocol>();
    // Both branches share the same answer handling and differ in action and request. isHeadShot
    // reaches the server only in a single attack, as 1 or 0; a global attack ignores it.
    if (isGlobal)
        net.action<BossAnswer>(11806, MinisterRequest{counsellorId}, {std::move(stored), owner()}, std::move(refused));
    else
        net.action<BossAnswer>(11803, HeadShotRequest{counsellorId, isHeadShot ? 1 : 0}, {std::move(stored), owner()},
                               std::move(refused));
}

// Common part of the two item uses. Only the attack data is taken from the answer, so the boss and
// the rankings in data_ stay as they were. The action and the global flag must match, 11804 with
// false and 11807 with true, because the flag steers which attacker is chosen.
void InstanceMod::restore(session::ActionId id, std::int64_t counsellorId, bool global, Callback<> done) {
    mod<session::NetProtocol>().action<BossAnswer>(id, MinisterRequest{counsellorId},
                                                   {[this, global, done = std::move(done)](const BossAnswer& a) {
                                                        storeAttackData(a);
                                                        if (a.CounsellorAttackData) {
                                                            renewStates();
                                                            chooseAttacker(global);
                                                        }
                                                        done();
                                                    },
                                                    owner()});
}

void InstanceMod::netSingleUseItem(std::int64_t counsellorId, Callback<> done) {
    restore(11804, counsellorId, false, std::move(done));
}

void InstanceMod::netGlobalUseItem(std::int64_t counsellorId, Callback<> done) {
    restore(11807, counsellorId, true, std::move(done));
}

// Builds the rankings for the callback alone and keeps nothing in data_. The object handed over is
// local to the answer's handler, so done must copy what it wants to keep.
void InstanceMod::netRankData(Callback<const InstanceRanks&> done) {
    mod<session::NetProtocol>().action<RankAnswer>(
        11808, Empty{},
        {[this, done = std::move(done)](const RankAnswer& a) {
             InstanceRanks ranks{.ScoreRank = a.ScoreRank};
             for (const auto& k : a.KillRank)
                 ranks.KillRank.push_back({{"Score", k.KillTime}, {"Name", k.Name}, {"RId", k.RId}});
             // The answer holds the player's score and rank but no name, which therefore comes
             // from RoleMod.
             ranks.MyData = {
                 {"Name", mod<session::RoleMod>().getNickName()}, {"Score", a.RoleScore}, {"Ranking", a.RoleScoreRank}};
             done(ranks);
         },
         owner()});
}

void InstanceMod::netDamgeData(Callback<const json::object&> done) {
    mod<session::NetProtocol>().action<DamageAnswer>(
        11809, Empty{},
        {[done = std::move(done)](const DamageAnswer& a) {
             // Both values are wrapped in arrays of one element. With RoleRank 3 and Damage 500,
             // tMyRankData holds a single object with Ranking 3 and Score 500. The id's key is Rid
             // here, but RId in netRankData's kill list.
             const json::object tab{
                 {"tRankData", json::array{a.DamageRank}},
                 {"tMyRankData",
                  json::array{json::object{{"Ranking", a.RoleRank}, {"Score", a.Damage}, {"Rid", a.RId}}}}};
             done(tab);
         },
         owner()});
}

// Hands the answer to done as raw JSON; nothing is stored or checked on the way.
void InstanceMod::netStroeList(Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<json::value>(11810, Empty{}, std::move(done));
}

void InstanceMod::netExchange(std::int64_t itemId, std::int64_t itemCount, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<json::value>(11811, ExchangeRequest{itemId, itemCount},
                                                    {[this, done = std::move(done)](const json::value& a) {
                                                         // Played when the answer arrives, not when the
                                                         // request is sent, and before done runs.
                                                         mod<session::MusicMod>().play("common", "credit_exchange");
                                                         done(a);
                                                     },
                                                     owner()});
}

void InstanceMod::action11812(std::int64_t BoxId, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<json::value>(11812, BoxRequest{BoxId}, std::move(done));
}

// The caller builds the request fields itself. There is no callback parameter: the answer goes to
// listener_.
void InstanceMod::shareBox(json::object request) {
    mod<session::NetProtocol>().action(
        11813, std::move(request), session::AnswerCallback([this](const json::value& a) { listener_(a); }, owner()));
}

void InstanceMod::action11814(std::int64_t BoxId, Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<json::value>(11814, BoxRequest{BoxId}, std::move(done));
}

// Refreshes the current enemy without touching the attack data or the rankings. The callback gets
// null and no fraction if the boss is away, otherwise the answer, with a fraction only while the
// boss's health is low enough.
void InstanceMod::action11815(Callback<const BossAnswer*, std::optional<double>> done) {
    mod<session::NetProtocol>().action<BossAnswer>(11815, Empty{},
                                                   {[this, done = std::move(done)](const BossAnswer& a) {
                                                        if (a.BossStasus == kBossAway) {
                                                            done(nullptr, std::nullopt);
                                                            return;
                                                        }
                                                        set_cur_enemy(a);
                                                        std::optional<double> fraction;
                                                        // A maximum of zero would make the division
                                                        // meaningless, so the fraction stays absent.
                                                        if (boss_.max_hp != 0) {
                                                            // Converted to double first, since whole-number
                                                            // division would give 0 for any health below the
                                                            // maximum. With 400 at most, 300 left gives 0.75 and
                                                            // is reported, while 301 gives 0.7525 and is not.
                                                            const double f =
                                                                double(boss_.cur_hp) / double(boss_.max_hp);
                                                            if (f <= kPollFraction) fraction = f;
                                                        }
                                                        done(&a, fraction);
                                                    },
                                                    owner()});
}

void InstanceMod::action11816(Callback<const json::value&> done) {
    mod<session::NetProtocol>().action<json::value>(
        11816, Empty{},
        {[done = std::move(done)](const json::value& a) {
             // An answer that is no object, or lacks DamageRank, gives done a null JSON value
             // instead of an error. The pointer leads into the answer, so it is used only within
             // this handler.
             const auto* rank = a.is_object() ? a.get_object().if_contains("DamageRank") : nullptr;
             done(rank ? *rank : json::value());
         },
         owner()});
}

}  // namespace ost::modules
