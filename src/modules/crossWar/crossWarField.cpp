// The battlefield: troops on the road and at the gates, attacks, vitality, shields, the Sipahi strike and the list
// of all troops.

#include <algorithm>

#include "frame/client.hpp"
#include "frame/dictionaries.hpp"
#include "frame/tools/translate.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/crossWar/crossWarJson.hpp"
#include "modules/crossWar/crossWarMod.hpp"
#include "modules/crossWar/crossWarRules.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"

namespace ost::modules::crossWar {

using namespace cwjson;

namespace {

constexpr std::int64_t kShieldMinister = 2;

// A missing field or one of another type gives an empty array, so the loops over the server's
// lists need no checks of their own. The result is a copy, independent of the answer.
json::array arrayOf(const json::value& v, std::string_view key) {
    const auto* f = fieldOf(v, key);
    return f && f->is_array() ? f->get_array() : json::array{};
}

// Only positive offsets get an explicit plus; zero stays a bare "0" and a negative number brings
// its own sign.
std::string zoneText(double hours) {
    if (hours == 0) return "0";
    return (hours > 0 ? "+" : "") + formatNumber(hours);
}

}  // namespace

// Uses find at both levels because operator[] would create an empty troop for an unknown place.
// The pointer leads into the map, so it must not be kept once tTroop is cleared or replaced.
const CrossWarTroop* FieldRecord::troopAt(const TroopRef& ref) const {
    const auto gate = tTroop.find(ref.gate);
    if (gate == tTroop.end()) return nullptr;
    const auto slot = gate->second.find(ref.slot);
    return slot == gate->second.end() ? nullptr : &slot->second;
}

// Reuses the const lookup. Casting const away is allowed here because this overload is called on a
// record that is not const.
CrossWarTroop* FieldRecord::troopAt(const TroopRef& ref) {
    return const_cast<CrossWarTroop*>(std::as_const(*this).troopAt(ref));
}

// With fresh set, identity and label are filled in as well; an update changes just the figures
// that move during the fight. The label joins alliance name, troop id and server, as in
// "Name-2(S1)".
void CrossWarMod::buildTroop(CrossWarTroop& troop, const json::object& entry, bool fresh) {
    const json::value e = entry;
    const auto& c = cfg();
    const double hp = realOf(e, "HpPercent");
    const std::int64_t distance = numOf(e, "Distance");
    if (fresh) {
        troop.gate = numOf(e, "ChooseGate");
        troop.locate = numOf(e, "Locate");
        troop.troopId = numOf(e, "TroopId");
        troop.allianceGuid = strOf(e, "AllianceGuid");
        troop.server = valueOf(e, "ServerId");
        troop.flagId = strOf(e, "FlagId");
        troop.alliance =
            strOf(e, "AllianceName") + "-" + std::to_string(troop.troopId) + "(" + textOf(troop.server) + ")";
        // Compares with the guid stored in state_.tField, so that record must be in place before
        // fresh troops are built. An empty guid is never the player's.
        troop.isMy = !troop.allianceGuid.empty() && troop.allianceGuid == state_.tField.allianceGuid;
    }
    troop.bloodPer = hp;
    troop.shieldNum = numOf(e, "Defend");
    // This order comes from the server also for defeated troops; rankDefeated must run afterwards
    // to move those behind the living.
    troop.rank = numOf(e, "Order");
    troop.gateTime = numOf(e, "InGateReviveTime");
    // Gate time alone is not enough: a troop without health does not hold the gate even if its
    // time is still above 0.
    troop.isOccupy = troop.gateTime > 0 && hp > 0;
    troop.time = troopSeconds(distance, hp, c.MinSpeed);
    troop.linePer = troopLinePer(distance, c.Distance);
    troop.leftNum = troopFigures(hp);
}

// Counts the living first, then numbers the defeated onwards from there in slot order. With three
// living and two defeated, the defeated get ranks 4 and 5, while the living keep the server's
// ranks.
void CrossWarMod::rankDefeated(std::map<std::int64_t, std::map<std::int64_t, CrossWarTroop>>& field) const {
    for (auto& [gate, slots] : field) {
        std::int64_t living = 0;
        for (const auto& [slot, t] : slots)
            if (t.bloodPer > 0) ++living;
        for (auto& [slot, t] : slots)
            if (t.bloodPer <= 0) t.rank = ++living;
    }
}

void CrossWarMod::advanceTicker() {
    auto& f = state_.tField;
    auto& g = f.tGate;
    // Runs through 1 to gateNum and starts over: with four gates, 4 becomes 4 % 4 + 1 = 1. Testing
    // gateNum first avoids a remainder by zero before the field is loaded.
    g.index = f.gateNum > 0 ? g.index % f.gateNum + 1 : 1;
    const auto slot = f.tTroopGate.find(g.index);
    const auto* t = slot == f.tTroopGate.end() ? nullptr : f.troopAt(slot->second);
    g.alliance = t ? t->alliance : text("CrossWarScene_RankDialog_Text_NoAlliance");
    // In the other rounds the gate name stays as action18401 set it, since there is just one place
    // to show.
    if (war().isRound1) g.gate = gateText(g.index);
}

// Changes troops already on the field and does not add new ones. Even when teamList is not an
// array, the defeated are ranked again and the ticker moves on, so each call shows the next gate.
void CrossWarMod::updateTroops(const json::value& teamList) {
    auto& f = state_.tField;
    const auto* list = teamList.if_array();
    if (list) {
        for (const auto& e : *list) {
            if (!e.is_object()) continue;
            const TroopRef ref{numOf(e, "ChooseGate"), numOf(e, "Locate")};
            auto* troop = f.troopAt(ref);
            if (!troop) continue;  // not on the field
            buildTroop(*troop, e.get_object(), false);
            // Round 2 has a single place to hold, stored under key 1 whatever gate the troop
            // chose.
            const std::int64_t slot = war().isRound2 ? 1 : troop->gate;
            if (troop->isOccupy) {
                f.tTroopGate[slot] = ref;
            } else if (const auto held = f.tTroopGate.find(slot);
                       held != f.tTroopGate.end() && held->second.gate == ref.gate && held->second.slot == ref.slot) {
                // A troop that no longer occupies leaves its gate free.
                f.tTroopGate.erase(held);
            }
        }
    }
    rankDefeated(f.tTroop);
    advanceTicker();
}

// Builds a new record from the answer and replaces the old one as a whole, so nothing from an
// earlier field survives. done runs after ranks, ticker and shield window are ready.
void CrossWarMod::action18401(bool needAttack, Callback<> done) {
    send(18401, {{"NeedAttackJson", needAttack ? 1 : 0}}, [this, done](const json::value& answer) {
        const auto role = valueOf(answer, "RoleInfo");
        const auto& c = cfg();
        const auto& w = war();
        FieldRecord f;
        f.title =
            w.isRound1 ? "CrossWarScene_BattlefieldDialog_Title_Gate" : "CrossWarScene_BattlefieldDialog_Title_Palace";
        f.allianceGuid = strOf(role, "AllianceGuid");
        // Stays unset when the role has no troop; getAllTroop and action18402 treat that
        // differently from a troop with id 0.
        if (const auto* id = fieldOf(role, "TroopId"); id && !id->is_null()) f.troopId = numOf(role, "TroopId");
        // Each entry is an array of minister id and power. An empty or malformed entry is skipped,
        // and a missing power counts as 0.
        for (const auto& pair : arrayOf(role, "AttackCounsellor")) {
            const auto* p = pair.if_array();
            if (!p || p->empty()) continue;
            AttackMinister m;
            m.id = fromJson<std::int64_t>((*p)[0]);
            m.power = p->size() > 1 ? fromJson<std::int64_t>((*p)[1]) : 0;
            m.name = ministerName(m.id);
            f.tAttack.push_back(std::move(m));
        }
        // Keeps the strongest minister; the strict comparison lets the first one win a tie.
        for (const auto& m : f.tAttack)
            if (!f.tMinister || m.power > f.tMinister->power) f.tMinister = m;
        f.cheerNum = numOf(role, "RemainCheerTimes", c.CheerLimit);
        f.cheerTime = numOf(role, "CheerTimeCd", 0);
        f.shieldNum = numOf(role, "Defend");
        f.strength = numOf(role, "Vitality");
        f.lastRecoveryTime = numOf(role, "UpdateVitalityTime");
        f.score = valueOf(role, "Score");
        f.power = valueOf(role, "Attack");
        f.add = valueOf(role, "AttackAddition");
        auto& p = f.tPrice;
        p.silverCount = numOf(role, "SilverCount");
        p.diamondCount = numOf(role, "DiamondCount");
        p.silverLimit = c.SilverLimit;
        p.isLimit = p.silverCount == p.silverLimit;
        // The first price list is for silver and the second for diamonds. A configuration with
        // fewer lists gives empty ones instead of an access past the end.
        const auto silver = c.StrengthPrice.size() > 0 ? c.StrengthPrice[0] : std::vector<std::int64_t>{};
        const auto diamond = c.StrengthPrice.size() > 1 ? c.StrengthPrice[1] : std::vector<std::int64_t>{};
        p.silverPrice = nextPrice(silver, p.silverCount);
        p.diamondPrice = nextPrice(diamond, p.diamondCount);
        p.sipahiPrice = c.SipahiPrice;
        auto& aid = f.tAid;
        // Joins the times with a slash between them: two entries "a" and "b" give "a/b".
        for (std::size_t i = 0; i < c.ShieldTime2.size(); ++i) aid.time1 += (i ? "/" : "") + c.ShieldTime2[i];
        aid.zone = zoneText(mod<session::DataMod>().record().TimeZone.value_or(0));
        aid.ministerId = kShieldMinister;
        aid.ministerName = ministerName(kShieldMinister);
        aid.shieldCount = numOf(role, "GetDefendIndex");
        f.gateNum = w.isRound1 ? 4 : 1;
        if (w.isRound2) f.tGate.gate = text("CrossWarScene_BattlefieldDialog_Text_Palace");
        for (const auto& e : arrayOf(answer, "ReportList")) f.tReport.push_back(fromJson<CrossWarReport>(e));
        // Merely naming the key creates an empty gate, so getLeftTroopNum also reports 0 for gates
        // without troops.
        for (std::int64_t g = 1; g <= 4; ++g) f.tTroop[g];
        // Has to happen before the troops are built: buildTroop reads the alliance guid from
        // state_.tField to decide which troops are the player's.
        state_.tField = std::move(f);
        auto& field = state_.tField;
        for (const auto& e : arrayOf(answer, "TeamList")) {
            if (!e.is_object()) continue;
            CrossWarTroop troop;
            buildTroop(troop, e.get_object(), true);
            const TroopRef ref{troop.gate, troop.locate};
            field.tTroop[troop.gate][troop.locate] = troop;
            if (troop.isOccupy) field.tTroopGate[w.isRound2 ? 1 : troop.gate] = ref;
            if (troop.isMy) field.tTroopMy[troop.troopId] = ref;
        }
        // Ranks need the complete list of troops, and the ticker needs the occupied gates, so both
        // wait until the loop is done.
        rankDefeated(field.tTroop);
        advanceTicker();
        updateAid();
        done();
    });
}

// A lighter refresh than action18401: reports are replaced, the four role values change only if
// RoleInfo is an object, and troops are updated in place.
void CrossWarMod::action18404(Callback<> done) {
    send(18404, {{"NeedAttackJson", 0}}, [this, done](const json::value& answer) {
        auto& f = state_.tField;
        f.tReport.clear();
        for (const auto& e : arrayOf(answer, "ReportList")) f.tReport.push_back(fromJson<CrossWarReport>(e));
        if (const auto* role = fieldOf(answer, "RoleInfo"); role && role->is_object()) {
            f.strength = numOf(*role, "Vitality");
            f.score = valueOf(*role, "Score");
            f.power = valueOf(*role, "Attack");
            f.add = valueOf(*role, "AttackAddition");
        }
        updateTroops(valueOf(answer, "TeamList"));
        done();
    });
}

// The result line goes in before the other values, so names inside it are filled by the same final
// replacement. No resultKey leaves the marker as it is; an empty key removes it.
std::string CrossWarMod::fightText(const AttackResult& result) {
    std::string body(client().dictionaries().langFile(result.textKey));
    if (result.resultKey) {
        const std::string value = result.resultKey->empty() ? "" : text(*result.resultKey);
        // Repeats until no marker is left; 8 is the length of "#result#".
        for (std::size_t at; (at = body.find("#result#")) != std::string::npos;) body.replace(at, 8, value);
    }
    // One line serves several outcomes (a bag's line with or without a gate), so a value that the line does not
    // name is left out rather than failing the whole line.
    frame::TextArgMap args;
    for (const auto& [k, v] : result.args)
        if (body.find("#" + k + "#") != std::string::npos) args.emplace(k, frame::TextArg(v));
    return frame::sharpReplace(body, args, client().langCode(), &client().log());
}

// The troop is looked up again by gate and slot when the answer arrives, because the target passed
// in may no longer exist by then. done receives a status if no fight result was made, and nullopt
// after a full one.
void CrossWarMod::action18402(const CrossWarTroop& target, Callback<std::optional<std::int64_t>> done) {
    const TroopRef ref{target.gate, target.locate};
    send(18402, {{"AllianceGuid", target.allianceGuid}, {"TroopId", target.troopId}},
         [this, done, ref](const json::value& answer) {
             auto& f = state_.tField;
             const std::int64_t status = numOf(answer, "Status");
             const std::int64_t bag = numOf(answer, "BagId");
             const std::int64_t enemyId = numOf(answer, "MinisterId");
             f.strength = numOf(answer, "Vitality");
             f.lastRecoveryTime = numOf(answer, "UpdateVitalityTime");
             auto* t = f.troopAt(ref);
             if (t) t->shieldNum = numOf(answer, "Defend");
             // Vitality and shield are already stored at this point, but tResult and the troops
             // stay unchanged.
             if (status == 4 || status == 6) return done(status);
             const std::string targetLabel = t ? t->alliance : "";
             AttackResult r;
             FightSide mine;
             if (f.tMinister) mine.id = f.tMinister->id, mine.name = f.tMinister->name;
             // The label of the player's side comes from their own troop, found through tTroopMy;
             // without a troop it stays empty.
             if (f.troopId)
                 if (const auto own = f.tTroopMy.find(*f.troopId); own != f.tTroopMy.end())
                     if (const auto* o = f.troopAt(own->second)) mine.alliance = o->alliance;
             FightSide enemy{.id = enemyId, .name = status == 5 ? "" : ministerName(enemyId), .alliance = targetLabel};
             r.tMinister = {mine, enemy};
             // Status 5 uses the second text and has no enemy minister to name.
             r.textKey = std::string("AllianceWarScene_FightInfo_") + (status == 5 ? "2" : "1");
             // The position in this list, counted from 1, is the number used in the text keys:
             // status 2 gives 1, 3 gives 2, 7 gives 3 and 1 gives 4. Status 5 is not listed and
             // keeps the bare key.
             static constexpr std::array<std::int64_t, 4> kPlaces{2, 3, 7, 1};
             std::optional<std::int64_t> p;
             for (std::size_t i = 0; i < kPlaces.size(); ++i)
                 if (kPlaces[i] == status) p = std::int64_t(i) + 1;
             if (p) {
                 // A bag takes precedence over the status: status 3 ends in "_1_705" with bag 705
                 // and in "_1_2" without a bag. Status 1 without a bag adds nothing.
                 if (bag > 0)
                     r.textKey += "_" + std::to_string(bag);
                 else if (status > 1)
                     r.textKey += "_" + std::to_string(*p);
                 // These bags also carry a result line: with status 3 it is
                 // "AllianceWarScene_FightResult_2". Status 1 has position 4 and gets an empty
                 // key, which makes fightText drop the marker.
                 if (bag >= 701 && bag <= 708)
                     r.resultKey = *p < 4 ? "AllianceWarScene_FightResult_" + std::to_string(*p) : std::string();
             }
             r.args["minister1"] = mine.name;
             if (bag > 0 || (status != 3 && status != 7)) r.args["minister2"] = enemy.name;
             r.args["alliance"] = targetLabel;
             if (status == 7)
                 r.args["gate"] =
                     war().stage == 6 ? text("CrossWarScene_BattlefieldDialog_Text_Palace") : gateText(t ? t->gate : 0);
             if (bag == 703 || bag == 704 || bag == 707)
                 if (auto effect = warBufEffect(bag)) r.args["effect"] = textOf(*effect);
             r.state = status;
             r.id = enemyId;
             r.bloodBefore = realOf(answer, "BloodBefore");
             r.bloodAfter = realOf(answer, "BloodAfter");
             // Shares the loss among the attacking ministers: from 100 to 40 with three of them is
             // 20 each. Without ministers it is 0, which avoids a division by zero.
             r.blood = f.tAttack.empty() ? 0 : (r.bloodBefore - r.bloodAfter) / double(f.tAttack.size());
             r.bagId = bag;
             r.damage = valueOf(answer, "Hurt");
             r.flagId = t ? t->flagId : "";
             f.tResult = std::move(r);
             // Set before updateTroops, so the target's health is current even if TeamList does
             // not contain it; an entry there overrides it.
             if (status != 5 && t) t->bloodPer = realOf(answer, "HpPercent");
             updateTroops(valueOf(answer, "TeamList"));
             done(std::nullopt);
         });
}

// The callback's value depends on the purchase: for 1 it tells whether the silver limit is
// reached, for 2 whether the diamond price has changed. nullopt means that neither count was
// raised.
void CrossWarMod::action18403(std::int64_t index, Callback<std::optional<bool>> done) {
    send(18403, {{"BuyType", index}}, [this, done, index](const json::value& answer) {
        auto& f = state_.tField;
        auto& p = f.tPrice;
        const auto& c = cfg();
        f.strength = numOf(answer, "Vitality");
        const auto silver = c.StrengthPrice.size() > 0 ? c.StrengthPrice[0] : std::vector<std::int64_t>{};
        const auto diamond = c.StrengthPrice.size() > 1 ? c.StrengthPrice[1] : std::vector<std::int64_t>{};
        if (index == 1) {
            // Once each silver price has been used, the count stays put, though the vitality from
            // the answer has already been stored.
            if (p.silverCount >= std::int64_t(silver.size())) return done(std::nullopt);
            ++p.silverCount;
            p.silverPrice = nextPrice(silver, p.silverCount);
            p.isLimit = p.silverCount == p.silverLimit;
            return done(p.isLimit);
        }
        if (index == 2) {
            ++p.diamondCount;
            const auto next = nextPrice(diamond, p.diamondCount);
            const bool changed = next != p.diamondPrice;
            p.diamondPrice = next;
            return done(changed);
        }
        done(std::nullopt);
    });
}

void CrossWarMod::action18405(const CrossWarTroop& ownTroop, Callback<std::int64_t> done) {
    const TroopRef ref{ownTroop.gate, ownTroop.locate};
    send(18405, {{"AllianceGuid", allianceGuid()}, {"TroopId", ownTroop.troopId}, {"DefendCount", 1}},
         [this, done, ref](const json::value& answer) {
             auto& f = state_.tField;
             // Two shield numbers change: the one on the troop, if it is still on the field, and
             // the player's own stock from RoleInfo.
             if (auto* t = f.troopAt(ref)) t->shieldNum = numOf(valueOf(answer, "TeamInfo"), "Defend");
             f.shieldNum = numOf(valueOf(answer, "RoleInfo"), "Defend");
             done(numOf(answer, "Status"));
         });
}

void CrossWarMod::action18406(Callback<std::int64_t> done) {
    send(18406, {}, [this, done](const json::value& answer) {
        auto& f = state_.tField;
        const auto role = valueOf(answer, "RoleInfo");
        f.shieldNum = numOf(role, "Defend");
        f.tAid.shieldCount = numOf(role, "GetDefendIndex");
        // Must follow the new shieldCount, because the window for the next shield is worked out
        // from it.
        updateAid();
        done(numOf(answer, "Status"));
    });
}

// Without a gate, null is sent and the label is searched at all gates; with one, only troops there
// are matched. A hit on an unknown troop is kept with an empty label. Damage is shown as a loss,
// so "250" becomes "-250".
void CrossWarMod::action18408(std::optional<std::int64_t> gate, Callback<std::int64_t> done) {
    send(18408, {{"Gate", gate ? json::value(*gate) : json::value()}}, [this, done, gate](const json::value& answer) {
        auto& f = state_.tField;
        f.tSipahiDamage.clear();
        for (const auto& hit : arrayOf(answer, "XpxInfoList")) {
            const auto guid = strOf(hit, "AllianceGuid");
            const auto troopId = numOf(hit, "TroopId");
            std::string label;
            for (const auto& [g, slots] : f.tTroop) {
                if (gate && g != *gate) continue;
                for (const auto& [s, t] : slots)
                    if (t.allianceGuid == guid && t.troopId == troopId) label = t.alliance;
            }
            f.tSipahiDamage.push_back({.troop = label, .damage = "-" + strOf(hit, "Hurt")});
        }
        updateTroops(valueOf(answer, "TeamList"));
        done(numOf(answer, "Status"));
    });
}

// Works on a copy of the field, so the sort values, cheers and order texts do not reach the troops
// in tTroop. The outcome is one list per gate in round 1 and a single list otherwise.
void CrossWarMod::action18415(Callback<> done) {
    send(18415, {}, [this, done](const json::value& answer) {
        const auto cheers = valueOf(answer, "CheerInfo");
        auto copy = state_.tField.tTroop;
        rankDefeated(copy);
        const bool round1 = war().isRound1;
        std::vector<std::vector<CrossWarTroop>> lists(round1 ? 4 : 1);
        for (auto& [gate, slots] : copy)
            for (auto& [slot, t] : slots) {
                // Sort groups: holders first, then the living on the road, then the defeated.
                t.sortId = t.isOccupy ? 1 : t.bloodPer > 0 ? 2 : 3;
                const auto* count = fieldOf(cheers, textOf(t.server));
                t.cheerNum = count ? fromJson<std::int64_t>(*count) : 0;
                // The bonus is kept in tenths, and the cast preserves the fraction: 15 gives 1.5.
                t.add = double(cheerBonusOf(t.cheerNum)) / 10;
                // The clamp keeps a gate number outside 1 to 4 from reaching past the four lists.
                const auto at = round1 ? std::size_t(std::clamp<std::int64_t>(gate, 1, 4) - 1) : 0;
                lists[at].push_back(t);
            }
        for (auto& list : lists) {
            std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
                return a.sortId != b.sortId ? a.sortId < b.sortId : a.rank < b.rank;
            });
            // A holder in front shows a place name instead of a number, so the count behind it is
            // moved back by one: index 1 gives 1 + 1 - 1 = 1. Without a holder, index 0 already
            // gives 1.
            const bool leadOccupies = !list.empty() && list.front().isOccupy;
            for (std::size_t i = 0; i < list.size(); ++i) {
                auto& t = list[i];
                if (t.sortId == 3)
                    t.order = text("CrossWarScene_TroopRank_Text_Defeated");
                else if (t.isOccupy)
                    t.order = round1 ? gateText(t.gate) : text("CrossWarScene_BattlefieldDialog_Text_Palace");
                else
                    t.order = frame::sharpReplace(text("CrossWarScene_BattlefieldDialog_Text_Order"),
                                                  frame::TextArg(std::int64_t(i) + 1 - (leadOccupies ? 1 : 0)),
                                                  client().langCode(), &client().log());
            }
        }
        state_.tField.tTroopAll = std::move(lists);
        done();
    });
}

