// The bag: the reward road from new totals to gains, counting, dresses, the bag view's lists, composition and
// sources, and the item table itself.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "economyFixture.hpp"
#include "frame/dictionaries.hpp"
#include "frame/featureRegistry.hpp"
#include "modules/economy/governmentMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "session/registries/loginTimeHandlers.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules::test {
namespace {

using session::RemainItem;

// Each entry sets up one edge: 509 is an ordinary stack, 510 is a record with count 0, 701 still
// runs, and 702 ran out long ago. The worn 751 and 703 have no bag record. The currencies stand in
// RoleData, outside the bag.
constexpr const char* kItemModRecord = R"({
  "RoleData": {"Gold": 100, "Silver": 500, "Food": 10, "Soldier": 10, "Exp": 0, "Fame": 0, "Lv": 1},
  "RoleBase": {"Rid": 7},
  "RoleItem": [{"ItemId": 509, "Num": 7}, {"ItemId": 510, "Num": 0}, {"ItemId": 701, "Num": 1, "ExpireTime": 1800000100},
               {"ItemId": 702, "Num": 1, "ExpireTime": 1700000000}],
  "DressList": [{"ItemId": 751}, {"ItemId": 702}, {"ItemId": 703}]
})";

// A small store that plays the ministers and wives for the reward code. Reads of an absent field
// give nullopt and writes to it are dropped, so a test must seed each field it expects to change,
// and an unseeded id acts as an unknown holder.
struct Holders {
    std::map<std::pair<std::int64_t, std::string>, std::int64_t> fields;  // (id, field) of a minister "C" or wife "B"
    // The lambdas keep a pointer to this object, so it must outlive the hooks made from it. An
    // optional index is appended to the field name: PillAdd with index 2 is stored as "CPillAdd2".
    ItemHolders lend() {
        return {.ministerField = [this](std::int64_t id, const std::string& f, std::optional<int> i)
                    -> std::optional<std::int64_t> { return find("C", id, f + (i ? std::to_string(*i) : "")); },
                .setMinisterInfo = [this](std::int64_t id, const std::string& f, std::int64_t v,
                                          std::optional<int> i) { set("C", id, f + (i ? std::to_string(*i) : ""), v); },
                .wifeField = [this](std::int64_t id, const std::string& f) { return find("B", id, f); },
                .setWivesInfo = [this](std::int64_t id, const std::string& f, std::int64_t v) { set("B", id, f, v); }};
    }
    // The kind letter is part of the key, which keeps a minister and a wife with the same id
    // apart.
    std::optional<std::int64_t> find(const std::string& kind, std::int64_t id, const std::string& f) {
        const auto it = fields.find({id, kind + f});
        return it == fields.end() ? std::nullopt : std::optional(it->second);
    }
    // Does not create fields. A write to a holder that was not seeded therefore leaves no trace in
    // the map.
    void set(const std::string& kind, std::int64_t id, const std::string& f, std::int64_t v) {
        if (fields.contains({id, kind + f})) fields[{id, kind + f}] = v;
    }
};

// Watches the two announcements of the reward road: changed role fields by name, and bag updates
// by number. Tests call begin() first, since the client has no login record before it.
struct ItemModTest : RecordFixture {
    ItemMod& items() { return mod<ItemMod>(); }
    std::vector<std::string> announced;
    int updates = 0;

    void begin() {
        start(kItemModRecord);
        // The listeners are added after start(), so whatever the login announces is not in the
        // counts that the tests compare.
        client->events().addEventListener<session::RoleFieldEvent>(
            "upDateInfo", [this](session::RoleFieldEvent& e) { announced.push_back(e.field); }, Owner::forever());
        client->events().addEventListener(
            "upDateItem", [this] { ++updates; }, Owner::forever());
    }
    // Turns the last gains into one JSON text, so a single comparison covers their order, their
    // amounts and which fields are present.
    std::string gains() const { return dumpJson(toJson(client->mod<ItemMod>().getTempItemData())); }
};

