// The court's ministers: their share of the login record, and levelling, books, promotion, the figure switch and the
// group halo. A new role has ministers 1 to 5 and beauty 1.

#include <algorithm>

#include "standin/actions/court.hpp"
#include "standin/actions/economy.hpp"
#include "standin/game.hpp"
#include "standin/tables.hpp"

namespace ost::standin {
namespace court {

namespace {

// An upper bound on the id, not a head count: `startingCourt` takes the table rows whose id lies
// from 1 to this number.
constexpr std::int64_t kFirstMinisters = 5;
constexpr std::int64_t kFirstBeauty = 1;

struct CounsellorRow {
    std::int64_t CounsellorId = 0;
    std::int64_t CounsellorType = 1;
    std::vector<std::int64_t> Talent;
};
JSON_FIELDS(CounsellorRow, CounsellorId, CounsellorType, Talent)

struct BeautyRow {
    std::int64_t BeautyId = 0;
    std::int64_t InitCharm = 0;
    std::vector<std::int64_t> Skills;
};
JSON_FIELDS(BeautyRow, BeautyId, InitCharm, Skills)

struct SkillRow {
    std::int64_t SkillId = 0;
    std::int64_t IntimacyRequire = 0;
};
JSON_FIELDS(SkillRow, SkillId, IntimacyRequire)

Minister newMinister(const CounsellorRow& row) {
    Minister m;
    m.CounsellorId = row.CounsellorId;
    // A book is held as {talent id, level} and starts at level 1. `raiseBook` finds it by the
    // first number and raises the second.
    for (std::int64_t t : row.Talent) m.Talent.push_back({t, 1});
    return m;
}

/// A beauty met at intimacy 10, with the skills that it opens at level 1.
Beauty newBeauty(const Call& call, const BeautyRow& row) {
    Beauty b;
    b.BeautyId = row.BeautyId;
    // Set before the skills are built, because the loop below compares each skill's
    // `IntimacyRequire` with it.
    b.Intimacy = 10;
    b.Charm = row.InitCharm;
    b.BeautyExp = 100;
    const auto skills = call.tables.read<SkillRow>("TcBeautySkills");
    for (std::int64_t id : row.Skills) {
        const auto s = std::find_if(skills.begin(), skills.end(), [&](const SkillRow& r) { return r.SkillId == id; });
        // A slot is {skill id, level, stars}. With intimacy 10, a skill that requires 10 opens at
        // level 1 and one that requires 11 stays at 0, as does an id the skill table lacks. Closed
        // skills keep their slot too, because `beautyAdditionOf` pairs slots with the table's
        // skill list by position.
        b.Skills.push_back({id, s != skills.end() && s->IntimacyRequire <= b.Intimacy ? 1 : 0, 0});
    }
    return b;
}

// Builds the court from the tables alone and stores nothing; that is left to whoever calls
// `saveCourt`.
Court startingCourt(const Call& call) {
    Court court;
    for (const auto& row : call.tables.read<CounsellorRow>("TcCounsellor"))
        if (row.CounsellorId >= 1 && row.CounsellorId <= kFirstMinisters)
            court.Counsellors[row.CounsellorId] = newMinister(row);
    for (const auto& row : call.tables.read<BeautyRow>("TcBeauty"))
        if (row.BeautyId == kFirstBeauty) court.Beauties[row.BeautyId] = newBeauty(call, row);
    return court;
}

}  // namespace

// Gives a copy of the stored court, or a freshly built starting court while the role has none
// stored. Changes to the result last only if the caller hands it to `saveCourt`.
Court courtOf(const Call& call, const Role& role) {
    if (auto state = call.store.featureState(role.roleId, "court")) return fromJson<Court>(*state);
    return startingCourt(call);
}

void saveCourt(const Call& call, const Role& role, const Court& court) {
    call.store.setFeatureState(role.roleId, "court", toJson(court).as_object());
}

// Makes a minister as the table describes it without adding it to a court; an id the table lacks
// gives nullopt.
std::optional<Minister> recruit(const Call& call, std::int64_t counsellorId) {
    for (const auto& row : call.tables.read<CounsellorRow>("TcCounsellor"))
        if (row.CounsellorId == counsellorId) return newMinister(row);
    return std::nullopt;
}

// Changes only the `court` passed in, so the caller still has to save it. False means that the
// minister is already held, whose progress is then left alone, or that the table has no such id.
bool unlockMinister(const Call& call, Court& court, std::int64_t id) {
    if (court.Counsellors.count(id)) return false;
    auto minister = recruit(call, id);
    if (!minister) return false;
    court.Counsellors[id] = std::move(*minister);
    return true;
}

// An absent key reads as 0, so a caller cannot tell it from a stored 0.
std::int64_t numberOf(const json::object& o, std::string_view key) {
    std::int64_t n = 0;
    if (const auto* v = o.if_contains(key)) jsondetail::readInteger(*v, n);
    return n;
}

std::int64_t cooldownOf(const Call& call, std::string_view constant) {
    std::int64_t cd = 0;
    jsondetail::readInteger(call.tables.constant(std::string(constant)), cd);
    // The result is at least 1 even for a constant of 0 or less, so it can serve as a divisor.
    return std::max<std::int64_t>(cd, 1);
}

}  // namespace court

namespace actions {
namespace {

using court::Court;
using court::Minister;
using game::done;
using game::refused;

// The item id of silver, the same id under which the silver levy grants its gain.
constexpr std::int64_t kSilver = 2;

// One step of a minister's career. `LvLimit` and `TalentLvLimit` cap the minister's level and its
// books while on the step; `ConsumeItem` and `Award` are the price and the reward of entering it,
// which is why `promote` reads them from the next step.
struct PeerageStep {
    std::int64_t Peerages = 0;
    std::int64_t LvLimit = 0;
    std::int64_t TalentLvLimit = 0;
    std::vector<std::vector<std::int64_t>> ConsumeItem;
    std::vector<std::int64_t> Award;
};
JSON_FIELDS(PeerageStep, Peerages, LvLimit, TalentLvLimit, ConsumeItem, Award)

struct TalentRow {
    std::int64_t Id = 0;
    std::int64_t TalentType = 1;
    std::int64_t StarLevel = 1;
};
JSON_FIELDS(TalentRow, Id, TalentType, StarLevel)

struct StarRow {
    std::int64_t StarLevel = 0;
    std::int64_t Probability = 0;
    // The number of items one book level takes, whether they are the book's own items or scrolls;
    // `ConsumeExp` is the price when book experience pays instead.
    std::int64_t ConsumeScroll = 1;
    std::int64_t ConsumeExp = 0;
};
JSON_FIELDS(StarRow, StarLevel, Probability, ConsumeScroll, ConsumeExp)

struct HaloRow {
    std::int64_t CounsellorType = 0;
    std::int64_t UpgradeType = 0;
    std::int64_t MaxLv = 0;
    std::int64_t UpgradeRequire = 0;
    std::int64_t ItemId = 0;
};
JSON_FIELDS(HaloRow, CounsellorType, UpgradeType, MaxLv, UpgradeRequire, ItemId)

struct HaloBreakRow {
    std::int64_t BreakLv = 0;
    std::int64_t CounsellorType = 0;
    std::vector<std::vector<std::int64_t>> ConsumeItem;
};
JSON_FIELDS(HaloBreakRow, BreakLv, CounsellorType, ConsumeItem)

struct TypeRow {
    std::int64_t CounsellorId = 0;
    std::int64_t CounsellorType = 1;
};
JSON_FIELDS(TypeRow, CounsellorId, CounsellorType)

/// The client's rule for a minister's peerage step: the first step, by level cap, that the record fits.
std::optional<std::size_t> stepOf(const std::vector<PeerageStep>& steps, const Minister& m) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& s = steps[i];
        // Without `BreakLv` the peerage must match exactly. Once it is set, it tells apart steps
        // that share a peerage: with caps 300 and 350 at the same peerage, a minister at level 300
        // with `BreakLv` 350 fails the first step, since 350 > 300, and lands on the second.
        const bool fits = m.BreakLv ? m.Lv <= s.LvLimit && m.Peerages <= s.Peerages && *m.BreakLv <= s.LvLimit
                                    : m.Lv <= s.LvLimit && m.Peerages == s.Peerages;
        if (fits) return i;
    }
    return std::nullopt;
}

// The order matters twice: `stepOf` takes the first step that fits, and `promote` takes the
// following element as the next step. The stable sort keeps table order among equal caps.
std::vector<PeerageStep> peerageSteps(const Call& call) {
    auto steps = call.tables.read<PeerageStep>("TcPeeragesUpgrade");
    std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.LvLimit < b.LvLimit; });
    return steps;
}

