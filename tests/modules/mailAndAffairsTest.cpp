// Mail paging, attachments and its red point; government affairs' count, flags and deadlines.

#include <gtest/gtest.h>

#include "economyFixture.hpp"
#include "modules/economy/governmentMod.hpp"
#include "modules/economy/mailMod.hpp"
#include "session/role/roleMod.hpp"

namespace ost::modules::test {
namespace {

// Mail and government affairs are driven through the client with canned login records and answers,
// and the state the modules keep is then read back. A test calls start() or begin() first, because
// the login record holds the balance, base time and red points the modules work from. In the mail
// tests each request is followed by one answer(), which has to arrive before the list is read. The
// affairs tests place the base time relative to kNow and compare the number due with the two
// flags, the timer and the announced events.
struct MailTest : RecordFixture {
    MailMod& mail() { return mod<MailMod>(); }
    std::vector<std::int64_t> held() {
        std::vector<std::int64_t> ids;
        for (const auto& m : mail().getMailList()) ids.push_back(m.MailId);
        return ids;
    }
};

TEST_F(MailTest, APageAddsNewMailsWaitingOnesFirstAndNewestFirst) {
    start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}})");
    std::vector<std::int64_t> given;
    const auto collect = [&](const std::vector<Mail>& page) {
        given.clear();
        for (const auto& m : page) given.push_back(m.MailId);
    };
    mail().action12111(0, {collect, life.owner()});
    EXPECT_EQ(lastRequest().at("PageSize").as_int64(), 16);
    answer(R"({"MailList": [
        {"MailId": 1, "TimeUnix": 50, "IsRead": 1, "HasAttachment": 1, "IsReceive": 0},
        {"MailId": 2, "TimeUnix": 10, "IsRead": 0},
        {"MailId": 3, "TimeUnix": 40, "IsRead": 1, "HasAttachment": 0},
        {"MailId": 4, "TimeUnix": 30, "IsRead": 0},
        {"MailId": 5, "TimeUnix": 20, "IsRead": 1, "HasAttachment": 1, "IsReceive": 1}], "MailExpireDay": 7})");
    // Unread mails and read ones with unclaimed attachments count as waiting: 1, 4 and 2 at times
    // 50, 30 and 10. Mails 3 and 5 follow at 40 and 20, since 3 has no attachment and 5 was
    // already claimed.
    EXPECT_EQ(held(), (std::vector<std::int64_t>{1, 4, 2, 3, 5}));
    EXPECT_EQ(given, (std::vector<std::int64_t>{1, 2, 3, 4, 5})) << "the callback keeps the answer's order";
    EXPECT_EQ(mail().getMailExpireDay(), 7);

    mail().action12111(1, {collect, life.owner()});
    answer(R"({"MailList": [{"MailId": 4, "TimeUnix": 30}, {"MailId": 2, "TimeUnix": 10},
                            {"MailId": 9, "TimeUnix": 1, "IsRead": 1}, {"MailId": 8, "TimeUnix": 2, "IsRead": 0}]})");
    EXPECT_EQ(given, (std::vector<std::int64_t>{9, 8}));
    // Mails 4 and 2 are already held and are dropped. The new ones are sorted among themselves and
    // appended: 8 is unread, yet it stays behind the read mails 3 and 5 of the first page.
    EXPECT_EQ(held(), (std::vector<std::int64_t>{1, 4, 2, 3, 5, 8, 9}));
    EXPECT_EQ(mail().getMailExpireDay(), 30) << "an answer without expiry days means the default";

    mail().action12111(0, {collect, life.owner()});
    EXPECT_EQ(held().size(), 7u) << "the list stays until the first page has arrived";
    answer(R"({"MailList": []})");
    EXPECT_TRUE(held().empty());
    EXPECT_TRUE(given.empty());
}