// Works out the shield window anew from the current time and the shields already taken. A player
// who has not joined gets the data unchanged, and shieldTime keeps its old value when the window
// has none.
const FieldAid& CrossWarMod::updateAid() {
    auto& f = state_.tField;
    if (!war().isJoin) return f.tAid;
    const auto& c = cfg();
    const auto window = shieldWindow(war().startTime, mod<session::DataMod>().getNowTime(), c.ShieldTime1, c.ShieldCd,
                                     c.ShieldTime2, f.tAid.shieldCount);
    if (window.shieldTime) f.shieldTime = *window.shieldTime;
    f.tAid.time2 = window.time2;
    f.tAid.isTime = window.isTime;
    return f.tAid;
}

// Returns a reference to a map that the next call clears and fills again; copy it if the counts
// must outlive that.
const std::map<std::int64_t, std::int64_t>& CrossWarMod::getLeftTroopNum() {
    auto& f = state_.tField;
    f.tTroopNum.clear();
    for (const auto& [gate, slots] : f.tTroop)
        f.tTroopNum[gate] =
            std::count_if(slots.begin(), slots.end(), [](const auto& kv) { return kv.second.bloodPer > 0; });
    return f.tTroopNum;
}

// One living troop of the player's alliance is enough. A reference whose troop is no longer on the
// field is ignored.
bool CrossWarMod::canAttack() const {
    const auto& f = state_.tField;
    return std::any_of(f.tTroopMy.begin(), f.tTroopMy.end(), [&f](const auto& kv) {
        const auto* t = f.troopAt(kv.second);
        return t && t->bloodPer > 0;
    });
}

