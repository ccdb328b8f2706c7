// The economy through the real wire against the stand-in: rewards reach the bag and the role as gains, mail is
// claimed once, affairs fall due up to the cap, sign-ins over server days open the cumulative award, daily tasks open
// their boxes, achievements follow what the role did; all of it lasts across logins and stays with its account.

#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "modules/economy/achieveMod.hpp"
#include "modules/economy/dailyTaskMod.hpp"
#include "modules/economy/governmentMod.hpp"
#include "modules/economy/itemMod.hpp"
#include "modules/economy/mailMod.hpp"
#include "modules/economy/signMod.hpp"
#include "modules/economy/welfareMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules::test {
namespace {

// Answers reach the callbacks and the mods through settle(), so a result is checked after it. A
// mod is looked up again after a login instead of keeping a reference from before it.
struct EconomyWireTest : EconomyFixture {
    // Gains are compared as dumped JSON text, so the order of the items and of their fields counts
    // as well as the numbers.
    std::string gains() { return dumpJson(toJson(mod<ItemMod>().getTempItemData())); }
    std::int64_t count(std::int64_t id) { return mod<ItemMod>().getItemCount(id); }
    bool redPoint(const char* key) { return mod<session::RedPointMod>().getRedPoint(key); }
    /// The role of `device` a day after its making, enough for every affair of the first office to fall due.
    void affairsDue(const std::string& device) {
        login(device);
        // The first login makes the role, so the passing day counts from its making. The second
        // login reads the state that this day has led to.
        nextDay();
        login(device);
    }
};

TEST_F(EconomyWireTest, TheWelcomeMailIsClaimedOnceAndItsRedPointClears) {
    login("device-a");
    auto& mail = mod<MailMod>();
    std::vector<Mail> fresh;
    mail.action12111(0, {[&](const std::vector<Mail>& page) { fresh = page; }, life.owner()});
    settle();
    // An assertion that stops the test, because the lines below index the first mail.
    ASSERT_EQ(fresh.size(), 1u) << "a new role finds the welcome mail and nothing dated before it came";
    EXPECT_EQ(fresh[0].MailId, 1);
    EXPECT_TRUE(redPoint("mail"));
    MailContent opened;
    mail.action12112(fresh[0].MailId, {[&](const MailContent& c) { opened = c; }, life.owner()});
    settle();
    EXPECT_EQ(opened.Awards.size(), 4u);
    // Reading and claiming are separate marks: a mail that is read but still holds attachments
    // keeps the red point, and setMailReceive further down is what clears it in the mod.
    mail.setMailRead(1);
    EXPECT_TRUE(mail.isRedPoint()) << "the attachments still wait";

    int claimed = 0;
    mail.action12113(fresh[0].MailId, {[&](const MailClaim&) { ++claimed; }, life.owner()});
    settle();
    ASSERT_EQ(claimed, 1);
    // These are increments, not totals. The new role holds 100 of item 1 and 5000 silver, so gains
    // of 100 and 5000 leave the 200 and 10000 checked next.
    EXPECT_EQ(gains(),
              R"([{"ItemId":1,"Num":100},{"ItemId":2,"Num":5000},{"ItemId":529,"Num":2},{"ItemId":303,"Num":1}])");
    EXPECT_EQ(count(1), 200);
    EXPECT_EQ(mod<session::RoleMod>().getRoleSilver(), 10000);
    EXPECT_EQ(count(529), 2);
    // The mod's own red point follows this local mark, while redPoint("mail") reads what the
    // server reported with the claim; both have to be off.
    mail.setMailReceive(1);
    EXPECT_FALSE(mail.isRedPoint());
    EXPECT_FALSE(redPoint("mail")) << "the server's red points of the answer no longer hold it";

    // The same mail is claimed again. The counter staying at 1 shows that the callback did not
    // run, and the unchanged item count shows that nothing was paid twice.
    mail.action12113(fresh[0].MailId, {[&](const MailClaim&) { ++claimed; }, life.owner()});
    settle();
    EXPECT_EQ(claimed, 1) << "a refused claim never calls back";
    EXPECT_EQ(count(529), 2);

    login("device-a");
    EXPECT_TRUE(mod<MailMod>().getMailList().empty());
    EXPECT_EQ(count(529), 2) << "the bag comes back with the login record";
    EXPECT_EQ(count(1), 200);
    // The list starts empty after a login and fills when page 0 is asked for, so the claimed mark
    // read below comes from the server and not from the earlier setMailReceive.
    mod<MailMod>().action12111(0);
    settle();
    ASSERT_EQ(mod<MailMod>().getMailList().size(), 1u);
    EXPECT_EQ(mod<MailMod>().getMailList()[0].IsReceive, 1);

    login("device-b");
    EXPECT_EQ(count(529), 0) << "another account has its own bag";
    EXPECT_TRUE(redPoint("mail"));
    mod<MailMod>().action12111(0);
    settle();
    ASSERT_EQ(mod<MailMod>().getMailList().size(), 1u);
    EXPECT_EQ(mod<MailMod>().getMailList()[0].IsReceive, 0);
}

// A role that has been at court for nineteen days has read a gazette of each: its mail comes a page of 16 at a time,
// the unread welcome mail first and then the gazettes newest first, until a page brings nothing.
TEST_F(EconomyWireTest, AMailboxOfManyMailsComesPageByPageUntilAnEmptyPage) {
    login("device-a");
    // The role id is put into the control command below, so it has to be known before it is
    // dereferenced.
    ASSERT_TRUE(client->runtime().rid);
    const auto ok = parseJson(server.runControl(R"({"op": "mailGazettes", "issues": 19, "lang": "en", "toRole": )" +
                                                std::to_string(*client->runtime().rid) + "}"));
    ASSERT_TRUE(ok && ok->is_object() && ok->as_object().at("ok").as_bool());
    auto& mail = mod<MailMod>();
    std::vector<std::size_t> pages;
    // 19 gazettes and the welcome mail make 20: page 0 brings 16, page 1 the remaining 4 and page
    // 2 nothing.
    for (int p = 0; p < 3; ++p) {
        mail.action12111(p, {[&](const std::vector<Mail>& page) { pages.push_back(page.size()); }, life.owner()});
        settle();
    }
    EXPECT_EQ(pages, (std::vector<std::size_t>{16, 4, 0}));
    // The mod joins the pages into one list, so index 19 is the last mail of page 1 and holds the
    // oldest gazette.
    const auto& held = mail.getMailList();
    ASSERT_EQ(held.size(), 20u);
    EXPECT_EQ(held[0].MailId, 1) << "the welcome mail waits";
    EXPECT_EQ(held[1].Title, "Court Gazette No. 19");
    EXPECT_EQ(held[19].Title, "Court Gazette No. 1");
    EXPECT_EQ(held[19].IsRead, 1);
}

TEST_F(EconomyWireTest, AffairsFallDueUpToTheCapAndPayWhatTheChosenAnswerShows) {
    login("device-a");
    EXPECT_EQ(mod<GovernmentMod>().getGovNum(), 0);
    EXPECT_EQ(mod<GovernmentMod>().get_max_event(), 3);
    nextDay();
    login("device-a");
    auto* gov = &mod<GovernmentMod>();
    EXPECT_EQ(gov->getGovNum(), 3) << "a day holds more affairs than the cap lets wait";
    gov->loginTimeDataHandler(GovernmentMod::kLoginKey);
    EXPECT_TRUE(gov->getGovernmentAllCd());
    // Kept to show that settling an affair puts another event in its place.
    const auto eventBefore = gov->getGovernmentData().EventId;

    // The first affair asks for silver: the first answer pays the base and the office's share of intelligence.
    GovAnswer settled;
    gov->action10701({.OptionNum = 1}, {[&](const GovAnswer& a) { settled = a; }, life.owner()});
    settle();
    const auto& first = mod<ItemMod>().getTempItemData();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].ItemId, 2);
    // A lower bound, since the share that comes on top of the base depends on the ministers'
    // intelligence.
    EXPECT_GE(first[0].Num, 5000);
    EXPECT_EQ(mod<session::RoleMod>().number("Exp"), 0) << "the first answer brings no merit";
    EXPECT_NE(gov->getGovernmentData().EventId, eventBefore);
    EXPECT_EQ(gov->getGovNum(), 2);

    // The second answer pays the office's merit (1 at the first office) and nothing else.
    gov->action10701({.OptionNum = 2}, {[&](const GovAnswer& a) { settled = a; }, life.owner()});
    settle();
    const auto& second = mod<ItemMod>().getTempItemData();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].ItemId, 5);
    EXPECT_EQ(second[0].Num, 1);
    // Three affairs were waiting and two are settled, so one is left; the login below has to find
    // the same number.
    EXPECT_EQ(gov->getGovNum(), 1);

    login("device-a");
    EXPECT_EQ(mod<GovernmentMod>().getGovNum(), 1) << "the base time lasts across logins";
    // Item 5 of the second answer is booked as the role's Exp: the gain of 1 shows up here as 1.
    EXPECT_EQ(mod<session::RoleMod>().number("Exp"), 1);
    login("device-b");
    EXPECT_EQ(mod<GovernmentMod>().getGovNum(), 0) << "another account's affairs count from its own making";
}

