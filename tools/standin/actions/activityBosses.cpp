// The two boss activities. The barbarian king keeps the role's blood, vitality, score and boxes in the feature state
// "barbarianKing"; the king boss answers with its canned scene, attack dialog and attack result.
//
// The barbarian king's vitality regains one point every `BarbarianEnergyRecoverSeconds` (300) up to 150, counted
// from `LastRecoveryTime`; at the limit the clock stands at the moment of the request. Its food shop (17501 to
// 17503) sells the configuration's `VitalityItemConfs` rows for gold (currency 1) or silver (2) up to each row's
// `LimitCount` (a row of -1 is not sold); a bought item goes to the activity's warehouse, and using one adds its
// `Score` to the vitality, beyond the limit if need be.
//
// Its rank awards (17201 to 17204, `RankType` 0 personal, 1 alliance): the player ranks first once it has a
// damage score, ahead of the scripted players; no alliance of the stand-in takes part, so the alliance list is
// empty and the player's alliance unranked. 17201 answers the player's standing {Ranking, Score, Name}, 17204
// whether the award of that rank type was taken {HasGet}, 17203 the two lists; 17202 claims, in the award period,
// once, the tier of `RankAwardConfigs` that holds the rank (its `Chief` award).

#include <algorithm>
#include <vector>

#include "standin/actions/activities.hpp"
#include "standin/actions/economy.hpp"
#include "standin/actions/ramadan.hpp"
#include "standin/actions/social.hpp"
#include "standin/actions/valentine.hpp"
#include "standin/game.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

// The one name under which the barbarian king's phase, configuration, activity id and achievements
// are looked up. The saved state goes by another key, "barbarianKing".
constexpr const char* kBarbarian = "BarbarianActivity";
// Full blood is 100, so a role's remaining blood also reads as a percentage, which the boxes of
// takeBox rely on.
constexpr std::int64_t kAllBlood = 100;
// The limit stops only the recovery by time. Food can lift the vitality above 150, and
// barbarianState then leaves the higher value alone.
constexpr std::int64_t kVitalityLimit = 150, kRecoverEvery = 300;
// The attacks of TcBarbarianKingAttackCfg: vitality spent and damage done.
constexpr std::int64_t kAttackCost[] = {0, 2, 4, 6};

// The achievements that the attacks count beside their own (1 to 3, by attack type).
constexpr std::int64_t kComboAchievement = 4, kCriticalAchievement = 5, kServerDamageAchievement = 101;
// The combos of TcBarbarianKingCombineAttackCfg longer than one attack.
const std::vector<std::vector<std::int64_t>> kCombos = {{1, 2}, {1, 2, 3}, {1, 2, 3, 2}, {1, 2, 3, 2, 3}};

