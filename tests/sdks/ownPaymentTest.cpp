// The own-account purchases against the stand-in's transaction centre and the simulated native side: the own
// payment page, the token payment and MyCard, and the form text that they all send.

#include <gtest/gtest.h>

#include "facadeFixture.hpp"
#include "sdks/iap/iapForms.hpp"
#include "sdks/iap/zh-tw/myCardPurchase.hpp"
#include "standin/store.hpp"

namespace ost::sdks::test {
namespace {

// Takes purchases from the facade's pay() through the payment modules to the native pay method and
// the transaction centre. The fixture logs in, places a role on server 1 and collects the
// callbacks, and the store shows which orders the centre would credit. Three modules are covered:
// the payment page, where the player picks a method, the token payment, which opens no page, and
// MyCard, which keeps a paid order on the device until the centre has settled it. Native and
// server answers are scripted before the step that uses them.
constexpr std::int64_t kApp = 1020;

class OwnPaymentTest : public ::testing::Test {
protected:
    std::unique_ptr<standin::StandIn> server = makeServer();
    Device device{*server};

    /// Starts the SDK with the purchase module of the SDK's language replaced, logs in and stands on server 1 with
    /// a role that the stand-in knows.
    std::unique_ptr<SdkStart> start(std::string module = "", std::function<void(SdkSettings&)> adjust = {}) {
        auto sdk = std::make_unique<SdkStart>(device, kApp, [&](SdkSettings& s) {
            // An empty name keeps the module that the settings already have. adjust runs last and
            // so can override the replacement.
            if (!module.empty()) s.enableUiIapModule["zh-cn"].iapModule = module;
            if (adjust) adjust(s);
        });
        sdk->start();
        // ASSERT_TRUE returns without a value and cannot be used in a function that returns the
        // SDK, so a failed login is recorded here and the function carries on.
        EXPECT_TRUE(sdk->loggedIn());
        ServerInfo one{.id = "1", .name = "One"};
        sdk->api.core().state.setServerInfo(one);
        // The role has to belong to the account that is logged in. If there is none, the uid falls
        // back to 0.
        const auto uid = std::stoll(sdk->api.core().state.getTobrinUid().value_or("0"));
        // Remembered in the fixture because request() and creditable() both work on this role.
        roleId = server->withStore([&](standin::Store& store) { return store.createRole(uid, 1, "Wu").roleId; });
        return sdk;
    }

    // Call it after start(), since roleId is 0 until then. The index doubles as the product id.
    // The callbacks write to the fixture, so paid and afterIap add up across all purchases of a
    // test unless it clears them.
    PayRequest request(std::int64_t index) {
        PayRequest r{.roleBasicInfo = {.roleId = std::to_string(roleId)},
                     .iapInfo = {.index = index, .productId = std::to_string(index), .productName = "Gold"}};
        r.payOnComplete = {[this](const IapResult& result) { paid.push_back(result); }, Owner::forever()};
        r.afterIAPCallback = {[this](const AfterIapResult&) { ++afterIap; }, Owner::forever()};
        return r;
    }

    /// The orders that the order check may credit for the role, by id.
    json::object creditable() {
        return server->withStore([&](standin::Store& store) {
            // A role without a recharge state gives an empty object, and so does a state whose
            // Orders is missing or not an object. orders points into this local copy, so the
            // orders are returned by value.
            const auto state = store.featureState(roleId, "recharge").value_or(json::object{});
            const auto* orders = state.if_contains("Orders");
            return orders && orders->is_object() ? orders->get_object() : json::object{};
        });
    }