TEST_F(EconomyWireTest, ThreeServerDaysOfSignInOpenTheCumulativeAward) {
    // A pass is one server day: log in, fetch the sign-in state, sign in, try a second time, then
    // move the clock on.
    for (int day = 1; day <= 3; ++day) {
        login("device-a");
        auto& sign = mod<SignMod>();
        EXPECT_TRUE(sign.isRedPoint()) << "day " << day;
        bool fetched = false;
        sign.action11501({[&] { fetched = true; }, life.owner()});
        settle();
        ASSERT_TRUE(fetched);
        sign.action11502();
        settle();
        EXPECT_EQ(sign.getSignInfo().CheckInDay, day);
        EXPECT_EQ(sign.getSignInfo().CheckInRecords.size(), std::size_t(day));
        ASSERT_FALSE(sign.getSignInfo().Award.empty());
        EXPECT_EQ(sign.getSignInfo().Award[0].ItemId, 1);
        EXPECT_EQ(sign.getSignInfo().Award[0].Num, 50) << "a gain, not the new total";
        // Day 3 is left out because the third sign-in opens the cumulative award, which keeps the
        // red point on.
        if (day < 3) {
            EXPECT_FALSE(sign.isRedPoint()) << "signed in today, nothing to claim yet";
        }
        // A second sign-in on the same day must leave CheckInDay where it was; a count per request
        // would show 2 on day 1.
        sign.action11502();
        settle();
        EXPECT_EQ(sign.getSignInfo().CheckInDay, day) << "once a server day";
        nextDay();
    }
    // The loop moves the clock after its last pass too, which would make this day 4 with a fresh
    // sign-in open. Stepping back one day leaves the cumulative award as the sole reason for the
    // red point.
    now -= 86400;  // still the third day
    auto& sign = mod<SignMod>();
    EXPECT_TRUE(sign.isRedPoint()) << "the three-day award is open";
    // The claim is measured against the count before it, so the check does not depend on what the
    // role already held of item 529.
    const std::int64_t edicts = count(529);
    sign.action11507(3);
    settle();
    EXPECT_EQ(count(529), edicts + 3);
    EXPECT_FALSE(sign.isRedPoint());

    login("device-a");
    EXPECT_EQ(mod<SignMod>().getSignInfo().CheckInDay, 3);
    EXPECT_FALSE(mod<SignMod>().isRedPoint()) << "the claim lasts across logins";
    login("device-b");
    EXPECT_EQ(mod<SignMod>().getSignInfo().CheckInDay, 0);
}

