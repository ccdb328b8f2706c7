// The cross-server war. The role's war lives in the feature state "crossWar": the stage with its clock (Stage,
// StartTime, EndTime, which tests and the driver may set), the troops on the field (the role's alliance's and those
// of three scripted alliances of other servers), vitality, shields, cheers, reports, achievements, the line-up and
// the feast. The rules are in data/README.md.

#include <algorithm>
#include <cmath>

#include "modules/crossWar/crossWarRules.hpp"
#include "standin/actions/court.hpp"
#include "standin/actions/courtPower.hpp"
#include "standin/actions/crossWarChat.hpp"
#include "standin/actions/economy.hpp"
#include "standin/actions/social.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {

namespace {

using court::courtOf;
using court::fightOf;
using game::done;
using game::refused;
using social::numberIn;
using social::textIn;
namespace cw = modules::crossWar;

// The key of the war's state under the role's own id. Each role therefore has its own field and
// rivals; the chat lines are kept separately, under the server.
constexpr const char* kFeature = "crossWar";
constexpr std::int64_t kWarLength = 36000;  // five shield windows of two hours
// kStrengthLimit and kCheerLimit are starting amounts. The two hurts are points of HpPercent: a
// full troop falls after seven attacks of 15 (six leave 10) or after twenty sipahi strikes of 5.
constexpr std::int64_t kStrengthLimit = 3, kCheerLimit = 3, kHurt = 15, kSipahiHurt = 5;
// The item ids under which gold and silver are spent.
constexpr std::int64_t kGold = 1, kSilver = 2;

// A scripted alliance: its guid, its name in three languages, and its server, flag and the gate it
// marches to.
struct Rival {
    const char* guid;
    const char* zh;
    const char* en;
    const char* ar;
    std::int64_t server, flag, gate;
};
// The first and third march to gate 1 and the second to gate 2. fieldOf adds them in this order
// behind the role's own troop and relies on there being three.
constexpr Rival kRivals[] = {{"x12-1", "青龙盟", "Azure Dragons", "التنانين الزرق", 12, 1003, 1},
                             {"x13-1", "白虎盟", "White Tigers", "النمور البيض", 13, 1004, 2},
                             {"x14-1", "朱雀盟", "Vermilion Birds", "الطيور القرمزية", 14, 1005, 1}};

// Gives the fallback when the key is missing or its value does not read as an integer. The second
// assignment makes sure a failed read leaves nothing else in n.
std::int64_t num(const json::object& o, std::string_view key, std::int64_t fallback = 0) {
    const auto* v = o.if_contains(key);
    std::int64_t n = fallback;
    if (v && !jsondetail::readInteger(*v, n)) n = fallback;
    return n;
}
// For values that may have a fraction, such as HpPercent. A missing one reads as 0, which the
// field treats as a fallen troop.
double real(const json::object& o, std::string_view key) {
    double d = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readNumber(*v, d);
    return d;
}

/// The role's alliance as the alliance's own file keeps it (read only): guid, name, position and flag.
struct MyAlliance {
    // position is the role's own rank within the alliance; openFeast takes 4 as the leader.
    std::string guid, name;
    std::int64_t position = 0, flag = 1001, lv = 1;
};
// Goes through the server's alliances and stops at the first whose Members hold the role. No
// result means the role has no alliance. The state belongs to another feature, so the shape of
// each part is checked before it is read.
std::optional<MyAlliance> allianceOf(const Call& call, const Role& role) {
    const auto state = call.store.featureState(-role.serverId, "alliance");
    if (!state) return std::nullopt;
    const auto* list = state->if_contains("Alliances");
    if (!list || !list->is_array()) return std::nullopt;
    for (const auto& a : list->get_array()) {
        if (!a.is_object()) continue;
        const auto& o = a.get_object();
        const auto* members = o.if_contains("Members");
        if (!members || !members->is_array()) continue;
        for (const auto& m : members->get_array())
            if (m.is_object() && numberIn(m.get_object(), "RoleId") == role.roleId) {
                MyAlliance out{.guid = textIn(o, "AllianceGuid"),
                               .position = numberIn(m.get_object(), "Position"),
                               .flag = numberIn(o, "FlagId"),
                               .lv = numberIn(o, "AllianceLv")};
                out.name = call.nameIn(o);
                return out;
            }
    }
    return std::nullopt;
}

// Built anew from the table on each call.
cw::CrossWarCfg cfgOf(const Call& call) { return cw::buildCfg(call.tables.read<cw::CrossWarCfgRow>("TcCrossWarCfg")); }

// A new troop has full health and no shield. UpdatedAt is the moment its Distance was true, and
// the march is reckoned from it.
json::object troop(std::string guid, std::string name, std::int64_t server, std::int64_t flag, std::int64_t gate,
                   std::int64_t locate, std::int64_t troopId, std::int64_t distance, std::int64_t now) {
    return {{"AllianceGuid", guid}, {"AllianceName", name}, {"ServerId", server}, {"FlagId", flag},
            {"ChooseGate", gate},   {"Locate", locate},     {"TroopId", troopId}, {"HpPercent", 100},
            {"Defend", 0},          {"Distance", distance}, {"UpdatedAt", now},   {"InGateReviveTime", 0}};
}

/// The war of a role, made on first use: stage 3, begun ten minutes ago. A field that a test or the driver left out
/// takes its starting value.
json::object warOf(const Call& call, const Role& role) {
    // The result is not stored here. withWar and loginShare save it afterwards; chatOpen uses it
    // for reading alone.
    auto s = game::stateOf(call, role, kFeature);
    // The clock that a test or the driver sets: the stage began that many seconds ago.
    if (const auto* offset = s.if_contains("StartOffset")) {
        // The offset becomes fixed times and is erased, or the stage would begin anew at each
        // request. At 10000 an offset of 3600 gives a StartTime of 6400 and an EndTime of 42400.
        s["StartTime"] = call.now - num(s, "StartOffset");
        s["EndTime"] = num(s, "StartTime") + kWarLength;
        s.erase("StartOffset");
        (void)offset;
    }
    // A StartTime that is already stored is used for the default EndTime too, so the two stay
    // 36000 seconds apart when only the start was set.
    const std::int64_t start = num(s, "StartTime", call.now - 600);
    // report, count and achievementMaps open Reports, Achievements and Claimed as an array and
    // objects without checking, so these must be present. Fields such as Cheered or FeastEndTime
    // are left out because num reads a missing one as 0.
    const std::pair<const char*, json::value> defaults[] = {{"Stage", 3},
                                                            {"StartTime", start},
                                                            {"EndTime", start + kWarLength},
                                                            {"Vitality", kStrengthLimit},
                                                            {"Defend", 0},
                                                            {"GetDefendIndex", 0},
                                                            {"SilverCount", 0},
                                                            {"DiamondCount", 0},
                                                            {"RemainCheerTimes", kCheerLimit},
                                                            {"Score", 0},
                                                            {"Damage", 0},
                                                            {"Reports", json::array()},
                                                            {"Achievements", json::object()},
                                                            {"Claimed", json::object()}};
    for (const auto& [key, value] : defaults)
        if (!s.contains(key)) s[key] = value;
    return s;
}
// Writes the whole state of the war, so `s` must be the complete object from warOf and not a part
// of it.
void save(const Call& call, const Role& role, const json::object& s) {
    call.store.setFeatureState(role.roleId, kFeature, s);
}

/// The field, laid out on first use and moved on to now: every troop marches at its speed and the first living
/// troop to reach a gate occupies it.
json::array& fieldOf(const Call& call, const Role& role, json::object& s) {
    const auto cfg = cfgOf(call);
    // The layout is made once and then lives in the state. The role's own troop is part of it if
    // she has an alliance at that moment.
    if (!s.contains("Troops")) {
        json::array troops;
        // The role's troop stands first, bound for gate 1, at half the full distance. Its place in
        // the list matters, since gates and Order are settled in list order.
        if (const auto mine = allianceOf(call, role))
            troops.push_back(
                troop(mine->guid, mine->name, role.serverId, mine->flag, 1, 1, 1, cfg.Distance / 2, call.now));
        // Rivals take slots 2 to 4 whether or not the role has a troop in slot 1.
        std::int64_t slot = 2;
        for (const auto& r : kRivals)
            troops.push_back(troop(r.guid, call.say(r.zh, r.en, r.ar), r.server, r.flag, r.gate, slot++, 1,
                                   cfg.Distance / 4, call.now));
        // The first rival stands at the first gate already.
        troops[troops.size() - 3].as_object()["Distance"] = 0;
        s["Troops"] = std::move(troops);
    }
    auto& troops = s["Troops"].as_array();
    for (auto& t : troops) {
        auto& o = t.as_object();
        const double hp = real(o, "HpPercent");
        // A clock set back must not move troops away from the gates, so negative time counts as 0.
        const auto elapsed = std::max<std::int64_t>(0, call.now - num(o, "UpdatedAt"));
        // The speed follows from the health at the time of this call, so fieldOf must run before a
        // blow changes it, or the road already covered would be counted at the new speed.
        const auto speed = cw::troopSpeed(hp, cfg.MinSpeed);
        // The way covered is cut to a whole number, and the distance stops at 0, which means at
        // the gate. A speed of 1.5 over 3 seconds takes off 4.
        const auto left = std::max<std::int64_t>(0, num(o, "Distance") - static_cast<std::int64_t>(speed * elapsed));
        // A fallen troop stays where it fell, but its UpdatedAt still moves on.
        o["Distance"] = hp > 0 ? left : num(o, "Distance");
        o["UpdatedAt"] = call.now;
    }
    // In list order, the first troop of a gate that lives and has no distance left gets an
    // InGateReviveTime of 30; the others of that gate get 0. On a new field the role's troop is
    // still on the road, so Azure Dragons hold gate 1.
    for (std::int64_t gate = 1; gate <= 4; ++gate) {
        bool held = false;
        for (auto& t : troops) {
            auto& o = t.as_object();
            if (num(o, "ChooseGate") != gate) continue;
            const bool alive = real(o, "HpPercent") > 0;
            if (held || !alive || num(o, "Distance") > 0) {
                o["InGateReviveTime"] = 0;
                continue;
            }
            o["InGateReviveTime"] = 30;
            held = true;
        }
    }
    // Numbers the troops of each gate from 1 in list order, fallen ones included. With the role's
    // troop present, gate 1 has it as 1, Azure Dragons as 2 and Vermilion Birds as 3, while White
    // Tigers are 1 at gate 2. details needs this field.
    for (std::int64_t gate = 1; gate <= 4; ++gate) {
        std::int64_t order = 0;
        for (auto& t : troops)
            if (num(t.as_object(), "ChooseGate") == gate) t.as_object()["Order"] = ++order;
    }
    // The reference leads into `s`. Adding a new key to `s` can make the object grow and move its
    // values, so do not do that while the reference is still in use.
    return troops;
}

std::optional<Role> roleIn(const Call& call) { return game::roleOf(call); }

json::object roleInfo(const Call& call, const Role& role, const json::object& s) {
    const auto mine = allianceOf(call, role);
    json::array attack;
    const auto court = courtOf(call, role);
    // Shows the first two counsellors in the court's own order with their strength; this is not
    // the line-up from lineUpOf.
    for (const auto& [id, m] : court.Counsellors) {
        attack.push_back(json::array{id, static_cast<std::int64_t>(fightOf(call, court, m))});
        if (attack.size() == 2) break;
    }
    // Without an alliance the guid is empty and TroopId is null.
    return {{"AllianceGuid", mine ? mine->guid : std::string()},
            {"TroopId", mine ? json::value(1) : json::value()},
            {"AttackCounsellor", attack},
            {"RemainCheerTimes", num(s, "RemainCheerTimes")},
            {"CheerTimeCd", 0},
            {"Defend", num(s, "Defend")},
            {"Vitality", num(s, "Vitality")},
            {"UpdateVitalityTime", call.now},
            {"Score", num(s, "Score")},
            {"Attack", 1000},
            {"AttackAddition", 0},
            {"SilverCount", num(s, "SilverCount")},
            {"DiamondCount", num(s, "DiamondCount")},
            {"GetDefendIndex", num(s, "GetDefendIndex")}};
}

// Reports stand newest first, so cutting the list at 20 drops the oldest.
void report(json::object& s, json::object entry, std::int64_t now) {
    entry["Time"] = now;
    auto& list = s["Reports"].as_array();
    list.insert(list.begin(), entry);
    if (list.size() > 20) list.resize(20);
}

// The id is an AchievementId as text. "1" counts blows that hurt a troop, "2" cheers, and "3"
// troops brought down by an attack.
void count(json::object& s, const char* id, std::int64_t n = 1) {
    auto& a = s["Achievements"].as_object();
    a[id] = num(a, id) + n;
}

// The frame of every request of the war: it finds the role, loads the state, runs the body and
// saves. It saves after a refusal too, so a body must make its checks before changing anything
// that a refusal should leave alone. Bodies change `s` directly and need no save of their own.
template <class Body>
json::object withWar(Call& call, Body body) {
    const auto role = roleIn(call);
    if (!role) return economy::notLoggedIn(call);
    auto s = warOf(call, *role);
    auto answer = body(*role, s);
    save(call, *role, s);
    return answer;
}

// Stages 3 and 6 are the ones that posterOf names FIRST_WAR and SECOND_WAR.
bool fighting(const json::object& s) {
    const auto stage = num(s, "Stage");
    return stage == 3 || stage == 6;
}

// ---- State, poster and lists

json::object winInfo(const Call& call, const Role& role) {
    // Without an alliance the result is an empty object.
    const auto mine = allianceOf(call, role);
    if (!mine) return {};
    return {{"AllianceGuid", mine->guid},
            {"AllianceLv", mine->lv},
            {"AllianceName", mine->name},
            {"FlagId", mine->flag},
            {"Announcement", ""},
            {"ServerId", role.serverId},
            {"Server", std::to_string(role.serverId)},
            {"Leader", json::object{}},
            {"Member", json::array()},
            {"IsLeaderJoined", 1}};
}

json::object posterOf(const Call& call, const Role& role, const json::object& s) {
    static constexpr const char* kPeriods[] = {"WARM_UP", "GET_READY",  "FIRST_WAR", "TRUCE",
                                               "TRUCE",   "SECOND_WAR", "WARM_UP"};
    // Keeps the index into the seven periods within range whatever stage was set: a 9 is treated
    // as 7 and a 0 as 1.
    const auto stage = std::clamp<std::int64_t>(num(s, "Stage"), 1, 7);
    const bool joined = allianceOf(call, role).has_value();
    // 0 without an alliance, 1 in stages 1 and 2, and 3 from stage 3 on.
    const std::int64_t type = !joined ? 0 : stage <= 2 ? 1 : 3;
    // The chat closes with the stage unless the state has a ChatEndTime of its own.
    const auto chatEnd = num(s, "ChatEndTime", num(s, "EndTime"));
    return {{"IsShowPost", true},
            {"PlayerType", type},
            {"TimePerid", json::object{{"Period", kPeriods[stage - 1]}, {"TimePoint", num(s, "EndTime")}}},
            {"CrossWarId", 1},
            {"IsOpenChat", stage >= 3 && call.now < chatEnd},
            {"DinnerEndTime", chatEnd}};
}

/// The winners' cards on the chat, when their leader opens the feast: the world channel hears of the champion
/// alliance, once a war (kind 18), and the alliance and the world channels of the feast (kind 17).
json::object cardMessage(const Call& call, const Role& role, const MyAlliance& mine, json::object ext) {
    // The text is empty because the card's content travels in `ext`. Each card takes a new message
    // id of the server.
    auto msg = social::messageOf(call, social::nextMessageId(call, role.serverId), role.roleId, role.serverId, "");
    msg["ext"] = std::move(ext);
    msg["Position"] = mine.position;
    msg["ServerName"] = std::to_string(role.serverId);
    return msg;
}

// Sets the mark that openFeast looks at, so later openings of the same war do not post the
// champion again. The highest damage goes to the role once she has done any, or if there are no
// scripted players; otherwise the first of those is named.
void postChampion(const Call& call, const Role& role, const MyAlliance& mine, json::object& s) {
    s["ChampionPosted"] = 1;
    json::object card{{"Position", mine.position},
                      {"AllianceFlagId", mine.flag},
                      {"AllianceName", mine.name},
                      {"HighestDamageName", num(s, "Damage") > 0 || social::scriptedPlayers().empty()
                                                ? role.name
                                                : social::scriptedPlayers().front().nickname(call)}};
    social::postWorld(call, role.serverId, cardMessage(call, role, mine, {{"Type", 18}, {"Msg", card}}));
}

// The same content goes to the alliance's channel and the world's, so both cards show the same end
// time.
void postFeast(const Call& call, const Role& role, const MyAlliance& mine, std::int64_t endTime) {
    const json::object ext{
        {"Type", 17},
        {"Msg", json::object{{"Position", mine.position}, {"AllianceName", mine.name}, {"EndTime", endTime}}}};
    social::postToAlliance(call, role, ext, "");
    social::postWorld(call, role.serverId, cardMessage(call, role, mine, ext));
}

json::object state(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        const auto stage = num(s, "Stage");
        const auto mine = allianceOf(call, role);
        // HasFeast compares the stored end with the clock, so a feast ends by itself and nothing
        // has to clear it.
        json::object data{{"Stage", stage},
                          {"IsJoin", mine ? 1 : 0},
                          {"CanJoin", mine ? 1 : 0},
                          {"KingWin", 0},
                          {"HasFeast", num(s, "FeastEndTime") > call.now ? 1 : 0},
                          {"StartTime", num(s, "StartTime")},
                          {"EndTime", num(s, "EndTime")},
                          {"FeastEndTime", num(s, "FeastEndTime")},
                          {"ServerListStatus", "JOINED"},
                          {"Poster", posterOf(call, role, s)}};
        // The same two stages in which winner() lets an alliance feast.
        if (stage == 7 || stage == 1) data["AllianceWinInfo"] = winInfo(call, role);
        // From stage 4 on a role with an alliance sees one fixed result, rank 1 at gate 1. It is
        // not worked out from the field.
        if (stage >= 4 && mine)
            data["ResultInfo"] = json::array{
                json::object{{"Step", 1}, {"Gate", json::array{1}}, {"Rank", 1}, {"AddExp", 400}, {"AddFortune", 400}}};
        return done(data);
    });
}

