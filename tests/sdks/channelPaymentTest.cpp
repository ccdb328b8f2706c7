// The Chinese channels and the QQ platforms against the stand-in's transaction centre and the simulated native
// side: each channel's login (with the centre's credential check where the channel has one), its order, the native
// payment's arguments in the channel's order and units, and what reaches the game.

#include "paymentFixture.hpp"
#include "sdks/sdkModule/channelAdapters.hpp"
#include "sdks/sdkModule/sdkQq.hpp"

namespace ost::sdks::test {
namespace {

using ChannelPaymentTest = PaymentTest;
using Events = std::vector<platform::PaymentResult>;

struct ChannelCase {
    std::int64_t retail;
    Events logins;  ///< the native login's answers (or the init listener's events, for the channels that use it)
    std::string uid, attach;
    /// The native payment's arguments for product 4 (19.99, "ostravel.gold.4", extra amount 90): "$role", "$uid",
    /// "$attach" and "$sync" stand for their values, "*" for a value of the centre's order.
    std::vector<std::string> pay;
    bool loginsAtInit = false;
    bool expectLogin = true;
};

const std::vector<ChannelCase>& channelCases() {
    static const std::vector<ChannelCase> cases{
        {5,
         {{{"statusCode", 0}, {"authCode", "ac1"}}},
         "chac1",
         "ac1",
         {"P4", "Gold", "1999", "$attach", "$uid", "$role", "", "1", "$sync", "One"}},
        {44, {{{"statusCode", 0}, {"uid", "am1"}, {"payId", "pay1"}}}, "am1", "pay1", {"*", "*"}},
        {17,
         {{{"statusCode", 0}, {"userId", "bd1"}}, {{"statusCode", 0}, {"userId", "bd1"}}},
         "bd1",
         "",
         {"1999", "Gold", "1|$role|4", "$uid", "*"}},
        {33,
         {{{"statusCode", 0}, {"token", "bt"}, {"uid", "bb1"}, {"username", "bname"}}},
         "bb1",
         "bname",
         {"$uid", "$attach", "", "1999", "199.9", "Gold", "*", "1|$role|4", "*"}},
        {12, {}, "", "", {"ostravel.gold.4", "1|$role|4|1020|ostravel.gold.4"}, false, false},
        {43, {{{"statusCode", 0}, {"uid", "iq1"}}}, "iq1", "", {"19.99", "$role", "1", "1_4"}},
        {27, {{{"statusCode", 0}, {"openId", "kk1"}}}, "kk1", "", {"*", "*", "*"}},
        {13, {{{"statusCode", 0}, {"token", "lt"}}}, "chlt", "", {"ostravel.gold.4", "1999", "1|$role|4", "$sync"}},
        {37,
         {{{"statusCode", 0}, {"token", "mt"}, {"uid", "me1"}}},
         "me1",
         "mt",
         {"*", "*", "Gold", "1999", "$attach", "*", R"({"cusInfo":"1|$role|4"})"}},
        {24,
         {{{"statusCode", 0}, {"userId", "mz1"}}},
         "mz1",
         "",
         {"$uid", "4", "Gold", "购买1个Gold", "19.99", "*", "*", "*", "1|$role"}},
        {7,
         {{{"statusCode", 0}, {"uid", "mi1"}, {"accType", "4"}, {"sessionId", "sess"}}},
         "mi1",
         "",
         {"19.99", "1|$role|4|1020", "ostravel.gold.4"}},
        // oppo's build logs in through the SDK's own login; its overseas payment signs into the channel first.
        {20, {{{"statusCode", 0}, {"userId", "op1"}}}, "", "op1", {"9000", "Gold", "$sync", "1|$role|4"}},
        {11, {{{"statusCode", 0}, {"uid", "tx1"}}}, "tx1", "", {"199.9", "4", "1", "$role"}, true},
        {8, {{{"statusCode", 1}, {"sid", "s1"}}}, "chs1", "", {"19.99", "1|$role|4", "$uid", "*", "*", "$sync"}, true},
        {38,
         {{{"statusCode", 0}, {"uid", "vv1"}}},
         "vv1",
         "",
         {"*", "*", "Gold", "1999", "$role", "One", "", "1|$role|4"}},
    };
    return cases;
}

std::string expand(std::string text, const std::map<std::string, std::string>& values) {
    for (const auto& [name, value] : values)
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
            text.replace(at, name.size(), value);
    return text;
}

TEST_F(ChannelPaymentTest, EveryChannelLogsInAndPaysWithItsOwnArgumentsAndARefusalReachesNoOrder) {
    for (const auto& c : channelCases()) {
        SCOPED_TRACE(c.retail);
        device.bridge.payments.clear();
        device.bridge.clearCalls();
        device.bridge.payments[c.loginsAtInit ? "init" : "login"] = c.logins;
        paid.clear();
        after.clear();
        auto sdk = start(c.retail, c.expectLogin);
        ASSERT_TRUE(sdk->settle());
        auto& state = sdk->api.core().state;
        if (!c.uid.empty()) {
            EXPECT_EQ(state.getThirdUid().value_or(""), c.uid);
        }
        EXPECT_TRUE(sdk->views.alerts.empty());

        device.bridge.payments["pay"] = {{{"statusCode", 0}, {"orderId", "CH-1"}}};
        sdk->api.pay(request(4));
        ASSERT_TRUE(sdk->settle());
        if (c.retail == 8) {  // uc reports the submitted payment at its init listener
            device.bridge.emit({{"statusCode", 2}, {"orderId", "CH-1"}});
            ASSERT_TRUE(sdk->settle());
            EXPECT_EQ(sdk->ui.toasts.back(), "订单已提交，如充值成功后未到账，请点击“重新验证");
        }
        ASSERT_TRUE(device.bridge.lastArgs.contains("pay"));
        const auto& args = device.bridge.lastArgs.at("pay");
        const std::map<std::string, std::string> values{
            {"$role", std::to_string(roleId)},
            {"$uid", state.getThirdUid().value_or("")},
            {"$attach", c.attach},
            {"$sync", state.getTransactionUrl() + "/sync/1020/" + std::to_string(c.retail)}};
        ASSERT_EQ(args.size(), c.pay.size());
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (c.pay[i] == "*")
                EXPECT_FALSE(args[i].empty()) << i;
            else
                EXPECT_EQ(args[i], expand(c.pay[i], values)) << i;
        }
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid.front().orderId, "CH-1");

