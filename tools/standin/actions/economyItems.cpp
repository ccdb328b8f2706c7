// The bag and what the economy's actions share: the bag's share of the login record, granting and spending, the
// server's day and the counters of what a role did.

#include <chrono>
#include <cstdio>

#include "base/numbers.hpp"
#include "base/utf8.hpp"
#include "standin/actions/economy.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin {
namespace economy {

namespace {

constexpr std::int64_t kDaySeconds = 86400;

json::object counters(const Call& call, const Role& role) {
    auto state = game::stateOf(call, role, "progress");
    std::int64_t day = -1;
    if (const auto* v = state.if_contains("Day")) jsondetail::readInteger(*v, day);
    if (day != serverDay(call.now)) {
        state["Day"] = serverDay(call.now);
        state["Today"] = json::object{};
    }
    if (!state.contains("InAll")) state["InAll"] = json::object{};
    return state;
}

std::int64_t countIn(const json::object& state, const char* part, const std::string& kind) {
    std::int64_t n = 0;
    const auto* counts = state.if_contains(part);
    const auto* v = counts && counts->is_object() ? counts->get_object().if_contains(kind) : nullptr;
    if (v) jsondetail::readInteger(*v, n);
    return n;
}

}  // namespace

std::vector<Award> awardsOf(const json::value& list) {
    std::vector<Award> out;
    const auto* pairs = list.if_array();
    if (!pairs) return out;
    if (pairs->size() == 1 && pairs->front().is_array() && !pairs->front().get_array().empty() &&
        pairs->front().get_array().front().is_array())
        return awardsOf(pairs->front());
    for (const auto& pair : *pairs) {
        std::vector<std::int64_t> n;
        if (readJson(pair, n) && n.size() >= 2) out.push_back({n[0], n[1], n.size() > 2 ? n[2] : 0});
    }
    return out;
}

void grant(const Call& call, const Role& role, const std::vector<Award>& awards, json::array& remain) {
    for (const auto& a : awards) {
        const std::int64_t total = game::itemCount(call, role, a.itemId) + a.num;
        auto entry = game::setItemCount(call, role, a.itemId, total);
        // Ids from 1000 belong to one minister, from 1100 to one wife.
        if (a.holder != 0) entry[a.itemId >= 1100 ? "BeautyId" : "CounsellorId"] = a.holder;
        remain.push_back(std::move(entry));
    }
}

bool spend(const Call& call, const Role& role, std::int64_t itemId, std::int64_t num, json::array& remain) {
    const std::int64_t held = game::itemCount(call, role, itemId);
    if (num < 0 || held < num) return false;
    remain.push_back(game::setItemCount(call, role, itemId, held - num));
    return true;
}

bool pay(const Call& call, const Role& role, const std::vector<std::vector<std::int64_t>>& items, json::array& remain) {
    for (const auto& pair : items)
        if (pair.size() >= 2 && game::itemCount(call, role, pair[0]) < pair[1]) return false;
    for (const auto& pair : items)
        if (pair.size() >= 2)
            remain.push_back(game::setItemCount(call, role, pair[0], game::itemCount(call, role, pair[0]) - pair[1]));
    return true;
}

std::int64_t serverDay(std::int64_t now) { return floorDiv(now + zoneSeconds(), kDaySeconds); }

std::string serverDateText(std::int64_t now) {
    const std::int64_t day = serverDay(now), rest = now + zoneSeconds() - day * kDaySeconds;
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(day))};
    char out[32];
    std::snprintf(out, sizeof out, "%04d-%02u-%02u %02d:%02d:%02d", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), int(rest / 3600), int(rest / 60 % 60), int(rest % 60));
    return out;
}

std::int64_t serverDayOfText(const std::string& text) {
    int y = 0, m = 0, d = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d", &y, &m, &d) != 3) return -1;
    const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(unsigned(m)),
                                           std::chrono::day(unsigned(d))};
    return date.ok() ? std::chrono::sys_days(date).time_since_epoch().count() : -1;
}

