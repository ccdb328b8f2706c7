/*
 * Checks that dates and durations follow the server's day, three hours ahead of UTC, whatever zone
 * the phone is in. The fixture stops a hand-set clock at 2019-07-17 02:36:05 UTC, syncs the server
 * clock to it and loads the English texts. The tests build a TimeUtils from the clock, a phone
 * zone and that server clock, and put a DateFormats on top where display texts are needed.
 * Expected moments are written as UTC text through utc(), so 10:00 on the server appears as 07:00.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/tools/dateFormats.hpp"
#include "frame/tools/timeUtils.hpp"
#include "textFixture.hpp"

namespace ost::frame {
namespace {

// Time stands still until a test moves it. The two readings are independent: raising ms lets
// process time pass without touching the wall clock.
struct ManualClock : Clock {
    std::int64_t ms = 0;
    std::int64_t wall = 0;
    std::int64_t nowMs() const override { return ms; }
    std::int64_t wallSeconds() const override { return wall; }
};

// The parse result is dereferenced unchecked, so the text must be a valid date.
std::int64_t utc(const char* text) { return utcStamp(*parseDateText(text)); }

/// Phone zones, each probed in July 2019: the worked values of server time do not depend on them.
struct Zone {
    const char* name;
    std::shared_ptr<LocalZone> zone;
};
// Offsets are seconds east of UTC: 19800 is 5.5 hours. EuropeanZone takes its winter offset and
// stands an hour further ahead in July.
const Zone kZones[] = {{"UTC", std::make_shared<FixedZone>(0)},
                       {"server zone", std::make_shared<FixedZone>(10800)},
                       {"UTC+8", std::make_shared<FixedZone>(28800)},
                       {"UTC-5", std::make_shared<FixedZone>(-18000)},
                       {"UTC+5:30", std::make_shared<FixedZone>(19800)},
                       {"central Europe in summer", std::make_shared<EuropeanZone>(3600)}};

struct TimeTest : testing::Test {
    ManualClock clock;
    ServerClock server{clock};
    ost::test::TempDir dir;
    Dictionaries texts;
    Logger log;
    void SetUp() override {
        clock.wall = utc("2019-07-17 02:36:05");
        clock.ms = 5000;
        // The sync follows the setting of ms, because the server clock counts on from the process
        // time at the sync. Were ms still 0 here, the step to 5000 would count as five more
        // seconds.
        server.sync(clock.wall);
        texts.load(test::mergedTexts(dir.path()), "en");
    }
};

TEST_F(TimeTest, ServerWallClockInEveryZone) {
    const std::int64_t moment = utc("2019-07-17 02:36:05");
    for (const auto& z : kZones) {
        TimeUtils time(clock, *z.zone, server);
        DateFormats dates(time, texts, log);
        SCOPED_TRACE(z.name);
        EXPECT_EQ(time.dateFormatServer("%Y-%m-%d %H:%M:%S", moment), "2019-07-17 05:36:05");
        EXPECT_EQ(dates.secToDate(moment), "2019-07-17 05:36:05");
        EXPECT_EQ(dates.secToDate(moment, "/", "%H:%M"), "2019/07/17 05:36");
        EXPECT_EQ(time.getDateTimeFormat(moment), "2019-07-17 05:36:05");
        // The moment gives just the server day; the hour is counted from that day's midnight, so
        // the 36 minutes and 5 seconds vanish.
        EXPECT_EQ(time.getDateTimeFormatByHours(moment, 2), "2019-07-17 02:00:00");
        // Text without a zone is taken as server time, so three hours come off to reach UTC.
        // Slashes parse as well as dashes.
        EXPECT_EQ(dates.dateToSec("2019-07-17 10:00:00"), utc("2019-07-17 07:00:00"));
        EXPECT_EQ(dates.dateToSec("2019/07/17 10:00:00"), utc("2019-07-17 07:00:00"));
        EXPECT_EQ(time.timeToZone0(std::string_view("2019-07-17 10:00:00")), utc("2019-07-17 07:00:00"));
        // Here the text is taken as UTC+8, so eight hours come off instead of three.
        EXPECT_EQ(time.time8ToZone0("2019-07-17 08:00:00"), utc("2019-07-17 00:00:00"));
        EXPECT_EQ(time.timeServer(time.dateTableServer(moment)), moment);
        // The server's 17 July runs from 21:00 UTC on the 16th to 20:59:59 UTC on the 17th. 20:00
        // UTC is 23:00 there, still the same day, while 21:00 UTC is the next midnight and so its
        // own zero time.
        EXPECT_EQ(time.getZeroTime(moment), utc("2019-07-16 21:00:00"));
        EXPECT_EQ(time.getZeroTime(utc("2019-07-17 20:00:00")), utc("2019-07-16 21:00:00"));
        EXPECT_EQ(time.getZeroTime(utc("2019-07-17 21:00:00")), utc("2019-07-17 21:00:00"));
        EXPECT_EQ(time.getZeroTime(utc("2019-07-17 20:59:59")), utc("2019-07-16 21:00:00"));
        EXPECT_EQ(time.getTimeStampByFormat("23:30:00"), time.getZeroTime() + 23 * 3600 + 30 * 60);
        // Both moments lie on 17 July in UTC, but on the server they are 23:00 and 01:00, on
        // either side of midnight. The next pair is the reverse: two UTC dates within one server
        // day.
        EXPECT_FALSE(time.isSameDay(utc("2019-07-17 20:00:00"), utc("2019-07-17 22:00:00")));
        EXPECT_TRUE(time.isSameDay(utc("2019-07-17 21:00:00"), utc("2019-07-18 20:59:59")));
        // Two neighbouring units are shown and the rest is cut: 3700 seconds are 1 hour, 1 minute
        // and 40 dropped seconds. A month counts as 31 days here, so 40 days leave 9.
        EXPECT_EQ(dates.simpleCountDownShowTime(59), "0分59秒");
        EXPECT_EQ(dates.simpleCountDownShowTime(3700), "1时1分");
        EXPECT_EQ(dates.simpleCountDownShowTime(90000), "1天1时");
        EXPECT_EQ(dates.simpleCountDownShowTime(40 * 86400), "1月9天");
        EXPECT_EQ(dates.simpleCountDownShowTime(400 * 86400), "1年1月");
    }
}

TEST_F(TimeTest, ZoneStateAndOffsets) {
    FixedZone utcZone(0);
    TimeUtils time(clock, utcZone, server);
    // amendTime adds the server offset minus the phone offset, 10800 - 0 here, and timeToZone0 on
    // a number takes the same amount off.
    EXPECT_EQ(time.amendTime(1000000), 1000000 + 10800);
    EXPECT_EQ(time.timeToZone0(std::int64_t{1000000}), 1000000 - 10800);
    EXPECT_EQ(time.getTimeZoneStr(), "+3");
    time.resetServerTimeDiff(std::nullopt);
    EXPECT_EQ(time.getServerTimeDiff(), 10800);
    // Hours may be fractional: 5.5 becomes 19800 seconds. Zero carries no sign. The phone is at
    // UTC, so its distance to the server equals the server's offset.
    const std::pair<double, const char*> zones[] = {{8, "+8"}, {-5, "-5"}, {0, "0"}, {5.5, "+5.5"}};
    for (const auto& [hours, text] : zones) {
        time.resetServerTimeDiff(hours);
        EXPECT_EQ(time.getTimeZoneStr(), text);
        EXPECT_EQ(time.getLocalToServerDiff(), std::int64_t(hours * 3600));
    }
    FixedZone same(10800);
    // The object above was left at 5.5 hours, yet this one starts at three: the offset belongs to
    // one TimeUtils, not to the server clock they share.
    TimeUtils local(clock, same, server);
    EXPECT_EQ(local.amendTime(1234), 1234);
    EXPECT_EQ(local.timeToZone0(std::int64_t{1234}), 1234);
    EuropeanZone paris(3600);
    TimeUtils summer(clock, paris, server);
    EXPECT_TRUE(summer.getDst());
    EXPECT_EQ(summer.getTimeDst(), 3600);
    // The summer hour is reported apart from the base offset, which stays 3600 although the phone
    // is two hours ahead of UTC.
    EXPECT_EQ(summer.getLocalTimeDiff(), 3600);
    clock.wall = utc("2019-01-10 12:00:00");
    summer.init();  // a resume in winter
    EXPECT_FALSE(summer.getDst());
    EXPECT_EQ(summer.dateFormatServer("%H:%M", utc("2019-01-10 12:00:00")), "15:00");
}

TEST_F(TimeTest, DatesOfTheOtherSeasonKeepTheirHour) {
    // The phone keeps summer time now; design-table dates of the winter must not come out an hour out.
    EuropeanZone paris(3600);
    TimeUtils time(clock, paris, server);
    DateFormats dates(time, texts, log);
    ASSERT_TRUE(time.getDst());
    const std::int64_t winter = utc("2019-01-10 07:00:00");
    EXPECT_EQ(dates.dateToSec("2019-01-10 10:00:00"), winter);
    EXPECT_EQ(time.timeToZone0(dates.dateToSec("2019-01-10 10:00:00", true)), winter);
    EXPECT_EQ(dates.secToDate(winter), "2019-01-10 10:00:00");
    // amendTime has to add the gap of the date it is given. In January that is two hours: 07:00
    // becomes 09:00 UTC, which a phone at UTC+1 shows as 10:00. In July the gap is one hour and
    // the phone is at UTC+2, which gives 10:00 again.
    EXPECT_EQ(time.dateFormatLocal("%H:%M", time.amendTime(winter)), "10:00");
    EXPECT_EQ(dates.dateToSec("2019-07-10 10:00:00"), utc("2019-07-10 07:00:00"));
    EXPECT_EQ(time.dateFormatLocal("%H:%M", time.amendTime(utc("2019-07-10 07:00:00"))), "10:00");
}

TEST_F(TimeTest, DurationsAndToday) {
    // Hours do not wrap at a day, so 90000 seconds are 25:00:00. Fractions of a second are cut,
    // not rounded.
    const std::pair<double, const char*> clocks[] = {
        {3725, "01:02:05"}, {90000, "25:00:00"}, {0, "00:00:00"}, {3725.9, "01:02:05"}, {360000, "100:00:00"}};
    for (const auto& [s, text] : clocks) EXPECT_EQ(TimeUtils::getTimeFormatBySeconds(s), text);
    EXPECT_EQ(TimeUtils::getTimeFormatByHours(1.5), "01:30:00");
    FixedZone utcZone(0);
    TimeUtils time(clock, utcZone, server);
    time.setNetTotalSeconds(utc("2019-07-17 02:36:00"));  // plus 5 s of process time
    EXPECT_EQ(time.timeServer(), utc("2019-07-17 02:36:05"));
    EXPECT_EQ(time.getStampToday(), utc("2019-07-16 21:00:00"));
    // The argument is an offset from the server's midnight and may run past the day: 21:00 UTC on
    // the 16th plus 25 hours is 22:00 UTC on the 17th.
    EXPECT_EQ(time.getStampToday(25 * 3600), utc("2019-07-17 22:00:00"));
    EXPECT_EQ(time.getPassedSecondsToday(), 5 * 3600 + 36 * 60 + 5);
    EXPECT_EQ(server.getNowTime(), utc("2019-07-17 02:36:05"));
    // Whole seconds count: 2999 ms add 2, not 3.
    clock.ms += 2999;
    EXPECT_EQ(server.getNowTime(), utc("2019-07-17 02:36:07"));
}

TEST_F(TimeTest, DisplayFormats) {
    FixedZone tokyo(32400);
    TimeUtils time(clock, tokyo, server);
    DateFormats dates(time, texts, log);
    EXPECT_EQ(dates.dateToNumber("2019-07-17 10:05:09", "day"), 20190717);
    EXPECT_EQ(dates.dateToNumber("2019-07-17 10:05:09"), 20190717100509);
    EXPECT_EQ(dates.dateToNumber("2019-07-17 10:05:09", "month"), 201907);
    EXPECT_EQ(dates.dataToOther("2019-07-17 08:05:09"), "2019年07月17日08时05分09秒");
    EXPECT_EQ(dates.dataToOther("2019-07-17 08:05:09", "day", "day"), "17日");
    EXPECT_EQ(dates.dataToOther("2019-07-17 08:05:09", "sec", "min"), "05分");
    EXPECT_EQ(dates.dataToOther("2019-07-17 08:05:09", "week"), "error");
    // Exactly 48 hours still show as a clock. The longer span below switches to days and hours and
    // drops its odd second.
    EXPECT_EQ(dates.formatTime(48 * 3600), "48:00:00");
    EXPECT_EQ(dates.formatTime(49 * 3600 + 1), "2d 1h");
    EXPECT_EQ(dates.formatTime(0), "00:00:00");
    EXPECT_EQ(dates.formatTime(3725), "01:02:05");
    EXPECT_EQ(dates.simpleCountDownShowTime(-1), std::nullopt);
    const DateInput at007 = std::string("2019-07-17 00:07:00");
    EXPECT_EQ(dates.simplifyShowTime(at007, DateInput{std::string("2019-07-17 12:00:00")}), "00:07");
    // Calendar days are compared, not elapsed hours: 35 hours and 53 minutes lie between these
    // two, yet the answer is "Yesterday".
    EXPECT_EQ(dates.simplifyShowTime(at007, DateInput{std::string("2019-07-18 12:00:00")}), "Yesterday");
    EXPECT_EQ(dates.simplifyShowTime(at007, DateInput{std::string("2019-07-16 12:00:00")}), "Tomorrow");
    EXPECT_EQ(dates.simplifyShowTime(at007, DateInput{std::string("2019-08-01 12:00:00")}), "19-7-17");
    EXPECT_EQ(dates.simplifyShowTime(std::nullopt), "");
    // The largest unit that fits stands alone and the rest is cut. A month counts as 30 days here,
    // not the countdown's 31, or 60 days would give one month.
    const std::pair<std::int64_t, const char*> online[] = {
        {59, "Just now"},         {60, "1 min ago"},        {7200, "2 h ago"},        {2 * 86400, "2 d ago"},
        {14 * 86400, "2 wk ago"}, {60 * 86400, "2 mo ago"}, {800 * 86400, "2 yr ago"}};
    for (const auto& [d, text] : online) EXPECT_EQ(dates.showOnlineTime(1000, 1000 + d), text);
    // With one argument the server's present time is the other end. The moment lies 60 seconds
    // ahead, so the distance is taken without its sign.
    EXPECT_EQ(dates.showOnlineTime(server.getNowTime() + 60), "1 min ago");
    // An hour on the border of two periods goes to the one that ends there: 23 gives the period
    // from 21 to 23, and 3 the one from 1 to 3.
    EXPECT_EQ(dates.formatModernTime(23.0), "亥时");
    EXPECT_EQ(dates.formatModernTime(0.0), "子时");
    EXPECT_EQ(dates.formatModernTime(std::string("3")), "丑时");
    EXPECT_EQ(dates.formatModernTime(std::string("x")), "");
}

TEST_F(TimeTest, ChatTimesAgainstLocalMidnight) {
    // The phone is in the server's zone; it is 2019-07-17 05:36:05 there.
    FixedZone moscow(10800);
    TimeUtils time(clock, moscow, server);
    DateFormats dates(time, texts, log);
    using Time = std::variant<std::int64_t, std::string>;
    EXPECT_EQ(dates.formatWechatTime(Time{std::string("2019-07-17 01:02:03")}), "01:02");
    EXPECT_EQ(dates.formatWechatTime(Time{std::string("2019-07-16 01:02:03")}), "Yesterday 01:02");
    EXPECT_EQ(dates.formatWechatTime(Time{std::string("2019-03-16 01:02:03")}), "03-16 01:02");
    EXPECT_EQ(dates.formatWechatTime(Time{std::string("2017-03-16 01:02:03")}), "2017-03-16 01:02");
    EXPECT_EQ(dates.formatWechatTime2(Time{std::string("2019-07-16 01:02:03")}), "Yesterday");
    EXPECT_EQ(dates.formatWechatTime2(Time{std::string("2019-03-16 01:02:03")}), "03-16");
    // A number is a UTC moment and moves to 03:00, while the strings above keep the hour as
    // written.
    EXPECT_EQ(dates.formatWechatTime(Time{utc("2019-07-17 00:00:00")}), "03:00");
    EXPECT_EQ(dates.formatWechatTime(std::nullopt), "");
    EXPECT_EQ(dates.showPlayerChatTime("2019-07-17 01:02:03"), "01:02");
    EXPECT_EQ(dates.showPlayerChatTime("2019-07-14 01:02:03"), "3 d ago");
    EXPECT_EQ(dates.showTime("2019-07-17 01:02:03"), "01:02:03");
    EXPECT_EQ(dates.showTime("2019-07-14 01:02:03"), "Sunday");
    EXPECT_TRUE(dates.isTheSameDay(dates.dateTable("2019-07-17 23:00:00")));
    EXPECT_FALSE(dates.isTheSameDay(std::nullopt));
}

TEST_F(TimeTest, RussianAgoTextsTakeThePluralOfTheirCount) {
    FixedZone moscow(10800);
    TimeUtils time(clock, moscow, server);
    texts.load(dir.path(), "ru");
    DateFormats dates(time, texts, log);
    // The noun follows the last digits: 21 takes the singular, 3 and 22 the form for 2 to 4, and 5
    // the plural, as does 11 in spite of its final 1.
    const std::pair<std::int64_t, const char*> cases[] = {
        {21 * 60, "21 минуту назад"}, {3 * 3600, "3 часа назад"},        {11 * 3600, "11 часов назад"},
        {5 * 86400, "5 дней назад"},  {2 * 7 * 86400, "2 недели назад"}, {22 * 365 * 86400, "22 года назад"}};
    for (const auto& [d, text] : cases) EXPECT_EQ(dates.showOnlineTime(1000, 1000 + d), text);
    EXPECT_EQ(dates.formatTime(50 * 3600), "2 д. 2 ч.");
}

TEST_F(TimeTest, ArabicCountsTakeTheNounsFormForTheirNumber) {
    FixedZone moscow(10800);
    TimeUtils time(clock, moscow, server);
    texts.load(test::mergedTexts(dir.path()), "ar");
    DateFormats dates(time, texts, log);
    // One and two are told by the noun alone, without a digit. The last row needs LL: 100 years
    // are 3153600000 seconds, more than a 32-bit int holds.
    const std::pair<std::int64_t, const char*> ago[] = {{60, "منذ دقيقة"},
                                                        {2 * 60, "منذ دقيقتين"},
                                                        {3 * 60, "منذ 3 دقائق"},
                                                        {10 * 60, "منذ 10 دقائق"},
                                                        {11 * 60, "منذ 11 دقيقة"},
                                                        {3600, "منذ ساعة"},
                                                        {2 * 3600, "منذ ساعتين"},
                                                        {5 * 3600, "منذ 5 ساعات"},
                                                        {23 * 3600, "منذ 23 ساعة"},
                                                        {86400, "منذ يوم"},
                                                        {2 * 86400, "منذ يومين"},
                                                        {6 * 86400, "منذ 6 أيام"},
                                                        {7 * 86400, "منذ أسبوع"},
                                                        {21 * 86400, "منذ 3 أسابيع"},
                                                        {60 * 86400, "منذ شهرين"},
                                                        {330 * 86400, "منذ 11 شهرًا"},
                                                        {365 * 86400, "منذ سنة"},
                                                        {3 * 365 * 86400, "منذ 3 سنوات"},
                                                        {100LL * 365 * 86400, "منذ 100 سنة"}};
    for (const auto& [d, text] : ago) EXPECT_EQ(dates.showOnlineTime(1000, 1000 + d), text) << d;
    // Days and hours choose their forms separately: 12 takes the form for 11 to 99 while 10 takes
    // the one for 3 to 10. Zero hours are still written out.
    const std::pair<std::int64_t, const char*> countdowns[] = {{(6 * 24 + 23) * 3600, "6 أيام و23 ساعة"},
                                                               {(2 * 24 + 1) * 3600, "يومان وساعة"},
                                                               {(2 * 24 + 2) * 3600, "يومان وساعتان"},
                                                               {(12 * 24 + 10) * 3600, "12 يومًا و10 ساعات"},
                                                               {(100 * 24) * 3600, "100 يوم و0 ساعة"}};
    for (const auto& [s, text] : countdowns) EXPECT_EQ(dates.formatTime(s), text) << s;
    // 1 and 2 have their forms just as whole numbers; larger counts go by their last two digits.
    // So 103 counts as 3 and 111 as 11, while 101 and 102 fall to form 5 together with 100.
    const std::pair<const char*, int> forms[] = {{"0", 5},   {"1", 1},   {"2", 2},   {"3", 3},   {"10", 3},
                                                 {"11", 4},  {"99", 4},  {"100", 5}, {"101", 5}, {"102", 5},
                                                 {"103", 3}, {"111", 4}, {"x", 5},   {"", 5}};
    for (const auto& [value, form] : forms) EXPECT_EQ(arabicPluralForm(value), form) << value;
}

}  // namespace
}  // namespace ost::frame