// `level` is the level to be reached, not the current one. The price is the second number of
// `NeedItem`; a level with no row, or with a shorter list, costs 0.
std::int64_t levelCost(const Call& call, std::int64_t level) {
    for (const auto& row : call.tables.rows("TcCounsellorUpgrade")) {
        const auto* fields = row.if_object();
        if (!fields || fromJson<std::int64_t>(fields->at("Lv")) != level) continue;
        const auto need = fromJson<std::vector<std::int64_t>>(fields->at("NeedItem"));
        return need.size() >= 2 ? need[1] : 0;
    }
    return 0;
}

std::int64_t typeOf(const Call& call, std::int64_t id) {
    for (const auto& row : call.tables.read<TypeRow>("TcCounsellor"))
        if (row.CounsellorId == id) return row.CounsellorType;
    return 1;
}

// Finds the minister that the request names. Callers return `refusal` first if it is set, then
// change the minister through `record` and save `court`.
court::Target<Minister> targetOf(Call& call) {
    return court::targetOf(call, &Court::Counsellors, "CounsellorId", "尚未拥有此门客", "You have no such minister.");
}

void loginShare(Call& call, const Role& role, json::object& record) {
    const Court court = court::courtOf(call, role);
    // Writes back what was just read, so that a new role's starting court is in the store from its
    // first login on.
    court::saveCourt(call, role, court);
    json::array counsellors, beauties;
    for (const auto& [id, m] : court.Counsellors) counsellors.push_back(toJson(m));
    for (const auto& [id, b] : court.Beauties) beauties.push_back(toJson(b));
    record["RoleCounsellor"] = std::move(counsellors);
    record["RoleBeauty"] = std::move(beauties);
}

