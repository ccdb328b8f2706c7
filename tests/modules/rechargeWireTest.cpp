// Recharge and the store through the real wire against the stand-in: an order check credits the VIP level and the
// card once, a store purchase spends gold and grants the goods, and all of it lasts across logins and stays with its
// account.

#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "modules/economy/invitationMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "modules/economy/rechargeMod.hpp"
#include "modules/economy/storeMod.hpp"
#include "modules/economy/vedioMod.hpp"
#include "modules/economy/vipWelfareMod.hpp"
#include "modules/economy/welfCardMod.hpp"
#include "scriptedStore.hpp"
#include "sdks/facadeFixture.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules::test {
namespace {

// Drives purchases from the client modules to the server and back, then reads balances, levels and
// records through the same modules. The hooks finish prompts and animations at once, so a reward
// flow runs to its end without any UI. A step usually sends a request and then calls settle()
// before its result is read. Members are built in declaration order, so device can use the base's
// server and sdk can use device.
struct RechargeWireTest : EconomyFixture {
    sdks::test::Device device{server};
    sdks::test::SdkStart sdk{device, kAppId, [](sdks::SdkSettings& s) {
                                 // Product 7 is listed here with the same name and price that the
                                 // tests give to pay(4.99, 7, "card.month", "7"), so the list and
                                 // the payment have to be changed together.
                                 s.appIapList["0"]["0"] = {{7, {"", "card.month", "4.99", "", "", "$4.99"}}};
                             }};
    ScriptedStore store;
    EconomyHooks economy;
    int rewardPrompts = 0;

    RechargeWireTest() {
        sdk.api.context().adapter = &store;
        economy.sdk = [this] { return &sdk.api; };
        // The prompt is counted and then continued at once. Without the call to next, whatever is
        // queued behind the prompt would never run.
        economy.createRewardPrompt = [this](std::function<void()> next) {
            ++rewardPrompts;
            next();
        };
        economy.cashPackAward = [](std::function<void()> next) { next(); };
        economy.flyText = [](const std::string&, std::function<void()> ended) { ended(); };
        economy.vipUpgrade = [](std::int64_t) {};
        economy.setChildRefreshTime = [](std::int64_t, std::int64_t) {};
        economy.exchangeRedPoint = [](int) { return false; };
    }
    // The parameter hides the member of the same name, so login() gets the account's device name
    // and not the SDK device. The hooks are provided again after each login, before a test touches
    // a module that may call them.
    void enter(const std::string& device) {
        login(device);
        client->provide(economy);
        client->runtime().alreadyLogin = true;
    }
    /// The month card, bought through the store flow: both reports, the confirmation and the check.
    void buyMonthCard(const std::string& orderId) {
        // The ASSERT in this helper ends only the helper, not the test that called it. It also
        // expects exactly one payment at the store, so the helper serves one purchase per test.
        mod<RechargeMod>().pay(4.99, 7, "card.month", "7");
        settle();
        ASSERT_EQ(store.pays, 1);
        // The raw string and the escaped tail join into a small JSON receipt: for order-1 it reads
        // {"orderId": "order-1"}. The receipt callback comes first, and the result callback with
        // the same order id follows once the first has settled.
        sdk.api.core().state.getAfterIAPCallback()({.receipt = R"({"orderId": ")" + orderId + "\"}", .info = "paid"});
        settle();
        sdk.api.core().state.getIAPCallback()(sdks::IapResult{.orderId = orderId});
        // The frames run before the last settle so that a check waiting on client time can go out.
        // The tests wait the same 190 frames after a repeated orderCheck, which gives a refused
        // order as much time as a credited one.
        frames(190);
        settle();
    }
    std::int64_t vip() { return mod<session::RoleMod>().getRoleVIPLv(); }
    // A missing amount reads as -1, so the zero expected for a fresh account proves that the value
    // is really there.
    double total() { return mod<session::DataMod>().getTbData<double>("RechargeAmount").value_or(-1); }
};