TEST_F(ItemModTest, NewTotalsBecomeGainsInTheBagAndTheRoleRecord) {
    begin();
    // Num is the new total, not the gain: 509 goes from 7 to 10 and gains 3, 510 from 0 to 10, 511
    // from no record to 4, and item 2, the silver, from 500 to 800 and gains 300. The timed 701
    // stays at one piece but is still listed with 1, as its time is renewed.
    items().setCurrRewardData({{.ItemId = 509, .Num = 10},
                               {.ItemId = 510, .Num = 10},
                               {.ItemId = 511, .Num = 4},
                               {.ItemId = 701, .Num = 1, .ExpireTime = 1800009999},
                               {.ItemId = 2, .Num = 800}});
    EXPECT_EQ(gains(),
              R"([{"ItemId":509,"Num":3},{"ItemId":510,"Num":10},{"ItemId":511,"Num":4},{"ItemId":701,"Num":1},)"
              R"({"ItemId":2,"Num":300}])");
    EXPECT_EQ(items().getItemCount(509), 10);
    EXPECT_EQ(items().getItemInfo(701)->ExpireTime, 1800009999) << "the entry replaces the record whole";
    EXPECT_EQ(mod<session::RoleMod>().getRoleSilver(), 800);
    EXPECT_FALSE(items().getItemData().contains(2)) << "resources never enter the bag";
    EXPECT_EQ(announced, std::vector<std::string>{"Silver"});
    // Five entries give one bag update: the announcement belongs to the list, not to the entry.
    EXPECT_EQ(updates, 1);
}

TEST_F(ItemModTest, AListIsAppliedUpToAnEntryWithoutItemAndThenNotAnnounced) {
    begin();
    const auto kept = items().getTempItemData();
    // An empty list still counts as a complete one: it clears the previous gains and is announced.
    items().setCurrRewardData({});
    EXPECT_EQ(gains(), "[]");
    EXPECT_EQ(updates, 1);
    // The third entry has no ItemId and ends the work. The two before it stay applied, 509 from 7
    // to 8 and food from 10 to 15, while 511 is not reached and the update count stays at 1.
    items().setCurrRewardData(
        {{.ItemId = 509, .Num = 8}, {.ItemId = 3, .Num = 15}, {.Num = 5}, {.ItemId = 511, .Num = 1}});
    EXPECT_EQ(gains(), R"([{"ItemId":509,"Num":1},{"ItemId":3,"Num":5}])");
    EXPECT_EQ(items().getItemCount(511), 0);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(kept.empty()) << "a list a caller kept is never changed by later answers";
}

TEST_F(ItemModTest, UnconfiguredItemsAreKeptAndEntriesForUnknownHoldersSkipped) {
    begin();
    // No holders are provided yet, so the wife entry for 1101 is skipped without ending the list.
    // 1201 has the same kind of id but names no wife, and goes into the bag. The silver after them
    // is still applied, from 500 to 600.
    items().setCurrRewardData({{.ItemId = 99999, .Num = 2},
                               {.ItemId = 1101, .Num = 40, .BeautyId = 3},
                               {.ItemId = 1201, .Num = 1},
                               {.ItemId = 2, .Num = 600}});
    EXPECT_EQ(gains(), R"([{"ItemId":99999,"Num":2},{"ItemId":1201,"Num":1},{"ItemId":2,"Num":100}])");
    EXPECT_EQ(items().getItemCount(99999), 2);
    EXPECT_EQ(items().getItemCount(1201), 1) << "a wife-bound id without holder is a bag item";

    Holders holders;
    // The starting values from which the next gains are counted. Wife 404 is left out on purpose,
    // so that the last entry below meets a wife the store does not know.
    holders.fields = {{{3, "BIntimacy"}, 35}, {{12, "CPillAdd2"}, 4}, {{12, "CSkillExp"}, 10}, {{12, "CSkillLv"}, 1}};
    // This local hides the fixture's member of the same name for the rest of the test. Its lambdas
    // point into holders, which is declared first and so is destroyed later.
    auto lent = holders.lend();
    client->provide(lent);
    // Totals are now compared with the holder's own field: intimacy 35 to 40 gives 5, the pill
    // field 4 to 9 gives 5, skill experience 10 to 25 gives 15 and also moves the level from 1 to
    // 3. Each gain carries the holder's id, and the entry for 404 adds none.
    items().setCurrRewardData({{.ItemId = 1101, .Num = 40, .BeautyId = 3},
                               {.ItemId = 1002, .Num = 9, .CounsellorId = 12},
                               {.ItemId = 1007, .Num = 25, .CounsellorId = 12, .CounsellorLv = 3},
                               {.ItemId = 1101, .Num = 40, .BeautyId = 404}});
    EXPECT_EQ(gains(),
              R"([{"ItemId":1101,"Num":5,"Id":3},{"ItemId":1002,"Num":5,"Id":12},{"ItemId":1007,"Num":15,"Id":12}])");
    EXPECT_EQ(holders.fields.at({3, "BIntimacy"}), 40);
    EXPECT_EQ(holders.fields.at({12, "CPillAdd2"}), 9);
    EXPECT_EQ(holders.fields.at({12, "CSkillLv"}), 3);
}

