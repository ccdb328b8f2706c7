// The minister records: the reset from the login record, the single setter, and the lists and sort orders.

#include "modules/court/ministerMod.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "modules/court/courtHooks.hpp"
#include "modules/court/wivesMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

/// The fields whose change recomputes the attribute values.
bool recomputes(std::string_view field) {
    // For a field outside this list the setter stops after storing it, so the attributes and the
    // power keep their values. A new field that feeds the attributes has to be added here.
    for (std::string_view f : {"HaloLv", "HaloBreakLv", "BeautyAdd", "PillAdd", "Lv", "Talent", "IsLock"})
        if (f == field) return true;
    return false;
}

/// Four values, whatever the server sent: a short list is padded with zeros, a long one cut.
void fitFour(std::vector<std::int64_t>& list) { list.resize(4, 0); }

/// Writes `value` into `list` at `index` (from 1) or, without index, replaces the list.
template <class T>
void writeList(std::vector<T>& list, const json::value& value, std::optional<int> index) {
    // An index outside the list is dropped and the list never grows: with three entries, index 3
    // overwrites the last one and index 4 changes nothing.
    if (!index) {
        list = fromJson<std::vector<T>>(value);
        return;
    }
    if (*index >= 1 && std::size_t(*index) <= list.size()) list[*index - 1] = fromJson<T>(value);
}

}  // namespace

void MinisterMod::onCreate() {
    // The beauties reset before the ministers on every login, since the ministers' attributes read them.
    mod<WivesMod>().setResetByMinisters(true);
    reset();
}

// The order matters: the ministers' attributes read the beauties, and the power sums the ministers
// and the children, so it comes last, when both are fresh.
void MinisterMod::loginReset() {
    mod<WivesMod>().init();
    reset();
    if (const auto& children = courtHooks(client()).resetChildren) children();
    updatePower();
}

// Empties the maps before filling them, so rows gone from the tables don't linger. Pointers from
// get_minister_setting and get_treasure_cfg end here. It has to run before the records are built,
// since reset makes one record for each row of settings_.
void MinisterMod::buildSettings() {
    auto& data = mod<session::DataMod>();
    settings_.clear();
    for (const auto& row : data.getTcData<TcCounsellorRow>("TcCounsellor")) settings_[row.CounsellorId] = row;
    books_.clear();
    for (const auto& row : data.getTcData<TcTalentRow>("TcTalent")) books_[row.Id] = row;
    get_setting_upgrade();
    get_setting_peerages();
}

RoleCounsellor MinisterMod::defaultRecord(const TcCounsellorRow& row) {
    RoleCounsellor r;
    r.CounsellorId = r.Id = row.CounsellorId;
    r.CounsellorType = row.CounsellorType;
    // Each talent starts as {id, 1}, two values, while an entry written by action10102 has three.
    // Check the size before reading a probability.
    for (std::int64_t talent : row.Talent) r.Talent.push_back({talent, 1});
    return r;
}

// Builds the records in three passes: a fresh one for every minister in the tables, then the login
// entries laid over them, then the attributes. It doesn't touch the power; loginReset does that
// afterwards. All pointers into records_ end here.
void MinisterMod::reset() {
    records_.clear();
    newUnlocks_.clear();
    newUnlocksShow_.clear();
    buildSettings();
    for (const auto& [id, row] : settings_) {
        records_[id] = defaultRecord(row);
        // Taken before any login entry is merged, so it describes the minister's start and not the
        // player's progress.
        records_[id].InitAptitude = get_treasure_aptitude(id, true).total;
    }
    const auto entries = mod<session::DataMod>()
                             .getTbData<std::vector<json::value>>("RoleCounsellor")
                             .value_or(std::vector<json::value>{});
    for (const auto& entry : entries) {
        // The entry is parsed twice: here just for the id, and below onto a copy of the record it
        // belongs to.
        const auto id = fromJson<RoleCounsellor>(entry).CounsellorId;
        auto found = records_.find(id);
        if (found == records_.end()) continue;  // no such minister in the tables
        // A field that the entry lacks keeps the fresh record's value, so later answers always find it held.
        RoleCounsellor merged = found->second;
        readJson(entry, merged);
        // The type and the initial aptitude come from the tables, so whatever the entry carried
        // for them is put back.
        merged.CounsellorType = found->second.CounsellorType;
        merged.InitAptitude = found->second.InitAptitude;
        merged.Id = id;
        // These bonuses are derived values. They start from zero here and are worked out by the
        // last pass, not taken from the server.
        merged.BeautyAdd = merged.HaloAdd = {0, 0, 0, 0};
        merged.IsLock = 0;
        fitFour(merged.PillAdd);
        fitFour(merged.AttributeValue);
        merged.IsShowSprite.reset();
        // Types 6 and 7 alone get a value; for the others the field stays empty, and the setter
        // then ignores writes to it.
        if (merged.CounsellorType == 6 || merged.CounsellorType == 7) merged.IsShowSprite = false;
        found->second = std::move(merged);
    }
    // A separate pass, so that each computation finds every other record already merged.
    for (auto& [id, record] : records_) computeAttributes(record);
}

