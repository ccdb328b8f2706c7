/*
 * Turns server date texts, stamps and date tables into one another and into the short texts for
 * screens. Texts go through parseDateText, and dateToSec takes the result on to a stamp; secToDate
 * goes the other way and writes the layout that toServerTable and wechat read back. The chat
 * formats measure the distance to the coming local midnight and pick a wording from it, while the
 * word-based ones fetch a dictionary text and fill in a count. The object keeps references to the
 * clock, the dictionaries and the log, so these must outlive it.
 */
#include "frame/tools/dateFormats.hpp"

#include <fmt/format.h>

#include <cmath>

#include "frame/tools/translate.hpp"

namespace ost::frame {

namespace {

constexpr std::int64_t kDay = 86400;
// The position of a unit here is its index throughout: kUnitChars and the array in field() must
// keep the same order, from "sec" at 0 to "year" at 5.
constexpr std::string_view kUnits[] = {"sec", "min", "hour", "day", "month", "year"};
constexpr std::string_view kUnitChars[] = {"秒", "分", "时", "日", "月", "年"};
constexpr std::string_view kDoubleHours[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
// Sunday comes first because showTime looks a name up by wday - 1, with wday counted from 1.
constexpr std::string_view kWeekdays[] = {"Tools_Common_ShowTime_Txt_Sunday",   "Tools_Common_ShowTime_Txt_Monday",
                                          "Tools_Common_ShowTime_Txt_Tuesday",  "Tools_Common_ShowTime_Txt_Wednesday",
                                          "Tools_Common_ShowTime_Txt_Thursday", "Tools_Common_ShowTime_Txt_Friday",
                                          "Tools_Common_ShowTime_Txt_Saturday"};

int unitIndex(std::string_view unit) {
    for (int i = 0; i < int(std::size(kUnits)); ++i)
        if (kUnits[i] == unit) return i;
    return -1;
}

// `unit` must be an index from 0 to 5; there is no check here, so dataToOther rejects the -1 of
// unitIndex beforehand.
std::int64_t field(const DateTable& t, int unit) {
    const std::int64_t fields[] = {t.sec, t.min, t.hour, t.day, t.month, t.year};
    return fields[unit];
}

/// Characters `from` to `to` (counted from 1) of a text, as far as it reaches.
std::string chars(std::string_view text, std::size_t from, std::size_t to) {
    // Stops substr from throwing when the text is too short. With "2019-07-17 10:00:00", from 12
    // and to 16 become substr(11, 5), which is "10:00". Positions count bytes, which equal
    // characters in such a text.
    if (from > text.size()) return "";
    return std::string(text.substr(from - 1, to - from + 1));
}

}  // namespace

DateFormats::DateFormats(const TimeUtils& time, const Dictionaries& texts, Logger& log)
    : time_(time), texts_(texts), log_(log) {}

std::int64_t DateFormats::dateToSec(std::optional<std::string_view> text, bool raw) const {
    if (!text) return 0;
    const auto t = parseDateText(*text);
    if (!t) return 0;
    // timeLocal reads the fields as the phone's local time; timeToEast3 then turns that reading
    // into the server's, which `raw` leaves out.
    const std::int64_t local = time_.timeLocal(*t);
    return raw ? local : time_.timeToEast3(local);
}

std::int64_t DateFormats::dateToNumber(std::string_view text, std::string_view unit) const {
    const DateTable t = parseDateText(text).value_or(DateTable{0, 0, 0, 0, 0, 0});
    // Gives two decimal digits to each field below the year, so that dividing by a power of 100
    // drops the smaller ones: "2019-07-17 10:00:00" packs to 20190717100000, and "month" cuts it
    // to 201907. An unreadable text packs to 0, and an unknown unit returns the uncut number.
    const std::int64_t n =
        t.year * 10'000'000'000 + t.month * 100'000'000 + t.day * 1'000'000 + t.hour * 10'000 + t.min * 100 + t.sec;
    if (unit == "year") return t.year;
    if (unit == "month") return n / 100'000'000;
    if (unit == "day") return n / 1'000'000;
    if (unit == "hour") return n / 10'000;
    if (unit == "min") return n / 100;
    return n;
}

bool DateFormats::isTheSameDay(const std::optional<DateTable>& table, const std::optional<DateTable>& reference) const {
    if (!table) return false;
    const DateTable ref = reference.value_or(time_.dateTableLocal(time_.localNow()));
    return table->year == ref.year && table->month == ref.month && table->day == ref.day;
}

std::string DateFormats::secToDate(std::int64_t stamp, std::string_view separator,
                                   std::optional<std::string_view> timeFormat) const {
    const std::string sep(separator);
    // With separator "/" and timeFormat "%H:%M" the pattern becomes "%Y/%m/%d %H:%M". The default
    // arguments must keep producing a text that parseDateText can read, since toServerTable
    // depends on it.
    const std::string format = "%Y" + sep + "%m" + sep + (timeFormat ? "%d " + std::string(*timeFormat) : "%d %X");
    return time_.dateFormatServer(format, stamp);
}

std::string DateFormats::dataToOther(std::string_view text, std::string_view largest, std::string_view smallest) const {
    int high = unitIndex(largest);
    const int low = unitIndex(smallest);
    const auto t = parseDateText(text);
    if (high < 0 || low < 0 || !t) {
        // Logged from 1, so a 0 in the log marks the unit name that was not recognised.
        log_.print({"dataToOther", high + 1, low + 1});
        return "error";
    }
    // When `largest` is the smaller unit of the two, the range shrinks to `smallest` alone: "min"
    // (1) with "day" (3) writes just the day, and the loop still runs once.
    high = std::max(high, low);
    std::string out;
    for (int unit = high; unit >= low; --unit)
        out += (unit == 5 ? fmt::format("{}", t->year) : fmt::format("{:02}", field(*t, unit))) +
               std::string(kUnitChars[unit]);
    return out;
}

std::string DateFormats::formatTime(std::int64_t seconds, std::int64_t maxHours) const {
    if (seconds <= 0) return "00:00:00";
    const std::int64_t hours = seconds / 3600;
    // The limit itself still shows as a clock: with 48, a duration of 48 hours gives "48:00:00",
    // while 49 hours gives num1 = 2 days and num2 = 1 hour, without the minutes.
    if (hours > maxHours)
        return sharpReplace(texts_.langFile("Tools_Common_Text_Time"),
                            TextArgMap{{"num1", hours / 24}, {"num2", hours % 24}}, texts_.langCode(), &log_);
    return fmt::format("{:02}:{:02}:{:02}", hours, seconds / 60 % 60, seconds % 60);
}

std::optional<std::string> DateFormats::simpleCountDownShowTime(std::int64_t seconds) const {
    if (seconds < 0) {
        log_.print({"the remain time is error"});
        return std::nullopt;
    }
    // Reads the duration as a moment after 1970-01-01 00:00:00 UTC, so the calendar splits it into
    // fields. Day, month and year start at 1, 1 and 1970, and these are subtracted again below:
    // 90061 seconds is January 2nd, 01:01:01, and gives "1天1时".
    const DateTable t = utcTable(seconds);
    // Below 31 days the moment is still in January, so the day of the month less 1 is the full
    // count of days.
    if (seconds < 31 * kDay) {
        const std::int64_t d = t.day - 1;
        if (d == 0 && t.hour == 0) return fmt::format("{}分{}秒", t.min, t.sec);
        if (d == 0) return fmt::format("{}时{}分", t.hour, t.min);
        return fmt::format("{}天{}时", d, t.hour);
    }
    // Months have the lengths they had in 1970: 34 days land on February 4th and give "1月3天".
    if (t.year == 1970) return fmt::format("{}月{}天", t.month - 1, t.day - 1);
    return fmt::format("{}年{}月", t.year - 1970, t.month - 1);
}

// Brings the three forms of input to one table. A stamp is written as server time and parsed
// again, so it compares field by field with a parsed text; a table passes through as it is, and an
// unreadable text gives a default table.
DateTable DateFormats::toServerTable(const DateInput& input) const {
    if (const auto* stamp = std::get_if<std::int64_t>(&input))
        return parseDateText(secToDate(*stamp)).value_or(DateTable{});
    if (const auto* text = std::get_if<std::string>(&input)) return parseDateText(*text).value_or(DateTable{});
    return std::get<DateTable>(input);
}

std::string DateFormats::simplifyShowTime(const std::optional<DateInput>& when,
                                          const std::optional<DateInput>& reference) const {
    if (!when) return "";
    const DateTable w = toServerTable(*when);
    const DateTable r = reference ? toServerTable(*reference) : time_.dateTableLocal(time_.localNow());
    // Subtracting day numbers gives a distance in days just within one month, so year and month
    // must agree first. Other dates take the short form, such as "19-7-17", without leading zeros.
    if (w.year == r.year && w.month == r.month) {
        const std::int64_t days = r.day - w.day;
        if (days == 0) return fmt::format("{:02}:{:02}", w.hour, w.min);
        if (days == 1) return std::string(texts_.langFile("Public_Yesterday"));
        if (days == -1) return std::string(texts_.langFile("Tools_Common_SimplifyShowTime_Tmr"));
    }
    return fmt::format("{}-{}-{}", w.year % 100, w.month, w.day);
}

std::string DateFormats::ago(std::string_view key, std::int64_t count) const {
    return sharpReplace(texts_.langFile(key), TextArg(count), texts_.langCode(), &log_);
}

std::string DateFormats::showOnlineTime(std::int64_t then, std::optional<std::int64_t> now) const {
    // The absolute distance is used, so a moment slightly ahead of the clock reads like one
    // slightly behind it.
    const std::int64_t d = std::llabs(now.value_or(time_.serverNow()) - then);
    if (d < 60) return std::string(texts_.langFile("Tools_Common_ShowOnlineTime_Txt_Now"));
    if (d < 3600) return ago("Tools_Common_ShowOnlineTime_Txt_Minute", d / 60);
    if (d < kDay) return ago("Tools_Common_ShowOnlineTime_Txt_Hours", d / 3600);
    // The limits rise from test to test, and each count is therefore at least 1: 6 days stay days,
    // 29 days give 4 weeks, and 364 days give 12 months.
    if (d < 7 * kDay) return ago("Public_DayAgo", d / kDay);
    if (d < 30 * kDay) return ago("Public_WeekAgo", d / (7 * kDay));
    if (d < 365 * kDay) return ago("Public_MonthAgo", d / (30 * kDay));
    return ago("Public_YearAgo", d / (365 * kDay));
}

std::int64_t DateFormats::nextLocalMidnight() const {
    DateTable today = time_.dateTableLocal(time_.localNow());
    // Hour 24 of today stands for 00:00 of tomorrow and relies on timeLocal to carry it over, also
    // past the end of a month or year.
    today.hour = 24, today.min = 0, today.sec = 0;
    // The daylight-saving flag belongs to the present moment and may not hold at midnight, so it
    // is cleared before the conversion.
    today.isdst.reset();
    return time_.timeLocal(today);
}

std::string DateFormats::showPlayerChatTime(std::string_view dateText) const {
    // Counting back from the coming midnight makes the day change at midnight and not 24 hours
    // after the message. If phone and server share a zone, yesterday 10:00 is 38 hours before that
    // midnight, and 38 / 24 gives 1 day.
    const std::int64_t d = nextLocalMidnight() - dateToSec(dateText);
    if (d < kDay) {
        const DateTable t = parseDateText(dateText).value_or(DateTable{});
        return fmt::format("{:02}:{:02}", t.hour, t.min);
    }
    if (d < 7 * kDay) return ago("Public_DayAgo", d / kDay);
    if (d < 30 * kDay) return ago("Public_WeekAgo", d / (7 * kDay));
    if (d < 365 * kDay) return ago("Public_MonthAgo", d / (30 * kDay));
    return ago("Public_YearAgo", d / (365 * kDay));
}

std::string DateFormats::wechat(const std::optional<std::variant<std::int64_t, std::string>>& time,
                                bool shortForm) const {
    if (!time) return "";
    // Stamps become text first, because the results below are cut from fixed positions of
    // "YYYY-MM-DD HH:MM:SS". A text passed in must have that layout too.
    const std::string text = std::holds_alternative<std::int64_t>(*time) ? secToDate(std::get<std::int64_t>(*time))
                                                                         : std::get<std::string>(*time);
    const std::int64_t d = nextLocalMidnight() - dateToSec(text);
    if (d < kDay) return chars(text, 12, 16);
    const std::string yesterday(texts_.langFile("Public_Yesterday"));
    if (d < 2 * kDay) return shortForm ? yesterday : yesterday + " " + chars(text, 12, 16);
    // For "2019-07-17 10:00:00", positions 6 to 10 give "07-17" and 6 to 16 give "07-17 10:00";
    // from 365 days on the cut starts at 1 and includes the year.
    if (d < 365 * kDay) return shortForm ? chars(text, 6, 10) : chars(text, 6, 16);
    return shortForm ? chars(text, 1, 10) : chars(text, 1, 16);
}

std::string DateFormats::formatWechatTime(const std::optional<std::variant<std::int64_t, std::string>>& time) const {
    return wechat(time, false);
}

std::string DateFormats::formatWechatTime2(const std::optional<std::variant<std::int64_t, std::string>>& time) const {
    return wechat(time, true);
}

std::string DateFormats::formatModernTime(const HourInput& hour) const {
    double h = -1;
    if (const auto* n = std::get_if<double>(&hour)) h = *n;
    if (const auto* text = std::get_if<std::string>(&hour)) {
        char* end = nullptr;
        const double v = std::strtod(text->c_str(), &end);
        // The whole text has to be a number: "7x" and "" leave h at -1, which ends in the empty
        // result below.
        if (end && *end == '\0' && !text->empty()) h = v;
    }
    if (const auto* t = std::get_if<DateTable>(&hour)) h = double(t->hour);
    // Two hours share a name: hour 5 gives index 2, "寅", and hour 23 gives 11, "亥". Hour 24 would
    // give 12, past the end of the table, and is turned away by the next test.
    const auto index = std::int64_t(std::floor(h / 2));
    if (!(h >= 0) || index >= std::int64_t(std::size(kDoubleHours))) return "";
    return std::string(kDoubleHours[index]) + "时";
}

std::string DateFormats::showTime(std::string_view dateText) const {
    const auto t = parseDateText(dateText);
    if (!t) return "";
    if (isTheSameDay(t)) return fmt::format("{:02}:{:02}:{:02}", t->hour, t->min, t->sec);
    // The date goes to a stamp and back in UTC both ways, so no time zone can move it to a
    // neighbouring day before its weekday is read.
    const DateTable dated = utcTable(utcStamp({.year = t->year, .month = t->month, .day = t->day}));
    return std::string(texts_.langFile(kWeekdays[dated.wday - 1]));
}

std::optional<std::string> numericConversion(std::optional<std::int64_t> number) {
    constexpr std::int64_t kWanYi = 100'000'000'000'000;
    constexpr std::string_view kGroupUnits[] = {"", "万", "亿", "万亿"};
    if (!number) return std::nullopt;
    const std::string digits = std::to_string(*number);
    if (digits.size() < 5) return digits;
    // From 15 digits on, the number is shown in whole units of 10^12, as there is no larger unit:
    // 10^14 gives "100万亿".
    if (*number >= kWanYi) return std::to_string(*number / 1'000'000'000'000) + "万亿";
    std::size_t k = digits.size() / 4;
    std::size_t lead = digits.size() - 4 * k;
    // A length divisible by 4 leaves nothing in front of the unit, so one group is taken back:
    // 12345678 has k = 2 and lead = 0, becomes k = 1 and lead = 4, and gives "1234万".
    if (lead == 0) lead = 4, --k;
    std::string out = digits.substr(0, lead);
    // Fewer decimals follow a longer front part: 123456 gives "12.34万", 1234567 gives "123.4万",
    // and four leading digits get none. The digits are cut, not rounded.
    if (lead < 4) out += "." + digits.substr(lead, lead == 3 ? 1 : 2);
    return out + std::string(kGroupUnits[std::min<std::size_t>(k, 3)]);
}

}  // namespace ost::frame
