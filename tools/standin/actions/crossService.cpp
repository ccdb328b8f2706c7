// The cross-server competitions. A role's server holds one power competition with a rival server once a test or the
// driver opens it (`StartOffset` in the role's state "crossService": it began that many seconds ago); it is listed
// from a day before its start, runs for two days and shows its results for a day after. Without it the list is
// empty, so that the activity column of every other play stays as it was. The state keeps the claims. The rivals'
// scores are fixed; the role's score is its combat power.

#include "standin/actions/court.hpp"
#include "standin/actions/courtPower.hpp"
#include "standin/actions/economy.hpp"
#include "standin/actions/social.hpp"
#include "standin/game.hpp"

namespace ost::standin::actions {

namespace {

using game::done;
using game::refused;

constexpr const char* kFeature = "crossService";
constexpr std::int64_t kDay = 86400, kRivalServer = 12;

std::int64_t num(const json::object& o, std::string_view key, std::int64_t fallback = 0) {
    const auto* v = o.if_contains(key);
    std::int64_t n = fallback;
    if (v && !jsondetail::readInteger(*v, n)) n = fallback;
    return n;
}

json::object stateOf(const Call& call, const Role& role) {
    auto s = game::stateOf(call, role, kFeature);
    // The clock that a test or the driver sets: the competition began that many seconds ago.
    if (s.contains("StartOffset")) {
        s["StartTime"] = call.now - num(s, "StartOffset");
        s.erase("StartOffset");
        if (!s.contains("Claimed")) s["Claimed"] = json::object{};
        call.store.setFeatureState(role.roleId, kFeature, s);
    }
    return s;
}

/// Whether the role's server holds the competition (a test or the driver opened it).
bool held(const json::object& s) { return s.contains("StartTime"); }

json::object competition(const json::object& s) {
    const auto start = num(s, "StartTime");
    const auto end = num(s, "EndTime", start + 2 * kDay);
    return {{"ActivityId", 501},           {"ActivityType", 1},  {"ServerNum", 2},
            {"DisPlayTime", start - kDay}, {"StartTime", start}, {"EndTime", end},
            {"DisappearTime", end + kDay}};
}

std::int64_t scoreOf(const Call& call, const Role& role) {
    const auto court = court::courtOf(call, role);
    double power = 0;
    for (const auto& [id, m] : court.Counsellors) power += court::fightOf(call, court, m);
    return static_cast<std::int64_t>(power);
}

json::array serverAwards() {
    return json::array{json::object{{"Award", json::array{json::array{303, 2}, json::array{102, 50}}}},
                       json::object{{"Award", json::array{json::array{303, 1}, json::array{102, 20}}}}};
}
json::array selfAwards() {
    return json::array{json::object{{"Rank", json::array{1, 1}}, {"Award", json::array{json::array{529, 3}}}},
                       json::object{{"Rank", json::array{2, 10}}, {"Award", json::array{json::array{529, 1}}}}};
}

template <class Body>
json::object withContest(Call& call, Body body) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto s = stateOf(call, *role);
    // A competition asked for by its id answers even where none is listed (a screen opened by name), and stays
    // unlisted.
    const bool listedBefore = held(s);
    if (!listedBefore) s["StartTime"] = call.now - 3600, s["Claimed"] = json::object{};
    // A screen that holds no competition asks without an id (null).
    if (call.number("ActivityId") != 0 && call.number("ActivityId") != 501)
        return refused(call, "活动不存在", "There is no such competition.");
    auto answer = body(*role, s);
    if (listedBefore) call.store.setFeatureState(role->roleId, kFeature, s);
    return answer;
}

std::pair<std::int64_t, std::int64_t> places(const Call& call, const Role& role) {
    const auto mine = scoreOf(call, role);
    const std::int64_t rival = 5000;
    return {mine >= rival ? 1 : 2, mine >= 3000 ? 1 : 3};
}

json::object data(Call& call) {
    return withContest(call, [&](const Role&, json::object& s) {
        json::object d = competition(s);
        d["IsRuleShown"] = 1;
        d["FirstAward"] = json::array{json::object{{"itemId", 1000}, {"num", 1}, {"CounsellorId", 12}}};
        if (call.number("NeedAwardCfg") == 1) d["SelfAwardList"] = selfAwards(), d["ServerAwardList"] = serverAwards();
        return done(d);
    });
}

json::object serverRanking(Call& call) {
    return withContest(call, [&](const Role& role, json::object&) {
        const auto [serverPlace, selfPlace] = places(call, role);
        json::array list{json::object{{"ServerPlace", serverPlace},
                                      {"ServerName", std::to_string(role.serverId)},
                                      {"ServerScore", scoreOf(call, role)},
                                      {"NickName", role.name}},
                         json::object{{"ServerPlace", 3 - serverPlace},
                                      {"ServerName", std::to_string(kRivalServer)},
                                      {"ServerScore", 5000},
                                      {"NickName", call.chinese() ? "李白" : "Li Bai"}}};
        json::object d{{"ReturnList", list}, {"ServerRank", serverPlace}};
        if (call.number("NeedAwardCfg") == 1) d["SelfAwardList"] = selfAwards(), d["ServerAwardList"] = serverAwards();
        (void)selfPlace;
        return done(d);
    });
}

json::object personalRanking(Call& call) {
    return withContest(call, [&](const Role& role, json::object&) {
        const auto [serverPlace, selfPlace] = places(call, role);
        (void)serverPlace;
        json::array list{
            json::object{{"SelfPlace", selfPlace}, {"NickName", role.name}, {"Score", scoreOf(call, role)}}};
        return done({{"ReturnList", list},
                     {"SelfPlace", selfPlace},
                     {"SelfServerName", std::to_string(role.serverId)},
                     {"SelfScore", scoreOf(call, role)}});
    });
}

json::object claim(Call& call) {
    return withContest(call, [&](const Role& role, json::object& s) {
        const auto c = competition(s);
        if (call.now < num(c, "EndTime")) return refused(call, "活动尚未结束", "The competition is still running.");
        const auto kind = std::to_string(call.number("AwardType"));
        auto& claimed = s["Claimed"].as_object();
        if (claimed.contains(kind)) return refused(call, "已领取", "Claimed already.");
        claimed[kind] = 1;
        const auto [serverPlace, selfPlace] = places(call, role);
        json::array remain;
        const auto awards = kind == "1" ? serverAwards()[std::size_t(serverPlace - 1)].at("Award")
                                        : (selfPlace == 1 ? selfAwards()[0] : selfAwards()[1]).at("Award");
        economy::grant(call, role, economy::awardsOf(awards), remain);
        return done({{"RemainList", remain}});
    });
}

json::object plain(Call& call) {
    return withContest(call, [&](const Role&, json::object&) { return done({}); });
}

json::array listed(const json::object& s) { return held(s) ? json::array{competition(s)} : json::array{}; }

json::object list(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    return done({{"ActivityList", listed(stateOf(call, *role))}});
}

void loginShare(Call& call, const Role& role, json::object& record) {
    record["CrossServiceActivity"] = listed(stateOf(call, role));
}

void redPoints(Call& call, const Role& role, json::object& points) {
    const auto s = stateOf(call, role);
    if (!held(s)) return;
    const auto c = competition(s);
    if (call.now >= num(c, "EndTime") && call.now < num(c, "DisappearTime") && s.at("Claimed").as_object().size() < 2)
        points["CrossCompetitionRank"] = 1;
}

}  // namespace

void crossService(Registry& registry) {
    registry.loginShare("crossService", loginShare);
    registry.redPoints("crossService", redPoints);
    registry.pollShare("crossService", redPoints);
    registry.actions(game::kService, {{"11911", plain},
                                      {"11912", serverRanking},
                                      {"11913", personalRanking},
                                      {"11914", claim},
                                      {"11915", plain},
                                      {"11917", list},
                                      {"11918", data}});
}

}  // namespace ost::standin::actions
