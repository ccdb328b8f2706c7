// The Valentine festival. The role's festival lives in the feature state "valentine": the flowers held and bought,
// the wreath being arranged, the wreaths and bouquets held, the likability, the favour-box awards, the festival score
// (credit), the credit store's exchanges and the rank awards claimed. The rules are in data/README.md.

#include <algorithm>

#include "standin/actions/activities.hpp"
#include "standin/actions/economy.hpp"
#include "standin/actions/valentine.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {

namespace {

using game::done;
using game::refused;

// The activity name selects the window that openFestival checks and the achievement counters in
// count(). The stored state has its own key, kFeature, so changing that one makes roles start
// again with a fresh festival.
constexpr const char* kName = "ValentineActivity";
constexpr const char* kFeature = "valentine";
// A flower's item id is this base plus its one-based kind, so 90001 is kind 1 and reads index 0 of
// the per-flower constant lists. flowerScore and flowerBuy both do this subtraction.
constexpr std::int64_t kFlowerBase = 90000;
constexpr std::int64_t kFirstFlowers = 3;               // of the first kind, on the first visit
constexpr std::int64_t kBouquetLikability = 30;         // a bouquet sent
constexpr std::int64_t kGradeLikability = 20;           // a wreath sent, for each grade
constexpr std::int64_t kBeauty = 1;                     // the beauty courted
constexpr std::int64_t kThreshold = 1000;               // the likability held beside the player's
// Keep the highest score first: index 0 is compared as the top score, and ranks() pairs the names
// with the scores by index.
constexpr std::int64_t kScriptedScores[] = {260, 120};  // the two scripted suitors of the ranking

// A null pointer reads as 0, which lets callers pass the result of if_contains directly. A missing
// key therefore counts as zero flowers, score or awards.
std::int64_t num(const json::value* v) {
    std::int64_t out = 0;
    if (v) jsondetail::readInteger(*v, out);
    return out;
}
std::int64_t num(const json::object& o, std::string_view key) { return num(o.if_contains(key)); }

std::vector<std::int64_t> numbers(const json::value& v) {
    std::vector<std::int64_t> out;
    if (v.is_array())
        for (const auto& e : v.get_array()) out.push_back(num(&e));
    return out;
}

// Without a part the constant is read as one flat list; with a part it is read as a list of lists
// and that inner list is returned. A part beyond the end gives an empty list, so callers check
// sizes before they index.
std::vector<std::int64_t> constantList(const Call& call, const char* key, std::size_t part = SIZE_MAX) {
    const auto v = call.tables.constant(key);
    if (part == SIZE_MAX) return numbers(v);
    if (!v.is_array() || v.get_array().size() <= part) return {};
    return numbers(v.get_array()[part]);
}

std::int64_t constantNum(const Call& call, const char* key) {
    const auto v = call.tables.constant(key);
    return num(&v);
}

// Returns the role's state, filled with the starting values when it has no Flowers key. Nothing is
// stored here: a read-only action may show the three starting flowers without saving them, and the
// next call builds the same defaults again.
json::object festival(const Call& call, const Role& role) {
    auto s = game::stateOf(call, role, kFeature);
    // Flowers is the one marker of an initialised state. A key added to this block does not reach
    // states saved earlier, and the code below reads many keys with at(), which throws when the
    // key is absent, so a new key needs its own default for those states.
    if (!s.contains("Flowers")) {
        s["Flowers"] = json::object{{std::to_string(kFlowerBase + 1), kFirstFlowers}};
        s["Bought"] = json::object{};
        s["FlowerMap"] = json::object{};
        s["WreathNum"] = 0;
        s["Grade"] = 0;
        s["BouquetNum"] = 0;
        s["BouquetFlowerId"] = 0;
        s["Likability"] = 0;
        s["AwardNum"] = 0;
        s["Score"] = 0;
        s["Exchanged"] = json::object{};
        // The keys are the rank types that claim() uses, 0 for the single ranking and 1 for the
        // alliance one; a nonzero value means claimed.
        s["Received"] = json::object{{"0", 0}, {"1", 0}};
    }
    return s;
}

// Writes the whole object back. The handlers change a local copy, so a refusal returned before
// this call drops every change made to the festival state up to then.
void save(const Call& call, const Role& role, const json::object& s) {
    call.store.setFeatureState(role.roleId, kFeature, s);
}

// The festival's achievements: 1 flowers placed, 2 wreaths finished, 4 bouquets bound, 5 wreaths and 6 bouquets
// sent; 101 the server's wreaths.
void count(Call& call, const Role& role, std::int64_t achievement, std::int64_t by, bool server = false) {
    // addCount takes the server flag before the amount, the reverse of this helper's own parameter
    // order.
    achievementCounts::addCount(call, role, activityWindows::activityIdOf(kName), achievement, server, by);
}

// The common gate of the handlers: a value is the refusal to send back, nullopt means go on with
// role filled in. With needRunning false any phase but hidden passes, which keeps rankings, store
// view and claims reachable in the award phase; actions that change flowers, gifts or score
// through play or exchange pass true.
std::optional<json::object> openFestival(Call& call, std::optional<Role>& role, bool needRunning) {
    // The role comes first because the phase is looked up for a particular role.
    role = game::roleOf(call);
    if (!role) return refused(call, "请先登录", "Log in first.");
    const auto phase = activityWindows::phaseOf(call, *role, kName);
    if (phase == "hidden") return refused(call, "活动未开启", "The event is not open.");
    if (needRunning && phase != "running") return refused(call, "活动已结束", "The event has ended.");
    return std::nullopt;
}

// Returns 0 for an id outside the configured flowers. place() and bind() use that 0 as the test
// for "not a flower", so a flower configured with score 0 would be refused there too.
std::int64_t flowerScore(const Call& call, std::int64_t itemId) {
    const auto scores = constantList(call, "ValentineFlowerScore");
    const std::int64_t f = itemId - kFlowerBase;
    return f >= 1 && f <= std::int64_t(scores.size()) ? scores[std::size_t(f - 1)] : 0;
}

// A wreath's score: its flowers' scores and the extra score of the last count threshold reached.
std::int64_t wreathScore(const Call& call, const json::object& map) {
    std::int64_t score = 0;
    // The map goes from position to flower item id, so the values are what is scored, and the same
    // flower on two positions counts twice.
    for (const auto& kv : map) score += flowerScore(call, num(&kv.value()));
    const auto thresholds = constantList(call, "ValentineExtraScore", 0);
    const auto extras = constantList(call, "ValentineExtraScore", 1);
    std::int64_t extra = 0;
    // Extras replace one another and are not summed, which relies on ascending thresholds. If the
    // thresholds were 3 and 6 with extras 10 and 25, a wreath of 7 flowers would get 25, not 35.
    // The loop stops at the shorter of the two lists.
    for (std::size_t i = 0; i < thresholds.size() && i < extras.size(); ++i)
        if (thresholds[i] <= std::int64_t(map.size())) extra = extras[i];
    return score + extra;
}

// The grade of a score: the number of grade thresholds not above it, at least 1.
std::int64_t gradeOf(const Call& call, std::int64_t score) {
    std::int64_t grade = 0;
    for (auto t : constantList(call, "ValentineWreathGrade"))
        if (t <= score) ++grade;
    // A finished wreath has at least grade 1 even if its score reaches no threshold, and more than
    // five thresholds still give 5. Grade 0 is left for an empty wreath, which wreathInfo sets
    // itself.
    return std::clamp<std::int64_t>(grade, 1, 5);
}

json::object wreathInfo(const Call& call, const json::object& map) {
    const std::int64_t score = wreathScore(call, map);
    return {{"FlowerMap", map},
            {"HighScoreArea", json::array{}},
            {"IsMaster", 0},
            {"Score", score},
            {"Grade", map.empty() ? 0 : gradeOf(call, score)}};
}

// The block of held gifts and flowers shared by several answers. It reads with at(), so it needs a
// state that came from festival().
json::object held(const json::object& s) {
    return {{"Wreath", json::object{{"WreathNum", s.at("WreathNum")}, {"Grade", s.at("Grade")}}},
            {"Bouquet", json::object{{"BouquetNum", s.at("BouquetNum")}, {"FlowerId", s.at("BouquetFlowerId")}}},
            {"FlowerNum", s.at("Flowers")}};
}

// The wreath is done: it joins the held ones, its score joins the festival score.
void completeWreath(Call& call, const Role& role, json::object& s) {
    // This is a reference into s, so the score has to be taken before FlowerMap is replaced by an
    // empty object below; afterwards the wreath would score as empty.
    const auto& map = s.at("FlowerMap").as_object();
    const std::int64_t score = wreathScore(call, map);
    s["WreathNum"] = num(s, "WreathNum") + 1;
    // One grade is kept for all the wreaths held, that of the latest one finished. sendGift uses
    // it for whichever wreath is sent.
    s["Grade"] = gradeOf(call, score);
    s["Score"] = num(s, "Score") + score;
    s["FlowerMap"] = json::object{};
    count(call, role, 2, 1);
    count(call, role, 101, 1, true);
}

// Turns a map such as {"90001": 3} into [{ItemId: 90001, Count: 3}]. A flower used up stays in the
// map, so it is listed with Count 0.
json::array counts(const json::object& map) {
    json::array out;
    for (const auto& kv : map) {
        std::int64_t id = 0;
        jsondetail::keyToInteger(kv.key(), id);
        out.push_back(json::object{{"ItemId", id}, {"Count", num(&kv.value())}});
    }
    return out;
}

// One source for what entry() shows and for what exchange() and claim() apply, so a changed price,
// limit or rank tier takes effect in both together. The keys of ExchangeCfg are the likability
// each stage needs, and Score is the price of one item.
json::object config(const Call& call) {
    const auto bouquets = constantList(call, "ValentineItemId", 0);
    const auto wreaths = constantList(call, "ValentineItemId", 1);
    // A constant list shorter than expected yields item id 0 instead of reading past its end.
    const auto first = [](const std::vector<std::int64_t>& l, std::size_t i) { return i < l.size() ? l[i] : 0; };
    return {{"BeautyId", kBeauty},
            {"Threshold", kThreshold},
            {"FavorBoxAwards", json::array{json::array{2, 1000}, json::array{1, 100}}},
            {"ExchangeCfg",
             json::object{
                 {"100", json::array{json::object{{"ItemId", first(bouquets, 0)}, {"Limit", 5}, {"Score", 20}},
                                     json::object{{"ItemId", 2}, {"Limit", 10}, {"Score", 10}}}},
                 {"500", json::array{json::object{{"ItemId", first(wreaths, 2)}, {"Limit", 2}, {"Score", 100}}}},
                 {"1000", json::array{json::object{{"ItemId", first(wreaths, 4)}, {"Limit", 1}, {"Score", 300}}}}}},
            {"RankCfg", json::array{json::object{{"RankType", 0},
                                                 {"Ranks", json::array{1, 3}},
                                                 {"Chief", json::array{json::array{1, 300}}},
                                                 {"Member", json::array{}}},
                                    json::object{{"RankType", 0},
                                                 {"Ranks", json::array{4, 10}},
                                                 {"Chief", json::array{json::array{1, 100}}},
                                                 {"Member", json::array{}}},
                                    json::object{{"RankType", 1},
                                                 {"Ranks", json::array{1, 3}},
                                                 {"Chief", json::array{json::array{1, 500}}},
                                                 {"Member", json::array{json::array{1, 200}}}}}}};
}

// 12901
json::object entry(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role, false)) return *no;
    auto s = festival(call, *role);
    // Entering stores the starting state on a first visit; on later visits it writes back what was
    // read.
    save(call, *role, s);
    auto out = held(s);
    out["Likability"] = s.at("Likability");
    out["AwardNum"] = s.at("AwardNum");
    out["Rank"] = num(s, "Score") > kScriptedScores[0] ? 1 : (num(s, "Score") > 0 ? 2 : 0);
    out["WreathInfo"] = wreathInfo(call, s.at("FlowerMap").as_object());
    // The configuration is sent on request, when IsNeedCfg is 1.
    if (call.number("IsNeedCfg") == 1) out["ActivityCfg"] = config(call);
    return done(std::move(out));
}

