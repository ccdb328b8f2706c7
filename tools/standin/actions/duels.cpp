// Court duels: a sample rival's three ministers to beat one after another, fought for real with the dice that the
// client replays, so that the client's replay must reach the same winner and blood. A fight is the common one or,
// after a challenge, the special one; a settlement ends it and grants skill and book experience.

#include <algorithm>
#include <cmath>

#include "standin/actions/court.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

// Runs the duel actions over one saved state per role, which holds a common fight and a challenge
// fight side by side. A request loads that state through contextOf, works on the copy, writes it
// back with save if it changed anything, and usually answers with the full record. While a
// challenge is open, battle, the pearl boost, the prize and settlement act on it, and the common
// fight waits untouched. The order is sortie or challenge, then battles, then settle, which frees
// the slot for the next fight.
constexpr const char* kFeature = "duels";
constexpr std::int64_t kDailyAttacks = 5;
constexpr std::int64_t kStartingPearls = 10;
constexpr std::int64_t kRivalMinisters = 3;
constexpr std::int64_t kWinScore = 2;
constexpr std::int64_t kExpPerWin = 4;
constexpr std::int64_t kPrizeItem = 510;
constexpr std::int64_t kPrizeDefeats = 3;
// Ends a fight in which neither side's blood runs out; duel then counts it as lost for the own
// fighter.
constexpr int kStrikeBound = 100000;

struct Attr {
    std::int64_t Lv = 0;
    double Aptitude = 0;
    // Percentage added to the attack; interimAttr raises it by 50 for a pearl, so two pearls give
    // 100.
    double AttackAdd = 0;
    std::int64_t FullBlood = 0;
    // Carries over from one battle to the next while the same minister stays in the fight.
    std::int64_t CurBlood = 0;
    double Eloquence = 0.3;
    double Knowledge = 1.5;
    double SkillAdd = 0;
    std::int64_t IsFenshen = 0;
};
JSON_FIELDS(Attr, Lv, Aptitude, AttackAdd, FullBlood, CurBlood, Eloquence, Knowledge, SkillAdd, IsFenshen)

struct Fight {
    // Zero means no minister is chosen. It is set and cleared together with CounsellorAttr, and
    // battle relies on that when it dereferences the attributes.
    std::int64_t CounsellorId = 0;
    std::optional<Attr> CounsellorAttr;
    // Ministers already sent into this fight; one that was swapped out for another cannot come
    // back until a new fight starts.
    std::vector<std::int64_t> Attacked;
    // Wins since the last prize; multiAward sets it back to zero.
    std::int64_t MultiDefeat = 0;
    std::vector<std::vector<std::int64_t>> Enemies;  ///< {minister id, 1 once defeated}
};
JSON_FIELDS(Fight, CounsellorId, CounsellorAttr, Attacked, MultiDefeat, Enemies)

struct Duels {
    std::int64_t Score = 0;
    std::int64_t RemainAttackTimes = kDailyAttacks;
    std::int64_t Pearl = kStartingPearls;
    std::int64_t CommonStatus = 0;   ///< 0 no fight, 1 a fight under way, 2 the fight is lost and waits to settle
    std::int64_t RevengeStatus = 0;  ///< 0 none, else the challenge type
    // Battles fought so far; it goes into the dice seed, so it must be saved with each battle or
    // the next one would repeat the same rolls.
    std::int64_t Rolls = 0;
    std::int64_t PopUpState = 1;
    Fight Common;
    Fight Revenge;
    std::vector<std::int64_t> RevengeFought;
};
JSON_FIELDS(Duels, Score, RemainAttackTimes, Pearl, CommonStatus, RevengeStatus, Rolls, PopUpState, Common, Revenge,
            RevengeFought)

struct Context {
    Role role;
    Duels d;
};

// Returns a copy of the role's state, or nothing with the refusal filled in for the caller to
// return. Changes to the copy are lost unless save is called, so a handler can refuse at any point
// before that without leaving traces.
std::optional<Context> contextOf(Call& call, json::object& refusal) {
    const auto role = game::roleOf(call);
    if (!role) {
        refusal = economy::notLoggedIn(call);
        return std::nullopt;
    }
    return Context{*role, fromJson<Duels>(game::stateOf(call, *role, kFeature))};
}