        // The cashier refuses: nothing reaches the game but, on the channels that report every result, the
        // after-callback.
        const bool reportsEvery = c.retail == 7 || c.retail == 20;
        device.bridge.payments["pay"] = {{{"statusCode", 1}}};
        sdk->api.pay(request(4));
        ASSERT_TRUE(sdk->settle());
        EXPECT_EQ(paid.size(), 1u);
        EXPECT_EQ(after.size(), reportsEvery ? 2u : 0u);
        if (reportsEvery) {
            EXPECT_TRUE(after.back().isError);
            EXPECT_EQ(after.back().msg, "充值失败");
        }
    }
}

TEST_F(ChannelPaymentTest, AnOlderHuaweiSideTakesTheAmountWithTwoDecimals) {
    device.bridge.withdraw("getRemoteIAPList");
    struct Case {
        bool payTest;
        std::string amount;
    };
    for (const auto& c : {Case{false, "19.99"}, Case{true, "1.00"}}) {
        auto sdk = start(12, false);
        sdk->api.core().config.setPayTest(c.payTest);
        sdk->api.pay(request(4));
        ASSERT_TRUE(sdk->settle());
        const auto& args = device.bridge.lastArgs.at("pay");
        ASSERT_EQ(args.size(), 3u);
        EXPECT_EQ(args[0], c.amount);
        EXPECT_EQ(args[1], "Gold");
    }
}

TEST_F(ChannelPaymentTest, ARejectedOrEmptyCredentialCheckLogsNobodyInAndOffersTheLoginAgain) {
    const json::object answers[] = {{{"errCode", 1}, {"userId", "someone"}}, {{"errCode", 0}}};
    for (const auto& answer : answers) {
        device.bridge.payments["login"] = {{{"statusCode", 0}, {"authCode", "ac1"}}};
        server->control().add(standin::ScriptedAnswer{.service = "transCenter", .action = "token", .answer = answer});
        auto sdk = std::make_unique<SdkStart>(device, kApp, [](SdkSettings& s) { s.retailId = 5; });
        sdk->start();
        ASSERT_TRUE(sdk->settle());
        EXPECT_TRUE(sdk->results.empty());
        ASSERT_EQ(sdk->views.alerts.size(), 1u);
        EXPECT_EQ(sdk->views.alerts.back(), "登录验证失败, 请重新登录");
        // The button starts the channel's login again, which the centre now accepts.
        device.bridge.payments["login"] = {{{"statusCode", 0}, {"authCode", "ac2"}}};
        sdk->views.press();
        ASSERT_TRUE(sdk->loggedIn());
        EXPECT_EQ(sdk->api.core().state.getThirdUid(), "chac2");
    }
}

/// The login answer that lets a channel of the table log in.
Events loginOf(std::int64_t retail) {
    for (const auto& c : channelCases())
        if (c.retail == retail) return c.logins;
    return {};
}

