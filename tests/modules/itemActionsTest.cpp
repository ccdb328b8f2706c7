// The actions on items and what they change locally; synthesis; system previews.

#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "modules/economy/foreshowMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "modules/economy/synthesisMod.hpp"
#include "session/role/roleMod.hpp"
#include "support/sample_screen.hpp"

namespace ost::modules::test {
namespace {

// Item 701 has a bag record with a running time, while the worn 702 and 751 have none. The wearing
// test depends on that gap: a dress listed as worn but missing from RoleItem does not count as
// shown.
constexpr const char* kItemActionsRecord =
    R"({"RoleData": {"Gold": 0, "Lv": 1}, "RoleBase": {"Rid": 7, "Nickname": "Ada", "Figure": 3},
  "RoleItem": [{"ItemId": 701, "Num": 1, "ExpireTime": 1900000000}], "DressList": [{"ItemId": 702}, {"ItemId": 751}],
  "AvatarList": [{"ItemId": 532}]})";

// Gives the client the economy hooks and records what the modules pass to the player: refused
// words go to refusedWords, prompt keys to toasts. Both callbacks capture this, so the recorded
// lists live as long as the fixture. The constructor fills the hooks before it provides them; each
// test then starts its own login record.
struct ItemActionsTest : RecordFixture {
    ItemMod& items() { return mod<ItemMod>(); }
    EconomyHooks economy;
    std::vector<std::vector<std::string>> refusedWords;
    std::vector<std::string> toasts;
    ItemActionsTest() {
        economy.promptSensitiveWord = [this](const std::vector<std::string>& w) { refusedWords.push_back(w); };
        economy.updateInfo = [] { return UpdateInfo{}; };
        client->provide(economy);
        lent.promptKey = [this](const std::string& key) { toasts.push_back(key); };
    }
};

TEST_F(ItemActionsTest, RewardTextsNameEachItemWithItsAmount) {
    start(kItemActionsRecord);
    // 42424 stands for an item without configuration. Its name falls back to the marker
    // "#item42424#", so the reward text still shows the id and the amount.
    const std::vector<ItemRecord> list{{2, 100}, {3, 50}, {42424, 3}};
    EXPECT_EQ(items().getItemNameAndNum(list), "Item_2_Name*100, Item_3_Name*50, #item42424#*3");
    EXPECT_EQ(items().getItemNameAndNum({}), "");
}

TEST_F(ItemActionsTest, AListLineJoinsWithTheLanguagesOwnSeparatorAndKeepsEachNameWithItsAmount) {
    start(kItemActionsRecord);
    // The configured name holds an ordinary space, while the expected lines hold a no-break space.
    // The line may therefore wrap between items but not inside "Feast Wine*5".
    items().setUniversalItemCfg(parseJson(R"({"1107": {"ItemId": 1107, "Name": "Feast Wine"}})")->as_object());
    const std::vector<ItemRecord> list{{1107, 5}, {2, 100}};
    const struct {
        const char* lang;
        std::string line;
    } cases[] = {
        {"en", "Feast\u00A0Wine*5, Item_2_Name*100"},
        {"zh-cn", "Feast\u00A0Wine*5\u3001Item_2_Name*100"},
        {"ar", "Feast\u00A0Wine*5\u060C Item_2_Name*100"},
    };
    // Between the cases only the loaded language changes, so a difference can only come from the
    // separator: comma and space for en, U+3001 without a space for zh-cn, U+060C with a space for
    // ar. An empty list gives an empty text in each of them.
    for (const auto& c : cases) {
        client->dictionaries().load(ost::test::shippedResources(), c.lang);
        EXPECT_EQ(items().itemListLine(list), c.line) << c.lang;
        EXPECT_EQ(items().itemListLine({}), "") << c.lang;
    }
}