TEST_F(ItemModTest, CountsReadTheBagFirstAndGoldFromTheRole) {
    begin();
    // Gold has no bag record here, so its count comes from the role record. Silver has 500 there
    // and yet counts 0.
    EXPECT_EQ(items().getItemCount(1), 100);
    EXPECT_EQ(items().getItemCount(2), 0) << "only gold falls back to the role record";
    EXPECT_EQ(items().getItemCount(510), 0);
    EXPECT_EQ(items().getItemInfo(510), nullptr) << "a record of 0 counts as not held";
    // Until this call the record of 510 is still in the map and is only treated as not held. The
    // clearing removes it, which matters to code that walks the map itself.
    items().setItemDataClearNull();
    EXPECT_FALSE(items().getItemData().contains(510));
    // Seven held pay a cost of three twice, 6 out of 7. A cost of four would need 8 for a second
    // use, so that is no batch.
    EXPECT_TRUE(items().isBatchUse(std::vector<AwardPair>{{509, 3}}));
    EXPECT_FALSE(items().isBatchUse(std::vector<AwardPair>{{509, 4}}));
}

TEST_F(ItemModTest, DressesCountOnlyWhileTheyLastAndAWornItemWithoutRecordHasRunOut) {
    begin();
    // 751 is a title, so the clothes shown are the first entry that is not one: 702, which ran out long ago.
    EXPECT_EQ(items().showFashionId(nullptr).ItemId, 0);
    // A given list replaces the stored one. With nothing but titles in it there are no clothes to
    // show, and the title search returns 751 although it has no bag record.
    const std::vector<DressEntry> titles{{751}, {752}};
    EXPECT_EQ(items().showFashionId(&titles).ItemId, 0);
    EXPECT_EQ(items().showTitleId(&titles).ItemId, 751);
    EXPECT_EQ(items().getLastFashionId(), 0) << "702 ran out";
    EXPECT_TRUE(items().getFashionDressList().empty()) << "751 and 703 have no record, 702 ran out";
    // 701 has a record that still runs and stays, 703 has no record and is dropped. The getter
    // filters by the bag, so it can return fewer entries than were set.
    items().setFashionDressList({{701}, {703}});
    ASSERT_EQ(items().getFashionDressList().size(), 1u);
    EXPECT_EQ(items().getFashionDressList()[0].ItemId, 701);
    // The overview puts the dress that is held first and carries its end time along.
    const auto overview = items().shizhuangData();
    ASSERT_FALSE(overview.empty());
    EXPECT_EQ(overview.front().ItemId, 701);
    EXPECT_EQ(overview.front().ExpireTime, 1800000100);
}

