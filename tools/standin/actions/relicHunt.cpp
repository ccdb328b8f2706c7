// The relic hunt. The role's hunt lives in the feature state "relic": enrolment, the two scores, vitality, the
// counsellor on the map with its hp, the counsellors used today, the pending event of its grid, the time of the last
// settlement and the role's own log. Three scripted hunters wander the grids with the clock and fight one another, so
// the map, the hot grids and the logs have life. The day's play is laid around the moment of the request, in the
// day phase kept in "activityWindows" under "MysteryDay": "play" (default), "shrink" (the first shrink window is on)
// or "closed" (the day's play is over). The rules are in data/README.md.

#include <algorithm>
#include <array>
#include <cstdio>

#include "standin/actions/activities.hpp"
#include "standin/actions/court.hpp"
#include "standin/actions/courtPower.hpp"
#include "standin/actions/economy.hpp"
#include "standin/actions/relic.hpp"
#include "standin/actions/social.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {

namespace {

using game::done;
using game::refused;

constexpr const char* kName = "MysteryActivity";
constexpr const char* kFeature = "relic";
constexpr std::int64_t kHour = 3600, kDay = 86400, kShrink = 600;
constexpr std::int64_t kVitality = 20;
constexpr std::int64_t kMinLevel = 60;
constexpr std::int64_t kGrids = 73;
constexpr std::int64_t kGuardHp = 200000, kBossHp = 1000000;
// Box qualities by grid kind (the two best of its weight row) and the scores of TcRelicAward.
constexpr std::int64_t kBoxScore[] = {0, 20, 40, 60, 80, 0};
constexpr std::int64_t kBoxLockScore[] = {0, 1000, 2000, 3000, 4000, 50000};
constexpr std::int64_t kEnemyLockScore[] = {100, 150, 4000};  // guardians 6, 7 and the boss 8

struct Hunter {
    const char* name;
    std::int64_t counsellorId, hp, start;
};
constexpr Hunter kHunters[] = {{"Aldric", 2, 90000, 4}, {"Bai Ling", 3, 150000, 11}, {"Samira", 5, 60000, 27}};

std::int64_t num(const json::object& o, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

std::string clockText(std::int64_t secondsOfDay) {
    const std::int64_t s = ((secondsOfDay % kDay) + kDay) % kDay;
    char out[16];
    std::snprintf(out, sizeof out, "%02d:%02d:%02d", int(s / 3600), int(s / 60 % 60), int(s % 60));
    return out;
}

std::string dayPhaseOf(const Call& call, const Role& role) {
    const auto windows = game::stateOf(call, role, "activityWindows");
    if (const auto* v = windows.if_contains("MysteryDay"); v && v->is_string()) return std::string(v->get_string());
    return "play";
}

// The day's four times as seconds of the server day, laid so that the client, anchoring them at the start of the
// current server day, finds the phase asked for. The first lies between that start and now.
std::array<std::int64_t, 4> dayTimes(const Call& call, const Role& role) {
    const std::int64_t zero = economy::serverDay(call.now) * kDay - zoneSeconds();
    const std::int64_t t = call.now - zero;
    const std::string phase = dayPhaseOf(call, role);
    if (phase == "shrink") {
        const std::int64_t first = std::max<std::int64_t>(1, t - 60);
        return {std::max<std::int64_t>(0, first - kHour), first, t + 2 * kHour, t + 4 * kHour};
    }
    if (phase == "closed") {
        const std::int64_t end = std::max<std::int64_t>(3, t - 60);
        return {0, end / 3, end * 2 / 3, end};
    }
    return {std::max<std::int64_t>(0, t - kHour), t + 2 * kHour, t + 4 * kHour, t + 6 * kHour};
}

// The length of the shrink windows. A day closed early in the server day is too short for two whole windows between
// its four times, and a window running past the next time would put the client back inside the day's play: there
// the windows shrink to a third of the day.
std::int64_t shrinkOf(const std::array<std::int64_t, 4>& times) { return std::min(kShrink, (times[3] - times[0]) / 3); }

int phaseNow(const Call& call, const Role& role) {
    const auto times = dayTimes(call, role);
    const std::int64_t zero = economy::serverDay(call.now) * kDay - zoneSeconds();
    std::int64_t abs[4];
    for (int i = 0; i < 4; ++i) {
        abs[i] = zero + times[i] % kDay;
        if (i > 0 && abs[i] <= abs[i - 1]) abs[i] += kDay;
    }
    const std::int64_t shrink = shrinkOf(times);
    const std::int64_t b[6] = {abs[0], abs[1], abs[1] + shrink, abs[2], abs[2] + shrink, abs[3]};
    for (int i = 0; i < 5; ++i)
        if (b[i] <= call.now && call.now < b[i + 1]) return i + 1;
    return 0;
}

int gridType(std::int64_t grid) {
    for (std::int64_t g : {1, 32, 52})
        if (g == grid) return 4;
    for (std::int64_t g : {8, 11, 24, 29, 40, 46})
        if (g == grid) return 3;
    for (std::int64_t g : {2, 5, 9, 10, 19, 21, 25, 33, 34, 35, 39, 48, 50, 51, 58, 63, 64, 69, 71, 73})
        if (g == grid) return 2;
    return 1;
}

// Where a hunter stands now: it moves one grid every ten minutes within the open rings.
std::int64_t hunterGrid(const Call& call, const Hunter& h) {
    const std::int64_t step = call.now / 600;
    return (h.start + step) % 19 + 1;
}

json::object relicState(const Call& call, const Role& role) {
    auto s = game::stateOf(call, role, kFeature);
    if (!s.contains("Vitality")) {
        s["Enroll"] = 0;
        s["Score"] = 0;
        s["BindScore"] = 0;
        s["Vitality"] = kVitality;
        s["Explores"] = 0;
        s["CounsellorInfo"] = json::object{};
        s["Log"] = json::array{};
    }
    return s;
}

void save(const Call& call, const Role& role, const json::object& s) {
    call.store.setFeatureState(role.roleId, kFeature, s);
}

json::object roleInfo(const Call& call, const json::object& s) {
    return {{"Score", s.at("Score")},
            {"BindScore", s.at("BindScore")},
            {"Vitality", s.at("Vitality")},
            {"LastResumeTime", call.now}};
}

json::object gridData(const Call& call, const json::object& s) {
    json::object grids;
    const auto add = [&](std::int64_t grid, const char* field) {
        auto& e = grids[std::to_string(grid)];
        if (!e.is_object()) e.emplace_object();
        e.get_object()[field] = num(e.get_object(), field) + 1;
    };
    for (const auto& h : kHunters) add(hunterGrid(call, h), "PlayerCount");
    if (const auto* c = s.if_contains("Counsellor"); c && c->is_object())
        add(num(c->get_object(), "GridId"), "PlayerCount");
    add(1, "BossCount");
    return grids;
}

json::object gridCfg() {
    json::object first, second;
    for (std::int64_t g = 38; g <= kGrids; ++g) first[std::to_string(g)] = (g - 38) % 37 + 1;
    for (std::int64_t g = 20; g <= 37; ++g) {
        first[std::to_string(g)] = g;
        second[std::to_string(g)] = (g - 20) % 19 + 1;
    }
    for (std::int64_t g = 38; g <= kGrids; ++g) second[std::to_string(g)] = (g - 38) % 19 + 1;
    return {{"1", std::move(first)}, {"2", std::move(second)}};
}

json::object player(std::string_view name) { return {{"Nickname", name}, {"AllianceName", ""}, {"Lv", 30}}; }

std::string nicknameOf(const Call& call, const Role& role) {
    const auto record = game::roleRecord(call, role);
    const auto* base = record.if_contains("RoleBase");
    const auto* name = base && base->is_object() ? base->get_object().if_contains("Nickname") : nullptr;
    return name && name->is_string() ? std::string(name->get_string()) : std::string();
}

json::array announcements(const Call& call, const json::object& s) {
    json::array out;
    // The scripted hunters' latest fight and box, then the role's own doings, newest last.
    const std::int64_t round = call.now / 600;
    const auto& a = kHunters[round % 3];
    const auto& b = kHunters[(round + 1) % 3];
    out.push_back(json::object{{"Type", 2},
                               {"IsAttackWin", round % 2},
                               {"AttackPlayer", player(a.name)},
                               {"DefendPlayer", player(b.name)},
                               {"WinKillNum", round % 4 + 1},
                               {"LoseKillNum", 1},
                               {"Score", 30},
                               {"LogId", round},
                               {"GridId", hunterGrid(call, a)}});
    out.push_back(json::object{{"Type", 1},
                               {"AttackPlayer", player(b.name)},
                               {"BoxQuality", round % 4 + 1},
                               {"GridId", hunterGrid(call, b)},
                               {"Award", json::array{json::object{{"ItemId", 2}, {"Num", 500}}}}});
    for (const auto& e : s.at("Log").as_array()) out.push_back(e);
    return out;
}

std::optional<json::object> openHunt(Call& call, std::optional<Role>& role) {
    role = game::roleOf(call);
    if (!role) return refused(call, "请先登录", "Log in first.");
    const auto phase = activityWindows::phaseOf(call, *role, kName);
    if (phase == "hidden" || phase == "preview") return refused(call, "活动未开启", "The event is not open.");
    return std::nullopt;
}

// A map action: refused with Step 7 in a shrink window, and outside the day's play.
std::optional<json::object> openMap(Call& call, std::optional<Role>& role) {
    if (auto no = openHunt(call, role)) return no;
    if (activityWindows::phaseOf(call, *role, kName) != "running")
        return refused(call, "活动已结束", "The event has ended.");
    const int p = phaseNow(call, *role);
    if (p == 2 || p == 4) return done({{"Step", 7}});
    if (p == 0) return refused(call, "遗迹尚未开启", "The ruins are closed now.");
    return std::nullopt;
}

void logOwn(json::object& s, json::object entry) {
    auto& log = s["Log"].as_array();
    entry["LogId"] = std::int64_t(log.size() + 1);
    log.push_back(std::move(entry));
    if (log.size() > 30) log.erase(log.begin());
}

/// The role as an announcement names it: its server, nickname and level.
json::object hunterOf(const Call& call, const Role& role) {
    const auto sender = social::senderOf(call, role.roleId, role.serverId);
    std::string server;
    for (const auto& s : call.store.servers())
        if (s.id == role.serverId) server = game::serverName(call, s);
    return {{"ServerName", server},
            {"Nickname", social::textIn(sender, "Nickname")},
            {"AllianceName", ""},
            {"Lv", std::max<std::int64_t>(1, social::numberIn(sender, "Lv"))},
            {"DressList", json::array{}}};
}

/// Announces one of the role's doings on its server's world channel, as the chat's exploration-log card (ext
/// kind 13): the entry is the announcement, in the form the hunt's logs give it, sent by the role.
void announce(const Call& call, const Role& role, json::object entry) {
    auto msg = social::messageOf(call, social::nextMessageId(call, role.serverId), role.roleId, role.serverId, "");
    entry["LogId"] = std::to_string(social::numberIn(msg, "Id"));
    msg["ext"] = json::object{{"Type", 13}, {"Msg", std::move(entry)}};
    social::postWorld(call, role.serverId, msg);
}

json::object scoreFields(const Call& call, const json::object& s) {
    return {{"Score", s.at("Score")},
            {"BindScore", s.at("BindScore")},
            {"RemainBox", 3},
            {"CurrentMembers", json::array{}},
            {"BossCount", 1},
            {"Vitality", s.at("Vitality")},
            {"LastResumeTime", call.now}};
}

// 18201
json::object entry(Call& call) {
    std::optional<Role> role;
    if (auto no = openHunt(call, role)) return *no;
    const auto s = relicState(call, *role);
    json::object out{{"MyScore", num(s, "Score") + num(s, "BindScore")},
                     {"MyRank", num(s, "BindScore") > 0 ? 1 : 0},
                     {"EnrollStatus", s.at("Enroll")},
                     {"MyEnrollRank", num(s, "Enroll") == 1 ? 1 : 0},
                     {"EnrollRankChange", 0}};
    if (call.number("IsNeedCfg") == 1) out["ActivityCfg"] = json::object{{"RankNeedForEnroll", 100}};
    return done(std::move(out));
}

// 18202: enrolment always succeeds, with the first place.
json::object enrol(Call& call) {
    std::optional<Role> role;
    if (auto no = openHunt(call, role)) return *no;
    auto s = relicState(call, *role);
    s["Enroll"] = 1;
    save(call, *role, s);
    return done({{"Status", 2}, {"MyEnrollRank", 1}});
}

// 18203
json::object enrolRank(Call& call) {
    std::optional<Role> role;
    if (auto no = openHunt(call, role)) return *no;
    const auto s = relicState(call, *role);
    return done({{"RankData", json::array{json::object{{"Ranking", num(s, "Enroll") == 1 ? 1 : 0}}}}});
}

// 18210
json::object gridMap(Call& call) {
    std::optional<Role> role;
    if (auto no = openHunt(call, role)) return *no;
    const auto s = relicState(call, *role);
    json::object out{{"RoleInfoData", roleInfo(call, s)}, {"GridData", gridData(call, s)}, {"BossProgress", 0}};
    if (const auto* c = s.if_contains("Counsellor")) out["CounsellorData"] = *c;
    if (call.number("NeedGridCfg") == 1) out["GridCfg"] = gridCfg();
    return done(std::move(out));
}

// 18211, 18215: a minister of level 60 or more, used fewer than two times today, onto an open grid.
json::object placeCounsellor(Call& call) {
    std::optional<Role> role;
    if (auto no = openMap(call, role)) return *no;
    auto s = relicState(call, *role);
    if (num(s, "Enroll") != 1) return refused(call, "请先报名", "Enrol first.");
    const std::int64_t id = call.number("CounsellorId"), grid = call.number("GridId");
    if (grid < 1 || grid > kGrids) return refused(call, "格子不存在", "No such grid.");
    const auto courtNow = court::courtOf(call, *role);
    const auto it = courtNow.Counsellors.find(id);
    if (it == courtNow.Counsellors.end() || it->second.Lv < kMinLevel)
        return refused(call, "谋士等级不足", "The counsellor must be of level 60 or more.");
    auto& info = s["CounsellorInfo"].as_object()[std::to_string(id)];
    if (!info.is_object()) info = json::object{{"Count", 0}, {"IsRevive", 1}};
    if (num(info.get_object(), "Count") >= 2) return refused(call, "今日派遣次数已用完", "Sent twice today already.");
    info.get_object()["Count"] = num(info.get_object(), "Count") + 1;
    const auto power = std::int64_t(court::fightOf(call, courtNow, it->second));
    s["Counsellor"] = json::object{{"CounsellorId", id}, {"GridId", grid}, {"Hp", power}, {"MaxHp", power}};
    s.erase("Event");
    save(call, *role, s);
    return done({{"Status", 1}});
}

// 18212
json::object counsellorUse(Call& call) {
    std::optional<Role> role;
    if (auto no = openMap(call, role)) return *no;
    const auto s = relicState(call, *role);
    json::object out{{"CounsellorInfo", s.at("CounsellorInfo")}};
    if (const auto* c = s.if_contains("Counsellor"); c && c->is_object()) {
        out["FightCounsellorId"] = c->at("CounsellorId");
        out["FightCounsellorHp"] = c->at("Hp");
    } else {
        out["FightCounsellorHp"] = 0;
    }
    return done(std::move(out));
}

std::optional<json::object> needCounsellor(Call& call, const json::object& s) {
    const auto* c = s.if_contains("Counsellor");
    if (!c || !c->is_object()) return refused(call, "请先派遣谋士", "Send a counsellor first.");
    if (num(c->get_object(), "GridId") != call.number("GridId"))
        return refused(call, "谋士不在此格", "Your counsellor is not on that grid.");
    return std::nullopt;
}

// 18213: one vitality; the explorations take turns: a guardian, a box, another hunter, the second guardian. Whatever
// is found waits on the grid: the answer's Status is 1 (an event pending) for a box as for an enemy, which the client
// tells apart by its EnemyData (empty for a box); the kept event's Status 0 is what the grid detail shows as pending.
json::object explore(Call& call) {
    std::optional<Role> role;
    if (auto no = openMap(call, role)) return *no;
    auto s = relicState(call, *role);
    if (auto no = needCounsellor(call, s)) return *no;
    if (s.contains("Event")) return refused(call, "请先处理当前事件", "Finish the grid's event first.");
    if (num(s, "Vitality") < 1) return refused(call, "体力不足", "Not enough vitality.");
    s["Vitality"] = num(s, "Vitality") - 1;
    const std::int64_t turn = num(s, "Explores");
    s["Explores"] = turn + 1;
    json::object out = scoreFields(call, s);
    json::object event;
    switch (turn % 4) {
        case 0:
        case 3: {
            const std::int64_t id = turn % 4 == 0 ? 6 : 7;
            event = {
                {"EventId", id}, {"Status", 0}, {"EnemyData", json::object{{"Hp", kGuardHp}, {"MaxHp", kGuardHp}}}};
            break;
        }
        case 1:
            event = {{"EventId", 0}, {"Status", 0}, {"EnemyData", json::object{}}};
            break;
        default: {
            const auto& h = kHunters[std::size_t(turn / 4) % 3];
            event = {{"EventId", 100},
                     {"Status", 0},
                     {"EnemyData", json::object{{"NickName", h.name},
                                                {"CounsellorId", h.counsellorId},
                                                {"Hp", h.hp},
                                                {"MaxHp", h.hp},
                                                {"Score", 10}}}};
        }
    }
    s["Event"] = event;
    save(call, *role, s);
    out["Status"] = 1;
    if (num(event, "EventId") != 0) out["EventId"] = event.at("EventId");
    out["EnemyData"] = event.at("EnemyData");
    return done(std::move(out));
}

// 18214
json::object gridDetail(Call& call) {
    std::optional<Role> role;
    if (auto no = openMap(call, role)) return *no;
    const auto s = relicState(call, *role);
    json::object out{{"RoleInfoData", roleInfo(call, s)}, {"RemainBox", 3}, {"BossCount", 1}, {"BossProgress", 0}};
    json::array members;
    for (const auto& h : kHunters)
        if (hunterGrid(call, h) == call.number("GridId")) members.push_back(player(h.name));
    out["CurrentMembers"] = std::move(members);
    if (const auto* c = s.if_contains("Counsellor")) out["CounsellorData"] = *c;
    if (const auto* e = s.if_contains("Event");
        e && call.number("GridId") == num(s.at("Counsellor").as_object(), "GridId"))
        out["EventData"] = *e;
    return done(std::move(out));
}

// 18216: one vitality a move onto an open grid of the current ring.
json::object move(Call& call) {
    std::optional<Role> role;
    if (auto no = openMap(call, role)) return *no;
    auto s = relicState(call, *role);
    const auto* c = s.if_contains("Counsellor");
    if (!c || !c->is_object()) return refused(call, "请先派遣谋士", "Send a counsellor first.");
    const std::int64_t grid = call.number("GridId");
    if (grid < 1 || grid > kGrids) return refused(call, "格子不存在", "No such grid.");
    if (num(s, "Vitality") < 1) return done({{"Status", 2}});
    s["Vitality"] = num(s, "Vitality") - 1;
    s["Counsellor"].as_object()["GridId"] = grid;
    s.erase("Event");
    save(call, *role, s);
    return done({{"Status", 1}, {"Vitality", s.at("Vitality")}, {"LastResumeTime", call.now}});
}

// 18217: the day's scores stay; the time of the settlement is kept.
json::object settle(Call& call) {
    std::optional<Role> role;
    if (auto no = openHunt(call, role)) return *no;
    auto s = relicState(call, *role);
    s["Accounted"] = call.now;
    save(call, *role, s);
    return done({{"Score", s.at("Score")}, {"BindScore", s.at("BindScore")}});
}

// 18218: the box found by the last exploration, of the best quality its grid can give.
json::object takeBox(Call& call) {
    std::optional<Role> role;
    if (auto no = openMap(call, role)) return *no;
    auto s = relicState(call, *role);
    if (auto no = needCounsellor(call, s)) return *no;
    const auto* e = s.if_contains("Event");
    if (!e || num(e->get_object(), "EventId") != 0) return done({{"Status", 2}});
    const std::int64_t grid = call.number("GridId");
    const std::int64_t quality = gridType(grid) >= 3 ? 4 : 3;
    s["Score"] = num(s, "Score") + kBoxScore[quality];
    s["BindScore"] = num(s, "BindScore") + kBoxLockScore[quality];
    s.erase("Event");
    json::array remain;
    economy::grant(call, *role, {{2, 1000}}, remain);
    const json::array award{json::object{{"ItemId", 2}, {"Num", 1000}}};
    logOwn(s, {{"Type", 1},
               {"BoxQuality", quality},
               {"GridId", grid},
               {"AttackPlayer", player(nicknameOf(call, *role))},
               {"Award", award}});
    save(call, *role, s);
    announce(call, *role,
             {{"Type", 1},
              {"BoxQuality", quality},
              {"GridId", grid},
              {"AttackPlayer", hunterOf(call, *role)},
              {"Award", award}});
    json::object out = scoreFields(call, s);
    out["Status"] = 1;
    out["Hp"] = s.at("Counsellor").at("Hp");
    out["RemainList"] = std::move(remain);
    return done(std::move(out));
}

/// The announcement of a fight of the role's counsellor: a fight with another hunter, with the role's streak of
/// wins before it (a loss ends it), or a guardian or the boss killed. A lost fight that ends no streak is not
/// announced: the chat shows nothing of it.
void announceFight(const Call& call, const Role& role, std::int64_t eventId, std::int64_t grid, bool won,
                   std::int64_t streak, const json::object& enemy) {
    const auto me = hunterOf(call, role);
    if (eventId != 100) {
        announce(
            call, role,
            {{"Type", 3}, {"BossType", eventId - 5}, {"GridId", grid}, {"AttackPlayer", me}, {"Award", json::array{}}});
        return;
    }
    std::int64_t shutDownAt = 3;
    jsondetail::readInteger(call.tables.constant("RelicShutDownKill"), shutDownAt);
    if (!won && streak < shutDownAt) return;
    announce(call, role,
             {{"Type", 2},
              {"IsAttackWin", won ? 1 : 0},
              {"AttackPlayer", me},
              {"DefendPlayer", player(social::textIn(enemy, "NickName"))},
              {"WinKillNum", won ? streak + 1 : 1},
              {"LoseKillNum", won ? 0 : streak},
              {"Score", won ? 300 : 0}});
}

// 18219: a guardian and the boss always fall, at a tenth of the counsellor's hp; another hunter falls to a counsellor
// with more hp than it has, else the counsellor falls and the hunter takes the unbound score.
json::object fight(Call& call) {
    std::optional<Role> role;
    if (auto no = openMap(call, role)) return *no;
    auto s = relicState(call, *role);
    if (auto no = needCounsellor(call, s)) return *no;
    const auto* e = s.if_contains("Event");
    if (!e || num(e->get_object(), "EventId") == 0) return done({{"Status", 5}});
    const auto event = e->get_object();
    auto& c = s["Counsellor"].as_object();
    const std::int64_t id = num(event, "EventId");
    const std::int64_t hp = num(c, "Hp");
    const auto& enemy = event.at("EnemyData").as_object();
    std::int64_t status = 1, enemyHp = 0;
    if (id == 100) {
        const std::int64_t theirs = num(enemy, "Hp");
        if (hp > theirs) {
            c["Hp"] = hp - theirs;
            s["BindScore"] = num(s, "BindScore") + 300;
        } else {
            enemyHp = theirs - hp;
            c["Hp"] = 0;
            s["Score"] = 0;
            status = 2;
        }
    } else {
        c["Hp"] = hp - hp / 10;
        s["BindScore"] = num(s, "BindScore") + kEnemyLockScore[std::clamp<std::int64_t>(id - 6, 0, 2)];
    }
    s.erase("Event");
    const bool won = status == 1;
    if (id == 100)
        logOwn(s, {{"Type", 2},
                   {"IsMyAttack", 1},
                   {"IsAttackWin", won ? 1 : 0},
                   {"Score", won ? 300 : 0},
                   {"CounsellorId", c.at("CounsellorId")},
                   {"WinKillNum", 1},
                   {"LoseKillNum", 0},
                   {"AttackPlayer", player(nicknameOf(call, *role))},
                   {"DefendPlayer", player(std::string(enemy.at("NickName").as_string()))}});
    else
        logOwn(s, {{"Type", 3},
                   {"BossType", id - 5},
                   {"GridId", num(c, "GridId")},
                   {"CounsellorId", c.at("CounsellorId")},
                   {"AttackPlayer", player(nicknameOf(call, *role))},
                   {"Award", json::array{}}});
    const json::value hpNow = c.at("Hp");
    const std::int64_t streak = num(s, "Streak"), grid = num(c, "GridId");
    s["Streak"] = id != 100 ? streak : won ? streak + 1 : 0;
    if (status == 2) s.erase("Counsellor");
    save(call, *role, s);
    announceFight(call, *role, id, grid, won, streak, enemy);
    json::object out = scoreFields(call, s);
    out["Status"] = status;
    out["Hp"] = hpNow;
    out["EnemyHp"] = enemyHp;
    out["BossProgress"] = 0;
    return done(std::move(out));
}

// 18220
json::object bossList(Call& call) {
    std::optional<Role> role;
    if (auto no = openMap(call, role)) return *no;
    const auto s = relicState(call, *role);
    json::object battles;
    const auto& a = kHunters[std::size_t(call.now / 600) % 3];
    battles[std::to_string(hunterGrid(call, a))] = 1;
    return done({{"BossList", json::array{json::object{{"GridId", 1}, {"BossType", 3}, {"Hp", kBossHp}}}},
                 {"GridData", gridData(call, s)},
                 {"BossProgress", 0},
                 {"GridBattle", std::move(battles)}});
}

json::object page(Call& call, const json::array& list) {
    const std::int64_t from = std::max<std::int64_t>(1, call.number("StartIndex", 1));
    const std::int64_t count = std::clamp<std::int64_t>(call.number("AnnouncementCount", 10), 1, 50);
    json::array out;
    for (std::int64_t i = from - 1; i < std::int64_t(list.size()) && i < from - 1 + count; ++i)
        out.push_back(list[std::size_t(i)]);
    return done({{"AnnouncementList", std::move(out)}});
}

// 18240, 18241, 18242
json::object fullLog(Call& call) {
    std::optional<Role> role;
    if (auto no = openHunt(call, role)) return *no;
    return page(call, announcements(call, relicState(call, *role)));
}
json::object ownLog(Call& call) {
    std::optional<Role> role;
    if (auto no = openHunt(call, role)) return *no;
    return page(call, relicState(call, *role).at("Log").as_array());
}
json::object recentLog(Call& call) {
    std::optional<Role> role;
    if (auto no = openHunt(call, role)) return *no;
    const auto list = announcements(call, relicState(call, *role));
    json::array out;
    for (std::size_t i = 0; i < list.size() && i < 2; ++i) out.push_back(list[i]);
    return done({{"AnnouncementList", std::move(out)}});
}

}  // namespace

namespace relic {

void dayFields(const Call& call, const Role& role, json::object& cfg) {
    const auto t = dayTimes(call, role);
    cfg["BeginDayTime"] = clockText(t[0]);
    cfg["FirstCircleTime"] = clockText(t[1]);
    cfg["SecondCircleTime"] = clockText(t[2]);
    cfg["EndDayTime"] = clockText(t[3]);
    cfg["ShrinkSecond"] = shrinkOf(t);
    cfg["AwardCounsellorId"] = 1;
}

}  // namespace relic

void relicHunt(Registry& registry) {
    registry.actions(game::kService, {{"18201", entry},
                                      {"18202", enrol},
                                      {"18203", enrolRank},
                                      {"18210", gridMap},
                                      {"18211", placeCounsellor},
                                      {"18212", counsellorUse},
                                      {"18213", explore},
                                      {"18214", gridDetail},
                                      {"18215", placeCounsellor},
                                      {"18216", move},
                                      {"18217", settle},
                                      {"18218", takeBox},
                                      {"18219", fight},
                                      {"18220", bossList},
                                      {"18240", fullLog},
                                      {"18241", ownLog},
                                      {"18242", recentLog}});
}

}  // namespace ost::standin::actions