TEST_F(ItemActionsTest, UsingAnItemOnAWifeSumsHerGains) {
    start(kItemActionsRecord);
    // The callback overwrites got, so each block of expectations below reads the latest answer.
    // The first use is of 1103, which gets no AddType, and the summing of gains is then tested
    // with 1107.
    ItemUseAnswer got;
    items().action10302(7, 1103, 2, {[&](const ItemUseAnswer& a) { got = a; }, life.owner()});
    EXPECT_EQ(lastRequest().at("UseId").as_int64(), 7);
    answer(R"({"RemainList": []})");
    EXPECT_EQ(got.useItemId, 1103);
    EXPECT_FALSE(got.AddType) << "1103 is not a wife item of kind 103";

    // A wife item of kind 103 from the server's own configurations, with gains 20 and 30 for wife 7 and 10 for 9.
    items().setUniversalItemCfg(parseJson(R"({"1107": {"ItemId": 1107, "Type1": 103, "AddNum": 5}})")->as_object());
    // The gains are written by hand before the request, and the answer below brings an empty body,
    // so the sums come from this list. For wife 7 they are 20 + 30 = 50, for wife 9 they are 10.
    // The entry without an Id belongs to no wife and adds no third result.
    items().tempItemData() = {{.ItemId = 1103, .Num = 20, .Id = 7},
                              {.ItemId = 5, .Num = 1},
                              {.ItemId = 1103, .Num = 30, .Id = 7},
                              {.ItemId = 1103, .Num = 10, .Id = 9}};
    items().action10302(7, 1107, 3, {[&](const ItemUseAnswer& a) { got = a; }, life.owner()});
    http.answer(http.sent.size() - 1, session::test::NetFixture::ok({}));
    frames(2);
    EXPECT_EQ(got.AddType, 2);
    ASSERT_EQ(got.tBeautyAdd.size(), 2u);
    EXPECT_EQ(got.tBeautyAdd[0].BeautyId, 7);
    EXPECT_EQ(got.tBeautyAdd[0].increaseExp, 50);
    // The trigger is expected for a gain of 50 and not for 10. Three items at AddNum 5 make 15,
    // which lies between the two.
    EXPECT_TRUE(got.tBeautyAdd[0].MiracleTrigger);
    EXPECT_FALSE(got.tBeautyAdd[1].MiracleTrigger);
}

TEST_F(ItemActionsTest, WearingAndTakingOffChangeTheWornListOnlyWhenAnswered) {
    start(kItemActionsRecord);
    int updates = 0;
    client->events().addEventListener(
        "upDateInfo", [&] { ++updates; }, Owner::forever());
    items().action10304(701);
    // The request for 701 is still unanswered here, so wearing it has changed nothing yet.
    EXPECT_EQ(items().getLastFashionId(), 0) << "702, shown before, has no record";
    // The failed request leaves updates at 0. That is why the answered take-off below can expect
    // exactly 1.
    http.fail(http.sent.size() - 1);
    items().action10306(999);
    answer("{}");
    EXPECT_EQ(updates, 1) << "taking off an item not worn still tells the views";
    items().action10304(701);
    answer("{}");
    EXPECT_EQ(items().getFashionDressList().size(), 1u);
    // The record starts with Figure 3, so the 0 shows that wearing 701 resets the figure in the
    // role record.
    EXPECT_EQ(mod<session::RoleMod>().getRoleBase<std::int64_t>("Figure"), 0);
    items().action10305(701, "Loyal to the end");
    answer("{}");
    EXPECT_EQ(items().getManifestoDict().at("701"), "Loyal to the end");
    items().action10309(532);
    answer("{}");
    // The record held 532 as its one avatar entry, so the answered action empties the box.
    EXPECT_TRUE(items().getAvatarBox().empty());
}

TEST_F(ItemActionsTest, TheRenameCardTakesTheNameUnlessWordsAreRefused) {
    start(kItemActionsRecord);
    int done = 0;
    items().action10012("GM Ada", {[&] { ++done; }, life.owner()});
    // An answer that lists refused words is not a success: the callback stays uncalled, the
    // nickname stays "Ada", and the words reach the hook as one list.
    answer(R"({"SensitiveWord": ["GM"]})");
    EXPECT_EQ(done, 0);
    EXPECT_EQ(refusedWords, (std::vector<std::vector<std::string>>{{"GM"}}));
    EXPECT_EQ(mod<session::RoleMod>().getNickName(), "Ada");
    items().action10012("Lady Ada", {[&] { ++done; }, life.owner()});
    answer("{}");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(mod<session::RoleMod>().getNickName(), "Lady Ada");
    // The bag has no record of 509. The number of requests is compared before and after, since a
    // refusal made locally leaves no answer to wait for.
    const std::size_t sent = http.sent.size();
    items().action10307(509);
    EXPECT_EQ(http.sent.size(), sent) << "a missing item sends nothing";
    // The exact list also proves that the refused name produced no toast: one entry comes from the
    // accepted name, one from the missing item.
    EXPECT_EQ(toasts,
              (std::vector<std::string>{"Modules_ItemMod_Prompt_RenamedSuccessfully", "Public_Item_Insufficient_Tip"}));
}