TEST_F(ChannelPaymentTest, EachChannelRunsItsOwnExitFlow) {
    struct Case {
        std::int64_t retail;
        Events exits;   ///< the native exit's answers; none: an alert asks
        int button;     ///< the alert's button pressed, 0 for none
        double waitMs;  ///< the pause before the app ends
        bool quits;
        std::string message;  ///< the alert's message
    };
    const Case cases[] = {
        {5, {{{"statusCode", 2}}}, 0, SdkChannel::kEndDelayMs, true, ""},
        {5, {{{"statusCode", 0}}}, 0, 1000, false, ""},
        {44, {{{"statusCode", 0}}}, 0, 0, true, ""},
        {37, {{{"statusCode", 0}}}, 0, SdkChannel::kEndDelayMs, true, ""},
        {12, {}, 1, 0, true, "exit"},
        {27, {}, 1, 0, true, "要退出游戏吗?"},
        {27, {}, 2, 0, false, "要退出游戏吗?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.retail);
        device.bridge.payments.clear();
        device.bridge.payments["login"] = loginOf(c.retail);
        device.bridge.payments["exit"] = c.exits;
        auto sdk = start(c.retail, c.retail != 12);
        sdk->api.exit();
        ASSERT_TRUE(sdk->settle());
        if (!c.message.empty()) {
            ASSERT_FALSE(sdk->views.native.empty());
            const auto& alert = sdk->views.native.back();
            EXPECT_EQ(alert.message, c.message == "exit" ? sdk->api.core().texts.text("exit") : c.message);
            alert.listener("clicked", c.button);
        } else {
            EXPECT_TRUE(device.bridge.called("exit"));
        }
        EXPECT_EQ(sdk->views.quits, c.quits && c.waitMs == 0 ? 1 : 0);
        sdk->timers.advance(c.waitMs);
        EXPECT_EQ(sdk->views.quits, c.quits ? 1 : 0);
    }
    // uc has no exit flow, and bilibili's needs the native exit.
    device.bridge.payments["init"] = loginOf(8);
    EXPECT_FALSE(start(8)->api.adapter()->has("appExit"));
    device.bridge.withdraw("exit");
    device.bridge.payments["login"] = loginOf(33);
    auto sdk = start(33);
    device.bridge.clearCalls();
    sdk->api.exit();
    EXPECT_TRUE(device.bridge.calls().empty());
    EXPECT_EQ(sdk->views.quits, 0);
}

TEST_F(ChannelPaymentTest, EachChannelReportsTheAdultStateItsWay) {
    struct Case {
        std::int64_t retail;
        Events answers;  ///< the native check's answers
        std::int64_t adult;
    };
    const Case cases[] = {
        {5, {{{"statusCode", 1}}}, 2},
        {5, {{{"statusCode", 2}}}, 1},
        {17, {{{"statusCode", 2}}}, 1},
        {17, {{{"statusCode", 5}}}, 2},
        {33, {{{"IsAdult", 1}}}, 1},
        {13, {{{"statusCode", 0}}}, 0},
        {7, {}, 1},  // the centre answers the kept session with 407
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.retail);
        device.bridge.payments.clear();
        device.bridge.payments["login"] = loginOf(c.retail);
        auto sdk = start(c.retail);  // the login itself runs the check once
        ASSERT_TRUE(sdk->settle());
        device.bridge.payments[c.retail == 5 ? "anti360" : "auth"] = c.answers;
        sdk->api.core().state.setIsAdult(-1);
        sdk->api.adapter()->auth();
        ASSERT_TRUE(sdk->settle());
        EXPECT_EQ(sdk->api.core().state.getIsAdult(), c.adult);
    }
    // 360's status 0 registers the player with the channel instead.
    device.bridge.payments["login"] = loginOf(5);
    device.bridge.payments["anti360"] = {{{"statusCode", 0}}};
    auto sdk = start(5);
    ASSERT_TRUE(sdk->settle());
    device.bridge.payments["anti360"] = {{{"statusCode", 0}}};
    device.bridge.clearCalls();
    sdk->api.adapter()->auth();
    ASSERT_TRUE(sdk->settle());
    EXPECT_EQ(device.bridge.calls().back(), "register360(chac1)");
}

