// The store: sold-out goods go last, gift-pack entries in buy order, the cheapest entry, the open packs and the
// cash pack's countdown, and which answers change the buy records.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "frame/deadlines.hpp"
#include "modules/economy/storeMod.hpp"

namespace ost::modules::test {
namespace {

// The exchange hook is replaced by one that notes the types it is asked about and reports a hint
// for type 2 alone. A test can so tell a hint that was asked for from one that was lit.
struct StoreTest : RecordFixture {
    EconomyHooks economy;
    std::vector<int> hinted;
    StoreTest() {
        economy.exchangeRedPoint = [this](int type) {
            hinted.push_back(type);
            return type == 2;
        };
        client->provide(economy);
        start(R"({"RoleData": {"Gold": 500}, "RoleBase": {"Rid": 1}})");
    }
    StoreMod& store() { return mod<StoreMod>(); }
    // Logs in again with a chosen server time, which start() would otherwise set to kNow. The
    // windows of the packs are measured against that time.
    void startAt(std::int64_t now) {
        start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}, "SysTime": )" + std::to_string(now) + "}");
    }
    static std::vector<std::int64_t> ids(const std::vector<StoreItem>& items) {
        std::vector<std::int64_t> out;
        for (const auto& i : items) out.push_back(i.StoreItemId);
        return out;
    }
    static std::vector<std::int64_t> ids(const std::vector<GiftEntry>& entries) {
        std::vector<std::int64_t> out;
        for (const auto& e : entries) out.push_back(e.StoreItemId);
        return out;
    }
    /// A cash pack under key 7 whose window is [from, to], with entries (id, limit).
    void cashPack(std::int64_t from, std::int64_t to, std::vector<GiftEntry> entries = {}) {
        // The pack key doubles as the activity id of the buy records, so tests record purchases
        // under 7 too. The call replaces the whole set of packs.
        store().updateGiftData({{7, GiftPack{.CashStartTime = from, .CashEndTime = to, .IsCash = 1, .Data = entries}}});
    }
};

TEST_F(StoreTest, TheStoreListPutsSoldOutGoodsLastAndKeepsTheBuyRecords) {
    // A: no limit, B: 2 of 2, C: 1 of 3, D: 5 of 1.
    store().netStoreData(false);
    answer(
        R"({"RoleBuyRecord": [{"Activity": 9, "StoreItemId": 2, "Num": 2}, {"Activity": 9, "StoreItemId": 3, "Num": 1},
                                 {"Activity": 9, "StoreItemId": 4, "Num": 5}, {"Activity": 8, "StoreItemId": 1, "Num": 7}],
               "StoreItemCfg": {"ActivityId": 9, "Data": [
                   {"StoreItemId": 1, "Limit": 0, "Price": 10, "ItemList": [{"ItemId": 529, "Num": 1}]},
                   {"StoreItemId": 2, "Limit": 2, "Price": 20}, {"StoreItemId": 3, "Limit": 3, "Price": 30},
                   {"StoreItemId": 4, "Limit": 1, "Price": 40}]}})");
    EXPECT_EQ(lastRequest().at("IsPackage"), 0);
    // Item 1 has limit 0, which means no limit, and item 3 stands at 1 of 3, so both can still be
    // bought. Items 2 (2 of 2) and 4 (5 of 1) are sold out and go last; within both groups the
    // given order stays.
    EXPECT_EQ(ids(store().getSingleDatas().itemData), (std::vector<std::int64_t>{1, 3, 2, 4}));
    EXPECT_EQ(store().getSingleDatas().itemData[0].ItemList[0].ItemId, 529);
    EXPECT_EQ(store().getRoleBuyRecord(8, 1), 7);
    EXPECT_EQ(store().getRoleBuyRecord(9, 99), 0) << "a pair never bought";

    // The packs' answer replaces the buy records and leaves the store list alone.
    store().netStoreData(true);
    answer(R"({"RoleBuyRecord": [{"Activity": 9, "StoreItemId": 2, "Num": 1}]})");
    EXPECT_EQ(store().getRoleBuyRecord(9, 2), 1);
    // The new list does not mention activity 8, so its record is gone: the answer replaces the
    // records and does not merge them.
    EXPECT_EQ(store().getRoleBuyRecord(8, 1), 0);
    EXPECT_EQ(store().getSingleDatas().itemData.size(), 4u);

    // A purchase leaves the buy records as they were; its tokens light the exchange whose hint shows.
    bool bought = false;
    store().netStoreBuy(9, 2, {[&](const StoreBuyAnswer&) { bought = true; }, life.owner()});
    // Items 533 and 534 belong to exchange types 2 and 3. Both types are asked about, but the red
    // point follows the hook's answer, so just the first one lights.
    answer(R"({"RemainList": [{"ItemId": 533, "Num": 10}, {"ItemId": 534, "Num": 10}]})");
    EXPECT_TRUE(bought);
    EXPECT_EQ(store().getRoleBuyRecord(9, 2), 1);
    EXPECT_EQ(hinted, (std::vector<int>{2, 3}));
    EXPECT_TRUE(mod<session::RedPointMod>().getRedPoint("MinisterExchange2"));
    EXPECT_FALSE(mod<session::RedPointMod>().getRedPoint("MinisterExchange3"));

    start(R"({"RoleData": {"Gold": 500}, "RoleBase": {"Rid": 2}})");
    EXPECT_TRUE(store().getSingleDatas().itemData.empty()) << "a new login starts empty";
    EXPECT_EQ(store().getRoleBuyRecord(9, 2), 0);
}