TEST_F(EconomyWireTest, ASettledAffairFinishesADailyTaskWhosePointsOpenABox) {
    affairsDue("device-a");
    mod<GovernmentMod>().action10702({.RestoreNum = 1});  // refused: affairs are due
    mod<GovernmentMod>().action10701({.OptionNum = 2});
    settle();
    auto& tasks = mod<DailyTaskMod>();
    tasks.action11301();
    settle();
    ASSERT_TRUE(tasks.getDailyTaskServerData().contains(7));
    EXPECT_EQ(tasks.getDailyTaskServerData().at(7).CurrentNum, 1);
    // The finished task whose award waits is sorted to the front.
    EXPECT_EQ(tasks.sortTable().front().TaskId, 7);
    // The red point is recomputed by this call, so it comes before each look at "dailyTask" in
    // this test.
    tasks.updateRedPoint();
    EXPECT_TRUE(redPoint("dailyTask"));

    std::optional<std::string> key;
    std::optional<std::vector<ItemRecord>> items;
    tasks.action11302(7, {[&](const std::optional<std::string>& k, const std::optional<std::vector<ItemRecord>>& i) {
                              key = k;
                              items = i;
                          },
                          life.owner()});
    settle();
    EXPECT_EQ(key, "1");
    ASSERT_TRUE(items && items->size() == 1);
    EXPECT_EQ((*items)[0].ItemId, 5);
    // The task's award brings 20 points, which passes the 10 of box 1. The task itself is claimed
    // by now, so the red point that stays on below comes from the box.
    EXPECT_EQ(tasks.getRoleActivity(), 20);
    EXPECT_EQ(tasks.getDailyTaskServerData().at(7).IsGetAward, 1);
    tasks.updateRedPoint();
    EXPECT_TRUE(redPoint("dailyTask")) << "box 1 needs 10 points";

    // The box's silver is its base and once the ministers' intelligence (the journey of the daily tasks sees it
    // match what the screen shows).
    const std::int64_t silver = mod<session::RoleMod>().getRoleSilver();
    // Silver is compared before and after, and the rise must equal the listed reward of item 2.
    // The reward exceeds 20000 because intelligence adds to the base.
    tasks.action11303(1);
    settle();
    ASSERT_TRUE(mod<ItemMod>().getCurrRewardData(2));
    const std::int64_t granted = mod<ItemMod>().getCurrRewardData(2)->Num;
    EXPECT_GT(granted, 20000);
    EXPECT_EQ(mod<session::RoleMod>().getRoleSilver(), silver + granted);
    EXPECT_EQ(tasks.getActivityAwardServerData().at(1).IsGetAward, 1);
    tasks.updateRedPoint();
    EXPECT_FALSE(redPoint("dailyTask"));

    login("device-a");
    mod<DailyTaskMod>().action11301();
    settle();
    EXPECT_EQ(mod<DailyTaskMod>().getActivityAwardServerData().at(1).IsGetAward, 1);
    EXPECT_EQ(mod<DailyTaskMod>().getRoleActivity(), 20);
    login("device-b");
    mod<DailyTaskMod>().action11301();
    settle();
    EXPECT_EQ(mod<DailyTaskMod>().getRoleActivity(), 0);
    EXPECT_EQ(mod<DailyTaskMod>().getDailyTaskServerData().at(7).CurrentNum, 0);
}

