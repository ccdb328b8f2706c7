/*
 * Turns the activities' configuration tables and server answers from JSON into rows for display:
 * achievements, rank tiers, award history, and the stock of three kinds of shop. The functions
 * keep no state between calls; each takes its tables and answers as arguments and returns new
 * records. They read fields through num and arrayOf, so an absent field becomes a default instead
 * of an error. Achievements pass through rowOf and then sortAchievements, and the food shop's
 * warehouse through updateDataAfterBuy, which also serves for a single change to that list later.
 */
#include "modules/activities/activityAwards.hpp"

#include <algorithm>
#include <map>

#include "frame/tools/translate.hpp"

namespace ost::modules {

namespace {

// An absent key gives `fallback`, so callers can't tell it from a field that holds the same
// number.
std::int64_t num(const json::object& o, std::string_view key, std::int64_t fallback = 0) {
    std::int64_t out = fallback;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

// Returns a reference into `o`, or to one shared empty array when the key is absent or holds
// something else. `o` has to live as long as the result is used, so don't pass a temporary.
const json::array& arrayOf(const json::object& o, std::string_view key) {
    static const json::array kNone;
    const auto* v = o.if_contains(key);
    return v && v->is_array() ? v->get_array() : kNone;
}

/// An award list written as pairs [id, num] or as records {ItemId, Num}.
std::vector<AwardPair> awardsOf(const json::value& v) {
    std::vector<AwardPair> out;
    const auto* list = v.if_array();
    if (!list) return out;
    for (const auto& e : *list) {
        if (auto pair = readAwardPair(e)) {
            out.push_back(*pair);
        } else if (const auto* o = e.if_object()) {
            // What readAwardPair does not accept is tried as a record, where "Count" stands in for
            // a missing "Num": {ItemId 7, Count 5} gives item 7 with 5. Entries of neither form
            // are skipped.
            out.push_back({.itemId = num(*o, "ItemId"), .num = num(*o, "Num", num(*o, "Count"))});
        }
    }
    return out;
}

// The progress maps and the score table are JSON objects, whose keys are text, so ids are looked
// up in decimal form.
std::string keyText(std::int64_t id) { return std::to_string(id); }

}  // namespace

std::string fillNeed(const std::string& desc, std::int64_t need, const std::string& lang) {
    return frame::sharpReplace(desc, frame::TextArg(need), lang);
}

// Puts rows with an award to claim first (1), then those still in progress (2), then those fully
// claimed (3); the lower id comes first within a status.
void sortAchievements(std::vector<ActivityAchievement>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const ActivityAchievement& a, const ActivityAchievement& b) {
        if (a.statusIndex != b.statusIndex) return a.statusIndex < b.statusIndex;
        return a.achievementId < b.achievementId;
    });
}

