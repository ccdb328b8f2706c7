// The store adapters and their shared purchase flow against the stand-in's transaction centre and the simulated
// native side: the order, the store's result, the receipt kept until the centre has verified it, consumption with
// retries, the restore after a game login, and the stores outside the shared flow (OneStore, Samsung).

#include "paymentFixture.hpp"
#include "sdks/sdkModule/channelAdapters.hpp"
#include "sdks/sdkModule/oneStoreSamsung.hpp"
#include "sdks/sdkModule/sdkQq.hpp"
#include "sdks/sdkModule/sdkRevezar.hpp"
#include "sdks/sdkModule/storeAdapters.hpp"

namespace ost::sdks::test {
namespace {

using StorePaymentTest = PaymentTest;

template <class A>
bool is(SdkStart& sdk) {
    return dynamic_cast<A*>(sdk.api.adapter()) != nullptr;
}

TEST_F(StorePaymentTest, TheRetailIdOrTheNativeChannelChoosesTheAdapter) {
    struct Case {
        std::int64_t retail;
        std::string channel;
        std::function<bool(SdkStart&)> chosen;
        std::vector<std::string> offers, lacks;
    };
    const Case cases[] = {
        {1, "sim", is<SdkApple>, {"spActive", "inventory", "showFAB"}, {"appExit"}},
        {2, "sim", is<SdkGoogle>, {"appExit", "inventory", "getRemoteIAPList"}, {"spActive", "verifyOrder"}},
        {49, "sim", is<SdkBazaar>, {"appExit", "inventory"}, {"showFAB", "statistics"}},
        {50, "sim", is<SdkFlexion>, {"appExit", "inventory", "statistics"}, {"verifyOrder"}},
        {9, "amazon", is<SdkFlexion>, {"appExit"}, {}},
        {39, "sim", is<SdkOneStore>, {"appExit", "showFAB", "statistics"}, {"inventory"}},
        {10, "sim", is<SdkRevezar>, {"verifyOrder"}, {"inventory"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.retail);
        device.bridge.channelId = c.channel;
        auto sdk = std::make_unique<SdkStart>(device, kApp, [&](SdkSettings& s) { s.retailId = c.retail; });
        sdk->start();
        ASSERT_TRUE(c.chosen(*sdk));
        for (const auto& op : c.offers) EXPECT_TRUE(sdk->api.adapter()->has(op)) << op;
        for (const auto& op : c.lacks) EXPECT_FALSE(sdk->api.adapter()->has(op)) << op;
        EXPECT_TRUE(sdk->api.adapter()->has("pay"));
    }
    device.bridge.channelId = "sim";
}

TEST_F(StorePaymentTest, EveryStoreBuysThroughTheCentreAndAFailedPurchaseScreenReachesOnlyTheAfterCallback) {
    struct Case {
        std::int64_t retail;
        std::string platformName;
        /// The centre made the order, so its verification makes it known to the order check.
        bool creditedAtVerification;
    };
    const Case cases[] = {{1, "apple", true}, {2, "google", true}, {49, "cafebazaar", false}, {50, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.retail);
        paid.clear();
        after.clear();
        auto sdk = start(c.retail);
        device.bridge.clearCalls();
        // Bazaar asks the store first whether the product is owned; 1: it is not.
        if (c.retail == 49) device.bridge.payments["query"] = {{{"statusCode", 1}}};
        sdk->api.pay(request(2));
        ASSERT_TRUE(sdk->runUntil([&] { return !paid.empty(); }));
        ASSERT_TRUE(sdk->settle());
        EXPECT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid.front().statusCode, 0);
        EXPECT_EQ(paid.front().platformName, c.platformName);
        EXPECT_FALSE(paid.front().orderId.empty());
        EXPECT_EQ(creditable().contains(paid.front().orderId), c.creditedAtVerification);
        ASSERT_EQ(after.size(), 1u);
        EXPECT_FALSE(after.front().isError);
        EXPECT_EQ(after.front().msg, "充值成功");
        EXPECT_FALSE(pending(*sdk));
        EXPECT_EQ(callsOf("consume").size(), 1u);

        // The store's screen fails: no order reaches the game, the store's message reaches the after-callback, and
        // the failure alert shows.
        if (c.retail == 49) device.bridge.payments["query"] = {{{"statusCode", 1}}};
        device.bridge.payments["pay"] = {{{"statusCode", 3}, {"msg", "declined"}}};
        const auto alerts = sdk->views.native.size();
        sdk->api.pay(request(3));
        ASSERT_TRUE(sdk->runUntil([&] { return after.size() == 2; }));
        ASSERT_TRUE(sdk->settle());
        EXPECT_EQ(paid.size(), 1u);
        EXPECT_TRUE(after.back().isError);
        EXPECT_EQ(after.back().msg, "declined");
        ASSERT_EQ(sdk->views.native.size(), alerts + 1);
        EXPECT_EQ(sdk->views.native.back().message, sdk->api.core().texts.text("purchaseFail"));
        EXPECT_FALSE(pending(*sdk));
    }
}

TEST_F(StorePaymentTest, AReceiptKeptOverARestartIsOfferedVerifiedOnceAndTheLoginRestoresTheRest) {
    {
        auto sdk = start(2);
        // The verification's answer is lost: the receipt waits on the device.
        server->control().add(
            standin::Fault{.service = "transCenter", .action = "sync", .kind = standin::FaultKind::Drop});
        sdk->api.pay(request(2));
        ASSERT_TRUE(sdk->settle());
        EXPECT_TRUE(paid.empty());
        ASSERT_TRUE(pending(*sdk));
    }
    auto sdk = start(2);
    device.bridge.clearCalls();
    sdk->api.pay(request(4));
    ASSERT_TRUE(sdk->settle());
    ASSERT_EQ(sdk->views.alerts.size(), 1u);
    EXPECT_EQ(sdk->views.alerts.back(), sdk->api.core().texts.text("notVerifiedOrder"));
    EXPECT_TRUE(callsOf("pay").empty());  // no new purchase while the old one waits
    sdk->views.press();
    ASSERT_TRUE(sdk->runUntil([&] { return !paid.empty(); }));
    ASSERT_TRUE(sdk->settle());
    ASSERT_EQ(paid.size(), 1u);
    const auto orders = creditable();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders.begin()->key(), paid.front().orderId);
    EXPECT_EQ(orders.begin()->value().at("ProductId"), 2);  // the old purchase's product
    EXPECT_FALSE(pending(*sdk));
    EXPECT_EQ(callsOf("consume").size(), 1u);