// The writable access to a record, used by the setter. Other callers get the const pointer from
// get_minister_info, so that changes go through setMinisterInfo and its recomputation.
RoleCounsellor* MinisterMod::live(std::int64_t id) {
    auto it = records_.find(id);
    return it == records_.end() ? nullptr : &it->second;
}

const RoleCounsellor* MinisterMod::get_minister_info(std::int64_t id) const {
    auto it = records_.find(id);
    return it == records_.end() ? nullptr : &it->second;
}

const TcCounsellorRow* MinisterMod::get_minister_setting(std::int64_t id) const {
    auto it = settings_.find(id);
    return it == settings_.end() ? nullptr : &it->second;
}

// Stores one field and then brings the derived values up to date if the field calls for it. An
// unknown minister or field is ignored without a sign to the caller. `index` counts from 1 and
// matters for "PillAdd" and "Talent" alone. With `skipPower` a caller can make several changes and
// call updatePower once at the end.
void MinisterMod::setMinisterInfo(std::int64_t id, std::string_view field, const json::value& value,
                                  std::optional<int> index, bool skipPower) {
    RoleCounsellor* r = live(id);
    if (!r) return;
    // Picks the target of the plain number fields. A null result means that the field needs its
    // own handling below.
    std::int64_t* number = field == "Lv"            ? &r->Lv
                           : field == "NowSilver"   ? &r->NowSilver
                           : field == "Peerages"    ? &r->Peerages
                           : field == "AptitudeExp" ? &r->AptitudeExp
                           : field == "SkillExp"    ? &r->SkillExp
                           : field == "SkillLv"     ? &r->SkillLv
                           : field == "HaloLv"      ? &r->HaloLv
                           : field == "HaloBreakLv" ? &r->HaloBreakLv
                                                    : nullptr;
    if (number) {
        *number = fromJson<std::int64_t>(value);
    } else if (field == "BreakLv") {
        r->BreakLv = fromJson<std::int64_t>(value);
    } else if (field == "PillAdd") {
        writeList(r->PillAdd, value, index);
        // Replacing the whole list can change its length, so it is brought back to four values
        // before the attributes are computed.
        fitFour(r->PillAdd);
    } else if (field == "BeautyAdd") {
        // Only a trigger: the recomputation below overwrites it.
    } else if (field == "Talent") {
        writeList(r->Talent, value, index);
    } else if (field == "IsShowSprite") {
        if (r->IsShowSprite) r->IsShowSprite = fromJson<bool>(value);
    } else if (field != "IsLock") {
        return;
    }
    if (!recomputes(field)) return;
    // The passed value isn't read: writing "IsLock" means unlocking. The lock is cleared first
    // because recomputeGroup takes in unlocked ministers only, and the newcomer has to count among
    // them. Types 0 and 1 have no group step, so just the minister itself is recomputed.
    if (field == "IsLock") {
        r->IsLock = 0;  // nothing locks a minister again
        if (r->CounsellorType >= 2) recomputeGroup(r->CounsellorType);
    }
    computeAttributes(*r);
    if (!skipPower) updatePower();
}