    std::int64_t roleId = 0;
    std::vector<IapResult> paid;
    int afterIap = 0;
};

TEST(OwnPaymentForms, AnAmpersandInsideAValueCannotAddOrReplaceAField) {
    struct Case {
        FormFields fields;
        std::string text;
    };
    // An ampersand separates fields and is the one byte that is escaped. A&amount=1 becomes
    // A%26amount=1, so a reader that splits at the ampersand still finds two fields and the real
    // amount of 600.
    const Case cases[] = {
        {{{"productName", "Gold"}, {"amount", "600"}}, "productName=Gold&amount=600"},
        {{{"productName", "A&amount=1"}, {"amount", "600"}}, "productName=A%26amount=1&amount=600"},
        {{{"attach", ""}}, "attach="},
        // Every other byte goes as it stands, a signature's own escapes included.
        {{{"sign", "a%2Bb=c d"}}, "sign=a%2Bb=c d"},
    };
    for (const auto& c : cases) EXPECT_EQ(formText(c.fields), c.text);
}

TEST(OwnPaymentForms, AmountsAreWrittenAsTheCentreReadsThem) {
    EXPECT_EQ(fenText(6), "600");
    EXPECT_EQ(fenText(0.01), "1");
    // In floating point 19.99 times 100 comes out slightly below 1999, so cutting off the fraction
    // would give 1998; the conversion has to round.
    EXPECT_EQ(fenText(19.99), "1999");
    EXPECT_EQ(amountText(4.99), "4.99");
    // A whole amount is written without decimals.
    EXPECT_EQ(amountText(6), "6");
}

TEST_F(OwnPaymentTest, APurchaseOpensThePageAndAPaidMethodClosesItAndReportsTheCentresOrder) {
    auto sdk = start();
    sdk->api.pay(request(4));
    ASSERT_TRUE(sdk->settle());
    ASSERT_EQ(sdk->views.payPages.size(), 1u);
    const auto& page = sdk->views.payPages.front();
    EXPECT_EQ(page.productName, "Gold");
    EXPECT_EQ(page.amount, 19.99);
    std::vector<std::int64_t> ids;
    for (const auto& m : page.methods) ids.push_back(m.id);
    // Compares the order of the methods as well as the ids.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2, 3}));

    page.chosen(1);
    ASSERT_TRUE(sdk->runUntil([&] { return !paid.empty(); }));
    // at() throws when no pay call was recorded. The size check that follows guards the indexed
    // reads after it.
    const auto& args = device.bridge.lastArgs.at("pay");
    ASSERT_EQ(args.size(), 8u);
    EXPECT_EQ(args[0], "1");
    // The page's 19.99 goes to the native side in hundredths.
    EXPECT_EQ(args[1], "1999");
    EXPECT_EQ(args[2], "Gold");
    // The attached text joins server, role, product and application: server 1, the role from
    // start(), product 4 and application 1020.
    EXPECT_EQ(args[3], "1|" + std::to_string(roleId) + "|4|1020");
    EXPECT_EQ(sdk->views.payPageCloses, 1);
    EXPECT_EQ(paid.front().statusCode, 0);
    // The order id that the native side was given is the one reported to the game.
    EXPECT_EQ(paid.front().orderId, args[5]);
    EXPECT_EQ(afterIap, 0);
    // The centre made the order known to the order check, at the page's amount in currency units.
    const auto orders = creditable();
    ASSERT_TRUE(orders.contains(args[5]));
    EXPECT_EQ(orders.at(args[5]).at("Amount").to_number<double>(), 19.99);
    EXPECT_EQ(orders.at(args[5]).at("ProductId"), 4);
}

TEST_F(OwnPaymentTest, EachMethodPassesItsOwnCallFormAndAnUnpaidResultLeavesThePageOpen) {
    struct Case {
        std::int64_t method;
        std::size_t arguments;
        // Position of the order id among the native arguments, which differs from method to
        // method.
        std::size_t orderIdAt;
    };
    const Case cases[] = {{1, 8, 5}, {2, 6, 4}, {3, 3, 1}};
    auto sdk = start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // The callbacks of the previous round are still in the fixture, and the waits below need
        // an empty list.
        paid.clear();
        sdk->api.pay(request(2));
        ASSERT_TRUE(sdk->settle());
        // The list holds one unpaid answer, which the first try uses up. The second try finds no
        // scripted answer left and is paid.
        device.bridge.payments["pay"] = {{{"statusCode", 2}}};
        sdk->views.payPages.back().chosen(c.method);
        ASSERT_TRUE(sdk->settle());
        // Read after the unpaid try. Closes from earlier rounds are included, so the later
        // comparison with one more measures the paid try alone.
        const auto closes = sdk->views.payPageCloses;
        EXPECT_TRUE(paid.empty());
        // The player tries the same method again and pays.
        sdk->views.payPages.back().chosen(c.method);
        ASSERT_TRUE(sdk->runUntil([&] { return !paid.empty(); }));
        const auto& args = device.bridge.lastArgs.at("pay");
        ASSERT_EQ(args.size(), c.arguments);
        EXPECT_EQ(args[0], std::to_string(c.method));
        EXPECT_EQ(paid.front().orderId, args[c.orderIdAt]);
        EXPECT_FALSE(paid.front().orderId.empty());
        EXPECT_EQ(sdk->views.payPageCloses, closes + 1);
    }
}

TEST_F(OwnPaymentTest, GivingUpClosesThePageAndBringsTheFloatingButtonBackWithoutACallback) {
    auto sdk = start();
    sdk->api.pay(request(2));
    ASSERT_TRUE(sdk->settle());
    // The floating button is off and has no tap handler while the page is open. Giving up must
    // restore both, or the player would be left without the button.
    EXPECT_FALSE(sdk->api.core().config.getIsEnableFAB());
    EXPECT_FALSE(sdk->views.fabTap);
    sdk->views.payPages.back().gaveUp();
    EXPECT_TRUE(sdk->api.core().config.getIsEnableFAB());
    EXPECT_TRUE(sdk->views.fabTap);
    // Giving up counts as no outcome for the game: neither of the two callbacks runs.
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(afterIap, 0);
}

TEST_F(OwnPaymentTest, ANativeSideWithoutPayOpensThePageAndEndsAChosenMethodAsAFailureWithItsAlert) {
    auto sdk = start();
    // Withdrawn before the purchase begins. The page still opens, and the missing method matters
    // only once the player has chosen how to pay.
    device.bridge.withdraw("pay");
    sdk->api.pay(request(2));
    ASSERT_TRUE(sdk->settle());
    // The page with its methods comes first, as with a provider.
    ASSERT_EQ(sdk->views.payPages.size(), 1u);
    EXPECT_TRUE(sdk->views.alerts.empty());
    sdk->views.payPages.back().chosen(1);
    ASSERT_TRUE(sdk->settle());
    EXPECT_EQ(sdk->views.payPageCloses, 1);
    ASSERT_FALSE(sdk->views.alerts.empty());
    EXPECT_EQ(sdk->views.alerts.back(), sdk->api.core().texts.text("purchaseFail"));
    EXPECT_FALSE(device.bridge.called("pay"));
    EXPECT_TRUE(paid.empty());
    // The failure path must bring the floating button back as well, just as giving up does.
    EXPECT_TRUE(sdk->api.core().config.getIsEnableFAB());
}

TEST_F(OwnPaymentTest, TheTokenPaymentWithoutPayOnTheNativeSideFailsAtOnce) {
    // Selects the token module, which opens no page. The missing pay method therefore ends the
    // purchase without a choice by the player.
    auto sdk = start("sdks.iap.en.purchase");
    device.bridge.withdraw("pay");
    sdk->api.pay(request(2));
    ASSERT_TRUE(sdk->settle());
    EXPECT_TRUE(sdk->views.payPages.empty());
    ASSERT_FALSE(sdk->views.alerts.empty());
    EXPECT_EQ(sdk->views.alerts.back(), sdk->api.core().texts.text("purchaseFail"));
    EXPECT_TRUE(paid.empty());
}

TEST_F(OwnPaymentTest, TheTokenOfTheFirstPaymentServesTheNextAndACancelledPaymentIsNotVerified) {
    auto sdk = start("sdks.iap.en.purchase");
    // Two answers used in turn: the first purchase is paid and carries a nonce, the second is
    // cancelled.
    device.bridge.payments["pay"] = {{{"statusCode", 0}, {"nonce", "n1"}}, {{"statusCode", 2}}};
    sdk->api.pay(request(2));
    ASSERT_TRUE(sdk->runUntil([&] { return !paid.empty(); }));
    const auto token = device.bridge.lastArgs.at("pay").at(0);
    EXPECT_TRUE(token.starts_with("tok-"));
    EXPECT_TRUE(creditable().contains(paid.front().orderId));

    // Leaves just the second purchase in the list. The single pay call in it must start with the
    // token of the first.
    device.bridge.clearCalls();
    sdk->api.pay(request(3));
    ASSERT_TRUE(sdk->settle());
    std::vector<std::string> pays;
    for (const auto& call : device.bridge.calls())
        if (call.starts_with("pay(")) pays.push_back(call);
    EXPECT_EQ(pays, std::vector<std::string>{"pay(" + token + ")"});
    // Both counts are still those of the first purchase, so the cancelled one was neither reported
    // to the game nor credited by the centre.
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_EQ(creditable().size(), 1u);
}

TEST_F(OwnPaymentTest, AMyCardOrderIsKeptUntilTheCentreAnswersItForGood) {
    auto sdk = start("sdks.iap.zh-tw.purchase");
    // Reads the archive afresh at each use, for the server and role that the state holds at that
    // moment.
    const auto pending = [&] { return holdsOrder(sdk->archive.getLocalOrder(sdk->api.core().state)); };

    // The confirmation's answer is garbled, then answered with a code that asks to try again: the paid order stays.
    server->control().add(
        standin::Fault{.service = "transCenter", .action = "sync", .kind = standin::FaultKind::Garbage});
    // The native payment succeeds but the confirmation's answer cannot be read. That settles
    // nothing, so the order must stay on the device.
    sdk->api.pay(request(2));
    ASSERT_TRUE(sdk->settle());
    EXPECT_TRUE(pending());
    server->control().add(
        standin::ScriptedAnswer{.service = "transCenter", .action = "sync", .answer = {{"errCode", 5}}});
    // Asks for product 3 while the order for product 2 is pending. The alert about the old order
    // comes up first, and the confirmation is sent again when it is pressed.
    sdk->api.pay(request(3));
    ASSERT_TRUE(sdk->settle());
    ASSERT_EQ(sdk->views.alerts.size(), 1u);
    EXPECT_EQ(sdk->views.alerts.back(), sdk->api.core().texts.text("notVerifiedOrder"));
    sdk->views.press();
    ASSERT_TRUE(sdk->settle());
    EXPECT_TRUE(pending());
    EXPECT_TRUE(paid.empty());

    // The next purchase offers it again; this time the centre confirms it and the purchase hears the old order.
    sdk->api.pay(request(3));
    ASSERT_TRUE(sdk->settle());
    EXPECT_EQ(sdk->views.alerts.size(), 2u);
    sdk->views.press();
    // The third attempt has no scripted answer in its way. The order leaves the archive once the
    // centre has confirmed it.
    ASSERT_TRUE(sdk->runUntil([&] { return !paid.empty(); }));
    EXPECT_FALSE(pending());
    const auto orders = creditable();
    // One credited order, for product 2, shows that the request for product 3 served to settle the
    // old order and did not start a purchase of its own.
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders.begin()->key(), paid.front().orderId);
    EXPECT_EQ(orders.begin()->value().at("ProductId"), 2);
}