TEST_F(ItemModTest, GridsAreFilledWithEmptyCells) {
    const struct {
        // The grid is padded to whole rows and has at least the given number of rows. Seven values
        // in 4 by 2 give 8 cells, nine need a third row and give 12, none at all give the full 25
        // of a 5 by 5 grid, and eight fit exactly without padding.
        std::size_t values, columns, rows, cells;
    } cases[] = {{7, 4, 2, 8}, {9, 4, 2, 12}, {0, 5, 5, 25}, {8, 4, 2, 8}};
    for (const auto& c : cases) {
        // The values are all 5, so the zeros counted below can only be padding.
        const auto grid = ItemMod::polishingArr(std::vector<std::int64_t>(c.values, 5), c.columns, c.rows);
        EXPECT_EQ(grid.size(), c.cells) << c.values << " values";
        EXPECT_EQ(std::count(grid.begin(), grid.end(), 0), std::ptrdiff_t(c.cells - c.values));
    }
}

TEST_F(ItemModTest, SortedListsLeaveOutEmptyUnsortedAndUnconfiguredItems) {
    begin();
    // One cell for each reason to be left out: an empty cell, item 1 which has no place in the
    // sorting, and 99999 which has no configuration. The remaining two are given in reverse, so
    // the order of the result shows the sorting.
    const std::vector<std::optional<ItemRecord>> cells{ItemRecord{511, 1}, std::nullopt, ItemRecord{1, 5},
                                                       ItemRecord{99999, 1}, ItemRecord{303, 2}};
    const auto sorted = items().sortItemCommon(cells);
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0].ItemId, 303);
    EXPECT_EQ(sorted[1].ItemId, 511);
}

TEST_F(ItemModTest, JustGainedPairsMoveToTheEnd) {
    begin();
    // The move depends on the gains of the last reward. 509 rises from 7 to 9 and silver from 500
    // to 900, so both count as just gained when the pairs are arranged.
    items().setCurrRewardData({{.ItemId = 509, .Num = 9}, {.ItemId = 2, .Num = 900}});
    // 509 goes behind 303, which was not gained. Item 2 was gained too, but as a resource it keeps
    // its place.
    const auto moved = items().onInsertAfter({{2, 400}, {509, 2}, {303, 1}});
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_EQ(moved[0].itemId, 2) << "resources stay where they are";
    EXPECT_EQ(moved[1].itemId, 303);
    EXPECT_EQ(moved[2].itemId, 509);
}

TEST_F(ItemModTest, SourcesFollowTheJumpConfiguration) {
    begin();
    // Plain auto, not const, because std::tie below assigns new lists to these same two names.
    auto [offered, named] = items().getItemJumpAndNoJumo(505);
    EXPECT_EQ(offered, (std::vector<ItemJump>{{7, 0}}));
    // Sources that are only named carry -1 as their second value, while an offered one has a value
    // from 0 up.
    EXPECT_EQ(named, (std::vector<ItemJump>{{16, -1}, {27, -1}, {28, -1}, {17, -1}}));
    // The getter returns the live configuration, so these writes take effect at the next query. 27
    // and 17 move from the named to the offered list, and both lists keep the order the sources
    // had before.
    items().getItemJumpConfig()["2"] = 1;
    items().getItemJumpConfig()["4"] = 1;
    std::tie(offered, named) = items().getItemJumpAndNoJumo(505);
    EXPECT_EQ(offered, (std::vector<ItemJump>{{7, 0}, {27, 3}, {17, 2}}));
    EXPECT_EQ(named, (std::vector<ItemJump>{{16, -1}, {28, -1}}));
    std::tie(offered, named) = items().getItemJumpAndNoJumo(99999);
    EXPECT_TRUE(offered.empty() && named.empty()) << "an item without sources has two empty lists";
}

TEST_F(ItemModTest, TheCompositionGridHasAHeaderBeforeEachGroup) {
    begin();
    const auto [grid, separate] = items().getCompositeData();
    // Five groups of a header and three targets give 20 cells, with headers at 0, 4, 8, 12 and 16.
    // The same layout explains the 15 materials below: 20 cells less 5 headers.
    ASSERT_EQ(grid.size(), 20u);
    for (std::size_t p = 0; p < grid.size(); ++p) {
        EXPECT_EQ(grid[p].imgId.has_value(), p % 4 == 0) << p;
        if (p % 4 == 0) {
            EXPECT_EQ(*grid[p].imgId, std::int64_t(p / 4 + 1));
        }
    }
    // The first cell after a header pairs the target with its material: 538 is made from three
    // pieces of 535.
    EXPECT_EQ(grid[1].ItemId, 538);
    EXPECT_EQ(grid[1].Id, 535);
    EXPECT_EQ(grid[1].requireNum, 3);
    ASSERT_EQ(separate.size(), 2u);
    EXPECT_EQ(separate[0].ItemId, 303);
    // The ids here are those of the materials, while the grid's ItemId is the target. The separate
    // compositions are returned apart from the 15 in both calls.
    const auto [materials, apart] = items().getCompositeIdData();
    EXPECT_EQ(materials.size(), 15u);
    EXPECT_EQ(apart, (std::vector<std::int64_t>{529, 584}));
}