TEST_F(MailTest, TheRedPointWaitsOnlyForUnreadMailAndAttachmentsThatCanBeClaimed) {
    start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 1}, "RedPoint": {"mail": 1}})");
    int announced = 0;
    client->events().addEventListener<session::RedBallEvent>(
        "updateRedBall",
        [&](session::RedBallEvent& e) {
            // Other modules share this event name, so the key has to be checked before counting.
            if (e.key == "mail") ++announced;
        },
        Owner::forever());
    mail().action12111(0);
    answer(R"({"MailList": [{"MailId": 1, "TimeUnix": 5, "IsRead": 0, "HasAttachment": 0, "IsReceive": 0},
                            {"MailId": 2, "TimeUnix": 4, "IsRead": 0, "HasAttachment": 1, "IsReceive": 0}]})");
    mail().setMailRead(1);
    EXPECT_TRUE(mod<session::RedPointMod>().getRedPoint("mail"));
    // Mail 2 is read now but HasAttachment is 1 and IsReceive 0, which is enough to hold the
    // point.
    mail().setMailRead(2);
    EXPECT_TRUE(mod<session::RedPointMod>().getRedPoint("mail")) << "mail 2's attachments still wait";
    mail().setMailReceive(2);
    mail().setMailRead(2);
    EXPECT_FALSE(mod<session::RedPointMod>().getRedPoint("mail"))
        << "a read mail without attachments never holds the red point";
    EXPECT_GE(announced, 3);

    // A second login under another role id in the same client must leave neither the list nor the
    // last opened content behind.
    start(R"({"RoleData": {"Gold": 0}, "RoleBase": {"Rid": 2}})");
    EXPECT_TRUE(mail().getMailList().empty()) << "another login never sees this mailbox";
    EXPECT_EQ(mail().getMailContent().Content, "");
}

TEST(MailAwards, TheThirdElementNamesTheMinisterOrWifeOfBoundItemsOnly) {
    // Of the three third elements, 25 becomes a CounsellorId on item 1000 and 4 a BeautyId on item
    // 1101, while the 8 on item 509 is dropped because that item binds to nobody.
    const auto awards = MailMod::awardsOf(*parseJson("[[1000, 1, 25], [2, 500], [1101, 3, 4], [509, 2, 8]]"));
    EXPECT_EQ(dumpJson(toJson(awards)), R"([{"ItemId":1000,"Num":1,"CounsellorId":25},{"ItemId":2,"Num":500},)"
                                        R"({"ItemId":1101,"Num":3,"BeautyId":4},{"ItemId":509,"Num":2}])");
}

// The shipped tables: `GovEventCd` 1800, office 1 with a cap of 3 and office 2 with 4.
constexpr std::int64_t kMailAndAffairsCd = 1800;

struct GovernmentTest : RecordFixture {
    GovernmentMod& gov() { return mod<GovernmentMod>(); }
    // Sub-keys of the "home" red point events in order of arrival, with 0 standing for an event
    // that has none.
    std::vector<std::int64_t> homeEvents;
    GovernmentTest() {
        client->events().addEventListener<session::RedBallEvent>(
            "updateRedBall",
            [this](session::RedBallEvent& e) {
                if (e.key == "home") homeEvents.push_back(e.subKey.value_or(0));
            },
            Owner::forever());
    }
    // Logs in with `base` as the moment from which affairs accrue; `level` picks the office and
    // with it the cap.
    void begin(std::int64_t base, std::int64_t level = 1) {
        start(R"({"RoleData": {"Lv": )" + std::to_string(level) + R"(, "GovTimeUTC": )" + std::to_string(base) +
              R"(, "GovEvenId": 4, "Exp": 0}, "RoleBase": {"Rid": 1}})");
    }
};