TEST_F(EconomyWireTest, AchievementsCountWhatTheRoleDidAndAreClaimedStageByStage) {
    affairsDue("device-a");
    mod<GovernmentMod>().action10701({.OptionNum = 1});
    settle();
    auto& achieve = mod<AchieveMod>();
    achieve.action11201();
    settle();
    // One settled affair counts 1 for achievement 8, which is not yet enough for its stage.
    EXPECT_EQ(achieve.getDataByAId(8)->CurrentNum, 1);
    EXPECT_EQ(achieve.getDataByAId(8)->isCompleted, AchieveStatus::InProgress);
    EXPECT_EQ(achieve.getAchievementServerData().front().AchievementId, 1) << "office 1 reaches stage 1";
    EXPECT_TRUE(achieve.getIsRedShow());
    // Claims stage 1 of achievement 1. The stage moves to 1 and the status falls back to
    // InProgress, since the next stage has its own goal; achievement 5 then keeps the red mark on.
    achieve.action11202(1, 1);
    settle();
    EXPECT_EQ(count(102), 1);
    EXPECT_EQ(count(104), 1);
    EXPECT_EQ(achieve.getDataByAId(1)->GetAwardStage, 1);
    EXPECT_EQ(achieve.getDataByAId(1)->isCompleted, AchieveStatus::InProgress) << "office 2 is not reached";
    EXPECT_EQ(achieve.getDataByAId(5)->CurrentNum, 5) << "the five ministers that a role starts with";
    EXPECT_EQ(achieve.getDataByAId(5)->isCompleted, AchieveStatus::Claimable);
    EXPECT_TRUE(achieve.getIsRedShow()) << "the ministers' stages are still to claim";

    login("device-a");
    mod<AchieveMod>().action11201();
    settle();
    EXPECT_EQ(mod<AchieveMod>().getDataByAId(1)->GetAwardStage, 1);
}