/// The client sends `IsUpTen` as true or false; a 1 or a "true" mean the same.
bool askedForTen(const Call& call) {
    const auto* v = call.data.if_contains("IsUpTen");
    if (v && v->is_bool()) return v->get_bool();
    return call.number("IsUpTen") != 0 || call.text("IsUpTen") == "true";
}

// 10101: pays what the silver allows toward the next level; a level is reached once it is paid in full.
json::object levelUp(Call& call) {
    auto t = targetOf(call);
    if (t.refusal) return *t.refusal;
    Minister& m = *t.record;
    const auto steps = peerageSteps(call);
    const auto step = stepOf(steps, m);
    // If no step fits, the cap is the minister's own level, and the next check refuses the
    // request.
    const std::int64_t cap = step ? steps[*step].LvLimit : m.Lv;
    if (m.Lv >= cap) return refused(call, "已达等级上限，请先晋升", "This minister must be promoted first.");
    std::int64_t silver = game::itemCount(call, *t.role, kSilver);
    if (silver <= 0) return refused(call, "银两不足", "Not enough silver.");
    const int levels = askedForTen(call) ? 10 : 1;
    const std::int64_t before = m.Lv;
    for (int i = 0; i < levels && m.Lv < cap && silver > 0; ++i) {
        // Earlier part payments count. If the level costs 500 with 200 already paid, 300 is owed;
        // a player with 250 silver pays it all, `NowSilver` becomes 450 and the level stays. The
        // next request then owes only 50.
        const std::int64_t owed = levelCost(call, m.Lv + 1) - m.NowSilver;
        const std::int64_t paid = std::min(owed, silver);
        silver -= paid;
        m.NowSilver += paid;
        if (paid < owed) break;
        m.Lv += 1;
        m.NowSilver = 0;
    }
    json::array remain;
    // The loop worked on a local count, so the stock is written once here, as the new total rather
    // than as a difference.
    remain.push_back(game::setItemCount(call, *t.role, kSilver, silver));
    court::saveCourt(call, *t.role, t.court);
    // Counts the levels actually gained, which may be fewer than the ten asked for; a mere part
    // payment counts as none.
    if (m.Lv > before) economy::countDone(call, *t.role, court::kMinisterLevels, m.Lv - before);
    return done({{"CounsellorLv", m.Lv},
                 {"CounsellorSilver", m.NowSilver},
                 {"MiracleTrigger", false},
                 {"RemainList", std::move(remain)}});
}

