// The beauty records: the store built from the login record, the single setter, the lists and the red points.

#include "modules/court/wivesMod.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "modules/court/courtHooks.hpp"
#include "modules/court/ministerMod.hpp"
#include "session/account/afMod.hpp"
#include "session/login/dataMod.hpp"

namespace ost::modules {

// Slots count from 1 but parts from 0, so slot 2, part 1 reads (*Skills)[1][1], the level of the
// second skill. Note that setWivesInfo counts parts from 1, where the level is 2. Missing skills,
// a slot out of range or a short entry give 0.
std::int64_t RoleBeauty::skillPart(int slot, int part) const {
    if (!Skills || slot < 1 || std::size_t(slot) > Skills->size()) return 0;
    const auto& triple = (*Skills)[slot - 1];
    return std::size_t(part) < triple.size() ? triple[part] : 0;
}

// With the flag set nothing is reset here, so init() has to be called from the ministers' login
// step, or the previous account's records stay.
void WivesMod::onLogin(frame::Event&) {
    if (!resetByMinisters_) init();
}

// The number fields get explicit values because setWivesInfo skips fields that are absent. FuJin
// stays absent, which get_wives_unlock() reads as rank 0.
RoleBeauty WivesMod::defaultRecord(const TcBeautyRow& row) const {
    RoleBeauty r;
    r.BeautyId = row.BeautyId;
    r.Intimacy = 0;
    r.Charm = row.InitCharm;
    r.Position = row.Position;
    r.BeautyExp = 0;
    r.ChildrenNum = 0;
    r.Favor = 0;
    r.IsUnlock = 0;
    r.Skills.emplace();
    for (std::int64_t skill : row.Skills) r.Skills->push_back({skill, 0, 0});
    return r;
}

void WivesMod::init() {
    init_wives_info();
    unlockState_ = 0;
    // Another account's ranks must not show until this one's position answer arrives.
    positions_.clear();
}

// Builds the defaults from the design table first and then lays the login entries over them; the
// other order would wipe the player's progress. Without a RoleBeauty record all beauties keep
// their defaults.
void WivesMod::init_wives_info() {
    auto& data = mod<session::DataMod>();
    const auto entries = data.getTbData<std::vector<RoleBeauty>>("RoleBeauty").value_or(std::vector<RoleBeauty>{});
    unlockQueue_.clear();
    records_.clear();
    settings_.clear();
    for (const auto& row : data.getTcData<TcBeautyRow>("TcBeauty")) {
        settings_[row.BeautyId] = row;
        records_[row.BeautyId] = defaultRecord(row);
    }
    // An entry whose id has no design row still gets a record, but get_wives_setting() returns
    // null for it.
    for (const auto& entry : entries) records_[entry.BeautyId] = entry;
    skills_.clear();
    for (const auto& row : data.getTcData<TcBeautySkillsRow>("TcBeautySkills")) skills_[row.SkillId] = row;
}

RoleBeauty* WivesMod::live(std::int64_t beautyId) {
    auto it = records_.find(beautyId);
    return it == records_.end() ? nullptr : &it->second;
}

// Points into the map, so later writes show through it. init() clears the map, so the pointer must
// not be kept across a login.
const RoleBeauty* WivesMod::get_wives_info(std::int64_t beautyId) const {
    auto it = records_.find(beautyId);
    return it == records_.end() ? nullptr : &it->second;
}

const TcBeautyRow* WivesMod::get_wives_setting(std::int64_t beautyId) const {
    auto it = settings_.find(beautyId);
    return it == settings_.end() ? nullptr : &it->second;
}

std::string WivesMod::wivesName(std::int64_t beautyId) const {
    const auto* row = get_wives_setting(beautyId);
    return row ? row->Name : std::string();
}

const TcBeautySkillsRow* WivesMod::get_skill_setting(std::int64_t skillId) const {
    auto it = skills_.find(skillId);
    return it == skills_.end() ? nullptr : &it->second;
}

// Sorts the unlocked records into three groups by FuJin and joins them. The main and rest groups
// keep the id order of the map.
std::vector<const RoleBeauty*> WivesMod::get_wives_unlock() const {
    std::vector<const RoleBeauty*> main, side, rest;
    for (const auto& [id, r] : records_) {
        if (!r.unlocked()) continue;
        const auto rank = r.FuJin.value_or(0);
        (rank == 2 ? main : rank == 1 ? side : rest).push_back(&r);
    }
    // With side consorts 2 (intimacy 80), 4 (50) and 7 (50), the order is 2, 7, 4.
    std::stable_sort(side.begin(), side.end(), [](const RoleBeauty* a, const RoleBeauty* b) {
        return a->intimacy() != b->intimacy() ? a->intimacy() > b->intimacy() : a->BeautyId > b->BeautyId;
    });
    main.insert(main.end(), side.begin(), side.end());
    main.insert(main.end(), rest.begin(), rest.end());
    return main;
}

std::vector<const RoleBeauty*> WivesMod::get_wives_lock() const {
    std::vector<const RoleBeauty*> out;
    for (const auto& [id, r] : records_)
        if (r.IsUnlock.value_or(0) == 0) out.push_back(&r);
    return out;
}

// An unknown id also gives false, so false alone does not mean that she is unlocked.
bool WivesMod::is_wives_lock(std::int64_t beautyId) const {
    const auto* r = get_wives_info(beautyId);
    return r && !r->unlocked();
}

std::vector<RoleBeauty> WivesMod::getcfdWivesInfo() const {
    std::vector<RoleBeauty> out;
    for (const auto& [id, r] : records_) out.push_back(r);
    // The sort is stable, so beauties with equal IsUnlock stay in id order.
    std::stable_sort(out.begin(), out.end(), [](const RoleBeauty& a, const RoleBeauty& b) {
        return a.IsUnlock.value_or(0) > b.IsUnlock.value_or(0);
    });
    return out;
}

std::int64_t WivesMod::get_total_intimacy() const {
    std::int64_t sum = 0;
    for (const auto* r : get_wives_unlock()) sum += r->intimacy();
    return sum;
}

// Does nothing for a beauty without a design row, since the minister's id comes from there.
void WivesMod::touchMinister(std::int64_t beautyId) {
    const auto* row = get_wives_setting(beautyId);
    if (row) mod<MinisterMod>().setMinisterInfo(row->CounsellorId, "BeautyAdd", json::array{0, 0, 0, 0});
}

// Opens the slots still at level 0 whose requirement is met; a requirement of 20 is met at exactly
// 20. Levels above 0 are left alone, and a drop in intimacy closes nothing.
void WivesMod::openSkills(RoleBeauty& r, std::int64_t intimacy) {
    if (!r.Skills) return;
    for (auto& slot : *r.Skills) {
        if (slot.size() < 2 || slot[1] != 0) continue;
        const auto* skill = get_skill_setting(slot[0]);
        if (!skill || skill->IntimacyRequire > intimacy) continue;
        slot[1] = 1;
        touchMinister(r.BeautyId);
    }
}

// Finds the field by name, writes it if the record holds it, then runs the follow-up steps of that
// field. Unknown ids are ignored. The follow-up depends on the field name alone, so it also runs
// when the write was skipped.
void WivesMod::setWivesInfo(std::int64_t beautyId, std::string_view field, std::int64_t value, std::optional<int> index,
                            std::optional<int> subIndex) {
    RoleBeauty* r = live(beautyId);
    if (!r) return;
    std::optional<std::int64_t>* number = field == "Intimacy"      ? &r->Intimacy
                                          : field == "Charm"       ? &r->Charm
                                          : field == "Position"    ? &r->Position
                                          : field == "BeautyExp"   ? &r->BeautyExp
                                          : field == "ChildrenNum" ? &r->ChildrenNum
                                          : field == "Favor"       ? &r->Favor
                                          : field == "IsUnlock"    ? &r->IsUnlock
                                          : field == "FuJin"       ? &r->FuJin
                                                                   : nullptr;
    // Kept before the overwrite, because the unlock test below needs the old intimacy.
    const std::int64_t previous = number && *number ? **number : 0;
    if (number && *number) **number = value;
    if (field == "Skills" && r->Skills && index && *index >= 1 && std::size_t(*index) <= r->Skills->size()) {
        auto& slot = (*r->Skills)[*index - 1];
        // Parts count from 1 here: 2 is slot[1], the level, and 3 is slot[2], the star. Part 1
        // would replace the skill id.
        const int part = subIndex.value_or(2);
        if (part >= 1 && std::size_t(part) <= slot.size()) slot[part - 1] = value;
    }
    if (field == "Intimacy") {
        // Going from 0 to 1 unlocks her, going from 0 to 5 does not. The flag is set directly, so
        // the unlock queue and the event are left to the IsUnlock branch.
        if (previous < 1 && r->Intimacy == 1) r->IsUnlock = 1;
        openSkills(*r, value);
    } else if (field == "IsUnlock") {
        // An unlock opens her at intimacy 1, but never lowers what she has (the same answer may have raised it).
        if (r->intimacy() < 1) setWivesInfo(beautyId, "Intimacy", 1);
        const auto* row = get_wives_setting(beautyId);
        if (row && (row->UnlockType == 3 || row->UnlockType == 0)) unlockQueue_.push_back(beautyId);
        // Counted after the flag was written, so she is already included.
        mod<session::AfMod>().setEvent("wivesNum", std::int64_t(get_wives_unlock().size()));
    } else if (field == "Skills") {
        touchMinister(beautyId);
    }
}

// Reading the queue empties it, so a second call returns nothing until another unlock. Beauties
// with equal keys keep the order in which they were unlocked, and a missing condition counts as 0.
std::vector<std::int64_t> WivesMod::getUnlockWives() {
    std::vector<std::int64_t> out = std::move(unlockQueue_);
    unlockQueue_.clear();
    const auto key = [this](std::int64_t id) {
        const auto* row = get_wives_setting(id);
        return row && row->UnlockCondition.size() >= 2 ? row->UnlockCondition[1] : 0;
    };
    std::stable_sort(out.begin(), out.end(), [&](std::int64_t a, std::int64_t b) { return key(a) < key(b); });
    return out;
}

bool WivesMod::judge_skill_red(const RoleBeauty* r) {
    if (!r || !r->Skills) return false;
    const auto& costs = mod<session::DataMod>().getTcData<TcBeautySkillsUpgradeRow>("TcBeautySkillsUpgrade");
    // The number of rows serves as the top level. With 10 rows, level 10 is skipped and level 9
    // looks up the cost of level 10.
    const auto maxLevel = std::int64_t(costs.size());
    for (std::size_t i = 0; i < r->Skills->size(); ++i) {
        const std::int64_t level = r->skillPart(int(i) + 1, 1);
        if (level <= 0 || level >= maxLevel) continue;
        const auto next =
            std::find_if(costs.begin(), costs.end(), [&](const auto& c) { return c.SkillLv == level + 1; });
        // One affordable slot is enough. The cost is looked up by slot number, so equal levels in
        // different slots can differ in price.
        if (next != costs.end() && next->cost(int(i) + 1) <= r->beautyExp()) return true;
    }
    return false;
}

bool WivesMod::getWiveSkillByBeautyId(std::int64_t beautyId) { return judge_skill_red(get_wives_info(beautyId)); }

// Without the item hook there is no red point; otherwise one item of the listed ids in stock is
// enough.
bool WivesMod::judge_award_red() const {
    const auto& count = courtHooks(client()).getItemCount;
    if (!count) return false;
    for (std::int64_t item : {521, 522, 519, 520})
        if (count(item) > 0) return true;
    return false;
}

// Only an unknown skill gives an empty result. If the addition or star row is missing, its fields
// stay 0, so callers can't tell a missing row from a zero bonus.
std::optional<SkillStarInfo> WivesMod::get_skill_Star_Info(std::int64_t skillId, std::int64_t starLv) {
    const auto* skill = get_skill_setting(skillId);
    if (!skill) return std::nullopt;
    auto& data = mod<session::DataMod>();
    SkillStarInfo out;
    const std::int64_t kind = skill->AdditionType;
    if (const auto* addition = data.findTcRow<TcBeautyAdditionRow>("TcBeautyAddition", {{"Id", kind}}))
        out.kind = addition->Type;
    if (const auto* star =
            data.findTcRow<TcBeautyStarLevelRow>("TcBeautyStarLevel", {{"AdditionId", kind}, {"Level", starLv}})) {
        out.value = star->Value;
        out.exp = star->Exp;
    }
    return out;
}

}  // namespace ost::modules