TEST_F(ItemModTest, UniversalConfigurationsTakeTheirLanguageAndOutliveALogin) {
    begin();
    // The entry has a base name and one for each of two languages. The expected "Red Lantern"
    // shows that the zh-cn text replaces the base name.
    items().setUniversalItemCfg(
        parseJson(
            R"({"10500": {"ItemId": 10500, "Name": "Lantern", "Type1": 9, "Langs": {"zh-cn": {"Name": "Red Lantern"}, "en": {"Name": "Lantern!"}}}})")
            ->as_object());
    items().setUniversalItemBaseUrl(std::string("http://pictures/"));
    // An empty optional means no change and not a reset, so the address set before it stays.
    items().setUniversalItemBaseUrl(std::nullopt);
    // A second login replaces the account's data, but the configurations and the base address must
    // still be there afterwards.
    start(kItemModRecord);
    ASSERT_NE(items().getItemCfg(10500), nullptr);
    EXPECT_EQ(items().getItemCfg(10500)->Name, "Red Lantern");
    EXPECT_EQ(items().getUniversalItemBaseUrl(), "http://pictures/");
    EXPECT_EQ(items().getItemCfg(42424), nullptr);
}

TEST_F(ItemModTest, ItemNamesComeFromTheDesignTextsOfTheLanguage) {
    // The dictionary is lent by address and before begin(), so the names read below come from it.
    // With it the item reads "Silver" instead of a text key such as "Item_2_Name".
    frame::Dictionaries texts;
    texts.load(std::filesystem::path(OST_BUILD_DIR) / "resources", "en");
    lent.texts = &texts;
    begin();
    ASSERT_NE(items().getItemCfg(2), nullptr);
    EXPECT_EQ(items().getItemCfg(2)->Name, "Silver");
    EXPECT_EQ(items().getItemCfg(509)->Describe, "Restores one government affair.");
}

TEST_F(ItemModTest, TheDeveloperMarkerLeavesTheBagAsItWas) {
    begin();
    ASSERT_EQ(items().getItemCount(509), 7);
    std::filesystem::create_directories(dir / "res/debug");
    // The content is plain text and no picture, so it is the presence of the file that counts. The
    // temporary stream is closed at the end of this statement, before the next login looks for the
    // marker.
    std::ofstream(dir / "res/debug/debug.png") << "marker";
    // The second record belongs to another role and has an empty bag, so a count of 7 can only be
    // left from the first login.
    start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 8}, "RoleItem": []})");
    EXPECT_EQ(items().getItemCount(509), 7);
}

TEST(EconomyHooksTest, TheEconomyFillsTheNetworksAndSessionsHooksItOwns) {
    // With no hook filled in, the check lists each required one by name and in a fixed order. A
    // hook added to or removed from that check must be changed here too.
    EXPECT_EQ(missingHooks(EconomyHooks{}),
              (std::vector<std::string>{"promptSensitiveWord", "updateInfo", "sdk", "exchangeRedPoint",
                                        "isInAuditServer", "setChildRefreshTime", "createRewardPrompt", "cashPackAward",
                                        "flyText", "vipUpgrade"}));
    session::NetHooks net;
    session::SessionHooks hooks;
    // The client is put together by hand, because the test needs the net and session hooks still
    // empty before the economy is connected. It is declared after the services it is given, so it
    // is destroyed before them.
    ost::test::TempDir dir;
    platform::Folders folders{{dir / "res", dir / "docs", dir / "tmp"}};
    platform::Stage stage;
    // An error reported by the scheduler or the client fails the test instead of going unnoticed.
    platform::ErrorSink errors{[](std::string line) { ADD_FAILURE() << line; }};
    platform::Scheduler scheduler{stage, errors};
    frame::test::ManualClock clock;
    frame::Client client({}, {folders, scheduler, clock, errors});
    connectEconomy(client, net, hooks);
    EXPECT_TRUE(net.setCurrRewardData && hooks.setUniversalItemBaseUrl && hooks.setGovernmentOverTime);
    const auto& timers = frame::registered<session::LoginTimeHandlers>(client);
    EXPECT_EQ(timers.keys(), std::vector<std::string>{GovernmentMod::kLoginKey});
    // A key that nobody registered is answered with false, so the caller can tell that no handler
    // ran.
    EXPECT_FALSE(timers.run("login_manageAssets")) << "other features' keys are theirs";
}