namespace {

ActivityAchievement rowOf(const json::object& cfg, const json::object& progress,
                          const std::vector<AchievementDesc>& descs, const std::string& lang) {
    ActivityAchievement row;
    row.achievementId = num(cfg, "AchievementId");
    row.isSrv = num(cfg, "IsServerAchievement");
    for (const auto& r : arrayOf(cfg, "Require")) {
        std::int64_t n = 0;
        jsondetail::readInteger(r, n);
        row.tRequireNum.push_back(n);
    }
    for (const auto& a : arrayOf(cfg, "Awards")) row.tTAwards.push_back(awardsOf(a));
    const std::int64_t count = num(progress, "Count");
    // Only the number of claimed records counts, not what they contain.
    const auto claimed = std::int64_t(arrayOf(progress, "AwardsRecord").size());
    const auto stages = std::int64_t(row.tRequireNum.size());
    const auto reached = std::int64_t(std::count_if(row.tRequireNum.begin(), row.tRequireNum.end(),
                                                    [&](std::int64_t need) { return need <= count; }));
    // With needs 10, 20, 50 and a count of 25, two stages are reached. One claimed gives status 1,
    // two claimed gives status 2, three claimed gives status 3. An achievement without stages also
    // ends in status 3, as 0 >= 0.
    if (claimed >= stages)
        row.statusIndex = 3;
    else if (reached - claimed > 0)
        row.statusIndex = 1;
    else
        row.statusIndex = 2;
    // The stage to show, counted from 1: the next to claim, the next to reach, or the last. In the
    // example above, one claimed shows stage 2 with need 20, and two claimed shows stage 3 with
    // need 50.
    row.awardNum1 = row.statusIndex == 1 ? claimed + 1 : row.statusIndex == 2 ? reached + 1 : claimed;
    // Keeps the index used for num2 inside tRequireNum even when more claims are recorded than
    // there are stages. With no stages the range is 0 to 0, and num2 then becomes 0 without a
    // lookup.
    row.awardNum1 = std::clamp<std::int64_t>(row.awardNum1, stages > 0 ? 1 : 0, stages);
    // The first matching description wins, so the order of `descs` matters. One without a language
    // or a type fits every language or type.
    for (const auto& d : descs) {
        if (d.AchievementId != row.achievementId) continue;
        if (d.Lang && *d.Lang != lang) continue;
        if (d.AchievementType && *d.AchievementType != row.isSrv) continue;
        row.desc = d.Desc;
        break;
    }
    row.isCheck = row.statusIndex == 3;
    row.num1 = count;
    row.num2 = row.awardNum1 >= 1 ? row.tRequireNum[std::size_t(row.awardNum1 - 1)] : 0;
    row.name = fillNeed(row.desc, row.num2, lang);
    row.awardNum2 = stages;
    row.getAward = claimed;
    for (std::int64_t k = 0; k < stages; ++k) {
        const std::int64_t need = row.tRequireNum[std::size_t(k)];
        row.tTDetail.push_back(
            {.name = fillNeed(row.desc, need, lang),
             .num2 = need,
             .tTAwards = std::size_t(k) < row.tTAwards.size() ? row.tTAwards[std::size_t(k)] : std::vector<AwardPair>{},
             .statusIndex = count < need ? 0 : 1});
    }
    // Here the status means only reached (1) or not (0), unlike the row's own. Unreached stages
    // come first, so a count of 25 against 10, 20, 50 lists 50, 10, 20. After this sort a position
    // in tTDetail no longer matches one in tRequireNum.
    std::stable_sort(row.tTDetail.begin(), row.tTDetail.end(), [](const auto& a, const auto& b) {
        if (a.statusIndex != b.statusIndex) return a.statusIndex < b.statusIndex;
        return a.num2 < b.num2;
    });
    return row;
}

}  // namespace

AchievementLists resetAchievementData(const json::value& oldData, const json::value& achievementCfg,
                                      const std::vector<AchievementDesc>& descs, const std::string& lang) {
    AchievementLists out;
    const auto* progress = oldData.if_object();
    const auto* cfgs = achievementCfg.if_array();
    if (!cfgs) return out;
    // Stands in for the progress of an achievement the player has no record of, which then counts
    // as 0 with nothing claimed. It is declared outside the loop because `own` points at it.
    const json::object none;
    for (const auto& c : *cfgs) {
        const auto* cfg = c.if_object();
        if (!cfg) continue;
        const bool server = num(*cfg, "IsServerAchievement") != 0;
        const json::object* own = &none;
        if (progress)
            if (const auto* map = progress->if_contains(server ? "ServerAchievement" : "PersonalAchievement"))
                if (const auto* m = map->if_object())
                    if (const auto* p = m->if_contains(keyText(num(*cfg, "AchievementId"))); p && p->is_object())
                        own = &p->get_object();
        (server ? out.second : out.first).push_back(rowOf(*cfg, *own, descs, lang));
    }
    sortAchievements(out.first);
    sortAchievements(out.second);
    return out;
}