// Entry 3 stands two over its limit and leads both sorted lists. Entries 1 and 2 have both reached
// exactly their limit (2 of 2 and 0 of 0), and the last flag decides which of them comes first.
TEST_F(StoreTest, PackEntriesInBuyOrderAndTheCheapestEntry) {
    // E: 2 of 2, F: limit 0 and none bought, G: 3 of 1.
    cashPack(kNow - 10, kNow + 10,
             {{.StoreItemId = 1, .Price = 30, .ProductId = 3, .Limit = 2},
              {.StoreItemId = 2, .Price = 10, .ProductId = 2, .Limit = 0},
              {.StoreItemId = 3, .Price = 20, .ProductId = 1, .Limit = 1, .ItemList = {{.ItemId = 529, .Num = 1}}}});
    EXPECT_EQ(store().getGiftOpenState(), std::make_pair(true, false));
    store().setRoleBuyRecord(7, 1, 2);
    store().setRoleBuyRecord(7, 3, 3);
    EXPECT_EQ(ids(store().getGiftDataByKey(7, true)->Data), (std::vector<std::int64_t>{3, 1, 2}));
    EXPECT_EQ(ids(store().getGiftDataByKey(7, true, true)->Data), (std::vector<std::int64_t>{3, 2, 1}));
    // Without the first flag the second has no effect, and the entries keep their given order.
    EXPECT_EQ(ids(store().getGiftDataByKey(7, false, true)->Data), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_FALSE(store().getGiftDataByKey(8).has_value());
    store().getGiftDataByKey(7, true, true)->Data.clear();
    EXPECT_EQ(store().getGiftDatas().at(7).Data.size(), 3u) << "a copy is given";

    // The price decides first, so entry 3 loses at 50 despite the lowest ProductId. The tie at 30
    // goes to the lower ProductId, 2 before 5.
    const auto cheapest = StoreMod::getLowestGear({{.StoreItemId = 1, .Price = 30, .ProductId = 5},
                                                   {.StoreItemId = 2, .Price = 30, .ProductId = 2},
                                                   {.StoreItemId = 3, .Price = 50, .ProductId = 1}});
    EXPECT_EQ(cheapest.StoreItemId, 2);
    // An empty list gives an entry with id 0 instead of failing.
    EXPECT_EQ(StoreMod::getLowestGear({}).StoreItemId, 0);

    const auto& entries = store().getGiftDatas().at(7).Data;
    EXPECT_EQ(StoreMod::getGiftByItemId(entries, 529), 3u);
    // No entry holds item 1, and the result is then 1, the same as for the first entry, so a
    // caller cannot recognise a miss by it.
    EXPECT_EQ(StoreMod::getGiftByItemId(entries, 1), 1u);
}

TEST_F(StoreTest, APackIsOpenThroughBothEndsOfItsWindowAndItsKeyStays) {
    const std::int64_t t = kNow + 1000;
    // Pack 5 sets no end time and stays closed at each of the four moments, so the second half of
    // the pair is false throughout.
    const GiftPacks packs{{3, GiftPack{.CashStartTime = t, .CashEndTime = t + 100, .IsCash = 1}},
                          {5, GiftPack{.CashStartTime = t}}};
    const struct {
        std::int64_t at;
        bool open;
    } cases[] = {{t - 1, false}, {t, true}, {t + 100, true}, {t + 101, false}};
    for (const auto& c : cases) {
        // A fresh login for each case also clears the stored cash key. Without it the last case
        // would still report 3 from the case before.
        startAt(c.at);
        store().updateGiftData(packs);
        EXPECT_EQ(store().getGiftOpenState(), std::make_pair(c.open, false)) << c.at - t;
        EXPECT_EQ(store().getCashGiftId(), c.open ? 3 : 0);
    }
    startAt(t);
    store().updateGiftData(packs);
    // Called for its side effect: it stores 3 as the key of the open cash pack.
    store().getGiftOpenState();
    // Pack 3 ended one second ago. The window of pack 4 is the single second t, which is enough
    // because both ends count as open.
    store().updateGiftData({{3, GiftPack{.CashStartTime = t - 50, .CashEndTime = t - 1, .IsCash = 1}},
                            {4, GiftPack{.CashStartTime = t, .CashEndTime = t, .IsCash = 2}}});
    EXPECT_EQ(store().getGiftOpenState(), std::make_pair(false, true)) << "IsCash other than 1 is an ordinary pack";
    EXPECT_EQ(store().getCashGiftId(), 3) << "the key of a closed pack is not cleared";
    EXPECT_EQ(store().getGiftId(), 4);
}

TEST_F(StoreTest, ThePacksOnSaleComeWithTheLoginRecordAndEachLoginTakesItsOwn) {
    // The doubled braces are literal ones for the formatter. The pack keys are JSON strings here
    // and are read back as the numbers 7 and 8.
    const std::string packs = fmt::format(
        R"({{"7": {{"CashStartTime": {}, "CashEndTime": {}, "IsCash": 1, "Data": [{{"StoreItemId": 2, "Price": 0.99}}]}},
             "8": {{"CashStartTime": {}, "CashEndTime": {}, "IsCash": 0}}}})",
        kNow - 10, kNow + 100, kNow - 10, kNow + 100);
    // The count is taken before the login, so that the comparison below covers requests made
    // during the login and by the getters.
    const auto sent = http.sent.size();
    start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}, "GiftData": )" + packs + "}");
    EXPECT_EQ(store().getGiftOpenState(), std::make_pair(true, true)) << "open from the login on, with no query";
    EXPECT_EQ(store().getCashGiftId(), 7);
    EXPECT_EQ(store().getGiftDataByKey(7)->Data.at(0).StoreItemId, 2);
    EXPECT_EQ(http.sent.size(), sent) << "the login's packs cost no request";

    start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 2}})");
    EXPECT_TRUE(store().getGiftDatas().empty()) << "a login without packs on sale keeps none of the last account's";
    EXPECT_EQ(store().getGiftOpenState(), std::make_pair(false, false));
}