void save(Call& call, const Context& c) {
    call.store.setFeatureState(c.role.roleId, kFeature, toJson(c.d).as_object());
}

// The challenge takes precedence whenever its status is above zero. The reference points into the
// given state, so resetting that fight also changes what the caller sees through it.
Fight& current(Duels& d) { return d.RevengeStatus > 0 ? d.Revenge : d.Common; }

json::object record(const Duels& d) {
    const auto set = [](const Fight& f, const char* prefix, json::object& out) {
        const std::string p(prefix);
        out[p + "CounsellorId"] = f.CounsellorId;
        out[p + "CounsellorAttr"] = f.CounsellorAttr ? toJson(*f.CounsellorAttr) : json::object{};
        out[p + "AttackedCounsellors"] = toJson(f.Attacked);
        out[p + "MultiDefeat"] = f.MultiDefeat;
        out[p + "BuyCfg"] = json::array{};
        out[p + "BuyInterimAttrStatus"] = 0;
        json::array offered;
        for (const auto& e : f.Enemies) offered.push_back(e.front());
        out[p + "EnemyRandomCounsellors"] = offered;
        json::array all;
        // Pairs the minister id with itself once defeated and with 0 before: {2, 1} becomes [2, 2]
        // and {2, 0} becomes [2, 0].
        for (const auto& e : f.Enemies) all.push_back(json::array{e[0], e[1] ? e[0] : 0});
        out[p + "EnemyAllCounsellors"] = all;
    };
    json::object r{{"YamenScore", d.Score},
                   {"RemainAttackTimes", d.RemainAttackTimes},
                   {"InterimAttrPearl", d.Pearl},
                   {"RefreshUnix", 0},
                   {"CommonAttackStatus", d.CommonStatus},
                   {"RevengeAttackStatus", d.RevengeStatus},
                   {"RevengeAttackedCounsellors", toJson(d.RevengeFought)}};
    set(d.Common, "Common", r);
    set(d.Revenge, "Revenge", r);
    return r;
}

// Adds the record and the pop-up state to the handler's own fields; these two keys overwrite any
// of the same name in extra.
json::object answer(const Context& c, json::object extra = {}) {
    extra["YamenRecord"] = record(c.d);
    extra["PopUpState"] = c.d.PopUpState;
    return done(std::move(extra));
}

// A fresh list with nobody defeated: {1, 0}, {2, 0}, {3, 0}.
std::vector<std::vector<std::int64_t>> rivalList() {
    std::vector<std::vector<std::int64_t>> list;
    for (std::int64_t id = 1; id <= kRivalMinisters; ++id) list.push_back({id, 0});
    return list;
}

/// The rival's minister: stronger the further down the list.
struct Enemy {
    std::int64_t Lv = 0;
    double Aptitude = 0;
    std::int64_t Blood = 0;
    double Eloquence = 0.2;
    double Knowledge = 1.2;
};
JSON_FIELDS(Enemy, Lv, Aptitude, Blood, Eloquence, Knowledge)

Enemy enemyOf(std::int64_t id) { return {.Lv = 50 + id, .Aptitude = double(2 + id), .Blood = 1500 * id}; }

// Sums the second number of the talent entries, skipping entries too short to have one, and gives
// 100 blood per level: a level 60 minister starts with 6000. AttackAdd begins at zero, so a newly
// sent minister has no pearl boost.
Attr ownAttr(const court::Minister& m) {
    double aptitude = 0;
    for (const auto& t : m.Talent)
        if (t.size() >= 2) aptitude += double(t[1]);
    return {.Lv = m.Lv, .Aptitude = aptitude, .FullBlood = m.Lv * 100, .CurBlood = m.Lv * 100};
}

// --- The duel, as the client replays it.