std::vector<RankAwardCfg> getRankAwardCfg(int rankType, const json::value& entries, int form) {
    std::vector<RankAwardCfg> out;
    const auto* list = entries.if_array();
    if (!list) return out;
    for (const auto& e : *list) {
        const auto* o = e.if_object();
        // Only zero and non-zero rank types are told apart: a call with 2 also takes entries of
        // type 1.
        if (!o || (num(*o, "RankType") == 0) != (rankType == 0)) continue;
        RankAwardCfg tier{.first = num(*o, "BeginRank"), .last = num(*o, "EndRank")};
        const auto award = o->if_contains("Award") ? awardsOf(o->at("Award")) : std::vector<AwardPair>{};
        // In form 2 the leader and the members have separate awards; without a "LeaderAward" the
        // leader gets the common one.
        if (form == 2) {
            const auto* leader = o->if_contains("LeaderAward");
            tier.awards = leader ? awardsOf(*leader) : award;
            tier.memberAwards = award;
        } else {
            tier.awards = award;
        }
        out.push_back(std::move(tier));
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

// Relies on the order that getRankAwardCfg leaves, where the last tier holds the lowest places.
// With tiers 1-1 and 2-10, rank 10 qualifies, while 11 does not and neither does 0, which fails
// the test for a positive rank.
bool judgeCanGetAward(std::int64_t rank, const std::vector<RankAwardCfg>& tiers) {
    return !tiers.empty() && rank > 0 && rank <= tiers.back().last;
}

std::vector<AwardDay> awardHistory(const json::value& itemList, bool noSort,
                                   const std::function<std::string(std::int64_t)>& dayOf) {
    struct Entry {
        std::int64_t itemId, count, time;
    };
    std::vector<Entry> entries;
    if (const auto* list = itemList.if_array())
        for (const auto& e : *list)
            if (const auto* o = e.if_object())
                entries.push_back({num(*o, "ItemId"), num(*o, "Count"), num(*o, "TimeSec")});
    if (!noSort)
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.time != b.time) return a.time > b.time;
            return a.itemId < b.itemId;
        });
    std::vector<AwardDay> days;
    // Maps a day to its position in `days`, so the days keep the order in which they first appear,
    // and entries of one day are joined even when `noSort` leaves them apart.
    std::map<std::string, std::size_t> index;
    for (const auto& e : entries) {
        // Keeps the first ten characters, the date part of a "YYYY-MM-DD hh:mm" text. Without
        // `dayOf` every entry falls under one day with an empty name.
        std::string day = dayOf ? dayOf(e.time).substr(0, 10) : std::string();
        std::replace(day.begin(), day.end(), '-', '/');
        auto [it, fresh] = index.try_emplace(day, days.size());
        if (fresh) days.push_back({.Time = day, .Award = {}});
        days[it->second].Award.push_back({.itemId = e.itemId, .num = e.count});
    }
    // The resources of a day are summed into one entry each, after the other items.
    constexpr std::int64_t kResources[] = {2, 3, 4};
    for (auto& d : days) {
        std::vector<AwardPair> kept;
        std::int64_t sums[3] = {0, 0, 0};
        // For example, item 2 with 100, item 7 with 1 and item 2 with 50 become item 7 with 1,
        // then item 2 with 150.
        for (const auto& a : d.Award) {
            const auto* r = std::find(std::begin(kResources), std::end(kResources), a.itemId);
            if (r == std::end(kResources))
                kept.push_back(a);
            else
                sums[r - std::begin(kResources)] += a.num;
        }
        // A resource whose sum is not above zero gets no entry.
        for (int i = 0; i < 3; ++i)
            if (sums[i] > 0) kept.push_back({.itemId = kResources[i], .num = sums[i]});
        d.Award = std::move(kept);
    }
    return days;
}

FoodShopRecords setFoodShopData(const json::value& answer, const json::value& rows) {
    FoodShopRecords out;
    std::map<std::int64_t, std::int64_t> bought;
    const auto* a = answer.if_object();
    // Several purchase records of one item add up.
    if (a)
        for (const auto& e : arrayOf(*a, "HasBuyItem"))
            if (const auto* o = e.if_object()) bought[num(*o, "ItemId")] += num(*o, "Count");
    if (const auto* list = rows.if_array())
        for (const auto& r : *list) {
            const auto* o = r.if_object();
            if (!o) continue;
            const std::int64_t id = num(*o, "ItemId");
            out.scoreCfg[keyText(id)] = num(*o, "Score");
            json::object copy = *o;
            const std::int64_t limit = num(*o, "LimitCount");
            copy["UpperLimit"] = limit;
            // -1 marks an item not sold here; the others never go below nothing left.
            copy["LimitCount"] = limit < 0 ? limit : std::max<std::int64_t>(0, limit - bought[id]);
            out.foodShopData.push_back(std::move(copy));
        }
    json::array warehouse;
    if (a)
        for (const auto& e : arrayOf(*a, "ItemList"))
            if (const auto* o = e.if_object()) {
                const std::int64_t n = num(*o, "Count", num(*o, "Num"));
                if (n > 0) warehouse.push_back(json::object{{"ItemId", num(*o, "ItemId")}, {"Num", n}});
            }
    // Item id 0 changes no entry and only asks for the sorting.
    out.warehouseItemList = updateDataAfterBuy(std::move(warehouse), 0, 0);
    return out;
}