// A missing key reads as 0, so callers can take counts, limits and scores from a state or a
// configuration row without testing for the key first.
std::int64_t numberIn(const json::object& o, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

// An award list of the configuration: records {ItemId, Num}, or pairs as the design tables write them.
std::vector<economy::Award> awardList(const json::value& list) {
    // The shared reader goes first. The loop below runs only when that reader found nothing in a
    // real array, so one list is never paid in both readings.
    auto out = economy::awardsOf(list);
    if (!out.empty() || !list.is_array()) return out;
    // Entries that are not objects are skipped. An empty list ends as an empty award list rather
    // than as an error.
    for (const auto& e : list.get_array())
        if (const auto* o = e.if_object())
            out.push_back({.itemId = numberIn(*o, "ItemId"), .num = numberIn(*o, "Num")});
    return out;
}

// Whether the last attacks of the record form a combo.
bool endsInCombo(const json::array& record) {
    // Each combo is compared with the tail of the record, oldest attack first. With the attack
    // types 3, 1, 2 on record, the tail 1, 2 matches the first combo; one more attack of type 3
    // makes the tail 1, 2, 3 and matches the second.
    for (const auto& combo : kCombos) {
        // A record shorter than the combo can't hold it, and the index below would wrap around
        // under zero without this test.
        if (record.size() < combo.size()) continue;
        bool match = true;
        for (std::size_t i = 0; i < combo.size() && match; ++i) {
            const auto& e = record[record.size() - combo.size() + i].as_object();
            match = numberIn(e, "AttackType") == combo[i];
        }
        if (match) return true;
    }
    return false;
}

// Gives the role's state with defaults filled in and the vitality brought up to `call.now`. It
// works on a copy and saves nothing: a handler that changes the state must pass it to
// setFeatureState, while one that only reads may drop it, since the same recovery is worked out
// again from the saved clock next time.
json::object barbarianState(const Call& call, const Role& role) {
    auto state = game::stateOf(call, role, "barbarianKing");
    if (!state.contains("RemainBlood")) {
        state["RemainBlood"] = kAllBlood;
        state["Vitality"] = kVitalityLimit;
        state["Score"] = 0;
        state["BossStageRecord"] = json::array{};
        state["AttackRecord"] = json::array{};
        state["Bought"] = json::object{};
    }
    // The clock and the food shop are tested on their own and not under RemainBlood, so a saved
    // state that has blood but lacks either of them is completed without losing its score or
    // boxes.
    if (!state.contains("LastRecoveryTime")) state["LastRecoveryTime"] = call.now;
    if (!state.contains("Food")) state["Food"] = json::object{{"Bought", json::object{}}, {"Held", json::object{}}};
    const std::int64_t vitality = numberIn(state, "Vitality");
    // At or above the limit the clock moves to now, so time spent full earns nothing. An attack
    // made at 150 therefore saves its own moment as the start of the next 300 seconds.
    if (vitality >= kVitalityLimit) {
        state["LastRecoveryTime"] = call.now;
    } else if (const std::int64_t steps = (call.now - numberIn(state, "LastRecoveryTime")) / kRecoverEvery; steps > 0) {
        // Whole steps only. With vitality 140, a clock at 1000 and now at 1950, 950 / 300 gives 3
        // steps: the vitality becomes 143.
        state["Vitality"] = std::min(kVitalityLimit, vitality + steps);
        // The clock advances by the steps paid and not to now, which keeps the started interval.
        // In the case of 950 seconds it goes from 1000 to 1900, and the 50 seconds left over count
        // towards the next point.
        state["LastRecoveryTime"] = numberIn(state, "LastRecoveryTime") + steps * kRecoverEvery;
    }
    return state;
}

// The rank hangs on the current score, which exchange also spends: a role that spends its score
// down to 0 has Ranking 0 again until its next attack.
json::object rankData(const json::object& state) {
    const std::int64_t score = numberIn(state, "Score");
    return {{"Ranking", score > 0 ? 1 : 0}, {"Score", score}};
}

// An empty result means the request may go on, and only then do the handlers dereference `role`.
// Otherwise the result is the refusal to send back as it is.
std::optional<json::object> openRole(Call& call, std::optional<Role>& role, bool needRunning) {
    return activityWindows::openRole(call, role, kBarbarian, needRunning);
}

// 17001
json::object bloodOf(Call& call) {
    // Each handler keeps its own optional role, which openRole fills. This one only reads, so it
    // passes false for `needRunning` and saves nothing.
    std::optional<Role> role;
    if (auto no = openRole(call, role, false)) return *no;
    const auto state = barbarianState(call, *role);
    return done({{"AllBlood", kAllBlood}, {"RemainBlood", state.at("RemainBlood")}});
}

// 17002: one attack; every third attack in a row of the kick is a critical one.
json::object attack(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, true)) return *no;
    const std::int64_t type = call.number("AttackType");
    // This check must come before the cost is looked up, because the type is the index into
    // kAttackCost. Entry 0 of that table only fills the place below type 1.
    if (type < 1 || type > 3) return refused(call, "攻击方式不存在", "No such attack.");
    auto state = barbarianState(call, *role);
    const std::int64_t cost = kAttackCost[type];
    // Compared after the recovery in barbarianState, so points earned since the last request
    // already count. The refusal comes before any change to the state.
    if (numberIn(state, "Vitality") < cost) return refused(call, "体力不足", "Not enough vitality.");
    // Type 3 is always the violent attack and does double damage. Types 1, 2 and 3 cost 2, 4 and 6
    // vitality and do 2, 4 and 12 damage.
    const bool violent = type == 3;
    const std::int64_t damage = cost * (violent ? 2 : 1);
    state["Vitality"] = numberIn(state, "Vitality") - cost;
    // The blood stops at 0, but the score below takes the full damage: at 5 blood an attack of
    // type 3 leaves 0 and still adds 12 points. An attack at 0 blood goes through the same way.
    state["RemainBlood"] = std::max<std::int64_t>(0, numberIn(state, "RemainBlood") - damage);
    state["Score"] = numberIn(state, "Score") + damage;
    // A reference into `state`, so the new entry and the trimming below are part of what is saved
    // and of what the answer shows.
    auto& record = state["AttackRecord"].as_array();
    record.push_back(json::object{{"AttackType", type}, {"Damage", damage}});
    // Ten attacks are kept, the oldest dropped first. The limit must not fall below 5, the length
    // of the longest combo, or endsInCombo could no longer find it.
    if (record.size() > 10) record.erase(record.begin());
    call.store.setFeatureState(role->roleId, "barbarianKing", state);
    const std::int64_t activityId = activityWindows::activityIdOf(kBarbarian);
    // The attack type serves as the achievement id. An attack of type 3 that completes 1, 2, 3
    // adds one to each of the achievements 3, 4 and 5, and its 12 damage to achievement 101.
    achievementCounts::addCount(call, *role, activityId, type, false, 1);
    if (endsInCombo(record)) achievementCounts::addCount(call, *role, activityId, kComboAchievement, false, 1);
    if (violent) achievementCounts::addCount(call, *role, activityId, kCriticalAchievement, false, 1);
    // The flag is true here alone, as in barbarianPoll's query for the server achievements, and
    // the amount is the damage rather than one.
    achievementCounts::addCount(call, *role, activityId, kServerDamageAchievement, true, damage);
    return done({{"IsViolent", violent ? 1 : 0},
                 {"RemainBlood", state["RemainBlood"]},
                 {"AttackRecord", state["AttackRecord"]},
                 {"RemainVitality", state["Vitality"]},
                 {"RankData", rankData(state)}});
}