// 10102: a book rises by one level: with its book items (1), book experience (2) or scrolls (3).
json::object raiseBook(Call& call) {
    auto t = targetOf(call);
    if (t.refusal) return *t.refusal;
    Minister& m = *t.record;
    const std::int64_t talentId = call.number("TalentId");
    // `entry` points into the minister's own list, so raising its second number further down
    // changes the record that is saved.
    const auto entry = std::find_if(m.Talent.begin(), m.Talent.end(),
                                    [&](const auto& e) { return e.size() >= 2 && e[0] == talentId; });
    const auto talents = call.tables.read<TalentRow>("TcTalent");
    const auto book = std::find_if(talents.begin(), talents.end(), [&](const auto& r) { return r.Id == talentId; });
    if (entry == m.Talent.end() || book == talents.end())
        return refused(call, "门客没有这本书", "The minister has no such book.");
    const auto stars = call.tables.read<StarRow>("TcStar");
    const auto star =
        std::find_if(stars.begin(), stars.end(), [&](const auto& r) { return r.StarLevel == book->StarLevel; });
    const auto steps = peerageSteps(call);
    const auto step = stepOf(steps, m);
    // The limit comes from the minister's peerage step, not from the book, so a promotion is what
    // lets a full book rise further.
    if (star == stars.end() || !step || (*entry)[1] >= steps[*step].TalentLvLimit)
        return refused(call, "书籍已达上限", "This book is at its limit.");
    json::array remain;
    const std::int64_t kind = call.number("UpgradeType");
    if (kind == 2) {
        if (m.AptitudeExp < star->ConsumeExp) return refused(call, "书籍经验不足", "Not enough book experience.");
        m.AptitudeExp -= star->ConsumeExp;
    } else {
        // Kind 3 uses item 581, and every kind other than 2 and 3 uses the book's own item: a book
        // of `TalentType` 3 takes item 503.
        const std::int64_t item = kind == 3 ? 581 : book->TalentType + 500;
        if (!economy::pay(call, *t.role, {{item, star->ConsumeScroll}}, remain))
            return refused(call, "道具不足", "Not enough items.");
        // Both kinds of item count here; a rise paid with book experience does not.
        economy::countDone(call, *t.role, court::kScrollsUsed, star->ConsumeScroll);
    }
    (*entry)[1] += 1;
    court::saveCourt(call, *t.role, t.court);
    // `Probability` is only passed on to the client. Nothing is rolled here: a paid request raises
    // the book by exactly one level.
    return done({{"TalentLv", (*entry)[1]},
                 {"Probability", star->Probability},
                 {"AptitudeExp", m.AptitudeExp},
                 {"RemainList", std::move(remain)}});
}

