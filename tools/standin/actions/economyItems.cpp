// The bag and what the economy's actions share: the bag's share of the login record, granting and spending, the
// server's day and the counters of what a role did.

#include <chrono>
#include <cstdio>

#include "base/numbers.hpp"
#include "standin/actions/economy.hpp"
#include "standin/game.hpp"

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
        if (readJson(pair, n) && n.size() >= 2) out.push_back({n[0], n[1]});
    }
    return out;
}

void grant(const Call& call, const Role& role, const std::vector<Award>& awards, json::array& remain) {
    for (const auto& a : awards) {
        const std::int64_t total = game::itemCount(call, role, a.itemId) + a.num;
        remain.push_back(game::setItemCount(call, role, a.itemId, total));
    }
}

bool spend(const Call& call, const Role& role, std::int64_t itemId, std::int64_t num, json::array& remain) {
    const std::int64_t held = game::itemCount(call, role, itemId);
    if (num < 0 || held < num) return false;
    remain.push_back(game::setItemCount(call, role, itemId, held - num));
    return true;
}

std::int64_t serverDay(std::int64_t now) { return floorDiv(now + kTimeZoneHours * 3600, kDaySeconds); }

std::string serverDateText(std::int64_t now) {
    const std::int64_t day = serverDay(now), rest = now + kTimeZoneHours * 3600 - day * kDaySeconds;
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

void economyItems(Registry& registry) { registry.loginShare("economyItems", loginShare); }

}  // namespace actions
}  // namespace ost::standin