std::int64_t dice(std::int64_t x) { return (8121 * x + 28411) % 134456; }

struct Fighter {
    double attack = 0;
    std::int64_t blood = 0;
    double eloquence = 0;
    double knowledge = 0;
};

// Takes exactly two rolls, critical or not, and leaves the seed advanced for the next strike. The
// first scales the attack to 90 to 110 percent, the second decides the critical hit. With attack
// 470, a first roll giving 100 percent and knowledge 1.5, the damage is 470, or 705 on a critical.
// Rounding down happens before and after the multiplication, so merging the two steps could change
// the result.
std::int64_t strike(const Fighter& f, std::int64_t& seed) {
    seed = dice(seed);
    double damage = std::floor(double(seed % 21 + 90) / 100 * f.attack);
    seed = dice(seed);
    if (double(seed % 10000 + 1) <= f.eloquence * 10000) damage = std::floor(damage * f.knowledge);
    return std::int64_t(damage);
}

/// True when the own fighter wins; `own.blood` is left as the fight leaves it.
bool duel(Fighter& own, Fighter foe, std::int64_t seed) {
    // One roll decides who strikes first, before any damage roll. From seed 0 it gives 28411, so
    // 8412 is compared with 5000 and the foe begins.
    seed = dice(seed);
    bool foeTurn = seed % 10000 + 1 > 5000;
    for (int n = 0; n < kStrikeBound; ++n, foeTurn = !foeTurn) {
        if (foeTurn) {
            own.blood -= strike(foe, seed);
            if (own.blood <= 0) return false;
        } else {
            foe.blood -= strike(own, seed);
            if (foe.blood <= 0) return true;
        }
    }
    return false;
}

// The minimum is 60 unless readInteger puts the table's constant in its place.
std::int64_t needLevel(const Call& call) {
    std::int64_t need = 60;
    jsondetail::readInteger(call.tables.constant("YamenNeedCounsellorLv"), need);
    return need;
}

json::object battle(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    auto& fight = current(c->d);
    const auto enemy =
        std::find_if(fight.Enemies.begin(), fight.Enemies.end(), [](const auto& e) { return e[1] == 0; });
    // Rivals are met in list order, so the first undefeated one is the opponent. A common fight
    // must also be under way; a challenge needs no status check, as its own status selected it.
    if (enemy == fight.Enemies.end() || (c->d.RevengeStatus == 0 && c->d.CommonStatus != 1))
        return refused(call, "没有可挑战的对手", "There is no one to fight");
    const std::int64_t id = call.number("CounsellorId");
    const auto court = court::courtOf(call, c->role);
    const auto minister = court.Counsellors.find(id);
    if (minister == court.Counsellors.end() || minister->second.Lv < needLevel(call))
        return refused(call, "门客等级不足", "That minister may not fight yet");
    // Sending the same minister again skips this block and keeps the blood and boost of the
    // earlier battles. Another minister gets fresh attributes taken from the court as it is now.
    if (fight.CounsellorId != id) {
        if (std::find(fight.Attacked.begin(), fight.Attacked.end(), id) != fight.Attacked.end())
            return refused(call, "该门客已出战", "That minister has fought already");
        fight.CounsellorId = id;
        fight.CounsellorAttr = ownAttr(minister->second);
        fight.Attacked.push_back(id);
    }
    auto& attr = *fight.CounsellorAttr;
    // Rebuilt from its id for each battle, so a rival that won its last battle returns with full
    // blood.
    const Enemy rival = enemyOf((*enemy)[0]);
    Fighter own{.blood = attr.CurBlood, .eloquence = attr.Eloquence, .knowledge = attr.Knowledge + attr.SkillAdd / 100};
    own.attack = 200 + attr.Aptitude * 90;
    // The bonus is a rounded-down share of the base: aptitude 3 gives 470, and a 50 percent boost
    // adds 235 for 705.
    own.attack = own.attack + std::floor(own.attack * attr.AttackAdd / 100);
    const Fighter foe{.attack = 200 + rival.Aptitude * 90,
                      .blood = rival.Blood,
                      .eloquence = rival.Eloquence,
                      .knowledge = rival.Knowledge};
    // Raises the battle counter first, so the first battle of role 1 uses 7919 + 104729 = 112648.
    // The answer sends this starting value as RandomNum; duel advances its own copy.
    const std::int64_t seed = (c->role.roleId * 7919 + ++c->d.Rolls * 104729) % 134456;
    const bool won = duel(own, foe, seed);
    // The last blow may take the blood below zero, and the stored value stops at zero.
    attr.CurBlood = std::max<std::int64_t>(own.blood, 0);
    if (won) {
        (*enemy)[1] = 1;
        ++fight.MultiDefeat;
        c->d.Score += kWinScore;
    } else if (c->d.RevengeStatus == 0) {
        c->d.CommonStatus = 2;  // the fight is over; it waits for its settlement
    }
    const bool allKill =
        std::all_of(fight.Enemies.begin(), fight.Enemies.end(), [](const auto& e) { return e[1] != 0; });
    save(call, *c);
    return answer(
        *c,
        {{"RandomNum", seed}, {"AllKill", allKill ? 1 : 0}, {"EnemyAttr", toJson(rival)}, {"EnemyYamenScore", 100}});
}