// 12902: a flower on a position, or the wreath finished as it is. A placement that fills the last position
// completes the wreath.
json::object place(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role, true)) return *no;
    auto s = festival(call, *role);
    const std::int64_t positions = constantNum(call, "ValentineWreathNum");
    // A reference into s, so writes to it change the state that is saved. FlowerMap already exists
    // after festival(), so the lookup adds no key.
    auto& map = s["FlowerMap"].as_object();
    const auto* finish = call.data.if_contains("Finish");
    // Finish may arrive as a boolean or as a number; false, 0 or a missing field goes on to the
    // placement of a flower.
    if (finish && ((finish->is_bool() && finish->get_bool()) || num(finish) != 0)) {
        if (map.empty()) return refused(call, "花环还是空的", "The wreath is empty.");
        // Taken before completeWreath empties the map, so the answer still shows the wreath just
        // finished, while NextWreathInfo describes the new empty one.
        const auto info = wreathInfo(call, map);
        completeWreath(call, *role, s);
        save(call, *role, s);
        auto out = held(s);
        out["WreathInfo"] = info;
        out["NextWreathInfo"] = wreathInfo(call, json::object{});
        return done(std::move(out));
    }
    const std::int64_t item = call.number("ItemId"), position = call.number("Position");
    if (position < 1 || position > positions) return refused(call, "位置不存在", "No such position.");
    auto& flowers = s["Flowers"].as_object();
    const std::string key = std::to_string(item);
    // The item must be a configured flower and at least one must be held. These checks come before
    // the subtraction, so the count cannot fall below zero.
    if (flowerScore(call, item) == 0 || num(flowers, key) < 1) return refused(call, "花朵不足", "No such flower held.");
    flowers[key] = num(flowers, key) - 1;
    map[std::to_string(position)] = item;
    count(call, *role, 1, 1);
    // The finished wreath's picture again has to be taken before it may be completed and cleared
    // below.
    auto info = wreathInfo(call, map);
    json::object out;
    // The number of filled positions decides, not which one was filled last, so positions can be
    // filled in any order.
    if (std::int64_t(map.size()) >= positions) {
        completeWreath(call, *role, s);
        out["NextWreathInfo"] = wreathInfo(call, json::object{});
    }
    // Merged after a possible completion, so the counts in the answer already include the wreath
    // that this flower finished.
    for (auto& kv : held(s)) out[kv.key()] = kv.value();
    out["WreathInfo"] = std::move(info);
    save(call, *role, s);
    return done(std::move(out));
}

