// The court's beauties: calls and favours by vigor (which bring children), gifts, skill levels and stars, the wives
// screen's data and the harem's ranks. Gains are told in the answers' own fields, never again in `RemainList`.

#include <algorithm>

#include "standin/actions/court.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin::actions {
namespace {

using court::Beauty;
using court::cooldownOf;
using court::Court;
using court::numberOf;
using game::done;
using game::refused;

// randomCall grants this in full, while favour and randomFavour grant half of it by whole
// division, which is 10.
constexpr std::int64_t kCallExp = 20;
// Stands in as the vigor cap when TcVIP has no row for the role's VIP level.
constexpr std::int64_t kStartingVigor = 3;

// A row prices the step up to its SkillLv, not the step away from it, with one column for each
// skill slot.
struct SkillUpgradeRow {
    std::int64_t SkillLv = 0;
    std::int64_t Skill1 = 0, Skill2 = 0, Skill3 = 0, Skill4 = 0, Skill5 = 0, Skill6 = 0;
    // Slots count from 1, as in the request, so slot 3 reads costs[2]. A slot outside 1 to 6 gives
    // 0 rather than a read past the array.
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

std::int64_t vigorCd(const Call& call) { return cooldownOf(call, "VigorCd"); }

// Takes the RoleData object rather than the role, so that a caller holding the record need not
// read it again. A record without VipLv counts as level 0.
std::int64_t maxVigor(const Call& call, const json::object& roleData) {
    const std::int64_t vip = numberOf(roleData, "VipLv");
    for (const auto& row : call.tables.read<VipRow>("TcVIP"))
        if (row.Level == vip) return row.MaxVigor;
    return kStartingVigor;
}

void loginShare(Call& call, const Role& role, json::object&) {
    // The vigor clock lives in the role's record; a new role starts with full vigor.
    auto record = game::roleRecord(call, role);
    // A reference into `record`, so that the value set below is part of what saveRoleRecord
    // writes.
    auto& data = record["RoleData"].as_object();
    // A clock already there must stay as it is, or each run of this share would refill the vigor.
    if (data.contains("VigorTimeUnix")) return;
    // Vigor is stored as a moment, not as a count: the points held are the whole cool-downs
    // between the clock and now. With a cap of 3 and a cool-down of 100 at time 1000 the clock
    // starts at 700, which reads as 3 points.
    data["VigorTimeUnix"] = call.now - maxVigor(call, data) * vigorCd(call);
    game::saveRoleRecord(call, role, record);
}

// Ties the shared lookup to beauties and their refusal. The record points into the court that the
// Target itself carries, so changes made through it reach saveCourt(t.court); a copied Target
// would still point into the first one.
court::Target<Beauty> targetOf(Call& call) {
    return court::targetOf(call, &Court::Beauties, "BeautyId", "尚未结识这位红颜", "You have not met this beauty.");
}

/// A call or a favour brings her a child while a growth seat is free.
void bear(const Call& call, const Role& role, Beauty& b, json::object& answer) {
    // bearChild stores the newborn itself, but the count on the beauty changes in memory only, so
    // the caller must save the court afterwards. No free seat is not a refusal: the call or favour
    // still counts.
    if (auto child = court::bearChild(call, role, b.BeautyId)) {
        b.ChildrenNum += 1;
        answer["Children"] = std::move(*child);
    }
    // Sent with or without a birth; "Children" is present only when a child was born.
    answer["ChildrenNum"] = b.ChildrenNum;
}

// 10401: one vigor point calls a beauty, the one after the last called, who gains experience.
json::object randomCall(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    Court court = court::courtOf(call, *role);
    // Must come before the choice below, which takes a remainder by the number of beauties and
    // would divide by 0.
    if (court.Beauties.empty()) return refused(call, "尚未结识红颜", "You have met no beauty yet.");
    auto record = game::roleRecord(call, *role);
    auto& data = record["RoleData"].as_object();
    // cooldownOf gives at least 1, which the division by `cd` below relies on.
    const std::int64_t cd = vigorCd(call), cap = maxVigor(call, data);
    // A clock further back than a full stock would hold more than the cap: it counts from the cap.
    const std::int64_t clock = std::max(numberOf(data, "VigorTimeUnix"), call.now - cap * cd);
    // With a cap of 3 and a cool-down of 100 at time 1000, a stored clock of 0 is raised to 700
    // and holds 3 points, while one of 950 has only 50 seconds behind it and is refused.
    if (call.now - clock < cd) return refused(call, "体力不足", "No vigor left.");
    // Moving the clock on by one cool-down spends one point and keeps the time already gathered
    // towards the next. Setting it to now would throw away all the points left.
    data["VigorTimeUnix"] = clock + cd;
    game::saveRoleRecord(call, *role, record);
    // The spent clock doubles as the turn counter, so no separate counter is stored. With a
    // cool-down of 100 and three beauties, a clock of 800 gives turn 8 and the third beauty by id,
    // and the next point gives turn 9 and the first. Where the clock was raised to the cap, the
    // turn jumps along with it.
    const std::int64_t turn = numberOf(data, "VigorTimeUnix") / cd;
    auto chosen = std::next(court.Beauties.begin(), std::ptrdiff_t(turn % std::int64_t(court.Beauties.size())));
    chosen->second.BeautyExp += kCallExp;
    json::object answer{{"BeautyId", chosen->first},
                        {"BeautyExp", chosen->second.BeautyExp},
                        {"VigorTimeUnix", clock + cd},
                        {"MiracleTrigger", false}};
    // Must run before the save below, because it raises ChildrenNum on the same record.
    bear(call, *role, chosen->second, answer);
    court::saveCourt(call, *role, court);
    return done(std::move(answer));
}

// 10403: an opened skill rises a level for the experience that the next level costs.
json::object raiseSkill(Call& call) {
    auto t = targetOf(call);
    if (t.refusal) return *t.refusal;
    Beauty& b = *t.record;
    // SkillNum is the place in her skill list, counted from 1, not a skill id as in raiseStar.
    const std::int64_t slot = call.number("SkillNum");
    // The order of the tests matters: the lower bound comes before the cast to an unsigned size,
    // and both bounds before the indexing. A level of 0 marks a skill that is still closed.
    if (slot < 1 || std::size_t(slot) > b.Skills.size() || b.Skills[slot - 1].size() < 2 || b.Skills[slot - 1][1] < 1)
        return refused(call, "技能尚未开启", "This skill is not open yet.");
    // A reference into the court, so raising it below changes the record that is saved.
    auto& level = b.Skills[slot - 1][1];
    const auto costs = call.tables.read<SkillUpgradeRow>("TcBeautySkillsUpgrade");
    // A skill at level 4 looks for the row with SkillLv 5; the table's last row is therefore the
    // level cap.
    const auto next = std::find_if(costs.begin(), costs.end(), [&](const auto& r) { return r.SkillLv == level + 1; });
    if (next == costs.end()) return refused(call, "技能已满级", "This skill is at its top level.");
    // Checked before anything is taken, so a refusal leaves both experience and level alone.
    if (b.BeautyExp < next->cost(slot)) return refused(call, "经验不足", "Not enough experience.");
    b.BeautyExp -= next->cost(slot);
    level += 1;
    court::saveCourt(call, *t.role, t.court);
    return done({{"SkillLv", level}, {"BeautyExp", b.BeautyExp}});
}

// IntimacyRequire decides when openSkills opens the skill, and AdditionType selects its rows in
// the star table.
struct SkillRow {
    std::int64_t SkillId = 0;
    std::int64_t IntimacyRequire = 0;
    std::int64_t AdditionType = 0;
};
JSON_FIELDS(SkillRow, SkillId, IntimacyRequire, AdditionType)

struct StarRow {
    // A row is found by Level together with AdditionId, which matches the AdditionType of a skill;
    // Level alone does not name one row's cost.
    std::int64_t Level = 0;
    std::int64_t AdditionId = 0;
    std::int64_t Exp = 0;
};
JSON_FIELDS(StarRow, Level, AdditionId, Exp)

struct PositionRow {
    // The rank that the row describes, compared with a beauty's Position.
    std::int64_t LV = 0;
    std::int64_t NeedIntimacy = 0;
    std::int64_t NeedCharm = 0;
    // How many beauties may hold the rank before a further rise into it is refused; a step down
    // does not look at it.
    std::int64_t Limit = 0;
};
JSON_FIELDS(PositionRow, LV, NeedIntimacy, NeedCharm, Limit)

/// The gift items: what one adds to intimacy and to charm.
struct Gift {
    std::int64_t itemId, intimacy, charm;
};
// The columns are item, intimacy and charm. reward refuses any item that is not listed here.
constexpr Gift kGifts[] = {{519, 1, 0}, {520, 5, 0}, {521, 0, 1}, {522, 0, 5}};

/// Opens the skills that her intimacy now reaches, as the client does.
void openSkills(const Call& call, Beauty& b) {
    // Read once for all slots rather than once per slot.
    const auto skills = call.tables.read<SkillRow>("TcBeautySkills");
    for (auto& slot : b.Skills) {
        // Only level 0 is touched, so calling this again never resets a skill that has been
        // raised. Entries too short to hold a level are passed over.
        if (slot.size() < 2 || slot[1] != 0) continue;
        const auto s =
            std::find_if(skills.begin(), skills.end(), [&](const SkillRow& r) { return r.SkillId == slot[0]; });
        // The threshold is inclusive: a skill that requires 100 opens at exactly 100. An id
        // without a table row stays closed. Level 1 is what raiseSkill and raiseStar take as open.
        if (s != skills.end() && s->IntimacyRequire <= b.Intimacy) slot[1] = 1;
    }
}

// 10402: a gift item, or nothing, for one beauty: intimacy and experience.
json::object favour(Call& call) {
    auto t = targetOf(call);
    if (t.refusal) return *t.refusal;
    const std::int64_t item = call.number("ItemId");
    // An ItemId of 0 or less is a favour without a gift, and nothing is taken from the stock.
    if (item > 0) {
        const std::int64_t held = game::itemCount(call, *t.role, item);
        if (held < 1) return refused(call, "道具不足", "Not enough items.");
        game::setItemCount(call, *t.role, item, held - 1);
    }
    Beauty& b = *t.record;
    b.Intimacy += 1;
    b.BeautyExp += kCallExp / 2;
    // Runs after the intimacy has risen, so that the favour which reaches a threshold also opens
    // the skill.
    openSkills(call, b);
    json::object answer{{"Intimacy", b.Intimacy}, {"Exp", b.BeautyExp}, {"MiracleTrigger", false}};
    bear(call, *t.role, b, answer);
    court::saveCourt(call, *t.role, t.court);
    return done(std::move(answer));
}

// 10404: gift items by the number: each adds its intimacy and charm.
json::object reward(Call& call) {
    auto t = targetOf(call);
    if (t.refusal) return *t.refusal;
    const std::int64_t item = call.number("ItemId"), count = call.number("ItemNum");
    const auto gift =
        std::find_if(std::begin(kGifts), std::end(kGifts), [&](const Gift& g) { return g.itemId == item; });
    // The count must be tested as well as the item: with 5 held and a count of -2, `held - count`
    // would leave 7.
    if (gift == std::end(kGifts) || count < 1) return refused(call, "不能赏赐此物", "This cannot be given.");
    const std::int64_t held = game::itemCount(call, *t.role, item);
    if (held < count) return refused(call, "道具不足", "Not enough items.");
    game::setItemCount(call, *t.role, item, held - count);
    Beauty& b = *t.record;
    // Three of item 520 add 5 * 3 = 15 intimacy and no charm.
    b.Intimacy += gift->intimacy * count;
    b.Charm += gift->charm * count;
    openSkills(call, b);
    court::saveCourt(call, *t.role, t.court);
    return done({{"Charm", b.Charm}, {"Intimacy", b.Intimacy}});
}

// 10406: one vigor point favours every beauty met, each gaining experience.
json::object randomFavour(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    Court court = court::courtOf(call, *role);
    auto record = game::roleRecord(call, *role);
    auto& data = record["RoleData"].as_object();
    const std::int64_t cd = vigorCd(call), cap = maxVigor(call, data);
    // The same clamp as in randomCall, since both spend from the one clock.
    const std::int64_t clock = std::max(numberOf(data, "VigorTimeUnix"), call.now - cap * cd);
    // An empty harem shares the refusal for missing vigor, so no point is spent on nobody.
    if (court.Beauties.empty() || call.now - clock < cd) return refused(call, "体力不足", "No vigor left.");
    data["VigorTimeUnix"] = clock + cd;
    game::saveRoleRecord(call, *role, record);
    json::array chosen;
    // The loop needs the reference, or the experience would go to copies. One point gives each
    // beauty 10, so four of them gain 40 together; no child is born on this path.
    for (auto& [id, b] : court.Beauties) {
        b.BeautyExp += kCallExp / 2;
        chosen.push_back(json::object{{"BeautyId", id}, {"Exp", b.BeautyExp}, {"MiracleTrigger", false}});
    }
    court::saveCourt(call, *role, court);
    return done({{"ChoiceBeauty", std::move(chosen)}, {"VigorTimeUnix", clock + cd}});
}

// 10409: one rank up (Promote 1) when her intimacy and charm reach it and it has room, or one down.
json::object changePosition(Call& call) {
    auto t = targetOf(call);
    if (t.refusal) return *t.refusal;
    Beauty& b = *t.record;
    // Every Promote value other than 1 means one rank down: from rank 3, 1 leads to 4 and 0 leads
    // to 2.
    const std::int64_t to = b.Position + (call.number("Promote") == 1 ? 1 : -1);
    const auto ranks = call.tables.read<PositionRow>("TcBeautyPosition");
    const auto row = std::find_if(ranks.begin(), ranks.end(), [&](const PositionRow& r) { return r.LV == to; });
    // The table's own first and last ranks are the bounds in both directions.
    if (row == ranks.end()) return refused(call, "没有这个位分", "There is no such rank.");
    // She still stands at her old rank here, so she is never counted among the holders of the new
    // one.
    const auto holders = std::count_if(t.court.Beauties.begin(), t.court.Beauties.end(),
                                       [&](const auto& kv) { return kv.second.Position == to; });
    // The conditions bind a rise only. With a Limit of 2, one holder leaves room and two refuse
    // her.
    if (to > b.Position && (b.Intimacy < row->NeedIntimacy || b.Charm < row->NeedCharm || holders >= row->Limit))
        return refused(call, "尚不能晋封", "She cannot rise to this rank yet.");
    b.Position = to;
    court::saveCourt(call, *t.role, t.court);
    return done({{"BeautyId", b.BeautyId}, {"Position", to}});
}

// 10411: a skill's star rises for the star experience of the next star level.
json::object raiseStar(Call& call) {
    auto t = targetOf(call);
    if (t.refusal) return *t.refusal;
    Beauty& b = *t.record;
    const std::int64_t skillId = call.number("SkillId");
    // Requiring three values here is what makes the later reads of level and star valid.
    const auto slot =
        std::find_if(b.Skills.begin(), b.Skills.end(), [&](const auto& s) { return s.size() >= 3 && s[0] == skillId; });
    const auto skills = call.tables.read<SkillRow>("TcBeautySkills");
    const auto skill =
        std::find_if(skills.begin(), skills.end(), [&](const SkillRow& r) { return r.SkillId == skillId; });
    // Both searches must have succeeded before the star lookup below, which reads through both
    // iterators.
    if (slot == b.Skills.end() || skill == skills.end() || (*slot)[1] < 1)
        return refused(call, "技能尚未开启", "This skill is not open yet.");
    const auto stars = call.tables.read<StarRow>("TcBeautyStarLevel");
    const auto next = std::find_if(stars.begin(), stars.end(), [&](const StarRow& r) {
        // A skill with AdditionType 3 at star 2 needs the row with AdditionId 3 and Level 3.
        return r.AdditionId == skill->AdditionType && r.Level == (*slot)[2] + 1;
    });
    if (next == stars.end()) return refused(call, "星级已满", "The stars are full.");
    if (b.BeautyExp < next->Exp) return refused(call, "经验不足", "Not enough experience.");
    // Stars and skill levels draw on the same BeautyExp, so what is spent here is no longer there
    // for raiseSkill.
    b.BeautyExp -= next->Exp;
    (*slot)[2] += 1;
    court::saveCourt(call, *t.role, t.court);
    return done({{"StarLv", (*slot)[2]}, {"BeautyExp", b.BeautyExp}});
}

// 10408: the wives screen's data: the vigor clock.
json::object wivesData(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    const auto record = game::roleRecord(call, *role);
    // Sends the clock as stored. The clamp to the cap is applied only when a point is spent, so
    // this value may lie further back than a full stock.
    return done({{"VigorTimeUnix", numberOf(record.at("RoleData").as_object(), "VigorTimeUnix")}});
}

// 10410: the harem's ranks: each rank's count, then its beauties.
json::object positions(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    std::map<std::int64_t, json::array> ranks;
    // The range loop binds a reference to a member of the returned court, which keeps the whole
    // temporary alive until the loop ends.
    for (const auto& [id, b] : court::courtOf(call, *role).Beauties) {
        auto& list = ranks[b.Position];
        // Element 0 is reserved for the count before the first id goes in. Beauties 3 and 7 at one
        // rank give [1, 3] and then [2, 3, 7].
        if (list.empty()) list.push_back(0);
        list.push_back(id);
        list[0] = list[0].to_number<std::int64_t>() + 1;
    }
    json::object table;
    // JSON keys are text, hence the conversion; a rank that nobody holds has no entry.
    for (auto& [level, list] : ranks) table[std::to_string(level)] = std::move(list);
    return done({{"BeautyList", std::move(table)}});
}

}  // namespace

// Binds the request codes to their handlers. The login share creates the vigor clock that 10401
// and 10406 spend from and 10408 reports.
void courtBeauties(Registry& registry) {
    registry.loginShare("courtBeauties", loginShare);
    registry.actions(game::kService, {{"10401", randomCall},
                                      {"10402", favour},
                                      {"10403", raiseSkill},
                                      {"10404", reward},
                                      {"10406", randomFavour},
                                      {"10408", wivesData},
                                      {"10409", changePosition},
                                      {"10410", positions},
                                      {"10411", raiseStar}});
}

}  // namespace ost::standin::actions
