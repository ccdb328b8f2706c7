#pragma once
// The store: items sold for in-game currency, the player's buy counts, and the gift packs with their sale windows
// (ordinary packs and cash packs), with a countdown to the end of the open cash pack.
//
// What callers may rely on:
// - Everything is empty (keys 0) when the module starts and on every login, but for the gift packs on sale, which
//   the login record brings (`GiftData`, the same map as the packs' query answers).
// - The store list changes only with `netStoreData` of the store list; the buy records are replaced by
//   `netStoreData` and `action11103`, merged by `action11104` and set by `setRoleBuyRecord`; a purchase
//   (`netStoreBuy`) leaves them alone.
// - A refused action changes nothing and never calls back.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "frame/module.hpp"
#include "modules/economy/itemRecords.hpp"

namespace ost::modules {

struct StoreItem {
    std::vector<ItemRecord> ItemList;  ///< the goods
    double Price = 0;
    std::int64_t StoreItemId = 0;
    json::value Require;     ///< for the store screen
    std::int64_t Limit = 0;  ///< 0: no limit
};
JSON_FIELDS(StoreItem, ItemList, Price, StoreItemId, Require, Limit)

struct StoreList {
    std::optional<std::int64_t> ActivityId;
    std::vector<StoreItem> itemData;
};

struct BuyRecord {
    std::int64_t Activity = 0;
    std::int64_t StoreItemId = 0;
    std::int64_t Num = 0;
};
JSON_FIELDS(BuyRecord, Activity, StoreItemId, Num)

struct GiftEntry {
    std::int64_t StoreItemId = 0;
    double Price = 0;
    std::int64_t ProductId = 0;
    std::int64_t Limit = 0;
    std::vector<ItemRecord> ItemList;
    std::int64_t NameId = 0;  ///< the row of `TcGift`, from 1
    double FLPercent = 0;
};
JSON_FIELDS(GiftEntry, StoreItemId, Price, ProductId, Limit, ItemList, NameId, FLPercent)

struct GiftPack {
    std::optional<std::int64_t> CashStartTime;  ///< server seconds, included
    std::optional<std::int64_t> CashEndTime;    ///< server seconds, included
    std::int64_t IsCash = 0;                    ///< 1 a cash pack, else an ordinary pack
    std::vector<GiftEntry> Data;
};
JSON_FIELDS(GiftPack, CashStartTime, CashEndTime, IsCash, Data)

/// Gift packs by key.
using GiftPacks = std::map<std::int64_t, GiftPack>;

/// A row of `TcGift`.
struct GiftRow {
    std::int64_t Id = 0;
    std::int64_t TabImgId = 0;
    std::int64_t ImageId = 0;  ///< the picture "<ImageId>.jpg" of "assets/unpack/card/cash/"
    std::string PackName;
};
JSON_FIELDS(GiftRow, Id, TabImgId, ImageId, PackName)

/// The answer of a store purchase.
struct StoreBuyAnswer {
    std::vector<RewardEntry> RemainList;
};
JSON_FIELDS(StoreBuyAnswer, RemainList)

class StoreMod : public frame::Module {
public:
    static constexpr const char* kCountdownKey = "gift_time";
    /// The exchange tokens whose purchase may light the minister exchanges' hints.
    static constexpr std::int64_t kPaidExchangeToken = 533;
    static constexpr std::int64_t kMarshalExchangeToken = 534;

    /// `isPackage` false: the store list and the buy records; true: the buy records (and the packs on sale).
    void netStoreData(bool isPackage, Callback<> done = {});
    void netStoreBuy(std::int64_t activityId, std::int64_t storeItemId, Callback<const StoreBuyAnswer&> done = {});
    /// The buy records of the open cash pack.
    void action11103(Callback<> done = {});
    /// Merges the answer's buy records; `done` runs only when the answer says `HasChance`.
    void action11104(std::int64_t itemId, Callback<> done = {});

    StoreList& getSingleDatas() { return store_; }
    GiftPacks& getGiftDatas() { return packs_; }
    void updateGiftData(GiftPacks packs) { packs_ = std::move(packs); }
    /// A copy of the pack under `key`; with `split` the entries bought up to their limit go last (each group sorted
    /// by price when `sort` is set as well). nullopt when no pack stands under the key.
    std::optional<GiftPack> getGiftDataByKey(std::int64_t key, bool split = false, bool sort = false) const;
    std::int64_t getGiftId() const { return giftId_; }
    std::int64_t getCashGiftId() const { return cashGiftId_; }
    /// (a cash pack is open, an ordinary pack is open); remembers the open keys.
    std::pair<bool, bool> getGiftOpenState();
    /// The countdown of the open cash pack: `onTick(text, under73Hours)` every second, `onEnd` at its end.
    void getGiftCdTime(std::function<void(const std::string& text, bool under73Hours)> onTick,
                       std::function<void()> onEnd);
    std::int64_t getRoleBuyRecord(std::int64_t activityId, std::int64_t storeItemId) const;
    void setRoleBuyRecord(std::int64_t activityId, std::int64_t storeItemId, std::int64_t count);
    /// The cheapest entry (ties: the lower product id); an empty entry for an empty list.
    static GiftEntry getLowestGear(std::vector<GiftEntry> entries);
    /// The position (from 1) of the first entry whose goods hold `itemId`; 1 when none does.
    static std::size_t getGiftByItemId(const std::vector<GiftEntry>& entries, std::int64_t itemId);
    /// Puts the sold-out items of the store list after the others, each group in its order.
    void reSortItemData();

    void init();

protected:
    void onCreate() override { init(); }
    void onLogin(frame::Event&) override { init(); }

private:
    static std::string recordKey(std::int64_t activityId, std::int64_t storeItemId);
    void takeBuyRecords(const std::vector<BuyRecord>& records);
    void lightExchangeHints(const std::vector<RewardEntry>& remain);
    std::string countdownText(std::int64_t seconds) const;

    StoreList store_;
    GiftPacks packs_;
    std::map<std::string, std::int64_t> buyRecords_;
    std::int64_t giftId_ = 0;
    std::int64_t cashGiftId_ = 0;
};

}  // namespace ost::modules
