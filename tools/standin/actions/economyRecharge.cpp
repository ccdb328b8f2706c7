// Recharge: the reports of each purchase attempt (90110) and the order check (11510), which credits each order once.
// An order becomes known when the report after the store's result names it; crediting it adds its amount to the
// recharge total (the VIP experience), raises the VIP level, grants the gold of its product (an alliance cash pack's
// awards and gift instead) and, for a card, moves the card's deadline on.

#include <cmath>

#include "base/numbers.hpp"
#include "standin/actions/allianceCash.hpp"
#include "standin/actions/economy.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

constexpr const char* kState = "recharge";
// Product rows of the cards, and the order-message kinds they are sold as.
struct CardProduct {
    std::int64_t row;
    std::int64_t kind;
    const char* deadlineKey;
    std::int64_t days;
};
constexpr CardProduct kCards[] = {{7, 1, "MonthDeadline", 30},
                                  {8, 2, "SuperMonthDeadline", 30},
                                  {9, 3, "SuperMonthDeadline", 30},
                                  {10, 4, "YearDeadline", 365}};

json::object stateOf(const Call& call, std::int64_t roleId) {
    auto state = call.store.featureState(roleId, kState).value_or(json::object{});
    if (!state.contains("Orders")) state = {{"Orders", json::object{}}, {"Total", 0}};
    return state;
}

json::object stateOf(const Call& call, const Role& role) { return stateOf(call, role.roleId); }

double numberOf(const json::object& o, std::string_view key) {
    double out = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readNumber(*v, out);
    return out;
}

const CardProduct* cardOf(std::int64_t row) {
    for (const auto& card : kCards)
        if (card.row == row) return &card;
    return nullptr;
}

/// The gold of a product: a card's by its kind, a gold pack's by its price.
std::int64_t goldOf(const Call& call, std::int64_t row, double amount) {
    const auto* card = cardOf(row);
    for (const auto& r : call.tables.rows("TcOrderMessageCfg")) {
        const auto& cfg = r.as_object();
        const auto kind = fromJson<std::int64_t>(cfg.at("ProductId"));
        const bool same = card ? kind == card->kind
                               : kind == 0 && std::llround(numberOf(cfg, "Price") * 100) == std::llround(amount * 100);
        if (same) return fromJson<std::int64_t>(cfg.at("Gold"));
    }
    return 0;
}

// 90110: a purchase attempt. The report after the store's result names the order that the store made.
json::object report(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const std::string orderId = call.text("OrderId");
    if (call.number("HandleType") != 2 || orderId.empty()) return done();
    double amount = 0;
    if (const auto* v = call.data.if_contains("Amount")) jsondetail::readNumber(*v, amount);
    economy::knowOrder(call, role->roleId, orderId, call.number("ProductId"), amount);
    return done();
}

// 11510: credits a known order, once.
json::object check(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    auto state = stateOf(call, *role);
    auto* order = state["Orders"].as_object().if_contains(call.text("OrderId"));
    if (!order) return refused(call, "订单不存在", "There is no such order.");
    auto& o = order->as_object();
    if (fromJson<std::int64_t>(o.at("IsVerified")) == 1)
        return refused(call, "订单已处理", "This order has been credited already.");
    o["IsVerified"] = 1;
    const double amount = numberOf(o, "Amount");
    const auto row = fromJson<std::int64_t>(o.at("ProductId"));
    const bool waitedBefore = economy::vipAwardWaits(call, *role);
    const double total = numberOf(state, "Total") + amount;
    state["Total"] = total;
    call.store.setFeatureState(role->roleId, kState, state);

    const std::int64_t vip = economy::vipLevelOf(call, total);
    economy::setRoleData(call, *role, "VipLv", vip);
    json::array remain;
    // An alliance cash pack is told by its own product id, which the client presents with the alliance store's
    // award dialog.
    std::int64_t productId = row;
    if (const auto pack = allianceCash::packOfRow(row); pack != 0 && allianceCash::bought(call, *role, pack, remain))
        productId = pack;
    else
        economy::grant(call, *role, {{.itemId = 1, .num = goldOf(call, row, amount)}}, remain);
    json::object answer{
        {"AddMoney", amount}, {"VipLv", vip}, {"ProductId", productId}, {"RemainList", std::move(remain)}};
    if (const auto* card = cardOf(row)) {
        answer["EndTime"] =
            json::object{{std::to_string(row), economy::extendCard(call, *role, card->deadlineKey, card->days)}};
    }
    if (!waitedBefore && economy::vipAwardWaits(call, *role)) answer["RedPoint"] = json::object{{"vip", 1}};
    return done(std::move(answer));
}

// 11511: the order records of the recharge screen.
json::object records(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    json::array list;
    for (const auto& [id, order] : stateOf(call, *role).at("Orders").as_object()) list.push_back(order);
    return done({{"Records", std::move(list)}});
}

void loginShare(Call& call, const Role& role, json::object& record) {
    record["RechargeAmount"] = economy::rechargeTotal(call, role);
    record["SingleItemAward"] = json::array{};
}

}  // namespace

void economyRecharge(Registry& registry) {
    registry.loginShare("economyRecharge", loginShare);
    registry.action(game::kService, "90110", report);
    registry.action(game::kService, "11510", check);
    registry.action(game::kService, "11511", records);
}

}  // namespace ost::standin::actions

namespace ost::standin::economy {

double rechargeTotal(const Call& call, const Role& role) {
    return actions::numberOf(actions::stateOf(call, role), "Total");
}

void knowOrder(const Call& call, std::int64_t roleId, const std::string& orderId, std::int64_t row, double amount) {
    auto state = actions::stateOf(call, roleId);
    auto& orders = state["Orders"].as_object();
    if (orders.contains(orderId)) return;
    orders[orderId] = {{"OrderId", orderId},
                       {"ProductId", row},
                       {"Amount", amount},
                       {"IsVerified", 0},
                       {"Time", serverDateText(call.now)}};
    call.store.setFeatureState(roleId, actions::kState, state);
}

void setRoleData(const Call& call, const Role& role, const std::string& key, json::value value) {
    auto record = game::roleRecord(call, role);
    record["RoleData"].as_object()[key] = std::move(value);
    game::saveRoleRecord(call, role, record);
}

void addRoleData(const Call& call, const Role& role, const std::string& key, json::value value) {
    auto record = game::roleRecord(call, role);
    auto& data = record["RoleData"].as_object();
    if (data.contains(key)) return;
    data[key] = std::move(value);
    game::saveRoleRecord(call, role, record);
}

}  // namespace ost::standin::economy