// 12903: SendType 1 sends a wreath, 2 a bouquet; each send opens one favour box.
json::object sendGift(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role, true)) return *no;
    auto s = festival(call, *role);
    const std::int64_t type = call.number("SendType");
    // Picks the stock to take from; a null pointer marks an unknown SendType and is refused before
    // the key is used.
    const char* stock = type == 1 ? "WreathNum" : type == 2 ? "BouquetNum" : nullptr;
    if (!stock) return refused(call, "赠送类型不存在", "No such gift.");
    if (num(s, stock) < 1) return refused(call, "没有可赠送的礼物", "Nothing to send.");
    s[stock] = num(s, stock) - 1;
    s["Likability"] = num(s, "Likability") +
                      (type == 1 ? kGradeLikability * std::max<std::int64_t>(num(s, "Grade"), 1) : kBouquetLikability);
    s["AwardNum"] = num(s, "AwardNum") + 1;
    count(call, *role, type == 1 ? 5 : 6, 1);
    save(call, *role, s);
    auto out = held(s);
    out.erase("FlowerNum");
    out["Likability"] = s.at("Likability");
    out["AwardNum"] = s.at("AwardNum");
    out["Rank"] = num(s, "Score") > kScriptedScores[0] ? 1 : (num(s, "Score") > 0 ? 2 : 0);
    return done(std::move(out));
}