TEST_F(ChannelPaymentTest, TencentAsksWhichAccountUntilTheChannelHasLoggedIn) {
    device.bridge.payments["init"] = {{{"statusCode", 1}}};
    auto sdk = start(11, false);
    EXPECT_EQ(sdk->views.choices, 1);
    device.bridge.emit({{"statusCode", 2}});  // the box is up already
    ASSERT_TRUE(sdk->settle());
    EXPECT_EQ(sdk->views.choices, 1);

    // Closing the box brings the floating button, whose tap asks again.
    sdk->views.closeChoice();
    ASSERT_TRUE(sdk->views.fabTap);
    sdk->views.fabTap();
    EXPECT_EQ(sdk->views.choices, 2);

    // WeChat: the channel's login with 2; its success at the init listener logs the player in once.
    device.bridge.clearCalls();
    sdk->views.chooseWechat();
    EXPECT_EQ(device.bridge.calls(), std::vector<std::string>{"login(2)"});
    device.bridge.emit({{"statusCode", 0}, {"uid", "tx9"}});
    device.bridge.emit({{"statusCode", 0}, {"uid", "tx9"}});
    ASSERT_TRUE(sdk->loggedIn());
    ASSERT_TRUE(sdk->settle());
    EXPECT_EQ(sdk->results.size(), 1u);
    EXPECT_EQ(sdk->api.core().state.getThirdUid(), "tx9");
    EXPECT_TRUE(sdk->api.core().state.getTencentAuth().has_value());
}

TEST_F(ChannelPaymentTest, TheQqAttachTextGivesItsPiecesAndTheReportTables) {
    struct Case {
        std::string text;
        json::object record;
    };
    const Case cases[] = {
        {"ID=a,,PID=8=9", {{"ID", "a"}, {"PID", "8"}}},
        {"=x,Key,Key=k", {{"Key", "k"}}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(qqAttachOf(c.text), c.record) << c.text;
    EXPECT_EQ(qqDomainOf("8"), 1);
    EXPECT_EQ(qqDomainOf("19"), 10);
    EXPECT_EQ(qqDomainOf("77"), 1);
    EXPECT_EQ(qqChannelOf("8"), "qzone");
    EXPECT_EQ(qqChannelOf("1001"), "qq_pc");
    EXPECT_EQ(qqChannelOf("77"), "qzone");
}

TEST_F(ChannelPaymentTest, AQqBuildLogsInOnlyOnAnAcceptedCheckAndPaysWithTheCentresToken) {
    const auto qq = [this](SdkSettings& s) {
        s.qqStatUrl = server->url() + "/qq/stat";
        s.qqReportUrl = server->url() + "/qq/report";
    };
    // The claimed credentials' check is refused as expired: nobody logs in, and the expiry alert says so.
    attach = json::value("ID=p/1?x&y,Key=,PID=8,errCode=0,isAdult=1");
    {
        auto sdk = start(31, false, qq);
        EXPECT_TRUE(sdk->results.empty());
        EXPECT_EQ(sdk->ui.alerts.back(), SdkQq::kExpired);
        // The answer's own code and adult state stand; the attach fields only add what it lacks.
        const auto& info = sdk->api.core().state.getThirdUserInfo();
        ASSERT_TRUE(info && info->is_object());
        EXPECT_EQ(integerField(info->get_object(), "errCode"), 2);
        EXPECT_FALSE(info->get_object().contains("isAdult"));
        EXPECT_EQ(textField(info->get_object(), "ID"), "p/1?x&y");
        sdk->api.pay(request(4));
        ASSERT_TRUE(sdk->settle());
        EXPECT_FALSE(device.bridge.called("pay"));

        // The player's id is percent-encoded wherever it goes into an address.
        auto& adapter = dynamic_cast<SdkQq&>(*sdk->api.adapter());
        EXPECT_EQ(adapter.reportAddress("pay", "6/0"),
                  server->url() + "/qq/report/pay/1108034125/qzone/p%2F1%3Fx%26y/6/0");
        const auto stat = adapter.statAddress("report_recharge.php", "600");
        EXPECT_NE(stat.find("&opopenid=p%2F1%3Fx%26y&modifyfee=600"), std::string::npos) << stat;
        EXPECT_NE(stat.find("?version=10086&appid=1108034125&time=1700000000&domain=1&"), std::string::npos) << stat;
    }

    attach = json::value("ID=q1,Key=k1,PID=13,pfkey=pf");
    device.bridge.payments["pay"] = {{{"statusCode", 0}}};
    auto sdk = start(31, true, qq);
    EXPECT_EQ(sdk->api.core().state.getThirdUid(), "q1");
    sdk->api.adapter()->auth();
    EXPECT_EQ(sdk->api.core().state.getIsAdult(), 1);
    sdk->api.pay(request(4));
    ASSERT_TRUE(sdk->runUntil([&] { return !paid.empty(); }));
    EXPECT_TRUE(paid.front().orderId.starts_with("TC"));
    const auto& args = device.bridge.lastArgs.at("pay");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_TRUE(args[0].starts_with("qq-"));
    // The reports of a role login and a recharge reach the platform's pages.
    sdk->api.roleLogin({.roleId = std::to_string(roleId)});
    sdk->api.statistics({.cmd = "spPay", .amount = 6});
    ASSERT_TRUE(sdk->settle());
}

}  // namespace
}  // namespace ost::sdks::test
