// The bag, the configurations, the reward road and the worn dresses.
#include "modules/economy/itemMod.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules {

namespace {

/// Where the totals of ids kept outside the bag live.
const std::map<std::int64_t, std::string>& fieldMap() {
    // Ids whose totals are record fields, not bag entries. The text is the field name passed to
    // the role, minister or wife record. The same name may serve several ids, as IsUnlock does for
    // 1100 and 1201, so the map cannot be read backwards.
    static const std::map<std::int64_t, std::string> kFields{
        {1, "Gold"},        {2, "Silver"},         {3, "Food"},      {4, "Soldier"},        {5, "Exp"},
        {6, "Fame"},        {16, "BeautyStarExp"}, {1000, "IsLock"}, {1006, "AptitudeExp"}, {1007, "SkillExp"},
        {1100, "IsUnlock"}, {1101, "Intimacy"},    {1102, "Charm"},  {1103, "BeautyExp"},   {1104, "Favor"},
        {1201, "IsUnlock"}};
    return kFields;
}

// Ids 1001 to 1004, both ends included, share the minister's list field PillAdd, which is why they
// are absent from the field map.
constexpr std::int64_t kFirstPill = 1001;
constexpr std::int64_t kLastPill = 1004;
constexpr std::int64_t kSkillExp = 1007;

// True for the kinds whose total belongs to a minister or wife. The kind alone does not decide
// where an entry goes: setCurrRewardData also wants a holder id in it.
bool holderBound(const ItemCfg& cfg) {
    return cfg.Type1 == itemKind::kMinisterBound || cfg.Type1 == itemKind::kWifeItem ||
           cfg.Type1 == itemKind::kWifeBound;
}

}  // namespace

ItemLasting& ItemMod::lasting() const { return client().lasting<ItemLasting>(); }

bool ItemMod::loadingDebugMod() const {
    return client().folders().exists("debug/debug.png", platform::BaseDir::Resource);
}

// Runs on creation and again on each login, so every step replaces what the previous login left.
// With the debug picture present it returns before the first step, and the dresses and frames stay
// as they were too.
void ItemMod::init() {
    if (loadingDebugMod()) return;
    auto& data = mod<session::DataMod>();
    tbItemDataToKey(data.getTbData<std::vector<ItemRecord>>("RoleItem").value_or(std::vector<ItemRecord>{}));
    // Merges the table rows into the lasting map without clearing it: a server-sent configuration
    // survives unless a table row has the same id, in which case the row replaces it.
    getItemNewCfg();
    jumpConfig_.clear();
    dresses_ = data.getTbData<std::vector<DressEntry>>("DressList").value_or(std::vector<DressEntry>{});
    manifesto_ = data.getTbData<std::map<std::string, std::string>>("ManifestoDict")
                     .value_or(std::map<std::string, std::string>{});
    // Has to follow the loading of dresses_, since the fashion is picked from that list.
    lastFashion_ = showFashionId(&dresses_);
    avatarBoxes_ = data.getTbData<std::vector<DressEntry>>("AvatarList").value_or(std::vector<DressEntry>{});
}

// The bag.

const ItemRecord* ItemMod::getItemInfo(std::int64_t id) const {
    const auto it = bag_.find(id);
    return it == bag_.end() || it->second.Num == 0 ? nullptr : &it->second;
}

// A bag record wins even for gold; the role's gold is asked only when the bag has no record for id
// 1.
std::int64_t ItemMod::getItemCount(std::int64_t id) const {
    if (const auto it = bag_.find(id); it != bag_.end()) return it->second.Num;
    return id == itemId::kGold ? mod<session::RoleMod>().getRoleGold() : 0;
}

void ItemMod::setItemDataClearNull() {
    std::erase_if(bag_, [](const auto& kv) { return kv.second.Num == 0; });
}

// Replaces the whole bag. If an id occurs twice, the later record wins; the numbers are not added.
void ItemMod::tbItemDataToKey(const std::vector<ItemRecord>& records) {
    bag_.clear();
    for (const auto& r : records) bag_[r.ItemId] = r;
}

// Configurations.

const ItemCfg* ItemMod::getItemCfg(std::int64_t id) const {
    const auto& configs = lasting().configs;
    const auto it = configs.find(id);
    return it == configs.end() ? nullptr : &it->second;
}

void ItemMod::getItemNewCfg() {
    auto& configs = lasting().configs;
    for (const auto& row : mod<session::DataMod>().getTcData<ItemCfg>("TcItem")) configs[row.Id] = row;
}

