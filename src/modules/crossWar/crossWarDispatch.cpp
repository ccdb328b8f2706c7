// The troop line-ups: who joins a troop with which ministers, the war bags on the defenders, and the gate.

#include <algorithm>

#include "frame/client.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/crossWar/crossWarJson.hpp"
#include "modules/crossWar/crossWarMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/net/netProtocol.hpp"

namespace ost::modules::crossWar {

using namespace cwjson;

namespace {

constexpr std::int64_t kMinisterLevel = 60;

// Turns a count of seconds into HH:MM:SS, so 3725 becomes 01:02:05. Hours are not wrapped at 24,
// so 90000 gives 25:00:00.
std::string clockText(std::int64_t seconds) {
    const auto two = [](std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(seconds / 3600) + ":" + two(seconds / 60 % 60) + ":" + two(seconds % 60);
}

// Reads rows of the form [id, power, bag]. A row that is not an array, or is empty, is skipped,
// and a missing power or bag counts as 0. The bag is read only with withBag, so [101, 5000, 7]
// yields bag 7 for a defender, while an attacker's bagId stays unset.
std::vector<BattleMinister> ministersOf(const json::value& list, bool withBag) {
    std::vector<BattleMinister> out;
    if (const auto* l = list.if_array())
        for (const auto& e : *l) {
            const auto* p = e.if_array();
            if (!p || p->empty()) continue;
            BattleMinister m{.id = fromJson<std::int64_t>((*p)[0]),
                             .power = p->size() > 1 ? fromJson<std::int64_t>((*p)[1]) : 0};
            if (withBag) m.bagId = p->size() > 2 ? fromJson<std::int64_t>((*p)[2]) : 0;
            out.push_back(m);
        }
    return out;
}

std::int64_t powerOf(const std::vector<BattleMinister>& list) {
    std::int64_t sum = 0;
    for (const auto& m : list) sum += m.power;
    return sum;
}

}  // namespace

// Fills the part of the dispatch state that comes from the config, the items, the ministers and
// the alliance rather than from a troop answer. action18431 runs it when an answer arrives and
// built is still false, because the code there reads tMinister60 and the march time.
void CrossWarMod::buildDispatchBase() {
    auto& d = state_.tDispatch;
    const auto& c = cfg();
    d.built = true;
    // A speed of 0 or less gives 00:00:00 instead of a division by zero. Distance 7200 at speed 2
    // gives 3600 seconds, shown as 01:00:00.
    d.time = clockText(c.InitSpeed > 0 ? c.Distance / c.InitSpeed : 0);
    d.speed = c.InitSpeed;
    d.tBag = alliance::heldWarBags(mod<ItemMod>());
    auto& ministers = mod<MinisterMod>();
    state_.tMinister60.clear();
    for (const auto& m : ministers.get_minister_UnLock())
        if (m.Lv >= kMinisterLevel)
            state_.tMinister60.push_back({.id = m.CounsellorId, .power = ministers.get_minister_fight(m.CounsellorId)});
    // Strongest first; ministers of equal power keep their order. The spare list in action18431 is
    // filtered from this one and inherits the order.
    std::stable_sort(state_.tMinister60.begin(), state_.tMinister60.end(),
                     [](const auto& a, const auto& b) { return a.power > b.power; });
    d.isEnough = std::int64_t(state_.tMinister60.size()) >= c.MinMinisterNum;
    if (state_.allianceData) {
        d.alliance = state_.allianceData->AllianceName.value_or("");
        d.position = state_.allianceData->Position.value_or(0);
    }
    d.tTroopNum = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
}

// Sends the join flag for a troop and rebuilds the troop view from the answer. Members are split
// into the player and the others, and the swap lists are refilled only when the player is in this
// troop.
void CrossWarMod::action18431(std::int64_t troopId, std::int64_t isJoin, Callback<> done) {
    send(18431, {{"TroopId", troopId}, {"IsJoin", isJoin}}, [this, done, troopId](const json::value& answer) {
        if (!state_.tDispatch.built) buildDispatchBase();
        auto& d = state_.tDispatch;
        d.troopIndex = valueOf(answer, "TroopIndex");
        // A missing TroopIndex reads as -1, which matches no positive troop id, so the player then
        // counts as not joined.
        d.isJoin = numOf(answer, "TroopIndex", -1) == troopId;
        d.attack = realOf(answer, "Attack");
        d.defend = realOf(answer, "Defend");
        d.blood = realOf(answer, "Blood");
        d.addition = realOf(answer, "Addition");
        const auto myRid = client().runtime().rid.value_or(0);
        std::vector<TroopMember> members;
        std::optional<TroopMember> me;
        std::int64_t defendSum = 0;
        if (const auto* list = fieldOf(answer, "MemberList"); list && list->is_array())
            for (const auto& e : list->get_array()) {
                TroopMember m;
                m.rid = fromJson<std::optional<std::int64_t>>(valueOf(e, "Rid"));
                m.name = strOf(e, "Name");
                m.vipLv = valueOf(e, "VipLv");
                m.tAttack = ministersOf(valueOf(e, "AttackList"), false);
                m.tDefend = ministersOf(valueOf(e, "DefendList"), true);
                m.power = powerOf(m.tAttack) + powerOf(m.tDefend);
                // Sums the defenders of the whole troop, the player's included; attackers add to a
                // member's power but not to this total.
                defendSum += powerOf(m.tDefend);
                if (m.rid == myRid)
                    me = std::move(m);
                else
                    members.push_back(std::move(m));
            }
        std::stable_sort(members.begin(), members.end(),
                         [](const auto& a, const auto& b) { return a.power > b.power; });
        const auto others = std::int64_t(members.size());
        // Slot 0 is reserved for the player, with a blank member standing in when the player is
        // absent. The others follow by falling power. The count in num is taken before this
        // insert, so the blank is not counted.
        members.insert(members.begin(), me ? *me : TroopMember{});
        d.tTroop = {.gate = valueOf(answer, "GateId"),
                    .defend = defendSum,
                    .blood = double(defendSum) * (1 + d.addition / 100),
                    .tMember = std::move(members),
                    .num = others + (me ? 1 : 0),
                    .time = d.time};
        if (d.isJoin && me) {
            std::vector<BattleMinister> spare;
            for (const auto& m : state_.tMinister60) {
                const auto used = [&m](const std::vector<BattleMinister>& l) {
                    return std::any_of(l.begin(), l.end(), [&m](const auto& x) { return x.id == m.id; });
                };
                if (!used(me->tAttack) && !used(me->tDefend)) spare.push_back({.id = m.id, .power = m.power});
            }
            // The order is fixed: 0 attackers, 1 defenders, 2 spare ministers. action18432 and
            // action18433 rely on these indices.
            d.tMinister = {me->tAttack, me->tDefend, spare};
            // tIdList mirrors tMinister position by position, ids only, so a place found in one is
            // valid in the other.
            state_.tIdList.clear();
            for (const auto& list : d.tMinister) {
                std::vector<std::int64_t> ids;
                for (const auto& m : list) ids.push_back(m.id);
                state_.tIdList.push_back(std::move(ids));
            }
        }
        done();
    });
}

// Num replaces the held count; it is not subtracted from it. Bags that tBag does not hold are
// ignored, and a bag that has run out gets sortId 2 instead of 1.
void CrossWarMod::updateBags(const json::value& remainList) {
    if (const auto* list = remainList.if_array())
        for (const auto& e : *list) {
            const auto id = numOf(e, "ItemId"), n = numOf(e, "Num");
            for (auto& bag : state_.tDispatch.tBag)
                if (bag.bagId == id) bag.num = n, bag.sortId = n == 0 ? 2 : 1;
        }
}

// Swaps ministers a and b, within one list or across two. The ids change at once, since the
// request is built from them, while powers, bags and totals wait for the answer.
void CrossWarMod::action18432(std::int64_t a, std::int64_t b, Callback<> done) {
    auto& ids = state_.tIdList;
    const auto find = [&ids](std::int64_t id) -> std::optional<std::pair<std::size_t, std::size_t>> {
        for (std::size_t l = 0; l < ids.size(); ++l)
            for (std::size_t i = 0; i < ids[l].size(); ++i)
                if (ids[l][i] == id) return std::pair{l, i};
        return std::nullopt;
    };
    const auto pa = find(a), pb = find(b);
    if (!pa || !pb || ids.size() < 2) return;
    const auto before = ids;
    ids[pa->first][pa->second] = b;
    ids[pb->first][pb->second] = a;
    // Both line-ups go out whole, even if only one changed; the spare list is not sent. With
    // attackers 11, 12 and defender 21, swapping 12 and 21 sends attackers 11, 21 and defender 12.
    json::array attack(ids[0].begin(), ids[0].end()), defend(ids[1].begin(), ids[1].end());
    mod<session::NetProtocol>().action(
        18432, {{"AttackList", attack}, {"DefendList", defend}},
        session::AnswerCallback(
            [this, done, pa = *pa, pb = *pb](const json::value& answer) {
                auto& d = state_.tDispatch;
                updateBags(valueOf(answer, "RemainList"));
                alliance::sortWarBags(d.tBag);
                // The lists may have been rebuilt while the request was under way, so the
                // remembered positions are checked again before use.
                if (d.tMinister.size() < 3 || pa.second >= d.tMinister[pa.first].size() ||
                    pb.second >= d.tMinister[pb.first].size())
                    return done();
                auto& ma = d.tMinister[pa.first][pa.second];
                auto& mb = d.tMinister[pb.first][pb.second];
                const auto powerA = ma.power, powerB = mb.power;  // a leaves pa for pb, b the other way
                std::swap(ma.id, mb.id);
                std::swap(ma.power, mb.power);
                // Changing lists drops the bag: a new defender starts with 0, and a minister
                // elsewhere has none set. Within one list each minister keeps its own bag, so the
                // bags move along with the ids.
                if (pa.first != pb.first) {
                    const auto settle = [](BattleMinister& m, std::size_t list) {
                        m.bagId = list == 1 ? std::optional<std::int64_t>(0) : std::nullopt;
                    };
                    settle(ma, pa.first);
                    settle(mb, pb.first);
                } else {
                    std::swap(ma.bagId, mb.bagId);
                }
                const double m = 1 + d.addition / 100;
                // The list that held a loses a's power and gains b's, and the reverse for b's
                // list. With a at 500 among the attackers and b at 300 among the defenders, attack
                // changes by -200 and defence by +200.
                const auto gainOf = [&](std::size_t list) {
                    double gain = 0;
                    if (pa.first == list) gain += double(powerB) - double(powerA);
                    if (pb.first == list) gain += double(powerA) - double(powerB);
                    return gain;
                };
                // A swap inside one list leaves its sum unchanged, so totals move only across
                // lists.
                if (pa.first != pb.first) {
                    if (pa.first == 0 || pb.first == 0) d.attack += gainOf(0);
                    if (pa.first == 1 || pb.first == 1) {
                        const double g = gainOf(1);
                        d.defend += g;
                        d.tTroop.defend += static_cast<std::int64_t>(g);
                        // The troop's blood is recomputed from its new defence, whereas d.blood,
                        // which came from the server, is only shifted by the difference.
                        d.tTroop.blood = double(d.tTroop.defend) * m;
                        d.blood += g * m;
                    }
                }
                done();
            },
            owner()),
        // A refused swap is undone, so that the next swap sends the line-up that the player sees.
        session::RefusalCallback([this, before](const auto&) { state_.tIdList = before; }, owner()));
}

// Gives the defender at a position counted from 1 another bag. Index 0, or one past the last
// defender, sends nothing.
void CrossWarMod::action18433(std::size_t index, std::int64_t newId, Callback<> done) {
    const auto& held = state_.tDispatch.tMinister;
    if (held.size() < 2 || index < 1 || index > held[1].size()) return;
    const auto ministerId = held[1][index - 1].id;
    send(18433, {{"MinisterId", ministerId}, {"BagId", newId}}, [this, done, index, newId](const json::value& answer) {
        auto& d = state_.tDispatch;
        updateBags(valueOf(answer, "RemainList"));
        if (d.tMinister.size() > 1 && index <= d.tMinister[1].size()) d.tMinister[1][index - 1].bagId = newId;
        done();
    });
}

// Refreshes the troop counts of gates 1 to 4 and passes on whether IsSelect was 1. The troop's
// gate changes only when it was not 1 and the requested gate is above 0.
void CrossWarMod::action18434(std::int64_t gate, std::int64_t troopId, Callback<bool> done) {
    send(18434, {{"Gate", gate}, {"TroopId", troopId}}, [this, done, gate](const json::value& answer) {
        auto& d = state_.tDispatch;
        const auto counts = valueOf(answer, "TroopNum");
        for (std::int64_t g = 1; g <= 4; ++g) d.tTroopNum[g] = numOf(counts, std::to_string(g));
        const bool selected = numOf(answer, "IsSelect") == 1;
        if (!selected && gate > 0) d.tTroop.gate = gate;
        done(selected);
    });
}

// Leaves the dispatch state untouched and hands the AttackName value straight to the caller.
void CrossWarMod::action18413(std::int64_t troopId, Callback<const json::value&> done) {
    send(18413, {{"TroopId", troopId}}, [done](const json::value& answer) { done(valueOf(answer, "AttackName")); });
}

}  // namespace ost::modules::crossWar
