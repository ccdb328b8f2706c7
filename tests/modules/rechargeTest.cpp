// Recharge against the SDK's facade, with a store adapter that the test scripts: the reports around the store
// flow, the order check three seconds after the confirmation, and what a credited order changes and shows.

#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "modules/economy/rechargeMod.hpp"
#include "modules/economy/welfCardMod.hpp"
#include "scriptedStore.hpp"
#include "sdks/facadeFixture.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules::test {
namespace {

// Plays a purchase from the click to the credited order, with the test acting for both the store
// and the game server. The accepted answer to pay's first report starts the store purchase. The
// store's after-purchase callback then sends a second report, while its confirmation callback
// waits three seconds and sends an order check, whose answer changes the role's data, presents
// rewards and notifies listeners. Requests are answered by hand, so a step that waits for the
// server happens when the test answers. Amounts and levels count from this record: total 20, VIP
// level 2.
constexpr const char* kRechargeRecord =
    R"({"RoleData": {"VipLv": 2, "Gold": 0, "VigorTimeUnix": 5}, "RoleBase": {"Rid": 42},
    "RechargeAmount": 20, "CardEndTime": {}, "CardAwardTime": {}})";

struct RechargeTest : RecordFixture {
    standin::StandIn server;
    sdks::test::Device device{server};
    sdks::test::SdkStart sdk{device, kAppId, [](sdks::SdkSettings& s) {
                                 s.appIapList["0"]["0"] = {{7, {"", "court.card.month", "4.99", "", "", "$4.99"}},
                                                           {4, {"", "court.gold.4", "19.99", "", "", "$19.99"}}};
                             }};
    ScriptedStore store;
    EconomyHooks economy;
    std::vector<std::string> shown;  ///< the presentation, in order
    std::vector<std::int64_t> children;

    RechargeTest() {
        sdk.api.context().adapter = &store;
        economy.sdk = [this] { return &sdk.api; };
        // The presentation hooks note their name and call the next step at once. Without that call
        // the chain would stop there; with it, shown holds the whole order as soon as an answer
        // has been handled.
        economy.createRewardPrompt = [this](std::function<void()> next) {
            shown.emplace_back("createRewardPrompt");
            next();
        };
        economy.cashPackAward = [this](std::function<void()> next) {
            shown.emplace_back("cashPackAward");
            next();
        };
        economy.flyText = [this](const std::string& text, std::function<void()> ended) {
            shown.push_back("flyText " + text);
            ended();
        };
        economy.vipUpgrade = [this](std::int64_t before) { shown.push_back("vipUpgrade " + std::to_string(before)); };
        // Id and time go into one flat list, so a refresh of child 3 to 800 reads as 3, 800.
        economy.setChildRefreshTime = [this](std::int64_t id, std::int64_t time) {
            children.push_back(id);
            children.push_back(time);
        };
        client->provide(economy);
        lent.uid = [] { return std::string("u-7"); };
        lent.promptKey = [this](const std::string& key) { rec.calls.push_back("promptKey " + key); };
        lent.prompt = [this](const std::string& text) { rec.calls.push_back("prompt " + text); };
        client->dictionaries().load(std::filesystem::path(OST_BUILD_DIR) / "resources", "en");
        start(kRechargeRecord);
        // While this is false, pay sends no report. A test that calls start again sets it again
        // afterwards.
        client->runtime().alreadyLogin = true;
    }
    RechargeMod& recharge() { return mod<RechargeMod>(); }
    const auto& state() { return sdk.api.core().state; }
    bool saw(std::string_view line) const { return rec.saw(line); }
    double total() { return mod<session::DataMod>().getTbData<double>("RechargeAmount").value_or(-1); }
    /// The confirmed order reaches the check after three seconds.
    void confirm(const std::string& orderId) {
        state().getIAPCallback()(sdks::IapResult{.orderId = orderId});
        // At 60 frames a second, three seconds are 180 frames; the two extra ones carry the run
        // past the moment the check goes out.
        frames(int(RechargeMod::kCheckDelayMs * 60 / 1000) + 2);
    }
    void refuse() {
        // Answers the newest request, so one must have been sent before. The Code of 1 makes it a
        // refusal.
        http.answer(http.sent.size() - 1, session::test::NetFixture::answerText(json::object{
                                              {"Code", 1}, {"Sess", "sess-1"}, {"Info", "no such order"}}));
        frames(2);
    }
};