void setFoodShopData(const json::value& answer, const std::function<void(std::string_view, json::value)>& setter,
                     const json::value& rows) {
    auto records = setFoodShopData(answer, rows);
    setter("scoreCfg", std::move(records.scoreCfg));
    setter("foodShopData", std::move(records.foodShopData));
    setter("warehouseItemList", std::move(records.warehouseItemList));
}

// `count` is the new amount held, not a difference: an entry with 5 and a call with 3 ends at 3.
// Zero or less removes the entry, and an item not yet listed is added only for a positive count.
// The entries have to be objects, as the sort reads each of them as one.
json::array updateDataAfterBuy(json::array warehouse, std::int64_t itemId, std::int64_t count) {
    if (itemId != 0) {
        auto it = std::find_if(warehouse.begin(), warehouse.end(), [&](const json::value& e) {
            return e.is_object() && num(e.get_object(), "ItemId") == itemId;
        });
        if (it != warehouse.end()) {
            if (count <= 0)
                warehouse.erase(it);
            else
                it->as_object()["Num"] = count;
        } else if (count > 0) {
            warehouse.push_back(json::object{{"ItemId", itemId}, {"Num", count}});
        }
    }
    std::vector<json::value> sorted(warehouse.begin(), warehouse.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const json::value& a, const json::value& b) {
        return num(a.as_object(), "ItemId") < num(b.as_object(), "ItemId");
    });
    return json::array(sorted.begin(), sorted.end());
}

std::vector<ExchangeRow> getShopData(const json::value& bought, const json::value& rows) {
    std::map<std::int64_t, std::int64_t> counts;
    if (const auto* list = bought.if_array())
        for (const auto& e : *list)
            if (const auto* o = e.if_object()) counts[num(*o, "ItemId")] += num(*o, "Count");
    std::vector<ExchangeRow> out;
    if (const auto* list = rows.if_array())
        for (const auto& r : *list)
            if (const auto* o = r.if_object()) {
                const std::int64_t id = num(*o, "ItemId"), limit = num(*o, "Limit");
                // A limit of 10 with purchases of 2 and 3 leaves 5; an item never bought reads as
                // 0 from the map.
                out.push_back({.itemId = id, .limit = limit, .score = num(*o, "Score"), .left = limit - counts[id]});
            }
    return out;
}

CreditStoreData creditStoreOf(const json::value& exchangeCfg, const json::value& answer) {
    CreditStoreData out;
    // The ordered map groups the goods by unlock condition and later yields the stages in
    // ascending order.
    std::map<std::int64_t, std::vector<CreditGood>> stages;
    if (const auto* list = exchangeCfg.if_array())
        for (const auto& r : *list)
            if (const auto* o = r.if_object()) {
                const std::int64_t limit = num(*o, "CountLimit");
                stages[num(*o, "UnlockCondition")].push_back(
                    {.itemId = num(*o, "ItemId"), .num1 = limit, .num2 = limit, .price = num(*o, "NeedScore")});
            }
    if (const auto* a = answer.if_object()) {
        out.credit = num(*a, "Score");
        out.intimacy = num(*a, "CurrCondition");
        for (const auto& e : arrayOf(*a, "ExchangedItemList")) {
            const auto* o = e.if_object();
            if (!o) continue;
            // "Stage" is matched against the unlock condition itself, not against a position in
            // the list; a stage the configuration lacks is skipped.
            auto stage = stages.find(num(*o, "Stage"));
            if (stage == stages.end()) continue;
            const std::int64_t id = num(*o, "ItemId");
            for (auto& good : stage->second)
                if (good.itemId == id) good.num1 = num(*o, "ExchangeTimes");
        }
    }
    for (auto& [unlock, goods] : stages) {
        std::stable_sort(goods.begin(), goods.end(), [](const auto& x, const auto& y) { return x.itemId < y.itemId; });
        // tStage and tItems are filled together, so the same index in both belongs to one stage.
        out.tStage.push_back(unlock);
        out.tItems.push_back(std::move(goods));
    }
    return out;
}

}  // namespace ost::modules