// The role's own server comes first, then the rivals'. Ids are sent as text here, and allianceList
// compares SeeId as text as well.
json::object serverList(Call& call) {
    return withWar(call, [&](const Role& role, json::object&) {
        json::array list{
            json::object{{"ServerId", std::to_string(role.serverId)}, {"ServerName", std::to_string(role.serverId)}}};
        for (const auto& r : kRivals)
            list.push_back(
                json::object{{"ServerId", std::to_string(r.server)}, {"ServerName", std::to_string(r.server)}});
        const auto mine = allianceOf(call, role);
        json::object data{{"ServerList", list}};
        if (mine) data["MyAllianceInfo"] = json::object{{"AllianceName", mine->name}, {"AllianceGuid", mine->guid}};
        return done(data);
    });
}

// Each rival has a server of its own, so the list holds one alliance at most and is empty for an
// unknown server.
json::object allianceList(Call& call) {
    return withWar(call, [&](const Role&, json::object&) {
        json::array list;
        for (const auto& r : kRivals)
            if (std::to_string(r.server) == call.text("SeeId"))
                list.push_back(json::object{{"AllianceName", call.say(r.zh, r.en, r.ar)}, {"FlagId", r.flag}});
        return done({{"AllianceList", list}});
    });
}

// ---- The battlefield