// 12904: MakeNum bouquets of one kind, each of ValentineBouquetNum flowers.
json::object bind(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role, true)) return *no;
    auto s = festival(call, *role);
    const std::int64_t item = call.number("ItemId"), make = call.number("MakeNum");
    // The flowers needed for the whole request, so either all MakeNum bouquets are bound or none.
    // The value is used only after make has been checked to be at least 1.
    const std::int64_t need = constantNum(call, "ValentineBouquetNum") * make;
    auto& flowers = s["Flowers"].as_object();
    const std::string key = std::to_string(item);
    if (make < 1 || flowerScore(call, item) == 0) return refused(call, "数量错误", "Wrong count.");
    if (num(flowers, key) < need) return refused(call, "花朵不足", "Not enough flowers.");
    flowers[key] = num(flowers, key) - need;
    s["BouquetNum"] = num(s, "BouquetNum") + make;
    // Bouquets are held as one number with one flower id, so the kind bound last is the one
    // reported for all of them.
    s["BouquetFlowerId"] = item;
    count(call, *role, 4, make);
    save(call, *role, s);
    return done(held(s));
}

// 12905: the player's festival score against two scripted suitors; the stand-in's alliances take no part.
json::object ranks(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role, false)) return *no;
    const auto s = festival(call, *role);
    const std::int64_t mine = num(s, "Score");
    struct Entry {
        std::string name;
        std::int64_t score, rid;
    };
    std::vector<Entry> list;
    // The scripted suitors carry role id 0, which keeps their rows apart from the player's when
    // the ranking is looked up below.
    list.push_back({std::string(call.say("温夫人", "Lady Wen")), kScriptedScores[0], 0});
    list.push_back({std::string(call.say("赵公子", "Young Zhao")), kScriptedScores[1], 0});
    // A player without score is left out of the list and keeps ranking 0. Being added last matters
    // for ties: the stable sort keeps a player with 120 behind the suitor with 120, at rank 3.
    // claim() counts ties the same way, so change both together.
    if (mine > 0) list.push_back({role->name, mine, role->roleId});
    std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.score > b.score; });
    json::array rows;
    std::int64_t ranking = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        rows.push_back(json::object{{"Name", list[i].name}, {"Score", list[i].score}, {"RoleId", list[i].rid}});
        if (list[i].rid == role->roleId) ranking = std::int64_t(i + 1);
    }
    const auto& got = s.at("Received").as_object();
    return done(
        {{"SingleRankList",
          json::object{{"RankList", std::move(rows)},
                       {"SelfRankData", json::object{{"Ranking", ranking}, {"Name", role->name}, {"Score", mine}}}}},
         {"AllianceRankList", json::object{{"RankList", json::array{}},
                                           {"SelfRankData", json::object{{"Ranking", 0}, {"Name", ""}, {"Score", 0}}}}},
         {"ReceivedSAward", num(got, "0")},
         {"ReceivedAAward", num(got, "1")}});
}