// 17005
json::object refresh(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, false)) return *no;
    // The state is not saved, yet Vitality and LastRecoveryTime agree with each other, as
    // barbarianState works out both together.
    const auto state = barbarianState(call, *role);
    return done({{"RemainBlood", state.at("RemainBlood")},
                 {"AllBlood", kAllBlood},
                 {"AttackRecord", state.at("AttackRecord")},
                 {"BossStageRecord", state.at("BossStageRecord")},
                 {"LastRecoveryTime", state.at("LastRecoveryTime")},
                 {"IsDayVitality", 0},
                 {"Vitality", state.at("Vitality")},
                 {"RankData", rankData(state)}});
}

// 17006: the box of a boss stage (from 1, in the configuration's key order), once the blood is down to it.
json::object takeBox(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, false)) return *no;
    auto state = barbarianState(call, *role);
    const auto cfg = activityWindows::configOf(call, *role, kBarbarian);
    // The keys of this object are blood percentages and its values the award lists. A stage is a
    // position in it, so changing the order of the keys changes which box the numbers saved in
    // BossStageRecord stand for.
    const auto& stages = cfg->at("BossStageAwards").as_object();
    const std::int64_t stage = call.number("StageId");
    // Keeps the iterator step below inside the object. Stage numbers start at 1, hence the minus
    // one there.
    if (stage < 1 || std::size_t(stage) > stages.size()) return refused(call, "宝箱不存在", "No such box.");
    auto it = stages.begin() + (stage - 1);
    std::int64_t percent = 0;
    jsondetail::keyToInteger(it->key(), percent);
    // A reference into `state`: the push further down is what setFeatureState then saves.
    auto& taken = state["BossStageRecord"].as_array();
    if (std::find(taken.begin(), taken.end(), json::value(stage)) != taken.end())
        return refused(call, "已领取", "Already taken.");
    // Multiplied out on both sides to avoid a division that would round. For the key 50 and full
    // blood 100 the box opens at 50 blood, as 5000 > 5000 is false, and stays shut at 51.
    if (numberIn(state, "RemainBlood") * 100 > percent * kAllBlood)
        return refused(call, "条件未达成", "The king still stands too strong.");
    // The stage is marked and saved before the award is granted, so a repeated request finds it in
    // the record and is refused.
    taken.push_back(stage);
    call.store.setFeatureState(role->roleId, "barbarianKing", state);
    // Handed to economy::grant to be filled, then sent back as RemainList. The same award list
    // goes to the log, so what is logged is what was granted.
    json::array remain;
    const auto paid = awardList(it->value());
    economy::grant(call, *role, paid, remain);
    awardLog::record(call, *role, activityWindows::activityIdOf(kBarbarian), paid);
    return done({{"RemainList", std::move(remain)}});
}

// 17401: the exchange shop, bought with the damage score.
json::object shopState(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, false)) return *no;
    const auto state = barbarianState(call, *role);
    json::array bought;
    // The keys are item ids that exchange wrote with std::to_string, so std::stoll reads them
    // back. Another kind of key in this object would make it throw.
    for (const auto& kv : state.at("Bought").as_object())
        bought.push_back(json::object{{"ItemId", std::stoll(std::string(kv.key()))}, {"Count", kv.value()}});
    return done({{"Score", state.at("Score")}, {"BuyList", std::move(bought)}});
}

// 17402
json::object exchange(Call& call) {
    std::optional<Role> role;
    if (auto no = openRole(call, role, false)) return *no;
    auto state = barbarianState(call, *role);
    const auto cfg = activityWindows::configOf(call, *role, kBarbarian);
    const std::int64_t item = call.number("ItemId"), count = call.number("ItemCount", 1);
    // Without this a negative count would pass the limit, turn the price negative and add to the
    // score.
    if (count < 1) return refused(call, "数量错误", "Wrong count.");
    for (const auto& row : cfg->at("ExchangeConfigs").as_array()) {
        const auto& r = row.as_object();
        // The first row with the asked item settles the request, by a refusal or a sale. Later
        // rows for the same item are not looked at.
        if (numberIn(r, "ItemId") != item) continue;
        auto& bought = state["Bought"].as_object();
        const std::string key = std::to_string(item);
        const std::int64_t had = bought.contains(key) ? numberIn(bought, key) : 0;
        // The limit counts all purchases of the role together. With a limit of 5 and 3 bought, 2
        // more are sold and 3 more are refused.
        if (had + count > numberIn(r, "Limit")) return refused(call, "超过兑换上限", "Over the exchange limit.");
        const std::int64_t price = numberIn(r, "Score") * count;
        if (numberIn(state, "Score") < price) return refused(call, "积分不足", "Not enough points.");
        // The price comes off the same Score that ranks the role, so buying here can lower the
        // standing that the rank actions show.
        state["Score"] = numberIn(state, "Score") - price;
        // Score and count change together and are saved in one write before the goods are granted.
        // The refusals above leave the saved state as it was.
        bought[key] = had + count;
        call.store.setFeatureState(role->roleId, "barbarianKing", state);
        json::array remain;
        economy::grant(call, *role, {{.itemId = item, .num = count}}, remain);
        return done({{"Score", state["Score"]}, {"RemainList", std::move(remain)}});
    }
    return refused(call, "商品不存在", "No such good.");
}

