// The month, super-month and year cards: deadlines that the order check moves on, and a daily award that each
// running card pays once a server day.

#include <algorithm>

#include "standin/actions/economy.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

constexpr const char* kState = "cards";
constexpr std::int64_t kDay = 86400;

struct Card {
    const char* deadline;
    const char* claimed;
    std::int64_t gold;  ///< the daily award
};
// By card number, from 1.
constexpr Card kCardsByNumber[] = {{"MonthDeadline", "GetMonthAwardTime", 100},
                                   {"SuperMonthDeadline", "GetSuperMonthAwardTime", 200},
                                   {"YearDeadline", "GetYearAwardTime", 300}};

std::string textIn(const json::object& o, std::string_view key) {
    std::string out;
    if (const auto* v = o.if_contains(key)) jsondetail::readString(*v, out);
    return out;
}

/// The end of a deadline text, in seconds; 0 without one.
std::int64_t endOf(const std::string& text) {
    const auto day = economy::serverDayOfText(text);
    if (day < 0) return 0;
    int h = 0, m = 0, s = 0;
    if (const auto blank = text.find(' '); blank != std::string::npos)
        std::sscanf(text.c_str() + blank + 1, "%d:%d:%d", &h, &m, &s);
    return day * kDay + h * 3600 + m * 60 + s - zoneSeconds();
}

bool running(const Call& call, const json::object& state, const Card& card) {
    return endOf(textIn(state, card.deadline)) > call.now;
}

bool claimedToday(const Call& call, const json::object& state, const Card& card) {
    return economy::serverDayOfText(textIn(state, card.claimed)) == economy::serverDay(call.now);
}

/// 2 not owned, 0 owned with today's award waiting, 1 owned and claimed today.
std::int64_t stageOf(const Call& call, const json::object& state, const Card& card) {
    if (!running(call, state, card)) return 2;
    return claimedToday(call, state, card) ? 1 : 0;
}

// 11504: the three stages.
json::object stages(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto state = game::stateOf(call, *role, kState);
    json::array list;
    for (const auto& card : kCardsByNumber) list.push_back(stageOf(call, state, card));
    return done({{"CardAward", json::object{{"CardStage", std::move(list)}}}});
}

// 11505: claims today's award of card Card.
json::object claim(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto number = call.number("Card");
    if (number < 1 || number > 3) return refused(call, "没有该卡", "There is no such card.");
    const auto& card = kCardsByNumber[number - 1];
    auto state = game::stateOf(call, *role, kState);
    if (!running(call, state, card)) return refused(call, "尚未购买该卡", "Buy this card first.");
    if (claimedToday(call, state, card)) return refused(call, "今日已领取", "You have claimed it today.");
    state[card.claimed] = economy::serverDateText(call.now);
    call.store.setFeatureState(role->roleId, kState, state);
    json::array remain;
    economy::grant(call, *role, {{.itemId = 1, .num = card.gold}}, remain);
    return done({{"CardStage", 1}, {"RemainList", std::move(remain)}});
}

void loginShare(Call& call, const Role& role, json::object& record) {
    const auto state = game::stateOf(call, role, kState);
    json::object end, claimed;
    for (const auto& card : kCardsByNumber) {
        if (state.contains(card.deadline)) end[card.deadline] = state.at(card.deadline);
        if (state.contains(card.claimed)) claimed[card.claimed] = state.at(card.claimed);
    }
    record["CardEndTime"] = std::move(end);
    record["CardAwardTime"] = std::move(claimed);
}

void redPoints(Call& call, const Role& role, json::object& points) {
    const auto state = game::stateOf(call, role, kState);
    for (const auto& card : kCardsByNumber)
        if (stageOf(call, state, card) == 0) points["card"] = 1;
}

}  // namespace

void economyCards(Registry& registry) {
    registry.loginShare("economyCards", loginShare);
    registry.redPoints("economyCards", redPoints);
    registry.action(game::kService, "11504", stages);
    registry.action(game::kService, "11505", claim);
}

}  // namespace ost::standin::actions

namespace ost::standin::economy {

std::string extendCard(const Call& call, const Role& role, const std::string& deadlineKey, std::int64_t days) {
    auto state = game::stateOf(call, role, actions::kState);
    const std::int64_t from = std::max(call.now, actions::endOf(actions::textIn(state, deadlineKey)));
    const std::string deadline = serverDateText(from + days * actions::kDay);
    state[deadlineKey] = deadline;
    // A super-month card brings the month card along when none runs.
    if (deadlineKey == "SuperMonthDeadline" && actions::endOf(actions::textIn(state, "MonthDeadline")) <= call.now)
        state["MonthDeadline"] = deadline;
    call.store.setFeatureState(role.roleId, actions::kState, state);
    return deadline;
}

}  // namespace ost::standin::economy
