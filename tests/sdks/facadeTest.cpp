// The facade's login roads over real HTTP against the stand-in's user centre.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "facadeFixture.hpp"

namespace ost::sdks::test {
namespace {

// Runs registration, password login, social sign-in and network binding through the facade, with a
// simulated device on one side and the user centre on the other. The fixture keeps the server and
// the device for a whole test, while SdkStart objects come and go on them, so building a second
// one plays a restart of the application. Requests finish later than the calls that start them, so
// the tests wait with loggedIn, runUntil or settle before they look at results, views or the
// archive.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class FacadeTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, and the device takes a reference
    // to the server, so the server has to come first.
    std::unique_ptr<standin::StandIn> server = makeServer();
    Device device{*server};
};

// What the login form does with the quick registration: the account goes through the login completion.
void quickRegisterFromForm(SdkStart& sdk, json::object& answer) {
    // The callback holds sdk and answer by reference and runs after this function has returned.
    // The caller must keep both alive and wait, for example with loggedIn(), before it reads
    // answer.
    sdk.api.accounts().quickRegister(QuickAnswer(
        [&sdk, &answer](const json::object& a, const std::function<void()>&) {
            answer = a;
            sdk.api.core().state.getLoginCallback()(fromJson<AccountInfo>(a));
        },
        Owner::forever()));
}

TEST_F(FacadeTest, TheOwnFormQuickRegistersLogsInAndRemembersTheAccountEnciphered) {
    // Declared outside the block because the restarted SDK is compared with it. The block itself
    // ends the first SDK before the second is built, so what the second knows of the account comes
    // from what the device kept.
    json::object registered;
    {
        SdkStart sdk(device, 1024);
        sdk.start();
        ASSERT_TRUE(sdk.runUntil([&] { return !sdk.views.opened.empty(); }));
        EXPECT_EQ(sdk.views.opened.front(), "loginview");

        quickRegisterFromForm(sdk, registered);
        ASSERT_TRUE(sdk.loggedIn());
        EXPECT_EQ(sdk.results.front().isUpdate, 0);
        EXPECT_EQ(sdk.views.cutscenes, 1);
        const auto name = field(registered, "Account"), password = field(registered, "Password");
        ASSERT_FALSE(name.empty());
        // An empty text is found at position 0 of whatever is searched, so the file scan below
        // would fail for the wrong reason without a real password.
        ASSERT_FALSE(password.empty());
        EXPECT_EQ(sdk.api.getAccountInfo()->Account, name);
        EXPECT_EQ(sdk.api.getUid(), field(registered, "Uid"));
        // Asks the server whom the token belongs to, so the uid that the client reports is checked
        // against the issuer and not against the client's own memory. The client holds the uid as
        // text, the server as a number.
        EXPECT_EQ(server->uidOfToken(sdk.api.getToken()), std::stoll(sdk.api.getUid()));
        EXPECT_NE(std::find(sdk.ui.toasts.begin(), sdk.ui.toasts.end(), "注册成功"), sdk.ui.toasts.end());

        // No file of the installation holds the password in the clear.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(device.dir.path())) {
            if (entry.is_regular_file()) {
                EXPECT_EQ(fileText(entry.path()).find(password), std::string::npos) << entry.path();
            }
        }
    }

    // After a restart the remembered account fills the form, and it logs in with its password.
    SdkStart next(device, 1024);
    const auto accounts = next.archive.accounts();
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0].account, field(registered, "Account"));
    EXPECT_EQ(accounts[0].password, field(registered, "Password"));
    EXPECT_EQ(accounts[0].status, "2");
    next.start();
    ASSERT_TRUE(next.settle());
    bool loggedIn = false;
    // The flag turns true only when the answer carries the registered uid. A login to some other
    // account would therefore leave it false and fail the wait below.
    next.api.accounts().loginFunc(
        accounts[0].account, accounts[0].password,
        Answer([&](const json::object& a) { loggedIn = field(a, "Uid") == field(registered, "Uid"); },
               Owner::forever()));
    ASSERT_TRUE(next.runUntil([&] { return loggedIn; }));
    // Logging in with a remembered quick account keeps its status.
    EXPECT_EQ(next.archive.accounts().front().status, "2");
}