json::object courtData(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    save(call, *c);
    return answer(*c, {{"EnemyScore", 100},
                       {"EnemyNickname", call.say("对手", "Rival")},
                       {"EnemyLv", 5},
                       {"EnemyAvatar", 1},
                       {"EnemyDressList", json::array{}},
                       {"EnemyFigure", 0},
                       {"AnnouncementMsg", json::array{}},
                       {"NotReadMsgCount", 0}});
}

json::object arrestState(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    return answer(*c);
}

json::object sortie(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    // Status 2 blocks a sortie as well as status 1, so a finished fight must be settled first,
    // whether won or lost.
    if (c->d.CommonStatus != 0) return refused(call, "本轮尚未结束", "The current fight is not over");
    if (c->d.RemainAttackTimes < 1) return refused(call, "今日次数已用完", "No attacks are left today");
    --c->d.RemainAttackTimes;
    c->d.CommonStatus = 1;
    // Replaces the whole fight, which clears the used ministers and the win count along with the
    // rivals.
    c->d.Common = {.Enemies = rivalList()};
    save(call, *c);
    return answer(*c, {{"EnemyScore", 100},
                       {"EnemyNickname", call.say("对手", "Rival")},
                       {"EnemyLv", 5},
                       {"EnemyDressList", json::array{}}});
}

// Stores the type as the status, which makes current switch to the challenge. It uses up none of
// the attacks that sortie counts.
json::object challenge(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    const std::int64_t type = call.number("ChallengeType");
    if (type < 1 || type > 3) return refused(call, "参数错误", "Unknown challenge");
    if (c->d.RevengeStatus != 0) return refused(call, "正在挑战中", "A challenge is under way");
    c->d.RevengeStatus = type;
    c->d.Revenge = {.Enemies = rivalList()};
    save(call, *c);
    return answer(*c, {{"EnemyScore", 100}, {"EnemyNickname", call.say("对手", "Rival")}});
}

// Pays one item for three wins and resets the count. In a challenge the prize must be claimed
// before settle, which wipes the whole fight; a settled common fight keeps its count until the
// next sortie.
json::object multiAward(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    if (current(c->d).MultiDefeat < kPrizeDefeats) return refused(call, "连胜次数不足", "Not enough defeats in a row");
    current(c->d).MultiDefeat = 0;
    save(call, *c);
    const auto entry = game::setItemCount(call, c->role, kPrizeItem, game::itemCount(call, c->role, kPrizeItem) + 1);
    return done({{"RemainList", json::array{entry}}});
}

json::object interimAttr(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    auto& fight = current(c->d);
    if (!fight.CounsellorAttr) return refused(call, "尚未出战", "No minister is fighting");
    if (c->d.Pearl < 1) return refused(call, "令牌不足", "Not enough pearls");
    --c->d.Pearl;
    fight.CounsellorAttr->AttackAdd += 50;
    save(call, *c);
    return answer(*c);
}

