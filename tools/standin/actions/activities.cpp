// The timed activities' configurations. Each activity's window is placed relative to the moment of the request, in
// one of four phases kept in the role's feature state "activityWindows" {activity name: phase}: "preview" (shown,
// not started), "running", "award" (ended, awards may be claimed) or "hidden". Tests move a window by setting its
// phase. The login record lists every activity that is not hidden; 11901 answers with their configurations. The
// relic hunt and the horse race run for a new role as the others do, unless the store holds them (the driver's).

#include "standin/actions/activities.hpp"

#include "standin/actions/economy.hpp"
#include "standin/actions/ramadan.hpp"
#include "standin/actions/relic.hpp"
#include "standin/game.hpp"

namespace ost::standin::actions {
namespace activityWindows {

namespace {

constexpr std::int64_t kHour = 3600, kDaySec = 24 * kHour;

struct TimeNames {
    const char *display, *start, *end, *disappear;
};

struct Kind {
    const char* name;
    const char* member;
    std::int64_t id;
    TimeNames times;
    bool dateTexts;  ///< the four instants as server date texts
    const char* defaultPhase;
    json::object (*fields)();  ///< the kind's own fields
    /// Rewrites the kind's part of the 11901 answer: a map of several configurations, members beside it.
    void (*extend)(const Call& call, const Role& role, json::object& answer) = nullptr;
    /// Fields that depend on the moment and the role; none when null.
    void (*liveFields)(const Call&, const Role&, json::object&) = nullptr;
};

json::object noFields() { return {}; }

/// A holiday marketing configuration: its picture folder's type and version, and its one picture.
json::object marketingFields(std::int64_t type) {
    return {{"ActivityType", type}, {"Version", 1}, {"ImgUrl", json::object{{"button", "btn_active.png"}}}};
}
json::object marketingLoginFields() { return marketingFields(1); }
json::object marketingGroupBuyFields() { return marketingFields(2); }
json::object marketingTurntableFields() { return marketingFields(3); }

json::array items(std::initializer_list<std::pair<std::int64_t, std::int64_t>> pairs) {
    json::array out;
    for (auto [id, num] : pairs) out.push_back(json::object{{"ItemId", id}, {"Num", num}});
    return out;
}

json::object barbarianFields() {
    json::object stages;
    stages["25"] = items({{2, 50000}});
    stages["50"] = items({{2, 100000}});
    stages["75"] = items({{1, 200}});
    json::array ranks;
    ranks.push_back(json::object{{"RankType", 0}, {"Ranks", json::array{1, 3}}, {"Chief", items({{1, 500}})}});
    ranks.push_back(json::object{{"RankType", 0}, {"Ranks", json::array{4, 100}}, {"Chief", items({{1, 100}})}});
    ranks.push_back(json::object{
        {"RankType", 1}, {"Ranks", json::array{1, 10}}, {"Chief", items({{1, 300}})}, {"Member", items({{1, 100}})}});
    json::array shop;
    shop.push_back(json::object{{"ItemId", 1}, {"Limit", 5}, {"Score", 100}});
    shop.push_back(json::object{{"ItemId", 2}, {"Limit", 10}, {"Score", 50}});
    // The food shop: a dish for gold, fruit for silver, and tea that is had elsewhere.
    json::array food;
    food.push_back(json::object{{"ItemId", 526}, {"Score", 10}, {"LimitCount", 5}, {"Price", json::array{1, 20}}});
    food.push_back(json::object{{"ItemId", 527}, {"Score", 5}, {"LimitCount", 10}, {"Price", json::array{2, 1000}}});
    food.push_back(json::object{{"ItemId", 528}, {"Score", 20}, {"LimitCount", -1}, {"Price", json::array{1, 50}}});
    // The achievements of TcBarbarianKingActivityAchievement: uses of the three attacks, combos, critical hits, and
    // the server's damage score.
    json::array achievements;
    const auto achievement = [&achievements](std::int64_t id, std::int64_t server, json::array require) {
        json::array awards;
        for (std::size_t i = 0; i < require.size(); ++i)
            awards.push_back(json::array{json::array{1, 20 * std::int64_t(i + 1)}, json::array{2, 5000}});
        achievements.push_back(json::object{{"AchievementId", id},
                                            {"IsServerAchievement", server},
                                            {"Require", std::move(require)},
                                            {"Awards", std::move(awards)}});
    };
    achievement(1, 0, {1, 10, 50});
    achievement(2, 0, {1, 10, 50});
    achievement(3, 0, {1, 10, 30});
    achievement(4, 0, {1, 5, 20});
    achievement(5, 0, {1, 5, 20});
    achievement(101, 1, {50, 500, 5000});
    return {{"NormalItems", items({{2, 10000}, {3, 10000}})},
            {"AchievementConfigs", std::move(achievements)},
            {"UnusualItems", items({{1, 100}})},
            {"BossStageAwards", std::move(stages)},
            {"RankAwardConfigs", std::move(ranks)},
            {"ExchangeConfigs", std::move(shop)},
            {"VitalityItemConfs", std::move(food)}};
}

// The Valentine festival's achievements of TcValentineAchievementCfg: flowers placed, wreaths finished, bouquets
// bound, gifts sent, and the server's wreaths.
json::object valentineFields() {
    json::array achievements;
    const auto achievement = [&achievements](std::int64_t id, std::int64_t server, json::array require) {
        json::array awards;
        for (std::size_t i = 0; i < require.size(); ++i)
            awards.push_back(json::array{json::array{2, 1000 * std::int64_t(i + 1)}});
        achievements.push_back(json::object{{"AchievementId", id},
                                            {"IsServerAchievement", server},
                                            {"Require", std::move(require)},
                                            {"Awards", std::move(awards)}});
    };
    achievement(1, 0, {1, 10, 50});
    achievement(2, 0, {1, 5, 20});
    achievement(4, 0, {1, 5, 20});
    achievement(5, 0, {1, 5, 20});
    achievement(6, 0, {1, 5, 20});
    achievement(101, 1, {10, 100, 1000});
    return {{"AchievementConfigs", std::move(achievements)}};
}

json::object lampFields() {
    json::array tiers;
    tiers.push_back(json::object{{"Ranks", json::array{1, 1}}, {"SortId", 1}, {"Awards", items({{1, 500}})}});
    tiers.push_back(json::object{{"Ranks", json::array{2, 3}}, {"SortId", 2}, {"Awards", items({{1, 300}})}});
    tiers.push_back(json::object{{"Ranks", json::array{4, 10}}, {"SortId", 3}, {"Awards", items({{1, 100}})}});
    // The credit store: stages unlocked by the lamp's level, goods bought with the lamp's credit.
    json::array exchange;
    const std::int64_t goods[][4] = {
        {1, 2, 10, 20}, {1, 3, 10, 15}, {2, 1, 5, 40}, {2, 20122, 3, 60}, {3, 20123, 2, 90}};
    for (const auto& g : goods)
        exchange.push_back(
            json::object{{"UnlockCondition", g[0]}, {"ItemId", g[1]}, {"CountLimit", g[2]}, {"NeedScore", g[3]}});
    return {{"Awards", items({{2, 1000}, {3, 1000}, {1, 10}})},
            {"NeedScores", json::array{100, 300, 600}},
            {"ExchangeCfg", std::move(exchange)},
            {"SingleRankAwards", tiers},
            {"AllianceRankAwards", tiers}};
}

// Five stages of growing distance, each with its track award (silver and a racing whip for the bag); person and
// team rank tiers.
json::object horseRaceFields() {
    json::array stages;
    const std::int64_t distances[] = {500, 1000, 1500, 2000, 3000};
    for (std::size_t i = 0; i < std::size(distances); ++i)
        stages.push_back(
            json::object{{"Distance", distances[i]},
                         {"TrackAwards", json::array{json::array{2, 1000 * std::int64_t(i + 1)}, json::array{582, 1}}},
                         {"NpcHorseAward", json::array{json::array{1, 50}}}});
    json::array ranks;
    ranks.push_back(
        json::object{{"RankType", 0}, {"BeginRank", 1}, {"EndRank", 1}, {"Award", json::array{json::array{1, 500}}}});
    ranks.push_back(
        json::object{{"RankType", 0}, {"BeginRank", 2}, {"EndRank", 10}, {"Award", json::array{json::array{1, 200}}}});
    ranks.push_back(
        json::object{{"RankType", 1}, {"BeginRank", 1}, {"EndRank", 10}, {"Award", json::array{json::array{1, 300}}}});
    return {{"ActivityType", 70000},
            {"StageConf", std::move(stages)},
            {"RankConfs", std::move(ranks)},
            {"VitalityItemConfs", json::array{}}};
}

// The activities, in the registry's order of the client.
const Kind kKinds[] = {
    {"PirateActivity",
     "PirateActivityCfg",
     5001,
     {"DisPlayTime", "StartTime", "EndTime", "DisappearTime"},
     false,
     "hidden",
     noFields},
    {"MysteryActivity",
     "MysteryActivityCfg",
     6001,
     {"DisplayTime", "StartTime", "EndTime", "DisappearTime"},
     false,
     "running",
     noFields,
     nullptr,
     relic::dayFields},
    {"RamadanActivity",
     "RamadanActivityCfg",
     6101,
     {"DisplayTime", "StartTime", "EndTime", "DisappearTime"},
     false,
     "hidden",
     noFields,
     nullptr,
     ramadan::festivalFields},
    {"BarbarianActivity",
     "BarbarianActivityCfg",
     4001,
     {"DisplayDate", "StartDate", "EndDate", "DisappearDate"},
     false,
     "running",
     barbarianFields},
    {"KingBossActivity",
     "KingBossActivityCfg",
     6201,
     {"DisplayTime", "StartTime", "EndTime", "DisappearTime"},
     false,
     "running",
     noFields},
    {"HorseRaceActivity",
     "HorseRaceActivityCfg",
     7001,
     {"DisplayTime", "StartDate", "EndDate", "DisappearDate"},
     false,
     "running",
     horseRaceFields},
    {"LampActivity",
     "LampActivityCfg",
     1201,
     {"DisplayDate", "StartDate", "EndDate", "DisappearDate"},
     true,
     "running",
     lampFields},
    {"ValentineActivity",
     "ValentineActivityCfg",
     9001,
     {"DisPlayTime", "StartTime", "EndTime", "DisappearTime"},
     false,
     "hidden",
     valentineFields},
    {"LimitTimeActivity",
     "LimitTimeActivityCfg",
     6301,
     {"DisplayTime", "StartTime", "EndTime", "DisappearTime"},
     false,
     "hidden",
     noFields,
     limitTimeAnswer},
    {"RankUpActivity",
     "RankUpActivityCfg",
     6401,
     {"DisplayTime", "StartTime", "EndTime", "DisappearTime"},
     false,
     "hidden",
     noFields,
     rankUpAnswer},
    {"MarketingLoginActivity",
     "MarketingLoginActivityCfg",
     6501,
     {"DisplayTime", "StartTime", "EndTime", "DisappearTime"},
     false,
     "hidden",
     marketingLoginFields},
    {"MarketingGroupBuyActivity",
     "MarketingGroupBuyActivityCfg",
     6502,
     {"DisplayTime", "StartTime", "EndTime", "DisappearTime"},
     false,
     "hidden",
     marketingGroupBuyFields},
    {"MarketingTurntableActivity",
     "MarketingTurntableActivityCfg",
     6503,
     {"DisplayTime", "StartTime", "EndTime", "DisappearTime"},
     false,
     "hidden",
     marketingTurntableFields},
};

const Kind* kindOf(std::string_view name) {
    for (const auto& k : kKinds)
        if (name == k.name) return &k;
    return nullptr;
}

json::value instant(const Kind& k, std::int64_t t) {
    if (k.dateTexts) return json::value(economy::serverDateText(t));
    return json::value(t);
}

}  // namespace

std::string phaseOf(const Call& call, const Role& role, std::string_view name) {
    const auto state = game::stateOf(call, role, "activityWindows");
    if (const auto* v = state.if_contains(name); v && v->is_string()) return std::string(v->get_string());
    const auto* k = kindOf(name);
    if (!k) return "hidden";
    if (call.store.lateEventsHeld() && (name == "MysteryActivity" || name == "HorseRaceActivity")) return "hidden";
    return k->defaultPhase;
}

std::optional<json::object> openRole(Call& call, std::optional<Role>& role, std::string_view name, bool needRunning) {
    role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto phase = phaseOf(call, *role, name);
    if (phase == "hidden" || phase == "preview") return game::refused(call, "活动未开启", "The event is not open.");
    if (needRunning && phase != "running") return game::refused(call, "活动已结束", "The event has ended.");
    return std::nullopt;
}

std::optional<json::object> configOf(const Call& call, const Role& role, std::string_view name) {
    const auto* k = kindOf(name);
    if (!k) return std::nullopt;
    const std::string phase = phaseOf(call, role, name);
    // The window's four instants around now: a running activity began a day ago and ends in two days.
    std::int64_t start = 0;
    if (phase == "preview")
        start = call.now + kHour;
    else if (phase == "running")
        start = call.now - kDaySec;
    else if (phase == "award")
        start = call.now - 3 * kDaySec - kHour;
    else
        return std::nullopt;
    const std::int64_t display = start - kDaySec, end = start + 3 * kDaySec, disappear = end + 2 * kDaySec;
    auto cfg = k->fields();
    if (k->liveFields) k->liveFields(call, role, cfg);
    cfg["ActivityId"] = k->id;
    cfg[k->times.display] = instant(*k, display);
    cfg[k->times.start] = instant(*k, start);
    cfg[k->times.end] = instant(*k, end);
    cfg[k->times.disappear] = instant(*k, disappear);
    // Screens that show the dates read them as seconds too.
    if (k->dateTexts) cfg["StartTime"] = start, cfg["EndTime"] = end;
    return cfg;
}

std::int64_t activityIdOf(std::string_view name) {
    const auto* k = kindOf(name);
    return k ? k->id : 0;
}

std::optional<std::string> nameOfId(std::int64_t id) {
    for (const auto& k : kKinds)
        if (k.id == id) return std::string(k.name);
    return std::nullopt;
}

std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const auto& k : kKinds) out.emplace_back(k.name);
    return out;
}

}  // namespace activityWindows

