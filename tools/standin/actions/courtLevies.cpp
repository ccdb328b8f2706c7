// The residence's levies: collecting silver, food and soldiers from the stock that refills by one count per interval,
// restoring counts with item 508, and the war buff. The stock is kept as one clock per levy in `LevyTimeUTC`.
// Also the court's attribute reckoning that the levies and the campaign share.

#include <algorithm>
#include <cmath>

#include "modules/court/ministerPower.hpp"
#include "standin/actions/courtPower.hpp"
#include "standin/actions/economy.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin {
namespace court {

namespace {

struct TalentRow {
    std::int64_t Id = 0;
    std::int64_t TalentType = 1;
    std::int64_t StarLevel = 1;
};
JSON_FIELDS(TalentRow, Id, TalentType, StarLevel)

struct StarRow {
    std::int64_t StarLevel = 0;
    std::int64_t Effect = 0;
};
JSON_FIELDS(StarRow, StarLevel, Effect)

struct BeautyRow {
    std::int64_t BeautyId = 0;
    std::int64_t CounsellorId = 0;
    std::vector<std::int64_t> Skills;
};
JSON_FIELDS(BeautyRow, BeautyId, CounsellorId, Skills)

struct SkillRow {
    std::int64_t SkillId = 0;
    std::int64_t AdditionType = 0;
    std::vector<std::int64_t> AddType;
    std::vector<double> AddValue;  ///< {flat, percent} per skill level
};
JSON_FIELDS(SkillRow, SkillId, AdditionType, AddType, AddValue)

struct AdditionRow {
    std::int64_t Id = 0;
    std::int64_t Type = 0;  ///< 0 flat, 1 percent
};
JSON_FIELDS(AdditionRow, Id, Type)

struct StarLevelRow {
    std::int64_t AdditionId = 0;
    std::int64_t Level = 0;
    double Value = 0;
};
JSON_FIELDS(StarLevelRow, AdditionId, Level, Value)

/// A skill's {flat, percent} per level, with what its stars add.
std::pair<double, double> skillValues(const Call& call, const SkillRow& skill, std::int64_t star) {
    double flat = skill.AddValue.size() > 0 ? skill.AddValue[0] : 0;
    double percent = skill.AddValue.size() > 1 ? skill.AddValue[1] : 0;
    if (star <= 0) return {flat, percent};
    std::int64_t kind = 0;
    for (const auto& row : call.tables.read<AdditionRow>("TcBeautyAddition"))
        if (row.Id == skill.AdditionType) kind = row.Type;
    for (const auto& row : call.tables.read<StarLevelRow>("TcBeautyStarLevel")) {
        if (row.AdditionId != skill.AdditionType || row.Level != star) continue;
        (kind == 0 ? flat : percent) += row.Value;
        break;
    }
    return {flat, percent};
}

/// What the beauties linked to a minister add: flat values and fractions of the base, by attribute.
struct BeautyAddition {
    std::array<double, 4> flat{0, 0, 0, 0};
    std::array<double, 4> frac{0, 0, 0, 0};
};

BeautyAddition beautyAdditionOf(const Call& call, const Court& court, std::int64_t ministerId) {
    BeautyAddition out;
    const auto skills = call.tables.read<SkillRow>("TcBeautySkills");
    for (const auto& row : call.tables.read<BeautyRow>("TcBeauty")) {
        const auto held = court.Beauties.find(row.BeautyId);
        if (row.CounsellorId != ministerId || held == court.Beauties.end()) continue;
        for (std::size_t i = 0; i < row.Skills.size() && i < held->second.Skills.size(); ++i) {
            const auto s =
                std::find_if(skills.begin(), skills.end(), [&](const auto& r) { return r.SkillId == row.Skills[i]; });
            if (s == skills.end() || held->second.Skills[i].size() < 2) continue;
            const auto& slot = held->second.Skills[i];
            const double level = double(slot[1]);
            const auto [flat, percent] = skillValues(call, *s, slot.size() > 2 ? slot[2] : 0);
            for (std::int64_t a : s->AddType) {
                if (a < 1 || a > 4) continue;
                out.flat[std::size_t(a - 1)] += flat * level;
                out.frac[std::size_t(a - 1)] += percent * level / 100;
            }
        }
        break;
    }
    return out;
}

std::array<double, 4> aptitudesOf(const Call& call, const Minister& m) {
    std::array<double, 4> out{0, 0, 0, 0};
    const auto talents = call.tables.read<TalentRow>("TcTalent");
    const auto stars = call.tables.read<StarRow>("TcStar");
    for (const auto& book : m.Talent) {
        if (book.size() < 2) continue;
        const auto t = std::find_if(talents.begin(), talents.end(), [&](const auto& r) { return r.Id == book[0]; });
        if (t == talents.end() || t->TalentType < 1 || t->TalentType > 4) continue;
        const auto s =
            std::find_if(stars.begin(), stars.end(), [&](const auto& r) { return r.StarLevel == t->StarLevel; });
        if (s != stars.end()) out[std::size_t(t->TalentType - 1)] += double(book[1]) * double(s->Effect);
    }
    return out;
}

}  // namespace

std::array<double, 4> attributesOf(const Call& call, const Court& court, const Minister& m) {
    const auto aptitudes = aptitudesOf(call, m);
    const auto beauty = beautyAdditionOf(call, court, m.CounsellorId);
    std::array<double, 4> out{};
    for (std::size_t a = 0; a < 4; ++a) {
        const double pill = double(a < m.PillAdd.size() ? m.PillAdd[a] : 0);
        out[a] = modules::ministerPower::attribute(m.Lv, aptitudes[a], pill, beauty.flat[a], beauty.frac[a]).value;
    }
    return out;
}

std::array<double, 4> attributeTotals(const Call& call, const Court& court) {
    std::array<double, 4> out{0, 0, 0, 0};
    for (const auto& [id, m] : court.Counsellors) {
        const auto each = attributesOf(call, court, m);
        for (std::size_t a = 0; a < 4; ++a) out[a] += each[a];
    }
    return out;
}

double fightOf(const Call& call, const Court& court, const Minister& m) {
    return modules::ministerPower::combatPower(m.Lv, aptitudesOf(call, m)[0], attributesOf(call, court, m)[0]);
}

}  // namespace court