// The food shop of the barbarian king: its rows, what was bought and what the warehouse holds.
std::optional<json::object> foodRow(const json::object& cfg, std::int64_t item) {
    if (const auto* rows = cfg.if_contains("VitalityItemConfs"); rows && rows->is_array())
        for (const auto& r : rows->get_array())
            if (r.is_object() && numberIn(r.get_object(), "ItemId") == item) return r.get_object();
    return std::nullopt;
}

// Turns an object of item id to count into the list sent to the client. The keys must be decimal
// numbers, as foodBuy writes them.
json::array countsOf(const json::object& counts) {
    json::array out;
    for (const auto& kv : counts)
        out.push_back(json::object{{"ItemId", std::stoll(std::string(kv.key()))}, {"Count", kv.value()}});
    return out;
}

// Follows openRole's convention: an empty result lets the caller go on with `role` filled,
// anything else is the refusal to return.
std::optional<json::object> openFoodShop(Call& call, std::optional<Role>& role, bool needRunning) {
    if (auto no = openRole(call, role, needRunning)) return no;
    if (call.number("ActivityType") != 40000) return refused(call, "没有食物商店", "This event has no food shop.");
    return std::nullopt;
}

// 17501
json::object foodShopState(Call& call) {
    // The same action number serves three events. The other two kinds are handed on before the
    // barbarian king's role check and state are touched.
    if (call.number("ActivityType") == valentine::kKind) return valentine::flowerShopState(call);
    if (call.number("ActivityType") == ramadan::kKind) return ramadan::ticketShopState(call);
    std::optional<Role> role;
    if (auto no = openFoodShop(call, role, false)) return *no;
    const auto state = barbarianState(call, *role);
    const auto& food = state.at("Food").as_object();
    return done(
        {{"HasBuyItem", countsOf(food.at("Bought").as_object())}, {"ItemList", countsOf(food.at("Held").as_object())}});
}

// 17502: one item (or `ItemCount`) into the warehouse.
json::object foodBuy(Call& call) {
    // Handed on as in foodShopState, so both actions must name the same kinds, or a shop could be
    // shown and not bought from.
    if (call.number("ActivityType") == valentine::kKind) return valentine::flowerBuy(call);
    if (call.number("ActivityType") == ramadan::kKind) return ramadan::ticketBuy(call);
    std::optional<Role> role;
    if (auto no = openFoodShop(call, role, true)) return *no;
    auto state = barbarianState(call, *role);
    const auto cfg = activityWindows::configOf(call, *role, kBarbarian);
    const std::int64_t item = call.number("ItemId"), count = call.number("ItemCount", 1);
    const auto row = foodRow(*cfg, item);
    // The missing row is tested first, since the limit is read from it. A limit of 0 passes here
    // but is refused further down, where any count of 1 or more exceeds it.
    if (!row || numberIn(*row, "LimitCount") < 0) return refused(call, "商品不存在", "Not sold here.");
    if (count < 1) return refused(call, "数量错误", "Wrong count.");
    // These three references all point into `state`. barbarianState creates Food with both Bought
    // and Held, so taking the second one inserts nothing that could leave the first dangling.
    auto& food = state["Food"].as_object();
    auto& bought = food["Bought"].as_object();
    auto& held = food["Held"].as_object();
    const std::string key = std::to_string(item);
    const std::int64_t had = bought.contains(key) ? numberIn(bought, key) : 0;
    if (had + count > numberIn(*row, "LimitCount")) return refused(call, "超过购买上限", "Over the purchase limit.");
    // The price is a pair of currency and amount for one item. The values set here stand when the
    // row has no such pair.
    std::int64_t currency = 1, price = 0;
    if (const auto* p = row->if_contains("Price"); p && p->is_array() && p->get_array().size() >= 2) {
        jsondetail::readInteger(p->get_array()[0], currency);
        jsondetail::readInteger(p->get_array()[1], price);
    }
    json::array remain;
    // Paying comes before the counts are changed, so a role that can't pay keeps its shop and
    // warehouse as they were.
    if (!economy::spend(call, *role, currency, price * count, remain))
        return refused(call, "货币不足", "Not enough to pay.");
    // Bought only grows here and counts against the limit, while foodUse lowers Held alone. After
    // buying 3 and using 2 the role has Bought 3 and Held 1, so using food does not free room for
    // more purchases.
    bought[key] = had + count;
    held[key] = (held.contains(key) ? numberIn(held, key) : 0) + count;
    const auto now = held[key];
    call.store.setFeatureState(role->roleId, "barbarianKing", state);
    return done({{"ItemNum", now}, {"RemainList", std::move(remain)}});
}