TEST_F(OwnPaymentTest, ARefusedMyCardOrderIsDroppedAndTheFacadesCheckVerifiesWhateverTheLanguage) {
    auto sdk = start("sdks.iap.zh-tw.purchase");
    // Losing the connection during the confirmation leaves a paid order on the device, which is
    // the starting point for the check.
    server->control().add(standin::Fault{.service = "transCenter", .action = "sync", .kind = standin::FaultKind::Drop});
    sdk->api.pay(request(2));
    ASSERT_TRUE(sdk->settle());
    ASSERT_TRUE(holdsOrder(sdk->archive.getLocalOrder(sdk->api.core().state)));

    // The language's module is the payment page now, which has no verification of its own.
    sdk->api.core().config.setLanguage("en");
    bool checked = false;
    sdk->api.verifyOrder({[&](const IapResult& r) {
                              checked = true;
                              paid.push_back(r);
                          },
                          Owner::forever()});
    // The alert is up as soon as verifyOrder returns. The confirmation waits for the press, which
    // leaves time to script its answer.
    ASSERT_EQ(sdk->views.alerts.size(), 1u);
    // Code 2 is final: the order is removed. Code 5 in the test above kept it for another try.
    server->control().add(
        standin::ScriptedAnswer{.service = "transCenter", .action = "sync", .answer = {{"errCode", 2}}});
    sdk->views.press();
    ASSERT_TRUE(sdk->settle());
    EXPECT_FALSE(holdsOrder(sdk->archive.getLocalOrder(sdk->api.core().state)));
    // A refused order does not reach the callback, so the caller must not count on being called.
    EXPECT_FALSE(checked);
}

TEST_F(OwnPaymentTest, APendingMyCardOrderBelongsToItsServer) {
    auto sdk = start("sdks.iap.zh-tw.purchase");
    server->control().add(standin::Fault{.service = "transCenter", .action = "sync", .kind = standin::FaultKind::Drop});
    sdk->api.pay(request(2));
    ASSERT_TRUE(sdk->settle());
    // The lookup goes by the server in the state. Moving to server 2 hides the order without
    // deleting it, and returning to server 1 finds it again.
    ServerInfo two{.id = "2"}, one{.id = "1"};
    sdk->api.core().state.setServerInfo(two);
    EXPECT_FALSE(holdsOrder(sdk->archive.getLocalOrder(sdk->api.core().state)));
    sdk->api.core().state.setServerInfo(one);
    EXPECT_TRUE(holdsOrder(sdk->archive.getLocalOrder(sdk->api.core().state)));
}

}  // namespace
}  // namespace ost::sdks::test