namespace actions {
namespace {

using game::done;
using game::refused;

constexpr std::int64_t kRestoringItem = 508;
constexpr std::int64_t kBaseGain = 1000;
constexpr const char* kLevyKinds[] = {court::kLevySilver, court::kLevyFood, court::kLevySoldiers};

struct LevelRow {
    std::int64_t Level = 0;
    std::int64_t GainTimes = 0;
};
JSON_FIELDS(LevelRow, Level, GainTimes)

// The role's levy rules: the interval by the client's rule (one minute per started 10,000 of intelligence, from one
// minute to half an hour), the cap by the role's level, and the clocks.
struct Levies {
    Role role;
    json::object record;
    std::int64_t interval = 60;
    std::int64_t cap = 3;
    std::array<std::int64_t, 3> clocks{};
    std::array<double, 4> attributes{};
    std::int64_t level = 1;

    std::int64_t count(const Call& call, std::size_t k) const {
        return std::clamp<std::int64_t>((call.now - clocks[k]) / interval, 0, cap);
    }
    /// Spends one count: the clock first comes forward to where a full stock begins.
    void spend(const Call& call, std::size_t k) {
        clocks[k] = std::max(clocks[k], call.now - cap * interval) + interval;
    }
    json::array clockList() const { return {clocks[0], clocks[1], clocks[2]}; }
};

std::int64_t numberIn(const json::object& o, std::string_view key) {
    std::int64_t out = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, out);
    return out;
}

// The levies as `record` holds them.
Levies leviesIn(const Call& call, const Role& role, json::object record) {
    Levies l{.role = role, .record = std::move(record)};
    const auto& data = l.record.at("RoleData").as_object();
    l.level = numberIn(data, "Lv");
    for (const auto& row : call.tables.read<LevelRow>("TcLvUpgradeCfg"))
        if (row.Level == l.level) l.cap = row.GainTimes;
    l.attributes = court::attributeTotals(call, court::courtOf(call, role));
    const auto minutes = std::int64_t(std::ceil(l.attributes[1] / 10000));
    l.interval = std::clamp<std::int64_t>(minutes * 60, 60, 1800);
    const auto* stored = data.if_contains("LevyTimeUTC");
    if (stored && stored->is_array()) {
        const auto list = fromJson<std::vector<std::int64_t>>(*stored);
        for (std::size_t k = 0; k < 3 && k < list.size(); ++k) l.clocks[k] = list[k];
    } else if (stored) {
        l.clocks.fill(fromJson<std::int64_t>(*stored));
    }
    return l;
}

Levies leviesOf(const Call& call, const Role& role) { return leviesIn(call, role, game::roleRecord(call, role)); }

void saveClocks(const Call& call, Levies& l) {
    auto record = game::roleRecord(call, l.role);
    record["RoleData"].as_object()["LevyTimeUTC"] = l.clockList();
    game::saveRoleRecord(call, l.role, record);
}

// 10001: kind 1 silver, 2 food, 3 soldiers; 4 all that have a count (from the one-key level on).
json::object collect(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    // The new-module template's request ({test: true}, no levy kind) is the developers' own check of the wire.
    if (const auto* test = call.data.if_contains("test"); test && test->is_bool() && test->get_bool())
        return done({{"Stat", 0}, {"test", true}});
    Levies l = leviesOf(call, *role);
    const std::int64_t kind = call.number("CollectType");
    if (kind < 1 || kind > 4) return refused(call, "征收类型有误", "Unknown levy.");
    const auto oneKeyLevel = fromJson<std::int64_t>(call.tables.constant("OneKeyLevyUnlock"));
    if (kind == 4 && l.level < oneKeyLevel) return refused(call, "官职不足", "Your office is too low for this.");
    std::vector<std::size_t> kinds;
    for (std::size_t k = 0; k < 3; ++k)
        if ((kind == 4 || std::size_t(kind - 1) == k) && l.count(call, k) >= 1) kinds.push_back(k);
    if (kinds.empty()) return refused(call, "次数不足", "No levy is ready yet.");
    std::vector<economy::Award> gains;
    for (std::size_t k : kinds) {
        l.spend(call, k);
        // Silver follows intelligence, food politics and soldiers charm.
        gains.push_back({std::int64_t(k) + 2, kBaseGain + std::int64_t(l.attributes[k + 1])});
    }
    saveClocks(call, l);
    json::array remain;
    economy::grant(call, *role, gains, remain);
    for (std::size_t k : kinds) economy::countDone(call, *role, kLevyKinds[k]);
    return done({{"LevyTimeUTC", l.clockList()}, {"MiracleTrigger", false}, {"RemainList", std::move(remain)}});
}

// 10002: restores counts of one levy with item 508, one count an item, up to the cap.
json::object recover(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    Levies l = leviesOf(call, *role);
    const std::int64_t kind = call.number("RecoverType"), times = call.number("RecoverTimes");
    if (kind < 1 || kind > 3 || times < 1) return refused(call, "参数有误", "Nothing to restore.");
    const auto k = std::size_t(kind - 1);
    if (l.count(call, k) + times > l.cap) return refused(call, "超过上限", "That is more than the stock can hold.");
    json::array remain;
    if (!economy::spend(call, *role, kRestoringItem, times, remain))
        return refused(call, "道具不足", "Not enough restoring items.");
    l.clocks[k] = std::max(l.clocks[k], call.now - l.cap * l.interval) - times * l.interval;
    saveClocks(call, l);
    return done({{"LevyTimeUTC", l.clockList()}, {"RemainList", std::move(remain)}});
}

// 10003: the war buff; no war runs here.
json::object warBuff(Call& call) {
    if (!game::roleOf(call)) return economy::notLoggedIn(call);
    return done({{"BuffAdd", 0}});
}

}  // namespace

void courtLevies(Registry& registry) {
    registry.action(game::kService, "10001", collect);
    registry.action(game::kService, "10002", recover);
    registry.action(game::kService, "10003", warBuff);
}

}  // namespace actions
namespace court {

// The client moves its clocks back by the interval for each count that the new office adds (an interval it reckons
// before the office's minister joins), so the stock grows at once; the stored clocks must agree with its counts.
void promotedLevies(const Call& call, const Role& role, json::object& record) {
    actions::Levies l = actions::leviesIn(call, role, record);
    const auto rows = call.tables.read<actions::LevelRow>("TcLvUpgradeCfg");
    const auto at = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.Level == l.level; });
    if (at == rows.end() || at == rows.begin()) return;
    const std::int64_t shift = l.interval * (at->GainTimes - std::prev(at)->GainTimes);
    for (auto& clock : l.clocks) clock -= shift;
    record["RoleData"].as_object()["LevyTimeUTC"] = l.clockList();
}

}  // namespace court
}  // namespace ost::standin