// Reads by the names that the setter uses, plus "HaloAdd" and "AttributeValue", which the setter
// refuses. Lists need an index from 1: "PillAdd" with index 2 gives the second value, and without
// an index or with 5 it gives nothing. "Talent" and "IsShowSprite" aren't numbers and give nothing
// either.
std::optional<std::int64_t> MinisterMod::ministerField(std::int64_t id, std::string_view field,
                                                       std::optional<int> index) const {
    const RoleCounsellor* r = get_minister_info(id);
    if (!r) return std::nullopt;
    const auto element = [&](const std::vector<std::int64_t>& list) -> std::optional<std::int64_t> {
        if (!index || *index < 1 || std::size_t(*index) > list.size()) return std::nullopt;
        return list[*index - 1];
    };
    if (field == "Lv") return r->Lv;
    if (field == "NowSilver") return r->NowSilver;
    if (field == "Peerages") return r->Peerages;
    if (field == "BreakLv") return r->BreakLv;
    if (field == "AptitudeExp") return r->AptitudeExp;
    if (field == "SkillExp") return r->SkillExp;
    if (field == "SkillLv") return r->SkillLv;
    if (field == "HaloLv") return r->HaloLv;
    if (field == "HaloBreakLv") return r->HaloBreakLv;
    if (field == "IsLock") return r->IsLock;
    if (field == "PillAdd") return element(r->PillAdd);
    if (field == "BeautyAdd") return element(r->BeautyAdd);
    if (field == "HaloAdd") return element(r->HaloAdd);
    if (field == "AttributeValue") return element(r->AttributeValue);
    return std::nullopt;
}

// Leaves the power alone, so the caller has to update it once the whole group is done.
void MinisterMod::recomputeGroup(std::int64_t type) {
    for (auto& [id, record] : records_)
        if (record.CounsellorType == type && record.unlocked()) computeAttributes(record);
}

void MinisterMod::updatePower() {
    auto& role = mod<session::RoleMod>();
    // "Power" without a value makes the role sum the ministers' and the children's attributes again.
    if (!role.setRoleData("Power", nullptr)) role.setRolePower();
}

// Works out each key once and sorts the keys with their positions, so a costly key function isn't
// run again at every comparison. Equal keys go by lower CounsellorId in both directions.
std::vector<RoleCounsellor> MinisterMod::sortedBy(std::vector<RoleCounsellor> list,
                                                  const std::function<double(const RoleCounsellor&)>& key,
                                                  bool ascending) {
    std::vector<std::pair<double, std::size_t>> keys;
    for (std::size_t i = 0; i < list.size(); ++i) keys.push_back({key(list[i]), i});
    std::stable_sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first) return ascending ? a.first < b.first : a.first > b.first;
        return list[a.second].CounsellorId < list[b.second].CounsellorId;
    });
    std::vector<RoleCounsellor> out;
    out.reserve(list.size());
    // The records are moved out after the sort has ended, because the comparison still reads their
    // ids from `list`. Each position occurs once, so no record is moved twice.
    for (const auto& [k, i] : keys) out.push_back(std::move(list[i]));
    return out;
}

// Returns copies, so changing them doesn't change the held records. Without `order` they come as
// records_ holds them; 0 sorts by rising initial aptitude and any other number by falling, with
// ties by lower id.
std::vector<RoleCounsellor> MinisterMod::get_minister_UnLock(std::optional<int> order) const {
    std::vector<RoleCounsellor> out;
    for (const auto& [id, r] : records_)
        if (r.unlocked()) out.push_back(r);
    if (!order) return out;
    std::stable_sort(out.begin(), out.end(), [asc = *order == 0](const RoleCounsellor& a, const RoleCounsellor& b) {
        if (a.InitAptitude != b.InitAptitude)
            return asc ? a.InitAptitude < b.InitAptitude : a.InitAptitude > b.InitAptitude;
        return a.CounsellorId < b.CounsellorId;
    });
    return out;
}