json::object field(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        // The field is brought up to now before it is sent. As withWar saves afterwards, looking
        // at it also stores the new distances.
        auto& troops = fieldOf(call, role, s);
        return done({{"RoleInfo", roleInfo(call, role, s)}, {"TeamList", troops}, {"ReportList", s["Reports"]}});
    });
}

// Both parts of the key are compared, because every troop on the field has the TroopId 1 and the
// guid alone tells them apart. The pointer leads into the array and is valid while no troop is
// added or removed.
json::object* troopNamed(json::array& troops, const std::string& guid, std::int64_t troopId) {
    for (auto& t : troops)
        if (textIn(t.as_object(), "AllianceGuid") == guid && num(t.as_object(), "TroopId") == troopId)
            return &t.as_object();
    return nullptr;
}

// One blow at an enemy troop. The field is moved on, the target found, and then one of three
// things happens: no vitality is left, a shield takes the blow, or the troop is hurt. The last two
// cost one vitality each. The field is then settled again for the answer.
json::object attack(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        if (!fighting(s)) return refused(call, "非战斗时间", "The war is not being fought now.");
        auto& troops = fieldOf(call, role, s);
        auto* target = troopNamed(troops, call.text("AllianceGuid"), call.number("TroopId"));
        const auto mine = allianceOf(call, role);
        // Both an unknown troop and the role's own are refused, before any vitality is spent.
        if (!target || (mine && textIn(*target, "AllianceGuid") == mine->guid))
            return refused(call, "目标不存在", "There is no such enemy troop.");
        json::object data{{"MinisterId", 3}, {"BagId", 0}, {"UpdateVitalityTime", call.now}};
        if (num(s, "Vitality") <= 0) {
            data["Status"] = 4;  // no vitality left
        } else if (num(*target, "Defend") > 0) {
            (*target)["Defend"] = num(*target, "Defend") - 1;
            // A shielded blow uses up one shield and one vitality but brings no score, damage,
            // achievement or report.
            s["Vitality"] = num(s, "Vitality") - 1;
            data["Status"] = 6;  // the shield took the blow
        } else {
            s["Vitality"] = num(s, "Vitality") - 1;
            const double before = real(*target, "HpPercent");
            // Health stops at 0: a troop with 10 left falls to 0, not to -5.
            const double after = std::max(0.0, before - kHurt);
            (*target)["HpPercent"] = after;
            // Blood is shown as 10000 for each point of HpPercent, so a blow counts as 150000 and
            // a full troop has 1000000. Score rises by the 15 points themselves.
            const std::int64_t hurt = kHurt * 10000;
            s["Score"] = num(s, "Score") + kHurt;
            s["Damage"] = num(s, "Damage") + hurt;
            // 1 when the troop has fallen by this blow, 2 when it still stands.
            data["Status"] = after <= 0 ? 1 : 2;
            data["Hurt"] = hurt;
            data["BloodBefore"] = before * 10000;
            data["BloodAfter"] = after * 10000;
            data["HpPercent"] = after;
            count(s, "1");
            // The blow that brings a troop down counts for both achievements, "1" above and "3"
            // here.
            if (after <= 0) count(s, "3");
            report(s,
                   {{"Typ", 1},
                    {"Player", json::array{role.name, mine ? mine->name : "", std::to_string(role.serverId)}},
                    {"Alliance", json::array{json::array{textIn(*target, "AllianceName"), num(*target, "ServerId")}}},
                    {"Damage", hurt}},
                   call.now);
        }
        data["Vitality"] = num(s, "Vitality");
        data["Defend"] = num(*target, "Defend");
        // Run again because a troop that has just fallen gives up its gate, which may pass to the
        // next one there. The answer must show that.
        fieldOf(call, role, s);
        data["TeamList"] = s["Troops"];
        return done(data);
    });
}