    // After a game login the store's unfinished purchases are verified and consumed quietly; one that carries no
    // game product is only consumed.
    const json::object payload{{"productId", "3"}, {"serverId", "1"}, {"roleId", std::to_string(roleId)}};
    const json::object inventory{
        {"ostravel.gold.3",
         dumpJson(json::object{{"signature", "s"}, {"productId", dumpJson(payload)}, {"receipt", "r"}})},
        {"ostravel.gold.5", dumpJson(json::object{{"signature", "s"}, {"productId", ""}, {"receipt", "r"}})}};
    device.bridge.payments["inventory"] = {{{"statusCode", 0}, {"inventory", dumpJson(inventory)}}};
    device.bridge.clearCalls();
    const auto alerts = sdk->views.alerts.size();
    sdk->api.roleLogin({.roleId = std::to_string(roleId)});
    ASSERT_TRUE(sdk->settle());
    EXPECT_EQ(callsOf("consume"),
              (std::vector<std::string>{"consume(ostravel.gold.5,)", "consume(ostravel.gold.3,3)"}));
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_EQ(sdk->views.alerts.size(), alerts);
}

TEST_F(StorePaymentTest, ARefusedReceiptIsDroppedAndARetriedOneWaits) {
    auto sdk = start(2);
    server->control().add(standin::ScriptedAnswer{
        .service = "transCenter", .action = "sync", .answer = {{"errCode", 2}, {"msg", "This receipt was used."}}});
    sdk->api.pay(request(2));
    ASSERT_TRUE(sdk->settle());
    EXPECT_FALSE(pending(*sdk));
    EXPECT_EQ(sdk->views.alerts.back(), "This receipt was used.");
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(callsOf("consume").empty());

    // "Try again": the receipt waits; cancelling the question keeps it for the next purchase.
    server->control().add(
        standin::ScriptedAnswer{.service = "transCenter", .action = "sync", .answer = {{"errCode", 5}}});
    sdk->api.pay(request(3));
    ASSERT_TRUE(sdk->settle());
    EXPECT_EQ(sdk->ui.alerts.back(), sdk->api.core().texts.text("itunesNetError"));
    if (sdk->ui.cancels.back()) sdk->ui.cancels.back()();
    EXPECT_TRUE(pending(*sdk));
    const auto alerts = sdk->views.alerts.size();
    sdk->api.pay(request(4));
    EXPECT_EQ(sdk->views.alerts.size(), alerts + 1);
    EXPECT_EQ(sdk->views.alerts.back(), sdk->api.core().texts.text("notVerifiedOrder"));
}

TEST_F(StorePaymentTest, AnAppleTransactionWithoutItsOrderEntryIsVerifiedForTheCurrentServerAndRole) {
    auto sdk = start(1);
    // After a reinstall the store still holds an unfinished transaction, but the device knows nothing of its order.
    device.bridge.payments["query"] = {{{"statusCode", 1}, {"receipt", "apple-receipt"}, {"iapId", "ostravel.gold.2"}}};
    server->control().add(standin::Fault{.service = "transCenter", .action = "sync", .kind = standin::FaultKind::Drop});
    sdk->api.pay(request(2));
    ASSERT_TRUE(sdk->settle());
    EXPECT_TRUE(callsOf("pay").empty());
    const auto kept = sdk->archive.getLocalOrder(sdk->api.core().state);
    ASSERT_TRUE(kept.is_object());
    for (const auto* field : {"serverId", "roleId", "orderId", "appId", "productId"})
        EXPECT_FALSE(kept.get_object().contains(field)) << field;
    auto& store = dynamic_cast<SdkApple&>(*sdk->api.adapter()).store();
    const auto form = store.syncRequest(kept.get_object());
    EXPECT_NE(form.find("productId=undefined&serverId=1&sid=" + std::to_string(roleId) + "&deviceId="),
              std::string::npos)
        << form;
    EXPECT_EQ(form.find("orderId="), std::string::npos);
    EXPECT_NE(form.find("&sign=apple-receipt&"), std::string::npos);
}

TEST_F(StorePaymentTest, AFailedConsumeIsRetriedFiveTimesAndASuccessRestoresTheRetries) {
    auto sdk = start(2);
    auto& store = dynamic_cast<SdkGoogle&>(*sdk->api.adapter()).store();
    const platform::PaymentResult failed{{"statusCode", 1}, {"iapId", "ostravel.gold.2"}, {"productId", "p"}};
    device.bridge.payments["consume"] = std::vector<platform::PaymentResult>(7, failed);
    device.bridge.clearCalls();
    store.consume({{"iapId", "ostravel.gold.2"}, {"productId", "p"}});
    for (int i = 0; i < 8; ++i) {
        sdk->settle();
        sdk->timers.advance(SdkStore::kConsumeRetryMs);
    }
    EXPECT_EQ(callsOf("consume").size(), 6u);
    EXPECT_EQ(store.consumeRetriesLeft(), 0);
    device.bridge.payments["consume"] = {{{"statusCode", 0}}};
    store.consume({{"iapId", "ostravel.gold.2"}, {"productId", "p"}});
    sdk->settle();
    EXPECT_EQ(store.consumeRetriesLeft(), SdkStore::kConsumeRetries);
}

TEST_F(StorePaymentTest, TheStorePricesReplaceTheConfiguredOnesWhereTheStoreHasThem) {
    device.bridge.payments["getRemoteIAPList"] = {
        {{"statusCode", 0}, {"productInfo", dumpJson(json::object{{"ostravel.gold.2", "4,99 €"}})}}};
    auto sdk = start(2);
    ASSERT_TRUE(sdk->settle());
    const auto list = sdk->api.getRemoteIAPList();
    EXPECT_EQ(list.at(2).at(5), "4,99 €");
    EXPECT_EQ(list.at(3).at(5), "9.99元");  // unpriced by the store: the player's (Chinese) form
    EXPECT_EQ(list.at(2).size(), 6u);       // columns 1 to 5 only
    EXPECT_EQ(device.bridge.lastArgs.at("getRemoteIAPList").at(0).substr(0, 31), "ostravel.gold.1,ostravel.gold.2");
}

// A product that names no price text of its own (the sample list's, or one that the store has not priced) reads in
// the player's form, as the payment page writes the amount: yuan after the number in Chinese, dollars before it in
// English and Arabic. The store's own text passes through in every language.
TEST_F(StorePaymentTest, AProductWithoutAPriceTextOfItsOwnIsPricedInThePlayersForm) {
    device.bridge.payments["getRemoteIAPList"] = {
        {{"statusCode", 0}, {"productInfo", dumpJson(json::object{{"ostravel.gold.2", "4,99 €"}})}}};
    auto sdk = start(2);
    ASSERT_TRUE(sdk->settle());
    const struct {
        const char* lang;
        const char* month;
        const char* gold3;
    } cases[] = {{"zh-cn", "4.99元", "9.99元"}, {"en", "$4.99", "$9.99"}, {"ar", "$4.99", "$9.99"}};
    for (const auto& c : cases) {
        sdk->api.core().config.setLanguage(c.lang);
        EXPECT_EQ(sdk->api.getIAPList().at(7).at(5), c.month) << c.lang;
        const auto remote = sdk->api.getRemoteIAPList();
        EXPECT_EQ(remote.at(3).at(5), c.gold3) << c.lang;
        EXPECT_EQ(remote.at(2).at(5), "4,99 €") << c.lang;
        EXPECT_EQ(sdk->api.priceText(4.99), c.month) << c.lang;
    }
}

TEST_F(StorePaymentTest, OneStoreHandsTheResultOnAndClearsTheStoreAfterAnUnconsumedPurchase) {
    auto sdk = start(39, false);
    device.bridge.payments["pay"] = {{{"statusCode", 0}, {"orderId", "ONE-1"}}};
    device.bridge.clearCalls();
    sdk->api.pay(request(2));
    ASSERT_TRUE(sdk->settle());
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid.front().orderId, "ONE-1");
    EXPECT_EQ(device.bridge.lastArgs.at("pay"),
              (platform::PaymentArgs{"ostravel.gold.2", "Gold", "1|" + std::to_string(roleId) + "|2"}));
    EXPECT_EQ(callsOf("consume"), std::vector<std::string>{"consume(ONE-1)"});

