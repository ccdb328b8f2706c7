// The court's beauties: random calls by vigor, skill levels and stars, the wives screen's data and the harem's ranks.
// Gains are told in the answers' own fields, never again in `RemainList`.

#include <algorithm>

#include "standin/actions/court.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using court::Beauty;
using court::Court;
using game::done;
using game::refused;

constexpr std::int64_t kCallExp = 20;
constexpr std::int64_t kStartingVigor = 3;

struct SkillUpgradeRow {
    std::int64_t SkillLv = 0;
    std::int64_t Skill1 = 0, Skill2 = 0, Skill3 = 0, Skill4 = 0, Skill5 = 0, Skill6 = 0;
    std::int64_t cost(std::int64_t slot) const {
        const std::int64_t costs[] = {Skill1, Skill2, Skill3, Skill4, Skill5, Skill6};
        return slot >= 1 && slot <= 6 ? costs[slot - 1] : 0;
    }
};
JSON_FIELDS(SkillUpgradeRow, SkillLv, Skill1, Skill2, Skill3, Skill4, Skill5, Skill6)

struct VipRow {
    std::int64_t Level = 0;
    std::int64_t MaxVigor = 3;
};
JSON_FIELDS(VipRow, Level, MaxVigor)

std::int64_t numberOf(const json::object& o, std::string_view key) {
    std::int64_t n = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, n);
    return n;
}

std::int64_t vigorCd(const Call& call) {
    std::int64_t cd = 0;
    jsondetail::readInteger(call.tables.constant("VigorCd"), cd);
    return std::max<std::int64_t>(cd, 1);
}

std::int64_t maxVigor(const Call& call, const json::object& roleData) {
    const std::int64_t vip = numberOf(roleData, "VipLv");
    for (const auto& row : call.tables.read<VipRow>("TcVIP"))
        if (row.Level == vip) return row.MaxVigor;
    return kStartingVigor;
}

void loginShare(Call& call, const Role& role, json::object&) {
    // The vigor clock lives in the role's record; a new role starts with full vigor.
    auto record = game::roleRecord(call, role);
    auto& data = record["RoleData"].as_object();
    if (data.contains("VigorTimeUnix")) return;
    data["VigorTimeUnix"] = call.now - maxVigor(call, data) * vigorCd(call);
    game::saveRoleRecord(call, role, record);
}

struct Target {
    std::optional<Role> role;
    Court court;
    Beauty* beauty = nullptr;
    std::optional<json::object> refusal;
};

Target targetOf(Call& call) {
    Target t;
    t.role = game::roleOf(call);
    if (!t.role) {
        t.refusal = court::notLoggedIn(call);
        return t;
    }
    t.court = court::courtOf(call, *t.role);
    auto it = t.court.Beauties.find(call.number("BeautyId"));
    if (it == t.court.Beauties.end())
        t.refusal = refused(call, "尚未结识这位红颜", "You have not met this beauty.");
    else
        t.beauty = &it->second;
    return t;
}

// 10401: one vigor point calls a beauty, the one after the last called, who gains experience.
json::object randomCall(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return court::notLoggedIn(call);
    Court court = court::courtOf(call, *role);
    if (court.Beauties.empty()) return refused(call, "尚未结识红颜", "You have met no beauty yet.");
    auto record = game::roleRecord(call, *role);
    auto& data = record["RoleData"].as_object();
    const std::int64_t cd = vigorCd(call), cap = maxVigor(call, data);
    // A clock further back than a full stock would hold more than the cap: it counts from the cap.
    const std::int64_t clock = std::max(numberOf(data, "VigorTimeUnix"), call.now - cap * cd);
    if (call.now - clock < cd) return refused(call, "体力不足", "No vigor left.");
    data["VigorTimeUnix"] = clock + cd;
    game::saveRoleRecord(call, *role, record);
    const std::int64_t turn = numberOf(data, "VigorTimeUnix") / cd;
    auto chosen = std::next(court.Beauties.begin(), std::ptrdiff_t(turn % std::int64_t(court.Beauties.size())));
    chosen->second.BeautyExp += kCallExp;
    court::saveCourt(call, *role, court);
    return done({{"BeautyId", chosen->first},
                 {"BeautyExp", chosen->second.BeautyExp},
                 {"ChildrenNum", chosen->second.ChildrenNum},
                 {"VigorTimeUnix", clock + cd},
                 {"MiracleTrigger", false}});
}

// 10403: an opened skill rises a level for the experience that the next level costs.
json::object raiseSkill(Call& call) {
    auto t = targetOf(call);
    if (t.refusal) return *t.refusal;
    Beauty& b = *t.beauty;
    const std::int64_t slot = call.number("SkillNum");
    if (slot < 1 || std::size_t(slot) > b.Skills.size() || b.Skills[slot - 1].size() < 2 || b.Skills[slot - 1][1] < 1)
        return refused(call, "技能尚未开启", "This skill is not open yet.");
    auto& level = b.Skills[slot - 1][1];
    const auto costs = call.tables.read<SkillUpgradeRow>("TcBeautySkillsUpgrade");
    const auto next = std::find_if(costs.begin(), costs.end(), [&](const auto& r) { return r.SkillLv == level + 1; });
    if (next == costs.end()) return refused(call, "技能已满级", "This skill is at its top level.");
    if (b.BeautyExp < next->cost(slot)) return refused(call, "经验不足", "Not enough experience.");
    b.BeautyExp -= next->cost(slot);
    level += 1;
    court::saveCourt(call, *t.role, t.court);
    return done({{"SkillLv", level}, {"BeautyExp", b.BeautyExp}});
}

// 10408: the wives screen's data: the vigor clock.
json::object wivesData(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return court::notLoggedIn(call);
    const auto record = game::roleRecord(call, *role);
    return done({{"VigorTimeUnix", numberOf(record.at("RoleData").as_object(), "VigorTimeUnix")}});
}

// 10410: the harem's ranks: each rank's count, then its beauties.
json::object positions(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return court::notLoggedIn(call);
    std::map<std::int64_t, json::array> ranks;
    for (const auto& [id, b] : court::courtOf(call, *role).Beauties) {
        auto& list = ranks[b.Position];
        if (list.empty()) list.push_back(0);
        list.push_back(id);
        list[0] = list[0].to_number<std::int64_t>() + 1;
    }
    json::object table;
    for (auto& [level, list] : ranks) table[std::to_string(level)] = std::move(list);
    return done({{"BeautyList", std::move(table)}});
}

}  // namespace

void courtBeauties(Registry& registry) {
    registry.loginShare("courtBeauties", loginShare);
    const std::pair<const char*, Action> actions[] = {
        {"10401", randomCall}, {"10403", raiseSkill}, {"10408", wivesData}, {"10410", positions}};
    for (const auto& [id, run] : actions) registry.action(game::kService, id, run);
}

}  // namespace ost::standin::actions