json::object buyStrength(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        const auto cfg = cfgOf(call);
        // A BuyType of 1 pays in silver; any other value pays in gold.
        const bool silver = call.number("BuyType") == 1;
        const auto countKey = silver ? "SilverCount" : "DiamondCount";
        const auto bought = num(s, countKey);
        // The limit from the table holds for silver purchases; gold has no check of this kind.
        if (silver && bought >= cfg.SilverLimit)
            return refused(call, "银两购买次数已用完", "No silver purchases left.");
        // The first price row is for silver and the second for gold. If the table lacks the row an
        // empty list is used, which keeps the index in range.
        const auto& prices = cfg.StrengthPrice.size() > (silver ? 0u : 1u) ? cfg.StrengthPrice[silver ? 0 : 1]
                                                                           : std::vector<std::int64_t>{};
        json::array remain;
        // The price depends on how many were bought before with the same currency, so the counter
        // is raised only after paying. A failed payment leaves counter and vitality as they were.
        if (!economy::spend(call, role, silver ? kSilver : kGold, cw::nextPrice(prices, bought), remain))
            return refused(call, "资源不足", "You have too little to pay for it.");
        s[countKey] = bought + 1;
        s["Vitality"] = num(s, "Vitality") + 1;
        return done({{"Vitality", num(s, "Vitality")}, {"RemainList", remain}});
    });
}

// Gives the same answer as field.
json::object refreshField(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        auto& troops = fieldOf(call, role, s);
        return done({{"RoleInfo", roleInfo(call, role, s)}, {"TeamList", troops}, {"ReportList", s["Reports"]}});
    });
}

json::object shieldTroop(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        auto& troops = fieldOf(call, role, s);
        const auto mine = allianceOf(call, role);
        auto* own = troopNamed(troops, call.text("AllianceGuid"), call.number("TroopId"));
        // Refuses a role without an alliance, an unknown troop and another alliance's troop alike.
        if (!mine || !own || textIn(*own, "AllianceGuid") != mine->guid)
            return refused(call, "只能保护本盟部队", "Only your alliance's troops can be shielded.");
        // Having no shield is a normal answer with Status 2, not a refusal, and it still reports
        // the troop's present shields.
        if (num(s, "Defend") <= 0)
            return done({{"Status", 2},
                         {"TeamInfo", json::object{{"Defend", num(*own, "Defend")}}},
                         {"RoleInfo", json::object{{"Defend", 0}}}});
        // Moves one shield from the role's stock to the troop, so their sum stays the same: 2 and
        // 0 become 1 and 1.
        s["Defend"] = num(s, "Defend") - 1;
        (*own)["Defend"] = num(*own, "Defend") + 1;
        return done({{"Status", 0},
                     {"TeamInfo", json::object{{"Defend", num(*own, "Defend")}}},
                     {"RoleInfo", json::object{{"Defend", num(s, "Defend")}}}});
    });
}

json::object claimShield(Call& call) {
    return withWar(call, [&](const Role&, json::object& s) {
        const auto cfg = cfgOf(call);
        // The rules decide from the clock and the index of the last claimed window whether a
        // shield is due. A result without an answer counts as no.
        const auto w = cw::shieldWindow(num(s, "StartTime"), call.now, cfg.ShieldTime1, cfg.ShieldCd, cfg.ShieldTime2,
                                        num(s, "GetDefendIndex"));
        if (!w.isTime.value_or(false))
            return refused(call, "现在不能领取护盾",
                           "A shield can be claimed only in the first half hour of a window.");
        // The index of the window whose shield this is: one shield a window.
        std::int64_t k = 0, end = num(s, "StartTime");
        // Adds up the window lengths until the end lies after now. With windows of 7200 seconds,
        // 8000 seconds into the stage the first end (7200) has passed and the second (14400) has
        // not, so k is 2. Exactly at 7200 the second window has begun.
        for (const auto len : cfg.ShieldTime1) {
            ++k;
            end += len;
            if (end > call.now) break;
        }
        // The next claim hands this index to shieldWindow, which is how a second claim in the same
        // window is recognised.
        s["GetDefendIndex"] = k;
        s["Defend"] = num(s, "Defend") + 1;
        return done({{"Status", 0}, {"RoleInfo", json::object{{"Defend", num(s, "Defend")}, {"GetDefendIndex", k}}}});
    });
}

// A paid strike at several troops at once. It needs no vitality and does not look at shields, and
// it adds nothing to score, damage or reports.
json::object sipahi(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        if (!fighting(s)) return refused(call, "非战斗时间", "The war is not being fought now.");
        const auto cfg = cfgOf(call);
        json::array remain;
        if (!economy::spend(call, role, kGold, cfg.SipahiPrice, remain))
            return refused(call, "元宝不足", "You have too little gold.");
        auto& troops = fieldOf(call, role, s);
        const auto mine = allianceOf(call, role);
        const auto gate = call.number("Gate");
        json::array hits;
        for (auto& t : troops) {
            auto& o = t.as_object();
            // Without a Gate, or with 0, the strike reaches the enemies at all gates. The role's
            // own alliance is passed over.
            if ((gate && num(o, "ChooseGate") != gate) || (mine && textIn(o, "AllianceGuid") == mine->guid)) continue;
            // Fallen troops are skipped, so they do not appear among the hits.
            if (real(o, "HpPercent") <= 0) continue;
            o["HpPercent"] = std::max(0.0, real(o, "HpPercent") - kSipahiHurt);
            hits.push_back(json::object{
                {"AllianceGuid", o.at("AllianceGuid")}, {"TroopId", o.at("TroopId")}, {"Hurt", kSipahiHurt * 10000}});
        }
        return done({{"Status", 0}, {"XpxInfoList", hits}, {"TeamList", troops}, {"RemainList", remain}});
    });
}

// Keyed by server id as text. The role's server has 120 plus her cheers, the rivals a fixed 600,
// 350 and 100 in the order of kRivals. Two cheers thus make 122.
json::object cheerCounts(const Call& call, const Role& role, const json::object& s) {
    json::object counts{{std::to_string(role.serverId), 120 + num(s, "Cheered")}};
    std::int64_t n = 600;
    for (const auto& r : kRivals) counts[std::to_string(r.server)] = n, n -= 250;
    (void)call;
    return counts;
}

// Sends the cheer counts alone, with no list of troops.
json::object allTroops(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        return done({{"CheerInfo", cheerCounts(call, role, s)}});
    });
}

// ---- Cheering

json::object cheerAnswer(const Call& call, const Role& role, const json::object& s) {
    const auto counts = cheerCounts(call, role, s);
    const auto mine = allianceOf(call, role);
    json::array servers;
    // The flag beside the alliance's name is 1 if the role has one; otherwise the name is empty
    // and the flag 0.
    servers.push_back(json::object{{"ServerId", role.serverId},
                                   {"CheerNum", counts.at(std::to_string(role.serverId))},
                                   {"JoinAlliance", json::array{json::array{mine ? mine->name : "", mine ? 1 : 0}}}});
    for (const auto& r : kRivals)
        servers.push_back(json::object{{"ServerId", r.server},
                                       {"CheerNum", counts.at(std::to_string(r.server))},
                                       {"JoinAlliance", json::array{json::array{call.say(r.zh, r.en, r.ar), 1}}}});
    // The awards shown here repeat what cheer and claimLottery grant, one of item 102 and one of
    // item 303. Change them together, or the screen promises something else than the player gets.
    return {{"ServerList", servers},
            {"RemainCheerTimes", num(s, "RemainCheerTimes")},
            {"TotalCheerTimes", num(s, "Cheered")},
            {"CheerTimeCd", 0},
            {"NormalAward", json::array{json::object{{"ItemId", 102}, {"Num", 1}}}},
            {"GetAwardNumPerCheer", 1},
            {"FinalAward", json::array{json::object{{"ItemId", 303}, {"Num", 1}}}},
            {"FinalAwardPlayerNum", 6},
            {"MaxCheerTimes", kCheerLimit}};
}