// Flattens the stage and item maps into rows. The stored number is what is left of the limit, as
// exchange() writes it, not how many were taken.
json::array exchanged(const json::object& s) {
    json::array out;
    for (const auto& stage : s.at("Exchanged").as_object())
        for (const auto& item : stage.value().as_object()) {
            std::int64_t st = 0, id = 0;
            jsondetail::keyToInteger(stage.key(), st);
            jsondetail::keyToInteger(item.key(), id);
            out.push_back(json::object{{"Stage", st}, {"ItemId", id}, {"ExchangeTimes", num(&item.value())}});
        }
    return out;
}

// 12906: ExchangeTimes is the exchanges left of each good exchanged before.
json::object creditStore(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role, false)) return *no;
    const auto s = festival(call, *role);
    return done({{"RoleScore", s.at("Score")}, {"ItemList", exchanged(s)}});
}

// 12907: a stage opens once the likability reaches its value.
json::object exchange(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role, true)) return *no;
    auto s = festival(call, *role);
    const std::int64_t stage = call.number("Stage"), item = call.number("ItemId"), count = call.number("ItemCount", 1);
    // good points into this object, so it must live until the price and limit have been read.
    const auto cfg = config(call);
    const auto* goods = cfg.at("ExchangeCfg").as_object().if_contains(std::to_string(stage));
    const json::object* good = nullptr;
    if (goods)
        for (const auto& g : goods->as_array())
            if (num(g.as_object(), "ItemId") == item) good = &g.as_object();
    if (!good || count < 1) return refused(call, "商品不存在", "Not sold here.");
    // Likability is a threshold here and is not spent; the price is taken from the festival score.
    if (num(s, "Likability") < stage) return refused(call, "尚未解锁", "Not unlocked yet.");
    // Creates the stage's entry on its first use. If a later check refuses, the empty entry is
    // lost with the unsaved copy.
    auto& byStage = s["Exchanged"].as_object()[std::to_string(stage)];
    if (!byStage.is_object()) byStage = json::object{};
    auto& times = byStage.as_object();
    const std::string key = std::to_string(item);
    // The first exchange starts from the configured limit, later ones from the stored remainder.
    // Item 2 of stage 100 has limit 10 and price 10: taking 3 costs 30 and stores 7, after which a
    // request for 8 is refused.
    const std::int64_t left = times.contains(key) ? num(times, key) : num(*good, "Limit");
    if (count > left) return refused(call, "超过兑换次数", "No exchanges left.");
    // Computed after the limit check, so count is already bounded by the exchanges left.
    const std::int64_t price = num(*good, "Score") * count;
    if (num(s, "Score") < price) return refused(call, "积分不足", "Not enough score.");
    // The same Score feeds the ranking, so spending it here can lower the player's rank.
    s["Score"] = num(s, "Score") - price;
    times[key] = left - count;
    json::array remain;
    economy::grant(call, *role, {{item, count}}, remain);
    save(call, *role, s);
    return done({{"ExchangeScore", s.at("Score")}, {"ExchangeTimes", left - count}, {"RemainList", std::move(remain)}});
}