TEST_F(StoreTest, TheCountdownTicksAtOnceAndFlagsTheLastSeventyTwoHours) {
    // Both choices go by whole hours. One second under 73 hours is 72 whole hours and is flagged,
    // while 73 is not. Half an hour past 48 still counts as 48 and shows as a clock; from 49 on,
    // days and hours are shown.
    const struct {
        std::int64_t left;
        const char* text;
        bool soon;
    } cases[] = {{73 * 3600, "3d 1h", false},
                 {73 * 3600 - 1, "3d 0h", true},
                 {48 * 3600 + 1800, "48:30:00", true},
                 {49 * 3600, "2d 1h", true}};
    client->dictionaries().load(std::filesystem::path(OST_BUILD_DIR) / "resources", "en");
    for (const auto& c : cases) {
        cashPack(kNow - 1, kNow + c.left);
        // The open state has to be worked out before the countdown, since this call stores which
        // cash pack is open.
        store().getGiftOpenState();
        std::vector<std::pair<std::string, bool>> ticks;
        store().getGiftCdTime([&](const std::string& text, bool soon) { ticks.emplace_back(text, soon); }, {});
        ASSERT_EQ(ticks.size(), 1u) << "one tick at once";
        EXPECT_EQ(ticks[0].first, c.text);
        EXPECT_EQ(ticks[0].second, c.soon) << c.text;
        EXPECT_TRUE(client->timerListener().havaListenerByKey(StoreMod::kCountdownKey));
    }
    store().updateGiftData({});
    int calls = 0;
    // The loop left its timer registered. Removing it first makes the last check show that the
    // call without an open pack adds none.
    client->timerListener().removeListenerByKey(StoreMod::kCountdownKey);
    store().getGiftCdTime([&](const std::string&, bool) { ++calls; }, [&] { ++calls; });
    EXPECT_EQ(calls, 0) << "no open cash pack: nothing registered, no call";
    EXPECT_FALSE(client->timerListener().havaListenerByKey(StoreMod::kCountdownKey));
}

TEST_F(StoreTest, TheCashPackRecordsAreReplacedOrMergedAndTheChanceCallsBackOnlyWhenGiven) {
    cashPack(kNow - 1, kNow + 10);
    store().getGiftOpenState();
    // This record is set locally and is missing from the next answer, which is how replacing
    // shows.
    store().setRoleBuyRecord(7, 9, 4);
    int calls = 0;
    // The request names its activity by the stored cash key, hence the earlier call that works out
    // the open pack.
    store().action11103({[&] { ++calls; }, life.owner()});
    EXPECT_EQ(lastRequest().at("ActivityId"), 7);
    answer(R"({"RoleBuyRecord": [{"Activity": 7, "StoreItemId": 1, "Num": 1}]})");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(store().getRoleBuyRecord(7, 9), 0) << "replaced";

    store().action11104(529, {[&] { ++calls; }, life.owner()});
    EXPECT_EQ(lastRequest().at("ItemId"), 529);
    answer(R"({"RoleBuyRecord": [{"Activity": 7, "StoreItemId": 2, "Num": 3}]})");
    EXPECT_EQ(calls, 1) << "no chance: no callback";
    // Unlike the answer to action11103, this one adds to the records: the purchase of entry 1
    // survives beside the new one of entry 2.
    EXPECT_EQ(store().getRoleBuyRecord(7, 1), 1) << "merged";
    EXPECT_EQ(store().getRoleBuyRecord(7, 2), 3);
    store().action11104(529, {[&] { ++calls; }, life.owner()});
    // The chance alone triggers the callback; an empty list of records does not hold it back.
    answer(R"({"RoleBuyRecord": [], "HasChance": true})");
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace ost::modules::test
