#pragma once
// Days of the server's time zone, for the features that reset daily: the date texts that the server writes
// ("YYYY-MM-DD hh:mm:ss", or with "/" between the date parts) and the server clock, as day numbers that compare
// in calendar order.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ost::modules {

/// The day number of a server-zone date text; nullopt when it holds no date.
std::optional<std::int64_t> serverDayOfText(std::string_view text);
/// The day number of a server-clock moment, in a zone `zoneHours` east of UTC.
std::int64_t serverDayOf(std::int64_t seconds, double zoneHours);
/// "YYYY-MM-DD hh:mm:ss" of a server-clock moment in that zone.
std::string serverDateText(std::int64_t seconds, double zoneHours);
/// The server-clock moment of a server-zone date text (a missing time of day counts as midnight); nullopt when it
/// holds no date.
std::optional<std::int64_t> serverSecondsOfText(std::string_view text, double zoneHours);

}  // namespace ost::modules
