/*
 * Keeps the store list, the gift packs and one table of buy counts, and refreshes them from server
 * answers. The counts drive the ordering: items and pack entries bought up to their limit move
 * behind the rest. `getGiftOpenState` picks the open packs by the server clock and remembers their
 * keys; the cash requests and the countdown use the remembered cash key, so it has to run before
 * them. Callbacks run after the held data has been updated.
 */
#include "modules/economy/storeMod.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "frame/client.hpp"
#include "frame/deadlines.hpp"
#include "frame/tools/translate.hpp"
#include "modules/economy/economyHooks.hpp"
#include "session/login/dataMod.hpp"
#include "session/net/netProtocol.hpp"
#include "session/redPoint/redPointMod.hpp"

namespace ost::modules {

namespace {

constexpr session::ActionId kData = 11101;
constexpr session::ActionId kBuy = 11102;
constexpr session::ActionId kCashRecords = 11103;
constexpr session::ActionId kCashChance = 11104;
// The countdown's flag: less than this many whole hours left.
constexpr std::int64_t kSoonHours = 72;
// Compared with whole hours, so 48:59:59 still shows as a clock and 49 hours is the first value in
// days and hours.
constexpr std::int64_t kTextMaxHours = 48;
// The field of the login record that holds the packs on sale.
constexpr std::string_view kLoginPacks = "GiftData";

struct DataRequest {
    std::int64_t IsPackage = 0;
};
JSON_FIELDS(DataRequest, IsPackage)

struct StoreCfg {
    std::optional<std::int64_t> ActivityId;
    std::vector<StoreItem> Data;
};
JSON_FIELDS(StoreCfg, ActivityId, Data)

struct DataAnswer {
    std::vector<BuyRecord> RoleBuyRecord;
    std::optional<StoreCfg> StoreItemCfg;
    /// The packs on sale, when the answer brings them.
    std::optional<GiftPacks> GiftData;
};
JSON_FIELDS(DataAnswer, RoleBuyRecord, StoreItemCfg, GiftData)

struct BuyRequest {
    std::int64_t ActivityId = 0;
    std::int64_t StoreItemId = 0;
};
JSON_FIELDS(BuyRequest, ActivityId, StoreItemId)

struct ActivityRequest {
    std::int64_t ActivityId = 0;
};
JSON_FIELDS(ActivityRequest, ActivityId)

struct ChanceRequest {
    std::int64_t ActivityId = 0;
    std::int64_t ItemId = 0;
};
JSON_FIELDS(ChanceRequest, ActivityId, ItemId)

struct RecordsAnswer {
    std::vector<BuyRecord> RoleBuyRecord;
    bool HasChance = false;
};
JSON_FIELDS(RecordsAnswer, RoleBuyRecord, HasChance)

bool cheaper(const GiftEntry& a, const GiftEntry& b) {
    // The product id settles equal prices, so the order doesn't depend on how the server listed
    // the entries.
    return a.Price != b.Price ? a.Price < b.Price : a.ProductId < b.ProductId;
}

}  // namespace

void StoreMod::init() {
    store_ = {};
    // The packs on sale come with the login record, so that the map knows them from its arrival on.
    packs_ = mod<session::DataMod>().getTbData<GiftPacks>(kLoginPacks).value_or(GiftPacks{});
    buyRecords_.clear();
    giftId_ = 0;
    cashGiftId_ = 0;
}

std::string StoreMod::recordKey(std::int64_t activityId, std::int64_t storeItemId) {
    // The separator keeps pairs apart that would otherwise run together: 1 and 23 give "1_23", 12
    // and 3 give "12_3".
    return fmt::format("{}_{}", activityId, storeItemId);
}

void StoreMod::takeBuyRecords(const std::vector<BuyRecord>& records) {
    // Items missing from the new records must fall back to a count of 0, hence the clearing. If a
    // pair comes twice, the last `Num` stands.
    buyRecords_.clear();
    for (const auto& r : records) buyRecords_[recordKey(r.Activity, r.StoreItemId)] = r.Num;
}

void StoreMod::netStoreData(bool isPackage, Callback<> done) {
    mod<session::NetProtocol>().action<DataAnswer>(
        kData, DataRequest{isPackage ? 1 : 0},
        {[this, isPackage, done](const DataAnswer& answer) {
             // The counts come first because `reSortItemData` below reads them to find the
             // sold-out items.
             takeBuyRecords(answer.RoleBuyRecord);
             if (isPackage) {
                 // An answer without packs leaves the held ones in place.
                 if (answer.GiftData) updateGiftData(*answer.GiftData);
             } else {
                 // An answer without a configuration empties the store list instead of keeping the
                 // old one.
                 const StoreCfg cfg = answer.StoreItemCfg.value_or(StoreCfg{});
                 store_ = {.ActivityId = cfg.ActivityId, .itemData = cfg.Data};
                 reSortItemData();
             }
             done();
         },
         owner()});
}

void StoreMod::netStoreBuy(std::int64_t activityId, std::int64_t storeItemId, Callback<const StoreBuyAnswer&> done) {
    mod<session::NetProtocol>().action<StoreBuyAnswer>(kBuy, BuyRequest{activityId, storeItemId},
                                                       {[this, done](const StoreBuyAnswer& answer) {
                                                            lightExchangeHints(answer.RemainList);
                                                            done(answer);
                                                        },
                                                        owner()});
}

void StoreMod::lightExchangeHints(const std::vector<RewardEntry>& remain) {
    const auto* hooks = client().provided<EconomyHooks>();
    // The hook decides whether an exchange hint is due, so without it no point is lit.
    if (!hooks || !hooks->exchangeRedPoint) return;
    auto& points = mod<session::RedPointMod>();
    for (const auto& entry : remain) {
        // Receiving the token isn't enough: the hook must agree for the exchange, whose number, 2
        // or 3, also ends the point's name. Points are only lit here, never put out.
        if (entry.ItemId == kPaidExchangeToken && hooks->exchangeRedPoint(2))
            points.setRedPoint("MinisterExchange2", 1);
        if (entry.ItemId == kMarshalExchangeToken && hooks->exchangeRedPoint(3))
            points.setRedPoint("MinisterExchange3", 1);
    }
}

void StoreMod::action11103(Callback<> done) {
    // The key is 0 until `getGiftOpenState` has found an open cash pack.
    mod<session::NetProtocol>().action<RecordsAnswer>(kCashRecords, ActivityRequest{cashGiftId_},
                                                      {[this, done](const RecordsAnswer& answer) {
                                                           takeBuyRecords(answer.RoleBuyRecord);
                                                           done();
                                                       },
                                                       owner()});
}

void StoreMod::action11104(std::int64_t itemId, Callback<> done) {
    mod<session::NetProtocol>().action<RecordsAnswer>(kCashChance, ChanceRequest{cashGiftId_, itemId},
                                                      {[this, done](const RecordsAnswer& answer) {
                                                           // Only the pairs in the answer are overwritten;
                                                           // other counts stay, unlike in `takeBuyRecords`.
                                                           // This happens even when `HasChance` is false and
                                                           // `done` is not called.
                                                           for (const auto& r : answer.RoleBuyRecord)
                                                               buyRecords_[recordKey(r.Activity, r.StoreItemId)] =
                                                                   r.Num;
                                                           if (answer.HasChance) done();
                                                       },
                                                       owner()});
}

std::int64_t StoreMod::getRoleBuyRecord(std::int64_t activityId, std::int64_t storeItemId) const {
    const auto it = buyRecords_.find(recordKey(activityId, storeItemId));
    // A pair without a record counts as never bought.
    return it == buyRecords_.end() ? 0 : it->second;
}

void StoreMod::setRoleBuyRecord(std::int64_t activityId, std::int64_t storeItemId, std::int64_t count) {
    // Changes the count alone; the store list keeps its order until `reSortItemData` is called.
    buyRecords_[recordKey(activityId, storeItemId)] = count;
}

void StoreMod::reSortItemData() {
    // Counts are keyed by activity, so without an activity id none could be looked up.
    if (!store_.ActivityId || store_.itemData.empty()) return;
    const std::int64_t activity = *store_.ActivityId;
    // The stable partition keeps the server's order inside both groups. With a limit of 3, an item
    // bought twice stays in front and one bought three times goes behind.
    std::stable_partition(store_.itemData.begin(), store_.itemData.end(), [&](const StoreItem& item) {
        return item.Limit == 0 || getRoleBuyRecord(activity, item.StoreItemId) < item.Limit;
    });
}

std::optional<GiftPack> StoreMod::getGiftDataByKey(std::int64_t key, bool split, bool sort) const {
    const auto it = packs_.find(key);
    if (it == packs_.end()) return std::nullopt;
    // Works on a copy, so moving the entries out below leaves the held pack intact.
    GiftPack pack = it->second;
    if (!split) return pack;
    std::vector<GiftEntry> open, done;
    for (auto& entry : pack.Data)
        (getRoleBuyRecord(cashGiftId_, entry.StoreItemId) == entry.Limit ? done : open).push_back(std::move(entry));
    // The groups are sorted separately, so a cheap finished entry can't get ahead of an open one:
    // open prices 30 and 10 with a finished 5 come out as 10, 30, 5.
    if (sort) {
        std::stable_sort(open.begin(), open.end(), cheaper);
        std::stable_sort(done.begin(), done.end(), cheaper);
    }
    open.insert(open.end(), done.begin(), done.end());
    pack.Data = std::move(open);
    return pack;
}

std::pair<bool, bool> StoreMod::getGiftOpenState() {
    const std::int64_t now = mod<session::DataMod>().getNowTime();
    bool cash = false, ordinary = false;
    for (const auto& [key, pack] : packs_) {
        // A pack lacking either end of its sale window never counts as open.
        if (!pack.CashStartTime || !pack.CashEndTime) continue;
        if (*pack.CashStartTime > now || now > *pack.CashEndTime) continue;
        if (pack.IsCash == 1) {
            // The map runs in ascending key order, so of several open cash packs the highest key
            // is remembered. With none open the earlier key stays, and only the returned flag
            // tells that.
            cashGiftId_ = key;
            cash = true;
        } else {
            giftId_ = key;
            ordinary = true;
        }
    }
    return {cash, ordinary};
}

std::string StoreMod::countdownText(std::int64_t seconds) const {
    if (seconds <= 0) return "00:00:00";
    // Whole hours, not wrapped at 24: 90061 seconds give "25:01:01", while 180000 seconds are 50
    // hours and fill the translated text with 2 days and 2 hours.
    const std::int64_t hours = seconds / 3600;
    const auto& texts = client().dictionaries();
    if (hours > kTextMaxHours)
        return frame::sharpReplace(texts.langFile("Tools_Common_Text_Time"),
                                   frame::TextArgMap{{"num1", hours / 24}, {"num2", hours % 24}}, texts.langCode());
    return fmt::format("{:02}:{:02}:{:02}", hours, seconds / 60 % 60, seconds % 60);
}

void StoreMod::getGiftCdTime(std::function<void(const std::string&, bool)> onTick, std::function<void()> onEnd) {
    const auto it = packs_.find(cashGiftId_);
    // With no pack under the remembered key, neither callback ever runs.
    if (it == packs_.end()) return;
    const std::int64_t end = it->second.CashEndTime.value_or(0);
    // The end time is captured by value, so replacing the packs later doesn't shift a countdown
    // already running.
    auto tick = [this, end, onTick] {
        const std::int64_t left = end - mod<session::DataMod>().getNowTime();
        // The division drops the started hour, so the flag is true up to 262799 seconds (72:59:59)
        // and false from 262800.
        if (onTick) onTick(countdownText(left), left / 3600 <= kSoonHours);
    };
    // Gives the caller a text at once, before the listener's first tick.
    tick();
    client().timerListener().addListenerByKey(double(end), kCountdownKey,
                                              {[onEnd] {
                                                   if (onEnd) onEnd();
                                               },
                                               owner()},
                                              {tick, owner()});
}

GiftEntry StoreMod::getLowestGear(std::vector<GiftEntry> entries) {
    if (entries.empty()) return {};
    // The list was taken by value, so sorting doesn't reorder the caller's entries.
    std::stable_sort(entries.begin(), entries.end(), cheaper);
    return entries.front();
}

std::size_t StoreMod::getGiftByItemId(const std::vector<GiftEntry>& entries, std::int64_t itemId) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        for (const auto& goods : entries[i].ItemList)
            if (goods.ItemId == itemId) return i + 1;
    // An empty list also gives 1, so a caller must check for entries before using the position.
    return 1;
}

}  // namespace ost::modules