/// Ends the current fight: its wins become skill and book experience of the fighting minister.
json::object settle(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    auto& fight = current(c->d);
    // Settling clears the minister, so a repeated request stops here and cannot grant the
    // experience twice. A fight with no battle yet cannot be settled either.
    if (fight.CounsellorId == 0) return refused(call, "尚未出战", "No minister has fought");
    auto court = court::courtOf(call, c->role);
    json::array remain;
    // Counts the wins of the whole fight, and the minister fighting last receives them all: two
    // wins give 8 skill and 8 book experience, even if another minister won one of them.
    const std::int64_t wins =
        std::count_if(fight.Enemies.begin(), fight.Enemies.end(), [](const auto& e) { return e[1] != 0; });
    // A minister no longer in the court earns nothing, but the fight still ends below.
    if (auto m = court.Counsellors.find(fight.CounsellorId); m != court.Counsellors.end()) {
        m->second.SkillExp += wins * kExpPerWin;
        m->second.AptitudeExp += wins * kExpPerWin;
        remain.push_back({{"ItemId", 1007},
                          {"Num", m->second.SkillExp},
                          {"CounsellorId", m->first},
                          {"SkillExpAdd", wins * kExpPerWin}});
        remain.push_back({{"ItemId", 1006}, {"Num", m->second.AptitudeExp}, {"CounsellorId", m->first}});
        court::saveCourt(call, c->role, court);
    }
    if (c->d.RevengeStatus > 0) {
        // Must come before the reset, because fight refers to the Revenge object that is cleared
        // two lines on.
        c->d.RevengeFought.push_back(fight.CounsellorId);
        c->d.RevengeStatus = 0;
        c->d.Revenge = {};
    } else {
        c->d.CommonStatus = 0;
        c->d.Common.CounsellorId = 0;
        c->d.Common.CounsellorAttr.reset();
    }
    save(call, *c);
    return answer(*c, {{"EnemyScore", 100}, {"RemainList", remain}});
}

// Finds the role itself by its own id; any other id gets Status 1.
json::object search(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    if (call.number("ShowId") != role->roleId) return done({{"Status", 1}});
    return done({{"RoleInfo", {{"Rid", role->roleId}, {"Nickname", role->name}}}});
}

// The board has a single line, the role's own, so its place is 1.
json::object rank(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    const json::object line{{"YamenScore", c->d.Score},
                            {"Nickname", c->role.name},
                            {"DressList", json::array{}},
                            {"RankRid", c->role.roleId}};
    return done(
        {{"YamenScoreRank", json::array{line}}, {"Place", 1}, {"Nickname", c->role.name}, {"Score", c->d.Score}});
}

// Keeps the client's number as sent; later answers return it beside the record.
json::object popUp(Call& call) {
    json::object refusal;
    auto c = contextOf(call, refusal);
    if (!c) return refusal;
    c->d.PopUpState = call.number("PopUpState");
    save(call, *c);
    return done();
}

}  // namespace

// Both 10803 and 10804 lead to battle, since the saved state, not the action number, decides which
// fight is meant. The two message lists are answered empty without looking up the role.
void duels(Registry& registry) {
    registry.actions(game::kService, {{"10801", courtData},
                                      {"10802", arrestState},
                                      {"10803", battle},
                                      {"10804", battle},
                                      {"10805", sortie},
                                      {"10806", challenge},
                                      {"10807", multiAward},
                                      {"10810",
                                       [](Call&) {
                                           return done({{"AnnouncementMsg", json::array{}}});
                                       }},
                                      {"10811", search},
                                      {"10812", interimAttr},
                                      {"10813", rank},
                                      {"10814",
                                       [](Call&) {
                                           return done({{"DefendMsg", json::array{}}, {"EnemyMsg", json::array{}}});
                                       }},
                                      {"10815", settle},
                                      {"10816", popUp}});
}

}  // namespace ost::standin::actions