/// Every id that a design table awards, spends or shows names a configured item.
TEST(ItemTable, EveryAwardOfEveryTableNamesAKnownItem) {
    // Reads the design tables in the source tree, so the check covers the data as written there
    // and needs no client.
    const auto folder = std::filesystem::path(OST_SOURCE_DIR) / "data/tables";
    const auto read = [&](const std::string& name) {
        std::ifstream in(folder / (name + ".json"));
        return parseJson(std::string(std::istreambuf_iterator<char>(in), {}))->as_array();
    };
    std::set<std::int64_t> known;
    for (const auto& row : read("TcItem")) known.insert(fromJson<ItemCfg>(row).Id);
    // The ids 1 to 13 are required by number, whether or not a table mentions them.
    for (std::int64_t id = 1; id <= 13; ++id) EXPECT_TRUE(known.contains(id)) << id;

    // Award lists hold pairs or triples, possibly in groups; their first element is an item.
    const std::set<std::string> awardFields{"Demand",    "WeightCfg",  "AwardList", "CumulativeRewards", "Award",
                                            "AwardItem", "Attachment", "Reward",    "EliteAward",        "LegendAward"};
    // These fields hold a single id instead of a list, and are checked apart from the award lists.
    const std::set<std::string> itemFields{"ItemId", "Target"};
    // A std::function because the lambda has to call itself by name for nested groups.
    std::function<void(const json::value&, const std::string&)> checkAwards = [&](const json::value& v,
                                                                                  const std::string& where) {
        const auto* list = v.if_array();
        if (!list || list->empty()) return;
        // A list that starts with a number is one award, and only its first element is an id. For
        // [[509, 3], [2, 100]] the function descends twice and checks 509 and 2, and does not take
        // the amounts 3 and 100 for items.
        if (list->front().is_number()) {
            const auto id = fromJson<std::int64_t>(list->front());
            EXPECT_TRUE(known.contains(id)) << where << " names item " << id;
            return;
        }
        for (const auto& e : *list) checkAwards(e, where);
    };
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string name = file.path().stem().string();
        // The item table is the reference itself, and files without the "Tc" prefix are not
        // treated as design tables.
        if (!name.starts_with("Tc") || name == "TcItem") continue;
        std::ifstream in(file.path());
        const auto doc = parseJson(std::string(std::istreambuf_iterator<char>(in), {}));
        // A file that does not parse or is no array is passed over without a failure, so this test
        // says nothing about whether the tables are well formed.
        if (!doc || !doc->is_array()) continue;
        for (const auto& row : doc->as_array()) {
            const auto* fields = row.if_object();
            if (!fields) continue;
            for (const auto& kv : *fields) {
                const std::string key(kv.key());
                if (awardFields.contains(key)) checkAwards(kv.value(), name + "." + key);
                // A 0 in a single-id field means that no item is named, so it is not looked up.
                if (itemFields.contains(key) && kv.value().is_number() && fromJson<std::int64_t>(kv.value()) != 0) {
                    EXPECT_TRUE(known.contains(fromJson<std::int64_t>(kv.value()))) << name << "." << key;
                }
            }
        }
    }
}

}  // namespace
}  // namespace ost::modules::test
