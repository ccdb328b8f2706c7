#pragma once
// The player's items: the bag, the item configurations, worn dresses, titles and frames, and the gains of the latest
// answer. Every reward passes through `setCurrRewardData`, which the network calls with the `RemainList` of each
// successful answer before the feature's callback runs; it writes each new total into the bag, the role record or a
// minister's or wife's record, and turns the totals into gains that popups and callbacks read (`getTempItemData`).
//
// What callers may rely on:
// - The bag starts from `RoleItem` of the login record on first use and on every login.
// - The gains, the server-sent configurations and the picture address of universal items outlive a new login; the
//   gains are replaced as a whole by the next answer that carries a `RemainList`, so a list a caller kept stays as it
//   was.
// - An entry that cannot be applied is skipped and the rest are applied: an item without configuration is kept as a
//   plain bag item, and an entry for a minister or wife without record changes nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "frame/module.hpp"
#include "modules/economy/itemRecords.hpp"
#include "session/net/netServices.hpp"

namespace ost::modules {

/// The records of ministers and wives, which the court keeps; the court lends them (`client.provide`). Without them,
/// entries bound to a minister or wife are skipped.
struct ItemHolders {
    /// A minister's field (for a list field, its element `index`, from 1); nullopt when there is no such minister.
    std::function<std::optional<std::int64_t>(std::int64_t id, const std::string& field, std::optional<int> index)>
        ministerField;
    std::function<void(std::int64_t id, const std::string& field, std::int64_t value, std::optional<int> index)>
        setMinisterInfo;
    /// A wife's field; nullopt when there is no such wife.
    std::function<std::optional<std::int64_t>(std::int64_t id, const std::string& field)> wifeField;
    std::function<void(std::int64_t id, const std::string& field, std::int64_t value)> setWivesInfo;
};

/// A place where an item can be had: a jump of the router and its tab (-1: not offered as a jump).
struct ItemJump {
    std::int64_t sceneId = 0;
    std::int64_t tabIndex = 0;
    bool operator==(const ItemJump&) const = default;
};

/// A row of `TcItemOutputJump`.
struct ItemOutputJumpRow {
    std::int64_t ItemId = 0;
    std::vector<std::int64_t> FixedJump;
    std::vector<std::int64_t> PossibleJump;
    std::vector<std::int64_t> NoJump;
};
JSON_FIELDS(ItemOutputJumpRow, ItemId, FixedJump, PossibleJump, NoJump)

/// A row of `TcItemMix`.
struct ItemMixRow {
    std::int64_t Id = 0;
    std::int64_t Target = 0;
    std::int64_t Type = 0;
    json::value Demand;
};
JSON_FIELDS(ItemMixRow, Id, Target, Type, Demand)

/// A cell of the composition grid: a group header (`imgId`), or a recipe.
struct CompositeCell {
    std::optional<std::int64_t> imgId;
    std::int64_t ItemId = 0;  ///< the item made
    std::int64_t Num = 0;     ///< held of it
    std::int64_t Id = 0;      ///< the material
    std::int64_t requireNum = 0;
    std::int64_t Type = 0;
};

/// A worn dress, title or frame.
struct DressEntry {
    std::int64_t ItemId = 0;
};
JSON_FIELDS(DressEntry, ItemId)

/// The answer of using an item on a minister or wife, with what the screens show of it.
struct ItemUseAnswer {
    json::value answer;  ///< the answer as it came
    std::int64_t useItemId = 0;
    /// Attribute gains shown for the books 113 to 115; they change no total.
    std::vector<ItemRecord> tempAddItem;
    /// Wife items: 1 for 1105 and 1106, else 2.
    std::optional<std::int64_t> AddType;
    struct BeautyGain {
        std::int64_t BeautyId = 0;
        std::int64_t increaseExp = 0;
        bool MiracleTrigger = false;  ///< two or more gains came for her
    };
    std::vector<BeautyGain> tBeautyAdd;
};

/// Configurations that the server sends for universal items: item id as text to a record read like a `TcItem` row,
/// which may carry `Langs` (language code to the fields of that language).
using UniversalItemConfig = json::object;

/// What outlives the item module: the configurations, the last gains and the universal pictures' address.
struct ItemLasting {
    std::map<std::int64_t, ItemCfg> configs;
    std::vector<RewardEntry> rewards;
    std::optional<std::string> universalBaseUrl;
};

class ItemMod : public frame::Module {
public:
    // The bag.
    const std::map<std::int64_t, ItemRecord>& getItemData() const { return bag_; }
    /// The record when it holds more than 0, else nullptr.
    const ItemRecord* getItemInfo(std::int64_t id) const;
    /// `Num` of the record (also 0); without one, the role's gold for id 1 and 0 otherwise.
    std::int64_t getItemCount(std::int64_t id) const;
    void saveAward(const ItemRecord& record) { bag_[record.ItemId] = record; }
    void setItemDataClearNull();
    void tbItemDataToKey(const std::vector<ItemRecord>& records);

    // Configurations.
    const ItemCfg* getItemCfg(std::int64_t id) const;
    const std::map<std::int64_t, ItemCfg>& getTcItem() const { return lasting().configs; }
    void getItemNewCfg();
    /// Server configurations of universal items, keyed by id as text; the current language's `Langs` win.
    void setUniversalItemCfg(const UniversalItemConfig& configs);
    std::optional<std::string> getUniversalItemBaseUrl() const { return lasting().universalBaseUrl; }
    void setUniversalItemBaseUrl(std::optional<std::string> url);