void ItemMod::setUniversalItemCfg(const UniversalItemConfig& configs) {
    const std::string lang = client().settings().language;
    for (const auto& [key, value] : configs) {
        std::int64_t id = 0;
        // Keys that are not whole numbers and values that are not objects are skipped, and the
        // remaining configurations are still read.
        if (!jsondetail::keyToInteger(key, id) || !value.is_object()) continue;
        json::object record = value.get_object();
        const auto* langs = record.if_contains("Langs");
        const auto* own = langs && langs->is_object() ? langs->get_object().if_contains(lang) : nullptr;
        if (own && own->is_object()) {
            // The texts are copied first because own points into record, and adding a field to
            // record may move its storage. A Name under the current language then overwrites the
            // general Name, while fields the language lacks keep the general value.
            const json::object texts = own->get_object();
            for (const auto& field : texts) record[field.key()] = field.value();
        }
        lasting().configs[id] = fromJson<ItemCfg>(record);
    }
}

// A missing address keeps the one already stored.
void ItemMod::setUniversalItemBaseUrl(std::optional<std::string> url) {
    if (url) lasting().universalBaseUrl = std::move(url);
}

// Rewards.

void ItemMod::setCurrRewardData(const std::vector<session::RemainItem>& entries) {
    auto& rewards = lasting().rewards;
    rewards = {};
    for (const auto& entry : entries) {
        if (entry.ItemId == 0) return;  // a malformed list ends here, without the announcement
        const ItemCfg* cfg = getItemCfg(entry.ItemId);
        const auto field = fieldMap().find(entry.ItemId);
        std::optional<RewardEntry> gain;
        // Asked before the role fields because ids such as 1006 and 1007 are in the field map as
        // well; in the other order a minister's experience would be written to the role.
        if (cfg && holderBound(*cfg) && (entry.CounsellorId || entry.BeautyId)) {
            gain = applyToHolder(entry, *cfg);
        } else if (field != fieldMap().end() && (!cfg || cfg->Type1 != itemKind::kWifeBound)) {
            gain = applyToRole(entry, field->second);
        } else {
            gain = applyToBag(entry, cfg);
        }
        if (gain) rewards.push_back(*gain);
    }
    client().events().dispatchEvent("upDateItem");
}

std::optional<RewardEntry> ItemMod::applyToHolder(const session::RemainItem& entry, const ItemCfg& cfg) {
    const auto* holders = client().provided<ItemHolders>();
    // Relies on the caller having checked that one of the two ids is set; the minister's id wins
    // when both are.
    const std::int64_t holder = entry.CounsellorId ? *entry.CounsellorId : *entry.BeautyId;
    if (!holders) return std::nullopt;
    if (entry.ItemId >= kFirstPill && entry.ItemId <= kLastPill) {
        // For pills, Type2 of the configuration is the position in the PillAdd list, counted from
        // 1.
        const int index = int(cfg.Type2);
        const auto old = holders->ministerField(holder, "PillAdd", index);
        if (!old) return std::nullopt;
        holders->setMinisterInfo(holder, "PillAdd", entry.Num, index);
        return RewardEntry{.ItemId = entry.ItemId, .Num = entry.Num - *old, .Id = holder};
    }
    const auto field = fieldMap().find(entry.ItemId);
    // A holder-bound item without a field name is kept as an ordinary bag item, and its gain then
    // carries no holder id.
    if (field == fieldMap().end()) return applyToBag(entry, &cfg);
    const bool minister = cfg.Type1 == itemKind::kMinisterBound;
    const auto old = minister ? holders->ministerField(holder, field->second, std::nullopt)
                              : holders->wifeField(holder, field->second);
    if (!old) return std::nullopt;
    if (minister) {
        holders->setMinisterInfo(holder, field->second, entry.Num, std::nullopt);
        // Skill experience may arrive with the level it led to. The level is stored alongside but
        // gets no gain entry of its own.
        if (entry.ItemId == kSkillExp && entry.CounsellorLv)
            holders->setMinisterInfo(holder, "SkillLv", *entry.CounsellorLv, std::nullopt);
    } else {
        holders->setWivesInfo(holder, field->second, entry.Num);
    }
    return RewardEntry{.ItemId = entry.ItemId, .Num = entry.Num - *old, .Id = holder};
}

RewardEntry ItemMod::applyToRole(const session::RemainItem& entry, const std::string& field) {
    auto& role = mod<session::RoleMod>();
    // The old total must be read before setRoleData overwrites it: with 1000 held and an entry of
    // 1200, the gain is 200.
    const std::int64_t old = role.number(field);
    role.setRoleData(field, entry.Num);
    return {.ItemId = entry.ItemId, .Num = entry.Num - old};
}