// 12908
json::object score(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role, false)) return *no;
    return done({{"RoleScore", festival(call, *role).at("Score")}});
}

// 12909: a rank award once in the award period, for a rank inside a tier.
json::object claim(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role, false)) return *no;
    // Stricter than the gate above, which also lets the running phase through: ranks can still
    // change then, so awards wait for the award phase.
    if (activityWindows::phaseOf(call, *role, kName) != "award")
        return refused(call, "未到领奖时间", "Rewards are not given yet.");
    auto s = festival(call, *role);
    // Any nonzero RankType is treated as 1, so the lookup in Received uses just the two keys that
    // festival() sets up.
    const std::int64_t type = call.number("RankType") == 0 ? 0 : 1;
    auto& got = s["Received"].as_object();
    if (num(got, std::to_string(type)) != 0) return refused(call, "已经领取", "Already claimed.");
    std::int64_t ranking = 0;
    if (type == 0) {
        const std::int64_t mine = num(s, "Score");
        if (mine > 0) {
            ranking = 1;
            // The rank is one plus the suitors whose score is at least the player's. With 200 only
            // 260 is ahead, giving rank 2; with 120 both are, giving rank 3.
            for (auto other : kScriptedScores)
                if (other >= mine) ++ranking;
        }
    }
    // Points into cfg once a tier matches, so cfg has to outlive the grant below. Staying null
    // means that no tier of this rank type contains the ranking; a ranking of 0 falls outside
    // them, as the tiers start at 1 or higher.
    const json::array* awards = nullptr;
    const auto cfg = config(call);
    for (const auto& t : cfg.at("RankCfg").as_array()) {
        const auto& tier = t.as_object();
        if ((num(tier, "RankType") == 0) != (type == 0)) continue;
        const auto r = numbers(tier.at("Ranks"));
        if (!r.empty() && r.front() <= ranking && ranking <= r.back()) awards = &tier.at("Chief").as_array();
    }
    if (!awards) return refused(call, "未上榜", "Not ranked.");
    json::array remain;
    economy::grant(call, *role, economy::awardsOf(*awards), remain);
    // Set after the grant and stored by the save that follows; this mark is what makes a second
    // claim of the same type be refused.
    got[std::to_string(type)] = 1;
    save(call, *role, s);
    return done({{"RemainList", std::move(remain)}});
}

}  // namespace