TEST_F(RechargeTest, TheStorePurchaseStartsOnlyAfterTheFirstReportIsAccepted) {
    recharge().pay(4.99, 7, "court.card.month", "7");
    EXPECT_TRUE(saw("disableBack"));
    const auto first = lastRequest();
    EXPECT_EQ(first.at("ProductId"), "7");
    EXPECT_EQ(first.at("HandleType"), 1);
    EXPECT_EQ(first.at("HandleResult"), "click");
    EXPECT_EQ(first.at("OrderId"), "");
    EXPECT_EQ(first.at("Uid"), "u-7");
    EXPECT_EQ(first.at("RetailId"), 9);
    // A full date and time such as 2027-02-01 00:00:00 has 19 characters; the shape is checked,
    // not the moment.
    EXPECT_EQ(first.at("HandleTime").as_string().size(), 19u);
    EXPECT_EQ(store.pays, 0) << "not before the server's answer";
    answer("{}");
    ASSERT_EQ(store.pays, 1);
    EXPECT_EQ(state().getTobrinRole()->roleId, "42");
    EXPECT_EQ(state().getIAPItem()->iapId, "court.card.month");
    EXPECT_EQ(state().getIAPItem()->productName, "court.card.month");

    // The player cancels: the second report carries the store's text, the back key comes back, no check follows.
    const auto sent = http.sent.size();
    state().getAfterIAPCallback()({.receipt = "", .isError = true, .info = "cancelled by the player"});
    ASSERT_EQ(http.sent.size(), sent + 1);
    EXPECT_EQ(lastRequest().at("HandleType"), 2);
    EXPECT_EQ(lastRequest().at("HandleResult"), "cancelled by the player");
    // Emptied so that an enableBack seen below can come from this answer alone.
    rec.calls.clear();
    answer("{}");
    EXPECT_TRUE(saw("enableBack"));
    // 200 frames are more than the 180 of the check delay, so a check set off by the cancelled
    // purchase would have shown.
    frames(200);
    EXPECT_EQ(http.sent.size(), sent + 1) << "no order check";
}

TEST_F(RechargeTest, AStoreWithoutPaymentsShowsItsPromptBeforeTheSecondReport) {
    // Sends the second report without a purchase before it. The receipt is itself JSON text and
    // the order number is taken out of it; as no error is set, the result stays click instead of
    // the store's text.
    recharge().uploadRechargeRecord(
        2, 4.99, 7, {.result = sdks::AfterIapResult{.receipt = R"({"orderId": "o-9"})", .statusCode = 1001}});
    ASSERT_GE(rec.calls.size(), 1u);
    EXPECT_TRUE(saw("promptKey RechargeScene_RechargeScene_NotPayAccount"));
    EXPECT_EQ(lastRequest().at("OrderId"), "o-9") << "the receipt's order";
    EXPECT_EQ(lastRequest().at("HandleResult"), "click");
}

TEST_F(RechargeTest, WithoutALoginNothingIsReportedAndTheBackKeyStaysOn) {
    client->runtime().alreadyLogin = false;
    // The back key is turned on again by the answer to the second report, so turning it off
    // without any report would leave it off.
    recharge().pay(4.99, 7, "court.card.month", "7");
    EXPECT_TRUE(http.sent.empty());
    EXPECT_FALSE(saw("disableBack"));
    EXPECT_EQ(store.pays, 0);
}