TEST_F(EconomyWireTest, ABoxFromTheWelcomeMailOpensIntoItsContents) {
    login("device-a");
    // The mail is claimed by its id without asking for the mail list first; this is where the box,
    // item 303, comes from.
    mod<MailMod>().action12113(1);
    settle();
    ASSERT_EQ(count(303), 1);
    int opened = 0;
    mod<ItemMod>().action10391(0, 303, 1, {[&](const json::value&) { ++opened; }, life.owner()});
    settle();
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(count(303), 0);
    const auto& gains = mod<ItemMod>().getTempItemData();
    // The list holds the spent box as well as the pick, which is why the gain is read from index
    // 1. Which item is picked is left open; its amount must be positive.
    ASSERT_EQ(gains.size(), 2u) << "the box spent, one pick gained";
    EXPECT_EQ(gains[0].ItemId, 303);
    EXPECT_GT(gains[1].Num, 0);
    mod<ItemMod>().action10391(0, 303, 1, {[&](const json::value&) { ++opened; }, life.owner()});
    settle();
    EXPECT_EQ(opened, 1) << "no box is left";
}

TEST_F(EconomyWireTest, EachLoginDayOpensOneSevenDayAward) {
    login("device-a");
    auto* seven = &mod<SevenDaysMod>();
    EXPECT_EQ(seven->getLoginDay(), 1);
    EXPECT_EQ(seven->isRedPoint(), true);
    // The claim's callback has to call addLoginWealf itself; the red point is expected to be off
    // after that.
    seven->action12601(json::object{},
                       {[&](const json::value&) { mod<SevenDaysMod>().addLoginWealf(); }, life.owner()});
    settle();
    // 5000 silver from the start plus the 10000 of day 1.
    EXPECT_EQ(mod<session::RoleMod>().getRoleSilver(), 15000) << "day 1 pays 10000 silver";
    EXPECT_EQ(seven->isRedPoint(), false);
    login("device-a");
    EXPECT_EQ(mod<SevenDaysMod>().isRedPoint(), false) << "the same day opens nothing more";
    nextDay();
    login("device-a");
    EXPECT_EQ(mod<SevenDaysMod>().getLoginDay(), 2);
    EXPECT_EQ(mod<SevenDaysMod>().isRedPoint(), true);
}

}  // namespace
}  // namespace ost::modules::test