TEST_F(RechargeWireTest, AnOrderIsCreditedOnceWithItsVipLevelAndCard) {
    enter("device-a");
    EXPECT_EQ(vip(), 0);
    std::vector<double> credited;
    // Each success event adds its amount to the list, so the list shows both how often an order
    // was credited and for how much. A total alone could not tell one credit from a repeated
    // event.
    client->events().addEventListener<RechargeSuccessEvent>(
        "recharge_success", [&](RechargeSuccessEvent& e) { credited.push_back(e.result.AddMoney); }, Owner::forever());
    buyMonthCard("order-1");
    ASSERT_EQ(credited, std::vector<double>{4.99});
    EXPECT_EQ(vip(), 1);
    EXPECT_DOUBLE_EQ(total(), 4.99);
    // The account begins with 100 gold and the card brings 250, which makes 350. The daily award
    // claimed further down adds 100 more, hence 450.
    EXPECT_EQ(mod<ItemMod>().getItemCount(1), 350) << "the card's gold";
    EXPECT_EQ(rewardPrompts, 1);
    ASSERT_TRUE(mod<WelfCardMod>().getCardDatas().MonthDeadline);
    EXPECT_TRUE(mod<WelfCardMod>().isRedPoint());
    EXPECT_TRUE(mod<session::RedPointMod>().getRedPoint("vip")) << "the first-recharge award waits";

    // The same order again is refused: nothing is credited twice.
    mod<RechargeMod>().orderCheck({.orderId = "order-1", .amount = 4.99});
    frames(190);
    settle();
    EXPECT_EQ(credited.size(), 1u);
    EXPECT_DOUBLE_EQ(total(), 4.99);

    // The daily award of the card, and the first-recharge award of the ladder.
    auto& cards = mod<WelfCardMod>();
    cards.action11504();
    settle();
    EXPECT_EQ(cards.stage(WelfCardMod::kMonth), cardStage::kClaimable);
    cards.action11505(WelfCardMod::kMonth);
    settle();
    EXPECT_EQ(cards.stage(WelfCardMod::kMonth), cardStage::kClaimed);
    EXPECT_EQ(mod<ItemMod>().getItemCount(1), 450);
    auto& ladder = mod<WelfareMod>();
    ladder.action11512();
    settle();
    EXPECT_EQ(ladder.getVipData()[0].Stage, VipStage::Claimable);
    ladder.action11503(0);
    settle();
    // This sets a stage on the client side only. The check after the next login loads the ladder
    // afresh with action11512, so it does not rest on this call.
    ladder.setVipDataStage(1, VipStage::Claimed);
    EXPECT_EQ(mod<ItemMod>().getItemCount(303), 2);

    enter("device-a");
    EXPECT_EQ(vip(), 1) << "it lasts across logins";
    EXPECT_DOUBLE_EQ(total(), 4.99);
    EXPECT_EQ(mod<WelfCardMod>().getCardDatas().MonthDeadline.has_value(), true);
    EXPECT_FALSE(mod<WelfCardMod>().isRedPoint()) << "claimed today";
    mod<WelfareMod>().action11512();
    settle();
    EXPECT_EQ(mod<WelfareMod>().getVipData()[0].Stage, VipStage::Claimed);

    // The second account checks the order already credited to the first. A level still at 0 shows
    // that an order id cannot be used again from elsewhere.
    enter("device-b");
    EXPECT_EQ(vip(), 0) << "another account has recharged nothing";
    EXPECT_DOUBLE_EQ(total(), 0);
    EXPECT_FALSE(mod<WelfCardMod>().getCardDatas().MonthDeadline);
    mod<RechargeMod>().orderCheck({.orderId = "order-1", .amount = 4.99});
    frames(190);
    settle();
    EXPECT_EQ(vip(), 0) << "nor can it take another account's order";
}

TEST_F(RechargeWireTest, AnOwnPaymentIsCreditedOnceFromTheTransactionCentresOrder) {
    enter("device-a");
    // The real own-account adapter of the SDK's start replaces the scripted store.
    sdk.start();
    ASSERT_TRUE(sdk.loggedIn());
    std::vector<double> credited;
    client->events().addEventListener<RechargeSuccessEvent>(
        "recharge_success", [&](RechargeSuccessEvent& e) { credited.push_back(e.result.AddMoney); }, Owner::forever());
    // Pumps the wire, the SDK and the frames in turn until the condition holds, for at most 400
    // rounds or 4000 frames. The condition is tested before each round and once more at the end,
    // so success in the last round still counts and a stall fails instead of hanging.
    const auto run = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 400 && !done(); ++i) {
            settle();
            sdk.settle();
            frames(10);
        }
        return done();
    };

    mod<RechargeMod>().pay(4.99, 7, "card.month", "7");
    ASSERT_TRUE(run([&] { return !sdk.views.payPages.empty(); }));
    // The payment goes on only after a choice on the pay page, which is why the page is awaited
    // first.
    sdk.views.payPages.back().chosen(2);
    ASSERT_TRUE(run([&] { return !credited.empty(); }));
    EXPECT_EQ(credited, std::vector<double>{4.99});
    EXPECT_EQ(vip(), 1);
    EXPECT_EQ(mod<ItemMod>().getItemCount(1), 350) << "the card's gold";

    // The same order checked again credits nothing.
    const auto orderId = device.bridge.lastArgs.at("pay").at(4);
    // The test does not choose this order id: it is taken from the fifth argument of the last
    // "pay" call over the bridge. The at() calls throw if no such call was made.
    mod<RechargeMod>().orderCheck({.orderId = orderId, .amount = 4.99});
    frames(190);
    settle();
    EXPECT_EQ(credited.size(), 1u);
    EXPECT_DOUBLE_EQ(total(), 4.99);
    EXPECT_EQ(mod<ItemMod>().getItemCount(1), 350);
}