TEST_F(RechargeTest, TheCheckCreditsTheOrderAndPresentsItsRewards) {
    std::vector<double> credited;
    recharge().pay(4.99, 7, "court.card.month", "7",
                   {[&](const RechargeResult& r) { credited.push_back(r.AddMoney); }, life.owner()});
    answer("{}");
    std::vector<double> events;
    client->events().addEventListener<RechargeSuccessEvent>(
        "recharge_success", [&](RechargeSuccessEvent& e) { events.push_back(e.result.AddMoney); }, Owner::forever());

    // Called directly instead of through confirm, so that the wait can be cut in two: 170 frames
    // fall short of 180, 20 more pass it.
    state().getIAPCallback()(sdks::IapResult{.orderId = "o-1"});
    EXPECT_TRUE(saw("showLoading 11510"));
    const auto sent = http.sent.size();
    frames(170);
    EXPECT_EQ(http.sent.size(), sent) << "not before three seconds";
    frames(20);
    ASSERT_EQ(http.sent.size(), sent + 1);
    EXPECT_EQ(lastRequest().at("OrderId"), "o-1");
    EXPECT_TRUE(saw("removeLoading 11510 keep")) << "the wait goes on unbroken";

    answer(R"({"AddMoney": 4.99, "VipLv": 3, "ProductId": 7, "RemainList": [{"ItemId": 1, "Num": 250}],
               "SingleItemAward": [7], "EndTime": {"7": "2027-02-01 00:00:00"}, "RedPoint": {"vip": 1},
               "VipChange": {"VigorTimeUnix": 900, "VitalityTimeUnix": {"3": 800}}})");
    // Rewards come first, then the experience, then the level-up. 4.99 gives 499, a hundred points
    // per unit of money, and the upgrade is shown with the level before it, 2, though the role
    // ends at 3.
    EXPECT_EQ(shown, (std::vector<std::string>{"createRewardPrompt", "flyText VIP experience +499", "vipUpgrade 2"}));
    EXPECT_DOUBLE_EQ(total(), 24.99);
    EXPECT_EQ(mod<session::RoleMod>().getRoleVIPLv(), 3);
    EXPECT_EQ(mod<session::RoleMod>().number("VigorTimeUnix"), 900);
    EXPECT_EQ(children, (std::vector<std::int64_t>{3, 800}));
    EXPECT_EQ(dumpJson(*mod<session::DataMod>().getTbData<json::value>("SingleItemAward")), "[7]");
    // The deadline comes from key 7 of EndTime. The card red point is lit by the client itself, as
    // the answer's RedPoint names just vip.
    EXPECT_EQ(mod<WelfCardMod>().getCardDatas().MonthDeadline, "2027-02-01 00:00:00");
    EXPECT_EQ(mod<WelfCardMod>().stage(WelfCardMod::kMonth), cardStage::kClaimable);
    EXPECT_TRUE(mod<session::RedPointMod>().getRedPoint("card"));
    EXPECT_TRUE(mod<session::RedPointMod>().getRedPoint("vip"));
    EXPECT_EQ(credited, std::vector<double>{4.99});
    EXPECT_EQ(events, std::vector<double>{4.99});
    ASSERT_EQ(store.reports.size(), 1u);
    EXPECT_EQ(store.reports[0].cmd, "spPay");
    EXPECT_EQ(store.reports[0].amount, 4.99);
    EXPECT_TRUE(device.bridge.called("purchase"));
    EXPECT_TRUE(saw("enableBack"));

    // A second order: the total grows again; without rewards nothing is presented.
    shown.clear();
    // No pay precedes this order, yet the listener from the first pay is called again. 24.99 and
    // 19.99 make 44.98; VipLv stays 3, and without a RemainList even the experience text is left
    // out.
    confirm("o-2");
    answer(R"({"AddMoney": 19.99, "VipLv": 3, "ProductId": 4})");
    EXPECT_DOUBLE_EQ(total(), 44.98);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(credited.size(), 2u);
}

TEST_F(RechargeTest, TheRewardsOfAnAllianceCashPackComeInTheirOwnDialog) {
    // Products 401 to 500, both ends included, use the cash pack dialog; 400 and 501 fall just
    // outside.
    const struct {
        std::int64_t product;
        const char* dialog;
    } cases[] = {{450, "cashPackAward"},
                 {401, "cashPackAward"},
                 {500, "cashPackAward"},
                 {400, "createRewardPrompt"},
                 {501, "createRewardPrompt"}};
    for (const auto& c : cases) {
        shown.clear();
        recharge().orderCheck({.orderId = "o", .amount = 19.99});
        frames(190);
        // An empty RemainList still presents a dialog, unlike an absent one. VipLv equals the
        // record's, so no upgrade follows. In plain doubles 19.99 times 100 lies just under 1999,
        // so cutting off the fraction would show 1998.
        answer(R"({"AddMoney": 19.99, "VipLv": 2, "RemainList": [], "ProductId": )" + std::to_string(c.product) + "}");
        EXPECT_EQ(shown, (std::vector<std::string>{c.dialog, "flyText VIP experience +1999"})) << c.product;
    }
}