TEST_F(FacadeTest, AWrongPasswordIsRefusedWithTheUserCentresInfoAndNoLogin) {
    SdkStart sdk(device, 1024);
    sdk.start();
    ASSERT_TRUE(sdk.settle());
    json::object registered;
    quickRegisterFromForm(sdk, registered);
    ASSERT_TRUE(sdk.loggedIn());
    // The registration shows a toast of its own, and the comparison below expects the refusal's
    // toast to be the only one.
    sdk.ui.toasts.clear();

    std::optional<json::object> refusal;
    // The first Answer takes a success and the second a refusal. A success fails the test at once
    // through ADD_FAILURE, while the refusal is stored for the checks that follow.
    sdk.api.accounts().loginFunc(
        field(registered, "Account"), "wrong-password",
        Answer([](const json::object&) { ADD_FAILURE() << "a wrong password logged in"; }, Owner::forever()),
        Answer([&](const json::object& a) { refusal = a; }, Owner::forever()));
    ASSERT_TRUE(sdk.runUntil([&] { return refusal.has_value(); }));
    EXPECT_EQ(field(*refusal, "Info"), "密码错误");
    EXPECT_EQ(refusal->at("warning"), json::value(false));
    EXPECT_EQ(sdk.ui.toasts, std::vector<std::string>{"密码错误"});
    // The single result is the one from the registration's login.
    EXPECT_EQ(sdk.results.size(), 1u);  // the game was not called again
}

TEST_F(FacadeTest, TheDemoApplicationLogsTheDeviceInWithoutAViewAndKeepsItsUid) {
    std::string first;
    {
        SdkStart sdk(device, 1020);
        sdk.start();
        ASSERT_TRUE(sdk.loggedIn());
        EXPECT_TRUE(sdk.views.opened.empty());
        first = sdk.api.getUid();
        ASSERT_FALSE(first.empty());
    }
    // A version that the route does not accept is told to the game as a required update.
    // The own-account adapter reports the login to the channel's native side.
    EXPECT_TRUE(device.bridge.called("spRegister") || device.bridge.called("spLogin"));
    // The first start has already called the native side, so without clearing, the spRegister
    // check below could pass on an old call.
    device.bridge.clearCalls();
    SdkStart again(device, 1020);
    // Starts with version 9000. The login still completes with the same uid, but the result
    // carries isUpdate 2, where a start without a version gave 0 in the form test.
    again.start(std::string("9000"));
    ASSERT_TRUE(again.loggedIn());
    EXPECT_EQ(again.results.front().isUpdate, 2);
    EXPECT_EQ(again.api.getUid(), first);
    EXPECT_TRUE(again.views.opened.empty());
    EXPECT_TRUE(device.bridge.called("spRegister"));

    // The command name is also the name of the native method that has to be reached.
    again.api.statistics({.cmd = "spPay", .amount = 6});
    EXPECT_TRUE(device.bridge.called("spPay"));
}

TEST_F(FacadeTest, ASocialSignInLogsInAndIsResumedAtTheNextStart) {
    std::string socialUid;
    {
        SdkStart sdk(device, 1020);
        sdk.start();
        ASSERT_TRUE(sdk.loggedIn());
        const auto deviceUid = sdk.api.getUid();
        // Scripts what the native sign-in will answer; it must be in place before socialLogin asks
        // for it.
        device.bridge.logins["googleLogin"] = {.statusCode = "0", .uid = "g-1001", .email = "a@b.example"};
        sdk.api.socialLogin("google");
        // The count covers the whole life of this SdkStart: the device login at the start was the
        // first result, so the social login is the second.
        ASSERT_TRUE(sdk.loggedIn(2));
        socialUid = sdk.api.getUid();
        // The two uids must differ, or the comparison after the restart could not tell a resumed
        // social login from a plain device login.
        EXPECT_NE(socialUid, deviceUid);
        EXPECT_EQ(sdk.api.getLoginPlatform(), "google");
        EXPECT_EQ(sdk.archive.text("thirdUid"), "g-1001");
    }
    // Application 1020 resumes the stored network without a native sign-in.
    device.bridge.clearCalls();
    SdkStart next(device, 1020);
    next.start();
    ASSERT_TRUE(next.loggedIn());
    EXPECT_EQ(next.api.getUid(), socialUid);
    EXPECT_FALSE(device.bridge.called("googleLogin"));

    // Choosing the network already signed in switches to the device account.
    next.api.socialLogin("google");
    ASSERT_TRUE(next.loggedIn(2));
    EXPECT_NE(next.api.getUid(), socialUid);
    EXPECT_EQ(next.api.getLoginPlatform(), "revezar");
}

