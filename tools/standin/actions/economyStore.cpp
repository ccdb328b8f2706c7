// The store and the gift packs: a list of goods sold for gold with buy limits, an ordinary pack and a cash pack on
// sale for a week from the role's first look, and the role's buy counts. The packs on sale ride on the login record,
// so the map knows them from the arrival on, and on the answer of the packs' query.

#include <fmt/format.h>

#include <cinttypes>
#include <cstdio>

#include "standin/actions/economy.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

constexpr const char* kState = "store";
constexpr std::int64_t kStoreActivity = 9001;
constexpr std::int64_t kPackActivity = 9101;
constexpr std::int64_t kCashActivity = 9201;
constexpr std::int64_t kSaleSeconds = 7 * 86400;

struct Goods {
    std::int64_t storeItemId;
    std::vector<economy::Award> items;
    std::int64_t price;  ///< gold
    std::int64_t limit;  ///< 0: no limit
};

const std::vector<Goods>& storeGoods() {
    static const std::vector<Goods> goods{
        {1, {{.itemId = 529, .num = 1}}, 20, 0},
        {2, {{.itemId = 303, .num = 1}}, 100, 5},
        {3, {{.itemId = 505, .num = 1}}, 50, 10},
        {4, {{.itemId = 506, .num = 1}}, 50, 10},
        {5, {{.itemId = 507, .num = 1}}, 50, 10},
        {6, {{.itemId = 533, .num = 1}}, 200, 3},
        {7, {{.itemId = 534, .num = 1}}, 300, 3},
        {8, {{.itemId = 2, .num = 10000}}, 30, 20},
        // The restoring items of the levies and the affairs, which the items' sources name the store for.
        {9, {{.itemId = 508, .num = 1}}, 20, 0},
        {10, {{.itemId = 509, .num = 1}}, 20, 0},
    };
    return goods;
}

json::array itemList(const std::vector<economy::Award>& items) {
    json::array out;
    for (const auto& a : items) out.push_back(json::object{{"ItemId", a.itemId}, {"Num", a.num}});
    return out;
}

json::object stateOf(const Call& call, const Role& role) {
    auto state = game::stateOf(call, role, kState);
    if (!state.contains("Bought")) state = {{"Bought", json::object{}}, {"SaleStart", call.now}};
    return state;
}

std::string keyOf(std::int64_t activity, std::int64_t item) { return fmt::format("{}_{}", activity, item); }

std::int64_t bought(const json::object& state, std::int64_t activity, std::int64_t item) {
    std::int64_t n = 0;
    if (const auto* v = state.at("Bought").as_object().if_contains(keyOf(activity, item)))
        jsondetail::readInteger(*v, n);
    return n;
}

json::array buyRecords(const json::object& state, std::optional<std::int64_t> activity = {}) {
    json::array out;
    for (const auto& kv : state.at("Bought").as_object()) {
        std::int64_t a = 0, item = 0, n = 0;
        if (std::sscanf(std::string(kv.key()).c_str(), "%" SCNd64 "_%" SCNd64, &a, &item) != 2) continue;
        if (activity && a != *activity) continue;
        jsondetail::readInteger(kv.value(), n);
        out.push_back(json::object{{"Activity", a}, {"StoreItemId", item}, {"Num", n}});
    }
    return out;
}

json::object storeCfg() {
    json::array data;
    for (const auto& g : storeGoods())
        data.push_back(json::object{{"ItemList", itemList(g.items)},
                                    {"Price", g.price},
                                    {"StoreItemId", g.storeItemId},
                                    {"Require", json::object{}},
                                    {"Limit", g.limit}});
    return {{"ActivityId", kStoreActivity}, {"Data", std::move(data)}};
}

// The packs are named, in order, a starter, a silver and a grain pack: each leads with what its name promises.
json::array packEntries(std::int64_t firstItem, bool cash) {
    struct Lead {
        std::int64_t itemId, num;
    };
    constexpr Lead leads[] = {{1, 100}, {2, 20000}, {3, 30000}};  // gold, silver, grain
    json::array out;
    for (std::int64_t i = 0; i < 3; ++i) {
        out.push_back(json::object{{"StoreItemId", i + 1},
                                   {"Price", cash ? 0.99 + double(i) * 4 : double(100 * (i + 1))},
                                   {"ProductId", cash ? i + 1 : 0},
                                   {"Limit", i + 1},
                                   {"ItemList", itemList({{.itemId = leads[i].itemId, .num = leads[i].num},
                                                          {.itemId = firstItem + i, .num = 1}})},
                                   {"NameId", cash ? 21 + i : 1 + i},
                                   {"FLPercent", 200 + 100 * i}});
    }
    return out;
}