json::object cheerOverview(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) { return done(cheerAnswer(call, role, s)); });
}

json::object cheer(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        if (!fighting(s)) return refused(call, "现在不能助威", "Cheering is open only while the war is fought.");
        if (num(s, "RemainCheerTimes") <= 0) return refused(call, "助威次数已用完", "You have no cheers left.");
        // The two counters run against each other: one holds the cheers left, the other those
        // made. The second also raises the server's count and opens the draw in claimLottery.
        s["RemainCheerTimes"] = num(s, "RemainCheerTimes") - 1;
        s["Cheered"] = num(s, "Cheered") + 1;
        count(s, "2");
        json::array remain;
        economy::grant(call, role, {{.itemId = 102, .num = 1}}, remain);
        // Built after the counters have changed, so that the answer includes this cheer.
        auto data = cheerAnswer(call, role, s);
        data["RemainList"] = remain;
        return done(data);
    });
}

json::object cheerWinners(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        // The draw is fixed: the scripted player 880002 is on the list each time, and the role
        // joins it once she has cheered.
        json::array list{json::object{{"PlayerId", 880002}, {"IsClaimed", 0}}};
        if (num(s, "Cheered") > 0)
            list.push_back(json::object{{"PlayerId", role.roleId}, {"IsClaimed", num(s, "LotteryClaimed")}});
        return done(
            {{"WinnerList", list},
             {"FinalAward", json::array{json::object{{"ItemId", 303}, {"Num", 1}}}},
             {"MyServerCheerData", json::object{{"ServerId", role.serverId}, {"CheerNum", 120 + num(s, "Cheered")}}}});
    });
}

json::object claimLottery(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        // The same condition that puts the role on the winners' list in cheerWinners; the two must
        // agree.
        if (num(s, "Cheered") == 0) return refused(call, "未中奖", "You were not drawn.");
        if (num(s, "LotteryClaimed")) return refused(call, "已领取", "Claimed already.");
        // Marks the prize as taken in the state that withWar saves, so a second claim is refused.
        s["LotteryClaimed"] = 1;
        json::array remain;
        economy::grant(call, role, {{.itemId = 303, .num = 1}}, remain);
        return done({{"IsClaimed", 1}, {"RemainList", remain}});
    });
}

// ---- Ranks, details, reports, achievements

json::object ranks(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        // 1 asks for the troops, 2 for the alliances and 3 for personal damage. Any other type
        // gets just the claim marks.
        const auto type = call.number("RankType");
        const auto mine = allianceOf(call, role);
        json::object data{{"GetGateStatus", 0},
                          {"IsGetAllianceScoreAward", 0},
                          {"IsGetPersonalDamageAward", num(s, "DamageAwardClaimed")}};
        // The troops go out in the order of the field, not sorted by any value.
        if (type == 1) data["TroopRank"] = fieldOf(call, role, s);
        if (type == 2) {
            json::array list;
            // The role's alliance is put first and given rank 1 without comparing scores. The
            // rivals follow with fixed figures.
            if (mine)
                list.push_back(json::object{{"FlagId", mine->flag},
                                            {"Alliance", mine->name},
                                            {"Server", role.serverId},
                                            {"Score", num(s, "Score")},
                                            {"Damage", num(s, "Damage")},
                                            {"Blood", 0},
                                            {"BloodPercent", 0}});
            for (const auto& r : kRivals)
                list.push_back(json::object{{"FlagId", r.flag},
                                            {"Alliance", call.say(r.zh, r.en, r.ar)},
                                            {"Server", r.server},
                                            {"Score", 10},
                                            {"Damage", 100000},
                                            {"Blood", 0},
                                            {"BloodPercent", 0}});
            data["AllianceRank"] = json::object{
                {"RankList", list}, {"SelfRank", json::object{{"Rank", mine ? 1 : 0}, {"Score", num(s, "Score")}}}};
        }
        if (type == 3) {
            const auto damage = num(s, "Damage");
            json::array list;
            // A role without damage is not listed and has rank 0; with any damage she is the only
            // entry and has rank 1. claimRank builds on this.
            if (damage > 0)
                list.push_back(json::object{{"Rid", role.roleId},
                                            {"Player", role.name},
                                            {"Alliance", mine ? mine->name : ""},
                                            {"Server", role.serverId},
                                            {"Damage", damage}});
            data["PersonalRank"] = json::object{
                {"RankList", list}, {"SelfRank", json::object{{"Rank", damage > 0 ? 1 : 0}, {"Score", damage}}}};
        }
        return done(data);
    });
}

json::object claimRank(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        // Only the personal damage list has an award here, it needs some damage done, and it is
        // given once.
        if (call.number("RankType") != 3 || num(s, "Damage") <= 0 || num(s, "DamageAwardClaimed"))
            return refused(call, "没有可领取的奖励", "There is no award to claim.");
        s["DamageAwardClaimed"] = 1;
        const auto rows = call.tables.read<cw::CrossWarRankAwardRow>("TcCrossWarPersonalDamageRankCfg");
        std::vector<economy::Award> awards;
        // The role can hold no other place than the first in this list, so just the rows beginning
        // at rank 1 of award step 1 are granted.
        for (const auto& r : rows)
            if (r.AwardStep == 1 && r.StartRank == 1)
                for (const auto& a : r.Award) awards.push_back({.itemId = a.itemId, .num = a.num});
        json::array remain;
        economy::grant(call, role, awards, remain);
        return done({{"RewardCount", 1}, {"RemainList", remain}});
    });
}

json::object details(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        // Type 1 shows how the role's own troops stand; any other value shows the attack figures.
        if (call.number("Type") == 1) {
            json::object troops;
            for (const auto& t : fieldOf(call, role, s)) {
                const auto& o = t.as_object();
                const auto mine = allianceOf(call, role);
                if (!mine || textIn(o, "AllianceGuid") != mine->guid) continue;
                // Keyed by TroopId as text. Hp is HpPercent times 100 against a MaxHp of 10000, so
                // 85 percent is sent as 8500. Order is there because fieldOf has just set it.
                troops[std::to_string(num(o, "TroopId"))] = json::object{{"Gate", o.at("ChooseGate")},
                                                                         {"Order", o.at("Order")},
                                                                         {"Hp", real(o, "HpPercent") * 100},
                                                                         {"MaxHp", 10000}};
            }
            return done({{"DefendList", json::array()}, {"TroopInfo", troops}});
        }
        return done({{"AttackRank",
                      json::array{json::object{{"Player", role.name}, {"Position", 4}, {"Damage", num(s, "Damage")}}}},
                     {"MyRank", json::object{{"Rank", num(s, "Damage") > 0 ? 1 : 0}, {"Damage", num(s, "Damage")}}},
                     {"AttackReport", json::array()}});
    });
}

json::object reports(Call& call) {
    return withWar(call, [&](const Role&, json::object& s) { return done({{"ReportList", s["Reports"]}}); });
}