TEST_F(ItemActionsTest, SynthesisRunsInItsWindowAndShowsMakeableTargetsFirst) {
    start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 7},
              "RoleItem": [{"ItemId": 535, "Num": 10}, {"ItemId": 536, "Num": 3}]})");
    auto& synthesis = mod<SynthesisMod>();
    // Builds activities that differ only in their dates. Each Synthesis row starts with its target
    // id, and CostItems maps a target to pairs of material and amount. 539 has no cost list.
    const auto activity = [](std::int64_t start, std::int64_t end) {
        return fromJson<SynthesisActivity>(*parseJson(R"({"StartDate": )" + std::to_string(start) + R"(, "EndDate": )" +
                                                      std::to_string(end) +
                                                      R"(, "Synthesis": [[538, 0, 0, 0], [539, 0, 5, 0],
            [540, 0, 0, 0], [541, 0, 2, 1]], "CostItems": {"538": [[535, 3], [536, 2]], "541": [[535, 1]],
            "540": [[537, 1]]}})"));
    };
    // Activity 1 ended one second ago and activity 2 ends at this very second, so the choice of 2
    // tests the inclusive end.
    synthesis.setActivityData({{1, activity(kNow - 100, kNow - 1)}, {2, activity(kNow - 100, kNow)}});
    ASSERT_TRUE(synthesis.onActivity());
    EXPECT_EQ(synthesis.getActivityData()->ActivityId, 2) << "the end date counts as running";
    // The scarcest material decides: ten of 535 at three each allow 3 makes, three of 536 at two
    // each allow 1, so the result is 1. A target without a cost list gives 0, not an unlimited
    // number.
    EXPECT_EQ(synthesis.getSynthesisMinimum(538), 1);
    EXPECT_EQ(synthesis.getSynthesisMinimum(539), 0);
    std::vector<std::int64_t> order;
    for (const auto& row : synthesis.getItemList()) order.push_back(row[0]);
    // 538 and 541 can be made and come first in configured order. 540 lacks its material 537, and
    // 539 has no costs, so both follow.
    EXPECT_EQ(order, (std::vector<std::int64_t>{538, 541, 540, 539}));

    synthesis.action15100(541, 1);
    EXPECT_EQ(lastRequest().at("ActivityId").as_int64(), 2);
    // The answer names no materials, so it is the exhausted number of makes that clears the mark
    // on 541. It then drops behind even those targets that cannot be made.
    answer(R"({"SynthesisNum": 0})");
    EXPECT_FALSE(synthesis.isShowTabRed(541)) << "no makes left";
    order.clear();
    for (const auto& row : synthesis.getItemList()) order.push_back(row[0]);
    EXPECT_EQ(order, (std::vector<std::int64_t>{538, 540, 539, 541}));
}

TEST_F(ItemActionsTest, EachSystemUnlockedSinceLoginIsReportedOnce) {
    start(R"({"RoleData": {"Lv": 1, "Gold": 0}, "RoleBase": {"Rid": 7}, "OpenServerDay": 1})");
    auto& previews = mod<ForeshowMod>();
    EXPECT_TRUE(previews.isShow());
    // Taken before the level rises, as the baseline: the three systems reported below account for
    // the fall from 16 locked ids to 13.
    const auto lockedAtLogin = previews.getAllLockedIds();
    EXPECT_EQ(lockedAtLogin.size(), 16u);
    EXPECT_EQ(previews.checkNewSys(), std::nullopt);
    mod<session::RoleMod>().setRoleData("Lv", 4);
    // Asking for one id marks only that id as reported. 9 is therefore absent from the general
    // check below, which still returns 4 and 6 once and then has nothing more to tell.
    EXPECT_TRUE(previews.checkNewSys(9));
    EXPECT_FALSE(previews.checkNewSys(9)) << "reported once";
    EXPECT_EQ(previews.checkNewSys(), (std::vector<std::int64_t>{4, 6}));
    EXPECT_EQ(previews.checkNewSys(), std::nullopt);
    EXPECT_EQ(previews.getAllLockedIds().size(), 13u);
}

}  // namespace
}  // namespace ost::modules::test