    // Rewards.
    void setCurrRewardData(const std::vector<session::RemainItem>& entries);
    const std::vector<RewardEntry>& getTempItemData() const { return lasting().rewards; }
    std::vector<RewardEntry>& tempItemData() { return lasting().rewards; }
    const RewardEntry* getCurrRewardData(std::int64_t id) const;
    static ItemRecord rewardFormat(const AwardPair& pair) { return {.ItemId = pair.itemId, .Num = pair.num}; }
    static std::vector<ItemRecord> transformItemList(std::span<const AwardPair> pairs);
    static std::vector<AwardPair> transformItemList2(std::span<const ItemRecord> records);

    // Dresses, titles and frames.
    std::vector<DressEntry> getFashionDressList() const;
    void setFashionDressList(std::vector<DressEntry> list) { dresses_ = std::move(list); }
    DressEntry showFashionId(const std::vector<DressEntry>* list);
    DressEntry showTitleId(const std::vector<DressEntry>* list);
    std::int64_t getLastFashionId();
    std::map<std::string, std::string>& getManifestoDict() { return manifesto_; }
    std::vector<ItemRecord> shizhuangData() const;
    std::vector<DressEntry> getAvatarBox() const;
    void setAvatarBox(std::vector<DressEntry> list) { avatarBoxes_ = std::move(list); }

    // Lists for the bag view; 0 stands for an empty cell.
    static std::vector<std::int64_t> polishingArr(std::vector<std::int64_t> values, std::size_t columns,
                                                  std::size_t rows);
    /// The records without empty cells and unsorted items, by `SortNum`, then id.
    std::vector<ItemRecord> sortItemCommon(std::span<const std::optional<ItemRecord>> cells) const;
    /// The pairs with those just gained moved to the end.
    std::vector<AwardPair> onInsertAfter(std::vector<AwardPair> pairs) const;
    bool isBatchUse(std::span<const AwardPair> pairs) const;

    // Composition and sources.
    std::pair<std::vector<CompositeCell>, std::vector<CompositeCell>> getCompositeData();
    std::pair<std::vector<std::int64_t>, std::vector<std::int64_t>> getCompositeIdData();
    std::map<std::string, std::int64_t>& getItemJumpConfig() { return jumpConfig_; }
    /// The jumps offered, and the sources not offered; two empty lists for an item without sources.
    std::pair<std::vector<ItemJump>, std::vector<ItemJump>> getItemJumpAndNoJumo(std::int64_t id);

    // Actions on items. A refused action changes nothing and never calls back.
    void action10391(std::int64_t itemType, std::int64_t itemId, std::int64_t useNum,
                     Callback<const json::value&> done);
    void action10301(const json::value& request, Callback<const json::value&> done);
    /// Uses an item on a minister or wife (`UseId`, `ItemId`, `UseNum`).
    void action10302(std::int64_t useId, std::int64_t itemId, std::int64_t useNum, Callback<const ItemUseAnswer&> done);
    void action10303(const json::value& request, Callback<const json::value&> done);
    /// The rename card; `done` runs only when the name was taken.
    void action10012(const std::string& name, Callback<> done = {});
    void action13001(const std::string& redeemCode, Callback<const json::value&> done);
    void action10304(std::int64_t itemId, Callback<const json::value&> done = {});
    void action10305(std::int64_t itemId, const std::string& manifesto, Callback<const json::value&> done = {});
    void action10306(std::int64_t itemId, Callback<const json::value&> done = {});
    /// The item is missing: a toast, and nothing is sent.
    void action10307(std::int64_t itemId);
    void action10308(std::int64_t itemId, Callback<> done = {});
    void action10309(std::int64_t itemId, Callback<> done = {});
    /// "name*num, name*num" of a reward list.
    std::string getItemNameAndNum(std::span<const ItemRecord> records) const;
    /// The same list as a line to be laid out in the client's language: its own list separator ("، " in Arabic,
    /// "、" in Chinese), and a name with its amount kept on one line, since its blanks do not break.
    std::string itemListLine(std::span<const ItemRecord> records) const;

    void init();

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    ItemLasting& lasting() const;
    /// The gain of one entry, or nullopt when it cannot be applied.
    std::optional<RewardEntry> applyToHolder(const session::RemainItem& entry, const ItemCfg& cfg);
    RewardEntry applyToRole(const session::RemainItem& entry, const std::string& field);
    RewardEntry applyToBag(const session::RemainItem& entry, const ItemCfg* cfg);
    /// The first entry of the list that the constants' list `key` does not name.
    DressEntry firstNotIn(const std::vector<DressEntry>* list, const char* key);
    /// True when the bag record of `id` runs out later than now; no record counts as run out.
    bool wornUntilLater(std::int64_t id) const;
    void afterDressChange();
    void toast(const std::string& key) const;
    /// The developer marker picture of the root group ("debug/debug.png"): while it is there the bag is left alone.
    bool loadingDebugMod() const;

    std::map<std::int64_t, ItemRecord> bag_;
    std::vector<DressEntry> dresses_;
    DressEntry lastFashion_;
    std::map<std::string, std::string> manifesto_;
    std::vector<DressEntry> avatarBoxes_;
    std::map<std::string, std::int64_t> jumpConfig_;
};

}  // namespace ost::modules