// 17503: one held item used for vitality.
json::object foodUse(Call& call) {
    std::optional<Role> role;
    if (auto no = openFoodShop(call, role, true)) return *no;
    auto state = barbarianState(call, *role);
    const auto cfg = activityWindows::configOf(call, *role, kBarbarian);
    const std::int64_t item = call.number("ItemId");
    const auto row = foodRow(*cfg, item);
    auto& held = state["Food"].as_object()["Held"].as_object();
    const std::string key = std::to_string(item);
    // The row must exist as well as the item, because the vitality gained is read from it below.
    if (!row || !held.contains(key) || numberIn(held, key) < 1) return refused(call, "道具不足", "None held.");
    held[key] = numberIn(held, key) - 1;
    // An entry that reaches 0 is removed, so the warehouse list of foodShopState shows no empty
    // items.
    if (numberIn(held, key) == 0) held.erase(key);
    // Not capped, unlike recovery: 140 plus an item of 20 gives 160. Recovery by time then waits
    // until attacks bring the vitality under 150 again.
    state["Vitality"] = numberIn(state, "Vitality") + numberIn(*row, "Score");
    call.store.setFeatureState(role->roleId, "barbarianKing", state);
    return done({{"NewNum", state["Vitality"]}});
}

// The rank awards of the barbarian king.
std::optional<json::object> openRanks(Call& call, std::optional<Role>& role) {
    if (auto no = openRole(call, role, false)) return no;
    if (call.number("ActivityType") != 40000) return refused(call, "没有排行奖励", "This event has no rank awards.");
    return std::nullopt;
}

// Type 0 takes the role's own place. Every other type gives 0, which the rest of the code treats
// as unranked.
std::int64_t rankOfType(const json::object& state, std::int64_t type) {
    return type == 0 ? numberIn(rankData(state), "Ranking") : 0;
}

// 17201
json::object rankStanding(Call& call) {
    std::optional<Role> role;
    if (auto no = openRanks(call, role)) return *no;
    const auto state = barbarianState(call, *role);
    const std::int64_t type = call.number("RankType");
    return done(
        {{"RankType", type},
         {"Ranking", rankOfType(state, type)},
         {"Score", type == 0 ? numberIn(state, "Score") : 0},
         {"Name", type == 0 ? social::senderOf(call, role->roleId, role->serverId)["Nickname"] : json::value("")}});
}

// 17204
json::object rankClaimed(Call& call) {
    std::optional<Role> role;
    if (auto no = openRanks(call, role)) return *no;
    const auto state = barbarianState(call, *role);
    const std::string key = std::to_string(call.number("RankType"));
    // RankClaimed is absent until the first successful claim, so a missing object means that
    // nothing was taken. Its keys are the rank types written as numbers, the same as rankClaim
    // writes.
    const auto* taken = state.if_contains("RankClaimed");
    return done({{"HasGet", taken && taken->is_object() && taken->get_object().contains(key) ? 1 : 0}});
}

// 17203
json::object rankLists(Call& call) {
    std::optional<Role> role;
    if (auto no = openRanks(call, role)) return *no;
    const auto state = barbarianState(call, *role);
    json::array single;
    // The player is added only with a score above 0, which matches the rank of 1 that rankData
    // gives. Without a score the first scripted player gets rank 1 in the list.
    const std::int64_t mine = numberIn(state, "Score");
    if (mine > 0)
        single.push_back(json::object{{"Rank", 1},
                                      {"Name", social::senderOf(call, role->roleId, role->serverId)["Nickname"]},
                                      {"Score", mine},
                                      {"RoleId", role->roleId},
                                      {"ServerId", role->serverId},
                                      {"ServerName", "S1"}});
    // The other scores are built down from the player's, 2 points a place and never under 0. With
    // 12 points the next ones show 10, 8 and 6. Without a score the count also starts from 12, so
    // the list begins at 10.
    std::int64_t score = mine > 0 ? mine : 12;
    for (const auto& p : social::scriptedPlayers()) {
        score = std::max<std::int64_t>(0, score - 2);
        // The rank is the size of the list before this entry is added, plus one, so it comes out
        // right with or without the player on top.
        single.push_back(json::object{{"Rank", std::int64_t(single.size()) + 1},
                                      {"Name", social::senderOf(call, p.rid, role->serverId)["Nickname"]},
                                      {"Score", score},
                                      {"RoleId", p.rid},
                                      {"ServerId", role->serverId},
                                      {"ServerName", "S1"}});
    }
    return done(
        {{"SingleRankList", json::object{{"RankList", std::move(single)},
                                         {"SelfRank", json::object{{"Rank", rankOfType(state, 0)}, {"Score", mine}}}}},
         {"AllianceRankList",
          json::object{{"RankList", json::array{}}, {"SelfRank", json::object{{"Rank", 0}, {"Score", 0}}}}}});
}