// 10103: at a step's level cap, the next step: a peerage below the peerage limit, a break from it on.
json::object promote(Call& call) {
    auto t = targetOf(call);
    if (t.refusal) return *t.refusal;
    Minister& m = *t.record;
    const auto steps = peerageSteps(call);
    const auto step = stepOf(steps, m);
    // Three cases are refused: no step fits, the step is the last one, or the minister is still
    // below the step's cap.
    if (!step || *step + 1 >= steps.size() || m.Lv < steps[*step].LvLimit)
        return refused(call, "尚不能晋升", "This minister cannot be promoted yet.");
    const auto& next = steps[*step + 1];
    json::array remain;
    if (!economy::pay(call, *t.role, next.ConsumeItem, remain)) return refused(call, "道具不足", "Not enough items.");
    std::int64_t limit = 0;
    jsondetail::readInteger(call.tables.constant("MinisterPeerageLimit"), limit);
    m.Peerages = next.Peerages;
    json::object answer{{"Peerages", m.Peerages}, {"RemainList", std::move(remain)}};
    // From the limit on, `BreakLv` takes the next step's cap, without which `stepOf` could not
    // leave a step whose successor has the same peerage. With a limit of 300, a promotion at level
    // 250 changes only the peerage, while one at 300 also sets `BreakLv`. A limit of 0 turns
    // breaks off.
    if (limit > 0 && m.Lv >= limit) {
        m.BreakLv = next.LvLimit;
        answer["BreakLv"] = next.LvLimit;
    }
    // The client adds the step's book experience on its own; no item rides on the answer for it.
    if (next.Award.size() >= 2) m.AptitudeExp += next.Award[1];
    court::saveCourt(call, *t.role, t.court);
    return done(std::move(answer));
}

/// The attributes (1 to 4) that an attribute item raises: one by the item's icon, all four for the mixed ones.
std::vector<int> attributesOf(std::int64_t itemId) {
    // Items 201 to 220 run in groups of five: 201 raises attribute 1, 204 attribute 4, 205 all
    // four, and 206 starts again at 1. Item 223 lies outside that range, so it must be tested
    // before the range check turns it away.
    const std::int64_t offset = itemId - 201;
    if (itemId == 223 || (offset >= 0 && offset < 20 && offset % 5 == 4)) return {1, 2, 3, 4};
    if (offset < 0 || offset >= 20) return {};
    return {int(offset % 5) + 1};
}

// 10302: attribute items used on a minister; each adds its `AddNum` points to the attributes it raises.
json::object useAttributeItems(Call& call) {
    const auto role = game::roleOf(call);
    if (!role) return economy::notLoggedIn(call);
    // The request names the minister by `UseId` here, so the lookup is done by hand instead of
    // through `targetOf`. `court` is a local copy that `it` points into, and it must be saved at
    // the end.
    Court court = court::courtOf(call, *role);
    const auto it = court.Counsellors.find(call.number("UseId"));
    if (it == court.Counsellors.end()) return refused(call, "尚未拥有此门客", "You have no such minister.");
    const std::int64_t itemId = call.number("ItemId"), count = call.number("UseNum");
    // The item and the amount are checked before `pay`, so a refused request costs nothing.
    const auto attributes = attributesOf(itemId);
    if (attributes.empty()) return refused(call, "此道具不能给门客使用", "This item cannot be used on a minister.");
    if (count <= 0) return refused(call, "数量无效", "That is not a valid amount.");
    json::array remain;
    if (!economy::pay(call, *role, {{itemId, count}}, remain)) return refused(call, "道具不足", "Not enough items.");
    // Stands when the item's row has no `AddNum`: each item then adds one point.
    std::int64_t addNum = 1;
    for (const auto& row : call.tables.rows("TcItem"))
        if (const auto* f = row.if_object(); f && fromJson<std::int64_t>(f->at("Id")) == itemId)
            if (const auto* v = f->if_contains("AddNum")) jsondetail::readInteger(*v, addNum);
    Minister& m = it->second;
    // A stored list may be shorter than four; the padding with zeros keeps the index `a - 1` valid
    // for every attribute.
    m.PillAdd.resize(4, 0);
    for (int a : attributes) {
        // Three items of 50 points add 150, and a mixed item adds the full 150 to each of the four
        // attributes, not a share.
        m.PillAdd[std::size_t(a - 1)] += addNum * count;
        // The attributes travel as entries 1001 to 1004 in the list of remaining items, tagged
        // with the minister. `Num` is the new total of points, not the gain.
        remain.push_back(json::object{
            {"ItemId", 1000 + a}, {"Num", m.PillAdd[std::size_t(a - 1)]}, {"CounsellorId", m.CounsellorId}});
    }
    court::saveCourt(call, *role, court);
    return done({{"RemainList", std::move(remain)}});
}