json::object giftPacks(const json::object& state) {
    std::int64_t start = 0;
    jsondetail::readInteger(state.at("SaleStart"), start);
    const auto pack = [&](bool cash) {
        return json::object{{"CashStartTime", start},
                            {"CashEndTime", start + kSaleSeconds},
                            {"IsCash", cash ? 1 : 0},
                            {"Data", packEntries(cash ? 535 : 505, cash)}};
    };
    return {{std::to_string(kPackActivity), pack(false)}, {std::to_string(kCashActivity), pack(true)}};
}

// 11101: the buy records, with the store list (IsPackage 0) or the packs on sale (IsPackage 1).
json::object data(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto state = stateOf(call, *role);
    call.store.setFeatureState(role->roleId, kState, state);
    json::object answer{{"RoleBuyRecord", buyRecords(state)}};
    if (call.number("IsPackage") == 1)
        answer["GiftData"] = giftPacks(state);
    else
        answer["StoreItemCfg"] = storeCfg();
    return done(std::move(answer));
}

// 11102: buys one of the store's goods for gold.
json::object buy(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    if (call.number("ActivityId") != kStoreActivity) return refused(call, "活动已结束", "This sale has ended.");
    const auto id = call.number("StoreItemId");
    const Goods* goods = nullptr;
    for (const auto& g : storeGoods())
        if (g.storeItemId == id) goods = &g;
    if (!goods) return refused(call, "没有该商品", "There is no such item.");
    auto state = stateOf(call, *role);
    const auto count = bought(state, kStoreActivity, id);
    if (goods->limit != 0 && count >= goods->limit) return refused(call, "已售罄", "This item is sold out.");
    json::array remain;
    if (!economy::spend(call, *role, 1, goods->price, remain)) return refused(call, "元宝不足", "Not enough gold.");
    economy::grant(call, *role, goods->items, remain);
    state["Bought"].as_object()[keyOf(kStoreActivity, id)] = count + 1;
    call.store.setFeatureState(role->roleId, kState, state);
    return done({{"RemainList", std::move(remain)}});
}

// 11103: the buy records of a cash pack.
json::object cashRecords(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    return done({{"RoleBuyRecord", buyRecords(stateOf(call, *role), call.number("ActivityId"))}});
}

// 11104: whether an entry of the cash pack that holds the item may still be bought.
json::object cashChance(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto state = stateOf(call, *role);
    const auto activity = call.number("ActivityId");
    bool chance = false;
    if (activity == kCashActivity) {
        for (const auto& e : packEntries(535, true)) {
            const auto& entry = e.as_object();
            const auto item = fromJson<std::int64_t>(entry.at("StoreItemId"));
            bool holds = false;
            for (const auto& g : entry.at("ItemList").as_array())
                holds = holds || fromJson<std::int64_t>(g.as_object().at("ItemId")) == call.number("ItemId");
            chance = chance || (holds && bought(state, activity, item) < fromJson<std::int64_t>(entry.at("Limit")));
        }
    }
    json::object answer{{"RoleBuyRecord", buyRecords(state, activity)}};
    if (chance) answer["HasChance"] = true;
    return done(std::move(answer));
}

// The packs on sale, in the login record: the map's gift button and the login's cash-gift notice read them at once.
void loginShare(Call& call, const Role& role, json::object& record) {
    const auto state = stateOf(call, role);
    call.store.setFeatureState(role.roleId, kState, state);
    record["GiftData"] = giftPacks(state);
}

}  // namespace

void economyStore(Registry& registry) {
    registry.loginShare("economyStore", loginShare);
    registry.action(game::kService, "11101", data);
    registry.action(game::kService, "11102", buy);
    registry.action(game::kService, "11103", cashRecords);
    registry.action(game::kService, "11104", cashChance);
}

}  // namespace ost::standin::actions
