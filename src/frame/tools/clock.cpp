/*
 * Decides daylight saving by rule for the European zone, and through the C library for the system
 * zone.
 */
#include "frame/tools/clock.hpp"

#include <ctime>

#include "frame/tools/timeUtils.hpp"

namespace ost::frame {

namespace {

/// 01:00 UTC of the last Sunday of `month`.
std::int64_t lastSundayAtOne(std::int64_t year, std::int64_t month) {
    const std::int64_t firstOfNext = utcStamp({.year = year, .month = month + 1, .day = 1});
    const DateTable last = utcTable(firstOfNext - 86400);
    // Needs `wday` to count Sunday as 1: a month ending on a Tuesday (3) goes back three days from
    // the next first, a Wednesday, to Sunday.
    return firstOfNext - 86400 * last.wday + 3600;  // back from the last day to its Sunday
}

}  // namespace

bool EuropeanZone::dstAt(std::int64_t stamp) const {
    const std::int64_t year = utcTable(stamp).year;
    // The spring moment belongs to summer time, the autumn one no longer does.
    return stamp >= lastSundayAtOne(year, 3) && stamp < lastSundayAtOne(year, 10);
}

std::int64_t SystemZone::offsetAt(std::int64_t stamp) const {
    const std::time_t t = static_cast<std::time_t>(stamp);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

bool SystemZone::dstAt(std::int64_t stamp) const {
    const std::time_t t = static_cast<std::time_t>(stamp);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_isdst > 0;
}

}  // namespace ost::frame