// 17202
json::object rankClaim(Call& call) {
    std::optional<Role> role;
    if (auto no = openRanks(call, role)) return *no;
    // Tested before the state is read, so a claim in any other phase changes nothing.
    if (activityWindows::phaseOf(call, *role, kBarbarian) != "award")
        return refused(call, "活动结束后才能领取", "Claim after the event ends.");
    auto state = barbarianState(call, *role);
    const std::int64_t type = call.number("RankType");
    const std::int64_t rank = rankOfType(state, type);
    // barbarianState does not create this object, so it is made here on first use. It is saved
    // only by a successful claim; a refusal drops the copy it was added to.
    if (!state.contains("RankClaimed") || !state["RankClaimed"].is_object()) state["RankClaimed"] = json::object{};
    auto& taken = state["RankClaimed"].as_object();
    const std::string key = std::to_string(type);
    // Claims are kept by rank type, so one type being taken does not block another.
    if (taken.contains(key)) return refused(call, "已领取", "Already claimed.");
    const auto cfg = activityWindows::configOf(call, *role, kBarbarian);
    for (const auto& row : cfg->at("RankAwardConfigs").as_array()) {
        const auto& r = row.as_object();
        // Types are compared only as zero or not zero, so a row for any other type serves every
        // request that is not 0.
        if ((numberIn(r, "RankType") == 0) != (type == 0)) continue;
        // The first and last numbers bound the tier, both included: 4 and 10 cover the ranks 4 to
        // 10, and a single 1 covers rank 1 alone.
        const auto& ranks = r.at("Ranks").as_array();
        std::int64_t first = 0, last = 0;
        if (!ranks.empty()) jsondetail::readInteger(ranks.front(), first);
        if (!ranks.empty()) jsondetail::readInteger(ranks.back(), last);
        // The test for rank 0 is needed beside the bounds: an empty Ranks list leaves both at 0,
        // and an unranked role would otherwise fit it.
        if (rank < first || rank > last || rank <= 0) continue;
        // Marked and saved before the award is granted, so a second request stops at the test for
        // an earlier claim.
        taken[key] = 1;
        call.store.setFeatureState(role->roleId, "barbarianKing", state);
        json::array remain;
        const auto paid = awardList(r.at("Chief"));
        economy::grant(call, *role, paid, remain);
        awardLog::record(call, *role, activityWindows::activityIdOf(kBarbarian), paid);
        return done({{"RemainList", std::move(remain)}});
    }
    // Reached when no tier holds the rank, which includes each unranked role. Nothing was saved,
    // so the claim stays open.
    return refused(call, "未上榜", "Not ranked for an award.");
}

// Only adds keys to the shared poll answer, and none outside the running phase.
void barbarianPoll(Call& call, const Role& role, json::object& keys) {
    const auto phase = activityWindows::phaseOf(call, role, kBarbarian);
    if (phase != "running") return;
    // The recovery is worked out for this request, so the key appears as soon as enough time has
    // passed: a saved 149 counts as full 300 seconds after its clock, without any other action in
    // between.
    if (numberIn(barbarianState(call, role), "Vitality") >= kVitalityLimit) keys["BarbarianKingVitalityFull"] = 1;
    if (achievementCounts::claimable(call, role, kBarbarian, false)) keys["BarbarianKingAchievementSingle"] = 1;
    if (achievementCounts::claimable(call, role, kBarbarian, true)) keys["BarbarianKingAchievementServer"] = 1;
}

// The king boss: eight armies, each led by a boss of its own (BossId the army's number) of 100 blood that stands at
// 50 when the role first comes. An attack deals 30 a blow to the boss it names and adds the damage to the role's
// score; a boss brought to 0 falls, and a fresh one stands at full blood in its place.
constexpr std::int64_t kKingArmies = 8;
constexpr std::int64_t kKingBossMaxBlood = 100;
constexpr std::int64_t kKingBossFirstBlood = 50;
// A boss at 100 blood takes four single blows (70, 40, 10, 0), and one at the first 50 takes two
// (20, 0).
constexpr std::int64_t kKingBossBlowDamage = 30;

