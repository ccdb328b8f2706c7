// The start sequence's roads and the entry routing, over real HTTP against the stand-in.

#include <gtest/gtest.h>

#include "facadeFixture.hpp"

namespace ost::sdks::test {
namespace {

// Follows the start sequence and the entry routing through their branches: agreement, entry page,
// automatic login, stored network, reconnect, real-name check, channel login and failed sign-in.
// Most tests first reach a logged-in state, then script a native or server answer and watch
// whether a view opens or a new result arrives. Results and opened views add up over the life of
// an SdkStart, so the expected counts include what happened earlier in the same test.
class LoginRoadsTest : public ::testing::Test {
protected:
    std::unique_ptr<standin::StandIn> server = makeServer();
    Device device{*server};
};

TEST_F(LoginRoadsTest, TheEntryAsksForTheAgreementThenLogsTheNewestAccountInAutomatically) {
    SdkStart sdk(device, 1024);
    sdk.start();
    ASSERT_TRUE(sdk.settle());
    std::string name;
    // This callback only notes the name and does not run the login callback, unlike the real form.
    // The account is thus remembered without a login, and the loggedIn() at the end of the test
    // waits for the first result.
    sdk.api.accounts().quickRegister(QuickAnswer(
        [&](const json::object& a, const std::function<void()>&) { name = field(a, "Account"); }, Owner::forever()));
    ASSERT_TRUE(sdk.runUntil([&] { return !name.empty(); }));

    // The route's switch asks for the agreement, which this installation never accepted.
    sdk.views.opened.clear();
    sdk.api.uiAction().login(2);
    ASSERT_TRUE(sdk.runUntil([&] { return !sdk.views.opened.empty(); }));
    EXPECT_EQ(sdk.views.opened.back(), "userProtocol");
    ASSERT_TRUE(sdk.views.last.version.has_value());
    // Accepts the very version that the view was opened with. After this the same login(2) that
    // led to the agreement is free to log in.
    sdk.api.protocol().accept(*sdk.views.last.version);

    sdk.api.uiAction().login(1);
    // The list now holds the agreement and then the entry page, so two entries mean that login(1)
    // has opened its view.
    ASSERT_TRUE(sdk.runUntil([&] { return sdk.views.opened.size() == 2; }));
    EXPECT_EQ(sdk.views.opened.back(), "enterWay");

    sdk.api.uiAction().login(2);
    ASSERT_TRUE(sdk.loggedIn());
    // The automatic login greets the account by name, which shows that the registered account was
    // the one chosen.
    EXPECT_EQ(sdk.views.welcomed, std::vector<std::string>{name});
    EXPECT_EQ(sdk.api.getAccountInfo()->Account, name);
}

TEST_F(LoginRoadsTest, AStoredFacebookLoginFoundBoundOffersTheChoiceAndTheDeviceRoadLogsOut) {
    {
        SdkStart sdk(device, 1020);
        sdk.start();
        ASSERT_TRUE(sdk.loggedIn());
        device.bridge.logins["FBLogin"] = {.statusCode = "0", .uid = "fb-9"};
        // Binds fb-9 to the device account and leaves facebook as the stored platform, which is
        // the state that the second start has to find.
        sdk.api.socialLogin("facebook", "bind");
        ASSERT_TRUE(sdk.runUntil([&] { return static_cast<bool>(sdk.views.press); }));
        sdk.views.press();
        ASSERT_TRUE(sdk.loggedIn(2));
        EXPECT_EQ(sdk.api.getLoginPlatform(), "facebook");
    }
    device.bridge.clearCalls();
    SdkStart next(device, 1020);
    next.start();
    ASSERT_TRUE(next.runUntil([&] { return !next.views.prompts.empty(); }));
    EXPECT_EQ(next.views.prompts.front(), "facebook");
    // The start is held at the prompt: no login is reported to the game until the player chooses.
    EXPECT_TRUE(next.results.empty());
    // The device road signs out of Facebook natively and empties the stored thirdUid, so that no
    // network id is left over beside the device login.
    next.views.chooseDevice();
    ASSERT_TRUE(next.loggedIn());
    EXPECT_TRUE(device.bridge.called("FBLogout"));
    EXPECT_EQ(next.api.getLoginPlatform(), "revezar");
    EXPECT_EQ(next.archive.text("thirdUid"), "");
}

TEST_F(LoginRoadsTest, WithTheGatewayDownTheReconnectButtonResumesTheStart) {
    // Drops the connection for one user centre action, which halts the start and brings up the
    // reconnect prompt. The test does not remove the fault before the button is pressed, so it
    // counts on the fault being used up by then.
    server->control().add(standin::Fault{.service = "userCentre", .action = "1011", .kind = standin::FaultKind::Drop});
    SdkStart sdk(device, 1020);
    sdk.start();
    ASSERT_TRUE(sdk.runUntil([&] { return !sdk.ui.reconnects.empty(); }));
    EXPECT_TRUE(sdk.results.empty());
    // The prompt hands over its handler; calling it is the press, and the start goes on from there
    // without a second start().
    sdk.ui.reconnects.front()();
    ASSERT_TRUE(sdk.loggedIn());
}

TEST_F(LoginRoadsTest, APurchaseNeedsTheRealNameCheckAndARefusalOpensTheRealNameForm) {
    // Switches on the real-name check for this application and gives it a product row under key 3.
    // The request names index 3, and the row's values come back as the item's iapId court.gold.3,
    // amount 6 and examount 60.
    SdkStart sdk(device, 1020, [](SdkSettings& s) {
        s.payNric["1020"] = true;
        s.appIapList["0"]["0"] = {{3, {"", "court.gold.3", "6", "", "", "6.00", "60"}}};
    });
    sdk.start();
    ASSERT_TRUE(sdk.loggedIn());
    const PayRequest request{.roleBasicInfo = {.roleId = "r1"}, .iapInfo = {.index = 3, .productId = "3"}};

    // The check passes: the purchase reaches the own-account adapter, which opens the payment page.
    sdk.api.pay(request);
    ASSERT_TRUE(sdk.runUntil([&] { return !sdk.views.payPages.empty(); }));
    const auto& item = *sdk.api.core().state.getIAPItem();
    EXPECT_EQ(item.iapId, "court.gold.3");
    EXPECT_EQ(item.amount, 6);
    EXPECT_EQ(item.examount, 60);

    // Makes the next check answer with a refusal. The same request as before is sent again, so the
    // different outcome comes from this answer alone.
    server->control().add(standin::ScriptedAnswer{
        .service = "userCentre", .action = "4002", .answer = {{"Stat", 1}, {"Info", "not verified"}}});
    sdk.api.pay(request);
    // No view has been opened so far, since this application logs in without one and the payment
    // page is kept in its own list. The first entry is therefore the real-name form.
    ASSERT_TRUE(sdk.runUntil([&] { return !sdk.views.opened.empty(); }));
    EXPECT_EQ(sdk.views.opened.back(), "bindIdentity");
    EXPECT_EQ(sdk.views.last.isReal, 1);
}

}  // namespace
}  // namespace ost::sdks::test

