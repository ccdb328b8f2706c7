// The lantern festival: the role's lamp (level, candles, score), its award history, achievements and rank awards,
// kept in the feature state "lantern". Its credit store (17403, 17404) sells the configuration's `ExchangeCfg` goods:
// a stage is open once the lamp's level reaches its `UnlockCondition`, each lighting adds its score to the credit
// ("Credit") that the goods are bought with, and "Exchanged" {item id: count} counts what was bought.

#include <algorithm>

#include "standin/actions/activities.hpp"
#include "standin/actions/economy.hpp"
#include "standin/actions/social.hpp"
#include "standin/game.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

// Every phase, id and configuration lookup here passes this key to activityWindows, so the lamp
// requests, the store and the poll all follow the same event window.
constexpr const char* kLamp = "LampActivity";
// One lighting adds this to both CurrentScore and Credit, so the five starting candles are worth
// 300 of each.
constexpr std::int64_t kScorePerLight = 60;
// The achievements: id, server-wide, the stages' needs, and what a stage pays.
struct LampAchievement {
    std::int64_t id;
    // Only chooses which of the two answer lists the achievement goes into; progressOf reads the
    // role's own lamp for either kind.
    bool server;
    // One need per stage, ascending. The number of stages already claimed is the index of the next
    // one, so claimAchievement must stop at 3 before it reads this array.
    std::int64_t needs[3];
};
constexpr LampAchievement kAchievements[] = {
    {1, false, {1, 5, 10}},       {2, false, {1, 3, 6}},  {3, false, {1, 2, 3}},
    {4, false, {2, 3, 4}},        {5, true, {1, 10, 50}}, {6, true, {1, 5, 20}},
    {7, true, {100, 1000, 5000}}, {8, true, {1, 10, 50}}, {9, true, {1, 5, 20}},
};