// Gives a copy with Blood and Score filled in, and saves nothing itself. Only kingBossAttack
// writes the state back.
json::object kingBossState(const Call& call, const Role& role) {
    auto state = game::stateOf(call, role, "kingBoss");
    const auto* blood = state.if_contains("Blood");
    // True only for exactly eight signed integers. kingBossBlood indexes the list and takes each
    // value as an int64 without a test of its own, so it depends on this check.
    const auto whole = [](const json::array& list) {
        return std::int64_t(list.size()) == kKingArmies &&
               std::all_of(list.begin(), list.end(), [](const json::value& v) { return v.is_int64(); });
    };
    // A list that fails the check is replaced as a whole, with every army back at 50. The score is
    // left as it is.
    if (!blood || !blood->is_array() || !whole(blood->get_array())) {
        json::array fresh;
        for (std::int64_t i = 0; i < kKingArmies; ++i) fresh.push_back(kKingBossFirstBlood);
        state["Blood"] = std::move(fresh);
    }
    if (!state.contains("Score")) state["Score"] = 0;
    return state;
}

/// The blood of army `pos` (from 1, checked by the caller) in a state of kingBossState.
std::int64_t& kingBossBlood(json::object& state, std::int64_t pos) {
    // The reference lets kingBossAttack write the new blood straight into the state. It holds only
    // as long as the Blood array is not replaced or resized.
    return state["Blood"].as_array()[std::size_t(pos - 1)].as_int64();
}

// The state is only read here, but it can't be const because kingBossBlood hands out a writable
// reference.
json::array kingBossArmy(const Call& call, json::object& state) {
    json::array army;
    for (std::int64_t pos = 1; pos <= kKingArmies; ++pos)
        army.push_back(json::object{{"BossId", pos},
                                    {"CurBlood", kingBossBlood(state, pos)},
                                    {"MaxBlood", kKingBossMaxBlood},
                                    {"DieTime", call.now + 3600}});
    return army;
}

/// The army that a boss guid "boss-N" names; 0 when it names none.
std::int64_t kingBossPosOf(const json::value* guid) {
    if (!guid || !guid->is_string()) return 0;
    const std::string text(guid->get_string());
    constexpr std::string_view prefix = "boss-";
    // The text must start with the prefix and go on with one to three characters. The upper bound
    // keeps the number below 1000, so the sum in the loop can't overflow.
    if (text.rfind(prefix, 0) != 0 || text.size() == prefix.size() || text.size() > prefix.size() + 3) return 0;
    std::int64_t pos = 0;
    for (char c : text.substr(prefix.size())) {
        if (c < '0' || c > '9') return 0;
        pos = pos * 10 + (c - '0');
    }
    return pos >= 1 && pos <= kKingArmies ? pos : 0;
}

// Fixed notices, the same for every role and request. The second kind carries no BossId and an
// empty award list.
json::array kingBossNotices() {
    json::array list;
    list.push_back(json::object{{"MsgId", 1},
                                {"Typ", 1},
                                {"Nickname", "Hero"},
                                {"BossId", 1},
                                {"AwardList", json::array{json::object{{"ItemId", 1}, {"Num", 10}}}}});
    list.push_back(json::object{{"MsgId", 2}, {"Typ", 2}, {"Nickname", "Hero"}, {"AwardList", json::array{}}});
    return list;
}

// Makes `n` numbered players for the lists of the same buff. The levels run from 1 to 10 and start
// over, so Player10 has level 10 and Player11 level 1.
json::array players(int n) {
    json::array out;
    for (int i = 0; i < n; ++i)
        out.push_back(json::object{{"Nickname", "Player" + std::to_string(i + 1)},
                                   {"Lv", 1 + i % 10},
                                   {"Avatar", 1},
                                   {"DressList", json::array{}},
                                   {"Figure", 1}});
    return out;
}

// Makes `n` entries whose second number rises by one each time: 10, 11, 12 and so on.
json::array awardLists(int n) {
    json::array out;
    for (int i = 0; i < n; ++i) out.push_back(json::array{json::array{1, 10 + i}});
    return out;
}

// The role's place: first once it has scored, none before.
std::int64_t kingBossPlace(const json::object& state) { return numberIn(state, "Score") > 0 ? 1 : 0; }

// Looking at the event is allowed in the award phase too. kingBossAttack tests the phase itself,
// because it accepts the running one alone.
bool kingBossOpen(Call& call, const Role& role) {
    const auto phase = activityWindows::phaseOf(call, role, "KingBossActivity");
    return phase == "running" || phase == "award";
}

// 18501
json::object kingBossScene(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return refused(call, "请先登录", "Log in first.");
    if (!kingBossOpen(call, *role)) return refused(call, "活动未开启", "The event is not open.");
    // Read but not saved, so a role that only looks keeps no record and sees the bosses at their
    // first blood each time.
    auto state = kingBossState(call, *role);
    return done({{"ActivityCfg", json::object{}},
                 {"Rank", kingBossPlace(state)},
                 {"Score", state["Score"]},
                 {"ArmyList", kingBossArmy(call, state)},
                 {"AnnouncementList", kingBossNotices()}});
}

