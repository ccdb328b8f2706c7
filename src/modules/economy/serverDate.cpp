/*
 * Converts between the server's date texts and clock seconds by way of day numbers counted from
 * 1970-01-01. Parsing a text subtracts the zone offset, while numbering a day or writing a text
 * adds it, so a parsed date and a clock moment compare directly.
 */
#include "modules/economy/serverDate.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "base/numbers.hpp"

namespace ost::modules {

namespace {

constexpr std::int64_t kDay = 86400;

// Rounding to whole seconds keeps fractional zones exact: 5.5 gives 19800.
std::int64_t zoneSeconds(double zoneHours) { return std::int64_t(std::llround(zoneHours * 3600)); }

}  // namespace

std::optional<std::int64_t> serverDayOfText(std::string_view text) {
    int y = 0, m = 0, d = 0;
    const std::string copy(text);
    if (std::sscanf(copy.c_str(), "%d-%d-%d", &y, &m, &d) != 3 &&
        std::sscanf(copy.c_str(), "%d/%d/%d", &y, &m, &d) != 3)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(unsigned(m)),
                                           std::chrono::day(unsigned(d))};
    // Rejects triples that are no calendar day, such as 2023-02-30.
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days(date).time_since_epoch().count();
}

std::optional<std::int64_t> serverSecondsOfText(std::string_view text, double zoneHours) {
    const auto day = serverDayOfText(text);
    if (!day) return std::nullopt;
    int h = 0, m = 0, s = 0;
    // Parts that the text lacks stay 0, so "10:30" after the blank counts as 10:30:00.
    if (const auto blank = text.find(' '); blank != std::string_view::npos)
        std::sscanf(std::string(text.substr(blank + 1)).c_str(), "%d:%d:%d", &h, &m, &s);
    return *day * kDay + h * 3600 + m * 60 + s - zoneSeconds(zoneHours);
}

std::int64_t serverDayOf(std::int64_t seconds, double zoneHours) {
    return floorDiv(seconds + zoneSeconds(zoneHours), kDay);
}

std::string serverDateText(std::int64_t seconds, double zoneHours) {
    const std::int64_t day = serverDayOf(seconds, zoneHours);
    // Seconds since local midnight: moment 0 in zone 8 is day 0 with rest 28800, written
    // "1970-01-01 08:00:00".
    const std::int64_t rest = seconds + zoneSeconds(zoneHours) - day * kDay;
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(day))};
    char out[32];
    std::snprintf(out, sizeof out, "%04d-%02u-%02u %02d:%02d:%02d", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), int(rest / 3600), int(rest / 60 % 60), int(rest % 60));
    return out;
}

}  // namespace ost::modules
