#include "frame/tools/timeUtils.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <ctime>

#include "base/numbers.hpp"
#include "frame/utils/stringUtils.hpp"

namespace ost::frame {

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kUtc8 = 28800;

/// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    y -= m <= 2;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

bool readInt(std::string_view text, std::int64_t& out) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::int64_t utcStamp(const DateTable& t) {
    const std::int64_t monthIndex = t.month - 1;
    const std::int64_t year = t.year + floorDiv(monthIndex, 12);
    const std::int64_t month = monthIndex - floorDiv(monthIndex, 12) * 12 + 1;
    return (daysFromCivil(year, month, 1) + t.day - 1) * kDay + t.hour * 3600 + t.min * 60 + t.sec;
}

DateTable utcTable(std::int64_t stamp) {
    const std::int64_t days = floorDiv(stamp, kDay);
    const std::int64_t rest = stamp - days * kDay;
    const std::int64_t z = days + 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yoe + era * 400 + (month <= 2);
    DateTable t{year, month, day, rest / 3600, rest % 3600 / 60, rest % 60};
    t.wday = int(days + 4 - floorDiv(days + 4, 7) * 7) + 1;  // 1970-01-01 was a Thursday
    t.yday = int(days - daysFromCivil(year, 1, 1)) + 1;
    t.isdst = false;
    return t;
}

std::string formatTable(std::string_view format, const DateTable& t) {
    std::tm tm{};
    tm.tm_year = int(t.year - 1900);
    tm.tm_mon = int(t.month - 1);
    tm.tm_mday = int(t.day);
    tm.tm_hour = int(t.hour);
    tm.tm_min = int(t.min);
    tm.tm_sec = int(t.sec);
    tm.tm_wday = t.wday - 1;
    tm.tm_yday = t.yday - 1;
    tm.tm_isdst = t.isdst.value_or(false) ? 1 : 0;
    const std::string fmtText(format);
    char buffer[256];
    const std::size_t n = std::strftime(buffer, sizeof buffer, fmtText.c_str(), &tm);
    return std::string(buffer, n);
}

std::optional<DateTable> parseDateText(std::string_view text) {
    const auto halves = stringUtils::split(text, " ");
    if (halves.size() != 2) return std::nullopt;
    const std::string_view dateSeparator = halves[0].find('-') != std::string::npos ? "-" : "/";
    const auto date = stringUtils::split(halves[0], dateSeparator);
    const auto time = stringUtils::split(halves[1], ":");
    if (date.size() != 3 || time.size() != 3) return std::nullopt;
    DateTable t;
    if (!readInt(date[0], t.year) || !readInt(date[1], t.month) || !readInt(date[2], t.day) ||
        !readInt(time[0], t.hour) || !readInt(time[1], t.min) || !readInt(time[2], t.sec))
        return std::nullopt;
    return t;
}

std::int64_t ServerClock::getNowTime() const { return floorDiv(sysTime_ + clock_.nowMs(), 1000); }

TimeUtils::TimeUtils(const Clock& clock, const LocalZone& zone, const ServerClock& server)
    : clock_(clock), zone_(zone), server_(server) {
    init();
}

void TimeUtils::resetServerTimeDiff(std::optional<double> hours) {
    if (!hours) return;
    serverOffset_ = std::llround(*hours * 3600);
    init();
}

void TimeUtils::init() {
    const std::int64_t now = clock_.wallSeconds();
    dst_ = zone_.dstAt(now);
    localOffset_ = zone_.standardOffsetAt(now);
    diff_ = serverOffset_ - localOffset_;
}

std::string TimeUtils::getTimeZoneStr() const {
    const double hours = double(serverOffset_) / 3600;
    return (hours > 0 ? "+" : "") + formatNumber(hours);
}

std::int64_t TimeUtils::getSystemTimer() const { return floorDiv(clock_.nowMs(), 1000); }

std::int64_t TimeUtils::timeToZone0(std::string_view dateText) const {
    const auto t = parseDateText(dateText);
    return timeToZone0(t ? timeLocal(*t) : 0);
}

std::int64_t TimeUtils::amendTime(std::int64_t stamp) const {
    DateTable server = dateTableServer(stamp);
    server.isdst.reset();  // the local conversion decides daylight saving for that date
    return timeLocal(server);
}

std::int64_t TimeUtils::time8ToZone0(std::string_view dateText) const {
    // Read as UTC fields and moved by the eight hours: going through the local reading would leave the result an
    // hour out whenever the phone keeps daylight saving.
    const auto t = parseDateText(dateText);
    return t ? utcStamp(*t) - kUtc8 : 0;
}

std::int64_t TimeUtils::timeLocal(const DateTable& t) const {
    const std::int64_t asUtc = utcStamp(t);
    std::int64_t stamp = asUtc - zone_.offsetAt(asUtc);
    stamp = asUtc - zone_.offsetAt(stamp);  // the offset in force at the moment itself, daylight saving decided
    if (t.isdst) stamp = asUtc - zone_.standardOffsetAt(stamp) - (*t.isdst ? 3600 : 0);
    return stamp;
}

DateTable TimeUtils::dateTableLocal(std::int64_t stamp) const {
    DateTable t = utcTable(stamp + zone_.offsetAt(stamp));
    t.isdst = zone_.dstAt(stamp);
    return t;
}

DateTable TimeUtils::dateTableServer(std::int64_t stamp) const { return utcTable(stamp + serverOffset_); }

std::string TimeUtils::dateFormatLocal(std::string_view format, std::int64_t stamp) const {
    return formatTable(format, dateTableLocal(stamp));
}

std::string TimeUtils::dateFormatUTC(std::string_view format, std::int64_t stamp) const {
    return formatTable(format, utcTable(stamp));
}

std::string TimeUtils::dateFormatServer(std::string_view format, std::int64_t stamp) const {
    return formatTable(format, dateTableServer(stamp));
}

std::int64_t TimeUtils::getZeroTime(std::optional<std::int64_t> stamp) const {
    const std::int64_t t = stamp.value_or(server_.getNowTime());
    std::int64_t z = t - (t - floorDiv(t, kDay) * kDay) - serverOffset_;
    if (t < z)
        z -= kDay;
    else if (z <= t - kDay)
        z += kDay;
    return z;
}

std::int64_t TimeUtils::getTimeStampByFormat(std::string_view clockText) const {
    const auto parts = stringUtils::split(clockText, ":");
    std::int64_t h = 0, m = 0, s = 0;
    if (parts.size() == 3 && !(readInt(parts[0], h) && readInt(parts[1], m) && readInt(parts[2], s))) h = m = s = 0;
    return getZeroTime() + h * 3600 + m * 60 + s;
}

bool TimeUtils::isSameDay(std::int64_t a, std::int64_t b) const {
    const DateTable x = dateTableServer(a), y = dateTableServer(b);
    return x.year == y.year && x.month == y.month && x.day == y.day;
}

std::int64_t TimeUtils::getStampToday(std::int64_t secondsOfDay) const {
    DateTable today = dateTableServer(timeServer());
    const DateTable clockPart = getTimeTableBySeconds(secondsOfDay);
    today.hour = clockPart.hour, today.min = clockPart.min, today.sec = clockPart.sec;
    return timeServer(today);
}

DateTable TimeUtils::getTimeTableBySeconds(std::int64_t seconds) {
    DateTable t;
    t.hour = floorDiv(seconds, 3600);
    const std::int64_t rest = seconds - t.hour * 3600;
    t.min = floorDiv(rest, 60);
    t.sec = rest - t.min * 60;
    return t;
}

std::string TimeUtils::getTimeFormatBySeconds(double seconds) {
    const DateTable t = getTimeTableBySeconds(std::int64_t(std::floor(seconds)));
    return fmt::format("{:02}:{:02}:{:02}", t.hour, t.min, t.sec);
}

std::string TimeUtils::getTimeFormatByStamp(std::optional<std::int64_t> stamp) const {
    return dateFormatServer("%H:%M:%S", stamp.value_or(timeServer()));
}

std::string TimeUtils::getDateFormatByStamp(std::optional<std::int64_t> stamp) const {
    return dateFormatServer("%Y-%m-%d", stamp.value_or(timeServer()));
}

std::string TimeUtils::getDateTimeFormat(std::optional<std::int64_t> stamp) const {
    const std::int64_t t = stamp.value_or(timeServer());
    return getDateFormatByStamp(t) + " " + getTimeFormatByStamp(t);
}

std::string TimeUtils::getDateTimeFormatByHours(std::int64_t stamp, double hours) const {
    return getDateFormatByStamp(stamp) + " " + getTimeFormatByHours(hours);
}

std::string TimeUtils::getDateTimeFormatBySecods(std::int64_t stamp, double seconds) const {
    return getDateFormatByStamp(stamp) + " " + getTimeFormatBySeconds(seconds);
}

}  // namespace ost::frame