void countDone(const Call& call, const Role& role, const std::string& kind, std::int64_t n) {
    auto state = counters(call, role);
    state["Today"].as_object()[kind] = countIn(state, "Today", kind) + n;
    state["InAll"].as_object()[kind] = countIn(state, "InAll", kind) + n;
    call.store.setFeatureState(role.roleId, "progress", state);
}

std::int64_t doneToday(const Call& call, const Role& role, const std::string& kind) {
    return countIn(counters(call, role), "Today", kind);
}

std::int64_t doneInAll(const Call& call, const Role& role, const std::string& kind) {
    return countIn(counters(call, role), "InAll", kind);
}

json::object notLoggedIn(const Call& call) { return game::refused(call, "请先登录", "Log in first."); }

}  // namespace economy

namespace actions {

namespace {

using game::done;
using game::refused;

constexpr std::int64_t kRenameCard = 530;

std::int64_t numberIn(const json::object& object, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = object.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

const json::object* rowOf(const Call& call, const char* table, const char* key, std::int64_t id) {
    for (const auto& row : call.tables.rows(table))
        if (row.is_object() && numberIn(row.get_object(), key) == id) return &row.get_object();
    return nullptr;
}

/// A pick by weight from a box's list, the same for the same role and roll.
std::vector<std::int64_t> pick(const json::array& weighted, std::uint64_t roll) {
    std::int64_t total = 0;
    for (const auto& e : weighted) total += fromJson<std::vector<std::int64_t>>(e).at(2);
    std::int64_t at = total > 0 ? std::int64_t(roll % std::uint64_t(total)) : 0;
    for (const auto& e : weighted) {
        const auto entry = fromJson<std::vector<std::int64_t>>(e);
        if (at < entry.at(2)) return entry;
        at -= entry.at(2);
    }
    return fromJson<std::vector<std::int64_t>>(weighted.back());
}

// 10391: opens boxes of `TcItemRandom`.
json::object useItem(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    if (game::namesAnotherRole(call, *role)) return refused(call, "这不是您的角色", "This is not your role.");
    const std::int64_t id = call.number("ItemId"), num = call.number("UseNum");
    const auto* box = rowOf(call, "TcItemRandom", "ItemId", id);
    if (!box) return refused(call, "该道具不能在此使用", "This item cannot be used here.");
    if (num < 1 || num > 100) return refused(call, "数量无效", "That number cannot be used.");
    json::array remain;
    if (!economy::spend(call, *role, id, num, remain))
        return refused(call, "道具不足", "You do not have enough of it.");
    const auto& weighted = box->at("WeightCfg").as_array();
    std::uint64_t roll = std::uint64_t(call.now) * 2654435761u + std::uint64_t(role->roleId);
    std::vector<economy::Award> got;
    for (std::int64_t i = 0; i < num * std::max<std::int64_t>(1, numberIn(*box, "ChooseNum")); ++i) {
        roll = roll * 6364136223846793005u + 1442695040888963407u;
        const auto entry = pick(weighted, roll >> 33);
        got.push_back({entry[0], entry[1]});
    }
    economy::grant(call, *role, got, remain);
    return done({{"RemainList", std::move(remain)}});
}

// 10303: composes `Num` of the recipe `Id` of `TcItemMix`.
json::object compose(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto* recipe = rowOf(call, "TcItemMix", "Id", call.number("Id"));
    const std::int64_t num = call.number("Num", 1);
    if (!recipe || num < 1) return refused(call, "无法合成", "This cannot be composed.");
    const auto demand = economy::awardsOf(recipe->at("Demand"));
    for (const auto& d : demand)
        if (game::itemCount(call, *role, d.itemId) < d.num * num)
            return refused(call, "材料不足", "Not enough materials.");
    json::array remain;
    for (const auto& d : demand) economy::spend(call, *role, d.itemId, d.num * num, remain);
    economy::grant(call, *role, {{numberIn(*recipe, "Target"), num}}, remain);
    return done({{"RemainList", std::move(remain)}});
}

json::object& dressState(json::object& state, const char* list) {
    if (!state.contains(list) || !state[list].is_array()) state[list] = json::array{};
    return state;
}

// 10304, 10306, 10308 and 10309: wears or takes off a dress, title or frame that the role holds.
json::object dress(Call& call, const char* list, bool wear) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const std::int64_t id = call.number("ItemId");
    if (wear && game::itemCount(call, *role, id) < 1) return refused(call, "尚未拥有", "You do not own it.");
    auto state = game::stateOf(call, *role, "dress");
    auto& worn = dressState(state, list)[list].as_array();
    if (wear) {
        worn = json::array{json::object{{"ItemId", id}}};
    } else {
        json::array kept;
        for (const auto& e : worn)
            if (numberIn(e.as_object(), "ItemId") != id) kept.push_back(e);
        worn = std::move(kept);
    }
    call.store.setFeatureState(role->roleId, "dress", state);
    return done({{list, worn}});
}

// 10305
json::object manifesto(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    std::int64_t most = 60;
    jsondetail::readInteger(call.tables.constant("ItemFashionManifestoMaxLen"), most);
    const std::string text = call.text("Manifesto");
    if (std::int64_t(utf8Count(text)) > most) return refused(call, "宣言过长", "The manifesto is too long.");
    if (game::itemCount(call, *role, call.number("ItemId")) < 1) return refused(call, "尚未拥有", "You do not own it.");
    auto state = game::stateOf(call, *role, "dress");
    if (!state.contains("ManifestoDict") || !state["ManifestoDict"].is_object())
        state["ManifestoDict"] = json::object{};
    state["ManifestoDict"].as_object()[call.text("ItemId")] = text;
    call.store.setFeatureState(role->roleId, "dress", state);
    return done();
}

// 10012: the rename card.
json::object renameCard(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const std::string name = call.text("Name");
    if (!game::validRoleName(name))
        return refused(call, "名字不能为空，不超过12个字，且不能含有#或&",
                       "A name has 1 to 12 characters, without # or &.");
    if (call.store.roleNameTaken(role->serverId, name, role->roleId))
        return refused(call, "该名字已被使用", "This name is taken.");
    json::array remain;
    if (!economy::spend(call, *role, kRenameCard, 1, remain))
        return refused(call, "改名卡不足", "You have no rename card.");
    auto record = game::roleRecord(call, *role);
    record["RoleBase"].as_object()["Nickname"] = name;
    game::saveRoleRecord(call, *role, record);
    call.store.renameRole(role->roleId, name);
    return done({{"RemainList", std::move(remain)}});
}

// 13001: no codes are published on this server.
json::object redeem(Call& call) {
    if (!game::roleOf(call)) return economy::notLoggedIn(call);
    return refused(call, "兑换码无效", "This code is not valid.");
}

// 10301 and 15100 need wives or a synthesis activity, which this server does not keep; the ministers' items (10302)
// are the court's.
json::object noTarget(Call& call) {
    if (!game::roleOf(call)) return economy::notLoggedIn(call);
    return refused(call, "目标不存在", "There is nothing here to use it on.");
}

void loginShare(Call& call, const Role& role, json::object& record) {
    record["RoleItem"] = game::bagRecords(call, role);
    const auto dress = game::stateOf(call, role, "dress");
    for (const char* list : {"DressList", "AvatarList"}) {
        const auto* v = dress.if_contains(list);
        record[list] = v && v->is_array() ? *v : json::array{};
    }
    const auto* manifesto = dress.if_contains("ManifestoDict");
    record["ManifestoDict"] = manifesto && manifesto->is_object() ? *manifesto : json::object{};
}

}  // namespace

void economyItems(Registry& registry) {
    registry.loginShare("economyItems", loginShare);
    registry.actions(game::kService, {{"10391", useItem},
                                      {"10303", compose},
                                      {"10304", [](Call& c) { return dress(c, "DressList", true); }},
                                      {"10306", [](Call& c) { return dress(c, "DressList", false); }},
                                      {"10308", [](Call& c) { return dress(c, "AvatarList", true); }},
                                      {"10309", [](Call& c) { return dress(c, "AvatarList", false); }},
                                      {"10305", manifesto},
                                      {"10012", renameCard},
                                      {"13001", redeem},
                                      {"10301", noTarget},
                                      {"15100", noTarget}});
}

}  // namespace actions
}  // namespace ost::standin