json::object achievementMaps(const Call& call, const json::object& s) {
    const auto rows = call.tables.read<cw::CrossWarAchievementRow>("TcCrossWarAchievement");
    json::object personal, alliance;
    const auto& counts = s.at("Achievements").as_object();
    const auto& claimed = s.at("Claimed").as_object();
    // An achievement has a row for each stage, and rows with the same id write the same entry
    // again. ReceiveStage is the last stage claimed, 0 for none.
    for (const auto& r : rows) {
        const auto id = std::to_string(r.AchievementId);
        // IsAlliance decides in which map the entry lands; the counts of both come from the role's
        // own counters.
        auto& side = r.IsAlliance ? alliance : personal;
        side[id] = json::object{{"ReceiveStage", num(claimed, id)}, {"Count", num(counts, id)}};
    }
    return {{"PersonalAchievement", personal}, {"AllianceAchievement", alliance}};
}

json::object achievements(Call& call) {
    return withWar(call, [&](const Role&, json::object& s) { return done(achievementMaps(call, s)); });
}

json::object claimAchievement(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        const auto id = call.number("AchievementId"), stage = call.number("Stage");
        const auto key = std::to_string(id);
        const auto rows = call.tables.read<cw::CrossWarAchievementRow>("TcCrossWarAchievement");
        // Points into `rows`, which therefore has to outlive the reading of the awards below.
        const cw::CrossWarAchievementRow* row = nullptr;
        for (const auto& r : rows)
            if (r.AchievementId == id && r.Stage == stage) row = &r;
        auto& claimed = s["Claimed"].as_object();
        // Stages are claimed in order: after stage 1 only stage 2 passes. The count must also
        // reach the row's Require. The test for a missing row stands first so that Require is not
        // read through a null pointer.
        if (!row || num(claimed, key) + 1 != stage || num(s.at("Achievements").as_object(), key) < row->Require)
            return refused(call, "条件未达成", "This stage cannot be claimed yet.");
        claimed[key] = stage;
        std::vector<economy::Award> awards;
        for (const auto& a : row->Awards) awards.push_back({.itemId = a.itemId, .num = a.num});
        json::array remain;
        economy::grant(call, role, awards, remain);
        // Made after the claim is noted, so the client sees the new stage.
        auto data = achievementMaps(call, s);
        data["RemainList"] = remain;
        return done(data);
    });
}

// ---- The line-up

json::object lineUpOf(const Call& call, const Role& role, json::object& s) {
    // The line-up is made on first need and then kept, so later changes in the court do not alter
    // it by themselves.
    if (!s.contains("LineUp")) {
        const auto court = courtOf(call, role);
        std::vector<std::pair<std::int64_t, std::int64_t>> ministers;
        // The strongest ministers of the court make the role's first line-up.
        for (const auto& [id, m] : court.Counsellors)
            ministers.push_back({id, static_cast<std::int64_t>(fightOf(call, court, m))});
        // A stable sort, so ministers of equal strength keep the court's order and the choice does
        // not vary.
        std::stable_sort(ministers.begin(), ministers.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        json::array attack, defend;
        // The two strongest attack and the next two defend. With three ministers that makes two
        // attackers and one defender. Attackers are stored as id and strength; defenders have a
        // third value for the bag, 0 when there is none.
        for (std::size_t i = 0; i < ministers.size() && i < 4; ++i)
            (i < 2 ? attack : defend)
                .push_back(i < 2 ? json::array{ministers[i].first, ministers[i].second}
                                 : json::array{ministers[i].first, ministers[i].second, 0});
        s["LineUp"] = json::object{{"AttackList", attack}, {"DefendList", defend}, {"Gate", 1}};
    }
    // Returned as a copy. To change the line-up, write to s["LineUp"] after this call has made
    // sure that it exists.
    return s["LineUp"].as_object();
}

// Turns ids sent by the client into stored entries by looking them up in `known`, so the strength
// comes from there and not from the request. Unknown ids give nothing, and a value that is not an
// array gives an empty list.
json::array powers(const json::value& ids, const json::array& known, bool withBag) {
    json::array out;
    if (const auto* list = ids.if_array())
        for (const auto& id : *list)
            for (const auto& k : known) {
                const auto& pair = k.as_array();
                // The second comparison lets the same number match when it is held in another
                // form, such as 7.0 for 7.
                if (pair.at(0) == id || pair.at(0).to_number<std::int64_t>() == id.to_number<std::int64_t>()) {
                    out.push_back(
                        withBag ? json::array{pair.at(0), pair.at(1), pair.size() > 2 ? pair.at(2) : json::value(0)}
                                : json::array{pair.at(0), pair.at(1)});
                }
            }
    return out;
}

json::object troopLineUp(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        // Runs before the alliance check, so a line-up made here is saved even if the request is
        // then refused.
        auto lineUp = lineUpOf(call, role, s);
        const auto mine = allianceOf(call, role);
        if (!mine) return refused(call, "请先加入联盟", "Join an alliance first.");
        json::array members{json::object{{"Rid", role.roleId},
                                         {"Name", role.name},
                                         {"VipLv", 0},
                                         {"AttackList", lineUp["AttackList"]},
                                         {"DefendList", lineUp["DefendList"]}}};
        // A scripted companion with fixed strengths, 800 in attack and 600 in defence, which are
        // part of the totals below.
        members.push_back(json::object{{"Rid", 880002},
                                       {"Name", call.chinese() ? "李白" : "Li Bai"},
                                       {"VipLv", 3},
                                       {"AttackList", json::array{json::array{7, 800}}},
                                       {"DefendList", json::array{json::array{8, 600, 0}}}});
        // Sums the second value of each entry over all members. Attackers of 900 and 700 with the
        // companion's 800 make 2400. Blood is the defence total raised by a tenth and cut to a
        // whole number, so 1000 gives 1100.
        std::int64_t attack = 0, defend = 0;
        for (const auto& m : members) {
            for (const auto& a : m.at("AttackList").as_array()) attack += a.as_array().at(1).to_number<std::int64_t>();
            for (const auto& d : m.at("DefendList").as_array()) defend += d.as_array().at(1).to_number<std::int64_t>();
        }
        return done({{"MemberList", members},
                     {"TroopIndex", 1},
                     {"GateId", lineUp["Gate"]},
                     {"Addition", 10},
                     {"Attack", attack},
                     {"Defend", defend},
                     {"Blood", static_cast<std::int64_t>(defend * 1.1)}});
    });
}

json::object swapMinisters(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        // The line-up is fixed while the troops are on the road.
        const auto stage = num(s, "Stage");
        // Covers both wars and the truces between them, stages 3 to 6.
        if (stage >= 3 && stage <= 6)
            return refused(call, "部队行军中，无法调整阵容", "The troop is on the march; its line-up cannot change.");
        auto& lineUp = s["LineUp"];
        lineUpOf(call, role, s);
        json::array known = lineUp.at("AttackList").as_array();
        for (const auto& d : lineUp.at("DefendList").as_array()) known.push_back(d);
        const auto court = courtOf(call, role);
        for (const auto& [id, m] : court.Counsellors)
            known.push_back(json::array{id, static_cast<std::int64_t>(fightOf(call, court, m)), 0});
        const auto* attack = call.data.if_contains("AttackList");
        const auto* defend = call.data.if_contains("DefendList");
        if (!attack || !defend) return refused(call, "阵容有误", "The line-up is not valid.");
        lineUp.as_object()["AttackList"] = powers(*attack, known, false);
        lineUp.as_object()["DefendList"] = powers(*defend, known, true);
        return done({{"RemainList", json::array()}});
    });
}