TEST_F(RechargeTest, TheCardDeadlineIsPickedByPriority) {
    // One key decides per answer, and 8 goes before both 9 and 10: in the first case the year card
    // stays unset although 10 is there, in the second 8 wins although 9 is listed first.
    const struct {
        const char* endTime;
        std::optional<std::string> month, superMonth, year;
    } cases[] = {
        {R"({"8": "2027-03-01 00:00:00", "10": "2028-01-01 00:00:00"})", "2027-03-01 00:00:00", "2027-03-01 00:00:00",
         std::nullopt},
        {R"({"9": "2027-04-01 00:00:00", "8": "2027-05-01 00:00:00"})", "2027-05-01 00:00:00", "2027-05-01 00:00:00",
         std::nullopt},
        {R"({"10": "2028-01-01 00:00:00"})", std::nullopt, std::nullopt, "2028-01-01 00:00:00"},
    };
    for (const auto& c : cases) {
        // Starts afresh so that a deadline from the case before cannot fill a field expected to be
        // empty.
        start(kRechargeRecord);
        client->runtime().alreadyLogin = true;
        recharge().orderCheck({.orderId = "o"});
        frames(190);
        answer(std::string(R"({"AddMoney": 1, "VipLv": 2, "EndTime": )") + c.endTime + "}");
        const auto& cards = mod<WelfCardMod>().getCardDatas();
        EXPECT_EQ(cards.MonthDeadline, c.month) << c.endTime << ": a super-month card brings the month card along";
        EXPECT_EQ(cards.SuperMonthDeadline, c.superMonth) << c.endTime;
        EXPECT_EQ(cards.YearDeadline, c.year) << c.endTime;
        EXPECT_TRUE(mod<session::RedPointMod>().getRedPoint("card"));
    }
}

TEST_F(RechargeTest, AnOrderHeldUnverifiedIsCreditedWithTheCreditedMoney) {
    recharge().checkUnverifiedOrder();
    ASSERT_EQ(store.verifies, 1);
    confirm("pending-1");
    EXPECT_EQ(lastRequest().at("OrderId"), "pending-1");
    // The level jumps from 2 to 4, yet a single upgrade is presented. Without a ProductId the
    // general reward dialog is used.
    answer(R"({"AddMoney": 19.99, "VipLv": 4, "RemainList": [{"ItemId": 1, "Num": 1000}]})");
    EXPECT_EQ(shown, (std::vector<std::string>{"createRewardPrompt", "flyText VIP experience +1999", "vipUpgrade 2"}));
    EXPECT_TRUE(saw("prompt 验证成功"));
    ASSERT_EQ(store.reports.size(), 1u);
    EXPECT_EQ(store.reports[0].amount, 19.99) << "the order carries no amount of its own";
}

TEST_F(RechargeTest, ARefusedCheckAppliesNothing) {
    int credited = 0;
    recharge().orderCheck({.orderId = "o-1",
                           .amount = 4.99,
                           .successListener = {[&](const RechargeResult&) { ++credited; }, life.owner()}});
    // The check must be out by now, because refuse answers whatever was sent last.
    frames(190);
    refuse();
    EXPECT_EQ(credited, 0);
    EXPECT_DOUBLE_EQ(total(), 20);
    EXPECT_EQ(mod<session::RoleMod>().getRoleVIPLv(), 2);
    EXPECT_TRUE(store.reports.empty());
    EXPECT_TRUE(shown.empty());
}

TEST(RechargeRecords, TheOrderListsAreSplitByVerificationLastFirst) {
    // Just 1 and 0 are sorted in: D with 2 and E without the field land in neither list. A stands
    // before C in the input, so CA shows the reversal.
    const auto records = fromJson<std::vector<json::value>>(*parseJson(
        R"([{"Id": "A", "IsVerified": 1}, {"Id": "B", "IsVerified": 0}, {"Id": "C", "IsVerified": 1},
            {"Id": "D", "IsVerified": 2}, {"Id": "E"}])"));
    const auto lists = RechargeMod::handleData(records);
    const auto names = [](const std::vector<json::value>& list) {
        std::string out;
        for (const auto& r : list) out += r.at("Id").as_string();
        return out;
    };
    EXPECT_EQ(names(lists.verified), "CA");
    EXPECT_EQ(names(lists.unverified), "B");
}

}  // namespace
}  // namespace ost::modules::test