// A missing key reads as 0, which lets a field such as Credit stay unset in lampState until the
// first lighting writes it.
std::int64_t numberIn(const json::object& o, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

// Returns a copy of the stored lamp, so a change lasts only if the handler calls save. The
// presence of CandleNum, not its value, marks a lamp as set up: a role that has burnt its last
// candle keeps 0 and is not given five again.
json::object lampState(const Call& call, const Role& role) {
    auto state = game::stateOf(call, role, "lantern");
    if (!state.contains("CandleNum")) {
        // Levels count from 1 because raise looks up the need of level lv at index lv - 1.
        state["CurrentLv"] = 1;
        state["CandleNum"] = 5;
        state["CurrentScore"] = 0;
        state["Lights"] = 0;
        // The containers must exist from the start: handlers reach them with as_array, as_object
        // or at, which throw on a missing or differently typed value.
        state["SelfRecord"] = json::array{};
        state["Claimed"] = json::object{};
        state["RankClaimed"] = json::array{};
        state["Entered"] = false;
    }
    return state;
}

// Hands over the whole object, so every change to the copy has to be made before this call.
void save(const Call& call, const Role& role, const json::object& state) {
    call.store.setFeatureState(role.roleId, "lantern", state);
}

// The progress of an achievement from the lamp.
std::int64_t progressOf(const json::object& state, std::int64_t id) {
    switch (id) {
        case 1:
            return numberIn(state, "Lights");
        case 4:
            return numberIn(state, "CurrentLv");
        case 7:
            return numberIn(state, "CurrentScore");
        // The progress is a yes or no worth 1 or 0, so of the needs 1, 10 and 50 it can meet the
        // first.
        case 5:
            return numberIn(state, "CurrentLv") >= 2 ? 1 : 0;
        case 6:
            return numberIn(state, "CurrentLv") >= 3 ? 1 : 0;
        // An id without a case has progress 0, and as every first need in the table is at least 1,
        // claimAchievement refuses it.
        default:
            return 0;
    }
}

// Derived from Lights on each call rather than stored: one fixed entry once the role has lit the
// lamp, otherwise an empty list.
json::array serverRecord(const json::object& state) {
    json::array out;
    if (numberIn(state, "Lights") > 0)
        out.push_back(json::object{{"Nickname", "Hero"}, {"Award", json::array{json::array{2, 100}}}});
    return out;
}

// What the two gate functions hand to a handler. Both members may be relied on only when the gate
// returned nullopt; after a refusal the role can be empty and the phase unset.
struct Open {
    std::optional<Role> role;
    std::string phase;
};

// Returns the refusal to send, or nullopt after filling `out`. The login check comes first because
// phaseOf needs the role. Both phases pass, so a handler that belongs to one of them, such as
// light or claimRank, has to narrow o.phase itself.
std::optional<json::object> opened(Call& call, Open& out) {
    out.role = game::roleOf(call);
    if (!out.role) return refused(call, "请先登录", "Log in first.");
    out.phase = activityWindows::phaseOf(call, *out.role, kLamp);
    if (out.phase != "running" && out.phase != "award") return refused(call, "活动未开启", "The event is not open.");
    if (call.number("LampActivityId") != activityWindows::activityIdOf(kLamp))
        return refused(call, "活动不存在", "No such event.");
    return std::nullopt;
}

// Any score puts the role first, since ranks lists the scripted players behind it; 0 means
// unranked. claimRank and lanternPoll use this same test, so they agree on who may have the award.
json::object rankOf(const json::object& state) { return {{"Rank", numberIn(state, "CurrentScore") > 0 ? 1 : 0}}; }

// 12500
json::object mainData(Call& call) {
    Open o;
    if (auto no = opened(call, o)) return *no;
    auto state = lampState(call, *o.role);
    // Read before the flag is set, so the first request answers IsFirstEnter 1 and later ones 0.
    // The save also stores a lamp that lampState has just set up.
    const bool first = !state.at("Entered").as_bool();
    state["Entered"] = true;
    save(call, *o.role, state);
    return done({{"CurrentLv", state["CurrentLv"]},
                 {"CandleNum", state["CandleNum"]},
                 {"CurrentScore", state["CurrentScore"]},
                 {"IsFirstEnter", first ? 1 : 0},
                 {"SelfRank", numberIn(rankOf(state), "Rank")},
                 {"ServerRecord", serverRecord(state)},
                 {"SelfRecord", state["SelfRecord"]}});
}

// 12501: a candle lights the lamp for score and an award.
json::object light(Call& call) {
    Open o;
    if (auto no = opened(call, o)) return *no;
    if (o.phase != "running") return refused(call, "活动已结束", "The event has ended.");
    auto state = lampState(call, *o.role);
    // Checked before the subtraction so that CandleNum cannot fall below 0.
    if (numberIn(state, "CandleNum") < 1) return refused(call, "蜡烛不足", "No candles left.");
    state["CandleNum"] = numberIn(state, "CandleNum") - 1;
    // Two counters grow together but serve different ends: CurrentScore is compared with the level
    // needs and decides the rank, while Credit is what creditExchange takes from. Keeping them
    // apart leaves level and rank untouched by a purchase.
    state["CurrentScore"] = numberIn(state, "CurrentScore") + kScorePerLight;
    state["Credit"] = numberIn(state, "Credit") + kScorePerLight;
    state["Lights"] = numberIn(state, "Lights") + 1;
    // An award is an [item id, count] pair whose count follows the present level, so a lighting at
    // level 3 pays 300 of item 2.
    const json::array got{json::array{2, 100 * numberIn(state, "CurrentLv")}};
    state["SelfRecord"].as_array().push_back(
        json::object{{"AwardTime", economy::serverDateText(call.now)}, {"AwardInfo", dumpJson(got)}});
    save(call, *o.role, state);
    json::array remain;
    economy::grant(call, *o.role, economy::awardsOf(got), remain);
    return done({{"CandleNum", state["CandleNum"]},
                 {"CurrentScore", state["CurrentScore"]},
                 {"SelfRank", numberIn(rankOf(state), "Rank")},
                 {"ServerRecord", serverRecord(state)},
                 {"GetAwards", got},
                 {"LampAwards", json::array{json::array{json::array{1, 10}}, json::array{json::array{2, 500}}}},
                 {"RemainList", std::move(remain)}});
}

// 12502: the lamp rises a level once its score reaches the level's need.
json::object raise(Call& call) {
    Open o;
    if (auto no = opened(call, o)) return *no;
    if (o.phase != "running") return refused(call, "活动已结束", "The event has ended.");
    auto state = lampState(call, *o.role);
    const auto cfg = activityWindows::configOf(call, *o.role, kLamp);
    const auto& needs = cfg->at("NeedScores").as_array();
    const std::int64_t lv = numberIn(state, "CurrentLv");
    // NeedScores[lv - 1] is what it takes to leave level lv, so n needs allow n + 1 levels. With
    // three needs, level 3 still reads index 2 and rises to 4; level 4 is stopped here, before the
    // index would run past the end.
    if (std::size_t(lv) > needs.size()) return refused(call, "已满级", "The lamp is at its top level.");
    std::int64_t need = 0;
    jsondetail::readInteger(needs[std::size_t(lv - 1)], need);
    // The score is compared, not spent, so the needs are totals. One request raises one level even
    // when the score would cover more.
    if (numberIn(state, "CurrentScore") < need) return refused(call, "积分不足", "Not enough score.");
    state["CurrentLv"] = lv + 1;
    save(call, *o.role, state);
    return done({{"CurrentLv", state["CurrentLv"]}});
}

// Awards are 1000 times the need, so needs 1, 5 and 10 show 1000, 5000 and 10000 of item 2.
// claimAchievement works out the same amount on its own, and the two formulas have to change
// together. GetAward is the number of stages claimed so far.
json::object achievementEntry(const json::object& state, const LampAchievement& a) {
    const auto& claimed = state.at("Claimed").as_object();
    const std::string key = std::to_string(a.id);
    json::array needs, awards;
    for (std::int64_t need : a.needs) {
        needs.push_back(need);
        awards.push_back(json::array{json::array{2, 1000 * need}});
    }
    return {{"AchievementId", a.id},
            {"RequireNum", std::move(needs)},
            {"Awards", std::move(awards)},
            {"Schedule", progressOf(state, a.id)},
            {"GetAward", claimed.contains(key) ? numberIn(claimed, key) : 0}};
}

// 12503
json::object achievements(Call& call) {
    Open o;
    if (auto no = opened(call, o)) return *no;
    const auto state = lampState(call, *o.role);
    json::array own, server;
    for (const auto& a : kAchievements) (a.server ? server : own).push_back(achievementEntry(state, a));
    return done({{"PersonAchievementData", std::move(own)}, {"ServerAchievementData", std::move(server)}});
}

// 12504: the next stage of an achievement {AchievementId}.
json::object claimAchievement(Call& call) {
    Open o;
    if (auto no = opened(call, o)) return *no;
    auto state = lampState(call, *o.role);
    const std::int64_t id = call.number("AchievementId");
    const auto* a = std::find_if(std::begin(kAchievements), std::end(kAchievements),
                                 [&](const LampAchievement& x) { return x.id == id; });
    if (a == std::end(kAchievements)) return refused(call, "成就不存在", "No such achievement.");
    // A reference into `state`, so the new count set below is part of what save writes.
    auto& claimed = state["Claimed"].as_object();
    const std::string key = std::to_string(id);
    const std::int64_t got = claimed.contains(key) ? numberIn(claimed, key) : 0;
    // The test for 3 has to come first, as it keeps needs[got] inside the array. With five
    // lightings and one stage claimed, achievement 1 reads needs[1] = 5, passes, and pays 5000.
    if (got >= 3 || progressOf(state, id) < a->needs[got]) return refused(call, "条件未达成", "Not reached yet.");
    claimed[key] = got + 1;
    save(call, *o.role, state);
    json::array remain;
    economy::grant(call, *o.role, {{.itemId = 2, .num = 1000 * a->needs[got]}}, remain);
    return done({{"RemainList", std::move(remain)}});
}

// 12505: the rank awards and the ranks.
json::object ranks(Call& call) {
    Open o;
    if (auto no = opened(call, o)) return *no;
    const auto state = lampState(call, *o.role);
    const auto cfg = activityWindows::configOf(call, *o.role, kLamp);
    json::array single;
    const std::int64_t mine = numberIn(state, "CurrentScore");
    if (mine > 0)
        single.push_back(
            json::object{{"Rank", 1},
                         {"Nickname", social::senderOf(call, o.role->roleId, o.role->serverId)["Nickname"]},
                         {"Score", mine},
                         {"RoleId", o.role->roleId},
                         {"ServerId", o.role->serverId}});
    // The scripted players follow the player, below a ranked player's score.
    std::int64_t score = mine > 0 ? mine : 40;
    for (const auto& p : social::scriptedPlayers()) {
        // A player's 60 gives the scripted ones 59, 58 and so on. Without a score of the player's
        // they start from 40, so the first has 30 and each later one 10 less, held at 0 by max.
        score = std::max<std::int64_t>(0, mine > 0 ? score - 1 : score - 10);
        // The rank is the place in the list, so the scripted players start at 1 when the player is
        // not listed and at 2 otherwise.
        single.push_back(json::object{{"Rank", std::int64_t(single.size()) + 1},
                                      {"Nickname", social::senderOf(call, p.rid, o.role->serverId)["Nickname"]},
                                      {"Score", score},
                                      {"RoleId", p.rid},
                                      {"ServerId", o.role->serverId}});
    }
    return done(
        {{"SingleAwardList", cfg->at("SingleRankAwards")},
         {"AllianceAwardList", cfg->at("AllianceRankAwards")},
         {"SingleRankList", json::object{{"RankList", single}, {"SelfRank", rankOf(state)}}},
         {"AllianceRankList", json::object{{"RankList", json::array{}}, {"SelfRank", json::object{{"Rank", 0}}}}},
         {"RankClaimed", state.at("RankClaimed")}});
}

// 12506: a rank award, in the award period, once.
json::object claimRank(Call& call) {
    Open o;
    if (auto no = opened(call, o)) return *no;
    if (o.phase != "award") return refused(call, "活动结束后才能领取", "Claim after the event ends.");
    auto state = lampState(call, *o.role);
    if (numberIn(rankOf(state), "Rank") != 1 || call.number("AwardId") != 1 || call.number("AwardType") != 1)
        return refused(call, "没有可领取的奖励", "No award to claim.");
    auto& claimed = state["RankClaimed"].as_array();
    // Any entry blocks a second claim, as award 1 of type 1 is the only one let through above.
    if (!claimed.empty()) return refused(call, "已领取", "Already claimed.");
    claimed.push_back(1);
    save(call, *o.role, state);
    json::array remain;
    economy::grant(call, *o.role, {{.itemId = 1, .num = 500}}, remain);
    return done({{"RemainList", std::move(remain)}});
}

/// The store's request: the lantern by its `ActivityId`, while it runs or awards.
std::optional<json::object> openedStore(Call& call, Open& out) {
    out.role = game::roleOf(call);
    if (!out.role) return refused(call, "请先登录", "Log in first.");
    if (call.number("ActivityId") != activityWindows::activityIdOf(kLamp))
        return refused(call, "活动不存在", "No such event.");
    out.phase = activityWindows::phaseOf(call, *out.role, kLamp);
    if (out.phase != "running" && out.phase != "award") return refused(call, "活动未开启", "The event is not open.");
    return std::nullopt;
}

// Returns a copy, which stays valid after `cfg` goes. Without a configuration or a list the result
// is empty: the store then shows no goods, and a purchase ends in the refusal after the loop.
json::array exchangeRows(const Call& call, const Role& role) {
    const auto cfg = activityWindows::configOf(call, role, kLamp);
    const auto* rows = cfg ? cfg->if_contains("ExchangeCfg") : nullptr;
    return rows && rows->is_array() ? rows->get_array() : json::array{};
}

// Creates the Exchanged object when needed, which creditExchange relies on when it writes the new
// count. Counts are kept by item id alone, so rows with the same ItemId draw on one count.
std::int64_t exchangedOf(json::object& state, std::int64_t itemId) {
    if (!state["Exchanged"].is_object()) state["Exchanged"] = json::object{};
    return numberIn(state["Exchanged"].as_object(), std::to_string(itemId));
}

// 17403: the credit, the lamp's level and the exchanges left of every good.
json::object creditStore(Call& call) {
    Open o;
    if (auto no = openedStore(call, o)) return *no;
    auto state = lampState(call, *o.role);
    json::array left;
    for (const auto& row : exchangeRows(call, *o.role)) {
        const auto& r = row.as_object();
        const std::int64_t item = numberIn(r, "ItemId");
        left.push_back(json::object{{"Stage", numberIn(r, "UnlockCondition")},
                                    {"ItemId", item},
                                    {"ExchangeTimes", numberIn(r, "CountLimit") - exchangedOf(state, item)}});
    }
    return done({{"Score", numberIn(state, "Credit")},
                 {"CurrCondition", numberIn(state, "CurrentLv")},
                 {"ExchangedItemList", std::move(left)}});
}

// 17404 {ItemId, ItemCount, Stage}: buys from an open stage within the good's limit and the credit.
json::object creditExchange(Call& call) {
    Open o;
    if (auto no = openedStore(call, o)) return *no;
    auto state = lampState(call, *o.role);
    const std::int64_t item = call.number("ItemId"), count = call.number("ItemCount", 1), stage = call.number("Stage");
    // A count below 1 must stop here, since it would make the price zero or negative and so raise
    // the credit instead of lowering it.
    if (count < 1) return refused(call, "数量错误", "Wrong count.");
    for (const auto& row : exchangeRows(call, *o.role)) {
        const auto& r = row.as_object();
        if (numberIn(r, "ItemId") != item || numberIn(r, "UnlockCondition") != stage) continue;
        if (numberIn(state, "CurrentLv") < stage) return refused(call, "未解锁", "The stage is locked.");
        const std::int64_t had = exchangedOf(state, item);
        // With a limit of 5 and 3 already bought, 2 more pass and 3 are refused.
        if (had + count > numberIn(r, "CountLimit")) return refused(call, "超过兑换上限", "Over the exchange limit.");
        const std::int64_t price = numberIn(r, "NeedScore") * count;
        if (numberIn(state, "Credit") < price) return refused(call, "积分不足", "Not enough credit.");
        state["Credit"] = numberIn(state, "Credit") - price;
        state["Exchanged"].as_object()[std::to_string(item)] = had + count;
        save(call, *o.role, state);
        json::array remain;
        economy::grant(call, *o.role, {{.itemId = item, .num = count}}, remain);
        return done({{"Score", state["Credit"]},
                     {"ExchangeTimes", numberIn(r, "CountLimit") - had - count},
                     {"RemainList", std::move(remain)}});
    }
    return refused(call, "商品不存在", "No such good.");
}

/// The lantern's poll key "lam": while it runs, as long as a candle is left to light; in the award period, while
/// the first rank's award waits.
void lanternPoll(Call& call, const Role& role, json::object& keys) {
    const auto phase = activityWindows::phaseOf(call, role, kLamp);
    if (phase != "running" && phase != "award") return;
    // Nothing is saved here. A role that has not opened the event yet gets five fresh candles from
    // lampState and so has the key while the event runs.
    auto state = lampState(call, role);
    const bool waiting = phase == "running"
                             ? numberIn(state, "CandleNum") > 0
                             : numberIn(rankOf(state), "Rank") == 1 && state["RankClaimed"].as_array().empty();
    if (waiting) keys["lam"] = 1;
}

}  // namespace

void activityLantern(Registry& registry) {
    registry.pollShare("lantern", lanternPoll);
    registry.actions(game::kService, {{"12500", mainData},
                                      {"12501", light},
                                      {"12502", raise},
                                      {"12503", achievements},
                                      {"12504", claimAchievement},
                                      {"12505", ranks},
                                      {"12506", claimRank},
                                      {"17403", creditStore},
                                      {"17404", creditExchange}});
}

}  // namespace ost::standin::actions
