// The minister's numbers: aptitudes, the beauty and halo additions, attribute values, combat power, speciality,
// peerage steps, card frames and red-point conditions.

#include <algorithm>
#include <cmath>

#include "frame/client.hpp"
#include "frame/configs.hpp"
#include "modules/court/courtHooks.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/ministerPower.hpp"
#include "modules/court/wivesMod.hpp"
#include "session/login/dataMod.hpp"

namespace ost::modules {

namespace {

/// A double that stands for a whole amount, as a 64-bit integer; out-of-range values saturate.
std::int64_t toAmount(double v) {
    // NaN is the one value unequal to itself; it becomes 0.
    if (!(v == v)) return 0;
    // Converting a double outside the 64-bit range is undefined, hence the limits. 9.2e18 lies
    // just below 2^63 (about 9.223e18), so the few values between saturate as well.
    if (v >= 9.2e18) return INT64_MAX;
    if (v <= -9.2e18) return INT64_MIN;
    // Cuts toward zero: 12.9 gives 12 and -12.9 gives -12.
    return std::int64_t(v);
}

// `index` counts from 1 like the attribute numbers. A short or empty list reads as 0, so callers
// need not check its length.
std::int64_t flag(const std::vector<std::int64_t>& flags, int index) {
    return index >= 1 && std::size_t(index) <= flags.size() ? flags[index - 1] : 0;
}

}  // namespace

// Sums level times star effect over the books, each entry being {book id, level}. A book at level
// 5 with effect 3 adds 15, or 3 with `allAtOne`, which counts each book as level 1.
Aptitudes MinisterMod::getAllAptitude(const std::vector<TalentEntry>& books, bool allAtOne) {
    Aptitudes out;
    auto& data = mod<session::DataMod>();
    for (const auto& entry : books) {
        if (entry.size() < 2) continue;
        auto book = books_.find(entry[0]);
        if (book == books_.end()) continue;
        const auto* star = data.findTcRow<TcStarRow>("TcStar", {{"StarLevel", book->second.StarLevel}});
        const int type = int(book->second.TalentType);
        // The type indexes the array of four, so other types must be skipped. They stay out of
        // `total` too, which keeps it equal to the sum of `byType`.
        if (!star || type < 1 || type > 4) continue;
        const double add = double(allAtOne ? 1 : entry[1]) * double(star->Effect);
        out.byType[type - 1] += add;
        out.total += add;
    }
    return out;
}

Aptitudes MinisterMod::get_treasure_aptitude(std::int64_t id, bool allAtOne) {
    RoleCounsellor* r = live(id);
    if (!r) return {};
    const Aptitudes out = getAllAptitude(r->Talent, allAtOne);
    // A side effect of the query: the record keeps the sum of the latest call, whichever way that
    // call counted the levels.
    r->SumAptitude = out.total;
    return out;
}

// Finds the first unlocked beauty whose setting names this minister and adds up her skills.
// Without such a beauty the additions stay zero.
BeautyAddition MinisterMod::get_wives_attribute(std::int64_t id) {
    BeautyAddition out;
    auto& wives = mod<WivesMod>();
    const RoleBeauty* beauty = nullptr;
    const TcBeautyRow* row = nullptr;
    for (const RoleBeauty* b : wives.get_wives_unlock()) {
        const auto* setting = wives.get_wives_setting(b->BeautyId);
        if (setting && setting->CounsellorId == id) {
            beauty = b;
            row = setting;
            break;
        }
    }
    // `row` is set together with `beauty`, so testing the beauty first keeps the null row from
    // being read.
    if (!beauty || row->Skills.empty()) return out;
    for (std::size_t i = 0; i < row->Skills.size(); ++i) {
        const auto* skill = wives.get_skill_setting(row->Skills[i]);
        if (!skill) continue;
        double flat = skill->AddValue.size() > 0 ? skill->AddValue[0] : 0;
        double percent = skill->AddValue.size() > 1 ? skill->AddValue[1] : 0;
        // skillPart counts skills from 1: part 1 is used as the level, part 2 as the star.
        const auto level = double(beauty->skillPart(int(i) + 1, 1));
        const auto star = beauty->skillPart(int(i) + 1, 2);
        if (star > 0) {
            // The star bonus raises the value per level, so it must be added before the
            // multiplication. Flat 10 and percent 2 with a star bonus of 1 percent at level 5 give
            // 50 flat and 3 * 5 / 100 = 0.15 as fraction.
            if (auto info = wives.get_skill_Star_Info(skill->SkillId, star)) {
                if (info->kind == 0) flat += info->value;
                if (info->kind == 1) percent += info->value;
            }
        }
        // `AddType` lists attribute numbers here, whereas the halo rows below hold one flag per
        // attribute.
        for (std::int64_t a : skill->AddType) {
            if (a < 1 || a > 4) continue;
            out.flat[a - 1] += flat * level;
            out.frac[a - 1] += percent * level / 100;
        }
    }
    return out;
}

// Recomputes the stored numbers of one record from books, beauty, pills and halos. Readers such as
// get_minister_attribute do not call it, so it has to run after a change of any of these inputs.
void MinisterMod::computeAttributes(RoleCounsellor& r) {
    const Aptitudes apt = get_treasure_aptitude(r.CounsellorId);
    const BeautyAddition beauty = get_wives_attribute(r.CounsellorId);
    auto& data = mod<session::DataMod>();
    const std::int64_t type = r.CounsellorType;
    const auto halos = data.filterTcData<TcCounsellorHaloRow>("TcCounsellorHalo", {{"CounsellorType", type}});
    // Types below 2 get no halo: both factors are 0 and the halo loop is skipped.
    const double groupFactor = type >= 2 ? double(get_minister_amount(type).first) : 0;
    const double levelFactor = type >= 2 ? double(r.HaloLv) : 0;
    // `PillAdd` is an input, so resize keeps its values and only brings it to four entries. The
    // other three are results and start from zero.
    r.PillAdd.resize(4, 0);
    r.BeautyAdd.assign(4, 0);
    r.HaloAdd.assign(4, 0);
    r.AttributeValue.assign(4, 0);
    for (int a = 1; a <= 4; ++a) {
        double p = 0;
        if (type >= 2) {
            // The place of the row in the filtered list, counted from 1, is the `HaloType` of the
            // break table, so the row order of the halo table matters.
            for (std::size_t h = 0; h < halos.size(); ++h) {
                double percent = halos[h]->AddPercent;
                const auto* brk = data.findTcRow<TcCounsellorHaloBreakCfgRow>(
                    "TcCounsellorHaloBreakCfg",
                    {{"BreakLv", r.HaloBreakLv}, {"CounsellorType", type}, {"HaloType", std::int64_t(h + 1)}});
                if (brk) percent += brk->AddPercent;
                // Sums percent times factor over the halos that apply to attribute `a`. A group
                // halo of 2 percent with factor 3 gives 6, a level halo of 1 plus 1 from the break
                // at `HaloLv` 4 gives 8, together 14.
                if (flag(halos[h]->AddType, a) == 1)
                    p += percent * (halos[h]->UpgradeType == 1   ? groupFactor
                                    : halos[h]->UpgradeType == 2 ? levelFactor
                                                                 : 0);
            }
        }
        const auto parts = ministerPower::attribute(r.Lv, apt.byType[a - 1], double(r.PillAdd[a - 1]),
                                                    beauty.flat[a - 1], beauty.frac[a - 1], p);
        // Each result is cut to a whole number by itself; the value is not rebuilt from the cut
        // parts.
        r.BeautyAdd[a - 1] = toAmount(parts.beauty);
        r.HaloAdd[a - 1] = toAmount(parts.halo);
        r.AttributeValue[a - 1] = toAmount(parts.value);
    }
}

AttributeSums MinisterMod::get_minister_attribute(std::int64_t id) const {
    AttributeSums out;
    const RoleCounsellor* r = get_minister_info(id);
    if (!r) return out;
    for (int a = 1; a <= 4; ++a) out.attrs[a - 1] = r->attribute(a);
    out.total = r->attributeSum();
    return out;
}

// Locked ministers are left out of the sums.
AttributeSums MinisterMod::get_all_attribute() const {
    AttributeSums out;
    for (const auto& [id, r] : records_) {
        if (!r.unlocked()) continue;
        for (int a = 1; a <= 4; ++a) out.attrs[a - 1] += r.attribute(a);
        out.total += r.attributeSum();
    }
    return out;
}

// Combines the level, the aptitude of type 1 and the stored attribute 1. The aptitude is computed
// anew, which also refreshes `SumAptitude`, so the method cannot be const.
std::int64_t MinisterMod::get_minister_fight(std::int64_t id) {
    const RoleCounsellor* r = get_minister_info(id);
    if (!r) return 0;
    const double force = get_treasure_aptitude(id).byType[0];
    return toAmount(ministerPower::combatPower(r->Lv, force, double(r->attribute(1))));
}

// Adds powers already cut to whole numbers, so the total matches the sum of the single values.
std::int64_t MinisterMod::getAllMinisterCombatPower() {
    std::int64_t sum = 0;
    for (const auto& [id, r] : records_)
        if (r.unlocked()) sum += get_minister_fight(id);
    return sum;
}

// Reduces the four flags to a code: 1 to 4 for a single attribute, 5 for two or three, 6 for all
// four, 7 for none. With `wantList` the middle case returns the numbers instead, so flags
// {1,0,1,0} give {1,3} rather than 5. Given `flags` replace those of the minister's setting.
std::variant<int, std::vector<int>> MinisterMod::getSpecialityType(
    std::int64_t id, bool wantList, std::optional<std::vector<std::int64_t>> flags) const {
    if (!flags) {
        const auto* row = get_minister_setting(id);
        flags = row ? row->Speciality : std::vector<std::int64_t>{};
    }
    std::vector<int> set;
    for (int a = 1; a <= 4; ++a)
        if (flag(*flags, a) == 1) set.push_back(a);
    switch (set.size()) {
        case 0:
            return 7;
        case 1:
            return set.front();
        case 4:
            return 6;
        default:
            return wantList ? std::variant<int, std::vector<int>>(set) : 5;
    }
}

int MinisterMod::getSpecialityBg(std::int64_t id) const {
    const auto type = getSpecialityType(id);
    // Relies on the call above not asking for the list; std::get would throw on the vector form.
    const int t = std::get<int>(type);
    return t >= 1 && t <= 4 ? t : 5;
}

// Fills `peerageSteps_`, which getIndexByMInfo and get_peerages read, so it must run before them;
// with no steps get_peerages returns null. The span and the row pointers look into this list,
// which the next call refills.
std::span<const TcPeeragesUpgradeRow> MinisterMod::get_setting_peerages() {
    peerageSteps_ = mod<session::DataMod>().getTcData<TcPeeragesUpgradeRow>("TcPeeragesUpgrade");
    std::stable_sort(peerageSteps_.begin(), peerageSteps_.end(),
                     [](const auto& a, const auto& b) { return a.LvLimit < b.LvLimit; });
    return peerageSteps_;
}

// Returns the 1-based first step that fits, or 1 when none does. With limits 100, 150, 200 and
// peerages 1, 2, 3, a record at level 100, peerage 1 and `BreakLv` 150 gets step 2, because 150
// exceeds the first limit. Without `BreakLv` the peerage must match exactly.
int MinisterMod::getIndexByMInfo(const RoleCounsellor& r) const {
    for (std::size_t i = 0; i < peerageSteps_.size(); ++i) {
        const auto& step = peerageSteps_[i];
        const bool fits = r.BreakLv ? r.Lv <= step.LvLimit && r.Peerages <= step.Peerages && *r.BreakLv <= step.LvLimit
                                    : r.Lv <= step.LvLimit && r.Peerages == step.Peerages;
        if (fits) return int(i) + 1;
    }
    return 1;
}

const TcPeeragesUpgradeRow* MinisterMod::get_peerages(const RoleCounsellor& record, int which) const {
    // `which` is -1 for the step before, 2 for the step after; other values mean the current one.
    // Beyond either end the result is null.
    const int index = getIndexByMInfo(record) + (which == -1 ? -1 : which == 2 ? 1 : 0);
    if (index < 1 || std::size_t(index) > peerageSteps_.size()) return nullptr;
    return &peerageSteps_[index - 1];
}

std::optional<std::int64_t> MinisterMod::peerageLimit() {
    return mod<session::DataMod>().getEnvCfg<std::int64_t>("MinisterPeerageLimit");
}

bool MinisterMod::getIsBreakableByLv(std::int64_t level) {
    const auto limit = peerageLimit();
    // Without a configured limit no level is breakable.
    return limit && *limit <= level;
}

std::int64_t MinisterMod::getBgNumByPeerages(std::int64_t peerages, std::int64_t level,
                                             std::optional<std::int64_t> breakLv) {
    const auto limit = peerageLimit();
    // Below the limit, or without one, the peerage itself is the background number.
    if (!limit || level < *limit) return peerages;
    const auto& bands = mod<frame::ConfigTables>().table<PeerageUICfg>("peerageUICfg").bgCfg;
    if (bands.empty()) return peerages;
    // At exactly the limit the break decides: with limit 400, `breakLv` 450 gives the first band,
    // while 400 or none keeps the peerage.
    if (level == *limit) return breakLv && *breakLv > *limit ? bands.front().bgId : peerages;
    // Both ends of a band belong to it; a level that no band covers takes the first one.
    for (const auto& band : bands)
        if (band.began <= level && band.ended >= level) return band.bgId;
    return bands.front().bgId;
}

// Holds an entry only for books that can rise, so an empty map means none. Each book is tested
// against the whole `AptitudeExp`: with 100 points, two books costing 80 are both listed though
// the points pay for one.
std::map<std::int64_t, bool> MinisterMod::checkAptitudeExp(std::int64_t id) {
    std::map<std::int64_t, bool> out;
    const RoleCounsellor* r = get_minister_info(id);
    if (!r) return out;
    auto& data = mod<session::DataMod>();
    const auto* first = data.findTcRow<TcPeeragesUpgradeRow>("TcPeeragesUpgrade", {{"Peerages", r->Peerages}});
    if (!first) return out;
    for (const auto& entry : r->Talent) {
        if (entry.size() < 2) continue;
        const auto* book = get_treasure_cfg(entry[0]);
        const auto* star = book ? data.findTcRow<TcStarRow>("TcStar", {{"StarLevel", book->StarLevel}}) : nullptr;
        if (star && star->ConsumeExp <= r->AptitudeExp && entry[1] < first->TalentLvLimit) out[entry[0]] = true;
    }
    return out;
}

bool MinisterMod::checkAptitudeExp(std::int64_t id, bool anyOnly) {
    (void)anyOnly;  // the map form is the other overload
    return !checkAptitudeExp(id).empty();
}

bool MinisterMod::checkHalo(std::int64_t id) {
    const RoleCounsellor* r = get_minister_info(id);
    if (!r) return false;
    // `UpgradeType` 2 is the halo that computeAttributes multiplies by `HaloLv`, hence the level
    // test on the next lines.
    const auto* halo = mod<session::DataMod>().findTcRow<TcCounsellorHaloRow>(
        "TcCounsellorHalo", {{"CounsellorType", r->CounsellorType}, {"UpgradeType", 2}});
    if (!halo || r->HaloLv >= halo->MaxLv) return false;
    double need = 0;
    jsondetail::readNumber(halo->UpgradeRequire, need);
    return double(itemCount(halo->ItemId)) >= need;
}

// The number form, 1 or 0, of whether the held items cover the next rise of the level halo.
int MinisterMod::halo_point(std::int64_t id) {
    const RoleCounsellor* r = get_minister_info(id);
    if (!r) return 0;
    const auto* halo = mod<session::DataMod>().findTcRow<TcCounsellorHaloRow>(
        "TcCounsellorHalo", {{"CounsellorType", r->CounsellorType}, {"UpgradeType", 2}});
    if (!halo || r->HaloLv == halo->MaxLv) return 0;
    double need = 0;
    jsondetail::readNumber(halo->UpgradeRequire, need);
    return double(itemCount(halo->ItemId)) >= need ? 1 : 0;
}

bool MinisterMod::checkMinisterRed(std::int64_t id) {
    auto& wives = mod<WivesMod>();
    bool beautyReady = false;
    // Goes by the configuration table, not the unlocked list, and asks about the first beauty
    // assigned to the minister.
    for (const auto& row : mod<session::DataMod>().getTcData<TcBeautyRow>("TcBeauty")) {
        if (row.CounsellorId != id) continue;
        beautyReady = wives.getWiveSkillByBeautyId(row.BeautyId);
        break;
    }
    // The second argument selects the bool overload. The tests run from left to right and stop at
    // the first that holds.
    return beautyReady || checkAptitudeExp(id, true) || checkHalo(id);
}

bool MinisterMod::checkOfficialUp(std::int64_t id) {
    const RoleCounsellor* r = get_minister_info(id);
    if (!r) return false;
    const auto* next = get_peerages(*r, 2);
    const auto* current = get_peerages(*r, 1);
    // The minister must have reached the limit of the current step: with a limit of 150, level 149
    // is refused and 150 goes on to the item check. On the last step there is no next one, so the
    // answer is false.
    if (!next || !current || current->LvLimit > r->Lv) return false;
    return getKnightedId(next->ConsumeItem) == 0;
}

// Sorts the items into two uses: entries with `ItemId` 1000 give their minister ids, and those
// listed first in a pair of `CrossCounsellorInfo` produce the tip text. Other items are ignored.
HaloMinisterData MinisterMod::getHaloMinisterData(const std::vector<session::RemainItem>& data,
                                                  std::optional<std::int64_t> ministerId) {
    HaloMinisterData out;
    const auto pairs = mod<session::DataMod>()
                           .getEnvCfg<std::vector<std::vector<std::int64_t>>>("CrossCounsellorInfo")
                           .value_or(std::vector<std::vector<std::int64_t>>{});
    const auto& hooks = courtHooks(client());
    for (const auto& entry : data) {
        if (entry.ItemId == 1000) {
            if (entry.CounsellorId) out.tMinisterId.push_back(*entry.CounsellorId);
            continue;
        }
        const bool halo =
            std::any_of(pairs.begin(), pairs.end(), [&](const auto& p) { return !p.empty() && p[0] == entry.ItemId; });
        if (!halo) continue;
        // Set only once a matching item is found, so an empty `ministerId` also tells that there
        // was none.
        out.ministerId = ministerId;
        const auto cfg = hooks.getItemCfg ? hooks.getItemCfg(entry.ItemId) : std::nullopt;
        std::string tip(client().dictionaries().langFile("CrossServiceActivityScene_ActivityInformation_Txt_ItemTip"));
        const std::string mark = "#name#";
        // Replaces the first mark only, with an empty name when the hook or the item's
        // configuration is absent. With several matching items the text of the last one remains.
        if (auto at = tip.find(mark); at != std::string::npos) tip.replace(at, mark.size(), cfg ? cfg->Name : "");
        out.textTip = tip;
    }
    return out;
}

}  // namespace ost::modules