RewardEntry ItemMod::applyToBag(const session::RemainItem& entry, const ItemCfg* cfg) {
    const ItemRecord record{.ItemId = entry.ItemId, .Num = entry.Num, .ExpireTime = entry.ExpireTime};
    RewardEntry gain{.ItemId = entry.ItemId, .Num = entry.Num, .ExpireTime = entry.ExpireTime};
    // held points at the bag record that saveAward overwrites below, so the gain is worked out
    // first. With 5 held and a new total of 8 it is 3; a dress already held gives 1 whatever its
    // totals. An item not held keeps the entry's Num and ExpireTime.
    if (const ItemRecord* held = getItemInfo(entry.ItemId)) {
        const bool dress = cfg && cfg->Type1 == itemKind::kDress;
        gain = {.ItemId = entry.ItemId, .Num = dress ? 1 : entry.Num - held->Num};
    }
    saveAward(record);
    return gain;
}

// Gives the first match only, so when two ministers gained the same item the second gain is not
// found this way. The pointer holds until the gains are next replaced.
const RewardEntry* ItemMod::getCurrRewardData(std::int64_t id) const {
    for (const auto& r : getTempItemData())
        if (r.ItemId == id) return &r;
    return nullptr;
}

std::vector<ItemRecord> ItemMod::transformItemList(std::span<const AwardPair> pairs) {
    std::vector<ItemRecord> out;
    for (const auto& p : pairs) out.push_back(rewardFormat(p));
    return out;
}

// Keeps id and amount only; ExpireTime has no place in a pair.
std::vector<AwardPair> ItemMod::transformItemList2(std::span<const ItemRecord> records) {
    std::vector<AwardPair> out;
    for (const auto& r : records) out.push_back({.itemId = r.ItemId, .num = r.Num});
    return out;
}

// Dresses, titles and frames.

bool ItemMod::wornUntilLater(std::int64_t id) const {
    const auto it = bag_.find(id);
    if (it == bag_.end() || !it->second.ExpireTime) return false;
    return *it->second.ExpireTime > mod<session::DataMod>().getNowTime();
}

std::vector<DressEntry> ItemMod::getFashionDressList() const {
    std::vector<DressEntry> out;
    for (const auto& d : dresses_)
        if (wornUntilLater(d.ItemId)) out.push_back(d);
    return out;
}

// A missing list, or one whose entries are all excluded, gives an entry with ItemId 0, which
// callers read as nothing worn. Without the constants' list nothing is excluded.
DressEntry ItemMod::firstNotIn(const std::vector<DressEntry>* list, const char* key) {
    if (!list) return {};
    const auto excluded =
        mod<session::DataMod>().getEnvCfg<std::vector<std::int64_t>>(key).value_or(std::vector<std::int64_t>{});
    for (const auto& d : *list)
        if (std::find(excluded.begin(), excluded.end(), d.ItemId) == excluded.end()) return d;
    return {};
}

DressEntry ItemMod::showFashionId(const std::vector<DressEntry>* list) { return firstNotIn(list, "FashionNoClothes"); }

DressEntry ItemMod::showTitleId(const std::vector<DressEntry>* list) { return firstNotIn(list, "FashionNoTitle"); }

std::int64_t ItemMod::getLastFashionId() {
    // Once the fashion has run out it is forgotten, and 0 is returned until init picks one again.
    if (!wornUntilLater(lastFashion_.ItemId)) lastFashion_ = {};
    return lastFashion_.ItemId;
}

std::vector<ItemRecord> ItemMod::shizhuangData() const {
    const auto& rows = mod<session::DataMod>().getTcData<ItemCfg>("TcItem");
    const std::int64_t now = mod<session::DataMod>().getNowTime();
    std::vector<ItemRecord> out;
    // One pass over the table per kind puts all kDress rows before the kTimedDress rows, with
    // table order kept inside each group. Dresses not held are listed too, with their count and an
    // expiry of 0.
    for (const std::int64_t kind : {itemKind::kDress, itemKind::kTimedDress}) {
        for (const auto& row : rows) {
            if (row.Type1 != kind) continue;
            std::int64_t expire = 0;
            if (const auto it = bag_.find(row.Id); it != bag_.end() && it->second.ExpireTime)
                expire = kind == itemKind::kTimedDress ? *it->second.ExpireTime + now : *it->second.ExpireTime;
            out.push_back({.ItemId = row.Id, .Num = getItemCount(row.Id), .ExpireTime = expire});
        }
    }
    return out;
}

// A frame is listed when its bag record has an ExpireTime, whatever the value; frames without a
// record are left out.
std::vector<DressEntry> ItemMod::getAvatarBox() const {
    std::vector<DressEntry> out;
    for (const auto& d : avatarBoxes_) {
        const auto it = bag_.find(d.ItemId);
        if (it != bag_.end() && it->second.ExpireTime) out.push_back(d);
    }
    return out;
}

}  // namespace ost::modules
