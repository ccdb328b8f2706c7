// Court duels: storing the court record, the duel replay and the ministers that may fight.

#include "modules/campaign/duelMod.hpp"

#include <algorithm>
#include <cmath>

#include "frame/client.hpp"
#include "frame/tools/translate.hpp"
#include "modules/court/ministerMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/sessionHooks.hpp"

namespace ost::modules {

namespace {

// The replay matches the server only while both use the same three numbers, so they cannot be
// tuned on the client alone.
constexpr std::int64_t kDiceFactor = 8121;
constexpr std::int64_t kDiceIncrement = 28411;
constexpr std::int64_t kDiceModulus = 134456;
// Used when the settings hold no `YamenNeedCounsellorLv`.
constexpr std::int64_t kDefaultNeedLevel = 60;
// Bounds a replay in which damage is dealt but too little to finish anyone; the harmless-strike
// limit does not catch that case.
constexpr int kMaxStrikes = 1'000'000;

bool contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// The dice of a replay: every roll moves the seed on and reads the new one.
struct Dice {
    std::int64_t seed;
    std::int64_t roll() { return seed = CourtMod::LCGDice(seed); }
};

// Takes exactly two rolls, first the spread and then the multiplied strike. Another order, or
// skipping the second roll, would shift all later rolls and change the outcome.
std::int64_t strike(const DuelFighter& f, Dice& dice) {
    // The remainder 0 to 20 becomes a share of 0.90 to 1.10. A remainder of 13 gives 1.03, so an
    // attack of 2000 deals 2060.
    const double share = double(CourtMod::get_random_result(dice.roll(), 21) + 90) / 100;
    double damage = std::floor(share * f.attack);
    // The draw runs from 1 to 10000. An eloquence of 0.25 succeeds for 1 to 2500, 0 never succeeds
    // and 1 always does. With knowledge 1.5 the 2060 above becomes 3090.
    if (double(CourtMod::get_random_result(dice.roll(), 10000) + 1) <= f.eloquence * 10000)
        damage = std::floor(damage * f.knowledge);
    return std::int64_t(damage);
}

}  // namespace

void CourtMod::initCourtData() {
    // Only the two records are emptied; the replay seed and the all-defeated mark stay.
    my_ = {};
    foe_ = {};
}

// Besides returning the counts it sets `my_.win_times`, so the last list counted decides that
// value. For {7,0}, {8,1}, {9,0} the result is 3 enemies, 2 left and 1 win.
CourtEnemyNum CourtMod::countEnemies(const std::vector<CourtEnemyEntry>& list) {
    CourtEnemyNum n{.maxNum = std::int64_t(list.size())};
    // An entry with fewer than two numbers still counts in `maxNum`, and therefore as defeated.
    for (const auto& e : list)
        if (e.size() >= 2 && e[1] == 0) ++n.curNum;
    my_.win_times = n.maxNum - n.curNum;
    return n;
}

void CourtMod::storeRecord(const CourtAnswer& answer, std::optional<std::int64_t> keptStatus) {
    // An answer without a record leaves the whole stored state alone.
    if (!answer.YamenRecord) return;
    const auto& r = *answer.YamenRecord;
    my_.score = r.YamenScore;
    my_.remain_attack_times = r.RemainAttackTimes;
    my_.interim_attr_pearl = r.InterimAttrPearl;
    my_.last_refresh_time = r.RefreshUnix;
    my_.attack_status = r.CommonAttackStatus;
    // Kept apart from `attacked_counsellors`, because `getFightableMinisters` needs the special
    // fight's list even while the common fight is current.
    my_.revenge_attacked_counsellors = r.RevengeAttackedCounsellors;
    my_.revenge_multi_kill = r.RevengeMultiDefeat;
    my_.multi_kill = r.CommonMultiDefeat;
    my_.counsellor_id = r.CommonCounsellorId;
    my_.attacked_counsellors = r.CommonAttackedCounsellors;
    my_.buy_cfg = r.CommonBuyCfg;
    my_.buy_interim_attr_status = r.CommonBuyInterimAttrStatus;
    my_.counsellor_attr = r.CommonCounsellorAttr;
    my_.isFenshenChanllenge = answer.IsFenshenChanllenge;
    // Overwritten only when present, so a state set by `action10816` survives answers that do not
    // mention it.
    if (answer.PopUpState) my_.popUpState = answer.PopUpState;
    foe_.enemy_random_counsellors = r.CommonEnemyRandomCounsellors;
    // The common fight is stored first as the base; the block below replaces it, win count
    // included, when a special fight is selected.
    foe_.enemy_num = countEnemies(r.CommonEnemyAllCounsellors);

    // Always the server's status, even if a kept one makes the selection. With 3 kept and 0
    // answered, the special fields are loaded while `revengeStatus()` already returns 0.
    my_.revenge_attack_status = r.RevengeAttackStatus;
    const std::int64_t selecting = keptStatus && *keptStatus > 0 ? *keptStatus : r.RevengeAttackStatus;
    if (selecting > 0) {
        my_.counsellor_id = r.RevengeCounsellorId;
        my_.counsellor_attr = r.RevengeCounsellorAttr;
        my_.buy_interim_attr_status = r.RevengeBuyInterimAttrStatus;
        my_.attacked_counsellors = r.RevengeAttackedCounsellors;
        my_.multi_kill = r.RevengeMultiDefeat;
        my_.buy_cfg = r.RevengeBuyCfg;
        foe_.enemy_random_counsellors = r.RevengeEnemyRandomCounsellors;
        foe_.enemy_num = countEnemies(r.RevengeEnemyAllCounsellors);
    }
    // Must follow the selection above, since that may have changed `counsellor_id`. An unknown id
    // clears the table row.
    const auto* row = mod<MinisterMod>().get_minister_setting(my_.counsellor_id);
    my_.counsellor_data = row ? std::optional<TcCounsellorRow>(*row) : std::nullopt;
}

// --- The replay.

DuelFighter CourtMod::getBattleData(std::optional<std::int64_t> foeId) {
    DuelFighter f;
    if (foeId) {
        const auto* row = mod<MinisterMod>().get_minister_setting(*foeId);
        const CourtEnemyAttr attr = foe_.counsellor_attr.value_or(CourtEnemyAttr{});
        f.name = row ? row->Name : "";
        f.shortName = row ? row->ShortName : "";
        f.id = *foeId;
        f.lv = attr.Lv.value_or(1);
        f.aptitude = attr.Aptitude;
        // Aptitude 10 gives an attack of 1100.
        f.attack = 200 + f.aptitude * 90;
        f.full_blood = f.cur_blood = f.init_blood = attr.Blood;
        f.eloquence = attr.Eloquence;
        f.knowledge = attr.Knowledge;
        return f;
    }
    const CourtCounsellorAttr attr = my_.counsellor_attr.value_or(CourtCounsellorAttr{});
    if (my_.counsellor_data) {
        f.name = my_.counsellor_data->Name;
        f.shortName = my_.counsellor_data->ShortName;
        f.id = my_.counsellor_data->CounsellorId;
    }
    // The shadow differs from its minister only in the short name here; the fighting values come
    // from the same attributes.
    if (getIsFenshen()) {
        const std::string text(client().dictionaries().langFile("CourtScene_ChallengeDialog_Txt_Shadow"));
        f.shortName = frame::sharpReplace(text, frame::TextArg(f.shortName), client().langCode(), &client().log());
    }
    f.lv = attr.Lv;
    f.aptitude = attr.Aptitude;
    f.attack = 200 + f.aptitude * 90;
    // The bonus is rounded down before it is added: 15 percent on 1100 adds 165 and gives 1265.
    f.attack = f.attack + std::floor(f.attack * attr.AttackAdd.value_or(0) / 100);
    f.full_blood = attr.FullBlood;
    // `CurBlood` is also what the fighter is left with in `battle_after_blood`, so a start value
    // set by the court screen takes precedence for the replay.
    f.cur_blood = my_.old_blood ? *my_.old_blood : attr.CurBlood.value_or(0);
    f.init_blood = f.cur_blood;
    f.eloquence = attr.Eloquence;
    // The percentage is added to the multiplier, not multiplied with it: 1.5 with 20 percent
    // becomes 1.7.
    f.knowledge = attr.Knowledge + attr.SkillAdd.value_or(0) / 100;
    f.battle_after_blood = attr.CurBlood.value_or(0);
    return f;
}

std::int64_t CourtMod::LCGDice(std::int64_t x) {
    // The second modulo lifts a negative remainder into 0 to 134455. A seed of 1 gives 36532.
    return ((kDiceFactor * x + kDiceIncrement) % kDiceModulus + kDiceModulus) % kDiceModulus;
}

// The result lies in 0 to n - 1 for negative x too (-3 and 5 give 2); an n of 0 or less gives 0
// instead of a division by zero.
std::int64_t CourtMod::get_random_result(std::int64_t x, std::int64_t n) { return n > 0 ? ((x % n) + n) % n : 0; }

DuelResult CourtMod::onBattleResult(const DuelFighter& own, const DuelFighter& foe, std::int64_t seed) {
    Dice dice{seed};
    DuelResult out{.ownBlood = own.init_blood, .foeBlood = foe.init_blood};
    // The first roll picks who begins: remainders 0 to 4999 the own minister, 5000 to 9999 the
    // foe. It has to come before any strike to keep the rolls in step.
    bool foeStrikes = get_random_result(dice.roll(), 10000) + 1 > 5000;
    int harmless = 0;
    for (int n = 0; n < kMaxStrikes && harmless < kMaxHarmlessStrikes; ++n, foeStrikes = !foeStrikes) {
        const std::int64_t damage = strike(foeStrikes ? foe : own, dice);
        // Harmless strikes of both sides count together, and one that deals damage starts the
        // count again.
        harmless = damage > 0 ? 0 : harmless + 1;
        if (foeStrikes) {
            out.ownBlood -= damage;
            // The blood is not clamped, so the loser's value in the result may be below 0.
            if (out.ownBlood <= 0) {
                out.winner = 1;
                return out;
            }
        } else {
            out.foeBlood -= damage;
            if (out.foeBlood <= 0) {
                out.winner = 0;
                return out;
            }
        }
    }
    return out;  // nobody could finish the other
}

// --- Ministers.

std::int64_t CourtMod::needLevel() {
    return mod<session::DataMod>().getEnvCfg<std::int64_t>("YamenNeedCounsellorLv").value_or(kDefaultNeedLevel);
}

std::tuple<std::vector<RoleCounsellor>, std::vector<RoleCounsellor>, std::int64_t> CourtMod::getBattleCounsellor() {
    std::vector<RoleCounsellor> available, eligible;
    const std::int64_t need = needLevel();
    for (auto& m : mod<MinisterMod>().get_minister_UnLock()) {
        if (m.Lv < need) continue;
        eligible.push_back(m);
        if (!contains(my_.attacked_counsellors, m.CounsellorId)) available.push_back(m);
    }
    // The third value counts the whole attacked list, including ministers who are not eligible.
    return {std::move(available), std::move(eligible), std::int64_t(my_.attacked_counsellors.size())};
}

std::pair<std::int64_t, std::int64_t> CourtMod::getExtraTimesData() {
    const auto [available, eligible, attacked] = getBattleCounsellor();
    const std::int64_t freeTimes =
        mod<session::DataMod>().getEnvCfg<std::int64_t>("YamenChallengeFreeTimes").value_or(0);
    const std::int64_t maximum = std::int64_t(eligible.size()) / 5;
    // With 23 eligible ministers the maximum is 4. If 6 have attacked and 4 attacks are free, 2
    // extra ones are used and 2 remain.
    return {maximum - std::max<std::int64_t>(0, attacked - freeTimes), maximum};
}

std::vector<FightableMinister> CourtMod::getFightableMinisters(bool onlyNotFought) {
    std::vector<FightableMinister> list;
    const std::int64_t need = needLevel();
    for (auto& m : mod<MinisterMod>().get_minister_UnLock(0)) {
        if (m.Lv < need) continue;
        const bool shadowed = m.Id == kShadowMinister;
        list.push_back({.minister = m});
        // Marks the entry just added, so it has to happen before the shadow is appended and
        // becomes the last one.
        if (contains(my_.revenge_attacked_counsellors, m.CounsellorId)) {
            list.back().HasFighted = true;
            list.back().Attacked = 0;
        }
        if (shadowed) {
            // The shadow has its own flag from the server; whether minister 52 has fought does not
            // affect it.
            const bool fought = my_.isFenshenChanllenge == 1;
            list.push_back({.minister = m, .Attacked = fought ? 0 : 1, .HasFighted = fought, .IsShadow = true});
        }
    }
    if (onlyNotFought) std::erase_if(list, [](const FightableMinister& f) { return f.HasFighted; });
    // Equal keys keep their order: minister 52 before its shadow.
    std::stable_sort(list.begin(), list.end(), [](const FightableMinister& a, const FightableMinister& b) {
        // Those who may still fight come first, then the higher total aptitude, then the lower id.
        if (a.Attacked != b.Attacked) return a.Attacked > b.Attacked;
        if (a.minister.SumAptitude != b.minister.SumAptitude) return a.minister.SumAptitude > b.minister.SumAptitude;
        return a.minister.CounsellorId < b.minister.CounsellorId;
    });
    return list;
}

std::pair<bool, std::string> CourtMod::check_state() const {
    // Checked first, so this reason wins when a special fight is open as well.
    if (my_.attack_status == 2) return {false, "Modules_CourtMod_Checkstate_Txt"};
    switch (revengeStatus()) {
        case 1:
            return {false, "Modules_CourtMod_Checkstate_Txt_Challenge"};
        case 2:
            return {false, "Modules_CourtMod_Checkstate_Txt_Revenge"};
        case 3:
            return {false, "Modules_CourtMod_Checkstate_Txt_Kill"};
        default:
            return {true, ""};
    }
}

bool CourtMod::isTriggerSkill(double delta, int kind, double value) {
    if (delta >= 0) return false;
    // Only an exact match counts: with a value of 50, kind 4 needs a delta of -200 and any other
    // kind -100.
    return std::fabs(delta) == value * (kind == 4 ? 4 : 2);
}

std::vector<json::object>& CourtMod::rank_sort(std::vector<json::object>& list, const std::string& key) const {
    const auto& dateToSec = session::sessionHooks(client()).dateToSec;
    auto stamp = [&](const json::object& entry) -> std::int64_t {
        std::string text;
        if (const auto* v = entry.if_contains(key)) jsondetail::readString(*v, text);
        // Without the date hook all stamps are 0, and the stable sort leaves the list in its
        // order.
        return dateToSec ? dateToSec(text) : 0;
    };
    std::stable_sort(list.begin(), list.end(),
                     [&](const json::object& a, const json::object& b) { return stamp(a) > stamp(b); });
    return list;
}

}  // namespace ost::modules