namespace ost::sdks::test {
namespace {

// Reopening an unnamed namespace within one source file continues the same one, which is why the
// fixture above is visible here.
TEST_F(LoginRoadsTest, AChannelLoginIsRememberedAndAnAccountBeingDeletedOpensItsProtection) {
    SdkStart sdk(device, 1020);
    sdk.start();
    ASSERT_TRUE(sdk.loggedIn());
    // What a channel adapter does after its native login.
    sdk.api.core().state.setThirdUid("ch-31");
    sdk.api.core().config.setLoginPlatform("12");
    sdk.api.sdkAction().sdkThirdLogin();
    ASSERT_TRUE(sdk.loggedIn(2));
    EXPECT_EQ(sdk.api.getAccountInfo()->stateIndex, 4);
    EXPECT_EQ(sdk.api.getLoginPlatform(), "12");
    EXPECT_EQ(sdk.archive.text("thirdUid"), "ch-31");
    EXPECT_EQ(sdk.api.core().state.getTobrinAccount(), sdk.api.getUid());

    bool asked = false;
    // Asks for the deletion of the account behind ch-31 and waits for the answer; the login that
    // follows must find the deletion already on record.
    sdk.api.accounts().deleteAccountFunc("ch-31", "",
                                         Answer([&](const json::object&) { asked = true; }, Owner::forever()));
    ASSERT_TRUE(sdk.runUntil([&] { return asked; }));
    // The same call that logged in before now opens the protection view, and the result count
    // stays at 2.
    sdk.api.sdkAction().sdkThirdLogin();
    ASSERT_TRUE(sdk.runUntil([&] { return !sdk.views.opened.empty(); }));
    EXPECT_EQ(sdk.views.opened.back(), "accountProtect");
    EXPECT_EQ(sdk.views.last.account, "ch-31");
    // A missing cdtime counts as 0 and fails the check too, so the view must have been given a
    // time that is still running.
    EXPECT_GT(sdk.views.last.cdtime.value_or(0), 0);
    EXPECT_EQ(sdk.results.size(), 2u);
}

TEST_F(LoginRoadsTest, AFailedFacebookSignInFallsBackToTheDeviceUnlessSwitchingAccounts) {
    SdkStart sdk(device, 1020);
    sdk.start();
    ASSERT_TRUE(sdk.loggedIn());
    // One scripted failure serves both calls below; what differs is their last argument.
    device.bridge.logins["FBLogin"] = {.statusCode = "2"};

    // With the last argument true the player is switching accounts: the failure is shown as an
    // alert and the present login stays, so the result count remains 1.
    sdk.api.socialLogin("facebook", "login", true);
    ASSERT_TRUE(sdk.runUntil([&] { return !sdk.ui.alerts.empty(); }));
    EXPECT_EQ(sdk.ui.alerts.back(), sdk.api.core().texts.text("facebookAuth"));
    EXPECT_EQ(sdk.results.size(), 1u);

    // Without that argument the failure leads to a device login, which is the second result, and
    // it raises no further alert.
    sdk.api.socialLogin("facebook");
    ASSERT_TRUE(sdk.loggedIn(2));
    EXPECT_EQ(sdk.api.core().config.getLoginPlatform(), "revezar");
    EXPECT_EQ(sdk.ui.alerts.size(), 1u);
}

}  // namespace
}  // namespace ost::sdks::test