json::object hangBag(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        // A BagId of 0 takes the bag off and costs nothing; a real one is paid for with one item
        // of that id.
        const auto bag = call.number("BagId");
        json::array remain;
        if (bag > 0 && !economy::spend(call, role, bag, 1, remain))
            return refused(call, "道具不足", "You hold no such bag.");
        // Makes sure the line-up exists, since the loop below opens it without checking.
        lineUpOf(call, role, s);
        // The bag is the third value of an entry, which defenders have and attackers lack, so only
        // the defence list is searched.
        for (auto& d : s["LineUp"].as_object()["DefendList"].as_array())
            if (d.as_array().at(0).to_number<std::int64_t>() == call.number("MinisterId")) d.as_array()[2] = bag;
        return done({{"RemainList", remain}});
    });
}

json::object chooseGate(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        lineUpOf(call, role, s);
        const auto gate = call.number("Gate");
        // Without a gate, or with 0, the choice stays as it was and the request just reads the
        // numbers.
        if (gate > 0) s["LineUp"].as_object()["Gate"] = gate;
        // The number of troops at each gate is fixed and does not follow the field or the choice.
        json::object counts{{"1", 2}, {"2", 1}, {"3", 0}, {"4", 0}};
        return done({{"TroopNum", counts}, {"IsSelect", 0}});
    });
}

json::object attackName(Call& call) {
    return withWar(call, [&](const Role&, json::object&) {
        // The name is the same for every request and changes with the language alone.
        return done({{"AttackName", call.chinese() ? "先锋" : "Vanguard"}});
    });
}

// ---- The feast

bool winner(const Call& call, const Role& role, const json::object& s) {
    // There is no reckoning of victory: any role with an alliance counts as a winner in stages 7
    // and 1.
    const auto stage = num(s, "Stage");
    return (stage == 7 || stage == 1) && allianceOf(call, role).has_value();
}

json::object hall(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        // Before the first feast there is no Hall in the state, and an empty guest list is sent.
        const json::object guests = s.contains("Hall") ? s["Hall"].as_object() : json::object{};
        return done({{"GuestList", guests},
                     {"RemainTimes", num(s, "FeastTimes", 5)},
                     {"FeastId", 1},
                     {"ShowOpenAward", 0},
                     {"Balance", 0},
                     {"RemainList", json::array()},
                     {"FeastEndTime", winner(call, role, s) ? num(s, "FeastEndTime") : 0}});
    });
}

// The entry for a guest, both in the hall and in a sub-feast. subFeast finds the player by Rid.
// The sub-feast id is passed as a JSON value, so it keeps the form it came in, text or number.
json::object guestOf(const Call& call, const Role& role, const json::value& sub) {
    const auto mine = allianceOf(call, role);
    return {{"Name", role.name},
            {"Alliance", mine ? mine->name : ""},
            {"ServerName", std::to_string(role.serverId)},
            {"Rid", role.roleId},
            {"JoinGuests", 0},
            {"SubDinnerId", sub},
            {"Lv", 1}};
}

json::object openFeast(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        const auto mine = allianceOf(call, role);
        // The stage and the alliance come first, then the rank: position 4 is the leader.
        if (!winner(call, role, s) || !mine || mine->position != 4)
            return refused(call, "只有获胜联盟的盟主可以开宴", "Only the winning alliance's leader opens the feast.");
        if (num(s, "FeastTimes", 5) <= 0) return refused(call, "宴会次数已用完", "The feast cannot be opened again.");
        s["FeastTimes"] = num(s, "FeastTimes", 5) - 1;
        s["FeastEndTime"] = call.now + 3600;
        // Uses the number of openings left after this one, so the first feast is 104, the next 103
        // and the last 100. Each opening of a war thus has its own id.
        const std::int64_t sub = 100 + num(s, "FeastTimes");
        json::object hallSeats;
        hallSeats["1"] = guestOf(call, role, sub);
        // A new feast replaces the hall, with the leader in seat 1, and on the next line the
        // guests of all earlier sub-feasts.
        s["Hall"] = hallSeats;
        s["Guests"] = json::object{{std::to_string(sub), json::object{}}};
        // The champion is announced at the first opening only, while the feast's own cards are
        // posted each time.
        if (!num(s, "ChampionPosted")) postChampion(call, role, *mine, s);
        postFeast(call, role, *mine, num(s, "FeastEndTime"));
        return done({{"SubDinnerId", sub}, {"FeastEndTime", num(s, "FeastEndTime")}});
    });
}

json::object hallSeat(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        // The OpenStatus values are 2 when the feast is over, 1 when the seat is taken and 0 when
        // the player has been seated.
        if (num(s, "FeastEndTime") <= call.now) return done({{"OpenStatus", 2}});
        // Hall is written by openFeast together with FeastEndTime, and the check of the end time
        // above has to come first for that reason.
        auto& seats = s["Hall"].as_object();
        const auto seat = std::to_string(call.number("AddSeat"));
        if (seats.contains(seat)) return done({{"OpenStatus", 1}, {"OpenConditionAdd", seats}});
        // Seat 3 gives the sub-feast 203. Starting from 200 keeps these ids apart from the 100 to
        // 104 of openFeast.
        const std::int64_t sub = 200 + call.number("AddSeat");
        seats[seat] = guestOf(call, role, sub);
        return done({{"OpenStatus", 0}, {"SubDinnerId", sub}, {"OpenConditionAdd", seats}});
    });
}

json::object subFeast(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        if (num(s, "FeastEndTime") <= call.now) return done({{"Status", 2}});
        auto& all = s["Guests"].as_object();
        const auto sub = call.text("SubDinnerId");
        // A sub-feast that nobody has joined yet may have no entry; it is shown as empty instead
        // of failing.
        const json::object guests = all.contains(sub) ? all[sub].as_object() : json::object{};
        bool seated = false;
        for (const auto& kv : guests)
            if (num(kv.value().as_object(), "Rid") == role.roleId) seated = true;
        // JoinStatus is 3 if the player already sits at this sub-feast and 2 if not.
        return done({{"Status", 0},
                     {"GuestList", guests},
                     {"AwardClaimedRecord", s.contains("FeastClaimed") ? s["FeastClaimed"] : json::object{}},
                     {"GotAward", json::object{}},
                     {"JoinStatus", seated ? 3 : 2}});
    });
}

json::object guestSeat(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        if (num(s, "FeastEndTime") <= call.now) return done({{"OpenStatus", 2}});
        auto& all = s["Guests"].as_object();
        // Indexing creates the entry for the first guest, since hallSeat hands out an id without
        // adding it to Guests. The new value is null and is turned into an object on the next
        // line.
        auto& guests = all[call.text("SubDinnerId")];
        if (!guests.is_object()) guests = json::object{};
        auto& g = guests.as_object();
        std::int64_t seat = call.number("AddSeat");
        // Takes the lowest free seat from 1 up and overrides AddSeat. With seats 1 and 3 taken it
        // stops at 2.
        if (call.number("RandChooseSeat"))
            for (seat = 1; g.contains(std::to_string(seat)); ++seat) {
            }
        const auto key = std::to_string(seat);
        // A taken seat is left untouched, and the guests are sent so that the client can show who
        // sits where.
        if (g.contains(key)) return done({{"OpenStatus", 1}, {"OpenConditionAdd", g}});
        g[key] = guestOf(call, role, call.data.contains("SubDinnerId") ? call.data.at("SubDinnerId") : json::value());
        return done({{"OpenStatus", 0}, {"OpenConditionAdd", g}});
    });
}