TEST_F(GovernmentTest, AffairsDueNeverPassTheCapNorFallBelowNothing) {
    const struct {
        std::int64_t offset, due;
        // Offsets are multiples of 18 seconds, a hundredth of the period. 4500 seconds back gives
        // 4500 / 1800 = 2 whole affairs, 10800 gives 6 and is cut to the cap of 3, 540 gives none,
        // and a base in the future counts as none.
        bool one, all;
    } cases[] = {{-250 * 18, 2, true, false},
                 {-600 * 18, 3, true, true},
                 {-30 * 18, 0, false, false},
                 {+5 * kMailAndAffairsCd, 0, false, false}};
    for (const auto& c : cases) {
        begin(kNow + c.offset);
        EXPECT_EQ(gov().getGovNum(), c.due) << c.offset;
        gov().loginTimeDataHandler(GovernmentMod::kLoginKey);
        EXPECT_EQ(gov().getGovernmentSingleCd(), c.one) << c.offset;
        EXPECT_EQ(gov().getGovernmentAllCd(), c.all) << c.offset;
        // The next check stays scheduled only while another affair can still fall due; at the cap
        // there is nothing to wait for.
        EXPECT_EQ(client->timerListener().havaListenerByKey(GovernmentMod::kLoginKey), !c.all) << c.offset;
    }
    // The parentheses build four elements of value 2, one for each case, so begin() itself must
    // not announce anything.
    EXPECT_EQ(homeEvents, std::vector<std::int64_t>(4, 2)) << "the residence hears every check";
}

TEST_F(GovernmentTest, TheNextCheckComesWhenTheNextAffairFallsDue) {
    begin(kNow - 30 * 18);
    gov().loginTimeDataHandler(GovernmentMod::kLoginKey);
    EXPECT_FALSE(gov().getGovernmentSingleCd());
    // 540 of the 1800 seconds have passed, so the deadline lies 1260 seconds ahead; the clock runs
    // two seconds beyond it.
    seconds(double(kMailAndAffairsCd - 30 * 18) + 2);
    EXPECT_TRUE(gov().getGovernmentSingleCd()) << "the deadline ran the check again";
    EXPECT_EQ(gov().getGovNum(), 1);
}

TEST_F(GovernmentTest, APromotionMakesTheNewOfficesExtraAffairDueAtOnce) {
    begin(kNow - 10, 2);
    EXPECT_EQ(gov().getGovNum(), 0);
    gov().update_goverment_upgrade();
    // The base moves back by one whole period, so 1810 seconds have passed instead of 10 and
    // exactly one affair is due. The 10 seconds already waited are kept.
    EXPECT_EQ(mod<session::RoleMod>().number("GovTimeUTC"), kNow - 10 - kMailAndAffairsCd);
    EXPECT_EQ(gov().getGovNum(), 1);
    EXPECT_TRUE(gov().getGovernmentSingleCd());
}

TEST_F(GovernmentTest, AnswersStoreTheBaseTimeAndKeepWhatTheyLeaveOut) {
    begin(kNow - 3 * kMailAndAffairsCd);
    EXPECT_EQ(gov().getGovernmentData().EventId, 4);
    ASSERT_NE(gov().getGovernmentCfg(10), nullptr);
    EXPECT_EQ(gov().getGovernmentCfg(10)->ItemId, 205);
    gov().action10701({.OptionNum = 1});
    EXPECT_EQ(lastRequest().at("OptionNum").as_int64(), 1);
    answer(R"({"GovTimeUTC": 1800000000, "RemainList": [{"ItemId": 5, "Num": 2}]})");
    EXPECT_EQ(gov().getGovernmentData().EventId, 4) << "an answer without EventId keeps the affair";
    EXPECT_EQ(mod<session::RoleMod>().number("GovTimeUTC"), kNow);
    gov().action10702({.RestoreNum = 2});
    // This base is 3600 seconds before kNow, which makes two affairs due.
    answer(R"({"GovTimeUTC": 1799996400, "OverTime": 99})");
    EXPECT_EQ(gov().getGovernmentData().OverTime, 99);
    EXPECT_EQ(gov().getGovNum(), 2);
}

}  // namespace
}  // namespace ost::modules::test