// 10104: the player's figure becomes the minister's, or the player's own again.
json::object lendFigure(Call& call) {
    auto t = targetOf(call);
    if (t.refusal) return *t.refusal;
    auto record = game::roleRecord(call, *t.role);
    // 0 stands for the player's own figure. It is kept in the role record and not in the court, so
    // no `saveCourt` follows.
    const std::int64_t figure = call.number("Open") != 0 ? t.record->CounsellorId : 0;
    record["RoleBase"].as_object()["Figure"] = figure;
    game::saveRoleRecord(call, *t.role, record);
    return done({{"Figure", figure}});
}

// 10105: the group halo rises a level with its items; at the top, a break with the break items.
json::object raiseHalo(Call& call) {
    auto t = targetOf(call);
    if (t.refusal) return *t.refusal;
    Minister& m = *t.record;
    const std::int64_t type = typeOf(call, m.CounsellorId);
    const auto halos = call.tables.read<HaloRow>("TcCounsellorHalo");
    const auto halo = std::find_if(halos.begin(), halos.end(),
                                   [&](const auto& r) { return r.CounsellorType == type && r.UpgradeType == 2; });
    if (halo == halos.end()) return refused(call, "此门客没有光环", "This minister has no halo.");
    json::array remain;
    // Levels come first; only at `MaxLv` does the same request turn into a break, which leaves
    // `HaloLv` as it is.
    if (m.HaloLv < halo->MaxLv) {
        if (!economy::pay(call, *t.role, {{halo->ItemId, halo->UpgradeRequire}}, remain))
            return refused(call, "道具不足", "Not enough items.");
        m.HaloLv += 1;
    } else {
        const auto breaks = call.tables.read<HaloBreakRow>("TcCounsellorHaloBreakCfg");
        const auto next = std::find_if(breaks.begin(), breaks.end(), [&](const auto& r) {
            // Breaks are taken one by one: after break 2 only the row with `BreakLv` 3 will do,
            // and if there is none the halo is finished.
            return r.CounsellorType == type && r.BreakLv == m.HaloBreakLv + 1;
        });
        if (next == breaks.end()) return refused(call, "光环已满", "The halo is at its top.");
        if (!economy::pay(call, *t.role, next->ConsumeItem, remain))
            return refused(call, "道具不足", "Not enough items.");
        m.HaloBreakLv += 1;
    }
    court::saveCourt(call, *t.role, t.court);
    return done({{"HaloLv", m.HaloLv}, {"HaloBreakLv", m.HaloBreakLv}, {"RemainList", std::move(remain)}});
}

}  // namespace

void courtMinisters(Registry& registry) {
    // Login and actions meet only through the stored court: `loginShare` sends it whole, while
    // each action sends just the values it changed.
    registry.loginShare("court", loginShare);
    registry.actions(game::kService, {{"10101", levelUp},
                                      {"10102", raiseBook},
                                      {"10103", promote},
                                      {"10104", lendFigure},
                                      {"10105", raiseHalo},
                                      {"10302", useAttributeItems}});
}

}  // namespace actions
}  // namespace ost::standin
