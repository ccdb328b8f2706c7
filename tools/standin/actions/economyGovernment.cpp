// Government affairs: one falls due every `GovEventCd` seconds after the role's `GovTimeUTC`, up to the cap of its
// office. Settling one (10701) pays what the chosen answer shows: the first the affair's resource (the base plus the
// office's rate of the matching attribute total) or one of its item, the second the office's merit as experience;
// restoring (10702) spends decrees of affairs while none is due.

#include <algorithm>
#include <cmath>

#include "standin/actions/courtPower.hpp"
#include "standin/actions/economy.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using game::done;
using game::refused;

constexpr std::int64_t kRestoreItem = 509;
constexpr std::int64_t kExp = 5;
constexpr std::int64_t kAffairs = 12;
constexpr std::int64_t kItemAward = 1;

std::int64_t numberIn(const json::object& object, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = object.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

std::int64_t constant(const Call& call, const char* key, std::int64_t fallback) {
    std::int64_t out = fallback;
    jsondetail::readInteger(call.tables.constant(key), out);
    return out;
}

/// The affairs' state of the role: its record, the cool-down, the cap, the base time and its office's row.
struct Affairs {
    json::object record;
    std::int64_t cd = 0, cap = 0, base = 0;
    json::object office;
    json::object& data() { return record["RoleData"].as_object(); }
    std::int64_t due(std::int64_t now) const {
        return cd > 0 ? std::clamp<std::int64_t>((now - base) / cd, 0, cap) : cap;
    }
};

Affairs affairsOf(const Call& call, const Role& role) {
    Affairs a{.record = game::roleRecord(call, role), .cd = constant(call, "GovEventCd", 1800)};
    a.base = numberIn(a.data(), "GovTimeUTC");
    const std::int64_t level = numberIn(a.data(), "Lv");
    for (const auto& row : call.tables.rows("TcLvUpgradeCfg")) {
        if (row.is_object() && numberIn(row.get_object(), "Level") == level) {
            a.office = row.get_object();
            a.cap = numberIn(a.office, "GovEventTimes");
        }
    }
    return a;
}

double officeRate(const json::object& office) {
    const auto* v = office.if_contains("GovAchievementRate");
    return v && v->is_number() ? v->to_number<double>() : 0;
}

/// What the chosen answer brings, as the screen shows it: silver, food and soldiers grow with the office's rate of
/// the attribute of the same index (2, 3, 4), any other item comes once, and the second answer is merit.
economy::Award answerAward(const Call& call, const Role& role, const Affairs& a, std::int64_t option,
                           std::int64_t itemId) {
    if (option == 2) return {kExp, numberIn(a.office, "GovAchievement")};
    if (itemId < 2 || itemId > 4) return {itemId, kItemAward};
    const auto totals = court::attributeTotals(call, court::courtOf(call, role));
    const double base = double(constant(call, "AffairResourceBase", 5000));
    return {itemId, std::int64_t(std::floor(base + officeRate(a.office) * totals[std::size_t(itemId - 1)]))};
}

json::object affairItem(const Call& call, std::int64_t eventId) {
    for (const auto& row : call.tables.rows("TcGovEvent"))
        if (row.is_object() && numberIn(row.get_object(), "Id") == eventId) return row.get_object();
    return {};
}

// 10701: settles the current affair with option 1 or 2.
json::object settle(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const std::int64_t option = call.number("OptionNum");
    if (option != 1 && option != 2) return refused(call, "请选择处理方式", "Choose how to settle the affair.");
    Affairs a = affairsOf(call, *role);
    if (a.due(call.now) < 1) return refused(call, "暂无政务", "No affair is waiting.");
    // The next affair falls due one cool-down after the last one that the cap lets count.
    const std::int64_t base = std::max(a.base, call.now - a.cap * a.cd) + a.cd;
    const std::int64_t eventId = numberIn(a.data(), "GovEvenId") % kAffairs + 1;
    const auto item = affairItem(call, std::max<std::int64_t>(1, numberIn(a.data(), "GovEvenId")));
    a.data()["GovTimeUTC"] = base;
    a.data()["GovEvenId"] = eventId;
    game::saveRoleRecord(call, *role, a.record);
    json::array remain;
    economy::grant(call, *role, {answerAward(call, *role, a, option, numberIn(item, "ItemId"))}, remain);
    economy::countDone(call, *role, economy::kAffairSettled);
    // The client reads a present 0 as a miracle: without one the flag is false.
    return done(
        {{"EventId", eventId}, {"GovTimeUTC", base}, {"MiracleTrigger", false}, {"RemainList", std::move(remain)}});
}

// 10702: restores affairs with decrees while none is due.
json::object restore(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    Affairs a = affairsOf(call, *role);
    const std::int64_t n = call.number("RestoreNum");
    if (n < 1 || n > a.cap) return refused(call, "数量无效", "That number cannot be restored.");
    if (a.due(call.now) > 0) return refused(call, "尚有政务待处理", "Settle the waiting affairs first.");
    json::array remain;
    if (!economy::spend(call, *role, kRestoreItem, n, remain))
        return refused(call, "政务令不足", "Not enough decrees of affairs.");
    a.data()["GovTimeUTC"] = call.now - n * a.cd;
    game::saveRoleRecord(call, *role, a.record);
    return done({{"GovTimeUTC", call.now - n * a.cd}, {"RemainList", std::move(remain)}});
}

}  // namespace

void economyGovernment(Registry& registry) {
    registry.action(game::kService, "10701", settle);
    registry.action(game::kService, "10702", restore);
}

}  // namespace ost::standin::actions