TEST_F(FacadeTest, BindingANetworkToTheDeviceAccountLetsAnotherDeviceLogInToIt) {
    std::string deviceUid;
    {
        SdkStart sdk(device, 1020);
        sdk.start();
        ASSERT_TRUE(sdk.loggedIn());
        deviceUid = sdk.api.getUid();
        device.bridge.logins["FBLogin"] = {.statusCode = "0", .uid = "fb-77"};
        sdk.api.socialLogin("facebook", "bind");
        // Binding stops at an alert, and the press handler appears together with it. The login is
        // finished by pressing, so the test waits for the handler before it calls it.
        ASSERT_TRUE(sdk.runUntil([&] { return static_cast<bool>(sdk.views.press); }));
        EXPECT_EQ(sdk.views.alerts.back(), sdk.api.core().texts.text("bindSuccessConnect"));
        sdk.views.press();
        ASSERT_TRUE(sdk.loggedIn(2));
        // Binding attaches the network to the account in use: the second login returns the same
        // uid and not a new one.
        EXPECT_EQ(sdk.api.getUid(), deviceUid);

        bool listed = false;
        sdk.api.getUidBindData(Callback<const json::array&>(
            [&](const json::array& list) {
                // The size is tested first, so list[0] is not touched on an empty list. Exactly
                // one entry with the bound id is accepted.
                listed = list.size() == 1 && field(list[0].as_object(), "ThirdUid") == "fb-77";
            },
            Owner::forever()));
        ASSERT_TRUE(sdk.runUntil([&] { return listed; }));
    }
    // A second installation that shares just the server with the first. Its start logs in by
    // itself, and the Facebook sign-in with the same id fb-77 then leads to the first device's
    // uid.
    Device other(*server);
    other.bridge.logins["FBLogin"] = {.statusCode = "0", .uid = "fb-77"};
    SdkStart sdk(other, 1020);
    sdk.start();
    ASSERT_TRUE(sdk.loggedIn());
    sdk.api.socialLogin("facebook");
    ASSERT_TRUE(sdk.loggedIn(2));
    EXPECT_EQ(sdk.api.getUid(), deviceUid);

    // The same network account cannot be bound to a second account.
    sdk.api.socialLogin("revezar");
    ASSERT_TRUE(sdk.loggedIn(3));
    // Emptied so that the wait below ends on the refusal and not on an earlier message.
    sdk.ui.messages.clear();
    sdk.api.socialLogin("facebook", "bind");
    ASSERT_TRUE(sdk.runUntil([&] { return !sdk.ui.messages.empty(); }));
    EXPECT_EQ(sdk.ui.messages.back(), sdk.api.core().texts.text("bindfacebook"));
}

TEST_F(FacadeTest, ATwitterAnswerWithoutUidIsAFailureAndSendsNothing) {
    SdkStart sdk(device, 1020);
    sdk.start();
    ASSERT_TRUE(sdk.loggedIn());
    const auto before = sdk.api.getUid();
    // The status reports success but the uid is missing, which is the case under test.
    device.bridge.logins["twitterLogin"] = {.statusCode = "0"};
    sdk.api.socialModules().login("twitter", false);
    // There is no event to wait for when nothing should happen, so the test lets the pending work
    // run out and then checks that the result count and the uid are unchanged.
    ASSERT_TRUE(sdk.settle());
    EXPECT_EQ(sdk.results.size(), 1u);
    EXPECT_EQ(sdk.api.getUid(), before);
    EXPECT_EQ(sdk.api.core().config.getLoginPlatform(), "9");

    // The same call with a uid in the answer goes through and brings the second result.
    device.bridge.logins["twitterLogin"] = {.statusCode = "0", .uid = "tw-5", .uname = "court"};
    sdk.api.socialModules().login("twitter", false);
    ASSERT_TRUE(sdk.loggedIn(2));
    EXPECT_EQ(sdk.api.getLoginPlatform(), "twitter");
}

}  // namespace
}  // namespace ost::sdks::test