namespace valentine {

// Reads without saving. Flowers held and flowers bought are separate counts: the three starting
// flowers appear in ItemList but not in HasBuyItem.
json::object flowerShopState(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role, false)) return *no;
    const auto s = festival(call, *role);
    return done(
        {{"HasBuyItem", counts(s.at("Bought").as_object())}, {"ItemList", counts(s.at("Flowers").as_object())}});
}

json::object flowerBuy(Call& call) {
    std::optional<Role> role;
    if (auto no = openFestival(call, role, true)) return *no;
    auto s = festival(call, *role);
    const std::int64_t item = call.number("ItemId"), count = call.number("ItemCount", 1);
    // The constant holds two parallel lists indexed by flower kind: part 0 the prices, part 1 the
    // purchase limits. A kind has to be in both, hence the bound by the shorter list below.
    const auto prices = constantList(call, "ValentineFlowerSell", 0);
    const auto limits = constantList(call, "ValentineFlowerSell", 1);
    const std::int64_t f = item - kFlowerBase;
    if (f < 1 || f > std::int64_t(std::min(prices.size(), limits.size())))
        return refused(call, "商品不存在", "Not sold here.");
    if (count < 1) return refused(call, "数量错误", "Wrong count.");
    auto& bought = s["Bought"].as_object();
    const std::string key = std::to_string(item);
    const std::int64_t had = num(bought, key);
    // The limit applies to the running total of purchases, not to one request or to the flowers
    // held, so using flowers up does not make room for more. With a limit of 10 and 8 bought, a
    // request for 3 is refused.
    if (had + count > limits[std::size_t(f - 1)]) return refused(call, "超过购买上限", "Over the purchase limit.");
    json::array remain;
    // Payment is the last step that can refuse. The item, count and limit checks come before it,
    // so those refusals cost nothing, and the flowers are added only once the gold is spent.
    if (!economy::spend(call, *role, 1, prices[std::size_t(f - 1)] * count, remain))
        return refused(call, "元宝不足", "Not enough gold.");
    bought[key] = had + count;
    auto& flowers = s["Flowers"].as_object();
    flowers[key] = num(flowers, key) + count;
    save(call, *role, s);
    return done({{"ItemNum", flowers.at(key)}, {"RemainList", std::move(remain)}});
}

}  // namespace valentine

void valentineFestival(Registry& registry) {
    // Binds the festival's own action numbers. The two flower shop functions are not registered
    // here, because the shared food-shop actions call them.
    registry.actions(game::kService, {{"12901", entry},
                                      {"12902", place},
                                      {"12903", sendGift},
                                      {"12904", bind},
                                      {"12905", ranks},
                                      {"12906", creditStore},
                                      {"12907", exchange},
                                      {"12908", score},
                                      {"12909", claim}});
}

}  // namespace ost::standin::actions