json::object claimFeastStage(Call& call) {
    return withWar(call, [&](const Role& role, json::object& s) {
        auto& claimed = s["FeastClaimed"];
        // On the first claim the value is null and becomes an empty object; it is saved even if
        // the claim is then refused.
        if (!claimed.is_object()) claimed = json::object{};
        const auto stage = call.number("Stage");
        if (claimed.as_object().contains(std::to_string(stage))) return refused(call, "已领取", "Claimed already.");
        const auto rows = call.tables.read<cw::CrossWarFeastRow>("TcCrossWarFeastCfg");
        const auto& all = s["Guests"].as_object();
        const auto* guests = all.if_contains(call.text("SubDinnerId"));
        // The number of guests at the named sub-feast, 0 if it has none or is unknown.
        const auto n = guests && guests->is_object() ? std::int64_t(guests->as_object().size()) : 0;
        // Needs a row of feast type 1 for this stage whose PeopleNum has been reached. With 5
        // required and 4 present no row fits, and the loop falls through to the refusal. An
        // unknown stage ends the same way.
        for (const auto& r : rows)
            if (r.FeastType == 1 && r.AwardStage == stage && n >= r.PeopleNum) {
                // Noted only once a fitting row is found, so a refused claim can be tried again
                // when more guests have come.
                claimed.as_object()[std::to_string(stage)] = 1;
                std::vector<economy::Award> awards;
                for (const auto& a : r.Award) awards.push_back({.itemId = a.itemId, .num = a.num});
                json::array remain;
                economy::grant(call, role, awards, remain);
                return done({{"AwardClaimedRecord", claimed}, {"RemainList", remain}});
            }
        return refused(call, "宾客人数不足", "Too few guests for this award.");
    });
}

// ---- The war's chat channel

constexpr std::int64_t kWarChatType = 9;
// How many lines each alliance's channel keeps; older ones are dropped.
constexpr std::size_t kWarChatKept = 50;

/// Whether the role's war has its chat open, as its poster tells the client.
bool chatOpen(const Call& call, const Role& role) {
    // Must be tested on the stored state before warOf is called. warOf fills in stage 3 for a role
    // who has not begun a war, and the chat would then look open to her.
    if (!game::stateOf(call, role, kFeature).contains("Stage")) return false;
    const auto poster = posterOf(call, role, warOf(call, role));
    const auto* open = poster.if_contains("IsOpenChat");
    return open && open->is_bool() && open->get_bool();
}

/// The members of the role's alliance.
std::vector<std::int64_t> membersOf(const Call& call, const Role& role, const std::string& guid) {
    // Stays empty if the server has no alliances or none with this guid, so a message is then
    // pushed to nobody.
    std::vector<std::int64_t> out;
    const auto state = call.store.featureState(-role.serverId, "alliance").value_or(json::object{});
    const auto* list = state.if_contains("Alliances");
    if (!list || !list->is_array()) return out;
    for (const auto& a : list->get_array())
        if (a.is_object() && textIn(a.get_object(), "AllianceGuid") == guid)
            if (const auto* members = a.get_object().if_contains("Members"); members && members->is_array())
                for (const auto& m : members->get_array())
                    if (m.is_object()) out.push_back(numberIn(m.get_object(), "RoleId"));
    return out;
}

/// The channel's lines are kept per alliance of the war, in the server's state.
std::string chatKey(const std::string& guid) { return "crossWarChat:" + guid; }

// Lines are stored oldest first under the negative server id, so all members of an alliance share
// them, unlike the war's own state.
json::array keptLines(const Call& call, const Role& role, const std::string& guid) {
    const auto state = call.store.featureState(-role.serverId, chatKey(guid)).value_or(json::object{});
    const auto* l = state.if_contains("Lines");
    return l && l->is_array() ? l->get_array() : json::array();
}

void postWar(const Call& call, const Role& role, const std::string& guid, const json::object& message) {
    auto list = keptLines(call, role, guid);
    list.push_back(message);
    // One line is added at a time, so removing one is enough to stay at 50.
    if (list.size() > kWarChatKept) list.erase(list.begin());
    call.store.setFeatureState(-role.serverId, chatKey(guid), json::object{{"Lines", list}});
    // The sender is among the members and gets the message too. It is stored first, so a member
    // who is not reached can still read it through lines().
    for (const auto rid : membersOf(call, role, guid)) social::pushToRole(call, rid, kWarChatType, message);
}

void loginShare(Call& call, const Role& role, json::object& record) {
    // The poster rides on the login record while a war is under way.
    if (!game::stateOf(call, role, kFeature).contains("Stage")) return;
    // warOf may have turned a StartOffset into fixed times, so the state is saved here as well;
    // this path does not go through withWar.
    const auto s = warOf(call, role);
    save(call, role, s);
    record["CrossWarPoster"] = posterOf(call, role, s);
}

}  // namespace

namespace crossWarChat {

json::object send(Call& call, const Role& role, const std::string& text) {
    const auto mine = allianceOf(call, role);
    if (!mine || !chatOpen(call, role)) return refused(call, "跨服战聊天未开启", "The war chat is not open.");
    // The id is taken before the reply asks for its own, and it also picks the rival below.
    auto msg = social::messageOf(call, social::nextMessageId(call, role.serverId), role.roleId, role.serverId, text);
    msg["Channel"] = "w";
    // Posted before the reply is made, so that the channel keeps question and answer in that
    // order.
    postWar(call, role, mine->guid, msg);
    // A rival's commander answers from his own server.
    const auto& rival = kRivals[std::size_t(msg.at("Id").to_number<std::int64_t>()) % std::size(kRivals)];
    // Without scripted players there is nobody to answer, and only the player's own message is
    // posted.
    const auto& players = social::scriptedPlayers();
    if (!players.empty()) {
        auto answer = social::messageOf(call, social::nextMessageId(call, role.serverId), players.front().rid,
                                        role.serverId, call.say("城门见分晓！", "We shall meet at the gate!"));
        answer["Channel"] = "w";
        // The message was built for a player of this server, so its server and alliance are
        // overwritten with the rival's. The rival is the message id modulo three: id 7 gives 1,
        // the White Tigers.
        answer["ServerId"] = rival.server;
        answer["AllianceName"] = call.say(rival.zh, rival.en, rival.ar);
        postWar(call, role, mine->guid, answer);
    }
    // Returns the player's message alone; the rival's reply reaches the client through the push in
    // postWar.
    return done({{"Msg", msg}});
}

std::vector<json::object> lines(const Call& call, const Role& role) {
    std::vector<json::object> out;
    const auto mine = allianceOf(call, role);
    // A closed chat yields no lines, though they remain stored and appear again if the chat opens
    // later.
    if (!mine || !chatOpen(call, role)) return out;
    for (const auto& m : keptLines(call, role, mine->guid))
        if (m.is_object()) out.push_back(m.get_object());
    return out;
}

}  // namespace crossWarChat

// Every handler registered here runs through withWar, so a role's first request of any kind
// creates and saves her war. From then on loginShare finds a Stage and adds the poster to the
// login record.
void crossWar(Registry& registry) {
    registry.loginShare("crossWar", loginShare);
    registry.actions(game::kService, {{"18401", field},
                                      {"18402", attack},
                                      {"18403", buyStrength},
                                      {"18404", refreshField},
                                      {"18405", shieldTroop},
                                      {"18406", claimShield},
                                      {"18407", cheerOverview},
                                      {"18408", sipahi},
                                      {"18409", cheer},
                                      {"18410", ranks},
                                      {"18411", claimRank},
                                      {"18412", state},
                                      {"18413", attackName},
                                      {"18414", details},
                                      {"18415", allTroops},
                                      {"18420", cheerWinners},
                                      {"18421", hall},
                                      {"18422", subFeast},
                                      {"18423", openFeast},
                                      {"18424", guestSeat},
                                      {"18425", claimFeastStage},
                                      {"18426", hallSeat},
                                      {"18427", claimLottery},
                                      {"18431", troopLineUp},
                                      {"18432", swapMinisters},
                                      {"18433", hangBag},
                                      {"18434", chooseGate},
                                      {"18435", serverList},
                                      {"18436", allianceList},
                                      {"18437", achievements},
                                      {"18438", claimAchievement},
                                      {"18439", reports}});
}

}  // namespace ost::standin::actions