TEST_F(RechargeWireTest, AStorePurchaseSpendsGoldAndGrantsTheGoodsUpToItsLimit) {
    enter("device-a");
    // This local hides the fixture's scripted store; from here on the name means the game's own
    // shop module.
    auto& store = mod<StoreMod>();
    store.netStoreData(false);
    settle();
    const auto& list = store.getSingleDatas();
    ASSERT_TRUE(list.ActivityId);
    ASSERT_FALSE(list.itemData.empty());
    int bought = 0;
    for (int i = 0; i < 2; ++i) {
        // The callback counts successful purchases only. The refused purchase below uses the same
        // counter, which must then stay at 2.
        store.netStoreBuy(*list.ActivityId, 1, {[&](const StoreBuyAnswer&) { ++bought; }, life.owner()});
        settle();
    }
    EXPECT_EQ(bought, 2);
    // 100 gold at the start less two purchases of 20 leaves 60, which is also why the goods of 100
    // gold are refused later.
    EXPECT_EQ(mod<ItemMod>().getItemCount(1), 60) << "two goods of 20 gold";
    EXPECT_EQ(mod<ItemMod>().getItemCount(529), 2);
    // The list is loaded again before the record is read, so the count of 2 is checked against a
    // fresh answer.
    store.netStoreData(false);
    settle();
    EXPECT_EQ(store.getRoleBuyRecord(*list.ActivityId, 1), 2);

    // Goods of 100 gold are more than the role holds.
    store.netStoreBuy(*list.ActivityId, 2, {[&](const StoreBuyAnswer&) { ++bought; }, life.owner()});
    settle();
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(mod<ItemMod>().getItemCount(1), 60);

    // The packs on sale come with their windows; the cash pack is open now.
    store.netStoreData(true);
    settle();
    EXPECT_EQ(store.getGiftOpenState(), std::make_pair(true, true));
    EXPECT_FALSE(store.getGiftDataByKey(store.getCashGiftId(), true, true)->Data.empty());

    enter("device-a");
    EXPECT_EQ(mod<ItemMod>().getItemCount(529), 2);
    mod<StoreMod>().netStoreData(false);
    settle();
    EXPECT_EQ(mod<StoreMod>().getRoleBuyRecord(*mod<StoreMod>().getSingleDatas().ActivityId, 1), 2);

    enter("device-b");
    EXPECT_EQ(mod<ItemMod>().getItemCount(529), 0);
    mod<StoreMod>().netStoreData(false);
    settle();
    EXPECT_EQ(mod<StoreMod>().getRoleBuyRecord(*mod<StoreMod>().getSingleDatas().ActivityId, 1), 0);
}

TEST_F(RechargeWireTest, AWatchedVideoPaysOnceAndAnEnteredCodeCountsForTheInviter) {
    enter("device-a");
    const std::string code = mod<InvitationMod>().getInvitationCode();
    ASSERT_FALSE(code.empty());
    auto& videos = mod<VedioMod>();
    EXPECT_EQ(videos.getStatus(), "watch");
    int steps = 0;
    // The three actions have to run in this order, each settled before the next: the status goes
    // from "watch" to "claim", and only then does 18103 pay.
    videos.action18101({[&] { ++steps; }, life.owner()});
    settle();
    videos.action18102({[&] { ++steps; }, life.owner()});
    settle();
    EXPECT_EQ(videos.getStatus(), "claim");
    videos.action18103({[&] { ++steps; }, life.owner()});
    settle();
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(videos.getDayVedioTimes(), 1);
    EXPECT_EQ(mod<ItemMod>().getItemCount(1), 120) << "the first video's 20 gold";
    // The reward was taken by the call before, so this one is refused: its callback does not run
    // and steps stays at 3.
    mod<VedioMod>().action18103({[&] { ++steps; }, life.owner()});
    settle();
    EXPECT_EQ(steps, 3) << "nothing waits: refused";

    enter("device-b");
    EXPECT_EQ(mod<VedioMod>().getDayVedioTimes(), 0);
    EXPECT_NE(mod<InvitationMod>().getInvitationCode(), code);
    // Entering the code and loading the invitation record are separate requests. The inviter also
    // has to send 13101 after logging in, since the record is empty until then.
    mod<InvitationMod>().action13104(code);
    settle();
    mod<InvitationMod>().action13101();
    settle();
    EXPECT_EQ(mod<InvitationMod>().getInvitationData()->isInvited, 1);

    enter("device-a");
    EXPECT_EQ(mod<VedioMod>().getDayVedioTimes(), 1) << "the day's count lasts across logins";
    EXPECT_FALSE(mod<InvitationMod>().getInvitationData());
    mod<InvitationMod>().action13101();
    settle();
    EXPECT_EQ(mod<InvitationMod>().getInvitationData()->invitedFriends, 1);
    EXPECT_EQ(mod<InvitationMod>().getInvitationData()->isInvited, 0);
    // The new day is seen through a fresh login, where the count of 1 has gone back to 0.
    nextDay();
    enter("device-a");
    EXPECT_EQ(mod<VedioMod>().getDayVedioTimes(), 0) << "a new server day";
}

}  // namespace
}  // namespace ost::modules::test