// Unlike the unlocked list, this one points into records_, so the pointers must not outlive the
// next reset.
std::vector<const RoleCounsellor*> MinisterMod::get_minister_lock() const {
    std::vector<const RoleCounsellor*> out;
    for (const auto& [id, r] : records_)
        if (!r.unlocked()) out.push_back(&r);
    return out;
}

// Takes `order` like get_minister_UnLock, but sorts by SumAptitude, the record's current total,
// instead of the initial aptitude.
std::vector<RoleCounsellor> MinisterMod::get_minister_UnLockBySumAptitude(std::optional<int> order) {
    auto list = get_minister_UnLock();
    if (!order) return list;
    return sortedBy(
        std::move(list), [](const RoleCounsellor& r) { return r.SumAptitude; }, *order == 0);
}

std::vector<RoleCounsellor> MinisterMod::getCfdMinisterInfo() const {
    std::vector<RoleCounsellor> out;
    // Two passes put the unlocked ministers before the locked ones and keep the order of records_
    // within each group.
    for (bool unlocked : {true, false})
        for (const auto& [id, r] : records_)
            if (r.unlocked() == unlocked) out.push_back(r);
    return out;
}

std::pair<std::int64_t, std::vector<std::int64_t>> MinisterMod::get_minister_amount(std::int64_t type) const {
    std::vector<std::int64_t> ids;
    for (const auto& [id, r] : records_)
        if (r.unlocked() && r.CounsellorType == type) ids.push_back(id);
    return {std::int64_t(ids.size()), ids};
}

// Counts locked ministers too, so together with get_minister_amount it gives "held out of all" for
// a type.
std::int64_t MinisterMod::get_all_type_minister_amount(std::int64_t type) const {
    return std::count_if(records_.begin(), records_.end(),
                         [type](const auto& kv) { return kv.second.CounsellorType == type; });
}

// Translates the chosen sort condition into a key; a value outside 1 to 4 gives an empty list, not
// an unsorted one.
std::vector<RoleCounsellor> MinisterMod::getSortData() {
    switch (sortCondition_) {
        case 1:
            return ministerSorte("grade");
        case 2:
            return ministerSorte("fight");
        case 3:
            return ministerSorte("talent");
        case 4:
            return ministerSorte("attribute");
        default:
            return {};
    }
}

// All keys but "id" put the highest value first. An unknown key returns the list by rising initial
// aptitude, as it was fetched.
std::vector<RoleCounsellor> MinisterMod::ministerSorte(std::string_view key) {
    auto list = get_minister_UnLock(0);
    if (key == "id")
        return sortedBy(
            std::move(list), [](const RoleCounsellor&) { return 0.0; }, true);
    std::function<double(const RoleCounsellor&)> by;
    if (key == "grade")
        by = [](const RoleCounsellor& r) { return double(r.Lv); };
    else if (key == "talent")
        by = [this](const RoleCounsellor& r) { return get_treasure_aptitude(r.CounsellorId).total; };
    else if (key == "attribute") {
        // The sums are written into the copies before they are sorted, so the returned records
        // carry totalAtr for display. The held records don't get it.
        for (auto& r : list) r.totalAtr = r.attributeSum();
        by = [](const RoleCounsellor& r) { return double(r.totalAtr); };
    } else if (key == "fight")
        by = [this](const RoleCounsellor& r) { return double(get_minister_fight(r.CounsellorId)); };
    else
        return list;
    return sortedBy(std::move(list), by, false);
}

// Puts the id on two lists that are cleared separately, so finishing with one doesn't lose the
// other. Nothing checks for repeats: an id added twice is listed twice.
void MinisterMod::newUnLock_add(std::int64_t id) {
    newUnlocks_.push_back(id);
    newUnlocksShow_.push_back(id);
}

// 2 clears the show list; any other number clears the first one.
void MinisterMod::newUnLock_clear(int which) {
    if (which == 2)
        newUnlocksShow_.clear();
    else
        newUnlocks_.clear();
}

// Without the hook every count is 0, so cost checks then report the items as lacking and the held
// list is empty.
std::int64_t MinisterMod::itemCount(std::int64_t itemId) const {
    const auto& count = courtHooks(client()).getItemCount;
    return count ? count(itemId) : 0;
}

}  // namespace ost::modules