// Counts living troops of other alliances; a gate with just own or defeated troops gives false.
bool CrossWarMod::hasEnemyTroop(std::int64_t gate) const {
    const auto& f = state_.tField;
    const auto at = f.tTroop.find(gate);
    if (at == f.tTroop.end()) return false;
    return std::any_of(at->second.begin(), at->second.end(),
                       [](const auto& kv) { return !kv.second.isMy && kv.second.bloodPer > 0; });
}

// Counts down locally between answers; the next buildTroop for a troop sets its time again from
// distance and health.
void CrossWarMod::reduceTime() {
    for (auto& [gate, slots] : state_.tField.tTroop)
        for (auto& [slot, t] : slots) t.time -= 1;
}

// Own troops come first, with the player's troop at the front and the rest in field order. Without
// a troop id the own troops are reversed instead. The others follow from most to least health, and
// equals keep their field order.
std::vector<CrossWarTroop> CrossWarMod::getAllTroop() const {
    const auto& f = state_.tField;
    std::vector<CrossWarTroop> own, others;
    for (const auto& [gate, slots] : f.tTroop)
        for (const auto& [slot, t] : slots) (t.isMy ? own : others).push_back(t);
    if (f.troopId) {
        std::stable_partition(own.begin(), own.end(), [&f](const auto& t) { return t.troopId == *f.troopId; });
    } else {
        std::reverse(own.begin(), own.end());
    }
    std::stable_sort(others.begin(), others.end(),
                     [](const auto& a, const auto& b) { return a.bloodPer > b.bloodPer; });
    own.insert(own.end(), others.begin(), others.end());
    return own;
}

