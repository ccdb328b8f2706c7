/*
 * Reads and writes the role's fields directly in the login record, and keeps beside it what the
 * record does not hold: attribute totals, the base for power-up notices and resource counts.
 * Setters go through write, which stores the value and then lets announce tell the screens. Power
 * is special: announcing it recomputes the total through the session hooks. Every login runs
 * reset, which drops the cached values before it reports the VIP level again.
 */
#include "session/role/roleMod.hpp"

#include <algorithm>
#include <array>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "frame/utils/stringUtils.hpp"
#include "session/account/afMod.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/registries/unlockCounts.hpp"

namespace ost::session {

namespace {

// Writes to other fields are stored silently. The names must match the keys passed to the setters,
// hence "Power" although the record's field is "power".
constexpr std::array<std::string_view, 11> kAnnounced{"Nickname", "Sex",    "Gold",  "Soldier", "Food", "Silver",
                                                      "Lv",       "Avatar", "Power", "Exp",     "VipLv"};
constexpr std::int64_t kPowerMilestone = 600;

bool isNullOrFalse(const json::value& v) { return v.is_null() || (v.is_bool() && !v.get_bool()); }

}  // namespace

json::object* RoleMod::part(std::string_view name) const {
    auto* v = mod<DataMod>().liveTbData().if_contains(name);
    return v ? v->if_object() : nullptr;
}

const json::value* RoleMod::field(std::string_view partName, std::string_view key) const {
    const auto* p = part(partName);
    const auto* v = p ? p->if_contains(key) : nullptr;
    // Null and false count as absent, but 0 is a real value and is returned.
    return v && !isNullOrFalse(*v) ? v : nullptr;
}

std::int64_t RoleMod::getRid() const { return client().runtime().rid.value_or(0); }

void RoleMod::reset() {
    totals_ = {};
    resources_.clear();
    // Without a base, the first setRolePower after a login only records the power and shows no
    // rise.
    basePower_.reset();
    loginStatus_ = true;
    setRoleVIPLv(getRoleData<std::int64_t>("VipLv"));
}

std::size_t RoleMod::getLvCfgNum() { return mod<DataMod>().getTcData<LvUpgradeRow>("TcLvUpgradeCfg").size(); }

const LvUpgradeRow* RoleMod::getOffcierCfg(std::int64_t level) {
    return mod<DataMod>().findTcRow<LvUpgradeRow>("TcLvUpgradeCfg", json::object{{"Level", level}});
}

std::string RoleMod::getOffice(std::int64_t level) {
    const auto* row = getOffcierCfg(level);
    // A level without a row gives an empty name.
    return row ? row->Name : std::string();
}

std::optional<std::pair<std::int64_t, std::int64_t>> RoleMod::getUnlockCondition(std::int64_t systemId) {
    auto& data = mod<DataMod>();
    const auto found = data.filterTcData("TcPreviewSys", json::object{{"ID", systemId}}, true);
    if (found.empty()) return std::nullopt;
    const auto& row = data.getTcData("TcPreviewSys").rows[found.front()];
    const auto* cfg = row.is_object() ? row.get_object().if_contains("UnlockCfg") : nullptr;
    const auto pair = cfg ? fromJson<std::vector<std::int64_t>>(*cfg) : std::vector<std::int64_t>{};
    // A missing or short `UnlockCfg` is treated like an unknown system, so unlockRule reports it
    // as locked.
    if (pair.size() < 2) return std::nullopt;
    return std::make_pair(pair[0], pair[1]);
}

std::pair<bool, std::int64_t> RoleMod::unlockRule(std::int64_t systemId) {
    const auto cond = getUnlockCondition(systemId);
    if (!cond) return {false, 0};
    const auto [kind, required] = *cond;
    std::int64_t current = 0;
    if (kind == 1)
        current = number("Lv");
    else if (kind == 8)
        current = mod<DataMod>().record().OpenServerDay.value_or(0);
    else if (kind >= 2 && kind <= 9)
        current = frame::registered<UnlockCounts>(client()).count(int(kind)).value_or(0);
    // With 5 required and a current value of 4 the result is {false, 4}. A kind outside 1 to 9
    // compares as 0.
    return {required <= current, current};
}

bool RoleMod::judgeIsGuided(int n) const {
    const std::int64_t bits = getRoleData<std::int64_t>("SysGuid").value_or(0);
    // Step n is bit n - 1: with `SysGuid` 5 (binary 101), steps 1 and 3 are done and step 2 is
    // not. The limit of 63 keeps the shift clear of the sign bit.
    return n >= 1 && n <= 63 && ((bits >> (n - 1)) & 1) == 1;
}

std::int64_t RoleMod::getRolePower(int which) {
    if (which >= 1 && which <= 4) return totals_.attrs[which - 1];
    // Asking for the power also makes the screens refresh it, but nothing is recomputed.
    if (which == 0) {
        RoleFieldEvent e;
        e.field = "Power";
        client().events().dispatchEvent("upDateInfo", e);
    }
    return number("power");
}

bool RoleMod::getIsLike() const {
    const auto* p = part("RoleData");
    const auto* v = p ? p->if_contains("Status") : nullptr;
    // Starts at -1 so that a missing or unreadable status does not pass for 0, which means liked.
    std::int64_t status = -1;
    return v && jsondetail::readInteger(*v, status) && status == 0;
}

std::pair<int, std::int64_t> RoleMod::getAvatarIndex() const {
    const std::string avatar = getRoleBase<std::string>("ChatAvatar").value_or("");
    const auto& hooks = sessionHooks(client());
    if (!avatar.empty() && (avatar[0] == 'C' || avatar[0] == 'B')) {
        std::int64_t id = 0;
        parseInteger(avatar.substr(1), id);
        // "C12" looks up the position of id 12 and gives {1, position}; an id without a position
        // falls back to 1. A plain "7" gives {0, 7}.
        const auto at = hooks.portraitPosition ? hooks.portraitPosition(avatar[0], id) : std::nullopt;
        return {avatar[0] == 'C' ? 1 : 2, at.value_or(1)};
    }
    std::int64_t index = 0;
    parseInteger(avatar, index);
    return {0, index};
}

std::pair<std::optional<std::int64_t>, std::optional<std::int64_t>> RoleMod::getAvatarIndex2() const {
    const auto [kind, index] = getAvatarIndex();
    if (kind == 2) return {std::nullopt, index};
    // Place 1 belongs to the plain portrait, which is returned below, so ministers are shifted by
    // one: position 3 becomes 4.
    if (kind == 1) return {index + 1, std::nullopt};
    return {1, std::nullopt};
}

std::int64_t RoleMod::getResource(const std::string& key) const {
    auto it = resources_.find(key);
    return it == resources_.end() ? 0 : it->second;
}

bool RoleMod::write(std::string_view partName, const std::string& key, json::value value) {
    auto* p = part(partName);
    auto* slot = p ? p->if_contains(key) : nullptr;
    // Writing 0 is fine, but a stored null or false closes the field to later writes through here.
    if (!slot || isNullOrFalse(*slot)) return false;
    *slot = value;
    announce(key, value);
    return true;
}

bool RoleMod::setRoleData(std::string key, json::value value) {
    if (key == "Power") {
        auto* p = part("RoleData");
        auto* slot = p ? p->if_contains("power") : nullptr;
        if (!slot || isNullOrFalse(*slot)) return false;
        *slot = value;
        // The value works mostly as a flag: announce calls setRolePower, which overwrites the
        // field with the attribute total. Anything but null or false keeps the power-up notice
        // quiet.
        announce(key, value);
        return true;
    }
    return write("RoleData", key, std::move(value));
}

bool RoleMod::setRoleBase(const std::string& key, json::value value) {
    return write("RoleBase", key, std::move(value));
}

void RoleMod::announce(const std::string& key, const json::value& written) {
    if (std::find(kAnnounced.begin(), kAnnounced.end(), key) == kAnnounced.end()) return;
    // Recomputed before the events go out, so that listeners read the new total.
    if (key == "Power") setRolePower(!isNullOrFalse(written));
    for (const char* name : {"upDateInfo", "updateTopRes"}) {
        RoleFieldEvent e;
        e.field = key;
        client().events().dispatchEvent(name, e);
    }
}

void RoleMod::setRoleVIPLv(std::optional<std::int64_t> level) {
    if (!level) return;
    setRoleData("VipLv", *level);
    if (*level <= 0) return;
    auto& archive = mod<ArchiveMod>();
    auto record =
        archive.get<std::map<std::string, json::value>>("afRecord").value_or(std::map<std::string, json::value>{});
    // The archive flag lets the "vip" event go out once, although every login comes through here
    // with the level.
    if (record.count("vip1") && !isNullOrFalse(record["vip1"])) return;
    mod<AfMod>().setEvent("vip", 1);
    record["vip1"] = true;
    archive.set("afRecord", toJson(record));
    archive.save();
}

void RoleMod::setRolePower(bool quiet) {
    const auto& hooks = sessionHooks(client());
    totals_ = hooks.attributeTotals ? hooks.attributeTotals() : AttributeTotals{};
    const std::int64_t power = totals_.total;
    // With no base yet, earlier equals power, so a role that logs in above the milestone does not
    // report it.
    const std::int64_t earlier = basePower_.value_or(power);
    if (auto* p = part("RoleData")) (*p)["power"] = power;
    if (earlier <= kPowerMilestone && power > kPowerMilestone) mod<AfMod>().setEvent("power", kPowerMilestone);
    if (!basePower_) {
        basePower_ = power;
        return;
    }
    // With base 590 and a total of 620, the notice shows 590 to 620 and the base becomes 620. A
    // later 610 shows nothing and leaves the base at 620. A quiet call leaves the base too, so the
    // next open call shows the whole rise.
    if (quiet || power <= *basePower_) return;
    if (hooks.showPower) hooks.showPower(*basePower_, power);
    basePower_ = power;
}

void RoleMod::setBasePower() {
    // A record without "power" leaves the base as it is instead of setting it to 0.
    if (const auto* p = part("RoleData"); p && p->contains("power")) basePower_ = number("power");
}

void RoleMod::updateResource(const std::string& key, std::int64_t value) {
    resources_[key] = value;
    RoleResourceEvent e;
    e.key = key;
    e.value = value;
    client().events().dispatchEvent("role_update_res", e);
}

std::pair<std::string, std::int64_t> RoleMod::getStatus() const {
    std::string status = getRoleData<std::string>("LastStatus").value_or("0");
    if (status == "0") status = "story-0";
    const auto parts = frame::stringUtils::split(status, "-");
    std::int64_t step = 0;
    // "story-5" gives {"story", 5}; a text without "-" gives step 0.
    if (parts.size() > 1) parseInteger(parts[1], step);
    return {parts.empty() ? std::string() : parts[0], step};
}

}  // namespace ost::session