    device.bridge.payments["pay"] = {{{"statusCode", 1}, {"orderId", "ONE-2"}}};
    device.bridge.payments["queryIap"] = {{{"statusCode", 0}, {"purchaseIds", "a,,b"}}};
    device.bridge.clearCalls();
    sdk->api.pay(request(3));
    ASSERT_TRUE(sdk->settle());
    EXPECT_TRUE(callsOf("queryIap").empty());
    sdk->timers.advance(SdkOneStore::kClearDelayMs);
    ASSERT_TRUE(sdk->settle());
    EXPECT_EQ(callsOf("consume"), (std::vector<std::string>{"consume(ONE-2)", "consume(a)", "consume(b)"}));
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_TRUE(after.empty());
}

TEST_F(StorePaymentTest, SamsungLogsInThroughTheCentreAndPaysTheCentresOrder) {
    device.bridge.payments["login"] = {{{"statusCode", 2}}, {{"statusCode", 0}, {"signValue", "sv1"}}};
    auto sdk = start(21);
    EXPECT_EQ(callsOf("login").size(), 2u);  // 2: the sign is asked again without a word
    EXPECT_EQ(sdk->api.core().state.getThirdUid(), "chsv1");
    EXPECT_TRUE(sdk->views.alerts.empty());

    auto& samsung = dynamic_cast<SdkSamsung&>(*sdk->api.adapter());
    EXPECT_EQ(samsung.productIdOf({.iapId = "s.gold", .examount = 30, .isexamount = true}), "30");
    EXPECT_EQ(samsung.productIdOf({.iapId = "s.gold", .examount = 30, .isexamount = false}), "s.gold");
    EXPECT_EQ(samsung.productIdOf({.iapId = "s.gold", .examount = 0, .isexamount = true}), "s.gold");

    device.bridge.payments["pay"] = {{{"statusCode", 0}, {"orderId", "SAM-1"}}};
    sdk->api.pay(request(2));
    ASSERT_TRUE(sdk->runUntil([&] { return !paid.empty(); }));
    EXPECT_EQ(paid.front().orderId, "SAM-1");
    const auto& args = device.bridge.lastArgs.at("pay");
    ASSERT_EQ(args.size(), 3u);
    EXPECT_TRUE(args[0].starts_with("TC"));
    EXPECT_TRUE(args[1].starts_with("T"));

    // A login that the channel refuses says so with its code, and its button starts again.
    device.bridge.payments["login"] = {{{"statusCode", 5}, {"errcode", "E7"}}};
    samsung.login(0);
    ASSERT_TRUE(sdk->settle());
    EXPECT_EQ(sdk->views.alerts.back(), "登录验证失败, 请重新登录(E7)");
    device.bridge.payments["login"] = {{{"statusCode", 5}}};
    sdk->views.press();
    ASSERT_TRUE(sdk->settle());
    EXPECT_EQ(sdk->views.alerts.back(), "登录验证失败, 请重新登录()");
}

}  // namespace
}  // namespace ost::sdks::test