std::pair<std::int64_t, std::optional<std::int64_t>> CrossWarMod::getWeakestTroop(std::int64_t gate) const {
    const auto& f = state_.tField;
    const bool oneGate = war().isRound1;
    // The first pass looks for damaged enemies that are still alive, the second also accepts
    // defeated ones. With health 30, 0 and 100 the answer is 30; with just 0 and 100 it is 0. Full
    // troops are skipped in both passes.
    for (const bool livingOnly : {true, false}) {
        const CrossWarTroop* best = nullptr;
        for (const auto& [g, slots] : f.tTroop) {
            // In round 1 the search stays at the given gate; otherwise the weakest troop of the
            // whole field is taken, so the returned gate can differ from the one asked for.
            if (oneGate && g != gate) continue;
            for (const auto& [s, t] : slots) {
                if (t.isMy || t.bloodPer >= 100) continue;
                if (livingOnly && t.bloodPer <= 0) continue;
                if (!best || t.bloodPer < best->bloodPer) best = &t;
            }
        }
        if (best) return {best->gate, best->locate};
    }
    // No damaged enemy was found: the gate is handed back without a slot.
    return {gate, std::nullopt};
}

// Puts two troops with full health at gate 1, one of the player's alliance and one enemy, without
// asking the server. Existing troops and gate holders are cleared first, and isFake marks the
// field.
void CrossWarMod::setFakeData() {
    auto& f = state_.tField;
    const auto& c = cfg();
    const auto sample = [&c](std::string guid, std::string label, std::string flag, std::int64_t troopId, bool mine) {
        CrossWarTroop t;
        t.gate = 1;
        // Must equal the slot key used below, since getWeakestTroop and action18402 find a troop
        // again through its own gate and locate.
        t.locate = mine ? 1 : 2;
        t.troopId = troopId;
        t.allianceGuid = std::move(guid);
        t.alliance = std::move(label);
        t.flagId = std::move(flag);
        t.bloodPer = 100;
        t.shieldNum = 1;
        t.time = 10800;
        t.linePer = 0.5;
        t.leftNum = troopFigures(100);
        t.isMy = mine;
        (void)c;
        return t;
    };
    f.tTroop.clear();
    for (std::int64_t g = 1; g <= 4; ++g) f.tTroop[g];
    const auto& ally = state_.allianceData;
    const std::string name = ally && ally->AllianceName ? *ally->AllianceName : "";
    f.tTroop[1][1] = sample(allianceGuid(), name + "-1(" + textOf(serverInUse()) + ")",
                            ally && ally->FlagId ? std::to_string(*ally->FlagId) : "", 1, true);
    f.tTroop[1][2] = sample("", "007-1(S-01)", "1001", 1, false);
    f.tTroopGate.clear();
    f.isFake = true;
}

}  // namespace ost::modules::crossWar