namespace {

void loginShare(Call& call, const Role& role, json::object& record) {
    auto& list = record["Activity"].emplace_object();
    for (const auto& k : activityWindows::kKinds) {
        if (!activityWindows::configOf(call, role, k.name)) continue;
        json::array ids{json::object{{"Id", k.id}, {"Version", 1}, {"CfgCode", ""}}};
        // A kind of several configurations lists each of them.
        if (k.extend) {
            json::object answer;
            k.extend(call, role, answer);
            ids.clear();
            if (const auto* member = answer.if_contains(k.member); member && member->is_object())
                for (const auto& kv : member->get_object())
                    ids.push_back(
                        json::object{{"Id", std::stoll(std::string(kv.key()))}, {"Version", 1}, {"CfgCode", ""}});
        }
        list[k.name] = std::move(ids);
    }
}

// 11901: the configurations asked for, by kind and id, under each kind's member.
json::object configurations(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return game::refused(call, "请先登录", "Log in first.");
    json::object out;
    for (const auto& kv : call.data) {
        const auto* k = activityWindows::kindOf(kv.key());
        if (!k) continue;
        auto cfg = activityWindows::configOf(call, *role, k->name);
        auto& member = out[k->member].emplace_object();
        if (cfg) member[std::to_string(k->id)] = std::move(*cfg);
        if (cfg && k->extend) k->extend(call, *role, out);
    }
    return game::done(std::move(out));
}

}  // namespace

void activities(Registry& registry) {
    registry.loginShare("activities", loginShare);
    registry.action(game::kService, "11901", configurations);
}

}  // namespace ost::standin::actions
