#pragma once
// The game's calendar is the server's: days start at midnight of the server's zone, and design tables write times as
// wall-clock texts of that zone. `TimeUtils` keeps the server zone's offset (3 hours east unless the login says
// otherwise), measures the phone's own, and converts between the stamp (whole seconds since 1970 UTC), the server
// wall clock and the local wall clock.
//
// `init` runs at creation, when the login sets the server zone and on every resume; `getDst` reports the
// daylight-saving state it found. Conversions take the phone's offset in force at the moment converted, so a winter
// date read in summer (or the reverse) is not an hour out.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "frame/tools/clock.hpp"

namespace ost::frame {

/// Calendar fields. `wday` counts from 1 for Sunday, `yday` from 1. `isdst` unset lets a local conversion decide.
struct DateTable {
    std::int64_t year = 1970, month = 1, day = 1, hour = 0, min = 0, sec = 0;
    int wday = 0, yday = 0;
    std::optional<bool> isdst;
};

/// UTC calendar arithmetic; fields out of their range roll over (hour 25 is 01:00 of the next day).
std::int64_t utcStamp(const DateTable& t);
DateTable utcTable(std::int64_t stamp);
/// The fields formatted with a C date format ("%Y-%m-%d %H:%M:%S").
std::string formatTable(std::string_view format, const DateTable& t);
/// Reads "2019-07-17 10:00:00" (or with "/" between the date parts when the text holds no "-"); nullopt otherwise.
std::optional<DateTable> parseDateText(std::string_view text);

/// The server clock: the server's time in seconds, carried forward by the platform timer.
class ServerClock {
public:
    explicit ServerClock(const Clock& clock) : clock_(clock) {}
    /// The login record's server time: SysTime = seconds x 1000 - the platform timer now.
    void sync(std::int64_t serverSeconds) { sysTime_ = serverSeconds * 1000 - clock_.nowMs(); }
    std::int64_t sysTime() const { return sysTime_; }
    /// Forgets the login's server time, as a new login record does.
    void reset() { sysTime_ = 0; }
    /// The server clock in whole seconds.
    std::int64_t getNowTime() const;

private:
    const Clock& clock_;
    std::int64_t sysTime_ = 0;
};

class TimeUtils {
public:
    static constexpr std::int64_t kDefaultServerOffset = 10800;

    TimeUtils(const Clock& clock, const LocalZone& zone, const ServerClock& server);

    void resetServerTimeDiff(std::optional<double> hours);
    void init();
    std::int64_t getServerTimeDiff() const { return serverOffset_; }
    /// "+3", "+5.5", "0", "-5".
    std::string getTimeZoneStr() const;
    std::int64_t getLocalTimeDiff() const { return localOffset_; }
    std::int64_t getLocalToServerDiff() const { return diff_; }
    bool getDst() const { return dst_; }
    std::int64_t getTimeDst() const { return dst_ ? 3600 : 0; }
    std::int64_t getSystemTimer() const;
    void setNetTotalSeconds(std::int64_t seconds) { netBase_ = seconds; }
    std::int64_t getNetTotalSeconds() const { return netBase_; }

    /// A server wall-clock time that was read as local time, to its true stamp. A date text is read as local first.
    std::int64_t timeToZone0(std::int64_t stamp) const { return stamp + zone_.offsetAt(stamp) - serverOffset_; }
    std::int64_t timeToZone0(std::string_view dateText) const;
    std::int64_t timeToEast3(std::int64_t stamp) const { return timeToZone0(stamp); }
    std::int64_t timeToEast3(std::string_view dateText) const { return timeToZone0(dateText); }
    /// The stamp whose local reading is the server wall-clock reading of `stamp`.
    std::int64_t amendTime(std::int64_t stamp) const;
    /// The stamp of a wall-clock text given in UTC+8.
    std::int64_t time8ToZone0(std::string_view dateText) const;
    /// The stamp whose local reading is `t`.
    std::int64_t timeLocal(const DateTable& t) const;
    /// The stamp whose server wall-clock reading is `t` (exact for tables without daylight saving).
    std::int64_t timeServer(const DateTable& t) const { return timeLocal(t) - diff_; }
    std::int64_t timeServer() const { return netBase_ + getSystemTimer(); }

    DateTable dateTableLocal(std::int64_t stamp) const;
    DateTable dateTableUTC(std::int64_t stamp) const { return utcTable(stamp); }
    DateTable dateTableServer(std::int64_t stamp) const;
    std::string dateFormatLocal(std::string_view format, std::int64_t stamp) const;
    std::string dateFormatUTC(std::string_view format, std::int64_t stamp) const;
    std::string dateFormatServer(std::string_view format, std::int64_t stamp) const;

    /// Start of the server day that holds `stamp` (the server clock now by default).
    std::int64_t getZeroTime(std::optional<std::int64_t> stamp = std::nullopt) const;
    /// Today's server midnight plus a clock text "h:m:s"; a text that is not three numbers counts as 0:0:0.
    std::int64_t getTimeStampByFormat(std::string_view clockText) const;
    bool isSameDay(std::int64_t a, std::int64_t b) const;
    std::int64_t getStampToday(std::int64_t secondsOfDay = 0) const;
    std::int64_t getPassedSecondsToday() const { return timeServer() - getStampToday(0); }
    static DateTable getTimeTableBySeconds(std::int64_t seconds);
    /// "01:02:05" for 3725; hours beyond 99 take more digits, a fraction of a second is dropped.
    static std::string getTimeFormatBySeconds(double seconds = 0);
    static std::string getTimeFormatByHours(double hours = 0) { return getTimeFormatBySeconds(hours * 3600); }
    std::string getTimeFormatByStamp(std::optional<std::int64_t> stamp = std::nullopt) const;
    std::string getDateFormatByStamp(std::optional<std::int64_t> stamp = std::nullopt) const;
    std::string getDateTimeFormat(std::optional<std::int64_t> stamp = std::nullopt) const;
    std::string getDateTimeFormatByHours(std::int64_t stamp, double hours = 0) const;
    std::string getDateTimeFormatBySecods(std::int64_t stamp, double seconds = 0) const;

    /// The phone's wall clock now.
    std::int64_t localNow() const { return clock_.wallSeconds(); }
    std::int64_t serverNow() const { return server_.getNowTime(); }

private:
    const Clock& clock_;
    const LocalZone& zone_;
    const ServerClock& server_;
    std::int64_t serverOffset_ = kDefaultServerOffset;
    std::int64_t localOffset_ = 0;
    std::int64_t diff_ = 0;
    bool dst_ = false;
    std::int64_t netBase_ = 0;
};

}  // namespace ost::frame