// 18502
json::object kingBossDialog(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return refused(call, "请先登录", "Log in first.");
    if (!kingBossOpen(call, *role)) return refused(call, "活动未开启", "The event is not open.");
    const std::int64_t pos = call.number("PosId");
    // kingBossBlood indexes with this number and does not test it, so the range must be settled
    // here.
    if (pos < 1 || pos > kKingArmies) return refused(call, "没有这支军队", "There is no such army.");
    auto state = kingBossState(call, *role);
    // Blood, rank and score come from the state and the end times from the request's clock.
    // Vitality, total damage, awards and buff lists are fixed and do not follow what the role has
    // done.
    return done({{"BuffType", 1},
                 {"BuffEndTime", call.now + 420},
                 {"BossId", pos},
                 {"BossGuid", "boss-" + std::to_string(pos)},
                 {"CurBlood", kingBossBlood(state, pos)},
                 {"MaxBlood", kKingBossMaxBlood},
                 {"DieTime", call.now + 3600},
                 {"Rank", kingBossPlace(state)},
                 {"Score", state["Score"]},
                 {"AnnouncementList", kingBossNotices()},
                 {"LastRecoveryTime", call.now},
                 {"Vitality", 150},
                 {"KillRoleId", ""},
                 {"KillNickname", ""},
                 {"TotalDamage", 0},
                 {"ExtraAward", json::array{json::object{{"ItemId", 2}, {"Num", 100}}}},
                 {"SameBuffList", players(101)},
                 {"SameBuffNum", 999},
                 {"PreAwardList", awardLists(102)}});
}

// 18503
json::object kingBossAttack(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return refused(call, "请先登录", "Log in first.");
    if (activityWindows::phaseOf(call, *role, "KingBossActivity") != "running")
        return refused(call, "活动已结束", "The event has ended.");
    const std::int64_t pos = kingBossPosOf(call.data.if_contains("BossGuid"));
    if (pos == 0) return refused(call, "没有这个首领", "There is no such boss.");
    auto state = kingBossState(call, *role);
    // The count is held between 1 and 100, so a request does 30 to 3000 damage, and a zero or
    // negative count still lands one blow rather than healing the boss.
    const std::int64_t damage = kKingBossBlowDamage * std::clamp<std::int64_t>(call.number("AttackCount", 1), 1, 100);
    auto& blood = kingBossBlood(state, pos);
    // `left` is what the answer shows, and the saved blood may differ: at 50 blood, two blows do
    // 60 damage, the answer says 0 and the state gets 100 for the next boss. The 10 points beyond
    // the kill do not carry over to it.
    const std::int64_t left = std::max<std::int64_t>(0, blood - damage);
    blood = left == 0 ? kKingBossMaxBlood : left;
    // The score takes the full damage, including the part beyond the boss's last blood.
    state["Score"] = numberIn(state, "Score") + damage;
    call.store.setFeatureState(role->roleId, "kingBoss", state);
    // The kill fields are sent whether or not the boss fell, so a CurBlood of 0 is what marks the
    // fall. RemainList is empty because nothing is granted here.
    return done({{"BuffType", 3},
                 {"BuffEndTime", call.now + 420},
                 {"CurBlood", left},
                 {"DieTime", call.now + 3600},
                 {"Rank", kingBossPlace(state)},
                 {"Score", state["Score"]},
                 {"Vitality", 10},
                 {"KillRoleId", std::to_string(role->roleId) + "a"},
                 {"KillNickname", "Hero"},
                 {"KillAward", json::array{json::object{{"ItemId", 1}, {"Num", 20}}}},
                 {"TotalDamage", damage},
                 {"ExtraAward", json::array{json::object{{"ItemId", 2}, {"Num", 100}}}},
                 {"SameBuffList", players(4)},
                 {"SameBuffNum", 3},
                 {"RemainList", json::array{}},
                 {"PreAwardList", awardLists(5)}});
}

}  // namespace

// Ties each action number to its handler and adds the barbarian king's share of the poll. The
// handlers have internal linkage, so a new one can't be reached until it has a row here.
void activityBosses(Registry& registry) {
    registry.pollShare("barbarianKing", barbarianPoll);
    registry.actions(game::kService, {{"17001", bloodOf},
                                      {"17002", attack},
                                      {"17005", refresh},
                                      {"17006", takeBox},
                                      {"17401", shopState},
                                      {"17402", exchange},
                                      {"17501", foodShopState},
                                      {"17502", foodBuy},
                                      {"17503", foodUse},
                                      {"18501", kingBossScene},
                                      {"18502", kingBossDialog},
                                      {"18503", kingBossAttack},
                                      {"17201", rankStanding},
                                      {"17202", rankClaim},
                                      {"17203", rankLists},
                                      {"17204", rankClaimed}});
}

}  // namespace ost::standin::actions
